#include "mainwindow.h"

// The main window: update check, download and the new-drive wizard.
// Placeholders until this concern's own code lands.

void MainWindow::autoCheckForUpdate()
{
}

void MainWindow::checkForUpdate()
{
}

void MainWindow::notifyNewVersion()
{
}

void MainWindow::on_actionCheckUpdate_triggered()
{
}

void MainWindow::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
}

void MainWindow::downloadFinished()
{
}

void MainWindow::downloadReadyRead()
{
}

void MainWindow::cancelDownload()
{
}

void MainWindow::startDownloadUpdate(QUrl url)
{
}

void MainWindow::downloadAndInstallUpdate()
{
}

void MainWindow::downloadAndInstallUpdate(QUrl thelink)
{
}

void MainWindow::on_actionNew_Flash_triggered()
{
}
