/*
 * Keeps the children of a container in memory and in step with its index file. A load runs under
 * m_loadMutex: the index is read, readRecords makes items of it, refuseRepeatedIds checks their
 * ids and adoptChildren merges them into the list. Changes mark the container and its ancestors as
 * modified, and saving writes the indexes of marked, loaded containers, those of subfolders before
 * the one that lists them. Many public methods only take the item lock and call an _imp version
 * that relies on it. Items leave the tree through releaseDetached, which puts off their deletion
 * while a WalkGuard exists.
 */
#include "vyritemcontainer.h"

#include "fileutils.h"
#include "platformfiles.h"
#include "utils.h"
#include "vyrciphers.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrindexfile.h"
#include "vyrlogging.h"
#include "vyrpathwalk.h"
#include "vyrvault.h"
#include "vyrhash.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <functional>

namespace {

[[noreturn]] void throwInvalidClass()
{
    throw VYRException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
}

// The walks running now and the items taken out of the tree while one ran.
struct Reclaimer
{
    QMutex mutex;
    int walks = 0;
    QList<VYRItem *> parked;
};

Reclaimer &reclaimer()
{
    // Never destroyed: a walk may end in the pool after the statics went.
    static Reclaimer *r = new Reclaimer;
    return *r;
}
} // namespace

VYRItemContainer::WalkGuard::WalkGuard()
{
    Reclaimer &r = reclaimer();
    QMutexLocker locker(&r.mutex);
    ++r.walks;
}

VYRItemContainer::WalkGuard::~WalkGuard()
{
    Reclaimer &r = reclaimer();
    QList<VYRItem *> batch;
    {
        QMutexLocker locker(&r.mutex);
        // Only the last walk to end takes the parked items. They are deleted outside the mutex,
        // because a container's destructor can come back to releaseDetached, which locks it again.
        if (--r.walks == 0)
            batch.swap(r.parked);
    }
    if (batch.isEmpty())
        return;
    // A walk that begins later never saw these: they were out of the tree
    // before it read a list. Parked items still pending when the program
    // ends are left to the system.
    auto free = [batch] { qDeleteAll(batch); };
    // Queued, so the items are deleted in the thread the application object lives in and not in
    // the one that ended the walk.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, free, Qt::QueuedConnection);
    else
        free();
}

// The caller must have taken the item out of its parent's list already. Afterwards the item may be
// gone, so it must not be used again.
void VYRItemContainer::releaseDetached(VYRItem *item)
{
    if (!item)
        return;
    const int type = item->getType();
    if (type == VYRItemType::Folder || type == VYRItemType::Container) {
        // Done while the parent link is still there, since vault() follows it.
        if (VYRVault *v = item->vault())
            v->forgetIndex(static_cast<VYRItemContainer *>(item));
    }
    {
        // Lockers test the ancestors under this mutex.
        QMutexLocker global(&vyrGlobalItemMutex());
        item->setParentContainer(nullptr);
    }
    Reclaimer &r = reclaimer();
    {
        QMutexLocker locker(&r.mutex);
        // A running walk may have collected this item earlier, so it is kept until the last walk
        // ends. The delete below runs with the mutex released, as the destructor may re-enter this
        // method.
        if (r.walks > 0) {
            r.parked.append(item);
            return;
        }
    }
    delete item;
}

VYRItemContainer::VYRItemContainer(const QString &name, VYRItemContainer *parent)
    : VYRItem(name)
{
    m_parent = parent;
}

VYRItemContainer::VYRItemContainer(const QString &name, VYRItemContainer *parent, NoInit)
    : VYRItem(name, NoInit())
{
    m_parent = parent;
}

VYRItemContainer::~VYRItemContainer()
{
    // Children still listed go with the container (a detached subtree would
    // otherwise leak); their files stay.
    clearChildren_imp();
    if (getType() == VYRItemType::Folder || getType() == VYRItemType::Container) {
        // After releaseDetached the parent link is null and the index forgotten, so this serves a
        // container deleted in another way.
        if (VYRVault *v = m_parent ? m_parent->vault() : nullptr)
            v->forgetIndex(this);
    }
}

// ---------------------------------------------------------------- sizes, hash

qint64 VYRItemContainer::getSize()
{
    VYRItemTryLocker locker(this, false, 20000);
    return getSize_imp();
}

qint64 VYRItemContainer::getSize_imp()
{
    VYRVault *v = vault();
    // Recomputed on each call below version 2, otherwise only after markSizeStale; computeSize
    // stores the sum and clears the mark.
    if ((v && v->getFormatVersion(false) < 2) || isSizeStale())
        return computeSize();
    return m_plainSize.load(std::memory_order_relaxed);
}

qint64 VYRItemContainer::getSizeOnDisk()
{
    VYRItemTryLocker locker(this, false, 20000);
    return getSizeOnDisk_imp();
}

qint64 VYRItemContainer::getSizeOnDisk_imp()
{
    // The recorded value is used, so asking for the size on disk does not read an index;
    // getSize_imp may do so.
    if (!isLoaded())
        return m_sizeOnDisk;
    qint64 sum = 0;
    for (VYRItem *c : qAsConst(m_children))
        sum += c->getSizeOnDisk_imp();
    return sum;
}

qint64 VYRItemContainer::getComputedSize()
{
    VYRItemTryLocker locker(this, false, 20000);
    return computeSize();
}

qint64 VYRItemContainer::computeSize()
{
    // The children are asked through getSize_imp, so the recomputation goes down only into those
    // that are themselves stale or of the old format.
    ensureLoaded();
    qint64 sum = 0;
    for (VYRItem *c : qAsConst(m_children))
        sum += c->getSize_imp();
    m_plainSize.store(sum, std::memory_order_relaxed);
    m_sizeStale.store(false, std::memory_order_relaxed);
    return sum;
}

