/*
 * Writes files through VYRCryptoFile and checks them from two sides: by reading them back through
 * the same device, and by comparing the raw bytes with keystreams from Reference. The layout
 * behind the offsets is a 20-byte clear header (magic, tag, cipher id, IV), four enciphered magic
 * bytes as key check, and the payload at 24; a file opened with a name has 512 more bytes in
 * front. Further tests pin down the result numbers of open(), what survives a refused or failed
 * write, and how AtomicFile puts a finished temporary file in place.
 */
#include "vyrciphers.h"
#include "vyrcryptofile.h"

#include "atomicfile.h"
#include "platformfiles.h"
#include "cryptoreference.h"
#include "testsupport.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QtTest>

using TestSupport::pseudoRandomBytes;
using TestSupport::readFile;

namespace {

VYRKey keyOf(const QByteArray &bytes)
{
    return VYRKey::fromHex(QString::fromLatin1(bytes.toHex()));
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

bool failingBytes(unsigned char *, int) { return false; }

// The strong random source failing, for as long as the object lives.
class RandomFailure
{
public:
    RandomFailure() { VYRCrypto::setRandomSource(failingBytes); }
    // QCOMPARE and QVERIFY return from the test on failure; resetting in the destructor keeps the
    // failing source away from the tests that run afterwards.
    ~RandomFailure() { VYRCrypto::setRandomSource(nullptr); }
};

} // namespace

class TestCryptoFile : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void keystreamB_data();
    void keystreamB();
    void keystreamBDiffersFromA();
    void results();
    void unknownStoredCipher_data();
    void unknownStoredCipher();
    void writeRefusesBadCipher();
    void noRandomBytes();
    void shortWriteIsVisible();
    void atomicReplace();
    void newFileNeverReplaces();
    void committedFixtures_data();
    void committedFixtures();

private:
    // One folder serves the whole run, so a new test needs a file name that no other test uses.
    TestSupport::TempFolder m_folder;
};

void TestCryptoFile::roundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    for (int id = 1; id <= 4; ++id) {
        QTest::newRow(qPrintable(QString("id %1").arg(id))) << id << QString();
        QTest::newRow(qPrintable(QString("id %1 named").arg(id))) << id << QString("/folder/");
    }
}

void TestCryptoFile::roundTrip()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    const QByteArray keyBytes = pseudoRandomBytes(128, quint32(id));
    VYRKey key = keyOf(keyBytes);
    const QString path = m_folder.filePath(QString("round-%1-%2").arg(id).arg(name.isEmpty()));
    const QByteArray payload = pseudoRandomBytes(10000, 99);
    {
        // The inner scope destroys the device before the raw bytes are read, so nothing written is
        // still held in a buffer.
        VYRCryptoFile file(path);
        QCOMPARE(file.open(QIODevice::WriteOnly, id, &key, quint32(3), name), 0);
        QDataStream out(&file);
        out << payload << QString("text") << qint32(-5);
        QCOMPARE(out.status(), QDataStream::Ok);
    }
    const QByteArray raw = readFile(path);
    // Field offsets count from base: tag at 4, cipher id at 8, IV at 12, key check at 20. The
    // keystream runs by the offset in the file instead, so the check of a named file is deciphered
    // at 532, not at 20.
    const int base = name.isEmpty() ? 0 : 512;
    QCOMPARE(raw.mid(base, 4), QByteArray::fromHex("d2c3b4a1"));
    QCOMPARE(raw.mid(base + 4, 4), le32(3));
    QCOMPARE(raw.mid(base + 8, 4), le32(quint32(id)));
    const QByteArray iv = raw.mid(base + 12, 8);
    QCOMPARE(Reference::streamB(keyBytes, id, iv, base + 20, raw.mid(base + 20, 4)), le32(VYRCryptoFile::Magic));
    if (base) {
        // The named form starts with the 512-byte header, same IV, invalid time.
        QCOMPARE(raw.left(8), iv);
        QDateTime t;
        QString stored;
        QCOMPARE(VYRCrypto::readFileHeader(path, &t, &stored, nullptr, &key), 0);
        QCOMPARE(stored, name);
        QCOMPARE(t, QDateTime::fromSecsSinceEpoch(0xFFFFFFFFLL, Qt::UTC));
    }

    VYRCryptoFile file(path);
    int storedId = base ? id : 0; // named: the expected cipher of the header
    quint32 tag = 77;
    QCOMPARE(file.open(QIODevice::ReadOnly, &storedId, &key, &tag, name), 0);
    QCOMPARE(storedId, id);
    QCOMPARE(tag, quint32(3));
    QDataStream in(&file);
    QByteArray back;
    QString text;
    qint32 number = 0;
    in >> back >> text >> number;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back, payload);
    QCOMPARE(text, QString("text"));
    QCOMPARE(number, -5);
    QVERIFY(file.atEnd());
    file.close();

    // The wrong key is told by the key check.
    VYRKey wrong = keyOf(pseudoRandomBytes(128, 1000));
    storedId = base ? id : 0;
    QCOMPARE(file.open(QIODevice::ReadOnly, &storedId, &wrong, &tag, name), 4);
    QVERIFY(!file.isOpen());
    // A key that differs only past the bytes the cipher uses still opens.
    QByteArray tail = keyBytes;
    tail[112] = char(tail[112] ^ 1); // only cipher 4 uses byte 112
    VYRKey tailKey = keyOf(tail);
    storedId = base ? id : 0;
    // Ciphers 1 to 3 do not use byte 112, so their key check still passes and open() gives 0. With
    // cipher 4 the check no longer deciphers to the magic, and open() gives 4.
    QCOMPARE(file.open(QIODevice::ReadOnly, &storedId, &tailKey, &tag, name), id == 4 ? 4 : 0);
}

