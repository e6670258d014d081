#include "vyrplaincopies.h"

#include "accesswatch.h"
#include "eventslicer.h"
#include "filecipher.h"
#include "fileutils.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrciphers.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {
bool isContainerType(int type)
{
    return type == VYRItemType::Folder || type == VYRItemType::Vault || type == VYRItemType::Container
           || type == VYRItemType::FileSystem;
}

// How long the copies must be left alone before a released set is wiped:
// a file manager pasting from them reads them one after the other.
const qint64 quietBeforeWipeMs = 2000;

int depth(const QString &path)
{
    return path.count(QLatin1Char('/'));
}
} // namespace

VYRPlainCopies::VYRPlainCopies(Kind kind, const QList<VYRItem *> &items, QObject *parent)
    : QObject(parent), m_kind(kind)
{
    m_entries = recordItems(items);
    for (const Entry &e : qAsConst(m_entries)) {
        if (e.top < m_tops.size())
            continue;
        Top top;
        top.itemPath = e.itemPath;
        top.type = e.type;
        m_tops.append(top);
    }
}

QList<VYRPlainCopies::Entry> VYRPlainCopies::recordItems(const QList<VYRItem *> &items)
{
    QList<Entry> out;
    int index = 0;
    for (VYRItem *item : items) {
        if (!item)
            continue;
        const bool vault = item->getType() == VYRItemType::Vault || item->getType() == VYRItemType::FileSystem;
        // One selected item at a time, so every entry knows its own.
        QStringList relative;
        const QList<VYRItem *> flat = VYRItemContainer::flattenItems({item}, QString(), &relative);
        for (int i = 0; i < flat.size(); ++i) {
            VYRItem *f = flat.at(i);
            Entry e;
            e.item = f;
            e.itemPath = f->getFullPath();
            e.id = f->getId();
            e.modified = f->getDateModified();
            e.type = f->getType();
            e.copyPath = QDir::fromNativeSeparators(relative.at(i));
            e.top = index;
            e.inVault = vault;
            out.append(e);
        }
        ++index;
    }
    return out;
}

VYRPlainCopies::~VYRPlainCopies()
{
    stopWorkers();
    if (m_wiped)
        return;
    // At exit the copies go before the program does.
    m_wiped = true;
    delete m_watch;
    m_watch = nullptr;
    if (!m_folder.isEmpty() && QFileInfo::exists(m_folder))
        FileUtils::removeDir(m_folder, true);
}

QStringList VYRPlainCopies::itemPaths() const
{
    QStringList out;
    for (const Top &t : m_tops)
        out.append(t.itemPath);
    return out;
}

static VYRItem *resolveEntry(VYRPlainCopies::Entry &e)
{
    // A detached item (taken out while a walk ran) has no parent any more.
    if (e.item && e.item->getParent() && e.item->hasIdOf(e.id))
        return e.item;
    // Replaced by an index reload, or deleted by a lock: found again by path.
    VYRItem *found = VYRFileSystem::instance()->getItemByPath(e.itemPath);
    if (!found || !found->hasIdOf(e.id))
        return nullptr;
    e.item = found;
    return found;
}

QList<VYRItem *> VYRPlainCopies::topItems()
{
    QList<VYRItem *> out;
    // Each selected item's own entry comes first among its entries.
    for (Entry &e : m_entries) {
        if (e.top < out.size())
            continue;
        VYRItem *item = resolveEntry(e);
        out.append(item && item->getFullPath() == e.itemPath ? item : nullptr);
    }
    return out;
}

bool VYRPlainCopies::writeFolder(Entry &e)
{
    try {
        if (!resolveEntry(e))
            throw VYRException(VYRException::ItemNotFound);
        return FileUtils::mkpath(e.copyPath);
    } catch (const VYRException &ex) {
        VYR_ERROR << "plain copy of" << e.itemPath << "failed:" << ex.what();
        m_errors.append(ex.message());
        return false;
    }
}