void VYRItemContainer::computeHash()
{
    quint32 seed = 0;
    // XOR makes the result independent of the children's order, so sorting does not change the
    // hash. The lower-cased name does the same for a change of case in this container's own name.
    for (VYRItem *c : qAsConst(m_children))
        seed ^= c->getHash();
    setStoredHash(VYRHash::string(m_name.toLower(), seed));
}

void VYRItemContainer::refreshRecordValues()
{
    // Children first: a container's record is written before the indexes
    // below it, and must not carry their old sizes and hashes.
    qint64 plain = 0;
    qint64 onDisk = 0;
    quint32 seed = 0;
    for (VYRItem *c : qAsConst(m_children)) {
        auto *sub = qobject_cast<VYRItemContainer *>(c);
        // A subfolder that is unloaded or unmodified is not refreshed first; the three calls below
        // give its values.
        if (sub && sub->isLoaded() && sub->isModified())
            sub->refreshRecordValues();
        plain += c->getSize_imp();
        onDisk += c->getSizeOnDisk_imp();
        seed ^= c->getHash();
    }
    // As last read: asking a hidden folder would load its damaged index.
    for (VYRItemContainer *h : qAsConst(m_hidden)) {
        plain += h->m_plainSize.load(std::memory_order_relaxed);
        onDisk += h->m_sizeOnDisk;
        seed ^= h->storedHash();
    }
    m_plainSize.store(plain, std::memory_order_relaxed);
    m_sizeStale.store(false, std::memory_order_relaxed);
    m_sizeOnDisk = onDisk;
    setStoredHash(VYRHash::string(m_name.toLower(), seed));
}

void VYRItemContainer::updateHash()
{
    VYRItemTryLocker locker(this, true, 20000);
    computeHash();
}

