// The comparison of the two sides with the last run's state, and the lists
// it works on, over lists made in memory: no vault.

#include "fileutils.h"
#include "testsupport.h"
#include "vyrhash.h"
#include "vyrsync.h"

#include <QDir>
#include <QtTest>

#include <algorithm>

namespace {

QDateTime at(double secs)
{
    // Fractions of a second count: at(0.1) is 10:00:00.350 and at(0.6) is 10:00:00.850.
    return QDateTime(QDate(2021, 6, 1), QTime(10, 0), Qt::UTC).addMSecs(qint64(secs * 1000) + 250);
}

// "a.txt@5:3" = a file changed 5 s after the stamp, 3 bytes (4 when left
// out); "F/" = a folder. Hashed as the listings hash them.
QList<SyncEntry> entries(const QString &layout)
{
    QList<SyncEntry> out;
    for (const QString &one : layout.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        SyncEntry e;
        if (one.endsWith(QLatin1Char('/'))) {
            e.path = one.left(one.size() - 1);
            e.isFolder = true;
            e.modified = at(0);
            // The path is hashed in lower case, so "Doc/" and "doc/" get the same hash.
            e.hash = VYRHash::string(e.path.toLower(), 0);
        } else {
            e.path = one.section(QLatin1Char('@'), 0, 0);
            const QString rest = one.section(QLatin1Char('@'), 1);
            e.modified = at(rest.section(QLatin1Char(':'), 0, 0).toDouble());
            e.size = rest.contains(QLatin1Char(':')) ? rest.section(QLatin1Char(':'), 1).toInt() : 4;
            // Only the last part of the path enters the hash: "F/x@0" hashes like "x@0".
            e.hash = VYRHash::item(e.path.section(QLatin1Char('/'), -1), e.size, e.modified);
        }
        out.append(e);
    }
    return out;
}

// The state as the last run wrote it: "a.txt@0" = the file as that version
// on both sides, "a.txt" = a path with no value (folders, old states).
SyncDBList state(const QString &layout)
{
    SyncDBList s;
    for (const QString &one : layout.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!one.contains(QLatin1Char('@'))) {
            s.insert(one, 0);
            continue;
        }
        const SyncEntry e = entries(one).first();
        // The same hash is given for both sides, as after a run that left them equal. A side has
        // changed since then when its present hash differs from this one.
        s.insert(e.path, VYRSync::stateValue(e.hash, e.hash));
    }
    return s;
}

