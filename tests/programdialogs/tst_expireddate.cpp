#include "vyrexpireddate.h"

#include <QSignalSpy>
#include <QtTest>

// The reminder runs with a short check interval here; the logic does not
// depend on the length of the wait.
class TestExpiredDate : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void pastDateFiresOnceAndEnds();
    void futureDateFiresAtLaterCheck();
    void stopDuringWaitEndsWithoutFiring();
    void stopRightAfterStartIsKept();
    void stopBeforeStartDoesNotBlockNextRun();
    void restartAfterStopTakesNewDate();
    void startWhileRunningIsIgnored();
    void destroyWhileRunning();
};

void TestExpiredDate::construction()
{
    const QDateTime before = QDateTime::currentDateTime();
    VYRExpiredDate reminder(nullptr);
    QVERIFY(reminder.date() >= before);
    QVERIFY(reminder.date() <= QDateTime::currentDateTime());
    QVERIFY(!reminder.isRunning());
    QCOMPARE(reminder.checkInterval(), 10000);
}

void TestExpiredDate::pastDateFiresOnceAndEnds()
{
    VYRExpiredDate reminder;
    reminder.setCheckInterval(20);
    reminder.setDate(QDateTime::currentDateTime().addDays(-1));
    QSignalSpy spy(&reminder, &VYRExpiredDate::expired);
    reminder.start(QThread::LowestPriority);
    QVERIFY(reminder.wait(5000));
    QCOMPARE(spy.count(), 1);
    QTest::qWait(60);
    QCOMPARE(spy.count(), 1);
}

void TestExpiredDate::futureDateFiresAtLaterCheck()
{
    VYRExpiredDate reminder;
    reminder.setCheckInterval(50);
    const QDateTime moment = QDateTime::currentDateTime().addMSecs(200);
    reminder.setDate(moment);
    QSignalSpy spy(&reminder, &VYRExpiredDate::expired);
    QDateTime firedAt;
    connect(&reminder, &VYRExpiredDate::expired, &reminder,
            [&firedAt] { firedAt = QDateTime::currentDateTime(); }, Qt::DirectConnection);
    reminder.start();
    QTest::qWait(20);
    QCOMPARE(spy.count(), 0); // not before the moment
    QVERIFY(reminder.isRunning());
    QVERIFY(reminder.wait(5000));
    QCOMPARE(spy.count(), 1);
    QVERIFY(firedAt > moment);
}

void TestExpiredDate::stopDuringWaitEndsWithoutFiring()
{
    VYRExpiredDate reminder; // the real 10 s interval: the stop must wake the wait
    reminder.setDate(QDateTime::currentDateTime().addDays(30));
    QSignalSpy spy(&reminder, &VYRExpiredDate::expired);
    reminder.start();
    QTest::qWait(30);
    reminder.stop();
    QVERIFY(reminder.wait(9000)); // woken: well before the interval ends
    QCOMPARE(spy.count(), 0);
}

void TestExpiredDate::stopRightAfterStartIsKept()
{
    // The stop may well come before run() has begun; it must not be lost.
    for (int i = 0; i < 20; ++i) {
        VYRExpiredDate reminder;
        reminder.setDate(QDateTime::currentDateTime().addDays(30));
        QSignalSpy spy(&reminder, &VYRExpiredDate::expired);
        reminder.start();
        reminder.stop();
        QVERIFY(reminder.wait(9000));
        QCOMPARE(spy.count(), 0);
    }
}

void TestExpiredDate::stopBeforeStartDoesNotBlockNextRun()
{
    VYRExpiredDate reminder;
    reminder.setCheckInterval(20);
    reminder.stop(); // e.g. the program locked before the reminder ever ran
    reminder.setDate(QDateTime::currentDateTime().addSecs(-5));
    QSignalSpy spy(&reminder, &VYRExpiredDate::expired);
    reminder.start();
    QVERIFY(reminder.wait(5000));
    QCOMPARE(spy.count(), 1);
}

void TestExpiredDate::restartAfterStopTakesNewDate()
{
    VYRExpiredDate reminder;
    reminder.setDate(QDateTime::currentDateTime().addDays(30));
    QSignalSpy spy(&reminder, &VYRExpiredDate::expired);
    reminder.start();
    reminder.stop();
    QVERIFY(reminder.wait(9000));
    reminder.setDate(QDateTime::currentDateTime().addDays(-1));
    reminder.start();
    QVERIFY(reminder.wait(5000));
    QCOMPARE(spy.count(), 1);
}

void TestExpiredDate::startWhileRunningIsIgnored()
{
    // The run is held inside its emission, so it is certainly still going.
    VYRExpiredDate reminder;
    reminder.setDate(QDateTime::currentDateTime().addDays(-1));
    QSemaphore entered, release;
    int emissions = 0;
    connect(&reminder, &VYRExpiredDate::expired, &reminder, [&] {
        ++emissions;
        entered.release();
        release.acquire();
    }, Qt::DirectConnection);
    reminder.start();
    QVERIFY(entered.tryAcquire(1, 5000));
    reminder.start(); // a second run must not start beside the first
    release.release();
    QVERIFY(reminder.wait(5000));
    QCOMPARE(emissions, 1);
}

void TestExpiredDate::destroyWhileRunning()
{
    auto *reminder = new VYRExpiredDate;
    reminder->setDate(QDateTime::currentDateTime().addDays(30));
    reminder->start();
    QTest::qWait(20);
    delete reminder; // would abort the process if still running
}

QTEST_GUILESS_MAIN(TestExpiredDate)
#include "tst_expireddate.moc"
