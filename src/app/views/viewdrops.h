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
