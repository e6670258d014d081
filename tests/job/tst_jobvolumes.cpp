// The job on volumes that go or fill up. The process enters a mount
// namespace of its own before anything else runs (so no thread exists yet
// and the mounts reach no other process) and puts the vault or the target
// on a tmpfs volume: detached under the running job, as a pulled USB drive
// leaves its bare mount point behind, or small enough to fill.

#include "jobdriver.h"
#include "testsupport.h"
#include "vaultfixture.h"

#include "orphansweep.h"
#include "platformfiles.h"
#include "privatemounts.h"
#include "vyrcryptothread.h"
#include "vyrexception.h"

#include "fileutils.h"

#include <QDirIterator>
#include <QtTest>

#include <cerrno>
#include <cstring>

using namespace VaultFixture;

namespace {
QString g_unavailable; // why the namespace could not be entered

bool mountTmpfs(const QString &at, const char *size = "size=16m")
{
    return PrivateMounts::mountTmpfs(at, size);
}

// What a pulled drive does to the path: the volume leaves the mount point at
// once, files the job holds open stay writable on the detached volume.
bool detach(const QString &at)
{
    return PrivateMounts::unmount(at, MNT_DETACH);
}

// Everything below a folder, folders too, relative names.
QStringList entriesBelow(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(folder.size() + 1);
    out.sort();
    return out;
}

// A write hook that detaches the volume at the given write.
std::function<qint64(int, const char *, qint64)> detachingAt(int write, const QString &mountPoint,
                                                              const std::function<void()> &after)
{
    auto count = std::make_shared<int>(0);
    return [=](int fd, const char *d, qint64 n) -> qint64 {
        if (++*count == write) {
            if (!detach(mountPoint))
                qWarning("detach failed: %s", strerror(errno));
            if (after)
                after();
        }
        return PlatformFiles::writeAll(fd, d, n);
    };
}

// The data files in the vault folder (32 hex digits in their two-digit folder).
QStringList dataFiles(const QString &vaultFolder)
{
    QStringList out;
    for (const QString &f : entriesBelow(vaultFolder)) {
        const QString bucket = f.section(QLatin1Char('/'), 0, 0);
        if (f.count(QLatin1Char('/')) == 1 && OrphanSweep::isDataFileName(bucket, f.section(QLatin1Char('/'), 1)))
            out << f.section(QLatin1Char('/'), 1);
    }
    out.sort();
    return out;
}

QStringList namedIds(VYRVault *vault)
{
    QStringList out;
    for (VYRItem *i : vault->getChildren())
        if (i->getType() == VYRItemType::File)
            out << FileUtils::uuidToHex(i->getId());
    out.sort();
    return out;
}
} // namespace

class TestJobVolumes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addStopsWhenVaultDriveGoes_data();
    void addStopsWhenVaultDriveGoes();
    void extractionStopsWhenTargetDriveGoes();
    void fullDiskLeavesNoUnusedData();

private:
    std::unique_ptr<TestSupport::TempFolder> m_tmp;
    QString m_mountPoint;
    bool m_mounted = false;
};

void TestJobVolumes::init()
{
    if (!g_unavailable.isEmpty())
        QSKIP(qPrintable(g_unavailable));
    m_tmp = std::make_unique<TestSupport::TempFolder>();
    m_mountPoint = m_tmp->filePath(QStringLiteral("drive"));
    QVERIFY(QDir().mkpath(m_mountPoint));
    QVERIFY2(mountTmpfs(m_mountPoint), strerror(errno));
    m_mounted = true;
}

void TestJobVolumes::cleanup()
{
    VYRFileSystem::instance()->clearChildren();
    if (m_mounted)
        detach(m_mountPoint);
    m_mounted = false;
    m_tmp.reset();
}

void TestJobVolumes::addStopsWhenVaultDriveGoes_data()
{
    QTest::addColumn<bool>("folderLeftOnPc"); // a vault folder of that name on the PC's own disk
    QTest::addColumn<int>("detachAtWrite");
    QTest::newRow("bare mount point, first piece") << false << 1;
    QTest::newRow("bare mount point, later piece") << false << 5;
    QTest::newRow("same folder on the PC's disk") << true << 5;
}

