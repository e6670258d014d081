#ifndef VYRSTICKMANAGER_H
#define VYRSTICKMANAGER_H

#include "driveinfo.h"

#include <QHash>
#include <QString>

// The map of attached USB drives by serial. All operations are static and
// work on one process-wide instance; GUI thread only.
class VYRStickManager
{
public:
    virtual ~VYRStickManager();

    // Rebuilds the map from the USB enumeration.
    static void update();
    // Rebuilds the map from the given records (the enumeration's result).
    static void update(const QHash<QString, DriveInfo> &drives);

    // The root of the listed drive that holds the path; empty when none does.
    static QString getDriveRoot(const QString &path);
    static QString getPathBySerialNo(const QString &serial);
    static QString getSerialByPath(const QString &path);
    static bool isOnFlashDrive(const QString &path);
    static bool hasSerial(const QString &serial);
    // The drives of the map, by serial.
    static QHash<QString, DriveInfo> drives();
    static bool isNetworkDrive(const QString &path);
    static bool isLocalDiskPath(const QString &path);

private:
    VYRStickManager() = default;
    VYRStickManager(const VYRStickManager &) = delete;
    VYRStickManager &operator=(const VYRStickManager &) = delete;
    static VYRStickManager *instance();
    const DriveInfo *recordForPath(const QString &path) const;
    void clear();

    QHash<QString, DriveInfo *> m_drives;
};

#endif // VYRSTICKMANAGER_H
