// Screens of the synchronisation progress and status dialogs.

#include "screens.h"

#include "vaultfixture.h"
#include "vyrsync.h"
#include "vyrsyncprogressdialog.h"
#include "vyrsyncstatusdialog.h"

namespace {

// Fills the synchronisation dialogs with made-up progress lines and a hand-written scan result, so
// no synchronisation has to run. The progress screens get a new dialog each time. The status
// screens use vaults and a VYRSync object held in statics, which therefore outlast the dialogs
// that are given pointers to them. One vault has a scan result stored before its dialog is built
// and the other gets none, which is the difference between the two status pictures.
VYRSyncProgressDialog *progress(int vaults)
{
    auto *d = new VYRSyncProgressDialog(nullptr, vaults);
    d->addSyncProgress(QStringLiteral("Starting..."));
    d->addSyncProgress(QStringLiteral("Starting synchronization on laptop /home/anna/Letters to /Letters"));
    d->addSyncProgress(QStringLiteral("Copy /Letters/2017/a.txt from vault to disk /home/anna/Letters/2017/a.txt"));
    d->addSyncProgress(QStringLiteral("Copy /home/anna/Letters/b.odt from disk to vault /Letters/b.odt"));
    d->updateProgress(40);
    return d;
}

// A vault that lives as long as the program, with a stored scan result.
VYRVault *statusVault()
{
    // The root is static like the vault created in it, so the two stay alive together.
    static VYRFileSystem *root = new VYRFileSystem;
    static VYRVault *vault = nullptr;
    if (!vault) {
        vault = VaultFixture::createVault(root, Screens::scratchFolder() + QStringLiteral("/syncvault"),
                                          QStringLiteral("Personal"), VaultFixture::testKey(), 2);
        SyncScanResult r;
        // Keys are relative paths without a leading slash, and the entries themselves stay
        // default-constructed.
        for (const char *p : {"Letters/2017/a.txt", "Letters/2017/b.txt"})
            r.toDisk.insert(QString::fromLatin1(p), SyncEntry());
        r.toVault.insert(QStringLiteral("Photos/holiday.jpg"), SyncEntry());
        r.delFromDisk.insert(QStringLiteral("old/notes.txt"), SyncEntry());
        r.delFromVault.insert(QStringLiteral("Drafts/draft.odt"), SyncEntry());
        // Set by hand and not derived from the lists: 2 to disk, 1 to vault and 1 deletion on each
        // side make 5. Change it together with the entries above.
        r.total = 5;
        VYRSync::setSyncScanResult(vault, r);
    }
    return vault;
}

VYRSync *statusSync()
{
    // Both status dialogs share this one object, so state left in it by the first is seen by the
    // second.
    static VYRSync *sync = new VYRSync;
    return sync;
}

Screens::Registrar syncProgress("sync-progress", [] { return progress(1); });
Screens::Registrar syncProgressVaults("sync-progress-3-vaults", [] { return progress(3); });
Screens::Registrar syncRepair("sync-progress-repair", [] {
    auto *d = new VYRSyncProgressDialog(nullptr, 1);
    // Switches the mode before the first line is added, so that line arrives with the dialog
    // already in repair mode.
    d->setRepairMode(QStringLiteral("Repairing vault Personal"));
    d->addSyncProgress(QStringLiteral("Updating folder info Personal/Letters"));
    return d;
});
Screens::Registrar syncStatus("sync-status", [] {
    return new VYRSyncStatusDialog(statusVault(), statusSync(), nullptr);
});
Screens::Registrar syncStatusClean("sync-status-synchronized", [] {
    static VYRFileSystem *root = new VYRFileSystem;
    // Has its own root and folder, apart from statusVault, so the scan result stored there belongs
    // to a different vault.
    static VYRVault *clean = VaultFixture::createVault(root, Screens::scratchFolder() + QStringLiteral("/cleanvault"),
                                                       QStringLiteral("Work"), VaultFixture::testKey(), 2);
    return new VYRSyncStatusDialog(clean, statusSync(), nullptr);
});

} // namespace
