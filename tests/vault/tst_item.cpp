/*
 * Checks the string and integer hashes, the items and folders built on them, and the binary record
 * an item is stored as. The hash tests compare with Qt's qHash or with values worked out by hand;
 * the item tests build a small tree under a VYRFileSystem on the stack and read back paths, dates,
 * hashes and equality. The record tests write through QDataStream and read back through
 * createItemFromArchive, so a change to field order, stream version or hashing shows up here.
 * QtTest calls a slot once for each row that the slot of the same name ending in _data has added.
 */
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrhash.h"
#include "vyritemcontainer.h"

#include <QDataStream>
#include <QHash>
#include <QtTest>

#include <memory>

class TestItem : public QObject
{
    Q_OBJECT
private slots:
    void crc32cCheckValue();
    void stringHashMatchesQt_data();
    void stringHashMatchesQt();
    void stringHashKnownValues_data();
    void stringHashKnownValues();
    void int64Hash();
    void itemHash();
    void containerHash();
    void paths();
    void withoutParent();
    void dateModifiedPropagation();
    void dateCreatedPropagation();
    void equality();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void recordBytes();
    void refusedNames_data();
    void refusedNames();
    void truncatedRecord();
};

// The third argument is the starting register, and crc32c inverts it neither before nor after.
// That is why the same function can take a hash seed directly in the rows of
// stringHashKnownValues_data.
void TestItem::crc32cCheckValue()
{
    // the standard CRC-32C check value, with its inversions done here
    QCOMPARE(VYRHash::crc32c("123456789", 9, 0xFFFFFFFFu) ^ 0xFFFFFFFFu, 0xE3069283u);
}

void TestItem::stringHashMatchesQt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("seed");
    // The lengths run over 0 to 4, 7, 16 and 37 UTF-16 units, so that whole blocks and leftover
    // tails of different sizes are both met. The last text holds a surrogate pair, which is hashed
    // as two units.
    const QStringList texts{QString(), QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc"),
                            QStringLiteral("abcd"), QStringLiteral("report 2017.docx"),
                            QStringLiteral("\u00e9t\u00e9 \u65e5\u672c\u8a9e"), QStringLiteral("x").repeated(37),
                            QString::fromUtf8("\xF0\x9F\x98\x80 emoji")};
    const QList<uint> seeds{0u, 1u, 0x12345678u, 0xFFFFFFFFu, 0x80000000u};
    // Nine texts with five seeds give 45 rows; the label carries the seed in hex because each text
    // comes back once per seed.
    for (const QString &t : texts) {
        for (uint s : seeds)
            QTest::addRow("%s/%08x", qPrintable(t.left(12)), s) << t << s;
    }
}

// On this processor (SSE4.2) Qt's own qHash takes the path our function
// reproduces everywhere.
void TestItem::stringHashMatchesQt()
{
    QFETCH(QString, text);
    QFETCH(uint, seed);
    // The seed is passed explicitly on both sides, so Qt's per-process random hash seed plays no
    // part.
    QCOMPARE(VYRHash::string(text, seed), uint(qHash(text, seed)));
}

// These expectations don't come from qHash, so they hold on a processor where Qt would take
// another path. For "abc" with seed 0 the sum is 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354.
void TestItem::stringHashKnownValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("seed");
    QTest::addColumn<uint>("expected");
    // seed 0: 31 * h + c
    QTest::newRow("abc/0") << QStringLiteral("abc") << 0u << uint(('a' * 31 + 'b') * 31 + 'c');
    // With no characters to mix in, the result is the seed itself, in both the zero and the
    // non-zero case.
    QTest::newRow("empty/0") << QString() << 0u << 0u;
    QTest::newRow("empty/seed") << QString() << 0xABCDu << 0xABCDu;
    // CRC-32C of the UTF-16LE bytes 61 00, register seeded with 1
    QTest::newRow("a/1") << QStringLiteral("a") << 1u << VYRHash::crc32c("a\0", 2, 1);
    // Four UTF-16 units, low byte first, make eight bytes. The length is given explicitly because
    // the literal contains zero bytes.
    QTest::newRow("docs/7") << QStringLiteral("docs") << 7u << VYRHash::crc32c("d\0o\0c\0s\0", 8, 7);
}

