/*
 * Browses the computer's own folders in the PC pane. A tree click, a double click or a place
 * command sets the root path of localFileModel, which serves as the record of the shown folder; an
 * empty root stands for the drive list. syncLocalDirView then moves the folder tree to that root,
 * and activeModel is pointed at the local model so that later commands act on this pane.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

#include "localfilesystemmodel.h"
#include "windowsutils.h"

#include <QDir>
#include <QFileSystemModel>
#include <QStandardPaths>
#include <QUuid>

// The main window: PC pane browsing.

void MainWindow::clearVaultSelections()
{
    // The casts give two different view classes one common type for the loop. A view without a
    // model has no selection model and is skipped.
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(ui->treeView),
                                 static_cast<QAbstractItemView *>(ui->listView)})
        if (v->selectionModel())
            v->clearSelection();
}

void MainWindow::refreshLocalView(const QString &path)
{
    // Whatever path is reported, the folder already shown is set again.
    Q_UNUSED(path)
    localFileModel->setRootPath(localFileModel->getRootPath());
}

bool MainWindow::isDirWritable(const QFileInfo &info)
{
    if (info.isFile())
        return false;
    // Write access is found by trying: a folder with a fresh UUID as its name is made and removed,
    // so it cannot meet an existing entry. The disk is touched briefly.
    QDir dir(info.absoluteFilePath());
    const QString probe = QUuid::createUuid().toString();
    if (!dir.mkdir(probe))
        return false;
    dir.rmdir(probe);
    return true;
}

void MainWindow::syncLocalDirView()
{
    const QModelIndex index = localDirModel->index(localFileModel->getRootPath(), 0);
    // An empty or vanished root may have no index; the tree then keeps its position.
    if (index.isValid()) {
        ui->fsDirView->scrollTo(index, QAbstractItemView::EnsureVisible);
        ui->fsDirView->setCurrentIndex(index);
    }
    clearVaultSelections();
}

void MainWindow::on_fsDirView_clicked(QModelIndex index)
{
    runCommand([this, index] {
        // Switched off first, so it stays off when the clicked folder no longer exists.
        ui->actionNew_Folder->setEnabled(false);
        const QFileInfo entry = localDirModel->fileInfo(index);
        if (index.isValid() && entry.exists()) {
            localFileModel->setRootPath(entry.absoluteFilePath());
            ui->actionNew_Folder->setEnabled(isDirWritable(entry));
        } else {
            localFileModel->setRootPath(QString());
        }
        activeModel = localFileModel;
        ui->fsTreeView->setFocus(Qt::OtherFocusReason);
        clearVaultSelections();
    });
}

void MainWindow::on_fsTreeView_doubleClicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    runCommand([this, index] {
        const QFileInfo entry = localFileModel->fileInfo(index);
        if (entry.exists()) {
            if (entry.isDir()) {
                localFileModel->setRootPath(entry.absoluteFilePath());
                syncLocalDirView();
            } else {
                const QString title = windowTitle();
                // The title is captured by value, so the callback does not depend on this
                // handler's locals.
                openExternally(entry.absoluteFilePath(), this, [this, title](bool opened) {
                    if (!opened)
                        noEditorFound(title);
                });
            }
        }
        activeModel = localFileModel;
    });
}

void MainWindow::browsePlace(const QString &folder, bool focusOnly)
{
    runCommand([this, folder, focusOnly] {
        setCursor(Qt::WaitCursor);
        // Here the drive list is shown and the folder argument is ignored.
        if (focusOnly) {
            localFileModel->setRootPath(QString());
            ui->fsTreeView->setFocus(Qt::OtherFocusReason);
        } else if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            // A location that does not exist leaves the shown folder as it is.
            localFileModel->setRootPath(folder);
            ui->fsTreeView->setFocus(Qt::OtherFocusReason);
            syncLocalDirView();
        }
        clearVaultSelections();
        activeModel = localFileModel;
        setCursor(Qt::ArrowCursor);
    });
}

void MainWindow::on_actionBrowseComputer_triggered()
{
    browsePlace(QString(), true);
}

void MainWindow::on_actionBrowseDesktop_triggered()
{
    browsePlace(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), false);
}

void MainWindow::on_actionBrowseMyDocuments_triggered()
{
    browsePlace(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), false);
}
