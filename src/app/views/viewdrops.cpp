/*
 * Holds the drag and drop rules that the views share. On entering, acceptItemDrag looks at what is
 * offered; while moving, dragOverVault and dragOverPc call takesDrag, highlight the row, test the
 * target and set the action by the keys; dropIntoVault hands a drop to the main window.
 * Throughout, a non-empty list from ownItemPaths means vault items of this process, and an empty
 * one means files. Drags begun by startPcDrag carry plain QMimeData and so count as files, even
 * within the program.
 */
#include "viewdrops.h"

#include "itemtransfer.h"
#include "localfilesystemmodel.h"
#include "mainwindow.h"
#include "viewhelpers.h"
#include "vyrexportdata.h"
#include "vyrfilesystemtreemodel.h"
#include "vyritem.h"

#include <QAbstractItemView>
#include <QDrag>
#include <QDragEnterEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPixmap>

namespace ViewDrops {

QStringList ownItemPaths(const QDropEvent *event)
{
    // A drag of this process carries the very object its view made; one
    // from any other client is another class, whatever formats it offers.
    const QMimeData *data = event->mimeData();
    // The cast gives null for data of any other class.
    return ItemTransfer::internalPaths(data, ItemTransfer::ItemFormat, qobject_cast<const VYRExportData *>(data));
}

void acceptItemDrag(QDragEnterEvent *event, const char *prefix)
{
    const QMimeData *data = event->mimeData();
    // Vault items are accepted whatever the prefix; it is compared with the start of the URL list,
    // and so with its first entry.
    if (!ownItemPaths(event).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    // Our own drags' URLs are never asked for here: that would decrypt.
    if (data->hasUrls() && !qobject_cast<const VYRExportData *>(data)
        && data->data(ItemTransfer::UriListFormat).startsWith(prefix)) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

QStringList localPaths(const QMimeData *data)
{
    return ItemTransfer::localSources(ItemTransfer::fileUrls(data)).paths;
}

bool takesDrag(QDropEvent *event, bool ready, QStringList *own)
{
    *own = ownItemPaths(event);
    // The list is already filled when the drag is refused; the return value decides, not the list.
    if ((own->isEmpty() && !event->mimeData()->hasUrls()) || !ready) {
        event->ignore();
        return false;
    }
    return true;
}

void acceptWithKeys(QDragMoveEvent *event, Qt::KeyboardModifiers moveKeys)
{
    // One of the given keys is enough for a move. accept() follows rather than
    // acceptProposedAction(), which would put the proposed action back.
    event->setDropAction(event->keyboardModifiers() & moveKeys ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

bool dragOverVault(QAbstractItemView *view, QDragMoveEvent *event, MainWindow *window, VYRItem *target)
{
    QStringList own;
    // Passes true because the target is tested further down, after the row under the cursor has
    // been highlighted.
    if (!takesDrag(event, true, &own))
        return false;
    highlight(view, event, true);
    // Own items also need the window's consent; files from outside are judged by the target alone.
    if (!target || !target->canAddFile() || (!own.isEmpty() && (!window || !window->canDropItems(own, target)))) {
        event->ignore();
        return false;
    }
    acceptWithKeys(event, Qt::ShiftModifier);
    return true;
}

bool dragOverPc(QAbstractItemView *view, QDragMoveEvent *event, bool makeCurrent, const QFileInfo &target,
                Qt::KeyboardModifiers moveKeys, bool sourcesNeeded)
{
    QStringList own;
    if (!takesDrag(event, true, &own))
        return false;
    highlight(view, event, makeCurrent);
    if (!target.exists()) {
        event->ignore();
        return false;
    }
    // Own items are paths within a vault, so the test against the PC target is for files alone.
    if (own.isEmpty()) {
        const QStringList sources = localPaths(event->mimeData());
        // Every source, not only the first: no folder into itself.
        if ((sourcesNeeded && sources.isEmpty())
            || ItemTransfer::firstSourceAbove(sources, target.absoluteFilePath()) >= 0) {
            event->ignore();
            return false;
        }
    }
    acceptWithKeys(event, moveKeys);
    return true;
}

bool dropIntoVault(QDropEvent *event, QWidget *view, MainWindow *window, const QStringList &own, VYRItem *target,
                   bool move)
{
    // Stays empty without a target or when it takes no files, so one test below covers both. The
    // path is fetched inside the block, so the locker is gone before the window starts the job,
    // which gets the path and not the item.
    QString targetPath;
    if (target) {
        VYRItemTryLocker locker(target, false, 20000);
        if (target->canAddFile())
            targetPath = target->getFullPath_imp();
    }
    if (targetPath.isEmpty()) {
        event->ignore();
        return false;
    }
    if (!own.isEmpty())
        window->dropItemsIntoVault(view, own, targetPath, move);
    else
        window->dropFilesIntoVault(window->localDropSources(event->mimeData()), targetPath, move);
    // The copy must be set after acceptProposedAction, which sets the proposed action. A source
    // told of a move might remove its originals itself. The caller learns of success from the
    // return value, as the event ends up ignored.
    event->acceptProposedAction();
    event->setDropAction(Qt::CopyAction);
    event->ignore();
    return true;
}

void highlight(QAbstractItemView *view, const QDragMoveEvent *event, bool makeCurrent)
{
    const QModelIndex index = view->indexAt(event->pos());
    if (!index.isValid() || !view->selectionModel())
        return;
    // NoUpdate moves the current index without touching the selection, which the next call
    // replaces with the whole row.
    if (makeCurrent)
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->viewport()->update();
}

VYRItem *vaultItemAt(QAbstractItemView *view, const QPoint &pos)
{
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid())
        return nullptr;
    // The row's first column is asked, whichever column the cursor is over.
    return VYRFileSystemTreeModel::itemFromIndex(index.sibling(index.row(), 0));
}

QFileInfo pcTargetAt(QAbstractItemView *view, const QPoint &pos)
{
    auto *model = qobject_cast<LocalFileSystemModel *>(view->model());
    if (!model)
        return QFileInfo();
    const QModelIndex index = view->indexAt(pos);
    // Empty space below the entries stands for the folder being shown.
    if (!index.isValid())
        return QFileInfo(model->getRootPath());
    const QFileInfo info = model->fileInfo(index.sibling(index.row(), 0));
    // Over a file the target is the folder that holds it: "/home/a/x.txt" gives "/home/a".
    if (!info.exists() || !info.isDir())
        return QFileInfo(info.absolutePath());
    return info;
}

void setDragPixmap(QDrag *drag, bool multiple)
{
    const QPixmap pixmap(multiple ? QStringLiteral(":/res/files_24.png") : QStringLiteral(":/res/file_24.png"));
    if (pixmap.isNull())
        return;
    drag->setPixmap(pixmap);
    // Puts the cursor 20 pixels from the right edge: at x = 4 for an icon 24 wide.
    drag->setHotSpot(QPoint(pixmap.width() - 20, 0));
}

QList<QFileInfo> selectedPcFiles(QAbstractItemView *view)
{
    QList<QFileInfo> infos;
    auto *local = qobject_cast<LocalFileSystemModel *>(view->model());
    if (!local || !view->selectionModel())
        return infos;
    for (const QModelIndex &i : view->selectionModel()->selectedIndexes()) {
        if (i.column() == 0)
            infos.append(local->fileInfo(i));
    }
    return infos;
}

void startPcDrag(QAbstractItemView *view, const QList<QFileInfo> &infos)
{
    QList<QUrl> urls;
    for (const QFileInfo &info : infos) {
        // A file-system root has an empty file name, so it cannot be dragged.
        if (info.exists() && !info.fileName().isEmpty())
            urls.append(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    if (urls.isEmpty())
        return;
    auto *data = new QMimeData;
    data->setUrls(urls);
    auto *drag = new QDrag(view);
    // The drag takes ownership of the data.
    drag->setMimeData(data);
    setDragPixmap(drag, urls.size() > 1);
    // Blocks until the drop or a cancel. The result is not used: nothing is removed here, so
    // carrying out a move is left to the receiver.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
    drag->deleteLater();
}

} // namespace ViewDrops
