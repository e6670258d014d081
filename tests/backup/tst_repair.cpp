/*
 * Builds small vaults in temporary folders, harms them in one chosen way, runs VaultRepair over
 * them and compares the tree before and after, in memory and again after a fresh load from disk.
 * makeVault supplies the starting tree, dataFileFor and rawDataFile plant data files that no index
 * names, and shape or paths turn a tree into sorted text that compares as a whole. Where index.dat
 * is taken away, the vault is first dropped from its root and then opened under a second one, so
 * that the repair has only the disk to work from. The folder lister is shared by the whole process
 * and is reset after each test.
 */
#include "backupfixture.h"
#include "fileutils.h"
#include "modalhelper.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vaultrepair.h"
#include "vyrvaultproperty.h"

#include <QSignalSpy>
#include <QStyledItemDelegate>
#include "vyrfilesystemmodel.h"
#include <QtTest>

using namespace TestSupport;

namespace {

// A vault with files in folders, saved.
VYRVault *makeVault(VYRItemContainer *root, const QString &folder, unsigned version = 3)
{
    // A null result means that creating or saving failed. The callers check it with QVERIFY before
    // they touch the tree.
    VYRVault *v = VaultFixture::createVault(root, folder, "V", VaultFixture::testKey(), 2, version);
    if (!v)
        return nullptr;
    BackupFixture::addFile(v, "/top.txt", "top");
    BackupFixture::addFile(v, "/Docs/a.txt", "aaa");
    // The same length and seed give the same bytes again, so a test can check the content of b.txt
    // without keeping a copy.
    BackupFixture::addFile(v, "/Docs/Deep/b.txt", pseudoRandomBytes(70000, 3));
    // This folder has no data file under it. Only index files can tell a repair that it exists.
    BackupFixture::folderAt(v, "/Empty");
    if (v->save() != 0)
        return nullptr;
    return v;
}

// name, size, data-file id of every file; folders by name: what a repair restores.
QStringList shape(VYRItemContainer *c, const QString &prefix = QString())
{
    // A file becomes one line such as "/Docs/a.txt|3|{id}". A folder adds only the lines of its
    // files, so an empty folder leaves no trace: the tree of makeVault gives three lines and
    // /Empty none. Use paths() where empty folders matter.
    QStringList out;
    c->ensureLoaded();
    for (VYRItem *i : c->getChildren()) {
        const QString p = prefix + "/" + i->getName();
        if (i->getType() == VYRItemType::File)
            out << QStringLiteral("%1|%2|%3").arg(p).arg(i->getSize_imp()).arg(i->getId().toString());
        else if (auto *sub = qobject_cast<VYRItemContainer *>(i))
            out << shape(sub, p);
    }
    // Sorting makes the result independent of the order of the children, which a repair may change
    // when it adds items back.
    out.sort();
    return out;
}

QStringList shapeOnDisk(const QString &folder, int cipherId = 2)
{
    // A root of its own gives a vault object that shares nothing with the one under test, so the
    // result shows what was really written.
    VYRFileSystem root;
    int lr = -1;
    VYRVault *v = VaultFixture::openVault(&root, folder, VaultFixture::testKey(), &lr, cipherId);
    // A failed load comes back as one line of text. The caller's comparison then fails and prints
    // the load code instead of an empty list.
    if (lr != 0)
        return {QStringLiteral("load failed %1").arg(lr)};
    return shape(v);
}

int repair(VYRVault *v, QStringList *lines = nullptr, bool *cancel = nullptr)
{
    // The repair takes a pointer to its cancel flag. This local one stays false and outlives
    // run(), for callers that do not want to cancel.
    bool none = false;
    VaultRepair r(v, cancel ? cancel : &none);
    // The spy is attached before run(), as the first progress line would be missed otherwise.
    QSignalSpy spy(&r, &VaultRepair::progress);
    const int result = r.run();
    if (lines) {
        for (const QList<QVariant> &a : spy)
            *lines << a.at(0).toString();
    }
    return result;
}

// A data file made by hand whose header names a vault path.
QString dataFileFor(VYRVault *v, const QString &storedName, const QByteArray &content, QUuid *id = nullptr)
{
    // The path is the vault folder, the first two hex digits and then all 32 digits: an id
    // starting "0123abcd" lands in "01/0123abcd...". The file is put there without any index
    // entry, so only a repair that walks the folders can find it.
    const QUuid u = QUuid::createUuid();
    const QString hex = FileUtils::uuidToHex(u);
    const QString path = v->getPhysicalPath() + "/" + hex.left(2) + "/" + hex;
    // The two-digit folder of a new id may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QTemporaryFile src;
    src.open();
    src.write(content);
    // Closing writes the buffered content out before encryptFile reads the file by name. The
    // temporary file itself stays until src goes out of scope.
    src.close();
    VYRKey key = v->key();
    FileCipher::encryptFile(src.fileName(), path, storedName, v->getCipherId(), &key);
    if (id)
        *id = u;
    return path;
}

// A data file made by hand with a header written as given (time and name
// kept as they are) and some bytes after it.
QString rawDataFile(VYRVault *v, const QString &storedName, const QDateTime &time, QUuid *id = nullptr)
{
    // Uses the same layout as dataFileFor but writes the header directly, so that the caller picks
    // the time in it. noCreationTimeIsInvalidDate passes an invalid date here.
    const QUuid u = QUuid::createUuid();
    const QString hex = FileUtils::uuidToHex(u);
    const QString path = v->getPhysicalPath() + "/" + hex.left(2) + "/" + hex;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    VYRKey key = v->key();
    const char iv[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    if (VYRCrypto::writeFileHeader(&out, iv, time, storedName, v->getCipherId(), &key) != 0)
        return QString();
    // These bytes are not encrypted content. They make the file longer than its header, so tests
    // that use it look at the item's data and not at the plain content.
    out.write(QByteArray(100, 'd'));
    if (id)
        *id = u;
    return path;
}

QString indexOf(VYRVault *v, const QString &folderPath)
{
    // The cast gives null both for a path that is not found and for one that names a file. Either
    // way the caller gets an empty string.
    auto *c = qobject_cast<VYRItemContainer *>(v->findItem(folderPath));
    return c ? c->getIndexFilePhysicalName(false) : QString();
}

} // namespace

// Each test builds its vault in its own TempFolder, so the tests do not depend on each other's
// files. QtTest calls initTestCase once at the start and cleanup after every test function and
// data row; a slot ending in _data fills the rows of the slot with the same name.
class TestRepair : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // A failing QCOMPARE leaves the test function at once, so the reset cannot wait for the end of
    // a test. Without it a lister that refuses folders would reach the tests that follow.
    void cleanup() { VaultRepair::setFolderLister(nullptr); }
    void undamagedVaultUnchanged();
    void indexDeleted();
    void dataFileDeleted();
    void sharedMissingDataFileRemovesEveryEntry_data();
    void sharedMissingDataFileRemovesEveryEntry();
    void missingFoldersRebuilt();
    void shortDataFileLeftOut();
    void namesMadeUnique();
    void unlistableFolderWritesNothing();
    void oldFormatFolderIndex();
    void idxAndSuffixesIgnored();
    void cancelLeavesRestForNextRepair();
    void throughPropertyDialog();
    void portableNames_data();
    void portableNames();
    void noCreationTimeIsInvalidDate();
    void repairedDamageNotReportedAgain_data();
    void repairedDamageNotReportedAgain();
    void lossesCounted();
    void nothingDamagedAfterARestart_data();
    void nothingDamagedAfterARestart();

private:
    void writeDamagedFixture(const QString &folder);
};

