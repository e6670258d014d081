#include "mainwindow.h"

// The main window: opening vault files and PC-side commands.
// Placeholders until this concern's own code lands.

void MainWindow::openFileInEditor(VYRItem *file)
{
}

void MainWindow::on_actionLocalRenameItem_triggered()
{
}

void MainWindow::on_actionLocalDeleteItem_triggered()
{
}
