#include "vyrcryptothread.h"

#include "vyrexception.h"
#include "vyrlogging.h"
#include "vyrvault.h"
#include "platformfiles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <openssl/crypto.h>

#include <new>

VYRCryptoThread::VYRCryptoThread()
{
    writeBlock = [](int fd, const char *data, qint64 size) { return PlatformFiles::writeAll(fd, data, size); };
    freeDisk = FreeDiskQuery();
    volumeDevice = [](const QString &path, quint64 *device) { return PlatformFiles::deviceOf(path, device); };
    largeFileFlag = [](VYRVault *v) { return v->getFileSystemType(); };
    connect(this, &VYRCryptoThread::fileFinished, this, &VYRCryptoThread::onFileFinished, Qt::QueuedConnection);
}

VYRCryptoThread::~VYRCryptoThread()
{
    cancel = true;
    if (endJob() != 0)
        VYR_ERROR << "the extracted files of a job could not be flushed";
}

void VYRCryptoThread::startFile()
{
    QMutexLocker lock(&m_mutex);
    cancel = false;
    result = 0;
    m_pending = true;
    m_busy = true;
    m_jobThread = true;
    ++m_started;
    if (isRunning())
        m_wake.wakeAll();
    else
        start(QThread::InheritPriority);
}

int VYRCryptoThread::waitForFile()
{
    // What the file emitted is posted before it counts as finished, its
    // fileFinished last, so delivering the posted events delivers it all.
    if (m_delivered != m_started && waitBriefly())
        QCoreApplication::sendPostedEvents();
    if (m_delivered != m_started) {
        QEventLoop loop;
        QEventLoop *outer = m_waitLoop;
        m_waitLoop = &loop;
        loop.exec();
        m_waitLoop = outer;
        m_loopRan.start();
    }
    if (m_delivered != m_started) {
        // QCoreApplication::exit() ended the loop, and no later loop runs:
        // the program is ending. The file is cut short and its own result
        // returned once it has ended, never the one of the file before.
        cancel = true;
        while (m_delivered != m_started)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
    return result;
}

bool VYRCryptoThread::waitBriefly()
{
    // A small file ends sooner than one pass of the event loop takes, so it
    // is waited for directly; the loop still runs at least every LoopEveryMs,
    // and a file that takes longer than a moment is waited for in the loop,
    // which then delivers its progress as it comes.
    const int LoopEveryMs = 10;
    const int MomentMs = 2;
    if (!m_loopRan.isValid() || m_loopRan.hasExpired(LoopEveryMs))
        return false;
    // Asleep on the condition, never spinning: on a busy machine a waiter
    // that spins takes the core the job's thread needs.
    QDeadlineTimer deadline(MomentMs);
    QMutexLocker lock(&m_mutex);
    while (m_finished != m_started) {
        if (!m_done.wait(&m_mutex, deadline))
            return false;
    }
    return true;
}

void VYRCryptoThread::onFileFinished()
{
    ++m_delivered;
    if (m_waitLoop && m_delivered == m_started)
        m_waitLoop->quit();
}

int VYRCryptoThread::endJob()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    wait();
    // the thread has ended: its open folders can go, and the plain text of
    // the last piece with them
    m_tree.setRoot(QString());
    if (!m_buffer.isEmpty())
        OPENSSL_cleanse(m_buffer.data(), size_t(m_buffer.size()));
    QStringList replaced;
    {
        QMutexLocker lock(&m_mutex);
        m_stop = false;
        m_jobThread = false;
        replaced.swap(m_replaced);
    }
    if (replaced.isEmpty() || PlatformFiles::syncFiles(replaced))
        return 0;
    VYR_ERROR << "cannot flush extracted files:" << PlatformFiles::lastErrorText();
    return VYRException::WriteError;
}

void VYRCryptoThread::progress_canceled()
{
    cancel = true;
    if (QThread::currentThread() == this)
        return;
    QMutexLocker lock(&m_mutex);
    while (m_busy)
        m_idle.wait(&m_mutex);
    const bool perFile = !m_jobThread;
    lock.unlock();
    // a job started with start(): its one file ends with the thread
    if (perFile)
        wait();
}

void VYRCryptoThread::run()
{
    QMutexLocker lock(&m_mutex);
    if (!m_pending) {
        lock.unlock();
        cancel = false;
        runFile();
        // one file per thread: nothing stays open for a later one
        m_tree.setRoot(QString());
        return;
    }
    for (;;) {
        while (!m_pending && !m_stop)
            m_wake.wait(&m_mutex);
        if (!m_pending)
            return;
        m_pending = false;
        lock.unlock();
        const int r = runFile();
        lock.relock();
        m_busy = false;
        m_idle.wakeAll();
        lock.unlock();
        emit fileFinished(r);
        lock.relock();
        ++m_finished;
        m_done.wakeAll();
    }
}

int VYRCryptoThread::runFile()
{
    result = 0;
    replacing = false;
    try {
        if (function == 0)
            result = runEncrypt();
        else if (function == 1)
            result = runDecrypt();
        else
            VYR_ERROR << "unknown crypto function:" << function;
    } catch (const VYRException &e) {
        VYR_ERROR << "crypto job failed:" << e.what();
        // a lock wait given up because the job was stopped
        result = e.code() == VYRException::ItemLocked && cancel ? int(VYRException::Cancelled) : e.code();
    } catch (const std::bad_alloc &) {
        VYR_ERROR << "crypto job out of memory";
        result = VYRException::GeneralError;
    }
    return result;
}
