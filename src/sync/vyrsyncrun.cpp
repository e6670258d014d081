#include "vyrsync.h"

#include "fileutils.h"
#include "targettree.h"
#include "utils.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrhash.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrsyncshared.h"
#include "vyrvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>

// The run: the vault's item operations, both versions of a file changed on
// both sides, and the run over the peers.

using namespace VYRSyncShared;

namespace {

bool lessByLength(const QString &a, const QString &b)
{
    return a.size() < b.size();
}

bool greaterByLength(const QString &a, const QString &b)
{
    return a.size() > b.size();
}

} // namespace

// ---------------------------------------------------------------- run helpers

int VYRSync::createVaultFolder(VYRVault *vault, QString path)
{
    const int cut = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(cut + 1);
    const QString parentPath = path.left(cut + 1);
    VYRItemTryLocker lock(vault, true, -1);
    VYRItemContainer *parent = getVaultFolder(vault, parentPath);
    if (!parent) {
        VYR_ERROR << "Can't create a directory inside the Vault";
        return 1;
    }
    if (getVaultItem(vault, path)) {
        VYR_ERROR << "Directory already exists";
        return 1;
    }
    VYRItemContainer *folder = nullptr;
    if (parent->canAddFolder())
        folder = parent->addFolder_imp(name);
    if (!folder) {
        VYR_ERROR << "Can't create a directory inside the Vault";
        return 1;
    }
    folder->setLoaded(true);
    vault->setSaveNeeded_imp();
    vault->reportSyncProgress(path);
    return 0;
}

int VYRSync::decryptVaultItem(VYRVault *vault, QString vaultPath, QString diskPath)
{
    TargetTree tree;
    tree.setRoot(FileUtils::getDirPath(diskPath));
    return decryptVaultItem(vault, vaultPath, tree, FileUtils::getFileName(QDir::cleanPath(diskPath)));
}

int VYRSync::decryptVaultItem(VYRVault *vault, QString vaultPath, TargetTree &tree, const QString &relative)
{
    VYRItem *item = getVaultItem(vault, vaultPath);
    auto *file = qobject_cast<VYRFile *>(item);
    if (!file)
        return 1;
    VYR_DEBUG << "decrypt" << vaultPath << "to" << relative << "in" << tree.root();
    vault->reportSyncProgress(vaultPath);
    // Both dates to the millisecond, so that the PC side hashes like the item.
    file->decryptBelow(tree, relative);
    return 0;
}

int VYRSync::encryptVaultItem(VYRVault *vault, QString vaultPath, QString diskPath)
{
    if (VYRItem *item = getVaultItem(vault, vaultPath)) {
        auto *file = qobject_cast<VYRFile *>(item);
        if (!file)
            return 1; // a folder of that name
        VYR_DEBUG << "encrypt (existing)" << vaultPath << "from" << diskPath;
        file->encrypt(diskPath);
        vault->reportSyncProgress(diskPath);
        vault->setSaveNeeded_imp();
        return 0;
    }
    const QString parentPath = vaultPath.left(vaultPath.lastIndexOf(QLatin1Char('/')) + 1);
    VYRItemContainer *parent = getVaultFolder(vault, parentPath);
    if (!parent)
        return 1;
    VYR_DEBUG << "encrypt (new)" << vaultPath << "from" << diskPath << "folder name is" << parent->getName();
    VYRFile *file = parent->addFile_imp(diskPath);
    if (!file)
        return 1;
    try {
        file->encrypt(diskPath);
    } catch (...) {
        // No item without its content.
        parent->removeItem_imp(file->getName());
        throw;
    }
    vault->reportSyncProgress(diskPath);
    vault->setSaveNeeded_imp();
    return 0;
}

// ---------------------------------------------------------------- both sides changed

namespace {
QString joined(const QString &parent, const QString &name)
{
    return parent.isEmpty() ? name : parent + QLatin1Char('/') + name;
}

// What a run saw of each side of its files, by lower-case relative path.
struct SeenHashes
{
    QHash<QString, quint32> vault;
    QHash<QString, quint32> disk;

