/*
 * Lists the PC side and the vault side of a sync pair and sorts their differences into copies,
 * deletions and conflicts. The PC listing has to be complete before the vault walk starts, because
 * that walk looks up its folders there, prunes those with equal hashes and blocks paths that must
 * take no part. compare() then weighs both lists against the values kept from the last run, which
 * is how it tells a new path from one deleted on the other side. It uses the disk list up on the
 * way: matched entries are removed, so that what is left exists on the PC alone.
 */
#include "vyrsync.h"

#include "fileutils.h"
#include "platformfiles.h"
#include "vyrexception.h"
#include "vyrhash.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

// What each side holds and how the two compare with the last run's state:
// no file is written here.

// ---------------------------------------------------------------- disk list

void SyncDiskList::insert(const SyncEntry &entry)
{
    // Both maps have to change together: m_entries is keyed by the spelling on disk, m_folded
    // leads from the lower-case path to that spelling. Paths that differ only in case would share
    // one slot in m_folded, so the listing blocks such names instead of inserting them.
    m_entries.insert(entry.path, entry);
    m_folded.insert(entry.path.toLower(), entry.path);
}

// Returns the stored spelling, which find() and remove() need as their key. An exact match wins;
// otherwise "Docs/A.txt" still finds "docs/a.txt". An empty result means there is no such entry.
QString SyncDiskList::findKey(const QString &path) const
{
    if (m_entries.contains(path))
        return path;
    return m_folded.value(path.toLower());
}

const SyncEntry *SyncDiskList::find(const QString &key) const
{
    auto it = m_entries.constFind(key);
    return it == m_entries.constEnd() ? nullptr : &it.value();
}

void SyncDiskList::remove(const QString &key)
{
    if (m_entries.remove(key))
        m_folded.remove(key.toLower());
}

// Unlike remove(), this records each spelling it takes out in m_pruned, so that an unchanged
// sub-tree can still enter the new state although compare() never sees it. Returns the number of
// entries removed.
int SyncDiskList::removeTree(const QString &path)
{
    const QString folded = path.toLower();
    int n = 0;
    auto exact = m_folded.find(folded);
    if (exact != m_folded.end()) {
        m_pruned.append(exact.value());
        m_entries.remove(exact.value());
        m_folded.erase(exact);
        ++n;
    }
    // Everything below lies in [path + "/", path + "0"): '0' follows '/'.
    const QString from = folded + QLatin1Char('/');
    const QString to = folded + QLatin1Char('0');
    auto it = m_folded.lowerBound(from);
    // For "docs" this visits "docs/a.txt", but neither "docs-old", which sorts before "docs/", nor
    // "docs1", which sorts after "docs0".
    while (it != m_folded.end() && it.key() < to) {
        m_pruned.append(it.value());
        m_entries.remove(it.value());
        it = m_folded.erase(it);
        ++n;
    }
    return n;
}

// An entry already listed under this path stays in m_entries; compare() has to ask isBlocked()
// before it acts on one.
void SyncDiskList::block(const QString &path, const QString &reason)
{
    m_blocked.insert(path.toLower());
    m_blockedReports.append(path + QLatin1String(": ") + reason);
}

