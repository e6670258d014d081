#include "vyrvault.h"

#include "fileutils.h"
#include "vaulttasks.h"
#include "vyrexception.h"
#include "vyrindexfile.h"
#include "vyrlogging.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

// ---------------------------------------------------------------- index watching

void VYRVault::watchPath(const QString &path, bool add)
{
    auto apply = [this, path, add]() {
        if (add) {
            // A watch queued from another thread before an upgrade: from
            // version 3 no index file is watched, only the "idx" folder.
            if (getFormatVersion(false) >= 3 && path != idxFolder())
                return;
            if (!m_indexWatcher->files().contains(path) && !m_indexWatcher->directories().contains(path))
                m_indexWatcher->addPath(path);
        } else {
            m_indexWatcher->removePath(path);
        }
    };
    if (QThread::currentThread() == thread())
        apply();
    else
        QMetaObject::invokeMethod(m_indexWatcher, apply, Qt::QueuedConnection);
}

void VYRVault::unwatchIndexFiles()
{
    auto apply = [this]() {
        const QStringList files = m_indexWatcher->files();
        if (!files.isEmpty())
            m_indexWatcher->removePaths(files);
    };
    if (QThread::currentThread() == thread())
        apply();
    else
        QMetaObject::invokeMethod(m_indexWatcher, apply, Qt::QueuedConnection);
}

void VYRVault::on_indexChanged(const QString &path)
{
    VaultTasks::instance()->run(this, [this, path]() { indexChanged_imp(path); });
}

void VYRVault::addPending(const QString &path)
{
    QMutexLocker l(&m_indexMutex);
    for (const PendingChange &p : qAsConst(m_pendingIndexChanges)) {
        if (p.path == path)
            return;
    }
    if (m_damagedIndexPaths.contains(path))
        return;
    PendingChange p;
    p.path = path;
    p.since.start();
    m_pendingIndexChanges.append(p);
}

void VYRVault::indexChanged_imp(const QString &path)
{
    try {
        if (QFileInfo::exists(path))
            indexFileChanged(path);
        else
            addPending(path);
    } catch (const VYRException &e) {
        VYR_ERROR << "index change of" << path << "not handled:" << e.message();
    }
}

void VYRVault::indexFileChanged(const QString &path)
{
    VYRItemTryLocker locker(this, true, 20000);
    if (getFormatVersion(false) >= 3 && path == idxFolder()) {
        scanIndexFolder(path);
        return;
    }
    VYRItemContainer *c = nullptr;
    {
        QMutexLocker l(&m_indexMutex);
        c = m_watchedIndexes.value(path);
    }
    if (!c)
        return;
    // What this program wrote or read last is no change.
    if (c->isLoaded() && holdsOwnIndex(c, path)) {
        if (getFormatVersion(false) < 3)
            watchPath(path, true);
        return;
    }
    try {
        c->load();
    } catch (const VYRException &e) {
        VYR_ERROR << "reloading" << path << "failed:" << e.message();
    }
    requestRefresh(c->getVaultPath_imp(), false);
    if (getFormatVersion(false) < 3)
        watchPath(path, true);
}

bool VYRVault::holdsOwnIndex(VYRItemContainer *c, const QString &path, const QByteArray *written)
{
    // Never by the time alone: another program's file may bear an older
    // time or the same one. The same file is no change. A file system may
    // report an unchanged file differently later (FAT numbers inodes anew
    // when it drops them from its cache; FUSE file systems and shares give
    // the server's rounded time once their cache expires): the records it
    // holds decide then, and only a file with other records is a change.
    const FileIdentity now = FileIdentity::of(path);
    if (!now.isValid())
        return false;
    if (!written && now == c->m_index.file)
        return true;
    const QByteArray digest = written ? *written : c->m_index.digest;
    if (digest.isEmpty())
        return false;
    int cipherId = getCipherId();
    quint32 tag = 0;
    QByteArray stored;
    const QString header = c == this ? QString() : QStringLiteral("Load header");
    if (VYRIndexFile::read(path, header, m_key, &cipherId, &tag, &stored) != VYRIndexFile::Ok
        || IndexMark::digestOf(stored) != digest)
        return false;
    c->m_index = {FileUtils::getModificationTime(path), now, digest};
    return true;
}

void VYRVault::scanIndexFolder(const QString &idxPath)
{
    const QString prefix = idxPath + QLatin1Char('/');
    QDir dir(idxPath);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    QSet<QString> present;
    for (const QFileInfo &fi : entries) {
        const QString path = QDir::toNativeSeparators(prefix + fi.fileName());
        present.insert(path);
        // Looked up at each file, not copied once: reloading a folder
        // replaces the folders below it, and those objects leave the list.
        VYRItemContainer *c = nullptr;
        {
            QMutexLocker l(&m_indexMutex);
            c = m_watchedIndexes.value(path);
        }
        if (!c)
            continue;
        if (!holdsOwnIndex(c, path)) {
            try {
                c->load();
            } catch (const VYRException &e) {
                VYR_ERROR << "reloading" << path << "failed:" << e.message();
            }
            requestRefresh(c->getVaultPath_imp(), false);
        }
    }
    // The folder watch tells of removals too: an index of a loaded folder
    // that is gone is followed up like a vanished file.
    QHash<QString, VYRItemContainer *> watched;
    {
        QMutexLocker l(&m_indexMutex);
        watched = m_watchedIndexes;
    }
    for (auto it = watched.constBegin(); it != watched.constEnd(); ++it) {
        if (it.key().startsWith(prefix) && !present.contains(it.key()) && !QFileInfo::exists(it.key()))
            addPending(it.key());
    }
}

