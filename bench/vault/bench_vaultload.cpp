// Create, save, unload and load vaults of 100,000 and 200,000 items in
// 1,000 folders. The load is measured in a fresh child process, so that its
// memory figure is not hidden by what the build left in the heap.

#include "vaultfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>
#include <malloc.h>

namespace {
// Plays two roles: the parent builds, saves and unloads a vault of each size, then starts its own
// executable with --load, and that child runs loadOnly(). They share just the vault folder and the
// exit code, so saving has to come before the child starts. In the child, rssKiB() and mallinfo2()
// are read around the first load, and countItems() gives the number to divide by.
qint64 rssKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // From "VmRSS:   12345 kB" the label is cut off, the blanks are trimmed and the first
        // field, 12345, is returned.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Counts what lies below c, at all depths, without c itself: 1,000 folders of 99 files give
// 100,000.
int countItems(VYRItemContainer *c)
{
    int n = 0;
    for (VYRItem *i : c->getChildren()) {
        ++n;
        if (auto *sub = qobject_cast<VYRItemContainer *>(i))
            n += countItems(sub);
    }
    return n;
}

int loadOnly(const QString &folder, int runs)
{
    double best = 1e9;
    qint64 rssDelta = 0;
    qint64 heapDelta = 0;
    int items = 0;
    for (int r = 0; r < runs; ++r) {
        VYRFileSystem root;
        const qint64 before = rssKiB();
        const qint64 heapBefore = qint64(mallinfo2().uordblks);
        QElapsedTimer t;
        t.start();
        int result = -1;
        VYRVault *v = VaultFixture::openVault(&root, folder, VaultFixture::testKey(), &result);
        // Inside the timed span, so the figure covers the whole tree and not just the opening.
        VaultFixture::loadAll(v);
        const double ms = t.nsecsElapsed() / 1e6;
        if (result != 0) {
            std::fprintf(stderr, "load failed: %d\n", result);
            return 1;
        }
        items = countItems(v);
        // Memory is taken from the first run alone, since later runs can reuse what earlier ones
        // freed; the time is the best of all runs.
        if (r == 0) {
            rssDelta = rssKiB() - before;
            heapDelta = qint64(mallinfo2().uordblks) - heapBefore;
        }
        best = qMin(best, ms);
        v->unload();
    }
    // The heap figure is what the loaded tree holds; the resident one also
    // counts what the load's threads and buffers left behind.
    std::printf("load %d items: %.1f ms (best of %d), memory %.0f bytes per item in use, %.0f resident\n", items,
                best, runs, double(heapDelta) / qMax(1, items), rssDelta * 1024.0 / qMax(1, items));
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("--load"))
        return loadOnly(args.at(2), args.size() >= 4 ? args.at(3).toInt() : 3);
    // --keep <folder>: make the 100,000-item vault there and stop (profiling)
    const bool keep = args.size() >= 3 && args.at(1) == QLatin1String("--keep");

    for (int total : {100000, 200000}) {
        QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-vault-XXXXXX"));
        // With --keep the vault lies outside dir, whose destructor removes its folder, and so it
        // outlives the process.
        const QString folder = keep ? args.at(2) : dir.path() + QStringLiteral("/V");
        VYRFileSystem root;
        QElapsedTimer t;
        t.start();
        VYRVault *v = VaultFixture::createVault(&root, folder, QStringLiteral("Bench"), VaultFixture::testKey(), 4, 3);
        const int folders = 1000;
        // The folder itself is one of its share of items: 100000 / 1000 - 1 gives 99 files, and
        // 200,000 items give 199.
        VaultFixture::buildTree(v, folders, total / folders - 1, 42);
        const double createMs = t.nsecsElapsed() / 1e6;
        t.restart();
        if (v->save() != 0) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        const double saveMs = t.nsecsElapsed() / 1e6;
        t.restart();
        v->unload();
        const double unloadMs = t.nsecsElapsed() / 1e6;
        // Lets pool work finish here, so that it does not compete with the child's load.
        QThreadPool::globalInstance()->waitForDone();
        std::printf("%d items: create %.1f ms, save %.1f ms (AES1024), unload %.1f ms\n", total, createMs, saveMs,
                    unloadMs);
        // The child writes to the same output; unflushed text of the parent could otherwise appear
        // after the child's lines.
        std::fflush(stdout);
        if (keep)
            return 0;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {QStringLiteral("--load"), folder, QStringLiteral("3")});
        // -1 lifts the default limit of 30 seconds, which a slow load could exceed.
        child.waitForFinished(-1);
        if (child.exitCode() != 0)
            return 1;
    }
    return 0;
}
