#include "filework.h"
#include "jobdriver.h"
#include "testsupport.h"
#include "unusablefiles.h"
#include "vaultfixture.h"

#include "atomicfile.h"
#include "filecipher.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrkeychain.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

using namespace VaultFixture;

// Vaults as a hostile or damaged disk leaves them: every case loads or
// extracts with a clear failure, without hanging, and loses nothing else.
class TestHostileVault : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void folderListingItsAncestorIsDamaged_data();
    void folderListingItsAncestorIsDamaged();
    void repeatedIdElsewhereIsDamaged();
    void fifoIndexIsDamagedWithoutBlocking();
    void zeroLengthPayloadIsDamaged_data();
    void zeroLengthPayloadIsDamaged();
    void fifoDataFileIsAnError();
    void linkedDataFileIsRefused();
    void vaultFileInPlaceIsReadWithoutBlocking_data();
    void vaultFileInPlaceIsReadWithoutBlocking();
    void fifoDataFileDecryptsWithoutBlocking();
    void namesDifferingInCaseExtractTheirOwnContents();
    void shortDataFileIsReported();
    void longNamesKeepTemporaryNamesWithinTheLimit();
    void removedDataGoesAfterTheSave();
    void leftoverTemporariesGoAtLoad();

private:
    VYRVault *reopen(int *result);

    std::unique_ptr<TestSupport::TempFolder> m_tmp;
    VYRVault *m_vault = nullptr;
    QString m_folder;
};

void TestHostileVault::init()
{
    m_tmp = std::make_unique<TestSupport::TempFolder>();
    m_folder = m_tmp->filePath(QStringLiteral("vault"));
    m_vault = createVault(VYRFileSystem::instance(), m_folder, QStringLiteral("V"), testKey(), 4);
    QVERIFY(m_vault);
}

void TestHostileVault::cleanup()
{
    VYRFileSystem::instance()->clearChildren();
    m_vault = nullptr;
    m_tmp.reset();
}

VYRVault *TestHostileVault::reopen(int *result)
{
    VYRFileSystem::instance()->clearChildren();
    m_vault = openVault(VYRFileSystem::instance(), m_folder, testKey(), result, 4);
    return m_vault;
}

// A folder whose index lists its own id again would make every walk
// recurse without end.
void TestHostileVault::folderListingItsAncestorIsDamaged_data()
{
    QTest::addColumn<bool>("ancestor");
    QTest::newRow("its own folder again") << false;
    QTest::newRow("an ancestor again") << true;
}

void TestHostileVault::folderListingItsAncestorIsDamaged()
{
    QFETCH(bool, ancestor);
    VYRFolder *a = m_vault->addFolder(QStringLiteral("A"));
    VYRFolder *b = a->addFolder(QStringLiteral("B"));
    VYRFolder *c = b->addFolder(QStringLiteral("C"));
    QCOMPARE(m_vault->save(), 0);
    // C's index lists a folder with the id of A (the ancestor) or of C
    // itself: each names the index file that lists it again
    VYRFolder *loop = c->addFolder(QStringLiteral("loop"));
    loop->setId(ancestor ? a->getId() : c->getId());
    loop->setLoaded(false); // so that it writes no index of its own
    QCOMPARE(c->save(), 0);
    const QString damaged = c->getIndexFilePhysicalName(false);

    int r = -1;
    VYRVault *v = reopen(&r);
    QCOMPARE(r, 0);
    auto *again = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/A/B/C")));
    QVERIFY(again);
    QVERIFY_EXCEPTION_THROWN(again->load(), VYRException);
    QVERIFY(!again->isLoaded());
    QVERIFY(v->getDamagedIndexPaths().contains(damaged));
    // every walk ends: the extraction's walk with false, the others with
    // the damage
    QList<VYRFileSystemEntry> entries;
    qint64 total = 0;
    QVERIFY(!VYRItemContainer::expandItemTree({v}, entries, m_tmp->filePath(QStringLiteral("x")), total));
    QCOMPARE(entries.size(), 4); // V, A, B, C
    QVERIFY_EXCEPTION_THROWN(VYRItemContainer::flattenItems({v}, QString(), nullptr), VYRException);
    QVERIFY_EXCEPTION_THROWN(v->getFileCount(), VYRException);
    QVERIFY(!again->isLoaded());
}

