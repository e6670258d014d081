/*
 * Counts the data files of a vault that differ from their archived state and reports the number to
 * the vault; no data file is copied. Below format 3 the vault folder is compared with an "archive"
 * folder under the backup root. From format 3 on, revisions lie in the vault folder itself, so one
 * listing is grouped by key and each current file is held against its newest revision. Both ways
 * rest on listFolder, which keys entries by the start of their relative path.
 */
#include "vyrarchive.h"

#include "fileutils.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QDir>
#include <QFileInfo>
#include <QQueue>
#include <QSet>

namespace {

QDateTime epoch()
{
    return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
}

} // namespace

// Walks the tree breadth first through a queue. The result is true on failure, which here means
// that the top is not a folder.
bool VYRArchive::listFolder(QString folder, QMultiHash<QString, ArchiveEntry> *out)
{
    const QFileInfo top(folder);
    if (!top.isDir())
        return true;
    // Without a trailing "/": the keys start right after the separator.
    const QString base = QDir::cleanPath(top.absoluteFilePath());
    const int length = base.length();
    QQueue<QString> queue;
    queue.enqueue(base);
    while (!queue.isEmpty()) {
        const QDir dir(queue.dequeue());
        const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QFileInfo &fi : entries) {
            const QString path = fi.absoluteFilePath();
            const QString relative = path.mid(length + 1);
            ArchiveEntry e;
            e.key = relative.left(35);
            // A folder skipped here is not queued either, so nothing below it is listed.
            if (e.key.contains(QLatin1String("idx")))
                continue;
            e.modified = fi.lastModified();
            e.size = fi.size();
            e.isFolder = FileUtils::isRealDir(fi);
            e.revisionTime = epoch();
            // The key takes characters 0 to 35 exclusive, one separator follows, and 16 hex digits
            // end at 52. "00000000000003e8" gives 1000 ms, one second after the epoch; a shorter
            // path or other text keeps the epoch itself.
            if (relative.length() >= 52) {
                bool ok = false;
                const qint64 ms = relative.mid(36, 16).toLongLong(&ok, 16);
                if (ok)
                    e.revisionTime = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
            }
            if (e.isFolder) {
                // Files are inserted rather than replaced, so a current file and its revisions
                // gather under one key.
                out->replace(e.key, e);
                queue.enqueue(path);
            } else if (fi.isFile() && !fi.fileName().contains(QLatin1Char('.'))) {
                out->insert(e.key, e);
            }
        }
    }
    return false;
}

int VYRArchive::archiveVault(VYRVault *vault, QString backupRoot, bool scanOnly)
{
    VYR_DEBUG << "Starting Archive on path" << backupRoot;
    if (!vault)
        return NoVault;
    QString vaultFolder = vault->getPhysicalPath();
    if (!vaultFolder.endsWith(QLatin1Char('/')))
        vaultFolder += QLatin1Char('/');
    const bool timeStamped = vault->getFormatVersion(false) >= 3;

    QMultiHash<QString, ArchiveEntry> archive;
    if (!timeStamped) {
        const QString base = backupRoot + QLatin1Char('/') + vault->getId().toString();
        if (!QFileInfo(base).isDir())
            return NoVault;
        if (!vault->isLoaded())
            return NotLoaded;
        const QString folder = base + QStringLiteral("/archive");
        // listFolder fails on a missing folder, so it is made first. With an empty archive every
        // key of the vault then counts as changed.
        FileUtils::mkpath(folder);
        if (listFolder(folder, &archive)) {
            VYR_ERROR << "Failed to get backup list";
            return ArchiveListFailed;
        }
    }
    QMultiHash<QString, ArchiveEntry> current;
    if (listFolder(vaultFolder, &current)) {
        VYR_ERROR << "Failed to get vault list";
        return VaultListFailed;
    }

    QSet<QString> changed, gone;
    if (timeStamped) {
        for (const QString &key : current.uniqueKeys()) {
            const QList<ArchiveEntry> all = current.values(key);
            if (all.size() == 1) {
                // A lone current file has no revision yet, so it needs archiving.
                if (!all.first().isRevision() && !all.first().isFolder)
                    changed.insert(key);
                continue;
            }
            const ArchiveEntry *cur = nullptr;
            const ArchiveEntry *latest = nullptr;
            for (const ArchiveEntry &e : all) {
                if (!e.isRevision()) {
                    if (!cur)
                        cur = &e;
                } else if (!latest || e.revisionTime > latest->revisionTime) {
                    latest = &e;
                }
            }
            if (!latest)
                continue;
            if (!cur) {
                if (!latest->isFolder)
                    gone.insert(key);
                continue;
            }
            if (cur->isFolder || latest->isFolder)
                continue;
            // Times are compared in whole seconds: a revision of 10:00:05.200 still covers a file
            // of 10:00:05.900 if the sizes match. Any difference in size counts as a change.
            if (latest->modified.toSecsSinceEpoch() >= cur->modified.toSecsSinceEpoch() && latest->size == cur->size)
                continue;
            VYR_DEBUG << key << "changed in vault" << "v=" << cur->modified << "d=" << latest->modified;
            changed.insert(key);
        }
    } else {
        for (auto it = current.cbegin(); it != current.cend(); ++it) {
            const ArchiveEntry &v = it.value();
            auto found = archive.find(v.key);
            if (found != archive.end()) {
                const ArchiveEntry a = found.value();
                if (!v.isFolder && !a.isFolder
                    && (a.modified.toSecsSinceEpoch() < v.modified.toSecsSinceEpoch() || a.size != v.size)) {
                    VYR_DEBUG << v.key << "changed in vault" << "v=" << v.modified << "d=" << a.modified;
                    changed.insert(v.key);
                }
                // Taking out each key that was met leaves only what the vault no longer has for
                // the loop below.
                archive.remove(v.key);
            } else {
                changed.insert(v.key);
            }
        }
        for (auto it = archive.cbegin(); it != archive.cend(); ++it) {
            if (!it.value().isFolder && !current.contains(it.key()))
                gone.insert(it.key());
        }
    }
    // No key is in both sets, so 3 changed and 2 gone are reported as 5.
    vault->reportArchiveScan(changed.size() + gone.size());
    // Only scans are ever asked for; there is nothing else to do.
    Q_UNUSED(scanOnly);
    return Done;
}
