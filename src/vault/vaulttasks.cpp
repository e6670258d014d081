/*
 * Keeps a list, under one mutex, of the work running or waiting on item trees, so that a stop can
 * find it, ask it to end and wait until it has. A task goes from Pending to Running to Ended:
 * submit() lists it, a pool thread takes it through execute(), and stopWhere() ends it early if it
 * has not begun. Work enters the same list for a thread of its own. Two thread-local pointers tell
 * a thread which task it is in.
 */
#include "vaulttasks.h"

#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QElapsedTimer>
#include <QThreadPool>

#include <exception>

namespace {
// The task running on this thread, if any.
thread_local const void *t_current = nullptr;
thread_local const std::atomic<bool> *t_stop = nullptr;
} // namespace

VaultTasks *VaultTasks::instance()
{
    // Never destroyed: vaults that go after the statics stop their tasks here.
    static VaultTasks *tasks = new VaultTasks;
    return tasks;
}

void VaultTasks::submit(VYRVault *vault, const TaskPtr &task, const Options &options)
{
    // Filled before the task is listed, since from then on a stop on another thread may read them.
    task->vault = vault;
    task->allVaults = !vault && !options.touchesNoTree;
    task->tag = options.tag;
    task->onStop = options.onStop;
    bool refused = false;
    {
        // An unload stops the vault's tasks, then marks it unloaded: one
        // started after that (on the GUI thread, as the unload) is refused.
        QMutexLocker locker(&m_mutex);
        if (vault && !options.loadsVault && !vault->isLoaded())
            refused = true;
        else
            m_tasks.append(task);
    }
    if (refused) {
        VYR_DEBUG << "no task on the vault" << vault->getName() << "while it is not loaded";
        task->body = nullptr;
        task->done(true);
        return;
    }
    // The lambda shares ownership, so a task dropped from the list still exists when the pool gets
    // to it.
    QThreadPool::globalInstance()->start([this, task] { execute(task); });
}

void VaultTasks::execute(const TaskPtr &task)
{
    {
        QMutexLocker locker(&m_mutex);
        if (task->state != Task::Pending)
            return; // dropped by a stop
        task->state = Task::Running;
    }
    const void *outer = t_current;
    const std::atomic<bool> *outerStop = t_stop;
    t_current = task.get();
    t_stop = &task->stop;
    {
        const VYRItemContainer::WalkGuard walking;
        try {
            task->body();
        } catch (const std::exception &e) {
            VYR_ERROR << "a background task failed:" << e.what();
        } catch (...) {
            VYR_ERROR << "a background task failed";
        }
        // Frees what the function captured while the guard still holds, and before the future is
        // finished.
        task->body = nullptr;
    }
    t_current = outer;
    t_stop = outerStop;
    // Called before the state becomes Ended, so a stop that has waited for the task finds its
    // future finished.
    task->done(false);
    QMutexLocker locker(&m_mutex);
    task->state = Task::Ended;
    m_tasks.removeOne(task);
    m_ended.wakeAll();
}

void VaultTasks::stopWhere(const std::function<bool(const Task &)> &match)
{
    QList<TaskPtr> dropped;
    QList<TaskPtr> running;
    {
        QMutexLocker locker(&m_mutex);
        for (int i = 0; i < m_tasks.size();) {
            const TaskPtr &t = m_tasks.at(i);
            // the stopping task itself goes on (it may still need locks)
            if (!match(*t) || t.get() == t_current) {
                ++i;
                continue;
            }
            t->stop.store(true);
            if (t->state == Task::Pending) {
                // Set under the mutex, this makes execute() return at once when the pool reaches
                // the task.
                t->state = Task::Ended;
                // Copied before removeAt(), because t refers to the list's own element.
                dropped << t;
                m_tasks.removeAt(i);
                continue;
            }
            running << t;
            ++i;
        }
    }
    for (const TaskPtr &t : qAsConst(dropped)) {
        t->body = nullptr;
        t->done(true);
    }
    // Called without the mutex, so onStop may take other locks or call back into this class.
    for (const TaskPtr &t : qAsConst(running)) {
        if (t->onStop)
            t->onStop();
    }
    QElapsedTimer waited;
    waited.start();
    QMutexLocker locker(&m_mutex);
    for (const TaskPtr &t : qAsConst(running)) {
        // wait() releases the mutex so that the task can end. The 5000 ms only space the warnings;
        // the wait itself has no limit.
        while (t->state != Task::Ended) {
            if (!m_ended.wait(&m_mutex, 5000))
                VYR_WARNING << "still waiting for a background task to stop after" << waited.elapsed() << "ms";
        }
    }
}

void VaultTasks::stop(VYRVault *vault)
{
    stopWhere([vault](const Task &t) { return t.vault == vault || t.allVaults; });
}

void VaultTasks::stopAll()
{
    stopWhere([](const Task &t) { return t.vault || t.allVaults; });
}

void VaultTasks::stopTagged(const QString &tag)
{
    stopWhere([tag](const Task &t) { return t.tag == tag; });
}

VaultTasks::Work::Work(VYRVault *vault, const Options &options)
{
    // Taken first: the vault cannot be freed while the walk lasts.
    m_walking = std::make_shared<VYRItemContainer::WalkGuard>();
    auto task = std::make_shared<Task>();
    task->vault = vault;
    task->allVaults = !vault && !options.touchesNoTree;
    task->tag = options.tag;
    task->onStop = options.onStop;
    // Running from the start, as the calling thread does the work itself: a stop can ask and wait,
    // but not drop it.
    task->state = Task::Running;
    VaultTasks *tasks = instance();
    {
        QMutexLocker locker(&tasks->m_mutex);
        if (vault && !options.loadsVault && !vault->isLoaded()) {
            VYR_DEBUG << "no work on the vault" << vault->getName() << "while it is not loaded";
            m_walking.reset();
            return;
        }
        tasks->m_tasks.append(task);
    }
    m_task = task;
    // Kept for a Work made inside another task of this thread; the destructor makes that one
    // current again.
    m_outer = t_current;
    m_outerStop = t_stop;
    t_current = task.get();
    t_stop = &task->stop;
}

VaultTasks::Work::~Work()
{
    if (!m_task)
        return;
    t_current = m_outer;
    t_stop = m_outerStop;
    // The guard goes before end(), which lets a waiting stop go on.
    m_walking.reset();
    instance()->end(m_task);
}

bool VaultTasks::Work::stopped() const
{
    return m_task && m_task->stop.load();
}

void VaultTasks::end(const TaskPtr &task)
{
    QMutexLocker locker(&m_mutex);
    task->state = Task::Ended;
    m_tasks.removeOne(task);
    m_ended.wakeAll();
}

bool VaultTasks::stopRequested()
{
    return t_stop && t_stop->load();
}

int VaultTasks::count(VYRVault *vault) const
{
    QMutexLocker locker(&m_mutex);
    int n = 0;
    for (const TaskPtr &t : m_tasks) {
        // Unlike stop(), a vault's count leaves out the tasks over all vaults: with one of each,
        // count(vault) is 1 and count(nullptr) is 1.
        if (vault ? t->vault == vault : t->allVaults)
            ++n;
    }
    return n;
}
