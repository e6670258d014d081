/*
 * Works out what differs between a vault's folders and the PC folders paired with them. For each
 * peer of this computer a scan reads the last state, lists the PC folder, then the vault folder,
 * and hands all three to compare. The outcome goes into a store shared by the whole process, and
 * its total to the vault as the pending count. One mutex keeps scans from overlapping, and a
 * counter that Cancel raises ends those already started or waiting.
 */
#include "vyrsync.h"

#include "platformfiles.h"
#include "utils.h"
#include "vaulttasks.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrpathwalk.h"
#include "vyrsyncshared.h"
#include "vyrvault.h"
#include "windowsutils.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

using namespace VYRSyncShared;

// Held by every scan and run, whichever object and vault.
QMutex &VYRSyncShared::syncMutex()
{
    // Not recursive: code that already holds it must not call scanVault on the same thread, which
    // would wait for itself.
    static QMutex mutex;
    return mutex;
}

namespace {

// Last scan results of the vaults.
struct ResultStore
{
    // Separate from syncMutex, so reading a result does not wait for a running scan.
    QMutex mutex;
    QHash<VYRVault *, SyncScanResult> results;
};
ResultStore &resultStore()
{
    static ResultStore store;
    return store;
}

} // namespace

// ---------------------------------------------------------------- object

VYRSync::VYRSync(const QString &protectedFolder)
    : QObject(nullptr)
    , m_protectedFolder(protectedFolder)
{
    // Needed before a signal with this argument type can be queued to another thread.
    qRegisterMetaType<VYRVault *>("VYRVault*");
}

VYRSync::~VYRSync() = default;

// Raises a count instead of setting a flag, so nothing has to be cleared: a scan that read 4 stops
// on seeing 5, while one started later reads 5 and runs. It does not wait for the scan to end.
void VYRSync::Cancel()
{
    // Every scan and run started before this call sees a new generation.
    m_cancelGeneration.fetch_add(1);
}

// ---------------------------------------------------------------- a peer's sides

namespace {
// The peer's last state; a state that cannot be read is reported and the peer skipped.
bool readPeerState(VYRVault *vault, const SyncPeer &peer, SyncDBList *state)
{
    const QString statePath = vault->fileInVault(VYRSync::syncStateFileName(peer.id));
    VYR_DEBUG << statePath;
    // Without the last state, a file deleted on one side looks the same as one newly made on the
    // other, so a failed read gives up the peer instead of going on with an empty list.
    if (VYRSync::readSyncDBList(statePath, vault, state) == 0)
        return true;
    const QString text = translate("Failed to read sync state file");
    VYR_ERROR << text;
    vault->reportSyncProgress(text);
    return false;
}
} // namespace

// The order matters: the vault listing is given the PC list and needs it complete. The vault is
// locked only for that last step, not while the PC folder is read. PeerMissing makes scanVault
// end, Skipped makes it go on with the next peer.
PeerListing VYRSyncShared::listPeer(VYRVault *vault, const SyncPeer &peer, int lockMs, SyncDBList *state,
                                    SyncDiskList *disk, SyncEntryList *vaultList)
{
    if (!readPeerState(vault, peer, state))
        return PeerListing::Skipped;
    if (VYRSync::getFolderInfo(peer.localFolder, disk) != 0) {
        VYR_DEBUG << "getFolderInfo failed";
        vault->reportSyncProgress(translate("Sync failed: the peer does not exist"));
        return PeerListing::PeerMissing;
    }
    VYR_DEBUG << "disk contains" << disk->count() << "files";
    {
        VYRItemTryLocker lock(vault, true, lockMs);
        // Looked up anew, since a lock held by the caller's earlier check is gone and the folder
        // may have been removed meanwhile.
        VYRItemContainer *folder = VYRSync::getVaultFolder(vault, peer.vaultFolder);
        if (!folder)
            return PeerListing::Skipped;
        VYRSync::getFolderInfo(QString(), vaultList, disk, folder);
    }
    VYR_DEBUG << "vault contains" << vaultList->size() << "files";
    return PeerListing::Listed;
}

// ---------------------------------------------------------------- lookups

VYRItem *VYRSync::getVaultItem(VYRVault *vault, QString path)
{
    if (path == QLatin1String("/"))
        return vault;
    const QStringList names = VYRPathWalk::vaultNames(path);
    if (names.isEmpty())
        return nullptr;
    return VYRPathWalk(VYRPathWalk::Folder, VYRPathWalk::AnyItem).from(vault, names);
}

VYRItemContainer *VYRSync::getVaultFolder(VYRVault *vault, QString path)
{
    if (path.size() == 1)
        return vault;
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // The cast relies on the walk accepting only containers; a null result stays null.
    return static_cast<VYRItemContainer *>(
        VYRPathWalk(VYRPathWalk::Container, VYRPathWalk::Container).from(vault, VYRPathWalk::vaultNames(path)));
}

// ---------------------------------------------------------------- contents

