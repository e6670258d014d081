/*
 * Exercises the encrypted vault list and the item tree under VYRFileSystem, from reading, writing
 * and editing the list to opening vaults, looking up paths and copying or moving items within and
 * between vaults. Qt Test calls the private slots in declaration order and takes the rows for a
 * test from the slot of the same name ending in _data. initTestCase() has to come first, because
 * the log checks read the file it sets up. Tests build their own root through newRoot(), and
 * cleanup() drops it together with the stick table, so one row does not see the tree of another.
 * Results are checked against deciphered payloads, file bytes, log text and second roots that read
 * the same folders from disk.
 */
#include "filesystemfixture.h"
#include "testsupport.h"
#include "vaultfixture.h"

#include "driveinfo.h"
#include "fileutils.h"
#include "usbvolumes.h"
#include "utils.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrlogging.h"
#include "vyrstickmanager.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace VaultFixture;
using TestSupport::TempFolder;
using TestSupport::dataPath;
using TestSupport::readFile;

namespace {

// Committed files are read in place through this path. Tests that save over a list, or check that
// its bytes stay the same, first copy it to a temporary folder.
QString fixture(const QString &name)
{
    return dataPath(QStringLiteral("filesystem/") + name);
}

// The deciphered payload of a vault list, with the device's stored values.
QByteArray payloadOf(const QString &file, VYRKey key, int *cipherId = nullptr, quint32 *tag = nullptr)
{
    VYRCryptoFile f(file);
    // open() reports the stored cipher id and tag through its arguments, so locals receive them
    // and the caller's optional pointers are filled after a successful open.
    int c = 0;
    quint32 t = 0;
    // On failure the caller's cipherId and tag stay untouched. Even a list without entries stores
    // a four-byte count, so an empty result does not stand for an empty vault list.
    if (f.open(QIODevice::ReadOnly, &c, &key, &t, QString()) != 0)
        return QByteArray();
    if (cipherId)
        *cipherId = c;
    if (tag)
        *tag = t;
    return f.readAll();
}

// Copies the entries out of the pointer list, so comparisons go by content instead of address and
// a snapshot stays as it was while the root's list is edited later.
QList<VaultInfo> values(const QList<VaultInfo *> &list)
{
    QList<VaultInfo> out;
    for (const VaultInfo *i : list)
        out.append(*i);
    return out;
}

// The log lines written from here on.
class LogWatch
{
public:
    // The starting point is the current size of the log in bytes. A log file that does not exist
    // yet has size 0, so everything written to it later counts as new.
    LogWatch() : m_start(QFileInfo(VYRLogger::logFileName()).size()) {}
    // The file is read again at each call, so text() also shows lines written after an earlier
    // call. The offset counts bytes, which is why the cut comes before the UTF-8 decoding.
    QString text() const { return QString::fromUtf8(readFile(VYRLogger::logFileName()).mid(int(m_start))); }

private:
    qint64 m_start;
};

// A mount table that mounts the fixture stick 8:17 (serial 0123456789AB) at `root`.
void mountStickAt(const TempFolder &tmp, const QString &root)
{
    const QString table = tmp.filePath(QStringLiteral("mountinfo"));
    // The table has a disk, 8:2, at / and the stick, 8:17, at the path put in for %1. A failing
    // QVERIFY in a helper returns from the helper alone: the stick table then stays as it was and
    // the calling test runs on.
    QVERIFY(TestSupport::writeFile(table, QStringLiteral("28 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
                                                         "102 30 8:17 / %1 rw,nosuid shared:56 - vfat /dev/sdb1 rw\n")
                                              .arg(root)
                                              .toUtf8()));
    // The scan joins the mount table just written with the committed sys tree, which supplies the
    // device details. The result is held outside the test object and stays in force until the next
    // update() or cleanup().
    VYRStickManager::update(DriveInfo::fromVolumes(UsbVolumes::scan(table, dataPath(QStringLiteral("drives/sys")))));
}

// The result of decrypt() is not looked at; the bytes in the scratch file decide. Within a test,
// give each call its own scratch name (o1, o2 and so on), or a decrypt that writes nothing could
// pass on the output of an earlier one.
QByteArray contentOf(VYRFile *file, const QString &scratch)
{
    file->decrypt(scratch);
    return readFile(scratch);
}

} // namespace

class TestFileSystem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void rootBasics();
    void listRoundTrip_data();
    void listRoundTrip();
    void storedLayout();
    void committedFixtures_data();
    void committedFixtures();
    void badInputKeepsListAndFile_data();
    void badInputKeepsListAndFile();
    void saveFailureKeepsOldFile();
    void listEdits();
    void metaTypeRegistered();
    void vaultCreatedListedAndOpened();
    void addVaultItemByLocation();
    void flashVaultFoundUnderNewMountPoint();
    void absentDriveNeverUsesWorkingFolder();
    void loadingTwiceKeepsOneVaultEach();
    void getVaultInfo();
    void pathLookup_data();
    void pathLookup();
    void uniqueNames();
    void rootRenameAndRemove();

    void copyAndMoveWithinVault();
    void copyAndMoveBetweenVaults_data();
    void copyAndMoveBetweenVaults();
    void copyAndMoveRefusals();
    void copyIntoOwnParentKeepsSource();
    void failedCopyKeepsReplacedFile();

private:
    // Lives as long as the test object, so the log file in it stays available across the tests.
    QTemporaryDir m_logDir;
    std::unique_ptr<VYRFileSystem> m_root;
    // The new root is constructed before reset() deletes the old one, so two exist for a moment. A
    // root pointer from an earlier call is dead afterwards; tests with two sessions therefore keep
    // the first session's pointers in an inner block.
    VYRFileSystem *newRoot()
    {
        m_root.reset(new VYRFileSystem);
        return m_root.get();
    }
};

void TestFileSystem::initTestCase()
{
    // The name is set before file logging is switched on, so the lines go to the temporary folder
    // where LogWatch looks for them.
    VYRLogger::setLogFileName(m_logDir.filePath(QStringLiteral("test.log")));
    VYRLogger::enableFileLogging();
    VYRVault::Timings t;
    t.heartbeatMs = 60000; // no lazy saves behind the tests' backs
    VYRVault::setDefaultTimings(t);
}

// Qt Test runs this after each test function and data row, also after a failed one. The root goes
// first, while the stick table it may have been loaded with is still in place.
void TestFileSystem::cleanup()
{
    m_root.reset();
    VYRStickManager::update(QHash<QString, DriveInfo>());
}

void TestFileSystem::rootBasics()
{
    // This test uses the shared instance, while the others work on roots of their own. Its vault
    // list can therefore be expected to be empty.
    VYRFileSystem *root = VYRFileSystem::instance();
    QCOMPARE(root, VYRFileSystem::instance());
    QCOMPARE(root->getName(), QStringLiteral("Vaults"));
    QCOMPARE(root->getType(), 7);
    QVERIFY(root->isLoaded());
    QVERIFY(root->getPath().isEmpty());
    QVERIFY(root->canAddVault() && !root->canAddFolder() && !root->canAddFile() && !root->canDelete());
    QVERIFY(root->vaultList().isEmpty());
    QVERIFY_EXCEPTION_THROWN(root->addFolder(QStringLiteral("x")), VYRException);
    QVERIFY_EXCEPTION_THROWN(root->addEmptyFile(), VYRException);
    // Written out instead of using the exception macro because the message text is checked too.
    // QFAIL keeps the test from passing when addFile() returns normally.
    try {
        root->addFile(QStringLiteral("/etc/hostname"));
        QFAIL("no exception");
    } catch (const VYRException &e) {
        QCOMPARE(e.message(), QStringLiteral("Not allow to add file in FileSystem root."));
    }
    // isFile() has to accept a null pointer, so callers can hand it the result of a failed lookup.
    QVERIFY(!VYRFileSystem::isFile(nullptr));
    QVERIFY(!VYRFileSystem::isFile(root));
}

