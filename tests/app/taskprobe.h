#ifndef TASKPROBE_H
#define TASKPROBE_H

#include "vaulttasks.h"
#include "vyrvault.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QThread>

#include <atomic>
#include <memory>

// A task of the vault as the window starts them: it runs until its stop is
// asked (at most 20 s) and notes whether it saw the vault unloaded while it
// ran. Its future says whether the stop came.
struct TaskProbe
{
    std::shared_ptr<std::atomic<bool>> begun = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> sawUnloaded = std::make_shared<std::atomic<bool>>(false);
    QFuture<bool> future;

    explicit TaskProbe(VYRVault *vault)
    {
        future = VaultTasks::instance()->run(
            vault, [vault, b = begun, seen = sawUnloaded](const std::atomic<bool> &stop) {
                *b = true;
                QElapsedTimer t;
                t.start();
                while (!stop.load() && t.elapsed() < 20000) {
                    // the task's walk guard keeps the object: a released vault is parked
                    if (!vault->isLoaded())
                        *seen = true;
                    QThread::msleep(1);
                }
                return stop.load();
            });
    }
};

#endif // TASKPROBE_H
