/*
 * Holds the scoped item lock and what the nodes of the tree have in common: name, id, sizes,
 * dates, hash and the link to the parent. The _imp methods here take no lock, so they can be
 * called while one is held; getFullPath, getVaultPath and setName lock first and then call them.
 * Paths, the search for the vault and the spreading of dates and stale marks all follow m_parent
 * upwards until it is null. Records are a plain sequence of fields without names, so the writer
 * and the loader must keep the same order.
 */
#include "vyritem.h"

#include "rwtrylocker.h"
#include "vaulttasks.h"
#include "vyrexception.h"
#include "vyrhash.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QRecursiveMutex>
#include <QThread>

// ---------------------------------------------------------------- locker

VYRItemTryLocker::VYRItemTryLocker(VYRItem *item, bool write, int timeoutMs, bool lockChildren)
    : m_item(item), m_lock(item ? item->itemLock() : nullptr), m_locked(false), m_ok(false)
{
    if (!m_item)
        throw VYRException(VYRException::InvalidPointer);

    QElapsedTimer clock;
    clock.start();
    // Each pass takes the global mutex, tries everything at once and lets the mutex go before
    // sleeping, so no partly taken lock is kept between attempts.
    for (;;) {
        {
            // Tries that do not wait: the global mutex is held meanwhile, and a
            // try that waited would hold up every other thread's locking and
            // unlocking for that long (the GUI stalled through a whole save).
            QMutexLocker global(&vyrGlobalItemMutex());
            m_locked = write ? m_lock->tryLockForWrite(0) : m_lock->tryLockForRead(0);
            if (m_locked) {
                try {
                    // The ancestors are tested for reading even when a write lock is wanted:
                    // another thread that only reads a parent does not stand in the way.
                    bool busy = m_item->tryLockAncestors(false, 0);
                    if (!busy && lockChildren)
                        busy = m_item->isBusy(write, 0);
                    m_ok = !busy;
                    if (!m_ok) {
                        m_lock->unlock();
                        m_locked = false;
                    }
                } catch (const VYRException &e) {
                    // The item's own lock is given back whatever the exception says. ItemLocked
                    // only means busy and leads to another attempt; other codes go to the caller.
                    m_lock->unlock();
                    m_locked = false;
                    m_ok = false;
                    VYR_DEBUG << "Waiting for VYRItem to unlock.";
                    if (e.code() != VYRException::ItemLocked)
                        throw VYRException(e);
                }
            }
        }
        if (m_locked && m_ok)
            return;
        QThread::msleep(5);
        // Tested after an attempt, so a time-out of 0 still gets one try.
        if (timeoutMs != -1 && clock.elapsed() >= timeoutMs)
            break;
        // A background task whose stop was asked gives up: the stopping
        // thread may hold this lock while it waits for the task.
        if (VaultTasks::stopRequested())
            break;
    }
    VYR_DEBUG << static_cast<void *>(QThread::currentThreadId()) << "Lock timeout  on " << m_lock->name();
    // Reached on a requested stop as well, with the same code as a time-out. The destructor does
    // not run after this throw; nothing needs releasing because each failed attempt has unlocked
    // already.
    throw VYRException(VYRException::ItemLocked);
}

VYRItemTryLocker::~VYRItemTryLocker()
{
    // Unlocking takes the global mutex too, so lock states do not change in the middle of another
    // thread's attempt.
    QMutexLocker global(&vyrGlobalItemMutex());
    if (m_locked) {
        m_lock->unlock();
        m_locked = false;
    }
}

// ---------------------------------------------------------------- item

VYRItem::VYRItem(const QString &name)
    : m_name(name), m_id(QUuid::createUuid())
{
    const QDateTime now = QDateTime::currentDateTime();
    m_created = now;
    m_modified = now;
}

VYRItem::VYRItem(const QString &name, NoInit)
    : m_name(name)
{
}

VYRItem::~VYRItem() = default;

qint64 VYRItem::getSize()
{
    return m_plainSize.load(std::memory_order_relaxed);
}

qint64 VYRItem::getSize_imp()
{
    return m_plainSize.load(std::memory_order_relaxed);
}

qint64 VYRItem::getSizeOnDisk()
{
    return m_sizeOnDisk;
}

qint64 VYRItem::getSizeOnDisk_imp()
{
    return m_sizeOnDisk;
}

quint32 VYRItem::getHash()
{
    // A stored 0 stands for "not computed", as after loading a record older than version 3.
    if (storedHash() == 0)
        computeHash();
    return storedHash();
}

void VYRItem::computeHash()
{
    setStoredHash(VYRHash::item(m_name, m_plainSize.load(std::memory_order_relaxed), m_modified));
}

QString VYRItem::getPath()
{
    // Takes no lock, unlike getFullPath.
    return getFullPath_imp();
}

QString VYRItem::getFullPath()
{
    VYRItemTryLocker locker(this, false, 20000);
    return getFullPath_imp();
}

QString VYRItem::getFullPath_imp()
{
    if (!m_parent)
        return m_name;
    QString p = m_parent->getFullPath_imp();
    // An unnamed root adds no leading slash: parent "" and name "a" give "a", parent "docs" gives
    // "docs/a". getVaultPath_imp puts the slash in either case.
    if (!p.isEmpty())
        p += QLatin1Char('/');
    return p + m_name;
}

