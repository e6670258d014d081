#ifndef REENTRANTITEMLOCK_H
#define REENTRANTITEMLOCK_H

#include <QMutex>
#include <QString>
#include <Qt>

#include <atomic>

class QReadWriteLock;
class QRecursiveMutex;

// The lock of one item: a recursive read/write lock whose write owner may
// also take read acquisitions without touching the read/write lock.
class ReentrantItemLock
{
public:
    ReentrantItemLock();
    ~ReentrantItemLock();

    bool tryLockForRead(int ms);
    bool tryLockForWrite(int ms);
    void unlock();
    QString name() const { return QString(); }

    // State for log lines and tests.
    int count() const;
    int nestedReads() const;
    Qt::HANDLE owner() const;

private:
    Q_DISABLE_COPY(ReentrantItemLock)
    // Made on first use: most items of a loaded tree are never locked, and a
    // recursive QReadWriteLock allocates its private part at once.
    QReadWriteLock *rwLock();

    std::atomic<QReadWriteLock *> m_lock{nullptr};
    Qt::HANDLE m_owner = nullptr;
    int m_count = 0;
    int m_nestedReads = 0;
    mutable QMutex m_guard;
};

// The process-wide recursive mutex held by every attempt and every release
// of a VYRItemTryLocker. Made before main, never destroyed.
QRecursiveMutex &vyrGlobalItemMutex();

#endif // REENTRANTITEMLOCK_H
