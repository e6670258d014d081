/*
 * Runs VYRCryptoThread on a real vault in a temporary folder and checks its result codes together
 * with what it leaves in the tree and on the disk. init() builds vault V with folder F before a
 * test and cleanup() takes both away, so the tests do not see each other's files. Files go in and
 * out through JobDriver or through the job's own startFile() and waitForFile(). Failures are
 * provoked by putting lambdas in the job's hooks writeBlock, freeDisk, largeFileFlag and
 * volumeDevice. After a failure the tests compare trees, data files and temporary names with an
 * earlier state, and plainOf() reads stored content back.
 */
#include "randomname.h"
#include "jobdriver.h"
#include "testsupport.h"
#include "unusablefiles.h"
#include "vaultfixture.h"

#include "fileutils.h"
#include "vyrciphers.h"
#include "platformfiles.h"
#include "vyrcryptothread.h"
#include "vyrexception.h"
#include "vaulttasks.h"

#include <QDirIterator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

using namespace VaultFixture;

namespace {
// Extracts one item to a fixed file in scratch and returns its bytes. The old output is removed
// first, so a failed extraction cannot pass with what an earlier call left. A failure returns a
// marker text instead of an empty array, because an empty item gives an empty array too. The
// extraction runs through the caller's job and its hooks, so tests whose writeBlock could still
// interfere put a plain one back before calling this.
QByteArray plainOf(VYRCryptoThread &job, const QString &treePath, const QString &scratch)
{
    const QString out = scratch + QStringLiteral("/plain.out");
    QFile::remove(out);
    if (JobDriver::extract(job, treePath, out) != 0)
        return QByteArray("<extract failed>");
    return TestSupport::readFile(out);
}

// Holds the second block of a large file's writes until the gate is
// released, so that the file is still under way meanwhile; once blocks is
// set past 2 nothing waits.
struct HeldWrite
{
    // Atomic because the hook counts on the job's thread while the test's thread reads the number
    // and sets it. A test writes 100 here to switch the holding off: the next write makes it 101
    // and the comparison with 2 cannot match again.
    std::atomic<int> blocks{0};
    // Starts with no permits, so acquire() blocks until the test calls release(). A test that
    // forgets the release leaves the job waiting in its write.
    QSemaphore gate;
    void install(VYRCryptoThread &job)
    {
        // The lambda keeps a pointer to this object, so the object has to stay alive as long as
        // the job may write through the hook.
        job.writeBlock = [this](int fd, const char *d, qint64 n) -> qint64 {
            // The counter runs on across files, so the size is checked as well: the second write
            // of a job can belong to a small file, which must pass.
            if (++blocks == 2 && n > 1000)
                gate.acquire();
            return PlatformFiles::writeAll(fd, d, n);
        };
    }
};

bool setMTime(const QString &path, const QDateTime &t)
{
    return FileUtils::setModificationTime(path, t) == 0;
}
// A write hook that fails the write `fails` picks (by its 1-based number) the
// way `how` says: "cancel" writes it and cancels, "diskFull" writes
// fullWrite(n) of its n bytes and sets *full, anything else is an error.
std::function<qint64(int, const char *, qint64)> failingWrites(VYRCryptoThread &job, const QString &how,
                                                                 std::function<bool(int)> fails,
                                                                 std::function<qint64(qint64)> fullWrite, bool *full,
                                                                 QList<qint64> *writes = nullptr)
{
    // A std::function can be copied, and a plain captured counter would be copied with it. The
    // shared pointer makes all copies count on in the same int.
    auto count = std::make_shared<int>(0);
    return [&job, how, fails, fullWrite, full, writes, count](int fd, const char *d, qint64 n) -> qint64 {
        // The length is noted before the outcome is decided, so the failing write is listed too.
        // If write 20 fails and nothing follows, the list has 20 entries.
        if (writes)
            *writes << n;
        if (!fails(++*count))
            return PlatformFiles::writeAll(fd, d, n);
        if (how == "cancel") {
            // The block is still written in full, so the job sees a successful write and has to
            // notice the cancel by the flag alone.
            job.cancel = true;
            return PlatformFiles::writeAll(fd, d, n);
        }
        // With fullWrite(n) = n / 3 the job sees a short write, with 0 it sees one that took
        // nothing. The flag behind full lets the test's freeDisk hook report no free bytes from
        // this moment on, as a disk that is really full would.
        if (how == "diskFull") {
            *full = true;
            const qint64 part = fullWrite(n);
            return part ? PlatformFiles::writeAll(fd, d, part) : 0;
        }
        return -1;
    };
}
} // namespace

class TestCryptoThread : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void addEmptyFile();
    void addAndExtractSizes_data();
    void addAndExtractSizes();
    void resultTable_data();
    void resultTable();
    void existingNameWithoutOverwrite();
    void replaceKeepsItemAndTakesNewContent();
    void failedReplaceKeepsOldItem_data();
    void failedReplaceKeepsOldItem();
    void failedNewItemIsRemoved_data();
    void failedNewItemIsRemoved();
    void addToUnwritableVaultSaysWhy();
    void largeAddWritesInTurn_data();
    void largeAddWritesInTurn();
    void largeExtractionWritesInTurn_data();
    void largeExtractionWritesInTurn();
    void freeSpaceAndFat32Limit_data();
    void freeSpaceAndFat32Limit();
    void extractionStaysInTarget_data();
    void extractionStaysInTarget();
    void extractionKeepsOldFileOnFailure();
    void extractToLinkReplacesLink();
    void extractionNeverThroughLinks_data();
    void extractionNeverThroughLinks();
    void linkPlantedDuringJob();
    void treeRoundTripWithTimes();
    void cancelDuringTree();
    void cancelFromOtherThread();
    void filesOfOneJobShareOneThread();
    void manyFilesEachWithItsOwnResult_data();
    void manyFilesEachWithItsOwnResult();
    void queuedFilesHaltAtAResult_data();
    void queuedFilesHaltAtAResult();
    void cancelWhileWaiting();
    void programExitDuringWait();
    void extractNewAndReplacedTargets();
    void extractionWritesUnderTemporaryName_data();
    void extractionWritesUnderTemporaryName();
    void volumeGoneDuringAdd_data();
    void volumeGoneDuringAdd();
    void dataFileOfAnotherLengthIsRefused_data();
    void dataFileOfAnotherLengthIsRefused();
    void heldTargetFolderEndsWithItemLocked();
    void lockDuringJobEndsCancelled_data();
    void lockDuringJobEndsCancelled();

private:
    // Made anew by init() and removed by cleanup(); the vault folder and the scratch folder both
    // lie inside it.
    std::unique_ptr<TestSupport::TempFolder> m_tmp;
    // Not owned here: it belongs to the tree below VYRFileSystem::instance(), and cleanup() clears
    // that tree before setting this to null. Tests that clear or unload the tree themselves must
    // not use the old items afterwards.
    VYRVault *m_vault = nullptr;
    QString m_vaultFolder;
    // Stands for the PC's side of a copy, with source files and extracted ones. It lies beside the
    // vault folder, so listings of the vault do not pick up its files.
    QString m_scratch;
};

// QtTest calls this before each test function and again before each data row, so a row starts with
// a vault that holds nothing but the empty folder F. The last argument of createVault() is the
// cipher id, which addAndExtractSizes() varies; V uses 4.
void TestCryptoThread::init()
{
    m_tmp = std::make_unique<TestSupport::TempFolder>();
    m_vaultFolder = m_tmp->filePath(QStringLiteral("vault"));
    m_scratch = m_tmp->filePath(QStringLiteral("pc"));
    QDir().mkpath(m_scratch);
    m_vault = createVault(VYRFileSystem::instance(), m_vaultFolder, QStringLiteral("V"), testKey(), 4);
    QVERIFY(m_vault);
    m_vault->addFolder(QStringLiteral("F"));
}

void TestCryptoThread::cleanup()
{
    // The tree goes first and its folder on the disk second, so no vault object is left whose
    // files have vanished. The jobs are local to the tests and already destroyed by now.
    VYRFileSystem::instance()->clearChildren();
    m_vault = nullptr;
    m_tmp.reset();
}

void TestCryptoThread::addEmptyFile()
{
    const QString src = m_scratch + QStringLiteral("/empty.txt");
    QVERIFY(TestSupport::writeFile(src, QByteArray()));
    VYRCryptoThread job;
    QSignalSpy spy(&job, &VYRCryptoThread::progress);
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), 0);
    QCoreApplication::processEvents();
    // An empty file has no content to report progress on, yet the 0 that opens a file and the 100
    // that closes it must both come, or a progress bar would hang on it.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(1).at(0).toInt(), 100);
    auto *f = qobject_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/F/empty.txt")));
    QVERIFY(f);
    // Nothing but the 512-byte header is stored. getSize() counts the content alone,
    // getSizeOnDisk() the header as well, so the two differ by 512 for a file of whatever size.
    QCOMPARE(QFileInfo(f->getFullPhysicalFileName()).size(), 512);
    QCOMPARE(f->getSize(), 0);
    QCOMPARE(f->getSizeOnDisk(), 512);
    QCOMPARE(plainOf(job, QStringLiteral("V/F/empty.txt"), m_scratch), QByteArray());
}

void TestCryptoThread::addAndExtractSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cipherId");
    for (int id : {1, 2, 3, 4}) {
        // around the pieces the job reads and writes
        const int p = VYRCryptoThread::Piece;
        // The small sizes lie on both sides of 16 bytes, the next three on both sides of one
        // piece, and 3 * p + 100 gives three whole pieces and a short one. Eight sizes with four
        // ciphers make 32 rows.
        for (int size : {1, 15, 16, 17, p - 1, p, p + 1, 3 * p + 100})
            QTest::addRow("id%d-%d", id, size) << size << id;
    }
}

void TestCryptoThread::addAndExtractSizes()
{
    QFETCH(int, size);
    QFETCH(int, cipherId);
    // V is fixed to cipher 4 by init(), so a second vault W is made with the row's cipher in a
    // folder of its own.
    VYRVault *v = createVault(VYRFileSystem::instance(), m_tmp->filePath(QStringLiteral("v2")), QStringLiteral("W"),
                              testKey(), cipherId);
    QVERIFY(v);
    // The seed mixes size and cipher, so neighbouring rows do not share their content.
    const QByteArray content = TestSupport::pseudoRandomBytes(size, quint32(size + cipherId));
    const QString src = m_scratch + QStringLiteral("/data.bin");
    QVERIFY(TestSupport::writeFile(src, content));
    VYRCryptoThread job;
    job.date = QDateTime(QDate(2021, 5, 6), QTime(7, 8, 9));
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("W")), 0);
    auto *f = qobject_cast<VYRFile *>(v->findItem(QStringLiteral("/data.bin")));
    QVERIFY(f);
    const QByteArray stored = TestSupport::readFile(f->getFullPhysicalFileName());
    // The stored content is exactly as long as the plain one, with no padding: 17 bytes give a
    // data file of 529.
    QCOMPARE(stored.size(), 512 + size);
    // the IV is random: a very short ciphertext can equal its plaintext by chance
    if (size >= 16)
        QVERIFY(stored.mid(512) != content);
    QCOMPARE(f->getSize(), qint64(size));
    QCOMPARE(f->getSizeOnDisk(), qint64(512 + size));
    // the header names the item and the job's time
    QDateTime time;
    QString name;
    VYRKey k = testKey();
    char iv[8];
    // The header is read straight from the data file with the vault's key, without the job, so the
    // check covers what is really on the disk and not what the item in memory says.
    QFile data(f->getFullPhysicalFileName());
    QVERIFY(data.open(QIODevice::ReadOnly));
    QCOMPARE(VYRCrypto::readFileHeader(&data, iv, &time, &name, cipherId, &k), 0);
    QCOMPARE(name, QStringLiteral("/data.bin"));
    QCOMPARE(plainOf(job, QStringLiteral("W/data.bin"), m_scratch), content);
    // the leading "Vaults" of a tree path is skipped
    QCOMPARE(plainOf(job, QStringLiteral("Vaults/W/data.bin"), m_scratch), content);
}

