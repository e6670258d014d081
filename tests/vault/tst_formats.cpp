// "version.dat", "index.dat" and a folder index file compared with bytes
// built by hand: records through a plain QDataStream, compression by
// qCompress, the keystreams computed block by block.

#include "vaultfixture.h"
#include "../crypto/cryptoreference.h"

#include "fileutils.h"
#include "vyrcryptofile.h"

#include <QDataStream>
#include <QtTest>

using namespace VaultFixture;
using TestSupport::readFile;

namespace {

// Keeps the low-order bytes, since little-endian puts them first: le(6, 2) gives 06 00. With size
// 2, a value above 65535 would lose its upper half.
QByteArray le(quint32 v, int size)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b.left(size);
}

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(v, b.data());
    return b;
}

// QString in the stream form: byte length, then UTF-16 big-endian.
QByteArray streamString(const QString &s)
{
    // The length counts bytes, not characters: "Hand" gives 00 00 00 08, then 00 48 00 61 and so
    // on. An empty string gets length 0 here, whereas QDataStream marks a null QString with ff ff
    // ff ff.
    QByteArray b = be32(quint32(s.size() * 2));
    for (QChar c : s)
        b += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode() & 0xff));
    return b;
}

// Field order and integer widths are the format, so the casts must stay. The hash is passed in
// rather than read from the item, so that the caller states the value it expects.
void record(QDataStream &out, VYRItem *item, const QString &parentPath, unsigned version, quint32 hash)
{
    out << qint32(item->getType()) << parentPath << item->getName() << item->getId() << qint64(item->getSize_imp())
        << qint64(item->getSizeOnDisk_imp()) << item->getDateCreated() << item->getDateModified();
    if (version >= 3)
        out << qint32(hash);
}

// Before version 3 the records are stored as they are. From version 3 they are one streamed
// QByteArray: a big-endian length, then the qCompress output, which itself starts with the
// uncompressed size. The compressed bytes are compared directly in storedFiles, so the level
// matters too.
QByteArray body(const QByteArray &records, unsigned version)
{
    if (version < 3)
        return records;
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_7);
    out << qCompress(records, 6);
    return b;
}

} // namespace

// QtTest pairs storedFiles_data with storedFiles by name and runs the test once per row. One test
// checks what the vault writes, the other what it reads.
class TestVaultFormats : public QObject
{
    Q_OBJECT
private slots:
    void storedFiles_data();
    void storedFiles();
    void handBuiltVaultLoads();
};

void TestVaultFormats::storedFiles_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::addColumn<int>("cipher");
    QTest::newRow("v3 AES256") << 3u << 2;
    QTest::newRow("v3 AES1024") << 3u << 4;
    // The version 2 row takes the other side of each version test: no hash in the records, no
    // compression, and a folder index stored outside "idx".
    QTest::newRow("v2 AES512") << 2u << 3;
}

