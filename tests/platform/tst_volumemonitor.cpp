#include "volumemonitor.h"

#include "testsupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>

using TestSupport::TempFolder;

class TestVolumeMonitor : public QObject
{
    Q_OBJECT
private slots:
    void pollReportsComingAndGoing();
    void keptFoldersKeepTheirState();
    void pollAskedWhilePolling();
    void destroyedWhilePolling();
    void emptyListPollsNothing();
    void sourceAskedBeforeEachPoll();
    void mountTableOpens();
};

namespace {
// Polls once and waits for the result.
bool pollOnce(VolumeMonitor &m)
{
    m.pollNow();
    return QTest::qWaitFor([&m] { return !m.isPolling(); }, 10000);
}
} // namespace

void TestVolumeMonitor::pollReportsComingAndGoing()
{
    TempFolder tmp;
    const QString a = tmp.filePath("share/a");
    const QString b = tmp.filePath("share/b");
    QVERIFY(QDir().mkpath(a));
    VolumeMonitor m;
    QSignalSpy spy(&m, &VolumeMonitor::polledFoldersChanged);
    m.setPolledFolders({a, b});

    QVERIFY(pollOnce(m));
    QCOMPARE(spy.count(), 1); // first sight of both
    QVERIFY(pollOnce(m));
    QCOMPARE(spy.count(), 1); // nothing changed

    QVERIFY(QDir().mkpath(b));
    QVERIFY(pollOnce(m));
    QCOMPARE(spy.count(), 2);

    QVERIFY(QDir(a).removeRecursively());
    QVERIFY(pollOnce(m));
    QCOMPARE(spy.count(), 3);

    // A file where the folder was is no folder.
    QVERIFY(TestSupport::writeFile(a, "x"));
    QVERIFY(pollOnce(m));
    QCOMPARE(spy.count(), 3);
}

void TestVolumeMonitor::keptFoldersKeepTheirState()
{
    TempFolder tmp;
    const QString a = tmp.filePath("a");
    const QString b = tmp.filePath("b");
    QVERIFY(QDir().mkpath(a));
    VolumeMonitor m;
    QSignalSpy spy(&m, &VolumeMonitor::polledFoldersChanged);
    m.setPolledFolders({a});
    QVERIFY(pollOnce(m));
    QCOMPARE(spy.count(), 1);
    m.setPolledFolders({a});
    QVERIFY(pollOnce(m));
    QCOMPARE(spy.count(), 1);
    // A folder new to the list is reported on its first poll.
    m.setPolledFolders({a, b});
    QVERIFY(pollOnce(m));
    QCOMPARE(spy.count(), 2);
    // One dropped and taken again counts as new.
    m.setPolledFolders({b});
    m.setPolledFolders({a, b});
    QVERIFY(pollOnce(m));
    QCOMPARE(spy.count(), 3);
}

void TestVolumeMonitor::pollAskedWhilePolling()
{
    TempFolder tmp;
    VolumeMonitor m;
    QSignalSpy spy(&m, &VolumeMonitor::polledFoldersChanged);
    m.setPolledFolders({tmp.path()});
    // Hold the pool so that the first poll is still running when the second
    // is asked for: the second waits for it instead of running beside it.
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore hold;
    pool->start([&hold] { hold.acquire(); });
    m.pollNow();
    m.pollNow();
    QVERIFY(m.isPolling());
    hold.release();
    QVERIFY(QTest::qWaitFor([&] { return !m.isPolling(); }, 10000));
    pool->setMaxThreadCount(threads);
    QCOMPARE(spy.count(), 1);
    QVERIFY(pollOnce(m));
    QCOMPARE(spy.count(), 1);
}

void TestVolumeMonitor::destroyedWhilePolling()
{
    TempFolder tmp;
    auto *m = new VolumeMonitor;
    m->setPolledFolders({tmp.path()});
    m->pollNow();
    delete m;
    // The task ends and finds no monitor to report to.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
}

void TestVolumeMonitor::emptyListPollsNothing()
{
    VolumeMonitor m;
    m.setPolledFolders({});
    m.pollNow();
    QVERIFY(!m.isPolling());
}

void TestVolumeMonitor::sourceAskedBeforeEachPoll()
{
    TempFolder tmp;
    const QString a = tmp.filePath("a");
    QVERIFY(QDir().mkpath(a));
    QStringList folders;
    int asked = 0;
    VolumeMonitor m;
    QSignalSpy spy(&m, &VolumeMonitor::polledFoldersChanged);
    m.setFolderSource([&] {
        ++asked;
        return folders;
    });
    QVERIFY(pollOnce(m));
    QCOMPARE(asked, 1);
    QCOMPARE(spy.count(), 0); // nothing to poll yet
    folders = QStringList{a};
    QVERIFY(pollOnce(m));
    QCOMPARE(asked, 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m.polledFolders(), folders);
}

void TestVolumeMonitor::mountTableOpens()
{
    VolumeMonitor m;
    QCOMPARE(m.debounceMs(), 500);
    QVERIFY(!m.start(QStringLiteral("/nonexistent/mountinfo")));
    QVERIFY(!m.isWatchingMountTable());
    if (!QFileInfo::exists(QStringLiteral("/proc/self/mountinfo")))
        QSKIP("no mount table");
    QVERIFY(m.start());
    QVERIFY(m.isWatchingMountTable());
}

QTEST_GUILESS_MAIN(TestVolumeMonitor)
#include "tst_volumemonitor.moc"