void VYRVault::addIndexWatcher(VYRItemContainer *container, const QString &path)
{
    VYRItemTryLocker locker(this, false, 20000);
    addIndexWatcher_imp(container, path);
}

void VYRVault::addIndexWatcher_imp(VYRItemContainer *container, const QString &path)
{
    {
        QMutexLocker l(&m_indexMutex);
        if (m_watchedIndexes.contains(path))
            return;
    }
    // Recorded at once: after a failed write (a full disk) the index may not
    // exist, and waiting for it would only stall the save.
    if (getFormatVersion(false) < 3 && QFileInfo::exists(path))
        watchPath(path, true);
    QMutexLocker l(&m_indexMutex);
    m_watchedIndexes.insert(path, container);
}

void VYRVault::removeIndexWatcher(const QString &path)
{
    VYRItemTryLocker locker(this, false, 20000);
    removeIndexWatcher_imp(path);
}

void VYRVault::removeIndexWatcher_imp(const QString &path, bool quiet)
{
    QMutexLocker l(&m_indexMutex);
    if (!m_watchedIndexes.contains(path)) {
        if (!quiet)
            VYR_ERROR << "Index file not found in watchlist";
        return;
    }
    if (getFormatVersion(false) < 3)
        watchPath(path, false);
    m_watchedIndexes.remove(path);
}

void VYRVault::forgetIndex(VYRItemContainer *container)
{
    QMutexLocker l(&m_indexMutex);
    for (auto it = m_damagedHolders.begin(); it != m_damagedHolders.end();) {
        if (it.value() == container)
            it = m_damagedHolders.erase(it);
        else
            ++it;
    }
    for (auto it = m_watchedIndexes.begin(); it != m_watchedIndexes.end();) {
        if (it.value() == container) {
            if (getFormatVersion(false) < 3)
                watchPath(it.key(), false);
            it = m_watchedIndexes.erase(it);
        } else {
            ++it;
        }
    }
}

// ---------------------------------------------------------------- damaged indexes

void VYRVault::reportDamagedIndex(const QString &path, VYRItemContainer *container)
{
    QMutexLocker l(&m_indexMutex);
    if (!m_damagedIndexPaths.contains(path))
        m_damagedIndexPaths.append(path);
    if (container)
        m_damagedHolders.insert(path, container);
    m_damageToReport = true;
}

QStringList VYRVault::getDamagedIndexPaths() const
{
    QMutexLocker l(&m_indexMutex);
    return m_damagedIndexPaths;
}

QStringList VYRVault::getWatchedIndexPaths() const
{
    QMutexLocker l(&m_indexMutex);
    return m_watchedIndexes.keys();
}

void VYRVault::clearDamagedIndexList()
{
    VYRItemTryLocker locker(this, true, 20000);
    QMutexLocker l(&m_indexMutex);
    m_damagedIndexPaths.clear();
    m_damagedHolders.clear();
}

QList<QPair<QString, VYRItemContainer *>> VYRVault::damagedContainers() const
{
    QMutexLocker l(&m_indexMutex);
    QList<QPair<QString, VYRItemContainer *>> out;
    for (const QString &path : m_damagedIndexPaths)
        out.append(qMakePair(path, m_watchedIndexes.value(path, m_damagedHolders.value(path))));
    return out;
}

QList<VYRItemContainer *> VYRVault::damagedFolders() const
{
    QList<VYRItemContainer *> out;
    for (const auto &entry : damagedContainers()) {
        if (entry.second && entry.second != this && !out.contains(entry.second))
            out.append(entry.second);
    }
    return out;
}

void VYRVault::clearRepairedDamage()
{
    VYRItemTryLocker locker(this, true, 20000);
    QMutexLocker l(&m_indexMutex);
    for (int i = m_damagedIndexPaths.size() - 1; i >= 0; --i) {
        const QString path = m_damagedIndexPaths.at(i);
        VYRItemContainer *c = m_watchedIndexes.value(path, m_damagedHolders.value(path));
        // Rebuilt, and written since: what is on disk now is the tree.
        if (c && c->isLoaded() && !c->isModified() && QFileInfo::exists(path)) {
            m_damagedIndexPaths.removeAt(i);
            m_damagedHolders.remove(path);
        }
    }
    if (m_damagedIndexPaths.isEmpty())
        m_damageToReport = false;
}

void VYRVault::setRepairing(bool on)
{
    QMutexLocker l(&m_indexMutex);
    m_repairing = on;
}

void VYRVault::removeDamagedContainers()
{
    VYRItemTryLocker locker(this, true, 20000);
    const QList<QPair<QString, VYRItemContainer *>> damaged = damagedContainers();
    for (const auto &entry : damaged) {
        const QString &path = entry.first;
        VYRItemContainer *c = entry.second;
        if (!c)
            continue;
        if (c == this) {
            // "index.dat" itself: the tree in memory is whole; write it back.
            setModified_imp();
            continue;
        }
        c->deleteAll();
        if (VYRItemContainer *p = c->getParent()) {
            p->removeChild(c);
            releaseDetached(c);
            removeAfterSave(path);
        }
    }
    QMutexLocker l(&m_indexMutex);
    m_damagedIndexPaths.clear();
    m_damagedHolders.clear();
}

void VYRVault::dropDamagedContainers()
{
    VYRItemTryLocker locker(this, true, 20000);
    for (VYRItemContainer *c : damagedFolders()) {
        if (VYRItemContainer *p = c->getParent()) {
            VYRItemTryLocker parentLocker(p, true, 20000, true);
            p->hideChild_imp(c);
        }
    }
    QMutexLocker l(&m_indexMutex);
    m_damagedIndexPaths.clear();
    m_damagedHolders.clear();
}