void TestFileSystem::listRoundTrip_data()
{
    QTest::addColumn<QList<VaultInfo>>("entries");
    QTest::newRow("empty") << QList<VaultInfo>();
    QTest::newRow("one of each kind") << FileSystemFixture::entries();
    VaultInfo odd;
    odd.name = QStringLiteral("a");
    odd.key.bytes = QByteArray(); // null texts and an empty key stay what they are
    odd.type = 1;
    odd.cipherId = -7;
    // The same entry appears twice, with the same id and name: the list format must keep
    // duplicates and their order. The cipher id of -7 shows that the sign survives the round trip
    // as well.
    QTest::newRow("null fields") << (QList<VaultInfo>() << odd << odd);
    QList<VaultInfo> many;
    for (int i = 0; i < 300; ++i) {
        // The three fixture entries are used in turn. For i = 4 the base is entry 1, its name gets
        // the suffix 4, and a new id keeps it distinct from the entries for i = 1 and i = 7.
        VaultInfo e = FileSystemFixture::entries().at(i % 3);
        e.name += QString::number(i);
        e.id = QUuid::createUuid();
        many.append(e);
    }
    QTest::newRow("300 entries") << many;
}

void TestFileSystem::listRoundTrip()
{
    QFETCH(QList<VaultInfo>, entries);
    TempFolder tmp;
    const QString file = tmp.filePath(QStringLiteral("filesystem.dat"));
    // saveToFile() takes pointers, so this list borrows the elements of entries. Nothing may be
    // added to or removed from entries until the save is done.
    QList<VaultInfo *> list;
    for (VaultInfo &e : entries)
        list.append(&e);
    VYRKey password(QStringLiteral("round trip"));
    QCOMPARE(VYRFileSystem::saveToFile(file, list, &password), 0);

    VYRFileSystem *root = newRoot();
    QCOMPARE(root->readVaultFile(file, &password), 0);
    QCOMPARE(values(root->vaultList()), entries);
    // and the root's own list writes the same content again
    const QString again = tmp.filePath(QStringLiteral("again.dat"));
    QCOMPARE(root->saveToFile(again, &password), 0);
    // Both files are deciphered before the comparison, so the check is about the stored content
    // and not about the enciphered bytes.
    QCOMPARE(payloadOf(again, password), payloadOf(file, password));
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary file left
}

void TestFileSystem::storedLayout()
{
    // Field by field, the key before the cipher id; cipher 2, tag 1.
    TempFolder tmp;
    const QString file = tmp.filePath(QStringLiteral("filesystem.dat"));
    QList<VaultInfo> entries = FileSystemFixture::entries();
    QList<VaultInfo *> list;
    for (VaultInfo &e : entries)
        list.append(&e);
    VYRKey password = testPasswordKey();
    QCOMPARE(VYRFileSystem::saveToFile(file, list, &password), 0);
    int cipherId = 0;
    quint32 tag = 0;
    const QByteArray payload = payloadOf(file, password, &cipherId, &tag);
    QCOMPARE(cipherId, 2);
    QCOMPARE(tag, 1u);
    QDataStream in(payload);
    quint32 count = 0;
    in >> count;
    QCOMPARE(count, 3u);
    for (const VaultInfo &e : qAsConst(entries)) {
        QUuid id;
        // The locals have the exact types of the stored fields. Changing a width or the order here
        // shifts the fields that follow, since the stream carries no field names.
        QString location, name, path;
        qint32 type = 0, cipher = 0;
        QByteArray key;
        in >> id >> location >> name >> path >> type >> key >> cipher;
        QCOMPARE(id, e.id);
        QCOMPARE(location, e.locationKey);
        QCOMPARE(name, e.name);
        QCOMPARE(path, e.path);
        QCOMPARE(type, e.type);
        QCOMPARE(key, e.key.bytes);
        QCOMPARE(cipher, e.cipherId);
    }
    // The status shows that the payload was not too short for three records, and atEnd() that
    // nothing follows them. Together they catch a field that is added or dropped, even when the
    // values compared above still agree.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    // and the committed fixture holds exactly these bytes
    QCOMPARE(payloadOf(fixture(QStringLiteral("filesystem-good.dat")), password), payload);
}

void TestFileSystem::committedFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("result");
    // The count applies to rows with result 0. The failing rows carry -1, which the test does not
    // read.
    QTest::addColumn<int>("count");
    QTest::newRow("good") << "filesystem-good.dat" << 0 << 3;
    QTest::newRow("empty list") << "filesystem-empty.dat" << 0 << 0;
    // The file keeps 24 + 4 + 120 = 148 bytes, enough for the crypto device to open. The failure
    // is therefore found while reading the entries and has its own code, Damaged, apart from the
    // device's codes 1 to 4.
    QTest::newRow("cut in an entry") << "filesystem-truncated.dat" << int(VYRFileSystem::Damaged) << -1;
    // This file announces 0x7fffffff entries and holds one. The reader has to stop at the end of
    // the data and report damage, whatever the count promises.
    QTest::newRow("count above the entries") << "filesystem-overcount.dat" << int(VYRFileSystem::Damaged) << -1;
    // Ten bytes end inside the device's header, so open() itself fails and its code 2 comes
    // through unchanged.
    QTest::newRow("cut in the header") << "filesystem-short.dat" << 2 << -1;
    QTest::newRow("not a vault list") << "filesystem-foreign.dat" << 3 << -1;
    QTest::newRow("missing") << "no-such-file.dat" << 1 << -1;
}

void TestFileSystem::committedFixtures()
{
    QFETCH(QString, file);
    QFETCH(int, result);
    QFETCH(int, count);
    VYRFileSystem *root = newRoot();
    VYRKey password = testPasswordKey();
    LogWatch log;
    QCOMPARE(root->readVaultFile(fixture(file), &password), result);
    if (result == 0) {
        QCOMPARE(root->vaultList().size(), count);
        // mid(0, count) gives the expected part for both good files: no entries for count 0 and
        // the full fixture list for count 3.
        QCOMPARE(values(root->vaultList()), FileSystemFixture::entries().mid(0, count));
        QVERIFY(!log.text().contains(QStringLiteral("Error reading vaultlist")));
    } else {
        // The root was new, so an empty list here means that entries read before the damage was
        // met are not left behind.
        QVERIFY(root->vaultList().isEmpty());
        QVERIFY2(log.text().contains(QStringLiteral("Error reading vaultlist")), qPrintable(log.text()));
    }
}

void TestFileSystem::badInputKeepsListAndFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");
    // A wrong password gives 4, apart from 3 for a foreign file. The two rows below use the
    // fixtures' own password, so their failure comes from the file's content.
    QTest::newRow("wrong password") << "filesystem-good.dat" << "not the password" << 4;
    QTest::newRow("damaged content") << "filesystem-truncated.dat" << "fixture password" << int(VYRFileSystem::Damaged);
    QTest::newRow("foreign file") << "filesystem-foreign.dat" << "fixture password" << 3;
}

