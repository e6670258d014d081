#ifndef PRIVATEMOUNTS_H
#define PRIVATEMOUNTS_H

// Mounts for tests in a mount namespace of the test's own: entered before
// anything else runs (so no thread exists yet), with private propagation,
// so the mounts reach no other process and the host's stay the host's.

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace PrivateMounts {

// Empty when the namespace was entered, else why not (a test then skips).
inline QString enter()
{
    if (geteuid() != 0)
        return QStringLiteral("needs root to mount");
    if (unshare(CLONE_NEWNS) != 0)
        return QStringLiteral("unshare: ") + QString::fromLocal8Bit(strerror(errno));
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("private propagation: ") + QString::fromLocal8Bit(strerror(errno));
    return QString();
}

inline bool mountTmpfs(const QString &at, const char *options = "size=1m")
{
    return mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", 0, options) == 0;
}

// flags 0 unmounts; MNT_DETACH takes the volume off the path at once while
// open files stay usable, as a pulled drive leaves its mount point.
inline bool unmount(const QString &at, int flags = 0)
{
    return umount2(QFile::encodeName(at).constData(), flags) == 0;
}

} // namespace PrivateMounts

#endif // PRIVATEMOUNTS_H
