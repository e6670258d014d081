/*
 * A flat table model that shows one local folder or, with an empty root path, the mounted drives.
 * setRootPath is the one place that reads the disk and replaces the entries; the constructor,
 * sort() and the change timer go through it. The other methods answer from that stored list, so
 * rows stay stable between resets. A change seen by the watcher starts or extends a short timer,
 * and its timeout lists the same folder again.
 */
#include "localfilesystemmodel.h"

#include "fileutils.h"
#include "localfileiconprovider.h"
#include "mountedvolumes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileSystemWatcher>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <limits>

namespace {

// Sizes the header table as well. The column numbers are also written out in data() and in the
// sort switch of setRootPath, so a new column has to be added in all of these places.
const int columnTotal = 5;

// A change is listed once the folder has been quiet this long, but a steady
// stream of changes is still shown at least once a second.
const int quietMs = 100;
const int maxDelayMs = 1000;

// The macro only marks the texts for translation; trMain translates them on use and must name the
// same context.
const char *const headers[columnTotal] = {
    QT_TRANSLATE_NOOP("MainWindowClass", "Name"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Type"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Date Created"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Date"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Size"),
};

QString trMain(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

// Kernel and memory file systems are no place for a user's files.
bool isPseudoFileSystem(const QByteArray &type)
{
    static const QSet<QByteArray> pseudo = {
        "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs",
        "devpts", "devtmpfs", "efivarfs", "fusectl", "hugetlbfs", "mqueue", "nsfs",
        "proc", "pstore", "ramfs", "rpc_pipefs", "securityfs", "selinuxfs", "sysfs",
        "tmpfs", "tracefs",
    };
    return pseudo.contains(type);
}

// The PC's drives: the mounted volumes that can be browsed.
QList<QFileInfo> listDrives(Qt::SortOrder order)
{
    QList<QFileInfo> result;
    const QStringList roots = LocalFileSystemModel::driveRoots(MountedVolumes::list(), order);
    result.reserve(roots.size());
    for (const QString &root : roots)
        result.append(QFileInfo(root));
    return result;
}

// The order of QDir::entryInfoList with the same sort flags, but with each
// entry's sort key taken once: QDir reads and converts the modification
// time in every comparison, seconds for a folder of 10,000 files.
void sortLikeQDir(QList<QFileInfo> &list, QDir::SortFlags flags)
{
    // pos is the entry's place in the unsorted list. number holds the time or the size, suffix is
    // filled for sorting by type, and what a sort does not need keeps its empty value.
    struct Key
    {
        int pos;
        bool isDir;
        qint64 number;
        QString suffix;
        QString name;
    };
    const bool ignoreCase = flags & QDir::IgnoreCase;
    // QDir::Type lies outside SortByMask and would be lost if the mask alone were applied.
    const int by = int(flags & QDir::SortByMask) | int(flags & QDir::Type);
    QVector<Key> keys;
    keys.reserve(list.size());
    for (int i = 0; i < list.size(); ++i) {
        const QFileInfo &info = list.at(i);
        // Folding the case here spares a conversion in each comparison.
        Key k{i, info.isDir(), 0, QString(), ignoreCase ? info.fileName().toLower() : info.fileName()};
        if (by == QDir::Time) {
            // QDir compares the local time as if it were UTC; a dangling
            // link has none and goes with the oldest
            QDateTime t = info.lastModified();
            if (t.isValid()) {
                t.setTimeSpec(Qt::UTC);
                k.number = t.toMSecsSinceEpoch();
            } else {
                // Half the minimum, because the comparison subtracts: a normal time minus the full
                // minimum would overflow.
                k.number = std::numeric_limits<qint64>::min() / 2;
            }
        } else if (by == QDir::Size) {
            k.number = info.size();
        } else if (by == QDir::Type) {
            k.suffix = ignoreCase ? info.suffix().toLower() : info.suffix();
        }
        keys.append(k);
    }
    // The folder grouping returns before Reversed is looked at, so that flag turns the order
    // within the groups but not the groups themselves.
    std::sort(keys.begin(), keys.end(), [flags, by](const Key &a, const Key &b) {
        if ((flags & QDir::DirsFirst) && a.isDir != b.isDir)
            return a.isDir;
        if ((flags & QDir::DirsLast) && a.isDir != b.isDir)
            return !a.isDir;
        qint64 r = 0;
        if (by == QDir::Time || by == QDir::Size)
            r = b.number - a.number;
        else if (by == QDir::Type)
            r = a.suffix.compare(b.suffix);
        if (r == 0)
            r = a.name.compare(b.name);
        // "A.txt" and "a.txt" have equal keys when case is ignored; the listed position then
        // decides, which gives them a definite order.
        if (r == 0)
            r = a.pos - b.pos;
        return (flags & QDir::Reversed) ? r > 0 : r < 0;
    });
    QList<QFileInfo> sorted;
    sorted.reserve(keys.size());
    for (const Key &k : qAsConst(keys))
        sorted.append(list.at(k.pos));
    list.swap(sorted);
}

// Not every file system records a birth time; the time of the last metadata change then stands in.
QDateTime creationTime(const QFileInfo &info)
{
    // what QFileInfo::created() gives, without the deprecated call
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.metadataChangeTime();
}

} // namespace

// The parent passed in owns the watcher and not the model, so no parent object deletes the model.
LocalFileSystemModel::LocalFileSystemModel(QObject *parent)
    : QAbstractItemModel(nullptr)
    , iconProvider(new LocalFileIconProvider)
    , watcher(new QFileSystemWatcher(parent))
{
    // One timeout stands for a whole burst of changes and ends in a single new listing.
    changeTimer.setSingleShot(true);
    connect(&changeTimer, &QTimer::timeout, this, &LocalFileSystemModel::relistChanged);
    connect(watcher.data(), &QFileSystemWatcher::directoryChanged,
            this, &LocalFileSystemModel::on_directoryChanged);
    // The model starts on the list of drives.
    setRootPath(QString());
}

LocalFileSystemModel::~LocalFileSystemModel()
{
    delete watcher.data();
    delete iconProvider;
}

void LocalFileSystemModel::setRootPath(QString path)
{
    // this listing covers whatever change was waiting
    changeTimer.stop();

    // With an unchanged path the watcher is left alone but the folder is still read again, which
    // is what sort() and relistChanged() rely on.
    if (path != rootPath) {
        // The old folder is dropped first, so that changes in a folder no longer shown cause no
        // new listing.
        if (!rootPath.isEmpty() && watcher && watcher->directories().contains(rootPath))
            watcher->removePath(rootPath);
        if (!path.isEmpty()) {
            // rootPath and the watcher's list both hold the form with the slash; without it the
            // lookups by string would miss.
            if (!path.endsWith(QLatin1Char('/')))
                path.append(QLatin1Char('/'));
            // a missing folder would only make the watcher complain
            if (watcher && QFileInfo(path).isDir() && !watcher->directories().contains(path))
                watcher->addPath(path);
        }
        rootPath = path;
    }

    QList<QFileInfo> listed;
    if (rootPath.isEmpty()) {
        listed = listDrives(sortOrder);
    } else {
        // Descending order has to move the folders with DirsLast, since sortLikeQDir does not
        // apply Reversed to the grouping.
        QDir::SortFlags flags = sortOrder == Qt::AscendingOrder
                ? (QDir::DirsFirst | QDir::IgnoreCase)
                : (QDir::DirsLast | QDir::Reversed | QDir::IgnoreCase);
        switch (sortColumn) {
        case 1: flags |= QDir::Type; break;
        case 2:
        case 3: flags |= QDir::Time; break;
        case 4: flags |= QDir::Size; break;
        default: flags |= QDir::Name; break;
        }
        // Unsorted avoids paying for QDir's slow sort before our own. System brings in dangling
        // links and device files; hidden entries are left out because QDir::Hidden is not given.
        listed = QDir(rootPath).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Unsorted);
        sortLikeQDir(listed, flags);
    }

