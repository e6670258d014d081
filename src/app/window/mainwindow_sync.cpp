/*
 * Runs vault synchronisation and opens the windows for its peers, status and properties. The
 * centre is syncVaults: it makes one synchroniser for the run, links it to a progress dialog
 * through the window's own signals, hands each vault to VaultTasks and waits in the dialog. A
 * newly added peer leads there, and so does the property dialog's syncNow signal. The member
 * vaultSync is a separate object that registers peers, serves the status and vault property
 * dialogs and rescans after a rejected progress dialog.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

#include "badgeicons.h"
#include "utils.h"
#include "vyrassert.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfolderproperty.h"
#include "vyrlogging.h"
#include "vyrsync.h"
#include "vyrsyncprogressdialog.h"
#include "vyrsyncstatusdialog.h"
#include "vaulttasks.h"
#include "vyrvault.h"
#include "vyrvaultproperty.h"
#include "windowpresenter.h"

#include <QCoreApplication>

#include <cstdlib>
#include <memory>

// The main window: synchronisation and property commands.

void MainWindow::updateSyncProgress(int value)
{
    emit syncProgress(value);
}

void MainWindow::syncItemRemove(VYRVault *v, qint64 totalSize, QStringList fromVault, QStringList fromDisk)
{
    emit syncRemove(v, totalSize, fromVault, fromDisk);
}

void MainWindow::syncCancel()
{
    emit on_Cancel();
}

// Returns only after the progress dialog has closed and the vaults have been asked to refresh. The
// connections come before any task is started, because a signal sent earlier would not reach the
// dialog.
void MainWindow::syncVaults(QList<VYRVault *> &vaultList)
{
    // The runs hold the synchroniser for as long as they go on, also after
    // the dialog has closed; it goes on the GUI thread after the last one.
    std::shared_ptr<VYRSync> sync(new VYRSync(settingsPath), [](VYRSync *s) { s->deleteLater(); });
    VYRSyncProgressDialog dialog(this, vaultList.size());
    connect(&dialog, &VYRSyncProgressDialog::on_Cancel, this, &MainWindow::syncCancel);
    connect(this, &MainWindow::syncRemove, &dialog, &VYRSyncProgressDialog::syncRemoveItem);
    connect(this, &MainWindow::syncProgress, &dialog, &VYRSyncProgressDialog::updateProgress);
    connect(sync.get(), &VYRSync::syncProgress, this, &MainWindow::updateSyncProgress);
    connect(sync.get(), &VYRSync::syncItemRemove, this, &MainWindow::syncItemRemove);
    connect(sync.get(), &VYRSync::syncKeptTwice, &dialog, &VYRSyncProgressDialog::addKeptTwice);
    // A cancel travels from the dialog to syncCancel, which emits on_Cancel, which calls Cancel
    // here. One synchroniser serves the whole list, so a single cancel concerns all its vaults.
    connect(this, &MainWindow::on_Cancel, sync.get(), &VYRSync::Cancel);

    // The dialog's event loop can run for a long time and a vault can be deleted meanwhile. A
    // QPointer then turns null, which the loops after the dialog test for; the raw pointers in
    // vaultList would dangle.
    QList<QPointer<VYRVault>> vaults;
    for (VYRVault *vault : vaultList) {
        vaults.append(vault);
        connect(vault, &VYRVault::itemSyncProgress, &dialog, &VYRSyncProgressDialog::addSyncProgress);
        connect(vault, &VYRVault::syncDone, &dialog, &VYRSyncProgressDialog::progressComplete);
        vault->reportSyncProgress(tr("Getting a list of files to sync..."));
        // The synchronisation works on what the scan of the same vault found:
        // both run in one task, one after the other.
        // A stop of the vault ends the scan; the run (which lists anew) goes
        // to its end, as after its Cancel.
        VaultTasks::instance()->run(vault, [sync, vault] {
            sync->scanVault(vault);
            sync->syncFolders(vault);
        });
    }
    // Not tied to the lock: a lock leaves the progress window open.
    const int result = presenter()->exec(&dialog);
    // 0 is QDialog::Rejected. Only then is each remaining vault scanned again, this time with the
    // member vaultSync and not with the synchroniser of the run.
    if (result == 0) {
        for (const QPointer<VYRVault> &vault : qAsConst(vaults)) {
            if (!vault)
                continue;
            VYRVault *v = vault;
            VaultTasks::instance()->run(v, [this, v] { vaultSync.scanVault(v); });
        }
    }
    // The refresh is requested whatever the dialog's result, since files may have changed before a
    // cancel too.
    for (const QPointer<VYRVault> &vault : qAsConst(vaults)) {
        if (vault)
            vault->requestRefresh(QStringLiteral("/"), true);
    }
    if (auto *container = qobject_cast<VYRItemContainer *>(currentContainer())) {
        saveAndRescanVault(container);
        updateView(container);
    }
    syncDirView();
}

void MainWindow::on_actionAddSyncPeer_triggered()
{
    runCommand([this] { addSyncPeer(currentItem()); });
}

// Registers a local folder as the peer of the given vault folder and synchronises at once if that
// worked. An item that is no container, or none at all, ends the command silently, as the cast
// gives null for both.
void MainWindow::addSyncPeer(VYRItem *item)
{
    auto *container = qobject_cast<VYRItemContainer *>(item);
    if (!container)
        return;
    const QString path = container->getPath();
    const int slash = path.indexOf(QLatin1Char('/'));
    // Cuts the leading vault name off the path. For "Work/a/b" the slash is at 4 and the folder
    // becomes "/a/b"; for "Work" alone there is no slash and the vault's root "/" is used.
    const QString vaultFolder = slash < 0 ? QStringLiteral("/") : path.mid(slash);
    VYRVault *vault = container->vault();
    if (!vault) {
        VYR_ERROR << "failed to get vault";
        return;
    }
    const QString localFolder = presenter()->existingDirectory(
        this, tr("Please choose a folder to synchronise this folder with:"), QStringLiteral("/"));
    if (localFolder.isEmpty())
        return;
    QString refusal;
    const int result = vaultSync.addSyncPeer(vault, Utils::getHostName(), localFolder, vaultFolder, &refusal);
    // A refusal carries its own text for the user and ends here. Any result other than PeerRefused
    // and PeerAdded is only logged.
    if (result == VYRSync::PeerRefused) {
        showMessage(QMessageBox::Warning, windowTitle(), refusal,
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        return;
    }
    if (result == VYRSync::PeerAdded) {
        VYR_DEBUG << "start sync";
        // syncVaults takes a non-const reference, so the one-element list needs a variable of its
        // own.
        QList<VYRVault *> list{vault};
        syncVaults(list);
    } else {
        VYR_ERROR << "addSyncPeer failed";
    }
}

void MainWindow::on_actionSyncStatus_triggered()
{
    runCommand([this] { showSyncStatus(currentItem()); });
}

void MainWindow::showSyncStatus(VYRItem *item)
{
    auto *container = qobject_cast<VYRItemContainer *>(item);
    if (!container)
        return;
    VYRVault *vault = container->vault();
    if (!vault) {
        VYR_ERROR << "failed to get vault";
        return;
    }
    VYRSyncStatusDialog dialog(vault, &vaultSync, this);
    execDialog(&dialog);
}

void MainWindow::on_actionVaultProperty_triggered()
{
    showProperties(selectedItems(), currentContainer());
}

// Exactly one selected folder gets the folder dialog. Any other selection, such as none, a file or
// two folders, gets the property dialog of the vault that containerItem belongs to. The time-out
// is stopped for the whole call, so each return must be preceded by startTimeOut.
void MainWindow::showProperties(const QList<VYRItem *> &selection, VYRItem *containerItem)
{
    stopTimeOut();
    if (selection.size() == 1 && selection.first()->getType() == VYRItemType::Folder) {
        VyrFolderProperty dialog(this);
        dialog.setWindowTitle(productTitle() + tr(" - Folder Property"));
        dialog.setItem(selection.first());
        execDialog(&dialog);
        startTimeOut();
        return;
    }
    VyrVaultProperty dialog(this);
    dialog.setWindowTitle(productTitle() + tr(" - Vault Property"));
    connect(&dialog, &VyrVaultProperty::syncNow, this, &MainWindow::syncVaults);
    auto *container = qobject_cast<VYRItemContainer *>(containerItem);
    if (!container) {
        assertFailed(__FILE__, __LINE__, Q_FUNC_INFO, "container");
        std::exit(0);
    }
    VYRVault *vault = container->vault();
    if (!vault) {
        VYR_ERROR << "getVault failed";
        startTimeOut();
        return;
    }
    dialog.setVault(vault);
    dialog.setSyncEngine(&vaultSync);
    execDialog(&dialog);
    startTimeOut();
}

// With nothing selected, a FileSystem container gives the sum over its vaults and another
// container gives the count of its own vault. Selected vaults are added up.
uint MainWindow::pendingSyncCount(const QList<VYRItem *> &selection, VYRItemContainer *shown)
{
    uint count = 0;
    if (selection.isEmpty()) {
        if (!shown)
            return 0;
        if (shown->getType() == VYRItemType::FileSystem) {
            for (int i = 0; i < shown->getChildCount(); ++i) {
                if (auto *v = qobject_cast<VYRVault *>(shown->childAt(i)))
                    count += v->getSyncPendingCount();
            }
        } else if (VYRVault *v = shown->vault()) {
            count = v->getSyncPendingCount();
        }
        return count;
    }
    for (VYRItem *item : selection) {
        if (auto *v = qobject_cast<VYRVault *>(item)) {
            count += v->getSyncPendingCount();
            continue;
        }
        if (VYRVault *v = item->vault()) {
            count += v->getSyncPendingCount();
            // Counts belong to a vault, not to an item, so the loop ends at the first item inside
            // one. Three selected files of a vault with 4 pending entries give 4, not 12.
            break;
        }
    }
    return count;
}

void MainWindow::updateSyncIcon()
{
    // Passes the model's root, not the container on view, so an empty selection is counted from
    // the root.
    const uint count = pendingSyncCount(selectedItems(), VYRFileSystemModel::instance(this)->getRoot());
    BadgeIcons::setSyncIcon(ui->actionSynchronize, int(count));
    // A display only.
    ui->actionSynchronize->setEnabled(false);
}

void MainWindow::vault_changed(VYRVault *v)
{
    updateView(v);
    startTimeOut();
}
