/*
 * Runs eleven kinds of write against three targets, 33 rows in all, and checks what arrived on
 * disk. A row picks a base folder, either a temporary one with a simulated refusal or one on the
 * mounted FAT image, and one case of the switch does its work there. The simulated refusal and the
 * tree of vaults belong to the whole process, so cleanup() resets both after each row, while the
 * image is mounted once and shared. A separate test checks how often a refusal is reported and
 * that other errors still count as failures.
 */
#include "atomicfile.h"
#include "backup.h"
#include "fatimage.h"
#include "fileutils.h"
#include "jobdriver.h"
#include "platformfiles.h"
#include "streamcapture.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrkeychain.h"
#include "vyrsettings.h"
#include "vyrsync.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

// Every write of the program that makes its file the owner's alone, on a
// volume that keeps no modes: a FAT stick through FUSE, a network share.
// The mode change is refused there (ENOSYS, EPERM); the write must still
// succeed. Once through the platform layer's refusal, once on a real
// fusefat mount where this machine allows FUSE.
class TestModelessVolume : public QObject
{
    Q_OBJECT

public:
    // The names become parts of the row names and the values select the case in the switch. A new
    // entry gets its three rows by itself, but it tests something only once the switch has a case
    // for it.
    enum Write {
        AtomicWrite,
        Settings,
        VaultList,
        KeyFile,
        IndexesAndJournal,
        DataFile,
        Extraction,
        SyncState,
        BackupOfVault,
        RestoreStaging,
        PlainCopies
    };
    // Makes the names and values readable at run time, which the data function needs to build its
    // rows.
    Q_ENUM(Write)
    enum Where { RefusedAsFuseFat, RefusedAsShare, FuseFatMount };
    // The first two simulate the refusal in the platform layer with ENOSYS and EPERM; the third
    // uses the real mount and simulates nothing.
    Q_ENUM(Where)

private slots:
    void initTestCase();
    void cleanup();
    void writeSucceedsWhereModesAreRefused_data();
    void writeSucceedsWhereModesAreRefused();
    void refusalIsToldOncePerVolume();

private:
    VYRVault *vaultIn(const QString &folder);
    // What the jobs of a row said.
    QStringList m_jobErrors;

    // Mounted once for all rows. If that fails, m_noFat holds the reason, which initTestCase()
    // prints and the skipped rows repeat.
    TestSupport::FatImage m_fat;
    QString m_noFat;
};

void TestModelessVolume::initTestCase()
{
    // A failed mount fails no test, since the 22 rows with a simulated refusal do not need it.
    if (!m_fat.mount(64, &m_noFat))
        qInfo("the fusefat rows skip: %s", qPrintable(m_noFat));
}

// Qt Test calls this after every row, also after a failed or skipped one. Without the reset to 0
// the refusal would carry over into the next row, and a vault named "V" would still be in the
// tree.
void TestModelessVolume::cleanup()
{
    m_jobErrors.clear();
    PlatformFiles::refuseModeChanges(0);
    VYRFileSystem::instance()->clearChildren();
}

// The vault is created under the shared file system object, which cleanup() empties. The rows
// therefore do not delete it, and none uses the pointer after clearChildren().
VYRVault *TestModelessVolume::vaultIn(const QString &folder)
{
    VYRVault *v = VaultFixture::createVault(VYRFileSystem::instance(), folder, QStringLiteral("V"),
                                            VaultFixture::testKey(), 4);
    return v;
}

void TestModelessVolume::writeSucceedsWhereModesAreRefused_data()
{
    QTest::addColumn<int>("where");
    QTest::addColumn<int>("write");
    const QMetaEnum writes = QMetaEnum::fromType<Write>();
    const QMetaEnum wheres = QMetaEnum::fromType<Where>();
    for (int w = 0; w < wheres.keyCount(); ++w) {
        // Names like "RefusedAsShare/KeyFile", with both enums passed as plain int to match the
        // columns.
        for (int i = 0; i < writes.keyCount(); ++i)
            QTest::addRow("%s/%s", wheres.key(w), writes.key(i)) << wheres.value(w) << writes.value(i);
    }
}

