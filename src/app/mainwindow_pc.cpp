#include "mainwindow.h"

// The main window: PC pane browsing.
// Placeholders until this concern's own code lands.

void MainWindow::refreshLocalView(const QString &path)
{
}

bool MainWindow::isDirWritable(const QFileInfo &info)
{
    return false;
}

void MainWindow::syncLocalDirView()
{
}

void MainWindow::on_fsDirView_clicked(QModelIndex index)
{
}

void MainWindow::on_fsTreeView_doubleClicked(QModelIndex index)
{
}

void MainWindow::on_actionBrowseDesktop_triggered()
{
}

void MainWindow::on_actionBrowseMyDocuments_triggered()
{
}

void MainWindow::on_actionBrowseComputer_triggered()
{
}
