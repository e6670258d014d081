/*
 * Holds the result of the last drive scan and compares each new scan with it. A mount table signal
 * leads to rescan(), which stores the new map, hands it to VYRStickManager and then reports old
 * and new map in one signal. Folder polling is passed on to the monitor, whose signal is forwarded
 * unchanged.
 */
#include "drivewatcher.h"

#include "utils.h"
#include "volumemonitor.h"
#include "vyrlogging.h"
#include "vyrstickmanager.h"

namespace {
QStringList rootsOnlyIn(const DriveMap &a, const DriveMap &b)
{
    QStringList roots;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        // Compares by serial and then by path, so a stick that moved from /a/ to /b/ gives /a/ in
        // one direction and /b/ in the other.
        auto other = b.constFind(it.key());
        if (other == b.cend() || other.value().path() != it.value().path())
            roots.append(it.value().path());
    }
    // QHash has no fixed order; sorting makes the lists repeatable.
    roots.sort();
    return roots;
}
} // namespace

DriveWatcher::DriveWatcher(QObject *parent)
    : QObject(parent), m_monitor(new VolumeMonitor(this)), m_scanner([] { return Utils::getUsbDrives(); })
{
    qRegisterMetaType<DriveMap>("DriveMap");
    connect(m_monitor, &VolumeMonitor::mountTableChanged, this, &DriveWatcher::onMountTableChanged);
    connect(m_monitor, &VolumeMonitor::polledFoldersChanged, this, &DriveWatcher::networkFoldersChanged);
}

void DriveWatcher::setScanner(const Scanner &scanner)
{
    m_scanner = scanner;
}

bool DriveWatcher::start(const QString &mountTable)
{
    // Scan before watching, so that the first change is compared with real drives and not with an
    // empty map.
    m_drives = m_scanner();
    VYRStickManager::update(m_drives);
    return m_monitor->start(mountTable);
}

void DriveWatcher::setNetworkFolders(const QStringList &folders)
{
    m_monitor->setPolledFolders(folders);
}

void DriveWatcher::setNetworkFolderSource(const std::function<QStringList()> &source)
{
    m_monitor->setFolderSource(source);
}

void DriveWatcher::onMountTableChanged()
{
    VYR_DEBUG << "mount table changed";
    rescan();
    // Shares the kernel mounts itself change the table too.
    m_monitor->pollNow();
}

void DriveWatcher::rescan()
{
    const DriveMap now = m_scanner();
    if (now == m_drives)
        return;
    // The old map is saved first, and m_drives is replaced before the signal, so that a slot
    // calling drives() gets the new state.
    const DriveMap before = m_drives;
    m_drives = now;
    VYRStickManager::update(now);
    VYR_DEBUG << "drives removed" << removedRoots(before, now) << "added" << addedRoots(before, now);
    emit drivesChanged(before, now);
}

QStringList DriveWatcher::removedRoots(const DriveMap &before, const DriveMap &after)
{
    return rootsOnlyIn(before, after);
}

QStringList DriveWatcher::addedRoots(const DriveMap &before, const DriveMap &after)
{
    return rootsOnlyIn(after, before);
}
