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
    setUniformRowHeights(true);
}

void VYRTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    QPalette pal = palette();
    const QColor window = ViewHelpers::isModelClass(model, "VYRSearchModel") ? QColor(245, 244, 237)
                                                                             : QColor(Qt::white);
    pal.setBrush(QPalette::All, QPalette::Window, window);
    setPalette(pal);
    header()->setStretchLastSection(true);
    header()->setFixedHeight(header()->sizeHint().height());
}

QList<VYRItem *> VYRTreeView::selectedItems()
{
    if (!selectionModel() || ViewHelpers::isLocalModel(model()))
        return {};
    return ViewHelpers::itemsOf(selectionModel()->selection());
}

void VYRTreeView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->pos());
    QTreeView::mousePressEvent(event);
    if (!selectionModel())
        return;
    if (event->button() == Qt::LeftButton) {
        dragStartPosition = event->pos();
        if (!at.isValid()) {
            // Empty space: nothing stays selected, so no drag of stale items.
            clearSelection();
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Select);
            return;
        }
    }
    emit clicked(selectionModel()->currentIndex());
}

void VYRTreeView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QTreeView::mouseMoveEvent(event);
        return;
    }
    if (ViewHelpers::dragDistanceReached(dragStartPosition, event->pos()))
        startDrag();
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
    if (ViewHelpers::selectCurrentAfterMoveKey(this, event))
        emit clicked(currentIndex());
    if (event->key() == Qt::Key_Return && selectionModel())
        emit doubleClicked(selectionModel()->currentIndex());
}

void VYRTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    ViewHelpers::paintEmptyView(this);
}