// Sorts the keys, so that the result does not depend on the order of the container.
QString joined(const SyncEntryList &l)
{
    QStringList keys = l.keys();
    std::sort(keys.begin(), keys.end());
    return keys.join(QLatin1Char(','));
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds.
class TestSyncCompare : public QObject
{
    Q_OBJECT
private slots:
    void outcomes_data();
    void outcomes();
    void cancelled();
    void diskListTrees_data();
    void diskListTrees();
    void pcListing();
};

void TestSyncCompare::outcomes_data()
{
    // The first two columns are layouts for entries() and the third one for state(). The last five
    // are compared with the output of joined(), so their paths must stand in sorted order.
    QTest::addColumn<QString>("vault");
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("lastRun");
    QTest::addColumn<QString>("blocked"); // PC paths kept out
    QTest::addColumn<QString>("toDisk");
    QTest::addColumn<QString>("toVault");
    QTest::addColumn<QString>("delFromDisk");
    QTest::addColumn<QString>("delFromVault");
    QTest::addColumn<QString>("conflicts");

    QTest::newRow("new in the vault") << "a@0" << "" << "" << "" << "a" << "" << "" << "" << "";
    QTest::newRow("new on the PC") << "" << "a@0" << "" << "" << "" << "a" << "" << "" << "";
    QTest::newRow("same on both") << "a@3" << "a@3" << "a@3" << "" << "" << "" << "" << "" << "";
    QTest::newRow("newer on the PC") << "a@0" << "a@5" << "a@0" << "" << "" << "a" << "" << "" << "";
    QTest::newRow("newer in the vault") << "a@5" << "a@0" << "a@0" << "" << "a" << "" << "" << "" << "";
    // The times are half a second apart and the sizes differ, yet nothing is to be done: the two
    // versions count as the same.
    QTest::newRow("within one second") << "a@0.1:3" << "a@0.6:7" << "" << "" << "" << "" << "" << "" << "";
    // Both sides differ from the kept version a@0, so the newer time does not decide and the path
    // is a conflict.
    QTest::newRow("changed on both since") << "a@5" << "a@7" << "a@0" << "" << "" << "" << "" << "" << "a";
    // Without a kept value a change on both sides cannot be told from a change on one, and the
    // newer version wins: 7 s against 5 s, so the PC file goes to the vault.
    QTest::newRow("changed on both, no value kept") << "a@5" << "a@7" << "a" << "" << "" << "a" << "" << "" << "";
    QTest::newRow("gone from the PC") << "a@0" << "" << "a@0" << "" << "" << "" << "" << "a" << "";
    // A change made after the last run outweighs the deletion on the other side: the file is
    // copied back. The row above, unchanged since, is deleted.
    QTest::newRow("gone from the PC, vault changed since") << "a@5" << "" << "a@0" << "" << "a" << "" << "" << ""
                                                          << "";
    QTest::newRow("gone from the vault") << "" << "a@0" << "a@0" << "" << "" << "" << "a" << "" << "";
    QTest::newRow("gone from the vault, PC changed since") << "" << "a@5" << "a@0" << "" << "" << "a" << "" << ""
                                                          << "";
    QTest::newRow("folder gone from the vault") << "" << "F/,F/x@0" << "F,F/x@0" << "" << "" << "" << "F,F/x" << ""
                                                << "";
    QTest::newRow("folder gone from the PC") << "F/,F/x@0" << "" << "F,F/x@0" << "" << "" << "" << "" << "F,F/x"
                                             << "";
    QTest::newRow("letter case differs") << "Doc@0" << "doc@0" << "Doc@0" << "" << "" << "" << "" << "" << "";
    // The result carries the vault's spelling "Doc", not the "DOC" of the state.
    QTest::newRow("state in other letter case") << "Doc@0" << "" << "DOC" << "" << "" << "" << "" << "Doc" << "";
    QTest::newRow("file against folder") << "a@0" << "a/" << "" << "" << "" << "" << "" << "" << "";
    // Were B simply missing on the PC, the state would make it a deletion from the vault. Blocked,
    // neither B nor B/x appears in any list, while c is handled as usual.
    QTest::newRow("blocked on the PC") << "B/,B/x@0,c@0" << "B/,B/x@0" << "B,B/x@0" << "B" << "c" << "" << "" << ""
                                       << "";
    // Blocking "b" also holds back "B" and what lies below it. B/x is not deleted from the PC and
    // the changed B/y is not copied to the vault; only c, outside B, is deleted.
    QTest::newRow("PC twin of a vault path kept out") << "" << "B/,B/x@0,B/y@5,c@0" << "B,B/x@0,B/y@0,c@0" << "b"
                                                      << "" << "" << "c" << "" << "";
    // The path "lost" is known to the state alone and leads to nothing. F/old is unchanged in the
    // vault but at 9 s on the PC, so it goes to the vault; "both" has left 1 s on either side and
    // is a conflict.
    QTest::newRow("mixed") << "keep@1,gone@1,new@1,F/,F/old@1,both@3"
                           << "keep@1,fresh@1,F/,F/old@9,F/pc@1,both@4"
                           << "keep@1,gone@1,F,F/old@1,lost,both@1"
                           << "" << "new" << "F/old,F/pc,fresh" << "" << "gone" << "both";
}

void TestSyncCompare::outcomes()
{
    QFETCH(QString, vault);
    QFETCH(QString, disk);
    QFETCH(QString, lastRun);
    QFETCH(QString, blocked);
    SyncEntryList vaultList;
    for (const SyncEntry &e : entries(vault))
        vaultList.insert(e.path, e);
    SyncDiskList diskList;
    QHash<QString, SyncEntry> pcSide;
    for (const SyncEntry &e : entries(disk)) {
        diskList.insert(e);
        pcSide.insert(e.path, e);
    }
    for (const QString &b : blocked.split(QLatin1Char(','), Qt::SkipEmptyParts))
        diskList.block(b, QStringLiteral("kept out"));
    SyncScanResult r;
    QVERIFY(VYRSync::compare(vaultList, diskList, state(lastRun), &r));
    QTEST(joined(r.toDisk), "toDisk");
    QTEST(joined(r.toVault), "toVault");
    QTEST(joined(r.delFromDisk), "delFromDisk");
    QTEST(joined(r.delFromVault), "delFromVault");
    QTEST(joined(r.conflicts), "conflicts");
    // The total counts the paths of all five lists, conflicts included.
    QCOMPARE(int(r.total), r.toDisk.size() + r.toVault.size() + r.delFromDisk.size() + r.delFromVault.size()
                               + r.conflicts.size());
    // A file changed on both sides comes with the PC's version.
    for (auto it = r.conflicts.constBegin(); it != r.conflicts.constEnd(); ++it)
        QCOMPARE(it.value().modified, pcSide.value(it.key()).modified);
}

void TestSyncCompare::cancelled()
{
    SyncEntryList vaultList;
    for (const SyncEntry &e : entries(QStringLiteral("a@0,b@0")))
        vaultList.insert(e.path, e);
    SyncDiskList disk;
    for (const SyncEntry &e : entries(QStringLiteral("c@0")))
        disk.insert(e);
    int asked = 0;
    SyncScanResult r;
    // The callback lets the first query pass and stops at the second, so it is asked exactly
    // twice. An interrupted comparison returns false, and c has not reached toVault.
    QVERIFY(!VYRSync::compare(vaultList, disk, SyncDBList(), &r, [&] { return ++asked > 1; }));
    QCOMPARE(asked, 2);
    QVERIFY(r.toVault.isEmpty());
    QVERIFY(VYRSync::compare(vaultList, disk, SyncDBList(), &r, [] { return false; }));
    QCOMPARE(joined(r.toDisk), QStringLiteral("a,b"));
}

void TestSyncCompare::diskListTrees_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("count");
    // A0 and Ab begin like A but lie beside it. "0" directly follows "/" in ASCII, so A0 sorts
    // right behind the paths below A/, where a range taken too wide would catch it.
    const QString all = QStringLiteral("A,A/b,A/b/c,A0,Ab,B");
    QTest::newRow("a folder and all below") << "a" << "A0,Ab,B" << 3;
    QTest::newRow("a folder below") << "A/B" << "A,A0,Ab,B" << 2;
    QTest::newRow("a file") << "B" << "A,A/b,A/b/c,A0,Ab" << 1;
    QTest::newRow("nothing of that name") << "A/x" << all << 0;
}

