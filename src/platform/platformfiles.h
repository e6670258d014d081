#ifndef PLATFORMFILES_H
#define PLATFORMFILES_H

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

class QFileDevice;

class QFile;

// File-system calls that need more than Qt offers: no-follow overwriting,
// exact file times, volume figures, private folders.
class PlatformFiles
{
public:
    // Overwrites a regular file in place with the pattern, repeated, from
    // offset 0 over its whole length, and flushes it to the disk. A link,
    // folder, device or pipe is never opened for writing. Returns the
    // number of bytes written, -1 when the file could not be opened.
    // Unsynced leaves the flush to the caller (one syncFileSystem() after
    // many files), which must make it before the file is unlinked.
    enum Flush { Synced, Unsynced };
    static qint64 overwrite(const QString &path, const QByteArray &pattern, Flush flush = Synced);

    // Access and modification time in whole seconds since 1970 (UTC); the
    // path is followed when it is a link. false on failure.
    static bool setTimes(const QString &path, qint64 accessSecs, qint64 modificationSecs);
    // The modification time in whole seconds; false when it cannot be read.
    static bool modificationTime(const QString &path, qint64 *secs);

    // Renames over an existing target in one step (rename(2)), after
    // flushing the source; false with errno kept on failure.
    static bool renameOver(const QString &from, const QString &to);
    // rename(2) alone, nothing flushed: for a caller that flushes later.
    static bool renameUnsynced(const QString &from, const QString &to);
    // A second name for an existing file (link(2)), nothing flushed; false
    // with errno kept on failure (a file system without hard links among them).
    static bool hardLink(const QString &existing, const QString &newName);
    // Flushes every written but unflushed file and folder change of the
    // file system that holds the path (syncfs(2)); false on a write-back
    // error or when the path cannot be opened.
    static bool syncFileSystem(const QString &path);
    // For tests: the fsync and syncfs calls this thread has made so far.
    static int syncCallsOfThisThread();

    // What one statx of an open file tells; bornMs is -1 where the file
    // system keeps no birth time.
    struct Status
    {
        qint64 size = 0;
        qint64 modifiedMs = 0;
        qint64 bornMs = -1;
    };
    // Opens a regular file read-only and reads its status with the same
    // handle. A FIFO, device or folder is refused without blocking (-1,
    // with the reason in error). Returns the descriptor, -1 on failure.
    // LeaveNonBlocking spares a call for a reader that uses readSome(),
    // which copes with the flag; NoAccessTime leaves the access time of a
    // file of this user as it was (one inode write less per read file);
    // NoFollow refuses a link in the file's place (ELOOP): for the files of
    // a vault, where a link is never legitimate. The PC's files are followed.
    enum ReadOption { Plain = 0, LeaveNonBlocking = 1, NoAccessTime = 2, NoFollow = 4 };
    static int openRegularForRead(const QString &path, Status *status, QString *error, int options = Plain);
    // openRegularForRead() handed to the file, opened read-only with the
    // extra flags (the file closes the descriptor). false with the reason in error.
    static bool openRegularFile(QFile &file, const QString &path, QString *error,
                                QIODevice::OpenMode extra = QIODevice::NotOpen, int options = Plain);
    // Creates a file that must not exist yet, never through a link: -1
    // with errno kept (EEXIST when anything, a link too, is there). The
    // file is its owner's alone (vault data files).
    static int createNewFile(const QString &path);
    // Opens a regular file for writing with truncation, never through a
    // link, a FIFO or a device; -1 with the reason in error.
    static int openRegularForWrite(const QString &path, QString *error);
    // read(2) of up to size bytes; a descriptor opened without blocking
    // that says it would block is made blocking and read again. The count,
    // 0 at the end, -1 with the error kept.
    static qint64 readSome(int fd, char *data, qint64 size);
    // Writes all of data, piece by piece: the count written, which is less
    // than size only when the system took no more (full disk: errno kept),
    // -1 when it took nothing and failed.
    static qint64 writeAll(int fd, const char *data, qint64 size);
    // close(2), with a failure of the write-back it reports (false, error kept).
    static bool closeFile(int fd);
    // Starts the write-back of the file's written pages and returns without
    // waiting for it (sync_file_range(2)), so that a long write reaches the
    // disk as it goes instead of all at the flush after it. Not a flush, and
    // a hint only: a file system without it is no failure, nothing is kept.
    static void startWriteBack(int fd);
    // fsync of every listed file (not following links) and then of each
    // folder that holds one, once; false when any of them failed.
    static bool syncFiles(const QStringList &paths);
    // fsync of one file (not following a link); false with errno kept.
    static bool syncFile(const QString &path);
    // fsync of a folder: its entries (new, renamed, removed) made durable.
    // A file system that has no such flush (EINVAL, ENOTSUP, ENOSYS) counts
    // as done, here and for the folders of syncFiles() and renameOver().
    static bool syncFolder(const QString &path);

