#include "vyrfilewatcher.h"

#include "fileutils.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyritem.h"
#include "vyrlogging.h"
#include "vyrvault.h"
#include "writewatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QThread>
#include <QTimer>

namespace {

// A copy that vanished (an editor deleting and re-creating it) is looked
// for this many times, this far apart.
const int MissingTries = 10;
const int MissingIntervalMs = 100;
// The job holds an item while it enciphers; the GUI waits no longer.
const int ItemLockMs = 5000;
// How often changed copies are looked at until they settle.
const int SettleCheckMs = 50;

} // namespace

VYRFileWatcher::VYRFileWatcher(QObject *parent)
    : QObject(parent), m_watcher(new QFileSystemWatcher()), m_writes(new WriteWatch(this)), m_settleTimer(new QTimer(this))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &VYRFileWatcher::on_fileChanged);
    // Also tells when a writer closed a copy, which the first does not.
    connect(m_writes, &WriteWatch::changed, this, &VYRFileWatcher::on_fileChanged);
    m_settleTimer->setInterval(SettleCheckMs);
    connect(m_settleTimer, &QTimer::timeout, this, &VYRFileWatcher::checkSettling);
}

VYRFileWatcher::~VYRFileWatcher()
{
    removeAll();
    delete m_watcher;
}