    void noteVault(const QString &path, VYRItem *item)
    {
        if (item && item->getType() == VYRItemType::File)
            vault.insert(path.toLower(), VYRHash::item(item->getName(), item->getSize_imp(), item->getDateModified()));
    }
    void noteDisk(const QString &path, const QString &file)
    {
        const QFileInfo fi(file);
        if (fi.isFile())
            disk.insert(path.toLower(), VYRHash::item(fi.fileName(), fi.size(), fi.lastModified()));
    }
    quint32 value(const QString &path) const
    {
        const QString k = path.toLower();
        if (!vault.contains(k) || !disk.contains(k))
            return 0;
        return VYRSync::stateValue(vault.value(k), disk.value(k));
    }
};

// A file changed on both sides since the last run (v in the vault, d on the
// PC): the later change keeps the name on both sides and the other version
// is kept beside it on both sides under its conflict name. Returns the
// conflict name's path relative to the vault folder of the peer; throws
// VYRException, or returns an empty text, when it could not be done (what
// was not done is reported).
QString keepBothVersions(VYRVault *vault, const QString &vaultPrefix, const QString &localRoot, TargetTree &diskTree,
                         const SyncEntry &v, const SyncEntry &d, const QDateTime &now, SeenHashes *seen)
{
    const QString localPrefix = withSlash(localRoot);
    const QString vaultPath = vaultPrefix + v.path;
    const QString diskPath = localPrefix + d.path;
    const QString vaultParent = parentOf(v.path);
    const QString diskParent = parentOf(d.path);
    VYRItemTryLocker lock(vault, true, -1);
    VYRItemContainer *folder = VYRSync::getVaultFolder(vault, vaultPrefix + vaultParent);
    VYRItem *item = VYRSync::getVaultItem(vault, vaultPath);
    const QFileInfo diskFile(diskPath);
    if (!folder || !item || item->getType() != VYRItemType::File || !diskFile.isFile() || diskFile.isSymLink()
        || !VYRSync::isSafeDiskPath(localRoot, d.path)) {
        vault->reportSyncProgress(QStringLiteral("Skipped %1: changed on both sides, not a file on both").arg(d.path));
        return QString();
    }
    QString name;
    for (int n = 1;; ++n) {
        name = VYRSync::conflictName(item->getName(), now, n);
        if (!folder->childByName(name) && !QFileInfo::exists(localPrefix + joined(diskParent, name)))
            break;
    }
    const QString vaultCopy = joined(vaultParent, name);
    const QString diskCopy = joined(diskParent, name);
    if (!VYRSync::isSafeDiskPath(localRoot, diskCopy)) {
        vault->reportSyncProgress(QStringLiteral("Skipped %1: not a folder of %2").arg(diskCopy, localRoot));
        return QString();
    }
    if (d.modified > v.modified) {
        // The PC's change is the later one: the vault's version moves aside.
        folder->renameItem_imp(item->getName(), name);
        VYRSync::encryptVaultItem(vault, vaultPath, diskPath);
        VYRSync::decryptVaultItem(vault, vaultPrefix + vaultCopy, diskTree, diskCopy);
    } else {
        if (!QFile::rename(diskPath, localPrefix + diskCopy)) {
            vault->reportSyncProgress(QStringLiteral("Skipped %1: cannot be renamed").arg(diskPath));
            return QString();
        }
        VYRSync::decryptVaultItem(vault, vaultPath, diskTree, d.path);
        VYRSync::encryptVaultItem(vault, vaultPrefix + vaultCopy, localPrefix + diskCopy);
    }
    vault->reportSyncProgress(QStringLiteral("Changed on both sides: %1 kept twice, as %2").arg(vaultPath, name));
    seen->noteVault(v.path, VYRSync::getVaultItem(vault, vaultPath));
    seen->noteVault(vaultCopy, VYRSync::getVaultItem(vault, vaultPrefix + vaultCopy));
    seen->noteDisk(v.path, diskPath);
    seen->noteDisk(vaultCopy, localPrefix + diskCopy);
    return vaultCopy;
}
} // namespace

// ---------------------------------------------------------------- one peer

// One peer's part of a run, step by step: what the steps share, under the
// names they use.
struct VYRSync::PeerRun
{
    PeerRun(VYRSync *sync, VYRVault *vault, const SyncPeer &peer, quint64 generation, const QDateTime &now);