void TestFileSystem::badInputKeepsListAndFile()
{
    // A list already read stays as it was: written back, an emptied list
    // would drop every vault.
    QFETCH(QString, file);
    QFETCH(QString, password);
    QFETCH(int, result);
    TempFolder tmp;
    const QString copy = tmp.filePath(QStringLiteral("filesystem.dat"));
    QVERIFY(QFile::copy(fixture(file), copy));
    const QByteArray before = readFile(copy);
    VYRFileSystem *root = newRoot();
    VYRKey good = testPasswordKey();
    // The good list is read first, so the root has three entries to lose when the bad file is read
    // over it.
    QCOMPARE(root->readVaultFile(fixture(QStringLiteral("filesystem-good.dat")), &good), 0);
    VYRKey key{password};
    QCOMPARE(root->readVaultFile(copy, &key), result);
    QCOMPARE(values(root->vaultList()), FileSystemFixture::entries());
    // loadFromFile() also turns entries into vaults. The child count of 0 shows that a failed read
    // stops before that step and does not create vaults from the three entries still in the list.
    QCOMPARE(root->loadFromFile(copy, VYRKey(password)), result);
    QCOMPARE(root->getChildCount(), 0);
    QCOMPARE(readFile(copy), before);
    // Hidden files are counted too, so a temporary file left beside the copy would make this 2.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestFileSystem::saveFailureKeepsOldFile()
{
    TempFolder tmp;
    const QString file = tmp.filePath(QStringLiteral("filesystem.dat"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("filesystem-good.dat")), file));
    const QByteArray before = readFile(file);
    VYRFileSystem *root = newRoot();
    VYRKey password = testPasswordKey();
    QCOMPARE(root->readVaultFile(file, &password), 0);
    VYRKey noKey = VYRKey::fromHex(QString());
    LogWatch log;
    // The target already holds a readable list when this save fails. The equal bytes two lines
    // below show that the old file is not emptied or partly overwritten on the way to the failure.
    QCOMPARE(root->saveToFile(file, &noKey), 1);
    QVERIFY(log.text().contains(QStringLiteral("can not write vault list")));
    QCOMPARE(readFile(file), before);
    QCOMPARE(root->saveToFile(tmp.path() + QStringLiteral("/missing/folder/filesystem.dat"), &password), 1);
    // a folder in the way of the target: the rename fails, nothing changes
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("taken"))));
    QCOMPARE(root->saveToFile(tmp.filePath(QStringLiteral("taken")), &password), 1);
    QVERIFY(QFileInfo(tmp.filePath(QStringLiteral("taken"))).isDir());
    // The folder "taken" is not counted, because the filter asks for files. What remains must be
    // the original list alone, without a temporary file from the three failed saves.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList() << QStringLiteral("filesystem.dat"));
}

void TestFileSystem::listEdits()
{
    VYRFileSystem *root = newRoot();
    VYRKey password = testPasswordKey();
    QCOMPARE(root->readVaultFile(fixture(QStringLiteral("filesystem-good.dat")), &password), 0);
    const QList<VaultInfo> start = values(root->vaultList());
    const QString stick = start.at(0).name;

    LogWatch log;
    // A rename takes the entry out and puts it back at the end: the order 0, 1, 2 becomes 1, 2, 0.
    // Id and key travel with it, so the renamed entry still opens the same vault.
    root->renameVaultItem(stick, QStringLiteral("Renamed"));
    QCOMPARE(root->vaultList().size(), 3);
    QCOMPARE(root->vaultList().last()->name, QStringLiteral("Renamed"));
    QCOMPARE(root->vaultList().last()->id, start.at(0).id);
    QCOMPARE(root->vaultList().last()->key.bytes, start.at(0).key.bytes);
    QCOMPARE(root->vaultList().first()->name, start.at(1).name);
    QVERIFY(log.text().isEmpty());

    const QList<VaultInfo> renamed = values(root->vaultList());
    root->renameVaultItem(QStringLiteral("renamed"), QStringLiteral("x")); // case counts
    QVERIFY(log.text().contains(QStringLiteral("failed to rename \"renamed\" to \"x\"")));
    QCOMPARE(values(root->vaultList()), renamed);

    // A second watch is needed because the first one would still return the line about the failed
    // rename, and the next check expects silence.
    LogWatch log2;
    root->removeVaultItem(QStringLiteral("Team"));
    QCOMPARE(root->vaultList().size(), 2);
    QVERIFY(log2.text().isEmpty());
    // Removing the same name again finds no entry: it writes a log line and leaves the two others
    // alone.
    root->removeVaultItem(QStringLiteral("Team"));
    QVERIFY(log2.text().contains(QStringLiteral("failed to remove \"Team\"")));
    QCOMPARE(root->vaultList().size(), 2);
}

void TestFileSystem::metaTypeRegistered()
{
    VYRFileSystem::registerMetaTypes();
    // A lookup by name works after registration, so registerMetaTypes() has to run first. The
    // comparison below ties the name to the C++ type; otherwise the name could belong to a
    // different registration.
    const int id = QMetaType::type("VYRFileSystemEntryList");
    QVERIFY(id != QMetaType::UnknownType);
    QCOMPARE(id, qMetaTypeId<VaultInfoList>());
    // through QVariant, in the stored record layout
    const QVariant v = QVariant::fromValue(VaultInfoList(FileSystemFixture::entries()));
    QByteArray bytes;
    {
        // Streaming a QVariant of a custom type needs stream operators registered under its type
        // name, which is also written to the data. Reading back therefore checks name, operators
        // and record layout in one go.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << v;
    }
    QVariant back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.userType(), id);
    QCOMPARE(back.value<VaultInfoList>(), FileSystemFixture::entries());
}

