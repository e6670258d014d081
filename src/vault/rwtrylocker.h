#ifndef RWTRYLOCKER_H
#define RWTRYLOCKER_H

class ReentrantItemLock;

// One timed try on an item lock; throws VYRException 13 when it fails.
// Serves the ancestor and child tests of VYRItemTryLocker.
class RWTryLocker
{
public:
    RWTryLocker(ReentrantItemLock *lock, bool write, int ms);
    ~RWTryLocker();
    bool isLocked() const { return m_locked; }

private:
    RWTryLocker(const RWTryLocker &) = delete;
    RWTryLocker &operator=(const RWTryLocker &) = delete;

    ReentrantItemLock *m_lock;
    bool m_locked;
};

#endif // RWTRYLOCKER_H
