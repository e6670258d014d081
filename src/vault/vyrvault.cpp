#include "vyrvault.h"

#include "fileutils.h"
#include "savefailuremarks.h"
#include "vaulttasks.h"
#include "vyrexception.h"
#include "vyrindexfile.h"
#include "vyrlogging.h"
#include "vyrpathwalk.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include "atomicfile.h"
#include "filework.h"
#include "platformfiles.h"
#include "restorejournal.h"

namespace {
#ifdef Q_OS_UNIX
// Every local date read from an index makes Qt call tzset(), and glibc then
// stats /etc/localtime each time unless TZ is set: with TZ unset, two thirds
// of loading a large vault went into those stats. Naming the same zone file
// explicitly gives the same local times without the per-call stat (a change
// of the system's zone is then seen after a restart). Done before main, while
// no other thread reads the environment.
const bool g_zonePinned = [] {
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QStringLiteral("/etc/localtime")))
        return false;
    qputenv("TZ", ":/etc/localtime");
    return true;
}();
#endif

QMutex g_timingsMutex;
VYRVault::Timings g_timings;
VYRVault::SaveStepHook g_saveStepHook; // under g_timingsMutex
} // namespace

void VYRVault::setSaveStepHook(const SaveStepHook &hook)
{
    QMutexLocker l(&g_timingsMutex);
    g_saveStepHook = hook;
}

void VYRVault::setDefaultTimings(const Timings &timings)
{
    QMutexLocker l(&g_timingsMutex);
    g_timings = timings;
}

VYRVault::Timings VYRVault::defaultTimings()
{
    QMutexLocker l(&g_timingsMutex);
    return g_timings;
}

void VYRVault::forgetKey()
{
    VYRItemTryLocker locker(this, true, -1);
    m_key = VYRKey::fromHex(QString());
}

void VYRVault::setKey(const VYRKey &key)
{
    VYRItemTryLocker locker(this, true, -1);
    m_key = key;
    m_key.prepareSchedule();
}

VYRVault::VYRVault(VYRItemContainer *parent, const QString &name, const QString &physicalPath, int cipherId,
                   const VYRKey &key)
    : VYRItemContainer(name, parent), m_key(key), m_cipherId(cipherId), m_physicalPath(physicalPath),
      m_heartbeatTimer(new QTimer(this)), m_saveTimer(new QElapsedTimer), m_indexWatcher(new QFileSystemWatcher(this)),
      m_timings(defaultTimings())
{
    m_key.prepareSchedule();
    m_modified.store(false);
    setLoaded(false);
    int flag = 1;
    if (FileUtils::getFileSystemType(physicalPath, &flag) != 0)
        VYR_ERROR << "GetFileSystemType failed";
    else
        m_fileSystemType.store(flag);
    connect(m_heartbeatTimer, &QTimer::timeout, this, &VYRVault::heartbeat);
    m_heartbeatTimer->start(m_timings.heartbeatMs);
    m_saveTimer->start();
    connect(m_indexWatcher, &QFileSystemWatcher::fileChanged, this, &VYRVault::on_indexChanged);
    connect(m_indexWatcher, &QFileSystemWatcher::directoryChanged, this, &VYRVault::on_indexChanged);
    connect(&m_saveWatcher, &QFutureWatcher<int>::finished, this, &VYRVault::onSaveFinished);
}

VYRVault::~VYRVault()
{
    m_heartbeatTimer->stop();
    // Its saves and index reloads, and anything else begun on it.
    VaultTasks::instance()->stop(this);
    // The children go while the vault is whole: their destructors find it.
    clearChildren_imp();
    delete m_saveTimer;
}

void VYRVault::setTimings(const Timings &timings)
{
    m_timings = timings;
    if (m_heartbeatTimer->isActive())
        m_heartbeatTimer->start(m_timings.heartbeatMs);
}

bool VYRVault::canDelete()
{
    return isLoaded() ? true : !indexExists();
}

