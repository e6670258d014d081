/*
 * Checks how VYRKeyChain keeps named keys in one file: setKey writes the file, and new objects on
 * the same path read it back through read() or getKey. The raw bytes are compared with the
 * expected layout, and damaged or unwritable files must give an error number without changing what
 * is on disk. Two tests join the chain with encryptKey and decryptKey, which wrap the vault key
 * under a password before it is stored.
 */
#include "vyrciphers.h"
#include "vyrkeychain.h"

#include "streamcapture.h"
#include "testsupport.h"
#include "vyrlogging.h"

#include <QDataStream>
#include <QDir>
#include <QtTest>

using TestSupport::pseudoRandomBytes;
using TestSupport::readFile;

namespace {
VYRKey keyOf(const QByteArray &bytes)
{
    return VYRKey::fromHex(QString::fromLatin1(bytes.toHex()));
}
} // namespace

class TestKeyChain : public QObject
{
    Q_OBJECT
private slots:
    void missingFileIsEmpty();
    void roundTripAndLayout();
    void vaultKeyFlow();
    void damagedFiles_data();
    void damagedFiles();
    void failedWriteKeepsOldFile();
    void committedFixture();
    void readLogsOnlyFailures();

private:
    TestSupport::TempFolder m_folder;
};

void TestKeyChain::missingFileIsEmpty()
{
    // A missing file is not an error: read() gives 0 and the chain is empty. getKey then gives 1
    // and leaves the caller's key as it was.
    VYRKeyChain chain(m_folder.filePath("none/keychain.dat"));
    VYRKey key = keyOf(QByteArray(128, 'k'));
    QCOMPARE(chain.read(), 0);
    QCOMPARE(chain.getKey(QString(), key), 1);
    QCOMPARE(key.bytes, QByteArray(128, 'k'));
}

void TestKeyChain::roundTripAndLayout()
{
    const QString path = m_folder.filePath("a/keychain.dat");
    const QByteArray bytes = pseudoRandomBytes(128, 1);
    {
        VYRKeyChain chain(path);
        QCOMPARE(chain.setKey(QString(), keyOf(bytes)), 0);
    }
    const QByteArray file = readFile(path);
    QCOMPARE(file.size(), 140);
    QCOMPARE(file.left(12), QByteArray::fromHex("00000001ffffffff00000080"));
    QCOMPARE(file.mid(12), bytes);
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_folder.filePath("a")).entryList(QDir::Files | QDir::Hidden), QStringList{"keychain.dat"});

    VYRKeyChain chain(path);
    VYRKey key = keyOf(QByteArray());
    QCOMPARE(chain.getKey(QString(), key), 0);
    QCOMPARE(key.bytes, bytes);
    // getKey has replaced the bytes, so the key must not claim a ready schedule: one made from
    // other bytes would encipher with the wrong key.
    QVERIFY(!key.scheduleReady);
    VYRKey byEmpty = keyOf(QByteArray());
    QCOMPARE(chain.getKey(QString(""), byEmpty), 0); // null and empty compare equal
    QCOMPARE(byEmpty.bytes, bytes);
    VYRKey other = keyOf(QByteArray());
    QCOMPARE(chain.getKey(QString("other"), other), 1);

    // Replacing the entry replaces the file.
    const QByteArray second = pseudoRandomBytes(128, 2);
    QCOMPARE(chain.setKey(QString(), keyOf(second)), 0);
    QCOMPARE(readFile(path).mid(12), second);
}

void TestKeyChain::vaultKeyFlow()
{
    // Create: wrap the vault key with the password key; connect: unwrap it.
    const QString path = m_folder.filePath("vault/keychain.dat");
    const VYRKey password(QString("s3cret pass"));
    // A default-constructed key has random bytes, here the vault key. encryptKey works in place,
    // so a copy is wrapped. Unwrapping uses a second key made from the same password, so deriving
    // a key from a password must give the same bytes each time.
    const VYRKey vaultKey;
    QByteArray wrapped = vaultKey.bytes;
    QCOMPARE(VYRCrypto::encryptKey(&wrapped, password), 0);
    {
        VYRKeyChain chain(path);
        QCOMPARE(chain.setKey(QString(), keyOf(wrapped)), 0);
    }
    QVERIFY(!readFile(path).contains(vaultKey.bytes));
    VYRKeyChain chain(path);
    VYRKey stored = keyOf(QByteArray());
    QCOMPARE(chain.getKey(QString(), stored), 0);
    QByteArray unwrapped = stored.bytes;
    QCOMPARE(VYRCrypto::decryptKey(&unwrapped, VYRKey(QString("s3cret pass"))), 0);
    QCOMPARE(unwrapped, vaultKey.bytes);
}