void TestFileSystem::vaultCreatedListedAndOpened()
{
    TempFolder tmp;
    const QString folder = tmp.filePath(QStringLiteral("My Vault"));
    const QString list = tmp.filePath(QStringLiteral("settings/filesystem.dat"));
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("settings"))));
    const QString password = QStringLiteral("correct horse");
    const QByteArray content = TestSupport::pseudoRandomBytes(200000, 5);
    QVERIFY(tmp.writeFile(QStringLiteral("src/report.bin"), content));
    QUuid id;
    {
        // The first session lives in this block, so its vault and file pointers are out of scope
        // before newRoot() below deletes the tree they belong to.
        VYRFileSystem *root = newRoot();
        // Two keys are in play: pk enciphers the list file, while key belongs to the vault and is
        // stored inside the list. Knowing the password is thus enough to get back to the vault.
        VYRKey pk(password);
        VYRKey key;
        QDir().mkpath(folder);
        VYRVault *v = root->addVault(QStringLiteral("My Vault"), folder, 4, key);
        // addNewVault() writes version.dat into the folder and then lists the vault, so the folder
        // has to exist by now.
        QCOMPARE(root->addNewVault(v), 0);
        QCOMPARE(v->getVaultType(), 3);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/version.dat")));
        QCOMPARE(v->save(), 0);
        QCOMPARE(v->load(), 0);
        // Adding a file takes two steps: addFile() makes the item in the tree, and encrypt()
        // writes the content into the vault. The save() after both puts the item into the stored
        // index.
        VYRFile *f = v->addFile(tmp.filePath(QStringLiteral("src/report.bin")));
        f->encrypt(tmp.filePath(QStringLiteral("src/report.bin")));
        QCOMPARE(v->save(), 0);
        id = v->getId();
        QCOMPARE(root->saveToFile(list, &pk), 0);
        const VaultInfo &e = *root->vaultList().first();
        QCOMPARE(e.type, 3);
        QCOMPARE(e.locationKey, Utils::getHostName());
        QCOMPARE(e.path, folder);
        QCOMPARE(e.key.bytes, key.bytes);
    }
    // wrong password: nothing is created and the list file stays
    const QByteArray stored = readFile(list);
    VYRFileSystem *root = newRoot();
    // The wrong password is tried on the same root that is then loaded with the right one, so the
    // failed attempt must leave the root fit for use.
    QCOMPARE(root->loadFromFile(list, VYRKey(QStringLiteral("wrong"))), 4);
    QCOMPARE(root->getChildCount(), 0);
    QCOMPARE(readFile(list), stored);

    QCOMPARE(root->loadFromFile(list, VYRKey(password)), 0);
    auto *v = qobject_cast<VYRVault *>(root->getItemByPath(QStringLiteral("My Vault")));
    QVERIFY(v);
    QCOMPARE(v->getId(), id);
    QCOMPARE(v->getPhysicalPath(), folder);
    QCOMPARE(v->getCipherId(), 4);
    QCOMPARE(v->getVaultType(), 3);
    // A zero result is the passing one here. The version is read before load(), and path lookups
    // inside the vault come after load() has filled in its children.
    QVERIFY(!v->readVaultVersion());
    QCOMPARE(v->load(), 0);
    // This path starts with "Vaults/", while the lookup above starts with the vault's own name.
    // Both forms lead into the same vault.
    auto *f = qobject_cast<VYRFile *>(root->getItemByPath(QStringLiteral("Vaults/My Vault/report.bin")));
    QVERIFY(f);
    QCOMPARE(contentOf(f, tmp.filePath(QStringLiteral("out.bin"))), content);
}

void TestFileSystem::addVaultItemByLocation()
{
    TempFolder tmp;
    VYRFileSystem *root = newRoot();
    // addVault() puts a vault object under the root without needing its folder on disk, so
    // unreachable and empty locations can be used here.
    VYRVault *net = root->addVault(QStringLiteral("Net"), QStringLiteral("//server/share/v"), 1, testKey());
    VYRVault *none = root->addVault(QStringLiteral("None"), QString(), 1, testKey());
    LogWatch log;
    // The type is worked out from the path alone. "//server/share/v" gives 4, with an empty
    // location key and the full path stored. An empty path gives 0, which is logged but still
    // listed with result 0. A plain local folder gives 3.
    QCOMPARE(root->addVaultItem(net), 0);
    QCOMPARE(root->addVaultItem(none), 0);
    QCOMPARE(root->vaultList().size(), 2);
    QCOMPARE(root->vaultList().at(0)->type, 4);
    QVERIFY(root->vaultList().at(0)->locationKey.isEmpty());
    QCOMPARE(root->vaultList().at(0)->path, QStringLiteral("//server/share/v"));
    QCOMPARE(net->getVaultType(), 4);
    QCOMPARE(root->vaultList().at(1)->type, 0);
    QVERIFY(log.text().contains(QStringLiteral("undefined vault type")));
    QCOMPARE(VYRFileSystem::vaultTypeForPath(tmp.path()), 3);

    // a version file that cannot be written: not listed
    VYRVault *bad = root->addVault(QStringLiteral("Bad"), tmp.filePath(QStringLiteral("no/such/folder")), 1, testKey());
    LogWatch log2;
    // Unlike addVaultItem(), this call has to write the version file first. When that fails it
    // returns 1 before touching the list, so the list stays at two entries.
    QCOMPARE(root->addNewVault(bad), 1);
    QVERIFY(log2.text().contains(QStringLiteral("error saving vault version file")));
    QCOMPARE(root->vaultList().size(), 2);
}

void TestFileSystem::flashVaultFoundUnderNewMountPoint()
{
    TempFolder tmp;
    // Links in the temporary path are resolved first, so the mount points written to the table and
    // the vault paths built from them are the real paths.
    const QString base = QFileInfo(tmp.path()).canonicalFilePath();
    const QString mountA = base + QStringLiteral("/mnt/E");
    const QString mountB = base + QStringLiteral("/mnt/F");
    QVERIFY(QDir().mkpath(mountA));
    QVERIFY(QDir().mkpath(mountB));
    mountStickAt(tmp, mountA);
    // Confirms that the made-up mount table took effect. Without it the vault would count as a
    // local one and the later checks would fail for an unrelated reason.
    QVERIFY(VYRStickManager::isOnFlashDrive(mountA + QStringLiteral("/VYRQuillbox")));
    const QString list = tmp.filePath(QStringLiteral("filesystem.dat"));
    VYRKey pk = testPasswordKey();
    const QByteArray content = TestSupport::pseudoRandomBytes(70000, 9);
    QVERIFY(tmp.writeFile(QStringLiteral("a.txt"), content));
    {
        VYRFileSystem *root = newRoot();
        VYRVault *v = createVault(root, mountA + QStringLiteral("/VYRQuillbox"), QStringLiteral("Stick"), testKey());
        QVERIFY(v);
        QCOMPARE(root->addVaultItem(v), 0);
        VYRFile *f = v->addFile(tmp.filePath(QStringLiteral("a.txt")));
        f->encrypt(tmp.filePath(QStringLiteral("a.txt")));
        QCOMPARE(v->save(), 0);
        const VaultInfo &e = *root->vaultList().first();
        // For a vault on a stick the location is split: the drive's serial goes into locationKey
        // and the path is kept relative to the mount point. mountA + "/VYRQuillbox" is stored as
        // "0123456789AB" and "VYRQuillbox", so the entry does not depend on where the stick is
        // mounted.
        QCOMPARE(e.type, 2);
        QCOMPARE(v->getVaultType(), 2);
        QCOMPARE(e.locationKey, QStringLiteral("0123456789AB"));
        QCOMPARE(e.path, QStringLiteral("VYRQuillbox"));
        QCOMPARE(root->saveToFile(list, &pk), 0);
    }
    // The stick comes back under another mount point.
    QVERIFY(QDir().rename(mountA + QStringLiteral("/VYRQuillbox"), mountB + QStringLiteral("/VYRQuillbox")));
    // The table must name the new mount point before the list is loaded, because the serial and
    // the relative path are joined to a full path with its help: "0123456789AB" now leads to
    // mountB, which gives mountB + "/VYRQuillbox".
    mountStickAt(tmp, mountB);
    VYRFileSystem *root = newRoot();
    QCOMPARE(root->loadFromFile(list, pk), 0);
    auto *v = qobject_cast<VYRVault *>(root->getItemByPath(QStringLiteral("Stick")));
    QVERIFY(v);
    QCOMPARE(v->getPhysicalPath(), mountB + QStringLiteral("/VYRQuillbox"));
    QCOMPARE(v->getVaultType(), 2);
    QVERIFY(!v->readVaultVersion());
    QCOMPARE(v->load(), 0);
    auto *f = qobject_cast<VYRFile *>(root->getItemByPath(QStringLiteral("Stick/a.txt")));
    QVERIFY(f);
    QCOMPARE(contentOf(f, tmp.filePath(QStringLiteral("out.txt"))), content);
    // the entry itself is unchanged: written again, it is the same list
    const QString again = tmp.filePath(QStringLiteral("again.dat"));
    QCOMPARE(root->saveToFile(again, &pk), 0);
    QCOMPARE(payloadOf(again, pk), payloadOf(list, pk));
}

