/*
 * Checks how USB drives are recognised, from the system tables up to path queries.
 * UsbVolumes::scan() joins a mount table with a sysfs tree and yields volumes with a root and a
 * device id; DriveInfo::fromVolumes() parses those ids into a hash keyed by serial;
 * VYRStickManager::update() takes the hash, and its static queries answer from it. That map
 * outlives a single test, so tests that query it load their own drives first. The input is mainly
 * a fixture tree, so no stick has to be attached.
 */
#include "driveinfo.h"
#include "usbvolumes.h"
#include "vyrlogging.h"
#include "vyrstickmanager.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using TestSupport::dataPath;

namespace {
QString fixtureMountInfo() { return dataPath(QStringLiteral("drives/mountinfo")); }
QString fixtureSys() { return dataPath(QStringLiteral("drives/sys")); }

// Scans and parses anew on each call, so a test may remove entries from the returned hash without
// affecting other tests.
QHash<QString, DriveInfo> fixtureDrives()
{
    return DriveInfo::fromVolumes(UsbVolumes::scan(fixtureMountInfo(), fixtureSys()));
}
} // namespace

class TestDrives : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order of declaration, so a checkout without links is reported
    // ahead of the failures it causes.
    void fixtureKeepsSymlinks();
    void deviceId_data();
    void deviceId();
    void mountFieldEscapes_data();
    void mountFieldEscapes();
    void scanFindsUsbDisksOnly();
    void enumerationBySerial();
    void mapQueries_data();
    void mapQueries();
    void serialLookups();
    void rebuildForgetsRemovedDrive();
    void pathsResolveSymlinks();
    void updateLogsEachDrive();
    void missingTablesGiveNothing();
    void realSystemScan();
};

void TestDrives::fixtureKeepsSymlinks()
{
    // The sysfs fixture is a tree of links like /sys; a checkout that turned
    // them into text files would make every other test here meaningless.
    const QFileInfo link(fixtureSys() + QStringLiteral("/dev/block/8:17"));
    QVERIFY2(link.isSymLink(), "tests/data/drives/sys must be checked out with symbolic links");
    // canonicalFilePath() is empty for a link whose target is missing, so a dangling link fails
    // here as well.
    QVERIFY(QFileInfo(link.canonicalFilePath() + QStringLiteral("/partition")).isFile());
}

// "taken" is the expected return value of fromDeviceId(). In rows where it is false, the serial
// and the two numbers are fillers that deviceId() does not compare.
void TestDrives::deviceId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("productId");
    QTest::addColumn<int>("vendorId");

    QTest::newRow("stick") << "USB\\VID_0A2B&PID_3C4D\\0123456789AB" << true << "0123456789AB" << 0x3C4D << 0x0A2B;
    QTest::newRow("lower-case hex") << "USB\\VID_0a2b&PID_3c4d\\S1" << true << "S1" << 0x3C4D << 0x0A2B;
    // The prefix is cut from the serial before it is stored: MSFT30XYZ123 becomes XYZ123. The next
    // row shows that the comparison is case-sensitive.
    QTest::newRow("MSFT30 prefix cut") << "USB\\VID_0781&PID_5567\\MSFT30XYZ123" << true << "XYZ123" << 0x5567 << 0x0781;
    QTest::newRow("msft30 kept") << "USB\\VID_0781&PID_5567\\msft30XYZ" << true << "msft30XYZ" << 0x5567 << 0x0781;
    // Unreadable hex digits do not reject the id; the numbers become 0 and the serial still
    // counts.
    QTest::newRow("no hex") << "USB\\VID_ZZZZ&PID_\\S2" << true << "S2" << 0 << 0;
    QTest::newRow("serial is last part") << "USB\\VID_0001&PID_0002\\a\\b" << true << "b" << 2 << 1;
    QTest::newRow("empty serial") << "USB\\VID_0001&PID_0002\\" << true << "" << 2 << 1;
    // An "&" in the last part rejects the whole id, whether it looks like a serial, as here, or
    // like the generated id in the next row.
    QTest::newRow("serial with &") << "USB\\VID_1234&PID_5678\\AB&CD" << false << "" << 0 << 0;
    QTest::newRow("generated id") << "USB\\VID_1234&PID_5678\\6&2A3B4C5D&0&1" << false << "" << 0 << 0;
    QTest::newRow("not USB") << "USBSTOR\\DISK&VEN_X&PROD_Y\\0123" << false << "" << 0 << 0;
    QTest::newRow("usb lower case") << "usb\\VID_0A2B&PID_3C4D\\0123" << false << "" << 0 << 0;
    QTest::newRow("one part") << "USB" << false << "" << 0 << 0;
    QTest::newRow("empty") << "" << false << "" << 0 << 0;
    // The middle part must hold both pieces; without "&PID_" the id is refused instead of getting
    // product 0.
    QTest::newRow("no product piece") << "USB\\VID_0A2B\\0123" << false << "" << 0 << 0;
}

