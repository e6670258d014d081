/*
 * Checks that a vault's tree comes back from disk as it was saved, that names, sorting and path
 * lookups keep to their rules, and that failed loads and saves leave files and change marks as
 * they were. The usual path is to build a vault in a temporary folder with createVault, change it
 * through the tree's own methods, save, and then look at raw file bytes or at the tree. Where the
 * stored result matters, a second VYRFileSystem opens the same folder: it shares no loaded items
 * with the first, so what it shows was read from disk. Removals and other background work are
 * awaited with drainPool before files are checked or the temporary folder goes. The fixture tests
 * work on copies of stored vaults, which writeFixtures makes anew when an environment variable
 * asks for it.
 */
#include "filework.h"
#include "jobdriver.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "fileutils.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrindexfile.h"

#include <QDataStream>
#include <QDirIterator>
#include <QThreadPool>
#include <QtEndian>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>
#include <sys/resource.h>

using namespace VaultFixture;

namespace {
QByteArray fileBytes(const QString &path)
{
    return TestSupport::readFile(path);
}

// Every file of a folder tree with its content, to show that nothing changed.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> out;
    // Hidden files count too, so a left-over dot file shows up as a difference. Folders are not
    // recorded, so an empty one that appears or goes is not noticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        // The key is the path below the folder with its leading slash, such as "/index.dat".
        // Callers look up and remove entries in this form.
        out.insert(p.mid(folder.size()), fileBytes(p));
    }
    return out;
}

// Both paths come without a slash at the end: what follows "from" in each path is appended to "to"
// as it stands, so "/idx/x" keeps its place below the new root. Empty folders are not copied.
void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        TestSupport::writeFile(to + p.mid(from.size()), fileBytes(p));
    }
}

// The stream is fixed to the Qt 5.7 format because the encoding of types such as dates depends on
// the stream version. The result holds the records alone; callers hand it to VYRIndexFile::write
// together with a key, a cipher and a tag.
QByteArray records(const std::function<void(QDataStream &)> &fill)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_7);
    fill(out);
    return bytes;
}

// The order of the fields is the record's layout: type, parent path, name, id, two 64-bit numbers,
// two dates and, from version 3 on, one more 32-bit number. Nothing separates the records, so a
// field too many or too few would shift all that follows.
void writeRecord(QDataStream &out, qint32 type, const QString &parent, const QString &name, unsigned version)
{
    const QDateTime d(QDate(2022, 3, 4), QTime(5, 6, 7));
    // The id is new on each call, so writing the same fixture again gives other bytes.
    out << type << parent << name << QUuid::createUuid() << qint64(10) << qint64(522) << d << d;
    if (version >= 3)
        out << qint32(0);
}

// Below version 3 a container's hash is not stored: it is computed from
// what the container holds when asked, so it is left out of comparisons.
QStringList storedView(QStringList lines, unsigned version)
{
    if (version < 3) {
        for (QString &l : lines) {
            // A line of type 2, however far it is indented, loses its last field: "2|F|x|99"
            // becomes "2|F|x". Lines of other types keep all their fields.
            if (l.trimmed().startsWith(QLatin1String("2|")))
                l = l.section(QLatin1Char('|'), 0, -2);
        }
    }
    return lines;
}

// Tests call this before they look for files that should be gone, and at their end, so that no
// worker still uses a vault whose root and folder are about to be destroyed. Waiting for FileWork
// first would miss what a pool job hands to it later.
void drainPool()
{
    QThreadPool::globalInstance()->waitForDone();
    // what the saves left to remove goes after them
    FileWork::waitForDone();
}

// How often the calling thread has gone to sleep (blocked or slept) so far:
// a count of waits that does not depend on the machine's speed or load.
long sleepsOfThisThread()
{
    // RUSAGE_THREAD limits the figures to the calling thread. ru_nvcsw counts the voluntary
    // context switches, where the thread gave up the processor itself; being pushed off it by
    // others is counted in a separate field.
    rusage u;
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw;
}
} // namespace

// Each test that builds a vault makes its own temporary folder, so the tests can run singly and in
// any order. A slot whose name ends in _data fills the table for the slot of the same name, which
// Qt Test then runs once for each row.
class TestVaultStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newVaultFiles();
    void roundTrip_data();
    void roundTrip();
    void folderIndexLayout_data();
    void folderIndexLayout();
    void namesAndRemoval();
    void lookupByName_data();
    void lookupByName();
    void namesTheLoaderRefuses_data();
    void namesTheLoaderRefuses();
    void sorting();
    void sortMatchesPairwiseRule_data();
    void sortMatchesPairwiseRule();
    void sortDatesBySeconds_data();
    void sortDatesBySeconds();
    void reloadKeepsEqualChildren();
    void cleanParentSavesModifiedChild();
    void pathWalk();
    void committedFixtures_data();
    void committedFixtures();
    void brokenFixtures_data();
    void brokenFixtures();
    void upgradeToVersion3();
    void halfUpgradedVaultLoads();
    void failedLoadIsNeverSavedOver();
    void failedSaveKeepsChanges();
    void removedNewFileDoesNotStopSaves();
    void failedIndexWritesDoNotWait_data();
    void failedIndexWritesDoNotWait();
    void payloadGuards();

private:
    // Not a slot, so Qt Test does not run it as a test; initTestCase calls it on demand.
    void writeFixtures(const QString &root);
};

void TestVaultStore::initTestCase()
{
    // Qt Test calls initTestCase before the other slots, so rewritten fixtures are already in
    // place when the fixture tests of the same run read them. Being set is enough: a variable with
    // an empty value counts as well.
    if (qEnvironmentVariableIsSet("VYR_WRITE_FIXTURES"))
        writeFixtures(TestSupport::dataPath(QStringLiteral("vault")));
}

// There is no save() here: createVault alone must leave the version, index and key files complete
// on disk.
void TestVaultStore::newVaultFiles()
{
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = createVault(&root, tmp.path() + QStringLiteral("/V"), QStringLiteral("MyVault"), testKey());
    QVERIFY(v);
    const QByteArray version = fileBytes(tmp.path() + QStringLiteral("/V/version.dat"));
    // The version is a big-endian number and the 16 bytes after it are the vault's id in RFC 4122
    // order. The numbers at the start of the index are little-endian, so each file is read in its
    // own byte order.
    QCOMPARE(version.left(4), QByteArray::fromHex("00000003"));
    QCOMPARE(version.mid(4, 16), v->getId().toRfc4122());
    const QByteArray index = fileBytes(v->getIndexFileName());
    QCOMPARE(qFromLittleEndian<quint32>(index.constData()), VYRCryptoFile::Magic);
    QCOMPARE(qFromLittleEndian<quint32>(index.constData() + 4), 3u); // tag
    QCOMPARE(qFromLittleEndian<quint32>(index.constData() + 8), 4u); // cipher id
    QCOMPARE(fileBytes(v->getKeyChainFileName()).size(), 140);
    // the key file holds the vault key wrapped with the password key
    VYRKeyChain chain(v->getKeyChainFileName());
    VYRKey stored;
    QCOMPARE(chain.getKey(QString(), stored), 0);
    // decryptKey works in place: stored.bytes holds the wrapped key before this call and has to
    // equal the vault key after it.
    VYRCrypto::decryptKey(&stored.bytes, testPasswordKey());
    QCOMPARE(stored.bytes, testKey().bytes);
    // the payload is one compressed byte array
    int cipher = 4;
    quint32 tag = 0;
    QByteArray recs;
    QCOMPARE(VYRIndexFile::read(v->getIndexFileName(), QString(), testKey(), &cipher, &tag, &recs), 0);
    // No stream version is set, as the integer and the string read here are encoded alike in all
    // Qt 5 stream versions. The dates that follow them are not read.
    QDataStream in(recs);
    qint32 type;
    QString name;
    in >> type >> name;
    QCOMPARE(name, QStringLiteral("MyVault"));
    // no temporary files are left behind
    for (const QString &f : QDir(tmp.path() + QStringLiteral("/V")).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(!f.contains(QLatin1String("tmp")), qPrintable(f));
}

void TestVaultStore::roundTrip_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::addColumn<int>("cipher");
    QTest::newRow("v3 AES1024") << 3u << 4;
    QTest::newRow("v3 AES128") << 3u << 1;
    QTest::newRow("v2 AES256") << 2u << 2;
}