// Every result code of the job, each from the smallest set-up that shows it.
void TestCryptoThread::resultTable_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("expected");
    QTest::newRow("0 done") << "ok" << 0;
    QTest::newRow("2 no room") << "noRoom" << 2;
    QTest::newRow("2 disk fills up") << "diskFills" << 2;
    QTest::newRow("3 name not valid to extract") << "badExtractName" << 3;
    QTest::newRow("3 source name not valid") << "badSourceName" << 3;
    QTest::newRow("4 exists") << "exists" << 4;
    QTest::newRow("5 no free-space figure") << "noFigure" << 5;
    QTest::newRow("5 FAT32 limit") << "fat32" << 5;
    QTest::newRow("5 source unreadable") << "sourceIsFolder" << 5;
    QTest::newRow("9 no container") << "noContainer" << 9;
    QTest::newRow("10 extract a folder") << "extractFolder" << 10;
    QTest::newRow("10 add over a folder") << "overFolder" << 10;
    QTest::newRow("10 extract nothing") << "extractMissing" << 10;
    QTest::newRow("14 target cannot be made") << "badTarget" << 14;
    QTest::newRow("14 add write fails") << "writeFails" << 14;
    QTest::newRow("14 extract write fails") << "extractWriteFails" << 14;
    QTest::newRow("15 damaged header") << "badHeader" << 15;
    QTest::newRow("15 short data file") << "shortData" << 15;
    QTest::newRow("16 cancelled add") << "cancelAdd" << 16;
    QTest::newRow("16 cancelled extract") << "cancelExtract" << 16;
    QTest::newRow("17 no vault, add") << "noVaultAdd" << 17;
    QTest::newRow("17 no vault, extract") << "noVaultExtract" << 17;
    QTest::newRow("19 data file unreadable") << "dataIsFolder" << 19;
    QTest::newRow("20 source missing") << "noSource" << 20;
    QTest::newRow("20 data file missing") << "noData" << 20;
    QTest::newRow("unknown function") << "unknown" << 0;
}

void TestCryptoThread::resultTable()
{
    // The item a.bin is stored before a branch changes a hook, so the extractions have something
    // intact to work on, while b.bin is the source for adds that must leave no item behind. The
    // content is three pieces and 7 bytes long, so a failure at the second write falls in the
    // middle of the file, with a part already written that has to be removed.
    QFETCH(QString, setup);
    QFETCH(int, expected);
    const QByteArray content = TestSupport::pseudoRandomBytes(3 * VYRCryptoThread::Piece + 7, 5);
    const QString src = m_scratch + QStringLiteral("/a.bin");
    QVERIFY(TestSupport::writeFile(src, content));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), 0);
    auto *item = qobject_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/F/a.bin")));
    QVERIFY(item);
    const QString data = item->getFullPhysicalFileName();
    QSignalSpy denied(&job, &VYRCryptoThread::VYRFileAccessDeny);
    QSignalSpy writeError(&job, &VYRCryptoThread::VYRCryptToError);
    const QString out = m_scratch + QStringLiteral("/out.bin");
    const QString src2 = m_scratch + QStringLiteral("/b.bin");
    QVERIFY(TestSupport::writeFile(src2, content));
    int blocks = 0;
    // No row expects -1, so a set-up name that matches none of the branches fails at the
    // comparison below instead of passing as done.
    int r = -1;

    if (setup == "ok") {
        r = JobDriver::extract(job, QStringLiteral("V/F/a.bin"), out);
        QCOMPARE(TestSupport::readFile(out), content);
    } else if (setup == "noRoom") {
        job.freeDisk = [](const QString &, qint64 &b) { b = 1000; return true; };
        r = JobDriver::addFile(job, src2, QStringLiteral("V/F"));
    } else if (setup == "diskFills") {
        // The first question about free space is answered with 1 TiB, so the job starts. The
        // second write then takes half of its block, and from there on 0 bytes are free. This is
        // the disk that fills up during the file, in contrast to noRoom, where the first figure is
        // already too small.
        bool full = false;
        job.writeBlock = [&](int fd, const char *d, qint64 n) -> qint64 {
            if (++blocks < 2)
                return PlatformFiles::writeAll(fd, d, n);
            full = true;
            return PlatformFiles::writeAll(fd, d, n / 2);
        };
        job.freeDisk = [&](const QString &, qint64 &b) { b = full ? 0 : (1LL << 40); return true; };
        r = JobDriver::addFile(job, src2, QStringLiteral("V/F"));
    } else if (setup == "badExtractName") {
        // setName_imp() puts the name into the item without the usual checks, as the extraction
        // tests further down do too. The colon is what makes the job refuse it.
        item->setName_imp(QStringLiteral("a:b"));
        r = JobDriver::extract(job, QStringLiteral("V/F/a:b"), out);
    } else if (setup == "badSourceName") {
        const QString bad = m_scratch + QStringLiteral("/x?y");
        QVERIFY(TestSupport::writeFile(bad, "1"));
        r = JobDriver::addFile(job, bad, QStringLiteral("V/F"));
    } else if (setup == "exists") {
        r = JobDriver::addFile(job, src, QStringLiteral("V/F"));
    } else if (setup == "noFigure") {
        job.freeDisk = [](const QString &, qint64 &) { return false; };
        r = JobDriver::addFile(job, src2, QStringLiteral("V/F"));
    } else if (setup == "fat32") {
        // A flag of 0 means that large files do not fit. The entry claims 0xFFFFFFFF - 511 =
        // 4,294,966,784 bytes; with the 512-byte header that is 4,294,967,296, one more than the
        // largest FAT32 file. The entry is filled in by hand and handed to run(), because b.bin
        // itself is far smaller than the size it claims.
        job.largeFileFlag = [](VYRVault *) { return 0; };
        job.function = 0;
        job.targetContainerPath = QStringLiteral("V/F");
        // the header counts: 4 GiB - 512 bytes of content do not fit
        job.entry = VYRFileSystemEntry(src2, QString(), false, 0xFFFFFFFFLL - 511);
        r = JobDriver::run(job);
    } else if (setup == "sourceIsFolder") {
        QDir().mkpath(m_scratch + QStringLiteral("/dir.bin"));
        r = JobDriver::addFile(job, m_scratch + QStringLiteral("/dir.bin"), QStringLiteral("V/F"));
        QCOMPARE(denied.size(), 1);
    } else if (setup == "noContainer") {
        r = JobDriver::addFile(job, src2, QStringLiteral("V/nowhere"));
    } else if (setup == "extractFolder") {
        r = JobDriver::extract(job, QStringLiteral("V/F"), out);
    } else if (setup == "overFolder") {
        QVERIFY(TestSupport::writeFile(m_scratch + QStringLiteral("/F"), "x"));
        r = JobDriver::addFile(job, m_scratch + QStringLiteral("/F"), QStringLiteral("V"), true);
    } else if (setup == "extractMissing") {
        r = JobDriver::extract(job, QStringLiteral("V/F/none"), out);
    } else if (setup == "badTarget") {
        r = JobDriver::extract(job, QStringLiteral("V/F/a.bin"), m_scratch + QStringLiteral("/no/such/folder/out.bin"));
        // The text must name the wanted target and give the system's reason on a second line,
        // because it is what a user gets to see.
        QCOMPARE(writeError.size(), 1);
        QVERIFY(writeError.at(0).at(0).toString().contains(QStringLiteral("/no/such/folder/out.bin")));
        QVERIFY(writeError.at(0).at(0).toString().contains(QStringLiteral("\nError: ")));
    } else if (setup == "writeFails" || setup == "extractWriteFails") {
        // The first block succeeds and the later ones fail, so something half-written exists in
        // both directions, a data file in the vault or an output beside the target, when the job
        // has to clean up.
        job.writeBlock = [&](int fd, const char *d, qint64 n) -> qint64 {
            return ++blocks < 2 ? PlatformFiles::writeAll(fd, d, n) : -1;
        };
        r = setup == "writeFails" ? JobDriver::addFile(job, src2, QStringLiteral("V/F"))
                                  : JobDriver::extract(job, QStringLiteral("V/F/a.bin"), out);
    } else if (setup == "badHeader") {
        QByteArray bytes = TestSupport::readFile(data);
        // Byte 9 lies within the 512-byte header. The exclusive-or with a value other than zero
        // changes it whatever it held before, so the damage does not depend on the random part of
        // the header.
        bytes[9] = char(bytes[9] ^ 0x7f);
        QVERIFY(TestSupport::writeFile(data, bytes));
        r = JobDriver::extract(job, QStringLiteral("V/F/a.bin"), out);
    } else if (setup == "shortData") {
        // 300 bytes are less than the header alone, so the job cannot even read that in full.
        QVERIFY(TestSupport::writeFile(data, TestSupport::readFile(data).left(300)));
        r = JobDriver::extract(job, QStringLiteral("V/F/a.bin"), out);
    } else if (setup == "cancelAdd" || setup == "cancelExtract") {
        job.writeBlock = [&](int fd, const char *d, qint64 n) -> qint64 {
            if (++blocks == 2)
                job.cancel = true;
            return PlatformFiles::writeAll(fd, d, n);
        };
        r = setup == "cancelAdd" ? JobDriver::addFile(job, src2, QStringLiteral("V/F"))
                                 : JobDriver::extract(job, QStringLiteral("V/F/a.bin"), out);
    } else if (setup == "noVaultAdd" || setup == "noVaultExtract") {
        // The folder hangs directly below the file system, so the job finds an existing container
        // or item but no vault above it. It is marked as loaded by hand, and cleanup() removes it
        // along with the other children.
        auto *loose = new VYRFolder(VYRFileSystem::instance(), QStringLiteral("Loose"));
        loose->setLoaded(true);
        VYRFileSystem::instance()->addChild(loose);
        VYRFile *f = loose->addEmptyFile();
        f->setName_imp(QStringLiteral("f.bin"));
        r = setup == "noVaultAdd" ? JobDriver::addFile(job, src2, QStringLiteral("Loose"))
                                  : JobDriver::extract(job, QStringLiteral("Loose/f.bin"), out);
    } else if (setup == "dataIsFolder") {
        // A folder in the data file's place exists but cannot be read as a file, which gives 19
        // and a message. When nothing is there at all, as in noData, the code is 20.
        QVERIFY(QFile::remove(data));
        QVERIFY(QDir().mkpath(data));
        r = JobDriver::extract(job, QStringLiteral("V/F/a.bin"), out);
        QCOMPARE(denied.size(), 1);
    } else if (setup == "noSource") {
        r = JobDriver::addFile(job, m_scratch + QStringLiteral("/missing"), QStringLiteral("V/F"));
    } else if (setup == "noData") {
        QVERIFY(QFile::remove(data));
        r = JobDriver::extract(job, QStringLiteral("V/F/a.bin"), out);
    } else if (setup == "unknown") {
        // 0 adds and 1 extracts. For another number the job has nothing to do and ends with 0.
        job.function = 7;
        r = JobDriver::run(job);
    }
    QCOMPARE(r, expected);
    QCOMPARE(job.result, expected);
    if (expected != 0) {
        // nothing half-made: no new item, no output, no stray file in the vault
        QVERIFY(!m_vault->findItem(QStringLiteral("/F/b.bin")));
        QVERIFY(!QFileInfo::exists(out));
        QCOMPARE(TestSupport::filesBelow(m_scratch).filter(QStringLiteral(".tmp-")), QStringList());
        QCOMPARE(TestSupport::filesBelow(m_vaultFolder).filter(QStringLiteral(".tmp-")), QStringList());
    }
}

