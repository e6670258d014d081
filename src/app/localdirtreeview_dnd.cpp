/*
 * Passes the tree view's four drag and drop events on to QTreeView; the leave event alone is
 * accepted beforehand.
 */
#include "localdirtreeview.h"

#include <QDragEnterEvent>

void LocalDirTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QTreeView::dragEnterEvent(event);
}

void LocalDirTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
}

void LocalDirTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

void LocalDirTreeView::dropEvent(QDropEvent *event)
{
    QTreeView::dropEvent(event);
}
