#ifndef VIEWDROPS_H
#define VIEWDROPS_H

#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QUrl>

class QAbstractItemView;
class QDrag;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QWidget;
class MainWindow;
class VYRItem;

// What the three views' drags and drops share.
namespace ViewDrops {

// The item paths of a drag that one of the program's own views started
// (its data object is the program's own); empty for any other drag,
// whatever formats it offers.
QStringList ownItemPaths(const QDropEvent *event);
// Accepts the program's own items, or URLs whose list begins with prefix.
void acceptItemDrag(QDragEnterEvent *event, const char *prefix);
// The local paths of the URLs, without asking for any message.
QStringList localPaths(const QMimeData *data);

// The program's own item paths of a drag (empty for URLs). False, the event
// ignored, for a drag that carries neither or where the view is not ready
// for it (no window, no target).
bool takesDrag(QDropEvent *event, bool ready, QStringList *own);
// Accepts a drag as a move while one of moveKeys is held, else as a copy.
void acceptWithKeys(QDragMoveEvent *event, Qt::KeyboardModifiers moveKeys);
// A drag over a vault view's target: refused unless it carries the
// program's own items or URLs; the row under the cursor is highlighted and
// made current; refused when the target takes no files or (the program's
// own items) when the window refuses them there; else accepted, a move
// with Shift. True when accepted.
bool dragOverVault(QAbstractItemView *view, QDragMoveEvent *event, MainWindow *window, VYRItem *target);
// A drag over a PC folder: as over a vault view (the row made current with
// makeCurrent); refused when the folder is missing, when a dragged PC
// folder holds it (no folder into itself) or, with sourcesNeeded, when the
// URLs name no file of this PC; else accepted, a move with moveKeys. True
// when accepted.
bool dragOverPc(QAbstractItemView *view, QDragMoveEvent *event, bool makeCurrent, const QFileInfo &target,
                Qt::KeyboardModifiers moveKeys, bool sourcesNeeded);
// The drop on a vault target: its path read under the item's lock, then the
// window drops the program's own items or the URLs' files into it. The
// drag's source sees no move, the drop did the move itself. False, the
// event ignored, when the target takes no files.
bool dropIntoVault(QDropEvent *event, QWidget *view, MainWindow *window, const QStringList &own, VYRItem *target,
                   bool move);

// The row under the cursor becomes the selection (and, with makeCurrent,
// the current index); the view is updated.
void highlight(QAbstractItemView *view, const QDragMoveEvent *event, bool makeCurrent);
// The vault item under a position (null on empty space).
VYRItem *vaultItemAt(QAbstractItemView *view, const QPoint &pos);
// The PC side's target: the folder under the cursor, the folder holding the
// file under it, or the shown folder on empty space.
QFileInfo pcTargetAt(QAbstractItemView *view, const QPoint &pos);

void setDragPixmap(QDrag *drag, bool multiple);
// The PC side's selected files and folders.
QList<QFileInfo> selectedPcFiles(QAbstractItemView *view);
// A drag of PC files and folders (drive roots have no name and are left out).
void startPcDrag(QAbstractItemView *view, const QList<QFileInfo> &infos);

} // namespace ViewDrops

#endif // VIEWDROPS_H
