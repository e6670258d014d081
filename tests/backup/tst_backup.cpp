/*
 * Exercises backup and restore on real folders: which files are copied, the header stored with a
 * backup, key checks, pruning, and what is left on disk after a failure. The tests build small
 * trees in a temporary folder, call Backup, then compare result codes, file bytes and listings.
 * folderToFolder makes a backup when given a name, id and key, and restores when given just two
 * folders, optionally with a check; backupVault starts from a loaded vault. The shared passwordKey
 * wraps the vault key in a new backup. The last two tests rely on loading a vault to clean up
 * after an interrupted restore.
 */
#include "randomname.h"
#include "backup.h"
#include "backupfixture.h"
#include "cryptoreference.h"
#include "testsupport.h"
#include "vaultfixture.h"

#include "filecopy.h"
#include "fileutils.h"
#include "vyrcryptofile.h"
#include "restorejournal.h"
#include "vyrfilesystem.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

// Builds the four-byte big-endian numbers and length prefixes of the header by hand, so that
// expected bytes don't come from the code under test: be32(16) gives 00 00 00 10.
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// Returns void because QVERIFY leaves the function with a plain return on failure.
void setTime(const QString &path, const QDateTime &t)
{
    QVERIFY(FileUtils::setModificationTime(path, t) == 0);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own: it supplies the rows for the slot of the same name, which then runs once per
// row.
class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void headerIsByteExact();
    void headerReadsBack();
    void copyFilter_data();
    void copyFilter();
    void progressAddsUpToTheTree();
    void infoFileNeverCopied();
    void emptyFolderRecreated();
    void toFolderReplacesAndKeeps();
    void linksNeverFollowed();
    void linkInTargetNotWrittenThrough();
    void retention_data();
    void retention();
    void shortIvRefused();
    void keyChecks_data();
    void keyChecks();
    void failedBackupRemovesItsFolder();
    void failedRestoreLeavesTargetAsItWas();
    void restoreOntoAFolderFailsBeforeReplacing();
    void restoreLeavesNoTemporaries();
    void stagedCopyRefusedLeavesTargetAsItWas();
    void contentCopyFallsBackForAPipe();
    void backupVaultSavesFirstAndMakesDistinctFolders();
    void pruningOnlyAfterSuccess();
    void backupRootIsPrivate();
    void emptyVaultHasNothingToBackup();
    void restoreKilledBetweenRenames();
    void stagingNoJournalNamesGoesAtTheLoad();
};

// Rebuilds the whole header independently and compares it byte for byte, which pins the on-disk
// format. A change to field order, byte order or a length prefix fails here even if writer and
// reader were changed together and still agree.
void TestBackup::headerIsByteExact()
{
    const VYRKey vaultKey = VaultFixture::testKey();
    const VYRKey pw(QStringLiteral("secret"));
    // The last eight bytes are zero, as in the headers that folderToFolder writes; the first eight
    // are distinct, so a swapped byte order would show.
    const QByteArray iv = QByteArray::fromHex("0102030405060708") + QByteArray(8, '\0');
    const QString name = QStringLiteral("My Vault \u00e9");
    const QByteArray got = Backup::headerBytes(iv, vaultKey, pw, name, Q_INT64_C(0x0102030405060708));

    // Check word: the magic's four little-endian bytes XOR the first keystream
    // bytes of AES(iv8 | counter 0), read back little-endian, stored big-endian.
    QByteArray counter = iv.left(8) + QByteArray(8, '\0');
    // AES-128 straight from OpenSSL: the reference for the check word.
    const QByteArray ks = Reference::aes(vaultKey.bytes.left(16), counter);
    // enc holds magic byte i XOR keystream byte i. Reading it as little-endian and storing it
    // big-endian reverses the bytes: if enc is a b c d, the header holds d c b a.
    uchar magic[4];
    qToLittleEndian<quint32>(VYRCryptoFile::Magic, magic);
    uchar enc[4];
    for (int i = 0; i < 4; ++i)
        enc[i] = uchar(magic[i] ^ uchar(ks[i]));
    const quint32 word = qFromLittleEndian<quint32>(enc);

    // encryptKey works in place, so it gets a copy and vaultKey keeps the plain bytes for the
    // check below. The later comparison also needs the wrapping to be repeatable: the same key and
    // password must give the same 128 bytes here and inside headerBytes.
    QByteArray wrapped = vaultKey.bytes;
    QCOMPARE(VYRCrypto::encryptKey(&wrapped, pw), 0);
    QVERIFY(wrapped != vaultKey.bytes);

    QByteArray expected;
    expected += be32(1);
    expected += be32(16) + iv;
    expected += be32(word);
    expected += be32(128) + wrapped;
    QByteArray utf16;
    // The name is stored as UTF-16 with the high byte first, whatever the byte order of the
    // machine: U+00E9 becomes 00 e9.
    for (QChar c : name) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xff);
    }
    // The prefix counts bytes, not characters: the ten characters of this name give 20.
    expected += be32(quint32(utf16.size())) + utf16;
    expected += QByteArray::fromHex("0102030405060708");
    QCOMPARE(got.toHex(), expected.toHex());
    // The fixed part is 4 for the version, 4 + 16 for the IV, 4 for the check word and 4 + 128 for
    // the wrapped key, 160 in all. With the 20 name bytes this header has 160 + 4 + 20 + 8 = 192.
    QCOMPARE(got.size(), 160 + 4 + utf16.size() + 8);
}

