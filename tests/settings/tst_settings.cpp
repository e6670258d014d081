/*
 * Exercises VYRSettings in memory and on disk: values go in under group prefixes, write() puts
 * them into config.dat, and a later read(), often by a second object, gets them back. The helpers
 * at the top build the expected map and raw entry bytes, so that a file can be compared with Qt's
 * own layout or damaged at a chosen place. From read(), 0 covers a good, a missing and a damaged
 * file, while 1 means that the path holds something that cannot be read as a file. Tests that
 * write use a temporary folder of their own, so the slots do not depend on each other's files.
 */
#include "vyrsettings.h"

#include "testsupport.h"
#include "unusablefiles.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QtTest>

#include <sys/stat.h>

using TestSupport::dataPath;
using TestSupport::readFile;

namespace {

// What the committed good fixture holds: every key of the program with its type.
QMap<QString, QVariant> fixtureValues()
{
    // These 22 entries and config-good.dat belong together: goodFixtureReads compares them value
    // by value and writerMatchesQtMapLayout byte by byte, so a changed, added or removed entry
    // needs a new fixture. The row "count too high" also rests on there being 22.
    QMap<QString, QVariant> m;
    m[QStringLiteral("Settings/CheckUpdate")] = 1;
    m[QStringLiteral("Settings/DateCheckUpdate")] = QDate(2026, 12, 1);
    m[QStringLiteral("Settings/DoNotAsk")] = true;
    m[QStringLiteral("Settings/passwordhint")] = QStringLiteral("the dog's name \u00e4");
    m[QStringLiteral("Settings/DayOfChangePasswordRemind")] = 30;
    m[QStringLiteral("Settings/MinuteOfTimeOut")] = 10;
    // The 250 milliseconds make a store that drops the sub-second part fail the comparison.
    m[QStringLiteral("Settings/LastChangedPasswordDate")] = QDateTime(QDate(2026, 11, 30), QTime(8, 15, 30, 250), Qt::UTC);
    m[QStringLiteral("Settings/encryptionMethod")] = 2;
    m[QStringLiteral("Settings/StartOnLogin")] = 2;
    m[QStringLiteral("Settings/BackupLocation")] = 0;
    m[QStringLiteral("Settings/NumberOfBackups")] = 5;
    m[QStringLiteral("Settings/RetentionBackup")] = false;
    m[QStringLiteral("Settings/MountType")] = 0;
    m[QStringLiteral("Settings/Language")] = QStringLiteral("de_DE");
    m[QStringLiteral("Settings/splitterSizes")] = QByteArray::fromHex("000000ff00000001000000020000012c000001f4");
    m[QStringLiteral("Settings/comp_splitterSizes")] = QByteArray::fromHex("000000ff0000000100000002000000c800000190");
    // Empty, but still a QByteArray: a store that gave back an invalid QVariant here would fail
    // the type check in compareMaps.
    m[QStringLiteral("Settings/treeHeader")] = QByteArray();
    m[QStringLiteral("Settings/comp_treeHeader")] = QByteArray::fromHex("000000ff00000000");
    m[QStringLiteral("Settings/doNotShowHowTo")] = false;
    m[QStringLiteral("Settings/Vkey")] = 1;
    m[QStringLiteral("Settings/vaultpassword")] = true;
    m[QStringLiteral("Settings/PasswordSaved")] = false;
    return m;
}

// Values equal and of the same type.
void compareMaps(const QMap<QString, QVariant> &got, const QMap<QString, QVariant> &expected)
{
    // The maps sort their keys, so the order of insertion does not matter here, and equal key
    // lists mean that no lookup below can miss. A failed check returns from this helper alone: the
    // test counts as failed, but its caller runs on.
    QCOMPARE(got.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant v = got.value(it.key());
        // QVariant's own == can convert between types, so an int 1 and a qint64 1 count as equal.
        // The type is therefore compared first.
        QVERIFY2(v.userType() == it.value().userType(), qPrintable(it.key()));
        QVERIFY2(v == it.value(), qPrintable(it.key()));
    }
}

// The keys of a file in the order they are stored.
QStringList keysInFileOrder(const QByteArray &bytes)
{
    // Reads the layout of a streamed QMap by hand, a count and then pairs of key and value,
    // because reading into a QMap would sort the keys and lose the order this helper is asked for.
    // A failed read ends the loop, but the key of that entry is still added.
    QDataStream in(bytes);
    // The encoding of the values depends on the stream version, so it has to be the 17 that the
    // fixture was written with.
    in.setVersion(17);
    quint32 n = 0;
    in >> n;
    QStringList keys;
    for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        QString k;
        QVariant v;
        in >> k >> v;
        keys << k;
    }
    return keys;
}

