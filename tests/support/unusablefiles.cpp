/*
 * Creates obstacles in the file system for tests: a folder that refuses new files, and a thread
 * that unblocks a reader stuck on a FIFO. The folder is restricted by permissions first, and made
 * immutable only if a probe file can still be created. The watchdog thread and its owner share two
 * atomic flags, one that stops the thread and one that records a reader it found.
 */
#include "unusablefiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

namespace TestSupport {

bool makeUnwritable(const QString &folder, bool on)
{
    QFile::setPermissions(folder, on ? QFile::ReadOwner | QFile::ExeOwner
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!on) {
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
        return true;
    }
    // Root ignores the permission bits, so only trying to create a file shows whether they
    // suffice.
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) != 0)
        return false;
    return !QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
}

FifoWatchdog::FifoWatchdog(const QString &fifo, int graceMs)
{
    const QByteArray native = QFile::encodeName(fifo);
    m_thread.reset(QThread::create([this, native, graceMs] {
        QElapsedTimer t;
        t.start();
        while (!m_stop && t.elapsed() < graceMs)
            QThread::msleep(20);
        // A writer that opens without blocking succeeds only while a reader waits.
        while (!m_stop) {
            const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_released = true;
                ::close(fd);
            }
            QThread::msleep(20);
        }
    }));
    m_thread->start();
}

FifoWatchdog::~FifoWatchdog()
{
    released();
}

bool FifoWatchdog::released()
{
    m_stop = true;
    if (m_thread)
        m_thread->wait();
    return m_released;
}

} // namespace TestSupport
