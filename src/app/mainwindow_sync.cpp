#include "mainwindow.h"

// The main window: synchronisation and property commands.
// Placeholders until this concern's own code lands.

void MainWindow::updateSyncProgress(int value)
{
}

void MainWindow::syncItemRemove(VYRVault *v, qint64 totalSize, QStringList fromVault, QStringList fromDisk)
{
}

void MainWindow::syncCancel()
{
    emit on_Cancel();
}

void MainWindow::syncVaults(QList<VYRVault *> &vaultList)
{
}

void MainWindow::on_actionVaultProperty_triggered()
{
}

void MainWindow::on_actionAddSyncPeer_triggered()
{
}

void MainWindow::on_actionSyncStatus_triggered()
{
}

void MainWindow::vault_changed(VYRVault *v)
{
}

void MainWindow::updateSyncIcon()
{
}
