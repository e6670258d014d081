#include "mainwindow.h"

// The main window: backup and restore commands.
// Placeholders until this concern's own code lands.

void MainWindow::on_actionRestoreItem_triggered()
{
}

void MainWindow::on_actionBackupAllVault_triggered()
{
}

void MainWindow::on_actionRestore_Vault_triggered()
{
}

void MainWindow::on_actionBackupVault_triggered()
{
}

void MainWindow::backupVaultProgress(qint64 value)
{
}

void MainWindow::updateRestore()
{
}

void MainWindow::changeArchiveIcon(int total)
{
}