namespace {
// The copies' own workers, apart from Qt's global pool, whose tasks may all
// be waiting on item locks.
struct CopyPool
{
    CopyPool() { pool.setMaxThreadCount(qMax(2, QThread::idealThreadCount())); }
    QThreadPool pool;
};

QThreadPool *copyPool()
{
    static CopyPool copies;
    return &copies.pool;
}

// What a worker needs to make one copy, taken from the item on the tree's
// own thread: the workers never touch an item, so the events that may run
// meanwhile (a lock, a drive removal) can take the items away.
struct CopyJob
{
    QString data;
    QString copyPath;
    QString itemPath;
    int cipherId = 0;
    std::shared_ptr<const VYRKey> key; // let go once the copy is made
    QDateTime modified;
    qint64 size = 0; // the plain bytes the item holds
    QString failure;
};

// Fills the job from the file item; false (and the failure noted) when it
// cannot be copied.
bool prepareCopy(VYRItem *item, CopyJob &job)
{
    try {
        auto *file = qobject_cast<VYRFile *>(item);
        if (!file)
            throw VYRException(VYRException::ItemNotFound);
        VYRItemTryLocker locker(file, false, 20000);
        VYRVault *vault = nullptr;
        if (file->getVault(&vault) != 0 || !vault)
            throw VYRException(VYRException::VaultNotFound);
        job.data = file->getFullPhysicalFileName_imp();
        if (job.data.isEmpty())
            throw VYRException(VYRException::FileNotFound);
        job.cipherId = vault->getCipherId();
        job.key = std::make_shared<const VYRKey>(vault->key());
        job.modified = file->getDateModified();
        job.size = file->getSize_imp();
        return true;
    } catch (const VYRException &ex) {
        VYR_ERROR << "plain copy of" << job.itemPath << "failed:" << ex.what();
        job.failure = ex.message();
        return false;
    }
}

// Decrypts one prepared job to its copy; any thread.
void decryptCopy(CopyJob &job, const std::atomic<bool> *stop)
{
    try {
        if (!QFileInfo::exists(job.data))
            throw VYRException(VYRException::FileNotFound);
        // A new file in a new private folder: no old content to keep, nothing
        // to make durable, so no temporary file and no flush (VYRFile::decrypt
        // does both, at two flushes a file).
        const int r = FileCipher::decryptFile(job.data, job.copyPath, job.cipherId, *job.key, stop);
        job.key.reset();
        if (r != FileCipher::Ok) {
            QFile::remove(job.copyPath);
            if (r == FileCipher::Stopped)
                return; // wiped: no failure to tell
            throw VYRException(r == FileCipher::WriteFailed ? VYRException::WriteError : VYRException::ReadError);
        }
        // A data file cut short meanwhile (its drive went) reads as ended:
        // the target never gets half a file.
        if (QFileInfo(job.copyPath).size() != job.size) {
            QFile::remove(job.copyPath);
            throw VYRException(VYRException::ReadError);
        }
        FileUtils::setModificationTime(job.copyPath, job.modified);
    } catch (const VYRException &ex) {
        job.key.reset();
        VYR_ERROR << "plain copy of" << job.itemPath << "failed:" << ex.what();
        job.failure = ex.message();
    }
}
} // namespace

// The workers of one batch, while they run.
struct VYRPlainCopies::Run
{
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    QSemaphore finished;
    int helpers = 0;
    int joined = 0; // helpers seen finished
};