// Built, renamed, sorted, removed, saved, unloaded and loaded back: every
// item, id, size, date and hash equal.
void TestVaultStore::roundTrip()
{
    QFETCH(unsigned, version);
    QFETCH(int, cipher);
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    const QString folder = tmp.path() + QStringLiteral("/V");
    VYRVault *v = createVault(&root, folder, QStringLiteral("V"), testKey(), cipher, version);
    QVERIFY(v);
    buildTree(v, 40, 6, 7);
    VYRItemContainer *f3 = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/Folder 3")));
    QVERIFY(f3);
    v->renameItem(QStringLiteral("Folder 0"), QStringLiteral("Renamed"));
    f3->sortChildren(0, 1);
    // removeItem ignores case, so this takes the item named "Folder 6".
    QVERIFY(v->removeItem(QStringLiteral("folder 6")));
    VYRFolder *deep = f3->addFolder(QStringLiteral("deep"));
    deep->addFolder(QStringLiteral("deeper"))->addEmptyFile()->setName_imp(QStringLiteral("leaf"));
    QVERIFY(v->isModified());
    QCOMPARE(v->save(), 0);
    QVERIFY(!v->isModified());
    const QStringList before = dumpTree(v);
    // A lower bound on the size, since comparing two nearly empty dumps would succeed without
    // showing anything.
    QVERIFY(before.size() > 200);
    // unload() drops the children, which the next two checks confirm, so the load after it has to
    // build the tree from the files.
    v->unload();
    QVERIFY(!v->isLoaded());
    QCOMPARE(v->getChildren().size(), 0);
    QCOMPARE(v->load(), 0);
    // Both sides of each comparison go through storedView with the same version, so for version 2
    // the container hashes are cut from both.
    auto stored = [version](const QStringList &lines) { return storedView(lines, version); };
    QCOMPARE(stored(dumpTree(v)), stored(before));
    // a second object on the same folder sees the same tree
    VYRFileSystem root2;
    int r = -1;
    VYRVault *w = openVault(&root2, folder, testKey(), &r, cipher);
    QCOMPARE(r, 0);
    QCOMPARE(w->getFormatVersion(false), version);
    QCOMPARE(stored(dumpTree(w)), stored(before));
    QCOMPARE(w->getId(), v->getId());
    drainPool();
}

void TestVaultStore::folderIndexLayout_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::newRow("v3") << 3u;
    QTest::newRow("v2") << 2u;
}

void TestVaultStore::folderIndexLayout()
{
    QFETCH(unsigned, version);
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = createVault(&root, tmp.path() + QStringLiteral("/V"), QStringLiteral("V"), testKey(), 3, version);
    QVERIFY(v);
    VYRFolder *folder = v->addFolder(QStringLiteral("Folder"));
    VYRFolder *sub = folder->addFolder(QStringLiteral("Sub"));
    sub->addEmptyFile();
    QCOMPARE(v->save(), 0);
    const QString hex = FileUtils::uuidToHex(sub->getId());
    // Version 3 puts all folder indexes side by side in "idx". Version 2 spreads them over folders
    // named after the first two hex digits of the id: an id that begins with 3f lies at
    // "3f/3f...".
    const QString expected = tmp.path() + QStringLiteral("/V/") + (version >= 3 ? QStringLiteral("idx") : hex.left(2))
        + QLatin1Char('/') + hex;
    QCOMPARE(sub->getIndexFilePhysicalName(false), expected);
    QVERIFY(QFileInfo::exists(expected));
    QDateTime time;
    QString name;
    int cipher = 0;
    VYRKey k = testKey();
    QCOMPARE(VYRCrypto::readFileHeader(expected, &time, &name, &cipher, &k), 0);
    // The header names the folder by its path within the vault, with a slash at both ends. The
    // records name their parent from the vault's name on and without a closing slash:
    // "/Folder/Sub/" here, "V/Folder/Sub" below.
    QCOMPARE(name, QStringLiteral("/Folder/Sub/"));
    QCOMPARE(cipher, 3);
    const QByteArray bytes = fileBytes(expected);
    // A folder index has a 512-byte header before the encrypted part, so the magic and the tag
    // stand at 512 and 516. In the vault's own index they stand at 0 and 4.
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 512), VYRCryptoFile::Magic);
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 516), version);
    // the payload, deciphered: compressed from version 3 on
    VYRCryptoFile file(expected);
    int c = 3;
    quint32 tag = 0;
    QCOMPARE(file.open(QIODevice::ReadOnly, &c, &k, &tag, QStringLiteral("Load header")), 0);
    const QByteArray payload = file.readAll();
    QByteArray recs;
    if (version >= 3) {
        // The compressed form is a byte array as QDataStream writes it: a big-endian length and
        // then that many bytes, so a payload of 104 bytes begins with 100. qUncompress must get
        // only what follows the length, since it expects a size field of its own first.
        QCOMPARE(qFromBigEndian<quint32>(payload.constData()), quint32(payload.size() - 4));
        recs = qUncompress(payload.mid(4));
    } else {
        recs = payload;
    }
    QDataStream in(recs);
    qint32 type;
    QString parent;
    in >> type >> parent;
    // Sub holds one file, so the first record is that file's, with type 1.
    QCOMPARE(type, 1);
    QCOMPARE(parent, QStringLiteral("V/Folder/Sub"));
    drainPool();
}

void TestVaultStore::lookupByName_data()
{
    QTest::addColumn<QStringList>("children"); // in the folder's order
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("found"); // index into children, -1 for none
    QTest::newRow("exact") << QStringList{"a.txt", "readme.txt"} << "readme.txt" << 1;
    // The match in other case stands first, so a lookup that stopped at the first name equal but
    // for case would return 0 instead of 1.
    QTest::newRow("exact after one in other case") << QStringList{"README.txt", "readme.txt"} << "readme.txt" << 1;
    QTest::newRow("exact before one in other case") << QStringList{"readme.txt", "README.txt"} << "readme.txt" << 0;
    QTest::newRow("other case only") << QStringList{"x.bin", "ReadMe.TXT"} << "readme.txt" << 1;
    QTest::newRow("first of two in other case") << QStringList{"READme.txt", "readME.txt"} << "readme.txt" << 0;
    QTest::newRow("last letter differs") << QStringList{"readme.txz"} << "readme.txt" << -1;
    QTest::newRow("longer") << QStringList{"readme.txt"} << "readme.tx" << -1;
    // '@' (0x40) and '`' (0x60) differ in the same bit, 0x20, as 'A' and 'a' do, so a comparison
    // that merely masked this bit would take them for one letter. '[' (0x5B) and '{' (0x7B) in the
    // next row are such a pair too.
    QTest::newRow("signs one bit apart are not case") << QStringList{"a@b", "a[b", "a^b"} << "a`b" << -1;
    QTest::newRow("brackets are not case") << QStringList{"a[b]"} << "a{b}" << -1;
    // Case has to be folded beyond ASCII as well, but folding must not drop the accent: in the
    // next row "a" and "ä" stay different letters.
    QTest::newRow("other case beyond ASCII") << QStringList{"ÄPFEL.txt"} << "äpfel.txt" << 0;
    QTest::newRow("ASCII against beyond") << QStringList{"apfel.txt"} << "äpfel.txt" << -1;
}

