#include "mainwindow.h"

#include "itemtransfer.h"
#include "threadwait.h"
#include "vyrexception.h"
#include "vyrexportdata.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrlogging.h"
#include "vyrplaincopies.h"
#include "vyrprogressdialog.h"
#include "vyrvault.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QMimeData>

// The main window: clipboard: copy, cut and paste. Towards file managers
// the clipboard holds plain copies (VYRExportData); the program's own items
// are pasted only from its own data object.

namespace {
QString classText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

// The busy cursor for as long as the paste runs, whichever way it ends.
struct BusyCursor
{
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

bool canTakeFiles(VYRItem *item)
{
    const int t = item->getType();
    return t != VYRItemType::FileSystem && t != VYRItemType::File;
}
} // namespace

QObject *MainWindow::exportedCopies()
{
    if (!m_exportedCopies) {
        m_exportedCopies = new QObject(this);
        m_exportedCopies->setObjectName(QStringLiteral("exportedCopies"));
        // The items behind the copies go with the lock; so do the copies.
        connect(this, &MainWindow::appLocked, m_exportedCopies, [this] { wipeExportedCopies(); });
        connect(m_exportedCopies, &QObject::destroyed, [] {
            if (VYRExportData::onClipboard())
                VYRExportData::setClipboard(nullptr);
        });
    }
    return m_exportedCopies;
}

void MainWindow::wipeExportedCopies()
{
    if (VYRExportData::onClipboard())
        VYRExportData::setClipboard(nullptr);
    if (!m_exportedCopies)
        return;
    for (VYRPlainCopies *copies : m_exportedCopies->findChildren<VYRPlainCopies *>(QString(), Qt::FindDirectChildrenOnly)) {
        copies->wipe();
        copies->deleteLater();
    }
}

void MainWindow::on_actionCopyItem_triggered()
{
    runCommand([this] { copyItemsToClipboard(false); });
}

void MainWindow::on_actionCutItem_triggered()
{
    runCommand([this] { copyItemsToClipboard(true); });
}

void MainWindow::copyItemsToClipboard(bool cut)
{
    const QList<VYRItem *> items = selectedItems();
    if (items.isEmpty())
        return;
    // The key of the items' own vault: the paste compares it with the
    // target's vault, not with the vault entered last.
    VYRVault *vault = nullptr;
    if (items.first()->getVault(&vault) == 0 && vault) {
        clipboardCipherId = vault->getCipherId();
        clipboardVaultKey = vault->key();
    }
    const VYRPlainCopies::Kind kind = cut ? VYRPlainCopies::Cut : VYRPlainCopies::Copy;
    // The clipboard offers nothing of an earlier copy from now on: a file
    // manager that pastes while these copies are made must not take that
    // list.
    if (VYRExportData *earlier = VYRExportData::onClipboard())
        earlier->withdraw();
    auto *copies = new VYRPlainCopies(kind, items, exportedCopies());
    const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
    bool ok = false;
    {
        VYRProgressDialog dialog(this, &progressDialogs);
        connect(this, &MainWindow::appLocked, &dialog, &VYRProgressDialog::cancel);
        dialog.reset();
        dialog.setMultipleFiles(true);
        dialog.show();
        ok = copies->make([&](int done, int total, const QString &path) {
            dialog.setLabels(classText("Decrypting..."), path);
            dialog.setProgressValue(total > 0 ? done * 100 / total : 100);
            QCoreApplication::processEvents();
            return !dialog.canceledFlag && !ticket.locked();
        });
    }
    if (!ok || ticket.locked()) {
        delete copies;
        return;
    }
    if (!copies->errors().isEmpty())
        showMessage(QMessageBox::Warning, productTitle(), copies->errors().join(QLatin1Char('\n')), {classText("OK")});
    connect(copies, &VYRPlainCopies::copiesArrived, this,
            [this, copies](const QList<int> &tops) { exportedCopiesMoved(copies, tops); });
    VYRExportData::setClipboard(new VYRExportData(kind, copies->itemPaths(), copies));
}

bool MainWindow::updatePasteAction()
{
    const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    VYRItem *item = currentItem();
    if (!data || !item)
        return false;
    VYRExportData *own = VYRExportData::onClipboard();
    if (!own) {
        // A file manager's files, as a URL list or only in GNOME's form.
        if (!ItemTransfer::offersFiles(data))
            return false;
        if (item->getType() == VYRItemType::Vault) {
            auto *v = static_cast<VYRVault *>(item);
            return QDir(v->getPhysicalPath()).exists();
        }
        return canTakeFiles(item);
    }
    if (own->mode() == VYRPlainCopies::Drag || !canTakeFiles(item))
        return false;
    VYRVault *target = nullptr;
    if (item->getVault(&target) != 0 || !target || target->getCipherId() != clipboardCipherId
        || target->key().bytes != clipboardVaultKey.bytes)
        return false;
    const QString t = item->getFullPath();
    for (const QString &p : own->itemPaths()) {
        // onto itself, into its own subtree, or into the folder it lies in
        if (ItemTransfer::isSameOrInside(t, p) || t == p.section(QLatin1Char('/'), 0, -2))
            return false;
    }
    return true;
}

void MainWindow::on_actionPasteItem_triggered()
{
    runCommand(
        [this] {
            if (!updatePasteAction())
                return;
            VYRItem *target = currentItem();
            const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
            if (!target || !data)
                return;
            BusyCursor busy;
            const QString targetPath = target->getFullPath();
            if (VYRExportData *own = VYRExportData::onClipboard()) {
                if (own->mode() == VYRPlainCopies::Cut && moveCutInVault(own->copies(), targetPath))
                    return;
                pasteItems(own->itemPaths(), targetPath, own->mode() == VYRPlainCopies::Cut);
            } else
                pasteFiles(data, targetPath);
        },
        LongOperation);
}

void MainWindow::pasteItems(const QStringList &paths, const QString &targetPath, bool move)
{
    const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
    transferItems(TransferRoad::Paste, this, paths, targetPath, move);
    // A cut is pasted once.
    if (move)
        VYRExportData::setClipboard(new QMimeData);
    VYRItemContainer *shown = shownContainer();
    if (!shown)
        shown = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(targetPath));
    if (shown && !ticket.locked())
        updateView(shown);
    syncDirView();
}

