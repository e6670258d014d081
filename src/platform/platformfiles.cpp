/*
 * Wraps Linux file calls that open, write, flush, rename and inspect files, and that make files
 * and folders private. Failures are mostly copied from errno into a per-thread slot, which
 * lastError() and lastErrorText() read; a success does not clear it, so it means something only
 * right after a failure on the same thread. The helpers that accept only regular files open first
 * and then judge the descriptor, so that the check and the use concern the same object. Mode
 * changes go through changeMode(), which tolerates volumes without modes and shares its record of
 * logged volumes between threads under a mutex.
 */
#include "platformfiles.h"

#include "eintr.h"
#include "vyrlogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStorageInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// Kept per thread so that a background removal does not clobber the GUI's.
thread_local int t_lastError = 0;
// Raised by fsyncFd() and syncFileSystem() before the system call, so a flush that fails is
// counted too.
thread_local int t_syncCalls = 0;

// Has to run straight after the failed call: a close() or a Qt call in between may replace errno.
// The code is returned so that the caller can turn it into text in the same expression.
int keepErrno()
{
    t_lastError = errno;
    return t_lastError;
}

// The mode matters only to callers that pass O_CREAT; the others leave it at 0.
int openRetry(const QByteArray &path, int flags, mode_t mode = 0)
{
    return retryOnEintr([&] { return ::open(path.constData(), flags, mode); });
}

bool fsyncFd(int fd)
{
    // Outside the retry, so a flush interrupted by signals still counts once.
    ++t_syncCalls;
    return retryOnEintr([fd] { return ::fsync(fd); }) == 0;
}