void TestCryptoThread::existingNameWithoutOverwrite()
{
    const QString src = m_scratch + QStringLiteral("/A.txt");
    QVERIFY(TestSupport::writeFile(src, "first"));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V")), 0);
    const QStringList before = dumpTree(m_vault);
    const QStringList filesBefore = TestSupport::filesBelow(m_vaultFolder);
    // another file of the same name, case aside
    const QString other = m_scratch + QStringLiteral("/x/a.TXT");
    QVERIFY(TestSupport::writeFile(other, "second"));
    // A.txt and a.TXT count as the same name in a container, so the add is refused with 4. The
    // second source lies in a folder x of its own: beside the first it would overwrite it on a
    // disk that ignores case.
    QCOMPARE(JobDriver::addFile(job, other, QStringLiteral("V")), 4);
    QCOMPARE(dumpTree(m_vault), before);
    QCOMPARE(TestSupport::filesBelow(m_vaultFolder), filesBefore);
    QCOMPARE(plainOf(job, QStringLiteral("V/A.txt"), m_scratch), QByteArray("first"));
}

void TestCryptoThread::replaceKeepsItemAndTakesNewContent()
{
    const QString src = m_scratch + QStringLiteral("/r.bin");
    QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(100000, 1)));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), 0);
    VYRItem *item = m_vault->findItem(QStringLiteral("/F/r.bin"));
    const QUuid id = item->getId();
    // The new content is shorter than the old, 70,000 bytes against 100,000, so a tail left over
    // from the old one would show in the size and in the bytes read back.
    const QByteArray next = TestSupport::pseudoRandomBytes(70000, 2);
    QVERIFY(TestSupport::writeFile(src, next));
    const QDateTime older(QDate(2001, 2, 3), QTime(4, 5, 6));
    QVERIFY(setMTime(src, older));
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F"), true), 0);
    QVERIFY(job.replacing);
    // The pointer itself must stay the same, so whoever holds the item goes on with a valid one
    // after the replacement.
    QCOMPARE(m_vault->findItem(QStringLiteral("/F/r.bin")), item);
    // the same item; its new contents took a new id and data file, so the
    // indexes on the disk list the old, whole data until the next save
    QVERIFY(item->getId() != id);
    // The item takes a new id from the replacement but must still answer to its former one, so
    // that something which remembers the old id can find it.
    QVERIFY(item->hasIdOf(id));
    QCOMPARE(item->getSize(), 70000);
    QCOMPARE(item->getSizeOnDisk(), 70512);
    // an older source date is taken as it is
    QCOMPARE(item->getDateModified(), older);
    QCOMPARE(plainOf(job, QStringLiteral("V/F/r.bin"), m_scratch), next);
    QCOMPARE(TestSupport::filesBelow(m_vaultFolder).filter(QStringLiteral(".tmp-")), QStringList());
}

void TestCryptoThread::failedReplaceKeepsOldItem_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    QTest::newRow("cancel") << "cancel" << 16;
    QTest::newRow("write error") << "writeError" << 14;
    QTest::newRow("disk full") << "diskFull" << 2;
    QTest::newRow("no room for both") << "noRoom" << 2;
    QTest::newRow("source unreadable") << "unreadable" << 5;
}

void TestCryptoThread::failedReplaceKeepsOldItem()
{
    QFETCH(QString, how);
    QFETCH(int, expected);
    const QByteArray old = TestSupport::pseudoRandomBytes(200000, 3);
    const QString src = m_scratch + QStringLiteral("/k.bin");
    QVERIFY(TestSupport::writeFile(src, old));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), 0);
    VYRItem *item = m_vault->findItem(QStringLiteral("/F/k.bin"));
    // Three things are kept for the comparison after the failure: the tree as text, the path of
    // the data file and its encrypted bytes. Comparing the stored bytes shows that the old data
    // file was not rewritten, which the plain content alone could not prove.
    const QStringList tree = dumpTree(m_vault);
    const QString data = static_cast<VYRFile *>(item)->getFullPhysicalFileName();
    const QByteArray stored = TestSupport::readFile(data);

    QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(300000, 4)));
    int blocks = 0;
    bool full = false;
    job.writeBlock = [&](int fd, const char *d, qint64 n) -> qint64 {
        // Each failure comes at the third write, after two blocks of the new content have been
        // stored.
        ++blocks;
        if (how == "cancel" && blocks == 3)
            job.cancel = true;
        if (blocks == 3 && how == "writeError")
            return -1;
        if (blocks == 3 && how == "diskFull") {
            full = true;
            return PlatformFiles::writeAll(fd, d, 100);
        }
        return PlatformFiles::writeAll(fd, d, n);
    };
    job.freeDisk = [&](const QString &, qint64 &b) {
        // 300,000 bytes free are too few for 300,000 bytes of content with their 512-byte header.
        // The old data file takes 200,512 bytes, but its space must not be counted as free, since
        // the old content has to survive until the new is complete. For a disk that fills up the
        // figure drops from 1 TiB to 10 bytes.
        b = how == "noRoom" ? 300000 : (full ? 10 : (1LL << 40));
        return true;
    };
    if (how == "unreadable") {
        QVERIFY(QFile::remove(src));
        QVERIFY(QDir().mkpath(src));
    }
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F"), true), expected);
    QCOMPARE(m_vault->findItem(QStringLiteral("/F/k.bin")), item);
    QCOMPARE(dumpTree(m_vault), tree);
    // The data file is read under the path noted before the attempt, so this also fails if the
    // item was moved to another file.
    QCOMPARE(TestSupport::readFile(data), stored);
    QCOMPARE(TestSupport::filesBelow(m_vaultFolder).filter(QStringLiteral(".tmp-")), QStringList());
    job.writeBlock = [](int fd, const char *d, qint64 n) { return PlatformFiles::writeAll(fd, d, n); };
    QCOMPARE(plainOf(job, QStringLiteral("V/F/k.bin"), m_scratch), old);
}

void TestCryptoThread::failedNewItemIsRemoved_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    QTest::newRow("cancel") << "cancel" << 16;
    QTest::newRow("write error") << "writeError" << 14;
    QTest::newRow("disk full") << "diskFull" << 2;
}

void TestCryptoThread::failedNewItemIsRemoved()
{
    QFETCH(QString, how);
    QFETCH(int, expected);
    const QString src = m_scratch + QStringLiteral("/n.bin");
    QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(300000, 9)));
    const QStringList filesBefore = TestSupport::filesBelow(m_vaultFolder);
    VYRCryptoThread job;
    bool full = false;
    // From the third write on each one fails, not just the third, so the clean-up cannot depend on
    // a later write that succeeds. For diskFull nothing of the block is taken, and the free figure
    // drops to 0 with it.
    job.writeBlock = failingWrites(
        job, how, [](int write) { return write >= 3; }, [](qint64) { return qint64(0); }, &full);
    job.freeDisk = [&](const QString &, qint64 &b) { b = full ? 0 : (1LL << 40); return true; };
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), expected);
    QVERIFY(!m_vault->findItem(QStringLiteral("/F/n.bin")));
    QVERIFY(m_vault->isModified());
    QCOMPARE(TestSupport::filesBelow(m_vaultFolder), filesBefore);
}

// A large add writes on a second thread: the same writes in the same order,
// and a failure or a cancel in the middle or at the last write loses
// nothing, for a new item and for a replaced one.
// The data file's folder cannot be made: the message names the system's
// reason for that folder, not the missing name in it.
void TestCryptoThread::addToUnwritableVaultSaysWhy()
{
    const QString src = m_scratch + QStringLiteral("/a.txt");
    QVERIFY(TestSupport::writeFile(src, "content"));
    if (!TestSupport::makeUnwritable(m_vaultFolder, true))
        QSKIP("no folder can be made unwritable here");
    VYRCryptoThread job;
    QSignalSpy errors(&job, &VYRCryptoThread::VYRCryptToError);
    const int r = JobDriver::addFile(job, src, QStringLiteral("V/F"));
    // The folder is made writable again before the first check. A failing QVERIFY leaves the
    // function at once, and the temporary folder could then not be removed.
    TestSupport::makeUnwritable(m_vaultFolder, false);
    QVERIFY(r != 0);
    QCOMPARE(errors.size(), 1);
    const QStringList lines = errors.at(0).at(0).toString().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    // Two lines are expected: the first names the data file that was to be made below the vault
    // folder, the second the system's reason with the path that caused it.
    QVERIFY2(lines[0].startsWith(QStringLiteral("Cannot open file for write ") + m_vaultFolder + QLatin1Char('/')),
             qPrintable(lines[0]));
    // Root is not held back by ordinary permission bits, so a folder that refuses even root
    // answers with EPERM; other users get EACCES.
    const QString why = QString::fromLocal8Bit(std::strerror(::geteuid() == 0 ? EPERM : EACCES));
    QVERIFY2(lines[1].startsWith(QStringLiteral("Error: %1 (%2/").arg(why, m_vaultFolder)), qPrintable(lines[1]));
    QVERIFY(!m_vault->findItem(QStringLiteral("/F/a.txt")));
}

void TestCryptoThread::largeAddWritesInTurn_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("failAt"); // the write that fails; 41 is the last
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("expected");
    QTest::newRow("new") << "none" << 0 << false << 0;
    QTest::newRow("replaced") << "none" << 0 << true << 0;
    for (const bool replace : {false, true}) {
        // Write 20 falls in the middle, while other pieces are still to come, and 41 is the last
        // one, after which the file looks complete. With three kinds of failure, new and replaced,
        // that makes 12 rows beside the two that succeed.
        for (const int at : {20, 41}) {
            const QByteArray where = (replace ? "replaced, " : "new, ") + QByteArray::number(at);
            QTest::newRow(("write error, " + where).constData()) << "writeError" << at << replace << 14;
            QTest::newRow(("disk full, " + where).constData()) << "diskFull" << at << replace << 2;
            QTest::newRow(("cancel, " + where).constData()) << "cancel" << at << replace << 16;
        }
    }
}