void TestFileSystem::absentDriveNeverUsesWorkingFolder()
{
    // The drive is gone, and the working folder holds a folder of the
    // stored relative name: the vault is shown as absent, not found there.
    TempFolder tmp;
    // A decoy with the stored relative name. A plain existence check on "VYRQuillbox" would find
    // it from the working folder set below.
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("VYRQuillbox"))));
    const QString oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tmp.path()));
    VYRFileSystem *root = newRoot();
    VYRKey pk = testPasswordKey();
    // The result is kept and checked after the working folder is restored. A check that returned
    // before then would leave the process in a temporary folder that is about to be deleted. The
    // stick table is empty here, so the serial finds no drive.
    const int r = root->loadFromFile(fixture(QStringLiteral("filesystem-good.dat")), pk);
    QDir::setCurrent(oldCwd);
    QCOMPARE(r, 0);
    QCOMPARE(root->getChildCount(), 3);
    auto *stick = qobject_cast<VYRVault *>(root->childAt(0));
    QVERIFY(stick);
    QCOMPARE(stick->getName(), QStringLiteral("VYRQuillbox"));
    // An absent drive gives an empty path instead of the bare relative name, and the vault stays
    // in the tree with its name and type 2.
    QVERIFY(stick->getPhysicalPath().isEmpty());
    QVERIFY(!stick->exists());
    QCOMPARE(stick->getVaultType(), 2);
    // the others keep their full paths
    QCOMPARE(qobject_cast<VYRVault *>(root->childAt(2))->getPhysicalPath(), QStringLiteral("//server/share/Team"));
    // and the list keeps the stored path for when the drive returns
    QCOMPARE(root->vaultList().first()->path, QStringLiteral("VYRQuillbox"));
    // A copy is changed, so the root's own entry keeps its path. The result shows that a relative
    // path is refused for this entry as well and is not resolved against the working folder.
    VaultInfo relative = *root->vaultList().at(1);
    relative.path = QStringLiteral("relative/folder");
    QVERIFY(VYRFileSystem::vaultFolder(relative).isEmpty());
}

void TestFileSystem::loadingTwiceKeepsOneVaultEach()
{
    // Logging in again after a lock reads the list once more.
    VYRFileSystem *root = newRoot();
    VYRKey pk = testPasswordKey();
    QCOMPARE(root->loadFromFile(fixture(QStringLiteral("filesystem-good.dat")), pk), 0);
    const QList<VYRItem *> first = root->getChildren();
    QCOMPARE(root->loadFromFile(fixture(QStringLiteral("filesystem-good.dat")), pk), 0);
    // The lists hold pointers, so equality means that the second load kept the very same vault
    // objects in the same order. Pointers held elsewhere in the program stay valid across a second
    // login.
    QCOMPARE(root->getChildren(), first);
    QCOMPARE(qobject_cast<VYRVault *>(first.at(1))->getId(), FileSystemFixture::entries().at(1).id);
}

void TestFileSystem::getVaultInfo()
{
    TempFolder tmp;
    VYRFileSystem *root = newRoot();
    VYRVault *v = createVault(root, tmp.filePath(QStringLiteral("v")), QStringLiteral("Named"), testKey(), 3);
    QVERIFY(v);
    QUuid id;
    QString name;
    int cipher = 0;
    const QString version = tmp.filePath(QStringLiteral("v/version.dat"));
    // No key is passed: id, name and cipher can be read from the version file before the vault's
    // key is known.
    QCOMPARE(VYRFileSystem::getVaultInfo(version, &id, &name, &cipher), 0);
    QCOMPARE(id, v->getId());
    QCOMPARE(name, QStringLiteral("Named"));
    QCOMPARE(cipher, 3);
    LogWatch log;
    QCOMPARE(VYRFileSystem::getVaultInfo(tmp.filePath(QStringLiteral("none/version.dat")), &id, &name, &cipher), 1);
    QVERIFY(log.text().contains(QStringLiteral("Cannot read version file")));
    const QByteArray bytes = readFile(version);
    // Three bytes are missing at the end, so the read fails after much of the data has been taken
    // in.
    QVERIFY(tmp.writeFile(QStringLiteral("cut/version.dat"), bytes.left(bytes.size() - 3)));
    // The name is changed first because it still holds "Named" from the good read, which would
    // hide an overwrite. That "kept" survives shows that a failed read does not hand out a partial
    // result.
    name = QStringLiteral("kept");
    QCOMPARE(VYRFileSystem::getVaultInfo(tmp.filePath(QStringLiteral("cut/version.dat")), &id, &name, &cipher), 1);
    QCOMPARE(name, QStringLiteral("kept"));
}

void TestFileSystem::pathLookup_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("found"); // full path of the item, "<root>" or "" for none
    QTest::newRow("empty") << "" << "<root>";
    QTest::newRow("Vaults alone") << "Vaults" << "<root>";
    QTest::newRow("vault") << "A" << "A";
    // Vault names are matched without regard to case, but the leading word "Vaults" is not: the
    // row with "vaults/A" below finds nothing.
    QTest::newRow("vault, other case") << "a" << "A";
    QTest::newRow("leading Vaults") << "Vaults/A/Docs/x.txt" << "A/Docs/x.txt";
    QTest::newRow("file") << "A/Docs/x.txt" << "A/Docs/x.txt";
    QTest::newRow("file as a folder") << "A/Docs/x.txt/y" << "";
    QTest::newRow("missing") << "A/Nope/x.txt" << "";
    QTest::newRow("empty part") << "A//Docs" << "";
    QTest::newRow("leading slash") << "/A/Docs" << "";
    QTest::newRow("vaults lower case") << "vaults/A" << "";
    // A real vault called Vaults wins over the optional prefix. "Vaults/In" then means folder In
    // of that vault, and "Vaults/Vaults/In" finds nothing because the vault has no child called
    // Vaults. Without such a vault the first part is dropped, as in "Vaults/A/Docs/x.txt".
    QTest::newRow("vault named Vaults") << "Vaults/In" << "Vaults/In";
    QTest::newRow("Vaults/Vaults/In") << "Vaults/Vaults/In" << "";
}

void TestFileSystem::pathLookup()
{
    QFETCH(QString, path);
    QFETCH(QString, found);
    TempFolder tmp;
    VYRFileSystem *root = newRoot();
    VYRVault *a = createVault(root, tmp.filePath(QStringLiteral("a")), QStringLiteral("A"), testKey());
    QVERIFY(a);
    VYRFolder *docs = a->addFolder(QStringLiteral("Docs"));
    docs->addEmptyFile()->setName_imp(QStringLiteral("x.txt"));
    // The extra vault is made for the last two rows alone, chosen by their tags. In the other rows
    // it would change what a leading "Vaults" means, so renaming a tag also changes the setup.
    if (QByteArray(QTest::currentDataTag()).contains("Vaults/In") || QByteArray(QTest::currentDataTag()) == "vault named Vaults") {
        VYRVault *named = createVault(root, tmp.filePath(QStringLiteral("b")), QStringLiteral("Vaults"), testKey());
        QVERIFY(named);
        named->addFolder(QStringLiteral("In"));
    }
    VYRItem *item = root->getItemByPath(path);
    if (found.isEmpty())
        QVERIFY2(!item, qPrintable(item ? item->getFullPath() : QString()));
    else if (found == QLatin1String("<root>"))
        QCOMPARE(item, root);
    else {
        QVERIFY(item);
        QCOMPARE(item->getFullPath(), found);
    }
}