// Writes a header through a real backup and reads it back, then feeds the reader damaged ones.
// getVaultNameFromFile gives a different code for each failure: 1 for a missing backup, 2 for a
// version other than 1, 3 for a header that ends too early.
void TestBackup::headerReadsBack()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "Mine", VaultFixture::testKey());
    QVERIFY(v);
    Backup b(nullptr);
    QCOMPARE(b.folderToFolder(v->getPhysicalPath(), tmp.filePath("bk"), "Mine", 77, v->key()), 0);
    QByteArray iv;
    quint32 word = 0;
    QString name;
    // Starts out as some valid key because readHeader fills an existing object.
    VYRKey wrapped(VaultFixture::testKey());
    QCOMPARE(readHeader(tmp.filePath("bk"), &iv, &word, &name, &wrapped), 0);
    QCOMPARE(iv.size(), 16);
    QCOMPARE(iv.right(8), QByteArray(8, '\0'));
    QCOMPARE(name, QStringLiteral("Mine"));
    // A zero or false result means that the key fits the check word, hence the negation.
    QVERIFY(!Backup::checkHeaderKey(iv, word, v->key()));
    QString n2;
    QCOMPARE(Backup::getVaultNameFromFile(tmp.filePath("bk"), &n2), 0);
    QCOMPARE(n2, QStringLiteral("Mine"));
    QCOMPARE(Backup::getVaultNameFromFile(tmp.filePath("missing"), &n2), 1);
    writeFile(tmp.filePath("v2/vaultinfo.dat"), be32(2));
    QCOMPARE(Backup::getVaultNameFromFile(tmp.filePath("v2"), &n2), 2);
    // The prefix promises 16 IV bytes but just five follow, so the reader has to notice the end of
    // the file and not take the length on trust.
    writeFile(tmp.filePath("v3/vaultinfo.dat"), be32(1) + be32(16) + "short");
    QCOMPARE(Backup::getVaultNameFromFile(tmp.filePath("v3"), &n2), 3);
    QCOMPARE(readHeader(tmp.filePath("v3"), &iv, &word, &name, &wrapped), 3);
}

// The rows fit one rule: a file is copied if nothing follows its last dot, if it has no dot, or if
// exactly "dat" follows. So "x." and ".x.dat" are copied, while "x.DAT" and "x.dat.bak" are not.
// The exception is vaultinfo.dat, which a backup writes itself.
void TestBackup::copyFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("copied");
    QTest::newRow("data file") << "0123456789abcdef0123456789abcdef" << true;
    QTest::newRow("index.dat") << "index.dat" << true;
    QTest::newRow("keychain.dat") << "keychain.dat" << true;
    QTest::newRow("two dots") << "a.b.dat" << true;
    QTest::newRow("hidden") << ".hidden" << false;
    QTest::newRow("hidden dat") << ".x.dat" << true;
    QTest::newRow("vault.ico") << "vault.ico" << false;
    QTest::newRow("desktop.ini") << "desktop.ini" << false;
    QTest::newRow("sync state") << "0123456789abcdef0123456789abcdef.sync" << false;
    QTest::newRow("upper DAT") << "x.DAT" << false;
    QTest::newRow("dat then more") << "x.dat.bak" << false;
    QTest::newRow("trailing dot") << "x." << true;
    QTest::newRow("vaultinfo.dat") << "vaultinfo.dat" << false;
    QTest::newRow("index journal") << ".pending-indexes" << false;
    QTest::newRow("temporary") << ".index.dat.tmp-0123456789ab" << false;
}

// Puts one file of five bytes in a subfolder and copies the tree. The progress must come to 5 for
// skipped files too, since otherwise a bar scaled to the size of the source would never reach its
// end.
void TestBackup::copyFilter()
{
    QFETCH(QString, name);
    QFETCH(bool, copied);
    TempFolder tmp;
    QVERIFY(tmp.writeFile("src/sub/" + name, "12345"));
    Backup b(nullptr);
    QSignalSpy spy(&b, &Backup::progress);
    QCOMPARE(b.toFolder(tmp.filePath("src"), tmp.filePath("dst")), 0);
    QCOMPARE(QFileInfo::exists(tmp.path() + "/dst/sub/" + name), copied);
    qint64 sum = 0;
    for (const QList<QVariant> &args : spy)
        sum += args.at(0).toLongLong();
    QCOMPARE(sum, qint64(5));
}

// The expected total is 65536 + 200000 + 1000 = 266536: skip.txt counts although the filter leaves
// it out. The empty file adds nothing to the sum but still has to be created.
void TestBackup::progressAddsUpToTheTree()
{
    TempFolder tmp;
    QVERIFY(tmp.writeFile("src/a", pseudoRandomBytes(65536, 1)));
    QVERIFY(tmp.writeFile("src/b/c", pseudoRandomBytes(200000, 2)));
    QVERIFY(tmp.writeFile("src/b/skip.txt", pseudoRandomBytes(1000, 3)));
    QVERIFY(tmp.writeFile("src/empty", QByteArray()));
    Backup b(nullptr);
    QSignalSpy spy(&b, &Backup::progress);
    QCOMPARE(b.toFolder(tmp.filePath("src"), tmp.filePath("dst")), 0);
    qint64 sum = 0;
    for (const QList<QVariant> &args : spy)
        sum += args.at(0).toLongLong();
    QCOMPARE(sum, qint64(65536 + 200000 + 1000));
    QCOMPARE(readFile(tmp.filePath("dst/b/c")), pseudoRandomBytes(200000, 2));
    QCOMPARE(readFile(tmp.filePath("dst/a")), pseudoRandomBytes(65536, 1));
    QVERIFY(QFileInfo::exists(tmp.filePath("dst/empty")));
}

