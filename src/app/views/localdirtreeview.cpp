/*
 * Sets the tree up for dragging and dropping single entries and passes mouse and key events on to
 * the shared view helpers. A press hands dragStartPosition to the helper by address, and later
 * moves are judged against it.
 */
#include "localdirtreeview.h"

#include "viewhelpers.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

LocalDirTreeView::LocalDirTreeView(QWidget *parent) : QTreeView(parent)
{
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void LocalDirTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    header()->setStretchLastSection(false);
    // The size hint depends on the header's sections, so the model has to be set first.
    header()->setFixedHeight(header()->sizeHint().height());
}

void LocalDirTreeView::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first, so the helper finds the selection already updated.
    QTreeView::mousePressEvent(event);
    ViewHelpers::afterPress(this, event, QModelIndex(), &dragStartPosition, ViewHelpers::EmptyPress::Selects);
}

void LocalDirTreeView::mouseMoveEvent(QMouseEvent *event)
{
    // A move taken by the helper is kept from the base class, which could otherwise begin a drag
    // of its own.
    if (!ViewHelpers::moveForDrag(event, dragStartPosition, [this] { startDrag(); }))
        QTreeView::mouseMoveEvent(event);
}

void LocalDirTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    ViewHelpers::afterKey(this, event, false);
}
