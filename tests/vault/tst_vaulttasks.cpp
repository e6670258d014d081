#include "testsupport.h"
#include "vaultfixture.h"
#include "vaulttasks.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrvault.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <thread>
#include <memory>

// The one owner of background work on the trees: its stop reaches a running
// task and waits for it, drops what has not begun, stops one vault's tasks
// (and those over all vaults) but no other vault's, and each task holds the
// walk guard, so an item taken out of a tree under it is not freed yet.
class TestVaultTasks : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stopWaitsForARunningTask();
    void stopFlagReachesTheTask();
    void taskNotBegunNeverBegins();
    void unloadStopsOnlyItsVault();
    void unloadedVaultTakesOnlyItsLoad();
    void stopFromInsideATask();
    void stopWhileHoldingALockTheTaskWaitsFor();
    void detachedItemOutlivesTheTask();
    void workOfAThreadOfItsOwn_data();
    void workOfAThreadOfItsOwn();

private:
    // A task of the vault that runs until its stop is asked (at most 20 s);
    // its future says whether the stop came. Returns once it has begun.
    QFuture<bool> untilStopped(VYRVault *vault);

    std::unique_ptr<TestSupport::TempFolder> m_tmp;
    std::unique_ptr<VYRFileSystem> m_root;
    VYRVault *m_a = nullptr;
    VYRVault *m_b = nullptr;
};

void TestVaultTasks::init()
{
    m_tmp.reset(new TestSupport::TempFolder);
    m_root.reset(new VYRFileSystem);
    const VYRKey key = VaultFixture::testKey();
    m_a = VaultFixture::createVault(m_root.get(), m_tmp->filePath("a"), "A", key);
    m_b = VaultFixture::createVault(m_root.get(), m_tmp->filePath("b"), "B", key);
    QVERIFY(m_a && m_b);
}

void TestVaultTasks::cleanup()
{
    VaultTasks::instance()->stopAll();
    m_root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    m_tmp.reset();
}

QFuture<bool> TestVaultTasks::untilStopped(VYRVault *vault)
{
    auto begun = std::make_shared<QSemaphore>();
    QFuture<bool> f = VaultTasks::instance()->run(vault, [begun](const std::atomic<bool> &stop) {
        begun->release();
        QElapsedTimer t;
        t.start();
        while (!stop.load() && t.elapsed() < 20000)
            QThread::msleep(1);
        return stop.load() && VaultTasks::stopRequested();
    });
    if (!begun->tryAcquire(1, 10000))
        qWarning("the task did not begin");
    return f;
}

void TestVaultTasks::stopWaitsForARunningTask()
{
    QSemaphore begun;
    std::atomic<bool> ended{false};
    // does not look at its flag: the stop can only wait
    QFuture<void> f = VaultTasks::instance()->run(m_a, [&] {
        begun.release();
        QThread::msleep(300);
        ended = true;
    });
    QVERIFY(begun.tryAcquire(1, 10000));
    VaultTasks::instance()->stop(m_a);
    QVERIFY(ended);
    QVERIFY(f.isFinished());
    QVERIFY(!f.isCanceled());
    QCOMPARE(VaultTasks::instance()->count(m_a), 0);
}

void TestVaultTasks::stopFlagReachesTheTask()
{
    std::atomic<int> onStopCalls{0};
    VaultTasks::Options options;
    options.onStop = [&] { ++onStopCalls; };
    QSemaphore begun;
    QFuture<bool> f = VaultTasks::instance()->run(
        m_a,
        [&](const std::atomic<bool> &stop) {
            begun.release();
            QElapsedTimer t;
            t.start();
            while (!stop.load() && t.elapsed() < 20000)
                QThread::msleep(1);
            return stop.load() && VaultTasks::stopRequested();
        },
        options);
    QVERIFY(begun.tryAcquire(1, 10000));
    QVERIFY(!VaultTasks::stopRequested()); // not inside a task
    VaultTasks::instance()->stop(m_a);
    QVERIFY(f.isFinished());
    // true only when the stop ended the task's loop
    QVERIFY(f.result());
    QCOMPARE(onStopCalls.load(), 1);
}

