/*
 * Carries the PC tree's side of drag and drop. The event handlers call the base class and leave
 * the shared rules to ViewDrops. folderTarget is worked out anew while dragging and again at the
 * drop, so the folder that is highlighted and the one that receives pass the same test. A drop
 * then goes one of two ways: vault items are extracted, files from elsewhere are copied or moved.
 */
#include "localdirtreeview.h"

#include "mainwindow.h"
#include "viewdrops.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFileSystemModel>
#include <QMimeData>

namespace {
// The folder under the cursor when it exists and may be written.
QFileInfo folderTarget(LocalDirTreeView *view, const QPoint &pos)
{
    auto *model = qobject_cast<QFileSystemModel *>(view->model());
    const QModelIndex index = view->indexAt(pos);
    // The empty QFileInfo does not exist, which the callers read as "no target".
    if (!model || !index.isValid() || !view->mainWindow)
        return QFileInfo();
    const QFileInfo info = model->fileInfo(index.sibling(index.row(), 0));
    if (!info.exists() || !info.isDir() || !view->mainWindow->isDirWritable(info))
        return QFileInfo();
    return info;
}
} // namespace

void LocalDirTreeView::startDrag()
{
    auto *model = qobject_cast<QFileSystemModel *>(this->model());
    if (!model || !currentIndex().isValid())
        return;
    ViewDrops::startPcDrag(this, {model->fileInfo(currentIndex())});
}

void LocalDirTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QTreeView::dragEnterEvent(event);
    // The prefix with three slashes lets in URLs without a host name.
    ViewDrops::acceptItemDrag(event, "file:///");
}

void LocalDirTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    // Runs after the base class, so its verdict on the event is the one that stands. The current
    // folder is left alone while hovering.
    ViewDrops::dragOverPc(this, event, false, folderTarget(this, event->pos()), Qt::ShiftModifier, true);
}

void LocalDirTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

void LocalDirTreeView::dropEvent(QDropEvent *event)
{
    QAbstractItemView::dropEvent(event);
    const QFileInfo target = folderTarget(this, event->pos());
    QStringList own;
    // A refused drop leaves moveAction as it was.
    if (!ViewDrops::takesDrag(event, target.exists(), &own))
        return;
    moveAction = event->keyboardModifiers() & Qt::ShiftModifier;
    const QString path = target.absoluteFilePath();
    if (!own.isEmpty()) {
        // Shift moves out: removed only what was extracted, after the
        // confirmation; the drag's source is told of a copy.
        mainWindow->dropItemsOnPC(own, path, moveAction);
        // The order matters: acceptProposedAction sets the proposed action, so the copy has to be
        // set after it, and ignore clears the accepted mark last.
        event->acceptProposedAction();
        event->setDropAction(Qt::CopyAction);
        event->ignore();
    } else {
        mainWindow->dropFilesOnPC(mainWindow->localDropSources(event->mimeData()), path, moveAction);
        event->acceptProposedAction();
    }
    // Reached after both kinds of drop, not after a refused one.
    mainWindow->refreshLocalView(path);
}
