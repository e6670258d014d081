// Backup and restore of a vault folder of 1 GiB in 1,000 files against
// "cp -r" of the same folder, and repair of a vault of 10,000 items.
//
//   bench_backup [work folder] [MiB] [files] [items]

#include "backup.h"
#include "filecipher.h"
#include "fileutils.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vaultrepair.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// Runs two separate measurements in a temporary folder. The copy part builds an imitation vault
// folder and, in three rounds, copies it out and back with both cp and the backup code, dropping
// the copies after each round so that the next starts with new targets. The repair part builds a
// real vault, repairs it intact, then deletes its indexes and repairs it again from a second tree.
// Result codes are printed for the reader and do not change the exit code.
double seconds(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e9;
}

// Each timed step starts without dirty pages of the one before.
void settle()
{
    QProcess::execute(QStringLiteral("sync"), {});
}

// The sync stays outside the timing, the start of the cp process inside it. The target decides
// what cp does: a missing one becomes the copy itself, while an existing one would receive the
// source as a subfolder unless the source ends in "/.".
double cpR(const QString &from, const QString &to)
{
    settle();
    QElapsedTimer t;
    t.start();
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), from, to});
    return seconds(t);
}

void dropFolder(const QString &path)
{
    QDir(path).removeRecursively();
}

// A vault folder as the backup sees it: data files in two-digit folders, the
// index files in "idx", the small files at the top, and files it skips.
void makeVaultFolder(const QString &folder, qint64 totalMiB, int files)
{
    QDir().mkpath(folder + "/idx");
    // Whole division, so files must be above 0 and the total can fall slightly short: 1,024 MiB in
    // 1,000 files gives 1,073,741 bytes each and leaves out 824. One block of this size is held in
    // memory and reused.
    const qint64 size = totalMiB * 1024 * 1024 / files;
    QByteArray block = TestSupport::pseudoRandomBytes(int(size), 42);
    for (int i = 0; i < files; ++i) {
        const QString hex = FileUtils::uuidToHex(QUuid::createUuid());
        const QString path = folder + "/" + hex.left(2) + "/" + hex;
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Changes one byte per file, at a position that moves on with i and wraps at the block's
        // end, so that the files are not all copies of one block without generating new data for
        // each.
        block[i % block.size()] = char(i);
        TestSupport::writeFile(path, block);
        // Every tenth file gets an index file: 100 of them for 1,000 files.
        if (i % 10 == 0)
            TestSupport::writeFile(folder + "/idx/" + hex, QByteArray(4096, 'i'));
    }
    for (const char *name : {"index.dat", "version.dat", "keychain.dat", "synclist.dat"})
        TestSupport::writeFile(folder + "/" + name, QByteArray(2048, 'd'));
    TestSupport::writeFile(folder + "/vault.ico", QByteArray(10000, 'c'));
    TestSupport::writeFile(folder + "/desktop.ini", QByteArray(100, 'c'));
}

void benchCopy(const QString &work, qint64 mib, int files)
{
    const QString vault = work + "/vault";
    std::printf("making a vault folder of %lld MiB in %d files...\n", (long long)mib, files);
    makeVaultFolder(vault, mib, files);
    Backup b(nullptr);
    const VYRKey key = VaultFixture::testKey();
    for (int round = 1; round <= 3; ++round) {
        const double cpBackup = cpR(vault, work + "/cp-backup");
        settle();
        QElapsedTimer t;
        t.start();
        const int r = b.folderToFolder(vault, work + "/backup", "Bench", mib * 1024 * 1024, key);
        const double ours = seconds(t);
        // Restore onto a folder that holds the vault already (replaces every file).
        const double cpRestore = cpR(work + "/backup/.", work + "/cp-restore");
        // The same call again, now onto the folder that the line before filled. This is the
        // like-for-like figure for the restore, which also overwrites existing files, so the
        // printed restore ratio uses it.
        const double cpOver = cpR(work + "/backup/.", work + "/cp-restore");
        settle();
        t.restart();
        const int r2 = b.folderToFolder(work + "/backup", vault);
        const double oursRestore = seconds(t);
        // Ratios are our time divided by cp's: 2.4 s against 2.0 s prints 1.20x, and above 1 means
        // slower than cp.
        std::printf("round %d: backup %.2f s (cp -r %.2f s, %.2fx) result %d; restore over the vault %.2f s "
                    "(cp -r into a new folder %.2f s, over it %.2f s, %.2fx) result %d\n",
                    round, ours, cpBackup, ours / cpBackup, r, oursRestore, cpRestore, cpOver,
                    oursRestore / cpOver, r2);
        dropFolder(work + "/cp-backup");
        dropFolder(work + "/cp-restore");
        dropFolder(work + "/backup");
    }
    dropFolder(vault);
}

