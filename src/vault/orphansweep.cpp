/*
 * Deletes files in a vault's two-digit hex folders that the loaded item tree does not name. run()
 * first gathers the ids of the containers and their children as hex names, repeating the walk
 * until no save or change overlapped it, and only then lists the disk. A file goes only when its
 * name has the data file form, is missing from that set, and its time lies before the vault's
 * load. A walk that fails, or a tree that keeps changing, ends the run with -1 before anything is
 * removed.
 */
#include "orphansweep.h"

#include "fileutils.h"
#include "vyrexception.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

namespace {
// An empty text passes, so callers check the length first; capital A to F fail.
bool isLowerHex(const QString &text)
{
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

// The tree read while the vault saves or changes may miss an item moved
// from a folder not yet read into one already read: such a reading is
// taken again a little later, a few times.
const int Attempts = 5;
const int PauseMs = 2000;

// Sleeps in slices of 50 ms so that an abort is noticed soon; false means aborted. For 2000 ms
// that makes 40 slices and one last look at the flag.
bool waitOrAbort(int ms, const std::atomic<bool> *abort)
{
    for (int waited = 0; waited < ms; waited += 50) {
        if (abort && abort->load())
            return false;
        QThread::msleep(50);
    }
    return !(abort && abort->load());
}
} // namespace

bool OrphanSweep::isDataFileName(const QString &folder, const QString &name)
{
    return folder.size() == 2 && name.size() == 32 && name.startsWith(folder) && isLowerHex(name);
}

int OrphanSweep::run(VYRVault *vault, const std::atomic<bool> *abort, Mode mode)
{
    if (!vault || !vault->isLoaded() || !vault->loadTime().isValid())
        return -1;
    const QDateTime loaded = vault->loadTime();
    QSet<QString> named;
    bool steady = false;
    for (int attempt = 0; attempt < Attempts && !steady; ++attempt) {
        if (attempt > 0 && !waitOrAbort(PauseMs, abort))
            return -1;
        named.clear();
        // Read before the walk, so that a save finishing meanwhile shows as a different count
        // afterwards.
        const quint64 saves = vault->saveCount();
        if (vault->isModified())
            continue;
        try {
            const bool walked = vault->visitContainers(
                [&named](VYRItemContainer *c) {
                    VYRItemTryLocker locker(c, false, 20000);
                    named.insert(FileUtils::uuidToHex(c->getId()));
                    for (VYRItem *child : c->getChildren())
                        named.insert(FileUtils::uuidToHex(child->getId()));
                },
                abort);
            if (!walked)
                return -1;
        } catch (const VYRException &e) {
            VYR_ERROR << "no sweep of" << vault->getName() << "- a folder did not load:" << e.message();
            return -1;
        }
        steady = !vault->isModified() && vault->saveCount() == saves;
    }
    if (!steady) {
        VYR_INFO << "no sweep of" << vault->getName() << "- it kept changing";
        return -1;
    }
    // The tree lacks the items of an index that did not load, so their files would look unused.
    if (!vault->getDamagedIndexPaths().isEmpty() || !vault->isLoaded()) {
        VYR_INFO << "no sweep of" << vault->getName() << "- not every index loaded";
        return -1;
    }
    for (const QUuid &id : vault->idsNamedElsewhere())
        named.insert(FileUtils::uuidToHex(id));
    if (!vault->onItsVolume())
        return -1;

    int removed = 0, kept = 0;
    const QDir top(vault->getPhysicalPath());
    for (const QString &folder : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks)) {
        if (folder.size() != 2 || !isLowerHex(folder))
            continue;
        const QDir dir(top.filePath(folder));
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        for (const QFileInfo &file : files) {
            // Ends this folder's loop only; the next folder asks again at its first file.
            if (abort && abort->load())
                break;
            if (!isDataFileName(folder, file.fileName()) || named.contains(file.fileName()))
                continue;
            // A file as new as the load may belong to an item added after the names were gathered.
            if (!file.lastModified().isValid() || file.lastModified() >= loaded)
                continue;
            if (mode == KeepUnnamed)
                ++kept;
            else if (QFile::remove(file.filePath()))
                ++removed;
            else
                VYR_ERROR << "cannot remove the unused data file" << file.filePath();
        }
    }
    if (mode == KeepUnnamed)
        VYR_INFO << "kept" << kept << "data files that no index of" << vault->getName()
                 << "names: its last save failed";
    else
        VYR_INFO << "removed" << removed << "data files that no index of" << vault->getName() << "names";
    return removed;
}