// A file system without a flush of folders (some FUSE ones, FAT among
// them) refuses it: its renames are as durable as it makes them, and
// nothing more can be done there. Only a flush that failed fails.
bool refusedFolderSync(int error)
{
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

bool fsyncFolder(const QString &folder)
{
    // O_DIRECTORY makes the open fail with ENOTDIR when the name is not a folder.
    const int fd = openRetry(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = fsyncFd(fd);
    // close() may change errno, so the result of the flush is saved before it and put back after
    // it; callers run keepErrno() on a false return.
    const int error = errno;
    ::close(fd);
    if (!ok && refusedFolderSync(error))
        return true;
    errno = error;
    return ok;
}

// The folder that holds path.
bool fsyncFolderOf(const QString &path)
{
    return fsyncFolder(QFileInfo(path).absolutePath());
}

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

const unsigned long kMsdosSuperMagic = 0x4d44; // vfat and msdos

// 0 lets fchmod() run; any other value is the errno that changeMode() reports in its place.
std::atomic<int> g_refusedModeChange{0};
QMutex g_toldMutex;
QSet<quint64> g_toldVolumes; // under g_toldMutex: volumes whose refusal was logged

// How a file system that keeps no modes answers a mode change: a FAT or
// exFAT volume through FUSE, a network share.
bool modesUnsupported(int e)
{
    return e == EPERM || e == ENOSYS || e == EOPNOTSUPP || e == ENOTSUP;
}

// The owner-only mode is a best effort: where the volume refuses it, the
// file keeps the modes the volume shows for all its files and the write
// goes on. Said once per volume. True when the mode is set or cannot be.
bool changeMode(int fd, mode_t mode)
{
    const int refused = g_refusedModeChange.load();
    // A simulated refusal sets errno and yields -1 just as fchmod() would, so everything below
    // runs the same for both.
    const int rc = refused ? (errno = refused, -1) : retryOnEintr([fd, mode] { return ::fchmod(fd, mode); });
    if (rc == 0)
        return true;
    const int e = keepErrno();
    // Any other code, such as EIO or EROFS, is a real failure and is not excused by the volume.
    if (!modesUnsupported(e))
        return false;
    struct stat st;
    // Where fstat() fails the device becomes 0, so all such files share one entry and are logged
    // once between them.
    const quint64 device = ::fstat(fd, &st) == 0 ? quint64(st.st_dev) : 0;
    QMutexLocker lock(&g_toldMutex);
    if (!g_toldVolumes.contains(device)) {
        g_toldVolumes.insert(device);
        char link[64];
        // Only the descriptor is known here; its link under /proc/self/fd leads back to a path for
        // the message. The prefix takes 14 characters and an int at most 11 more, so 64 bytes hold
        // it.
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        VYR_WARNING << "the volume of" << QFileInfo(QFile::decodeName(link)).symLinkTarget()
                    << "keeps no file modes; its files stay as open as it shows them:" << errnoText(e);
    }
    // Logging may have changed errno, so the refusal is put back. lastError() also keeps the
    // refusal although the result is true.
    errno = e;
    return true;
}
} // namespace

qint64 PlatformFiles::overwrite(const QString &path, const QByteArray &pattern, Flush flush)
{
    // Without pattern bytes no piece could ever be written; this -1 leaves lastError() as it was.
    if (pattern.isEmpty())
        return -1;
    // O_NOFOLLOW: a planted link must not make us overwrite its target.
    // O_NONBLOCK: opening a FIFO must not hang; it is refused below anyway.
    const int fd = openRetry(QFile::encodeName(path), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        keepErrno();
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        t_lastError = EINVAL;
        ::close(fd);
        return -1;
    }
    // The length is read once, so the loop stops at the size the file had when it was opened and
    // does not make it longer.
    const qint64 length = st.st_size;
    qint64 done = 0;
    while (done < length) {
        // With a pattern of 4096 bytes and a file of 10000 the pieces are 4096, 4096 and 1808.
        // After a short write the next piece starts again at the first pattern byte, at the offset
        // reached, so the pattern need not stay aligned to multiples of its size.
        const size_t piece = size_t(qMin<qint64>(pattern.size(), length - done));
        const ssize_t n = ::pwrite(fd, pattern.constData(), piece, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        // Stopping early gives the count so far, which is 0 when the very first piece fails. A
        // caller therefore compares the result with the file's length and does not look for -1
        // alone.
        if (n <= 0) {
            keepErrno();
            break;
        }
        done += n;
    }
    // Without this the overwrite may never reach the disk: dirty pages of a
    // file that is unlinked next are simply dropped.
    if (flush == Synced && !fsyncFd(fd))
        keepErrno();
    ::close(fd);
    return done;
}

bool PlatformFiles::setTimes(const QString &path, qint64 accessSecs, qint64 modificationSecs)
{
    // utimensat() takes the access time first and the modification time second.
    struct timespec times[2];
    times[0].tv_sec = time_t(accessSecs);
    times[0].tv_nsec = 0;
    times[1].tv_sec = time_t(modificationSecs);
    times[1].tv_nsec = 0;
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0) {
        keepErrno();
        return false;
    }
    return true;
}

bool PlatformFiles::modificationTime(const QString &path, qint64 *secs)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        keepErrno();
        return false;
    }
    *secs = qint64(st.st_mtim.tv_sec);
    return true;
}

bool PlatformFiles::renameOver(const QString &from, const QString &to)
{
    const QByteArray src = QFile::encodeName(from);
    // Flushing the data before the rename keeps a crash from leaving the target name on content
    // that never reached the disk. A source that is a link or cannot be read is not flushed, but
    // it is still renamed.
    const int fd = openRetry(src, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
            fsyncFd(fd);
        ::close(fd);
    }
    if (::rename(src.constData(), QFile::encodeName(to).constData()) != 0) {
        keepErrno();
        return false;
    }
    // The new name is an entry of the target's folder and becomes durable with that folder. The
    // result reports the rename alone.
    fsyncFolderOf(to);
    return true;
}

namespace {
QString notRegularText()
{
    return QStringLiteral("not a regular file");
}
} // namespace