// The add stops, no item is listed without its data, and nothing of the
// vault (data folders, data files, the index) is written below the bare
// mount point, by this add, by the next one or by a save.
void TestJobVolumes::addStopsWhenVaultDriveGoes()
{
    QFETCH(bool, folderLeftOnPc);
    QFETCH(int, detachAtWrite);
    const QString vaultFolder = m_mountPoint + QStringLiteral("/VYRQuillbox");
    VYRVault *vault = createVault(VYRFileSystem::instance(), vaultFolder, QStringLiteral("V"), testKey());
    QVERIFY(vault);
    const QString src = m_tmp->filePath(QStringLiteral("pc/big.bin"));
    QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(40 * VYRCryptoThread::Piece, 3)));
    const QString small = m_tmp->filePath(QStringLiteral("pc/small.txt"));
    QVERIFY(TestSupport::writeFile(small, "small"));

    VYRCryptoThread job;
    job.writeBlock = detachingAt(detachAtWrite, m_mountPoint, [&] {
        m_mounted = false;
        if (folderLeftOnPc)
            QDir().mkpath(vaultFolder);
    });
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V")), int(VYRException::VolumeGone));
    QVERIFY(!m_mounted);
    QVERIFY(!vault->childByName(QStringLiteral("big.bin")));

    // The next file of the command finds the volume gone before it writes.
    QCOMPARE(JobDriver::addFile(job, small, QStringLiteral("V")), int(VYRException::VolumeGone));
    QVERIFY(!vault->childByName(QStringLiteral("small.txt")));
    QCOMPARE(vault->save(), 1);

    const QStringList left = folderLeftOnPc ? QStringList{QStringLiteral("VYRQuillbox")} : QStringList();
    QCOMPARE(entriesBelow(m_mountPoint), left);
}

// The extraction stops at the file under way and writes none of the rest:
// nothing lands below the bare mount point, no part of a file either.
void TestJobVolumes::extractionStopsWhenTargetDriveGoes()
{
    auto tmp = std::make_unique<TestSupport::TempFolder>();
    VYRVault *vault = createVault(VYRFileSystem::instance(), tmp->filePath(QStringLiteral("vault")),
                                  QStringLiteral("V"), testKey());
    QVERIFY(vault);
    VYRCryptoThread job;
    for (const char *name : {"a.bin", "b.bin"}) {
        const QString src = tmp->filePath(QStringLiteral("pc/") + QLatin1String(name));
        QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(40 * VYRCryptoThread::Piece, 4)));
        QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V")), 0);
    }
    QCOMPARE(job.endJob(), 0);

    const QString out = m_mountPoint + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    job.writeBlock = detachingAt(3, m_mountPoint, [&] {
        m_mounted = false;
        // what the PC's disk shows at that place afterwards
        QDir().mkpath(out);
    });
    QList<VYRItem *> items{vault->childByName(QStringLiteral("a.bin")), vault->childByName(QStringLiteral("b.bin"))};
    QCOMPARE(JobDriver::extractTree(job, items, out), int(VYRException::VolumeGone));
    QVERIFY(!m_mounted);
    // the next file of the same command
    job.targetFolder = out;
    job.function = 1;
    job.entry = VYRFileSystemEntry(out + QStringLiteral("/b.bin"), QStringLiteral("V/b.bin"), false, 0);
    QCOMPARE(JobDriver::run(job), int(VYRException::VolumeGone));
    QCOMPARE(entriesBelow(m_mountPoint), QStringList{QStringLiteral("out")});
}

// Adds until the volume is full: the add that failed leaves no data file,
// and what a save that could not be written leaves is swept after the
// next load, which frees the room again.
void TestJobVolumes::fullDiskLeavesNoUnusedData()
{
    const QString small = m_mountPoint + QStringLiteral("/small");
    QVERIFY(QDir().mkpath(small));
    QVERIFY2(mountTmpfs(small, "size=1m"), strerror(errno));
    const QString vaultFolder = small + QStringLiteral("/VYRQuillbox");
    VYRVault *vault = createVault(VYRFileSystem::instance(), vaultFolder, QStringLiteral("V"), testKey());
    QVERIFY(vault);
    VYRCryptoThread job;
    int result = 0;
    int added = 0;
    for (int i = 0; i < 100 && result == 0; ++i) {
        const QString src = m_tmp->filePath(QStringLiteral("pc/f%1.bin").arg(i));
        QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(100000, quint32(i))));
        result = JobDriver::addFile(job, src, QStringLiteral("V"));
        added += result == 0;
    }
    job.endJob();
    QCOMPARE(result, int(VYRException::DiskFull));
    QVERIFY(added > 3);
    QCOMPARE(dataFiles(vaultFolder), namedIds(vault));

    // the adds stay unsaved (as when the index could not be written), and
    // the program starts again later
    VYRFileSystem::instance()->clearChildren();
    qint64 freeBefore = 0;
    QVERIFY(PlatformFiles::diskSpace(small, &freeBefore, nullptr));
    QThread::msleep(20);
    int r = -1;
    vault = openVault(VYRFileSystem::instance(), vaultFolder, testKey(), &r);
    QCOMPARE(r, 0);
    QCOMPARE(namedIds(vault), QStringList());
    QCOMPARE(OrphanSweep::run(vault), added);
    QCOMPARE(dataFiles(vaultFolder), QStringList());
    qint64 freeAfter = 0;
    QVERIFY(PlatformFiles::diskSpace(small, &freeAfter, nullptr));
    QVERIFY(freeAfter > freeBefore + qint64(added) * 100000);
    VYRFileSystem::instance()->clearChildren();
    QVERIFY(detach(small));
}

int main(int argc, char **argv)
{
    g_unavailable = PrivateMounts::enter();
    QCoreApplication app(argc, argv);
    TestJobVolumes t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_jobvolumes.moc"