bool VYRItemContainer::isBusy(bool write, int ms)
{
    // Throws if this item's own lock is busy. For reading that is the whole test; for writing each
    // child is tested as well, down through the subtree.
    VYRItem::isBusy(write, ms);
    if (!write)
        return false;
    for (VYRItem *c : qAsConst(m_children)) {
        if (c->isBusy(write, ms))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- loading

int VYRItemContainer::ensureLoaded()
{
    // A first look without the mutex keeps the common case cheap. The second look is needed
    // because another thread may have finished the load while this one waited.
    if (isLoaded())
        return 0;
    QMutexLocker serial(&m_loadMutex);
    if (isLoaded())
        return 0;
    return loadIndexLocked();
}

void VYRItemContainer::requireLoaded()
{
    // Turns each kind of failed load into an exception, so that callers about to add or rename
    // children do not work on a list whose stored entries were not read.
    if (ensureLoaded() != 0 || !isLoaded())
        throw VYRException(QStringLiteral("The folder index cannot be read."));
}

int VYRItemContainer::load()
{
    VYRItemTryLocker locker(this, true, 20000);
    return load_imp();
}

// Reads the index even when the container is already loaded; adoptChildren then merges the result
// with the present children.
int VYRItemContainer::load_imp()
{
    QMutexLocker serial(&m_loadMutex);
    return loadIndexLocked();
}

void VYRItemContainer::setLoaded(bool loaded)
{
    // Release order: a thread that sees the flag through an acquiring load also sees the child
    // list stored before it.
    m_loaded.store(loaded, std::memory_order_release);
}

// The caller holds m_loadMutex. Returns 0 on success, 1 without a vault and the code from
// loadResult when the file cannot be read; records that are refused throw instead. In each failing
// case the present children stay as they were.
int VYRItemContainer::loadIndexLocked()
{
    VYR_DEBUG << "loading folder" << getFullPath_imp();
    VYRVault *v = nullptr;
    if (getVault(&v) != 0) {
        VYR_ERROR << "getVault failed";
        return 1;
    }
    const QString path = getIndexFilePhysicalName(false);
    // Taken before the read: a file replaced meanwhile differs from it and
    // is looked at again, never taken for the one read here.
    const FileIdentity file = FileIdentity::of(path);
    int cipherId = v->getCipherId();
    quint32 tag = 0;
    QByteArray records;
    QString error;
    const int r = VYRIndexFile::read(path, QStringLiteral("Load header"), v->key(), &cipherId, &tag, &records, &error);
    if (r != VYRIndexFile::Ok) {
        VYR_ERROR << "could not read index file. crypto read returned" << r << error;
        v->reportDamagedIndex(path, this);
        return VYRIndexFile::loadResult(r);
    }
    QList<VYRItem *> items;
    try {
        QDataStream stream(records);
        // Must be the stream version save_imp writes with, since the encoding of Qt types depends
        // on it.
        stream.setVersion(QDataStream::Qt_5_7);
        items = readRecords(stream, tag);
    } catch (const VYRException &e) {
        VYR_ERROR << "index file" << path << "refused:" << e.message();
        v->reportDamagedIndex(path, this);
        throw;
    }
    // Before adoptChildren, so a refused batch never replaces the present children.
    refuseRepeatedIds(v, items, path, tag);
    adoptChildren(items);
    setLoaded(true);
    m_index = {FileUtils::getModificationTime(path), file, IndexMark::digestOf(records)};
    v->addIndexWatcher_imp(this, path);
    // Cleared after adoptChildren, which may have marked this container and its ancestors. The
    // list now matches the file, so only the ancestors stay marked.
    m_modified.store(false, std::memory_order_release);
    return 0;
}

QList<VYRItem *> VYRItemContainer::readRecords(QDataStream &stream, unsigned version)
{
    QList<VYRItem *> items;
    // The oldest format keeps a whole subtree in one stream: each record's
    // parent path (from the container's own name on) tells where it goes.
    auto targetFor = [&](const QString &parentPath) -> VYRItemContainer * {
        // In a container named "docs", the parent path "docs/a/b" leaves "a" and "b": folder a is
        // looked up in this batch, then b among a's children. "docs" alone leaves nothing and
        // means the container itself.
        QStringList parts = parentPath.split(QLatin1Char('/'));
        if (!parts.isEmpty() && parts.first() == m_name)
            parts.removeFirst();
        parts.removeAll(QString());
        // Starts from the batch and not from m_children, as these items have not been adopted yet.
        // A folder's record must therefore come before those of its contents.
        const QList<VYRItem *> *level = &items;
        VYRItemContainer *target = this;
        for (const QString &part : qAsConst(parts)) {
            VYRItemContainer *found = nullptr;
            for (VYRItem *i : *level) {
                if (i->getType() == VYRItemType::Folder && i->getName().compare(part, Qt::CaseInsensitive) == 0) {
                    found = static_cast<VYRItemContainer *>(i);
                    break;
                }
            }
            if (!found)
                throw VYRException(QStringLiteral("Invalid parent path in archive."));
            target = found;
            level = &found->m_children.list();
        }
        return target;
    };
    try {
        while (!stream.atEnd()) {
            QString parentPath;
            VYRItem *item = createItemFromArchive(stream, version, this, &parentPath);
            if (!item)
                throwInvalidClass();
            VYRItemContainer *target = version < 2 ? targetFor(parentPath) : this;
            if (target == this) {
                items.append(item);
            } else {
                // The item was created with this container as its parent and is moved to the
                // folder its path names.
                item->setParentContainer(target);
                target->m_children.append(item);
            }
        }
    } catch (...) {
        // The batch is owned here until it is returned. Only the objects are freed; the files they
        // stand for are not touched.
        for (VYRItem *i : qAsConst(items))
            deleteSubtree(i, false);
        throw;
    }
    return items;
}

VYRItem *VYRItemContainer::createItemFromArchive(QDataStream &stream, unsigned version, VYRItemContainer *container,
                                                 QString *parentPathOut)
{
    qint32 type = 0;
    QString parentPath;
    stream >> type >> parentPath;
    if (parentPathOut)
        *parentPathOut = parentPath;
    if (stream.status() != QDataStream::Ok)
        throw VYRException(QStringLiteral("The index file is damaged."));
    VYRItem *item = nullptr;
    // Only folders and files can come out of an index. For another type code the result is null,
    // which readRecords turns into an exception.
    if (type == VYRItemType::Folder)
        item = new VYRFolder(container, VYRItem::NoInit());
    else if (type == VYRItemType::File)
        item = new VYRFile(container, VYRItem::NoInit());
    else
        return nullptr;
    try {
        // Called on the base class on purpose: VYRItemContainer::loadRecord would read the
        // folder's own index instead of the fields in this stream.
        item->VYRItem::loadRecord(stream, version);
    } catch (...) {
        delete item;
        throw;
    }
    if (version < 2 && type == VYRItemType::Folder)
        static_cast<VYRItemContainer *>(item)->setLoaded(true); // its children follow inline
    return item;
}

// Takes over the batch on failure: the items are deleted, the list is emptied and an exception is
// thrown. On success the list is unchanged and its ids are noted with the vault.
void VYRItemContainer::refuseRepeatedIds(VYRVault *vault, QList<VYRItem *> &items, const QString &path,
                                         unsigned version)
{
    QSet<QUuid> own;
    // Collects the ids from this container up to and including the vault. A child carrying one of
    // them would make the tree contain itself.
    for (VYRItemContainer *c = this; c; c = c->getParent()) {
        own.insert(c->getId());
        if (c == vault)
            break;
    }
    // the batch with the children an old format keeps inline
    QList<QUuid> ids;
    std::function<void(const QList<VYRItem *> &)> collect = [&](const QList<VYRItem *> &level) {
        for (VYRItem *i : level) {
            ids << i->getId();
            if (i->getType() == VYRItemType::Folder)
                collect(static_cast<VYRItemContainer *>(i)->m_children);
        }
    };
    collect(items);
    QString why;
    QSet<QUuid> batch;
    for (const QUuid &id : qAsConst(ids)) {
        // The first id that fails ends the check. The loaded tree is searched only when
        // idWasLoaded says yes, and this container's direct children are passed over there: on a
        // reload they carry the same ids as the batch without being repeats.
        if (own.contains(id))
            why = QStringLiteral("it lists its own folder or an ancestor again");
        else if (batch.contains(id))
            why = QStringLiteral("two of its items share an id");
        // below version 2 the whole tree is this one batch
        else if (version >= 2 && vault->idWasLoaded(id) && vault->loadedTreeHasId(id, this))
            why = QStringLiteral("an item repeats the id of another item of the vault");
        if (!why.isEmpty())
            break;
        batch.insert(id);
    }
    if (why.isEmpty()) {
        vault->noteLoadedIds(ids);
        return;
    }
    VYR_ERROR << "index file" << path << "refused:" << why;
    vault->reportDamagedIndex(path, this);
    // Its entries stay on disk: a data file one of them names is kept.
    vault->noteSharedIds(ids, path);
    for (VYRItem *i : qAsConst(items))
        deleteSubtree(i, false);
    items.clear();
    throw VYRException(QStringLiteral("The index file is damaged."));
}

bool VYRItemContainer::loadedTreeHasId(const QUuid &id, const VYRItemContainer *skip) const
{
    for (VYRItem *c : m_children) {
        // The test on skip applies to the direct children of that container only; those further
        // down are still compared.
        if (c->getId() == id && this != skip)
            return true;
        if (c->getType() == VYRItemType::Folder) {
            auto *sub = static_cast<const VYRItemContainer *>(c);
            // Unloaded subfolders are passed over, so the search never reads an index.
            if (sub->isLoaded() && sub->loadedTreeHasId(id, skip))
                return true;
        }
    }
    return false;
}

// Takes ownership of the items. An old child whose record is unchanged stays in place of the newly
// read object, so pointers to it remain valid and a loaded subfolder keeps its contents. With A, B
// and C in memory and A, a changed C and D read, the old A stays, C and D are the new objects, and
// the old B and C are released.
void VYRItemContainer::adoptChildren(QList<VYRItem *> items)
{
    // The index read lists the hidden children again.
    while (!m_hidden.isEmpty())
        deleteSubtree(m_hidden.takeLast(), false);
    if (!m_children.isEmpty()) {
        QHash<QUuid, int> byId;
        byId.reserve(m_children.size());
        for (int i = 0; i < m_children.size(); ++i)
            byId.insert(m_children.at(i)->getId(), i);
        QVector<bool> reused(m_children.size(), false);
        for (VYRItem *&item : items) {
            const auto it = byId.constFind(item->getId());
            // Each old child can be reused once; a further item with its id stays as read.
            if (it == byId.constEnd() || reused.at(it.value()))
                continue;
            VYRItem *old = m_children.at(it.value());
            if (*old == *item) {
                reused[it.value()] = true;
                // The object just read is dropped and the old one takes its place in the order of
                // the file.
                deleteSubtree(item, false);
                item = old;
            }
        }
        QList<VYRItem *> rest;
        for (int i = 0; i < m_children.size(); ++i) {
            if (!reused.at(i))
                rest.append(m_children.at(i));
        }
        // True when at least one old child was kept. The mark reaches the ancestors too;
        // loadIndexLocked clears this container's own afterwards.
        if (rest.size() != m_children.size())
            setModified_imp();
        // Emptied before the leftovers are released, so the list does not hold pointers to deleted
        // items.
        m_children.clear();
        for (VYRItem *old : qAsConst(rest))
            deleteSubtree(old, false);
    }
    bool unread = false;
    for (VYRItem *item : qAsConst(items)) {
        item->setParentContainer(this);
        if (item->getType() == VYRItemType::Folder && !static_cast<VYRItemContainer *>(item)->isLoaded())
            unread = true;
    }
    m_children = items;
    if (VYRVault *v = unread ? vault() : nullptr)
        v->noteUnreadFolders();
}

void VYRItemContainer::loadRecord(QDataStream &stream, unsigned version)
{
    // Unlike the base method, this takes nothing from the stream: from version 2 on, a container's
    // contents are in its own index file.
    if (version >= 2)
        load_imp();
}

// ---------------------------------------------------------------- saving

int VYRItemContainer::save()
{
    VYRItemTryLocker locker(this, false, 20000);
    return save_imp();
}

int VYRItemContainer::saveRecord(QDataStream &stream, unsigned version)
{
    VYRItemTryLocker locker(this, false, 20000);
    return saveRecord_imp(stream, version);
}

int VYRItemContainer::saveRecord_imp(QDataStream &stream, unsigned version)
{
    // A save runs under read locks only; the container's own read lock keeps
    // writers out of its child list while its record and index are written.
    VYRItemTryLocker locker(this, false, 20000);
    if (isModified() && isLoaded())
        refreshRecordValues();
    VYRItem::saveRecord_imp(stream, version);
    // Below version 2 the children's records follow in the same stream and their parent paths say
    // where they belong. From version 2 on the stream gets only this container's record, and
    // save_imp puts the children into its own index.
    if (version < 2) {
        int failed = 0;
        // A failure is remembered, not returned at once, so the remaining children are still
        // written.
        for (VYRItem *c : qAsConst(m_children))
            failed |= c->saveRecord_imp(stream, version);
        return failed;
    }
    return save_imp();
}

int VYRItemContainer::save_imp()
{
    VYRVault *v = vault();
    // Both conditions matter: a folder made from a record starts out modified but unloaded, and
    // writing it then would replace its index with an empty list.
    if (isModified() && isLoaded()) {
        VYR_DEBUG << "saving folder " << m_name;
        if (!v) {
            VYR_ERROR << "getVault failed";
            return 1;
        }
        const unsigned version = v->getFormatVersion(true);
        const QString index = getIndexFilePhysicalName(true);
        if (!PlatformFiles::makeOwnerOnlyPath(FileUtils::getDirPath(index))) {
            VYR_ERROR << "cannot create the folder of" << index;
            return 1;
        }
        // Cleared first: a change made while the file is written marks the
        // container again and is written by the next save.
        m_modified.store(false, std::memory_order_release);
        // The watcher is off while the file is replaced, so this write is not noticed as a change
        // from elsewhere. Each way out from here on adds it again.
        v->removeIndexWatcher_imp(index, true);
        v->reportSyncProgress(QCoreApplication::translate("VYRItemContainer", "Updating folder info") + QLatin1Char(' ') + getFullPath_imp());

        QByteArray records;
        int failed = 0;
        {
            QDataStream stream(&records, QIODevice::WriteOnly);
            stream.setVersion(QDataStream::Qt_5_7);
            try {
                // A subfolder writes its own index inside this call, so the lower index files are
                // written before the one that lists them.
                for (VYRItem *c : qAsConst(m_children))
                    failed |= c->saveRecord_imp(stream, version);
                failed |= saveHiddenRecords_imp(stream, version);
            } catch (const VYRException &) {
                // Undoes the early clearing, so the next save tries this container again.
                m_modified.store(true, std::memory_order_release);
                v->addIndexWatcher_imp(this, index);
                throw;
            }
        }
        QString error;
        const QString headerName = getVaultPath_imp() + QLatin1Char('/');
        // In a vault's save the index is put in place with the others, before "index.dat".
        const bool staged = version >= 3 && v->stagesIndexes();
        QString temporary;
        // Stays WriteFailed when flushNewData returns false: the index is then not written at all
        // and the failure is handled like any other.
        int r = VYRIndexFile::WriteFailed;
        if (staged)
            r = VYRIndexFile::stage(index, headerName, v->key(), v->getCipherId(), version, records, &temporary, &error);
        else if (v->flushNewData())
            r = VYRIndexFile::write(index, headerName, v->key(), v->getCipherId(), version, records, &error);
        if (r != VYRIndexFile::Ok) {
            VYR_ERROR << "could not write index list" << r << error;
            m_modified.store(true, std::memory_order_release);
            // A write that failed after its rename (the folder's flush) left
            // this very file in place: its records tell.
            if (!staged && r == VYRIndexFile::WriteFailed) {
                const QByteArray digest = IndexMark::digestOf(records);
                v->holdsOwnIndex(this, index, &digest);
            }
            v->addIndexWatcher_imp(this, index);
            return 1;
        }
        // Taken from the file written, which the rename keeps.
        const QString written = staged ? temporary : index;
        // Hands over the mark of the previous index, so it has to come before m_index is
        // overwritten.
        if (staged)
            v->stageIndex(temporary, index, m_index);
        m_index = {FileUtils::getModificationTime(written), FileIdentity::of(written), IndexMark::digestOf(records)};
        v->addIndexWatcher_imp(this, index);
        // Marks this container and its ancestors; the getSize_imp call that follows recomputes the
        // sum and clears the mark here, while the ancestors stay stale until they are asked.
        markSizeStale();
        m_plainSize.store(getSize_imp(), std::memory_order_relaxed);
        // Tells only of indexes further down, as this one is written. The container that failed
        // has marked itself again, and a later save reaches it through the descent below even
        // though this one is no longer modified.
        return failed;
    }
    // This container's own index needs no writing, but a subfolder further down may. An unloaded
    // container has no children here, so nothing happens.
    int failed = 0;
    for (VYRItem *c : qAsConst(m_children)) {
        if (c->getType() == VYRItemType::Folder) {
            auto *f = static_cast<VYRItemContainer *>(c);
            VYRItemTryLocker locker(f, false, 20000);
            failed |= f->save_imp();
        }
    }
    // Not asked of an unloaded container, where getSize_imp could read the index just for the sum.
    if (isLoaded())
        m_plainSize.store(getSize_imp(), std::memory_order_relaxed);
    return failed;
}

int VYRItemContainer::saveHiddenRecords_imp(QDataStream &stream, unsigned version)
{
    int failed = 0;
    // Hidden folders are missing from m_children but still need their records in the index, or the
    // next read would no longer list them.
    for (VYRItemContainer *h : qAsConst(m_hidden)) {
        // Its own index is left as it is on disk; the oldest format keeps
        // the children inline, as last read.
        if (version < 2)
            failed |= h->saveRecord_imp(stream, version);
        else
            failed |= h->VYRItem::saveRecord_imp(stream, version);
    }
    return failed;
}

QString VYRItemContainer::getIndexFilePhysicalName(bool forWrite)
{
    VYRVault *v = vault();
    if (!v) {
        VYR_ERROR << "getFullPhysicalFileName failed";
        return QString();
    }
    // An id whose hex form starts with "ab" gives "ab/ab..." below version 3 and "idx/ab..." from
    // then on. forWrite asks the vault for the version to write, which need not be the one the
    // files on disk have.
    const unsigned version = v->getFormatVersion(forWrite);
    const QString hex = FileUtils::uuidToHex(m_id);
    const QString folder = version >= 3 ? QStringLiteral("idx") : hex.left(2);
    return QDir::toNativeSeparators(v->fileInVault(folder + QLatin1Char('/') + hex));
}

// ---------------------------------------------------------------- adding

VYRVault *VYRItemContainer::addVault(const QString &name, const QString &physicalPath, int cipherId,
                                     const VYRKey &key)
{
    VYRItemTryLocker locker(this, true, 20000);
    ensureLoaded();
    QString vaultName = name;
    // A taken name is replaced by a free one instead of being refused. Unlike addFolder_imp, this
    // does not mark the container as modified.
    if (childByName(vaultName)) {
        VYR_ERROR << "Name already exists" << name;
        if (auto *root = qobject_cast<VYRFileSystem *>(this))
            vaultName = root->uniqueName(name);
        else
            vaultName = uniqueName(name);
    }
    auto *v = new VYRVault(this, vaultName, physicalPath, cipherId, key);
    m_children.append(v);
    return v;
}

VYRFolder *VYRItemContainer::addFolder(const QString &name)
{
    VYRItemTryLocker locker(this, true, 20000);
    return addFolder_imp(name);
}

VYRFolder *VYRItemContainer::addFolder_imp(const QString &name)
{
    requireStorableName(name);
    requireLoaded();
    const QString n = childByName(name) ? uniqueName(name) : name;
    auto *folder = new VYRFolder(this, n);
    // A new folder has no index file yet. Without the flag its first use would try to read one,
    // and save_imp would skip it.
    folder->setLoaded(true);
    m_children.append(folder);
    setModified_imp();
    return folder;
}

VYRFile *VYRItemContainer::addEmptyFile()
{
    VYRItemTryLocker locker(this, true, 20000);
    return addEmptyFile_imp();
}

VYRFile *VYRItemContainer::addFile(const QString &sourceFile)
{
    VYRItemTryLocker locker(this, true, 20000);
    return addFile_imp(sourceFile);
}

VYRFile *VYRItemContainer::addEmptyFile_imp()
{
    requireLoaded();
    auto *file = new VYRFile(this);
    m_children.append(file);
    setModified_imp();
    return file;
}

VYRFile *VYRItemContainer::addFile_imp(const QString &sourceFile)
{
    requireLoaded();
    auto *file = new VYRFile(this, sourceFile);
    m_children.append(file);
    setModified_imp();
    return file;
}

VYRFile *VYRItemContainer::addFile_imp(const QString &name, const QDateTime &created, const QDateTime &modified)
{
    requireLoaded();
    auto *file = new VYRFile(this, name, created, modified);
    m_children.append(file);
    setModified_imp();
    return file;
}

void VYRItemContainer::addChild(VYRItem *item)
{
    VYRItemTryLocker locker(this, true, 20000);
    item->setParentContainer(this);
    m_children.append(item);
    setModified_imp();
}

// ---------------------------------------------------------------- lookups

int VYRItemContainer::getChildCount_imp()
{
    ensureLoaded();
    return m_children.size();
}

int VYRItemContainer::getChildCount()
{
    VYRItemTryLocker locker(this, false, 20000);
    return getChildCount_imp();
}

int VYRItemContainer::getFolderCount_imp()
{
    // Only a folder is loaded for the count; other containers count what they hold at the moment.
    // Whatever is not a file counts, vaults included.
    if (getType() == VYRItemType::Folder)
        ensureLoaded();
    int n = 0;
    for (VYRItem *c : qAsConst(m_children)) {
        if (c->getType() != VYRItemType::File)
            ++n;
    }
    return n;
}

int VYRItemContainer::getFolderCount()
{
    VYRItemTryLocker locker(this, false, 20000);
    return getFolderCount_imp();
}

VYRItem *VYRItemContainer::childByName(const QString &name)
{
    ensureLoaded();
    return m_children.byName(name);
}

bool VYRItemContainer::hasChild(const QString &name)
{
    VYRItemTryLocker locker(this, false, 20000);
    return childByName(name) != nullptr;
}

VYRItem *VYRItemContainer::childAt(int index)
{
    VYRItemTryLocker locker(this, false, 20000);
    return childAt_imp(index);
}

VYRItem *VYRItemContainer::childAt_imp(int index)
{
    ensureLoaded();
    return index >= 0 && index < m_children.size() ? m_children.at(index) : nullptr;
}

VYRItem *VYRItemContainer::findItem(const QString &path)
{
    return VYRPathWalk(VYRPathWalk::Folder, VYRPathWalk::AnyItem).read(this, VYRPathWalk::containerNames(path));
}

VYRItemContainer *VYRItemContainer::findContainerByPath(const QString &path)
{
    QString p = path;
    // One trailing slash is dropped, so "a/b/" and "a/b" find the same folder.
    if (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return static_cast<VYRItemContainer *>(
        VYRPathWalk(VYRPathWalk::Folder, VYRPathWalk::Folder).read(this, VYRPathWalk::containerNames(p)));
}

QString VYRItemContainer::uniqueName(const QString &name)
{
    return uniqueChildName(name, Qt::CaseInsensitive);
}

QString VYRItemContainer::uniqueChildName(const QString &name, Qt::CaseSensitivity cs) const
{
    auto taken = [this, cs](const QString &n) {
        // The case-insensitive test uses the list's own lookup by name; otherwise the children are
        // compared one by one.
        if (cs == Qt::CaseInsensitive)
            return m_children.byName(n) != nullptr;
        for (VYRItem *c : qAsConst(m_children)) {
            if (c->getName().compare(n, cs) == 0)
                return true;
        }
        return false;
    };
    if (!taken(name))
        return name;
    // The number goes after the whole name, extension included: with "a.txt" and "a.txt_1" taken,
    // the result is "a.txt_2".
    for (int n = 1;; ++n) {
        const QString candidate = name + QLatin1Char('_') + QString::number(n);
        if (!taken(candidate))
            return candidate;
    }
}

int VYRItemContainer::getFileCount(VYRItemContainer *container)
{
    // Null means this container. The count covers the whole subtree and loads each folder it
    // reaches, so it can read many index files.
    VYRItemContainer *c = container ? container : this;
    c->ensureLoaded();
    int n = 0;
    for (VYRItem *i : qAsConst(c->m_children)) {
        if (i->getType() == VYRItemType::File)
            ++n;
        else if (auto *sub = qobject_cast<VYRItemContainer *>(i))
            n += getFileCount(sub);
    }
    return n;
}

// ---------------------------------------------------------------- renaming, removal

void VYRItemContainer::renameItem(const QString &oldName, const QString &newName)
{
    VYRItemTryLocker locker(this, true, 20000);
    renameItem_imp(oldName, newName);
}

void VYRItemContainer::renameItem_imp(const QString &oldName, const QString &newName)
{
    requireStorableName(newName);
    requireLoaded();
    VYRItem *child = childByName(oldName);
    if (!child) {
        VYR_ERROR << "file does not exists" << oldName;
        return;
    }
    // A new name that differs only in case counts as the same name and changes nothing.
    if (oldName.compare(newName, Qt::CaseInsensitive) == 0)
        return;
    if (childByName(newName)) {
        VYR_ERROR << "Name already exists";
        throw VYRException(QCoreApplication::translate("MainWindowClass", "Duplicate item name."));
    }
    {
        // Locked together with everything below it, because the rename changes the paths of the
        // whole subtree.
        VYRItemTryLocker childLocker(child, true, 20000, true);
        child->setName_imp(newName);
    }
    if (VYRItemContainer *p = child->getParent())
        p->setModified();
}

void VYRItemContainer::removeAfterSave(VYRItem *item, const QString &path)
{
    VYRVault *v = nullptr;
    // Finding the vault needs the item's parent link, so this must be called before
    // releaseDetached. Only an item without a vault above has its file handed to FileUtils
    // directly.
    if (item->getVault(&v) == 0 && v)
        v->removeAfterSave(path);
    else
        FileUtils::removeDelayed(path, false);
}

// Frees the item and everything below it. The caller has already taken it out of its list. With
// removeFiles the data and index files are handed on for removal as well; without it the disk is
// left alone.
void VYRItemContainer::deleteSubtree(VYRItem *item, bool removeFiles)
{
    if (auto *c = qobject_cast<VYRItemContainer *>(item)) {
        QString index;
        if (removeFiles) {
            // The contents go first, and the index name is worked out while the parent link still
            // leads to the vault. Once releaseDetached has run, neither the vault nor the path can
            // be found.
            c->deleteAll_imp();
            index = c->getIndexFilePhysicalName(false);
        } else {
            c->clearChildren_imp();
        }
        if (!index.isEmpty())
            removeAfterSave(c, index);
        releaseDetached(c);
        return;
    }
    if (removeFiles && item->getType() == VYRItemType::File) {
        VYRVault *v = item->vault();
        const QString data = static_cast<VYRFile *>(item)->getFullPhysicalFileName_imp();
        // The data file stays when another index entry still names it; the item itself is released
        // all the same.
        if (v && v->dataStillNamed(item))
            VYR_INFO << "data file" << data << "kept: another index entry names it";
        else if (!data.isEmpty())
            removeAfterSave(item, data);
    }
    releaseDetached(item);
}

bool VYRItemContainer::removeItem(const QString &name)
{
    VYRItemTryLocker locker(this, true, 20000);
    return removeItem_imp(name);
}

bool VYRItemContainer::removeItem_imp(const QString &name)
{
    bool removed = false;
    // Looked up once and then compared by pointer, so exactly the child that childByName chose is
    // removed.
    VYRItem *named = childByName(name);
    for (int i = 0; i < m_children.size(); ++i) {
        VYRItem *c = m_children.at(i);
        if (c != named)
            continue;
        if (c->getType() == VYRItemType::File) {
            m_children.removeAt(i);
            deleteSubtree(c, true);
        } else if (auto *sub = qobject_cast<VYRItemContainer *>(c)) {
            QString index;
            {
                // The block ends before releaseDetached because the locker's destructor unlocks a
                // lock that lives inside sub, and sub may be deleted there.
                VYRItemTryLocker childLocker(sub, true, 20000, true);
                sub->deleteAll_imp();
                index = sub->getIndexFilePhysicalName(false);
            }
            m_children.removeAt(i);
            if (!index.isEmpty())
                removeAfterSave(sub, index);
            releaseDetached(sub);
        } else {
            m_children.removeAt(i);
            releaseDetached(c);
        }
        removed = true;
        break;
    }
    m_modified.store(true, std::memory_order_release);
    if (m_parent)
        m_parent->setModified_imp();
    return removed;
}

void VYRItemContainer::removeChild(VYRItem *item)
{
    VYRItemTryLocker locker(this, true, 20000, true);
    removeChild_imp(item);
}

void VYRItemContainer::removeChild_imp(VYRItem *item)
{
    // Only takes the item out of the list. It is not deleted and keeps its parent link, so it is
    // the caller's from here on.
    m_children.removeOne(item);
    setModified_imp();
}

void VYRItemContainer::deleteChild(const QString &name)
{
    VYRItemTryLocker locker(this, true, 20000, true);
    deleteChild_imp(name);
}

void VYRItemContainer::deleteChild_imp(const QString &name)
{
    for (VYRItem *c : qAsConst(m_children)) {
        // An exact comparison with case, among the children in memory only; removeItem_imp goes
        // through childByName and loads first.
        if (c->getName() == name) {
            deleteChildItem(c);
            // The list has just changed under the loop, so the loop must not go on.
            return;
        }
    }
}

void VYRItemContainer::deleteChildItem(VYRItem *item)
{
    const int i = m_children.indexOf(item);
    if (i < 0)
        return;
    m_children.removeAt(i);
    // Leaves the files on disk, unlike removeItem_imp.
    deleteSubtree(item, false);
    m_modified.store(true, std::memory_order_release);
    if (m_parent)
        m_parent->setModified_imp();
}

void VYRItemContainer::deleteAll()
{
    VYRItemTryLocker locker(this, true, 20000, true);
    deleteAll_imp();
}

void VYRItemContainer::deleteAll_imp()
{
    VYR_DEBUG << "deleteAll on" << m_name;
    // Each child leaves the list before it is deleted, so the list never holds a released item.
    while (!m_children.isEmpty())
        deleteSubtree(m_children.takeFirst(), true);
    while (!m_hidden.isEmpty())
        deleteSubtree(m_hidden.takeFirst(), true);
}

void VYRItemContainer::clearChildren()
{
    // Waits without a time limit, unlike the other methods here.
    VYRItemTryLocker locker(this, true, -1, true);
    clearChildren_imp();
}

void VYRItemContainer::clearChildren_imp()
{
    // Only objects are released. The loaded and modified marks stay as they are, so the caller has
    // to set them if the list is to be read again.
    while (!m_children.isEmpty())
        deleteSubtree(m_children.takeLast(), false);
    while (!m_hidden.isEmpty())
        deleteSubtree(m_hidden.takeLast(), false);
}

void VYRItemContainer::hideChild_imp(VYRItemContainer *child)
{
    // The child leaves the lookups and counts but is still owned here: saveHiddenRecords_imp keeps
    // its record, and clearing or deleting the container releases it.
    if (m_children.removeOne(child))
        m_hidden.append(child);
}

void VYRItemContainer::setModified()
{
    VYRItemTryLocker locker(this, true, 20000);
    setModified_imp();
}

void VYRItemContainer::setModified_imp()
{
    // The ancestors are marked too, because each one's index holds the record, with sizes and
    // hash, of the container below it.
    for (VYRItemContainer *c = this; c; c = c->m_parent)
        c->m_modified.store(true, std::memory_order_release);
}

// ---------------------------------------------------------------- sorting, walks

void VYRItemContainer::sortChildren(int column, int order)
{
    VYRItemTryLocker locker(this, true, 20000);
    sortChildren_imp(column, order);
}

void VYRItemContainer::sortChildren_imp(int column, int order)
{
    const int n = m_children.size();
    if (n < 2 || (order != 0 && order != 1) || column < 0 || column > 5)
        return;
    // One key per item, then a stable O(n log n) sort: equal keys keep their
    // order in either direction. c(a, b) is the column's comparison value;
    // ascending puts a before b when it is below 0.
    struct Key {
        qint64 value = 0;
        bool flag = false; // name: a file; dates: a valid date
        QString upper;
    };
    QVector<Key> keys(n);
    const bool dates = column == 2 || column == 3;
    for (int i = 0; i < n; ++i) {
        VYRItem *c = m_children.at(i);
        Key &k = keys[i];
        switch (column) {
        case 0:
            // Upper-cased once per item here; the case-sensitive comparison below then orders
            // names without regard to case.
            k.upper = c->getName().toUpper();
            k.flag = c->getType() == VYRItemType::File;
            break;
        case 1:
            k.value = c->getType();
            break;
        case 2:
        case 3: {
            // whole seconds since 1970, truncated: an order a sort can use
            const QDateTime d = column == 2 ? c->getDateModified() : c->getDateCreated();
            k.flag = d.isValid();
            if (k.flag)
                k.value = d.toMSecsSinceEpoch() / 1000;
            break;
        }
        case 4:
            k.value = c->getSizeOnDisk_imp();
            break;
        default:
            k.value = c->getSize_imp();
            break;
        }
    }
    auto compare = [&](const Key &a, const Key &b) -> int {
        if (column == 0) {
            if (a.flag != b.flag)
                return a.flag ? 1 : -1; // folders before files
            return a.upper.compare(b.upper, Qt::CaseSensitive);
        }
        if (dates) {
            if (a.flag != b.flag)
                return a.flag ? 1 : -1; // an invalid date before every valid one
            // b minus a: ascending puts the latest date first
            return b.value < a.value ? -1 : (b.value > a.value ? 1 : 0);
        }
        return a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
    };
    // Positions are sorted instead of the items, so each one still leads to its key.
    QVector<int> index(n);
    for (int i = 0; i < n; ++i)
        index[i] = i;
    // Descending tests for c > 0 instead of reversing the result, which would also reverse equal
    // items. Sizes a=5, b=3, c=5 give b, a, c ascending and a, c, b descending.
    std::stable_sort(index.begin(), index.end(), [&](int ia, int ib) {
        const int c = compare(keys.at(ia), keys.at(ib));
        return order == 0 ? c < 0 : c > 0;
    });
    QList<VYRItem *> sorted;
    sorted.reserve(n);
    for (int i : qAsConst(index))
        sorted.append(m_children.at(i));
    // The container is not marked as modified: the new order reaches the index only when something
    // else causes a save.
    m_children = sorted;
}

bool VYRItemContainer::visitContainers(const std::function<void(VYRItemContainer *)> &fn,
                                       const std::atomic<bool> *abort)
{
    // A folder collected below can be deleted before the walk reaches it.
    const WalkGuard walking;
    return visitContainers_imp(fn, abort);
}

bool VYRItemContainer::visitContainers_imp(const std::function<void(VYRItemContainer *)> &fn,
                                           const std::atomic<bool> *abort)
{
    if (!isLoaded()) {
        Utils::delay(1);
        // Looked at again under the mutex, as another thread may have loaded the folder meanwhile.
        // A load that returns an error code does not stop the walk, while an exception from it
        // does.
        QMutexLocker serial(&m_loadMutex);
        if (!isLoaded())
            loadIndexLocked();
    }
    // Read under the lock: a walk on another thread copying the list while
    // the GUI thread appends to it took a reference on a freed block.
    QList<VYRItemContainer *> containers;
    {
        VYRItemTryLocker locker(this, false, 20000);
        for (VYRItem *c : qAsConst(m_children)) {
            if (c->getType() == VYRItemType::Folder || c->getType() == VYRItemType::Vault)
                containers.append(static_cast<VYRItemContainer *>(c));
        }
    }
    // Subfolders and vaults come before their parent. The lock on this container is already
    // released, so neither the descent nor fn runs under it.
    for (VYRItemContainer *c : qAsConst(containers)) {
        if (abort && abort->load())
            return false;
        if (!c->visitContainers_imp(fn, abort))
            return false;
    }
    if (abort && abort->load())
        return false;
    fn(this);
    return true;
}

QList<VYRItem *> VYRItemContainer::flattenItems(const QList<VYRItem *> &items, const QString &basePath,
                                                QStringList *paths)
{
    QList<VYRItem *> out;
    for (VYRItem *item : items) {
        const QString path = basePath.isEmpty() ? item->getName()
                                                : basePath + QDir::separator() + item->getName();
        out.append(item);
        // Added in step with out, so both lists have the same order: an item first, then
        // everything below it. A folder a holding b gives a, then a and b joined by the separator.
        if (paths)
            paths->append(path);
        const int t = item->getType();
        if (t == VYRItemType::Folder || t == VYRItemType::Vault || t == VYRItemType::Container) {
            auto *c = static_cast<VYRItemContainer *>(item);
            if (!c->isLoaded())
                c->load();
            out += flattenItems(c->getChildren(), path, paths);
        }
    }
    return out;
}

bool VYRItemContainer::expandItemTree(const QList<VYRItem *> &items, QList<VYRFileSystemEntry> &out,
                                      const QString &basePath, qint64 &total)
{
    for (VYRItem *item : items) {
        // The separator is put in even when basePath is empty, unlike in flattenItems.
        const QString path = basePath + QDir::separator() + item->getName();
        const int t = item->getType();
        if (t == VYRItemType::Folder || t == VYRItemType::Vault || t == VYRItemType::Container) {
            out.append(VYRFileSystemEntry(path, item->getPath(), true, 0));
            auto *c = static_cast<VYRItemContainer *>(item);
            // A folder whose index is damaged (reported by the load) ends the
            // walk with false, as an item of an unknown type does.
            try {
                if (!c->isLoaded() && c->load() != 0)
                    return false;
            } catch (const VYRException &e) {
                VYR_ERROR << "cannot expand" << c->getFullPath() << e.message();
                return false;
            }
            // On false, the entries and sizes added so far stay in out and total.
            if (!expandItemTree(c->getChildren(), out, path, total))
                return false;
        } else if (t == VYRItemType::File) {
            const qint64 size = item->getSize();
            out.append(VYRFileSystemEntry(path, item->getPath(), false, size));
            total += size;
        } else {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- folder

VYRFolder::VYRFolder(VYRItemContainer *parent, const QString &name)
    : VYRItemContainer(name, parent)
{
}

// The name is only a placeholder until loadRecord replaces it. The folder starts out modified, but
// save_imp passes over it until it is loaded, and loading its index clears the mark. A folder read
// inline below version 2 is loaded with the mark still set, so a save in a later format writes an
// index for it.
VYRFolder::VYRFolder(VYRItemContainer *parent, NoInit)
    : VYRItemContainer(QStringLiteral("load"), parent, NoInit())
{
    // read from the parent's index: loads on first use
    m_modified.store(true, std::memory_order_relaxed);
}