int PlatformFiles::openRegularForRead(const QString &path, Status *status, QString *error, int options)
{
    // O_NONBLOCK: opening a FIFO or a device must not hang; they are refused below.
    const QByteArray native = QFile::encodeName(path);
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | ((options & NoFollow) ? O_NOFOLLOW : 0);
    // The kernel grants O_NOATIME only to the file's owner or a privileged process and answers
    // EPERM to others; the second open then does without it.
    int fd = openRetry(native, flags | ((options & NoAccessTime) ? O_NOATIME : 0));
    if (fd < 0 && errno == EPERM && (options & NoAccessTime))
        fd = openRetry(native, flags); // another user's file
    if (fd < 0) {
        setError(error, errnoText(keepErrno()));
        return -1;
    }
    struct statx stx;
    // With AT_EMPTY_PATH and an empty name statx() describes the descriptor itself, so the status
    // belongs to the file that will be read even if the path is replaced meanwhile.
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME, &stx) != 0) {
        setError(error, errnoText(keepErrno()));
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(stx.stx_mode)) {
        // No system call failed here, so a code is chosen for lastError().
        t_lastError = EINVAL;
        setError(error, notRegularText());
        ::close(fd);
        return -1;
    }
    // Regular files ignore O_NONBLOCK; cleared all the same so reads stay plain.
    if (!(options & LeaveNonBlocking))
        ::fcntl(fd, F_SETFL, 0);
    if (status) {
        status->size = qint64(stx.stx_size);
        // Nanoseconds are cut down to whole milliseconds: 12 s and 345678901 ns give 12345.
        status->modifiedMs = qint64(stx.stx_mtime.tv_sec) * 1000 + stx.stx_mtime.tv_nsec / 1000000;
        // stx_mask tells which fields the file system filled in; without this bit the birth time
        // holds nothing usable.
        status->bornMs = (stx.stx_mask & STATX_BTIME)
            ? qint64(stx.stx_btime.tv_sec) * 1000 + stx.stx_btime.tv_nsec / 1000000
            : -1;
    }
    return fd;
}

bool PlatformFiles::openRegularFile(QFile &file, const QString &path, QString *error, QIODevice::OpenMode extra,
                                    int options)
{
    const int fd = openRegularForRead(path, nullptr, error, options);
    if (fd < 0)
        return false;
    // Once this open succeeds, AutoCloseHandle makes the file the owner of the descriptor, and
    // nobody else may close it.
    if (!file.open(fd, QIODevice::ReadOnly | extra, QFileDevice::AutoCloseHandle)) {
        setError(error, file.errorString());
        ::close(fd);
        return false;
    }
    return true;
}

int PlatformFiles::createNewFile(const QString &path)
{
    // O_EXCL makes the test for an existing name and the creation one step. The mode is given in
    // the same call, so there is no moment at which other users could open the file.
    const int fd = openRetry(QFile::encodeName(path), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        keepErrno();
    return fd;
}

int PlatformFiles::openRegularForWrite(const QString &path, QString *error)
{
    // O_TRUNC is left out on purpose of order: the content may be cut only after fstat() has shown
    // a regular file.
    const int fd = openRetry(QFile::encodeName(path),
                             O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        setError(error, errnoText(keepErrno()));
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        t_lastError = EINVAL;
        setError(error, notRegularText());
        ::close(fd);
        return -1;
    }
    // From here on the old content is gone, even if a later write fails.
    if (retryOnEintr([fd] { return ::ftruncate(fd, 0); }) != 0) {
        setError(error, errnoText(keepErrno()));
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, 0);
    return fd;
}

qint64 PlatformFiles::readSome(int fd, char *data, qint64 size)
{
    for (;;) {
        const ssize_t n = ::read(fd, data, size_t(size));
        if (n >= 0)
            return qint64(n);
        if (errno == EINTR)
            continue;
        // Only the O_NONBLOCK bit is cleared, the other flags stay, and the next read waits for
        // data. If the flag was not set or cannot be cleared, the call fails instead of spinning
        // on EAGAIN.
        if (errno == EAGAIN) {
            const int flags = ::fcntl(fd, F_GETFL);
            if (flags >= 0 && (flags & O_NONBLOCK) && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0)
                continue;
        }
        keepErrno();
        return -1;
    }
}

qint64 PlatformFiles::writeAll(int fd, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing and reports no error is treated as a full disk, because errno
        // says nothing in that case.
        if (n <= 0) {
            if (n < 0)
                keepErrno();
            else
                t_lastError = ENOSPC;
            // Of 10 bytes, 6 written before an ENOSPC give 6, with the code kept. An error on the
            // first write gives -1, and a first write of zero bytes gives 0.
            return done > 0 ? done : (n < 0 ? -1 : 0);
        }
        done += n;
    }
    return done;
}

void PlatformFiles::startWriteBack(int fd)
{
    // The call is only a hint, so its failure must not replace an errno the caller may still want
    // to read. Offset 0 with length 0 covers the file to its end.
    const int saved = errno;
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    errno = saved;
}