void TestDrives::deviceId()
{
    QFETCH(QString, id);
    QFETCH(bool, taken);
    // Recognisable old values, so that a refused id which still wrote to any field of the output
    // would be noticed.
    DriveInfo info(QStringLiteral("old"), QStringLiteral("old"), -1, -1);
    QCOMPARE(DriveInfo::fromDeviceId(id, QStringLiteral("/media/u/E/"), &info), taken);
    if (!taken) {
        QCOMPARE(info, DriveInfo(QStringLiteral("old"), QStringLiteral("old"), -1, -1));
        return;
    }
    QFETCH(QString, serial);
    QFETCH(int, productId);
    QFETCH(int, vendorId);
    // The constructor takes the product id before the vendor id, the reverse of their order in the
    // device id string.
    QCOMPARE(info, DriveInfo(serial, QStringLiteral("/media/u/E/"), productId, vendorId));
}

// Mount tables write blanks and some other characters as a backslash and three octal digits: \040
// is 4 * 8 = 32, a blank, and \134 is 64 + 24 + 4 = 92, the backslash itself.
void TestDrives::mountFieldEscapes_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << QByteArray("/media/u/STICK") << "/media/u/STICK";
    QTest::newRow("blank") << QByteArray("/media/u/MY\\040STICK") << "/media/u/MY STICK";
    QTest::newRow("tab newline backslash") << QByteArray("/a\\011b\\012c\\134d") << "/a\tb\nc\\d";
    // The two bytes c3 a4 must come out as the one character U+00E4, not as two.
    QTest::newRow("utf-8 bytes") << QByteArray("/media/u/B\xc3\xa4r") << QStringLiteral("/media/u/B\u00e4r");
    // Anything that is not a backslash with three octal digits stays as it is: here one digit is
    // missing, and in the next row 8 and 9 are not octal.
    QTest::newRow("cut escape kept") << QByteArray("/x\\04") << "/x\\04";
    QTest::newRow("not octal kept") << QByteArray("/x\\089") << "/x\\089";
}

void TestDrives::mountFieldEscapes()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, path);
    QCOMPARE(UsbVolumes::decodeMountField(field), path);
}

void TestDrives::scanFindsUsbDisksOnly()
{
    // In mount-table order; the CD drive, the SATA disk, pseudo file
    // systems, loop devices and the bind mount of a sub-folder are left out.
    const QList<UsbVolume> volumes = UsbVolumes::scan(fixtureMountInfo(), fixtureSys());
    QStringList got;
    // Root and id are joined into one string, so that one list comparison checks both values and
    // the order.
    for (const UsbVolume &v : volumes)
        got << v.root + QLatin1Char('=') + v.deviceId;
    // The scan hands over ids unparsed: the MSFT30 prefix is still there and the serial with "&"
    // is still listed. Both are dealt with later, in DriveInfo::fromVolumes().
    const QStringList expected = {
        QStringLiteral("/media/u/STICKBOOT/=USB\\VID_0A2B&PID_3C4D\\0123456789AB"),
        QStringLiteral("/media/u/STICK/=USB\\VID_0A2B&PID_3C4D\\0123456789AB"),
        QStringLiteral("/media/u/STICK2/=USB\\VID_0781&PID_5567\\MSFT30XYZ123"),
        QStringLiteral("/media/u/AMPERSAND/=USB\\VID_1234&PID_5678\\AB&CD"),
        QStringLiteral("/media/u/MY STICK/=USB\\VID_13FE&PID_4200\\F1F2F3"),
    };
    QCOMPARE(got, expected);
}

