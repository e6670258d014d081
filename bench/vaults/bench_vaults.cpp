// Backup Vault of a vault of 10,000 files of 4 KiB against "cp -r" of its
// folder, and the time from a change of the mount table to the vault of the
// drive being loaded (root only: the process enters a mount namespace of
// its own and bind-mounts a folder as the "drive").
//
//   bench_vaults [work folder] [files] [rounds]

#include "backup.h"
#include "drivechangeplan.h"
#include "drivewatcher.h"
#include "filecipher.h"
#include "fileutils.h"
#include "vaultfixture.h"
#include "volumemonitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Runs two benchmarks in one temporary work folder. benchBackup() fills a vault and lets cp -r and
// Backup::backupVault() copy it in turn. benchMount() plays a drive with a bind mount:
// DriveWatcher scans through driveAt(), its drivesChanged handler carries out the steps
// DriveChangePlan makes, and the waiting loop runs events until the vault's state flips. Mounting
// depends on inPrivateNamespace() having succeeded, so main() asks it first and otherwise skips
// that part.
double seconds(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e9;
}

// Called before a timed span so that it does not inherit unwritten data, and at its end so that
// both copies pay for their own write-back.
void settle()
{
    QProcess::execute(QStringLiteral("sync"), {});
}

// Fills the vault by hand: for each file the item is added and named, the ciphertext is written to
// its physical path, and the sizes are set. save() then stores the tree. Returns null if the vault
// could not be created.
VYRVault *makeVault(VYRFileSystem *root, const QString &folder, int files, int size)
{
    VYRVault *v = VaultFixture::createVault(root, folder, QStringLiteral("Bench"), VaultFixture::testKey(), 2, 3);
    if (!v)
        return nullptr;
    QTemporaryFile src;
    src.open();
    src.write(TestSupport::pseudoRandomBytes(size, 7));
    // Closing writes out the buffered bytes before encryptFile() reads the file by name; the file
    // itself stays until src is destroyed.
    src.close();
    VYRKey key = v->key();
    QList<VYRItemContainer *> folders{v};
    for (int f = 0; f < 20; ++f)
        folders << v->addFolder(QStringLiteral("folder %1").arg(f));
    for (int i = 0; i < files; ++i) {
        // The vault itself is the first of 21 containers, so files 0, 21 and 42 land directly in
        // it.
        VYRFile *file = folders.at(i % folders.size())->addEmptyFile();
        file->setName_imp(QStringLiteral("file %1.bin").arg(i));
        const QString data = file->getFullPhysicalFileName();
        QDir().mkpath(QFileInfo(data).absolutePath());
        FileCipher::encryptFile(src.fileName(), data, file->getVaultPath(), v->getCipherId(), &key);
        file->setSize(size);
        // The encrypted file carries a 512-byte header, so 4096 bytes take 4608 on disk.
        file->setSizeOnDisk(size + 512);
    }
    v->save();
    return v;
}

void benchBackup(const QString &work, int files, int rounds)
{
    VYRFileSystem root;
    std::printf("making a vault of %d files of 4 KiB...\n", files);
    VYRVault *v = makeVault(&root, work + "/vault", files, 4096);
    if (!v)
        return;
    // Measured once, as the rounds do not change the vault, and outside the timed span.
    const qint64 total = FileUtils::getDirSize(v->getPhysicalPath());
    Backup b(nullptr);
    double sumOurs = 0, sumCp = 0;
    for (int round = 1; round <= rounds; ++round) {
        settle();
        QElapsedTimer t;
        t.start();
        QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), v->getPhysicalPath(), work + "/cp-copy"});
        settle();
        const double cp = seconds(t);
        settle();
        t.restart();
        QString dated;
        const int r = b.backupVault(v, work + "/backups", true, 2, total, &dated);
        settle();
        const double ours = seconds(t);
        sumOurs += ours;
        sumCp += cp;
        std::printf("round %d: backupVault %.3f s, cp -r %.3f s (both with the final sync): %.2fx, result %d\n",
                    round, ours, cp, ours / cp, r);
        // If the copy stayed, the next cp -r would place the vault inside it instead of making the
        // same tree again.
        QDir(work + "/cp-copy").removeRecursively();
    }
    // Divides the summed times, so a slow round weighs more here than in a mean of the ratios.
    std::printf("backup of %d files of 4 KiB: %.2fx cp -r over %d rounds\n", files, sumOurs / sumCp, rounds);
}

// Gives the process a mount table of its own; on failure why holds the reason. After unshare() the
// mounts can still pass events to the old namespace, so the whole tree from "/" down is made
// private, or the bind mounts below could show up outside.
bool inPrivateNamespace(QString *why)
{
    if (geteuid() != 0) {
        *why = QStringLiteral("needs root");
        return false;
    }
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        *why = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    return true;
}