void TestRepair::initTestCase()
{
    // Does nothing in a normal run. With the variable set to any value, it writes anew the fixture
    // that repairedDamageNotReportedAgain copies.
    if (qEnvironmentVariableIsSet("VYR_WRITE_FIXTURES"))
        writeDamagedFixture(dataPath("vault/damaged"));
}

// A small vault whose folder /Parent/Hurt has a damaged index; its files
// (and those of its sub-folder) have their data files, so a repair brings
// them back. Key: VaultFixture::testKey(), key file under the fixture password.
void TestRepair::writeDamagedFixture(const QString &folder)
{
    // The old folder goes completely, since a data file left from an earlier fixture would be
    // added back by a repair.
    QDir(folder).removeRecursively();
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, folder, "Damaged", VaultFixture::testKey(), 2, 3);
    QVERIFY(v);
    BackupFixture::addFile(v, "/top.txt", "top");
    BackupFixture::addFile(v, "/Parent/note.txt", "note");
    BackupFixture::addFile(v, "/Parent/Hurt/one.txt", "one");
    BackupFixture::addFile(v, "/Parent/Hurt/two.txt", pseudoRandomBytes(3000, 5));
    BackupFixture::addFile(v, "/Parent/Hurt/Deep/three.txt", "three");
    // The index must be on disk before it can be damaged, and everything else must be whole, so
    // the save comes first and nothing is saved after the damage.
    QCOMPARE(v->save(), 0);
    QVERIFY(VaultFixture::damageIndex(indexOf(v, "/Parent/Hurt")));
}

void TestRepair::undamagedVaultUnchanged()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    const QStringList before = shape(v);
    QStringList lines;
    QCOMPARE(repair(v, &lines), 0);
    QCOMPARE(shape(v), before);
    // The progress of a run is framed by these two lines. Tests rely on their exact text.
    QCOMPARE(lines.first(), QStringLiteral("Start repair index file"));
    QCOMPARE(lines.last(), QStringLiteral("Done"));
    // Files that are already in the tree are reported with the vault's name in front. A data file
    // that is added is reported by the name in its header, such as "/added 0".
    for (const char *p : {"V/top.txt", "V/Docs/a.txt", "V/Docs/Deep/b.txt"})
        QVERIFY2(lines.contains(p), qPrintable(lines.join(',')));
    // The start line, three files and "Done". Folders have no line of their own.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(shapeOnDisk(v->getPhysicalPath()), before);
}