// Covers both directions. A backup writes its own header in place of a vaultinfo.dat lying in the
// vault, and a restore passes over the backup's header, so the stray file in the vault keeps its
// content.
void TestBackup::infoFileNeverCopied()
{
    TempFolder tmp;
    QVERIFY(tmp.writeFile("vault/vaultinfo.dat", "stray"));
    QVERIFY(tmp.writeFile("vault/index.dat", "i"));
    Backup b(nullptr);
    QCOMPARE(b.folderToFolder(tmp.filePath("vault"), tmp.filePath("bk"), "V", 1, VaultFixture::testKey()), 0);
    QVERIFY(readFile(tmp.filePath("bk/vaultinfo.dat")) != "stray");
    // A restore never puts a backup's header into the vault.
    const QByteArray header = readFile(tmp.filePath("bk/vaultinfo.dat"));
    QCOMPARE(b.folderToFolder(tmp.filePath("bk"), tmp.filePath("vault")), 0);
    QCOMPARE(readFile(tmp.filePath("vault/vaultinfo.dat")), QByteArray("stray"));
    QVERIFY(header.size() > 160);
}

// Folders are made even when they hold no files, and the name filter for files does not apply to
// them: ".hiddenfolder" appears, though a file named ".hidden" would be skipped.
void TestBackup::emptyFolderRecreated()
{
    TempFolder tmp;
    QVERIFY(QDir().mkpath(tmp.filePath("src/idx/ab")));
    QVERIFY(QDir().mkpath(tmp.filePath("src/.hiddenfolder")));
    Backup b(nullptr);
    QCOMPARE(b.toFolder(tmp.filePath("src"), tmp.filePath("dst")), 0);
    QVERIFY(QFileInfo(tmp.filePath("dst/idx/ab")).isDir());
    QVERIFY(QFileInfo(tmp.filePath("dst/.hiddenfolder")).isDir());
}

