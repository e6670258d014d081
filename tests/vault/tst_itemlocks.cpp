/*
 * Exercises the lockers that guard items of a tree against other threads: VYRItemTryLocker, which
 * also looks at ancestors and, on request, descendants, and RWTryLocker on a bare lock. A locker
 * acquires in its constructor, throws a VYRException on failure and releases in its destructor.
 * The tests hold a lock in one thread, try another in a Runner, and then check the error code and
 * the lock's count. Flags shared between running threads are atomic; plain variables are read
 * after wait() has returned. The last test mixes all this at random.
 */
#include "rwtrylocker.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {
// Runs fn in a thread of its own.
class Runner : public QThread
{
public:
    explicit Runner(std::function<void()> fn) : m_fn(std::move(fn)) {}
    // A finished QThread can be started again, which nestedWrites relies on. An exception must not
    // leave run, so attempts expected to fail go through lockCode.
    void run() override { m_fn(); }

private:
    std::function<void()> m_fn;
};

// Turns a locker's exception into a number: 13 is the code for a time-out, 10 for a null item. A
// result of 0 means the lock was obtained and, since the locker lives inside fn, already released
// again.
int lockCode(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const VYRException &e) {
        return e.code();
    }
    return 0;
}
} // namespace

// root / A / B / file, and root / A / side
class TestItemLocks : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init before and cleanup after each test function, so every test starts on a new
    // tree whose locks are unused.
    void init();
    void cleanup();
    void readInsideOwnWrite();
    void nestedWrites();
    void writerTimesOutOnForeignRead();
    void writerGetsLockAfterRelease();
    void childWaitsForAncestorWriter();
    void lockChildrenWaitsForGrandchild();
    void readLockerWithLockChildrenTestsNoChild();
    void zeroTimeoutIsOneAttempt();
    void nullItem();
    void countsRestoredAfterThrow();
    void rwTryLockerThrows();
    void noUpgradeFromRead();
    void stress();

private:
    // The four raw pointers below point into this tree and are valid only until root is reset.
    std::unique_ptr<VYRFileSystem> root;
    VYRFolder *a = nullptr;
    VYRFolder *b = nullptr;
    VYRFolder *side = nullptr;
    VYRFile *file = nullptr;
};

void TestItemLocks::init()
{
    root.reset(new VYRFileSystem);
    a = new VYRFolder(root.get(), QStringLiteral("A"));
    a->setLoaded(true);
    root->addChild(a);
    b = a->addFolder(QStringLiteral("B"));
    side = a->addFolder(QStringLiteral("side"));
    file = b->addEmptyFile();
}

void TestItemLocks::cleanup()
{
    root.reset();
}

void TestItemLocks::readInsideOwnWrite()
{
    {
        // The thread that holds the write lock may also read. The read is counted on top, giving a
        // count of 2, and as a nested read.
        VYRItemTryLocker w(b, true, 1000);
        QElapsedTimer t;
        t.start();
        VYRItemTryLocker r(b, false, 1000);
        QVERIFY(r.isLocked());
        QCOMPARE(b->itemLock()->nestedReads(), 1);
        QCOMPARE(b->itemLock()->count(), 2);
    }
    QCOMPARE(b->itemLock()->count(), 0);
    int code = -1;
    // The attempt needs another thread, because this one could be let in by nesting alone. Success
    // shows that both holds were given back.
    Runner other([&] { code = lockCode([&] { VYRItemTryLocker w(b, true, 1000); }); });
    other.start();
    other.wait();
    QCOMPARE(code, 0);
}

void TestItemLocks::nestedWrites()
{
    // The lockers sit in unique_ptrs so that they can be released one at a time, at chosen
    // moments.
    auto outer = std::make_unique<VYRItemTryLocker>(a, true, 1000);
    auto inner = std::make_unique<VYRItemTryLocker>(a, true, 1000);
    QCOMPARE(a->itemLock()->count(), 2);
    inner.reset();
    int code = -1;
    Runner other([&] { code = lockCode([&] { VYRItemTryLocker r(a, false, 50); }); });
    other.start();
    other.wait();
    QCOMPARE(code, 13); // still held by the outer locker
    outer.reset();
    other.start();
    other.wait();
    QCOMPARE(code, 0);
    QCOMPARE(a->itemLock()->count(), 0);
}

void TestItemLocks::writerTimesOutOnForeignRead()
{
    VYRItemTryLocker r(file, false, 1000);
    int code = -1;
    qint64 waited = 0;
    Runner other([&] {
        QElapsedTimer t;
        t.start();
        code = lockCode([&] { VYRItemTryLocker w(file, true, 200); });
        waited = t.elapsed();
    });
    other.start();
    other.wait();
    QCOMPARE(code, 13);
    // A failed attempt must use up its whole time-out, not give up at the first refusal.
    QVERIFY2(waited >= 200, qPrintable(QString::number(waited)));
    QCOMPARE(file->itemLock()->count(), 1); // only ours
}