void TestDrives::enumerationBySerial()
{
    const QHash<QString, DriveInfo> drives = fixtureDrives();
    // The scan's five volumes shrink to three drives: two partitions share one serial, and the id
    // ending in AB&CD is refused.
    QCOMPARE(drives.size(), 3);
    // Both partitions of one stick share its serial: the later one stays.
    QCOMPARE(drives.value(QStringLiteral("0123456789AB")),
             DriveInfo(QStringLiteral("0123456789AB"), QStringLiteral("/media/u/STICK/"), 0x3C4D, 0x0A2B));
    // The key is the serial after the prefix cut, the same text that the entry itself holds.
    QCOMPARE(drives.value(QStringLiteral("XYZ123")),
             DriveInfo(QStringLiteral("XYZ123"), QStringLiteral("/media/u/STICK2/"), 0x5567, 0x0781));
    QCOMPARE(drives.value(QStringLiteral("F1F2F3")),
             DriveInfo(QStringLiteral("F1F2F3"), QStringLiteral("/media/u/MY STICK/"), 0x4200, 0x13FE));
    QVERIFY(!drives.contains(QStringLiteral("AB&CD")));
    QVERIFY(!drives.contains(QStringLiteral("CD0001")));
}

// An empty root means that the path is on no known flash drive. "localDisk" is not simply the
// opposite of that, since a network path is neither.
void TestDrives::mapQueries_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("localDisk");

    QTest::newRow("file on stick") << "/media/u/STICK/VYRQuillbox/x.dat" << "/media/u/STICK/" << false;
    QTest::newRow("root with slash") << "/media/u/STICK/" << "/media/u/STICK/" << false;
    QTest::newRow("root without slash") << "/media/u/STICK" << "/media/u/STICK/" << false;
    // STICK is also a prefix of STICK2, so a match has to end at a folder boundary. The next row
    // has the same prefix but no drive of its own.
    QTest::newRow("longer name is another drive") << "/media/u/STICK2/v" << "/media/u/STICK2/" << false;
    QTest::newRow("name prefix only") << "/media/u/STICKX/v" << "" << true;
    // The ".." has to be resolved before the lookup; a plain prefix match would place this path on
    // STICK.
    QTest::newRow("dot-dot leaves the drive") << "/media/u/STICK/../STICKX/v" << "" << true;
    QTest::newRow("blank in root") << "/media/u/MY STICK/a b" << "/media/u/MY STICK/" << false;
    QTest::newRow("case matters") << "/media/u/stick/v" << "" << true;
    // STICKBOOT is a partition of the same stick as STICK. The hash holds one root per serial and
    // the later one won, so paths on the earlier one count as local disk.
    QTest::newRow("earlier partition replaced") << "/media/u/STICKBOOT/v" << "" << true;
    QTest::newRow("optical drive") << "/media/u/CDROM/v" << "" << true;
    QTest::newRow("internal disk") << "/home/u/Documents" << "" << true;
    QTest::newRow("network") << "//server/share/v" << "" << false;
    // An empty path counts as local disk, not as an error.
    QTest::newRow("empty") << "" << "" << true;
}

void TestDrives::mapQueries()
{
    QFETCH(QString, path);
    QFETCH(QString, root);
    QFETCH(bool, localDisk);
    // Loaded again for each row, so a row does not depend on what an earlier test left in the
    // shared map.
    VYRStickManager::update(fixtureDrives());
    QCOMPARE(VYRStickManager::getDriveRoot(path), root);
    QCOMPARE(VYRStickManager::isOnFlashDrive(path), !root.isEmpty());
    QCOMPARE(VYRStickManager::isLocalDiskPath(path), localDisk);
}