void TestItem::stringHashKnownValues()
{
    QFETCH(QString, text);
    QFETCH(uint, seed);
    QFETCH(uint, expected);
    QCOMPARE(VYRHash::string(text, seed), expected);
}

void TestItem::int64Hash()
{
    // 0x7FFFFFFF and 0x80000000 lie on either side of bit 31. 3 << 40 has its low 32 bits clear,
    // so a hash that merely cut the value to 32 bits would give 0 and fail here.
    const QList<qint64> values{0, 1, 0x7FFFFFFF, 0x80000000LL, 3LL << 40, -1, -123456789012LL};
    for (qint64 v : values) {
        QCOMPARE(VYRHash::int64(v, 0), uint(qHash(v, 0)));
        QCOMPARE(VYRHash::int64(v, 0x5A5A5A5Au), uint(qHash(v, 0x5A5A5A5Au)));
    }
}

void TestItem::itemHash()
{
    VYRFileSystem root;
    auto *f = new VYRFolder(&root, QStringLiteral("F"));
    root.addChild(f);
    f->setLoaded(true);
    VYRFile *x = f->addEmptyFile();
    x->setName_imp(QStringLiteral("Report.TXT"));
    x->setSize(123456);
    const QDateTime when(QDate(2099, 5, 4), QTime(3, 2, 1, 500), Qt::UTC); // later than now: taken
    x->setDateModified(when);
    // The item hash is a chain in which each result seeds the next step: size with seed 0, then
    // the modification time in milliseconds, then the name. Changing the order changes every
    // stored hash.
    const uint h1 = uint(qHash(qint64(123456), 0));
    const uint h2 = uint(qHash(when.toMSecsSinceEpoch(), h1));
    // The name goes in lower case, "Report.TXT" as "report.txt", so names that differ only in case
    // give the same hash.
    QCOMPARE(x->getHash(), uint(qHash(QStringLiteral("report.txt"), h2)));
    // stored hashes are read back as they are and not recomputed
    x->setStoredHash(42);
    QCOMPARE(x->getHash(), 42u);
}

void TestItem::containerHash()
{
    VYRFileSystem root;
    auto *f = new VYRFolder(&root, QStringLiteral("Docs"));
    root.addChild(f);
    f->setLoaded(true);
    f->computeHash();
    QCOMPARE(f->getHash(), uint(qHash(QStringLiteral("docs"), 0))); // empty: seed 0
    VYRFile *a = f->addEmptyFile();
    VYRFolder *sub = f->addFolder(QStringLiteral("Sub"));
    // Adding children is followed by a new computeHash call before the folder's hash is read.
    f->computeHash();
    // The seed for the folder's name is the XOR of the child hashes, so the order of the children
    // doesn't matter. With no children the XOR is 0, which is the empty case above.
    QCOMPARE(f->getHash(), VYRHash::string(QStringLiteral("docs"), a->getHash() ^ sub->getHash()));
}

void TestItem::paths()
{
    VYRFileSystem root;
    auto *v = new VYRFolder(&root, QStringLiteral("V")); // stands in for a vault here
    // A folder made by hand is marked loaded before items are added to it; one that comes from
    // addFolder, like F below, takes children straight away.
    v->setLoaded(true);
    root.addChild(v);
    VYRFolder *f = v->addFolder(QStringLiteral("F"));
    VYRFile *a = f->addEmptyFile();
    a->setName_imp(QStringLiteral("a.txt"));
    QCOMPARE(a->getPath(), QStringLiteral("V/F/a.txt"));
    QCOMPARE(a->getFullPath_imp(), QStringLiteral("V/F/a.txt"));
    QCOMPARE(a->getFullPath(), QStringLiteral("V/F/a.txt"));
    QCOMPARE(a->getParentPath(), QStringLiteral("V/F"));
    QCOMPARE(v->getFullPath_imp(), QStringLiteral("V"));
    // The root adds neither a name nor a leading slash, which is why the paths above start with
    // "V".
    QCOMPARE(root.getFullPath_imp(), QString());
}

