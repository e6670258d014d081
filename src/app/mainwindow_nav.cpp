/*
 * Gives the window's navigation, view mode, search and column handlers empty bodies, so calling
 * one changes neither the window nor its models. The one function with a result,
 * findDirViewItem(), gives the same answer for every index and path. No order of calls matters, as
 * no state is read or kept.
 */
#include "mainwindow.h"

// The main window: navigation, history, view modes and search.
// Placeholders until this concern's own code lands.

void MainWindow::updateView(VYRItemContainer *container)
{
}

void MainWindow::updateFolder(const QString &path)
{
}

void MainWindow::showFileSystemModel()
{
}

void MainWindow::resetVaultView()
{
}

void MainWindow::syncDirView()
{
}

QModelIndex MainWindow::findDirViewItem(const QModelIndex &index, const QString &path)
{
    // A default-built QModelIndex is invalid: isValid() is false and row() and column() are -1, so
    // a caller has to test it before use.
    return QModelIndex();
}

void MainWindow::fileSystemChanged(VYRItemContainer *pContainer)
{
}

void MainWindow::on_actionList_triggered()
{
}

void MainWindow::on_actionDetails_triggered()
{
}

void MainWindow::on_actionThumbnail_triggered()
{
}

void MainWindow::on_treeView_doubleClicked(QModelIndex index)
{
}

void MainWindow::on_dirView_clicked(QModelIndex index)
{
}

void MainWindow::on_listView_doubleClicked(QModelIndex index)
{
}

void MainWindow::showHeaderContextMenu(QPoint position)
{
}

void MainWindow::on_actionMoveHome_triggered()
{
}

void MainWindow::on_actionMoveBack_triggered()
{
}

void MainWindow::on_actionMoveForward_triggered()
{
}

void MainWindow::on_qSearchLed_textChanged(QString text)
{
}

void MainWindow::on_actionShowName_triggered()
{
}

void MainWindow::on_actionShowType_triggered()
{
}

void MainWindow::on_actionShowOriginalSize_triggered()
{
}

void MainWindow::on_actionShowDateCreated_triggered()
{
}

void MainWindow::on_actionShowDateModified_triggered()
{
}

void MainWindow::onModelSorted()
{
}

void MainWindow::on_actionOpenInExplorer_triggered()
{
}
