#ifndef INOTIFYQUEUE_H
#define INOTIFYQUEUE_H

#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

// One inotify instance: its events are read as they arrive, or at once by
// poll(), and handed to the subclass a batch at a time. Linux only; elsewhere
// it is never active and nothing is ever read. GUI thread only.
class InotifyQueue : public QObject
{
    Q_OBJECT
public:
    explicit InotifyQueue(QObject *parent = nullptr);
    ~InotifyQueue() override;

    bool isActive() const { return m_fd >= 0; }
    // Reads what happened so far, without waiting for the event loop.
    void poll();

protected:
    struct Event
    {
        int wd;
        quint32 mask;
        quint32 cookie;
        QString name; // empty for the watched folder itself
    };
    // The watch descriptor, or -1 (logged) when the path cannot be watched.
    int addWatch(const QString &path, quint32 mask);
    void removeWatch(int wd);
    // Everything one poll read, in order.
    virtual void handle(const QList<Event> &events) = 0;

private:
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};

#endif // INOTIFYQUEUE_H