    // The disk has been read by now, so the reset is short and views see either the old list or
    // the complete new one. A reset makes existing indexes invalid.
    beginResetModel();
    entries = listed;
    endResetModel();
}

QFileInfo LocalFileSystemModel::fileInfo(const QModelIndex &index) const
{
    // An index kept from before a reset may point past the end of a shorter list; it gives an
    // empty QFileInfo.
    if (!index.isValid() || index.row() < 0 || index.row() >= entries.size())
        return QFileInfo();
    return entries.at(index.row());
}

QModelIndex LocalFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent) || parent.isValid() || row < 0 || row >= entries.size())
        return QModelIndex();
    return createIndex(row, column, quintptr(row));
}

QModelIndex LocalFileSystemModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int LocalFileSystemModel::rowCount(const QModelIndex &parent) const
{
    // Entries have no children here, so a folder row reports none and views do not try to expand
    // it.
    return parent.isValid() ? 0 : entries.size();
}

int LocalFileSystemModel::columnCount(const QModelIndex &) const
{
    return columnTotal;
}

bool LocalFileSystemModel::isDrive(const QFileInfo &info) const
{
    // the computer page lists only drives; elsewhere a drive root has no name
    return rootPath.isEmpty() || info.fileName().isEmpty();
}

QString LocalFileSystemModel::nameText(const QFileInfo &info) const
{
    if (!isDrive(info))
        return info.fileName();
    const QString path = info.absoluteFilePath();
    // a drive letter reads "C:Drive"; a mount point is named by its path
    if (path.endsWith(QLatin1String(":/")))
        return path.left(path.size() - 1) + trMain("Drive");
    return path;
}