void TestCryptoFile::keystreamB_data()
{
    QTest::addColumn<int>("id");
    for (int id = 1; id <= 4; ++id)
        QTest::newRow(qPrintable(VYRCipherProps(id).name())) << id;
}

// Writes and reads at random positions and in random pieces, each byte
// enciphered by its own file offset as the per-block construction says.
void TestCryptoFile::keystreamB()
{
    QFETCH(int, id);
    QRandomGenerator rng(quint32(2000 + id));
    const QByteArray keyBytes = pseudoRandomBytes(128, quint32(50 + id));
    VYRKey key = keyOf(keyBytes);
    const QString path = m_folder.filePath(QString("stream-%1").arg(id));
    const int size = 200000;
    QByteArray plain = pseudoRandomBytes(size, quint32(id));
    {
        VYRCryptoFile file(path);
        QCOMPARE(file.open(QIODevice::WriteOnly, id, &key, 1u), 0);
        // These two writes cover payload bytes 0 to 2 and, at 37 = 24 + 13, bytes 13 to 112, so
        // the device has to encipher from the middle of a block after a seek. The fill below puts
        // the same plaintext in the same places, which must give the same bytes again.
        QCOMPARE(file.write(plain.constData(), 3), qint64(3)); // from offset 24
        QVERIFY(file.seek(37));
        QCOMPARE(file.write(plain.constData() + 13, 100), qint64(100));
        // Fill the rest, in random pieces at random positions.
        QVERIFY(file.seek(24));
        int done = 0;
        while (done < size) {
            // Odd ids write 1 to 70 bytes at a time and cross many block edges; even ids write up
            // to 150000 at once. bounded() excludes its upper end, hence the + 1, and qMin cuts
            // the last piece so that done ends at exactly size.
            const int n = qMin(size - done, int(rng.bounded(id % 2 ? 70 : 150000)) + 1);
            QCOMPARE(file.write(plain.constData() + done, n), qint64(n));
            done += n;
        }
        for (int k = 0; k < 20; ++k) {
            // at is at most 198999 and n at most 1000, so a rewrite ends by 199999 and the file
            // keeps its length of 24 + size.
            const int at = int(rng.bounded(size - 1000));
            const int n = int(rng.bounded(1000)) + 1;
            QVERIFY(file.seek(24 + at));
            QCOMPARE(file.write(plain.constData() + at, n), qint64(n));
        }
    }
    const QByteArray raw = readFile(path);
    QCOMPARE(raw.size(), 24 + size);
    const QByteArray iv = raw.mid(12, 8);
    QCOMPARE(raw.mid(24).toHex(), Reference::streamB(keyBytes, id, iv, 24, plain).toHex());

    VYRCryptoFile file(path);
    int storedId = 0;
    quint32 tag = 0;
    QCOMPARE(file.open(QIODevice::ReadOnly, &storedId, &key, &tag), 0);
    for (int k = 0; k < 50; ++k) {
        // A read may ask for more than is left; read() and mid() then both stop at the end of the
        // payload.
        const int at = int(rng.bounded(size));
        const int n = int(rng.bounded(5000));
        QVERIFY(file.seek(24 + at));
        QCOMPARE(file.read(n), plain.mid(at, n));
    }
    QVERIFY(file.seek(24));
    QCOMPARE(file.readAll(), plain);
}

