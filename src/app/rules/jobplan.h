#ifndef JOBPLAN_H
#define JOBPLAN_H

#include "vyrfilesystementry.h"

#include <QList>
#include <QString>
#include <QStringList>

// The window-free rules of the item jobs: the order in which an expanded
// tree is encrypted, where each entry goes, and the checks that keep a move
// or copy away from its own source and from the program's own folders.
class JobPlan
{
public:
    // Every folder before every file; folders by increasing length of their
    // relative path (parents before children), files by decreasing relative path.
    static bool compareEntries(const VYRFileSystemEntry &a, const VYRFileSystemEntry &b);
    static void sortForEncrypt(QList<VYRFileSystemEntry> &entries);

    // The item path of the container that receives an entry: the target
    // folder's path and the entry's relative path, cut at the last "/".
    static QString targetContainerPath(const QString &targetFolderPath, const QString &relativePath);

    // The text after the last dot of a file name, empty without a dot.
    static QString lastExtension(const QString &name);
    // Whether a rename changes that extension (letter case counts).
    static bool extensionChanged(const QString &oldName, const QString &newName);
    // A name the PC's file system keeps as one entry of its folder: not
    // empty, not "." or "..", without "/" or NUL, which would make a PC
    // rename or new folder land in another folder.
    static bool isSingleEntryName(const QString &name);

    // The same path, or a path below folder (after cleaning; case counts).
    static bool isSameOrInside(const QString &path, const QString &folder);
    // The first source that is, holds or lies inside one of the protected
    // folders (vault folders, the settings folder); empty when none.
    static QString refusedSource(const QStringList &sources, const QStringList &protectedFolders);
    // The first protected folder that the destination is or lies inside; empty when none.
    static QString refusedDestination(const QString &destination, const QStringList &protectedFolders);
    // A local copy entry that would copy a file or folder onto itself.
    static bool isOwnSource(const VYRFileSystemEntry &entry);

    // Move inside a vault: an item that the move would put into itself,
    // below itself or where it already is; compared with regard to case.
    static bool skipsMove(const QString &itemPath, const QString &targetPath);
};

#endif // JOBPLAN_H
