#include "mainwindow.h"

// The main window: vault status line and damaged vaults.
// Placeholders until this concern's own code lands.

void MainWindow::updateVaultStats(VYRItem *item)
{
}

void MainWindow::vault_refresh(QString folderPath)
{
}

void MainWindow::vault_damaged(VYRVault *v)
{
}
