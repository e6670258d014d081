#include "filework.h"

#include <QThread>
#include <QThreadPool>

namespace {
struct BoundedPool
{
    BoundedPool() { pool.setMaxThreadCount(qMax(2, 2 * QThread::idealThreadCount())); }
    // The pool's own destructor waits for what is queued: a wipe started
    // just before the program ends still runs.
    QThreadPool pool;
};
} // namespace

QThreadPool *FileWork::pool()
{
    static BoundedPool bounded;
    return &bounded.pool;
}

void FileWork::start(std::function<void()> task)
{
    pool()->start(std::move(task));
}

bool FileWork::waitForDone(int msecs)
{
    return pool()->waitForDone(msecs);
}

int FileWork::maxThreads()
{
    return pool()->maxThreadCount();
}