void TestFileSystem::uniqueNames()
{
    TempFolder tmp;
    VYRFileSystem *root = newRoot();
    root->addVault(QStringLiteral("Work"), tmp.filePath(QStringLiteral("1")), 1, testKey());
    root->addVault(QStringLiteral("Work_1"), tmp.filePath(QStringLiteral("2")), 1, testKey());
    // Work and Work_1 are both taken, so the first free number is 2.
    QCOMPARE(root->uniqueName(QStringLiteral("Work")), QStringLiteral("Work_2"));
    // Here case counts: "work" is free although "Work" exists, unlike in path lookup and renaming,
    // where the two would be the same name.
    QCOMPARE(root->uniqueName(QStringLiteral("work")), QStringLiteral("work"));
    QCOMPARE(root->uniqueName(QStringLiteral("Home")), QStringLiteral("Home"));
    // a second vault of a listed name is added under a free one
    VYRVault *again = root->addVault(QStringLiteral("Work"), tmp.filePath(QStringLiteral("3")), 1, testKey());
    QCOMPARE(again->getName(), QStringLiteral("Work_2"));
}

void TestFileSystem::rootRenameAndRemove()
{
    TempFolder tmp;
    VYRFileSystem *root = newRoot();
    VYRVault *a = createVault(root, tmp.filePath(QStringLiteral("a")), QStringLiteral("A"), testKey());
    VYRVault *b = createVault(root, tmp.filePath(QStringLiteral("b")), QStringLiteral("B"), testKey());
    QVERIFY(a && b);
    try {
        root->renameItem(QStringLiteral("C"), QStringLiteral("D"));
        QFAIL("no exception");
    } catch (const VYRException &e) {
        QCOMPARE(e.message(), QStringLiteral("Invalid current item name."));
    }
    // The new name "b" clashes with vault B because renaming ignores case. The exception must come
    // before the change, so A keeps its name.
    QVERIFY_EXCEPTION_THROWN(root->renameItem(QStringLiteral("A"), QStringLiteral("b")), VYRException);
    QCOMPARE(a->getName(), QStringLiteral("A"));
    root->renameItem(QStringLiteral("a"), QStringLiteral("Alpha"));
    QCOMPARE(a->getName(), QStringLiteral("Alpha"));
    // the vault's own index learns the name: a new load keeps it
    QCOMPARE(a->save(), 0);
    QCOMPARE(a->load(), 0);
    QCOMPARE(a->getName(), QStringLiteral("Alpha"));
    root->renameItem(QStringLiteral("Alpha"), QStringLiteral("ALPHA")); // its own name in other letters
    QCOMPARE(a->getName(), QStringLiteral("ALPHA"));

    // The file name is fetched now because b must not be used once removeItem() has taken the
    // vault away.
    const QString index = b->getIndexFileName();
    QVERIFY(QFileInfo::exists(index));
    b->unload();
    QVERIFY(root->removeItem(QStringLiteral("B")));
    QVERIFY(!QFileInfo::exists(index));
    // Removing the vault deletes its index file but leaves version.dat, so the folder is not wiped
    // as a whole.
    QVERIFY(QFileInfo::exists(tmp.filePath(QStringLiteral("b/version.dat"))));
    QCOMPARE(root->getChildCount(), 1);
}

// ---------------------------------------------------------------- copy and move

void TestFileSystem::copyAndMoveWithinVault()
{
    TempFolder tmp;
    VYRFileSystem *root = newRoot();
    VYRVault *v = createVault(root, tmp.filePath(QStringLiteral("v")), QStringLiteral("V"), testKey());
    QVERIFY(v);
    const QByteArray content = TestSupport::pseudoRandomBytes(150000, 3);
    QVERIFY(tmp.writeFile(QStringLiteral("src/f.bin"), content));
    VYRFolder *a = v->addFolder(QStringLiteral("A"));
    v->addFolder(QStringLiteral("B"));
    VYRFolder *sub = a->addFolder(QStringLiteral("Sub"));
    VYRFile *f = sub->addFile(tmp.filePath(QStringLiteral("src/f.bin")));
    f->encrypt(tmp.filePath(QStringLiteral("src/f.bin")));

    QVERIFY(root->copyItem(QStringLiteral("V/A"), QStringLiteral("V/B")));
    auto *copy = qobject_cast<VYRFile *>(root->getItemByPath(QStringLiteral("V/B/A/Sub/f.bin")));
    QVERIFY(copy);
    QVERIFY(copy != f);
    // The copy gets an id of its own, while size, size on disk and creation date are carried over
    // from the source.
    QVERIFY(copy->getId() != f->getId());
    QCOMPARE(copy->getSize(), qint64(content.size()));
    QCOMPARE(copy->getSizeOnDisk(), f->getSizeOnDisk());
    QCOMPARE(copy->getDateCreated(), f->getDateCreated());
    QCOMPARE(contentOf(copy, tmp.filePath(QStringLiteral("o1"))), content);
    QCOMPARE(contentOf(f, tmp.filePath(QStringLiteral("o2"))), content);

    // a second copy over the first replaces its file, keeps one item
    QVERIFY(root->copyItem(QStringLiteral("V/A/Sub/f.bin"), QStringLiteral("V/B/A/Sub")));
    auto *sub2 = qobject_cast<VYRItemContainer *>(root->getItemByPath(QStringLiteral("V/B/A/Sub")));
    QCOMPARE(sub2->getChildCount(), 1);

    // move keeps the item object and its data file
    const QString data = f->getFullPhysicalFileName();
    QVERIFY(root->moveItem(QStringLiteral("V/A/Sub/f.bin"), QStringLiteral("V/B")));
    QCOMPARE(root->getItemByPath(QStringLiteral("V/B/f.bin")), f);
    QVERIFY(!root->getItemByPath(QStringLiteral("V/A/Sub/f.bin")));
    QCOMPARE(f->getFullPhysicalFileName(), data);
    QCOMPARE(contentOf(f, tmp.filePath(QStringLiteral("o3"))), content);
    // a moved folder replaces the folder of its name, copies and all
    QVERIFY(root->moveItem(QStringLiteral("V/A"), QStringLiteral("V/B")));
    QCOMPARE(root->getItemByPath(QStringLiteral("V/B/A")), a);
    QCOMPARE(qobject_cast<VYRItemContainer *>(root->getItemByPath(QStringLiteral("V/B/A/Sub")))->getChildCount(), 0);
    // and all of it survives a save and a new load
    QCOMPARE(v->save(), 0);
    // A second root opens the same folder while the first is still alive, so what it finds comes
    // from the saved files and not from shared objects.
    VYRFileSystem other;
    int r = -1;
    VYRVault *again = openVault(&other, tmp.filePath(QStringLiteral("v")), testKey(), &r);
    QCOMPARE(r, 0);
    // The subfolders have to be loaded before the lookups; otherwise the checks for missing items
    // could pass merely because nothing had been read.
    loadAll(again);
    QCOMPARE(again->getName(), QStringLiteral("V"));
    QVERIFY(other.getItemByPath(QStringLiteral("V/B/A/Sub")));
    QVERIFY(other.getItemByPath(QStringLiteral("V/B/f.bin")));
    QVERIFY(!other.getItemByPath(QStringLiteral("V/B/A/Sub/f.bin")));
    QVERIFY(!other.getItemByPath(QStringLiteral("V/A")));
}

