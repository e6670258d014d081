#ifndef UNUSABLEFILES_H
#define UNUSABLEFILES_H

// Files and folders a program cannot use as it expects, for the tests of
// what it does then.

#include <QString>

#include <atomic>
#include <memory>

class QThread;

namespace TestSupport {

// Makes a folder unwritable, for root too (immutable); false when that
// cannot be done here. Undone with on = false.
bool makeUnwritable(const QString &folder, bool on);

// Frees a reader still blocked opening the FIFO after graceMs (by opening
// it for writing), so that a start that would wait for ever ends and the
// test can fail on released().
class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QString &fifo, int graceMs = 10000);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;
    // Ends the watch: whether a reader had been waiting.
    bool released();

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_released{false};
    std::unique_ptr<QThread> m_thread;
};

} // namespace TestSupport

#endif