void TestItem::withoutParent()
{
    VYRFolder lone(nullptr, QStringLiteral("lone"));
    QCOMPARE(lone.getPath(), QStringLiteral("lone"));
    QCOMPARE(lone.getParentPath(), QString());
    // With no vault above the folder, getVault reports 1 as its return value instead of throwing,
    // and the vault path falls back to the folder's own name. A file, unlike a folder, can't be
    // built without a parent.
    VYRVault *v = nullptr;
    QCOMPARE(lone.getVault(&v), 1);
    QCOMPARE(lone.getVaultPath_imp(), QStringLiteral("lone"));
    QVERIFY_EXCEPTION_THROWN(VYRFile(nullptr), VYRException);
}

void TestItem::dateModifiedPropagation()
{
    VYRFileSystem root;
    auto *top = new VYRFolder(&root, QStringLiteral("T"));
    top->setLoaded(true);
    root.addChild(top);
    VYRFolder *mid = top->addFolder(QStringLiteral("M"));
    VYRFile *f = mid->addEmptyFile();
    // setDateModified moves a date forwards only, so base must be later than the dates the new
    // items already carry.
    const QDateTime base(QDate(2030, 1, 1), QTime(0, 0));
    f->setDateModified(base);
    QCOMPARE(mid->getDateModified(), base);
    QCOMPARE(top->getDateModified(), base);
    // earlier: nothing changes, neither the item nor its ancestors
    f->setDateModified(base.addDays(-1));
    QCOMPARE(f->getDateModified(), base);
    QCOMPARE(top->getDateModified(), base);
    // later on the parent only: the walk stops at an ancestor that is newer
    top->setDateModified(base.addDays(5));
    f->setDateModified(base.addDays(2));
    // Here f goes from day 0 to day 2 and takes mid along from day 0, while top already stands at
    // day 5 and keeps it.
    QCOMPARE(mid->getDateModified(), base.addDays(2));
    QCOMPARE(top->getDateModified(), base.addDays(5));
}

void TestItem::dateCreatedPropagation()
{
    VYRFileSystem root;
    auto *top = new VYRFolder(&root, QStringLiteral("T"));
    top->setLoaded(true);
    root.addChild(top);
    VYRFolder *mid = top->addFolder(QStringLiteral("M"));
    VYRFile *f = mid->addEmptyFile();
    // Read after addEmptyFile, so that anything the adding did to mid's date is already included.
    const QDateTime before = mid->getDateCreated();
    // Unlike a modification date, a creation date can be set back on the item itself; only a later
    // one travels up to the ancestors.
    f->setDateCreated(before.addYears(-3)); // earlier: the item only
    QCOMPARE(f->getDateCreated(), before.addYears(-3));
    QCOMPARE(mid->getDateCreated(), before);
    f->setDateCreated(before.addYears(3)); // later: every ancestor follows
    QCOMPARE(mid->getDateCreated(), before.addYears(3));
    QCOMPARE(top->getDateCreated(), before.addYears(3));
}

void TestItem::equality()
{
    VYRFileSystem root;
    auto *top = new VYRFolder(&root, QStringLiteral("T"));
    top->setLoaded(true);
    root.addChild(top);
    VYRFile *a = top->addEmptyFile();
    VYRFile *b = top->addEmptyFile();
    a->setName_imp(QStringLiteral("Name"));
    b->setName_imp(QStringLiteral("name"));
    // The two files get the same id, sizes and dates, so the case of the name is all that is left
    // to tell them apart.
    b->setId(a->getId());
    // later than the items' own dates, which the two may differ in by a tick
    const QDateTime d(QDate(2098, 2, 3), QTime(4, 5, 6));
    for (VYRFile *x : {a, b}) {
        x->setSize(10);
        x->setSizeOnDisk(522);
        x->setDateCreated(d);
        x->setDateModified(d);
    }
    // Equality is case-sensitive while the hash is not: "Name" and "name" share a hash yet are
    // different items. Equal hashes therefore don't prove equal items.
    QVERIFY(!(*a == *b));
    QCOMPARE(a->getHash(), b->getHash());
    b->setName_imp(QStringLiteral("Name"));
    QVERIFY(*a == *b);
    b->setStoredHash(77); // the hash is not compared
    QVERIFY(*a == *b);
}

