#include "viewdrops.h"

#include "itemtransfer.h"
#include "localfilesystemmodel.h"
#include "viewhelpers.h"
#include "vyrexportdata.h"
#include "vyrfilesystemtreemodel.h"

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
    return ItemTransfer::internalPaths(data, ItemTransfer::ItemFormat, qobject_cast<const VYRExportData *>(data));
}

void acceptItemDrag(QDragEnterEvent *event, const char *prefix)
{
    const QMimeData *data = event->mimeData();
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

void highlight(QAbstractItemView *view, const QDragMoveEvent *event, bool makeCurrent)
{
    const QModelIndex index = view->indexAt(event->pos());
    if (!index.isValid() || !view->selectionModel())
        return;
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
    return VYRFileSystemTreeModel::itemFromIndex(index.sibling(index.row(), 0));
}

QFileInfo pcTargetAt(QAbstractItemView *view, const QPoint &pos)
{
    auto *model = qobject_cast<LocalFileSystemModel *>(view->model());
    if (!model)
        return QFileInfo();
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid())
        return QFileInfo(model->getRootPath());
    const QFileInfo info = model->fileInfo(index.sibling(index.row(), 0));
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
        if (info.exists() && !info.fileName().isEmpty())
            urls.append(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    if (urls.isEmpty())
        return;
    auto *data = new QMimeData;
    data->setUrls(urls);
    auto *drag = new QDrag(view);
    drag->setMimeData(data);
    setDragPixmap(drag, urls.size() > 1);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
    drag->deleteLater();
}

} // namespace ViewDrops
