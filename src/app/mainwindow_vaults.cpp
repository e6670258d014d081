#include "mainwindow.h"

// The main window: vault commands.
// Placeholders until this concern's own code lands.

void MainWindow::newVault(int cipherId)
{
}

QString MainWindow::uniqueVaultName()
{
    return QStringLiteral("Flash Drive");
}

void MainWindow::on_actionAdd_Existing_Vault_triggered()
{
}

void MainWindow::on_actionRemove_Vault_triggered()
{
}

void MainWindow::on_actionNew_Vault_triggered()
{
}
