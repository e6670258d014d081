/*
 * Checks how DriveChangePlan::make turns a vault list, the attached drives and the state of the
 * vault tree into an ordered list of load, unload, relocate and undefined steps. The inputs are
 * made up in memory: entry() builds the list, drives() the drive map, and FakeTree answers the
 * plan's questions about vaults and folders. describe() flattens the steps to strings, so one
 * comparison covers kind, name, folder, save flag and order. The static helpers folderOnDrive and
 * networkFolders are checked on plain paths.
 */
#include "drivechangeplan.h"

#include <QtTest>

namespace {

// For a flash drive vault the key is the drive's serial and the path is relative to the drive's
// root. The network entries below leave the key empty and give a full path; the local ones carry a
// host name as key.
VaultInfo entry(const QString &name, int type, const QString &locationKey, const QString &path)
{
    VaultInfo e;
    e.name = name;
    e.type = type;
    e.locationKey = locationKey;
    e.path = path;
    return e;
}

// The tree as a test sees it: name -> loaded, folder; names not listed have
// no vault object.
struct FakeTree
{
    QHash<QString, DriveChangePlan::VaultState> vaults;
    QSet<QString> presentFolders;
    QSet<QString> writableFolders;

    void add(const QString &name, bool loaded, const QString &folder)
    {
        DriveChangePlan::VaultState s;
        s.found = true;
        s.loaded = loaded;
        s.folder = folder;
        vaults.insert(name, s);
    }
    // The lambdas capture this, so the tree must outlive the probe. They look things up when
    // called, not when the probe is made.
    DriveChangePlan::Probe probe() const
    {
        DriveChangePlan::Probe p;
        // value() gives a default-made VaultState for a name that was not added;
        // missingObjectStops relies on that reading as not found.
        p.vault = [this](const QString &n) { return vaults.value(n); };
        p.folderExists = [this](const QString &f) { return presentFolders.contains(f); };
        p.folderWritable = [this](const QString &f) { return writableFolders.contains(f); };
        return p;
    }
};

// The map is keyed by serial, which is how a plan finds a drive again under another mount point.
// The last two DriveInfo arguments are the same for each drive, so no row can turn on them.
DriveMap drives(const QList<QPair<QString, QString>> &serialRoots)
{
    DriveMap m;
    for (const auto &sr : serialRoots)
        m.insert(sr.first, DriveInfo(sr.first, sr.second, 1, 2));
    return m;
}

// "kind:name:folder[:save]" per step, so a table row reads as the plan.
QStringList describe(const DriveChangePlan &plan)
{
    // Indexed by the step's kind, so the order here must match the values of the enum in
    // DriveChangePlan.
    static const char *kinds[] = {"load", "unload", "relocate", "undefined"};
    QStringList out;
    for (const DriveChangePlan::Step &s : plan.steps) {
        QString line = QLatin1String(kinds[s.kind]) + QLatin1Char(':') + s.name + QLatin1Char(':') + s.folder;
        if (s.saveFirst)
            line += QLatin1String(":save");
        out.append(line);
    }
    return out;
}

} // namespace

class TestDriveChangePlan : public QObject
{
    Q_OBJECT
private slots:
    void flashDrives_data();
    void flashDrives();
    void removedDriveSavesOnlyWhereWritable();
    void networkVaults();
    void localAndUndefined();
    void missingObjectStops();
    void folderOnDrive_data();
    void folderOnDrive();
    void networkFoldersForPolling();
};

