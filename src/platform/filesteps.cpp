/*
 * Forwards each single step to PlatformFiles; syncFiles() is built on the virtual steps, so a
 * subclass that overrides them sees its calls as well.
 */
#include "filesteps.h"

#include "platformfiles.h"

#include <QFileInfo>
#include <QSet>

bool FileSteps::rename(const QString &from, const QString &to)
{
    return PlatformFiles::renameUnsynced(from, to);
}

bool FileSteps::syncFile(const QString &path)
{
    return PlatformFiles::syncFile(path);
}

bool FileSteps::syncFolder(const QString &path)
{
    return PlatformFiles::syncFolder(path);
}

bool FileSteps::syncFileSystem(const QString &path)
{
    return PlatformFiles::syncFileSystem(path);
}

bool FileSteps::syncFiles(const QStringList &paths)
{
    bool ok = true;
    QStringList folders;
    for (const QString &path : paths) {
        // The call stands left of the && so that it still runs after an earlier failure.
        ok = syncFile(path) && ok;
        folders << QFileInfo(path).absolutePath();
    }
    // Two files in one folder need a single folder sync.
    folders.removeDuplicates();
    for (const QString &folder : qAsConst(folders))
        ok = syncFolder(folder) && ok;
    return ok;
}

FileSteps &FileSteps::platform()
{
    static FileSteps steps;
    return steps;
}