bool SyncDiskList::isBlocked(const QString &path) const
{
    if (m_blocked.isEmpty())
        return false;
    const QString folded = path.toLower();
    if (m_blocked.contains(folded))
        return true;
    // A block covers everything below it: for "a/b/c.txt" the parents "a" and "a/b" are looked up
    // as well.
    for (int i = folded.indexOf(QLatin1Char('/')); i >= 0; i = folded.indexOf(QLatin1Char('/'), i + 1)) {
        if (m_blocked.contains(folded.left(i)))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- listing

int VYRSync::getFolderInfo(QString localFolder, SyncDiskList *disk)
{
    const QFileInfo info(localFolder);
    // A missing folder is an error, not an empty listing, which compare() would read as everything
    // having been deleted on the PC.
    if (!info.exists() || !info.isDir())
        return 1;
    const QDir dir(localFolder);
    const QString abs = dir.absolutePath();
    // The length to cut from absolute paths to make them relative: "/home/u/docs" has 12
    // characters, plus 1 for the slash, giving 13. A root of "/" already ends in its slash, so
    // nothing is added.
    const int prefixLength = abs.size() + (abs.endsWith(QLatin1Char('/')) ? 0 : 1);
    getDiskFolderInfo(dir, prefixLength, disk);
    return 0;
}

// Lists one folder recursively and returns the XOR of its children's hashes, which does not depend
// on their order, so the listing can stay unsorted. Blocked names are mixed in too, so that a
// folder's hash reflects their coming and going. An empty folder gives 0.
quint32 VYRSync::getDiskFolderInfo(const QDir &folder, int prefixLength, SyncDiskList *disk)
{
    // System entries are asked for only to see the links among them.
    const QFileInfoList list =
        folder.entryInfoList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort);
    // Counted ahead of the main loop, so that of "A.txt" and "a.txt" both are left out and not
    // just the one met second.
    QHash<QString, int> byFoldedName;
    for (const QFileInfo &fi : list)
        ++byFoldedName[fi.fileName().toLower()];

    quint32 result = 0;
    // Left out of the listing above. A name spelt as one of them, U+FFFD
    // and all, could be taken for it and is left alone too.
    const QString folderPath = folder.absolutePath();
    const QString folderPrefix = folderPath.size() < prefixLength ? QString() : folderPath.mid(prefixLength) + QLatin1Char('/');
    QSet<QString> undecodable;
    for (const QString &name : PlatformFiles::undecodableNames(folderPath)) {
        // A repeated name would XOR the same hash in twice and so cancel itself out.
        if (undecodable.contains(name))
            continue;
        undecodable.insert(name);
        disk->block(folderPrefix + name, QStringLiteral("name is not valid UTF-8"));
        result ^= VYRHash::string(name, 0x55544638u);
    }
    for (const QFileInfo &fi : list) {
        const QString name = fi.fileName();
        const QString path = fi.absoluteFilePath().mid(prefixLength);
        if (undecodable.contains(name))
            continue;
        // Links have to be sorted out first: isFile() follows a link and answers for its target.
        if (fi.isSymLink()) {
            disk->block(path, QStringLiteral("link, not followed"));
            result ^= VYRHash::string(name.toLower(), 0x4c494e4bu);
            continue;
        }
        const bool realDir = FileUtils::isRealDir(fi);
        if (!realDir && !fi.isFile())
            continue; // pipes, sockets, devices
        // The vault's loader refuses what isStorableName refuses.
        if (!FileUtils::isValidFileName(name) || !VYRItem::isStorableName(name)) {
            disk->block(path, QStringLiteral("name not allowed in a vault"));
            result ^= VYRHash::string(name.toLower(), 0x4e414d45u);
            continue;
        }
        if (byFoldedName.value(name.toLower()) > 1) {
            disk->block(path, QStringLiteral("name differs from another only in letter case"));
            // Hashed as spelt, unlike links and refused names: the lower-case forms of a pair are
            // equal and would cancel out in the XOR.
            result ^= VYRHash::string(name, 0x43415345u);
            continue;
        }
        SyncEntry e;
        e.path = path;
        e.modified = fi.lastModified();
        if (realDir) {
            e.isFolder = true;
            e.size = 0;
            // The result for the contents goes into the hash of the folder's name, so a change
            // deep down alters the hash of each folder above it.
            const quint32 h = getDiskFolderInfo(QDir(fi.absoluteFilePath()), prefixLength, disk);
            e.hash = VYRHash::string(name.toLower(), h);
        } else {
            e.size = fi.size();
            e.hash = VYRHash::item(name, e.size, e.modified);
        }
        disk->insert(e);
        result ^= e.hash;
    }
    return result;
}

// The prefix must be empty or end in '/', since names are appended to it directly. A child that
// cannot take part is blocked in the disk list and the walk goes on, so the return value does not
// tell of it.
int VYRSync::getFolderInfo(QString prefix, SyncEntryList *vaultList, SyncDiskList *diskList,
                           VYRItemContainer *folder)
{
    folder->ensureLoaded();
    const QList<VYRItem *> children = folder->getChildren();
    for (VYRItem *child : children) {
        const QString name = child->getName();
        const QString path = prefix + name;
        if (!VYRItem::isStorableName(name)) {
            // Never joined onto a PC folder.
            diskList->block(path, QStringLiteral("vault name cannot be a file name"));
            continue;
        }
        const int type = child->getType();
        if (type == VYRItemType::Folder) {
            auto *sub = static_cast<VYRItemContainer *>(child);
            if (!sub->isLoaded()) {
                const QString key = diskList->findKey(path);
                const SyncEntry *d = key.isEmpty() ? nullptr : diskList->find(key);
                // Equal hashes spare loading the folder's index: the sub-tree enters neither list
                // and compare() has nothing to do for it. A hash of 0 is not accepted as proof of
                // equality.
                if (d && d->isFolder && d->hash != 0 && d->hash == sub->storedHash()) {
                    diskList->removeTree(key);
                    continue;
                }
                bool loaded = false;
                // An exception and a non-zero return end alike: loaded stays false and only this
                // folder is left out, not its siblings.
                try {
                    loaded = sub->ensureLoaded() == 0 && sub->isLoaded();
                } catch (const VYRException &e) {
                    VYR_ERROR << "cannot load" << path << e.what();
                }
                if (!loaded) {
                    // An unreadable folder must not look empty: that would
                    // propose its PC twin's contents for deletion.
                    diskList->block(path, QStringLiteral("folder index cannot be read"));
                    continue;
                }
            }
            SyncEntry e;
            e.path = path;
            e.modified = child->getDateModified();
            e.size = child->getSize_imp();
            e.hash = child->getHash();
            e.isFolder = true;
            vaultList->insert(path, e);
            getFolderInfo(path + QLatin1Char('/'), vaultList, diskList, sub);
        } else if (type == VYRItemType::File) {
            SyncEntry e;
            e.path = path;
            e.modified = child->getDateModified();
            e.size = child->getSize_imp();
            // As the file is now: a stored hash is not renewed when the content changes.
            e.hash = VYRHash::item(name, e.size, e.modified);
            e.isFolder = false;
            vaultList->insert(path, e);
        }
    }
    return 0;
}

// ---------------------------------------------------------------- comparison

uint VYRSync::toTime32(const QDateTime &time)
{
    // Times that are invalid, before 1970 or too large all become 0xFFFFFFFF, so they rank as
    // later than any time that fits and as equal to each other. Fractions of a second are dropped.
    if (!time.isValid())
        return 0xFFFFFFFFu;
    const qint64 secs = time.toSecsSinceEpoch();
    if (secs < 0 || secs >= qint64(0xFFFFFFFFu))
        return 0xFFFFFFFFu;
    return uint(secs);
}

quint32 VYRSync::stateValue(quint32 vaultHash, quint32 diskHash)
{
    // Each hash is folded to 16 bits, the vault's into the upper half and the disk's into the
    // lower. 0x12345678 folds to 0x1234 ^ 0x5678 = 0x444C; with a disk hash of 0x00010002, which
    // folds to 0x0003, the value is 0x444C0003. A result of 0 becomes 1, because 0 means that
    // nothing was recorded.
    auto fold = [](quint32 h) { return (h >> 16) ^ (h & 0xffffu); };
    const quint32 value = (fold(vaultHash) << 16) | fold(diskHash);
    return value == 0 ? 1 : value;
}

bool VYRSync::changedSince(quint32 value, quint32 hash, bool vaultSide)
{
    // Folders are recorded with 0 and unknown paths read as 0: without an earlier value no change
    // can be claimed.
    if (value == 0)
        return false;
    const quint32 now = stateValue(vaultSide ? hash : 0, vaultSide ? 0 : hash);
    return vaultSide ? (now >> 16) != (value >> 16) : (now & 0xffffu) != (value & 0xffffu);
}

QString VYRSync::conflictName(const QString &name, const QDateTime &when, int n)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A leading dot starts no extension, so ".profile" gets its mark at the end, while "a.tar.gz"
    // becomes "a.tar (conflict ...).gz". The number appears from the second attempt on.
    const bool hasExt = dot > 0;
    const QString base = hasExt ? name.left(dot) : name;
    const QString ext = hasExt ? name.mid(dot) : QString();
    QString mark = QStringLiteral(" (conflict ") + when.toString(QStringLiteral("yyyy-MM-dd hh-mm"));
    if (n > 1)
        mark += QLatin1Char(' ') + QString::number(n);
    return base + mark + QLatin1Char(')') + ext;
}

