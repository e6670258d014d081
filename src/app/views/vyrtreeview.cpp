/*
 * Sets up the tree view and links its mouse and key events to the shared helpers. The press
 * position kept in the view decides when a held move becomes a drag, and the current row is
 * selected after plain movement keys, so commands listening to clicked follow both mouse and
 * keyboard. The model set decides the background and whether selectedItems has anything to give.
 */
#include "vyrtreeview.h"

#include "viewhelpers.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

VYRTreeView::VYRTreeView(QWidget *parent) : QTreeView(parent)
{
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setAlternatingRowColors(true);
    setSortingEnabled(true);
    setRootIsDecorated(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoFillBackground(true);
    // Lets Qt measure one row and use its height for all, which is much faster for long lists but
    // requires rows of equal height.
    setUniformRowHeights(true);
}

void VYRTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    QPalette pal = palette();
    // The Window role counts here because the view fills its own background; search results get
    // the beige tone, other models white.
    const QColor window = ViewHelpers::isModelClass(model, "VYRSearchModel") ? QColor(245, 244, 237)
                                                                             : QColor(Qt::white);
    pal.setBrush(QPalette::All, QPalette::Window, window);
    setPalette(pal);
    header()->setStretchLastSection(true);
    header()->setFixedHeight(header()->sizeHint().height());
}

QList<VYRItem *> VYRTreeView::selectedItems()
{
    // PC rows give an empty list; startDrag takes their files from selectedPcFiles instead.
    if (!selectionModel() || ViewHelpers::isLocalModel(model()))
        return {};
    return ViewHelpers::itemsOf(selectionModel()->selection());
}

void VYRTreeView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->pos());
    QTreeView::mousePressEvent(event);
    ViewHelpers::afterPress(this, event, at, &dragStartPosition, ViewHelpers::EmptyPress::Clears);
}

void VYRTreeView::mouseMoveEvent(QMouseEvent *event)
{
    // startDrag is virtual, so the lambda reaches a subclass's version too.
    if (!ViewHelpers::moveForDrag(event, dragStartPosition, [this] { startDrag(); }))
        QTreeView::mouseMoveEvent(event);
}

bool VYRTreeView::event(QEvent *event)
{
    // the panes' commands are enabled by a click on a row
    if (ViewHelpers::selectFocusedForKey(this, event))
        emit clicked(currentIndex());
    return QTreeView::event(event);
}

void VYRTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    // The panes' commands follow the row the key went to, as for a click.
    ViewHelpers::afterKey(this, event, true);
}

void VYRTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    // Draws only for an empty VYRFileSystemModel; with another model the call returns at once.
    ViewHelpers::paintEmptyView(this);
}
