// The monitor on a real mount table: the process enters a mount namespace of
// its own before anything else runs (so no thread exists yet and the mounts
// here reach no other process), and mounts tmpfs file systems in it.

#include "privatemounts.h"
#include "volumemonitor.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {
QString g_unavailable; // why the namespace could not be entered

bool mountTmpfs(const QString &at)
{
    return PrivateMounts::mountTmpfs(at);
}

bool unmount(const QString &at)
{
    return PrivateMounts::unmount(at);
}
} // namespace

class TestVolumeMonitorMounts : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void mountAndUnmountFire();
    void burstGivesOneSignal();
};

void TestVolumeMonitorMounts::init()
{
    if (!g_unavailable.isEmpty())
        QSKIP(qPrintable(g_unavailable));
}

void TestVolumeMonitorMounts::mountAndUnmountFire()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VolumeMonitor m;
    QVERIFY(m.start());
    QSignalSpy spy(&m, &VolumeMonitor::mountTableChanged);

    QVERIFY2(mountTmpfs(dir.path()), strerror(errno));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.count(), 1);

    QVERIFY2(unmount(dir.path()), strerror(errno));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.count(), 2);
}

void TestVolumeMonitorMounts::burstGivesOneSignal()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VolumeMonitor m;
    QVERIFY(m.start());
    QSignalSpy spy(&m, &VolumeMonitor::mountTableChanged);
    // No event is handled between these calls, so the monitor sees one mark
    // for all of them, as it does for the volumes of one drive.
    QStringList points;
    for (int i = 0; i < 3; ++i) {
        points.append(dir.path() + QStringLiteral("/p%1").arg(i));
        QVERIFY(QDir().mkpath(points.last()));
        QVERIFY2(mountTmpfs(points.last()), strerror(errno));
    }
    QVERIFY(spy.wait(10000));
    // Nothing more follows, however long we wait.
    QTest::qWait(2 * m.debounceMs());
    QCOMPARE(spy.count(), 1);
    for (const QString &p : points)
        QVERIFY(unmount(p));
}

int main(int argc, char **argv)
{
    g_unavailable = PrivateMounts::enter();
    QCoreApplication app(argc, argv);
    TestVolumeMonitorMounts t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_volumemonitor_mounts.moc"
