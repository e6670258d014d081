#ifndef DRIVEWATCHER_H
#define DRIVEWATCHER_H

#include "driveinfo.h"

#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QStringList>

#include <functional>

class VolumeMonitor;

// USB drives by serial.
typedef QHash<QString, DriveInfo> DriveMap;
Q_DECLARE_METATYPE(DriveMap)

// What the window hears of drives and shares: after a change of the mount
// table the USB drives are scanned again, the drive map is brought up to
// date, and the old and the new drives are reported together, since one
// change may hold arrivals and removals at once. Folders of network vaults
// are polled.
class DriveWatcher : public QObject
{
    Q_OBJECT
public:
    typedef std::function<DriveMap()> Scanner;

    explicit DriveWatcher(QObject *parent = nullptr);

    // The scan of the drives (the USB enumeration by default).
    void setScanner(const Scanner &scanner);
    // Takes the drives attached now as the starting point (and into the
    // drive map), then follows the mount table. false when the table cannot
    // be watched; rescan() and the folder polling still work then.
    bool start(const QString &mountTable = QStringLiteral("/proc/self/mountinfo"));
    DriveMap drives() const { return m_drives; }
    VolumeMonitor *monitor() const { return m_monitor; }

    void setNetworkFolders(const QStringList &folders);
    // The folders are asked for before every poll.
    void setNetworkFolderSource(const std::function<QStringList()> &source);

    // The drive roots that are in one map and not, or elsewhere, in the
    // other: a drive back under another mount point is in both lists.
    static QStringList removedRoots(const DriveMap &before, const DriveMap &after);
    static QStringList addedRoots(const DriveMap &before, const DriveMap &after);

public slots:
    // Scans the drives; when they differ from the last scan, updates the
    // drive map and emits drivesChanged.
    void rescan();

signals:
    void drivesChanged(const DriveMap &before, const DriveMap &after);
    void networkFoldersChanged();

private:
    void onMountTableChanged();

    VolumeMonitor *m_monitor;
    Scanner m_scanner;
    DriveMap m_drives;
};

#endif // DRIVEWATCHER_H