void TestVaultFormats::storedFiles()
{
    QFETCH(unsigned, version);
    QFETCH(int, cipher);
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    VYRFileSystem root;
    VYRVault *v = createVault(&root, folder, QStringLiteral("Vé"), testKey(), cipher, version);
    QVERIFY(v);
    const QByteArray keyBytes = testKey().bytes;
    const QDateTime d(QDate(2100, 1, 1), QTime(0, 0, 1), Qt::UTC);

    VYRFile *top = v->addEmptyFile();
    top->setName_imp(QStringLiteral("a.txt"));
    top->setSize(7);
    // Both files get a size on disk of their size plus 512: 7 gives 519, 5 gives 517.
    top->setSizeOnDisk(519);
    top->setDateCreated(d);
    top->setDateModified(d.addSecs(5));
    top->setStoredHash(0x55667788);
    VYRFolder *docs = v->addFolder(QStringLiteral("Docs"));
    VYRFile *inner = docs->addEmptyFile();
    inner->setName_imp(QStringLiteral("b"));
    inner->setSize(5);
    inner->setSizeOnDisk(517);
    inner->setDateCreated(d.addSecs(1));
    inner->setDateModified(d.addSecs(9));
    inner->setStoredHash(0x11223344);
    QCOMPARE(v->save(), 0);

    // version.dat: plain, big-endian.
    const QByteArray expectedVersion = be32(version) + v->getId().toRfc4122() + be32(0) + be32(quint32(cipher))
        + streamString(QStringLiteral("Vé"));
    // For "Vé" this is 36 bytes: version at 0, id at 4, a zero at 20, cipher at 24, name length at
    // 28 and four name bytes at 32.
    QCOMPARE(readFile(folder + QStringLiteral("/version.dat")).toHex(), expectedVersion.toHex());

    // index.dat: inner header, key check, then the payload.
    const QByteArray index = readFile(v->getIndexFileName());
    // 24 is the 20-byte inner header plus the 4-byte key check, so at least one payload byte must
    // follow.
    QVERIFY(index.size() > 24);
    // The IV is taken from the saved file and used to decode the rest, so its value is not itself
    // compared.
    const QByteArray iv = index.mid(12, 8);
    QCOMPARE(index.left(12).toHex(), (QByteArray::fromHex("d2c3b4a1") + le(version, 4) + le(quint32(cipher), 4)).toHex());
    // The keystream position is the offset in the file: the check sits at 20 and the payload goes
    // on at 24.
    QCOMPARE(Reference::streamB(keyBytes, cipher, iv, 20, index.mid(20, 4)), QByteArray::fromHex("d2c3b4a1"));
    QByteArray records;
    {
        QDataStream out(&records, QIODevice::WriteOnly);
        // The stream version fixes how QDateTime is encoded; another one could change the expected
        // bytes.
        out.setVersion(QDataStream::Qt_5_7);
        // The vault's own entry is shorter than a record: it has no parent path, id, sizes or
        // hash. The children follow in the order they were added.
        out << qint32(0) << QStringLiteral("Vé") << v->getDateCreated() << v->getDateModified();
        record(out, top, QStringLiteral("Vé"), version, 0x55667788);
        // The folder was given no sizes of its own; they come from its one child. They are checked
        // first because record() reads them from the folder.
        QCOMPARE(docs->getSize_imp(), qint64(5));
        QCOMPARE(docs->getSizeOnDisk_imp(), qint64(517));
        // With a single child, the folder's hash is qHash of its lower-case name seeded with the
        // child's stored hash, so a change to the child also changes the parent's index.
        record(out, docs, QStringLiteral("Vé"), version, qHash(QStringLiteral("docs"), 0x11223344u));
    }
    QCOMPARE(Reference::streamB(keyBytes, cipher, iv, 24, index.mid(24)).toHex(), body(records, version).toHex());

    // The folder's index: the 512-byte header named by its vault path, then
    // the inner header at 512 with the same IV.
    const QString hex = FileUtils::uuidToHex(docs->getId());
    // Version 3 keeps folder indexes together in "idx"; version 2 uses a folder named by the first
    // two hex digits of the id.
    const QByteArray file =
        readFile(folder + QLatin1Char('/') + (version >= 3 ? QStringLiteral("idx") : hex.left(2)) + QLatin1Char('/') + hex);
    QVERIFY(file.size() > 536);
    const QByteArray fiv = file.left(8);
    // Offsets 0 to 7 hold the IV, 8 a one and 9 the cipher. Four encrypted ff bytes follow at 10,
    // the path length in clear at 14 and the encrypted path at 16.
    QByteArray header = fiv + char(1) + char(cipher);
    header += Reference::streamA(keyBytes, cipher, fiv, 10, QByteArray::fromHex("ffffffff"));
    header += le(6, 2) + Reference::streamA(keyBytes, cipher, fiv, 16, QByteArray("/Docs/"));
    // The fields take 22 bytes with "/Docs/", so 490 zeros follow, and they are not encrypted.
    header += QByteArray(512 - header.size(), '\0');
    header += QByteArray::fromHex("d2c3b4a1") + le(version, 4) + le(quint32(cipher), 4) + fiv;
    QCOMPARE(file.left(532).toHex(), header.toHex());
    // Positions still count from the start of the file, hence 532 (512 + 20) and not 20.
    QCOMPARE(Reference::streamB(keyBytes, cipher, fiv, 532, file.mid(532, 4)), QByteArray::fromHex("d2c3b4a1"));
    QByteArray folderRecords;
    {
        QDataStream out(&folderRecords, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_7);
        // Parent paths in records begin with the vault's name and have no closing slash, unlike
        // the "/Docs/" in the header.
        record(out, inner, QStringLiteral("Vé/Docs"), version, 0x11223344);
    }
    QCOMPARE(Reference::streamB(keyBytes, cipher, fiv, 536, file.mid(536)).toHex(), body(folderRecords, version).toHex());
}