    bool cancelledSince(quint64 g) const { return sync->cancelledSince(g); }
    void progress(qint64 size);
    // A copy that did not happen must not enter the new state: the next
    // run would propose deleting the only copy.
    void dropFromState(const QString &p);

    // The steps in their order. Those that can be cancelled return 1 when
    // they were, else 0.
    void compareSides();
    void foldersToDisk();
    int foldersToVault();
    int filesToDisk();
    int filesToVault();
    int changedOnBothSides();
    int deletions();
    // Into state.
    void newState();

    VYRSync *const sync;
    VYRVault *const vault;
    const quint64 generation;
    const QDateTime now;
    // Listed before the steps.
    SyncDBList state;
    SyncDiskList disk;
    SyncEntryList vaultList;
    const QString vaultPrefix;
    const QString localPrefix;
    const QString localRoot;
    // Written from the peer's folder down, never through a link below it.
    TargetTree diskTree;
    // What the run sees of each file, renewed where it copies one.
    SeenHashes seen;
    SyncDBList lastState;
    SyncScanResult r;
    qint64 total = 0;
    qint64 done = 0;
    QStringList madeDirs;
    QSet<QString> keepLastSeen;
    // What the run hands over once all peers are done.
    QStringList keptTwice;
    QStringList fromVault;
    QStringList fromDisk;
};

VYRSync::PeerRun::PeerRun(VYRSync *sync, VYRVault *vault, const SyncPeer &peer, quint64 generation,
                          const QDateTime &now)
    : sync(sync)
    , vault(vault)
    , generation(generation)
    , now(now)
    , vaultPrefix(withSlash(peer.vaultFolder))
    , localPrefix(withSlash(peer.localFolder))
    , localRoot(peer.localFolder)
{
    diskTree.setRoot(localRoot);
}

void VYRSync::PeerRun::progress(qint64 size)
{
    if (total > 0) {
        done += size;
        emit sync->syncProgress(int(quint64(done) * 100 / quint64(total)));
    }
}

void VYRSync::PeerRun::dropFromState(const QString &p)
{
    if (!vaultList.remove(p)) {
        for (auto it = vaultList.begin(); it != vaultList.end(); ++it) {
            if (it.key().compare(p, Qt::CaseInsensitive) == 0) {
                vaultList.erase(it);
                break;
            }
        }
    }
}

void VYRSync::PeerRun::compareSides()
{
    for (auto it = vaultList.constBegin(); it != vaultList.constEnd(); ++it) {
        if (!it.value().isFolder)
            seen.vault.insert(it.key().toLower(), it.value().hash);
    }
    for (auto it = disk.entries().constBegin(); it != disk.entries().constEnd(); ++it) {
        if (!it.value().isFolder)
            seen.disk.insert(it.key().toLower(), it.value().hash);
    }
    lastState = state;

    compare(vaultList, disk, state, &r, {}, contentsDifferFor(vault, vaultPrefix, localPrefix));
    for (const SyncEntryList *l : {&r.toDisk, &r.toVault, &r.delFromDisk, &r.delFromVault, &r.conflicts}) {
        // A vault folder's size is that of its contents, counted with them.
        for (auto it = l->constBegin(); it != l->constEnd(); ++it)
            total += it.value().isFolder ? 0 : it.value().size;
    }
}

void VYRSync::PeerRun::foldersToDisk()
{
    // Folders on the PC, parents first.
    QStringList diskDirs;
    for (auto it = r.toDisk.constBegin(); it != r.toDisk.constEnd(); ++it) {
        if (it.value().isFolder)
            diskDirs.append(it.key());
    }
    std::sort(diskDirs.begin(), diskDirs.end(), lessByLength);
    for (const QString &p : qAsConst(diskDirs)) {
        const QString diskPath = localPrefix + p;
        VYR_DEBUG << "need to make path on disk" << diskPath;
        if (isSafeDiskPath(localRoot, p)) {
            if (!diskTree.openFolder(p, true))
                vault->reportSyncProgress(QStringLiteral("Skipped %1: %2").arg(p, VYRFile::refusalText(diskTree)));
        } else {
            vault->reportSyncProgress(QStringLiteral("Skipped %1: not a folder of %2").arg(p, localRoot));
        }
        const QFileInfo fi(diskPath);
        if (fi.isDir() && !fi.isSymLink())
            madeDirs.append(p);
        else
            dropFromState(p);
    }
}

