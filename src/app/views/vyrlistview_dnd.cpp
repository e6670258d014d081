/*
 * Starts drags from the list and takes drops into the vault. The target is worked out afresh from
 * the cursor position for every move and again for the drop, so nothing is carried over from the
 * last move. The base handler runs first in the enter, move and drop handlers, and ViewDrops then
 * gives the final answer on the event.
 */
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
    // Over an item that takes no files, the drop goes to the container being shown, as on empty
    // space.
    if (item && item->canAddFile())
        return item;
    return VYRFileSystemModel::instance(nullptr)->getRoot();
}
} // namespace

void VYRListView::startDrag()
{
    VYR_DEBUG << "start drag";
    // PC files are dragged by path and need no main window, so this case comes before the checks
    // below.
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
    ViewDrops::dragOverVault(this, event, mainWindow, listTarget(this, event->pos()));
}

void VYRListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QListView::dragLeaveEvent(event);
}

void VYRListView::dropEvent(QDropEvent *event)
{
    QListView::dropEvent(event);
    QStringList own;
    // On false the event has already been ignored, so there is nothing left to undo.
    if (!ViewDrops::takesDrag(event, mainWindow != nullptr, &own))
        return;
    moveAction = event->keyboardModifiers() & Qt::ShiftModifier;
    ViewDrops::dropIntoVault(event, this, mainWindow, own, listTarget(this, event->pos()), moveAction);
}
