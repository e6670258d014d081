/*
 * Carries the mouse, key, selection and painting behaviour that the item views have in common, in
 * free functions that keep no state of their own. For presses, key presses and painting the view
 * runs its Qt handler first, so the helper finds the selection and the current index already
 * updated. moveForDrag and selectFocusedForKey come before Qt's handler instead: the first decides
 * whether Qt sees the move, the second must change the selection early. Outcomes reach the rest of
 * the program through the view's clicked and doubleClicked signals.
 */
#include "viewhelpers.h"

#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyritemcontainer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QPainter>
#include <QSet>
#include <QStyle>

namespace ViewHelpers {

// Compares the exact name of the object's own meta class, so a subclass with its own Q_OBJECT does
// not match its base's name. A null model matches nothing.
bool isModelClass(const QAbstractItemModel *model, const char *className)
{
    return model && qstrcmp(model->metaObject()->className(), className) == 0;
}

bool isLocalModel(const QAbstractItemModel *model)
{
    return isModelClass(model, "LocalFileSystemModel");
}

QList<VYRItem *> itemsOf(const QModelIndexList &selected)
{
    QList<VYRItem *> items;
    for (const QModelIndex &i : selected) {
        // A selected row of a details view brings one index for each column; keeping column 0
        // alone yields its item once.
        if (i.column() != 0)
            continue;
        if (VYRItem *item = VYRFileSystemTreeModel::itemFromIndex(i))
            items.append(item);
    }
    return items;
}

QList<VYRItem *> itemsOf(const QItemSelection &selection)
{
    QList<VYRItem *> items;
    QSet<VYRItem *> seen; // ranges may overlap
    for (const QItemSelectionRange &range : selection) {
        // A range that starts right of column 0 does not hold the row's first cell and is skipped,
        // as in the index version. Rows 2 to 4 over columns 0 to 3 cost three lookups here, not
        // twelve.
        if (!range.isValid() || range.left() > 0)
            continue;
        const QAbstractItemModel *model = range.model();
        for (int row = range.top(); row <= range.bottom(); ++row) {
            VYRItem *item = VYRFileSystemTreeModel::itemFromIndex(model->index(row, 0, range.parent()));
            if (item && !seen.contains(item)) {
                seen.insert(item);
                items.append(item);
            }
        }
    }
    return items;
}

void paintEmptyView(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    if (!isModelClass(model, "VYRFileSystemModel") || model->rowCount() > 0)
        return;
    // With no root, or with the root that lists the vaults, the hint asks for a vault; inside a
    // vault it asks for a file or folder.
    VYRItemContainer *root = VYRFileSystemModel::instance(nullptr)->getRoot();
    const bool vaultList = !root || root->getType() == VYRItemType::FileSystem;
    const QString text = vaultList
        ? QCoreApplication::translate("MainWindowClass", "Add a vault here")
        : QCoreApplication::translate("MainWindowClass", "Add a file or create a folder here");
    // Painting on the viewport is allowed only during its paint event, so this must be called from
    // the view's paintEvent, after the base has drawn.
    QPainter p(view->viewport());
    p.setPen(QColor(238, 238, 238));
    QFont font(QStringLiteral("Arial"), 18);
    font.setBold(true);
    p.setFont(font);
    // The rectangle keeps the view's full width but starts 100 pixels to the left, which moves the
    // centred text by as much: in a view 600 wide the centre falls at 200 instead of 300.
    // Right-to-left layouts stay centred.
    const int left = view->layoutDirection() == Qt::RightToLeft ? 0 : -100;
    p.drawText(QRect(left, 0, view->width(), view->height()), Qt::AlignCenter, text);
}

bool dragDistanceReached(const QPoint &pressed, const QPoint &now)
{
    // Horizontal and vertical distance are added: with a start distance of 10, a move of 6 across
    // and 4 down is enough.
    return (now - pressed).manhattanLength() >= QApplication::startDragDistance();
}

void afterPress(QAbstractItemView *view, const QMouseEvent *event, const QModelIndex &at, QPoint *dragStart,
                EmptyPress empty)
{
    QItemSelectionModel *selection = view->selectionModel();
    if (empty == EmptyPress::Clears && !selection)
        return;
    if (event->button() == Qt::LeftButton) {
        *dragStart = event->pos();
        if (empty == EmptyPress::Clears && !at.isValid()) {
            view->clearSelection();
            // clearSelection leaves the current index in place. It is reset too, or F2 and Delete
            // would select the old row again through selectFocusedForKey.
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Select);
            return;
        }
    }
    // Reached by the other buttons as well, and the current index may be invalid, so slots of
    // clicked must cope with an invalid index.
    if (selection)
        emit view->clicked(selection->currentIndex());
}

