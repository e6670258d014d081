#ifndef FILEWORK_H
#define FILEWORK_H

#include <functional>

class QThreadPool;

// The pool of the file work that nobody waits for: delayed removals, wipes,
// the attribute changes of a vault folder. It is bounded by a small multiple
// of the cores, apart from Qt's global pool, whose tasks wait on item locks
// and may run by the hundred: a command over thousands of items queues its
// removals here instead of starting a thread for each.
class FileWork
{
public:
    static void start(std::function<void()> task);
    // Waits until every task started so far has run; false on time-out.
    static bool waitForDone(int msecs = -1);
    static int maxThreads();
    static QThreadPool *pool();
};

#endif // FILEWORK_H