// Hidden and System bring in dot files, FIFOs and links that lead nowhere, which a plain listing
// leaves out; a leftover of a write or a replaced entry would otherwise go unnoticed. Sorted by
// name, so that the result can be compared with a literal list.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Builds one entry as QDataStream lays out a key and a QVariant: the key, four bytes of type id,
// one byte for the null flag, then the value. Taking the type as a number allows types that the
// store itself would refuse.
QByteArray entryBytes(const QString &key, quint32 typeId, const QByteArray &value)
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out.setVersion(17);
    out << key << typeId << quint8(0);
    // Appended raw, since streaming a QByteArray would put a length of four bytes before it. The
    // stream does not notice the append, so nothing may be streamed after it.
    b.append(value);
    return b;
}

// The count that opens a file, four bytes with the highest first: 23 gives 00 00 00 17. No stream
// version is set, because a quint32 looks the same in all of them.
QByteArray countBytes(quint32 n)
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out << n;
    return b;
}

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once per row with a fresh store and folder.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void instanceIsShared();
    void dirtyFlag();
    void groupsMakeFullKeys();
    void containsTakesFullKey();
    void roundTripKeepsTypesAndOrder();
    void goodFixtureReads();
    void writerMatchesQtMapLayout();
    void missingFileGivesEmptyStore();
    void damagedFile_data();
    void damagedFile();
    void damagedFileKeptBeforeReplace();
    void unreadableFile();
    void unusableEntryGivesDefaultsAndStays_data();
    void unusableEntryGivesDefaultsAndStays();
    void heldWritesWaitForRelease();
    void unwritableFolderKeepsDirty();
    void unsupportedTypeRefused();
};

// Qt's default limit for the global thread pool follows the number of processor cores, so the 1000
// has to come from the program. It is looked at after instance() has been called.
void TestSettings::instanceIsShared()
{
    QVERIFY(VYRSettings::instance() == VYRSettings::instance());
    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 1000);
}

// The flag follows changes, not calls: after 10 is written, setting 10 again leaves the store
// clean, while setting 5 makes it dirty.
void TestSettings::dirtyFlag()
{
    TestSupport::TempFolder temp;
    VYRSettings s;
    s.setFileName(temp.filePath(QStringLiteral("config.dat")));
    s.beginGroup(QStringLiteral("Settings"));
    QVERIFY(!s.isDirty());
    s.setValue(QStringLiteral("MinuteOfTimeOut"), 10);
    QVERIFY(s.isDirty());
    QCOMPARE(s.write(), 0);
    QVERIFY(!s.isDirty());
    s.setValue(QStringLiteral("MinuteOfTimeOut"), 10);
    QVERIFY(!s.isDirty());
    s.setValue(QStringLiteral("MinuteOfTimeOut"), 5);
    QVERIFY(s.isDirty());
    // read replaces the map but leaves the flag alone
    QCOMPARE(s.read(), 0);
    QVERIFY(s.isDirty());
    // The 10 comes from the file and has replaced the unsaved 5. Since the flag stayed set, a
    // caller that reads over unsaved changes still sees a dirty store.
    QCOMPARE(s.value(QStringLiteral("MinuteOfTimeOut")).toInt(), 10);
    QCOMPARE(s.write(), 0);
    s.setValue(QStringLiteral("Language"), QStringLiteral("de_DE"));
    QVERIFY(s.isDirty());
}

// A full key is the open group names joined by "/", one more "/" and the name. With no group open
// the first part is empty, so "k" is stored as "/k"; with A and B open it is "A/B/k".
void TestSettings::groupsMakeFullKeys()
{
    VYRSettings s;
    s.setValue(QStringLiteral("k"), 1);
    QVERIFY(s.contains(QStringLiteral("/k")));
    s.beginGroup(QStringLiteral("A"));
    s.beginGroup(QStringLiteral("B"));
    s.setValue(QStringLiteral("k"), 2);
    QVERIFY(s.contains(QStringLiteral("A/B/k")));
    QCOMPARE(s.value(QStringLiteral("k")).toInt(), 2);
    s.endGroup();
    // With B closed the lookup goes to "A/k", which was never set: groups do not fall back to "/k"
    // or "A/B/k". The next line shows that the given default then comes back.
    QVERIFY(!s.value(QStringLiteral("k")).isValid());
    QCOMPARE(s.value(QStringLiteral("k"), 7).toInt(), 7);
    s.endGroup();
    s.endGroup(); // none open: nothing happens
    // Both groups are closed, so this is "/k" again, with the value 1 from the start.
    QCOMPARE(s.value(QStringLiteral("k")).toInt(), 1);
    // The surplus endGroup() left nothing behind that would upset the next group: the key is "A/k"
    // once more, still unset.
    s.beginGroup(QStringLiteral("A"));
    QVERIFY(!s.value(QStringLiteral("k")).isValid());
}