// A copy merges into an existing target: files of the same name are replaced, others stay. The old
// content is longer than the new, so overwriting without truncating would leave a visible tail.
void TestBackup::toFolderReplacesAndKeeps()
{
    TempFolder tmp;
    QVERIFY(tmp.writeFile("src/same", "new"));
    QVERIFY(tmp.writeFile("dst/same", "old content, longer"));
    QVERIFY(tmp.writeFile("dst/other", "keep"));
    Backup b(nullptr);
    QCOMPARE(b.toFolder(tmp.filePath("src"), tmp.filePath("dst")), 0);
    QCOMPARE(readFile(tmp.filePath("dst/same")), QByteArray("new"));
    QCOMPARE(readFile(tmp.filePath("dst/other")), QByteArray("keep"));
    QCOMPARE(QDir(tmp.filePath("dst")).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary left
}

// Links in the source are left out altogether, whether they point to a file or a folder; otherwise
// content from outside the source would end up in the copy.
void TestBackup::linksNeverFollowed()
{
    TempFolder tmp;
    QVERIFY(tmp.writeFile("outside/secret", "secret"));
    QVERIFY(tmp.writeFile("src/real", "r"));
    QVERIFY(QFile::link(tmp.filePath("outside/secret"), tmp.filePath("src/linkfile")));
    QVERIFY(QFile::link(tmp.filePath("outside"), tmp.filePath("src/linkdir")));
    Backup b(nullptr);
    QCOMPARE(b.toFolder(tmp.filePath("src"), tmp.filePath("dst")), 0);
    QVERIFY(QFileInfo::exists(tmp.filePath("dst/real")));
    QVERIFY(!QFileInfo(tmp.filePath("dst/linkfile")).exists());
    // exists() follows links and is false for a dangling one, so a link that was itself copied
    // could slip past the line above; isSymLink catches it.
    QVERIFY(!QFileInfo(tmp.filePath("dst/linkfile")).isSymLink());
    QVERIFY(!QFileInfo(tmp.filePath("dst/linkdir")).exists());
}

// A link standing where a file goes is replaced by a real file, and its destination keeps its
// bytes. Opening the existing path for writing would have changed the file outside the vault.
void TestBackup::linkInTargetNotWrittenThrough()
{
    TempFolder tmp;
    QVERIFY(tmp.writeFile("outside/victim", "untouched"));
    QVERIFY(tmp.writeFile("bk/index.dat", "restored"));
    QVERIFY(tmp.writeFile("bk/ab/0123456789abcdef0123456789abcdef", "data"));
    QVERIFY(QDir().mkpath(tmp.filePath("vault")));
    QVERIFY(QFile::link(tmp.filePath("outside/victim"), tmp.filePath("vault/index.dat")));
    Backup b(nullptr);
    QCOMPARE(b.folderToFolder(tmp.filePath("bk"), tmp.filePath("vault")), 0);
    QCOMPARE(readFile(tmp.filePath("outside/victim")), QByteArray("untouched"));
    QVERIFY(!QFileInfo(tmp.filePath("vault/index.dat")).isSymLink());
    QCOMPARE(readFile(tmp.filePath("vault/index.dat")), QByteArray("restored"));

    // A link where a folder goes: the restore fails and writes nothing through it.
    TempFolder t2;
    QVERIFY(t2.writeFile("bk/ab/0123456789abcdef0123456789abcdef", "data"));
    QVERIFY(t2.writeFile("bk/index.dat", "x"));
    QVERIFY(QDir().mkpath(t2.filePath("outside")));
    QVERIFY(QDir().mkpath(t2.filePath("vault")));
    QVERIFY(QFile::link(t2.filePath("outside"), t2.filePath("vault/ab")));
    QCOMPARE(b.folderToFolder(t2.filePath("bk"), t2.filePath("vault")), int(Backup::CopyFailed));
    QVERIFY(QDir(t2.filePath("outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // The file that could have been restored must be absent too: one bad folder stops the whole
    // restore before anything is put in place.
    QVERIFY(!QFileInfo::exists(t2.filePath("vault/index.dat")));
}

// The number n includes the backup just being made, so n - 1 older ones may stay: n = 3 keeps two
// of the five, n = 6 keeps all five. Both 1 and 0 keep none.
void TestBackup::retention_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("kept");
    // five older backups, 1 the newest
    QTest::newRow("N=3") << 3 << QStringList{"1", "2"};
    QTest::newRow("N=1") << 1 << QStringList{};
    QTest::newRow("N=0") << 0 << QStringList{};
    QTest::newRow("N=6") << 6 << QStringList{"1", "2", "3", "4", "5"};
}

// Gives five dated folders modification times that disagree with their names. With n = 3 the
// folders named 2020-01-05 and 2020-01-01 survive, being one and two days old; sorting by name
// would have kept 2020-01-05 and 2020-01-04.
void TestBackup::retention()
{
    QFETCH(int, n);
    QFETCH(QStringList, kept);
    TempFolder tmp;
    const QDateTime now = QDateTime::currentDateTime();
    // Names in another order than the times: the times decide.
    const QStringList names{"2020-01-05_00-00-00", "2020-01-01_00-00-00", "2020-01-04_00-00-00",
                            "2020-01-02_00-00-00", "2020-01-03_00-00-00"};
    // Maps the age rank used in the rows, "1" for the newest, to the folder name.
    QMap<QString, QString> byAge;
    for (int i = 0; i < names.size(); ++i) {
        const QString p = tmp.filePath("vb/" + names.at(i));
        QVERIFY(QDir().mkpath(p));
        setTime(p, now.addDays(-(i + 1)));
        byAge.insert(QString::number(i + 1), names.at(i));
    }
    // Never counted nor removed, however new.
    QVERIFY(QDir().mkpath(tmp.filePath("vb/archive/ab")));
    QVERIFY(QDir().mkpath(tmp.filePath("vb/not a backup")));
    QVERIFY(QDir().mkpath(tmp.filePath("vb/2020-01-01_00-00-00x")));
    QCOMPARE(Backup::removeBackup(tmp.filePath("vb"), n), 0);
    QStringList expected{"archive", "not a backup", "2020-01-01_00-00-00x"};
    for (const QString &k : kept)
        expected << byAge.value(k);
    expected.sort();
    // Polls rather than comparing once, so the check also holds if the deletion finishes after
    // removeBackup has returned.
    QTRY_COMPARE(QDir(tmp.filePath("vb")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), expected);
    QVERIFY(QFileInfo(tmp.filePath("vb/archive/ab")).isDir());
}

// A header that is complete and well formed except for an IV of 8 bytes instead of 16. readHeader
// answers 4, apart from the 3 of a truncated header, and both forms of checkKey turn that into 1
// without trying a key.
void TestBackup::shortIvRefused()
{
    TempFolder tmp;
    // The explicit size in QByteArray("\0A", 2) is needed because the name starts with a zero
    // byte, which would otherwise end the string.
    QByteArray bytes = be32(1) + be32(8) + QByteArray(8, 'i') + be32(0) + be32(128) + QByteArray(128, 'k')
        + be32(2) + QByteArray("\0A", 2) + QByteArray(8, '\0');
    QVERIFY(tmp.writeFile("bk/vaultinfo.dat", bytes));
    QByteArray iv;
    quint32 word;
    QString name;
    VYRKey wrapped(VaultFixture::testKey());
    QCOMPARE(readHeader(tmp.filePath("bk"), &iv, &word, &name, &wrapped), 4);
    VYRKey out(VaultFixture::testKey());
    QCOMPARE(Backup::checkKey(tmp.filePath("bk"), VaultFixture::testPasswordKey(), &out), 1);
    QCOMPARE(Backup::checkKey(tmp.filePath("bk"), VaultFixture::testPasswordKey(), VaultFixture::testKey(), &out), 1);
}

// The password form has just the wrapped key to go by, so a password changed since the backup
// fails with 3. The form with two keys succeeds if either the vault key fits or the password
// unwraps the stored one, and gives 2 when neither does.
void TestBackup::keyChecks_data()
{
    QTest::addColumn<bool>("twoKeys");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("rightVaultKey");
    QTest::addColumn<int>("result");
    // The backup was made while the password was "old".
    QTest::newRow("password form, old password") << false << "old" << false << 0;
    QTest::newRow("password form, new password") << false << "new" << false << 3;
    QTest::newRow("two keys, right vault key, wrong password") << true << "new" << true << 0;
    QTest::newRow("two keys, wrong vault key, old password") << true << "old" << false << 0;
    QTest::newRow("two keys, wrong vault key, new password") << true << "new" << false << 2;
    QTest::newRow("two keys, right vault key, old password") << true << "old" << true << 0;
}

// Makes a backup while passwordKey is "old", then asks for the key with the row's password and
// vault key. On success out must hold the real vault key; on failure it must still hold what it
// held before the call.
void TestBackup::keyChecks()
{
    QFETCH(bool, twoKeys);
    QFETCH(QString, password);
    QFETCH(bool, rightVaultKey);
    QFETCH(int, result);
    TempFolder tmp;
    QVERIFY(tmp.writeFile("vault/index.dat", "i"));
    const VYRKey vaultKey = VaultFixture::testKey();
    // passwordKey is shared by the whole program and folderToFolder reads it when it wraps the
    // key, so it is changed just around the backup and put back for the tests that follow.
    const VYRKey saved = passwordKey;
    passwordKey = VYRKey(QStringLiteral("old"));
    Backup b(nullptr);
    QCOMPARE(b.folderToFolder(tmp.filePath("vault"), tmp.filePath("bk"), "V", 1, vaultKey), 0);
    passwordKey = saved;

    const VYRKey pw(password);
    VYRKey other; // a random key: not the vault's
    VYRKey out(other);
    const int r = twoKeys ? Backup::checkKey(tmp.filePath("bk"), pw, rightVaultKey ? vaultKey : other, &out)
                          : Backup::checkKey(tmp.filePath("bk"), pw, &out);
    QCOMPARE(r, result);
    if (r == 0)
        QCOMPARE(out.bytes, vaultKey.bytes);
    else
        QCOMPARE(out.bytes, other.bytes);
}

// A backup that fails half way must not remain as a folder that looks like a usable one. The
// 300000-byte file exceeds the limit of 100000, so the copy fails after the target has been
// started.
void TestBackup::failedBackupRemovesItsFolder()
{
    TempFolder tmp;
    QVERIFY(tmp.writeFile("vault/index.dat", "i"));
    QVERIFY(tmp.writeFile("vault/ab/0123456789abcdef0123456789abcdef", pseudoRandomBytes(300000, 4)));
    Backup b(nullptr);
    int r;
    {
        // The limit holds until the end of this block, so the checks and copies after it run
        // without it.
        FileSizeLimit limit(100000);
        r = b.folderToFolder(tmp.filePath("vault"), tmp.filePath("root/bk"), "V", 1, VaultFixture::testKey());
    }
    QCOMPARE(r, int(Backup::CopyFailed));
    QVERIFY(!QFileInfo::exists(tmp.filePath("root/bk")));
    QVERIFY(QDir(tmp.filePath("root")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // Source missing.
    QCOMPARE(b.folderToFolder(tmp.filePath("none"), tmp.filePath("root/bk2"), "V", 1, VaultFixture::testKey()), 1);
    QCOMPARE(b.folderToFolder(tmp.filePath("none"), tmp.filePath("root/bk2")), 1);
}

// The file in aa fits under the limit and the one in zz does not. Were files replaced one by one
// while copying, the vault could end up with the new aa file beside an old index; the equal
// snapshots rule that out.
void TestBackup::failedRestoreLeavesTargetAsItWas()
{
    TempFolder tmp;
    QVERIFY(tmp.writeFile("bk/index.dat", "new index"));
    QVERIFY(tmp.writeFile("bk/aa/0123456789abcdef0123456789abcdef", pseudoRandomBytes(50000, 5)));
    QVERIFY(tmp.writeFile("bk/zz/fedcba9876543210fedcba9876543210", pseudoRandomBytes(300000, 6)));
    QVERIFY(tmp.writeFile("vault/index.dat", "old index"));
    QVERIFY(tmp.writeFile("vault/aa/0123456789abcdef0123456789abcdef", "old data"));
    const auto before = BackupFixture::snapshot(tmp.filePath("vault"));
    Backup b(nullptr);
    int r;
    {
        FileSizeLimit limit(100000);
        r = b.folderToFolder(tmp.filePath("bk"), tmp.filePath("vault"));
    }
    QCOMPARE(r, int(Backup::CopyFailed));
    QCOMPARE(BackupFixture::snapshot(tmp.filePath("vault")), before);
    // Without the limit it goes through.
    QCOMPARE(b.folderToFolder(tmp.filePath("bk"), tmp.filePath("vault")), 0);
    QCOMPARE(readFile(tmp.filePath("vault/index.dat")), QByteArray("new index"));
    QCOMPARE(readFile(tmp.filePath("vault/zz/fedcba9876543210fedcba9876543210")), pseudoRandomBytes(300000, 6));
}

void TestBackup::restoreOntoAFolderFailsBeforeReplacing()
{
    // A folder where the backup has a file: found while copying, so no other
    // file of the vault has been replaced yet.
    TempFolder tmp;
    QVERIFY(tmp.writeFile("bk/index.dat", "new index"));
    QVERIFY(tmp.writeFile("bk/zz/fedcba9876543210fedcba9876543210", "new data"));
    QVERIFY(tmp.writeFile("vault/index.dat", "old index"));
    // The folder holds a file, so replacing it by the backup's file of that name would lose
    // content.
    QVERIFY(tmp.writeFile("vault/zz/fedcba9876543210fedcba9876543210/inner", "kept"));
    const auto before = BackupFixture::snapshot(tmp.filePath("vault"));
    Backup b(nullptr);
    QCOMPARE(b.folderToFolder(tmp.filePath("bk"), tmp.filePath("vault")), int(Backup::CopyFailed));
    QCOMPARE(BackupFixture::snapshot(tmp.filePath("vault")), before);
}

// After a restore the vault equals the backup in names and bytes, so nothing the restore used for
// its work is left among them.
void TestBackup::restoreLeavesNoTemporaries()
{
    TempFolder tmp;
    QVERIFY(tmp.writeFile("bk/index.dat", "new index"));
    // Both %1 take the same number from 10 to 13, so i = 5 writes
    // bk/11/0123456789abcdef0123456789abcd11 and the path repeats every four turns.
    for (int i = 0; i < 40; ++i)
        QVERIFY(tmp.writeFile(QStringLiteral("bk/%1/0123456789abcdef0123456789abcd%1").arg(i % 4 + 10), pseudoRandomBytes(3000 + i, i)));
    QVERIFY(tmp.writeFile("vault/index.dat", "old index"));
    QVERIFY(tmp.writeFile("vault/10/0123456789abcdef0123456789abcd10", "old"));
    Backup b(nullptr);
    qint64 sum = 0;
    connect(&b, &Backup::progress, [&](qint64 v) { sum += v; });
    QCOMPARE(b.folderToFolder(tmp.filePath("bk"), tmp.filePath("vault")), 0);
    const auto after = BackupFixture::snapshot(tmp.filePath("vault"));
    QCOMPARE(after, BackupFixture::snapshot(tmp.filePath("bk")));
    qint64 expected = 0;
    for (const QByteArray &bytes : after)
        expected += bytes.size();
    // Each byte is reported once: moving the staged files into place must not add to the progress
    // that copying them already gave.
    QCOMPARE(sum, expected);
}

// The restore copies into a hidden staging folder inside the target; the
// check sees the whole copy there, and a refusal leaves the target as it
// was: not a file replaced, not a folder made, no staging folder left.
void TestBackup::stagedCopyRefusedLeavesTargetAsItWas()
{
    TempFolder tmp;
    QVERIFY(tmp.writeFile("bk/index.dat", "new index"));
    QVERIFY(tmp.writeFile("bk/zz/fedcba9876543210fedcba9876543210", "new data"));
    QVERIFY(tmp.writeFile("vault/index.dat", "old index"));
    // left by a restore that was cut off
    QVERIFY(tmp.writeFile("vault/.restore-0123456789abcdef0123456789abcdef/index.dat", "stale"));
    const QString vault = tmp.filePath("vault");
    Backup b(nullptr);
    QString seen;
    QMap<QString, QByteArray> staged;
    // Records what the check is shown, then refuses. The snapshot has to be taken inside the call,
    // because the staging folder is gone by the time folderToFolder returns.
    auto refuse = [&](const QString &staging) {
        seen = staging;
        staged = BackupFixture::snapshot(staging);
        return false;
    };
    QCOMPARE(b.folderToFolder(tmp.filePath("bk"), vault, refuse), int(Backup::NotAccepted));
    // The staging folder lies directly in the vault and so normally on the same filesystem, which
    // is what lets its files be moved into place by rename.
    QCOMPARE(QFileInfo(seen).absolutePath(), vault);
    QVERIFY2(RandomName::matches(QFileInfo(seen).fileName(), ".restore-", 32, RandomName::Hex), qPrintable(seen));
    QCOMPARE(staged, BackupFixture::snapshot(tmp.filePath("bk")));
    // The list includes hidden entries, so it proves that this restore's staging folder is gone,
    // that the stale one is gone as well, and that no zz folder was made.
    QCOMPARE(QDir(vault).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"index.dat"});
    QCOMPARE(readFile(vault + "/index.dat"), QByteArray("old index"));

    QCOMPARE(b.folderToFolder(tmp.filePath("bk"), vault, [](const QString &) { return true; }), 0);
    QCOMPARE(QDir(vault).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"index.dat", "zz"}));
    QCOMPARE(BackupFixture::snapshot(vault), BackupFixture::snapshot(tmp.filePath("bk")));
}

// A pipe has no length and can't be seeked, so copyContents has to manage with plain reads and
// writes. The data must arrive whole and the progress must add up to its 20000 bytes.
void TestBackup::contentCopyFallsBackForAPipe()
{
    int fds[2];
    QCOMPARE(::pipe(fds), 0);
    const QByteArray data = pseudoRandomBytes(20000, 9);
    // Writing everything before anyone reads works because 20000 bytes fit into a pipe's usual
    // buffer; much more would block here for good. The write end is closed next, as the reader
    // would otherwise never see the end of the data.
    QCOMPARE(::write(fds[1], data.constData(), size_t(data.size())), ssize_t(data.size()));
    ::close(fds[1]);
    TempFolder tmp;
    QFile out(tmp.filePath("out"));
    // Unbuffered, since copyContents writes to the descriptor directly, past any buffer of QFile.
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    qint64 sum = 0;
    // Starts as true so that the check below shows copyContents clearing it.
    bool failedWrite = true;
    QVERIFY(FileCopy::copyContents(fds[0], out.handle(), [&](qint64 n) { sum += n; }, &failedWrite));
    QVERIFY(!failedWrite);
    ::close(fds[0]);
    out.close();
    QCOMPARE(sum, qint64(data.size()));
    QCOMPARE(readFile(tmp.filePath("out")), data);
}

// backupVault saves pending changes before it copies, so a file added a moment ago is in the
// backup. Two backups in quick succession, likely within the same second, still get different
// folders, and both names must pass isDatedFolderName or pruning would ignore them.
void TestBackup::backupVaultSavesFirstAndMakesDistinctFolders()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey());
    QVERIFY(v);
    BackupFixture::addFile(v, "/docs/a.txt", "hello");
    QVERIFY(v->isModified()); // not saved yet
    Backup b(nullptr);
    QString first, second;
    QCOMPARE(b.backupVault(v, tmp.filePath("root"), false, 5, 100, &first), 0);
    QCOMPARE(b.backupVault(v, tmp.filePath("root"), false, 5, 100, &second), 0);
    QVERIFY(first != second);
    QVERIFY(Backup::isDatedFolderName(QFileInfo(first).fileName()));
    QVERIFY(Backup::isDatedFolderName(QFileInfo(second).fileName()));
    QCOMPARE(QFileInfo(first).absolutePath(), Backup::vaultBackupFolder(tmp.filePath("root"), v->getId()));
    QCOMPARE(QFileInfo(first).absolutePath().section('/', -1).size(), 38);

    // The backup holds the change made before it: open it as a vault.
    VYRFileSystem root2;
    // Starts at a value other than 0, so that the 0 below has to come from the load.
    int lr = -2;
    VYRVault *copy = VaultFixture::openVault(&root2, first, v->key(), &lr);
    QCOMPARE(lr, 0);
    VaultFixture::loadAll(copy);
    QVERIFY(copy->findItem("/docs/a.txt"));
    QCOMPARE(BackupFixture::plainContent(copy, static_cast<VYRFile *>(copy->findItem("/docs/a.txt"))),
             QByteArray("hello"));
    // The output key may be null when the caller just wants to know whether the backup can be
    // opened.
    QVERIFY(Backup::checkKey(first, passwordKey, v->key(), nullptr) == 0);
}