int VYRVault::saveRecord(QDataStream &stream, unsigned)
{
    return saveRecord_imp(stream, getFormatVersion(false));
}

void VYRVault::setLoaded(bool loaded)
{
    if (isLoaded() != loaded)
        VYRItemContainer::setLoaded(loaded);
}

bool VYRVault::indexExists()
{
    return QFileInfo::exists(getIndexFileName());
}

// ---------------------------------------------------------------- paths

QString VYRVault::getPhysicalPath()
{
    VYRItemTryLocker locker(this, false, 20000);
    return getPhysicalPath_imp();
}

QString VYRVault::getPhysicalPath_imp() const
{
    QMutexLocker l(&m_pathMutex);
    return m_physicalPath;
}

void VYRVault::setPhysicalPath(const QString &path)
{
    QMutexLocker l(&m_pathMutex);
    m_physicalPath = path;
}

QString VYRVault::fileInVault(const QString &relative) const
{
    const QString root = getPhysicalPath_imp();
    if (root.isEmpty())
        return QString();
    return root + QLatin1Char('/') + relative;
}

QString VYRVault::getIndexFileName()
{
    return fileInVault(QStringLiteral("index.dat"));
}

QString VYRVault::getKeyChainFileName()
{
    return fileInVault(QStringLiteral("keychain.dat"));
}

QString VYRVault::getSyncListFileName()
{
    return fileInVault(QStringLiteral("synclist.dat"));
}

bool VYRVault::exists()
{
    return QFileInfo(getPhysicalPath_imp()).isDir();
}

QString VYRVault::idxFolder() const
{
    return QDir::toNativeSeparators(fileInVault(QStringLiteral("idx")));
}

unsigned VYRVault::getFormatVersion(bool forWrite) const
{
    const unsigned v = m_formatVersion.load();
    return forWrite ? qMax(v, m_upgradeTarget.load()) : v;
}

void VYRVault::setFormatVersion(unsigned version)
{
    m_formatVersion.store(version);
    m_upgradeTarget.store(version);
}

// ---------------------------------------------------------------- version.dat

bool VYRVault::readVaultVersion()
{
    // A restore cut off in its renames is finished before anything is read.
    if (!isLoaded())
        RestoreJournal::finish(getPhysicalPath_imp());
    const QString path = fileInVault(QStringLiteral("version.dat"));
    // Never a blocking open: a FIFO in its place would hang the login; a
    // link in its place is refused.
    QFile file;
    QString why;
    if (!PlatformFiles::openRegularFile(file, path, &why, QIODevice::NotOpen, PlatformFiles::NoFollow)) {
        VYR_ERROR << "Cannot read version file" << path << "error" << why;
        return true;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_7);
    qint32 version = 0, vaultType = 0, cipherId = 0;
    QUuid id;
    in >> version >> id >> vaultType >> cipherId;
    if (in.status() != QDataStream::Ok || version < 1) {
        VYR_ERROR << "Cannot read version file" << path << "error" << "the file is damaged";
        return true;
    }
    m_formatVersion.store(unsigned(version));
    setId(id);
    m_vaultType.store(vaultType);
    m_cipherId.store(cipherId);
    m_upgradeTarget.store(unsigned(version));
    return false;
}

