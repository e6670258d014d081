/*
 * Turns two sources into signals: priority events on the open mount table, gathered by a
 * single-shot timer, and repeated isDir() checks of chosen folders. pollNow() hands a copy of the
 * folder list to the global thread pool, and the answer comes back as a queued call to
 * onPollResult(), so the folder state is not changed on the worker. m_polling marks a check under
 * way, and m_pollAgain remembers requests made meanwhile.
 */
#include "volumemonitor.h"

#include "eintr.h"
#include "vyrlogging.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSocketNotifier>
#include <QThreadPool>
#include <QTimer>

#include <cstring>

#include <fcntl.h>
#include <unistd.h>

// The poll tasks outlive a monitor that is destroyed while they run; they
// reach it only through this record, cleared by the destructor.
struct VolumeMonitor::Shared
{
    QMutex mutex;
    VolumeMonitor *owner = nullptr;
};

VolumeMonitor::VolumeMonitor(QObject *parent)
    : QObject(parent), m_debounce(new QTimer(this)), m_pollTimer(new QTimer(this)),
      m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(500);
    connect(m_debounce, &QTimer::timeout, this, &VolumeMonitor::mountTableChanged);
    m_pollTimer->setInterval(3000);
    connect(m_pollTimer, &QTimer::timeout, this, &VolumeMonitor::pollNow);
}

VolumeMonitor::~VolumeMonitor()
{
    {
        // Waits for a task that is just posting its result. Later tasks find no owner, and calls
        // already queued are dropped with the object.
        QMutexLocker lock(&m_shared->mutex);
        m_shared->owner = nullptr;
    }
    // The notifier goes before the descriptor is closed, so it never watches a closed number.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool VolumeMonitor::start(const QString &mountTable)
{
    if (m_fd >= 0)
        return true;
    const QByteArray name = QFile::encodeName(mountTable);
    m_fd = retryOnEintr([&] { return ::open(name.constData(), O_RDONLY | O_CLOEXEC); });
    if (m_fd < 0) {
        VYR_ERROR << "cannot watch the mount table" << mountTable << strerror(errno);
        return false;
    }
    // A Read notifier would fire without pause, since the table can be read at any time; Exception
    // reacts to the priority mark.
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Exception);
    connect(m_notifier, &QSocketNotifier::activated, this, &VolumeMonitor::onMountTableActivated);
    return true;
}

void VolumeMonitor::onMountTableActivated()
{
    // The kernel clears the mark when it reports it; the table itself need
    // not be read. The timer is not restarted by later changes of the same
    // burst, so a steady stream of changes still gets its signal in time.
    if (!m_debounce->isActive())
        m_debounce->start();
}

void VolumeMonitor::setDebounceMs(int ms)
{
    m_debounce->setInterval(qMax(0, ms));
}

int VolumeMonitor::debounceMs() const
{
    return m_debounce->interval();
}

void VolumeMonitor::setPolledFolders(const QStringList &folders)
{
    m_folders = folders;
    QHash<QString, bool> kept;
    for (const QString &f : folders) {
        if (m_present.contains(f))
            kept.insert(f, m_present.value(f));
    }
    m_present = kept;
    if (m_folders.isEmpty() && !m_source)
        m_pollTimer->stop();
    else if (!m_pollTimer->isActive())
        m_pollTimer->start();
}

void VolumeMonitor::setPollIntervalMs(int ms)
{
    // An interval of 0 would fire on every pass of the event loop.
    m_pollTimer->setInterval(qMax(1, ms));
}

int VolumeMonitor::pollIntervalMs() const
{
    return m_pollTimer->interval();
}

void VolumeMonitor::setFolderSource(const std::function<QStringList()> &source)
{
    m_source = source;
    if (m_source && !m_pollTimer->isActive())
        m_pollTimer->start();
}

void VolumeMonitor::pollNow()
{
    // Three requests during one check lead to a single further check, not three.
    if (m_polling) {
        m_pollAgain = true;
        return;
    }
    if (m_source)
        setPolledFolders(m_source());
    if (m_folders.isEmpty())
        return;
    m_polling = true;
    const QStringList folders = m_folders;
    std::shared_ptr<Shared> shared = m_shared;
    QThreadPool::globalInstance()->start([folders, shared] {
        QList<bool> present;
        present.reserve(folders.size());
        for (const QString &f : folders)
            present.append(QFileInfo(f).isDir());
        // The lock is taken only after the folder checks, so a share that hangs cannot hold up the
        // destructor.
        QMutexLocker lock(&shared->mutex);
        VolumeMonitor *owner = shared->owner;
        if (owner) {
            QMetaObject::invokeMethod(
                owner, [owner, folders, present] { owner->onPollResult(folders, present); },
                Qt::QueuedConnection);
        }
    });
}

void VolumeMonitor::onPollResult(const QStringList &folders, const QList<bool> &present)
{
    // Cleared before the follow-up below, or pollNow() would only set m_pollAgain again.
    m_polling = false;
    bool changed = false;
    for (int i = 0; i < folders.size(); ++i) {
        // A folder dropped from the list meanwhile is no longer of interest.
        if (!m_folders.contains(folders.at(i)))
            continue;
        auto it = m_present.find(folders.at(i));
        if (it == m_present.end() || it.value() != present.at(i)) {
            m_present.insert(folders.at(i), present.at(i));
            changed = true;
        }
    }
    if (m_pollAgain) {
        m_pollAgain = false;
        pollNow();
    }
    // One signal covers the whole result, however many folders changed.
    if (changed)
        emit polledFoldersChanged();
}
