/*
 * Drains one non-blocking inotify descriptor and passes what it read to handle() as a single
 * batch. The constructor ties a notifier to poll(), and a direct call to poll() empties the same
 * queue. Without a descriptor m_fd is negative, and adding, removing and polling do nothing.
 */
#include "inotifyqueue.h"

#include "eintr.h"
#include "vyrlogging.h"

#include <QFile>
#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

InotifyQueue::InotifyQueue(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_LINUX
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        VYR_WARNING << "no inotify:" << strerror(errno);
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InotifyQueue::poll);
#endif
}

InotifyQueue::~InotifyQueue()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

int InotifyQueue::addWatch(const QString &path, quint32 mask)
{
#ifdef Q_OS_LINUX
    if (m_fd < 0)
        return -1;
    // Adding a path this instance already watches returns the same descriptor and, unless the mask
    // says otherwise, replaces the old mask.
    const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), mask);
    if (wd < 0)
        VYR_WARNING << "cannot watch" << path << strerror(errno);
    return wd;
#else
    Q_UNUSED(path);
    Q_UNUSED(mask);
    return -1;
#endif
}

void InotifyQueue::removeWatch(int wd)
{
#ifdef Q_OS_LINUX
    // The kernel still queues an IN_IGNORED event for the removed watch, so handle() may see wd
    // once more.
    if (m_fd >= 0 && wd >= 0)
        ::inotify_rm_watch(m_fd, wd);
#else
    Q_UNUSED(wd);
#endif
}

void InotifyQueue::poll()
{
#ifdef Q_OS_LINUX
    if (m_fd < 0)
        return;
    QList<Event> events;
    alignas(struct inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = retryOnEintr([&] { return ::read(m_fd, buffer, sizeof buffer); });
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto *ev = reinterpret_cast<const struct inotify_event *>(buffer + at);
            // Records vary in length: a 16-byte header with a name field of 16 puts the next one
            // 32 bytes on.
            at += ssize_t(sizeof(struct inotify_event)) + ev->len;
            // the name is padded with NULs up to len
            events.append({ev->wd, ev->mask, ev->cookie, ev->len ? QFile::decodeName(ev->name) : QString()});
        }
    }
    // Called after the last read, so the two halves of a rename can share a batch even when
    // separate reads returned them.
    if (!events.isEmpty())
        handle(events);
#endif
}