bool VYRVault::saveVaultVersion()
{
    const QString path = fileInVault(QStringLiteral("version.dat"));
    QByteArray content;
    {
        QDataStream out(&content, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_7);
        out << qint32(m_formatVersion.load()) << getId() << qint32(m_vaultType.load()) << qint32(m_cipherId.load())
            << getName();
    }
    QString error;
    if (!AtomicFile::write(path, content, &error)) {
        VYR_ERROR << "Cannot write version file" << path << "error" << error;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- index.dat

int VYRVault::loadIndexLocked()
{
    VYR_DEBUG << "loading vault";
    const QString path = getIndexFileName();
    int cipherId = getCipherId();
    quint32 tag = 0;
    QByteArray records;
    QString error;
    // A save killed half-way is finished first, at the first load only (a
    // reload follows another program's write, which may still be going on).
    if (!isLoaded()) {
        RestoreJournal::finish(getPhysicalPath_imp());
        m_commit.finishPendingIndexes();
    }
    // A drive back after it went is another device now: asked at each
    // load from the unloaded state, not at the reloads of a loaded vault.
    if (!isLoaded()) {
        m_loadTimeMs.store(QDateTime::currentMSecsSinceEpoch());
        quint64 device = 0;
        if (PlatformFiles::deviceOf(getPhysicalPath_imp(), &device))
            m_volumeDevice.store(device);
    }
    const FileIdentity file = FileIdentity::of(path); // before the read, as a folder's
    const int r = VYRIndexFile::read(path, QString(), m_key, &cipherId, &tag, &records, &error);
    if (r != VYRIndexFile::Ok) {
        VYR_ERROR << "could not read index file. crypto read returned" << r << error;
        return VYRIndexFile::loadResult(r);
    }
    m_cipherId.store(cipherId);

    QDataStream stream(records);
    stream.setVersion(QDataStream::Qt_5_7);
    qint32 vaultType = 0;
    QString name;
    QDateTime created, modified;
    stream >> vaultType >> name >> created >> modified;
    if (stream.status() != QDataStream::Ok) {
        VYR_ERROR << "index file" << path << "refused: the header is damaged";
        throw VYRException(QStringLiteral("The index file is damaged."));
    }
    if (!isStorableName(name)) {
        VYR_ERROR << "index file" << path << "refused: invalid vault name" << name;
        throw VYRException(QStringLiteral("Invalid item name in archive."));
    }
    QList<VYRItem *> items;
    try {
        items = readRecords(stream, tag);
    } catch (const VYRException &e) {
        VYR_ERROR << "index file" << path << "refused:" << e.message();
        throw;
    }
    refuseRepeatedIds(this, items, path, tag);
    // At the first load only: a reload follows another program's write,
    // which may still be going on.
    if (!isLoaded())
        removeLeftoverTemporaries();
    m_vaultType.store(vaultType);
    setName_imp(name);
    setDateCreated(created);
    setDateModified(modified);
    adoptChildren(items);
    m_modified.store(false);
    m_index = {FileUtils::getModificationTime(path), file, IndexMark::digestOf(records)};
    addIndexWatcher_imp(this, path);
    if (getFormatVersion(false) >= 3) {
        const QString idx = idxFolder();
        PlatformFiles::makeOwnerOnlyPath(idx);
        watchPath(idx, true);
    }
    setLoaded(true);
    int flag = 1;
    const int fs = FileUtils::getFileSystemType(getPhysicalPath_imp(), &flag);
    if (fs != 0) {
        VYR_ERROR << "getFileSystemType failed with return code" << fs;
        return 1;
    }
    VYR_DEBUG << "Loaded" << getName();
    m_fileSystemType.store(flag);
    return 0;
}

void VYRVault::removeLeftoverTemporaries()
{
    // What a killed write of this program left: ".<name>.tmp-<12 hex>" in
    // the vault folder, its index folder and the data file folders. Nothing
    // of the vault is being written while it loads.
    static const QRegularExpression temporary(QStringLiteral("^\\..+\\.tmp-[0-9a-f]{12}$"));
    static const QRegularExpression bucket(QStringLiteral("^[0-9a-f]{2}$"));
    const QString root = getPhysicalPath_imp();
    QStringList folders{root};
    const QDir top(root);
    for (const QString &sub : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (bucket.match(sub).hasMatch() || top.filePath(sub) == idxFolder())
            folders << top.filePath(sub);
    }
    for (const QString &folder : qAsConst(folders)) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (temporary.match(name).hasMatch()) {
                VYR_INFO << "removing a leftover temporary file" << dir.filePath(name);
                QFile::remove(dir.filePath(name));
            }
        }
    }
}

void VYRVault::removeAfterSave(const QString &path)
{
    QMutexLocker lock(&m_loadedIdsMutex);
    m_removeAfterSave << path;
}

