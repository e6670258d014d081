#include "usbvolumes.h"

#include "vyrlogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray readSysfsText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    // sysfs attributes are one short line; a page is the most they hold.
    QByteArray text = f.read(4096);
    while (text.endsWith('\n'))
        text.chop(1);
    return text;
}

bool isDiskType(const QString &diskDir)
{
    // SCSI peripheral type of the disk: 0 direct access, 14 simplified
    // direct access (some card readers). Optical drives are 5.
    const QByteArray type = readSysfsText(diskDir + QLatin1String("/device/type")).trimmed();
    return type == "0" || type == "14";
}

// The USB device that holds the disk: the nearest folder above it with
// idVendor and idProduct; interfaces and SCSI hosts lie in between.
QString usbDeviceOf(const QString &diskDir, const QString &sysfsRoot)
{
    QString dir = diskDir;
    while (dir.length() > sysfsRoot.length() && dir.startsWith(sysfsRoot + QLatin1Char('/'))) {
        if (QFileInfo::exists(dir + QLatin1String("/idVendor"))
            && QFileInfo::exists(dir + QLatin1String("/idProduct")))
            return dir;
        dir = dir.left(dir.lastIndexOf(QLatin1Char('/')));
    }
    return QString();
}

QString deviceIdFor(const QString &majorMinor, const QString &sysfsRoot)
{
    const QString link = sysfsRoot + QLatin1String("/dev/block/") + majorMinor;
    const QString device = QFileInfo(link).canonicalFilePath();
    if (device.isEmpty() || !device.startsWith(sysfsRoot + QLatin1Char('/')))
        return QString();
    // A partition's disk is the folder above it.
    QString disk = device;
    if (QFileInfo::exists(device + QLatin1String("/partition")))
        disk = device.left(device.lastIndexOf(QLatin1Char('/')));
    if (!isDiskType(disk))
        return QString();
    const QString usb = usbDeviceOf(disk, sysfsRoot);
    if (usb.isEmpty())
        return QString();
    const QString vid = QString::fromLatin1(readSysfsText(usb + QLatin1String("/idVendor")).trimmed()).toUpper();
    const QString pid = QString::fromLatin1(readSysfsText(usb + QLatin1String("/idProduct")).trimmed()).toUpper();
    if (!QFileInfo::exists(usb + QLatin1String("/serial"))) {
        // Without a serial the drive cannot be found again under another mount point.
        VYR_DEBUG << "USB disk without serial number at" << usb;
        return QString();
    }
    const QString serial = QString::fromUtf8(readSysfsText(usb + QLatin1String("/serial")));
    return QLatin1String("USB\\VID_") + vid + QLatin1String("&PID_") + pid + QLatin1Char('\\') + serial;
}

} // namespace

QString UsbVolumes::decodeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = true;
            for (char d : digits)
                ok = ok && d >= '0' && d <= '7';
            if (ok) {
                out.append(char(digits.toInt(nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    return QFile::decodeName(out);
}

QList<UsbVolume> UsbVolumes::scan()
{
    return scan(QStringLiteral("/proc/self/mountinfo"), QStringLiteral("/sys"));
}

QList<UsbVolume> UsbVolumes::scan(const QString &mountInfoPath, const QString &sysfsRoot)
{
    QList<UsbVolume> result;
    QFile table(mountInfoPath);
    if (!table.open(QIODevice::ReadOnly)) {
        VYR_ERROR << "cannot read the mount table" << mountInfoPath << table.errorString();
        return result;
    }
    const QString sysRoot = QFileInfo(sysfsRoot).canonicalFilePath();
    if (sysRoot.isEmpty()) {
        VYR_ERROR << "no device tree at" << sysfsRoot;
        return result;
    }
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 10 || !fields.contains("-"))
            continue;
        const QByteArray majorMinor = fields.at(2);
        const int colon = majorMinor.indexOf(':');
        bool okMajor = false, okMinor = false;
        const int major = majorMinor.left(colon).toInt(&okMajor);
        majorMinor.mid(colon + 1).toInt(&okMinor);
        if (colon <= 0 || !okMajor || !okMinor || major == 0)
            continue; // no block device behind it
        if (fields.at(3) != "/")
            continue; // a bind mount of a folder, not the volume's root
        const QString deviceId = deviceIdFor(QString::fromLatin1(majorMinor), sysRoot);
        if (deviceId.isEmpty())
            continue;
        QString root = decodeMountField(fields.at(4));
        if (!root.endsWith(QLatin1Char('/')))
            root += QLatin1Char('/');
        result.append(UsbVolume{root, deviceId});
    }
    return result;
}