int VYRSync::PeerRun::foldersToVault()
{
    // Folders in the vault, parents first.
    QStringList vaultDirs;
    for (auto it = r.toVault.constBegin(); it != r.toVault.constEnd(); ++it) {
        if (cancelledSince(generation))
            return 1;
        if (it.value().isFolder) {
            vaultDirs.append(it.key());
            vaultList.insert(it.key(), it.value());
        }
    }
    std::sort(vaultDirs.begin(), vaultDirs.end(), lessByLength);
    for (const QString &p : qAsConst(vaultDirs)) {
        const QString vaultPath = vaultPrefix + p;
        VYR_DEBUG << "need to make path in vault" << vaultPath;
        createVaultFolder(vault, vaultPath);
        VYRItemTryLocker lock(vault, true, -1);
        VYRItem *made = getVaultItem(vault, vaultPath);
        if (!made || made->getType() != VYRItemType::Folder)
            dropFromState(p);
    }
    return 0;
}

int VYRSync::PeerRun::filesToDisk()
{
    // Files to the PC.
    for (auto it = r.toDisk.constBegin(); it != r.toDisk.constEnd(); ++it) {
        if (cancelledSince(generation))
            return 1;
        const SyncEntry &e = it.value();
        if (e.isFolder)
            continue;
        const QString vaultPath = vaultPrefix + e.path;
        const QString diskPath = localPrefix + e.path;
        VYR_DEBUG << "need to copy" << vaultPath << "to disk" << diskPath;
        vault->reportSyncProgress(QStringLiteral("Copy %1 from vault to disk %2").arg(vaultPath, diskPath));
        bool ok = false;
        if (!isSafeDiskPath(localRoot, e.path)) {
            vault->reportSyncProgress(QStringLiteral("Skipped %1: not a folder of %2").arg(e.path, localRoot));
        } else {
            try {
                // The folder may have gone on the PC while this file is new in the vault.
                // A folder gone on the PC while this file is new in the vault is made again.
                ok = decryptVaultItem(vault, vaultPath, diskTree, e.path) == 0 && QFileInfo(diskPath).isFile();
                if (ok)
                    seen.noteDisk(e.path, diskPath);
            } catch (const VYRException &ex) {
                VYR_ERROR << "copy to disk failed" << diskPath << ex.what();
                vault->reportSyncProgress(QString::fromUtf8(ex.what()));
            }
        }
        if (!ok)
            dropFromState(e.path);
        progress(e.size);
        Utils::delay(0);
    }
    // Writing files into them changed the new folders' times.
    std::sort(madeDirs.begin(), madeDirs.end(), greaterByLength);
    for (const QString &p : qAsConst(madeDirs)) {
        const SyncEntry e = r.toDisk.value(p);
        if (e.modified.isValid())
            FileUtils::setModificationTime(localPrefix + p, e.modified);
    }
    return 0;
}

int VYRSync::PeerRun::filesToVault()
{
    // Files into the vault, in path order.
    QStringList toVaultPaths = r.toVault.keys();
    std::sort(toVaultPaths.begin(), toVaultPaths.end());
    for (const QString &p : qAsConst(toVaultPaths)) {
        if (cancelledSince(generation))
            return 1;
        const SyncEntry e = r.toVault.value(p);
        if (e.isFolder)
            continue;
        VYRItemTryLocker lock(vault, true, -1);
        const QString vaultPath = vaultPrefix + p;
        const QString diskPath = localPrefix + p;
        VYR_DEBUG << "need to copy" << diskPath << "to vault" << vaultPath;
        progress(e.size);
        vault->reportSyncProgress(QStringLiteral("Copy %1 from disk to vault %2").arg(diskPath, vaultPath));
        bool ok = false;
        try {
            const QFileInfo source(diskPath);
            if (source.isSymLink() || !source.isFile()) {
                vault->reportSyncProgress(QStringLiteral("Skipped %1: not a file").arg(diskPath));
            } else {
                // The folder may have gone from the vault while this file is new on the PC.
                const QString parent = parentOf(p);
                if (!parent.isEmpty() && !getVaultFolder(vault, vaultPrefix + parent)) {
                    const QStringList parts = parent.split(QLatin1Char('/'));
                    QString walk;
                    for (const QString &part : parts) {
                        walk += (walk.isEmpty() ? QString() : QStringLiteral("/")) + part;
                        if (!getVaultItem(vault, vaultPrefix + walk) && createVaultFolder(vault, vaultPrefix + walk) == 0)
                            vaultList.insert(walk, SyncEntry{walk, QDateTime(), 0, 0, true});
                    }
                }
                if (encryptVaultItem(vault, vaultPath, diskPath) == 0) {
                    VYRItem *item = getVaultItem(vault, vaultPath);
                    ok = item && item->getType() == VYRItemType::File && item->getSize_imp() == source.size();
                    if (ok)
                        seen.noteVault(p, item);
                }
            }
        } catch (const VYRException &ex) {
            VYR_ERROR << "copy to vault failed" << diskPath << ex.what();
            vault->reportSyncProgress(QString::fromUtf8(ex.what()));
        }
        if (ok)
            vaultList.insert(p, e);
        Utils::delay(0);
    }
    return 0;
}