bool PlatformFiles::closeFile(int fd)
{
    // Linux closes the descriptor even when interrupted: never again.
    if (::close(fd) == 0 || errno == EINTR)
        return true;
    keepErrno();
    return false;
}

bool PlatformFiles::syncFiles(const QStringList &paths)
{
    bool ok = true;
    // Three files in two folders cost three file flushes and two folder flushes, since each folder
    // is held once.
    QSet<QString> folders;
    for (const QString &path : paths) {
        const int fd = openRetry(QFile::encodeName(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // A failure does not end the loop: the remaining files and all the folders are still
        // flushed, and lastError() tells the last failure. The code is kept before close() can
        // change it.
        if (fd < 0 || !fsyncFd(fd)) {
            keepErrno();
            ok = false;
        }
        if (fd >= 0)
            ::close(fd);
        folders.insert(QFileInfo(path).absolutePath());
    }
    // The folders come after the files, so that an entry is not flushed ahead of the content it
    // leads to.
    for (const QString &folder : qAsConst(folders)) {
        if (!fsyncFolder(folder)) {
            keepErrno();
            ok = false;
        }
    }
    return ok;
}

bool PlatformFiles::syncFile(const QString &path)
{
    const int fd = openRetry(QFile::encodeName(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // With no descriptor errno still comes from the open, otherwise from the flush; both are kept
    // before the close below.
    const bool ok = fd >= 0 && fsyncFd(fd);
    if (!ok)
        keepErrno();
    if (fd >= 0)
        ::close(fd);
    return ok;
}

bool PlatformFiles::syncFolder(const QString &path)
{
    if (fsyncFolder(path))
        return true;
    keepErrno();
    return false;
}

bool PlatformFiles::renameUnsynced(const QString &from, const QString &to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        keepErrno();
        return false;
    }
    return true;
}

bool PlatformFiles::hardLink(const QString &existing, const QString &newName)
{
    if (::link(QFile::encodeName(existing).constData(), QFile::encodeName(newName).constData()) != 0) {
        keepErrno();
        return false;
    }
    return true;
}

bool PlatformFiles::syncFileSystem(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = openRetry(native, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ++t_syncCalls;
    // syncfs() works on the whole file system behind the descriptor, so any file or folder on it
    // that can be opened will do.
    const int rc = retryOnEintr([fd] { return ::syncfs(fd); });
    // Carried across close(), so that the caller finds the code of syncfs() in errno.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return rc == 0;
}

int PlatformFiles::syncCallsOfThisThread()
{
    return t_syncCalls;
}

QString PlatformFiles::lastErrorText()
{
    return QString::fromLocal8Bit(std::strerror(t_lastError));
}

int PlatformFiles::lastError()
{
    return t_lastError;
}

bool PlatformFiles::volumeRoot(const QString &path, QString *root)
{
    if (path.isEmpty()) {
        t_lastError = ENOENT;
        return false;
    }
    // Made absolute so that the climb has an end. If only /data exists, /data/vault/new is tried
    // first, then /data/vault, then /data, which becomes the root; it is an existing folder on the
    // volume, not necessarily its mount point.
    QString p = QFileInfo(path).absoluteFilePath();
    struct stat st;
    // A vault folder may not exist yet: its volume is that of the nearest
    // existing ancestor.
    for (;;) {
        if (::stat(QFile::encodeName(p).constData(), &st) == 0) {
            *root = p;
            return true;
        }
        // Kept on each missing step, so lastError() may hold ENOENT even when an ancestor is found
        // in the end.
        keepErrno();
        // The parent of "/" is "/" itself, which ends the loop when nothing could be reached.
        const QString parent = QFileInfo(p).absolutePath();
        if (parent == p || parent.isEmpty())
            return false;
        p = parent;
    }
}

bool PlatformFiles::fileSystemName(const QString &root, QByteArray *name, bool *isFat)
{
    struct statfs sf;
    const QByteArray native = QFile::encodeName(root);
    if (retryOnEintr([&] { return ::statfs(native.constData(), &sf); }) != 0) {
        keepErrno();
        return false;
    }
    // vfat and msdos share this number, so both are reported as "vfat" below, without asking
    // QStorageInfo.
    const bool fat = (unsigned long)sf.f_type == kMsdosSuperMagic;
    if (isFat)
        *isFat = fat;
    if (name) {
        *name = fat ? QByteArrayLiteral("vfat") : QStorageInfo(root).fileSystemType();
        // A root that is no mount point (a chroot) has no entry in the
        // mount table: the kernel's type number names it then.
        if (name->isEmpty())
            *name = "0x" + QByteArray::number(qulonglong(sf.f_type), 16);
    }
    return true;
}

bool PlatformFiles::diskSpace(const QString &root, qint64 *available, qint64 *total)
{
    struct statvfs sv;
    const QByteArray native = QFile::encodeName(root);
    if (retryOnEintr([&] { return ::statvfs(native.constData(), &sv); }) != 0) {
        keepErrno();
        return false;
    }
    // The block counts are in units of f_frsize; f_bsize stands in where that is 0. With a unit of
    // 4096, 1000 available blocks make 4096000 bytes. f_bavail leaves out the blocks reserved for
    // privileged processes, so available can be less than what is free.
    const qint64 unit = qint64(sv.f_frsize ? sv.f_frsize : sv.f_bsize);
    if (available)
        *available = qint64(sv.f_bavail) * unit;
    if (total)
        *total = qint64(sv.f_blocks) * unit;
    return true;
}

bool PlatformFiles::deviceOf(const QString &path, quint64 *device)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        keepErrno();
        return false;
    }
    *device = quint64(st.st_dev);
    return true;
}

bool PlatformFiles::deviceOfFile(int fd, quint64 *device)
{
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        keepErrno();
        return false;
    }
    *device = quint64(st.st_dev);
    return true;
}

bool PlatformFiles::makeFolder(const QString &path, QString *error, bool ownerOnly)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::mkdir(native.constData(), ownerOnly ? 0700 : 0777) == 0)
        return true;
    const int e = keepErrno();
    // EEXIST is success when a folder, or a link to one, has the name. Such a folder keeps its
    // mode, even with ownerOnly.
    if (e == EEXIST && ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    // An existing name that is no folder is reported as ENOTDIR, since "file exists" would not
    // tell the user what is wrong.
    t_lastError = e == EEXIST ? ENOTDIR : e;
    setError(error, errnoText(t_lastError));
    return false;
}