void VYRPlainCopies::runParallel(int n, const std::function<void(int, const std::atomic<bool> *)> &work,
                                 bool serveEvents)
{
    Run run;
    auto drain = [&run, &work, n] {
        for (int i = run.next.fetch_add(1); i < n && !run.stop.load(); i = run.next.fetch_add(1))
            work(i, &run.stop);
    };
    // Serving events, this thread only waits; otherwise it works beside them.
    const int pool = copyPool()->maxThreadCount();
    run.helpers = serveEvents ? qMin(n, pool) : qMin(n - 1, pool - 1);
    for (int h = 0; h < run.helpers; ++h) {
        copyPool()->start([&run, drain] {
            drain();
            run.finished.release();
        });
    }
    if (!serveEvents) {
        drain();
        run.finished.acquire(qMax(0, run.helpers));
        return;
    }
    m_run = &run;
    QElapsedTimer told;
    told.start();
    // The window keeps answering: repaints, the window manager's pings,
    // timers (a lock among them: wipe() stops the workers first). User input
    // waits; a nested request for the URLs is refused (see VYRExportData).
    // Waiting on the workers, not in the event loop: held-back input would
    // wake it at once and keep this thread spinning beside them.
    while (run.joined < run.helpers) {
        if (run.finished.tryAcquire(1, 10)) {
            ++run.joined;
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (told.elapsed() >= 100) {
            told.restart();
            emit makingProgress(qMin(run.next.load(), n), m_total);
        }
    }
    m_run = nullptr;
}

void VYRPlainCopies::stopWorkers()
{
    if (!m_run)
        return;
    m_run->stop = true;
    // Nothing is removed while a worker still writes a copy.
    m_run->finished.acquire(m_run->helpers - m_run->joined);
    m_run->joined = m_run->helpers;
}

bool VYRPlainCopies::event(QEvent *e)
{
    // Deleted meanwhile (the lock's wipe): once make() has returned.
    if (e->type() == QEvent::DeferredDelete && m_making) {
        m_deleteWhenMade = true;
        return true;
    }
    return QObject::event(e);
}

bool VYRPlainCopies::make(const Progress &progress, bool serveEvents)
{
    if (m_made)
        return m_madeResult;
    // A nested request while the copies are being made (the progress runs
    // the event loop) gets nothing rather than half a set.
    if (m_making)
        return false;
    m_making = true;
    m_folder = FileUtils::newTempFolder();
    if (m_folder.isEmpty()) {
        m_errors.append(VYRException::messageForCode(VYRException::WriteError));
        m_making = false;
        m_made = true;
        emit made();
        return false;
    }

    QStringList extraFolders;
    const int total = placeCopies(&extraFolders);
    m_total = total;
    m_serving = serveEvents;
    if (m_serving)
        emit makingProgress(0, total);

    const QList<int> files = makeFolders();
    // The files on several threads: most of a copy's time is the system's,
    // creating and writing files, which overlaps well. A progress may run
    // the event loop, which can delete items: it is called between batches
    // of a file per thread. Serving events, the batch is everything.
    const int threads = copyPool()->maxThreadCount();
    const int batch = progress ? threads : qMax(1, int(files.size()));
    for (int start = 0; start < files.size(); start += batch) {
        const int n = qMin(batch, int(files.size()) - start);
        if (progress && !progress(start, total, m_entries.at(files.at(start)).itemPath))
            return stopMaking();
        if (!makeFiles(files, start, n, serveEvents))
            return stopMaking();
    }
    // A stop asked during the last batch still stops.
    if (progress && !progress(total, total, QString()))
        return stopMaking();
    setFolderTimes();

    m_made = true;
    m_madeResult = true;
    watch(extraFolders);
    if (m_kind == Cut)
        arm();
    endMaking();
    emit made();
    return true;
}

int VYRPlainCopies::placeCopies(QStringList *extraFolders)
{
    // Each selected item gets its own name in the folder; two of the same
    // name (search results) go into numbered folders, so each URL still ends
    // in the item's name.
    QSet<QString> taken;
    for (Top &t : m_tops) {
        const QString name = t.itemPath.mid(t.itemPath.lastIndexOf(QLatin1Char('/')) + 1);
        QString base = m_folder;
        for (int n = 2; taken.contains(base + QLatin1Char('/') + name); ++n)
            base = m_folder + QLatin1Char('/') + QString::number(n);
        if (base != m_folder && !extraFolders->contains(base)) {
            FileUtils::mkpath(base);
            extraFolders->append(base);
        }
        t.copyPath = base + QLatin1Char('/') + name;
        taken.insert(t.copyPath);
    }
    int total = 0;
    for (Entry &e : m_entries) {
        const Top &t = m_tops.at(e.top);
        const int slash = e.copyPath.indexOf(QLatin1Char('/'));
        e.copyPath = slash < 0 ? t.copyPath : t.copyPath + e.copyPath.mid(slash);
        if (!isContainerType(e.type))
            ++total;
    }
    return total;
}

bool VYRPlainCopies::stopMaking()
{
    m_made = true;
    wipe();
    endMaking();
    return false;
}

bool VYRPlainCopies::belowFailed(const Entry &e) const
{
    const Top &t = m_tops.at(e.top);
    return e.copyPath != t.copyPath && !t.made;
}

QList<int> VYRPlainCopies::makeFolders()
{
    // Folders first, in tree order, here.
    QList<int> files;
    for (int i = 0; i < m_entries.size(); ++i) {
        Entry &e = m_entries[i];
        const bool top = e.copyPath == m_tops.at(e.top).copyPath;
        if (!isContainerType(e.type)) {
            files.append(i);
            continue;
        }
        if (belowFailed(e))
            continue;
        e.written = writeFolder(e);
        if (top)
            m_tops[e.top].made = e.written;
    }
    return files;
}

bool VYRPlainCopies::makeFiles(const QList<int> &files, int start, int n, bool serveEvents)
{
    // Taken from the items here, on the tree's own thread; serving
    // events, thousands of them in slices (a lock meanwhile wipes the set).
    std::vector<CopyJob> jobs(static_cast<size_t>(n));
    std::vector<bool> skip(static_cast<size_t>(n), false);
    EventSlicer slicer(QEventLoop::ExcludeUserInputEvents);
    for (int k = 0; k < n; ++k) {
        if (serveEvents && slicer.due()) {
            slicer.run();
            if (m_wiped)
                return false;
        }
        Entry &e = m_entries[files.at(start + k)];
        CopyJob &job = jobs[k];
        job.copyPath = e.copyPath;
        job.itemPath = e.itemPath;
        if (belowFailed(e)) {
            skip[k] = true;
            continue;
        }
        VYRItem *item = resolveEntry(e);
        if (!item) {
            VYR_ERROR << "plain copy of" << e.itemPath << "failed: the item is gone";
            job.failure = VYRException::messageForCode(VYRException::ItemNotFound);
            continue;
        }
        prepareCopy(item, job);
    }
    runParallel(
        n,
        [&jobs](int k, const std::atomic<bool> *stopped) {
            CopyJob &job = jobs[k];
            if (!job.data.isEmpty() && job.failure.isEmpty())
                decryptCopy(job, stopped);
        },
        serveEvents);
    for (CopyJob &job : jobs)
        job.key.reset();
    if (m_wiped)
        return false;
    for (int k = 0; k < n; ++k) {
        if (skip.at(k))
            continue;
        Entry &e = m_entries[files.at(start + k)];
        const CopyJob &job = jobs.at(k);
        e.written = job.failure.isEmpty() && !job.data.isEmpty();
        if (!job.failure.isEmpty())
            m_errors.append(job.failure);
        if (e.copyPath == m_tops.at(e.top).copyPath)
            m_tops[e.top].made = e.written;
    }
    return true;
}

void VYRPlainCopies::setFolderTimes()
{
    // Writing a folder's contents changes its time: folders last, deepest first.
    QList<const Entry *> folders;
    for (const Entry &e : qAsConst(m_entries)) {
        if (isContainerType(e.type) && e.written)
            folders.append(&e);
    }
    std::sort(folders.begin(), folders.end(),
              [](const Entry *a, const Entry *b) { return depth(a->copyPath) > depth(b->copyPath); });
    for (const Entry *e : qAsConst(folders))
        FileUtils::setModificationTime(e->copyPath, e->modified);
}

void VYRPlainCopies::endMaking()
{
    m_making = false;
    if (m_serving)
        emit makingProgress(m_total, m_total);
    if (m_deleteWhenMade)
        deleteLater();
}

void VYRPlainCopies::watch(const QStringList &extraFolders)
{
    m_watch = new AccessWatch(this);
    m_watch->addFolder(m_folder);
    for (const QString &f : extraFolders)
        m_watch->addFolder(f);
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        if (!e.written)
            continue;
        m_byCopy.insert(e.copyPath, i);
        if (isContainerType(e.type))
            m_watch->addFolder(e.copyPath); // a folder not watched keeps its files unread
        else
            ++m_tops[e.top].files;
    }
    connect(m_watch, &AccessWatch::fileRead, this, &VYRPlainCopies::noteRead);
    connect(m_watch, &AccessWatch::movedOut, this, &VYRPlainCopies::noteMovedOut);
}