void TestVaultTasks::taskNotBegunNeverBegins()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int size = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore hold;
    QSemaphore holding;
    // B's task takes the pool's only thread
    QFuture<void> blocker = VaultTasks::instance()->run(m_b, [&] {
        holding.release();
        hold.acquire();
    });
    QVERIFY(holding.tryAcquire(1, 10000));
    std::atomic<bool> ran{false};
    QFuture<void> waiting = VaultTasks::instance()->run(m_a, [&] { ran = true; });
    QFuture<void> overAll = VaultTasks::instance()->run(nullptr, [&] { ran = true; });
    QCOMPARE(VaultTasks::instance()->count(m_a), 1);
    QCOMPARE(VaultTasks::instance()->count(nullptr), 1);
    VaultTasks::instance()->stop(m_a);
    QVERIFY(waiting.isFinished() && waiting.isCanceled());
    QVERIFY(overAll.isFinished() && overAll.isCanceled());
    QCOMPARE(VaultTasks::instance()->count(m_a), 0);
    // not the other vault's
    QVERIFY(!blocker.isFinished());
    hold.release();
    blocker.waitForFinished();
    QVERIFY(pool->waitForDone(10000));
    pool->setMaxThreadCount(size);
    QVERIFY(!ran);
}

void TestVaultTasks::unloadStopsOnlyItsVault()
{
    QFuture<bool> a = untilStopped(m_a);
    QFuture<bool> b = untilStopped(m_b);
    QFuture<bool> all = untilStopped(nullptr);
    m_a->unload();
    QVERIFY(!m_a->isLoaded());
    QVERIFY(a.isFinished() && a.result());
    // a task over all vaults walks A's tree too
    QVERIFY(all.isFinished() && all.result());
    QVERIFY(!b.isFinished());
    QCOMPARE(VaultTasks::instance()->count(m_b), 1);
    QVERIFY(m_b->isLoaded());
    m_b->unload();
    QVERIFY(b.isFinished() && b.result());
}

void TestVaultTasks::unloadedVaultTakesOnlyItsLoad()
{
    m_a->unload();
    std::atomic<bool> ran{false};
    QFuture<void> refused = VaultTasks::instance()->run(m_a, [&] { ran = true; });
    QVERIFY(refused.isFinished() && refused.isCanceled());
    VaultTasks::Options loading;
    loading.loadsVault = true;
    VYRVault *a = m_a;
    QFuture<int> load = VaultTasks::instance()->run(a, [a] { return a->load(); }, loading);
    load.waitForFinished();
    QCOMPARE(load.result(), 0);
    QVERIFY(m_a->isLoaded());
    QVERIFY(!ran);
}

void TestVaultTasks::stopFromInsideATask()
{
    QFuture<bool> other = untilStopped(m_a);
    VYRVault *a = m_a;
    // a task that unloads its own vault ends the others; it does not wait
    // for itself and is not asked to stop
    QFuture<bool> self = VaultTasks::instance()->run(a, [a] {
        a->unload();
        return VaultTasks::stopRequested();
    });
    self.waitForFinished();
    QVERIFY(!self.result());
    QVERIFY(other.isFinished() && other.result());
    QVERIFY(!m_a->isLoaded());
}

// The lock restore holds on the vault while it unloads it: a task waiting
// for that lock (a scan waits without end) gives up at the stop.
void TestVaultTasks::stopWhileHoldingALockTheTaskWaitsFor()
{
    VYRItemTryLocker hold(m_a, true, 1000);
    QSemaphore begun;
    VYRVault *a = m_a;
    QFuture<bool> f = VaultTasks::instance()->run(a, [a, &begun] {
        begun.release();
        try {
            VYRItemTryLocker waits(a, false, -1);
            return false;
        } catch (const VYRException &e) {
            return e.code() == VYRException::ItemLocked;
        }
    });
    QVERIFY(begun.tryAcquire(1, 10000));
    VaultTasks::instance()->stop(m_a);
    QVERIFY(f.isFinished());
    QVERIFY(f.result());
}

