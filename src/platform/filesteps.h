#ifndef FILESTEPS_H
#define FILESTEPS_H

#include <QString>
#include <QStringList>

// The file operations a durable write is made of, one call each, so that a
// test can record their order or make one of them fail. The defaults are
// the PlatformFiles calls; every one is false with the error kept
// (PlatformFiles::lastError()) on failure.
class FileSteps
{
public:
    virtual ~FileSteps() = default;
    // rename(2) over the target, nothing flushed
    virtual bool rename(const QString &from, const QString &to);
    // fsync of one file, not following a link
    virtual bool syncFile(const QString &path);
    // fsync of a folder's entries; a file system without it counts as done
    virtual bool syncFolder(const QString &path);
    // every unflushed change of the file system that holds the path
    virtual bool syncFileSystem(const QString &path);

    // syncFile() of each, then syncFolder() of each folder holding one,
    // once; all are tried, false when any failed.
    bool syncFiles(const QStringList &paths);

    // The platform's own calls; shared, without state.
    static FileSteps &platform();
};

#endif // FILESTEPS_H
