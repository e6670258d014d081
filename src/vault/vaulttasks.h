#ifndef VAULTTASKS_H
#define VAULTTASKS_H

#include <QFuture>
#include <QFutureInterface>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>

class VYRVault;

// How a task of VaultTasks is started.
struct VaultTaskOptions
{
    // Called on the stopping thread when a stop finds the task running.
    std::function<void()> onStop;
    // stopTagged() finds the task by it.
    QString tag;
    // The vault's load: may run while the vault is not loaded.
    bool loadsVault = false;
    // Started without a vault and touching no tree: no vault's stop
    // nor stopAll() drops it.
    bool touchesNoTree = false;
};

// The one way work on the item trees is started off the GUI thread. Each
// task runs in the global pool under a VYRItemContainer::WalkGuard for its
// whole run (an item taken out of a tree meanwhile is parked, never freed
// under it) and can be stopped and waited for before a tree goes.
//
// A task belongs to one vault, or, started with no vault, to all of them
// (the search build walks every tree and loads what is not loaded): the
// stop of any vault stops those too. A task that touches no tree (the
// emptying of the search index) is only found by its tag.
//
// A stop asks: it sets the task's stop flag (the function may take it as
// its argument and poll it) and calls the task's onStop; tasks not begun
// are dropped (their futures end cancelled, they never run); it then waits
// for those running; an item lock a stopped task waits for gives up
// (ItemLocked), so the stopping thread may hold one. A task stopping its
// own vault is neither asked to stop nor waited for.
//
// A task for a vault that is not loaded is refused (its future ends
// cancelled at once), unless it is the vault's load: nothing loads a tree
// again after its unload stopped the vault's tasks.
class VaultTasks
{
    struct Task;

public:
    using Options = VaultTaskOptions;

    static VaultTasks *instance();

    // fn is called as fn(const std::atomic<bool> &stop) or fn(); the future
    // gets its result. A task that throws is logged and has no result.
    template <typename F>
    auto run(VYRVault *vault, F fn, const Options &options = Options());

    // The tasks of the vault and those over all vaults.
    void stop(VYRVault *vault);
    // Every task except those that touch no tree.
    void stopAll();
    void stopTagged(const QString &tag);
    // Inside a task: whether its stop was asked (false elsewhere).
    static bool stopRequested();

    // Work on a vault's tree on a thread that is not the pool's (the
    // encrypt/decrypt job): a running task of the vault for as long as the
    // object lives, on the thread that made it, under a WalkGuard. A stop
    // finds it as any task: sets its flag (stopRequested() reads it on that
    // thread, item locks give up), calls onStop and waits for the object to
    // go. Refused for a vault that is not loaded: accepted() is false then.
    class Work
    {
    public:
        explicit Work(VYRVault *vault, const Options &options = Options());
        ~Work();
        bool accepted() const { return m_task != nullptr; }
        bool stopped() const;

    private:
        Q_DISABLE_COPY(Work)
        std::shared_ptr<Task> m_task;
        std::shared_ptr<void> m_walking; // a VYRItemContainer::WalkGuard
        const void *m_outer = nullptr;
        const std::atomic<bool> *m_outerStop = nullptr;
    };
    // Tasks of the vault (null: over all vaults) not ended yet.
    int count(VYRVault *vault) const;

private:
    VaultTasks() = default;
    struct Task
    {
        enum State { Pending, Running, Ended };
        VYRVault *vault = nullptr;
        bool allVaults = false;
        QString tag;
        std::function<void()> onStop;
        std::function<void()> body;
        std::function<void(bool cancelled)> done;
        std::atomic<bool> stop{false};
        State state = Pending; // under m_mutex
    };
    using TaskPtr = std::shared_ptr<Task>;
    friend class Work;
    void end(const TaskPtr &task);
    template <typename F, bool WithFlag = std::is_invocable_v<F &, const std::atomic<bool> &>>
    struct Call;
    void submit(VYRVault *vault, const TaskPtr &task, const Options &options);
    void execute(const TaskPtr &task);
    void stopWhere(const std::function<bool(const Task &)> &match);

    mutable QMutex m_mutex;
    QWaitCondition m_ended;
    QList<TaskPtr> m_tasks;
};

template <typename F>
struct VaultTasks::Call<F, true>
{
    using Result = std::invoke_result_t<F &, const std::atomic<bool> &>;
    static Result call(F &f, const std::atomic<bool> &stop) { return f(stop); }
};

template <typename F>
struct VaultTasks::Call<F, false>
{
    using Result = std::invoke_result_t<F &>;
    static Result call(F &f, const std::atomic<bool> &) { return f(); }
};

template <typename F>
auto VaultTasks::run(VYRVault *vault, F fn, const Options &options)
{
    using C = Call<F>;
    using R = typename C::Result;
    QFutureInterface<R> fi;
    fi.reportStarted();
    auto task = std::make_shared<Task>();
    Task *t = task.get();
    task->body = [fi, fn = std::move(fn), t]() mutable {
        if constexpr (std::is_void_v<R>) {
            C::call(fn, t->stop);
        } else {
            const R r = C::call(fn, t->stop);
            fi.reportResult(r);
        }
    };
    task->done = [fi](bool cancelled) mutable {
        if (cancelled)
            fi.reportCanceled();
        fi.reportFinished();
    };
    submit(vault, task, options);
    return fi.future();
}

#endif // VAULTTASKS_H