// The lookup a move, an add and a rename make for every item: the exact
// name first, else a name that differs only in case.
void TestVaultStore::lookupByName()
{
    QFETCH(QStringList, children);
    QFETCH(QString, name);
    QFETCH(int, found);
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = createVault(&root, tmp.path() + QStringLiteral("/V"), QStringLiteral("V"), testKey());
    QVERIFY(v);
    QList<VYRItem *> items;
    for (const QString &child : children) {
        VYRFile *f = v->addEmptyFile();
        // setName_imp lets two names that differ only in case stand side by side. renameItem would
        // refuse the second as a duplicate, and the rows with two such names could not be set up.
        f->setName_imp(child);
        items << f;
    }
    // The pointers are compared, not the names, so the check tells which of two candidates was
    // chosen.
    QCOMPARE(v->childByName(name), found < 0 ? nullptr : items.at(found));
}

void TestVaultStore::namesAndRemoval()
{
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = createVault(&root, tmp.path() + QStringLiteral("/V"), QStringLiteral("V"), testKey());
    QVERIFY(v);
    v->addFolder(QStringLiteral("docs"));
    // A taken name gets a number instead of an error, and it counts as taken in other case too:
    // "Docs" meets "docs" and becomes "Docs_1", the next one "Docs_2". A caller must therefore ask
    // the returned folder for its name.
    QCOMPARE(v->addFolder(QStringLiteral("Docs"))->getName(), QStringLiteral("Docs_1"));
    QCOMPARE(v->addFolder(QStringLiteral("Docs"))->getName(), QStringLiteral("Docs_2"));
    VYRFile *a = v->addEmptyFile();
    a->setName_imp(QStringLiteral("a.txt"));
    VYRFile *r = v->addEmptyFile();
    r->setName_imp(QStringLiteral("readme.txt"));
    // A new name that differs from the item's own only in case leaves the name as it was and is
    // not treated as a duplicate.
    v->renameItem(QStringLiteral("a.txt"), QStringLiteral("A.TXT"));
    QCOMPARE(a->getName(), QStringLiteral("a.txt"));
    try {
        // Here the name equal but for case belongs to another item, so the rename throws.
        v->renameItem(QStringLiteral("a.txt"), QStringLiteral("README.txt"));
        QFAIL("duplicate accepted");
    } catch (const VYRException &e) {
        QCOMPARE(e.message(), QStringLiteral("Duplicate item name."));
    }
    v->renameItem(QStringLiteral("missing"), QStringLiteral("x")); // logged only
    // deleteChild does not find the name in other case and removes nothing. removeItem, called
    // with the same text below, does find it.
    v->deleteChild(QStringLiteral("README.TXT"));
    QVERIFY(v->hasChild(QStringLiteral("readme.txt")));
    QVERIFY(v->removeItem(QStringLiteral("README.TXT")));
    QVERIFY(!v->hasChild(QStringLiteral("readme.txt")));
    // a removed folder's index file goes with it, once the index that no
    // longer lists the folder is saved
    VYRFolder *gone = v->addFolder(QStringLiteral("gone"));
    gone->addEmptyFile();
    QCOMPARE(v->save(), 0);
    // The path is read while the folder is still in the tree; the checks after the removal go by
    // the file alone.
    const QString index = gone->getIndexFilePhysicalName(false);
    QVERIFY(QFileInfo::exists(index));
    QVERIFY(v->removeItem(QStringLiteral("GONE")));
    // Without this wait, a removal that is merely late would look like a file that was kept. The
    // index has to stay until the save, because the vault index on disk still lists the folder
    // until then.
    drainPool();
    QVERIFY(QFileInfo::exists(index));
    QCOMPARE(v->save(), 0);
    drainPool();
    QVERIFY(!QFileInfo::exists(index));
    QVERIFY(!v->getWatchedIndexPaths().contains(index));
    drainPool();
}

void TestVaultStore::namesTheLoaderRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("storable");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow(".") << QStringLiteral(".") << false;
    QTest::newRow("..") << QStringLiteral("..") << false;
    QTest::newRow("slash") << QStringLiteral("a/b") << false;
    // The length is given because the conversion would otherwise end at the NUL and leave just
    // "a".
    QTest::newRow("NUL") << QString::fromUtf16(u"a\u0000b", 3) << false;
    // The exact names "." and ".." are refused, not dots as such, so three dots and a leading dot
    // are fine. Of the two slashes only the forward one is refused, since it separates the parts
    // of a path.
    QTest::newRow("dots and more") << QStringLiteral("...") << true;
    QTest::newRow("hidden") << QStringLiteral(".hidden") << true;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << true;
}

// A name set by rename, a new folder or a vault rename follows the loader's
// rule: what it would refuse is refused when set, so no save can make the
// vault or a folder unloadable; what it takes survives a save and a load.
void TestVaultStore::namesTheLoaderRefuses()
{
    QFETCH(QString, name);
    QFETCH(bool, storable);
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    {
        // The first root lives in a block of its own: it is gone before the folder is opened
        // again, and the checks after the block see nothing but what was saved.
        VYRFileSystem root;
        VYRVault *v = createVault(&root, folder, QStringLiteral("V"), testKey());
        QVERIFY(v);
        VYRFolder *sub = v->addFolder(QStringLiteral("sub"));
        VYRFile *f = sub->addEmptyFile();
        f->setName_imp(QStringLiteral("f.txt"));
        // Gives the exception's message, or a null string when the change went through, so one
        // comparison with "refused" serves the rows that must fail and those that must work.
        auto attempt = [](const std::function<void()> &change) {
            try {
                change();
            } catch (const VYRException &e) {
                return e.message();
            }
            return QString();
        };
        const QString refused = storable ? QString() : QStringLiteral("Invalid item name.");
        QCOMPARE(attempt([&] { sub->renameItem(QStringLiteral("f.txt"), name); }), refused);
        QCOMPARE(f->getName(), storable ? name : QStringLiteral("f.txt"));
        VYRFolder *other = v->addFolder(QStringLiteral("other"));
        QCOMPARE(attempt([&] { other->addFolder(name); }), refused);
        // A refused name must not leave a half-made child behind, so the count stays at 0.
        QCOMPARE(other->getChildren().size(), storable ? 1 : 0);
        // A vault is an item of the root, so it is renamed through the root, as a file is through
        // its folder.
        QCOMPARE(attempt([&] { root.renameItem(QStringLiteral("V"), name); }), refused);
        QCOMPARE(v->getName(), storable ? name : QStringLiteral("V"));
        QCOMPARE(attempt([&] { sub->setName(name); }), refused);
        QCOMPARE(sub->getName(), storable ? name : QStringLiteral("sub"));
        // The save succeeds for the refused names too, since nothing of them stayed in the tree.
        QCOMPARE(v->save(), 0);
        drainPool();
    }
    VYRFileSystem root;
    int r = -1;
    VYRVault *v = openVault(&root, folder, testKey(), &r);
    QCOMPARE(r, 0);
    QCOMPARE(v->getName(), storable ? name : QStringLiteral("V"));
    const QString subName = storable ? name : QStringLiteral("sub");
    auto *sub = qobject_cast<VYRItemContainer *>(v->findItem(QLatin1Char('/') + subName));
    QVERIFY(sub);
    // Opening the vault reads the vault's own index. The names inside a folder lie in that
    // folder's index, so they are tested only when the folder is loaded.
    QCOMPARE(sub->load(), 0);
    QCOMPARE(sub->getChildren().size(), 1);
    QCOMPARE(sub->getChildren().first()->getName(), storable ? name : QStringLiteral("f.txt"));
    auto *other = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/other")));
    QVERIFY(other);
    QCOMPARE(other->load(), 0);
    QCOMPARE(other->getChildren().size(), storable ? 1 : 0);
    drainPool();
}