void TestRepair::indexDeleted()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    const QStringList before = shape(v);
    const QString folder = v->getPhysicalPath();
    // The open vault is let go before its index is taken away. What the repair finds must come
    // from the disk through root2, not from this object.
    root.deleteChild("V");
    QVERIFY(QFile::remove(folder + "/index.dat"));

    VYRFileSystem root2;
    int lr = -1;
    // The load result is not compared, because index.dat is missing at this point. The vault
    // object is still usable for a repair.
    VYRVault *broken = VaultFixture::openVault(&root2, folder, VaultFixture::testKey(), &lr, 2);
    QCOMPARE(repair(broken), 0);
    QVERIFY(QFileInfo::exists(folder + "/index.dat"));
    // Files come back with their names, places, ids and sizes; the empty
    // folder had no data file and stays lost.
    QStringList expected = before;
    // shape has no line for an empty folder, so this comparison does not tell whether /Empty came
    // back. lossesCounted looks for it by name.
    QCOMPARE(shape(broken), expected);
    QCOMPARE(shapeOnDisk(folder), expected);
    // The creation time of a file added back from its data file comes from
    // the header (those of the folders kept their records in the folders'
    // own index files).
    auto *b = broken->findItem("/top.txt");
    QVERIFY(b);
    QDateTime stored;
    QString name;
    int cipher = 0;
    VYRKey key = broken->key();
    // The header is read directly with the vault's key, to have a source for the time and name
    // that does not go through the repair.
    QCOMPARE(VYRCrypto::readFileHeader(static_cast<VYRFile *>(b)->getFullPhysicalFileName(), &stored, &name, &cipher, &key), 0);
    QCOMPARE(name, QStringLiteral("/top.txt"));
    // Whole seconds are compared, so a fraction kept on one side only does not matter.
    QCOMPARE(b->getDateCreated().toSecsSinceEpoch(), stored.toSecsSinceEpoch());
}

void TestRepair::dataFileDeleted()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    auto *a = static_cast<VYRFile *>(v->findItem("/Docs/a.txt"));
    // The index still lists a.txt but nothing stands behind it. The repair must drop the entry and
    // leave its neighbours in the same folder alone.
    QVERIFY(QFile::remove(a->getFullPhysicalFileName()));
    QCOMPARE(repair(v), 0);
    QVERIFY(!v->findItem("/Docs/a.txt"));
    QVERIFY(v->findItem("/Docs/Deep/b.txt"));
    const QStringList onDisk = shapeOnDisk(v->getPhysicalPath());
    QCOMPARE(onDisk, shape(v));
    // Three files less a.txt. The empty folder has no line.
    QCOMPARE(onDisk.size(), 2);
}

void TestRepair::sharedMissingDataFileRemovesEveryEntry_data()
{
    QTest::addColumn<QStringList>("others"); // entries made with the id of /Docs/a.txt
    QTest::newRow("same folder") << QStringList{"/Docs/copy.txt"};
    QTest::newRow("another folder") << QStringList{"/Empty/copy.txt"};
    // The original in /Docs and the two entries here make three folders.
    QTest::newRow("three folders") << QStringList{"/Docs/Deep/copy.txt", "/Empty/again.txt"};
}

// Every entry that names a missing data file goes, wherever it is; the
// other files and their data files stay, and the vault loads clean again.
void TestRepair::sharedMissingDataFileRemovesEveryEntry()
{
    QFETCH(QStringList, others);
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    QStringList expected;
    for (const QString &line : shape(v)) {
        // The "|" ends the path, so only this one file is left out and not another whose name
        // begins the same way.
        if (!line.startsWith("/Docs/a.txt|"))
            expected << line;
    }
    QCOMPARE(expected.size(), 2);
    auto *a = static_cast<VYRFile *>(v->findItem("/Docs/a.txt"));
    for (const QString &path : others) {
        // For "/Docs/copy.txt" the slash is at 5: left(5) gives the folder "/Docs" and mid(6) the
        // name "copy.txt".
        const int slash = path.lastIndexOf('/');
        VYRItemContainer *parent = BackupFixture::folderAt(v, path.left(slash));
        VYRFile *f = parent->addEmptyFile();
        f->setName_imp(path.mid(slash + 1));
        // Taking over the id is what makes the entries share one data file. The size matches the
        // three bytes of a.txt.
        f->setId(a->getId());
        f->setSize(3);
        parent->setModified();
    }
    // The added entries must be in the saved indexes before the data file goes, so that the damage
    // looks the same in memory and on disk.
    QCOMPARE(v->save(), 0);
    QVERIFY(QFile::remove(a->getFullPhysicalFileName()));
    // Taken after the removal and before the repair, so it holds just the files that the repair
    // has to leave in place.
    auto disk = BackupFixture::snapshot(v->getPhysicalPath());

    QStringList lines;
    QCOMPARE(repair(v, &lines), 0);
    QCOMPARE(shape(v), expected);
    // The removed entries are reported too, under their path with the vault's name in front.
    for (const QString &path : others)
        QVERIFY2(lines.contains("V" + path), qPrintable(lines.join(',')));
    for (const char *path : {"/top.txt", "/Docs/Deep/b.txt"}) {
        auto *f = static_cast<VYRFile *>(v->findItem(path));
        QVERIFY(f);
        // Cuts off the vault folder and the slash to get the relative key of the snapshot. The
        // kept items must still point to data files that were there before the repair.
        QVERIFY(disk.contains(f->getFullPhysicalFileName().mid(v->getPhysicalPath().size() + 1)));
    }
    QCOMPARE(BackupFixture::plainContent(v, static_cast<VYRFile *>(v->findItem("/Docs/Deep/b.txt"))),
             pseudoRandomBytes(70000, 3));

    VYRFileSystem root2;
    int lr = -1;
    VYRVault *again = VaultFixture::openVault(&root2, v->getPhysicalPath(), VaultFixture::testKey(), &lr, 2);
    QCOMPARE(lr, 0);
    QCOMPARE(shape(again), expected);
    QVERIFY(again->getDamagedIndexPaths().isEmpty());
    // In two of the rows this folder loses its only entry. The folder itself must stay.
    QVERIFY(again->findItem("/Empty"));
}