QString VYRFileWatcher::normalized(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString VYRFileWatcher::root() const
{
    return normalized(m_tempRoot.isEmpty() ? FileUtils::getTempPath() : m_tempRoot);
}

bool VYRFileWatcher::isBelow(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.size() > base.size() && path.startsWith(base);
}

void VYRFileWatcher::addFile(const QString &path, VYRItem *item)
{
    const QString key = normalized(path);
    if (m_files.contains(key)) {
        VYR_ERROR << "file already monitored" << key;
        return;
    }
    if (!item) {
        VYR_ERROR << "no item for the copy" << key;
        return;
    }
    // removeAll() overwrites what is watched: never a file of the user's.
    if (!isBelow(key, root())) {
        VYR_ERROR << "copy outside the temporary folder not monitored" << key << root();
        return;
    }
    Watched w;
    w.item = item;
    w.id = item->getId();
    VYRVault *v = nullptr;
    if (item->getVault(&v) == 0)
        w.vault = v;
    w.vaultPath = item->getVaultPath_imp();
    const QFileInfo info(key);
    w.seenTime = info.lastModified();
    w.seenSize = info.size();
    m_files.insert(key, w);
    m_watcher->addPath(key);
    // Without it (no inotify, no watch left) the quiet time alone decides.
    if (!m_writes->addFile(key))
        VYR_WARNING << "writers of the copy not followed" << key;
}

bool VYRFileWatcher::contains(const QString &path) const
{
    return m_files.contains(normalized(path));
}

void VYRFileWatcher::removeFile(const QString &path)
{
    const QString key = normalized(path);
    if (!m_files.contains(key)) {
        VYR_ERROR << "file not found in watchlist" << key;
        return;
    }
    m_watcher->removePath(key);
    m_writes->removeFile(key);
    m_files.remove(key);
}

VYRItem *VYRFileWatcher::resolve(Watched &w)
{
    if (w.item)
        return w.item.data();
    // Replaced by a reload of its index: the same id at the same place.
    if (!w.vault)
        return nullptr;
    try {
        VYRItem *found = w.vault->findItem(w.vaultPath);
        if (found && found->hasIdOf(w.id) && found->getType() == VYRItemType::File) {
            w.item = found;
            return found;
        }
    } catch (const VYRException &e) {
        VYR_ERROR << "cannot look up the item of a copy" << e.message();
    }
    return nullptr;
}

void VYRFileWatcher::on_fileChanged(const QString &path)
{
    const QString key = normalized(path);
    auto it = m_files.find(key);
    if (it == m_files.end())
        return;
    if (it->busy) {
        // Changed again while it is taken back: look once more afterwards.
        it->again = true;
        return;
    }
    // Not read now: an editor may be between truncating it and writing.
    const QFileInfo info(key);
    it->settling = true;
    it->changedAt.start();
    it->changedTime = info.exists() ? info.lastModified() : QDateTime();
    it->changedSize = info.exists() ? info.size() : -1;
    it->quietBefore = 0;
    if (!m_settleTimer->isActive())
        m_settleTimer->start();
}

bool VYRFileWatcher::settled(const QString &path, Watched &w)
{
    const QFileInfo info(path);
    const QDateTime time = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    if (time != w.changedTime || size != w.changedSize) {
        // Changed again without a word, or back again: the quiet time starts anew.
        w.changedTime = time;
        w.changedSize = size;
        w.changedAt.start();
        w.quietBefore = 0;
        return false;
    }
    // Its writer closing it is a change of its own.
    if (m_writes->isWriting(path))
        return false;
    return w.changedAt.elapsed() + w.quietBefore >= QuietMs;
}

void VYRFileWatcher::checkSettling()
{
    if (m_checking)
        return;
    m_checking = true;
    m_writes->poll();
    const QStringList paths = m_files.keys();
    for (const QString &path : paths) {
        auto it = m_files.find(path);
        if (it == m_files.end() || !it->settling || it->busy || !settled(path, *it))
            continue;
        if (it->changedSize < 0) {
            // Vanished (an editor deleting and re-creating it): looked for a while.
            if (it->changedAt.elapsed() < MissingTries * MissingIntervalMs)
                continue;
            it->settling = false;
            VYR_WARNING << "watched copy vanished" << path;
            continue;
        }
        it->settling = false;
        takeBack(path); // may run an event loop: the list is looked up again
    }
    m_checking = false;
    for (const Watched &w : qAsConst(m_files))
        if (w.settling)
            return;
    m_settleTimer->stop();
}

void VYRFileWatcher::takeBackSettled()
{
    m_writes->poll();
    // A change not yet reported is looked at too: its time tells how long
    // the copy has been quiet.
    const QDateTime now = QDateTime::currentDateTime();
    for (auto it = m_files.begin(); it != m_files.end(); ++it) {
        const QFileInfo info(it.key());
        if (it->busy || it->settling || !info.exists())
            continue;
        const bool watchLost = !m_watcher->files().contains(it.key());
        if (!watchLost && info.lastModified() == it->seenTime && info.size() == it->seenSize)
            continue;
        it->settling = true;
        it->changedAt.start();
        it->changedTime = info.lastModified();
        it->changedSize = info.size();
        it->quietBefore = qMax<qint64>(0, info.lastModified().msecsTo(now));
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        m_writes->poll();
        bool waiting = false;
        const QStringList paths = m_files.keys();
        for (const QString &path : paths) {
            auto it = m_files.find(path);
            if (it == m_files.end() || !it->settling || it->busy)
                continue;
            if (!settled(path, *it)) {
                // One still open for writing is not waited for.
                waiting = waiting || !m_writes->isWriting(path);
                continue;
            }
            it->settling = false;
            if (it->changedSize >= 0)
                takeBack(path);
        }
        // The rest of one quiet time, and a little more for a late close.
        if (!waiting || waited.elapsed() > QuietMs + 200)
            return;
        QThread::msleep(SettleCheckMs / 2);
    }
}

void VYRFileWatcher::takeBack(const QString &path)
{
    auto it = m_files.find(path);
    if (it == m_files.end())
        return;
    QFileInfo info(path);
    const QDateTime copyTime = info.lastModified();
    const qint64 copySize = info.size();
    // A copy replaced by rename is no longer watched: always a change.
    const bool watchLost = !m_watcher->files().contains(path);
    VYRItem *item = resolve(*it);
    const bool differsFromItem =
        item && copyTime.toSecsSinceEpoch() != item->getDateModified().toSecsSinceEpoch();
    // Also a second save within the second of the first one.
    const bool differsFromSeen = copyTime != it->seenTime || copySize != it->seenSize;
    if (!watchLost && !differsFromItem && !differsFromSeen)
        return;

    it->busy = true;
    VYR_DEBUG << "setting mod time" << copyTime.toString();
    bool taken = false;
    QString failure;
    try {
        auto *file = qobject_cast<VYRFile *>(item);
        if (!file)
            throw VYRException(QCoreApplication::translate("VYRFileWatcher",
                                                           "The vault item of %1 no longer exists; "
                                                           "the changes were not saved.")
                                   .arg(QDir::toNativeSeparators(path)));
        {
            VYRItemTryLocker lock(file, true, ItemLockMs);
            file->encrypt(path);
            // Only once the content is in: a failed encryption must not
            // leave the item dated as if it had the new content.
            file->setDateModified(copyTime);
        }
        VYRVault *v = nullptr;
        if (file->getVault(&v) == 0 && v) {
            // The content is safe already; a failed index save stays
            // pending for the heartbeat.
            if (v->save() != 0)
                VYR_ERROR << "vault not saved after taking back" << path;
        }
        taken = true;
    } catch (const VYRException &e) {
        failure = e.message();
    }

    if (!failure.isEmpty()) {
        const QPointer<VYRFileWatcher> alive(this);
        emit takeBackFailed(failure);
        if (!alive)
            return;
    }
    it = m_files.find(path); // the receiver may have run an event loop
    if (it == m_files.end())
        return;
    // A failure is reported once per change of the copy, not once per
    // notification; the next change tries again.
    it->seenTime = copyTime;
    it->seenSize = copySize;
    if (taken) {
        if (VYRItem *current = it->item.data()) {
            it->vaultPath = current->getVaultPath_imp();
            it->id = current->getId(); // a new one with the new contents
        }
    }
    // Watch the file now at the path (a new one after a rename).
    if (m_watcher->files().contains(path))
        m_watcher->removePath(path);
    if (QFileInfo::exists(path))
        m_watcher->addPath(path);
    it->busy = false;
    // Written to while it was read: taken again once it settles.
    const QFileInfo after(path);
    if (it->again || after.lastModified() != copyTime || after.size() != copySize) {
        it->again = false;
        on_fileChanged(path);
    }
}

void VYRFileWatcher::removeAll()
{
    QStringList paths = m_watcher->files();
    // Copies whose watch went with a rename are wiped all the same.
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        if (!paths.contains(it.key()))
            paths.prepend(it.key());
    }
    for (int i = paths.size() - 1; i >= 0; --i) {
        const QString &copy = paths.at(i);
        m_watcher->removePath(copy);
        m_writes->removeFile(copy);
        FileUtils::remove(copy, true);
        removeEmptyFolders(copy);
    }
    m_files.clear();
}

void VYRFileWatcher::removeEmptyFolders(const QString &copy)
{
    const QString top = root();
    if (!isBelow(copy, top))
        return;
    QString folder = copy;
    while (folder.size() > top.size()) {
        const int slash = folder.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return;
        folder = folder.left(slash);
        if (folder != top && !isBelow(folder, top))
            return;
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        if (!entries.isEmpty())
            return;
        if (folder == top) {
            // Only when really empty; never the user's private base itself.
            if (folder != normalized(FileUtils::privateTempBase()))
                QDir().rmdir(folder);
            return;
        }
        // Hidden leftovers of editors (locks, swap files) may hold content.
        if (!FileUtils::removeDir(folder, true))
            return;
    }
}