void TestVaultStore::sorting()
{
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = createVault(&root, tmp.path() + QStringLiteral("/V"), QStringLiteral("V"), testKey());
    QVERIFY(v);
    VYRFile *small = v->addEmptyFile();
    small->setName_imp(QStringLiteral("b small"));
    small->setSizeOnDisk(1024);
    VYRFolder *big = v->addFolder(QStringLiteral("c big"));
    VYRFile *huge = big->addEmptyFile();
    // 3 GiB does not fit a signed 32-bit number. If the sort cut the difference to 32 bits,
    // 3221225472 - 1024 would become -1073742848 and the big folder would come first. The size is
    // set on the file inside, so the folder's own size has to be the sum of its contents.
    huge->setSizeOnDisk(3LL << 30);
    VYRFile *first = v->addEmptyFile();
    first->setName_imp(QStringLiteral("A first"));
    v->addFolder(QStringLiteral("z folder"));
    // Column 0 in ascending order puts folders before files and then goes by name without regard
    // to case. So "z folder" comes before "A first", and "A first" before "b small".
    v->sortChildren(0, 0);
    QStringList names;
    for (VYRItem *i : v->getChildren())
        names << i->getName();
    QCOMPARE(names, (QStringList{QStringLiteral("c big"), QStringLiteral("z folder"), QStringLiteral("A first"),
                                 QStringLiteral("b small")}));
    v->sortChildren(4, 0);
    QCOMPARE(v->getChildren().last(), static_cast<VYRItem *>(big)); // 3 GiB after 1 KiB
    v->sortChildren(0, 7); // unknown order: nothing moves
    QCOMPARE(v->getChildren().last(), static_cast<VYRItem *>(big));
    drainPool();
}

void TestVaultStore::sortMatchesPairwiseRule_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    for (int column = 0; column <= 5; ++column) {
        for (int order = 0; order <= 1; ++order)
            QTest::addRow("column %d order %d", column, order) << column << order;
    }
}

// The order a sort leaves equals a stable insertion sort on the items' own
// values: many equal keys, invalid dates, milliseconds, dates before 1970
// and other time specs included. Dates compare by whole seconds since 1970
// (truncated), an invalid date below every valid one; equal keys keep their
// order in both directions.
void TestVaultStore::sortMatchesPairwiseRule()
{
    QFETCH(int, column);
    QFETCH(int, order);
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = createVault(&root, tmp.path() + QStringLiteral("/V"), QStringLiteral("V"), testKey());
    QVERIFY(v);
    // The fixed seed gives the same items on every run, so a failing row can be repeated.
    QRandomGenerator rng(77);
    const QDateTime base(QDate(1969, 12, 31), QTime(23, 59, 58, 500), Qt::UTC);
    for (int i = 0; i < 150; ++i) {
        VYRItem *item;
        if (i % 7 == 3) {
            item = v->addFolder(QStringLiteral("d%1").arg(rng.bounded(40)));
        } else {
            VYRFile *f = v->addEmptyFile();
            // Equal keys are frequent: the 129 files share 40 possible names, and below them 5
            // sizes on disk and 5 sizes. Without ties the test would say nothing about their
            // order.
            f->setName_imp(QStringLiteral("F%1").arg(rng.bounded(40)));
            f->setSizeOnDisk(qint64(rng.bounded(5)) * 512);
            f->setSize(qint64(rng.bounded(5)) * 100);
            item = f;
        }
        // The base lies 1500 ms before 1970 and the offset runs from -1000 to 4999 ms, so the
        // dates fall between -2500 and +3499 ms. That gives keys from -2 to 3 seconds, on both
        // sides of zero.
        QDateTime d = base.addMSecs(qint64(rng.bounded(6000)) - 1000);
        // A time spec changes how a moment is written, not the moment, so items of the same second
        // must tie whatever their spec; -19800 seconds is UTC-05:30. The invalid date is chosen
        // first: item 5 has none, although 5 % 3 is 2.
        if (i % 11 == 5)
            d = QDateTime();
        else if (i % 3 == 1)
            d = d.toLocalTime();
        else if (i % 3 == 2)
            d = d.toOffsetFromUtc(-3600 * 5 - 1800);
        item->setDateModified(d);
        // The day offset of 0, 1 or 2 gives the created column an order of its own. addSecs leaves
        // an invalid date invalid, so an item without a modified date has no created date either.
        item->setDateCreated(i % 13 == 2 ? QDateTime() : d.addSecs(qint64(rng.bounded(3)) * 86400));
    }
    // a date's key: invalid below all, else the seconds, truncated towards 0
    auto dateKey = [](const QDateTime &d) -> qint64 {
        // The smallest 64-bit number lies below any count of seconds a valid date can give here,
        // so it can stand for an invalid one.
        if (!d.isValid())
            return std::numeric_limits<qint64>::min();
        const qint64 ms = d.toMSecsSinceEpoch();
        // -500 ms gives 0 and -1500 ms gives -1. Rounding down would put -500 ms at -1 and part it
        // from +999 ms, whose key is 0 as well.
        return ms < 0 ? -((-ms) / 1000) : ms / 1000;
    };
    // ascending puts a before b when below 0
    auto compare = [column, dateKey](VYRItem *a, VYRItem *b) -> qint64 {
        switch (column) {
        case 0:
            // The type decides before the name in both directions, so a descending sort has the
            // files before the folders.
            if (a->getType() != b->getType())
                return a->getType() == VYRItemType::File ? 1 : -1;
            return a->getName().toUpper().compare(b->getName().toUpper(), Qt::CaseSensitive);
        case 1:
            return a->getType() - b->getType();
        case 2:
        case 3: {
            // the latest date first; an invalid one before them all
            const qint64 ka = dateKey(column == 2 ? a->getDateModified() : a->getDateCreated());
            const qint64 kb = dateKey(column == 2 ? b->getDateModified() : b->getDateCreated());
            if (ka == kb)
                return 0;
            // Valid dates run from the latest to the earliest, which would put the smallest key at
            // the end. The invalid dates are therefore placed before the others by these two
            // checks, ahead of the comparison by value.
            if (ka == std::numeric_limits<qint64>::min())
                return -1;
            if (kb == std::numeric_limits<qint64>::min())
                return 1;
            // The sign is turned round: with ka = 1 and kb = 3 the result is 1, so b, the later
            // date, comes first.
            return kb > ka ? 1 : -1;
        }
        case 4:
            return a->getSizeOnDisk_imp() - b->getSizeOnDisk_imp();
        default:
            return a->getSize_imp() - b->getSize_imp();
        }
    };
    const QList<VYRItem *> before = v->getChildren();
    QList<VYRItem *> expected;
    for (VYRItem *item : before) {
        int at = expected.size();
        // The item moves up from the end past those that must follow it and stops at the first
        // that may stay before it.
        while (at > 0) {
            const qint64 c = compare(expected.at(at - 1), item);
            // Equality stops the move in both directions, so equal items keep the order they had.
            // Sorting ascending and then reversing the list would turn them round and fail the
            // descending rows.
            if ((order == 0 && c <= 0) || (order == 1 && c >= 0))
                break;
            --at;
        }
        expected.insert(at, item);
    }
    v->sortChildren(column, order);
    QVERIFY(v->getChildren() == expected);
    // sorting again changes nothing
    v->sortChildren(column, order);
    QVERIFY(v->getChildren() == expected);
    drainPool();
}

