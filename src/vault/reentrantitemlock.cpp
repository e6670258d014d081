/*
 * Wraps a recursive QReadWriteLock so that the thread holding it for writing can also read, which
 * the Qt lock alone does not grant. The owner and both counts change under m_guard, while waiting
 * for the real lock happens outside it, so that a waiting thread does not stop the holder from
 * unlocking.
 */
#include "reentrantitemlock.h"

#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QThread>

namespace {
// Constructed during static initialisation and deliberately leaked, so that
// item locks released by other static destructors still find it.
QRecursiveMutex *const g_itemMutex = new QRecursiveMutex;
} // namespace

QRecursiveMutex &vyrGlobalItemMutex()
{
    return *g_itemMutex;
}

ReentrantItemLock::ReentrantItemLock() = default;

ReentrantItemLock::~ReentrantItemLock()
{
    delete m_lock.load(std::memory_order_acquire);
}

QReadWriteLock *ReentrantItemLock::rwLock()
{
    QReadWriteLock *lock = m_lock.load(std::memory_order_acquire);
    if (lock)
        return lock;
    // Recursive mode lets a thread repeat a read or write lock it already holds.
    auto *made = new QReadWriteLock(QReadWriteLock::Recursive);
    if (m_lock.compare_exchange_strong(lock, made, std::memory_order_acq_rel))
        return made;
    delete made; // another thread was first; lock holds its object
    return lock;
}

bool ReentrantItemLock::tryLockForRead(int ms)
{
    const Qt::HANDLE self = QThread::currentThreadId();
    {
        QMutexLocker guard(&m_guard);
        // Without this branch the write owner would wait in vain for its own lock.
        if (m_owner && m_owner == self) {
            ++m_count;
            ++m_nestedReads;
            return true;
        }
    }
    if (!rwLock()->tryLockForRead(ms))
        return false;
    QMutexLocker guard(&m_guard);
    ++m_count;
    return true;
}

bool ReentrantItemLock::tryLockForWrite(int ms)
{
    // A thread that holds only a read lock cannot upgrade it: this try fails.
    const bool ok = rwLock()->tryLockForWrite(ms);
    if (ok) {
        QMutexLocker guard(&m_guard);
        ++m_count;
        m_owner = QThread::currentThreadId();
    }
    return ok;
}

// Counted reads are paid back first: after write, read, unlock, unlock the count went 1, 2, 1, 0,
// and only the second unlock releases the real lock.
void ReentrantItemLock::unlock()
{
    bool nested = false;
    {
        QMutexLocker guard(&m_guard);
        if (m_nestedReads > 0) {
            --m_nestedReads;
            nested = true;
        }
        --m_count;
        if (m_count == 0)
            m_owner = nullptr;
    }
    if (!nested)
        rwLock()->unlock();
}

int ReentrantItemLock::count() const
{
    QMutexLocker guard(&m_guard);
    return m_count;
}

int ReentrantItemLock::nestedReads() const
{
    QMutexLocker guard(&m_guard);
    return m_nestedReads;
}

Qt::HANDLE ReentrantItemLock::owner() const
{
    QMutexLocker guard(&m_guard);
    return m_owner;
}