void TestItem::recordRoundTrip_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QDateTime>("modified");
    // later than the new item's own dates, so that setDateModified takes them
    const QDateTime local(QDate(2098, 7, 1), QTime(23, 59, 58, 123));
    const QDateTime utc(QDate(2101, 1, 1), QTime(0, 0), Qt::UTC);
    // Each version gets a file, a folder and a file whose size, 5 << 32 = 21474836480, doesn't fit
    // in 32 bits. The local and UTC dates check that the kind of time survives as well as the
    // instant.
    for (unsigned v : {2u, 3u}) {
        QTest::addRow("v%u file", v) << v << 1 << QStringLiteral("a.txt") << qint64(1) << local;
        QTest::addRow("v%u folder", v) << v << 2 << QStringLiteral("Sub folder") << qint64(0) << utc;
        QTest::addRow("v%u big unicode", v) << v << 1 << QStringLiteral("\u65e5\u672c \u00e9.bin") << (qint64(5) << 32) << local;
    }
}

void TestItem::recordRoundTrip()
{
    QFETCH(unsigned, version);
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QDateTime, modified);
    VYRFileSystem root;
    auto *top = new VYRFolder(&root, QStringLiteral("T"));
    top->setLoaded(true);
    root.addChild(top);
    // The cast gives both branches a common type; a file pointer and a folder pointer have none of
    // their own.
    VYRItem *item = type == 1 ? static_cast<VYRItem *>(top->addEmptyFile()) : top->addFolder(QStringLiteral("x"));
    item->setName_imp(name);
    item->setSize(size);
    item->setSizeOnDisk(size + 512);
    item->setDateCreated(modified.addDays(-1));
    item->setDateModified(modified);
    item->setStoredHash(0xDEADBEEF);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_7);
        // The qualified call bypasses virtual dispatch, so the base record alone is written, and
        // atEnd below can demand that the reader consumed exactly that.
        item->VYRItem::saveRecord_imp(out, version);
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_7);
    // The caller owns the returned item. It is declared after root and so is destroyed while its
    // parent still exists.
    std::unique_ptr<VYRItem> back(VYRItemContainer::createItemFromArchive(in, version, top));
    QVERIFY(back);
    QVERIFY(in.atEnd());
    QVERIFY(*back == *item);
    QCOMPARE(back->getType(), type);
    // Comparing two QDateTime values compares instants, so a UTC date read back as local time
    // would pass the equality above; the kind is checked separately.
    QCOMPARE(back->getDateModified().timeSpec(), modified.timeSpec());
    // Equality ignores the hash too. A version 2 record has no hash field, and the item then reads
    // back 0.
    QCOMPARE(back->storedHash(), version >= 3 ? 0xDEADBEEFu : 0u);
}