void TestVaultTasks::detachedItemOutlivesTheTask()
{
    VYRItemContainer *folder = m_a->addFolder("taken out");
    QVERIFY(folder);
    QPointer<VYRItemContainer> alive(folder);
    QSemaphore released;
    QSemaphore begun;
    QFuture<QString> f = VaultTasks::instance()->run(m_a, [&, folder] {
        begun.release();
        released.acquire();
        // a walk's raw pointer, read after the item left the tree
        return folder->getName();
    });
    QVERIFY(begun.tryAcquire(1, 10000));
    m_a->removeItem(QStringLiteral("taken out"));
    QVERIFY(!m_a->childByName("taken out"));
    QVERIFY(alive);
    released.release();
    f.waitForFinished();
    QCOMPARE(f.result(), QStringLiteral("taken out"));
    // freed on the GUI thread once the walk has ended
    QTRY_VERIFY(!alive);
}

void TestVaultTasks::workOfAThreadOfItsOwn_data()
{
    // how the work is ended: "stopA", "stopB" (the other vault), "stopAll", "unloadA"
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("its vault's stop") << QStringLiteral("stopA") << true;
    QTest::newRow("another vault's stop") << QStringLiteral("stopB") << false;
    QTest::newRow("the lock's stop of all") << QStringLiteral("stopAll") << true;
    QTest::newRow("its vault's unload") << QStringLiteral("unloadA") << true;
}

// Work on a thread of its own (the job's) counts as a task of its vault for
// as long as it lives: a stop sets its flag, calls its onStop, makes its
// lock waits give up and waits for it to go; a vault not loaded refuses it.
void TestVaultTasks::workOfAThreadOfItsOwn()
{
    QFETCH(QString, how);
    QFETCH(bool, stopped);
    std::atomic<bool> onStop{false}, stopSeen{false}, lockGaveUp{false}, done{false};
    QSemaphore begun, holding;
    VYRItemContainer *folder = m_a->addFolder(QStringLiteral("F"));
    std::thread worker([&] {
        VaultTasks::Options options;
        options.onStop = [&] { onStop = true; };
        VaultTasks::Work work(m_a, options);
        if (!work.accepted())
            return;
        begun.release();
        // until the stop is asked (or the test gives up on it), then a lock
        // the stopping thread holds
        for (int i = 0; i < 20000 && !work.stopped() && !done; ++i)
            QThread::msleep(1);
        stopSeen = work.stopped() && VaultTasks::stopRequested();
        if (stopSeen) {
            holding.acquire();
            try {
                VYRItemTryLocker lock(folder, true, 20000);
            } catch (const VYRException &e) {
                lockGaveUp = e.code() == VYRException::ItemLocked;
            }
        }
    });
    struct Join {
        std::thread &t;
        std::atomic<bool> &done;
        QSemaphore &holding;
        ~Join()
        {
            done = true;
            holding.release();
            if (t.joinable())
                t.join();
        }
    } join{worker, done, holding};
    QVERIFY(begun.tryAcquire(1, 10000));
    QCOMPARE(VaultTasks::instance()->count(m_a), 1);
    QCOMPARE(VaultTasks::instance()->count(m_b), 0);
    if (how == QLatin1String("unloadA")) {
        holding.release();
        m_a->unload();
        QCOMPARE(VaultTasks::instance()->count(m_a), 0);
    } else {
        // the stopping thread holds the folder the work then waits for
        VYRItemTryLocker held(folder, true, 20000);
        holding.release();
        if (how == QLatin1String("stopA"))
            VaultTasks::instance()->stop(m_a);
        else if (how == QLatin1String("stopB"))
            VaultTasks::instance()->stop(m_b);
        else
            VaultTasks::instance()->stopAll();
        if (stopped) // returned only once the work has gone
            QCOMPARE(VaultTasks::instance()->count(m_a), 0);
    }
    done = true;
    worker.join();
    QCOMPARE(onStop.load(), stopped);
    QCOMPARE(stopSeen.load(), stopped);
    // (the unload's thread held no lock)
    QCOMPARE(lockGaveUp.load(), stopped && how != QLatin1String("unloadA"));
    QCOMPARE(VaultTasks::instance()->count(m_a), 0);

    // refused once the vault is not loaded
    m_a->unload();
    VaultTasks::Work refused(m_a);
    QVERIFY(!refused.accepted());
    QCOMPARE(VaultTasks::instance()->count(m_a), 0);
}

QTEST_MAIN(TestVaultTasks)
#include "tst_vaulttasks.moc"