// Old backups may be removed once the new one is complete, not before: a failed run with n = 1
// would otherwise leave the user with none. The second run uses n = 2, so the new backup and the
// newest old one stay, and "archive" is left alone.
void TestBackup::pruningOnlyAfterSuccess()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey());
    QVERIFY(v);
    BackupFixture::addFile(v, "/big", pseudoRandomBytes(300000, 7));
    // Saved before the limit applies, so that it is the copying of the 300000 bytes that fails and
    // not the saving of the vault.
    QCOMPARE(v->save(), 0);
    const QString vb = Backup::vaultBackupFolder(tmp.filePath("root"), v->getId());
    QVERIFY(QDir().mkpath(vb + "/2020-01-01_00-00-00"));
    QVERIFY(QDir().mkpath(vb + "/2020-01-02_00-00-00"));
    QVERIFY(QDir().mkpath(vb + "/archive"));
    setTime(vb + "/2020-01-01_00-00-00", QDateTime::currentDateTime().addDays(-2));
    setTime(vb + "/2020-01-02_00-00-00", QDateTime::currentDateTime().addDays(-1));
    Backup b(nullptr);
    int r;
    {
        FileSizeLimit limit(100000);
        r = b.backupVault(v, tmp.filePath("root"), true, 1, 0);
    }
    QCOMPARE(r, int(Backup::CopyFailed));
    // Gives a deletion running in the background time to show itself; without the pause the
    // comparison could pass too early.
    QTest::qWait(50);
    QStringList all{"2020-01-01_00-00-00", "2020-01-02_00-00-00", "archive"};
    QCOMPARE(QDir(vb).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), all);

    QString made;
    QCOMPARE(b.backupVault(v, tmp.filePath("root"), true, 2, 0, &made), 0);
    QStringList expected{"2020-01-02_00-00-00", QFileInfo(made).fileName(), "archive"};
    expected.sort();
    QTRY_COMPARE(QDir(vb).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), expected);
}