void TestVaultStore::sortDatesBySeconds_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("startByName");
    QTest::addColumn<QStringList>("expected");
    // The items are added as "none" (invalid), "+0.999", "+0", "-0.5", "-1",
    // "+1" (seconds from 1970); -0.5 truncates to 0 like +0.999, so three
    // share second 0 and keep the order they had. Sorted by name, descending,
    // they start as none, -1, -0.5, +1, +0.999, +0.
    QTest::newRow("ascending: invalid, then the latest first")
        << 0 << false << QStringList{"none", "+1", "+0.999", "+0", "-0.5", "-1"};
    // From the start none, -1, -0.5, +1, +0.999, +0 the three items of second 0 stand as -0.5,
    // +0.999, +0 and must stay so, while +1 moves before them and -1 behind them.
    QTest::newRow("ascending from another start order")
        << 0 << true << QStringList{"none", "+1", "-0.5", "+0.999", "+0", "-1"};
    QTest::newRow("descending: the earliest first, invalid last")
        << 1 << false << QStringList{"-1", "+0.999", "+0", "-0.5", "+1", "none"};
    QTest::newRow("descending from another start order")
        << 1 << true << QStringList{"-1", "-0.5", "+0.999", "+0", "+1", "none"};
}

void TestVaultStore::sortDatesBySeconds()
{
    QFETCH(int, order);
    QFETCH(bool, startByName);
    QFETCH(QStringList, expected);
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    const QList<QPair<QString, QDateTime>> items{{"none", QDateTime()},
                                                 {"+0.999", epoch.addMSecs(999)},
                                                 {"+0", epoch.toOffsetFromUtc(3600)},
                                                 {"-0.5", epoch.addMSecs(-500).toLocalTime()},
                                                 {"-1", epoch.addMSecs(-1000)},
                                                 {"+1", epoch.addSecs(1)}};
    // takeSourceDates gets one value for both dates, so columns 2 and 3 must give the same order.
    for (int column : {2, 3}) {
        TestSupport::TempFolder tmp;
        VYRFileSystem root;
        VYRVault *v = createVault(&root, tmp.path() + QStringLiteral("/V"), QStringLiteral("V"), testKey());
        QVERIFY(v);
        for (const auto &i : items) {
            VYRFile *f = v->addEmptyFile();
            f->setName_imp(i.first);
            f->takeSourceDates(i.second, i.second);
        }
        // Another start order shows that ties follow the order before the sort and are not settled
        // by name or by the milliseconds.
        if (startByName)
            v->sortChildren(0, 1);
        v->sortChildren(column, order);
        QStringList names;
        for (VYRItem *i : v->getChildren())
            names << i->getName();
        QCOMPARE(names, expected);
        drainPool();
    }
}

void TestVaultStore::reloadKeepsEqualChildren()
{
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = createVault(&root, tmp.path() + QStringLiteral("/V"), QStringLiteral("V"), testKey());
    QVERIFY(v);
    VYRFolder *f = v->addFolder(QStringLiteral("F"));
    f->addEmptyFile();
    f->addFolder(QStringLiteral("G"));
    QCOMPARE(v->save(), 0);
    // The lists hold pointers, so the comparison asks for the very same objects after the reload,
    // not for equal ones. F is loaded already: its load() must keep each child whose record is
    // unchanged, and with it the pointers others hold.
    const QList<VYRItem *> before = f->getChildren();
    QCOMPARE(f->load(), 0);
    QCOMPARE(f->getChildren(), before);
    drainPool();
}

void TestVaultStore::cleanParentSavesModifiedChild()
{
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    const QString folder = tmp.path() + QStringLiteral("/V");
    VYRVault *v = createVault(&root, folder, QStringLiteral("V"), testKey());
    QVERIFY(v);
    VYRFolder *f = v->addFolder(QStringLiteral("F"));
    VYRFolder *g = f->addFolder(QStringLiteral("G"));
    QCOMPARE(v->save(), 0);
    g->addEmptyFile()->setName_imp(QStringLiteral("new.txt"));
    // reloading F keeps the equal object G (with its change) and leaves F clean
    QCOMPARE(f->load(), 0);
    QCOMPARE(f->getChildren().first(), static_cast<VYRItem *>(g));
    QVERIFY(!f->isModified());
    QVERIFY(g->isModified());
    // The save cannot stop at a container that is not modified itself: F is clean, but G below it
    // has a new file. It has to pass through F to reach G.
    QCOMPARE(v->save(), 0);
    QVERIFY(!g->isModified());
    VYRFileSystem root2;
    int r = -1;
    VYRVault *w = openVault(&root2, folder, testKey(), &r);
    QCOMPARE(r, 0);
    // The second root finds the file only if G's index was really written.
    QVERIFY(w->findItem(QStringLiteral("/F/G/new.txt")));
    drainPool();
}

void TestVaultStore::pathWalk()
{
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = createVault(&root, tmp.path() + QStringLiteral("/V"), QStringLiteral("V"), testKey());
    QVERIFY(v);
    VYRFolder *folder = v->addFolder(QStringLiteral("Folder"));
    VYRFile *file = folder->addEmptyFile();
    file->setName_imp(QStringLiteral("File.txt"));
    VYRFile *top = v->addEmptyFile();
    top->setName_imp(QStringLiteral("top.txt"));
    VYRItemTryLocker *l = nullptr;
    // getItem returns the item and puts a locker for it into l. The caller owns the locker and has
    // to delete it, as is done after each hit here.
    QCOMPARE(v->getItem(&l, QStringLiteral("/"), false, 1000, false), static_cast<VYRItem *>(v));
    QVERIFY(l && l->isLocked());
    delete l;
    QCOMPARE(v->getItem(&l, QStringLiteral("/folder/file.TXT"), true, 1000, false), static_cast<VYRItem *>(file));
    QVERIFY(l);
    delete l;
    // top.txt is a file, so the path cannot go on below it and the result is null. l still holds
    // the address of the locker deleted above, so the next check shows that getItem itself sets it
    // to null on a miss.
    QVERIFY(!v->getItem(&l, QStringLiteral("/top.txt/x"), false, 1000, false));
    QVERIFY(!l);
    try {
        // A path without a leading slash is a wrong call, not a miss: it throws with code 10,
        // where an unknown path gives null.
        v->getItem(&l, QStringLiteral("Folder"), false, 1000, false);
        QFAIL("no exception");
    } catch (const VYRException &e) {
        QCOMPARE(e.code(), 10);
    }
    // A container's path may end in a slash, and "/" alone is the vault itself.
    QCOMPARE(v->getContainerByPath(QStringLiteral("/Folder/")), static_cast<VYRItemContainer *>(folder));
    QCOMPARE(v->getContainerByPath(QStringLiteral("/")), static_cast<VYRItemContainer *>(v));
    // A missing parent folder makes the removal return false instead of throwing.
    QVERIFY(!v->removeItemByPath(QStringLiteral("/nothing/x")));
    QVERIFY(v->removeItemByPath(QStringLiteral("/top.txt")));
    QVERIFY(!v->hasChild(QStringLiteral("top.txt")));
    QCOMPARE(v->findItem(QStringLiteral("/Folder/File.txt")), static_cast<VYRItem *>(file));
    // The vault's path within itself is empty, not "/", so putting the vault's name in front gives
    // "V/Folder/File.txt" below without a doubled slash.
    QCOMPARE(v->getVaultPath_imp(), QString());
    QCOMPARE(file->getVaultPath_imp(), QStringLiteral("/Folder/File.txt"));
    QCOMPARE(file->getFullPath_imp(), QStringLiteral("V/Folder/File.txt"));
    drainPool();
}

// ---------------------------------------------------------------- fixtures

