/*
 * Checks how a vault item stores its content in an encrypted data file and gives it back.
 * addFile() or addEmptyFile() creates the item, encrypt() writes a 512-byte header followed by the
 * content, and decrypt() or open() with read() returns the plain bytes. Damaged data files,
 * unreadable sources and full devices must be reported without harming what was there before. Each
 * test works in a new vault in a temporary folder, but the vault hangs below the process-wide
 * VYRFileSystem instance, which has to be emptied in between.
 */
#include "testsupport.h"
#include "vaultfixture.h"

#include "filecipher.h"
#include "fileutils.h"
#include "vyrciphers.h"
#include "vyrexception.h"
#include "vyrfile.h"

#include <QDirIterator>
#include <QtTest>

#include <memory>

using namespace VaultFixture;

class TestVYRFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dataFilePath();
    void constructionFromSource();
    void cipherSizes_data();
    void cipherSizes();
    void streamedRead_data();
    void streamedRead();
    void streamedOpenOfDamagedFiles();
    void writeOpenOfEmptyItemWritesHeader();
    void encryptReplacesOnlyWhenComplete();
    void decryptKeepsDestinationOnFailure();
    void cipherFailures();

private:
    // Decrypts the item to a scratch file and returns its bytes. A second call in the same test
    // writes to the same path again.
    QByteArray roundTrip(VYRFile *f);

    std::unique_ptr<TestSupport::TempFolder> m_tmp;
    // Set anew by init() for each test and not deleted by this class; use it only between init()
    // and cleanup().
    VYRVault *m_vault = nullptr;
};

// Qt Test calls this before each test function and before each data row, so rows do not share
// items or files.
void TestVYRFile::init()
{
    m_tmp = std::make_unique<TestSupport::TempFolder>();
    // The closing 2 is the cipher id of the vault, which cipherSizes() later finds in the file
    // header.
    m_vault = createVault(VYRFileSystem::instance(), m_tmp->filePath(QStringLiteral("vault")), QStringLiteral("V"),
                          testKey(), 2);
    QVERIFY(m_vault);
}

void TestVYRFile::cleanup()
{
    // The instance outlives the test, so its children are dropped first, while the files they
    // refer to still exist; then the folder goes.
    VYRFileSystem::instance()->clearChildren();
    m_tmp.reset();
}

QByteArray TestVYRFile::roundTrip(VYRFile *f)
{
    const QString out = m_tmp->filePath(QStringLiteral("out/plain"));
    QDir().mkpath(FileUtils::getDirPath(out));
    f->decrypt(out);
    return TestSupport::readFile(out);
}

void TestVYRFile::dataFilePath()
{
    VYRFile *f = m_vault->addEmptyFile();
    f->setId(QUuid(QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}")));
    // The name is the id without braces and dashes, in a sub-folder named after its first two
    // digits: 0a1b2c3d-... is stored as 0a/0a1b2c3d....
    QCOMPARE(f->getFullPhysicalFileName(),
             m_tmp->filePath(QStringLiteral("vault")) + QStringLiteral("/0a/0a1b2c3d4e5f60718293a4b5c6d7e8f9"));
    // without a vault above: empty
    VYRFileSystem root;
    auto *loose = new VYRFolder(&root, QStringLiteral("L"));
    loose->setLoaded(true);
    root.addChild(loose);
    QCOMPARE(loose->addEmptyFile()->getFullPhysicalFileName(), QString());
    QVERIFY_EXCEPTION_THROWN(VYRFile(nullptr), VYRException);
}

void TestVYRFile::constructionFromSource()
{
    const QString src = m_tmp->filePath(QStringLiteral("pc/Report.txt"));
    QVERIFY(TestSupport::writeFile(src, "x"));
    // A fixed time in the past, so that a date taken from the clock instead of from the source
    // file would be noticed.
    const QDateTime t(QDate(2018, 7, 1), QTime(9, 30));
    QCOMPARE(FileUtils::setModificationTime(src, t), 0);
    VYRFile *a = m_vault->addFile(src);
    QCOMPARE(a->getName(), QStringLiteral("Report.txt"));
    QCOMPARE(a->getDateModified(), t);
    // The folder for the data file exists as soon as the item is added, before encrypt() is
    // called.
    QVERIFY(QFileInfo(FileUtils::getDirPath(a->getFullPhysicalFileName())).isDir());
    VYRFile *b = m_vault->addFile(src);
    // A name already taken gets its suffix after the extension, Report.txt_1 and not Report_1.txt.
    QCOMPARE(b->getName(), QStringLiteral("Report.txt_1"));
    try {
        // A path that ends in a slash has no file name to give the item.
        m_vault->addFile(m_tmp->filePath(QStringLiteral("pc/")));
        QFAIL("no exception");
    } catch (const VYRException &e) {
        QCOMPARE(e.code(), 3);
    }
}

// Sizes on both sides of the 65536-byte chunk, where an error in splitting or joining chunks would
// show; the largest is 196641 bytes, three full chunks and a rest of 33.
void TestVYRFile::cipherSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("chunk") << 65536;
    QTest::newRow("chunk+1") << 65537;
    QTest::newRow("three chunks") << 3 * 65536 + 33;
}