QList<QUrl> VYRPlainCopies::urls() const
{
    QList<QUrl> out;
    for (const Top &t : m_tops) {
        if (t.made && !m_wiped)
            out.append(QUrl::fromLocalFile(t.copyPath));
    }
    return out;
}

void VYRPlainCopies::arm()
{
    m_armed = true;
    reportArrivals();
}

void VYRPlainCopies::checkCopies()
{
    if (m_wiped || !m_made || m_making || !m_watch)
        return;
    m_watch->poll();
}

void VYRPlainCopies::noteRead(const QString &path)
{
    // Only a drag's target reads to take the copy; for a cut a read proves
    // nothing (a thumbnail, a copy that is deleted afterwards).
    const auto found = m_byCopy.constFind(path);
    if (found == m_byCopy.constEnd())
        return;
    Entry &e = m_entries[found.value()];
    e.read = true;
    if (m_kind == Drag && !e.arrived) {
        e.arrived = true;
        ++m_tops[e.top].filesArrived;
        updateArrivals();
    }
}

void VYRPlainCopies::noteMovedOut(const QString &path)
{
    const QString below = path + QLatin1Char('/');
    for (Entry &e : m_entries) {
        if (!e.written || (e.copyPath != path && !e.copyPath.startsWith(below)))
            continue;
        e.away = true;
        if (!isContainerType(e.type) && !e.arrived) {
            e.arrived = true;
            ++m_tops[e.top].filesArrived;
        }
    }
    QList<int> renamed;
    for (int i = 0; i < m_tops.size(); ++i) {
        Top &t = m_tops[i];
        if (t.made && t.copyPath == path) {
            t.away = true;
            if (m_kind == Drag && !t.awayTold && !m_wiped) {
                t.awayTold = true;
                renamed << i;
            }
        }
    }
    updateArrivals();
    if (!renamed.isEmpty())
        emit copiesRenamedAway(renamed);
}