void TestItemLocks::writerGetsLockAfterRelease()
{
    auto r = std::make_unique<VYRItemTryLocker>(file, false, 1000);
    std::atomic<bool> started{false};
    int code = -1;
    Runner other([&] {
        started = true;
        code = lockCode([&] { VYRItemTryLocker w(file, true, 20000); });
    });
    other.start();
    while (!started)
        QThread::msleep(1);
    // Gives the writer time to start waiting before the reader leaves. Its own limit of 20000 ms
    // is far longer, so the release is what lets it in.
    QThread::msleep(30);
    r.reset();
    QVERIFY(other.wait(20000));
    QCOMPARE(code, 0);
}

void TestItemLocks::childWaitsForAncestorWriter()
{
    auto w = std::make_unique<VYRItemTryLocker>(a, true, 1000);
    std::atomic<bool> got{false};
    int code = -1;
    Runner other([&] {
        code = lockCode([&] {
            // The file is two levels below A, so the check has to climb past B to find the writer.
            VYRItemTryLocker r(file, false, 20000);
            got = true;
        });
    });
    other.start();
    QThread::msleep(60);
    QVERIFY(!got); // retrying while A is write-locked by us
    w.reset();
    QVERIFY(other.wait(20000));
    QCOMPARE(code, 0);
    QVERIFY(got);
}

void TestItemLocks::lockChildrenWaitsForGrandchild()
{
    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};
    Runner holder([&] {
        VYRItemTryLocker r(file, false, 1000); // two levels below A
        holding = true;
        while (!release)
            QThread::msleep(1);
    });
    holder.start();
    while (!holding)
        QThread::msleep(1);
    // A writer with lockChildren looks at the whole subtree, not just direct children. After the
    // time-out, A's own lock must be free again, as the count of 0 checks.
    QCOMPARE(lockCode([&] { VYRItemTryLocker w(a, true, 100, true); }), 13);
    QCOMPARE(a->itemLock()->count(), 0);
    // without lockChildren the container alone is free
    QCOMPARE(lockCode([&] { VYRItemTryLocker w(a, true, 100, false); }), 0);
    release = true;
    holder.wait();
    QCOMPARE(lockCode([&] { VYRItemTryLocker w(a, true, 1000, true); }), 0);
}

void TestItemLocks::readLockerWithLockChildrenTestsNoChild()
{
    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};
    Runner holder([&] {
        VYRItemTryLocker w(file, true, 1000);
        holding = true;
        while (!release)
            QThread::msleep(1);
    });
    holder.start();
    while (!holding)
        QThread::msleep(1);
    // lockChildren matters to writers only: B can be read although its child is write-locked by
    // another thread.
    QCOMPARE(lockCode([&] { VYRItemTryLocker r(b, false, 100, true); }), 0);
    release = true;
    holder.wait();
}

void TestItemLocks::zeroTimeoutIsOneAttempt()
{
    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};
    Runner holder([&] {
        VYRItemTryLocker w(side, true, 1000);
        holding = true;
        while (!release)
            QThread::msleep(1);
    });
    holder.start();
    while (!holding)
        QThread::msleep(1);
    QElapsedTimer t;
    t.start();
    QCOMPARE(lockCode([&] { VYRItemTryLocker r(side, false, 0); }), 13);
    // Even a time-out of 0 makes one real attempt, which lasts at least 5 ms before it fails with
    // 13.
    QVERIFY(t.elapsed() >= 5);
    release = true;
    holder.wait();
}

void TestItemLocks::nullItem()
{
    // The null check comes before any waiting, so the result is 10 whatever the time-out is.
    QCOMPARE(lockCode([] { VYRItemTryLocker l(nullptr, true, -1); }), 10);
    QCOMPARE(lockCode([] { VYRItemTryLocker l(nullptr, false, 0); }), 10);
}

void TestItemLocks::countsRestoredAfterThrow()
{
    // Holding B blocks all three attempts below: the two on the file find B above them, and the
    // one on A finds it among the descendants. Each must undo what it had counted on the way.
    VYRItemTryLocker mine(b, true, 1000);
    QCOMPARE(b->itemLock()->count(), 1);
    Runner other([&] {
        lockCode([&] { VYRItemTryLocker r(file, false, 30); });
        lockCode([&] { VYRItemTryLocker w(file, true, 30); });
        lockCode([&] { VYRItemTryLocker w(a, true, 30, true); });
    });
    other.start();
    other.wait();
    QCOMPARE(file->itemLock()->count(), 0);
    QCOMPARE(a->itemLock()->count(), 0);
    QCOMPARE(b->itemLock()->count(), 1);
}