void TestVYRFile::cipherSizes()
{
    QFETCH(int, size);
    const QByteArray content = TestSupport::pseudoRandomBytes(size, 77);
    const QString src = m_tmp->filePath(QStringLiteral("pc/c.bin"));
    QVERIFY(TestSupport::writeFile(src, content));
    VYRFile *f = m_vault->addFile(src);
    f->encrypt(src);
    // The content is stored without padding, so one byte gives a file of 513 bytes and an empty
    // source gives the bare header.
    QCOMPARE(QFileInfo(f->getFullPhysicalFileName()).size(), qint64(512 + size));
    QCOMPARE(f->getSize(), qint64(size));
    QCOMPARE(f->getSizeOnDisk(), qint64(512 + size));
    QVERIFY(m_vault->isModified());
    QCOMPARE(roundTrip(f), content);
    // the header holds the item's path inside the vault
    QDateTime time;
    QString name;
    int cipher = 0;
    VYRKey k = testKey();
    // Reads the header back with the vault's key, independently of the item object.
    QCOMPARE(VYRCrypto::readFileHeader(f->getFullPhysicalFileName(), &time, &name, &cipher, &k), 0);
    QCOMPARE(name, QStringLiteral("/c.bin"));
    QCOMPARE(cipher, 2);
    // FileCipher alone, the same layout
    const QString target = m_tmp->filePath(QStringLiteral("direct.dat"));
    // Called without an item or a vault, with the in-vault path, cipher id and key given directly.
    QCOMPARE(FileCipher::encryptFile(src, target, QStringLiteral("/c.bin"), 2, &k), 0);
    QCOMPARE(QFileInfo(target).size(), qint64(512 + size));
    const QString back = m_tmp->filePath(QStringLiteral("direct.out"));
    QCOMPARE(FileCipher::decryptFile(target, back, 2, k), 0);
    QCOMPARE(TestSupport::readFile(back), content);
}

// "piece" is the number of bytes asked for per read. 200001 bytes in pieces of 1000 end with a
// read of a single byte; in pieces of 7 one read straddles the 65536-byte mark, as 65536 is not a
// multiple of 7.
void TestVYRFile::streamedRead_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("piece");
    QTest::newRow("pieces of 1000") << 200001 << 1000;
    QTest::newRow("odd pieces") << 70000 << 7;
    QTest::newRow("one large read") << 70000 << 100000;
    QTest::newRow("empty") << 0 << 100;
}