// Data files are named by id across the vault: a second item with an id
// loaded elsewhere would share (and on deletion destroy) the first's data.
void TestHostileVault::repeatedIdElsewhereIsDamaged()
{
    VYRFolder *a = m_vault->addFolder(QStringLiteral("A"));
    VYRFolder *b = m_vault->addFolder(QStringLiteral("B"));
    VYRFile *fa = a->addEmptyFile();
    fa->setName_imp(QStringLiteral("one.txt"));
    VYRFile *fb = b->addEmptyFile();
    fb->setName_imp(QStringLiteral("two.txt"));
    QCOMPARE(m_vault->save(), 0);
    fb->setId(fa->getId());
    b->setModified();
    QCOMPARE(b->save(), 0);

    int r = -1;
    VYRVault *v = reopen(&r);
    QCOMPARE(r, 0);
    auto *ca = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/A")));
    auto *cb = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/B")));
    QCOMPARE(ca->load(), 0);
    QVERIFY(v->findItem(QStringLiteral("/A/one.txt")));
    QVERIFY_EXCEPTION_THROWN(cb->load(), VYRException);
}

void TestHostileVault::fifoIndexIsDamagedWithoutBlocking()
{
    VYRFolder *a = m_vault->addFolder(QStringLiteral("A"));
    QCOMPARE(m_vault->save(), 0);
    const QString index = a->getIndexFilePhysicalName(false);
    QVERIFY(QFile::remove(index));
    QCOMPARE(::mkfifo(QFile::encodeName(index).constData(), 0600), 0);

    int r = -1;
    VYRVault *v = reopen(&r);
    QCOMPARE(r, 0);
    auto *again = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/A")));
    QVERIFY(again);
    QVERIFY(again->load() != 0);
    QVERIFY(!again->isLoaded());
}

void TestHostileVault::zeroLengthPayloadIsDamaged_data()
{
    QTest::addColumn<bool>("zeroLength");
    QTest::newRow("an empty folder as written") << false;
    QTest::newRow("payload length 0") << true;
}

// A written payload holds its own packed length, so even an empty folder's
// is not empty: a length field of 0 comes only from damage.
void TestHostileVault::zeroLengthPayloadIsDamaged()
{
    QFETCH(bool, zeroLength);
    VYRFolder *a = m_vault->addFolder(QStringLiteral("A"));
    QCOMPARE(m_vault->save(), 0);
    const QString index = a->getIndexFilePhysicalName(false);
    if (zeroLength) {
        VYRCryptoFile file(index);
        VYRKey key = m_vault->key();
        QCOMPARE(file.open(QIODevice::WriteOnly | QIODevice::Truncate, m_vault->getCipherId(), &key,
                           m_vault->getFormatVersion(false), QStringLiteral("/A/")),
                 0);
        QCOMPARE(file.write(QByteArray(4, '\0')), qint64(4));
        file.close();
    }
    int r = -1;
    VYRVault *v = reopen(&r);
    QCOMPARE(r, 0);
    auto *again = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/A")));
    QVERIFY(again);
    QCOMPARE(again->load(), zeroLength ? 1 : 0);
    QCOMPARE(again->isLoaded(), !zeroLength);
    QCOMPARE(v->getDamagedIndexPaths().contains(index), zeroLength);
    QCOMPARE(again->getChildren().size(), 0);
}

void TestHostileVault::fifoDataFileIsAnError()
{
    const QString src = m_tmp->filePath(QStringLiteral("pc/a.txt"));
    QVERIFY(TestSupport::writeFile(src, QByteArray("content")));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V")), 0);
    auto *file = static_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/a.txt")));
    const QString data = file->getFullPhysicalFileName_imp();
    QVERIFY(QFile::remove(data));
    QCOMPARE(::mkfifo(QFile::encodeName(data).constData(), 0600), 0);
    QSignalSpy denied(&job, &VYRCryptoThread::VYRFileAccessDeny);
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/a.txt"), m_tmp->filePath(QStringLiteral("out.txt"))), 19);
    QCOMPARE(denied.count(), 1);
    QVERIFY(!QFileInfo::exists(m_tmp->filePath(QStringLiteral("out.txt"))));
}