void TestVaultStore::writeFixtures(const QString &base)
{
    for (unsigned version : {2u, 3u}) {
        const QString folder = base + QStringLiteral("/v%1").arg(version);
        // Folder indexes are named after the folders' ids, so files of an earlier run would
        // otherwise stay beside the new ones.
        QDir(folder).removeRecursively();
        VYRFileSystem root;
        VYRVault *v = createVault(&root, folder, QStringLiteral("Fixture"), testKey(), 2, version);
        QVERIFY(v);
        buildTree(v, 6, 3, 11);
        // A name with accented and Japanese letters, written as escapes so that it does not depend
        // on the source file's encoding. committedFixtures looks it up with the case of the
        // accented word turned round.
        v->findItem(QStringLiteral("/Folder 3"))->setName(QStringLiteral("\u00c9t\u00e9 \u65e5\u672c"));
        QCOMPARE(v->save(), 0);
        // The dump is taken from the tree in memory that was just saved, so the stored vault is
        // measured against what went in. It lies beside the vault's folder, not inside it, and is
        // not copied along with it.
        TestSupport::writeFile(folder + QStringLiteral(".expected"),
                               storedView(dumpTree(v), version).join(QLatin1Char('\n')).toUtf8());
        drainPool();
    }
    // broken copies of the version-3 fixture
    const QString good = base + QStringLiteral("/v3");
    // Each broken vault is a fresh copy of the version 3 fixture in which one file is then
    // replaced, so an error seen in a test comes from that file.
    auto brokenCopy = [&](const QString &name) {
        const QString to = base + QStringLiteral("/broken/") + name;
        QDir(to).removeRecursively();
        copyTree(good, to);
        return to;
    };
    VYRFileSystem root;
    int r = -1;
    VYRVault *v = openVault(&root, good, testKey(), &r, 2);
    QCOMPARE(r, 0);
    auto *f0 = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/Folder 0")));
    QVERIFY(f0);
    // The index path depends on an id, so it has to be asked for. Cut to the part below the vault,
    // it fits each copy; it is also stored in "folder0.txt", where brokenFixtures reads it.
    const QString f0Index = f0->getIndexFilePhysicalName(false).mid(good.size());
    {
        const QString to = brokenCopy(QStringLiteral("truncated"));
        QByteArray b = fileBytes(to + f0Index);
        // Just the last 9 bytes go and the start of the file stays as it was. The expected result
        // is 1, not the 12 that a wrong key gives.
        TestSupport::writeFile(to + f0Index, b.left(b.size() - 9));
    }
    {
        const QString to = brokenCopy(QStringLiteral("wrongkey"));
        // A well-formed vault record without children, so it is the key that makes this load fail
        // and not the content.
        const QByteArray recs = records([&](QDataStream &out) {
            out << qint32(0) << QStringLiteral("Fixture") << QDateTime::currentDateTime() << QDateTime::currentDateTime();
        });
        VYRIndexFile::write(to + QStringLiteral("/index.dat"), QString(), VYRKey(QStringLiteral("other")), 2, 3, recs);
    }
    {
        const QString to = brokenCopy(QStringLiteral("foreign"));
        // Twenty lines of 41 bytes make 820, so the file is not simply shorter than the 512-byte
        // header.
        TestSupport::writeFile(to + f0Index, QByteArray("This is a plain text file, not an index.\n").repeated(20));
    }
    {
        const QString to = brokenCopy(QStringLiteral("badtype"));
        const QByteArray recs = records([](QDataStream &out) {
            // A good record comes first, so the failure comes when one child has already been
            // read. The folder must still count as not loaded, without a partial list of children.
            writeRecord(out, 1, QStringLiteral("Fixture/Folder 0"), QStringLiteral("ok.txt"), 3);
            writeRecord(out, 5, QStringLiteral("Fixture/Folder 0"), QStringLiteral("what"), 3);
        });
        VYRIndexFile::write(to + f0Index, QStringLiteral("/Folder 0/"), testKey(), 2, 3, recs);
    }
    {
        const QString to = brokenCopy(QStringLiteral("dotdot"));
        const QByteArray recs = records([](QDataStream &out) {
            writeRecord(out, 1, QStringLiteral("Fixture/Folder 0"), QStringLiteral("ok.txt"), 3);
            writeRecord(out, 2, QStringLiteral("Fixture/Folder 0"), QStringLiteral(".."), 3);
        });
        VYRIndexFile::write(to + f0Index, QStringLiteral("/Folder 0/"), testKey(), 2, 3, recs);
    }
    TestSupport::writeFile(base + QStringLiteral("/broken/folder0.txt"), f0Index.toUtf8());
    drainPool();
}

void TestVaultStore::committedFixtures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("v2") << QStringLiteral("v2");
    QTest::newRow("v3") << QStringLiteral("v3");
}

void TestVaultStore::committedFixtures()
{
    QFETCH(QString, name);
    const QString fixture = TestSupport::dataPath(QStringLiteral("vault/") + name);
    QVERIFY(QFileInfo::exists(fixture + QStringLiteral("/version.dat")));
    TestSupport::TempFolder tmp;
    // The vault is opened as a copy, so whatever is written while it is in use does not reach the
    // stored fixture.
    copyTree(fixture, tmp.path() + QStringLiteral("/V"));
    VYRFileSystem root;
    int r = -1;
    VYRVault *v = openVault(&root, tmp.path() + QStringLiteral("/V"), testKey(), &r, 2);
    QCOMPARE(r, 0);
    QCOMPARE(v->getName(), QStringLiteral("Fixture"));
    const QStringList expected = QString::fromUtf8(fileBytes(fixture + QStringLiteral(".expected"))).split(QLatin1Char('\n'));
    // Both sides are without container hashes for version 2: the stored text was cut by
    // writeFixtures and the dump is cut here.
    QCOMPARE(storedView(dumpTree(v), name == QLatin1String("v2") ? 2 : 3), expected);
    QVERIFY(v->findItem(QStringLiteral("/\u00e9T\u00c9 \u65e5\u672c")));
    drainPool();
}

void TestVaultStore::brokenFixtures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("vaultResult"); // load of "index.dat"
    QTest::addColumn<QString>("folderError"); // loading Folder 0: exception text, or "" for a result
    QTest::addColumn<int>("folderResult");
    QTest::newRow("truncated") << QStringLiteral("truncated") << 0 << QString() << 1;
    // The vault itself does not load in this row, so its two folder columns are not looked at.
    QTest::newRow("wrong key") << QStringLiteral("wrongkey") << 12 << QString() << 0;
    // a folder index is opened with its 512-byte header, which a foreign file
    // does not have: the device reports it as the wrong key
    QTest::newRow("foreign file") << QStringLiteral("foreign") << 0 << QString() << 12;
    // In this row and the next the file opens with the right key and the fault lies in a record.
    // It is reported by an exception, where the rows above give a result code.
    QTest::newRow("bad record type") << QStringLiteral("badtype") << 0 << QStringLiteral("Invalid class name in archive.") << 0;
    QTest::newRow("name ..") << QStringLiteral("dotdot") << 0 << QStringLiteral("Invalid item name in archive.") << 0;
}

