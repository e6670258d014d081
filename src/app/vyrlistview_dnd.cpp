/*
 * Passes each drag and drop event on to QListView, whose model and drag settings decide the
 * outcome.
 */
#include "vyrlistview.h"

#include <QDragEnterEvent>

void VYRListView::dragEnterEvent(QDragEnterEvent *event)
{
    QListView::dragEnterEvent(event);
}

void VYRListView::dragMoveEvent(QDragMoveEvent *event)
{
    QListView::dragMoveEvent(event);
}

void VYRListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    // Still needed after accepting: the base stops auto-scrolling and leaves the dragging state.
    QListView::dragLeaveEvent(event);
}

void VYRListView::dropEvent(QDropEvent *event)
{
    QListView::dropEvent(event);
}
