#include "mainwindow.h"

// The main window: options, help and about commands.
// Placeholders until this concern's own code lands.

void MainWindow::SaveResetConfirmDelete()
{
    confirmDeleteReset = true;
}

void MainWindow::on_actionSupport_Center_triggered()
{
}

void MainWindow::on_actionAbout_triggered()
{
}

void MainWindow::on_actionOptions_triggered()
{
}