void VYRVault::noteReplacedId(const QUuid &old, const QUuid &now)
{
    QMutexLocker lock(&m_loadedIdsMutex);
    m_replacedIds.insert(old, now);
    m_loadedIds.insert(now);
}

QUuid VYRVault::currentIdOf(const QUuid &id)
{
    QMutexLocker lock(&m_loadedIdsMutex);
    QUuid current = id;
    // ids are fresh, so the chain has no cycle; the bound is for a broken one
    for (int steps = m_replacedIds.size(); steps > 0; --steps) {
        const auto it = m_replacedIds.constFind(current);
        if (it == m_replacedIds.constEnd())
            break;
        current = it.value();
    }
    return current;
}

bool VYRVault::idWasLoaded(const QUuid &id)
{
    QMutexLocker lock(&m_loadedIdsMutex);
    return m_loadedIds.contains(id);
}

void VYRVault::noteSharedIds(const QList<QUuid> &ids, const QString &outsideIndex)
{
    QMutexLocker lock(&m_loadedIdsMutex);
    for (const QUuid &id : ids) {
        QStringList &paths = m_sharedIds[id];
        if (!outsideIndex.isEmpty() && !paths.contains(outsideIndex))
            paths.append(outsideIndex);
    }
}

bool VYRVault::dataStillNamed(const VYRItem *file)
{
    if (!m_treeRead.load()) {
        readWholeTree(this);
        m_treeRead.store(true);
    }
    const QUuid id = file->getId();
    QStringList outside;
    {
        QMutexLocker lock(&m_loadedIdsMutex);
        const auto it = m_sharedIds.constFind(id);
        // the usual case: an id named once
        if (it == m_sharedIds.constEnd())
            return false;
        outside = it.value();
    }
    if (treeNamesId(this, id, file))
        return true;
    for (const QString &path : qAsConst(outside)) {
        if (indexOutsideTree(path))
            return true;
    }
    return false;
}

void VYRVault::readWholeTree(VYRItemContainer *c)
{
    for (VYRItem *i : c->getChildren()) {
        auto *sub = qobject_cast<VYRItemContainer *>(i);
        if (!sub || i->getType() != VYRItemType::Folder)
            continue;
        try {
            sub->ensureLoaded();
        } catch (const VYRException &e) {
            // refused: what it repeats is noted, the rest stays on disk
            VYR_ERROR << "folder not readable" << sub->getFullPath_imp() << e.message();
        }
        if (sub->isLoaded())
            readWholeTree(sub);
    }
}

bool VYRVault::treeNamesId(const VYRItemContainer *c, const QUuid &id, const VYRItem *except) const
{
    for (VYRItem *i : c->m_children) {
        if (i != except && i->getType() == VYRItemType::File && i->getId() == id)
            return true;
        auto *sub = qobject_cast<VYRItemContainer *>(i);
        if (sub && sub->isLoaded() && treeNamesId(sub, id, except))
            return true;
    }
    for (const VYRItemContainer *h : c->m_hidden) {
        if (h->isLoaded() && treeNamesId(h, id, except))
            return true;
    }
    return false;
}

bool VYRVault::indexOutsideTree(const QString &path)
{
    {
        QMutexLocker l(&m_removing->mutex);
        if (m_removing->paths.contains(path))
            return false; // dropped by a save, going
    }
    if (!QFileInfo::exists(path))
        return false;
    VYRItemContainer *c = nullptr;
    {
        QMutexLocker l(&m_indexMutex);
        c = m_watchedIndexes.value(path);
    }
    // never read: its entries are not in the tree
    if (!c || !c->isLoaded())
        return true;
    for (VYRItemContainer *x = c; x && x != this; x = x->getParent()) {
        if (!x->getParent() || !x->getParent()->m_children.contains(x))
            return true; // hidden
    }
    return false;
}

void VYRVault::noteLoadedIds(const QList<QUuid> &ids)
{
    QMutexLocker lock(&m_loadedIdsMutex);
    for (const QUuid &id : ids)
        m_loadedIds.insert(id);
}