void TestFileSystem::copyAndMoveBetweenVaults_data()
{
    // Key and cipher vary separately, so the rows cover a copy where neither, one or both differ
    // between the vaults. The content must read the same in all four.
    QTest::addColumn<int>("cipherA");
    QTest::addColumn<int>("cipherB");
    QTest::addColumn<bool>("sameKey");
    QTest::newRow("same key and cipher") << 4 << 4 << true;
    QTest::newRow("other key") << 4 << 4 << false;
    QTest::newRow("other cipher") << 1 << 3 << true;
    QTest::newRow("other key and cipher") << 2 << 1 << false;
}

void TestFileSystem::copyAndMoveBetweenVaults()
{
    QFETCH(int, cipherA);
    QFETCH(int, cipherB);
    QFETCH(bool, sameKey);
    TempFolder tmp;
    VYRFileSystem *root = newRoot();
    const VYRKey keyA = testKey();
    const VYRKey keyB = sameKey ? keyA : FileSystemFixture::keyFromSeed(7);
    VYRVault *va = createVault(root, tmp.filePath(QStringLiteral("a")), QStringLiteral("A"), keyA, cipherA);
    VYRVault *vb = createVault(root, tmp.filePath(QStringLiteral("b")), QStringLiteral("B"), keyB, cipherB);
    QVERIFY(va && vb);
    // 131089 bytes: two runs of 65536 and a rest of 17, so the copy has to handle more than one
    // large block and an uneven end. The small and the empty file cover the other end of the
    // range.
    const QByteArray big = TestSupport::pseudoRandomBytes(65536 * 2 + 17, 11);
    const QByteArray small = TestSupport::pseudoRandomBytes(10, 12);
    QVERIFY(tmp.writeFile(QStringLiteral("src/big.bin"), big));
    QVERIFY(tmp.writeFile(QStringLiteral("src/small.txt"), small));
    QVERIFY(tmp.writeFile(QStringLiteral("src/empty"), QByteArray()));
    VYRFolder *docs = va->addFolder(QStringLiteral("Docs"));
    VYRFolder *inner = docs->addFolder(QStringLiteral("Inner"));
    docs->addFile(tmp.filePath(QStringLiteral("src/big.bin")))->encrypt(tmp.filePath(QStringLiteral("src/big.bin")));
    inner->addFile(tmp.filePath(QStringLiteral("src/small.txt")))->encrypt(tmp.filePath(QStringLiteral("src/small.txt")));
    inner->addFile(tmp.filePath(QStringLiteral("src/empty")))->encrypt(tmp.filePath(QStringLiteral("src/empty")));
    QCOMPARE(va->save(), 0);

    // copy: both stay readable, each with its own vault's key
    QVERIFY(root->copyItem(QStringLiteral("A/Docs"), QStringLiteral("B")));
    auto *bigCopy = qobject_cast<VYRFile *>(root->getItemByPath(QStringLiteral("B/Docs/big.bin")));
    QVERIFY(bigCopy);
    // Physical file names use the platform's separators, so the expected prefix is converted
    // before comparing.
    QVERIFY(bigCopy->getFullPhysicalFileName().startsWith(QDir::toNativeSeparators(tmp.filePath(QStringLiteral("b/")))));
    QCOMPARE(contentOf(bigCopy, tmp.filePath(QStringLiteral("o1"))), big);
    QCOMPARE(contentOf(qobject_cast<VYRFile *>(root->getItemByPath(QStringLiteral("B/Docs/Inner/small.txt"))),
                       tmp.filePath(QStringLiteral("o2"))),
             small);
    QCOMPARE(contentOf(qobject_cast<VYRFile *>(root->getItemByPath(QStringLiteral("B/Docs/Inner/empty"))),
                       tmp.filePath(QStringLiteral("o3"))),
             QByteArray());
    // The data file is the content plus 512 bytes, here 512 + 131089 = 131601. The enciphered
    // content is not padded, and the size is the same for all key and cipher rows.
    QCOMPARE(QFileInfo(bigCopy->getFullPhysicalFileName()).size(), qint64(512 + big.size()));
    QCOMPARE(contentOf(qobject_cast<VYRFile *>(root->getItemByPath(QStringLiteral("A/Docs/big.bin"))),
                       tmp.filePath(QStringLiteral("o4"))),
             big);

    // move: the item goes, its data files follow it and leave the old vault
    auto *moved = qobject_cast<VYRFile *>(root->getItemByPath(QStringLiteral("A/Docs/Inner/small.txt")));
    // Both old paths are taken before the move, since the same objects report paths in the new
    // vault afterwards.
    const QString oldData = moved->getFullPhysicalFileName();
    auto *innerItem = qobject_cast<VYRItemContainer *>(root->getItemByPath(QStringLiteral("A/Docs/Inner")));
    const QString oldIndex = innerItem->getIndexFilePhysicalName(false);
    QVERIFY(QFileInfo::exists(oldIndex));
    QVERIFY(root->moveItem(QStringLiteral("A/Docs/Inner"), QStringLiteral("B")));
    // Even between vaults the item object itself is moved, so pointers to it stay valid while its
    // data file changes folders.
    QCOMPARE(root->getItemByPath(QStringLiteral("B/Inner/small.txt")), moved);
    QVERIFY(!root->getItemByPath(QStringLiteral("A/Docs/Inner")));
    QVERIFY(moved->getFullPhysicalFileName().startsWith(QDir::toNativeSeparators(tmp.filePath(QStringLiteral("b/")))));
    QCOMPARE(contentOf(moved, tmp.filePath(QStringLiteral("o5"))), small);
    // The old files may be deleted after moveItem() has returned, so these two checks keep trying
    // for a while instead of looking once.
    QTRY_VERIFY(!QFileInfo::exists(oldData));
    QTRY_VERIFY(!QFileInfo::exists(oldIndex));

    // both vaults read from disk again show the move
    VYRFileSystem other;
    int r = -1;
    VYRVault *a2 = openVault(&other, tmp.filePath(QStringLiteral("a")), keyA, &r, cipherA);
    QCOMPARE(r, 0);
    VYRVault *b2 = openVault(&other, tmp.filePath(QStringLiteral("b")), keyB, &r, cipherB);
    QCOMPARE(r, 0);
    loadAll(a2);
    loadAll(b2);
    QVERIFY(!other.getItemByPath(a2->getName() + QStringLiteral("/Docs/Inner")));
    auto *reread = qobject_cast<VYRFile *>(other.getItemByPath(b2->getName() + QStringLiteral("/Inner/small.txt")));
    QVERIFY(reread);
    QCOMPARE(contentOf(reread, tmp.filePath(QStringLiteral("o6"))), small);
    // This is the folder copied earlier to B/Docs. The later move put its folder at B/Inner and
    // left this copy alone.
    QVERIFY(other.getItemByPath(b2->getName() + QStringLiteral("/Docs/Inner/empty")));
    QCOMPARE(other.getItemByPath(b2->getName() + QStringLiteral("/Inner"))->getType(), 2);
}

