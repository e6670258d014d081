#ifndef UTILS_H
#define UTILS_H

#include "vyrfilesystementry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class DriveInfo;

// General helpers: folder-tree expansion, disk space, host name, the vault
// folder's icon and a waiting loop. Static only.
class Utils
{
public:
    // Appends the entries of the given files and folders, each folder before
    // its content; links are entries of their own and never entered. Callers
    // pass empty texts for the last two arguments.
    static bool expandDirTree(const QStringList &paths, QList<VYRFileSystemEntry> &out,
                              const QString &relativeBase = QString(),
                              const QString &pathPrefix = QString());

    // Bytes available to this user on the volume that holds the path.
    static bool getFreeDisk(const QString &path, qint64 &bytes);
    static bool getTotalDisk(const QString &path, qint64 &bytes);

    // The local host name cut before its first "." (unless it starts with one).
    static QString getHostName();
    // The cut alone.
    static QString shortHostName(const QString &fullName);

    static Qt::MouseButtons getMouseButtons();

    // The attached USB disks by serial; implemented with the drive map in
    // utils_drives.cpp.
    static QHash<QString, DriveInfo> getUsbDrives();

    static bool isNetworkPath(const QString &path);

    static void setVaultFolderIcon(const QString &folder);

    // Waits the given time while the calling thread's events keep running.
    static void delay(int milliseconds);

    Utils() = delete;
};

#endif // UTILS_H
