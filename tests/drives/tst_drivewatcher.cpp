/*
 * Checks that DriveWatcher notices changed drives and reports them. A scanner function supplied by
 * the test stands in for real hardware; rescan() compares its result with the known drives,
 * updates VYRStickManager and then emits drivesChanged() with the old and the new map. The static
 * helpers removedRoots() and addedRoots() turn such a pair of maps into lists of roots.
 */
#include "drivewatcher.h"
#include "volumemonitor.h"
#include "vyrstickmanager.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Builds a map from "serial=root" strings: "S1=/media/u/ONE/" gives the key S1 and the root
// /media/u/ONE/. The split is at the first "=", and the ids are fixed, so entries differ in serial
// and root alone.
DriveMap map(const QStringList &serialRoots)
{
    DriveMap m;
    for (const QString &sr : serialRoots)
        m.insert(sr.section('=', 0, 0), DriveInfo(sr.section('=', 0, 0), sr.section('=', 1), 0x1234, 0x0781));
    return m;
}
} // namespace

class TestDriveWatcher : public QObject
{
    Q_OBJECT
private slots:
    void rescanReportsOldAndNew();
    void roots_data();
    void roots();
    void missingMountTable();
};

void TestDriveWatcher::rescanReportsOldAndNew()
{
    DriveMap attached = map({"S1=/media/u/ONE/"});
    DriveWatcher w;
    // The scanner refers to the local variable, so assigning to "attached" changes what the next
    // rescan finds. The variable is declared before the watcher and therefore outlives it.
    w.setScanner([&attached] { return attached; });
    // A table that is no mount table: the rescans here are called directly.
    w.start(QStringLiteral("/nonexistent/mountinfo"));
    // start() has already scanned once, even though its mount table does not exist.
    QVERIFY(VYRStickManager::hasSerial("S1"));
    // Created after start(), so the count covers the explicit rescans alone.
    QSignalSpy spy(&w, &DriveWatcher::drivesChanged);

    w.rescan();
    QCOMPARE(spy.count(), 0); // nothing changed

    attached = map({"S2=/media/u/TWO/"});
    w.rescan();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<DriveMap>(), map({"S1=/media/u/ONE/"}));
    QCOMPARE(spy.at(0).at(1).value<DriveMap>(), map({"S2=/media/u/TWO/"}));
    // The drive map follows before the signal, so its receivers see the new drives.
    QVERIFY(!VYRStickManager::hasSerial("S1"));
    QCOMPARE(VYRStickManager::getPathBySerialNo("S2"), QStringLiteral("/media/u/TWO/"));
    QCOMPARE(w.drives(), attached);

    // Same serial, other mount point: this counts as a change too, although the set of keys is
    // equal.
    attached = map({"S2=/media/u/TWO1/"});
    w.rescan();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(VYRStickManager::getPathBySerialNo("S2"), QStringLiteral("/media/u/TWO1/"));
}

void TestDriveWatcher::roots_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("added");
    QTest::newRow("arrival") << QStringList{"A=/m/a/"} << QStringList{"A=/m/a/", "B=/m/b/"} << QStringList()
                             << QStringList{"/m/b/"};
    QTest::newRow("removal") << QStringList{"A=/m/a/", "B=/m/b/"} << QStringList{"B=/m/b/"} << QStringList{"/m/a/"}
                             << QStringList();
    QTest::newRow("both at once") << QStringList{"A=/m/a/"} << QStringList{"B=/m/b/"} << QStringList{"/m/a/"}
                                  << QStringList{"/m/b/"};
    // A drive that moved is listed on both sides, its old root as removed and its new one as
    // added, because roots are compared and not just serials.
    QTest::newRow("another mount point") << QStringList{"A=/m/a/"} << QStringList{"A=/m/a1/"}
                                         << QStringList{"/m/a/"} << QStringList{"/m/a1/"};
    QTest::newRow("same") << QStringList{"A=/m/a/"} << QStringList{"A=/m/a/"} << QStringList() << QStringList();
}

void TestDriveWatcher::roots()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, added);
    QCOMPARE(DriveWatcher::removedRoots(map(before), map(after)), removed);
    QCOMPARE(DriveWatcher::addedRoots(map(before), map(after)), added);
}

void TestDriveWatcher::missingMountTable()
{
    DriveWatcher w;
    w.setScanner([] { return DriveMap(); });
    // Without a mount table to watch, start() returns false and the monitor stays inactive.
    QVERIFY(!w.start(QStringLiteral("/nonexistent/mountinfo")));
    QVERIFY(!w.monitor()->isWatchingMountTable());
}

QTEST_GUILESS_MAIN(TestDriveWatcher)
#include "tst_drivewatcher.moc"