void TestCryptoThread::largeAddWritesInTurn()
{
    QFETCH(QString, how);
    QFETCH(int, failAt);
    QFETCH(bool, replace);
    QFETCH(int, expected);
    const int size = 40 * VYRCryptoThread::Piece + 123; // 41 writes, the header with the first
    // The folder is compared before and after the add: no lazy save may
    // write the vault's indexes in between (a loaded machine reaches one).
    VYRVault::Timings noLazySave;
    // A day, 86,400,000 ms, which the test does not come near.
    noLazySave.restMs = noLazySave.restartMs = 24 * 3600 * 1000;
    m_vault->setTimings(noLazySave);
    const QByteArray old = TestSupport::pseudoRandomBytes(5000, 1);
    const QByteArray content = TestSupport::pseudoRandomBytes(size, 2);
    const QString src = m_scratch + QStringLiteral("/large.bin");
    VYRCryptoThread job;
    VYRItem *item = nullptr;
    QByteArray stored;
    // The old version is added through the same job before the failing hook is installed, so its
    // writes are not counted. Then the source is overwritten under the same name with the large
    // content.
    if (replace) {
        QVERIFY(TestSupport::writeFile(src, old));
        QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), 0);
        item = m_vault->findItem(QStringLiteral("/F/large.bin"));
        QVERIFY(item);
        stored = TestSupport::readFile(static_cast<VYRFile *>(item)->getFullPhysicalFileName());
    }
    // Taken after the old version was stored, so for a replacement both lists contain it and a
    // failed add has to lead back to exactly this state.
    const QStringList filesBefore = TestSupport::filesBelow(m_vaultFolder);
    const QStringList tree = dumpTree(m_vault);
    QVERIFY(TestSupport::writeFile(src, content));

    QList<qint64> writes;
    bool full = false;
    // The hook counts from 1, so a failAt of 0 matches no write and the "none" rows run through. A
    // full disk takes a third of the block, which leaves a part-written piece behind.
    job.writeBlock = failingWrites(
        job, how, [failAt](int write) { return write == failAt; }, [](qint64 n) { return n / 3; }, &full, &writes);
    job.freeDisk = [&](const QString &, qint64 &b) { b = full ? 0 : (1LL << 40); return true; };
    QSignalSpy progress(&job, &VYRCryptoThread::progress);
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F"), replace), expected);
    QCoreApplication::processEvents();
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.first().at(0).toInt(), 0);
    job.writeBlock = [](int fd, const char *d, qint64 n) { return PlatformFiles::writeAll(fd, d, n); };

    if (expected == 0) {
        QCOMPARE(progress.last().at(0).toInt(), 100);
        // The first write carries the 512-byte header and a whole piece, 39 further pieces follow,
        // and the remaining 123 bytes come last: 41 writes in the order of the file. Comparing the
        // whole list finds a piece that was left out, doubled or written out of turn.
        QList<qint64> inTurn{512 + VYRCryptoThread::Piece};
        while (inTurn.size() < 40)
            inTurn << VYRCryptoThread::Piece;
        inTurn << 123;
        QCOMPARE(writes, inTurn);
        auto *file = qobject_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/F/large.bin")));
        QVERIFY(file);
        QVERIFY(!replace || file == item);
        QCOMPARE(file->getSize(), size);
        QCOMPARE(QFileInfo(file->getFullPhysicalFileName()).size(), size + 512);
        QCOMPARE(plainOf(job, QStringLiteral("V/F/large.bin"), m_scratch), content);
        QCOMPARE(TestSupport::filesBelow(m_vaultFolder).filter(QStringLiteral(".tmp-")), QStringList());
        return;
    }
    // no piece written after the failed one; a failed file never shows as done
    QCOMPARE(writes.size(), failAt);
    for (const QVariantList &p : progress)
        QVERIFY(how == "cancel" || p.at(0).toInt() < 100);
    QCOMPARE(TestSupport::filesBelow(m_vaultFolder), filesBefore);
    QCOMPARE(dumpTree(m_vault), tree);
    if (replace) {
        QCOMPARE(m_vault->findItem(QStringLiteral("/F/large.bin")), item);
        QCOMPARE(TestSupport::readFile(static_cast<VYRFile *>(item)->getFullPhysicalFileName()), stored);
        QCOMPARE(plainOf(job, QStringLiteral("V/F/large.bin"), m_scratch), old);
    } else {
        QVERIFY(!m_vault->findItem(QStringLiteral("/F/large.bin")));
    }
}

void TestCryptoThread::largeExtractionWritesInTurn_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("failAt"); // the write that fails; 41 is the last
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("expected");
    QTest::newRow("new") << "none" << 0 << false << 0;
    QTest::newRow("replaced") << "none" << 0 << true << 0;
    for (const bool existing : {false, true}) {
        // Write 1 is among the failures here, so the job also has to clean up when not one piece
        // has reached the output. Three places, three kinds of failure, new and replaced give 18
        // rows beside the two successes.
        for (const int at : {1, 20, 41}) {
            const QByteArray where = (existing ? "replaced, " : "new, ") + QByteArray::number(at);
            QTest::newRow(("write error, " + where).constData()) << "writeError" << at << existing << 14;
            QTest::newRow(("disk full, " + where).constData()) << "diskFull" << at << existing << 2;
            QTest::newRow(("cancel, " + where).constData()) << "cancel" << at << existing << 16;
        }
    }
}

// A large extraction writes on a second thread: the same pieces in the
// same order, and a failure or a cancel anywhere leaves the user's old file
// (or no file) and no temporary one.
void TestCryptoThread::largeExtractionWritesInTurn()
{
    QFETCH(QString, how);
    QFETCH(int, failAt);
    QFETCH(bool, existing);
    QFETCH(int, expected);
    const int size = 40 * VYRCryptoThread::Piece + 123;
    const QByteArray content = TestSupport::pseudoRandomBytes(size, 3);
    const QString src = m_scratch + QStringLiteral("/large.bin");
    QVERIFY(TestSupport::writeFile(src, content));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), 0);
    // The output gets a folder of its own, so the listing further down holds the target and
    // whatever the job may have left beside it, and nothing else.
    const QString outFolder = m_tmp->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(outFolder));
    const QString out = outFolder + QStringLiteral("/large.bin");
    if (existing)
        QVERIFY(TestSupport::writeFile(out, "user's own file"));

    QList<qint64> writes;
    bool full = false;
    job.writeBlock = failingWrites(
        job, how, [failAt](int write) { return write == failAt; }, [](qint64 n) { return n / 3; }, &full, &writes);
    job.freeDisk = [&](const QString &, qint64 &b) { b = full ? 0 : (1LL << 40); return true; };
    QSignalSpy progress(&job, &VYRCryptoThread::progress);
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/F/large.bin"), out), expected);
    // The end of the job has a result of its own, 0 even after a file that failed or was
    // cancelled. It is called before the folder is listed, so that the job has no work left that
    // could change the listing.
    QCOMPARE(job.endJob(), 0);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.first().at(0).toInt(), 0);
    const QStringList left = TestSupport::filesBelow(outFolder);
    if (expected == 0) {
        QCOMPARE(progress.last().at(0).toInt(), 100);
        // Unlike in the add, the first write is a plain piece: the header of the data file is not
        // part of the output.
        QList<qint64> inTurn;
        while (inTurn.size() < 40)
            inTurn << VYRCryptoThread::Piece;
        inTurn << 123;
        QCOMPARE(writes, inTurn);
        QCOMPARE(TestSupport::readFile(out), content);
        QCOMPARE(left.size(), 1);
        return;
    }
    // no piece written after the failed one
    QCOMPARE(writes.size(), failAt);
    for (const QVariantList &p : progress)
        QVERIFY(how == "cancel" || p.at(0).toInt() < 100);
    if (existing) {
        // The old file must be intact whichever piece failed, also when the last one did, so the
        // new content may take the name only once it is complete.
        QCOMPARE(TestSupport::readFile(out), QByteArray("user's own file"));
        QCOMPARE(left.size(), 1);
    } else {
        QCOMPARE(left, QStringList());
    }
}

void TestCryptoThread::freeSpaceAndFat32Limit_data()
{
    QTest::addColumn<qint64>("free");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("fatFlag");
    QTest::addColumn<int>("expected");
    const qint64 G4 = 4LL << 30;
    // The header counts as needed space: 10,000 + 512 = 10,512 bytes fit exactly, and with one
    // byte less the job answers 2.
    QTest::newRow("fits with header") << qint64(10512) << qint64(10000) << 1 << 0;
    QTest::newRow("header does not fit") << qint64(10511) << qint64(10000) << 1 << 2;
    // The largest FAT32 file has 4 GiB - 1 = 4,294,967,295 bytes. Less the header that leaves
    // 4,294,966,783 for the content; the next row asks for one more and must end with 5. In both
    // rows 1 TiB is free, so the limit alone decides.
    QTest::newRow("FAT32 largest") << (1LL << 40) << (G4 - 1 - 512) << 0 << 0;
    QTest::newRow("FAT32 one byte more") << (1LL << 40) << (G4 - 512) << 0 << 5;
    QTest::newRow("FAT32 5 GiB") << (1LL << 40) << (5LL << 30) << 0 << 5;
    QTest::newRow("other file system 5 GiB") << (1LL << 40) << (5LL << 30) << 1 << 0;
}

// Sizes come from the listed entry; the content written is a small file.
void TestCryptoThread::freeSpaceAndFat32Limit()
{
    QFETCH(qint64, free);
    QFETCH(qint64, size);
    QFETCH(int, fatFlag);
    QFETCH(int, expected);
    const QString src = m_scratch + QStringLiteral("/s.bin");
    QVERIFY(TestSupport::writeFile(src, "small"));
    const QStringList tree = dumpTree(m_vault);
    VYRCryptoThread job;
    job.freeDisk = [free](const QString &, qint64 &b) { b = free; return true; };
    job.largeFileFlag = [fatFlag](VYRVault *) { return fatFlag; };
    job.function = 0;
    job.targetContainerPath = QStringLiteral("V/F");
    // The entry claims the row's size while s.bin holds five bytes. So 5 GiB can be tested without
    // writing them, and the accepted rows store a tiny file.
    job.entry = VYRFileSystemEntry(src, QString(), false, size);
    QCOMPARE(JobDriver::run(job), expected);
    if (expected != 0)
        QCOMPARE(dumpTree(m_vault), tree);
    else
        QVERIFY(m_vault->findItem(QStringLiteral("/F/s.bin")));
}

void TestCryptoThread::extractionStaysInTarget_data()
{
    // The first rows build folders with such names below F, the later ones rename the file itself.
    // In both cases the job receives a path that would lead out of the target if it were followed.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("dot-dot folder") << QStringList{".."} << "evil.txt";
    QTest::newRow("two dot-dot folders") << QStringList{"ok", "..", ".."} << "evil.txt";
    QTest::newRow("dot folder") << QStringList{"."} << "evil.txt";
    QTest::newRow("backslash climb") << QStringList{"..\\..\\x"} << "evil.txt";
    QTest::newRow("dot-dot file") << QStringList{} << "..";
    QTest::newRow("slashes in file name") << QStringList{} << "../../evil.txt";
    QTest::newRow("backslashes in file name") << QStringList{} << "..\\..\\evil.txt";
    QTest::newRow("absolute file name") << QStringList{} << "/tmp/evil.txt";
}

void TestCryptoThread::extractionStaysInTarget()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, fileName);
    // names an index could hold once altered: set in memory, past the checks
    VYRItemContainer *c = m_vault->findContainerByPath(QStringLiteral("/F"));
    for (const QString &f : folders) {
        // The folder is made under a harmless name and renamed afterwards, since setName_imp()
        // does not check. For "ok", "..", ".." this gives three folders inside each other, and the
        // file goes into the innermost.
        VYRFolder *sub = c->addFolder(QStringLiteral("tmp"));
        sub->setName_imp(f);
        c = sub;
    }
    const QString src = m_scratch + QStringLiteral("/evil.txt");
    QVERIFY(TestSupport::writeFile(src, "payload"));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, c->getFullPath()), 0);
    // The item is looked up while it still has its harmless name; under the new one, which may
    // contain slashes, a lookup by path could miss it.
    VYRItem *item = c->findItem(QStringLiteral("/evil.txt"));
    QVERIFY(item);
    item->setName_imp(fileName);
    QVERIFY(QFile::remove(src));

    const QString sandbox = m_tmp->filePath(QStringLiteral("sandbox"));
    // The target lies three folders deep in the sandbox, so a climb of a few levels still ends
    // below the temporary folder, where the comparison of the two listings would show the file.
    const QString target = sandbox + QStringLiteral("/a/b/target");
    QVERIFY(QDir().mkpath(target));
    const QStringList before = TestSupport::filesBelow(m_tmp->path());
    QList<VYRItem *> top{m_vault->findItem(QStringLiteral("/F"))};
    QList<VYRFileSystemEntry> entries;
    qint64 total = 0;
    // This turns the item into the list of entries a real extraction works through, with the
    // output path of each already put together, so the test uses the paths the program would use.
    QVERIFY(VYRItemContainer::expandItemTree(top, entries, target, total));
    int refused = 0;
    for (const VYRFileSystemEntry &e : qAsConst(entries)) {
        if (e.isDir)
            continue;
        const int r = JobDriver::extract(job, e.relativePath, e.path);
        // refused as a name, or not even found under a name with "/"
        QVERIFY2(r == 0 || r == 3 || r == 10, qPrintable(QString::number(r)));
        refused += r != 0;
    }
    // The tree holds a single file, so one refusal means that nothing was extracted. The loop lets
    // a result of 0 pass, but it would be noticed here.
    QCOMPARE(refused, 1);
    QCOMPARE(TestSupport::filesBelow(m_tmp->path()), before);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/evil.txt")) || fileName != "/tmp/evil.txt");
}