void benchRepair(const QString &work, int items)
{
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, work + "/repairvault", "R", VaultFixture::testKey(), 2, 3);
    if (!v)
        return;
    QTemporaryFile src;
    src.open();
    src.write(QByteArray(100, 'x'));
    src.close();
    VYRKey key = v->key();
    QList<VYRItemContainer *> folders{v};
    // The first ten folders go into the vault, the next ten into folder 0, and so on up to 90 to
    // 99 in folder 8. The parent at f / 10 is always in the list already, as the vault takes
    // position 0.
    for (int f = 0; f < 100; ++f)
        folders << folders.at(f / 10)->addFolder(QStringLiteral("folder %1").arg(f));
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < items; ++i) {
        // The items go round the vault and its 100 folders: of 10,000, the vault gets 100 and each
        // folder 99.
        VYRItemContainer *parent = folders.at(i % folders.size());
        VYRFile *file = parent->addEmptyFile();
        file->setName_imp(QStringLiteral("file %1.txt").arg(i));
        const QString data = file->getFullPhysicalFileName();
        QDir().mkpath(QFileInfo(data).absolutePath());
        FileCipher::encryptFile(src.fileName(), data, file->getVaultPath(), v->getCipherId(), &key);
        // The cipher call above gets paths and not the item, so the sizes are entered by hand.
        file->setSize(100);
        file->setSizeOnDisk(612);
    }
    v->save();
    std::printf("made a vault of %d file items in %.2f s\n", items, seconds(t));
    bool cancel = false;
    {
        // The inner block ends this repair object before the vault it was given is deleted.
        VaultRepair r(v, &cancel);
        t.restart();
        r.run();
        std::printf("repair of the undamaged vault: %.2f s\n", seconds(t));
    }
    // The path is read first because it is needed after the vault object is gone. The vault leaves
    // its tree before it is freed, so that root keeps no pointer to it.
    const QString folder = v->getPhysicalPath();
    root.removeChild(v);
    v->setParentContainer(nullptr);
    delete v;
    QFile::remove(folder + "/index.dat");
    FileUtils::removeDir(folder + "/idx", false);
    // A fresh tree makes the second repair start from what is on disk, not from items still in
    // memory.
    VYRFileSystem root2;
    int lr = -1;
    VYRVault *broken = VaultFixture::openVault(&root2, folder, VaultFixture::testKey(), &lr, 2);
    VaultRepair r(broken, &cancel);
    t.restart();
    r.run();
    std::printf("repair with index.dat and the folder indexes gone: %.2f s, %d files back\n", seconds(t),
                broken->getFileCount());
    dropFolder(folder);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The work happens in a uniquely named subfolder, which QTemporaryDir removes when main
    // returns. A size of 0 skips a part: 0 as MiB leaves only the repair.
    QTemporaryDir tmp(args.size() > 1 ? args.at(1) + "/bench_backup-XXXXXX" : QDir::tempPath() + "/bench_backup-XXXXXX");
    const qint64 mib = args.size() > 2 ? args.at(2).toLongLong() : 1024;
    const int files = args.size() > 3 ? args.at(3).toInt() : 1000;
    const int items = args.size() > 4 ? args.at(4).toInt() : 10000;
    if (mib > 0)
        benchCopy(tmp.path(), mib, files);
    if (items > 0)
        benchRepair(tmp.path(), items);
    return 0;
}
