#include "mainwindow.h"

#include "itemtransfer.h"
#include "threadwait.h"
#include "viewdrops.h"
#include "vyrexception.h"
#include "vyrexportdata.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrlogging.h"
#include "vyrplaincopies.h"
#include "vyrprogressdialog.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDrag>
#include <QFileInfo>

#include <memory>

// The main window: drag and drop, the window's side: the drop procedures
// that the views run, and the drag of vault items out to file managers.

namespace {
QString classText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

bool MainWindow::sameKey(VYRItem *a, VYRItem *b)
{
    // A vault's data files are enciphered with its own key: items cannot go
    // to a vault with another one.
    VYRVault *va = nullptr;
    VYRVault *vb = nullptr;
    if (a->getVault(&va) != 0 || b->getVault(&vb) != 0 || !va || !vb)
        return false;
    return va == vb || (va->getCipherId() == vb->getCipherId() && va->key().bytes == vb->key().bytes);
}

bool MainWindow::canDropItems(const QStringList &paths, VYRItem *target)
{
    if (!target || !target->canAddFile() || paths.isEmpty())
        return false;
    const QString t = target->getFullPath();
    for (const QString &p : paths) {
        // onto itself or into its own subtree
        if (ItemTransfer::isSameOrInside(t, p))
            return false;
        VYRItem *item = VYRFileSystem::instance()->getItemByPath(p);
        if (!item)
            continue;
        VYRItemContainer *parent = item->getParent();
        if ((parent && parent->getFullPath() == t) || !sameKey(item, target))
            return false;
    }
    return true;
}

void MainWindow::dropItemsIntoVault(QWidget *view, const QStringList &paths, const QString &targetPath, bool move)
{
    const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
    transferItems(TransferRoad::Drop, view, paths, targetPath, move);
    if (!ticket.locked()) {
        updateFolder(targetPath);
        if (VYRItemContainer *shown = shownContainer())
            updateView(shown);
    }
    unloadVaultsIfLocked();
    syncDirView();
}

void MainWindow::dropFilesIntoVault(const QStringList &localPaths, const QString &targetPath, bool move)
{
    VYR_DEBUG << "Encrypt draged items. moveAction =" << move;
    activateWindow();
    raise();
    const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
    // What the encryption will store, so that a move deletes only that.
    QList<ItemTransfer::SourceEntry> stored;
    if (move)
        ThreadWait::run([&] { stored = ItemTransfer::snapshotSources(localPaths); }, QEventLoop::ExcludeUserInputEvents);
    const bool ok = !ticket.locked() && encryptItems(targetPath, localPaths);
    if (move && ok && !ticket.locked() && confirmFileDelete(nativePaths(localPaths)) && !ticket.locked())
        ItemTransfer::removeStored(stored);
    QCoreApplication::processEvents();
    if (!ticket.locked()) {
        updateFolder(targetPath);
        if (VYRItemContainer *shown = shownContainer())
            updateView(shown);
    }
    unloadVaultsIfLocked();
    for (const QString &path : localPaths)
        refreshLocalView(path);
    syncDirView();
}

bool MainWindow::dropItemsOnPC(const QStringList &paths, const QString &folder, bool move)
{
    QList<VYRItem *> items;
    for (const QString &p : paths) {
        if (VYRItem *item = VYRFileSystem::instance()->getItemByPath(p))
            items.append(item);
    }
    if (items.isEmpty())
        return false;
    const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
    QList<VYRPlainCopies::Entry> extracted = move ? VYRPlainCopies::recordItems(items) : QList<VYRPlainCopies::Entry>();
    const bool ok = decryptItems(items, folder);
    if (move && ok && !ticket.locked() && confirmFileDelete(paths) && !ticket.locked()) {
        // Only what was extracted leaves the vault: each file whose copy is
        // there with the item's size and time, then its folders left empty.
        for (VYRPlainCopies::Entry &e : extracted) {
            const QFileInfo copy(folder + QLatin1Char('/') + e.copyPath);
            if (e.type == VYRItemType::File)
                e.written = e.item && copy.isFile() && copy.size() == e.item->getSize()
                            && copy.lastModified().toSecsSinceEpoch() == e.modified.toSecsSinceEpoch();
            else
                e.written = copy.isDir();
        }
        QStringList errors;
        for (VYRItemContainer *c : VYRPlainCopies::removeRecorded(extracted, &errors))
            saveAndRescanVault(c);
        if (!errors.isEmpty())
            showMessage(QMessageBox::Warning, productTitle(), errors.join(QLatin1Char('\n')), {classText("OK")});
        if (VYRItemContainer *shown = shownContainer())
            updateView(shown);
    }
    refreshLocalView(folder);
    unloadVaultsIfLocked();
    syncDirView();
    return ok;
}

void MainWindow::dropFilesOnPC(const QStringList &localPaths, const QString &folder, bool move)
{
    // Dropped where they already are: copying them onto themselves.
    const QStringList sources = ItemTransfer::notDirectlyIn(localPaths, folder);
    if (sources.isEmpty()) {
        VYR_DEBUG << "drop in the same folder as it originates from";
        return;
    }
    if (ItemTransfer::firstSourceAbove(sources, folder) >= 0)
        return;
    copyLocalItems(sources, folder, move);
    unloadVaultsIfLocked();
    refreshLocalView(folder);
    syncDirView();
}

void MainWindow::dragItemsOut(QWidget *view, const QList<VYRItem *> &items)
{
    if (items.isEmpty())
        return;
    // The last drag's copies have been read by now, if ever.
    for (VYRPlainCopies *old : exportedCopies()->findChildren<VYRPlainCopies *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (old->kind() == VYRPlainCopies::Drag) {
            old->wipe();
            old->deleteLater();
        }
    }
    VYRExportData *data = dragData(items);
    QPointer<VYRPlainCopies> copies = data->copies();
    QPointer<QDrag> drag = new QDrag(view);
    drag->setMimeData(data);
    ViewDrops::setDragPixmap(drag, items.size() > 1);
    // A plain drag copies; a move is the user's (Shift) or the target's choice.
    // The drag is not deleted here: on X11 it serves the target's requests
    // for the data after exec() has returned, until the target is done.
    const Qt::DropAction result = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    // A lock meanwhile wiped them.
    if (!copies)
        return;
    if (result == Qt::IgnoreAction) {
        copies->wipe();
        copies->deleteLater();
        return;
    }
    // Kept until the next drag, a lock or the exit: the target may still be
    // asking for the URLs or reading. A drop on the program's own views
    // never asks, so nothing is made then.
    const bool ownTarget = drag && drag->target();
    if (ownTarget)
        return;
    if (result != Qt::MoveAction) {
        // A target that answered copy may have moved the copy all the same
        // (a file manager's own Copy/Move menu): renamed away, it counts as
        // a move, as for a cut.
        connect(copies, &VYRPlainCopies::copiesRenamedAway, this, [this, copies](const QList<int> &tops) {
            if (copies)
                exportedCopiesRenamed(copies, tops);
        });
        QList<int> already;
        for (int i = 0; i < copies->tops().size(); ++i) {
            if (copies->tops().at(i).awayTold)
                already << i;
        }
        if (!already.isEmpty())
            exportedCopiesRenamed(copies, already);
        return;
    }
    // Asked once, now: each item then goes once its copy was read or renamed
    // away, whether before the answer or after.
    const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
    if (confirmFileDelete(exportedNames(copies, {})) && !ticket.locked() && copies)
        copies->arm();
    unloadVaultsIfLocked();
}

VYRExportData *MainWindow::dragData(const QList<VYRItem *> &items)
{
    QPointer<VYRPlainCopies> copies = new VYRPlainCopies(VYRPlainCopies::Drag, items, exportedCopies());
    connect(copies, &VYRPlainCopies::copiesArrived, this, [this, copies](const QList<int> &tops) {
        if (copies)
            exportedCopiesMoved(copies, tops);
    });
    // The copies are made while the target waits for its URLs: their
    // failures are told once it has them.
    connect(
        copies, &VYRPlainCopies::made, this,
        [this, copies] {
            if (copies && !copies->errors().isEmpty() && !isLocked())
                showMessage(QMessageBox::Warning, productTitle(), copies->errors().join(QLatin1Char('\n')),
                            {classText("OK")});
        },
        Qt::QueuedConnection);
    // Thousands of copies take seconds, made inside the target's request
    // while the window paints: their progress shows meanwhile.
    auto progress = std::make_shared<QPointer<VYRProgressDialog>>();
    connect(copies, &VYRPlainCopies::makingProgress, this, [this, progress](int done, int total) {
        if (done >= total) {
            if (*progress)
                (*progress)->deleteLater();
            return;
        }
        if (!*progress) {
            *progress = new VYRProgressDialog(this, &progressDialogs);
            (*progress)->reset();
            (*progress)->setMultipleFiles(true);
            (*progress)->setLabels(classText("Decrypting..."), QString());
            (*progress)->show();
        }
        (*progress)->setProgressValue(total > 0 ? done * 100 / total : 100);
    });
    connect(copies, &QObject::destroyed, this, [progress] {
        if (*progress)
            (*progress)->deleteLater();
    });
    return new VYRExportData(VYRPlainCopies::Drag, copies->itemPaths(), copies);
}

QStringList MainWindow::exportedNames(VYRPlainCopies *copies, const QList<int> &tops)
{
    QStringList names;
    for (int i = 0; i < copies->tops().size(); ++i) {
        if (tops.isEmpty() || tops.contains(i))
            names << copies->tops().at(i).itemPath;
    }
    return names;
}

void MainWindow::exportedCopiesRenamed(VYRPlainCopies *copies, const QList<int> &tops)
{
    if (isLocked())
        return;
    QPointer<VYRPlainCopies> guard(copies);
    const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
    if (!confirmFileDelete(exportedNames(copies, tops)) || ticket.locked() || !guard)
        return;
    exportedCopiesMoved(copies, tops);
}

void MainWindow::exportedCopiesMoved(VYRPlainCopies *copies, const QList<int> &tops)
{
    if (isLocked())
        return;
    // A drag is armed only once the removal was confirmed; a cut was the
    // user's own choice to take them away.
    const QList<VYRItemContainer *> changed = copies->removeExported(tops);
    for (VYRItemContainer *c : changed)
        saveAndRescanVault(c);
    if (!changed.isEmpty()) {
        if (VYRItemContainer *shown = shownContainer())
            updateView(shown);
        syncDirView();
    }
    if (copies->isSpent()) {
        if (VYRExportData *own = VYRExportData::onClipboard()) {
            if (own->copies() == copies)
                VYRExportData::setClipboard(nullptr);
        }
        copies->wipe();
        copies->deleteLater();
    }
    unloadVaultsIfLocked();
}
