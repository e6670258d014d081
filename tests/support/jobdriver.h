#ifndef JOBDRIVER_H
#define JOBDRIVER_H

// Drives the encrypt/decrypt job as the main window does: one job object
// per command, filled and started once per file. Header only: a test that
// includes it links vyrvault (or vyrengine).

#include "fileutils.h"
#include "utils.h"
#include "vyrcryptothread.h"
#include "vyritemcontainer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QObject>

namespace JobDriver {

// Runs the job fields as the next file of the job, with this thread's
// events going until it ended.
inline int run(VYRCryptoThread &job)
{
    job.startFile();
    return job.waitForFile();
}

inline int addFile(VYRCryptoThread &job, const QString &source, const QString &containerPath,
                   bool overwrite = false)
{
    job.function = 0;
    job.overwrite = overwrite;
    job.targetContainerPath = containerPath;
    job.entry = VYRFileSystemEntry(source, QString(), false, FileUtils::getFileSize(source));
    return run(job);
}

inline int extract(VYRCryptoThread &job, const QString &treePath, const QString &destination)
{
    job.function = 1;
    job.targetFolder.clear();
    job.entry = VYRFileSystemEntry(destination, treePath, false, 0);
    return run(job);
}

// Adds PC files and folders below the container at treePath (container is
// that container): folders are made in the tree, files run through the job.
// Stops at the first result that is not 0 and returns it.
inline int addTree(VYRCryptoThread &job, const QStringList &paths, VYRItemContainer *container,
                   const QString &treePath, int *filesDone = nullptr)
{
    QList<VYRFileSystemEntry> entries;
    Utils::expandDirTree(paths, entries, QString(), QString());
    for (const VYRFileSystemEntry &e : qAsConst(entries)) {
        const QString rel = QDir::fromNativeSeparators(e.relativePath);
        const QString parentRel = rel.left(rel.lastIndexOf(QLatin1Char('/')));
        if (e.isDir) {
            VYRItemContainer *parent = container->findContainerByPath(parentRel);
            if (!parent)
                return 9;
            const QString name = rel.mid(rel.lastIndexOf(QLatin1Char('/')) + 1);
            if (!parent->hasChild(name))
                parent->addFolder(name);
            continue;
        }
        job.function = 0;
        job.overwrite = false;
        job.targetContainerPath = treePath + parentRel;
        job.entry = e;
        const int r = run(job);
        if (r != 0)
            return r;
        if (filesDone)
            ++*filesDone;
    }
    return 0;
}

// Extracts the items below a container into a PC folder, folders first, as
// the window does: the job makes the folders below the chosen one.
inline int extractTree(VYRCryptoThread &job, const QList<VYRItem *> &items, const QString &folder)
{
    QList<VYRFileSystemEntry> entries;
    qint64 total = 0;
    VYRItemContainer::expandItemTree(items, entries, folder, total);
    job.targetFolder = folder;
    for (const VYRFileSystemEntry &e : qAsConst(entries)) {
        job.function = 1;
        job.entry = e;
        const int r = run(job);
        if (r != 0)
            return r;
    }
    return 0;
}

// One timed extraction of the items into a fresh folder `out`, which is
// removed again afterwards: the seconds it took, or -1 when it failed.
inline double timedExtractTree(const QList<VYRItem *> &items, const QString &out)
{
    QDir().mkpath(out);
    QElapsedTimer t;
    t.start();
    {
        VYRCryptoThread thread;
        if (extractTree(thread, items, out) != 0)
            return -1;
    }
    const double seconds = t.nsecsElapsed() / 1e9;
    FileUtils::removeDir(out, false);
    return seconds;
}

} // namespace JobDriver

#endif // JOBDRIVER_H
