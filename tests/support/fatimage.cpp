/*
 * Builds a FAT volume in a plain file and mounts it with command line tools. mount() checks for
 * the tools, creates image and mount folder inside the temporary folder, formats the image, starts
 * the FUSE program and polls until the volume appears. m_mounted records the outcome, and root()
 * and unmount() go by it. The destructor's body unmounts before the member m_dir is destroyed, so
 * the volume is let go before its folder is removed.
 */
#include "fatimage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>

namespace TestSupport {

namespace {
bool run(const QString &program, const QStringList &args, QString *why)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // A program that cannot start, runs over 60 seconds, crashes or exits non-zero counts as
    // failed, and its merged output goes into *why.
    if (!p.waitForStarted() || !p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0) {
        *why = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAll()).trimmed();
        return false;
    }
    return true;
}

// fusefat daemonizes: the mount is there once the folder is another file system.
bool isMounted(const QString &folder)
{
    struct stat self, parent;
    return ::stat(QFile::encodeName(folder).constData(), &self) == 0
           && ::stat(QFile::encodeName(folder + QStringLiteral("/..")).constData(), &parent) == 0
           && self.st_dev != parent.st_dev;
}
} // namespace

FatImage::~FatImage()
{
    unmount();
}

bool FatImage::mount(int sizeMb, QString *why)
{
    if (!QFile::exists(QStringLiteral("/dev/fuse"))) {
        *why = QStringLiteral("no /dev/fuse here");
        return false;
    }
    const QString fusefat = QStandardPaths::findExecutable(QStringLiteral("fusefat"));
    QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"));
    if (mkfs.isEmpty())
        mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (fusefat.isEmpty() || mkfs.isEmpty()) {
        *why = QStringLiteral("fusefat or mkfs.vfat (dosfstools) not installed");
        return false;
    }
    if (!m_dir.isValid()) {
        *why = QStringLiteral("no temporary folder");
        return false;
    }
    const QString image = m_dir.path() + QStringLiteral("/stick.img");
    const QString mnt = m_dir.path() + QStringLiteral("/mnt");
    QFile file(image);
    // The cast comes before the shift, so 2048 MiB or more does not overflow an int; sizeMb 8
    // gives 8388608 bytes.
    if (!QDir().mkpath(mnt) || !file.open(QIODevice::WriteOnly) || !file.resize(qint64(sizeMb) << 20)) {
        *why = QStringLiteral("cannot make the image");
        return false;
    }
    file.close();
    if (!run(mkfs, {QStringLiteral("-n"), QStringLiteral("STICK"), image}, why)
        || !run(fusefat, {QStringLiteral("-o"), QStringLiteral("rw+"), image, mnt}, why))
        return false;
    // At most 100 waits of 50 ms, about five seconds.
    for (int i = 0; i < 100 && !isMounted(mnt); ++i)
        QThread::msleep(50);
    m_mounted = isMounted(mnt);
    if (!m_mounted)
        *why = QStringLiteral("fusefat did not mount the image");
    return m_mounted;
}

void FatImage::unmount()
{
    if (!m_mounted)
        return;
    // Read while m_mounted is still set: root() is empty afterwards.
    const QString mnt = root();
    QString why;
    // The second tool is tried when the first is missing or fails.
    for (const QString &tool : {QStringLiteral("fusermount3"), QStringLiteral("fusermount")}) {
        if (!QStandardPaths::findExecutable(tool).isEmpty() && run(tool, {QStringLiteral("-u"), mnt}, &why))
            break;
    }
    for (int i = 0; i < 100 && isMounted(mnt); ++i)
        QThread::msleep(50);
    m_mounted = false;
}

} // namespace TestSupport
