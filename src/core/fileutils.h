#ifndef FILEUTILS_H
#define FILEUTILS_H

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUuid>

// File and folder helpers used everywhere. Static only; the one piece of
// state is the process-wide temporary root.
class FileUtils
{
public:
    // The physical name of an item: 32 lower-case hex digits.
    static QString uuidToHex(const QUuid &id);
    // Back from 32 hex digits; anything else gives the null id.
    static QUuid hexToUuid(const QString &hex);

    static QString sizeToText(qint64 bytes);

    // Replace the target with a copy of the source; the target changes only
    // when the whole copy succeeded.
    static bool copyFile(const QString &from, const QString &to);
    // Move the source over the target in one step.
    static bool replaceFile(const QString &from, const QString &to);

    static QString getFileName(const QString &path);
    // Everything after the first "." of the name (tar.gz for a.tar.gz).
    static QString getFileExtension(const QString &path);
    static QString getDirPath(const QString &path);
    // Size of an existing file; 0 for a folder or a missing path.
    static qint64 getFileSize(const QString &path);
    static qint64 getSize(const QString &path);
    static QDateTime getCreationTime(const QString &path);
    static QDateTime getModificationTime(const QString &path);
    // Sets access and modification time; 0 ok, -1 failure.
    static int setModificationTime(const QString &path, const QDateTime &time);

    static bool isRealDir(const QFileInfo &info);
    static bool isFileOrLink(const QFileInfo &info);
    static qint64 getDirSize(const QString &folder);
    static qint64 getListSize(const QStringList &paths);

    // 0 with *largeFileFlag 0 for FAT (vfat), 1 for any other file system;
    // 3 when the volume cannot be found, 2 when it cannot be asked (flag
    // untouched then).
    static int getFileSystemType(const QString &path, int *largeFileFlag);

    static bool isValidFileName(const QString &name);
    // name with every character that isValidFileName refuses put as "_".
    static QString portableFileName(const QString &name);
    static bool isWritable(const QString &folder);
    static bool mkpath(const QString &path);

    // The root of temporary folders for decrypted copies. It is made a
    // private folder of this user; false (and the root unchanged) when that
    // is not possible.
    static bool setTempPath(const QString &path);
    // The temporary root; when none is set, the private per-user base.
    static QString getTempPath();
    // The per-user private base for temporary folders ($XDG_RUNTIME_DIR, or
    // a checked 0700 folder in the system's temporary folder).
    static QString privateTempBase();
    // A new private folder below the temporary root, named by a new QUuid;
    // empty when it cannot be made.
    static QString newTempFolder();

    static bool remove(const QString &path, bool wipe);
    // Links are only unlinked, never followed, opened or overwritten.
    static bool removeFile(const QString &path, bool wipe);
    // With wipe every regular file below is overwritten first, then the
    // overwrites are flushed (once per file system), then all is unlinked.
    static bool removeDir(const QString &folder, bool wipe);
    static void removeList(const QStringList &paths, bool wipe);
    static void removeDelayed(const QString &path, bool wipe);
    static void removeListDelayed(const QStringList &paths, bool wipe);
    // Overwrites a regular file once in place; always true.
    static bool wipe(const QString &path);

    FileUtils() = delete;
};

#endif // FILEUTILS_H
