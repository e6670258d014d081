#include "mainwindow.h"

// The main window: clipboard: copy, cut and paste.
// Placeholders until this concern's own code lands.

void MainWindow::copyItemsToClipboard(bool cut)
{
}

bool MainWindow::updatePasteAction()
{
    return false;
}

void MainWindow::on_actionCopyItem_triggered()
{
}

void MainWindow::on_actionCutItem_triggered()
{
}

void MainWindow::on_actionPasteItem_triggered()
{
}
