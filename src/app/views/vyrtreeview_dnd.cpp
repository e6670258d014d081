#include "vyrtreeview.h"

#include "itemtransfer.h"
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
// The vault side's target: the item under the cursor, the shown container
// over a file, a missing item or (except in dirView) empty space.
VYRItem *vaultTarget(VYRTreeView *view, const QPoint &pos, bool *emptySpace)
{
    const QModelIndex index = view->indexAt(pos);
    *emptySpace = !index.isValid();
    if (*emptySpace && view->objectName() == QLatin1String("dirView"))
        return nullptr;
    VYRItem *item = index.isValid() ? ViewDrops::vaultItemAt(view, pos) : nullptr;
    if (!item || item->getType() == VYRItemType::File)
        return VYRFileSystemModel::instance(nullptr)->getRoot();
    return item;
}
} // namespace

void VYRTreeView::startDrag()
{
    VYR_DEBUG << "startDrag";
    if (ViewHelpers::isLocalModel(model())) {
        ViewDrops::startPcDrag(this, ViewDrops::selectedPcFiles(this));
    } else if (mainWindow) {
        mainWindow->dragItemsOut(this, selectedItems());
    }
    QApplication::restoreOverrideCursor();
}

void VYRTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QTreeView::dragEnterEvent(event);
    ViewDrops::acceptItemDrag(event, "file://");
}

void VYRTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    const QMimeData *data = event->mimeData();
    const QStringList own = ViewDrops::ownItemPaths(event);
    if (own.isEmpty() && !data->hasUrls()) {
        event->ignore();
        return;
    }
    if (ViewHelpers::isLocalModel(model())) {
        ViewDrops::highlight(this, event, true);
        const QFileInfo target = ViewDrops::pcTargetAt(this, event->pos());
        if (!target.exists()
            || (own.isEmpty()
                && ItemTransfer::firstSourceAbove(ViewDrops::localPaths(data), target.absoluteFilePath()) >= 0)) {
            event->ignore();
            return;
        }
        VYR_DEBUG << "keyboardModifiers = " << QString::number(int(event->keyboardModifiers()), 16);
        event->setDropAction(event->keyboardModifiers() & (Qt::ShiftModifier | Qt::AltModifier) ? Qt::MoveAction
                                                                                              : Qt::CopyAction);
        event->accept();
        return;
    }
    ViewDrops::highlight(this, event, true);
    bool empty = false;
    VYRItem *target = vaultTarget(this, event->pos(), &empty);
    if (!target || !target->canAddFile() || (!own.isEmpty() && (!mainWindow || !mainWindow->canDropItems(own, target)))) {
        event->ignore();
        return;
    }
    event->setDropAction(event->keyboardModifiers() & Qt::ShiftModifier ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void VYRTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

void VYRTreeView::dropEvent(QDropEvent *event)
{
    VYR_DEBUG << "dropEvent";
    QAbstractItemView::dropEvent(event);
    const QMimeData *data = event->mimeData();
    const QStringList own = ViewDrops::ownItemPaths(event);
    if ((own.isEmpty() && !data->hasUrls()) || !mainWindow) {
        event->ignore();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    VYR_DEBUG << "keyboardModifiers = " << QString::number(int(event->keyboardModifiers()), 16);
    moveAction = event->keyboardModifiers() & (Qt::ShiftModifier | Qt::AltModifier);

    if (ViewHelpers::isLocalModel(model())) {
        const QFileInfo target = ViewDrops::pcTargetAt(this, event->pos());
        if (!target.exists()) {
            event->ignore();
        } else if (!own.isEmpty()) {
            // Extracted; nothing leaves the vault on this side.
            mainWindow->dropItemsOnPC(own, target.absoluteFilePath(), false);
            event->acceptProposedAction();
            event->setDropAction(Qt::CopyAction);
        } else {
            mainWindow->dropFilesOnPC(mainWindow->localDropSources(data), target.absoluteFilePath(), moveAction);
            event->acceptProposedAction();
        }
        QApplication::restoreOverrideCursor();
        return;
    }

    bool empty = false;
    VYRItem *target = vaultTarget(this, event->pos(), &empty);
    QString targetPath;
    if (target) {
        VYRItemTryLocker locker(target, false, 20000);
        if (target->canAddFile())
            targetPath = target->getFullPath_imp();
    }
    if (targetPath.isEmpty()) {
        event->ignore();
        QApplication::restoreOverrideCursor();
        return;
    }
    if (!own.isEmpty())
        mainWindow->dropItemsIntoVault(this, own, targetPath, moveAction);
    else
        mainWindow->dropFilesIntoVault(mainWindow->localDropSources(data), targetPath, moveAction);
    // The drag's source sees no move: the drop did the move itself.
    event->acceptProposedAction();
    event->setDropAction(Qt::CopyAction);
    event->ignore();
    QApplication::restoreOverrideCursor();
}