void TestCryptoFile::keystreamBDiffersFromA()
{
    // Enciphering zeros lays the keystream itself bare. The two constructions agree for cipher 1
    // and part for 2 to 4, so a test with cipher 1 alone could not tell which of them the device
    // uses.
    const QByteArray keyBytes = pseudoRandomBytes(128, 61);
    const QByteArray iv = pseudoRandomBytes(8, 62);
    const QByteArray zeros(4096, '\0');
    QCOMPARE(Reference::streamB(keyBytes, 1, iv, 24, zeros), Reference::streamA(keyBytes, 1, iv, 24, zeros));
    for (int id = 2; id <= 4; ++id)
        QVERIFY(Reference::streamB(keyBytes, id, iv, 24, zeros) != Reference::streamA(keyBytes, id, iv, 24, zeros));

    // The device's bytes for cipher 3 are keystream B's, not A's.
    VYRKey key = keyOf(keyBytes);
    const QString path = m_folder.filePath("differs");
    {
        VYRCryptoFile file(path);
        QCOMPARE(file.open(QIODevice::WriteOnly, 3, &key, 0u), 0);
        QCOMPARE(file.write(zeros), qint64(zeros.size()));
    }
    const QByteArray raw = readFile(path);
    QByteArray a = zeros;
    // Works in place and gives keystream A. It gets the file's own IV, key and payload offset, so
    // the construction alone can make the bytes differ.
    VYRCrypto::encryptStream(a.data(), a.size(), 24, raw.constData() + 12, 3, &key);
    QVERIFY(raw.mid(24) != a);
    QCOMPARE(raw.mid(24), Reference::streamB(keyBytes, 3, raw.mid(12, 8), 24, zeros));
}