// contains() ignores the open group, unlike value() and setValue(), and it heeds upper and lower
// case. Code inside a group has to pass the whole key to it.
void TestSettings::containsTakesFullKey()
{
    VYRSettings s;
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("Language"), QStringLiteral("de_DE"));
    QVERIFY(s.contains(QStringLiteral("Settings/Language")));
    QVERIFY(!s.contains(QStringLiteral("Language")));
    QVERIFY(!s.contains(QStringLiteral("settings/Language")));
}

void TestSettings::roundTripKeepsTypesAndOrder()
{
    TestSupport::TempFolder temp;
    const QString file = temp.filePath(QStringLiteral("config.dat"));
    QMap<QString, QVariant> values = fixtureValues();
    // As the program stores it: local time.
    values[QStringLiteral("Settings/LastChangedPasswordDate")] = QDateTime(QDate(2026, 3, 29), QTime(2, 30, 5, 7));
    // Below the smallest 32-bit int, -2147483648, so a value cut to int on the way would show.
    values[QStringLiteral("Settings/other")] = QVariant(qint64(-5000000000LL));
    // A null date and a null text have to come back with their types, not as invalid values.
    values[QStringLiteral("Settings/null date")] = QDate();
    values[QStringLiteral("Settings/null text")] = QString();
    {
        // The writer lives in a block of its own, so what the second object returns below can only
        // come from the file.
        VYRSettings s;
        s.setFileName(file);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            s.setValue(it.key().mid(int(qstrlen("Settings/"))), it.value()); // no group: "/" prefix
        // The second pass stores the same values under "Settings/". Cutting the nine characters of
        // that prefix turns "Settings/Vkey" into "Vkey", which the first pass stored as "/Vkey"
        // and this one as "Settings/Vkey".
        s.beginGroup(QStringLiteral("Settings"));
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            s.setValue(it.key().mid(int(qstrlen("Settings/"))), it.value());
        s.endGroup();
        QCOMPARE(s.write(), 0);
    }
    VYRSettings r;
    r.setFileName(file);
    QCOMPARE(r.read(), 0);
    QVERIFY(r.errorString().isEmpty());
    r.beginGroup(QStringLiteral("Settings"));
    QMap<QString, QVariant> got;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString key = it.key().mid(int(qstrlen("Settings/")));
        got[it.key()] = r.value(key);
        QVERIFY(r.contains(QStringLiteral("/") + key));
    }
    compareMaps(got, values);
    // A null QString equals an empty one, so compareMaps cannot tell them apart and the null state
    // is checked separately.
    QVERIFY(r.value(QStringLiteral("null text")).toString().isNull());

    // Largest key first.
    const QStringList order = keysInFileOrder(readFile(file));
    // The fixture's 22 values and the three added here make 25, each stored under two prefixes: 50
    // entries.
    QCOMPARE(order.size(), 2 * values.size());
    QStringList sorted = order;
    std::sort(sorted.begin(), sorted.end(), std::greater<QString>());
    QCOMPARE(order, sorted);
    // Nothing but the file is left in the folder.
    QCOMPARE(folderEntries(temp.path()), QStringList{QStringLiteral("config.dat")});
}

void TestSettings::goodFixtureReads()
{
    VYRSettings s;
    s.setFileName(dataPath(QStringLiteral("settings/config-good.dat")));
    QCOMPARE(s.read(), 0);
    QVERIFY(s.errorString().isEmpty());
    QMap<QString, QVariant> got;
    const QMap<QString, QVariant> expected = fixtureValues();
    // Asked for separately, because value() on a missing key gives an invalid value and would not
    // say that the key is absent.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY(s.contains(it.key()));
    s.beginGroup(QStringLiteral("Settings"));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        got[it.key()] = s.value(it.key().mid(9));
    compareMaps(got, expected);
    // Loading counts as no change, so a program that only starts and reads has nothing to write.
    QVERIFY(!s.isDirty());
}