void TestFileSystem::copyAndMoveRefusals()
{
    TempFolder tmp;
    VYRFileSystem *root = newRoot();
    VYRVault *v = createVault(root, tmp.filePath(QStringLiteral("v")), QStringLiteral("V"), testKey());
    QVERIFY(v);
    VYRFolder *a = v->addFolder(QStringLiteral("A"));
    VYRFolder *inner = a->addFolder(QStringLiteral("A"));
    inner->addFolder(QStringLiteral("Deep"));
    // The nested folders share the name A, so a check that compared names instead of items would
    // mix up parent and child. This snapshot is what the tree must equal after each refusal.
    const QStringList before = dumpTree(v);

    struct Case
    {
        const char *source;
        const char *target;
    };
    const Case refused[] = {
        {"V/A", "V/A"},            // into itself
        {"V/A", "V/A/A"},          // below itself
        {"V/A", "V/A/A/Deep"},
        {"V/A/A", "Vaults"},       // the root takes no folders
        {"V", "V/A"},              // a vault
        {"V/none", "V"},
        {"V/A", "V/none"},
    };
    for (const Case &c : refused) {
        // Copying and moving must refuse the same cases, and by returning false, not by throwing.
        // On failure the message shows the target alone, so a repeated target such as "V/A" does
        // not tell which row it was.
        QVERIFY2(!root->copyItem(QLatin1String(c.source), QLatin1String(c.target)), c.target);
        QVERIFY2(!root->moveItem(QLatin1String(c.source), QLatin1String(c.target)), c.target);
        QCOMPARE(dumpTree(v), before);
    }
    // moving A/A up over its own parent A would delete it with the parent
    QVERIFY(!root->moveItem(QStringLiteral("V/A/A"), QStringLiteral("V")));
    QCOMPARE(dumpTree(v), before);
    // a move into its own parent changes nothing
    QVERIFY(root->moveItem(QStringLiteral("V/A/A"), QStringLiteral("V/A")));
    QCOMPARE(dumpTree(v), before);
    QCOMPARE(root->getItemByPath(QStringLiteral("V/A/A")), inner);
}

void TestFileSystem::copyIntoOwnParentKeepsSource()
{
    TempFolder tmp;
    VYRFileSystem *root = newRoot();
    VYRVault *v = createVault(root, tmp.filePath(QStringLiteral("v")), QStringLiteral("V"), testKey());
    QVERIFY(v);
    const QByteArray content = TestSupport::pseudoRandomBytes(1000, 4);
    QVERIFY(tmp.writeFile(QStringLiteral("src/n.txt"), content));
    VYRFolder *a = v->addFolder(QStringLiteral("A"));
    VYRFile *f = a->addFile(tmp.filePath(QStringLiteral("src/n.txt")));
    f->encrypt(tmp.filePath(QStringLiteral("src/n.txt")));
    VYRFolder *same = a->addFolder(QStringLiteral("A")); // a child of the copied folder's name

    // The target already holds the name, and that item is the source. Instead of replacing it, the
    // copy is named n.txt_1 and the original object stays in place.
    QVERIFY(root->copyItem(QStringLiteral("V/A/n.txt"), QStringLiteral("V/A")));
    QCOMPARE(root->getItemByPath(QStringLiteral("V/A/n.txt")), f);
    auto *copy = qobject_cast<VYRFile *>(root->getItemByPath(QStringLiteral("V/A/n.txt_1")));
    QVERIFY(copy);
    QCOMPARE(contentOf(f, tmp.filePath(QStringLiteral("o1"))), content);
    QCOMPARE(contentOf(copy, tmp.filePath(QStringLiteral("o2"))), content);

    QVERIFY(root->copyItem(QStringLiteral("V/A"), QStringLiteral("V")));
    QCOMPARE(root->getItemByPath(QStringLiteral("V/A")), a);
    // The three children are n.txt, n.txt_1 and the inner A. The copy went to A_1 beside the
    // source, so A itself gained and lost nothing.
    QCOMPARE(a->getChildCount(), 3);
    QCOMPARE(root->getItemByPath(QStringLiteral("V/A/A")), same);
    QVERIFY(root->getItemByPath(QStringLiteral("V/A_1/n.txt")));
    QVERIFY(root->getItemByPath(QStringLiteral("V/A_1/n.txt_1")));
    QVERIFY(root->getItemByPath(QStringLiteral("V/A_1/A")));
    QCOMPARE(contentOf(f, tmp.filePath(QStringLiteral("o3"))), content);

    // copying A/A into V merges into A, which holds the source: the source
    // and A's own files stay
    QVERIFY(root->copyItem(QStringLiteral("V/A/A"), QStringLiteral("V")));
    QCOMPARE(root->getItemByPath(QStringLiteral("V/A/A")), same);
    QCOMPARE(root->getItemByPath(QStringLiteral("V/A/n.txt")), f);
    QCOMPARE(contentOf(f, tmp.filePath(QStringLiteral("o4"))), content);
}

void TestFileSystem::failedCopyKeepsReplacedFile()
{
    TempFolder tmp;
    VYRFileSystem *root = newRoot();
    VYRVault *v = createVault(root, tmp.filePath(QStringLiteral("v")), QStringLiteral("V"), testKey());
    QVERIFY(v);
    const QByteArray content = TestSupport::pseudoRandomBytes(5000, 8);
    QVERIFY(tmp.writeFile(QStringLiteral("src/x.txt"), content));
    VYRFolder *a = v->addFolder(QStringLiteral("A"));
    VYRFolder *b = v->addFolder(QStringLiteral("B"));
    // The file that the failing copy would replace. It has real content, so the check below can
    // show that its data survives along with the item.
    VYRFile *kept = b->addFile(tmp.filePath(QStringLiteral("src/x.txt")));
    kept->encrypt(tmp.filePath(QStringLiteral("src/x.txt")));
    // a source whose data file is gone
    VYRFile *broken = a->addEmptyFile();
    broken->setName_imp(QStringLiteral("x.txt"));
    LogWatch log;
    // The new file has to be complete before the old one is given up. Here the source cannot be
    // read, so the copy returns false and B keeps one child, the original object.
    QVERIFY(!root->copyItem(QStringLiteral("V/A/x.txt"), QStringLiteral("V/B")));
    QCOMPARE(b->getChildCount(), 1);
    QCOMPARE(root->getItemByPath(QStringLiteral("V/B/x.txt")), kept);
    QCOMPARE(contentOf(kept, tmp.filePath(QStringLiteral("o"))), content);
    // a file never replaces a folder of its name
    VYRFolder *folder = a->addFolder(QStringLiteral("x.txt_dir"));
    Q_UNUSED(folder)
    b->addFolder(QStringLiteral("n.txt"));
    QVERIFY(tmp.writeFile(QStringLiteral("src/n.txt"), content));
    a->addFile(tmp.filePath(QStringLiteral("src/n.txt")))->encrypt(tmp.filePath(QStringLiteral("src/n.txt")));
    // B already has a folder called n.txt. The copied file takes the free name n.txt_1 and leaves
    // the folder alone; type 2 below is the folder and type 1 the file.
    QVERIFY(root->copyItem(QStringLiteral("V/A/n.txt"), QStringLiteral("V/B")));
    QCOMPARE(root->getItemByPath(QStringLiteral("V/B/n.txt"))->getType(), 2);
    QCOMPARE(root->getItemByPath(QStringLiteral("V/B/n.txt_1"))->getType(), 1);
}

// Runs without a GUI, so no display is needed. The class with Q_OBJECT is defined in a .cpp file,
// which is why the generated moc file has to be included after it.
QTEST_GUILESS_MAIN(TestFileSystem)
#include "tst_filesystem.moc"
