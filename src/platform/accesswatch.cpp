#include "accesswatch.h"

#include "eintr.h"
#include "vyrlogging.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

AccessWatch::AccessWatch(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_LINUX
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        VYR_WARNING << "no inotify:" << strerror(errno);
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &AccessWatch::poll);
#endif
}

AccessWatch::~AccessWatch()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

bool AccessWatch::addFolder(const QString &path)
{
#ifdef Q_OS_LINUX
    if (m_fd < 0)
        return false;
    const uint32_t mask = IN_ACCESS | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_OPEN | IN_MOVED_FROM | IN_MOVED_TO
                          | IN_ONLYDIR | IN_DONT_FOLLOW | IN_EXCL_UNLINK;
    const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), mask);
    if (wd < 0) {
        VYR_WARNING << "cannot watch" << path << strerror(errno);
        return false;
    }
    m_folders.insert(wd, path);
    return true;
#else
    Q_UNUSED(path);
    return false;
#endif
}

qint64 AccessWatch::quietFor() const
{
    return m_lastEvent.isValid() ? m_lastEvent.elapsed() : -1;
}

void AccessWatch::dropWatchesBelow(const QString &path)
{
#ifdef Q_OS_LINUX
    const QString prefix = path + QLatin1Char('/');
    for (auto it = m_folders.begin(); it != m_folders.end();) {
        if (it.value() == path || it.value().startsWith(prefix)) {
            ::inotify_rm_watch(m_fd, it.key());
            it = m_folders.erase(it);
        } else {
            ++it;
        }
    }
#else
    Q_UNUSED(path);
#endif
}

void AccessWatch::poll()
{
#ifdef Q_OS_LINUX
    if (m_fd < 0)
        return;
    // A rename inside the folders comes as a pair with one cookie; what has
    // no second half once the queue is empty went elsewhere.
    QList<QPair<uint32_t, QString>> movedFrom;
    QSet<uint32_t> movedWithin;
    alignas(struct inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = retryOnEintr([&] { return ::read(m_fd, buffer, sizeof buffer); });
        if (n <= 0)
            break;
        m_lastEvent.start();
        for (ssize_t at = 0; at < n;) {
            const auto *ev = reinterpret_cast<const struct inotify_event *>(buffer + at);
            at += ssize_t(sizeof(struct inotify_event)) + ev->len;
            if (ev->mask & IN_Q_OVERFLOW) {
                // Events were lost: what they said stays unknown, which keeps items.
                VYR_WARNING << "inotify queue overflow";
                continue;
            }
            if (ev->mask & IN_IGNORED) {
                m_folders.remove(ev->wd);
                continue;
            }
            const auto folder = m_folders.constFind(ev->wd);
            if (folder == m_folders.constEnd() || ev->len == 0)
                continue;
            const QString path = folder.value() + QLatin1Char('/') + QFile::decodeName(ev->name);
            if (ev->mask & IN_MOVED_FROM)
                movedFrom.append({ev->cookie, path});
            else if (ev->mask & IN_MOVED_TO)
                movedWithin.insert(ev->cookie);
            if (ev->mask & IN_ISDIR)
                continue;
            if (ev->mask & IN_OPEN) {
                m_accessed.remove(path);
            } else if (ev->mask & IN_ACCESS) {
                m_accessed.insert(path);
            } else if (ev->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) {
                // An empty file is read without a single read() that counts.
                const QFileInfo info(path);
                if (m_accessed.remove(path) || (info.isFile() && info.size() == 0))
                    emit fileRead(path);
            }
        }
    }
    for (const auto &move : qAsConst(movedFrom)) {
        if (movedWithin.contains(move.first))
            continue;
        dropWatchesBelow(move.second);
        emit movedOut(move.second);
    }
#endif
}