void TestSettings::writerMatchesQtMapLayout()
{
    // The fixture was written by Qt's own map stream operator at version 17.
    const QByteArray fixture = readFile(dataPath(QStringLiteral("settings/config-good.dat")));
    // Stops here if the fixture could not be read; no bytes would mean no keys, and first() below
    // needs at least one.
    QVERIFY(!fixture.isEmpty());
    QCOMPARE(VYRSettings::serialize(fixtureValues()), fixture);
    // Lower case letters sort after upper case ones, and "v" is the highest first letter behind
    // the common prefix, so this is the largest key and stands first.
    QCOMPARE(keysInFileOrder(fixture).first(), QStringLiteral("Settings/vaultpassword"));

    TestSupport::TempFolder temp;
    const QMap<QString, QVariant> values = fixtureValues();
    VYRSettings t;
    t.setFileName(temp.filePath(QStringLiteral("config.dat")));
    t.beginGroup(QStringLiteral("Settings"));
    // The same bytes are now expected by the program's own way, setValue() and write(). The values
    // go in with the smallest key first, so the order in the file is the writer's doing.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        t.setValue(it.key().mid(9), it.value());
    QCOMPARE(t.write(), 0);
    QCOMPARE(readFile(temp.filePath(QStringLiteral("config.dat"))), fixture);
}

void TestSettings::missingFileGivesEmptyStore()
{
    TestSupport::TempFolder temp;
    VYRSettings s;
    s.setFileName(temp.filePath(QStringLiteral("config.dat")));
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("Vkey"), 3);
    // A missing file is no error, but the store is still emptied: the unsaved Vkey of 3 is gone
    // and the default 1 applies.
    QCOMPARE(s.read(), 0);
    QVERIFY(s.errorString().isEmpty());
    QVERIFY(!s.contains(QStringLiteral("Settings/Vkey")));
    QCOMPARE(s.value(QStringLiteral("Vkey"), 1).toInt(), 1);
    // An empty store can be written too, and the file exists afterwards.
    QCOMPARE(s.write(), 0);
    QCOMPARE(folderEntries(temp.path()), QStringList{QStringLiteral("config.dat")});
}

void TestSettings::damagedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray good = readFile(dataPath(QStringLiteral("settings/config-good.dat")));
    QTest::newRow("truncated fixture") << readFile(dataPath(QStringLiteral("settings/config-truncated.dat")));
    QTest::newRow("foreign fixture") << readFile(dataPath(QStringLiteral("settings/config-foreign.dat")));
    // found by fuzzing: a date Qt reads but writes back as another one
    QTest::newRow("impossible date") << readFile(dataPath(QStringLiteral("settings/config-impossible-date.dat")));
    QTest::newRow("empty") << QByteArray();
    // The explicit length is needed because a plain literal would end at its first zero byte. Two
    // bytes are half of a count.
    QTest::newRow("count only cut") << QByteArray("\0\0", 2);
    QTest::newRow("last byte missing") << good.left(good.size() - 1);
    QTest::newRow("trailing bytes") << good + QByteArray("\0", 1);
    // mid(4) drops the fixture's own count of 22 and 23 takes its place, so the reader runs out of
    // data at an entry that is not there.
    QTest::newRow("count too high") << countBytes(23) + good.mid(4);
    // Text is stored as UTF-16, two bytes to a unit, so a length of 3 bytes cannot be right.
    QTest::newRow("odd text length") << countBytes(1) + QByteArray::fromHex("00000003004100");
    // A list nested without end must not be built from a file.
    QByteArray nested = countBytes(1) + entryBytes(QStringLiteral("Settings/x"), QMetaType::QVariantList, QByteArray());
    // Each round adds nine bytes: a count of one, then type 9, again a list, with its null flag. A
    // reader that follows them would go 100 levels deep for 900 bytes of file.
    for (int i = 0; i < 100; ++i)
        nested += QByteArray::fromHex("00000001") + QByteArray::fromHex("0000000900");
    QTest::newRow("nested list") << nested;
    // QPixmap belongs to Qt GUI and needs a GUI application, which this test does not have.
    QTest::newRow("pixmap value") << countBytes(1) + entryBytes(QStringLiteral("Settings/x"), QMetaType::QPixmap, QByteArray::fromHex("00000000"));
    QTest::newRow("string list of huge count") << countBytes(1) + entryBytes(QStringLiteral("Settings/x"), QMetaType::QStringList, QByteArray::fromHex("ffffffff"));
    QTest::newRow("time in unknown zone") << readFile(dataPath(QStringLiteral("settings/config-unknown-zone.dat")));
    QTest::newRow("user type") << countBytes(1) + entryBytes(QStringLiteral("Settings/x"), QMetaType::User, QByteArray::fromHex("00000004414243"));
}

