/*
 * Takes an item lock in the constructor and gives it back in the destructor, so the lock lasts as
 * long as the object.
 */
#include "rwtrylocker.h"

#include "reentrantitemlock.h"
#include "vyrexception.h"
#include "vyrlogging.h"

#include <QThread>

RWTryLocker::RWTryLocker(ReentrantItemLock *lock, bool write, int ms)
    : m_lock(lock), m_locked(false)
{
    if (!m_lock)
        throw VYRException(VYRException::InvalidPointer);
    m_locked = write ? m_lock->tryLockForWrite(ms) : m_lock->tryLockForRead(ms);
    if (!m_locked) {
        VYR_DEBUG << static_cast<void *>(QThread::currentThreadId()) << "failed to get "
                  << (write ? "WRITE" : "READ") << " lock on " << m_lock->name();
        // No destructor runs for a constructor that throws, so a failed try is not unlocked.
        throw VYRException(VYRException::ItemLocked);
    }
}

RWTryLocker::~RWTryLocker()
{
    if (m_locked)
        m_lock->unlock();
}
