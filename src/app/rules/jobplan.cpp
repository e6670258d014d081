/*
 * Settles questions about item jobs on path text before a job touches a file. The refusal checks
 * and isOwnSource first bring their paths to one form with normalPath, which reads the file
 * system, and then compare them. The ordering, the container path, the name checks and skipsMove
 * work on the given text and never look at the disk, so they also suit paths inside a vault.
 */
#include "jobplan.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool JobPlan::compareEntries(const VYRFileSystemEntry &a, const VYRFileSystemEntry &b)
{
    if (a.isDir != b.isDir)
        return a.isDir;
    // A parent's path is a proper part of its child's, so it is shorter: "a" (1) sorts before
    // "a/b" (3). Folders of equal length count as equal.
    if (a.isDir)
        return a.relativePath.size() < b.relativePath.size();
    return QString::compare(a.relativePath, b.relativePath, Qt::CaseSensitive) > 0;
}

void JobPlan::sortForEncrypt(QList<VYRFileSystemEntry> &entries)
{
    // The stable sort keeps folders of equal length in the order in which they came.
    std::stable_sort(entries.begin(), entries.end(), compareEntries);
}

QString JobPlan::targetContainerPath(const QString &targetFolderPath, const QString &relativePath)
{
    const QString full = targetFolderPath + relativePath;
    // "/v/docs" and "/a/b.txt" give "/v/docs/a". Without any "/" lastIndexOf gives -1, and
    // left(-1) returns the whole text.
    return full.left(full.lastIndexOf(QLatin1Char('/')));
}

QString JobPlan::lastExtension(const QString &name)
{
    // Cutting the folders off first keeps a dot in a folder name out: "a.b/readme" has no
    // extension. Without a "/" the -1 becomes 0 and the whole name is kept.
    const QString file = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : file.mid(dot + 1);
}

bool JobPlan::extensionChanged(const QString &oldName, const QString &newName)
{
    return lastExtension(oldName) != lastExtension(newName);
}

bool JobPlan::isSingleEntryName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// Absolute and clean; through the links when the path exists, so that a
// link to a vault folder counts as the folder.
static QString normalPath(const QString &path)
{
    const QFileInfo info(path);
    QString p = info.exists() ? info.canonicalFilePath() : QString();
    if (p.isEmpty())
        p = QDir::cleanPath(QDir::fromNativeSeparators(info.absoluteFilePath()));
    return p;
}

static bool inside(const QString &path, const QString &folder)
{
    if (path == folder)
        return true;
    // Adding another "/" here would give "//", which no clean path starts with.
    if (folder.endsWith(QLatin1Char('/'))) // the file-system root
        return path.startsWith(folder);
    // The added "/" keeps "/a/vault2" from counting as inside "/a/vault".
    return path.startsWith(folder + QLatin1Char('/'));
}

bool JobPlan::isSameOrInside(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    return inside(normalPath(path), normalPath(folder));
}

QString JobPlan::refusedSource(const QStringList &sources, const QStringList &protectedFolders)
{
    // Resolved once, not again for each of thousands of sources.
    QStringList folders;
    for (const QString &f : protectedFolders) {
        if (!f.isEmpty())
            folders << normalPath(f);
    }
    for (const QString &s : sources) {
        if (s.isEmpty())
            continue;
        const QString src = normalPath(s);
        for (const QString &folder : qAsConst(folders)) {
            // Tested both ways, because a source that holds a protected folder would take it
            // along.
            if (inside(src, folder) || inside(folder, src))
                return s;
        }
    }
    return QString();
}

QString JobPlan::refusedDestination(const QString &destination, const QStringList &protectedFolders)
{
    for (const QString &f : protectedFolders)
        if (isSameOrInside(destination, f))
            return f;
    return QString();
}

bool JobPlan::isOwnSource(const VYRFileSystemEntry &entry)
{
    return normalPath(entry.path) == normalPath(entry.relativePath);
}

bool JobPlan::skipsMove(const QString &itemPath, const QString &targetPath)
{
    if (targetPath == itemPath)
        return true;
    if (targetPath.startsWith(itemPath + QLatin1Char('/')))
        return true;
    // An item already lies in its parent: "a/b" is skipped for target "a", and "b" for the empty
    // path.
    const int slash = itemPath.lastIndexOf(QLatin1Char('/'));
    return targetPath == (slash < 0 ? QString() : itemPath.left(slash));
}