// Each gives its error, the vault is reported damaged where a folder is
// concerned, and no file of the vault changes, saves or not.
void TestVaultStore::brokenFixtures()
{
    QFETCH(QString, name);
    QFETCH(int, vaultResult);
    QFETCH(QString, folderError);
    QFETCH(int, folderResult);
    const QString fixture = TestSupport::dataPath(QStringLiteral("vault/broken/") + name);
    QVERIFY(QFileInfo::exists(fixture + QStringLiteral("/index.dat")));
    const QString f0Index = QString::fromUtf8(fileBytes(TestSupport::dataPath(QStringLiteral("vault/broken/folder0.txt"))));
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    copyTree(fixture, folder);
    // Taken before the vault is opened, so a change made by the opening would show as well.
    const auto before = snapshot(folder);
    VYRFileSystem root;
    int r = -1;
    VYRVault *v = openVault(&root, folder, testKey(), &r, 2);
    QCOMPARE(r, vaultResult);
    if (r == 0) {
        auto *f0 = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/Folder 0")));
        QVERIFY(f0);
        // The folder is in the tree through the vault's index, but its own index has not been read
        // yet. That is why the vault opens with 0 although this file is damaged.
        QVERIFY(!f0->isLoaded());
        QString error;
        int result = 0;
        try {
            result = f0->load();
        } catch (const VYRException &e) {
            error = e.message();
        }
        QCOMPARE(error, folderError);
        // When load() throws, result keeps its starting 0 and says nothing, so it is compared only
        // in the rows that expect no exception.
        if (folderError.isEmpty())
            QCOMPARE(result, folderResult);
        QVERIFY(!f0->isLoaded());
        QVERIFY(v->getDamagedIndexPaths().contains(folder + f0Index));
        // A folder that could not be read must take no new children: a later save would write an
        // index with the new one alone over the file that still holds the old ones.
        QVERIFY_EXCEPTION_THROWN(f0->addFolder(QStringLiteral("new")), VYRException);
        // the rest of the vault saves; the damaged index is left alone
        v->addFolder(QStringLiteral("elsewhere"));
        QCOMPARE(v->save(), 0);
        QCOMPARE(fileBytes(folder + f0Index), before.value(f0Index));
        v->unload();
        QCOMPARE(v->load(), 0);
        // The vault index was written again while Folder 0 could not be loaded, and it must still
        // list the folder.
        QVERIFY(v->findItem(QStringLiteral("/Folder 0")));
    } else {
        QVERIFY(!v->isLoaded());
        // The vault index was not read, so the empty tree in memory must not replace it: the save
        // is refused and no file changes.
        QCOMPARE(v->save(), 1);
        QCOMPARE(snapshot(folder), before);
    }
    drainPool();
}

void TestVaultStore::upgradeToVersion3()
{
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    const QString folder = tmp.path() + QStringLiteral("/V");
    VYRVault *v = createVault(&root, folder, QStringLiteral("V"), testKey(), 4, 2);
    QVERIFY(v);
    buildTree(v, 12, 2, 3);
    QCOMPARE(v->save(), 0);
    QStringList oldIndexes;
    const QStringList before = dumpTree(v);
    // The old paths are collected while the vault is still at version 2, since the same call gives
    // paths in "idx" after the upgrade. The test for type 2 leaves out the vault itself, whose
    // index is not a folder index.
    v->visitContainers([&](VYRItemContainer *c) {
        if (c->getType() == 2)
            oldIndexes << c->getIndexFilePhysicalName(false);
    }, nullptr);
    QCOMPARE(oldIndexes.size(), 12);
    v->unload();
    QCOMPARE(v->load(), 0); // the upgrade loads what is not loaded
    v->upgradeToVersion3();
    // Removals may still be running in the background, so the wait comes before the check that the
    // old files are gone.
    drainPool();
    QCOMPARE(v->getFormatVersion(false), 3u);
    for (const QString &old : oldIndexes)
        QVERIFY2(!QFileInfo::exists(old), qPrintable(old));
    // One index for each of the 12 folders and no other file beside them.
    QCOMPARE(QDir(folder + QStringLiteral("/idx")).entryList(QDir::Files).size(), 12);
    VYRFileSystem root2;
    int r = -1;
    VYRVault *w = openVault(&root2, folder, testKey(), &r);
    QCOMPARE(r, 0);
    QCOMPARE(w->getFormatVersion(false), 3u);
    // the same children, now with hashes stored
    QStringList after = dumpTree(w);
    QCOMPARE(after.size(), before.size());
    // Only the first three fields have to match. The hash, the last field of a container's line,
    // is among those left out, as it is computed for version 2 and stored for version 3.
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(after.at(i).section(QLatin1Char('|'), 0, 2), before.at(i).section(QLatin1Char('|'), 0, 2));
    drainPool();
}

// "version.dat" still says 2 while "index.dat" is already in the form of 3:
// the tag of each file decides how its payload is read.
void TestVaultStore::halfUpgradedVaultLoads()
{
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    const QString folder = tmp.path() + QStringLiteral("/V");
    VYRVault *v = createVault(&root, folder, QStringLiteral("V"), testKey(), 4, 2);
    QVERIFY(v);
    buildTree(v, 5, 2, 9);
    QCOMPARE(v->save(), 0);
    const QStringList before = dumpTree(v);
    int cipher = 4;
    quint32 tag = 0;
    QByteArray recs;
    QCOMPARE(VYRIndexFile::read(v->getIndexFileName(), QString(), testKey(), &cipher, &tag, &recs), 0);
    QCOMPARE(tag, 2u);
    // the same records, stored the way version 3 stores them (tag 2 records
    // read with tag 2 keep their form; here only the wrapping changes)
    QByteArray v3recs;
    {
        QDataStream in(recs);
        in.setVersion(QDataStream::Qt_5_7);
        QDataStream out(&v3recs, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_7);
        qint32 vt;
        QString name;
        QDateTime c, m;
        in >> vt >> name >> c >> m;
        // The vault's own record has the same four fields in both versions; the child records
        // below are the ones that get a further number at their end.
        out << vt << name << c << m;
        // The loop ends when the stream does, so each pass has to take exactly one record. One
        // field too few would make the next pass start inside a record.
        while (!in.atEnd()) {
            qint32 type;
            QString parent, n;
            QUuid id;
            qint64 s1, s2;
            QDateTime d1, d2;
            in >> type >> parent >> n >> id >> s1 >> s2 >> d1 >> d2;
            out << type << parent << n << id << s1 << s2 << d1 << d2 << qint32(0);
        }
    }
    // Tag 3 goes into this one file, while "version.dat" and the folder indexes stay at version 2.
    // That is the mixed state the load has to cope with.
    QCOMPARE(VYRIndexFile::write(v->getIndexFileName(), QString(), testKey(), 4, 3, v3recs), 0);
    VYRFileSystem root2;
    int r = -1;
    VYRVault *w = openVault(&root2, folder, testKey(), &r);
    QCOMPARE(r, 0);
    // Loading the mixed vault does not raise its version.
    QCOMPARE(w->getFormatVersion(false), 2u);
    const QStringList after = dumpTree(w);
    QCOMPARE(after.size(), before.size());
    drainPool();
}

void TestVaultStore::failedLoadIsNeverSavedOver()
{
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    const QString folder = tmp.path() + QStringLiteral("/V");
    VYRVault *v = createVault(&root, folder, QStringLiteral("V"), testKey());
    QVERIFY(v);
    buildTree(v, 3, 3);
    QCOMPARE(v->save(), 0);
    v->unload();
    const QByteArray index = fileBytes(v->getIndexFileName());
    QCOMPARE(v->save(), 1); // not loaded: what it holds is not the tree
    QCOMPARE(fileBytes(v->getIndexFileName()), index);
    VYRFileSystem root2;
    int r = -1;
    VYRVault *w = openVault(&root2, folder, VYRKey(QStringLiteral("wrong")), &r);
    QCOMPARE(r, 12);
    // With the mark set, the save cannot end early because nothing has changed: the refusal comes
    // from the failed load.
    w->setModified();
    QCOMPARE(w->save(), 1);
    QCOMPARE(fileBytes(v->getIndexFileName()), index);
    drainPool();
}

