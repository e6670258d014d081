/*
 * Lists the mounted volumes QStorageInfo reports unless a fixed table has been set, in which case
 * that list is returned as it stands. The table and its flag live in one function-local static,
 * and the functions here touch them only while holding its mutex.
 */
#include "mountedvolumes.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStorageInfo>

namespace {

struct FixedTable
{
    QMutex mutex;
    // Kept apart from the list, so that an empty fixed table still counts as set.
    bool set = false;
    QList<MountedVolumes::Volume> volumes;
};

FixedTable &fixedTable()
{
    static FixedTable table;
    return table;
}

} // namespace

QList<MountedVolumes::Volume> MountedVolumes::list()
{
    {
        FixedTable &fixed = fixedTable();
        QMutexLocker lock(&fixed.mutex);
        if (fixed.set)
            return fixed.volumes;
    }
    QList<Volume> volumes;
    const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : mounted) {
        if (volume.isValid() && volume.isReady())
            volumes.append({volume.rootPath(), volume.fileSystemType()});
    }
    return volumes;
}

void MountedVolumes::setFixedTable(const QList<Volume> &volumes)
{
    FixedTable &fixed = fixedTable();
    QMutexLocker lock(&fixed.mutex);
    fixed.set = true;
    fixed.volumes = volumes;
}

void MountedVolumes::useSystemTable()
{
    FixedTable &fixed = fixedTable();
    QMutexLocker lock(&fixed.mutex);
    fixed.set = false;
    fixed.volumes.clear();
}