void TestCryptoFile::results()
{
    VYRKey key = keyOf(pseudoRandomBytes(128, 71));
    int id = 0;
    quint32 tag = 0;
    auto openRead = [&](const QString &path, const QString &name = QString(), int expected = 0) {
        VYRCryptoFile file(path);
        id = expected;
        const int r = file.open(QIODevice::ReadOnly, &id, &key, &tag, name);
        if (r != 0 && file.isOpen())
            return -100; // a failed open must leave the device closed
        return r;
    };
    const QString good = m_folder.filePath("good");
    {
        VYRCryptoFile f(good);
        QCOMPARE(f.open(QIODevice::WriteOnly, 2, &key, 5u), 0);
        QVERIFY(f.isOpen());
        QVERIFY(f.write("payload") == 7);
    }
    const QByteArray bytes = readFile(good);
    QCOMPARE(openRead(good), 0);
    QCOMPARE(id, 2);
    QCOMPARE(tag, 5u);

    // 1: cannot be opened, either way.
    QCOMPARE(openRead(m_folder.filePath("missing")), 1);
    {
        VYRCryptoFile f(m_folder.path() + "/no/such/folder/file");
        QCOMPARE(f.open(QIODevice::WriteOnly, 1, &key, 0u), 1);
        QVERIFY(!f.isOpen());
    }
    // 2: short reads of the inner header.
    for (int cut : {0, 2, 4, 10, 19, 20, 23}) {
        const QString p = m_folder.filePath(QString("cut-%1").arg(cut));
        QVERIFY(TestSupport::writeFile(p, bytes.left(cut)));
        QCOMPARE(openRead(p), 2);
    }
    // 3: not a file of this kind.
    QVERIFY(m_folder.writeFile("plain", "just some plain text file"));
    QCOMPARE(openRead(m_folder.filePath("plain")), 3);
    // 4: wrong key; a named file whose header is missing or of another cipher.
    QByteArray wrongCheck = bytes;
    // Byte 21 is the second of the four enciphered check bytes. The clear magic at the start stays
    // intact, so the result is 4 and not 3.
    wrongCheck[21] = char(wrongCheck[21] ^ 0x10);
    QVERIFY(m_folder.writeFile("check", wrongCheck));
    QCOMPARE(openRead(m_folder.filePath("check")), 4);
    QCOMPARE(openRead(good, "/name/", 2), 4); // no 512-byte header
    const QString named = m_folder.filePath("named");
    {
        VYRCryptoFile f(named);
        QCOMPARE(f.open(QIODevice::WriteOnly, 3, &key, 5u, "/name/"), 0);
    }
    QCOMPARE(openRead(named, "/name/", 3), 0);
    QCOMPARE(openRead(named, "/name/", 2), 4);
    QCOMPARE(openRead(named), 3); // the header's IV is not the magic
    {
        // On Linux this device opens normally, but writing to it fails for lack of space. The
        // error therefore comes from writing a header and gives 4, not the 1 of a file that cannot
        // be opened.
        VYRCryptoFile f("/dev/full");
        QCOMPARE(f.open(QIODevice::WriteOnly, 1, &key, 0u, "/name/"), 4);
        QVERIFY(!f.isOpen());
        QCOMPARE(f.open(QIODevice::WriteOnly, 1, &key, 0u), 4);
        QVERIFY(!f.isOpen());
    }
    // 5: neither reading nor writing.
    {
        VYRCryptoFile f(good);
        // The first call takes the writing overload (id and tag by value), the second the reading
        // one (by pointer). Text alone sets neither the read nor the write bit, so both overloads
        // have to check the mode.
        QCOMPARE(f.open(QIODevice::NotOpen, 1, &key, 0u), 5);
        QCOMPARE(f.open(QIODevice::Text, &id, &key, &tag), 5);
        QVERIFY(!f.isOpen());
    }
    // ReadWrite writes.
    const QString rw = m_folder.filePath("rw");
    {
        VYRCryptoFile f(rw);
        QCOMPARE(f.open(QIODevice::ReadWrite, 4, &key, 9u), 0);
        QVERIFY(f.write("abc") == 3);
    }
    QCOMPARE(openRead(rw), 0);
    QCOMPARE(id, 4);
    QCOMPARE(tag, 9u);
}

void TestCryptoFile::unknownStoredCipher_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << 0;
    QTest::newRow("5") << 5;
    QTest::newRow("-1") << -1;
    QTest::newRow("huge") << 0x7fffffff;
}

void TestCryptoFile::unknownStoredCipher()
{
    QFETCH(int, stored);
    // Exactly 128 key bytes: an id beyond 4 would need more, and must not get them.
    VYRKey key = keyOf(pseudoRandomBytes(128, 72));
    // Only the id is bad here: the right magic rules out result 3, and the 200 filler bytes rule
    // out a short read, result 2. The stored id is handed back although the open fails.
    QByteArray raw = le32(VYRCryptoFile::Magic) + le32(1) + le32(quint32(stored)) + QByteArray(8, 'i')
        + QByteArray(200, 'p');
    const QString path = m_folder.filePath("unknown");
    QVERIFY(TestSupport::writeFile(path, raw));
    VYRCryptoFile file(path);
    int id = 1;
    quint32 tag = 0;
    QCOMPARE(file.open(QIODevice::ReadOnly, &id, &key, &tag), 4);
    QVERIFY(!file.isOpen());
    QCOMPARE(id, stored);

    // A key too short for a valid stored cipher also fails as a wrong key.
    raw.replace(8, 4, le32(4));
    QVERIFY(TestSupport::writeFile(path, raw));
    VYRKey shortKey = keyOf(pseudoRandomBytes(64, 73));
    QCOMPARE(file.open(QIODevice::ReadOnly, &id, &shortKey, &tag), 4);
}