VYRSync::ContentsDiffer VYRSync::contentsDifferFor(VYRVault *vault, const QString &vaultPrefix,
                                                   const QString &localPrefix)
{
    // The prefixes are captured as copies but the vault as a bare pointer, so the function must
    // not be called after the vault is gone.
    return [vault, vaultPrefix, localPrefix](const SyncEntry &v, const SyncEntry &d) {
        QCryptographicHash plain(QCryptographicHash::Sha256);
        QCryptographicHash pc(QCryptographicHash::Sha256);
        try {
            // Held to the end of the try block only; the PC file is read without the vault lock.
            VYRItemTryLocker lock(vault, false, -1);
            auto *file = qobject_cast<VYRFile *>(getVaultItem(vault, vaultPrefix + v.path));
            if (!file || !file->open(QIODevice::ReadOnly)) {
                VYR_ERROR << "cannot read" << vaultPrefix + v.path << "to compare it";
                // An unreadable file counts as not different, so no change on both sides is
                // claimed without proof.
                return false;
            }
            QByteArray buffer(1 << 16, Qt::Uninitialized);
            qint64 n = 0;
            while ((n = file->read(buffer.data(), buffer.size())) > 0)
                plain.addData(buffer.constData(), int(n));
            file->close();
            // The loop ends on 0 at the end of the file and on a negative number on failure;
            // without this test the hash of a partly read file would be compared.
            if (n < 0) {
                VYR_ERROR << "cannot read" << vaultPrefix + v.path << "to compare it";
                return false;
            }
        } catch (const VYRException &e) {
            VYR_ERROR << "cannot read" << vaultPrefix + v.path << "to compare it:" << e.what();
            return false;
        }
        QFile disk;
        QString why;
        if (!PlatformFiles::openRegularFile(disk, localPrefix + d.path, &why) || !pc.addData(&disk)) {
            VYR_ERROR << "cannot read" << localPrefix + d.path << "to compare it" << why;
            return false;
        }
        return plain.result() != pc.result();
    };
}

// ---------------------------------------------------------------- results

void VYRSync::setSyncScanResult(VYRVault *vault, const SyncScanResult &result)
{
    ResultStore &store = resultStore();
    {
        QMutexLocker l(&store.mutex);
        // Asked before the insert, so that only a vault's first result connects the clean-up and
        // later ones just replace the value.
        const bool known = store.results.contains(vault);
        store.results.insert(vault, result);
        if (!known) {
            // The key is an address: an entry left behind could be taken for the result of a new
            // vault created at the same place. The direct connection removes it during the
            // destruction, on that thread.
            QObject::connect(vault, &QObject::destroyed, vault, [vault] {
                QMutexLocker l2(&resultStore().mutex);
                resultStore().results.remove(vault);
            }, Qt::DirectConnection);
        }
    }
    // Called after the store's mutex is released, so whatever reacts to the new count can call
    // syncScanResult without blocking.
    vault->setSyncPendingCount(result.total);
}

SyncScanResult VYRSync::syncScanResult(VYRVault *vault)
{
    ResultStore &store = resultStore();
    QMutexLocker l(&store.mutex);
    // A vault without a stored result gets an empty one with total 0. The caller receives its own
    // copy, usable after the lock is gone.
    return store.results.value(vault);
}

// ---------------------------------------------------------------- scan

int VYRSync::scanVault(VYRVault *vault)
{
    // Read before waiting for the mutex, so a Cancel that comes during the wait also ends this
    // scan.
    const quint64 generation = m_cancelGeneration.load();
    // A stop of the task comes before the vault's tree goes: the scan would
    // load it again.
    auto cancelled = [&] { return cancelledSince(generation) || VaultTasks::stopRequested(); };
    QMutexLocker serial(&syncMutex());
    if (cancelled())
        return 1;
    QList<SyncPeer> peers;
    if (readSyncList(peers, vault) != 0) {
        VYR_ERROR << "readSyncList failed";
        return 1;
    }
    if (peers.isEmpty()) {
        emit vault->itemSyncScan(0);
        return 0;
    }
    const QString host = Utils::getHostName();
    const QList<SyncPeer> copy = peers;
    for (const SyncPeer &peer : copy) {
        if (cancelled())
            return 1;
        {
            // Locked for the look-up alone; listPeer takes its own lock later.
            VYRItemTryLocker lock(vault, true, -1);
            if (!getVaultFolder(vault, peer.vaultFolder)) {
                VYR_ERROR << "vault folder" << peer.vaultFolder << "not found, skipping";
                continue;
            }
        }
        // The list can name other computers, whose folders cannot be listed from here. The names
        // must match exactly, letter case included.
        if (peer.host != host)
            continue;
        if (refusedBeforeRun(vault, peer, false))
            continue;
        const QString start =
            QStringLiteral("Starting scan on %1 %2 to %3").arg(peer.host, peer.localFolder, peer.vaultFolder);
        vault->reportSyncProgress(start);
        VYR_DEBUG << start;
        SyncDBList state;
        SyncDiskList disk;
        SyncEntryList vaultList;
        const PeerListing listed = listPeer(vault, peer, -1, &state, &disk, &vaultList);
        // A missing PC folder ends the whole scan, so the peers after it are not looked at;
        // results stored for earlier ones stay.
        if (listed == PeerListing::PeerMissing)
            return 1;
        if (listed == PeerListing::Skipped)
            continue;
        if (cancelled())
            return 1;
        for (const QString &line : disk.blockedReports())
            VYR_WARNING << "not synchronised:" << line;
        SyncScanResult result;
        // False means cancelled on the way: the half-filled result is dropped and the stored one
        // stays as it was.
        if (!compare(vaultList, disk, state, &result, cancelled,
                     contentsDifferFor(vault, withSlash(peer.vaultFolder), withSlash(peer.localFolder))))
            return 1;
        VYR_DEBUG << "toDisk" << result.toDisk.size() << "toVault" << result.toVault.size() << "delFromVault"
                  << result.delFromVault.size() << "delFromDisk" << result.delFromDisk.size();
        VYR_DEBUG << "total changes" << result.total;
        setSyncScanResult(vault, result);
    }
    return 0;
}