int VYRSync::PeerRun::changedOnBothSides()
{
    // Changed on both sides: both versions kept. One not handled keeps
    // what the last run saw, so the next run finds it again.
    QStringList conflictPaths = r.conflicts.keys();
    std::sort(conflictPaths.begin(), conflictPaths.end());
    for (const QString &p : qAsConst(conflictPaths)) {
        if (cancelledSince(generation))
            return 1;
        const SyncEntry d = r.conflicts.value(p);
        QString copy;
        try {
            copy = keepBothVersions(vault, vaultPrefix, localRoot, diskTree, vaultList.value(p), d, now, &seen);
        } catch (const VYRException &ex) {
            VYR_ERROR << "keeping both versions failed" << p << ex.what();
            vault->reportSyncProgress(QString::fromUtf8(ex.what()));
        }
        if (copy.isEmpty()) {
            keepLastSeen.insert(p);
        } else {
            SyncEntry kept;
            kept.path = copy;
            vaultList.insert(copy, kept);
            keptTwice.append(vaultPrefix + p);
        }
        progress(d.size);
        Utils::delay(0);
    }
    return 0;
}

int VYRSync::PeerRun::deletions()
{
    // Deletions are only proposed; contents before their folders.
    QStringList delVault = r.delFromVault.keys();
    for (const QString &p : qAsConst(delVault))
        vaultList.remove(p);
    std::sort(delVault.begin(), delVault.end(), greaterByLength);
    for (const QString &p : qAsConst(delVault)) {
        if (cancelledSince(generation))
            return 1;
        fromVault.append(vaultPrefix + p);
        VYR_DEBUG << "delete from vault" << fromVault.last();
        Utils::delay(0);
    }
    QStringList delDisk = r.delFromDisk.keys();
    std::sort(delDisk.begin(), delDisk.end(), greaterByLength);
    for (const QString &p : qAsConst(delDisk)) {
        if (cancelledSince(generation))
            return 1;
        if (!isSafeDiskPath(localRoot, p))
            continue;
        fromDisk.append(localPrefix + p);
        VYR_DEBUG << "delete from disk" << fromDisk.last();
        Utils::delay(0);
    }
    return 0;
}

void VYRSync::PeerRun::newState()
{
    // Sub-trees left out as unchanged are still on both sides, as the
    // last run saw them.
    QHash<QString, quint32> lastFolded;
    for (auto it = lastState.constBegin(); it != lastState.constEnd(); ++it)
        lastFolded.insert(it.key().toLower(), it.value());
    state.clear();
    for (auto it = vaultList.constBegin(); it != vaultList.constEnd(); ++it) {
        quint32 value = 0;
        if (keepLastSeen.contains(it.key()))
            value = lastFolded.value(it.key().toLower());
        else if (!it.value().isFolder)
            value = seen.value(it.key());
        state.insert(it.key(), value);
    }
    for (const QString &p : disk.prunedPaths())
        state.insert(p, lastFolded.value(p.toLower()));
}

// ---------------------------------------------------------------- run

