/*
 * Handles drags and drops for a tree view that may show either PC folders or vault items, and
 * chooses the side by the model's class in each handler that needs it. A drag out passes PC files
 * or vault items on; a drag over the view resolves the target under the cursor and lets ViewDrops
 * accept or refuse it. A drop resolves the target again, then the main window carries out the
 * transfer. The wait cursor is held for the length of the drop.
 */
#include "vyrtreeview.h"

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
    // In dirView empty space names no target, so the result is null rather than the shown
    // container.
    if (*emptySpace && view->objectName() == QLatin1String("dirView"))
        return nullptr;
    VYRItem *item = index.isValid() ? ViewDrops::vaultItemAt(view, pos) : nullptr;
    // A file cannot hold the drop, so the container being shown stands in for it.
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
    // Takes one override cursor off the stack; Qt does nothing here when the stack is empty.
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
    // The PC side is settled first, because the vault target below is looked up as a vault item.
    if (ViewHelpers::isLocalModel(model())) {
        if (ViewDrops::dragOverPc(this, event, true, ViewDrops::pcTargetAt(this, event->pos()),
                                  Qt::ShiftModifier | Qt::AltModifier, false))
            VYR_DEBUG << "keyboardModifiers = " << QString::number(int(event->keyboardModifiers()), 16);
        return;
    }
    // vaultTarget needs somewhere to write this; the value is not read here.
    bool empty = false;
    ViewDrops::dragOverVault(this, event, mainWindow, vaultTarget(this, event->pos(), &empty));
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
    QStringList own;
    if (!ViewDrops::takesDrag(event, mainWindow != nullptr, &own))
        return;
    // Set only after the early return above, and each path below must restore it exactly once, or
    // the wait cursor would stay.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    VYR_DEBUG << "keyboardModifiers = " << QString::number(int(event->keyboardModifiers()), 16);
    // Either key is enough for a move: Alt alone gives true, Ctrl alone gives false.
    moveAction = event->keyboardModifiers() & (Qt::ShiftModifier | Qt::AltModifier);

    if (ViewHelpers::isLocalModel(model())) {
        const QFileInfo target = ViewDrops::pcTargetAt(this, event->pos());
        // The folder may have gone since the last move event, so it is checked again before
        // anything is written.
        if (!target.exists()) {
            event->ignore();
        } else if (!own.isEmpty()) {
            // Extracted; nothing leaves the vault on this side.
            mainWindow->dropItemsOnPC(own, target.absoluteFilePath(), false);
            event->acceptProposedAction();
            // Must follow acceptProposedAction, which sets the drop action to the proposed one.
            // With a proposed move, the drag's source would otherwise be told that its items were
            // moved, while they were only copied out.
            event->setDropAction(Qt::CopyAction);
        } else {
            // Without own items the drag carries URLs; the main window turns them into local
            // sources, and moveAction decides between copy and move.
            mainWindow->dropFilesOnPC(mainWindow->localDropSources(event->mimeData()), target.absoluteFilePath(),
                                      moveAction);
            event->acceptProposedAction();
        }
        QApplication::restoreOverrideCursor();
        return;
    }

    bool empty = false;
    ViewDrops::dropIntoVault(event, this, mainWindow, own, vaultTarget(this, event->pos(), &empty), moveAction);
    QApplication::restoreOverrideCursor();
}