// Dropping an unchanged sub-tree takes it whole, in any letter case, and
// nothing beside it whose name only begins alike.
void TestSyncCompare::diskListTrees()
{
    QFETCH(QString, removed);
    QFETCH(int, count);
    SyncDiskList disk;
    for (const SyncEntry &e : entries(QStringLiteral("A/,A/b/,A/b/c@0,A0@0,Ab@0,B@0")))
        disk.insert(e);
    QCOMPARE(disk.removeTree(removed), count);
    QStringList left = disk.entries().keys();
    std::sort(left.begin(), left.end());
    QTEST(left.join(QLatin1Char(',')), "left");
    // Each removed path is remembered as pruned and can no longer be found in the list.
    QCOMPARE(disk.prunedPaths().size(), count);
    for (const QString &p : disk.prunedPaths())
        QVERIFY(disk.findKey(p).isEmpty());
    QCOMPARE(disk.count(), 6 - count);
}

// The PC side as a scan lists it: names that cannot be synchronised kept
// aside, and a folder's hash that changes with anything below it.
void TestSyncCompare::pcListing()
{
    TestSupport::TempFolder pc;
    QVERIFY(pc.writeFile(QStringLiteral("D/E/x.txt"), "1234"));
    QCOMPARE(FileUtils::setModificationTime(pc.path() + QStringLiteral("/D/E/x.txt"), at(0)), 0);
    QVERIFY(pc.writeFile(QStringLiteral("D/y.txt"), "12"));
    // Both files can exist only where the file system tells letter case apart.
    QVERIFY(pc.writeFile(QStringLiteral("Same"), "1"));
    QVERIFY(pc.writeFile(QStringLiteral("same"), "2"));
    QVERIFY(QFile::link(pc.path() + QStringLiteral("/D/y.txt"), pc.path() + QStringLiteral("/link")));

    SyncDiskList first;
    QCOMPARE(VYRSync::getFolderInfo(pc.path(), &first), 0);
    QStringList keys = first.entries().keys();
    std::sort(keys.begin(), keys.end());
    // The link and the two names that differ only in case are missing here; they are reported as
    // blocked instead.
    QCOMPARE(keys.join(QLatin1Char(',')), QStringLiteral("D,D/E,D/E/x.txt,D/y.txt"));
    QVERIFY(first.find(QStringLiteral("D"))->isFolder);
    QCOMPARE(first.find(QStringLiteral("D/E/x.txt"))->size, qint64(4));
    QVERIFY(first.isBlocked(QStringLiteral("LINK")));
    QVERIFY(first.isBlocked(QStringLiteral("same")));
    QVERIFY(first.isBlocked(QStringLiteral("Same")));
    QVERIFY(!first.isBlocked(QStringLiteral("D/y.txt")));
    QCOMPARE(first.blockedReports().size(), 3);

    SyncDiskList again;
    QCOMPARE(VYRSync::getFolderInfo(pc.path(), &again), 0);
    // A second listing of the same files must give the same hash, or the differences checked below
    // would prove nothing.
    QCOMPARE(again.find(QStringLiteral("D"))->hash, first.find(QStringLiteral("D"))->hash);

    // Another size and time, as an edit leaves it.
    QVERIFY(pc.writeFile(QStringLiteral("D/E/x.txt"), "12345"));
    QCOMPARE(FileUtils::setModificationTime(pc.path() + QStringLiteral("/D/E/x.txt"), at(10)), 0);
    SyncDiskList changed;
    QCOMPARE(VYRSync::getFolderInfo(pc.path(), &changed), 0);
    // The edit of x.txt shows in D/E and, through it, in D, while the sibling y.txt keeps its
    // hash.
    QVERIFY(changed.find(QStringLiteral("D"))->hash != first.find(QStringLiteral("D"))->hash);
    QVERIFY(changed.find(QStringLiteral("D/E"))->hash != first.find(QStringLiteral("D/E"))->hash);
    QCOMPARE(changed.find(QStringLiteral("D/y.txt"))->hash, first.find(QStringLiteral("D/y.txt"))->hash);

    SyncDiskList none;
    // A folder that does not exist gives 1 and leaves the list empty.
    QCOMPARE(VYRSync::getFolderInfo(pc.path() + QStringLiteral("/gone"), &none), 1);
    QVERIFY(none.isEmpty());
}

// No widget is made, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestSyncCompare)
#include "tst_synccompare.moc"