void TestCryptoThread::extractionKeepsOldFileOnFailure()
{
    const QString src = m_scratch + QStringLiteral("/e.bin");
    QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(200000, 6)));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V")), 0);
    const QString out = m_scratch + QStringLiteral("/existing.bin");
    QVERIFY(TestSupport::writeFile(out, "user's own file"));
    const QDateTime t(QDate(2010, 1, 1), QTime(1, 2, 3));
    // The date is set to a moment long past, so a file that was replaced or rewritten would be
    // noticed even if its bytes happened to be the same.
    QVERIFY(setMTime(out, t));
    int blocks = 0;
    job.writeBlock = [&](int fd, const char *d, qint64 n) -> qint64 {
        // The cancel comes with the second block, when part of the new content is already written
        // but the target must still be the user's.
        if (++blocks == 2)
            job.cancel = true;
        return PlatformFiles::writeAll(fd, d, n);
    };
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/e.bin"), out), 16);
    QCOMPARE(TestSupport::readFile(out), QByteArray("user's own file"));
    QCOMPARE(FileUtils::getModificationTime(out), t);
    QCOMPARE(TestSupport::filesBelow(m_scratch).filter(QStringLiteral(".tmp-")), QStringList());
}

void TestCryptoThread::extractToLinkReplacesLink()
{
    const QString src = m_scratch + QStringLiteral("/l.bin");
    QVERIFY(TestSupport::writeFile(src, "inside"));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V")), 0);
    const QString outside = m_tmp->filePath(QStringLiteral("outside.txt"));
    QVERIFY(TestSupport::writeFile(outside, "untouched"));
    const QString link = m_scratch + QStringLiteral("/link.bin");
    QVERIFY(QFile::link(outside, link));
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/l.bin"), link), 0);
    // The link's target must keep its content: the job puts a new file in the place of the name
    // and does not write through the link.
    QCOMPARE(TestSupport::readFile(outside), QByteArray("untouched"));
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(TestSupport::readFile(link), QByteArray("inside"));
}

void TestCryptoThread::extractionNeverThroughLinks_data()
{
    QTest::addColumn<QString>("planted");  // below the target folder
    QTest::addColumn<QString>("kind");     // link, file or root link
    QTest::addColumn<QString>("message");  // start of the job's text, empty for success
    // %1 is filled in with the real path of the target folder. The last row has no message because
    // it must succeed: a target that the user reaches through a link is accepted, and the rule
    // holds for the folders below it.
    QTest::newRow("link as the vault's folder") << "F" << "link" << "%1/F is a link.";
    QTest::newRow("link deeper down") << "F/Sub" << "link" << "%1/F/Sub is a link.";
    QTest::newRow("dangling link") << "F" << "dangling" << "%1/F is a link.";
    QTest::newRow("file in the way") << "F/Sub" << "file" << "Cannot create the folder %1/F/Sub";
    QTest::newRow("target reached through a link") << "" << "root link" << "";
}

void TestCryptoThread::extractionNeverThroughLinks()
{
    QFETCH(QString, planted);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString pc = m_scratch + QStringLiteral("/pc/F");
    QVERIFY(TestSupport::writeFile(pc + QStringLiteral("/a.bin"), "top"));
    QVERIFY(TestSupport::writeFile(pc + QStringLiteral("/Sub/b.bin"), "deep"));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addTree(job, {pc}, m_vault, QStringLiteral("V")), 0);
    const QString outside = m_tmp->filePath(QStringLiteral("outside"));
    const QString real = m_tmp->filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir().mkpath(real + QStringLiteral("/F")));
    QString target = real;
    if (kind == QLatin1String("root link")) {
        target = m_tmp->filePath(QStringLiteral("via"));
        QVERIFY(QFile::link(real, target));
    } else {
        const QString at = real + QLatin1Char('/') + planted;
        // For "F" this removes the empty folder made above, so the name is free for the link. For
        // "F/Sub" there is nothing to remove and the call fails without harm, so its result is not
        // looked at.
        QDir(real).rmdir(planted);
        if (kind == QLatin1String("file"))
            QVERIFY(TestSupport::writeFile(at, "mine"));
        else
            QVERIFY(QFile::link(kind == QLatin1String("link") ? outside : outside + QStringLiteral("/none"), at));
    }
    QSignalSpy errors(&job, &VYRCryptoThread::VYRCryptToError);
    const int r = JobDriver::extractTree(job, {m_vault->findItem(QStringLiteral("/F"))}, target);
    // Checked before the result, since it has to hold in all rows, for the successful one as well
    // as the refused ones.
    QVERIFY(QDir(outside).isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(r, 0);
        QCOMPARE(TestSupport::readFile(real + QStringLiteral("/F/Sub/b.bin")), QByteArray("deep"));
        return;
    }
    QCOMPARE(r, 14);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.at(0).at(0).toString().startsWith(message.arg(real)), qPrintable(errors.at(0).at(0).toString()));
    if (kind == QLatin1String("file"))
        QCOMPARE(TestSupport::readFile(real + QLatin1Char('/') + planted), QByteArray("mine"));
    else
        QVERIFY(QFileInfo(real + QLatin1Char('/') + planted).isSymLink());
}

void TestCryptoThread::linkPlantedDuringJob()
{
    // The folder is swapped for a link between the job's files: the file
    // goes where the job made its folder, or nowhere, never through the link.
    const QString src = m_scratch + QStringLiteral("/a.bin");
    QVERIFY(TestSupport::writeFile(src, "content"));
    VYRCryptoThread job;
    QVERIFY(m_vault->findContainerByPath(QStringLiteral("/F")));
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), 0);
    const QString target = m_tmp->filePath(QStringLiteral("target"));
    const QString outside = m_tmp->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(target));
    QVERIFY(QDir().mkpath(outside));
    job.function = 1;
    job.targetFolder = target;
    // An entry marked as a folder makes the job create F in the target. The next entry is run
    // without an endJob() between them, so both belong to one job and the swap happens while that
    // job is still open.
    job.entry = VYRFileSystemEntry(target + QStringLiteral("/F"), QStringLiteral("V/F"), true, 0);
    QCOMPARE(JobDriver::run(job), 0);
    QVERIFY(QDir(target).rename(QStringLiteral("F"), QStringLiteral("G")));
    QVERIFY(QFile::link(outside, target + QStringLiteral("/F")));
    job.entry = VYRFileSystemEntry(target + QStringLiteral("/F/a.bin"), QStringLiteral("V/F/a.bin"), false, 7);
    const int r = JobDriver::run(job);
    QVERIFY(QDir(outside).isEmpty());
    // Two ends are right. Either the job still reaches the folder it made, which is now called G,
    // and the content is there, or it refuses with 14. A file in the folder behind the link is
    // excluded by the line before.
    QVERIFY(r == 0 ? TestSupport::readFile(target + QStringLiteral("/G/a.bin")) == "content" : r == 14);
    QCOMPARE(job.endJob(), 0);
}

void TestCryptoThread::treeRoundTripWithTimes()
{
    // a PC tree: nested folders, sizes around the chunk size, old dates
    const QString top = m_scratch + QStringLiteral("/Photos");
    // The sizes lie around 512 and 65,536 bytes, together with an empty file and one of 140,000.
    // Three folders get all eight, which makes 24 files, and the fourth stays empty to show that a
    // folder without files is carried over too.
    const QList<int> sizes{0, 1, 511, 512, 65535, 65536, 65537, 140000};
    QMap<QString, QByteArray> content;
    QMap<QString, QDateTime> times;
    int n = 0;
    for (const QString &dir : {QStringLiteral(""), QStringLiteral("/2019"), QStringLiteral("/2019/May"),
                               QStringLiteral("/empty")}) {
        QVERIFY(QDir().mkpath(top + dir));
        if (dir == QLatin1String("/empty"))
            continue;
        for (int s : sizes) {
            const QString rel = dir + QStringLiteral("/f%1 %2.bin").arg(n++).arg(s);
            content.insert(rel, TestSupport::pseudoRandomBytes(s, quint32(n)));
            QVERIFY(TestSupport::writeFile(top + rel, content.value(rel)));
            // The dates are 3,671 seconds apart, 1:01:11, so no two files share one and a time
            // given to the wrong file is found.
            const QDateTime t = QDateTime(QDate(2015, 3, 1), QTime(10, 0)).addSecs(n * 3671);
            QVERIFY(setMTime(top + rel, t));
            times.insert(rel, t);
        }
    }
    VYRCryptoThread job;
    QList<int> percents;
    // The test object is the receiver, so signals from the job's thread are queued to the test's
    // thread and the list needs no lock. The processEvents() after the add delivers what is still
    // waiting.
    connect(&job, &VYRCryptoThread::progress, this, [&](int p) { percents << p; });
    int files = 0;
    VYRItemContainer *f = m_vault->findContainerByPath(QStringLiteral("/F"));
    QCOMPARE(JobDriver::addTree(job, {top}, f, QStringLiteral("V/F"), &files), 0);
    QCoreApplication::processEvents();
    QCOMPARE(files, content.size());
    QVERIFY(percents.size() >= 2 * files);
    // Exactly one 0 and one 100 for a file. A doubled 100 would make the window count a file
    // twice.
    QCOMPARE(percents.count(100), files);
    QCOMPARE(percents.count(0), files);
    QVERIFY(f->findContainerByPath(QStringLiteral("/Photos/empty")));

    // saved and loaded again, then extracted
    QCOMPARE(m_vault->save(), 0);
    // The tree in memory is thrown away, so what follows comes from the saved indexes. The items
    // found before, f among them, must not be used after this line.
    VYRFileSystem::instance()->clearChildren();
    int load = -1;
    VYRVault *again = openVault(VYRFileSystem::instance(), m_vaultFolder, testKey(), &load, 4);
    QCOMPARE(load, 0);
    loadAll(again);
    const QString dest = m_tmp->filePath(QStringLiteral("extracted"));
    QVERIFY(QDir().mkpath(dest));
    QCOMPARE(JobDriver::extractTree(job, {again->findItem(QStringLiteral("/F/Photos"))}, dest), 0);
    QVERIFY(QFileInfo(dest + QStringLiteral("/Photos/empty")).isDir());
    for (auto it = content.cbegin(); it != content.cend(); ++it) {
        const QString path = dest + QStringLiteral("/Photos") + it.key();
        QCOMPARE(TestSupport::readFile(path), it.value());
        QCOMPARE(FileUtils::getModificationTime(path), times.value(it.key()));
        // The date is compared twice, on the extracted file and on the item as loaded from the
        // index, because the two are stored in different places.
        QCOMPARE(again->findItem(QStringLiteral("/F/Photos") + it.key())->getDateModified(), times.value(it.key()));
    }
}