void TestDrives::serialLookups()
{
    VYRStickManager::update(fixtureDrives());
    QCOMPARE(VYRStickManager::getSerialByPath(QStringLiteral("/media/u/STICK2/a")), QStringLiteral("XYZ123"));
    QCOMPARE(VYRStickManager::getSerialByPath(QStringLiteral("/media/u/STICK/a")), QStringLiteral("0123456789AB"));
    QCOMPARE(VYRStickManager::getPathBySerialNo(QStringLiteral("F1F2F3")), QStringLiteral("/media/u/MY STICK/"));
    QVERIFY(VYRStickManager::hasSerial(QStringLiteral("XYZ123")));
    // Lookups need the shortened serial; the form with the prefix, as it stands in the device id,
    // is unknown to the map.
    QVERIFY(!VYRStickManager::hasSerial(QStringLiteral("MSFT30XYZ123")));
    QVERIFY(VYRStickManager::getSerialByPath(QStringLiteral("/home/u")).isEmpty());
    QVERIFY(VYRStickManager::getPathBySerialNo(QStringLiteral("nope")).isEmpty());
    // Two slashes alone are not yet a network path; at least one more character has to follow.
    QVERIFY(VYRStickManager::isNetworkDrive(QStringLiteral("//a")));
    QVERIFY(!VYRStickManager::isNetworkDrive(QStringLiteral("//")));
}

// update() replaces the map instead of merging into it, so a drive absent from the new hash is
// forgotten while the others keep working.
void TestDrives::rebuildForgetsRemovedDrive()
{
    VYRStickManager::update(fixtureDrives());
    QCOMPARE(VYRStickManager::getDriveRoot(QStringLiteral("/media/u/STICK/v")), QStringLiteral("/media/u/STICK/"));
    QHash<QString, DriveInfo> fewer = fixtureDrives();
    fewer.remove(QStringLiteral("0123456789AB"));
    VYRStickManager::update(fewer);
    QVERIFY(VYRStickManager::getDriveRoot(QStringLiteral("/media/u/STICK/v")).isEmpty());
    QVERIFY(!VYRStickManager::hasSerial(QStringLiteral("0123456789AB")));
    QCOMPARE(VYRStickManager::getDriveRoot(QStringLiteral("/media/u/STICK2/v")), QStringLiteral("/media/u/STICK2/"));
    // An empty hash is valid input and clears the map.
    VYRStickManager::update(QHash<QString, DriveInfo>());
    QVERIFY(!VYRStickManager::isOnFlashDrive(QStringLiteral("/media/u/STICK2/v")));
}

void TestDrives::pathsResolveSymlinks()
{
    // A mount table whose stick is mounted in a real folder, with links
    // into it and out of it.
    TestSupport::TempFolder temp;
    QVERIFY(temp.isValid());
    // Drive roots are compared with resolved paths. If the temporary folder were itself reached
    // through a link, an unresolved base would never match.
    const QString base = QDir(temp.path()).canonicalPath();
    QVERIFY(QDir().mkpath(base + QStringLiteral("/mnt/STICK/vaults")));
    QVERIFY(QDir().mkpath(base + QStringLiteral("/home/docs")));
    QVERIFY(QFile::link(base + QStringLiteral("/mnt/STICK"), base + QStringLiteral("/stick-link")));
    QVERIFY(QFile::link(base + QStringLiteral("/home/docs"), base + QStringLiteral("/mnt/STICK/docs-link")));
    // 8:17 is the device number that the sysfs fixture knows as a stick, so a folder in the
    // temporary tree passes for its mount point. The fourth field "/" says that the whole file
    // system is mounted, not a sub-folder.
    const QByteArray table = "102 30 8:17 / " + QFile::encodeName(base) + "/mnt/STICK rw - vfat /dev/sdb1 rw\n";
    QVERIFY(temp.writeFile(QStringLiteral("mountinfo"), table));

    VYRStickManager::update(DriveInfo::fromVolumes(UsbVolumes::scan(temp.filePath(QStringLiteral("mountinfo")), fixtureSys())));
    const QString root = base + QStringLiteral("/mnt/STICK/");
    QCOMPARE(VYRStickManager::getDriveRoot(base + QStringLiteral("/stick-link/vaults")), root);
    // The tail does not exist yet, as with a vault about to be created. The link in the existing
    // part must still be followed.
    QCOMPARE(VYRStickManager::getDriveRoot(base + QStringLiteral("/stick-link/not/yet/there")), root);
    QCOMPARE(VYRStickManager::getSerialByPath(base + QStringLiteral("/stick-link")), QStringLiteral("0123456789AB"));
    // ".." after a link goes up from the link's target, not from the link.
    QCOMPARE(VYRStickManager::getDriveRoot(base + QStringLiteral("/mnt/STICK/docs-link/../vaults")), QString());
    // stick-link/vaults leads to mnt/STICK/vaults, ".." from there to mnt/STICK, so the new name
    // is on the stick although nothing exists there.
    QCOMPARE(VYRStickManager::getDriveRoot(base + QStringLiteral("/stick-link/vaults/../new")), root);
    // The data behind this link lies on the internal disk.
    QVERIFY(!VYRStickManager::isOnFlashDrive(base + QStringLiteral("/mnt/STICK/docs-link/a.txt")));
    // A folder below the mount point is not enough: what counts is where the link leads, here
    // home/docs.
    QVERIFY(VYRStickManager::isLocalDiskPath(base + QStringLiteral("/mnt/STICK/docs-link")));
    VYRStickManager::update(QHash<QString, DriveInfo>());
}