// A link in a data file's place, to a PC file that would pass every check
// (the item's own data file moved away: its size, its header): nothing is
// read through it, by the extraction, a plain copy or a header read.
void TestHostileVault::linkedDataFileIsRefused()
{
    const QString src = m_tmp->filePath(QStringLiteral("pc/a.txt"));
    QVERIFY(TestSupport::writeFile(src, QByteArray("content of the item")));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V")), 0);
    auto *file = static_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/a.txt")));
    const QString data = file->getFullPhysicalFileName_imp();
    const QString elsewhere = m_tmp->filePath(QStringLiteral("pc/planted"));
    QVERIFY(QFile::rename(data, elsewhere));
    QVERIFY(QFile::link(elsewhere, data));

    QSignalSpy denied(&job, &VYRCryptoThread::VYRFileAccessDeny);
    const QString out = m_tmp->filePath(QStringLiteral("out.txt"));
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/a.txt"), out), 19);
    QCOMPARE(denied.count(), 1);
    QVERIFY(denied.first().first().toString().startsWith(QStringLiteral("Cannot open file for read ") + data));
    QVERIFY(!QFileInfo::exists(out));
    QVERIFY_EXCEPTION_THROWN(FileCipher::decryptFile(data, out, m_vault->getCipherId(), m_vault->key()),
                             VYRException);
    QVERIFY(!QFileInfo::exists(out));
    QDateTime time;
    QString name;
    int cipherId = 0;
    VYRKey key = m_vault->key();
    QVERIFY(VYRCrypto::readFileHeader(data, &time, &name, &cipherId, &key) != 0);
    // the same file in its place is the item again
    QVERIFY(QFile::remove(data));
    QVERIFY(QFile::rename(elsewhere, data));
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/a.txt"), out), 0);
    QCOMPARE(TestSupport::readFile(out), QByteArray("content of the item"));
}

void TestHostileVault::vaultFileInPlaceIsReadWithoutBlocking_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fifo"); // else a link to the real file elsewhere
    for (const char *file : {"version.dat", "keychain.dat", "index.dat", ".pending-indexes"})
        QTest::newRow(file) << QString::fromLatin1(file) << true;
    QTest::newRow("version.dat through a link") << QStringLiteral("version.dat") << false;
    QTest::newRow("keychain.dat through a link") << QStringLiteral("keychain.dat") << false;
    QTest::newRow("index.dat through a link") << QStringLiteral("index.dat") << false;
}

// What connecting and loading a vault reads, one file a FIFO or a link to a
// regular file elsewhere: that read fails as for an unreadable file, without
// waiting for a writer and without reading what the link points at; the
// rest loads.
void TestHostileVault::vaultFileInPlaceIsReadWithoutBlocking()
{
    QFETCH(QString, file);
    QFETCH(bool, fifo);
    VYRFileSystem::instance()->clearChildren();
    m_vault = nullptr;
    const QString path = m_folder + QLatin1Char('/') + file;
    if (fifo) {
        QFile::remove(path);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        const QString real = m_tmp->filePath(QStringLiteral("elsewhere/") + file);
        QVERIFY(QDir().mkpath(QFileInfo(real).absolutePath()));
        QVERIFY(QFile::rename(path, real));
        QVERIFY(QFile::link(real, path));
    }
    const bool versionFails = file == QLatin1String("version.dat");
    const bool keyFails = file == QLatin1String("keychain.dat");
    const bool indexFails = file == QLatin1String("index.dat");

    TestSupport::FifoWatchdog watchdog(path, 3000);
    QUuid id;
    QString name;
    int cipherId = 0;
    QCOMPARE(VYRFileSystem::getVaultInfo(m_folder + QStringLiteral("/version.dat"), &id, &name, &cipherId) != 0,
             versionFails);
    VYRKeyChain chain(m_folder + QStringLiteral("/keychain.dat"));
    QCOMPARE(chain.read() != 0, keyFails);
    VYRKey stored;
    QCOMPARE(chain.getKey(QString(), stored) != 0, keyFails);
    m_vault = VYRFileSystem::instance()->addVault(QStringLiteral("vault"), m_folder, 4, testKey());
    QCOMPARE(m_vault->readVaultVersion(), versionFails);
    // an unreadable version file leaves what the vault list said
    QCOMPARE(m_vault->load() != 0, indexFails);
    QVERIFY2(!watchdog.released(), "a read waited on the FIFO");
    QCOMPARE(m_vault->isLoaded(), !indexFails);
    if (!indexFails)
        QCOMPARE(m_vault->getName(), QStringLiteral("V"));
    // nothing was removed or replaced
    const QFileInfo after(path);
    QVERIFY(fifo ? after.exists() && !after.isFile() && !after.isSymLink() : after.isSymLink() && after.isFile());
}