void TestCryptoThread::cancelDuringTree()
{
    const QString top = m_scratch + QStringLiteral("/T");
    // Three whole pieces and 1,000 bytes are four writes, the header going with the first. Files
    // one and two take writes 1 to 8, so the tenth is the second write of the third file.
    const int size = 3 * VYRCryptoThread::Piece + 1000; // 4 blocks
    for (int i = 0; i < 6; ++i)
        QVERIFY(TestSupport::writeFile(top + QStringLiteral("/f%1.bin").arg(i), TestSupport::pseudoRandomBytes(size, quint32(i))));
    VYRCryptoThread job;
    int blocks = 0;
    job.writeBlock = [&](int fd, const char *d, qint64 n) -> qint64 {
        if (++blocks == 10) // inside the third file
            job.cancel = true;
        return PlatformFiles::writeAll(fd, d, n);
    };
    int files = 0;
    QCOMPARE(JobDriver::addTree(job, {top}, m_vault, QStringLiteral("V"), &files), 16);
    // The two files finished before the cancel stay; the third is taken out and the rest are not
    // begun.
    QCOMPARE(files, 2);
    VYRItemContainer *t = m_vault->findContainerByPath(QStringLiteral("/T"));
    QVERIFY(t);
    QCOMPARE(t->getChildCount(), 2);
    // A data file lies in a folder of two hex digits under a name of 32. The pattern leaves out
    // the vault's other files, so two matches mean that the cancelled file left no data behind.
    QStringList data = TestSupport::filesBelow(m_vaultFolder).filter(QRegularExpression(QStringLiteral("^[0-9a-f]{2}/[0-9a-f]{32}$")));
    QCOMPARE(data.size(), 2);
    job.writeBlock = [](int fd, const char *d, qint64 n) { return PlatformFiles::writeAll(fd, d, n); };
    for (int i = 0; i < 2; ++i)
        QCOMPARE(plainOf(job, QStringLiteral("V/T/f%1.bin").arg(i), m_scratch), TestSupport::pseudoRandomBytes(size, quint32(i)));
}

// The cancel request from the GUI thread returns once the job has stopped.
void TestCryptoThread::cancelFromOtherThread()
{
    const QString src = m_scratch + QStringLiteral("/big.bin");
    const int size = 16 * VYRCryptoThread::Piece;
    QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(size, 8)));
    VYRCryptoThread job;
    std::atomic<int> blocks{0};
    // the second write waits for the cancel: a loaded machine could
    // otherwise finish the file before the cancel comes
    job.writeBlock = [&](int fd, const char *d, qint64 n) -> qint64 {
        if (++blocks == 2) {
            while (!job.cancel)
                QThread::msleep(1);
        }
        return PlatformFiles::writeAll(fd, d, n);
    };
    job.function = 0;
    job.targetContainerPath = QStringLiteral("V");
    job.entry = VYRFileSystemEntry(src, QString(), false, size);
    // The thread is started directly, without JobDriver, so this function goes on while the job
    // works and can send the cancel the way a GUI would.
    job.start(QThread::InheritPriority);
    QTRY_VERIFY(blocks.load() > 1);
    // It sets the cancel before it waits for the job, or the second write above would wait for the
    // flag without end. Since it returns after the job has stopped, isFinished() needs no waiting.
    job.progress_canceled();
    QVERIFY(job.isFinished());
    QCOMPARE(job.result, 16);
    QVERIFY(!m_vault->findItem(QStringLiteral("/big.bin")));
}

// One thread for the whole job, and every signal of a file delivered by
// the time waitForFile() returns.
void TestCryptoThread::filesOfOneJobShareOneThread()
{
    VYRCryptoThread job;
    QSet<Qt::HANDLE> threads;
    QMutex mutex;
    // A direct connection runs the lambda on the thread that emits, which is how the thread's id
    // is learned. The set is locked because nothing but this test's outcome says that it is a
    // single thread. The second connection below is queued to the test's thread instead.
    connect(&job, &VYRCryptoThread::progress, this, [&] {
        QMutexLocker l(&mutex);
        threads.insert(QThread::currentThreadId());
    }, Qt::DirectConnection);
    QList<int> delivered;
    connect(&job, &VYRCryptoThread::progress, this, [&](int p) { delivered << p; });
    for (int i = 0; i < 5; ++i) {
        const QString src = m_scratch + QStringLiteral("/s%1.bin").arg(i);
        QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(1000 * i, quint32(i))));
        delivered.clear();
        job.function = 0;
        job.overwrite = false;
        job.targetContainerPath = QStringLiteral("V/F");
        job.entry = VYRFileSystemEntry(src, QString(), false, 1000 * i);
        job.startFile();
        QCOMPARE(job.waitForFile(), 0);
        QCOMPARE(job.result, 0);
        // There is no processEvents() before this: waitForFile() itself has to deliver the file's
        // queued signals before it returns. The first file is empty and must show the same two
        // numbers.
        QCOMPARE(delivered, (QList<int>{0, 100}));
        // The thread stays alive between files and waits for the next one, which is what saves a
        // start for each file.
        QVERIFY(job.isRunning());
    }
    // a second wait for the same file returns at once
    QCOMPARE(job.waitForFile(), 0);
    QCOMPARE(threads.size(), 1);
    // The single id found must not be the test's own, or the work would be running on the caller's
    // thread.
    QVERIFY(!threads.contains(QThread::currentThreadId()));
    QCOMPARE(job.endJob(), 0);
    QVERIFY(job.isFinished());
    // a later file starts the thread again, for a new job
    QCOMPARE(plainOf(job, QStringLiteral("V/F/s3.bin"), m_scratch), TestSupport::pseudoRandomBytes(3000, 3));
    QVERIFY(job.isRunning());
}

void TestCryptoThread::manyFilesEachWithItsOwnResult_data()
{
    QTest::addColumn<int>("function"); // 0 add, 1 extract
    QTest::newRow("add") << 0;
    QTest::newRow("extract") << 1;
}

// Many small files in a row through one job, as the window's loop runs
// them: each wait returns that file's own result with its own signals all
// delivered, and no file of the job starts before the one before it has
// been answered. Failures are mixed in so that a result or a text handed
// to the wrong file shows.
void TestCryptoThread::manyFilesEachWithItsOwnResult()
{
    QFETCH(int, function);
    const int files = 300;
    const QString folder = m_scratch + QStringLiteral("/many");
    QVERIFY(QDir().mkpath(folder));
    VYRCryptoThread job;
    // 1 of 3 exists already (add) or lost its data file (extract), 1 of 5
    // cannot be read (a folder, a data file of another length)
    auto outcome = [](int i) { return i % 3 == 1 ? 1 : i % 5 == 2 ? 2 : 0; };
    // outcome() tests the thirds first, so 7, which fits both conditions, counts as 1. Of the 300
    // files 100 get outcome 1, 40 get outcome 2 and 160 succeed.
    for (int i = 0; i < files; ++i) {
        const QString src = folder + QStringLiteral("/f%1.bin").arg(i);
        QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(100 + i, quint32(i))));
        // An extraction needs all files in the vault. For an add only those go in beforehand whose
        // name is to exist already.
        if (function == 1 || outcome(i) == 1)
            QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), 0);
        // a folder where the file was: it cannot be read as one
        if (function == 0 && outcome(i) == 2)
            QVERIFY(QFile::remove(src) && QDir().mkpath(src));
    }
    const QString out = m_tmp->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    // The loop does nothing for an add. For an extraction it damages the vault after the fact: the
    // data file is removed or cut to 600 bytes. A correct one has 612 + i, so 600 is too short for
    // each of them.
    for (int i = 0; i < files && function == 1; ++i) {
        auto *file = qobject_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/F/f%1.bin").arg(i)));
        QVERIFY(file);
        if (outcome(i) == 1)
            QVERIFY(QFile::remove(file->getFullPhysicalFileName()));
        else if (outcome(i) == 2)
            QVERIFY(QFile::resize(file->getFullPhysicalFileName(), 600));
    }

    QList<int> progress;
    QStringList texts;
    connect(&job, &VYRCryptoThread::progress, this, [&](int p) { progress << p; });
    connect(&job, &VYRCryptoThread::VYRFileAccessDeny, this, [&](const QString &t) { texts << t; });
    for (int i = 0; i < files; ++i) {
        const QString name = QStringLiteral("f%1.bin").arg(i);
        const QString src = folder + QLatin1Char('/') + name;
        // Both lists are emptied for each file, so a signal that arrives late from the file before
        // shows up as one too many here.
        progress.clear();
        texts.clear();
        int want = 0;
        if (function == 0) {
            want = outcome(i) == 1 ? 4 : outcome(i) == 2 ? 5 : 0;
            // nothing of this file is stored before it is started
            QCOMPARE(m_vault->findItem(QStringLiteral("/F/") + name) != nullptr, outcome(i) == 1);
            job.function = 0;
            job.overwrite = false;
            job.targetContainerPath = QStringLiteral("V/F");
            job.entry = VYRFileSystemEntry(src, QString(), false, 100 + i);
        } else {
            want = outcome(i) == 1 ? 20 : outcome(i) == 2 ? 15 : 0;
            // The output must not exist before the file is started, which shows that the job does
            // not run ahead of its caller.
            QVERIFY(!QFileInfo::exists(out + QLatin1Char('/') + name));
            job.function = 1;
            job.targetFolder = out;
            job.entry = VYRFileSystemEntry(out + QLatin1Char('/') + name, QStringLiteral("V/F/") + name, false, 0);
        }
        job.startFile();
        const int r = job.waitForFile();
        QVERIFY2(r == want, qPrintable(QStringLiteral("%1: %2, expected %3").arg(name).arg(r).arg(want)));
        QCOMPARE(job.result, want);
        if (want == 0) {
            QCOMPARE(progress, (QList<int>{0, 100}));
            QCOMPARE(texts, QStringList());
        } else if (outcome(i) == 2) {
            // Exactly one text, and it has to name this very file. Outcome 1 is left out because
            // there the result code is all that is checked.
            QCOMPARE(texts.size(), 1);
            QVERIFY2(texts.first().contains(function == 0 ? src : name), qPrintable(texts.first()));
        }
    }
    QCOMPARE(job.endJob(), 0);
    for (int i = 0; i < files; ++i) {
        const QString name = QStringLiteral("f%1.bin").arg(i);
        if (function == 0 && outcome(i) == 0)
            QCOMPARE(plainOf(job, QStringLiteral("V/F/") + name, m_scratch),
                     TestSupport::pseudoRandomBytes(100 + i, quint32(i)));
        else if (function == 1)
            QCOMPARE(QFileInfo::exists(out + QLatin1Char('/') + name), outcome(i) == 0);
    }
}

void TestCryptoThread::queuedFilesHaltAtAResult_data()
{
    QTest::addColumn<QString>("stop"); // what ends the fourth file
    QTest::addColumn<int>("result");
    QTest::newRow("name exists") << "exists" << int(VYRException::FileExists);
    QTest::newRow("cancelled") << "cancel" << int(VYRException::Cancelled);
    QTest::newRow("disk full") << "full" << int(VYRException::DiskFull);
}

