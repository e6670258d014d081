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
// that container): folders are made in the tree, files run through the job,
// the small ones queued ahead as the window queues them. Stops at the first
// result that is not 0 and returns it.
inline int addTree(VYRCryptoThread &job, const QStringList &paths, VYRItemContainer *container,
                   const QString &treePath, int *filesDone = nullptr)
{
    QList<VYRFileSystemEntry> entries;
    Utils::expandDirTree(paths, entries, QString(), QString());
    int next = 0; // the next entry to queue
    for (int i = 0; i < entries.size(); ++i) {
        const VYRFileSystemEntry &e = entries.at(i);
        const QString rel = QDir::fromNativeSeparators(e.relativePath);
        const QString parentRel = rel.left(rel.lastIndexOf(QLatin1Char('/')));
        if (e.isDir) {
            // the files before it are all answered: the queue stops at a folder
            VYRItemContainer *parent = container->findContainerByPath(parentRel);
            if (!parent)
                return 9;
            const QString name = rel.mid(rel.lastIndexOf(QLatin1Char('/')) + 1);
            if (!parent->hasChild(name))
                parent->addFolder(name);
            next = i + 1;
            continue;
        }
        for (next = qMax(next, i); next < entries.size() && !entries.at(next).isDir
             && VYRCryptoThread::mayQueueAhead(job.filesInFlight(), entries.at(next).size);
             ++next) {
            const QString r = QDir::fromNativeSeparators(entries.at(next).relativePath);
            job.function = 0;
            job.overwrite = false;
            job.targetContainerPath = treePath + r.left(r.lastIndexOf(QLatin1Char('/')));
            job.entry = entries.at(next);
            job.startFile();
        }
        const int r = job.waitForFile();
        if (r != 0) {
            job.dropQueued();
            return r;
        }
        if (filesDone)
            ++*filesDone;
    }
    return 0;
}

// Extracts the items below a container into a PC folder, folders first, as
// the window does: the job makes the folders below the chosen one, and the
// small files are queued ahead.
inline int extractTree(VYRCryptoThread &job, const QList<VYRItem *> &items, const QString &folder)
{
    QList<VYRFileSystemEntry> entries;
    qint64 total = 0;
    VYRItemContainer::expandItemTree(items, entries, folder, total);
    job.targetFolder = folder;
    int next = 0;
    for (int i = 0; i < entries.size(); ++i) {
        for (next = qMax(next, i);
             next < entries.size() && VYRCryptoThread::mayQueueAhead(job.filesInFlight(), entries.at(next).size);
             ++next) {
            job.function = 1;
            job.entry = entries.at(next);
            job.startFile();
        }
        const int r = job.waitForFile();
        if (r != 0) {
            job.dropQueued();
            return r;
        }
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