void TestModelessVolume::writeSucceedsWhereModesAreRefused()
{
    QFETCH(int, where);
    QFETCH(int, write);
    TestSupport::TempFolder tmp;
    QString base = tmp.path();
    if (where == FuseFatMount) {
        // An empty root is the sign that mounting failed.
        if (m_fat.root().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no FAT volume through FUSE here: ") + m_noFat));
        // For the row "FuseFatMount/KeyFile" the part after the slash gives the folder "KeyFile".
        // The volume outlives the row, so a folder for each keeps their files apart.
        base = m_fat.root() + QStringLiteral("/") + QString::fromLatin1(QTest::currentDataTag()).section('/', 1);
        QVERIFY(QDir().mkpath(base));
    } else {
        PlatformFiles::refuseModeChanges(where == RefusedAsFuseFat ? ENOSYS : EPERM);
    }
    // Failed checks return early, so the folder on the image is removed by a guard. In the other
    // rows base is the temporary folder itself and is left to tmp.
    auto removeBase = qScopeGuard([base, where] {
        if (where == FuseFatMount)
            QDir(base).removeRecursively();
    });
    // Stays in the ordinary temporary folder even in the FAT rows, so that source files and
    // control copies lie apart from the volume under test.
    const QString pc = tmp.filePath(QStringLiteral("pc"));
    QVERIFY(QDir().mkpath(pc));
    const QByteArray content = TestSupport::pseudoRandomBytes(70000, 7);
    QVERIFY(TestSupport::writeFile(pc + QStringLiteral("/note.bin"), content));
    // a folder as the desktop makes it: open to the group and others
    // (a FAT volume shows every folder as its owner's)
    const auto openFolder = [where](const QString &path) {
        return QDir().mkpath(path)
               && (where == FuseFatMount || ::chmod(QFile::encodeName(path).constData(), 0755) == 0);
    };

    switch (write) {
    case AtomicWrite: {
        const QString target = base + QStringLiteral("/file.dat");
        QString error;
        QVERIFY2(AtomicFile::write(target, "first", &error), qPrintable(error));
        // The first write creates the file and this one replaces it; both ways have to cope with
        // the refusal.
        QVERIFY2(AtomicFile::write(target, "second", &error), qPrintable(error));
        QCOMPARE(TestSupport::readFile(target), QByteArray("second"));
        break;
    }
    case Settings: {
        VYRSettings s;
        s.setFileName(base + QStringLiteral("/config.dat"));
        // No group is open, so the key gets a leading "/" in the file. The reader below opens none
        // either and finds it.
        s.setValue(QStringLiteral("Settings/MinuteOfTimeOut"), 5);
        QCOMPARE(s.write(), 0);
        VYRSettings back;
        back.setFileName(base + QStringLiteral("/config.dat"));
        QCOMPARE(back.read(), 0);
        QCOMPARE(back.value(QStringLiteral("Settings/MinuteOfTimeOut")).toInt(), 5);
        break;
    }
    case VaultList: {
        // The list needs a vault in the tree before it is saved.
        VYRVault *v = vaultIn(base + QStringLiteral("/vault"));
        QVERIFY(v);
        VYRKey passwordKey = VaultFixture::testPasswordKey();
        QString error;
        QCOMPARE(VYRFileSystem::instance()->saveToFile(base + QStringLiteral("/filesystem.dat"), &passwordKey, &error), 0);
        QVERIFY(QFileInfo(base + QStringLiteral("/filesystem.dat")).size() > 0);
        break;
    }
    case KeyFile: {
        VYRKeyChain chain(base + QStringLiteral("/keychain.dat"));
        QCOMPARE(chain.setKey(QString(), VaultFixture::testKey()), 0);
        // A second object on the same path adds its key to a file that already exists, so both the
        // first write and the rewrite are covered.
        VYRKeyChain again(base + QStringLiteral("/keychain.dat"));
        QCOMPARE(again.setKey(QStringLiteral("second"), VaultFixture::testKey()), 0);
        break;
    }
    case IndexesAndJournal: {
        // a new folder with a file: its index and "index.dat" are put in
        // place together, through the journal
        VYRVault *v = vaultIn(base + QStringLiteral("/vault"));
        QVERIFY(v);
        v->addFolder(QStringLiteral("Docs"))->addFolder(QStringLiteral("Sub"));
        QCOMPARE(v->save(), 0);
        // Drops the tree from memory, so that the folders found below must have been loaded from
        // disk.
        VYRFileSystem::instance()->clearChildren();
        // Starts at -1, so the 0 expected below has to be set by openVault().
        int loaded = -1;
        VYRVault *back = VaultFixture::openVault(VYRFileSystem::instance(), base + QStringLiteral("/vault"),
                                                 VaultFixture::testKey(), &loaded);
        QCOMPARE(loaded, 0);
        VaultFixture::loadAll(back);
        QVERIFY(back->findContainerByPath(QStringLiteral("Docs/Sub")));
        break;
    }
    case DataFile:
    case Extraction: {
        VYRVault *v = vaultIn(base + QStringLiteral("/vault"));
        QVERIFY(v);
        VYRCryptoThread job;
        // The signal carries the reason of a failed job; it is collected here so that a failing
        // extraction can print it.
        connect(&job, &VYRCryptoThread::VYRCryptToError, this, [this](const QString &m) { m_jobErrors << m; });
        QCOMPARE(JobDriver::addFile(job, pc + QStringLiteral("/note.bin"), QStringLiteral("V")), 0);
        QCOMPARE(v->save(), 0);
        // The two rows differ in this alone. Extraction writes the plain file to the volume under
        // test, while DataFile extracts to the PC side and so leaves the encrypted file in the
        // vault as the subject.
        const QString out = write == Extraction ? base + QStringLiteral("/out") : pc + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(out));
        QVERIFY2(JobDriver::extractTree(job, {v->childByName(QStringLiteral("note.bin"))}, out) == 0,
                 qPrintable(m_jobErrors.join('\n')));
        QCOMPARE(TestSupport::readFile(out + QStringLiteral("/note.bin")), content);
        break;
    }
    case SyncState: {
        VYRVault *v = vaultIn(base + QStringLiteral("/vault"));
        QVERIFY(v);
        // The peer needs its id before anything is written, because the name of the state file is
        // made from it.
        SyncPeer peer;
        peer.id = QUuid::createUuid();
        peer.host = QStringLiteral("pc");
        peer.localFolder = pc;
        peer.vaultFolder = QStringLiteral("/");
        QCOMPARE(VYRSync::writeSyncList({peer}, v), 0);
        SyncDBList state;
        state.insert(QStringLiteral("/note.bin"), 7u);
        const QString stateFile = base + QStringLiteral("/vault/") + VYRSync::syncStateFileName(peer.id);
        // The second of two writes: the list of peers goes through the vault, the state of one
        // peer into a file of its own. Both are read back.
        QCOMPARE(VYRSync::writeSyncDBList(stateFile, v, state), 0);
        QList<SyncPeer> peers;
        QCOMPARE(VYRSync::readSyncList(peers, v), 0);
        QCOMPARE(peers.size(), 1);
        SyncDBList back;
        QCOMPARE(VYRSync::readSyncDBList(stateFile, v, &back), 0);
        QCOMPARE(back, state);
        break;
    }
    case BackupOfVault: {
        VYRVault *v = vaultIn(base + QStringLiteral("/vault"));
        QVERIFY(v);
        VYRCryptoThread job;
        connect(&job, &VYRCryptoThread::VYRCryptToError, this, [this](const QString &m) { m_jobErrors << m; });
        QCOMPARE(JobDriver::addFile(job, pc + QStringLiteral("/note.bin"), QStringLiteral("V")), 0);
        QCOMPARE(v->save(), 0);
        const QString root = base + QStringLiteral("/Backup");
        QVERIFY(openFolder(root));
        Backup b(nullptr);
        QString dated;
        // dated receives the folder of this backup, whose name is not known beforehand; index.dat
        // in it shows that the vault's files arrived.
        QCOMPARE(b.backupVault(v, root, false, 5, content.size(), &dated), int(Backup::Done));
        QVERIFY(QFileInfo(dated + QStringLiteral("/index.dat")).isFile());
        break;
    }
    case RestoreStaging: {
        // a backup's tree restored over a vault folder: staged inside it first
        VYRVault *v = vaultIn(base + QStringLiteral("/vault"));
        QVERIFY(v);
        QVERIFY(TestSupport::writeFile(base + QStringLiteral("/bk/index.dat"), "restored"));
        QVERIFY(TestSupport::writeFile(base + QStringLiteral("/bk/ab/abcdef"), "data"));
        // The vault leaves memory before its folder is overwritten on disk.
        VYRFileSystem::instance()->clearChildren();
        Backup b(nullptr);
        QCOMPARE(b.folderToFolder(base + QStringLiteral("/bk"), base + QStringLiteral("/vault")), 0);
        // vaultIn() was called on this folder before, so "restored" has to have replaced the
        // vault's own index.
        QCOMPARE(TestSupport::readFile(base + QStringLiteral("/vault/index.dat")), QByteArray("restored"));
        QCOMPARE(TestSupport::readFile(base + QStringLiteral("/vault/ab/abcdef")), QByteArray("data"));
        break;
    }
    case PlainCopies: {
        // the private folder of plain copies, where a desktop's folder stood
        VYRVault *v = vaultIn(base + QStringLiteral("/vault"));
        QVERIFY(v);
        VYRCryptoThread job;
        connect(&job, &VYRCryptoThread::VYRCryptToError, this, [this](const QString &m) { m_jobErrors << m; });
        QCOMPARE(JobDriver::addFile(job, pc + QStringLiteral("/note.bin"), QStringLiteral("V")), 0);
        const QString copies = base + QStringLiteral("/copies");
        QVERIFY(openFolder(copies));
        const QString oldTemp = FileUtils::getTempPath();
        // The path for temporary folders holds for the whole process. The guard is set before the
        // change, so a check that fails further down still puts it back.
        auto restoreTemp = qScopeGuard([oldTemp] { FileUtils::setTempPath(oldTemp); });
        QVERIFY(FileUtils::setTempPath(copies));
        const QString folder = FileUtils::newTempFolder();
        QVERIFY(!folder.isEmpty());
        QVERIFY2(JobDriver::extractTree(job, {v->childByName(QStringLiteral("note.bin"))}, folder) == 0,
                 qPrintable(m_jobErrors.join('\n')));
        QCOMPARE(TestSupport::readFile(folder + QStringLiteral("/note.bin")), content);
        break;
    }
    }
}

