/*
 * Turns inotify events on folders into change signals for single files and a set of files being
 * written. Files in one folder share one watch, counted per folder, so the last removal releases
 * it. Each batch of events updates the state first and emits its signals afterwards. Outside Linux
 * no file can be added.
 */
#include "writewatch.h"

#include "vyrlogging.h"

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#endif

WriteWatch::WriteWatch(QObject *parent) : InotifyQueue(parent) {}

QString WriteWatch::folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

bool WriteWatch::isWatched(const QString &path) const
{
    return m_files.contains(path);
}

bool WriteWatch::addFile(const QString &path)
{
#ifdef Q_OS_LINUX
    // A second add must not raise the folder's count, as one removeFile undoes it.
    if (m_files.contains(path))
        return true;
    const QString folder = folderOf(path);
    if (!m_folderWatch.contains(folder)) {
        const uint32_t mask = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM
                              | IN_MOVED_TO | IN_ONLYDIR | IN_DONT_FOLLOW | IN_EXCL_UNLINK;
        const int wd = addWatch(folder, mask);
        // Nothing is recorded before this point, so a failed watch leaves no trace.
        if (wd < 0)
            return false;
        m_folders.insert(wd, folder);
        m_folderWatch.insert(folder, wd);
    }
    ++m_filesPerFolder[folder];
    m_files.insert(path);
    m_writing.remove(path);
    return true;
#else
    Q_UNUSED(path);
    return false;
#endif
}

void WriteWatch::removeFile(const QString &path)
{
    if (!m_files.remove(path))
        return;
    m_writing.remove(path);
    const QString folder = folderOf(path);
    if (--m_filesPerFolder[folder] > 0)
        return;
    m_filesPerFolder.remove(folder);
    // If IN_IGNORED already dropped the folder, take gives 0, which inotify never uses as a
    // descriptor, so nothing is removed twice.
    const int wd = m_folderWatch.take(folder);
    if (m_folders.remove(wd))
        removeWatch(wd);
}

void WriteWatch::handle(const QList<Event> &events)
{
#ifdef Q_OS_LINUX
    QStringList changes;
    for (const Event &ev : events) {
        if (ev.mask & IN_Q_OVERFLOW) {
            // Lost events: who still writes is unknown; the quiet time alone decides.
            VYR_WARNING << "inotify queue overflow";
            m_writing.clear();
            changes << m_files.values();
            continue;
        }
        if (ev.mask & IN_IGNORED) {
            // The folder went: its files are not followed any more.
            const QString folder = m_folders.take(ev.wd);
            if (m_folderWatch.value(folder, -1) == ev.wd)
                m_folderWatch.remove(folder);
            continue;
        }
        const auto folder = m_folders.constFind(ev.wd);
        if (folder == m_folders.constEnd() || ev.name.isEmpty() || (ev.mask & IN_ISDIR))
            continue;
        const QString path = folder.value() + QLatin1Char('/') + ev.name;
        if (!m_files.contains(path))
            continue;
        // A change of attributes alone is reported but leaves the writing state as it was.
        if (ev.mask & (IN_MODIFY | IN_CREATE))
            m_writing.insert(path);
        else if (ev.mask & (IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE))
            m_writing.remove(path);
        if (!changes.contains(path))
            changes << path;
    }
    // Emitted last, so slots see the state after the whole batch: a write and its close read
    // together give one signal, with isWriting already false.
    for (const QString &path : qAsConst(changes))
        emit changed(path);
#else
    Q_UNUSED(events);
#endif
}
