/*
 * Hands a fresh volume scan to DriveInfo and stores nothing here.
 */
#include "utils.h"

#include "driveinfo.h"
#include "usbvolumes.h"

QHash<QString, DriveInfo> Utils::getUsbDrives()
{
    return DriveInfo::fromVolumes(UsbVolumes::scan());
}