// The record's bytes, field by field, as the stored format has them.
void TestItem::recordBytes()
{
    VYRFileSystem root;
    auto *top = new VYRFolder(&root, QStringLiteral("T"));
    top->setLoaded(true);
    root.addChild(top);
    VYRFile *f = top->addEmptyFile();
    f->setName_imp(QStringLiteral("ab"));
    f->setId(QUuid(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}")));
    // Every byte of the size is different, so a swapped byte order can't go unnoticed.
    f->setSize(0x0102030405060708LL);
    f->setSizeOnDisk(9);
    const QDateTime d(QDate(2100, 1, 1), QTime(0, 0, 1), Qt::UTC);
    f->setDateCreated(d);
    f->setDateModified(d.addSecs(1));
    f->setStoredHash(0x11223344);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_7);
        f->saveRecord_imp(out, 3);
    }
    // Integers are big-endian. A string is its length in bytes followed by UTF-16 units, so "ab"
    // has length 4, not 2.
    QByteArray expected = QByteArray::fromHex("00000001"                       // type
                                              "00000002" "0054"                // parent path "T"
                                              "00000004" "00610062"            // name "ab"
                                              "00112233445566778899aabbccddeeff"
                                              "0102030405060708" "0000000000000009");
    // QDateTime, Qt 5.7 form: julian day (qint64), msecs of day (quint32), zone kind (qint8 1 = UTC)
    const qint64 jd = QDate(2100, 1, 1).toJulianDay();
    QCOMPARE(jd, qint64(2488070));
    // One second past midnight is 1000 ms, 0x3e8; the modification date is a second later, 2000 ms
    // or 0x7d0. The day 2488070 is 0x25f706.
    expected += QByteArray::fromHex("000000000025f706" "000003e8" "01");
    expected += QByteArray::fromHex("000000000025f706" "000007d0" "01");
    expected += QByteArray::fromHex("11223344");
    QCOMPARE(bytes.toHex(), expected.toHex());
    QByteArray v2;
    {
        QDataStream out(&v2, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_7);
        f->saveRecord_imp(out, 2);
    }
    // Version 2 is version 3 without the four hash bytes at the end: 76 bytes instead of 80 for
    // this item.
    QCOMPARE(v2.toHex(), expected.left(expected.size() - 4).toHex());
}

void TestItem::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    // None of these can serve as a single path component: they are empty, have a meaning of their
    // own in paths, or contain the separator or a zero character.
    QTest::newRow("empty") << QString();
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("dotdot") << QStringLiteral("..");
    QTest::newRow("slash") << QStringLiteral("a/b");
    QTest::newRow("nul") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
}

void TestItem::refusedNames()
{
    QFETCH(QString, name);
    QVERIFY(!VYRItem::isStorableName(name));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_7);
        // Apart from the name this is a complete version 3 record, fields in stored order with the
        // hash last, so a refusal can be put down to the name.
        out << qint32(1) << QStringLiteral("V") << name << QUuid::createUuid() << qint64(0) << qint64(0)
            << QDateTime::currentDateTime() << QDateTime::currentDateTime() << qint32(0);
    }
    VYRFileSystem root;
    auto *top = new VYRFolder(&root, QStringLiteral("T"));
    root.addChild(top);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_7);
    try {
        // If the name were accepted, delete would free the item before QFAIL ends the test.
        delete VYRItemContainer::createItemFromArchive(in, 3, top);
        QFAIL("name accepted");
    } catch (const VYRException &e) {
        QCOMPARE(e.message(), QStringLiteral("Invalid item name in archive."));
    }
    // Only the exact names "." and ".." are refused, not other names that begin with dots.
    QVERIFY(VYRItem::isStorableName(QStringLiteral("...")));
    QVERIFY(VYRItem::isStorableName(QStringLiteral(".hidden")));
}

void TestItem::truncatedRecord()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_7);
        // The record stops after the id, with sizes, dates and hash absent; running out of data
        // has to throw instead of yielding a half-filled item.
        out << qint32(2) << QStringLiteral("V") << QStringLiteral("x") << QUuid::createUuid();
    }
    VYRFileSystem root;
    auto *top = new VYRFolder(&root, QStringLiteral("T"));
    root.addChild(top);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_7);
    QVERIFY_EXCEPTION_THROWN(VYRItemContainer::createItemFromArchive(in, 3, top), VYRException);
    QByteArray unknown;
    {
        QDataStream out(&unknown, QIODevice::WriteOnly);
        out << qint32(3) << QStringLiteral("V");
    }
    QDataStream in2(unknown);
    // An unknown type gives a null pointer and no exception, so callers have to handle both
    // outcomes.
    QVERIFY(!VYRItemContainer::createItemFromArchive(in2, 3, top));
}

QTEST_GUILESS_MAIN(TestItem)
#include "tst_item.moc"