// The backup root must be accessible to its owner alone, whether backupVault creates it, here with
// a missing parent folder, or finds it with wider permissions.
void TestBackup::backupRootIsPrivate()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey());
    QVERIFY(v);
    BackupFixture::addFile(v, "/f", "x");
    Backup b(nullptr);
    QCOMPARE(b.backupVault(v, tmp.filePath("new/root"), false, 1, 0), 0);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(tmp.filePath("new/root")).constData(), &st), 0);
    // The mask drops the file type bits that st_mode carries besides the permissions.
    QCOMPARE(int(st.st_mode & 0777), 0700);
    // An existing root that others can read is made private too.
    QVERIFY(QDir().mkpath(tmp.filePath("open")));
    ::chmod(QFile::encodeName(tmp.filePath("open")).constData(), 0755);
    QCOMPARE(b.backupVault(v, tmp.filePath("open"), false, 1, 0), 0);
    QCOMPARE(::stat(QFile::encodeName(tmp.filePath("open")).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);
    // A link as the root is refused.
    QVERIFY(QFile::link(tmp.filePath("open"), tmp.filePath("linkroot")));
    // The link leads to a folder that was accepted a moment ago, so being a link is the one reason
    // left to refuse it.
    QCOMPARE(b.backupVault(v, tmp.filePath("linkroot"), false, 1, 0), int(Backup::NoBackupFolder));
}