void TestVYRFile::streamedRead()
{
    QFETCH(int, size);
    QFETCH(int, piece);
    const QByteArray content = TestSupport::pseudoRandomBytes(size, 5);
    const QString src = m_tmp->filePath(QStringLiteral("pc/s.bin"));
    QVERIFY(TestSupport::writeFile(src, content));
    VYRFile *f = m_vault->addFile(src);
    f->encrypt(src);
    QVERIFY(!f->isOpen());
    QVERIFY(f->open(QIODevice::ReadOnly));
    QVERIFY(f->isOpen());
    QByteArray got;
    QByteArray buf(piece, 0);
    for (;;) {
        const qint64 n = f->read(buf.data(), piece);
        // A negative count is an error and 0 is the end of the content.
        QVERIFY(n >= 0);
        if (n == 0)
            break;
        // A read may return less than was asked for; the buffer beyond n then still holds bytes of
        // an earlier read.
        got += buf.left(int(n));
    }
    f->close();
    QVERIFY(!f->isOpen());
    QCOMPARE(got, content);
    // reading does not change the item
    QCOMPARE(f->getSize(), qint64(size));
}

void TestVYRFile::streamedOpenOfDamagedFiles()
{
    const QString src = m_tmp->filePath(QStringLiteral("pc/d.bin"));
    QVERIFY(TestSupport::writeFile(src, "content"));
    VYRFile *f = m_vault->addFile(src);
    f->encrypt(src);
    const QString data = f->getFullPhysicalFileName();
    const QByteArray good = TestSupport::readFile(data);
    // shorter than a header
    QVERIFY(TestSupport::writeFile(data, good.left(100)));
    // Bad content makes open() return false and leaves the item closed, whereas a data file that
    // cannot be opened at all throws, as the end of this test shows.
    QVERIFY(!f->open(QIODevice::ReadOnly));
    QVERIFY(!f->isOpen());
    // wrong cipher byte
    QByteArray bad = good;
    // Byte 9 of the header holds the cipher id; the vault uses 2, so 4 does not fit although the
    // rest is intact.
    bad[9] = 4;
    QVERIFY(TestSupport::writeFile(data, bad));
    QVERIFY(!f->open(QIODevice::ReadOnly));
    QVERIFY(!f->isOpen());
    // a data file that cannot be opened
    QVERIFY(QFile::remove(data));
    // A folder in place of the data file cannot be opened as a file, whatever rights the user
    // running the test has.
    QVERIFY(QDir().mkpath(data));
    QVERIFY_EXCEPTION_THROWN(f->open(QIODevice::ReadOnly), VYRException);
}

void TestVYRFile::writeOpenOfEmptyItemWritesHeader()
{
    VYRFile *f = m_vault->addEmptyFile();
    f->setName_imp(QStringLiteral("new.txt"));
    FileUtils::mkpath(FileUtils::getDirPath(f->getFullPhysicalFileName()));
    const QDateTime before = f->getDateModified();
    // The later check asks for a strictly newer date, so the clock has to move on by at least a
    // millisecond.
    QTest::qWait(5);
    QVERIFY(f->open(QIODevice::WriteOnly));
    f->close();
    // Opening and closing without a write leaves the header alone, which is a valid empty item
    // that can be opened for reading.
    QCOMPARE(QFileInfo(f->getFullPhysicalFileName()).size(), 512);
    QVERIFY(f->getDateModified() > before);
    // The change is passed up, so the vault is never older than the item just written.
    QVERIFY(m_vault->getDateModified() >= f->getDateModified());
    QVERIFY(f->open(QIODevice::ReadOnly));
    char c;
    QCOMPARE(f->read(&c, 1), 0);
    f->close();
}

