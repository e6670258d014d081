/*
 * Adds no drop rules of its own: QTreeView answers each event from its model and drag settings.
 */
#include "vyrtreeview.h"

#include <QDragEnterEvent>

void VYRTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QTreeView::dragEnterEvent(event);
}

void VYRTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
}

void VYRTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    // Without this call the view would stay in its dragging state after the pointer leaves.
    QTreeView::dragLeaveEvent(event);
}

void VYRTreeView::dropEvent(QDropEvent *event)
{
    QTreeView::dropEvent(event);
}