void TestCryptoFile::writeRefusesBadCipher()
{
    VYRKey key = keyOf(pseudoRandomBytes(128, 74));
    const QString path = m_folder.filePath("keep");
    QVERIFY(TestSupport::writeFile(path, "old content"));
    for (int bad : {0, 5, -3}) {
        VYRCryptoFile file(path);
        // The id, like the key length below, has to be checked before the file is opened: opening
        // for writing truncates, and the old content would be gone whatever the result.
        QCOMPARE(file.open(QIODevice::WriteOnly, bad, &key, 0u), 4);
        QVERIFY(!file.isOpen());
    }
    VYRKey shortKey = keyOf(pseudoRandomBytes(32, 75));
    VYRCryptoFile file(path);
    QCOMPARE(file.open(QIODevice::WriteOnly, 3, &shortKey, 0u), 4);
    QCOMPARE(readFile(path), QByteArray("old content")); // never truncated
}

void TestCryptoFile::noRandomBytes()
{
    VYRKey key = keyOf(pseudoRandomBytes(128, 76));
    const QString path = m_folder.filePath("norandom");
    QVERIFY(TestSupport::writeFile(path, "old content"));
    // Stays in force until the test returns. open() needs random bytes for a new IV and has to ask
    // for them before it truncates the file, or the old content would be lost with the failed
    // open.
    RandomFailure failing;
    VYRCryptoFile file(path);
    QCOMPARE(file.open(QIODevice::WriteOnly, 1, &key, 0u), 6);
    QVERIFY(!file.isOpen());
    QCOMPARE(readFile(path), QByteArray("old content"));

    // The other users of the source report it too, and never fall back.
    QByteArray iv("unchanged");
    QCOMPARE(VYRCrypto::generateIV(&iv), 1);
    QCOMPARE(iv, QByteArray("unchanged"));
    char buf[8];
    QVERIFY(!VYRCrypto::randomBytes(buf, 8));
    // A default-constructed key takes its bytes from the random source. A constructor has no
    // result to return, so an empty key is the sign of failure, and encryptStream and encryptKey
    // refuse such a key with 1.
    const VYRKey empty;
    QVERIFY(empty.bytes.isEmpty());
    QByteArray data(16, 'd');
    VYRKey copy = empty;
    QCOMPARE(VYRCrypto::encryptStream(data.data(), 16, 0, "12345678", 1, &copy), 1);
    QByteArray wrapped = key.bytes;
    QCOMPARE(VYRCrypto::encryptKey(&wrapped, empty), 1);
    QCOMPARE(wrapped, key.bytes);
}

void TestCryptoFile::shortWriteIsVisible()
{
    VYRKey key = keyOf(pseudoRandomBytes(128, 77));
    const QString path = m_folder.filePath("limited");
    VYRCryptoFile file(path);
    QCOMPARE(file.open(QIODevice::WriteOnly, 2, &key, 0u), 0);
    {
        TestSupport::FileSizeLimit limit(100000);
        const QByteArray big = pseudoRandomBytes(300000, 78);
        // The first write may report a part as written or fail outright, so the check is just for
        // less than was asked. After that write() gives -1, which QDataStream turns into
        // WriteFailed.
        const qint64 w = file.write(big);
        QVERIFY2(w < big.size(), qPrintable(QString::number(w)));
        QCOMPARE(file.write(big), qint64(-1));
        QDataStream out(&file);
        out << big;
        QCOMPARE(out.status(), QDataStream::WriteFailed);
    }
    file.close();
    QVERIFY(QFileInfo(path).size() <= 100000);
}

void TestCryptoFile::atomicReplace()
{
    VYRKey key = keyOf(pseudoRandomBytes(128, 79));
    const QString target = m_folder.filePath("index.dat");
    QVERIFY(TestSupport::writeFile(target, "the old index"));
    const QString tmp = AtomicFile::temporaryPathFor(target);
    {
        VYRCryptoFile file(tmp);
        QCOMPARE(file.open(QIODevice::WriteOnly, 4, &key, 3u), 0);
        QDataStream out(&file);
        out << QString("new tree");
        QCOMPARE(out.status(), QDataStream::Ok);
        // sync takes the open device, so it comes before close(), and the error check after
        // close() catches a failure in the last flush. The commit has to come last: until then the
        // target holds the old index, and a failure costs no more than the temporary file.
        QVERIFY(AtomicFile::sync(file));
        file.close();
        QCOMPARE(file.error(), QFileDevice::NoError);
    }
    QCOMPARE(readFile(target), QByteArray("the old index"));
    QVERIFY(AtomicFile::commit(tmp, target));
    VYRCryptoFile file(target);
    int id = 0;
    quint32 tag = 0;
    QCOMPARE(file.open(QIODevice::ReadOnly, &id, &key, &tag), 0);
    QDataStream in(&file);
    QString text;
    in >> text;
    QCOMPARE(text, QString("new tree"));
}

