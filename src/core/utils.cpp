#include "utils.h"

#include "fileutils.h"
#include "platformfiles.h"
#include "vyrlogging.h"
#include "windowsutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostInfo>
#include <QThread>

bool Utils::expandDirTree(const QStringList &paths, QList<VYRFileSystemEntry> &out,
                          const QString &relativeBase, const QString &pathPrefix)
{
    bool result = true;
    for (QString path : paths) {
        const bool hadSlash = path.endsWith(QLatin1Char('/'));
        if (hadSlash)
            path.chop(1);
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        const QString relative = relativeBase + QLatin1Char('/') + name;
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        QString full = pathPrefix.isEmpty() ? path : pathPrefix + QLatin1Char('/') + path;
        if (full.isEmpty() && hadSlash)
            full = QStringLiteral("/"); // "/" itself: the root of the file system

        const QFileInfo info(full);
        if (FileUtils::isRealDir(info)) {
            if (name.isEmpty()) {
                VYR_ERROR << full
                          << "is neither a directory nor a file. this app encrypts a directory or a file only. "
                             "Please try again.";
                return false;
            }
            out.append(VYRFileSystemEntry(full, relative, true, 0));
            // Every entry, dot-names included: a dot-name is a habit, not a
            // hidden attribute, and what is not listed here is not stored.
            // FIFOs, sockets, devices and links to nothing hold no data.
            const QStringList children =
                QDir(full).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
            if (!expandDirTree(children, out, relative, full))
                result = false;
        } else {
            // Files and links of every kind; a link is never entered.
            out.append(VYRFileSystemEntry(full, relative, false, info.size()));
        }
    }
    return result;
}

namespace {
// The space figures of the volume that holds path; logged on failure.
bool volumeSpace(const QString &path, qint64 *available, qint64 *total)
{
    QString root;
    if (!PlatformFiles::volumeRoot(path, &root)) {
        VYR_ERROR << "GetVolumePathName failed with error" << PlatformFiles::lastError();
        return false;
    }
    if (!PlatformFiles::diskSpace(root, available, total)) {
        VYR_ERROR << "GetDiskFreeSpaceEx failed with error" << PlatformFiles::lastError();
        return false;
    }
    return true;
}
} // namespace

bool Utils::getFreeDisk(const QString &path, qint64 &bytes)
{
    // What this user can still write, not the reserve kept for root.
    qint64 available = 0;
    if (!volumeSpace(path, &available, nullptr))
        return false;
    bytes = available;
    return true;
}

bool Utils::getTotalDisk(const QString &path, qint64 &bytes)
{
    qint64 total = 0;
    if (!volumeSpace(path, nullptr, &total))
        return false;
    bytes = total;
    return true;
}

QString Utils::shortHostName(const QString &fullName)
{
    const int dot = fullName.indexOf(QLatin1Char('.'));
    return dot > 0 ? fullName.left(dot) : fullName;
}

QString Utils::getHostName()
{
    return shortHostName(QHostInfo::localHostName());
}

Qt::MouseButtons Utils::getMouseButtons()
{
    return WindowsUtils::mouseButtons();
}

bool Utils::isNetworkPath(const QString &path)
{
    return path.size() >= 3 && path.startsWith(QLatin1String("//"));
}

void Utils::setVaultFolderIcon(const QString &folder)
{
    WindowsUtils::setFolderIcon(folder);
}

void Utils::delay(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const qint64 remaining = qint64(milliseconds) - timer.elapsed();
        if (remaining <= 0)
            break;
        // A thread without an event loop (the thread pool) only pauses.
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(remaining));
        QThread::msleep(1);
    }
}