// A data file read directly (plain copies, opening in place) is refused the same way.
void TestHostileVault::fifoDataFileDecryptsWithoutBlocking()
{
    const QString src = m_tmp->filePath(QStringLiteral("pc/a.txt"));
    QVERIFY(TestSupport::writeFile(src, QByteArray("content")));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V")), 0);
    const QString data =
        static_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/a.txt")))->getFullPhysicalFileName_imp();
    QVERIFY(QFile::remove(data));
    QCOMPARE(::mkfifo(QFile::encodeName(data).constData(), 0600), 0);
    const QString out = m_tmp->filePath(QStringLiteral("out.txt"));
    TestSupport::FifoWatchdog watchdog(data, 3000);
    QVERIFY_EXCEPTION_THROWN(FileCipher::decryptFile(data, out, m_vault->getCipherId(), m_vault->key()),
                             VYRException);
    QDateTime time;
    QString name;
    int cipherId = 0;
    VYRKey key = m_vault->key();
    QVERIFY(VYRCrypto::readFileHeader(data, &time, &name, &cipherId, &key) != 0);
    QVERIFY2(!watchdog.released(), "a read waited on the FIFO");
}

void TestHostileVault::namesDifferingInCaseExtractTheirOwnContents()
{
    const QString pc = m_tmp->filePath(QStringLiteral("pc"));
    QVERIFY(TestSupport::writeFile(pc + QStringLiteral("/Report.txt"), QByteArray("upper")));
    QVERIFY(TestSupport::writeFile(pc + QStringLiteral("/lower.txt"), QByteArray("lower")));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, pc + QStringLiteral("/Report.txt"), QStringLiteral("V")), 0);
    QCOMPARE(JobDriver::addFile(job, pc + QStringLiteral("/lower.txt"), QStringLiteral("V")), 0);
    // the program never makes such a pair, but an index may hold one
    VYRItem *second = m_vault->findItem(QStringLiteral("/lower.txt"));
    QVERIFY(second);
    second->setName_imp(QStringLiteral("report.txt"));
    const QString out = m_tmp->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    QCOMPARE(JobDriver::extractTree(job, m_vault->getChildren(), out), 0);
    QCOMPARE(TestSupport::readFile(out + QStringLiteral("/Report.txt")), QByteArray("upper"));
    QCOMPARE(TestSupport::readFile(out + QStringLiteral("/report.txt")), QByteArray("lower"));
    // removing one leaves the other
    QVERIFY(m_vault->removeItem(QStringLiteral("report.txt")));
    QCOMPARE(m_vault->getChildren().size(), 1);
    QCOMPARE(m_vault->getChildren().first()->getName(), QStringLiteral("Report.txt"));
}

