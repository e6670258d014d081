#ifndef VYRFILESYSTEMENTRY_H
#define VYRFILESYSTEMENTRY_H

#include <QList>
#include <QMetaType>
#include <QString>

// One entry of an expanded tree of files and folders, handed from the
// folder expansion to the encrypt and decrypt job.
struct VYRFileSystemEntry
{
    VYRFileSystemEntry() = default;
    VYRFileSystemEntry(const QString &path_, const QString &relativePath_, bool isDir_, qint64 size_)
        : path(path_), relativePath(relativePath_), isDir(isDir_), size(size_)
    {
    }

    bool operator==(const VYRFileSystemEntry &o) const
    {
        return path == o.path && relativePath == o.relativePath && isDir == o.isDir && size == o.size;
    }
    bool operator!=(const VYRFileSystemEntry &o) const { return !(*this == o); }

    QString path;         // full path on the PC
    QString relativePath; // "/" and the names from the expanded top item down
    bool isDir = false;
    qint64 size = 0;      // 0 for a folder
};

typedef QList<VYRFileSystemEntry> VYRFileSystemEntries;

Q_DECLARE_METATYPE(VYRFileSystemEntry)

#endif // VYRFILESYSTEMENTRY_H