void TestDriveChangePlan::flashDrives_data()
{
    QTest::addColumn<bool>("aLoaded");
    QTest::addColumn<QString>("aFolder");
    QTest::addColumn<bool>("bLoaded");
    QTest::addColumn<QString>("bFolder");
    QTest::addColumn<QStringList>("attached"); // "serial=root"
    QTest::addColumn<QStringList>("expected");

    // Vault A lives on drive SA at "Vaults/A", vault B on drive SB at "B".
    QTest::newRow("arrival loads the vault of that drive only")
        << false << QString() << true << "/media/u/SB/B" << QStringList{"SA=/media/u/SA/", "SB=/media/u/SB/"}
        << QStringList{"load:A:/media/u/SA/Vaults/A"};
    QTest::newRow("removal unloads that vault and nothing else")
        << true << "/media/u/SA/Vaults/A" << true << "/media/u/SB/B" << QStringList{"SB=/media/u/SB/"}
        << QStringList{"unload:A:/media/u/SA/Vaults/A"};
    QTest::newRow("arrival and removal in one change")
        << true << "/media/u/SA/Vaults/A" << false << QString() << QStringList{"SB=/media/u/SB/"}
        << QStringList{"unload:A:/media/u/SA/Vaults/A", "load:B:/media/u/SB/B"};
    // The stored path "Vaults/A" is joined to the drive's present root, so SA at /media/u/SA1/
    // gives /media/u/SA1/Vaults/A; the folder the vault had before plays no part.
    QTest::newRow("back under another mount point, found by serial")
        << false << "/media/u/SA/Vaults/A" << false << QString() << QStringList{"SA=/media/u/SA1/"}
        << QStringList{"load:A:/media/u/SA1/Vaults/A"};
    // A loaded vault whose drive is still attached under another root is relocated in one step,
    // not unloaded and loaded again.
    QTest::newRow("remounted elsewhere while loaded")
        << true << "/media/u/SA/Vaults/A" << true << "/media/u/SB/B" << QStringList{"SA=/run/media/SA/", "SB=/media/u/SB/"}
        << QStringList{"relocate:A:/run/media/SA/Vaults/A"};
    // A's folder ends in a slash here while root plus path does not. A plain string comparison
    // would see a move and ask for a relocation.
    QTest::newRow("nothing changed")
        << true << "/media/u/SA/Vaults/A/" << true << "/media/u/SB/B" << QStringList{"SA=/media/u/SA/", "SB=/media/u/SB/"}
        << QStringList();
    QTest::newRow("no drives, nothing loaded") << false << QString() << false << QString() << QStringList()
                                               << QStringList();
}

void TestDriveChangePlan::flashDrives()
{
    QFETCH(bool, aLoaded);
    QFETCH(QString, aFolder);
    QFETCH(bool, bLoaded);
    QFETCH(QString, bFolder);
    QFETCH(QStringList, attached);
    QFETCH(QStringList, expected);

    FakeTree tree;
    tree.add("A", aLoaded, aFolder);
    tree.add("B", bLoaded, bFolder);
    QList<QPair<QString, QString>> pairs;
    // "SA=/media/u/SA/" splits into the serial "SA" and everything after the first equals sign, so
    // a root may itself contain one.
    for (const QString &a : attached)
        pairs.append({a.section('=', 0, 0), a.section('=', 1)});
    // One vault of each flash drive type, so both go through the same rows. Steps come out in list
    // order, which is why A's unload stands before B's load in the expected plan.
    const QList<VaultInfo> list{entry("A", VYRVaultType::FlashDrive, "SA", "Vaults/A"),
                                entry("B", VYRVaultType::FlashDriveOld, "SB", "B")};
    const DriveChangePlan plan = DriveChangePlan::make(list, drives(pairs), tree.probe());
    QVERIFY(!plan.stopped());
    QCOMPARE(describe(plan), expected);
}

void TestDriveChangePlan::removedDriveSavesOnlyWhereWritable()
{
    FakeTree tree;
    tree.add("Gone", true, "/media/u/G/V");
    tree.add("ReadOnly", true, "/media/u/R/V");
    tree.add("Left", true, "/media/u/L/V");
    tree.writableFolders.insert("/media/u/L/V"); // still mounted, say, but no longer seen as USB
    const QList<VaultInfo> list{entry("Gone", 2, "G", "V"), entry("ReadOnly", 2, "R", "V"), entry("Left", 2, "L", "V")};
    // The empty drive map makes all three drives count as removed; what differs is whether the
    // folder can still be written, and that alone adds ":save".
    const DriveChangePlan plan = DriveChangePlan::make(list, DriveMap(), tree.probe());
    QCOMPARE(describe(plan), (QStringList{"unload:Gone:/media/u/G/V", "unload:ReadOnly:/media/u/R/V",
                                          "unload:Left:/media/u/L/V:save"}));
}

