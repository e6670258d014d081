#include "mainwindow.h"

// The main window: encrypt and extract jobs.
// Placeholders until this concern's own code lands.

bool MainWindow::encryptItems(const QString &targetFolderPath, const QStringList &localPaths)
{
    return false;
}

bool MainWindow::decryptItems(const QList<VYRItem *> &items, const QString &destFolder)
{
    return false;
}

bool MainWindow::copyLocalItems(const QStringList &paths, const QString &destFolder, bool move)
{
    return false;
}

void MainWindow::crypto_Message(QString msg)
{
}

void MainWindow::crypto_AccessDeny_Message(QString msg)
{
}