int VYRSync::syncFolders(VYRVault *vault)
{
    const quint64 generation = m_cancelGeneration.load();
    QMutexLocker serial(&syncMutex());
    vault->reportSyncProgress(translate("Starting..."));
    QList<SyncPeer> peers;
    if (readSyncList(peers, vault) != 0) {
        VYR_ERROR << "readSyncList failed";
        return 1;
    }
    if (peers.isEmpty()) {
        vault->reportSyncProgress(translate("No synchronization peers defined."));
        vault->reportSyncProgress(translate("Done"));
        vault->setSyncDone(); // nothing to confirm: the vault is done
        return 0;
    }
    const QString host = Utils::getHostName();
    const QList<SyncPeer> copy = peers;
    // The deletions of all peers are handed over once, after the last peer,
    // so that the progress dialog counts the vault as done once.
    bool anyPeerEnded = false;
    qint64 allTotal = 0;
    QStringList allFromVault;
    QStringList allFromDisk;
    QStringList allKeptTwice;
    const QDateTime now = QDateTime::currentDateTime();
    // The states are written once the vault holds what they say it holds:
    // a state that names files the vault never saved proposes deleting
    // their PC originals at the next run.
    QList<QPair<QString, SyncDBList>> states;
    auto recordStates = [&] {
        if (states.isEmpty())
            return;
        int saved = 0;
        try {
            saved = vault->isModified() ? vault->save() : 0;
        } catch (const VYRException &e) {
            VYR_ERROR << "saving the vault failed:" << e.what();
            saved = 1;
        }
        for (const auto &s : qAsConst(states)) {
            if (saved != 0 || writeSyncDBList(s.first, vault, s.second) != 0) {
                const QString text = translate("Failed to write sync state file");
                VYR_ERROR << text;
                vault->reportSyncProgress(text);
            }
        }
        states.clear();
    };
    // a cancel ends the run with the peers done so far recorded
    const auto recordAtReturn = qScopeGuard([&] { recordStates(); });
    auto handOver = [&] {
        recordStates();
        if (!allKeptTwice.isEmpty())
            emit syncKeptTwice(vault, allKeptTwice);
        if (anyPeerEnded)
            emit syncItemRemove(vault, allTotal, allFromVault, allFromDisk);
        else
            vault->setSyncDone();
    };
    for (const SyncPeer &peer : copy) {
        if (cancelledSince(generation))
            return 1;
        {
            VYRItemTryLocker lock(vault, true, -1);
            if (!getVaultFolder(vault, peer.vaultFolder)) {
                VYR_ERROR << "vault folder" << peer.vaultFolder << "not found, erasing from syncfile";
                delSyncPeer(vault, peer.host, peer.localFolder, peer.vaultFolder);
                continue;
            }
        }
        if (peer.host != host)
            continue;
        if (refusedBeforeRun(vault, peer, true))
            continue;
        const QString start = QStringLiteral("Starting synchronization on %1 %2 to %3")
                                  .arg(peer.host, peer.localFolder, peer.vaultFolder);
        vault->reportSyncProgress(start);
        VYR_DEBUG << start;
        PeerRun run(this, vault, peer, generation, now);
        const PeerListing listed = listPeer(vault, peer, 20000, &run.state, &run.disk, &run.vaultList);
        if (listed == PeerListing::PeerMissing) {
            vault->reportSyncProgress(translate("Done"));
            // A failed run is not done, so the window reports no success. The
            // peers run before keep their last states: the deletions they would
            // have proposed are found again at the next run.
            states.clear();
            return 1;
        }
        if (listed == PeerListing::Skipped)
            continue;
        for (const QString &line : run.disk.blockedReports())
            vault->reportSyncProgress(QStringLiteral("Skipped %1").arg(line));

        run.compareSides();
        run.foldersToDisk();
        if (run.foldersToVault() != 0 || run.filesToDisk() != 0 || run.filesToVault() != 0
            || run.changedOnBothSides() != 0 || run.deletions() != 0)
            return 1;
        anyPeerEnded = true;
        allTotal += run.total;
        allFromVault += run.fromVault;
        allFromDisk += run.fromDisk;
        allKeptTwice += run.keptTwice;
        run.newState();
        states.append({vault->fileInVault(syncStateFileName(peer.id)), run.state});
    }
    handOver();
    return 0;
}