bool PlatformFiles::isMountPoint(const QString &folder)
{
    // The path is cleaned before "/.." is added, so that stray dots and slashes are gone when the
    // kernel resolves the parent.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    struct stat self, parent;
    if (::stat(QFile::encodeName(path).constData(), &self) != 0 || !S_ISDIR(self.st_mode))
        return false;
    // A folder on device 50 whose parent is on device 8 is a mount point. For "/" both calls reach
    // the same inode, which the second half of the test below accepts.
    if (::stat(QFile::encodeName(path + QStringLiteral("/..")).constData(), &parent) != 0)
        return false;
    // "/" is its own parent
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

QString PlatformFiles::programFile(const QString &executable, const QString &argv0)
{
    const QString name = QFileInfo(executable).fileName();
    // These are the file names of the glibc and musl loaders; with any other executable argv[0] is
    // ignored.
    const bool loader = name.startsWith(QLatin1String("ld-linux")) || name.startsWith(QLatin1String("ld.so"))
                        || name.startsWith(QLatin1String("ld-musl"));
    if (!loader || argv0.isEmpty())
        return executable;
    // A relative argv[0] is resolved against the current folder: "./app" started in /opt/x gives
    // /opt/x/app. It must therefore be asked before the program changes its folder. When no such
    // file is there, the loader's path is the answer.
    const QFileInfo program(argv0);
    return program.isFile() ? QDir::cleanPath(program.absoluteFilePath()) : executable;
}

QString PlatformFiles::programFile(const QString &argv0)
{
    return programFile(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(), argv0);
}

QString PlatformFiles::programFile()
{
    const QStringList args = QCoreApplication::arguments();
    return programFile(QCoreApplication::applicationFilePath(), args.isEmpty() ? QString() : args.first());
}

bool PlatformFiles::makePath(const QString &path, QString *error, QString *failedPath, bool ownerOnly)
{
    const QString abs = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    struct stat st;
    // An existing folder is accepted as it is; ownerOnly does not tighten it.
    if (::stat(QFile::encodeName(abs).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    // From the root down: the first folder that cannot be made is the one
    // the user has to look at, not the file below it.
    int from = 1;
    for (;;) {
        // The search starts behind the leading slash. "/a/b/c" is made as "/a", then "/a/b", then,
        // with no slash left, "/a/b/c" itself.
        const int slash = abs.indexOf(QLatin1Char('/'), from);
        const QString folder = slash < 0 ? abs : abs.left(slash);
        const QByteArray native = QFile::encodeName(folder);
        // Only the last step can get 0700; the parents get the usual mode less the umask.
        if (::mkdir(native.constData(), slash < 0 && ownerOnly ? 0700 : 0777) != 0) {
            // For parents that exist mkdir() fails with EEXIST, which is the normal case here.
            // errno is saved first because stat() below may change it.
            const int e = keepErrno();
            const bool isFolder = ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode);
            if (e != EEXIST || !isFolder) {
                t_lastError = e == EEXIST ? ENOTDIR : e;
                setError(error, errnoText(t_lastError));
                if (failedPath)
                    *failedPath = folder;
                return false;
            }
        }
        if (slash < 0)
            return true;
        from = slash + 1;
    }
}

bool PlatformFiles::makeOwnerOnly(QFileDevice &file)
{
    return file.isOpen() && makeOwnerOnly(file.handle());
}

bool PlatformFiles::makeOwnerOnly(int fd)
{
    return fd >= 0 && changeMode(fd, 0600);
}

void PlatformFiles::refuseModeChanges(int error)
{
    g_refusedModeChange.store(error);
    QMutexLocker lock(&g_toldMutex);
    g_toldVolumes.clear();
}

bool PlatformFiles::makeOwnerOnlyEntry(const QString &path)
{
    // Changing the mode needs ownership, not write access, and a read-only open works for folders
    // too.
    const int fd = openRetry(QFile::encodeName(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        keepErrno();
        return false;
    }
    struct stat st;
    const bool kind = ::fstat(fd, &st) == 0 && (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode));
    if (!kind)
        keepErrno();
    // A folder keeps its search bit, without which the owner could not enter it.
    const bool ok = kind && changeMode(fd, S_ISDIR(st.st_mode) ? 0700 : 0600);
    ::close(fd);
    return ok;
}

bool PlatformFiles::makeOwnerOnlyPath(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    return makePath(path, nullptr, nullptr, true);
}

bool PlatformFiles::makePrivateFolder(const QString &path, QString *error)
{
    if (path.isEmpty()) {
        setError(error, QStringLiteral("empty path"));
        return false;
    }
    const QString abs = QFileInfo(path).absoluteFilePath();
    const QString parent = QFileInfo(abs).absolutePath();
    if (!QDir().mkpath(parent)) {
        setError(error, QStringLiteral("cannot create %1").arg(parent));
        return false;
    }
    const QByteArray native = QFile::encodeName(abs);
    // With EEXIST the work goes on: whatever has the name is opened and judged below, just like a
    // folder made here.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        keepErrno();
        setError(error, QStringLiteral("cannot create %1: %2").arg(abs, lastErrorText()));
        return false;
    }
    // Open without following a link, then judge what was opened: nobody can
    // swap the folder between the test and its use of this descriptor.
    const int fd = openRetry(native, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        keepErrno();
        setError(error, QStringLiteral("%1 is not a real folder: %2").arg(abs, lastErrorText()));
        return false;
    }
    struct stat st;
    // Kind and owner are tested before the mode, so another user's folder is refused without a
    // mode change being tried. The last step only takes bits away: 0755 has 055 inside the 077
    // mask and becomes 0700, while 0550 becomes 0500.
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) {
        keepErrno();
        setError(error, QStringLiteral("cannot inspect %1: %2").arg(abs, lastErrorText()));
    } else if (!S_ISDIR(st.st_mode)) {
        ok = false;
        setError(error, QStringLiteral("%1 is not a folder").arg(abs));
    } else if (st.st_uid != ::geteuid()) {
        ok = false;
        setError(error, QStringLiteral("%1 belongs to another user").arg(abs));
    } else if ((st.st_mode & 077) != 0 && !changeMode(fd, st.st_mode & 0700)) {
        ok = false;
        keepErrno();
        setError(error, QStringLiteral("cannot make %1 private: %2").arg(abs, lastErrorText()));
    }
    ::close(fd);
    // The lstat view of the name must still be that folder.
    struct stat lst;
    // lstat() sees a link put in the folder's place, where stat() would follow it. Inode numbers
    // are unique only within one device, so both numbers are compared.
    if (ok && (::lstat(native.constData(), &lst) != 0 || !S_ISDIR(lst.st_mode) || lst.st_ino != st.st_ino
               || lst.st_dev != st.st_dev)) {
        ok = false;
        setError(error, QStringLiteral("%1 changed while it was checked").arg(abs));
    }
    return ok;
}