void TestDriveChangePlan::networkVaults()
{
    FakeTree tree;
    tree.add("Appears", false, "/net/s/a");
    tree.add("Goes", true, "/net/s/g");
    tree.add("Stays", true, "/net/s/s");
    tree.add("Absent", false, "/net/s/x");
    tree.presentFolders = {"/net/s/a", "/net/s/s"};
    // A writable folder of a vanished share is never a reason to save.
    tree.writableFolders = {"/net/s/g"};
    const QList<VaultInfo> list{entry("Appears", 4, "", "/net/s/a"), entry("Goes", 4, "", "/net/s/g"),
                                entry("Stays", 4, "", "/net/s/s"), entry("Absent", 4, "", "/net/s/x"),
                                entry("Relative", 4, "", "net/rel")};
    tree.add("Relative", false, QString());
    // The probe would confirm this folder, so the missing step for "Relative" shows that a network
    // path which is not absolute is passed over before its presence can count.
    tree.presentFolders.insert("net/rel");
    const DriveChangePlan plan = DriveChangePlan::make(list, DriveMap(), tree.probe());
    // "Stays" is loaded and present, "Absent" neither, so both are already as they should be and
    // get no step.
    QCOMPARE(describe(plan), (QStringList{"load:Appears:/net/s/a", "unload:Goes:/net/s/g"}));
    QVERIFY(plan.steps.at(0).network);
}

void TestDriveChangePlan::localAndUndefined()
{
    FakeTree tree;
    tree.add("Local", false, "/home/u/L");
    tree.add("Odd", false, QString());
    tree.add("Future", false, QString());
    tree.presentFolders.insert("/home/u/L");
    // Type 0 yields an Undefined step, while type 9, which matches no known type, yields nothing
    // and does not stop the plan.
    const QList<VaultInfo> list{entry("Local", 3, "host", "/home/u/L"), entry("Odd", 0, "", ""),
                                entry("Future", 9, "", "")};
    // A drive with the local vault's host name as serial changes nothing.
    const DriveChangePlan plan = DriveChangePlan::make(list, drives({{"host", "/media/h/"}}), tree.probe());
    QCOMPARE(plan.steps.size(), 1);
    QCOMPARE(plan.steps.at(0).kind, DriveChangePlan::Undefined);
    QCOMPARE(plan.steps.at(0).name, QStringLiteral("Odd"));
    QCOMPARE(plan.steps.at(0).type, 0);
}

void TestDriveChangePlan::missingObjectStops()
{
    FakeTree tree;
    tree.add("First", false, QString());
    tree.add("Third", false, QString());
    // "Second" has no object in the tree. Planning ends there: the step for "First" is kept, and
    // "Third" gets none although its drive is attached.
    const QList<VaultInfo> list{entry("First", 2, "S1", "F"), entry("Second", 2, "S2", "S"), entry("Third", 2, "S3", "T")};
    const DriveChangePlan plan =
        DriveChangePlan::make(list, drives({{"S1", "/m/1/"}, {"S2", "/m/2/"}, {"S3", "/m/3/"}}), tree.probe());
    QVERIFY(plan.stopped());
    QCOMPARE(plan.missingVault, QStringLiteral("Second"));
    QCOMPARE(describe(plan), QStringList{"load:First:/m/1/F"});
}

void TestDriveChangePlan::folderOnDrive_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("as stored") << "/media/u/S/" << "VYRQuillbox" << "/media/u/S/VYRQuillbox";
    QTest::newRow("root without slash") << "/media/u/S" << "a/b" << "/media/u/S/a/b";
    QTest::newRow("path with slash") << "/media/u/S/" << "/a" << "/media/u/S/a";
    // An empty path means the vault sits in the drive's root, and the root's own slash is kept.
    QTest::newRow("drive root itself") << "/media/u/S/" << "" << "/media/u/S/";
}

void TestDriveChangePlan::folderOnDrive()
{
    QFETCH(QString, root);
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(DriveChangePlan::folderOnDrive(root, path), folder);
}

void TestDriveChangePlan::networkFoldersForPolling()
{
    // Of the two network entries the relative one is dropped, and the flash drive and local
    // entries do not belong in the list.
    const QList<VaultInfo> list{entry("N", 4, "", "/net/a"), entry("F", 2, "S", "x"), entry("L", 3, "h", "/home/l"),
                                entry("R", 4, "", "relative")};
    QCOMPARE(DriveChangePlan::networkFolders(list), QStringList{"/net/a"});
}

QTEST_GUILESS_MAIN(TestDriveChangePlan)
#include "tst_drivechangeplan.moc"