void TestRepair::missingFoldersRebuilt()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    QUuid id;
    // Neither /A nor /A/B is in an index. The path in the header is the only hint that these
    // folders are needed.
    const QString path = dataFileFor(v, "/A/B/report.txt", pseudoRandomBytes(1234, 8), &id);
    QDateTime stored;
    QString name;
    int cipher = 0;
    VYRKey key = v->key();
    QCOMPARE(VYRCrypto::readFileHeader(path, &stored, &name, &cipher, &key), 0);
    QCOMPARE(repair(v), 0);
    VYRItem *r = v->findItem("/A/B/report.txt");
    QVERIFY(r);
    QCOMPARE(r->getId(), id);
    QCOMPARE(r->getSize_imp(), qint64(1234));
    // The size on disk is the content plus the 512 bytes of the header: 1234 + 512 = 1746.
    QCOMPARE(r->getSizeOnDisk_imp(), qint64(1234 + 512));
    QCOMPARE(r->getDateCreated().toSecsSinceEpoch(), stored.toSecsSinceEpoch());
    // A rebuilt folder gets an id of its own and must not borrow that of the file that caused it.
    QVERIFY(v->findItem("/A")->getId() != id);
    QCOMPARE(BackupFixture::plainContent(v, static_cast<VYRFile *>(r)), pseudoRandomBytes(1234, 8));
    QVERIFY(shapeOnDisk(v->getPhysicalPath()).contains(QStringLiteral("/A/B/report.txt|1234|%1").arg(id.toString())));
}

void TestRepair::shortDataFileLeftOut()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    const QStringList before = shape(v);
    const QString hex = FileUtils::uuidToHex(QUuid::createUuid());
    // The file has a proper name in the proper folder but is one byte short of the 512-byte
    // header, so no whole header can be read from it. It is left out without making the repair
    // fail.
    QVERIFY(writeFile(v->getPhysicalPath() + "/" + hex.left(2) + "/" + hex, QByteArray(511, 'x')));
    QCOMPARE(repair(v), 0);
    QCOMPARE(shape(v), before);
}

void TestRepair::namesMadeUnique()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    dataFileFor(v, "/Docs/A.TXT", "one");
    dataFileFor(v, "/Docs/a.Txt", "two");
    // This name clashes with a folder, not with a file. The folder has to keep its name, or the
    // path of b.txt would change.
    dataFileFor(v, "/Docs/Deep", "a file named as the folder");
    QCOMPARE(repair(v), 0);
    auto *docs = static_cast<VYRItemContainer *>(v->findItem("/Docs"));
    QStringList names;
    for (VYRItem *i : docs->getChildren())
        names << i->getName().toLower();
    // a.txt, the folder Deep and the three planted files. Lower case is compared because "A.TXT",
    // "a.Txt" and "a.txt" would be one name where case does not count.
    QCOMPARE(names.size(), 5);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 5);
    // The folder keeps its content.
    QVERIFY(v->findItem("/Docs/Deep/b.txt"));
    QCOMPARE(shapeOnDisk(v->getPhysicalPath()), shape(v));
}

void TestRepair::unlistableFolderWritesNothing()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    auto *a = static_cast<VYRFile *>(v->findItem("/Docs/a.txt"));
    // One entry waits to be removed and one data file, planted next, waits to be added. A repair
    // that changed anything before it had listed every folder would show up in the tree or on
    // disk.
    QVERIFY(QFile::remove(a->getFullPhysicalFileName()));
    dataFileFor(v, "/new.txt", "new");
    const QString blocked = QFileInfo(static_cast<VYRFile *>(v->findItem("/top.txt"))->getFullPhysicalFileName()).absolutePath();
    // Returning false means that the folder could not be listed, which is not the same as an empty
    // one. If it passed as empty, the entries of all data files in it would look lost and be
    // removed.
    VaultRepair::setFolderLister([blocked](const QString &folder, QFileInfoList *entries) {
        if (QDir::cleanPath(folder) == QDir::cleanPath(blocked))
            return false;
        *entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
        return true;
    });
    // Both pictures are taken after the damage was made, so they must match exactly after the
    // refused repair.
    const QStringList before = shape(v);
    const auto disk = BackupFixture::snapshot(v->getPhysicalPath());
    QCOMPARE(repair(v), int(VaultRepair::FolderNotListed));
    QCOMPARE(shape(v), before);
    QCOMPARE(BackupFixture::snapshot(v->getPhysicalPath()), disk);
}