void TestModelessVolume::refusalIsToldOncePerVolume()
{
    TestSupport::TempFolder tmp;
    PlatformFiles::refuseModeChanges(ENOSYS);
    QFile a(tmp.filePath(QStringLiteral("a"))), b(tmp.filePath(QStringLiteral("b")));
    QVERIFY(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
    TestSupport::StreamCapture log(stdout);
    // Three requests on one volume, two through open files and one by path. The result is checked
    // only after finish(), because Qt Test prints to stdout too and would end up in the capture.
    const bool done = PlatformFiles::makeOwnerOnly(a) && PlatformFiles::makeOwnerOnly(b)
                      && PlatformFiles::makeOwnerOnlyEntry(tmp.path());
    const QByteArray told = log.finish();
    QVERIFY(done);
    QCOMPARE(told.count("keeps no file modes"), 1);
    QVERIFY2(told.contains("Function not implemented"), told.constData());

    // a failure for another reason is still one
    PlatformFiles::refuseModeChanges(EIO);
    // EIO does not mean a volume without modes, so it must not be passed over like ENOSYS and
    // EPERM; lastError() hands the reason to the caller.
    QVERIFY(!PlatformFiles::makeOwnerOnly(a));
    QCOMPARE(PlatformFiles::lastError(), EIO);
}

QTEST_MAIN(TestModelessVolume)
#include "tst_modelessvolume.moc"