void TestHostileVault::shortDataFileIsReported()
{
    const QString src = m_tmp->filePath(QStringLiteral("pc/a.bin"));
    const QByteArray content = TestSupport::pseudoRandomBytes(200000, 3);
    QVERIFY(TestSupport::writeFile(src, content));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V")), 0);
    const QString data = static_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/a.bin")))->getFullPhysicalFileName_imp();
    QVERIFY(TestSupport::writeFile(data, TestSupport::readFile(data).left(512 + 70000)));
    QSignalSpy denied(&job, &VYRCryptoThread::VYRFileAccessDeny);
    const QString out = m_tmp->filePath(QStringLiteral("out.bin"));
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/a.bin"), out), int(VYRException::ReadError));
    QCOMPARE(denied.count(), 1);
    QVERIFY(denied.at(0).at(0).toString().contains(QStringLiteral("a.bin")));
    // refused before anything is written: no shorter file is handed out
    QVERIFY(!QFileInfo::exists(out));

    // over an existing file: that file stays as it was, and no temporary is left
    denied.clear();
    const QString older = m_tmp->filePath(QStringLiteral("older"));
    QVERIFY(TestSupport::writeFile(older + QStringLiteral("/a.bin"), QByteArray("the user's own file")));
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/a.bin"), older + QStringLiteral("/a.bin")),
             int(VYRException::ReadError));
    QCOMPARE(denied.count(), 1);
    QCOMPARE(TestSupport::readFile(older + QStringLiteral("/a.bin")), QByteArray("the user's own file"));
    QCOMPARE(QDir(older).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("a.bin")));
}

void TestHostileVault::longNamesKeepTemporaryNamesWithinTheLimit()
{
    const QString dir = m_tmp->filePath(QStringLiteral("long"));
    QVERIFY(QDir().mkpath(dir));
    for (const QString &name : {QString(255, QLatin1Char('n')), QString(120, QChar(0x00e9)) + QStringLiteral("xyz"),
                                QStringLiteral("short")}) {
        const QString tmp = AtomicFile::temporaryPathFor(dir + QLatin1Char('/') + name);
        QVERIFY(QFile::encodeName(QFileInfo(tmp).fileName()).size() <= 255);
        QVERIFY(TestSupport::writeFile(tmp, QByteArray("x")));
    }
    // and such a name extracts
    const QString src = m_tmp->filePath(QStringLiteral("pc/") + QString(250, QLatin1Char('L')));
    QVERIFY(TestSupport::writeFile(src, QByteArray("long")));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V")), 0);
    const QString out = dir + QLatin1Char('/') + QString(250, QLatin1Char('L'));
    QVERIFY(TestSupport::writeFile(out, QByteArray("older")));
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/") + QString(250, QLatin1Char('L')), out), 0);
    QCOMPARE(TestSupport::readFile(out), QByteArray("long"));
}

// A kill between the removal and the save must not leave an index listing
// a file whose data is gone.
void TestHostileVault::removedDataGoesAfterTheSave()
{
    const QString src = m_tmp->filePath(QStringLiteral("pc/a.txt"));
    QVERIFY(TestSupport::writeFile(src, QByteArray("content")));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, src, QStringLiteral("V")), 0);
    QCOMPARE(m_vault->save(), 0);
    const QString data = static_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/a.txt")))->getFullPhysicalFileName_imp();
    QVERIFY(m_vault->removeItem(QStringLiteral("a.txt")));
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFileInfo::exists(data));
    QCOMPARE(m_vault->save(), 0);
    QVERIFY(FileWork::waitForDone(10000)); // removed in the background after the save
    QVERIFY(!QFileInfo::exists(data));
}

void TestHostileVault::leftoverTemporariesGoAtLoad()
{
    const QString inRoot = m_folder + QStringLiteral("/.index.dat.tmp-0123456789ab");
    const QString inBucket = m_folder + QStringLiteral("/ab/.abcdef.tmp-ba9876543210");
    const QString notOurs = m_folder + QStringLiteral("/ab/.abcdef.tmp-keep");
    for (const QString &p : {inRoot, inBucket, notOurs})
        QVERIFY(TestSupport::writeFile(p, QByteArray("left")));
    int r = -1;
    reopen(&r);
    QCOMPARE(r, 0);
    QVERIFY(!QFileInfo::exists(inRoot));
    QVERIFY(!QFileInfo::exists(inBucket));
    QVERIFY(QFileInfo::exists(notOurs));
}

QTEST_GUILESS_MAIN(TestHostileVault)
#include "tst_hostilevault.moc"
