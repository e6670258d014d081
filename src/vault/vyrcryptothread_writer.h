#ifndef VYRCRYPTOTHREAD_WRITER_H
#define VYRCRYPTOTHREAD_WRITER_H

#include "vyrcryptothread.h"

#include "platformfiles.h"

#include <openssl/crypto.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Writes the pieces handed to it in order, each as one writeBlock call, as
// the job's own loop would. Stops at the first failed write or a cancel.
class VYRCryptoThread::PieceWriter
{
public:
    // Deep enough, and woken in batches, that on a busy PC a thread that
    // waits for its core seldom leaves the other with nothing to do.
    static const int Slots = 32;
    static const int Batch = Slots / 4;
    static const qint64 Page = 4096; // slots start on a page, as a read buffer best does
    static const qint64 WriteBackEvery = 8 << 20;
    using Write = std::function<qint64(int, const char *, qint64)>;

    PieceWriter(const Write &write, int fd, qint64 slotSize, const std::atomic<bool> &cancel)
        : m_write(write)
        , m_fd(fd)
        , m_slotSize((slotSize + Page - 1) / Page * Page)
        , m_cancel(cancel)
        , m_memory(new char[size_t(m_slotSize) * Slots + Page])
        , m_slots(m_memory.get() + (Page - reinterpret_cast<quintptr>(m_memory.get()) % Page) % Page)
        , m_thread([this] { run(); })
    {
    }
    ~PieceWriter()
    {
        stop();
        // the slots held plain text on an extraction
        OPENSSL_cleanse(m_memory.get(), size_t(m_slotSize) * Slots + Page);
    }
    PieceWriter(const PieceWriter &) = delete;
    PieceWriter &operator=(const PieceWriter &) = delete;

    // The next slot to fill, once one is free; nullptr when the writer has
    // stopped (a failed write or a cancel).
    char *freeSlot()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        waitFor(lock, m_room, m_producerWaits, [this] { return m_queued < Slots || m_ended; });
        if (m_ended)
            return nullptr;
        return m_slots + size_t((m_next + m_queued) % Slots) * size_t(m_slotSize);
    }
    // The slot freeSlot() gave, with size bytes to write.
    void queue(qint64 size)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sizes[(m_next + m_queued) % Slots] = size;
        ++m_queued;
        if (m_writerWaits && m_queued >= Batch)
            m_work.notify_one();
    }
    // Waits until every queued piece is written or the writer stopped, and
    // ends the thread; true when all was written.
    bool finish()
    {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // the last pieces, fewer than a batch perhaps
            if (m_writerWaits)
                m_work.notify_one();
            waitFor(lock, m_room, m_producerWaits, [this] { return m_queued == 0 || m_ended; });
        }
        stop();
        return !m_failed;
    }
    qint64 written() const { return m_written.load(std::memory_order_acquire); }
    bool failed() const { return m_failed; }
    // of the failed write, valid once failed()
    qint64 failedSize = 0;
    qint64 failedWrote = 0;
    QString failedText;

private:
    template <typename Ready>
    static void waitFor(std::unique_lock<std::mutex> &lock, std::condition_variable &cv, bool &waits, Ready ready)
    {
        if (ready())
            return;
        // asleep, never spinning: a busy machine has no core to spare for it
        waits = true;
        cv.wait(lock, ready);
        waits = false;
    }
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
            m_work.notify_one();
        }
        if (m_thread.joinable())
            m_thread.join();
    }
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            waitFor(lock, m_work, m_writerWaits, [this] { return m_queued > 0 || m_stop; });
            if (m_stop || m_cancel)
                break;
            const char *data = m_slots + size_t(m_next) * size_t(m_slotSize);
            const qint64 size = m_sizes[m_next];
            lock.unlock();
            const qint64 w = m_write(m_fd, data, size);
            const QString why = w != size ? PlatformFiles::lastErrorText() : QString();
            lock.lock();
            if (w != size) {
                m_failed = true;
                failedSize = size;
                failedWrote = w;
                failedText = why;
                break;
            }
            m_written.fetch_add(size, std::memory_order_release);
            m_next = (m_next + 1) % Slots;
            --m_queued;
            if (m_producerWaits && (Slots - m_queued >= Batch || m_queued == 0))
                m_room.notify_one();
            if (written() - m_writeBackFrom >= WriteBackEvery) {
                // the disk takes the pieces while the next ones are made,
                // not all at the flush after the file; the slot is free
                // before, should the kernel keep this thread a moment
                m_writeBackFrom = written();
                lock.unlock();
                PlatformFiles::startWriteBack(m_fd);
                lock.lock();
            }
        }
        m_ended = true;
        m_room.notify_one();
    }

    const Write &m_write;
    const int m_fd;
    const qint64 m_slotSize;
    const std::atomic<bool> &m_cancel;
    std::unique_ptr<char[]> m_memory;
    char *const m_slots;
    std::mutex m_mutex;
    std::condition_variable m_work; // a piece is queued, or the end
    std::condition_variable m_room; // a slot is free, or the writer ended
    qint64 m_sizes[Slots] = {};
    int m_next = 0; // the slot written next
    // changed under the mutex, also watched without it
    std::atomic<int> m_queued{0}; // slots filled and not yet written
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ended{false};
    bool m_failed = false;
    bool m_writerWaits = false;
    bool m_producerWaits = false;
    std::atomic<qint64> m_written{0};
    qint64 m_writeBackFrom = 0; // writer thread only
    std::thread m_thread; // last: started once everything above is set
};

#endif // VYRCRYPTOTHREAD_WRITER_H