// Files queued ahead of the caller: the job runs them in turn and never
// begins one behind a file whose result the caller has yet to answer, so
// nothing the answer would have stopped is stored. Those behind get no
// result once dropped, and run when queued again.
void TestCryptoThread::queuedFilesHaltAtAResult()
{
    QFETCH(QString, stop);
    QFETCH(int, result);
    const int files = 10;
    VYRCryptoThread job;
    for (int i = 0; i < files; ++i)
        QVERIFY(TestSupport::writeFile(m_scratch + QStringLiteral("/q%1.bin").arg(i),
                                       TestSupport::pseudoRandomBytes(2000, quint32(i))));
    if (stop == "exists")
        QCOMPARE(JobDriver::addFile(job, m_scratch + QStringLiteral("/q3.bin"), QStringLiteral("V/F")), 0);
    // The job is ended after the preparation, so the queue below starts as a new job and the write
    // counter, which is installed next, does not see the write of q3.bin.
    QCOMPARE(job.endJob(), 0);
    // the fourth file's data write: a cancel, or a disk that is full
    std::atomic<int> writes{0};
    job.writeBlock = [&](int fd, const char *d, qint64 n) -> qint64 {
        // The files have 2,000 bytes and go out in one write each, so the fourth write belongs to
        // the fourth file, q3.bin. In the "exists" row that file is refused before it writes, and
        // the hook changes nothing.
        if (++writes == 4) {
            if (stop == "cancel")
                job.cancel = true;
            if (stop == "full")
                return 0;
        }
        return PlatformFiles::writeAll(fd, d, n);
    };
    job.freeDisk = [&](const QString &, qint64 &bytes) {
        // The write counter also serves as a switch: from the fourth write on the disk reports no
        // free bytes, until the test sets the counter to 100 and so makes room again.
        bytes = stop == "full" && writes >= 4 && writes < 100 ? 0 : qint64(1) << 40;
        return true;
    };
    // Sets up the job's fields for one file and queues it without waiting. The fields are
    // overwritten for the next file straight away, so startFile() has to take what it needs before
    // it returns.
    auto queue = [&](int i, bool overwrite) {
        job.function = 0;
        job.overwrite = overwrite;
        job.targetContainerPath = QStringLiteral("V/F");
        job.entry = VYRFileSystemEntry(m_scratch + QStringLiteral("/q%1.bin").arg(i), QString(), false, 2000);
        job.startFile();
    };
    auto stored = [&] {
        QStringList names;
        auto *f = qobject_cast<VYRItemContainer *>(m_vault->findItem(QStringLiteral("/F")));
        for (VYRItem *c : f->getChildren())
            names << c->getName();
        names.sort();
        return names;
    };
    const QStringList before = stored();
    for (int i = 0; i < files; ++i)
        queue(i, false);
    // Counts the files started whose result has not been collected yet, so it is still 10 here
    // even if the job has finished some of them.
    QCOMPARE(job.filesInFlight(), files);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(job.waitForFile(), 0);
    QCOMPARE(job.waitForFile(), result);
    // the job stays where it is while the caller answers
    QTest::qWait(50);
    // In the "exists" row q3.bin is already part of before, so the expected list has four names
    // there and three in the other rows.
    QStringList expected = before + QStringList{"q0.bin", "q1.bin", "q2.bin"};
    expected.sort();
    QCOMPARE(stored(), expected);
    // no data file of a later one either, nor the fourth's own when it failed
    int dataFiles = 0;
    for (QDirIterator it(m_vaultFolder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (QFileInfo(path).fileName().size() == 32 && QFileInfo(path).dir().dirName().size() == 2)
            ++dataFiles;
    }
    // As many data files as listed items: nothing was stored for a later file, and the fourth left
    // nothing of its own when it failed.
    QCOMPARE(dataFiles, expected.size());
    QCOMPARE(job.filesInFlight(), files - 4);
    // a file behind the answer that is taken without a drop never ran
    QCOMPARE(job.waitForFile(), int(VYRException::Cancelled));
    QCOMPARE(job.dropQueued(), files - 5);
    QCOMPARE(job.filesInFlight(), 0);
    QVERIFY(!stored().contains(QStringLiteral("q4.bin")));
    // queued again as the answer says: the fourth replaced, the rest added
    writes = 100;
    // The loop starts at 3 because q0 to q2 are done. overwrite is set for all seven: q3.bin may
    // exist and is then replaced, while the others are simply added.
    for (int i = 3; i < files; ++i)
        queue(i, true);
    for (int i = 3; i < files; ++i)
        QCOMPARE(job.waitForFile(), 0);
    QCOMPARE(job.endJob(), 0);
    for (int i = 0; i < files; ++i)
        QCOMPARE(plainOf(job, QStringLiteral("V/F/q%1.bin").arg(i), m_scratch),
                 TestSupport::pseudoRandomBytes(2000, quint32(i)));
}

// A cancel from a slot run inside waitForFile() ends that file alone; the
// same job goes on with the next one.
void TestCryptoThread::cancelWhileWaiting()
{
    const QString big = m_scratch + QStringLiteral("/big.bin");
    const QString small = m_scratch + QStringLiteral("/small.bin");
    QVERIFY(TestSupport::writeFile(big, TestSupport::pseudoRandomBytes(1 << 20, 8)));
    QVERIFY(TestSupport::writeFile(small, QByteArray("small")));
    VYRCryptoThread job;
    // the second block of the big file waits for the cancel
    HeldWrite held;
    held.install(job);
    connect(&job, &VYRCryptoThread::progress, this, [&](int p) {
        // The condition picks the first progress signal of the big file. For the small file the
        // counter has been set to 100, so no second cancel is sent.
        if (p == 0 && held.blocks.load() < 3) {
            QTimer::singleShot(0, &job, [&] {
                job.cancel = true; // before the blocked write goes on
                // The order matters. The flag is set while the write is still held, so the job
                // finds it as soon as it goes on. The gate is opened before progress_canceled(),
                // which waits for the job to stop; the other way round both would wait for each
                // other.
                held.gate.release();
                job.progress_canceled();
            });
        }
    });
    QCOMPARE(JobDriver::addFile(job, big, QStringLiteral("V")), 16);
    QVERIFY(!m_vault->findItem(QStringLiteral("/big.bin")));
    held.blocks = 100;
    // The same job takes the next file and ends it with 0, so the cancel of the first file must
    // not stick to the job.
    QCOMPARE(JobDriver::addFile(job, small, QStringLiteral("V")), 0);
    QCOMPARE(plainOf(job, QStringLiteral("V/small.bin"), m_scratch), QByteArray("small"));
}

// The program ends (a drive removal's box, in the window) while a file is
// being added: the wait returns the file's own end, not the result of the
// file before while this one still runs.
void TestCryptoThread::programExitDuringWait()
{
    const QString big = m_scratch + QStringLiteral("/big.bin");
    const QString small = m_scratch + QStringLiteral("/small.bin");
    QVERIFY(TestSupport::writeFile(big, TestSupport::pseudoRandomBytes(1 << 20, 9)));
    QVERIFY(TestSupport::writeFile(small, QByteArray("small")));
    VYRCryptoThread job;
    // A first file ends with 0 before the big one starts. If the wait for the big file returned
    // early with the result left over from before, it would be this 0 and not Cancelled.
    QCOMPARE(JobDriver::addFile(job, small, QStringLiteral("V")), 0);
    HeldWrite held;
    held.install(job);
    bool exited = false;
    connect(&job, &VYRCryptoThread::progress, this, [&](int p) {
        if (p == 0 && !exited) {
            exited = true;
            QTimer::singleShot(0, this, [&] {
                // The exit is requested while the second write is still held, so the file is
                // certainly under way when the event loop is told to end. The release afterwards
                // lets the job run to its stop.
                QCoreApplication::exit(0);
                held.gate.release();
            });
        }
    });
    const int r = JobDriver::addFile(job, big, QStringLiteral("V"));
    // The request to quit has to be taken back, or later event loops in this test program would
    // end at once. The return value tells whether there was one and proves that the exit really
    // happened during the wait.
    const bool quitting = TestSupport::clearQuitRequest();
    QVERIFY(exited);
    QVERIFY(quitting);
    QCOMPARE(r, int(VYRException::Cancelled));
    QVERIFY(!m_vault->findItem(QStringLiteral("/big.bin")));
    held.blocks = 100;
    QCOMPARE(JobDriver::addFile(job, big, QStringLiteral("V")), 0);
    QCOMPARE(plainOf(job, QStringLiteral("V/big.bin"), m_scratch), TestSupport::pseudoRandomBytes(1 << 20, 9));
}

// New and existing targets are written through a temporary file that never
// stays behind; the job's end flushes the replaced ones.
void TestCryptoThread::extractNewAndReplacedTargets()
{
    const QString src = m_scratch + QStringLiteral("/a.bin");
    QVERIFY(TestSupport::writeFile(src, QByteArray("new content")));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), 0);
    const QString out = m_tmp->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    // The old content is longer than the new, so a target that was overwritten in place without
    // being cut would keep a tail.
    QVERIFY(TestSupport::writeFile(out + QStringLiteral("/old.bin"), QByteArray("an older and longer content")));
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/F/a.bin"), out + QStringLiteral("/new.bin")), 0);
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/F/a.bin"), out + QStringLiteral("/old.bin")), 0);
    // Called before the folder is listed, so the listing shows what remains after the job's last
    // work.
    QCOMPARE(job.endJob(), 0);
    QCOMPARE(TestSupport::filesBelow(out), (QStringList{QStringLiteral("new.bin"), QStringLiteral("old.bin")}));
    QCOMPARE(TestSupport::readFile(out + QStringLiteral("/new.bin")), QByteArray("new content"));
    QCOMPARE(TestSupport::readFile(out + QStringLiteral("/old.bin")), QByteArray("new content"));
}

void TestCryptoThread::extractionWritesUnderTemporaryName_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new target") << false;
    QTest::newRow("replaced target") << true;
}

// While the pieces are written, the user's name holds nothing of the new
// content (so a kill or a pulled drive leaves no part-written file there);
// at the end it holds all of it, with the item's time and the mode a new
// file gets.
void TestCryptoThread::extractionWritesUnderTemporaryName()
{
    QFETCH(bool, existing);
    const QByteArray content = TestSupport::pseudoRandomBytes(5 * VYRCryptoThread::Piece + 17, 9);
    const QString src = m_scratch + QStringLiteral("/t.bin");
    QVERIFY(TestSupport::writeFile(src, content));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V")), 0);
    const QString outDir = m_tmp->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(outDir));
    const QString out = outDir + QStringLiteral("/t.bin");
    if (existing)
        QVERIFY(TestSupport::writeFile(out, "the user's old file"));
    QList<QByteArray> underName; // what the user's name held at each write
    QStringList beside;            // and the other names in the folder
    job.writeBlock = [&](int fd, const char *d, qint64 n) -> qint64 {
        underName << (QFileInfo::exists(out) ? TestSupport::readFile(out) : QByteArray("<none>"));
        // QDir::Hidden is needed because the temporary name begins with a dot and would otherwise
        // be left out of the listing.
        for (const QString &name : QDir(outDir).entryList(QDir::Files | QDir::Hidden)) {
            if (name != QLatin1String("t.bin"))
                beside << name;
        }
        return PlatformFiles::writeAll(fd, d, n);
    };
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/t.bin"), out), 0);
    QCOMPARE(job.endJob(), 0);
    // The content is five pieces and 17 bytes long, so there are enough looks at the folder to
    // cover the beginning, the middle and the end.
    QVERIFY(underName.size() >= 5);
    // one temporary beside it, the same for every write: the name, then 12 random digits
    beside.removeDuplicates();
    QCOMPARE(beside.size(), 1);
    QVERIFY2(RandomName::matches(beside.first(), QStringLiteral(".t.bin.tmp-"), 12, RandomName::Hex), qPrintable(beside.first()));
    for (const QByteArray &held : qAsConst(underName))
        QCOMPARE(held, existing ? QByteArray("the user's old file") : QByteArray("<none>"));
    QCOMPARE(TestSupport::readFile(out), content);
    QCOMPARE(TestSupport::filesBelow(outDir), QStringList{QStringLiteral("t.bin")});
    auto *item = m_vault->childByName(QStringLiteral("t.bin"));
    // Compared in whole seconds, since a file system may keep less of the time than the item does.
    QCOMPARE(FileUtils::getModificationTime(out).toSecsSinceEpoch(), item->getDateModified().toSecsSinceEpoch());
    const QString probe = outDir + QStringLiteral("/probe");
    // A file made with 0666 gets the mode that the process's umask leaves, which is what a plain
    // new file has. Temporary files are often made for the owner alone; the finished output must
    // not keep such a mode.
    const int fd = ::open(QFile::encodeName(probe).constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    QVERIFY(fd >= 0);
    ::close(fd);
    QCOMPARE(QFileInfo(out).permissions(), QFileInfo(probe).permissions());
}

void TestCryptoThread::volumeGoneDuringAdd_data()
{
    QTest::addColumn<int>("goneAtQuery"); // the device query that sees another volume
    QTest::addColumn<bool>("large");
    QTest::newRow("before the file") << 1 << false;
    // A small file is looked at before it starts and at its end, so the second query comes after
    // its content was written. A large one gets a look while it is being written.
    QTest::newRow("at the file's end") << 2 << false;
    QTest::newRow("during a large file") << 2 << true;
}

