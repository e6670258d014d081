/*
 * Keeps the record of item ids that decides whether a data file can still be needed. Loads and
 * replacements feed the id tables, which share m_loadedIdsMutex, and dataStillNamed() combines
 * them with a walk of the tree and a check of the indexes outside it. Reading the unread folders
 * comes first there, because the table of shared ids is complete only after it.
 */
#include "vyrvault.h"

#include "vyrexception.h"
#include "vyrlogging.h"

#include <QFileInfo>
#include <QMutexLocker>

// ---------------------------------------------------------------- ids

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

// Follows the replacements one by one: with A to B and B to C noted, A gives C after two steps. An
// id that was never replaced comes back unchanged.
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
        // The entry is created even when outsideIndex is empty; the id then counts as shared and
        // dataStillNamed() searches the tree alone for it.
        QStringList &paths = m_sharedIds[id];
        if (!outsideIndex.isEmpty() && !paths.contains(outsideIndex))
            paths.append(outsideIndex);
    }
}

bool VYRVault::dataStillNamed(const VYRItem *file)
{
    if (!m_treeRead.load()) {
        readWholeTree(this);
        // Set after the walk, so that a load within it that calls noteUnreadFolders() does not
        // leave the flag cleared.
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
        // Copied so that the mutex is free again before the tree walk and the index checks, which
        // take other locks.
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
        // The exclusion compares pointers, not ids, so a second entry with the same id still
        // counts.
        if (i != except && i->getType() == VYRItemType::File && i->getId() == id)
            return true;
        auto *sub = qobject_cast<VYRItemContainer *>(i);
        if (sub && sub->isLoaded() && treeNamesId(sub, id, except))
            return true;
    }
    // Hidden folders are no longer among the children, but their entries still name data files.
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
        // An unwatched path gives null and counts as outside the tree, which keeps the data file.
        c = m_watchedIndexes.value(path);
    }
    // never read: its entries are not in the tree
    if (!c || !c->isLoaded())
        return true;
    // Every container up to the vault must be listed by its parent; one broken link puts the index
    // outside. For the vault's own index the loop does not run.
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

QList<QUuid> VYRVault::idsNamedElsewhere()
{
    QMutexLocker lock(&m_loadedIdsMutex);
    QList<QUuid> ids = m_sharedIds.keys();
    // A chain A to B to C adds B twice, so the list may hold duplicates.
    for (auto it = m_replacedIds.constBegin(); it != m_replacedIds.constEnd(); ++it)
        ids << it.key() << it.value();
    return ids;
}
