#ifndef VIEWHELPERS_H
#define VIEWHELPERS_H

#include <QItemSelection>
#include <QList>
#include <QModelIndexList>

#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QEvent;
class QKeyEvent;
class QModelIndex;
class QMouseEvent;
class QPoint;
class QTreeView;
class QVariant;
class VYRItem;

// What the three item views share.
namespace ViewHelpers {

// The model's class name, by which a view tells the PC side from the vault side.
bool isModelClass(const QAbstractItemModel *model, const char *className);
bool isLocalModel(const QAbstractItemModel *model);

// The items behind the selected rows (column 0), null items left out.
QList<VYRItem *> itemsOf(const QModelIndexList &selected);
// The same from the selection's ranges: one index a row, not one a cell
// (thousands of selected rows took a noticeable time).
QList<VYRItem *> itemsOf(const QItemSelection &selection);

// The grey hint over an empty vault list or folder.
void paintEmptyView(QAbstractItemView *view);

// Whether a move from the press position has gone far enough for a drag.
bool dragDistanceReached(const QPoint &pressed, const QPoint &now);

// How a press on empty space acts in a view.
enum class EmptyPress {
    Selects, // Qt's own: the view's press decides
    Clears,  // nothing stays selected, so no drag of stale items
};

// After the view's own press (at: the index under it, taken before): the
// left button's press is where a drag starts from, and the view's clicked
// signal carries the current index (the panes' commands follow it). Where
// empty space clears, a view without a selection model takes no press.
void afterPress(QAbstractItemView *view, const QMouseEvent *event, const QModelIndex &at, QPoint *dragStart,
                EmptyPress empty);
// A move with the left button held belongs to the drag: startDrag runs once
// it has gone far enough from dragStart. False for any other move, which the
// view's own handler takes.
bool moveForDrag(const QMouseEvent *event, const QPoint &dragStart, const std::function<void()> &startDrag);
// After the view's own key press: Return opens the current index (the
// view's doubleClicked); with moveKeysSelect a key that moved the current
// row selects it and the view's clicked follows, as for a click.
void afterKey(QAbstractItemView *view, const QKeyEvent *event, bool moveKeysSelect);

// Widens a column of a details view, where needed, to the widest of these
// cell values as its delegate shows them and to its header's text.
void fitColumn(QTreeView *view, int column, const QList<QVariant> &values);

// F2 or Delete on a row with the focus frame and nothing selected: the row
// becomes the selection before the key's action is looked for, so that the
// key acts on it. True when it was selected.
bool selectFocusedForKey(QAbstractItemView *view, QEvent *event);

// After a key that moves the current row without Ctrl (arrows, Home, End,
// Page Up, Page Down): the row with the focus frame is selected, also where
// the key left it where it was, as after a click on it. True for such a key
// on a valid row: the pane's commands then follow as for a click.
bool selectCurrentAfterMoveKey(QAbstractItemView *view, const QKeyEvent *event);

} // namespace ViewHelpers

#endif // VIEWHELPERS_H