    // errno of the last failed call of this thread, as text.
    static QString lastErrorText();
    static int lastError();

    // Volume figures of the volume that holds the path (the nearest
    // existing ancestor for a path not yet created). The volume root is
    // the path actually asked; false when none exists.
    static bool volumeRoot(const QString &path, QString *root);
    static bool fileSystemName(const QString &root, QByteArray *name, bool *isFat);
    static bool diskSpace(const QString &root, qint64 *available, qint64 *total);
    // Whether the folder is the root of a mounted volume: "/" or a folder
    // on another device than its parent.
    static bool isMountPoint(const QString &folder);

    // The executable of the running program. Started through the dynamic
    // loader ("ld-linux-x86-64.so.2 program", as the portable start script
    // does where a volume gives no file an exec bit) /proc/self/exe names
    // the loader; the program is then the file the loader ran, which it
    // hands the program as argv[0].
    static QString programFile();
    // The same before the application object exists, from argv[0].
    static QString programFile(const QString &argv0);
    // programFile() for the executable and argv[0] given.
    static QString programFile(const QString &executable, const QString &argv0);

    // The device (volume) that holds the path, following links; false when
    // the path cannot be reached. deviceOfFile() asks an open descriptor.
    static bool deviceOf(const QString &path, quint64 *device);
    static bool deviceOfFile(int fd, quint64 *device);
    // Creates one folder whose parent must exist (mode 0777 less the umask,
    // 0700 when ownerOnly); true when it is there as a folder afterwards,
    // errno kept otherwise.
    static bool makeFolder(const QString &path, QString *error = nullptr, bool ownerOnly = false);

    // Creates the folder with its missing parents (mode 0777 less the umask;
    // the folder itself 0700 when ownerOnly).
    // On failure *error holds the system's reason and *failedPath the folder
    // that could not be made (or the file that stands in its way).
    static bool makePath(const QString &path, QString *error = nullptr, QString *failedPath = nullptr,
                         bool ownerOnly = false);
    // What the program keeps for itself (its settings, the files of its
    // vaults, its lock file and log) is its owner's alone: files 0600,
    // folders 0700. A file already open, or a file or folder by path (not
    // through a link). A best effort: where the volume keeps no modes and
    // refuses the change (EPERM, ENOSYS, EOPNOTSUPP: FAT through FUSE,
    // network shares) it is logged once per volume and counts as done, so
    // no write fails for it (makePrivateFolder() too). False when the file
    // is not there or the mode could not be set for another reason.
    static bool makeOwnerOnly(QFileDevice &file);
    static bool makeOwnerOnly(int fd);
    static bool makeOwnerOnlyEntry(const QString &path);
    // For tests: every mode change of these helpers fails with the error
    // (ENOSYS as a FAT volume through FUSE answers, EPERM as a share does);
    // 0 ends it. Every call forgets which volumes were logged.
    static void refuseModeChanges(int error);
    // FileUtils-style mkpath whose last folder, when it is made here, is 0700.
    static bool makeOwnerOnlyPath(const QString &path);

    // A folder only this user can use: created with mode 0700 when missing
    // (parents with the usual mode), then checked with lstat to be a real
    // folder owned by this user; group and other access is taken away.
    // false with the reason when it is not safe to use.
    static bool makePrivateFolder(const QString &path, QString *error = nullptr);
    // The path when makePrivateFolder() accepts it; when another user's
    // folder, a link or a file stands there, a private folder of this user
    // named "<path>-XXXXXX" instead: the first one a former run made, else a
    // new one (mkdtemp). The unsafe one is never used or touched. Empty when
    // none can be made.
    static QString privateFolderOrFresh(const QString &path, QString *error = nullptr);
    // The per-user base for temporary folders: $XDG_RUNTIME_DIR when it is a
    // private folder of this user, else "<system temp>/vyrquillbox-<uid>"
    // made private, or its fresh replacement (privateFolderOrFresh()).
    // Empty when none can be used.
    static QString privateTempBase();

    // The user id, for per-user names.
    static uint userId();

    // Names in the folder that the file name encoding cannot decode, as Qt
    // shows them (U+FFFD for the bad bytes). Qt's listings leave such
    // entries out; hidden ones are left out here as well.
    static QStringList undecodableNames(const QString &folder);

    PlatformFiles() = delete;
};

#endif // PLATFORMFILES_H