// Damage is reported by errorString() while read() returns 0, so a caller who looks at the return
// value alone cannot tell it from a missing file. The old contents of the store are dropped as
// well.
void TestSettings::damagedFile()
{
    QFETCH(QByteArray, content);
    TestSupport::TempFolder temp;
    const QString file = temp.filePath(QStringLiteral("config.dat"));
    QVERIFY(TestSupport::writeFile(file, content));
    VYRSettings s;
    s.setFileName(file);
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("before"), 1);
    QCOMPARE(s.read(), 0);
    QVERIFY(!s.errorString().isEmpty());
    QVERIFY(!s.contains(QStringLiteral("Settings/before")));
    // A file is taken whole or not at all. In the row "last byte missing" the cut hits
    // BackupLocation, the smallest key and thus the last entry; CheckUpdate stands before it
    // undamaged and still must not show up.
    QVERIFY(!s.contains(QStringLiteral("Settings/CheckUpdate")));
    QCOMPARE(s.value(QStringLiteral("MinuteOfTimeOut"), 10).toInt(), 10);
    // Reading never touches the file.
    QCOMPARE(readFile(file), content);
}

void TestSettings::damagedFileKeptBeforeReplace()
{
    TestSupport::TempFolder temp;
    const QString file = temp.filePath(QStringLiteral("config.dat"));
    const QByteArray damaged = readFile(dataPath(QStringLiteral("settings/config-truncated.dat")));
    QVERIFY(TestSupport::writeFile(file, damaged));
    // Takes the first name for a kept copy, so the damaged file has to move on to ".damaged.1"
    // instead of overwriting this one.
    QVERIFY(TestSupport::writeFile(file + QStringLiteral(".damaged"), "an older one"));
    VYRSettings s;
    s.setFileName(file);
    QCOMPARE(s.read(), 0);
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("Vkey"), 2);
    QCOMPARE(s.write(), 0);
    // The user's unreadable file is still there, byte for byte; the older copy too.
    QCOMPARE(readFile(file + QStringLiteral(".damaged.1")), damaged);
    QCOMPARE(readFile(file + QStringLiteral(".damaged")), QByteArray("an older one"));
    VYRSettings r;
    r.setFileName(file);
    QCOMPARE(r.read(), 0);
    r.beginGroup(QStringLiteral("Settings"));
    QCOMPARE(r.value(QStringLiteral("Vkey")).toInt(), 2);
    // Only once: the next write replaces the now good file in place.
    s.setValue(QStringLiteral("Vkey"), 3);
    QCOMPARE(s.write(), 0);
    // Three entries and no ".damaged.2": the second write kept no further copy and left no
    // temporary file.
    QCOMPARE(folderEntries(temp.path()),
             (QStringList{QStringLiteral("config.dat"), QStringLiteral("config.dat.damaged"),
                          QStringLiteral("config.dat.damaged.1")}));
}

void TestSettings::unreadableFile()
{
    // A folder where the file should be: it cannot be opened as a file.
    TestSupport::TempFolder temp;
    const QString file = temp.filePath(QStringLiteral("config.dat"));
    QVERIFY(QDir().mkpath(file));
    VYRSettings s;
    s.setFileName(file);
    // Unlike a missing or damaged file this gives 1, and write() then fails too. The flag stays
    // set, so the change is not taken for saved.
    QCOMPARE(s.read(), 1);
    s.setValue(QStringLiteral("k"), 1);
    QCOMPARE(s.write(), 1);
    QVERIFY(s.isDirty());
    QVERIFY(QFileInfo(file).isDir());
}

void TestSettings::unusableEntryGivesDefaultsAndStays_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("looping link") << "loop";
    QTest::newRow("link that leads nowhere") << "dangling";
}

