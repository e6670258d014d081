/*
 * Turns the device ids of USB volumes into drive records. An id is split at its backslashes into
 * bus, id pair and serial, and a volume whose id fails one of the checks is left out of the
 * resulting map.
 */
#include "driveinfo.h"

#include "usbvolumes.h"

#include <QStringList>

namespace {
// Skips four characters, so "VID_0010" gives 16; text that is no hex number gives 0.
int hexAfterPrefix(const QString &text)
{
    bool ok = false;
    const int value = text.mid(4).toInt(&ok, 16);
    return ok ? value : 0;
}
} // namespace

bool DriveInfo::fromDeviceId(const QString &deviceId, const QString &root, DriveInfo *out)
{
    if (deviceId.isEmpty())
        return false;
    const QStringList parts = deviceId.split(QLatin1Char('\\'));
    if (parts.size() < 2)
        return false;
    if (parts.first() != QLatin1String("USB"))
        return false;
    QString serial = parts.last();
    // A generated instance id (no serial from the device) holds "&".
    if (serial.contains(QLatin1Char('&')))
        return false;
    const QStringList ids = parts.at(1).split(QLatin1Char('&'));
    if (ids.size() < 2)
        return false;
    // The prefix is cut so that it does not become part of the map key: "MSFT30AB12" is kept as
    // "AB12".
    if (serial.startsWith(QLatin1String("MSFT30")))
        serial.remove(0, 6);
    if (out)
        *out = DriveInfo(serial, root, hexAfterPrefix(ids.at(1)), hexAfterPrefix(ids.at(0)));
    return true;
}

QHash<QString, DriveInfo> DriveInfo::fromVolumes(const QList<UsbVolume> &volumes)
{
    QHash<QString, DriveInfo> drives;
    for (const UsbVolume &volume : volumes) {
        DriveInfo info;
        if (fromDeviceId(volume.deviceId, volume.root, &info))
            drives.insert(info.serial(), info);
    }
    return drives;
}
