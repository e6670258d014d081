/*
 * Keeps the table of attached USB drives, keyed by serial, and answers which drive a path lies on.
 * update() replaces the whole table; between updates the queries see that snapshot, not the
 * current hardware. Path queries go through recordForPath(), which resolves links before comparing
 * with drive roots. The static methods work on the single instance, whose table owns its DriveInfo
 * objects.
 */
#include "vyrstickmanager.h"

#include "utils.h"
#include "vyrlogging.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The path with every symbolic link resolved; for a path that does not
// exist (yet), the deepest existing folder is resolved and the rest, which
// holds no links, is appended and cleaned.
QString resolvedPath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    // Not cleaned first: ".." after a link climbs from the link's target.
    QString probe = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    QString rest;
    // Moves one name per round from probe to rest. If /media/u/STICK exists but "new" does not,
    // /media/u/STICK/new/a.txt takes two rounds: rest becomes "a.txt", then "new/a.txt", and is
    // appended to the resolved /media/u/STICK.
    while (true) {
        const QString canonical = QFileInfo(probe).canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical : QDir::cleanPath(canonical + QLatin1Char('/') + rest);
        const int cut = probe.lastIndexOf(QLatin1Char('/'));
        // Only a top-level name is left and it does not exist, as with /nope/x, so there is no
        // folder to resolve and the path is just made absolute and cleaned.
        if (cut <= 0)
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        const QString name = probe.mid(cut + 1);
        rest = rest.isEmpty() ? name : name + QLatin1Char('/') + rest;
        probe = probe.left(cut);
    }
}

// For example, 255 gives "0xff".
QByteArray hexText(int value)
{
    return "0x" + QByteArray::number(value, 16);
}

} // namespace

VYRStickManager::~VYRStickManager()
{
    clear();
}

VYRStickManager *VYRStickManager::instance()
{
    // Kept until the process ends.
    static VYRStickManager *manager = new VYRStickManager;
    return manager;
}

// Deletes the records, so pointers obtained from recordForPath() are invalid afterwards.
void VYRStickManager::clear()
{
    qDeleteAll(m_drives);
    m_drives.clear();
}

void VYRStickManager::update()
{
    // The scan finishes before the old table is cleared.
    update(Utils::getUsbDrives());
}

void VYRStickManager::update(const QHash<QString, DriveInfo> &drives)
{
    VYRStickManager *m = instance();
    m->clear();
    for (auto it = drives.cbegin(); it != drives.cend(); ++it) {
        const DriveInfo &d = it.value();
        VYR_INFO << "flash drive found on" << d.path() << d.serial()
                 << hexText(d.productId()).constData() << hexText(d.vendorId()).constData();
        // The table gets its own heap copy, so the caller's hash may go away after the call.
        m->m_drives.insert(d.serial(), new DriveInfo(d));
    }
}

const DriveInfo *VYRStickManager::recordForPath(const QString &path) const
{
    if (path.isEmpty())
        return nullptr;
    // Roots end with "/": the drive at /media/u/STICK must not claim
    // /media/u/STICK2, and the root itself matches without its "/".
    QString probe = resolvedPath(path);
    if (!probe.endsWith(QLatin1Char('/')))
        probe += QLatin1Char('/');
    for (const DriveInfo *d : m_drives) {
        if (!d->path().isEmpty() && probe.startsWith(d->path()))
            return d;
    }
    return nullptr;
}

// An empty result means the path is on no known drive; unlike getSerialByPath(), this logs no
// error.
QString VYRStickManager::getDriveRoot(const QString &path)
{
    const DriveInfo *d = instance()->recordForPath(path);
    return d ? d->path() : QString();
}

QString VYRStickManager::getPathBySerialNo(const QString &serial)
{
    const DriveInfo *d = instance()->m_drives.value(serial, nullptr);
    if (!d) {
        VYR_ERROR << "getPathBySerial failed for" << serial;
        return QString();
    }
    return d->path();
}

QString VYRStickManager::getSerialByPath(const QString &path)
{
    const DriveInfo *d = instance()->recordForPath(path);
    if (!d) {
        VYR_ERROR << "getSerialByPath failed for" << path;
        return QString();
    }
    return d->serial();
}

bool VYRStickManager::isOnFlashDrive(const QString &path)
{
    return instance()->recordForPath(path) != nullptr;
}

// Tests for a drive without the error that getPathBySerialNo() logs for an unknown serial.
bool VYRStickManager::hasSerial(const QString &serial)
{
    return instance()->m_drives.contains(serial);
}

// Returns copies, which stay valid after the next update().
QHash<QString, DriveInfo> VYRStickManager::drives()
{
    QHash<QString, DriveInfo> out;
    for (auto it = instance()->m_drives.cbegin(); it != instance()->m_drives.cend(); ++it)
        out.insert(it.key(), *it.value());
    return out;
}

bool VYRStickManager::isNetworkDrive(const QString &path)
{
    return Utils::isNetworkPath(path);
}

// Decided by exclusion, so an empty path also counts as local.
bool VYRStickManager::isLocalDiskPath(const QString &path)
{
    return !isOnFlashDrive(path) && !isNetworkDrive(path);
}