// The vault folder's device changes (its drive went, the mount point is
// bare): the add stops, the item is not listed and its data file is gone.
void TestCryptoThread::volumeGoneDuringAdd()
{
    QFETCH(int, goneAtQuery);
    QFETCH(bool, large);
    const QString src = m_scratch + QStringLiteral("/g.bin");
    const int size = large ? 40 * VYRCryptoThread::Piece : 1000;
    QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(size, 5)));
    VYRCryptoThread job;
    int queries = 0;
    job.volumeDevice = [&](const QString &path, quint64 *device) {
        if (!PlatformFiles::deviceOf(path, device))
            return false;
        // The real device is asked for first and changed by one from the chosen query on, so the
        // job sees another volume under the same path. With goneAtQuery 1 already its first look
        // differs from the folder's true device.
        if (++queries >= goneAtQuery)
            *device += 1;
        return true;
    };
    if (large) {
        // slow enough for the look during the file
        job.writeBlock = [&](int fd, const char *d, qint64 n) -> qint64 {
            // 40 writes with 10 ms each stretch the file to at least 400 ms.
            QThread::msleep(10);
            return PlatformFiles::writeAll(fd, d, n);
        };
    }
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), int(VYRException::VolumeGone));
    QVERIFY(!m_vault->findItem(QStringLiteral("/F/g.bin")));
    QStringList data = TestSupport::filesBelow(m_vaultFolder);
    // The vault's own index files may stay. Anything in a folder of two hex digits would be data
    // of the file that was given up.
    data = data.filter(QRegularExpression(QStringLiteral("^[0-9a-f]{2}/")));
    QCOMPARE(data, QStringList());
}

void TestCryptoThread::dataFileOfAnotherLengthIsRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<qint64>("dataLength"); // -1: as written
    QTest::newRow("as written") << "none" << qint64(-1);
    // The four lengths are 66,416, 70,522, 3,512 and 512 bytes, where 512 + 70,000 = 70,512 would
    // be right. One is too long, the others too short, so a check for a minimum would not do.
    QTest::newRow("cut short") << "cut" << qint64(512 + 70000 - 4096);
    QTest::newRow("grown") << "grow" << qint64(512 + 70000 + 10);
    QTest::newRow("another item's") << "swap" << qint64(512 + 3000);
    QTest::newRow("header only") << "cut" << qint64(512);
}

// Without authentication a changed data file cannot be seen, but one of
// another length can: it is refused instead of handing out a shorter or
// another file, and nothing is written.
void TestCryptoThread::dataFileOfAnotherLengthIsRefused()
{
    QFETCH(QString, change);
    QFETCH(qint64, dataLength);
    const QByteArray content = TestSupport::pseudoRandomBytes(70000, 11);
    const QString src = m_scratch + QStringLiteral("/a.bin"), other = m_scratch + QStringLiteral("/b.bin");
    QVERIFY(TestSupport::writeFile(src, content));
    QVERIFY(TestSupport::writeFile(other, TestSupport::pseudoRandomBytes(3000, 12)));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), 0);
    QCOMPARE(JobDriver::addFile(job, other, QStringLiteral("V/F")), 0);
    auto *item = qobject_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/F/a.bin")));
    auto *otherItem = qobject_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/F/b.bin")));
    QVERIFY(item && otherItem);
    const QString data = item->getFullPhysicalFileName();
    if (change == QLatin1String("swap")) {
        QVERIFY(QFile::remove(data));
        // The copy is a complete data file of b.bin with a header that can be read, so it is the
        // length, 3,512 instead of 70,512 bytes, that gives it away.
        QVERIFY(QFile::copy(otherItem->getFullPhysicalFileName(), data));
    } else if (change == QLatin1String("grow")) {
        QFile f(data);
        QVERIFY(f.open(QIODevice::Append));
        QCOMPARE(f.write(QByteArray(10, 'x')), qint64(10));
        f.close();
    } else if (change == QLatin1String("cut")) {
        QVERIFY(QFile(data).resize(dataLength));
    }
    QSignalSpy denied(&job, &VYRCryptoThread::VYRFileAccessDeny);
    const QString out = m_scratch + QStringLiteral("/out.bin");
    const int r = JobDriver::extract(job, QStringLiteral("V/F/a.bin"), out);
    if (dataLength < 0) {
        QCOMPARE(r, 0);
        QCOMPARE(TestSupport::readFile(out), content);
        return;
    }
    QCOMPARE(QFileInfo(data).size(), dataLength);
    QCOMPARE(r, int(VYRException::ReadError));
    QVERIFY(!QFileInfo::exists(out));
    QCOMPARE(denied.size(), 1);
    // The whole text is compared: it names the item, the length found and the length expected, and
    // says that nothing was extracted. The same wording has to fit a file that is cut, grown or
    // swapped.
    QCOMPARE(denied.at(0).at(0).toString(),
             QStringLiteral("The data file of a.bin does not belong to it or is damaged: it holds %1 bytes where 70512 "
                            "are expected. Nothing was extracted.")
                 .arg(dataLength));
}

// Another thread holds the target folder's write lock while a file is added:
// the job waits for it (20,000 ms unless told otherwise), then ends with
// ItemLocked, and never adds the item beside the holder.
void TestCryptoThread::heldTargetFolderEndsWithItemLocked()
{
    QCOMPARE(VYRCryptoThread().lockWaitMs, 20000);
    const QString src = m_scratch + QStringLiteral("/a.txt");
    QVERIFY(TestSupport::writeFile(src, "content of a"));
    auto *folder = m_vault->findContainerByPath(QStringLiteral("/F"));
    QVERIFY(folder);
    const QStringList dataBefore = TestSupport::filesBelow(m_vaultFolder);
    VYRCryptoThread job;
    // Shortened from the default of 20 seconds. The holder keeps the lock until the job has ended,
    // so the job has to run into this limit.
    job.lockWaitMs = 300;
    // One semaphore for each direction: held tells the test that the lock is taken, jobEnded tells
    // the holder that it may let go.
    QSemaphore held, jobEnded;
    QStringList seenAtStart, seenAtEnd;
    QStringList dataWhileHeld;
    std::thread holder([&] {
        VYRItemTryLocker lock(folder, true, 20000);
        for (VYRItem *i : folder->getChildren())
            seenAtStart << i->getName();
        held.release();
        // until the job ended, or added its item beside this lock (which it
        // then waits for without end)
        while (!jobEnded.tryAcquire(1, 1) && folder->getChildren().size() == seenAtStart.size()) {
        }
        for (VYRItem *i : folder->getChildren())
            seenAtEnd << i->getName();
        dataWhileHeld = TestSupport::filesBelow(m_vaultFolder);
    });
    // The add must not start before the holder has the lock, or the job could finish without
    // meeting it.
    QVERIFY(held.tryAcquire(1, 10000));
    const int r = JobDriver::addFile(job, src, QStringLiteral("V/F"));
    jobEnded.release();
    // After the join the lists filled by the other thread can be read without a lock, and the
    // folder's lock has been given back.
    holder.join();
    QCOMPARE(r, int(VYRException::ItemLocked));
    QCOMPARE(seenAtEnd, seenAtStart);
    QCOMPARE(dataWhileHeld, dataBefore);
    QVERIFY(!folder->findItem(QStringLiteral("a.txt")));
    // once the folder is free the same job adds it
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V/F")), 0);
    QCOMPARE(plainOf(job, QStringLiteral("V/F/a.txt"), m_scratch), QByteArray("content of a"));
}

void TestCryptoThread::lockDuringJobEndsCancelled_data()
{
    QTest::addColumn<bool>("unload");
    QTest::newRow("the lock's stop of every task") << false;
    QTest::newRow("and the vault's unload after it") << true;
}

// The lock stops every task on the trees, the job's file among them: the
// file ends cancelled, its item taken out, and what the indexes list then
// has its data; the job's next file on the unloaded vault is refused
// without loading it again.
void TestCryptoThread::lockDuringJobEndsCancelled()
{
    QFETCH(bool, unload);
    const QString small = m_scratch + QStringLiteral("/small.bin");
    const QString big = m_scratch + QStringLiteral("/big.bin");
    QVERIFY(TestSupport::writeFile(small, QByteArray("small")));
    QVERIFY(TestSupport::writeFile(big, TestSupport::pseudoRandomBytes(8 * VYRCryptoThread::Piece, 3)));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, small, QStringLiteral("V/F")), 0);
    // the big file's second block waits until the job is cancelled
    // (or until the stop came back without it)
    std::atomic<int> blocks{0};
    // A way out for the held write: if stopAll() came back without cancelling this job, the write
    // would otherwise wait without end and the test would hang instead of failing.
    std::atomic<bool> stopReturned{false};
    job.writeBlock = [&](int fd, const char *d, qint64 n) -> qint64 {
        if (++blocks == 2) {
            while (!job.cancel.load() && !stopReturned.load())
                QThread::yieldCurrentThread();
        }
        return PlatformFiles::writeAll(fd, d, n);
    };
    bool stopped = false;
    connect(&job, &VYRCryptoThread::progress, this, [&](int) {
        // The progress signal comes more than once for a file, but the tasks are to be stopped a
        // single time.
        if (stopped)
            return;
        stopped = true;
        QTimer::singleShot(0, this, [&] {
            // The stop is sent from the event loop while addFile() below is still waiting for the
            // big file. In the row with unload the vault is saved and unloaded from the same
            // place, before that wait has returned to the test.
            VaultTasks::instance()->stopAll();
            stopReturned = true;
            if (unload) {
                QCOMPARE(m_vault->save(), 0);
                m_vault->unload();
            }
        });
    });
    QCOMPARE(JobDriver::addFile(job, big, QStringLiteral("V/F")), int(VYRException::Cancelled));
    QVERIFY(stopped);
    if (!unload) {
        // Looked up in this row alone, because in the other one the vault is already unloaded at
        // this point. The save and the unload then follow here, so both rows reach the checks
        // below in the same state.
        QVERIFY(!m_vault->findItem(QStringLiteral("/F/big.bin")));
        QCOMPARE(m_vault->save(), 0);
        m_vault->unload();
    }
    QCOMPARE(JobDriver::addFile(job, small, QStringLiteral("V")), int(VYRException::Cancelled));
    // The refused file must not have brought the vault back: after a lock, loading it again would
    // undo what the user asked for.
    QVERIFY(!m_vault->isLoaded());
    job.endJob();

    // from the disk: every listed file has its data, and the big one is not listed
    VYRFileSystem other;
    int loaded = -1;
    VYRVault *w = openVault(&other, m_vaultFolder, testKey(), &loaded);
    QCOMPARE(loaded, 0);
    auto *f = w->findContainerByPath(QStringLiteral("/F"));
    QVERIFY(f);
    QCOMPARE(f->ensureLoaded(), 0);
    QStringList names;
    for (VYRItem *i : f->getChildren()) {
        names << i->getName();
        // A listed item without its data file would be the damage feared here: the index saved
        // after the stop would then promise content that does not exist.
        QVERIFY2(QFileInfo::exists(static_cast<VYRFile *>(i)->getFullPhysicalFileName()), qPrintable(i->getName()));
    }
    QCOMPARE(names, QStringList{QStringLiteral("small.bin")});
    QCOMPARE(w->getChildCount(), 1); // F alone
    // and no data file beyond the small one's
    const QStringList data = TestSupport::filesBelow(m_vaultFolder).filter(QRegularExpression(QStringLiteral("^[0-9a-f]{2}/[0-9a-f]{32}$")));
    // One data file for one listed item, so the cancelled big file left neither an entry nor data
    // behind.
    QCOMPARE(data.size(), 1);
}

QTEST_GUILESS_MAIN(TestCryptoThread)
#include "tst_cryptothread.moc"
