#ifndef USBVOLUMES_H
#define USBVOLUMES_H

#include <QList>
#include <QString>

// One mounted volume that lies on a USB mass-storage disk.
struct UsbVolume
{
    // The mount point with a trailing "/", as the mount table reports it.
    QString root;
    // The USB device's id in the form USB\VID_vvvv&PID_pppp\serial.
    QString deviceId;
};

// Finds the mounted volumes of USB disks from the mount table and sysfs.
class UsbVolumes
{
public:
    // Reads the running system's /proc/self/mountinfo and /sys.
    static QList<UsbVolume> scan();
    // Reads the given mount table and sysfs tree (for tests), in the
    // order of the mount table. Non-disk devices (optical drives) and disks
    // that are not on a USB device are left out.
    static QList<UsbVolume> scan(const QString &mountInfoPath, const QString &sysfsRoot);

    // Undoes the octal escapes (\040 and the like) of a mount table field.
    static QString decodeMountField(const QByteArray &field);

    UsbVolumes() = delete;
};

#endif // USBVOLUMES_H