// Returns false when cancelled, leaving the result partly filled and its total unset. Both
// callbacks may be empty: without the first the comparison cannot be cancelled, without the second
// no contents are compared.
bool VYRSync::compare(SyncEntryList &vaultList, SyncDiskList &disk, const SyncDBList &state,
                      SyncScanResult *result, const std::function<bool()> &cancelled,
                      const ContentsDiffer &contentsDiffer)
{
    // The second way into the state, so that a path whose letter case has changed since the last
    // run still finds its value.
    QHash<QString, quint32> stateFolded;
    stateFolded.reserve(state.size());
    for (auto it = state.constBegin(); it != state.constEnd(); ++it)
        stateFolded.insert(it.key().toLower(), it.value());
    auto inState = [&](const QString &p) { return state.contains(p) || stateFolded.contains(p.toLower()); };
    auto seen = [&](const QString &p) { return state.contains(p) ? state.value(p) : stateFolded.value(p.toLower()); };

    for (auto it = vaultList.constBegin(); it != vaultList.constEnd(); ++it) {
        if (cancelled && cancelled())
            return false;
        const SyncEntry &v = it.value();
        const QString key = disk.findKey(v.path);
        if (disk.isBlocked(v.path)) {
            if (!key.isEmpty())
                disk.remove(key);
            continue;
        }
        if (!key.isEmpty()) {
            // A copy, because disk.remove(key) below takes away the entry the pointer leads to.
            const SyncEntry d = *disk.find(key);
            if (!v.isFolder && !d.isFolder) {
                const quint32 last = seen(v.path);
                const uint vt = toTime32(v.modified);
                const uint dt = toTime32(d.modified);
                // By the hashes, not the times: edits within one second count too.
                bool sameEdit = v.size == d.size && v.modified == d.modified;
                const bool vaultChanged = changedSince(last, v.hash, true);
                const bool diskChanged = changedSince(last, d.hash, false);
                // Times kept by a copy make two contents look alike: where a
                // side changed since the last run, the contents tell.
                const bool bothChanged = sameEdit && (vaultChanged || diskChanged) && contentsDiffer
                    && contentsDiffer(v, d);
                if (bothChanged)
                    sameEdit = false;
                if (bothChanged || (!sameEdit && vaultChanged && diskChanged)) {
                    VYR_DEBUG << d.path << "changed on both sides" << "v=" << vt << "d=" << dt;
                    // Keyed by the vault's spelling but holding the disk's entry:
                    // changedOnBothSides() uses the key to fetch the vault's version from its own
                    // list.
                    result->conflicts.insert(v.path, d);
                } else if (dt > vt) {
                    VYR_DEBUG << d.path << "newer on disk" << "v=" << vt << "d=" << dt;
                    result->toVault.insert(d.path, d);
                } else if (vt > dt) {
                    VYR_DEBUG << d.path << "newer in vault" << "v=" << vt << "d=" << dt;
                    // Uses the disk's spelling, so that the copy lands on the existing file and
                    // not beside it in other letter case.
                    result->toDisk.insert(d.path, d);
                }
            }
            // Done whatever the outcome, so that the second loop meets only paths without a vault
            // counterpart. A file facing a folder of the same name also ends here, with no action
            // for the pair.
            disk.remove(key);
        } else if (inState(v.path)) {
            // gone from the PC, but changed in the vault since: the change wins
            if (!v.isFolder && changedSince(seen(v.path), v.hash, true))
                result->toDisk.insert(v.path, v);
            else
                result->delFromVault.insert(v.path, v);
        } else {
            // Unknown to the last run, so it is new in the vault and not deleted on the PC.
            result->toDisk.insert(v.path, v);
        }
    }
    const SyncEntryList left = disk.entries();
    for (auto it = left.constBegin(); it != left.constEnd(); ++it) {
        if (cancelled && cancelled())
            return false;
        const SyncEntry &d = it.value();
        // Below a vault path that takes no part (an index that cannot be
        // read): its PC twin neither goes into the vault nor is deleted.
        if (disk.isBlocked(it.key()))
            continue;
        // gone from the vault, but changed on the PC since: the change wins
        if (inState(it.key()) && (d.isFolder || !changedSince(seen(it.key()), d.hash, false)))
            result->delFromDisk.insert(it.key(), it.value());
        else
            result->toVault.insert(it.key(), it.value());
    }
    // Counts entries, folders included, whereas PeerRun::total adds up file sizes.
    result->total = uint(result->toDisk.size() + result->toVault.size() + result->delFromDisk.size()
                         + result->delFromVault.size() + result->conflicts.size());
    return true;
}