// A folder index that cannot be replaced (its place is taken by a folder)
// fails the save: the vault and the folder stay changed, the old files stay,
// and a later save writes everything.
void TestVaultStore::failedSaveKeepsChanges()
{
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    const QString folder = tmp.path() + QStringLiteral("/V");
    VYRVault *v = createVault(&root, folder, QStringLiteral("V"), testKey());
    QVERIFY(v);
    VYRFolder *f = v->addFolder(QStringLiteral("F"));
    const QString index = f->getIndexFilePhysicalName(true);
    // The folder at the index's place is not empty, so a file can neither be renamed over it nor
    // the folder be taken away by a plain remove.
    QVERIFY(QDir().mkpath(index + QStringLiteral("/blocker")));
    f->addEmptyFile();
    const QByteArray vaultIndex = fileBytes(v->getIndexFileName());
    QCOMPARE(v->save(), 1);
    QVERIFY(v->isModified());
    QVERIFY(f->isModified());
    // an index that lists a folder whose own index is not in place is not written
    QCOMPARE(fileBytes(v->getIndexFileName()), vaultIndex);
    const QStringList idx = QDir(FileUtils::getDirPath(index)).entryList(QDir::Files | QDir::Hidden);
    // The failed write has to take its temporary file with it; hidden files are listed too, so a
    // dot file would be found.
    QVERIFY2(idx.filter(QStringLiteral(".tmp-")).isEmpty(), qPrintable(idx.join(QLatin1Char(' '))));
    QVERIFY(QDir(index).removeRecursively());
    QCOMPARE(v->save(), 0);
    QVERIFY(!v->isModified());
    QVERIFY(QFileInfo(index).isFile());
    drainPool();
}

// A file added and removed again before the next save: its data file is
// gone, and the flush of new data before the index write must not fail on
// it (it once failed every later save of the session).
void TestVaultStore::removedNewFileDoesNotStopSaves()
{
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    // The job below gets the path "V/F" and no root, so the vault has to hang under the shared
    // instance and not under a local root as in the other tests.
    VYRVault *v = createVault(VYRFileSystem::instance(), folder, QStringLiteral("V"), testKey());
    QVERIFY(v);
    v->addFolder(QStringLiteral("F"));
    const QString source = tmp.path() + QStringLiteral("/a.txt");
    QVERIFY(TestSupport::writeFile(source, "some content"));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, source, QStringLiteral("V/F")), 0);
    job.endJob();
    auto *f = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/F")));
    // The path is read before the removal takes the item out of the tree.
    const QString data = static_cast<VYRFile *>(f->findItem(QStringLiteral("a.txt")))->getFullPhysicalFileName();
    QVERIFY(f->removeItem(QStringLiteral("a.txt")));
    drainPool();
    QFile::remove(data); // however late the removal of the data file comes
    QCOMPARE(v->save(), 0);
    // A further change gives the second save something to write, so it shows that later saves work
    // too.
    f->addFolder(QStringLiteral("later"));
    QCOMPARE(v->save(), 0);
    // The shared instance lives on after this test, so the vault is taken out of it before its
    // temporary folder goes.
    VYRFileSystem::instance()->clearChildren();
    drainPool();
}

void TestVaultStore::failedIndexWritesDoNotWait_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<unsigned>("version");
    QTest::newRow("full disk") << true << 3u;
    QTest::newRow("full disk, version 2") << true << 2u;
    // Version 2 does not keep its indexes in "idx", so this obstacle has no row for it.
    QTest::newRow("a file where the index folder belongs") << false << 3u;
}

// A save of many new folders whose indexes cannot be written returns with
// the failure at once: nothing waits for an index that never came (it once
// slept up to 500 times 1 ms for each folder, 100 s for this save).
void TestVaultStore::failedIndexWritesDoNotWait()
{
    QFETCH(bool, fullDisk);
    QFETCH(unsigned, version);
    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    const QString folder = tmp.path() + QStringLiteral("/V");
    VYRVault *v = createVault(&root, folder, QStringLiteral("V"), testKey(), 4, version);
    QVERIFY(v);
    const int folders = 200;
    for (int i = 0; i < folders; ++i)
        v->addFolder(QStringLiteral("F%1").arg(i));
    const QString idx = folder + QStringLiteral("/idx");
    if (!fullDisk) {
        // A file of the same name then takes the folder's place, so "idx" can neither be created
        // nor written into. The snapshot comes after this, so the file is part of both sides of
        // the comparison.
        QVERIFY(QDir(idx).removeRecursively()); // nothing in it yet
        QVERIFY(TestSupport::writeFile(idx, "not a folder"));
    }
    QMap<QString, QByteArray> before = snapshot(folder);
    drainPool();

    int r = -1;
    long sleeps = 0;
    {
        // The limit of 0 holds as long as this object lives. The block ends right after the save,
        // so the checks and the second save have room again.
        std::unique_ptr<TestSupport::FileSizeLimit> full(fullDisk ? new TestSupport::FileSizeLimit(0) : nullptr);
        // The counter runs from the start of the thread, so only the difference belongs to the
        // save. One wait for each of the 200 folders would reach 200 and fail the check below.
        const long start = sleepsOfThisThread();
        r = v->save();
        sleeps = sleepsOfThisThread() - start;
    }
    QCOMPARE(r, 1);
    // fewer sleeps in the whole save than there are folders
    QVERIFY2(sleeps < folders, qPrintable(QStringLiteral("%1 sleeps").arg(sleeps)));
    QVERIFY(v->isModified());
    // Each folder must keep its own mark, or the next save would pass over it and its index would
    // never be written.
    for (VYRItem *c : v->getChildren())
        QVERIFY(static_cast<VYRItemContainer *>(c)->isModified());
    // nothing half-written is left (the vault index may take the new folders)
    QMap<QString, QByteArray> after = snapshot(folder);
    after.remove(QStringLiteral("/index.dat"));
    before.remove(QStringLiteral("/index.dat"));
    QCOMPARE(after, before);

    // with room again, the next save writes them all
    if (!fullDisk)
        QVERIFY(QFile::remove(idx));
    QCOMPARE(v->save(), 0);
    VYRFileSystem other;
    int loaded = -1;
    VYRVault *w = openVault(&other, folder, testKey(), &loaded);
    QCOMPARE(loaded, 0);
    QCOMPARE(w->getChildCount(), folders);
    // The vault index alone would show 200 folders even if their own indexes were absent, so each
    // folder has to be loaded from its file.
    for (VYRItem *c : w->getChildren())
        QCOMPARE(static_cast<VYRItemContainer *>(c)->ensureLoaded(), 0);
    drainPool();
}

void TestVaultStore::payloadGuards()
{
    QByteArray out;
    // Four zero bytes state a size of 0 with no data behind them: that is a good payload with an
    // empty result, not an error.
    QVERIFY(VYRIndexFile::uncompress(QByteArray(4, '\0'), &out));
    QVERIFY(out.isEmpty());
    // The size field claims 2147483647 bytes while seven bytes of data follow. Such a payload has
    // to give false.
    QVERIFY(!VYRIndexFile::uncompress(QByteArray::fromHex("7fffffff789c0300000000"), &out));
    // One byte is too short to hold the four-byte size.
    QVERIFY(!VYRIndexFile::uncompress(QByteArray::fromHex("00"), &out));
    const QByteArray data = TestSupport::pseudoRandomBytes(1000, 5);
    QVERIFY(VYRIndexFile::uncompress(qCompress(data, 6), &out));
    QCOMPARE(out, data);
    QByteArray lying = qCompress(data, 6);
    // Byte 3 is the lowest of the big-endian size: 1000 is 0x3E8, so E8 becomes E9 and the field
    // says 1001 while the data unpacks to 1000. A difference of one byte is enough for a refusal.
    lying[3] = char(lying[3] + 1); // stored size off by one
    QVERIFY(!VYRIndexFile::uncompress(lying, &out));
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestVaultStore)
#include "tst_vaultstore.moc"
