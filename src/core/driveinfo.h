#ifndef DRIVEINFO_H
#define DRIVEINFO_H

#include <QHash>
#include <QList>
#include <QString>

struct UsbVolume;

// One USB disk found by the enumeration, handled by value.
class DriveInfo
{
public:
    DriveInfo() = default;
    DriveInfo(const QString &serial, const QString &path, int productId, int vendorId)
        : m_serial(serial), m_path(path), m_productId(productId), m_vendorId(vendorId)
    {
    }

    QString serial() const { return m_serial; }
    // The drive root, ending with "/".
    QString path() const { return m_path; }
    int productId() const { return m_productId; }
    int vendorId() const { return m_vendorId; }

    bool operator==(const DriveInfo &o) const
    {
        return m_serial == o.m_serial && m_path == o.m_path && m_productId == o.m_productId
            && m_vendorId == o.m_vendorId;
    }
    bool operator!=(const DriveInfo &o) const { return !(*this == o); }

    // Reads a disk's identity from its USB device id (USB\VID_vvvv&PID_pppp\serial);
    // false when the id is no USB mass-storage id or its serial holds "&".
    static bool fromDeviceId(const QString &deviceId, const QString &root, DriveInfo *out);
    // The records of the given volumes by serial; a later volume with the
    // same serial replaces an earlier one.
    static QHash<QString, DriveInfo> fromVolumes(const QList<UsbVolume> &volumes);

private:
    QString m_serial;
    QString m_path;
    int m_productId = 0;
    int m_vendorId = 0;
};

#endif // DRIVEINFO_H