// A vault without items and a null vault have separate results, so a caller can tell "nothing to
// do" from a missing source.
void TestBackup::emptyVaultHasNothingToBackup()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey());
    QVERIFY(v);
    Backup b(nullptr);
    QCOMPARE(b.backupVault(v, tmp.filePath("root"), false, 1, 0), int(Backup::NothingToBackup));
    QCOMPARE(b.backupVault(nullptr, tmp.filePath("root"), false, 1, 0), int(Backup::SourceMissing));
}

namespace {
// The whole tree of the vault in a folder, as a new start loads it.
QStringList loadedTree(const QString &folder)
{
    VYRFileSystem root;
    int r = -1;
    VYRVault *v = VaultFixture::openVault(&root, folder, VaultFixture::testKey(), &r);
    if (r != 0)
        return {QStringLiteral("load failed %1").arg(r)};
    QStringList out;
    VaultFixture::dump(v, &out);
    for (VYRItem *i : v->getChildren())
        if (auto *f = qobject_cast<VYRFile *>(i))
            out << QString::fromUtf8(BackupFixture::plainContent(v, f));
    return out;
}

// Lists the journal and any staging folders directly in the folder. Hidden entries must be
// included, as staging names begin with a dot.
QStringList restoreLeftovers(const QString &folder)
{
    QStringList out;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (RestoreJournal::isStagingName(name) || name == RestoreJournal::journalName())
            out << name;
    return out;
}
} // namespace