void VYRVault::indexesNotPlaced(const QList<IndexCommit::StagedIndex> &notPlaced)
{
    // Changed again for the next save; the old file, still there, is no
    // change of someone else's.
    QMutexLocker l(&m_indexMutex);
    for (const IndexCommit::StagedIndex &s : notPlaced) {
        if (VYRItemContainer *c = m_watchedIndexes.value(s.target)) {
            // The new file is in place only if the target is that very file:
            // a failed rename left the old one, whatever its time.
            if (FileIdentity::of(s.target) != c->m_index.file)
                c->m_index = s.previous;
            c->m_modified.store(true, std::memory_order_release);
        }
    }
}

int VYRVault::save()
{
    QMutexLocker serial(&m_saveMutex);
    const int r = saveLocked();
    SaveFailureMarks::record(getId(), r == 0);
    return r;
}

QDateTime VYRVault::loadTime() const
{
    const qint64 ms = m_loadTimeMs.load();
    return ms < 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ms);
}

bool VYRVault::onItsVolume() const
{
    const quint64 loaded = m_volumeDevice.load();
    quint64 now = 0;
    return loaded == 0 || (PlatformFiles::deviceOf(getPhysicalPath_imp(), &now) && now == loaded);
}

QList<QUuid> VYRVault::idsNamedElsewhere()
{
    QMutexLocker lock(&m_loadedIdsMutex);
    QList<QUuid> ids = m_sharedIds.keys();
    for (auto it = m_replacedIds.constBegin(); it != m_replacedIds.constEnd(); ++it)
        ids << it.key() << it.value();
    return ids;
}

int VYRVault::saveLocked()
{
    VYRItemTryLocker locker(this, false, 20000);
    VYR_DEBUG << "saving vault";
    ++m_saveCount;
    if (!onItsVolume()) {
        VYR_ERROR << "vault" << getName() << "not saved: its folder is no longer on its drive" << getPhysicalPath_imp();
        return 1;
    }
    const QString index = getIndexFileName();
    if (!isLoaded() && indexExists()) {
        VYR_ERROR << "vault" << getName() << "is not loaded; its index is not saved over";
        return 1;
    }
    // Cleared first: changes made while the files are written mark the vault
    // again and reach the next save.
    m_modified.store(false);
    const unsigned version = getFormatVersion(false);
    removeIndexWatcher_imp(index, true);

    // Files of items removed so far; the indexes written below drop them.
    QStringList drop;
    {
        QMutexLocker lock(&m_loadedIdsMutex);
        drop.swap(m_removeAfterSave);
    }
    auto keepDrop = [&] {
        QMutexLocker lock(&m_loadedIdsMutex);
        m_removeAfterSave = drop + m_removeAfterSave;
    };

    QByteArray payload;
    payload.reserve(65535);
    int failed = 0;
    SaveStepHook step;
    {
        QMutexLocker l(&g_timingsMutex);
        step = g_saveStepHook;
    }
    m_commit.setStagingThread(QThread::currentThread());
    try {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_7);
        out << qint32(m_vaultType.load()) << getName() << getDateCreated() << getDateModified();
        for (VYRItem *c : qAsConst(m_children)) {
            failed |= c->saveRecord_imp(out, version);
            if (step)
                step(c);
        }
        failed |= saveHiddenRecords_imp(out, version);
    } catch (const VYRException &e) {
        m_commit.setStagingThread(nullptr);
        m_commit.commitStagedIndexes(false);
        VYR_ERROR << "could not write index list" << e.message();
        m_modified.store(true);
        keepDrop();
        if (QFileInfo::exists(index))
            addIndexWatcher_imp(this, index);
        return 1;
    }
    m_commit.setStagingThread(nullptr);
    // Put in place with the folder indexes it lists, after them; when one
    // of them failed, "index.dat" stays as it was too.
    QString error, temporary;
    int r = VYRIndexFile::stage(index, QString(), m_key, getCipherId(), version, payload, &temporary, &error);
    IndexMark placed;
    if (r == VYRIndexFile::Ok) {
        stageIndex(temporary, index, m_index);
        // taken from the file written, which the rename keeps
        placed = {FileUtils::getModificationTime(temporary), FileIdentity::of(temporary), IndexMark::digestOf(payload)};
    }
    if (!m_commit.commitStagedIndexes(true) && r == VYRIndexFile::Ok)
        r = VYRIndexFile::WriteFailed;
    if (r != VYRIndexFile::Ok) {
        VYR_ERROR << "could not write index list" << r << error;
        m_modified.store(true);
        keepDrop();
        // Renamed into place before a later step failed: it is ours all the same.
        if (placed.file.isValid() && FileIdentity::of(index) == placed.file)
            m_index = placed;
        if (QFileInfo::exists(index))
            addIndexWatcher_imp(this, index);
        return 1;
    }
    m_index = placed;
    addIndexWatcher_imp(this, index);
    if (failed) {
        VYR_ERROR << "some folder indexes of" << getName() << "could not be written; the vault stays changed";
        m_modified.store(true);
        keepDrop();
        return 1;
    }
    // Every index written above is in place and durable now, so nothing
    // lists these files any more. Removed in the background: a save on the
    // GUI thread after thousands of files were deleted stood still for seconds.
    if (!drop.isEmpty()) {
        const std::shared_ptr<Removing> removing = m_removing;
        {
            QMutexLocker l(&removing->mutex);
            for (const QString &path : qAsConst(drop))
                removing->paths.insert(path);
        }
        FileWork::start([removing, drop] {
            for (const QString &path : drop) {
                FileUtils::removeFile(path, false);
                QMutexLocker l(&removing->mutex);
                removing->paths.remove(path);
            }
        });
    }
    // A vault made in this session was never loaded from its folder: the
    // volume it was first written to is its volume, so that a drive pulled
    // later is seen to go.
    quint64 device = 0;
    if (m_volumeDevice.load() == 0 && PlatformFiles::deviceOf(getPhysicalPath_imp(), &device))
        m_volumeDevice.store(device);
    return 0;
}