void TestRepair::oldFormatFolderIndex()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"), 2);
    QVERIFY(v);
    const QStringList before = shape(v);
    // shape shows no folder ids, so the id of /Docs is kept apart. Getting it back shows that the
    // folder's own index was used and no new folder made.
    const QUuid docsId = v->findItem("/Docs")->getId();
    const QString folder = v->getPhysicalPath();
    root.deleteChild("V");
    QVERIFY(QFile::remove(folder + "/index.dat"));
    VYRFileSystem root2;
    int lr = -1;
    VYRVault *broken = VaultFixture::openVault(&root2, folder, VaultFixture::testKey(), &lr, 2);
    // index.dat is gone, so the test itself states the version in which the folder indexes were
    // written. It has to be set before the repair.
    broken->setFormatVersion(2);
    QCOMPARE(repair(broken), 0);
    QVERIFY(broken->findItem("/Docs"));
    QCOMPARE(broken->findItem("/Docs")->getId(), docsId);
    QCOMPARE(shape(broken), before);
    QCOMPARE(shapeOnDisk(folder), before);
}

void TestRepair::idxAndSuffixesIgnored()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    const QString p = dataFileFor(v, "/stray.txt", "x");
    // The content is still a complete data file. Only the suffix, which makes the name more than
    // 32 hex digits, keeps it out.
    QVERIFY(QFile::rename(p, p + ".tmp"));
    const QString q = dataFileFor(v, "/inidx.txt", "y");
    // Here the name is right but the place is wrong: "idx" holds index files, and a data file
    // belongs in the folder of its first two digits.
    QVERIFY(QFile::rename(q, v->getPhysicalPath() + "/idx/" + QFileInfo(q).fileName()));
    const QStringList before = shape(v);
    QCOMPARE(repair(v), 0);
    QCOMPARE(shape(v), before);
}

void TestRepair::cancelLeavesRestForNextRepair()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    for (int i = 0; i < 4; ++i)
        dataFileFor(v, QStringLiteral("/added %1").arg(i), "z");
    bool cancel = false;
    VaultRepair r(v, &cancel);
    // The slot runs inside the emitting call, so the flag is already set when the repair goes on
    // after reporting its first added file.
    connect(&r, &VaultRepair::progress, [&cancel](const QString &line) {
        if (line.startsWith("/added"))
            cancel = true;
    });
    // A cancelled run counts as success. The result alone does not tell the caller that work is
    // left.
    QCOMPARE(r.run(), 0);
    int added = 0;
    for (VYRItem *i : v->getChildren())
        added += i->getName().startsWith("added") ? 1 : 0;
    // The file that was reported before the cancel is still added, and no other is begun.
    QCOMPARE(added, 1);
    QCOMPARE(repair(v), 0);
    added = 0;
    for (VYRItem *i : v->getChildren())
        added += i->getName().startsWith("added") ? 1 : 0;
    // The second run adds the three that are left and does not add the first one again, which
    // would make five.
    QCOMPARE(added, 4);
}

void TestRepair::throughPropertyDialog()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    auto *a = static_cast<VYRFile *>(v->findItem("/Docs/a.txt"));
    QVERIFY(QFile::remove(a->getFullPhysicalFileName()));
    // Must exist before the button is pressed, as it deals with the message box and keeps its text
    // in messages.
    ModalHelper answers;
    VyrVaultProperty dialog(nullptr);
    dialog.setVault(v);
    QSignalSpy progress(&dialog, &VyrVaultProperty::repairProgress);
    QSignalSpy done(&dialog, &VyrVaultProperty::repairDone);
    dialog.on_btnRepair_clicked();
    // The repair has ended by the time the click handler returns, so the signals can be counted
    // without waiting.
    QCOMPARE(done.size(), 1);
    QCOMPARE(progress.first().at(0).toString(), QStringLiteral("Start repair index file"));
    QCOMPARE(progress.last().at(0).toString(), QStringLiteral("Done"));
    QVERIFY(!v->findItem("/Docs/a.txt"));
    // The message may be recorded later than the signal, so this one is waited for.
    QTRY_COMPARE(answers.messages.size(), 1);
    // The removed a.txt is in none of the three counts. They cover names, times and empty folders,
    // not files whose data is gone.
    QCOMPARE(answers.messages.first(), QStringLiteral("Repair completed successfully.\n"
                                                      "Could not be recovered: 0 names, 0 modification times, 0 empty folders."));

    // A folder that cannot be listed: the user is told, nothing changes.
    VaultRepair::setFolderLister([](const QString &, QFileInfoList *) { return false; });
    VyrVaultProperty second(nullptr);
    second.setVault(v);
    QSignalSpy done2(&second, &VyrVaultProperty::repairDone);
    second.on_btnRepair_clicked();
    // A repair that could not run sends no repairDone. The user learns of it from the message
    // alone.
    QCOMPARE(done2.size(), 0);
    QVERIFY(answers.messages.last().contains(QStringLiteral("not repaired")));
}