void VYRPlainCopies::updateArrivals()
{
    for (Top &t : m_tops) {
        // A folder without files arrives only as a whole.
        if (t.made && (t.away || (t.files > 0 && t.filesArrived == t.files)))
            t.arrived = true;
    }
    reportArrivals();
}

void VYRPlainCopies::reportArrivals()
{
    if (!m_armed || m_wiped)
        return;
    QList<int> arrived;
    for (int i = 0; i < m_tops.size(); ++i) {
        Top &t = m_tops[i];
        if (t.arrived && !t.reported) {
            t.reported = true;
            arrived.append(i);
        }
    }
    if (!arrived.isEmpty())
        emit copiesArrived(arrived);
}

void VYRPlainCopies::wipe()
{
    if (m_wiped)
        return;
    m_wiped = true;
    stopWorkers();
    // The watch ends before anything is removed: an own removal never counts.
    // It may be reporting right now (a wipe after the last arrival).
    if (m_watch) {
        m_watch->disconnect(this);
        m_watch->deleteLater();
        m_watch = nullptr;
    }
    if (m_folder.isEmpty() || !QFileInfo::exists(m_folder))
        return;
    // Gone from its place at once, so no one reads the copies any more; the
    // overwrite (a flush per file) runs in the background.
    const QString away = m_folder + QStringLiteral(".wiped");
    if (QDir().rename(m_folder, away))
        FileUtils::removeDelayed(away, true);
    else
        FileUtils::removeDir(m_folder, true);
}