QString PlatformFiles::privateTempBase()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString dir = QFile::decodeName(runtime);
        struct stat st;
        // This folder is only examined, never created or tightened: with mode 0755 it is passed
        // over with a warning and the folder under the system's temporary path is used.
        if (QDir::isAbsolutePath(dir) && ::lstat(runtime.constData(), &st) == 0 && S_ISDIR(st.st_mode)
            && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0)
            return QDir::cleanPath(dir);
        VYR_WARNING << "XDG_RUNTIME_DIR is not a private folder of this user:" << dir;
    }
    // The user id in the name keeps users of a shared temporary folder apart; id 1000 gives a name
    // ending in "-1000".
    const QString base = QDir::tempPath() + QStringLiteral("/vyrquillbox-") + QString::number(userId());
    QString why;
    const QString folder = privateFolderOrFresh(base, &why);
    if (folder.isEmpty())
        VYR_ERROR << "no private temporary folder:" << why;
    return folder;
}

namespace {
// A real folder (not a link) of this user that nobody else can enter.
bool isOwnPrivateFolder(const QString &path)
{
    const int fd = openRetry(QFile::encodeName(path), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // Unlike makePrivateFolder() this changes nothing: a folder that is open to others is turned
    // down, not tightened.
    const bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
    ::close(fd);
    return ok;
}
} // namespace

QString PlatformFiles::privateFolderOrFresh(const QString &path, QString *error)
{
    QString why;
    if (makePrivateFolder(path, &why))
        return QFileInfo(path).absoluteFilePath();
    VYR_WARNING << "not using" << path << why;
    // Anyone may have made the name first in a shared folder. A replacement
    // of an earlier run is taken again, so that the copies it holds can be
    // wiped like those of the usual folder.
    const QFileInfo wanted(path);
    const QDir parent = wanted.absoluteDir();
    // The six question marks match the six characters mkdtemp() puts in place of XXXXXX. Sorting
    // by name makes later runs settle on the same folder while it still qualifies. Anyone could
    // have made a matching name, so each candidate is checked before it is taken.
    const QStringList earlier = parent.entryList({wanted.fileName() + QStringLiteral("-??????")},
                                                 QDir::Dirs | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : earlier) {
        const QString candidate = parent.absoluteFilePath(name);
        if (isOwnPrivateFolder(candidate))
            return candidate;
    }
    // mkdtemp makes the folder with mode 0700 under a name nobody had.
    QByteArray pattern = QFile::encodeName(wanted.absoluteFilePath() + QStringLiteral("-XXXXXX"));
    // mkdtemp() writes the chosen name into this buffer, which is why it gets data() and why the
    // buffer is the result afterwards.
    if (!::mkdtemp(pattern.data())) {
        keepErrno();
        setError(error, QStringLiteral("%1; no replacement either: %2").arg(why, lastErrorText()));
        return QString();
    }
    return QFile::decodeName(pattern);
}

uint PlatformFiles::userId()
{
    // The effective id, the same one the ownership checks above compare with.
    return uint(::geteuid());
}

QStringList PlatformFiles::undecodableNames(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        // Copied, because the next readdir() may reuse the entry's memory.
        const QByteArray raw(entry->d_name);
        if (raw.startsWith('.'))
            continue;
        const QString name = QFile::decodeName(raw);
        // A name that decodes properly encodes back to the same bytes. Under UTF-8 a lone FF byte
        // becomes U+FFFD, which encodes as EF BF BD; the difference gives it away.
        if (QFile::encodeName(name) != raw)
            names.append(name);
    }
    ::closedir(dir);
    return names;
}