void TestDrives::updateLogsEachDrive()
{
    TestSupport::TempFolder temp;
    const QString logFile = temp.filePath(QStringLiteral("log.txt"));
    VYRLogger::setLogFileName(logFile);
    VYRLogger::enableFileLogging();
    QHash<QString, DriveInfo> one;
    one.insert(QStringLiteral("0123456789AB"),
               DriveInfo(QStringLiteral("0123456789AB"), QStringLiteral("/media/u/E/"), 0x3C4D, 0x0A2B));
    VYRStickManager::update(one);
    const QString log = QString::fromUtf8(TestSupport::readFile(logFile));
    // Path and serial are logged in quotes, then product and vendor id in hex without leading
    // zeros, so 0x0A2B appears as 0xa2b.
    QVERIFY2(log.contains(QStringLiteral("flash drive found on \"/media/u/E/\" \"0123456789AB\" 0x3c4d 0xa2b")),
             qPrintable(log));
    VYRStickManager::update(QHash<QString, DriveInfo>());
}

void TestDrives::missingTablesGiveNothing()
{
    // A missing mount table and a missing sysfs tree both give an empty list, not a failure.
    QVERIFY(UsbVolumes::scan(QStringLiteral("/nonexistent/mountinfo"), fixtureSys()).isEmpty());
    QVERIFY(UsbVolumes::scan(fixtureMountInfo(), QStringLiteral("/nonexistent/sys")).isEmpty());
    // A device number the tree does not know, and garbage lines.
    TestSupport::TempFolder temp;
    // The first line is well formed but names an unknown device; the others are a word, a blank
    // line, a number without its major part and one without its minor part.
    QVERIFY(temp.writeFile(QStringLiteral("mi"), "1 2 8:99 / /m rw - vfat /dev/x rw\n"
                                                 "garbage\n\n1 2 :17 / /m rw - vfat /dev/x rw\n"
                                                 "1 2 8: / /m rw - vfat /dev/x rw\n"));
    QVERIFY(UsbVolumes::scan(temp.filePath(QStringLiteral("mi")), fixtureSys()).isEmpty());
}

// Uses the default tables of the machine. With no stick attached the loop body does not run and
// the test passes.
void TestDrives::realSystemScan()
{
    // Whatever is attached: the real tables parse and every root is a folder path with "/".
    for (const UsbVolume &v : UsbVolumes::scan()) {
        QVERIFY(v.root.startsWith(QLatin1Char('/')));
        QVERIFY(v.root.endsWith(QLatin1Char('/')));
        // DriveInfo::fromDeviceId() refuses ids that do not start with this upper-case prefix.
        QVERIFY(v.deviceId.startsWith(QStringLiteral("USB\\")));
    }
}

QTEST_GUILESS_MAIN(TestDrives)
#include "tst_drives.moc"