bool moveForDrag(const QMouseEvent *event, const QPoint &dragStart, const std::function<void()> &startDrag)
{
    // buttons() is the held state; in a move event button() is always NoButton.
    if (!(event->buttons() & Qt::LeftButton))
        return false;
    if (dragDistanceReached(dragStart, event->pos()))
        startDrag();
    // True even while the distance is still too short, so the view's own handler cannot start a
    // selection by dragging in the meantime.
    return true;
}

void afterKey(QAbstractItemView *view, const QKeyEvent *event, bool moveKeysSelect)
{
    // The row is selected before clicked goes out, so the slots already see the new selection.
    if (moveKeysSelect && selectCurrentAfterMoveKey(view, event))
        emit view->clicked(view->currentIndex());
    if (event->key() == Qt::Key_Return && view->selectionModel())
        emit view->doubleClicked(view->selectionModel()->currentIndex());
}

void fitColumn(QTreeView *view, int column, const QList<QVariant> &values)
{
    QHeaderView *header = view->header();
    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(view->itemDelegate());
    // the delegate's text margins, as QStyledItemDelegate lays a cell out
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
    int width = header->sectionSizeHint(column);
    for (const QVariant &v : values) {
        const QString text = delegate ? delegate->displayText(v, view->locale()) : v.toString();
        // With a focus margin of 2 the extra is 2 * (2 + 1) + 1 = 7, so a text 80 wide needs 87. A
        // column at 70 grows to that, one at 120 keeps its width.
        width = qMax(width, view->fontMetrics().horizontalAdvance(text) + margin);
    }
    if (header->sectionSize(column) < width)
        header->resizeSection(column, width);
}

bool selectFocusedForKey(QAbstractItemView *view, QEvent *event)
{
    // Sent before the key's shortcut is looked for: the selection made here
    // enables the action that the shortcut then finds.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_F2 && key->key() != Qt::Key_Delete) || key->modifiers() != Qt::NoModifier)
        return false;
    QItemSelectionModel *selection = view->selectionModel();
    // An existing selection is left alone, even when the focused row is not part of it.
    if (!selection || selection->hasSelection())
        return false;
    const QModelIndex focused = selection->currentIndex();
    if (!focused.isValid())
        return false;
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
    // In a view that selects by rows, select() would otherwise mark the focused cell alone.
    if (view->selectionBehavior() == QAbstractItemView::SelectRows)
        how |= QItemSelectionModel::Rows;
    selection->select(focused, how);
    return true;
}

bool selectCurrentAfterMoveKey(QAbstractItemView *view, const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        break;
    default:
        return false;
    }
    // Ctrl moves the frame alone, Shift extends the selection: Qt's own.
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    QItemSelectionModel *selection = view->selectionModel();
    if (!selection)
        return false;
    const QModelIndex current = selection->currentIndex();
    if (!current.isValid())
        return false;
    // A row that Qt has already selected is not selected again, which spares a needless change of
    // the selection. The result is still true, so clicked follows either way.
    if (!selection->isSelected(current)) {
        QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
        if (view->selectionBehavior() == QAbstractItemView::SelectRows)
            how |= QItemSelectionModel::Rows;
        selection->select(current, how);
    }
    return true;
}

} // namespace ViewHelpers