void VYRVault::unload()
{
    VYR_DEBUG << "doing vault unload";
    // Before the tree goes and before the vault counts as unloaded: a task
    // still walking would load an unloaded vault again.
    VaultTasks::instance()->stop(this);
    setLoaded(false);
    // Work another thread registered itself (the job's) between the two is
    // found here; from now on none is accepted.
    VaultTasks::instance()->stop(this);
    clearChildren();
}

// ---------------------------------------------------------------- upgrade

void VYRVault::upgradeToVersion3()
{
    qDebug() << "Upgrading the vault to version " << 3;
    QMutexLocker serial(&m_saveMutex);
    VYRItemTryLocker locker(this, true, 20000);
    m_saving.store(true); // keeps the heartbeat from starting a save meanwhile
    const unsigned previous = m_formatVersion.load();
    m_upgradeTarget.store(3);
    QStringList oldIndexes;
    bool failed = false;
    visitContainers(
        [&](VYRItemContainer *c) {
            if (c->getType() != VYRItemType::Folder)
                return;
            const QString old = c->getIndexFilePhysicalName(false);
            c->setModified_imp();
            if (c->save_imp() != 0)
                failed = true;
            if (old != c->getIndexFilePhysicalName(true))
                oldIndexes.append(old);
        },
        nullptr);
    if (!failed) {
        m_formatVersion.store(3);
        if (saveLocked() != 0 || saveVaultVersion())
            failed = true;
    }
    if (failed) {
        // "version.dat" still names the old format, whose files are all there.
        VYR_ERROR << "the upgrade of" << getName() << "failed; the vault stays in version" << m_formatVersion.load();
        m_formatVersion.store(previous);
        m_upgradeTarget.store(previous);
        m_saving.store(false);
        setModified_imp();
        return;
    }
    // From version 3 only the "idx" folder is watched: the file watches of
    // the old format go before the old indexes are removed, or each removal
    // would be taken for an index that vanished (damage, 5 s later).
    unwatchIndexFiles();
    for (const QString &old : qAsConst(oldIndexes)) {
        removeIndexWatcher_imp(old, true);
        FileUtils::removeDelayed(old, false);
    }
    const QString idx = idxFolder();
    watchPath(idx, true);
    m_saving.store(false);
}

