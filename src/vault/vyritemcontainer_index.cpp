/*
 * Reads and writes the index file holding one container's child records, and swaps what was read
 * into the live tree. A load builds detached items, checks their ids against the batch, the
 * ancestors and the loaded tree, and only then replaces the child list, so a refused file leaves
 * the old children in place. A save runs depth first: a changed child folder's index is written
 * before the one that lists it. m_modified decides what is written, and m_index records which file
 * the children match. Below format version 2 one stream holds a whole subtree; from 2 on a folder
 * has its own index.
 */
#include "vyritemcontainer.h"

#include "fileutils.h"
#include "platformfiles.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrindexfile.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QVector>

#include <functional>

namespace {

[[noreturn]] void throwInvalidClass()
{
    throw VYRException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
}
} // namespace

// ---------------------------------------------------------------- reading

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
    // The read fills in tag, which serves as the format version below: the file is parsed in the
    // format it was written in, whatever the vault would write now.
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
        stream.setVersion(QDataStream::Qt_5_7);
        items = readRecords(stream, tag);
    } catch (const VYRException &e) {
        VYR_ERROR << "index file" << path << "refused:" << e.message();
        v->reportDamagedIndex(path, this);
        throw;
    }
    // Has to come before adoptChildren(), which deletes old children that differ; a refusal after
    // that could not bring them back.
    refuseRepeatedIds(v, items, path, tag);
    adoptChildren(items);
    setLoaded(true);
    m_index = {FileUtils::getModificationTime(path), file, IndexMark::digestOf(records)};
    v->addIndexWatcher_imp(this, path);
    // The children now match the file just read, so nothing is left to save, even if
    // adoptChildren() called setModified_imp() on the way.
    m_modified.store(false, std::memory_order_release);
    return 0;
}

// Returns this container's direct children, not yet in m_children and owned by the caller. Deeper
// items of an old stream already hang below their new folders.
QList<VYRItem *> VYRItemContainer::readRecords(QDataStream &stream, unsigned version)
{
    QList<VYRItem *> items;
    // The oldest format keeps a whole subtree in one stream: each record's
    // parent path (from the container's own name on) tells where it goes.
    auto targetFor = [&](const QString &parentPath) -> VYRItemContainer * {
        // With m_name "root", the path "root/a/b" leaves a and b: a is looked up in items, then b
        // among a's children. A lookup sees only records already read, so a folder must precede
        // its contents in the stream.
        QStringList parts = parentPath.split(QLatin1Char('/'));
        if (!parts.isEmpty() && parts.first() == m_name)
            parts.removeFirst();
        parts.removeAll(QString());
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
                // The item was created with this container as its parent, so it is moved to the
                // folder its path names.
                item->setParentContainer(target);
                target->m_children.append(item);
            }
        }
    } catch (...) {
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
    // QDataStream reports a short read through its status and does not throw. Without this test a
    // truncated record could pass with type 0 or an empty path.
    if (stream.status() != QDataStream::Ok)
        throw VYRException(QStringLiteral("The index file is damaged."));
    VYRItem *item = nullptr;
    if (type == VYRItemType::Folder)
        item = new VYRFolder(container, VYRItem::NoInit());
    else if (type == VYRItemType::File)
        item = new VYRFile(container, VYRItem::NoInit());
    else
        return nullptr;
    try {
        // The qualified call bypasses VYRItemContainer::loadRecord(), which would load the
        // folder's own index at once. This way a folder from version 2 on stays unread until it is
        // needed.
        item->VYRItem::loadRecord(stream, version);
    } catch (...) {
        delete item;
        throw;
    }
    if (version < 2 && type == VYRItemType::Folder)
        static_cast<VYRItemContainer *>(item)->setLoaded(true); // its children follow inline
    return item;
}

// On success the ids are noted with the vault and items is untouched. On a refusal it deletes the
// items, empties the list and throws; it also reports the file itself, because the caller's catch
// block is already behind it.
void VYRItemContainer::refuseRepeatedIds(VYRVault *vault, QList<VYRItem *> &items, const QString &path,
                                         unsigned version)
{
    QSet<QUuid> own;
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
        // Noted only once the whole batch has passed, so a refused file adds nothing here.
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

// Searches m_children downwards and passes over unread folders instead of loading them. Only the
// direct children of skip are exempt; the contents of its loaded subfolders still count as a
// repeat.
bool VYRItemContainer::loadedTreeHasId(const QUuid &id, const VYRItemContainer *skip) const
{
    for (VYRItem *c : m_children) {
        if (c->getId() == id && this != skip)
            return true;
        if (c->getType() == VYRItemType::Folder) {
            auto *sub = static_cast<const VYRItemContainer *>(c);
            if (sub->isLoaded() && sub->loadedTreeHasId(id, skip))
                return true;
        }
    }
    return false;
}

// Takes ownership of items and keeps old objects that are unchanged, so pointers to them stay
// valid. With children A, B, C and a file listing A, a changed B and D, the old A stays, the old B
// and C are deleted, and the list becomes A, new B, D.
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
            // An old object can be handed out once only; a second use would put the same pointer
            // in the list twice.
            if (it == byId.constEnd() || reused.at(it.value()))
                continue;
            VYRItem *old = m_children.at(it.value());
            if (*old == *item) {
                reused[it.value()] = true;
                // The freshly read twin is dropped and, as item is a reference, the old object
                // takes its position, so the order of the file is kept.
                deleteSubtree(item, false);
                item = old;
            }
        }
        QList<VYRItem *> rest;
        for (int i = 0; i < m_children.size(); ++i) {
            if (!reused.at(i))
                rest.append(m_children.at(i));
        }
        if (rest.size() != m_children.size())
            setModified_imp();
        // Emptied before the deletions so that the list does not hold pointers to freed items.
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
    // One call covers the whole batch. Reused folders may be loaded already, and those of a
    // version below 2 were marked loaded when created, so neither kind triggers it.
    if (VYRVault *v = unread ? vault() : nullptr)
        v->noteUnreadFolders();
}