void TestKeyChain::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("status");
    // The expected numbers equal QDataStream's status values, 1 for reading past the end and 2 for
    // corrupt data. A name of 3 bytes cannot be UTF-16 text, hence 2; the other rows run out of
    // data, such as a count of 2 with one entry.
    const QByteArray good = QByteArray::fromHex("00000001ffffffff00000080") + QByteArray(128, 'k');
    QTest::newRow("empty") << QByteArray() << 1;
    QTest::newRow("cut after count") << good.left(4) << 1;
    QTest::newRow("cut in name") << good.left(6) << 1;
    QTest::newRow("cut in key") << good.left(100) << 1;
    QTest::newRow("count too high") << (QByteArray::fromHex("00000002") + good.mid(4)) << 1;
    QTest::newRow("odd name length") << (QByteArray::fromHex("0000000100000003") + good.mid(8)) << 2;
    QTest::newRow("huge count") << (QByteArray::fromHex("ffffffff") + good.mid(4)) << 1;
    QTest::newRow("huge lengths") << QByteArray::fromHex("00000001fffffffe7fffffff") << 1;
}

void TestKeyChain::damagedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    const QString path = m_folder.filePath("damaged/keychain.dat");
    QVERIFY(TestSupport::writeFile(path, content));
    VYRKeyChain chain(path);
    QCOMPARE(chain.read(), status);
    VYRKey key = keyOf(QByteArray());
    // With the count too high the first entry is whole, yet it must not be found: a failed read
    // leaves no entries behind.
    QCOMPARE(chain.getKey(QString(), key), 1);
    QCOMPARE(readFile(path), content); // reading changes nothing
}

void TestKeyChain::failedWriteKeepsOldFile()
{
    const QString path = m_folder.filePath("full/keychain.dat");
    const QByteArray old = pseudoRandomBytes(128, 3);
    VYRKeyChain chain(path);
    QCOMPARE(chain.setKey(QString(), keyOf(old)), 0);
    const QByteArray before = readFile(path);
    int r = -1;
    {
        // A disk that takes only 100 bytes: the 140-byte file cannot be written.
        TestSupport::FileSizeLimit full(100);
        r = chain.setKey(QString(), keyOf(pseudoRandomBytes(128, 4)));
    }
    // Compared after the block, when the limit no longer applies to what the test framework itself
    // writes.
    QCOMPARE(r, 1);
    QCOMPARE(readFile(path), before);
    // The failed attempt has to remove its temporary file too.
    QCOMPARE(QDir(m_folder.filePath("full")).entryList(QDir::Files | QDir::Hidden), QStringList{"keychain.dat"});
    // A folder that does not exist.
    VYRKeyChain nowhere(m_folder.path() + "/no/such/keychain.dat");
    QCOMPARE(nowhere.setKey(QString(), keyOf(old)), 1);
}

void TestKeyChain::committedFixture()
{
    // Written once by an earlier build: the vault key of password "fixture
    // password" must come out the same for ever.
    VYRKeyChain chain(TestSupport::dataPath("crypto/keychain.dat"));
    VYRKey stored = keyOf(QByteArray());
    QCOMPARE(chain.getKey(QString(), stored), 0);
    QByteArray key = stored.bytes;
    QCOMPARE(VYRCrypto::decryptKey(&key, VYRKey(QString("fixture password"))), 0);
    // The enciphered fixtures in tst_cryptofile.cpp are read with this same key. A change to the
    // password derivation or to the key wrapping would show here, as existing vaults could then no
    // longer be opened.
    QCOMPARE(key, pseudoRandomBytes(128, 2026));
}

// A good read says nothing at level Error (a first start printed errors on
// the terminal); a failed one does.
void TestKeyChain::readLogsOnlyFailures()
{
    VYRLogger::setLogLevel(VYRLogger::Info);
    const QString path = m_folder.filePath("logs/keychain.dat");
    // Runs before the capture starts, so log lines from writing cannot disturb the check of the
    // read.
    QCOMPARE(VYRKeyChain(path).setKey(QString(), keyOf(pseudoRandomBytes(128, 3))), 0);
    TestSupport::StreamCapture good(stdout);
    {
        VYRKeyChain chain(path);
        QCOMPARE(chain.read(), 0);
    }
    const QByteArray goodOut = good.finish();
    QVERIFY2(!goodOut.contains(" E "), goodOut.constData());

    const QString bad = m_folder.filePath("logs/folder/keychain.dat");
    QVERIFY(QDir().mkpath(bad)); // a folder in its place
    TestSupport::StreamCapture failed(stdout);
    QCOMPARE(VYRKeyChain(bad).read(), 1);
    const QByteArray failedOut = failed.finish();
    QVERIFY2(failedOut.contains(" E vyrkeychain.cpp "), failedOut.constData());
}

QTEST_GUILESS_MAIN(TestKeyChain)
#include "tst_keychain.moc"