QString VYRItem::getVaultPath()
{
    VYRItemTryLocker locker(this, false, 20000);
    return getVaultPath_imp();
}

QString VYRItem::getVaultPath_imp()
{
    if (!m_parent)
        return m_name;
    return m_parent->getVaultPath_imp() + QLatin1Char('/') + m_name;
}

bool VYRItem::isBusy(bool write, int ms)
{
    // A lock held elsewhere shows as an exception from RWTryLocker, not as a return value of true.
    RWTryLocker test(&m_lock, write, ms);
    return false;
}

int VYRItem::saveRecord(QDataStream &stream, unsigned version)
{
    return saveRecord_imp(stream, version);
}

int VYRItem::saveRecord_imp(QDataStream &stream, unsigned version)
{
    // Skipping the record is not a failure, hence 0. The acquire pairs with the release in
    // setIncomplete.
    if (m_incomplete.load(std::memory_order_acquire))
        return 0;
    // Type and parent path come first because createItemFromArchive reads them to choose the
    // class; loadRecord starts at the name.
    stream << qint32(getType()) << getParentPath() << m_name << m_id
           << qint64(m_plainSize.load(std::memory_order_relaxed)) << qint64(m_sizeOnDisk) << m_created
           << m_modified;
    if (version >= 3)
        stream << qint32(storedHash());
    return 0;
}

void VYRItem::loadRecord(QDataStream &stream, unsigned version)
{
    QString name;
    QUuid id;
    qint64 plain = 0, onDisk = 0;
    QDateTime created, modified;
    // Read into locals, so a short stream or a bad name throws with the item unchanged.
    stream >> name >> id >> plain >> onDisk >> created >> modified;
    qint32 hash = 0;
    if (version >= 3)
        stream >> hash;
    if (stream.status() != QDataStream::Ok)
        throw VYRException(QStringLiteral("The index file is damaged."));
    if (!isStorableName(name))
        throw VYRException(QStringLiteral("Invalid item name in archive."));
    m_name = name;
    m_id = id;
    m_plainSize.store(plain, std::memory_order_relaxed);
    m_sizeOnDisk = onDisk;
    m_created = created;
    m_modified = modified;
    setStoredHash(quint32(hash));
}

QString VYRItem::getParentPath()
{
    return m_parent ? m_parent->getFullPath_imp() : QString();
}

int VYRItem::getVault(VYRVault **vault)
{
    // Starts at the item itself, so a vault finds itself.
    for (VYRItem *i = this; i; i = i->m_parent) {
        if (i->getType() == VYRItemType::Vault) {
            if (vault)
                *vault = static_cast<VYRVault *>(i);
            return 0;
        }
    }
    return 1;
}

VYRVault *VYRItem::vault()
{
    VYRVault *v = nullptr;
    return getVault(&v) == 0 ? v : nullptr;
}

bool VYRItem::hasIdOf(const QUuid &id)
{
    if (m_id == id)
        return true;
    VYRVault *v = vault();
    return v && v->currentIdOf(id) == m_id;
}

void VYRItem::setName(const QString &name)
{
    // Checked before locking: a bad name fails without waiting.
    requireStorableName(name);
    VYRItemTryLocker locker(this, true, 20000);
    setName_imp(name);
}

void VYRItem::setName_imp(const QString &name)
{
    const QString old = m_name;
    m_name = name;
    // Told after the change and given the old name, which the item no longer carries.
    if (m_parent)
        m_parent->childRenamed(this, old);
}

void VYRItem::setDateCreated(const QDateTime &date)
{
    m_created = date;
    // Raises the ancestors' dates only while they are earlier, and stops at the first that is not.
    // The item's own date is set in either case.
    for (VYRItem *p = m_parent; p && p->m_created < date; p = p->m_parent)
        p->m_created = date;
}

void VYRItem::setDateModified(const QDateTime &date)
{
    // Dates only move forward: one no later than the item's own changes nothing, and the climb
    // ends at the first ancestor already as late.
    for (VYRItem *i = this; i && date > i->m_modified; i = i->m_parent)
        i->m_modified = date;
}

void VYRItem::markSizeStale()
{
    for (VYRItem *i = this; i; i = i->m_parent)
        i->m_sizeStale.store(true, std::memory_order_relaxed);
}

bool VYRItem::operator==(const VYRItem &other) const
{
    // The hash is left out. adoptChildren uses this comparison to decide whether an item in memory
    // still matches its record.
    return getType() == other.getType() && m_name == other.m_name && m_id == other.m_id
        && m_plainSize.load(std::memory_order_relaxed) == other.m_plainSize.load(std::memory_order_relaxed)
        && m_sizeOnDisk == other.m_sizeOnDisk && m_created == other.m_created
        && m_modified == other.m_modified;
}

bool VYRItem::tryLockAncestors(bool write, int ms)
{
    RWTryLocker test(&m_lock, write, ms);
    if (m_parent)
        m_parent->tryLockAncestors(write, ms);
    return false;
}

void VYRItem::requireStorableName(const QString &name)
{
    if (isStorableName(name))
        return;
    VYR_ERROR << "refused the item name" << name;
    throw VYRException(QCoreApplication::translate("MainWindowClass", "Invalid item name."));
}

bool VYRItem::isStorableName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // A slash would split the name into two steps in the paths built by getFullPath_imp.
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c.unicode() == 0)
            return false;
    }
    return true;
}
