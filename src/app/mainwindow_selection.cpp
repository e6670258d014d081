/*
 * Answers the selection queries with fixed values: an empty list, null for the current item and
 * container, and false for the copy and delete checks, whatever items are passed in. Callers have
 * to test the returned pointers before use. The click, context menu and select-all handlers change
 * nothing.
 */
#include "mainwindow.h"

// The main window: selection, command enabling and context menus.
// Placeholders until this concern's own code lands.

QList<VYRItem *> MainWindow::selectedItems()
{
    return QList<VYRItem *>();
}

VYRItem *MainWindow::currentItem()
{
    return nullptr;
}

VYRItem *MainWindow::currentContainer()
{
    return nullptr;
}

bool MainWindow::canCopySelection()
{
    return false;
}

bool MainWindow::canCopyItems(const QList<VYRItem *> &items)
{
    return false;
}

bool MainWindow::canDeleteItems(const QList<VYRItem *> &items)
{
    return false;
}

void MainWindow::on_treeView_clicked(QModelIndex index)
{
}

void MainWindow::on_listView_clicked(QModelIndex index)
{
}

void MainWindow::on_fsTreeView_clicked(QModelIndex index)
{
}

void MainWindow::showContextMenu(QPoint position)
{
}

void MainWindow::localShowContextMenu(QPoint position)
{
}

void MainWindow::showDirViewContextMenu(QPoint position)
{
}

void MainWindow::vyrSelectionChanged()
{
}

void MainWindow::on_actionSelectAll_triggered()
{
}
