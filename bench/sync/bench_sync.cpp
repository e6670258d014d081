// First synchronisation of a PC folder of 10,000 files of 4 KiB in 100
// folders into an empty vault, against "cp -r" of the same tree; then a
// rescan with nothing changed, in memory and after the vault was reopened
// (which must load no folder index whose hash is unchanged).
//
// bench_sync [cipherId] [folders] [filesPerFolder]

#include "syncfixture.h"
#include "vyrlogging.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThreadPool>

#include <cstdio>

namespace {

// Writes a PC tree, copies it with cp as the yardstick, then times the first sync into w.vault and
// two rescans. The phases build on each other: the sync fills the vault, save() puts it on disk,
// and the last rescan opens that same folder as a second VYRVault. One timer is restarted for each
// phase, seconds() turns it into a figure, and the printing waits until all phases have succeeded.
double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qRegisterMetaType<VYRVault *>("VYRVault*");
    VYRLogger::setLogLevel(VYRLogger::Warning);
    const QStringList args = app.arguments();
    const int cipherId = args.size() > 1 ? args.at(1).toInt() : 4;
    const int folders = args.size() > 2 ? args.at(2).toInt() : 100;
    const int perFolder = args.size() > 3 ? args.at(3).toInt() : 100;

    SyncFixture::World w(cipherId);
    const QByteArray content = TestSupport::pseudoRandomBytes(4096, 7);
    for (int f = 0; f < folders; ++f) {
        for (int i = 0; i < perFolder; ++i) {
            // Folder 7 and file 3 give "folder 007/file 3.bin".
            const QString rel = QStringLiteral("folder %1/file %2.bin").arg(f, 3, 10, QLatin1Char('0')).arg(i);
            if (!TestSupport::writeFile(w.pcPath(rel), content)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(rel));
                return 1;
            }
        }
    }
    // Flushes the new files now, so that their write-back is not charged to cp.
    QProcess::execute(QStringLiteral("sync"), {});

    QElapsedTimer t;
    t.start();
    const int cp = QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), w.pc, w.pcDir.path() + QStringLiteral("/copy")});
    // This flush counts towards cpSecs; on the vault side the flush falls into saveSecs, not into
    // runSecs.
    QProcess::execute(QStringLiteral("sync"), {});
    const double cpSecs = seconds(t);
    if (cp != 0) {
        std::fprintf(stderr, "cp failed\n");
        return 1;
    }

    if (w.addPeer() != 0)
        return 1;
    VYRSync sync;
    t.restart();
    const int r = sync.syncFolders(w.vault);
    const double runSecs = seconds(t);
    t.restart();
    const int saved = w.vault->save();
    QProcess::execute(QStringLiteral("sync"), {});
    const double saveSecs = seconds(t);
    // Both results are checked after the clocks were read, so a failed run ends without printing a
    // time.
    if (r != 0 || saved != 0) {
        std::fprintf(stderr, "sync failed: %d %d\n", r, saved);
        return 1;
    }

    t.restart();
    sync.scanVault(w.vault);
    const double rescanMemory = seconds(t);
    const uint pendingMemory = VYRSync::syncScanResult(w.vault).total;

    // A root of its own makes the vault load from disk as a new object, while w.vault stays in
    // memory.
    VYRFileSystem root;
    // Starts as a failure, so success has to be reported by openVault().
    int loadResult = -1;
    VYRVault *v = VaultFixture::openVault(&root, w.vault->getPhysicalPath(), VaultFixture::testKey(), &loadResult,
                                          cipherId);
    if (loadResult != 0)
        return 1;
    t.restart();
    sync.scanVault(v);
    const double rescanReopened = seconds(t);
    // Counted after the scan and outside its time.
    const int loads = VaultFixture::loadedFolders(v);
    const uint pendingReopened = VYRSync::syncScanResult(v).total;

    std::printf("tree: %d folders x %d files of 4 KiB, cipher %d\n", folders, perFolder, cipherId);
    std::printf("cp -r:                     %.3f s\n", cpSecs);
    std::printf("first sync into the vault: %.3f s (%.2f x cp -r), index save %.3f s\n", runSecs, runSecs / cpSecs,
                saveSecs);
    std::printf("rescan, vault in memory:   %.3f s, %u pending\n", rescanMemory, pendingMemory);
    std::printf("rescan, vault reopened:    %.3f s, %u pending, %d folder indexes loaded\n", rescanReopened,
                pendingReopened, loads);
    // Pool threads may still be at work; they must end before the vaults and roots on this stack
    // are destroyed.
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}