// Read without waiting on it, every default in force, and never replaced:
// what stands there is the user's.
void TestSettings::unusableEntryGivesDefaultsAndStays()
{
    QFETCH(QString, kind);
    TestSupport::TempFolder temp;
    const QString file = temp.filePath(QStringLiteral("config.dat"));
    // Opening a FIFO for reading waits until someone opens it for writing. The looping link names
    // itself as its target, and gone.dat is never made.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(kind == QLatin1String("loop") ? QStringLiteral("config.dat") : QStringLiteral("gone.dat"), file));
    // QFile::exists() follows links and would deny the dangling one; fileExists() has to see the
    // entry itself.
    QVERIFY(VYRSettings::fileExists(file));
    VYRSettings s;
    s.setFileName(file);
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("before"), 1);
    // Set up before read(), so that it already stands by if the read waits on the FIFO. released()
    // has to stay false: read() came back without that help.
    TestSupport::FifoWatchdog watchdog(file);
    QCOMPARE(s.read(), 1);
    QVERIFY(!watchdog.released());
    QVERIFY(!s.errorString().isEmpty());
    QVERIFY(!s.contains(QStringLiteral("Settings/before")));
    QCOMPARE(s.value(QStringLiteral("MinuteOfTimeOut"), 10).toInt(), 10);
    s.setValue(QStringLiteral("Vkey"), 2);
    s.setFileName(file); // as every writer does before it writes
    // Naming the same file again does not lift the refusal; the write still fails and gives its
    // reason in writeError().
    QCOMPARE(s.write(), 1);
    QVERIFY(!s.writeError().isEmpty());
    QVERIFY(s.isDirty());
    const QFileInfo after(file);
    // isSymLink() looks at the entry itself and isFile() at what it leads to. Together they show
    // that no regular file took the place of the FIFO or link.
    QCOMPARE(after.isSymLink(), kind != QLatin1String("fifo"));
    QVERIFY(!after.isFile());
    QCOMPARE(folderEntries(temp.path()), QStringList{QStringLiteral("config.dat")});
}

void TestSettings::heldWritesWaitForRelease()
{
    TestSupport::TempFolder temp;
    const QString file = temp.filePath(QStringLiteral("config.dat"));
    VYRSettings s;
    s.setFileName(file);
    s.beginGroup(QStringLiteral("Settings"));
    s.holdWrites(true);
    s.setValue(QStringLiteral("CheckUpdate"), 1);
    // While writes are held, write() returns 0 without making a file. A caller learns from
    // isDirty(), not from the return value, that the data is not on disk yet.
    QCOMPARE(s.write(), 0);
    QVERIFY(!VYRSettings::fileExists(file));
    QVERIFY(s.isDirty());
    s.holdWrites(false);
    // The held change was not lost: a later write() saves it without another setValue().
    QCOMPARE(s.write(), 0);
    VYRSettings r;
    r.setFileName(file);
    QCOMPARE(r.read(), 0);
    QVERIFY(r.contains(QStringLiteral("Settings/CheckUpdate")));
}

void TestSettings::unwritableFolderKeepsDirty()
{
    TestSupport::TempFolder temp;
    const QString folder = temp.filePath(QStringLiteral("VYRQuillbox Settings"));
    VYRSettings s;
    s.setFileName(folder + QStringLiteral("/config.dat"));
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("Vkey"), 2);
    // The folder does not exist yet and write() does not make it. Once it is there, the same
    // change goes out without being set again, because the flag stayed set.
    QCOMPARE(s.write(), 1);
    QVERIFY(s.isDirty());
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(s.write(), 0);
    QVERIFY(!s.isDirty());

    VYRSettings unnamed;
    unnamed.setValue(QStringLiteral("k"), 1);
    // A store without a file name has nowhere to write and says so with 1.
    QCOMPARE(unnamed.write(), 1);
}

void TestSettings::unsupportedTypeRefused()
{
    VYRSettings s;
    s.beginGroup(QStringLiteral("Settings"));
    // setValue() returns nothing that would tell of the refusal; it shows only in the missing key
    // and the unchanged flag.
    s.setValue(QStringLiteral("list"), QVariantList{1, 2});
    QVERIFY(!s.isDirty());
    QVERIFY(!s.contains(QStringLiteral("Settings/list")));
    // Qt reserves a list's count before reading it: no lists from a file.
    s.setValue(QStringLiteral("names"), QStringList{QStringLiteral("a")});
    QVERIFY(!s.isDirty());
    // The refused lists left the store clean, so the flag checked next comes from this value
    // alone.
    s.setValue(QStringLiteral("time"), QTime(1, 2));
    QVERIFY(s.isDirty());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
