/*
 * Walks from a root descriptor down to one folder, a name at a time, and keeps that folder open
 * for the file operations that follow. setRoot() comes first, then openFolder(), and createFile(),
 * renameEntry(), removeEntry() and syncFolder() then act on m_folderFd. The root is opened by the
 * first openFolder() and stays open until setRoot() or destruction. openFolder() explains a
 * failure through fail(); the entry operations give only their return value.
 */
#include "targettree.h"

#include "eintr.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int openFolderAt(int at, const QByteArray &name)
{
    return retryOnEintr([&] { return ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
}
} // namespace

TargetTree::~TargetTree()
{
    setRoot(QString());
}

void TargetTree::closeFolder()
{
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    m_folderFd = -1;
    m_folder.clear();
}

void TargetTree::setRoot(const QString &root)
{
    closeFolder();
    if (m_rootFd >= 0)
        ::close(m_rootFd);
    m_rootFd = -1;
    m_root = root.isEmpty() ? QString() : QDir::cleanPath(root);
    m_failure = None;
}

bool TargetTree::relativeOf(const QString &path, QString *relative) const
{
    if (m_root.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    // cleanPath() works on the text alone: /a/b/../c becomes /a/c, so a path that climbs out of
    // the root fails the prefix test below.
    const QString clean = QDir::cleanPath(path);
    if (clean == m_root) {
        relative->clear();
        return true;
    }
    // The closing slash keeps out siblings that begin alike: with root /a/b, /a/bc is refused and
    // /a/b/c gives c.
    const QString prefix = m_root.endsWith(QLatin1Char('/')) ? m_root : m_root + QLatin1Char('/');
    if (!clean.startsWith(prefix))
        return false;
    *relative = clean.mid(prefix.size());
    return true;
}

bool TargetTree::fail(Failure why, const QString &path, int code)
{
    m_failure = why;
    m_failedPath = path;
    m_errorText = QString::fromLocal8Bit(std::strerror(code));
    // Set last, since building the strings may change errno.
    errno = code;
    return false;
}

bool TargetTree::openFolder(const QString &relative, bool create)
{
    m_failure = None;
    if (m_root.isEmpty())
        return fail(Outside, relative, ENOENT);
    if (m_folderFd >= 0 && relative == m_folder)
        return true;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // O_NOFOLLOW does not stop "..", which would climb out of the tree.
    for (const QString &part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return fail(Outside, relative, EINVAL);
    }
    if (m_rootFd < 0) {
        const QByteArray native = QFile::encodeName(m_root);
        auto openRoot = [&] {
            return retryOnEintr([&] { return ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        };
        m_rootFd = openRoot();
        if (m_rootFd < 0 && errno == ENOENT && create && QDir().mkpath(m_root))
            m_rootFd = openRoot();
        if (m_rootFd < 0)
            return fail(errno == ENOTDIR ? NotFolder : Other, m_root, errno);
    }
    // Below the folder opened last when the new one lies inside it.
    int start = m_rootFd;
    // With a/b open, a request for a/b/c gives skip = 1 + 1 = 2, so the loop starts at c.
    int skip = 0;
    if (m_folderFd >= 0 && !m_folder.isEmpty() && relative.startsWith(m_folder + QLatin1Char('/'))) {
        start = m_folderFd;
        skip = m_folder.count(QLatin1Char('/')) + 1;
    }
    int current = start;
    QString walked = skip ? m_folder : QString();
    // Closes only the steps in between. After a failure the folder opened before is still the
    // current one.
    auto leave = [&](int fd) {
        if (fd != m_rootFd && fd != m_folderFd)
            ::close(fd);
    };
    for (int i = skip; i < parts.size(); ++i) {
        const QByteArray name = QFile::encodeName(parts.at(i));
        walked += (walked.isEmpty() ? QString() : QStringLiteral("/")) + parts.at(i);
        int fd = openFolderAt(current, name);
        if (fd < 0 && errno == ENOENT && create) {
            // EEXIST means another process made the entry first; the second open still refuses a
            // link.
            if (::mkdirat(current, name.constData(), 0777) == 0 || errno == EEXIST)
                fd = openFolderAt(current, name);
        }
        if (fd < 0) {
            // fstatat() may overwrite errno, so the code of the failed open is saved first.
            const int code = errno;
            struct stat st;
            Failure why = Other;
            if (::fstatat(current, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                why = S_ISLNK(st.st_mode) ? Link : (S_ISDIR(st.st_mode) ? Other : NotFolder);
            leave(current);
            return fail(why, m_root + QLatin1Char('/') + walked, code);
        }
        leave(current);
        current = fd;
    }
    // No name was walked, as for an empty path. Without its own descriptor, closeFolder() would
    // close the one being kept, now or, for the root, later.
    if (current == m_rootFd || current == m_folderFd) {
        // the root itself, or the folder already open: a descriptor of its own
        current = retryOnEintr([&] { return ::openat(current, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        if (current < 0)
            return fail(Other, m_root + QLatin1Char('/') + relative, errno);
    }
    closeFolder();
    m_folderFd = current;
    m_folder = parts.join(QLatin1Char('/'));
    return true;
}

// The name must be a single entry name, because O_NOFOLLOW and O_EXCL apply to the last path
// component only.
int TargetTree::createFile(const QString &name)
{
    if (m_folderFd < 0) {
        errno = EBADF;
        return -1;
    }
    const QByteArray native = QFile::encodeName(name);
    return retryOnEintr([&] {
        return ::openat(m_folderFd, native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    });
}

bool TargetTree::hasEntry(const QString &name) const
{
    struct stat st;
    return m_folderFd >= 0 && ::fstatat(m_folderFd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool TargetTree::rootOnItsVolume() const
{
    if (m_rootFd < 0)
        return true;
    struct stat opened, now;
    if (::fstat(m_rootFd, &opened) != 0)
        return false;
    // Deleted by another program: its volume is still there, and the files
    // that cannot be written into it any more are failed writes.
    if (opened.st_nlink == 0)
        return true;
    // Compares devices, not inodes: another folder at the same path on the same volume still
    // passes.
    return ::stat(QFile::encodeName(m_root).constData(), &now) == 0 && now.st_dev == opened.st_dev;
}

// An existing file under the new name is replaced in one step.
bool TargetTree::renameEntry(const QString &from, const QString &to)
{
    return m_folderFd >= 0
           && ::renameat(m_folderFd, QFile::encodeName(from).constData(), m_folderFd, QFile::encodeName(to).constData()) == 0;
}

// With flags 0 this removes files and links but not folders.
bool TargetTree::removeEntry(const QString &name)
{
    return m_folderFd >= 0 && ::unlinkat(m_folderFd, QFile::encodeName(name).constData(), 0) == 0;
}

bool TargetTree::syncFolder()
{
    return m_folderFd >= 0 && retryOnEintr([this] { return ::fsync(m_folderFd); }) == 0;
}

QString TargetTree::pathOf(const QString &name) const
{
    QString path = m_root;
    if (!m_folder.isEmpty())
        path += (path.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + m_folder;
    return path + (path.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name;
}