// The fsync-free move for brand-new data files never takes the place of an
// existing file: that one must go through the flushed commit.
void TestCryptoFile::newFileNeverReplaces()
{
    const QString target = m_folder.filePath("data-new");
    QFile::remove(target);
    QString tmp = AtomicFile::temporaryPathFor(target);
    QVERIFY(TestSupport::writeFile(tmp, "first"));
    QString error;
    QVERIFY2(AtomicFile::commitNew(tmp, target, &error), qPrintable(error));
    QCOMPARE(readFile(target), QByteArray("first"));
    QVERIFY(!QFileInfo::exists(tmp));
    // names of 238 to 255 bytes still get a temporary name within the limit
    for (const QString &name : {QString(255, QLatin1Char('n')), QString(120, QChar(0x00e9)) + QStringLiteral("xyz")}) {
        const QString longTmp = AtomicFile::temporaryPathFor(m_folder.filePath(name));
        QVERIFY(QFile::encodeName(QFileInfo(longTmp).fileName()).size() <= 255);
        QVERIFY(TestSupport::writeFile(longTmp, "x"));
    }
    tmp = AtomicFile::temporaryPathFor(target);
    QVERIFY(TestSupport::writeFile(tmp, "second"));
    // The target exists now, so the move is refused and the first content stays. The temporary
    // file is removed on this path too, so a caller cannot try again with it.
    QVERIFY(!AtomicFile::commitNew(tmp, target, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(target), QByteArray("first"));
    QVERIFY(!QFileInfo::exists(tmp));
    QVERIFY(PlatformFiles::syncFileSystem(m_folder.path()));
    QVERIFY(!PlatformFiles::syncFileSystem(m_folder.filePath("no such folder")));
}

void TestCryptoFile::committedFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("payloadSize");
    QTest::addColumn<quint32>("seed");
    // Size and seed must stay as they are: the expected payload is generated again from them. This
    // row has no 512-byte header, the next one does.
    QTest::newRow("vault index, AES1024") << "index-aes1024.dat" << QString() << 4 << 3000 << 1u;
    QTest::newRow("folder index, AES256") << "folder-aes256.idx" << "/Documents/Letters/" << 2 << 700 << 2u;
}

// Files written once by an earlier build still read, and their bytes are
// the per-block construction's.
void TestCryptoFile::committedFixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(int, id);
    QFETCH(int, payloadSize);
    QFETCH(quint32, seed);
    const QByteArray keyBytes = pseudoRandomBytes(128, 2026);
    VYRKey key = keyOf(keyBytes);
    const QString path = TestSupport::dataPath("crypto/" + file);
    VYRCryptoFile f(path);
    int storedId = id;
    quint32 tag = 0;
    QCOMPARE(f.open(QIODevice::ReadOnly, &storedId, &key, &tag, name), 0);
    QCOMPARE(storedId, id);
    QCOMPARE(tag, 3u);
    QDataStream in(&f);
    QString text;
    QByteArray payload;
    in >> text >> payload;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(text, QString("payload"));
    QCOMPARE(payload, pseudoRandomBytes(payloadSize, seed));
    f.close();

    const QByteArray raw = readFile(path);
    const int base = name.isEmpty() ? 0 : 512;
    // Rebuilds the plaintext from the key check on: the magic, then the QDataStream form of text
    // and payload. Both lie in one run of keystream from base + 20, so a single call covers them.
    QByteArray plain = le32(VYRCryptoFile::Magic);
    {
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        out << QString("payload") << pseudoRandomBytes(payloadSize, seed);
        plain += body;
    }
    QCOMPARE(raw.mid(base + 20), Reference::streamB(keyBytes, id, raw.mid(base + 12, 8), base + 20, plain));
}

QTEST_GUILESS_MAIN(TestCryptoFile)
#include "tst_cryptofile.moc"
