#include "vyrlistview.h"

#include "localfilesystemmodel.h"
#include "mainwindow.h"
#include "viewdrops.h"
#include "viewhelpers.h"
#include "vyrfilesystemmodel.h"
#include "vyritem.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>

namespace {
// The item under the cursor when it takes files, else the shown container.
VYRItem *listTarget(VYRListView *view, const QPoint &pos)
{
    VYRItem *item = ViewDrops::vaultItemAt(view, pos);
    if (item && item->canAddFile())
        return item;
    return VYRFileSystemModel::instance(nullptr)->getRoot();
}
} // namespace

void VYRListView::startDrag()
{
    VYR_DEBUG << "start drag";
    if (ViewHelpers::isLocalModel(model())) {
        ViewDrops::startPcDrag(this, ViewDrops::selectedPcFiles(this));
        return;
    }
    VYRItemContainer *shown = VYRFileSystemModel::instance(nullptr)->getRoot();
    // Vaults are not dragged.
    if (!mainWindow || !shown || shown->getType() == VYRItemType::FileSystem)
        return;
    mainWindow->dragItemsOut(this, selectedItems());
}

void VYRListView::dragEnterEvent(QDragEnterEvent *event)
{
    QListView::dragEnterEvent(event);
    ViewDrops::acceptItemDrag(event, "file://");
}

void VYRListView::dragMoveEvent(QDragMoveEvent *event)
{
    QListView::dragMoveEvent(event);
    const QStringList own = ViewDrops::ownItemPaths(event);
    if (own.isEmpty() && !event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    ViewDrops::highlight(this, event, true);
    VYRItem *target = listTarget(this, event->pos());
    if (!target || !target->canAddFile() || (!own.isEmpty() && (!mainWindow || !mainWindow->canDropItems(own, target)))) {
        event->ignore();
        return;
    }
    event->setDropAction(event->keyboardModifiers() & Qt::ShiftModifier ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void VYRListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QListView::dragLeaveEvent(event);
}

void VYRListView::dropEvent(QDropEvent *event)
{
    QListView::dropEvent(event);
    const QMimeData *data = event->mimeData();
    const QStringList own = ViewDrops::ownItemPaths(event);
    if ((own.isEmpty() && !data->hasUrls()) || !mainWindow) {
        event->ignore();
        return;
    }
    moveAction = event->keyboardModifiers() & Qt::ShiftModifier;
    VYRItem *target = listTarget(this, event->pos());
    QString targetPath;
    if (target) {
        VYRItemTryLocker locker(target, false, 20000);
        if (target->canAddFile())
            targetPath = target->getFullPath_imp();
    }
    if (targetPath.isEmpty()) {
        event->ignore();
        return;
    }
    if (!own.isEmpty())
        mainWindow->dropItemsIntoVault(this, own, targetPath, moveAction);
    else
        mainWindow->dropFilesIntoVault(mainWindow->localDropSources(data), targetPath, moveAction);
    event->acceptProposedAction();
    event->setDropAction(Qt::CopyAction);
    event->ignore();
}