void TestRepair::portableNames_data()
{
    // In these literals "\?" is a plain question mark. The backslash keeps two marks in a row from
    // starting a trigraph.
    QTest::addColumn<QStringList>("stored");   // names in the headers
    QTest::addColumn<QStringList>("expected"); // the items' paths after the repair
    // "日本語ファイル 22.txt" as the header holds it
    QTest::newRow("question marks") << QStringList{"/?\??\??\?? 22.txt"} << QStringList{"/_______ 22.txt"};
    // Eight characters are refused here and each becomes one "_", so the length of the name stays
    // the same. The slash cannot be tested this way, as it separates the folders.
    QTest::newRow("every refused character")
        << QStringList{"/a\\b:c*d?e<f>g|h\"i.txt"} << QStringList{"/a_b_c_d_e_f_g_h_i.txt"};
    // All three names come out as "__.txt". The number is put after the extension, so the later
    // ones become "__.txt_1" and "__.txt_2".
    QTest::newRow("unique in the folder")
        << QStringList{"/Docs/?\?.txt", "/Docs/?\?.txt", "/Docs/__.txt"}
        << QStringList{"/Docs/__.txt", "/Docs/__.txt_1", "/Docs/__.txt_2"};
    // Folder names are cleaned as well, and alike each time: both files from "/?\?" must meet in
    // one folder "/__" and not in two.
    QTest::newRow("rebuilt folders")
        << QStringList{"/?\?/x?.txt", "/?\?/y.txt", "/A:B/?\?/z.txt"}
        << QStringList{"/__/x_.txt", "/__/y.txt", "/A_B/__/z.txt"};
    // a folder that is listed keeps its name, even one a header cannot hold
    QTest::newRow("listed folder") << QStringList{"/Docs/Deep/c?.txt"} << QStringList{"/Docs/Deep/c_.txt"};
}

// Every repaired name is one that extraction accepts on all platforms.
void TestRepair::portableNames()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expected);
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    const QStringList before = shape(v);
    // Each data file holds its own stored name as content. That ties a repaired item to its data
    // file when the names have changed.
    for (const QString &name : stored)
        dataFileFor(v, name, name.toUtf8());
    QCOMPARE(repair(v), 0);
    QStringList found;
    for (const QString &line : shape(v)) {
        // Only lines that were not there before count as repaired, and only the path before the
        // first "|" is kept.
        if (!before.contains(line))
            found << line.section('|', 0, 0);
    }
    QStringList want = expected;
    want.sort();
    found.sort();
    QCOMPARE(found, want);
    for (const QString &path : qAsConst(found)) {
        // The path is checked part by part, since a rebuilt folder needs a valid name just as a
        // file does.
        for (const QString &part : path.split('/', Qt::SkipEmptyParts))
            QVERIFY2(FileUtils::isValidFileName(part), qPrintable(path));
    }
    // the items keep their data files (the order of equal names is the disk list's)
    QStringList contents, wanted;
    for (const QString &path : qAsConst(found))
        contents << QString::fromUtf8(BackupFixture::plainContent(v, static_cast<VYRFile *>(v->findItem(path))));
    for (const QString &name : stored)
        wanted << name;
    contents.sort();
    wanted.sort();
    QCOMPARE(contents, wanted);
    QCOMPARE(shapeOnDisk(v->getPhysicalPath()), shape(v));
}

// A header time of all bits set (no creation time) is no date: stored and
// read back as the invalid date, shown empty.
void TestRepair::noCreationTimeIsInvalidDate()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    const QDateTime before = v->getDateCreated();
    // An invalid date goes in on purpose. The dated file next to it shows that real times still
    // pass through the same way.
    QVERIFY(!rawDataFile(v, "/Docs/none.txt", QDateTime()).isEmpty());
    QVERIFY(!rawDataFile(v, "/Docs/dated.txt", QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC)).isEmpty());
    QCOMPARE(repair(v), 0);
    VYRItem *none = v->findItem("/Docs/none.txt");
    QVERIFY(none);
    QVERIFY(!none->getDateCreated().isValid());
    QCOMPARE(v->findItem("/Docs/dated.txt")->getDateCreated(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC));
    // Adding files to the vault must not touch the vault's own creation time.
    QCOMPARE(v->getDateCreated(), before);
    // the column shows nothing for it
    QStyledItemDelegate delegate;
    // The delegate turns the cell's value into the text that a view would show.
    QCOMPARE(delegate.displayText(VYRFileSystemModel::otherCell(none, 3), QLocale()), QString());

    VYRFileSystem root2;
    int lr = -1;
    // A second load shows that the missing date also survives being written to the index, and does
    // not come back as some real date.
    VYRVault *again = VaultFixture::openVault(&root2, v->getPhysicalPath(), VaultFixture::testKey(), &lr, 2);
    QCOMPARE(lr, 0);
    VYRItem *read = again->findItem("/Docs/none.txt");
    QVERIFY(read);
    QVERIFY(!read->getDateCreated().isValid());
    QVERIFY(again->findItem("/Docs/dated.txt")->getDateCreated().isValid());
}