bool MainWindow::moveCutInVault(VYRPlainCopies *copies, const QString &targetPath)
{
    QPointer<VYRItemContainer> target =
        qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(targetPath));
    VYRVault *vault = target ? target->vault() : nullptr;
    if (!copies || !vault)
        return false;
    // The items themselves, not found again by path one by one: that is a
    // walk of the folder for each of thousands of items.
    QList<QPointer<VYRItem>> items;
    for (VYRItem *item : copies->topItems()) {
        if (!item)
            continue; // deleted or moved since the cut
        if (item->vault() != vault)
            return false;
        items << item;
    }
    // As Move to Folder moves: the vault written once at the end, the bar
    // following the items, a lock ending it at the next item.
    const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
    moveItems(items, target);
    // A cut is pasted once (a lock meanwhile has emptied the clipboard).
    if (!ticket.locked())
        VYRExportData::setClipboard(new QMimeData);
    return true;
}

QStringList MainWindow::localDropSources(const QMimeData *data)
{
    const ItemTransfer::Sources sources = ItemTransfer::localSources(ItemTransfer::fileUrls(data));
    if (!sources.foreign.isEmpty()) {
        showMessage(QMessageBox::Warning, productTitle(),
                    tr("Only files on this computer can be added to a vault. These were left out:\n%1")
                        .arg(shortList(sources.foreign)),
                    {classText("OK")});
    }
    return sources.paths;
}

QStringList MainWindow::nativePaths(const QStringList &paths)
{
    QStringList names;
    for (const QString &p : paths)
        names << QDir::toNativeSeparators(p);
    return names;
}

QString MainWindow::shortList(const QStringList &lines)
{
    // A box of thousands of lines would reach past the screen.
    const int shown = 10;
    QStringList out = lines.mid(0, shown);
    if (lines.size() > shown)
        out << tr("and %1 more").arg(lines.size() - shown);
    return out.join(QLatin1Char('\n'));
}

void MainWindow::pasteFiles(const QMimeData *data, const QString &targetPath)
{
    auto *target = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(targetPath));
    if (!target)
        return;
    VYRVault *vault = nullptr;
    {
        VYRItemTryLocker locker(target, false, 20000);
        if (target->getVault(&vault) != 0 || !vault) {
            VYR_ERROR << "getVault failed";
            return;
        }
    }
    const bool move = ItemTransfer::isFileManagerCut(data);
    const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
    QStringList sources = localDropSources(data);
    // Gone before the paste began: named in one message, not asked about
    // one by one (thousands of answers would hold the window); what goes
    // missing while the files are stored is still asked about.
    // Thousands of paths, each looked at: the window paints meanwhile.
    QStringList missing;
    ThreadWait::run([&] { missing = ItemTransfer::takeMissing(&sources); }, QEventLoop::ExcludeUserInputEvents);
    if (!missing.isEmpty() && !ticket.locked()) {
        showMessage(QMessageBox::Warning, productTitle(),
                    tr("These files do not exist and were left out:\n%1").arg(shortList(nativePaths(missing))),
                    {classText("OK")});
    }
    if (sources.isEmpty() || ticket.locked())
        return;
    // What the encryption will store, so that a move deletes only that.
    QList<ItemTransfer::SourceEntry> stored;
    if (move)
        ThreadWait::run([&] { stored = ItemTransfer::snapshotSources(sources); }, QEventLoop::ExcludeUserInputEvents);
    if (ticket.locked())
        return;
    const bool ok = encryptItems(targetPath, sources);
    QCoreApplication::processEvents();
    updateFolder(targetPath);
    unloadVaultsIfLocked();
    if (!ok || ticket.locked())
        return;
    VYR_DEBUG << "dropEffect: " << (move ? 2 : 1);
    if (!move) {
        VYR_DEBUG << "Copy items";
        return;
    }
    VYR_DEBUG << "Move items";
    // Named as a drag out of the vault names them: what is about to go.
    if (!confirmFileDelete(nativePaths(sources)) || ticket.locked())
        return;
    ItemTransfer::removeStored(stored);
    // The cut is done: a second paste would find every source missing.
    VYRExportData::setClipboard(new QMimeData);
}
