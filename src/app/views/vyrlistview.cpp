/*
 * Sets up the list view and passes its input events through the shared view helpers. A press
 * records where a drag may start, later moves compare against that point and call startDrag, and
 * keys make the selection follow the current row. Both paths end in the clicked signal. Setting a
 * model also picks the background colour.
 */
#include "vyrlistview.h"

#include "fixedbackground.h"
#include "viewhelpers.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

VYRListView::VYRListView(QWidget *parent) : QListView(parent)
{
    setWrapping(true);
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void VYRListView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    // These three models get a white background; any other model, or none, gets the beige one.
    const bool plain = ViewHelpers::isModelClass(model, "VYRFileSystemModel")
        || ViewHelpers::isModelClass(model, "VYRFileSystemTreeModel") || ViewHelpers::isLocalModel(model);
    QPalette pal = FixedBackground::withDarkText(palette(), {QPalette::Text});
    pal.setBrush(QPalette::All, QPalette::Base, plain ? QColor(Qt::white) : QColor(245, 244, 237));
    setPalette(pal);
    // the window's style sheet gives the viewport the desktop's palette of its own
    viewport()->setPalette(pal);
}

QList<VYRItem *> VYRListView::selectedItems()
{
    // There is no selection model until a model has been set.
    if (!selectionModel())
        return {};
    return ViewHelpers::itemsOf(selectionModel()->selection());
}

void VYRListView::mousePressEvent(QMouseEvent *event)
{
    // Looked up before the base handler runs, since that emits signals whose slots may change what
    // lies under the cursor.
    const QModelIndex at = indexAt(event->pos());
    QListView::mousePressEvent(event);
    ViewHelpers::afterPress(this, event, at, &dragStartPosition, ViewHelpers::EmptyPress::Clears);
}

void VYRListView::mouseMoveEvent(QMouseEvent *event)
{
    if (!ViewHelpers::moveForDrag(event, dragStartPosition, [this] { startDrag(); }))
        QListView::mouseMoveEvent(event);
}

bool VYRListView::event(QEvent *event)
{
    // the panes' commands are enabled by a click on a row
    if (ViewHelpers::selectFocusedForKey(this, event))
        emit clicked(currentIndex());
    return QListView::event(event);
}

void VYRListView::keyPressEvent(QKeyEvent *event)
{
    // The base handler moves the current index, which afterKey then reads; in the other order the
    // previous row would be selected.
    QListView::keyPressEvent(event);
    // The panes' commands follow the row the key went to, as for a click.
    ViewHelpers::afterKey(this, event, true);
}

void VYRListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    ViewHelpers::paintEmptyView(this);
}