void TestRepair::repairedDamageNotReportedAgain_data()
{
    QTest::addColumn<bool>("damagedAgain");
    QTest::newRow("repaired") << false;
    QTest::newRow("damaged again after the repair") << true;
}

// The damaged fixture: the repair rebuilds the folder from its data files and
// the vault reports no damage after it, until the index is damaged again.
void TestRepair::repairedDamageNotReportedAgain()
{
    QFETCH(bool, damagedAgain);
    VYRVault::Timings t;
    // A short heartbeat makes the damage report come quickly. The default is taken for the whole
    // process, so it is set before the vault is opened.
    t.heartbeatMs = 20;
    VYRVault::setDefaultTimings(t);
    TempFolder tmp;
    const QString folder = tmp.filePath("Damaged");
    // The repair writes into the vault, so it works on a copy and the fixture stays damaged for
    // the next row.
    VaultFixture::copyFolder(dataPath("vault/damaged"), folder);
    VYRFileSystem root;
    int lr = -1;
    VYRVault *v = VaultFixture::openVault(&root, folder, VaultFixture::testKey(), &lr, 2);
    // The vault itself loads without error. The damage sits in the index of one folder and shows
    // only when that folder is loaded below.
    QCOMPARE(lr, 0);
    v->startHeartbeat();
    QSignalSpy damaged(v, &VYRVault::vaultDamaged);
    auto *hurt = qobject_cast<VYRItemContainer *>(v->findItem("/Parent/Hurt"));
    QVERIFY(hurt);
    QCOMPARE(hurt->load(), 1);
    QTRY_COMPARE(damaged.count(), 1);
    // what "Recover now" does
    v->clearDamagedIndexList();
    QCOMPARE(repair(v), 0);
    QStringList files;
    // Path and size only. The ids belong to the stored fixture and are not known here.
    for (const QString &line : shape(hurt))
        files << line.section('|', 0, 1);
    QCOMPARE(files, QStringList({"/Deep/three.txt|5", "/one.txt|3", "/two.txt|3000"}));
    QVERIFY(v->getDamagedIndexPaths().isEmpty());
    // Ten heartbeats of 20 ms, time enough for a repeated report to arrive if the repaired index
    // still counted as damaged.
    QTest::qWait(200);
    QCOMPARE(damaged.count(), 1);
    if (damagedAgain) {
        const QString index = hurt->getIndexFilePhysicalName(false);
        QVERIFY(VaultFixture::damageIndex(index));
        // Sets the file's time five seconds past the one the folder remembers, so that the damaged
        // index counts as newer than the loaded one.
        QVERIFY(FileUtils::setModificationTime(index, hurt->getIndexTime().addSecs(5)) == 0);
        // Tells the vault of the change directly, so the test does not depend on a file system
        // notice.
        v->indexFileChanged(QFileInfo(index).absolutePath());
        QTRY_COMPARE(damaged.count(), 2);
        QCOMPARE(v->getDamagedIndexPaths(), QStringList{index});
    } else {
        // top.txt, note.txt, one.txt, two.txt and three.txt: all files of the fixture, read from
        // disk again.
        QCOMPARE(shapeOnDisk(folder).size(), 5);
    }
}

// With "index.dat" gone everything is added back from the data files and
// the folders' own index files: the times of the files and folders and a
// name the header could not hold are counted; the index files no folder
// uses go from "idx", and a second repair finds nothing lost.
void TestRepair::lossesCounted()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = makeVault(&root, tmp.filePath("vault"));
    QVERIFY(v);
    dataFileFor(v, "/Docs/?\?.txt", "a name the header could not hold");
    QCOMPARE(v->save(), 0);
    const QString folder = v->getPhysicalPath();
    root.deleteChild("V");
    QVERIFY(QFile::remove(folder + "/index.dat"));

    VYRFileSystem root2;
    int lr = -1;
    VYRVault *broken = VaultFixture::openVault(&root2, folder, VaultFixture::testKey(), &lr, 2);
    bool none = false;
    VaultRepair r(broken, &none);
    QCOMPARE(r.run(), 0);
    QVERIFY(broken->findItem("/Docs/__.txt"));
    // the empty folder, by its own index file
    QVERIFY(broken->findItem("/Empty"));
    // top.txt, __.txt and the folders Docs and Empty (whose index files
    // hold the records of the others)
    QCOMPARE(r.lostTimes(), 4);
    // The planted "/Docs/?\?.txt". The other names came through the header unchanged.
    QCOMPARE(r.lostNames(), 1);
    QCOMPARE(r.lostEmptyFolders(), 0);
    QSet<QString> used;
    for (const QString &path : {"/Docs", "/Docs/Deep", "/Empty"})
        used << QFileInfo(indexOf(broken, path)).fileName();
    // The index files in "idx" must be exactly those of the three folders. The vault's own
    // index.dat lies outside it.
    QCOMPARE(QDir(folder + "/idx").entryList(QDir::Files | QDir::Hidden).toSet(), used);

    VaultRepair again(broken, &none);
    // The first repair wrote what it found, so the second has nothing to add back and nothing to
    // count.
    QCOMPARE(again.run(), 0);
    QCOMPARE(again.lostTimes() + again.lostNames() + again.lostEmptyFolders(), 0);
    QCOMPARE(shapeOnDisk(folder), shape(broken));
}