void TestItemLocks::rwTryLockerThrows()
{
    VYRItemTryLocker mine(side, true, 1000);
    int code = -1;
    // Works on the lock itself, without the walk through the tree, and still reports a time-out
    // with the same code.
    Runner other([&] { code = lockCode([&] { RWTryLocker l(side->itemLock(), false, 5); }); });
    other.start();
    other.wait();
    QCOMPARE(code, 13);
    QCOMPARE(side->itemLock()->count(), 1);
}

void TestItemLocks::noUpgradeFromRead()
{
    VYRItemTryLocker r(side, false, 1000);
    // The reverse of readInsideOwnWrite isn't allowed: a thread that already reads can't get the
    // write lock, even from itself. Code that may need to write has to take the write lock first.
    QCOMPARE(lockCode([&] { VYRItemTryLocker w(side, true, 50); }), 13);
    QCOMPARE(side->itemLock()->count(), 1);
}

// Several threads take read and write lockers (some with lockChildren) on
// the small tree with short time-outs and retry. Counters kept inside the
// locked windows check that a writer is alone on its item and that a writer
// with lockChildren never overlaps a locker of another thread below it.
void TestItemLocks::stress()
{
    QList<VYRItem *> items{root.get(), a, b, side, file};
    // One entry per item, at the same index as in items.
    struct Use
    {
        std::atomic<int> readers{0};
        std::atomic<int> writers{0};
        std::atomic<int> subtreeWriters{0};
    };
    // Sized once and never grown, because atomics can't be moved to new storage.
    std::vector<Use> use(items.size());
    // Strictly below: an item doesn't count as below itself, so a thread's own counters don't trip
    // the checks.
    auto isBelow = [](VYRItem *x, VYRItem *top) {
        for (VYRItem *p = x->getParent(); p; p = p->getParent()) {
            if (p == top)
                return true;
        }
        return false;
    };
    std::atomic<int> violations{0};
    std::atomic<int> done{0};

    auto worker = [&](int seed) {
        QRandomGenerator rng{quint32(seed)};
        for (int n = 0; n < 150; ++n) {
            const int k = int(rng.bounded(items.size()));
            VYRItem *item = items.at(k);
            // About a third of the lockers write, and half of those ask for lockChildren.
            const bool write = rng.bounded(3) == 0;
            const bool children = write && rng.bounded(2) == 0;
            try {
                // The counters go up after this line and down before the locker is destroyed, so a
                // non-zero counter always means a lock is held.
                VYRItemTryLocker l(item, write, int(20 + rng.bounded(40)), children);
                Use &u = use[k];
                if (write) {
                    if (u.writers.fetch_add(1) != 0 || u.readers.load() != 0)
                        ++violations;
                } else {
                    u.readers.fetch_add(1);
                    if (u.writers.load() != 0)
                        ++violations;
                }
                if (children)
                    u.subtreeWriters.fetch_add(1);
                // Looks both ways: nothing may be in use below a writer with lockChildren, and no
                // such writer may be above this item. Plain writers above are not counted, since
                // they can get their lock while a descendant is in use.
                auto check = [&] {
                    for (int j = 0; j < items.size(); ++j) {
                        if (children && isBelow(items.at(j), item)
                            && use[j].readers.load() + use[j].writers.load() != 0)
                            ++violations;
                        if (isBelow(item, items.at(j)) && use[j].subtreeWriters.load() != 0)
                            ++violations;
                    }
                };
                check();
                QThread::usleep(rng.bounded(300));
                // The second check, after the pause, catches a thread that got in while this lock
                // was held.
                check();
                if (children)
                    u.subtreeWriters.fetch_sub(1);
                if (write)
                    u.writers.fetch_sub(1);
                else
                    u.readers.fetch_sub(1);
                ++done;
            } catch (const VYRException &e) {
                // Time-outs are expected under this load; any other code counts as a violation.
                if (e.code() != 13)
                    ++violations;
            }
        }
    };
    QList<Runner *> threads;
    // t is captured by value because it changes with the loop; the rest is shared by reference, so
    // all threads must end before the function returns.
    for (int t = 0; t < 6; ++t)
        threads.append(new Runner([&, t] { worker(t + 1); }));
    for (Runner *r : threads)
        r->start();
    for (Runner *r : threads) {
        QVERIFY(r->wait(120000));
        delete r;
    }
    QCOMPARE(violations.load(), 0);
    // Without this the test would also pass if every attempt had timed out.
    QVERIFY(done.load() > 0);
    for (VYRItem *i : items)
        QCOMPARE(i->itemLock()->count(), 0);
}

QTEST_GUILESS_MAIN(TestItemLocks)
#include "tst_itemlocks.moc"
