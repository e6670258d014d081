/*
 * Waits on a thread of its own until a set moment has passed, then emits expired() once and ends.
 */
#include "vyrexpireddate.h"

#include <QMutexLocker>

VYRExpiredDate::VYRExpiredDate(QObject *parent)
    : QThread(parent), expiryDate(QDateTime::currentDateTime())
{
}

VYRExpiredDate::~VYRExpiredDate()
{
    stop();
    wait();
}

void VYRExpiredDate::setDate(const QDateTime &date)
{
    QMutexLocker locker(&m_mutex);
    expiryDate = date;
}

QDateTime VYRExpiredDate::date() const
{
    QMutexLocker locker(&m_mutex);
    return expiryDate;
}

void VYRExpiredDate::stop()
{
    QMutexLocker locker(&m_mutex);
    stopRequested = true;
    m_wake.wakeAll();
}

void VYRExpiredDate::start(QThread::Priority priority)
{
    if (isRunning())
        return;
    {
        QMutexLocker locker(&m_mutex);
        stopRequested = false;
    }
    QThread::start(priority);
}

void VYRExpiredDate::setCheckInterval(int milliseconds)
{
    m_checkInterval = qMax(1, milliseconds);
}

void VYRExpiredDate::run()
{
    QMutexLocker locker(&m_mutex);
    while (!stopRequested) {
        // A moment equal to the current time has not passed yet.
        if (expiryDate < QDateTime::currentDateTime()) {
            // Released first, so that a directly connected slot can call setDate(), date() or
            // stop() without a deadlock.
            locker.unlock();
            emit expired();
            return;
        }
        // The wait gives up the mutex while it sleeps, which lets setDate() and stop() in.
        m_wake.wait(&m_mutex, static_cast<unsigned long>(m_checkInterval));
    }
}
