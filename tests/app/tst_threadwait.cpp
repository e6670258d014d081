// Work handed to a thread of its own while the window's thread goes on
// running its events: a timer of that thread is what lets the work end.

#include "threadwait.h"

#include <QSemaphore>
#include <QTimer>
#include <QtTest>

#include <atomic>

class TestThreadWait : public QObject
{
    Q_OBJECT
private slots:
    void eventsRunWhileTheWorkRuns_data();
    void eventsRunWhileTheWorkRuns();
};

void TestThreadWait::eventsRunWhileTheWorkRuns_data()
{
    QTest::addColumn<int>("flags");
    QTest::newRow("all events") << int(QEventLoop::AllEvents);
    QTest::newRow("input held back") << int(QEventLoop::ExcludeUserInputEvents);
}

void TestThreadWait::eventsRunWhileTheWorkRuns()
{
    QFETCH(int, flags);
    QSemaphore gate;
    std::atomic<bool> opened{false};
    int result = 0;
    Qt::HANDLE workThread = nullptr;
    // Only the caller's events open the gate.
    QTimer::singleShot(0, this, [&] {
        opened = true;
        gate.release();
    });
    ThreadWait::run(
        [&] {
            workThread = QThread::currentThreadId();
            // A bound so that a failure fails rather than hangs.
            result = gate.tryAcquire(1, 60000) ? 42 : -1;
        },
        QEventLoop::ProcessEventsFlags(flags));
    QVERIFY(opened);
    QCOMPARE(result, 42); // ended, and its result is there, when run() returns
    QVERIFY(workThread != QThread::currentThreadId());
}

QTEST_MAIN(TestThreadWait)
#include "tst_threadwait.moc"