void VYRPlainCopies::release()
{
    if (m_released)
        return;
    m_released = true;
    // Not now: the clipboard is letting go of its data. What a file manager
    // renamed away before it let go counts.
    QTimer::singleShot(0, this, [this] {
        checkCopies();
        wipeWhenQuiet();
    });
}

void VYRPlainCopies::wipeWhenQuiet()
{
    const qint64 quiet = m_watch ? m_watch->quietFor() : -1;
    if (!m_wiped && quiet >= 0 && quiet < quietBeforeWipeMs) {
        QTimer::singleShot(int(quietBeforeWipeMs - quiet), this, [this] {
            checkCopies();
            wipeWhenQuiet();
        });
        return;
    }
    wipe();
    deleteLater();
}

bool VYRPlainCopies::isSpent() const
{
    if (m_wiped)
        return true;
    if (!m_made)
        return false;
    for (const Top &t : m_tops) {
        if (t.made && !t.away && !(m_kind == Cut && t.arrived))
            return false;
    }
    return true;
}

QList<VYRItemContainer *> VYRPlainCopies::removeExported(const QList<int> &tops)
{
    QList<Entry> chosen;
    for (const Entry &e : qAsConst(m_entries)) {
        if (tops.contains(e.top))
            chosen.append(e);
    }
    const QList<VYRItemContainer *> changed = removeRecorded(chosen, &m_errors);
    // The items are gone: later calls find nothing to remove.
    for (Entry &e : m_entries) {
        if (tops.contains(e.top))
            e.written = false;
    }
    return changed;
}

QList<VYRItemContainer *> VYRPlainCopies::removeRecorded(QList<Entry> &entries, QStringList *errors)
{
    QList<QPointer<VYRItemContainer>> changed;
    auto note = [&changed](VYRItemContainer *c) {
        for (const QPointer<VYRItemContainer> &p : qAsConst(changed)) {
            if (p == c)
                return;
        }
        changed.append(c);
    };
    auto removeChild = [&](VYRItem *item) {
        VYRItemContainer *parent = item->getParent();
        if (!parent)
            return;
        bool removed = false;
        {
            VYRItemTryLocker locker(parent, true, 20000);
            removed = parent->removeItem_imp(item->getName());
        }
        if (removed)
            note(parent);
    };
    auto failed = [errors](const Entry &e, const VYRException &ex) {
        VYR_ERROR << "removing" << e.itemPath << "failed:" << ex.what();
        if (errors)
            errors->append(ex.message());
    };

    QList<Entry *> folders;
    for (Entry &e : entries) {
        // A vault itself is never removed by a drag or a cut.
        if (!e.written || e.inVault)
            continue;
        if (isContainerType(e.type)) {
            folders.append(&e);
            continue;
        }
        try {
            VYRItem *item = resolveEntry(e);
            // Changed since it was copied: what moved away is not what it holds now.
            if (!item || item->getDateModified() != e.modified)
                continue;
            removeChild(item);
        } catch (const VYRException &ex) {
            failed(e, ex);
        }
    }
    std::sort(folders.begin(), folders.end(),
              [](const Entry *a, const Entry *b) { return depth(a->itemPath) > depth(b->itemPath); });
    for (Entry *e : qAsConst(folders)) {
        try {
            auto *c = qobject_cast<VYRItemContainer *>(resolveEntry(*e));
            // Anything added to it meanwhile keeps it.
            if (!c || c->getType() != VYRItemType::Folder || c->getChildCount() != 0)
                continue;
            removeChild(c);
        } catch (const VYRException &ex) {
            failed(*e, ex);
        }
    }
    QList<VYRItemContainer *> out;
    for (const QPointer<VYRItemContainer> &p : qAsConst(changed)) {
        if (p)
            out.append(p);
    }
    return out;
}