// A restore killed once its journal is in place, before the first file's
// rename or between any two: the next load finds the backup's vault, whole
// (never some indexes of the one and some of the other), and nothing of the
// restore left over.
void TestBackup::restoreKilledBetweenRenames()
{
    TempFolder tmp;
    const QString pristine = tmp.filePath("pristine");
    QStringList backupTree;
    QStringList oldTree;
    {
        VYRFileSystem root;
        VYRVault *v = VaultFixture::createVault(&root, pristine, "V", VaultFixture::testKey(), 2, 3);
        QVERIFY(v);
        BackupFixture::addFile(v, "/a.txt", "a as backed up");
        BackupFixture::addFile(v, "/Docs/b.txt", "b as backed up");
        BackupFixture::addFile(v, "/Docs/Deep/c.txt", pseudoRandomBytes(5000, 1));
        // Saved first because folderToFolder copies the files on disk and knows nothing of changes
        // held in memory.
        QCOMPARE(v->save(), 0);
        Backup b(nullptr);
        QCOMPARE(b.folderToFolder(pristine, tmp.filePath("bk"), "V", 1, v->key()), 0);
        backupTree = loadedTree(pristine);
        // From here on the vault moves away from the backup by removals and additions, so a mix of
        // the two states would match neither tree.
        QVERIFY(v->removeItem("Docs"));
        QVERIFY(v->removeItem("a.txt"));
        BackupFixture::addFile(v, "/a2.txt", "a changed since");
        BackupFixture::addFile(v, "/New/d.txt", "d new since");
        QCOMPARE(v->save(), 0);
    }
    oldTree = loadedTree(pristine);
    QVERIFY(oldTree != backupTree);

    int stops = 0;
    // The helper is told at which rename to stop, and each round uses one more and a fresh copy of
    // the vault. The loop has no upper bound of its own: it ends when the restore has fewer
    // renames than the number asked for and the helper prints "done 0".
    for (int stop = 1;; ++stop) {
        const QString vault = tmp.filePath(QStringLiteral("run%1").arg(stop));
        QVERIFY(VaultFixture::copyFolder(pristine, vault));
        QProcess child;
        // The helper's errors go to the test's own output, which leaves standard output for the
        // one line that is read below.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(VYR_RESTORE_HELPER, {tmp.filePath("bk"), vault, QString::number(stop)});
        QVERIFY(child.waitForStarted());
        QByteArray out;
        // Output may arrive in pieces, so it is collected up to the newline. If none comes within
        // a minute, the comparison below fails instead of hanging.
        while (!out.contains('\n') && child.waitForReadyRead(60000))
            out += child.readAll();
        if (out.startsWith("done")) {
            QCOMPARE(out.trimmed(), QByteArray("done 0"));
            QVERIFY(child.waitForFinished());
            QCOMPARE(loadedTree(vault), backupTree);
            break;
        }
        QCOMPARE(out.trimmed(), QByteArray("stopped ") + QByteArray::number(stop));
        // The helper is killed outright and gets no chance to tidy up, much as in a power cut or
        // crash.
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Has to come before loadedTree, since that load finishes the journal and removes it.
        QVERIFY(restoreLeftovers(vault).contains(RestoreJournal::journalName()));
        QVERIFY2(loadedTree(vault) == backupTree, qPrintable(QStringLiteral("killed after rename %1").arg(stop)));
        QCOMPARE(restoreLeftovers(vault), QStringList());
        ++stops;
    }
    // the journal, the files of the tree, the key file and index.dat
    QVERIFY2(stops > 8, qPrintable(QString::number(stops)));
}

// A restore killed while it copied (before its journal) leaves its staging
// folder beside the vault's files: the next load removes it and the vault
// is the one from before. A staging folder that a journal names stays until
// that journal is finished.
void TestBackup::stagingNoJournalNamesGoesAtTheLoad()
{
    TempFolder tmp;
    const QString folder = tmp.filePath("vault");
    {
        VYRFileSystem root;
        VYRVault *v = VaultFixture::createVault(&root, folder, "V", VaultFixture::testKey(), 2, 3);
        QVERIFY(v);
        BackupFixture::addFile(v, "/a.txt", "a");
        QCOMPARE(v->save(), 0);
    }
    const QStringList before = loadedTree(folder);
    // Has the form the restore itself uses, ".restore-" and 32 hex digits; the load goes by that
    // name when it decides what to remove.
    const QString staging = folder + "/.restore-" + FileUtils::uuidToHex(QUuid::createUuid());
    QVERIFY(writeFile(staging + "/index.dat", "half a restore"));
    QVERIFY(writeFile(staging + "/idx/0123456789abcdef0123456789abcdef", "an index"));
    // not the program's: other names stay
    QVERIFY(QDir().mkpath(folder + "/.restore-other"));
    // The load inside loadedTree does the clearing, so the two checks on the folders must follow
    // it.
    QCOMPARE(loadedTree(folder), before);
    QVERIFY(!QFileInfo::exists(staging));
    QVERIFY(QFileInfo::exists(folder + "/.restore-other"));
}

// Supplies main() with an application object for the event loop that the waiting checks use. The
// moc output is included below because a class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