// ---------------------------------------------------------------- path walk

VYRItem *VYRVault::getItem(VYRItemTryLocker **locker, const QString &path, bool write, int timeoutMs,
                           bool lockChildren)
{
    *locker = nullptr;
    QStringList names;
    if (path != QLatin1String("/")) {
        names = VYRPathWalk::vaultNames(path);
        // A path with nothing after its first part names no item.
        if (names.isEmpty())
            throw VYRException(VYRException::InvalidPointer);
    }
    return VYRPathWalk(VYRPathWalk::Folder, VYRPathWalk::AnyItem)
        .locked(this, names, write, timeoutMs, lockChildren, locker);
}

VYRItemContainer *VYRVault::getContainerByPath(const QString &path)
{
    QString p = path;
    if (p.size() >= 2 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    QStringList names = VYRPathWalk::vaultNames(p);
    if (names.size() == 1 && names.first().isEmpty())
        names.clear();
    return static_cast<VYRItemContainer *>(
        VYRPathWalk(VYRPathWalk::Container, VYRPathWalk::Container).from(this, names));
}

bool VYRVault::removeItemByPath(const QString &path)
{
    const int cut = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(cut + 1);
    QString parent = cut > 0 ? path.left(cut) : QString();
    if (parent.isEmpty())
        parent = QStringLiteral("/");
    VYRItemTryLocker *locker = nullptr;
    VYRItem *item = getItem(&locker, parent, true, 20000, true);
    bool result = false;
    if (auto *c = qobject_cast<VYRItemContainer *>(item))
        result = c->removeItem_imp(name);
    delete locker;
    return result;
}

// ---------------------------------------------------------------- sync holders

uint VYRVault::getSyncPendingCount()
{
    VYRItemTryLocker locker(this, false, 20000);
    return m_syncPendingCount.load();
}

void VYRVault::setSyncPendingCount(uint total)
{
    {
        VYRItemTryLocker locker(this, true, 20000);
        m_syncPendingCount.store(total);
    }
    emit itemSyncScan(total);
}

void VYRVault::setSyncDone()
{
    {
        VYRItemTryLocker locker(this, true, 20000);
        m_syncPendingCount.store(0);
    }
    emit syncDone();
}

void VYRVault::reportSyncProgress(const QString &name)
{
    emit itemSyncProgress(name);
}

void VYRVault::reportArchiveScan(int total)
{
    emit itemArchiveScan(total);
}

// ---------------------------------------------------------------- heartbeat

void VYRVault::startHeartbeat()
{
    if (QThread::currentThread() != thread())
        return;
    m_heartbeatTimer->start(m_timings.heartbeatMs);
    QMutexLocker l(&m_stateMutex);
    m_saveTimer->start();
}

void VYRVault::setSaveNeeded()
{
    VYRItemTryLocker locker(this, true, 20000);
    setSaveNeeded_imp();
}

void VYRVault::setSaveNeeded_imp()
{
    m_modified.store(true);
    QMutexLocker l(&m_stateMutex);
    m_refreshPending = true;
    if (m_saveTimer->isValid() && m_saveTimer->elapsed() > m_timings.restartMs)
        m_saveTimer->restart();
    else
        VYR_DEBUG << "Too early, don't restart the timer";
}

void VYRVault::requestRefresh(const QString &path, bool now)
{
    VYRItemTryLocker locker(this, true, 20000);
    requestRefresh_imp(path, now);
}

void VYRVault::requestRefresh_imp(const QString &path, bool now)
{
    if (now) {
        emit vaultRefresh(getName() + path);
        return;
    }
    QString announce;
    {
        QMutexLocker l(&m_stateMutex);
        if (m_refreshPending) {
            if (path.compare(m_pendingRefreshPath, Qt::CaseInsensitive) == 0)
                return;
            if (!m_pendingRefreshPath.isEmpty())
                announce = getName() + m_pendingRefreshPath;
            m_pendingRefreshPath = path;
        } else {
            m_refreshPending = true;
            m_pendingRefreshPath = path;
        }
    }
    if (!announce.isEmpty())
        emit vaultRefresh(announce);
}

void VYRVault::heartbeat()
{
    try {
        QStringList reappeared;
        bool damaged = false;
        bool indexWork = false;
        {
            QMutexLocker l(&m_indexMutex);
            indexWork = !m_pendingIndexChanges.isEmpty() || (m_damageToReport && !m_repairing);
        }
        // The write lock only when there is something to follow up: a running
        // save holds a read lock for its whole length, and waiting for it here
        // would stall the GUI thread every second of the save.
        if (indexWork) {
            VYRItemTryLocker locker(this, true, 20000);
            QMutexLocker l(&m_indexMutex);
            for (int i = 0; i < m_pendingIndexChanges.size();) {
                const PendingChange &p = m_pendingIndexChanges.at(i);
                if (p.since.elapsed() > m_timings.missingMs) {
                    if (!m_damagedIndexPaths.contains(p.path))
                        m_damagedIndexPaths.append(p.path);
                    damaged = true;
                    m_pendingIndexChanges.removeAt(i);
                } else if (QFileInfo::exists(p.path)) {
                    reappeared.append(p.path);
                    m_pendingIndexChanges.removeAt(i);
                } else {
                    ++i;
                }
            }
            if (m_damageToReport && !m_repairing) {
                damaged = true;
                m_damageToReport = false;
            }
        }
        for (const QString &path : qAsConst(reappeared))
            indexFileChanged(path);
        if (damaged)
            emit vaultDamaged(this);

        QString refresh;
        bool saveDue = false;
        {
            VYRItemTryLocker locker(this, false, 20000);
            QMutexLocker l(&m_stateMutex);
            if (m_refreshPending) {
                m_refreshPending = false;
                if (!m_pendingRefreshPath.isEmpty()) {
                    refresh = getName() + m_pendingRefreshPath;
                    m_pendingRefreshPath.clear();
                }
            }
            if (isLoaded() && isModified() && !m_saving.load() && m_saveTimer->isValid()
                && m_saveTimer->elapsed() > m_timings.restMs) {
                m_saving.store(true);
                m_saveTimer->invalidate();
                saveDue = true;
            }
        }
        if (saveDue)
            startBackgroundSave();
        if (!refresh.isEmpty())
            emit vaultRefresh(refresh);
    } catch (const VYRException &e) {
        if (e.code() == VYRException::ItemLocked)
            qDebug() << "Unexpected exception! The TryLocker should wait until the Vault item is unlocked by another thread.";
    }
}

void VYRVault::startBackgroundSave()
{
    m_saveWatcher.setFuture(VaultTasks::instance()->run(this, [this]() -> int {
        try {
            return save();
        } catch (const VYRException &e) {
            VYR_ERROR << "saving the vault failed:" << e.message();
            m_modified.store(true);
            return 1;
        }
    }));
}

void VYRVault::onSaveFinished()
{
    if (m_saveWatcher.future().resultCount() > 0 && m_saveWatcher.result() != 0)
        VYR_ERROR << "the vault" << getName() << "was not saved; it stays marked changed and is tried again";
    {
        QMutexLocker l(&m_stateMutex);
        m_saveTimer->restart();
    }
    m_saving.store(false);
}

qint64 VYRVault::msSinceLastSave() const
{
    QMutexLocker l(&m_stateMutex);
    return m_saveTimer->isValid() ? m_saveTimer->elapsed() : -1;
}

bool VYRVault::waitForSave(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (m_saving.load()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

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
