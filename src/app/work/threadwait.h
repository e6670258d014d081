#ifndef THREADWAIT_H
#define THREADWAIT_H

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <functional>
#include <memory>

// Runs work that touches no item (a listing of PC folders, thousands of
// paths) on a thread of its own while this thread keeps running its events,
// so that the window paints meanwhile; returns once the work has ended.
// With ExcludeUserInputEvents the user's input waits. Header only.
class ThreadWait
{
public:
    static void run(const std::function<void()> &work,
                    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents)
    {
        std::unique_ptr<QThread> thread(QThread::create(work));
        thread->start();
        // Waiting on the thread, not in an event loop: held-back input would
        // wake a loop at once and keep this thread spinning.
        while (!thread->wait(10))
            QCoreApplication::processEvents(flags);
    }
};

#endif // THREADWAIT_H
