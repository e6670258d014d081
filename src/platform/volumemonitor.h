#ifndef VOLUMEMONITOR_H
#define VOLUMEMONITOR_H

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;

// Tells when volumes come and go. The kernel marks the mount table readable
// with priority on every mount and unmount; a burst of such changes (one
// drive often mounts several volumes) becomes one mountTableChanged() after
// the debounce time. Shares mounted by a user-space file system appear
// inside one mount that never changes, so chosen folders are polled as well.
class VolumeMonitor : public QObject
{
    Q_OBJECT
public:
    explicit VolumeMonitor(QObject *parent = nullptr);
    ~VolumeMonitor() override;

    // Starts watching the given mount table; false when it cannot be opened
    // (the folder polling still runs).
    bool start(const QString &mountTable = QStringLiteral("/proc/self/mountinfo"));
    bool isWatchingMountTable() const { return m_fd >= 0; }

    // Time from the first change of a burst to the signal.
    void setDebounceMs(int ms);
    int debounceMs() const;

    // Folders whose presence is polled; folders kept from the last list keep
    // what was last seen of them, new ones count as unknown, so the first
    // poll reports them.
    void setPolledFolders(const QStringList &folders);
    QStringList polledFolders() const { return m_folders; }
    // Asked for the folders before every poll instead (the list changes
    // with the user's vaults); the polling then runs even while it is empty.
    void setFolderSource(const std::function<QStringList()> &source);
    void setPollIntervalMs(int ms);
    int pollIntervalMs() const;
    bool isPolling() const { return m_polling; }

public slots:
    // Polls the folders now (the check runs on the thread pool, since a
    // share that does not answer can block for a long time). A poll still
    // running is not started twice.
    void pollNow();

signals:
    // The mount table changed (after the debounce).
    void mountTableChanged();
    // A polled folder appeared or went away since the last poll.
    void polledFoldersChanged();

private:
    struct Shared;
    void onMountTableActivated();
    void onPollResult(const QStringList &folders, const QList<bool> &present);

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_debounce;
    QTimer *m_pollTimer;
    QStringList m_folders;
    std::function<QStringList()> m_source;
    QHash<QString, bool> m_present;
    bool m_polling = false;
    bool m_pollAgain = false;
    std::shared_ptr<Shared> m_shared;
};

#endif // VOLUMEMONITOR_H
