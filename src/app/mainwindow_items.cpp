#include "mainwindow.h"

// The main window: item commands, delete, remove folder and move.
// Placeholders until this concern's own code lands.

bool MainWindow::confirmFileDelete()
{
    return false;
}

void MainWindow::on_actionAdd_Files_triggered()
{
}

void MainWindow::on_actionDecrypt_File_triggered()
{
}

void MainWindow::on_actionNew_Folder_triggered()
{
}

void MainWindow::on_actionRenameItem_triggered()
{
}

void MainWindow::on_actionRemove_Folder_triggered()
{
}

void MainWindow::on_actionDeleteItem_triggered()
{
}

void MainWindow::on_actionMoveItem_triggered()
{
}