void TestVYRFile::encryptReplacesOnlyWhenComplete()
{
    const QString src = m_tmp->filePath(QStringLiteral("pc/r.bin"));
    const QByteArray old = TestSupport::pseudoRandomBytes(100000, 1);
    QVERIFY(TestSupport::writeFile(src, old));
    VYRFile *f = m_vault->addFile(src);
    f->encrypt(src);
    const QByteArray stored = TestSupport::readFile(f->getFullPhysicalFileName());
    // a source that cannot be read leaves the item as it was
    const QString folder = m_tmp->filePath(QStringLiteral("pc/folder.bin"));
    // Two kinds of unreadable source: a path that exists but is a folder, and one that does not
    // exist.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY_EXCEPTION_THROWN(f->encrypt(folder), VYRException);
    QVERIFY_EXCEPTION_THROWN(f->encrypt(m_tmp->filePath(QStringLiteral("pc/missing"))), VYRException);
    // The data file must be unchanged byte for byte, and the size kept in the item must still
    // match it.
    QCOMPARE(TestSupport::readFile(f->getFullPhysicalFileName()), stored);
    QCOMPARE(f->getSize(), qint64(old.size()));
    QCOMPARE(roundTrip(f), old);
    // and a good one replaces it
    const QByteArray next = TestSupport::pseudoRandomBytes(5000, 2);
    QVERIFY(TestSupport::writeFile(src, next));
    f->encrypt(src);
    QCOMPARE(roundTrip(f), next);
    QCOMPARE(f->getSize(), qint64(next.size()));
    // Looks through the whole vault, hidden files included, for temporary files left by the failed
    // attempts or the good one.
    QDirIterator it(m_tmp->filePath(QStringLiteral("vault")), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        QVERIFY(!it.next().contains(QStringLiteral(".tmp-")));
}

void TestVYRFile::decryptKeepsDestinationOnFailure()
{
    const QString src = m_tmp->filePath(QStringLiteral("pc/k.bin"));
    QVERIFY(TestSupport::writeFile(src, "secret"));
    VYRFile *f = m_vault->addFile(src);
    f->encrypt(src);
    const QString dest = m_tmp->filePath(QStringLiteral("dest.txt"));
    QVERIFY(TestSupport::writeFile(dest, "keep me"));
    QByteArray bytes = TestSupport::readFile(f->getFullPhysicalFileName());
    // With an unknown version decrypt() has to fail before it touches the existing destination
    // file.
    bytes[8] = 9; // version
    QVERIFY(TestSupport::writeFile(f->getFullPhysicalFileName(), bytes));
    QVERIFY_EXCEPTION_THROWN(f->decrypt(dest), VYRException);
    QCOMPARE(TestSupport::readFile(dest), QByteArray("keep me"));
    QVERIFY(QFile::remove(f->getFullPhysicalFileName()));
    try {
        f->decrypt(dest);
        QFAIL("no exception");
    } catch (const VYRException &e) {
        // A missing data file has its own message, apart from the one for a damaged file.
        QCOMPARE(e.message(), QStringLiteral("Encrypted file doesn't exist."));
    }
}

// Every write checked: a device that fills up is a failure, not a success.
void TestVYRFile::cipherFailures()
{
    // Linux offers this device, which opens normally but refuses each write as if the disk were
    // full. Elsewhere the test is skipped.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full");
    const QString src = m_tmp->filePath(QStringLiteral("pc/f.bin"));
    QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(70000, 1)));
    VYRKey k = testKey();
    // The header is the first thing written, so a full device already fails there.
    QCOMPARE(FileCipher::encryptFile(src, QStringLiteral("/dev/full"), QStringLiteral("/f.bin"), 1, &k),
             int(FileCipher::HeaderNotWritten));
    const QString data = m_tmp->filePath(QStringLiteral("f.dat"));
    QCOMPARE(FileCipher::encryptFile(src, data, QStringLiteral("/f.bin"), 1, &k), 0);
    // Here the source is good and its header is read; the failure comes when the plain bytes are
    // written.
    QCOMPARE(FileCipher::decryptFile(data, QStringLiteral("/dev/full"), 1, k), int(FileCipher::WriteFailed));
    // The file was made with cipher 1, so asking for 3 contradicts its header.
    QCOMPARE(FileCipher::decryptFile(data, m_tmp->filePath(QStringLiteral("x")), 3, k), int(FileCipher::HeaderNotValid));
    // A source that cannot be opened throws instead of returning one of the result codes.
    QVERIFY_EXCEPTION_THROWN(FileCipher::encryptFile(m_tmp->filePath(QStringLiteral("none")), data, QString(), 1, &k),
                             VYRException);
}

QTEST_GUILESS_MAIN(TestVYRFile)
#include "tst_vyrfile.moc"
