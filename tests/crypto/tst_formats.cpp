// Whole stored files compared with bytes built by hand from the layouts, the
// keystreams computed block by block (cryptoreference.h).

#include "vyrciphers.h"
#include "vyrcryptofile.h"
#include "vyrkeychain.h"

#include "cryptoreference.h"
#include "testsupport.h"

#include <QDataStream>
#include <QtTest>

using TestSupport::pseudoRandomBytes;
using TestSupport::readFile;

namespace {

VYRKey keyOf(const QByteArray &bytes)
{
    return VYRKey::fromHex(QString::fromLatin1(bytes.toHex()));
}

// Keeps the low bytes: le(12, 2) is 0c 00, the length field for the 12-character name used below.
QByteArray le(quint32 v, int size)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b.left(size);
}

} // namespace

class TestCryptoFormats : public QObject
{
    Q_OBJECT
private slots:
    void cryptoFileBytes_data();
    void cryptoFileBytes();
    void peekedReadsDecipherByOffset();
    void keyChainBytes();
};

void TestCryptoFormats::cryptoFileBytes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    for (int id = 1; id <= 4; ++id) {
        QTest::addRow("id %d plain", id) << id << QString();
        QTest::addRow("id %d named", id) << id << QStringLiteral("/Folder/Sub/");
    }
}

// The inner header, the key check and the payload of an enciphered file (and,
// with a name, the 512-byte header before them), every byte.
void TestCryptoFormats::cryptoFileBytes()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    TestSupport::TempFolder tmp;
    const QString path = tmp.path() + QStringLiteral("/f.dat");
    const QByteArray keyBytes = pseudoRandomBytes(128, quint32(70 + id));
    VYRKey key = keyOf(keyBytes);
    const QByteArray payload = pseudoRandomBytes(1000, 5);
    {
        VYRCryptoFile file(path);
        QCOMPARE(file.open(QIODevice::WriteOnly | QIODevice::Truncate, id, &key, 0x01020304u, name), 0);
        // The second write starts at payload byte 3, inside a cipher block, and must take up the
        // keystream where the first one stopped.
        QCOMPARE(file.write(payload.left(3)), qint64(3));
        QCOMPARE(file.write(payload.mid(3)), qint64(payload.size() - 3));
    }
    const QByteArray raw = readFile(path);
    const int base = name.isEmpty() ? 0 : 512;
    QVERIFY(raw.size() >= base + 24);
    const QByteArray iv = raw.mid(base + 12, 8);

    QByteArray expected;
    if (base) {
        const QByteArray latin = name.toLatin1();
        // The named form has the IV at 0, two clear bytes at 8 and 9, the time at 10, the length
        // of the name at 14 and the name at 16. Time and name are enciphered with keystream A,
        // each at its own offset, while the length stays clear. The 12-byte name ends at 28, and
        // 484 zero bytes fill up to 512.
        expected += iv + char(1) + char(id);
        expected += Reference::streamA(keyBytes, id, iv, 10, QByteArray::fromHex("ffffffff"));
        expected += le(quint32(latin.size()), 2);
        expected += Reference::streamA(keyBytes, id, iv, 16, latin);
        expected += QByteArray(512 - expected.size(), '\0');
    }
    // The inner part repeats the same IV but uses keystream B, at offsets from the start of the
    // file: in a named file the check is at 532 and the payload at 536.
    expected += QByteArray::fromHex("d2c3b4a1") + QByteArray::fromHex("04030201") + le(quint32(id), 4) + iv;
    expected += Reference::streamB(keyBytes, id, iv, base + 20, QByteArray::fromHex("d2c3b4a1"));
    expected += Reference::streamB(keyBytes, id, iv, base + 24, payload);
    QCOMPARE(raw.toHex(), expected.toHex());

    VYRCryptoFile file(path);
    int cipher = id;
    quint32 tag = 0;
    QCOMPARE(file.open(QIODevice::ReadOnly, &cipher, &key, &tag, name), 0);
    QCOMPARE(tag, 0x01020304u);
    QCOMPARE(file.readAll(), payload);
}

// Bytes that Qt holds back after a peek come from the file ahead of the
// device's logical position; each is deciphered by its own file offset.
void TestCryptoFormats::peekedReadsDecipherByOffset()
{
    TestSupport::TempFolder tmp;
    const QString path = tmp.path() + QStringLiteral("/p.dat");
    VYRKey key = keyOf(pseudoRandomBytes(128, 81));
    const QByteArray payload = pseudoRandomBytes(300, 6);
    {
        VYRCryptoFile file(path);
        QCOMPARE(file.open(QIODevice::WriteOnly | QIODevice::Truncate, 3, &key, 1u), 0);
        QCOMPARE(file.write(payload), qint64(payload.size()));
    }
    VYRCryptoFile file(path);
    int cipher = 3;
    quint32 tag = 0;
    QCOMPARE(file.open(QIODevice::ReadOnly, &cipher, &key, &tag), 0);
    // After peek(5) and read(2) the logical position is 2, while the file has been read to 5 or
    // further. The next peek joins bytes held back with bytes read further on. A device that took
    // pos() as keystream offset would decipher those with the wrong part of the stream.
    QCOMPARE(file.peek(5), payload.left(5));
    QCOMPARE(file.read(2), payload.left(2));
    QCOMPARE(file.peek(40), payload.mid(2, 40));
    QCOMPARE(file.read(100), payload.mid(2, 100));
    QCOMPARE(file.readAll(), payload.mid(102));
}

// "keychain.dat": count, then name (null-string marker) and key bytes.
void TestCryptoFormats::keyChainBytes()
{
    TestSupport::TempFolder tmp;
    const QString path = tmp.path() + QStringLiteral("/keychain.dat");
    const QByteArray wrapped = pseudoRandomBytes(128, 82);
    {
        VYRKeyChain chain(path);
        QCOMPARE(chain.setKey(QString(), keyOf(wrapped)), 0);
    }
    // A null name is stored as the length ffffffff without text. Integers are big-endian, so the
    // key length 128 is 00000080, and the file has 4 + 4 + 4 + 128 = 140 bytes.
    QCOMPARE(readFile(path).toHex(), (QByteArray::fromHex("00000001" "ffffffff" "00000080") + wrapped).toHex());
    {
        VYRKeyChain chain(path);
        // A new object adds to what the first one left: the count becomes 2 and the old entry
        // stays. The name is UTF-16, so this entry takes 14 bytes, 154 in all. contains() below
        // leaves the order of the entries open.
        QCOMPARE(chain.setKey(QStringLiteral("ab"), keyOf(QByteArray::fromHex("0102"))), 0);
    }
    const QByteArray raw = readFile(path);
    QCOMPARE(raw.size(), 140 + (4 + 4) + (4 + 2));
    QCOMPARE(raw.left(4), QByteArray::fromHex("00000002"));
    QVERIFY(raw.contains(QByteArray::fromHex("00000004" "00610062" "00000002" "0102")));
}

QTEST_GUILESS_MAIN(TestCryptoFormats)
#include "tst_formats.moc"