// Every path of the tree, folders with a trailing "/".
static QStringList paths(VYRItemContainer *c, const QString &prefix = QString())
{
    QStringList out;
    c->ensureLoaded();
    for (VYRItem *i : c->getChildren()) {
        const QString p = prefix + "/" + i->getName();
        // A folder puts in its own line before those of its content. This is the difference from
        // shape: an empty folder stays visible and its loss is noticed.
        if (auto *sub = qobject_cast<VYRItemContainer *>(i); sub && i->getType() == VYRItemType::Folder)
            out << p + "/" << paths(sub, p);
        else
            out << p;
    }
    out.sort();
    return out;
}

// The damage cases, each repaired and followed by a new start: the vault
// loads whole, nothing is reported damaged, and every folder the repair
// could name (the empty ones by their own index files) is still there.
void TestRepair::nothingDamagedAfterARestart_data()
{
    // Written as "action:path". An empty path stands for the vault's own index.dat.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QStringList>("gone");
    QTest::newRow("index.dat deleted") << "delete:" << QStringList();
    QTest::newRow("index.dat damaged") << "damage:" << QStringList();
    // The one row that loses something: with its data file gone, the entry cannot be kept.
    QTest::newRow("a data file deleted") << "data:/Docs/a.txt" << QStringList{"/Docs/a.txt"};
    QTest::newRow("a folder index damaged") << "damage:/Docs" << QStringList();
    QTest::newRow("a folder index deleted") << "delete:/Docs" << QStringList();
    QTest::newRow("an empty folder's index damaged") << "damage:/Empty" << QStringList();
    QTest::newRow("an empty folder's index deleted") << "delete:/Docs/Hollow" << QStringList();
    // /Docs/Deep holds the empty folder Inner, whose name was in the damaged index. It has to come
    // back by Inner's own index file.
    QTest::newRow("the parent of an empty folder damaged") << "damage:/Docs/Deep" << QStringList();
}

void TestRepair::nothingDamagedAfterARestart()
{
    QFETCH(QString, damage);
    QFETCH(QStringList, gone);
    TempFolder tmp;
    const QString folder = tmp.filePath("vault");
    QStringList before;
    {
        VYRFileSystem root;
        VYRVault *v = makeVault(&root, folder);
        QVERIFY(v);
        // Two more empty folders, at different depths. No data file can bring them back.
        BackupFixture::folderAt(v, "/Docs/Hollow");
        BackupFixture::folderAt(v, "/Docs/Deep/Inner");
        QCOMPARE(v->save(), 0);
        before = paths(v);
        const QString what = damage.section(':', 0, 0);
        // Takes all after the first colon: "damage:/Docs" gives "/Docs", and "delete:" gives an
        // empty text.
        const QString where = damage.section(':', 1);
        QString file;
        if (what == "data")
            file = static_cast<VYRFile *>(v->findItem(where))->getFullPhysicalFileName();
        else
            file = where.isEmpty() ? folder + "/index.dat" : indexOf(v, where);
        QVERIFY(!file.isEmpty());
        // The file's name is looked up while the vault is open, and the vault is released before
        // the file is changed or removed.
        root.deleteChild("V");
        if (what == "damage") {
            // every byte after the header (index.dat has none): small indexes too
            QByteArray b = readFile(file);
            // A folder index keeps its 512-byte header, so only its content is spoiled. In
            // index.dat the first 24 bytes stay.
            const int at = where.isEmpty() ? 24 : 512;
            QVERIFY(b.size() > at);
            b.replace(at, b.size() - at, QByteArray(b.size() - at, '\x5a'));
            QVERIFY(writeFile(file, b));
        }
        else
            QVERIFY(QFile::remove(file));
    }
    for (const QString &g : gone)
        before.removeAll(g);
    {
        VYRFileSystem root;
        int lr = -1;
        VYRVault *v = VaultFixture::openVault(&root, folder, VaultFixture::testKey(), &lr, 2);
        // Only the object is checked, not the load result, as some rows have damaged or removed
        // index.dat itself.
        QVERIFY(v);
        // Folders are read on demand. Loading them all makes the vault meet the damage before the
        // repair starts.
        VaultFixture::loadAll(v);
        v->clearDamagedIndexList();
        QCOMPARE(repair(v), 0);
        QCOMPARE(paths(v), before);
    }
    // the next start
    VYRFileSystem root;
    int lr = -1;
    VYRVault *v = VaultFixture::openVault(&root, folder, VaultFixture::testKey(), &lr, 2);
    QCOMPARE(lr, 0);
    // A damaged folder index is noticed only when the folder is loaded, so the empty list below
    // means something only after this call.
    VaultFixture::loadAll(v);
    QCOMPARE(v->getDamagedIndexPaths(), QStringList());
    QCOMPARE(paths(v), before);
}

// The property dialog and the item delegate need an application with a user interface, which this
// macro sets up. The moc file is included because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(TestRepair)
#include "tst_repair.moc"
