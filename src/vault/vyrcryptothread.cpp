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

VYRCryptoThread::QueuedFile VYRCryptoThread::fields() const
{
    QueuedFile f;
    f.function = function;
    f.entry = entry;
    f.targetContainerPath = targetContainerPath;
    f.targetFolder = targetFolder;
    f.date = date;
    f.overwrite = overwrite;
    return f;
}

void VYRCryptoThread::startFile()
{
    QMutexLocker lock(&m_mutex);
    if (m_started == m_taken) {
        // a new run of the job: what the last one was asked or gave is over
        cancel = false;
        result = 0;
        m_halted = false;
    }
    m_queue.append(fields());
    m_jobThread = true;
    ++m_started;
    if (isRunning())
        m_wake.wakeAll();
    else
        start(QThread::InheritPriority);
}

int VYRCryptoThread::dropQueued()
{
    QMutexLocker lock(&m_mutex);
    const int dropped = m_queue.size();
    m_queue.clear();
    m_started -= quint64(dropped);
    m_halted = false;
    m_idle.wakeAll();
    return dropped;
}

int VYRCryptoThread::waitForFile()
{
    if (m_taken == m_started)
        return result; // nothing queued: the last result again
    if (takeNeverBegun())
        return result;
    // What a file emitted is posted before it counts as finished, its
    // fileFinished last, so delivering the posted events delivers it all.
    if (m_delivered == m_taken && waitBriefly())
        QCoreApplication::sendPostedEvents();
    if (m_delivered == m_taken) {
        QEventLoop loop;
        QEventLoop *outer = m_waitLoop;
        m_waitLoop = &loop;
        loop.exec();
        m_waitLoop = outer;
        m_loopRan.start();
    }
    if (m_delivered == m_taken) {
        // QCoreApplication::exit() ended the loop, and no later loop runs:
        // the program is ending. The file is cut short and its own result
        // returned once it has ended, never the one of the file before.
        cancel = true;
        while (m_delivered == m_taken) {
            if (takeNeverBegun())
                return result;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
        }
    }
    QMutexLocker lock(&m_mutex);
    result = m_results.takeFirst();
    ++m_taken;
    return result;
}

bool VYRCryptoThread::takeNeverBegun()
{
    QMutexLocker lock(&m_mutex);
    if (!m_halted || m_begun != m_taken || m_queue.isEmpty())
        return false;
    m_queue.removeFirst();
    --m_started;
    result = VYRException::Cancelled;
    return true;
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
    // Woken once a few of the files queued have ended, not for each: every
    // wake-up costs the job's thread a system call and the machine a switch.
    m_wantFinished = qMin(m_taken + WakeEvery, m_started);
    bool ended = true;
    while (m_finished < m_wantFinished && !(m_halted && m_begun == m_finished)) {
        if (!m_done.wait(&m_mutex, deadline)) {
            ended = false;
            break;
        }
    }
    m_wantFinished = 0;
    return ended || m_finished > m_taken;
}

void VYRCryptoThread::onFileFinished()
{
    ++m_delivered;
    if (m_waitLoop && m_delivered > m_taken)
        m_waitLoop->quit();
}

int VYRCryptoThread::endJob()
{
    {
        // files queued and not begun never run
        QMutexLocker lock(&m_mutex);
        m_started -= quint64(m_queue.size());
        m_queue.clear();
        m_stop = true;
        m_wake.wakeAll();
    }
    wait();
    // The results no one took are over with the job: what the files posted
    // is delivered, so that no late one counts for a file of the next job.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    {
        QMutexLocker lock(&m_mutex);
        m_results.clear();
        m_taken = m_delivered = m_started;
    }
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
        m_halted = false;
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
    // the file under way ends, and one due to begin begins cancelled and ends at once
    while (m_running || (!m_queue.isEmpty() && !m_halted && isRunning()))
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
    if (!m_jobThread) {
        lock.unlock();
        cancel = false;
        m_file = fields();
        result = runFile();
        // one file per thread: nothing stays open for a later one
        m_tree.setRoot(QString());
        return;
    }
    for (;;) {
        while ((m_queue.isEmpty() || m_halted) && !m_stop)
            m_wake.wait(&m_mutex);
        if (m_queue.isEmpty() || m_halted)
            return;
        m_file = m_queue.takeFirst();
        ++m_begun;
        m_running = true;
        lock.unlock();
        // a file due after a cancel begins cancelled and ends at once
        const int r = cancel ? int(VYRException::Cancelled) : runFile();
        lock.relock();
        m_running = false;
        m_results.append(r);
        // nothing more begins until the caller has answered this result
        if (r != 0 || cancel)
            m_halted = true;
        m_idle.wakeAll();
        lock.unlock();
        emit fileFinished(r);
        lock.relock();
        ++m_finished;
        if (m_finished >= m_wantFinished || m_halted || m_queue.isEmpty())
            m_done.wakeAll();
    }
}

int VYRCryptoThread::runFile()
{
    int r = 0;
    replacing = false;
    try {
        if (m_file.function == 0)
            r = runEncrypt();
        else if (m_file.function == 1)
            r = runDecrypt();
        else
            VYR_ERROR << "unknown crypto function:" << m_file.function;
    } catch (const VYRException &e) {
        VYR_ERROR << "crypto job failed:" << e.what();
        // a lock wait given up because the job was stopped
        r = e.code() == VYRException::ItemLocked && cancel ? int(VYRException::Cancelled) : e.code();
    } catch (const std::bad_alloc &) {
        VYR_ERROR << "crypto job out of memory";
        r = VYRException::GeneralError;
    }
    return r;
}
