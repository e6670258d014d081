#ifndef PORTABLECOPY_H
#define PORTABLECOPY_H

#include "vyrciphers.h"

#include <QString>
#include <QStringList>

#include <functional>

class VYRFileSystem;
class VYRVault;

// The portable copy on a new drive: which files of an unpacked set-up
// package go where, the checked copy of one file, and the drive's new vault.
class PortableCopy
{
public:
    // Results of copyFile.
    enum CopyResult { CopyOk = 0, SourceNotOpened = 1, TargetNotOpened = 2, ReadError = 3, WriteError = 4,
                      CopyCancelled = 5 };

    // The copy lists for a package folder and a drive root (ending in "/"):
    // "hollowkey" always, "hollowkey.exe" and the folder
    // "VYRQuillbox_vuzi.app" (its whole tree) only when the package has them.
    // The target folders are created.
    static void collect(const QString &sourceRoot, const QString &drivePath, QStringList *sources,
                        QStringList *targets);

    // Copies in 65536-byte chunks. `chunk` is called before each chunk with
    // the bytes copied so far by this copy and returns false to stop. A
    // failed copy removes the partial target.
    static int copyFile(const QString &source, const QString &target,
                        const std::function<bool(qint64)> &chunk = {});

    // A new vault at `folder` below `root` with its key file (the key
    // wrapped with the password key), version file and empty index, loaded.
    // Null with the reason when any part cannot be written; what was made
    // is taken out of the root again.
    static VYRVault *createVault(VYRFileSystem *root, const QString &folder, const QString &name,
                                 const VYRKey &key, const VYRKey &passwordKey, QString *error);

    PortableCopy() = delete;
};

#endif // PORTABLECOPY_H