// The "drive": the mount point listed in the mount table.
DriveMap driveAt(const QString &mountPoint)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    DriveMap m;
    // An unreadable table gives an empty map, which looks the same as a drive that is gone.
    if (!table.open(QIODevice::ReadOnly))
        return m;
    // The blanks on both sides match the whole field, so "/x/media" is not found in "/x/media2".
    const QByteArray needle = " " + QFile::encodeName(mountPoint) + " ";
    if (table.readAll().contains(needle))
        m.insert(QStringLiteral("BENCH0001"), DriveInfo(QStringLiteral("BENCH0001"), mountPoint + "/", 1, 1));
    return m;
}

void benchMount(const QString &work, int rounds)
{
    const QString store = work + "/stick";
    const QString point = work + "/media";
    QDir().mkpath(point);
    {
        // This root ends with the block; what the rest of the function uses is the vault on disk.
        VYRFileSystem maker;
        if (!makeVault(&maker, store + "/Vault", 200, 4096))
            return;
    }
    VaultInfo entry;
    entry.name = QStringLiteral("Bench");
    entry.type = VYRVaultType::FlashDrive;
    // Must equal the key driveAt() reports, or the plan could not match the vault to the drive.
    // The path below is relative to the mount point, where the bind mount shows the store's
    // "Vault" folder.
    entry.locationKey = QStringLiteral("BENCH0001");
    entry.path = QStringLiteral("Vault");
    VYRFileSystem root;
    // Added without a folder; the handler sets it from the Load step. The cipher number and key
    // are those makeVault() used.
    VYRVault *v = root.addVault(entry.name, QString(), 2, VaultFixture::testKey());
    v->setVaultType(entry.type);

    DriveWatcher watcher;
    watcher.setScanner([point] { return driveAt(point); });
    watcher.start();
    QElapsedTimer t;
    double loadSum = 0;
    QObject::connect(&watcher, &DriveWatcher::drivesChanged, [&](const DriveMap &, const DriveMap &now) {
        DriveChangePlan::Probe probe;
        // There is one vault, so the id is ignored and the state is read afresh from v for each
        // plan.
        probe.vault = [v](const QString &) {
            return DriveChangePlan::VaultState{true, v->isLoaded(), v->getPhysicalPath()};
        };
        probe.folderExists = [](const QString &f) { return QFileInfo(f).isDir(); };
        probe.folderWritable = [](const QString &) { return false; };
        for (const DriveChangePlan::Step &s : DriveChangePlan::make({entry}, now, probe).steps) {
            if (s.kind == DriveChangePlan::Load) {
                // The folder has to be set before load(), which reads from it.
                v->setPhysicalPath(s.folder);
                v->load();
            } else if (s.kind == DriveChangePlan::Unload) {
                v->unload();
            }
        }
    });
    for (int round = 1; round <= rounds; ++round) {
        t.restart();
        if (mount(QFile::encodeName(store).constData(), QFile::encodeName(point).constData(), nullptr, MS_BIND,
                  nullptr) != 0) {
            std::printf("bind mount failed: %s\n", strerror(errno));
            return;
        }
        // The watcher's signals need a running event loop, so events are processed here. After 10
        // seconds the wait gives up, and the round goes on with that time in the average.
        while (!v->isLoaded() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const double loaded = seconds(t);
        loadSum += loaded;
        std::printf("round %d: mount to vault loaded %.3f s (%d items)\n", round, loaded, v->getFileCount());
        // Clears the mount point for the next round; the changed table also leads the handler to
        // unload v, which the loop below waits for.
        umount2(QFile::encodeName(point).constData(), 0);
        t.restart();
        while (v->isLoaded() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        std::printf("round %d: unmount to vault unloaded %.3f s\n", round, seconds(t));
    }
    std::printf("mount-table change to vault loaded: %.3f s on average (debounce %d ms)\n", loadSum / rounds,
                watcher.monitor()->debounceMs());
}

} // namespace

int main(int argc, char **argv)
{
    QString why;
    // unshare() moves just the calling thread, so it comes before Qt can start others, which then
    // inherit the new namespace.
    const bool mounts = inPrivateNamespace(&why);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir tmp(args.size() > 1 ? args.at(1) + "/bench_vaults-XXXXXX" : QDir::tempPath() + "/bench_vaults-XXXXXX");
    const int files = args.size() > 2 ? args.at(2).toInt() : 10000;
    const int rounds = args.size() > 3 ? args.at(3).toInt() : 3;
    // A file count of 0 leaves the mount benchmark alone to run.
    if (files > 0)
        benchBackup(tmp.path(), files, rounds);
    if (mounts)
        benchMount(tmp.path(), rounds);
    else
        std::printf("mount benchmark skipped: %s\n", qPrintable(why));
    return 0;
}