// Nothing is taken from the stream here: from version 2 on the children come from the folder's own
// index, and below that they follow as separate records.
void VYRItemContainer::loadRecord(QDataStream &stream, unsigned version)
{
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
    // Done before the record is written, because the record goes into the parent's stream and
    // would otherwise carry outdated values.
    if (isModified() && isLoaded())
        refreshRecordValues();
    VYRItem::saveRecord_imp(stream, version);
    if (version < 2) {
        int failed = 0;
        for (VYRItem *c : qAsConst(m_children))
            failed |= c->saveRecord_imp(stream, version);
        return failed;
    }
    return save_imp();
}

// Takes no lock on this container, so the caller must hold one, as save() and saveRecord_imp() do.
// Returns 0 only if this index and those below it were saved.
int VYRItemContainer::save_imp()
{
    VYRVault *v = vault();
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
        // The early returns above need no undoing, as the flag was still set and the watcher in
        // place. From here on each exit has to add the watcher again, and a failed write must also
        // set the flag.
        v->removeIndexWatcher_imp(index, true);
        v->reportSyncProgress(QCoreApplication::translate("VYRItemContainer", "Updating folder info") + QLatin1Char(' ') + getFullPath_imp());

        QByteArray records;
        int failed = 0;
        {
            QDataStream stream(&records, QIODevice::WriteOnly);
            stream.setVersion(QDataStream::Qt_5_7);
            try {
                // For a child folder from version 2 on, this also runs its save_imp(), so its
                // index is written or staged first. Failures are collected with |= so that one bad
                // child does not keep its siblings from being saved.
                for (VYRItem *c : qAsConst(m_children))
                    failed |= c->saveRecord_imp(stream, version);
                failed |= saveHiddenRecords_imp(stream, version);
            } catch (const VYRException &) {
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
        // Stays WriteFailed if flushNewData() fails: the index is then not written at all.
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
        // The vault is given the old m_index, so this must precede the assignment below.
        if (staged)
            v->stageIndex(temporary, index, m_index);
        m_index = {FileUtils::getModificationTime(written), FileIdentity::of(written), IndexMark::digestOf(records)};
        v->addIndexWatcher_imp(this, index);
        markSizeStale();
        m_plainSize.store(getSize_imp(), std::memory_order_relaxed);
        return failed;
    }
    // An unchanged container is not rewritten, but a changed folder may lie deeper. If only a/b is
    // modified, the call passes through a and writes the index of b alone. This also retries a
    // folder whose own write failed while its parent's succeeded.
    int failed = 0;
    for (VYRItem *c : qAsConst(m_children)) {
        if (c->getType() == VYRItemType::Folder) {
            auto *f = static_cast<VYRItemContainer *>(c);
            VYRItemTryLocker locker(f, false, 20000);
            failed |= f->save_imp();
        }
    }
    if (isLoaded())
        m_plainSize.store(getSize_imp(), std::memory_order_relaxed);
    return failed;
}

// Adds the hidden children after the visible ones. Without them the rewritten index would no
// longer list them, and the next load would lose them.
int VYRItemContainer::saveHiddenRecords_imp(QDataStream &stream, unsigned version)
{
    int failed = 0;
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

// An id whose hex form begins 3fa9 gives idx/3fa9... from version 3 on and 3f/3fa9... below it.
// forWrite selects which format version the vault is asked for, so loading and saving can name
// different files. The result is empty without a vault.
QString VYRItemContainer::getIndexFilePhysicalName(bool forWrite)
{
    VYRVault *v = vault();
    if (!v) {
        VYR_ERROR << "getFullPhysicalFileName failed";
        return QString();
    }
    const unsigned version = v->getFormatVersion(forWrite);
    const QString hex = FileUtils::uuidToHex(m_id);
    const QString folder = version >= 3 ? QStringLiteral("idx") : hex.left(2);
    return QDir::toNativeSeparators(v->fileInVault(folder + QLatin1Char('/') + hex));
}
