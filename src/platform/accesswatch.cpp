/*
 * Turns the raw inotify events of a set of folders into two signals: fileRead when a file was read
 * and closed, movedOut when an entry left the folders. addFolder records the path under its watch
 * descriptor, and handle uses that to rebuild full paths and follows each file from open over read
 * to close. Elsewhere than on Linux addFolder returns false and nothing is reported.
 */
#include "accesswatch.h"

#include "vyrlogging.h"

#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#endif

AccessWatch::AccessWatch(QObject *parent) : InotifyQueue(parent) {}

bool AccessWatch::addFolder(const QString &path)
{
#ifdef Q_OS_LINUX
    // A watch covers one folder and not those below it, so each needs its own call. Symbolic links
    // and plain files are refused.
    const uint32_t mask = IN_ACCESS | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_OPEN | IN_MOVED_FROM | IN_MOVED_TO
                          | IN_ONLYDIR | IN_DONT_FOLLOW | IN_EXCL_UNLINK;
    const int wd = addWatch(path, mask);
    if (wd < 0)
        return false;
    // Stored without a trailing slash, as handle and dropWatchesBelow add one.
    m_folders.insert(wd, path);
    return true;
#else
    Q_UNUSED(path);
    return false;
#endif
}

qint64 AccessWatch::quietFor() const
{
    // Milliseconds since the last batch, or -1 before the first.
    return m_lastEvent.isValid() ? m_lastEvent.elapsed() : -1;
}

void AccessWatch::dropWatchesBelow(const QString &path)
{
#ifdef Q_OS_LINUX
    // The slash keeps siblings apart: dropping "/a/b" takes "/a/b/c" along but not "/a/bc".
    const QString prefix = path + QLatin1Char('/');
    for (auto it = m_folders.begin(); it != m_folders.end();) {
        if (it.value() == path || it.value().startsWith(prefix)) {
            removeWatch(it.key());
            it = m_folders.erase(it);
        } else {
            ++it;
        }
    }
#else
    Q_UNUSED(path);
#endif
}

void AccessWatch::handle(const QList<Event> &events)
{
#ifdef Q_OS_LINUX
    m_lastEvent.start();
    // A rename inside the folders comes as a pair with one cookie; what has
    // no second half once the queue is empty went elsewhere.
    QList<QPair<uint32_t, QString>> movedFrom;
    QSet<uint32_t> movedWithin;
    for (const Event &ev : events) {
        if (ev.mask & IN_Q_OVERFLOW) {
            // Events were lost: what they said stays unknown, which keeps items.
            VYR_WARNING << "inotify queue overflow";
            continue;
        }
        if (ev.mask & IN_IGNORED) {
            // The kernel has ended this watch, so its descriptor no longer stands for a folder.
            m_folders.remove(ev.wd);
            continue;
        }
        const auto folder = m_folders.constFind(ev.wd);
        if (folder == m_folders.constEnd() || ev.name.isEmpty())
            continue;
        const QString path = folder.value() + QLatin1Char('/') + ev.name;
        if (ev.mask & IN_MOVED_FROM)
            movedFrom.append({ev.cookie, path});
        else if (ev.mask & IN_MOVED_TO)
            movedWithin.insert(ev.cookie);
        // Placed after the rename bookkeeping, because folders can move out too but are not
        // reported as read.
        if (ev.mask & IN_ISDIR)
            continue;
        if (ev.mask & IN_OPEN) {
            // A new open starts over, so a close counts only if a read came after the latest open.
            m_accessed.remove(path);
        } else if (ev.mask & IN_ACCESS) {
            m_accessed.insert(path);
        } else if (ev.mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) {
            // An empty file is read without a single read() that counts.
            const QFileInfo info(path);
            // remove both tests and clears the mark, so one read is reported once.
            if (m_accessed.remove(path) || (info.isFile() && info.size() == 0))
                emit fileRead(path);
        }
    }
    for (const auto &move : qAsConst(movedFrom)) {
        if (movedWithin.contains(move.first))
            continue;
        // The watches go first, so that a folder now elsewhere no longer reports under its old
        // path.
        dropWatchesBelow(move.second);
        emit movedOut(move.second);
    }
#else
    Q_UNUSED(events);
#endif
}