// A vault folder written here from the layouts alone opens and lists its tree.
void TestVaultFormats::handBuiltVaultLoads()
{
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/H");
    QDir().mkpath(folder + QStringLiteral("/idx"));
    const QByteArray keyBytes = testKey().bytes;
    const int cipher = 2;
    const QByteArray iv = QByteArray::fromHex("0011223344556677");
    const QUuid vaultId(QStringLiteral("{10000000-0000-0000-0000-000000000001}"));
    const QUuid fileId(QStringLiteral("{20000000-0000-0000-0000-000000000002}"));
    const QUuid subId(QStringLiteral("{30000000-0000-0000-0000-000000000003}"));
    const QUuid innerId(QStringLiteral("{40000000-0000-0000-0000-000000000004}"));
    const QDateTime d(QDate(2030, 6, 7), QTime(8, 9, 10), Qt::UTC);
    TestSupport::writeFile(folder + QStringLiteral("/version.dat"),
                           be32(3) + vaultId.toRfc4122() + be32(0) + be32(cipher) + streamString(QStringLiteral("Hand")));

    // Serves files (type 1) and folders (type 2). The parameter types set the stored widths, so a
    // plain int in the stream would change the layout.
    auto fileRecord = [&](QDataStream &out, qint32 type, const QString &parent, const QString &name, const QUuid &id,
                          qint64 size, quint32 hash) {
        out << type << parent << name << id << size << qint64(size + 512) << d << d.addSecs(60) << qint32(hash);
    };
    QByteArray top;
    {
        QDataStream out(&top, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_7);
        out << qint32(0) << QStringLiteral("Hand") << d << d.addSecs(60);
        fileRecord(out, 1, QStringLiteral("Hand"), QStringLiteral("x.bin"), fileId, 3, 0xA1A2A3A4u);
        // This hash is not derived from the child "y"; the check below expects it back exactly as
        // stored.
        fileRecord(out, 2, QStringLiteral("Hand"), QStringLiteral("Sub"), subId, 4, 0xB1B2B3B4u);
    }
    // The same 20 bytes open "index.dat" and stand at 512 in the folder's index, so both files
    // share one IV.
    const QByteArray inner = QByteArray::fromHex("d2c3b4a1") + le(3, 4) + le(cipher, 4) + iv;
    TestSupport::writeFile(folder + QStringLiteral("/index.dat"),
                           inner + Reference::streamB(keyBytes, cipher, iv, 20, QByteArray::fromHex("d2c3b4a1"))
                               + Reference::streamB(keyBytes, cipher, iv, 24, body(top, 3)));

    QByteArray sub;
    {
        QDataStream out(&sub, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_7);
        fileRecord(out, 1, QStringLiteral("Hand/Sub"), QStringLiteral("y"), innerId, 4, 0xC1C2C3C4u);
    }
    QByteArray header = iv + char(1) + char(cipher);
    header += Reference::streamA(keyBytes, cipher, iv, 10, QByteArray::fromHex("ffffffff"));
    header += le(5, 2) + Reference::streamA(keyBytes, cipher, iv, 16, QByteArray("/Sub/"));
    header += QByteArray(512 - header.size(), '\0');
    TestSupport::writeFile(folder + QStringLiteral("/idx/") + FileUtils::uuidToHex(subId),
                           header + inner + Reference::streamB(keyBytes, cipher, iv, 532, QByteArray::fromHex("d2c3b4a1"))
                               + Reference::streamB(keyBytes, cipher, iv, 536, body(sub, 3)));

    VYRFileSystem root;
    // Starts at a value other than 0, so that success has to be reported by openVault. A failed
    // QCOMPARE leaves the test before v is used.
    int result = -2;
    VYRVault *v = openVault(&root, folder, testKey(), &result, cipher);
    QCOMPARE(result, 0);
    QCOMPARE(v->getId(), vaultId);
    QCOMPARE(v->getCipherId(), cipher);
    QCOMPARE(v->getFormatVersion(false), 3u);
    QCOMPARE(v->getName(), QStringLiteral("Hand"));
    QCOMPARE(v->getChildren().size(), 2);
    VYRItem *x = v->getChildren().at(0);
    QCOMPARE(x->getName(), QStringLiteral("x.bin"));
    QCOMPARE(x->getId(), fileId);
    QCOMPARE(x->getSizeOnDisk_imp(), qint64(515));
    QCOMPARE(x->getDateModified(), d.addSecs(60));
    QCOMPARE(x->storedHash(), 0xA1A2A3A4u);
    auto *s = qobject_cast<VYRItemContainer *>(v->getChildren().at(1));
    QVERIFY(s);
    QCOMPARE(s->getId(), subId);
    QCOMPARE(s->storedHash(), 0xB1B2B3B4u);
    // "y" is recorded only in the index of "Sub", so finding it shows that this file was located
    // by the folder's id and decoded.
    QCOMPARE(s->getChildCount(), 1);
    VYRItem *y = s->getChildren().at(0);
    QCOMPARE(y->getName(), QStringLiteral("y"));
    QCOMPARE(y->getId(), innerId);
    QCOMPARE(y->getSize_imp(), qint64(4));
    QCOMPARE(y->storedHash(), 0xC1C2C3C4u);
}

QTEST_GUILESS_MAIN(TestVaultFormats)
#include "tst_formats.moc"