QVariant LocalFileSystemModel::data(const QModelIndex &index, int role) const
{
    // The same range check as in fileInfo(), needed before the entry is taken by reference.
    if (!index.isValid() || index.row() < 0 || index.row() >= entries.size())
        return QVariant();
    const QFileInfo &info = entries.at(index.row());
    const bool drive = isDrive(info);

    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return nameText(info);
        case 1:
            // Asked before the folder test, since a drive root is a directory as well.
            if (drive)
                return trMain("Drive");
            if (FileUtils::isRealDir(info))
                return trMain("Folder");
            if (FileUtils::isFileOrLink(info))
                return trMain("File");
            return QString();
        case 2:
            // Both branches are wrapped in QVariant because the conditional needs one common type;
            // a drive shows an empty cell.
            return drive ? QVariant(QString()) : QVariant(creationTime(info));
        case 3:
            return drive ? QVariant(QString()) : QVariant(info.lastModified());
        case 4:
            if (!drive && FileUtils::isFileOrLink(info)) {
                const qint64 size = info.size();
                if (size <= 0)
                    return QStringLiteral("0 KB");
                // The 1 added makes up for the division cutting off: 1 byte gives 1 KB and 1500
                // bytes give 2 KB, so a file with content does not read as 0 KB.
                return QString::number(size / 1024 + 1) + QStringLiteral(" KB");
            }
            return QString();
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        if (index.column() != 0)
            return QVariant();
        // The drive icon is requested by type because the provider would take a mount point such
        // as "/mnt/usb" for an ordinary folder.
        return drive ? iconProvider->icon(QFileIconProvider::Drive) : iconProvider->icon(info);
    case Qt::ToolTipRole:
        return nameText(info);
    default:
        return QVariant();
    }
}

QVariant LocalFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The section is checked here because it indexes the header table below.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
            || section >= columnTotal)
        return QVariant();
    return trMain(headers[section]);
}

QStringList LocalFileSystemModel::driveRoots(const QList<Volume> &volumes, Qt::SortOrder order)
{
    // "/" is always there to browse, also where it is no mount point of its
    // own (a chroot, some containers) and the table lists no volume for it.
    QStringList roots{QStringLiteral("/")};
    for (const Volume &volume : volumes) {
        if (isPseudoFileSystem(volume.type))
            continue;
        // bind mounts of single files (containers mount /etc/hosts so) are no drives
        if (!QFileInfo(volume.root).isDir())
            continue;
        // A place mounted more than once is listed once, and so is "/", which is in the list from
        // the start.
        if (!roots.contains(volume.root))
            roots.append(volume.root);
    }
    std::sort(roots.begin(), roots.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // Sorted ascending first and then turned round, so descending is the exact mirror of
    // ascending.
    if (order == Qt::DescendingOrder)
        std::reverse(roots.begin(), roots.end());
    return roots;
}

// The choice is stored, so later listings, also those after a change on disk, keep it.
void LocalFileSystemModel::sort(int column, Qt::SortOrder order)
{
    sortColumn = column;
    sortOrder = order;
    setRootPath(rootPath);
}

void LocalFileSystemModel::on_directoryChanged(QString)
{
    // The first change of a burst starts both the clock and the timer. A change at 90 ms moves the
    // listing from 100 to 190 ms.
    if (!changeTimer.isActive()) {
        firstPendingChange.start();
        changeTimer.start(quietMs);
    } else if (firstPendingChange.elapsed() + quietMs <= maxDelayMs) {
        // Past 900 ms the timer is no longer pushed back: 900 + 100 still fits into 1000, 901 +
        // 100 does not. The running timer then fires on its own, even if changes keep coming.
        changeTimer.start(quietMs);
    }
}

void LocalFileSystemModel::relistChanged()
{
    setRootPath(rootPath);
}
