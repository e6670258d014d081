#include "testsupport.h"
#include "vaultfixture.h"
#include "fileutils.h"
#include "vyrindexfile.h"

#include "filesteps.h"

#include <QSignalSpy>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace VaultFixture;

namespace {
// Short times, so that the heartbeat's rules run in a fraction of a second.
VYRVault::Timings fast()
{
    VYRVault::Timings t;
    t.heartbeatMs = 20;
    t.restMs = 150;
    t.restartMs = 180;
    t.missingMs = 300;
    return t;
}

// The names in a folder index as stored on disk.
QStringList storedNames(const QString &index, unsigned)
{
    return indexNames(index, 4);
}

QStringList childNames(VYRItemContainer *c)
{
    QStringList out;
    for (VYRItem *i : c->getChildren())
        out << i->getName();
    out.sort();
    return out;
}

bool setModifiedNs(const QString &path, qint64 ns)
{
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(ns / 1000000000);
    times[1].tv_nsec = long(ns % 1000000000);
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// The same bytes in a new file (another inode) renamed over the old one.
bool copyInPlace(const QString &path)
{
    const QString next = path + QStringLiteral(".again");
    return QFile::copy(path, next) && ::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) == 0;
}

// Every n-th rename of a commit fails, or every flush of a folder after a
// rename, as on a full or pulled drive.
class FailingSteps : public FileSteps
{
public:
    explicit FailingSteps(int renameEvery, bool folders = false) : m_every(renameEvery), m_folders(folders) {}
    bool rename(const QString &from, const QString &to) override
    {
        if (m_every > 0 && ++m_count % m_every == 0) {
            errno = EIO;
            return false;
        }
        const bool ok = FileSteps::rename(from, to);
        m_renamed = m_renamed || ok;
        return ok;
    }
    bool syncFolder(const QString &path) override
    {
        if (m_folders && m_renamed) {
            errno = EIO;
            return false;
        }
        return FileSteps::syncFolder(path);
    }

private:
    const int m_every;
    const bool m_folders;
    std::atomic<int> m_count{0};
    std::atomic<bool> m_renamed{false};
};
} // namespace

class TestHeartbeat : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lazySaveAfterRest();
    void restRuleForSaveNeeded();
    void oneSaveAtATime();
    void refreshRequests();
    void outsideChange_data();
    void outsideChange();
    void outsideChangeReplacesWatchedFolders();
    void outsideChangeBearingOurTime_data();
    void outsideChangeBearingOurTime();
    void ownIndexReportedAnew_data();
    void ownIndexReportedAnew();
    void failedSaveKeepsWhatItPlaced_data();
    void failedSaveKeepsWhatItPlaced();
    void ownSavesWhileTheWatchFires_data();
    void ownSavesWhileTheWatchFires();
    void vanishedIndexIsDamaged_data();
    void vanishedIndexIsDamaged();
    void unloadedVaultIsNotSaved();
    void failedSaveIsRetried();
    void heartbeatDoesNotWaitForASave();

private:
    std::unique_ptr<TestSupport::TempFolder> tmp;
    std::unique_ptr<VYRFileSystem> root;
};

void TestHeartbeat::init()
{
    VYRVault::setDefaultTimings(fast());
    tmp.reset(new TestSupport::TempFolder);
    root.reset(new VYRFileSystem);
}

void TestHeartbeat::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    root.reset();
    tmp.reset();
}

// A change to a vault that has rested is written by the next heartbeats
// without anybody asking.
void TestHeartbeat::lazySaveAfterRest()
{
    VYRVault *v = createVault(root.get(), tmp->path() + QStringLiteral("/V"), QStringLiteral("V"), testKey());
    QVERIFY(v);
    VYRFolder *f = v->addFolder(QStringLiteral("F"));
    QTRY_VERIFY_WITH_TIMEOUT(!v->isModified() && !v->isSaving(), 10000);
    QVERIFY(QFileInfo::exists(f->getIndexFilePhysicalName(false)));
    QTRY_VERIFY_WITH_TIMEOUT(v->msSinceLastSave() > fast().restMs, 10000);
    f->addEmptyFile()->setName_imp(QStringLiteral("added.txt"));
    QTRY_COMPARE_WITH_TIMEOUT(storedNames(f->getIndexFilePhysicalName(false), 3), QStringList{QStringLiteral("added.txt")}, 10000);
}

// setSaveNeeded restarts the rest time only when the last restart is long
// enough ago, so that a stream of changes cannot put the save off for ever.
void TestHeartbeat::restRuleForSaveNeeded()
{
    VYRVault *v = createVault(root.get(), tmp->path() + QStringLiteral("/V"), QStringLiteral("V"), testKey());
    QVERIFY(v);
    VYRVault::Timings t = fast();
    t.restMs = 1000000; // no save during this test
    t.restartMs = 1000000;
    v->setTimings(t);
    v->startHeartbeat();
    QTRY_VERIFY_WITH_TIMEOUT(v->msSinceLastSave() >= 30, 5000);
    const qint64 before = v->msSinceLastSave();
    v->setSaveNeeded(); // too early: the timer is left alone
    QVERIFY(v->isModified());
    QVERIFY(v->msSinceLastSave() >= before);
    t.restartMs = 10;
    v->setTimings(t);
    QElapsedTimer sinceRestart;
    sinceRestart.start();
    v->setSaveNeeded(); // rested long enough: restarted
    // restarted after our timer started, however long this thread waits here
    const qint64 rest = v->msSinceLastSave();
    QVERIFY2(rest <= sinceRestart.elapsed(), qPrintable(QString::number(rest)));
    v->heartbeat();
    QVERIFY(v->isModified()); // rest not over: nothing written
    QVERIFY(!v->isSaving());
    t.restMs = 0;
    v->setTimings(t);
    QTRY_VERIFY_WITH_TIMEOUT(!v->isModified() && !v->isSaving(), 10000);
}

void TestHeartbeat::oneSaveAtATime()
{
    VYRVault *v = createVault(root.get(), tmp->path() + QStringLiteral("/V"), QStringLiteral("V"), testKey());
    QVERIFY(v);
    buildTree(v, 50, 20);
    std::atomic<int> failures{0};
    QList<QFuture<void>> saves;
    for (int i = 0; i < 4; ++i)
        saves << QtConcurrent::run([&] {
            if (v->save() != 0)
                ++failures;
        });
    for (auto &s : saves)
        s.waitForFinished();
    QCOMPARE(failures.load(), 0);
    VYRFileSystem other;
    int r = -1;
    VYRVault *w = openVault(&other, tmp->path() + QStringLiteral("/V"), testKey(), &r);
    QCOMPARE(r, 0);
    QCOMPARE(dumpTree(w).size(), dumpTree(v).size());
}

void TestHeartbeat::refreshRequests()
{
    VYRVault *v = createVault(root.get(), tmp->path() + QStringLiteral("/V"), QStringLiteral("V"), testKey());
    QVERIFY(v);
    QTRY_VERIFY_WITH_TIMEOUT(!v->isModified() && !v->isSaving(), 5000);
    QThreadPool::globalInstance()->waitForDone();
    v->heartbeat(); // announces what the first changes left pending
    QSignalSpy spy(v, &VYRVault::vaultRefresh);
    v->requestRefresh(QStringLiteral("/A"), false);
    v->requestRefresh(QStringLiteral("/A"), false);
    v->requestRefresh(QStringLiteral("/B"), false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("V/A"));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 5000);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("V/B"));
    v->requestRefresh(QStringLiteral("/C"), true);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).toString(), QStringLiteral("V/C"));
    v->heartbeat(); // nothing is left pending
    v->heartbeat();
    QCOMPARE(spy.count(), 3);
}

void TestHeartbeat::outsideChange_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::newRow("v3 (idx folder watched)") << 3u;
    QTest::newRow("v2 (files watched)") << 2u;
}

// Another program replaces a loaded folder's index: the folder is reloaded
// and refreshed.
void TestHeartbeat::outsideChange()
{
    QFETCH(unsigned, version);
    const QString folder = tmp->path() + QStringLiteral("/V");
    VYRVault *v = createVault(root.get(), folder, QStringLiteral("V"), testKey(), 4, version);
    QVERIFY(v);
    VYRFolder *f = v->addFolder(QStringLiteral("F"));
    f->addEmptyFile()->setName_imp(QStringLiteral("one"));
    QCOMPARE(v->save(), 0);
    const QString index = f->getIndexFilePhysicalName(false);
    QSignalSpy refresh(v, &VYRVault::vaultRefresh);

    // the other program: a second vault object on the same folder
    VYRFileSystem otherRoot;
    int r = -1;
    VYRVault *w = openVault(&otherRoot, folder, testKey(), &r);
    QCOMPARE(r, 0);
    auto *wf = qobject_cast<VYRItemContainer *>(w->findItem(QStringLiteral("/F")));
    QVERIFY(wf);
    QTest::qWait(30); // a later modification time than our own write
    wf->addEmptyFile()->setName_imp(QStringLiteral("two"));
    QCOMPARE(w->save(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(f->getChildCount(), 2, 10000);
    QVERIFY(f->findItem(QStringLiteral("two")));
    QTRY_VERIFY_WITH_TIMEOUT(refresh.count() > 0, 5000);
    bool sawFolder = false;
    for (const QList<QVariant> &args : refresh)
        sawFolder |= args.at(0).toString() == QLatin1String("V/F");
    QVERIFY(sawFolder);
    QVERIFY(v->getDamagedIndexPaths().isEmpty());
    Q_UNUSED(index)
}

// Another program changes a folder and one inside it. The scan of the index
// folder reloads the outer folder first (its index sorts first), which puts
// a new object in place of the inner folder: the inner one's index is then
// read into that new object, never into the freed one.
void TestHeartbeat::outsideChangeReplacesWatchedFolders()
{
    const QString folder = tmp->path() + QStringLiteral("/V");
    VYRVault *v = createVault(root.get(), folder, QStringLiteral("V"), testKey());
    QVERIFY(v);
    VYRFolder *outer = v->addFolder(QStringLiteral("A"));
    outer->setId(QUuid(QStringLiteral("{00000000-0000-0000-0000-000000000001}")));
    VYRFolder *inner = outer->addFolder(QStringLiteral("B"));
    inner->setId(QUuid(QStringLiteral("{ffffffff-ffff-ffff-ffff-fffffffffffe}")));
    inner->addEmptyFile()->setName_imp(QStringLiteral("one"));
    QCOMPARE(v->save(), 0);
    QPointer<VYRItemContainer> old = inner;

    VYRFileSystem otherRoot;
    int r = -1;
    VYRVault *w = openVault(&otherRoot, folder, testKey(), &r);
    QCOMPARE(r, 0);
    auto *wb = qobject_cast<VYRItemContainer *>(w->findItem(QStringLiteral("/A/B")));
    QVERIFY(wb);
    QTest::qWait(30); // a later modification time than our own write
    VYRFile *two = wb->addEmptyFile();
    two->setName_imp(QStringLiteral("two"));
    two->setSize(100);
    QCOMPARE(w->save(), 0);

    v->indexFileChanged(QDir::toNativeSeparators(folder + QStringLiteral("/idx")));
    auto *b = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/A/B")));
    QVERIFY(b);
    QVERIFY(b->findItem(QStringLiteral("two")));
    QCOMPARE(b->getChildCount(), 2);
    QVERIFY(v->getDamagedIndexPaths().isEmpty());
    Q_UNUSED(old)
}

void TestHeartbeat::outsideChangeBearingOurTime_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::addColumn<QString>("time");
    for (unsigned version : {3u, 2u}) {
        for (const char *time : {"ours to the nanosecond", "the same second", "an hour older"})
            QTest::newRow(qPrintable(QStringLiteral("v%1, %2").arg(version).arg(QLatin1String(time))))
                << version << QString::fromLatin1(time);
    }
}

// Another program (a sync peer that keeps the times it copies) replaces a
// folder's index with a file that bears the time of this program's own
// write, or an older one: it is still a change, and the folder is reloaded.
void TestHeartbeat::outsideChangeBearingOurTime()
{
    QFETCH(unsigned, version);
    QFETCH(QString, time);
    const QString folder = tmp->path() + QStringLiteral("/V");
    VYRVault *v = createVault(root.get(), folder, QStringLiteral("V"), testKey(), 4, version);
    QVERIFY(v);
    VYRFolder *f = v->addFolder(QStringLiteral("F"));
    f->addFolder(QStringLiteral("one"));
    QCOMPARE(v->save(), 0);
    QThreadPool::globalInstance()->waitForDone();
    const QString index = f->getIndexFilePhysicalName(false);
    const qint64 ours = f->getIndexMark().file.modifiedNs;

    VYRFileSystem otherRoot;
    int r = -1;
    VYRVault *w = openVault(&otherRoot, folder, testKey(), &r);
    QCOMPARE(r, 0);
    auto *wf = qobject_cast<VYRItemContainer *>(w->findItem(QStringLiteral("/F")));
    QVERIFY(wf);
    wf->addFolder(QStringLiteral("two"));
    QCOMPARE(w->save(), 0);
    const qint64 second = qint64(1000000000);
    const qint64 theirs = time.startsWith(QLatin1String("ours")) ? ours
        : time.startsWith(QLatin1String("the same")) ? ours / second * second
                                                       : ours - 3600 * second;
    QVERIFY(setModifiedNs(index, theirs));

    // what the watch runs (no events in between: the real watch waits)
    v->indexChanged_imp(version >= 3 ? QFileInfo(index).absolutePath() : index);
    QCOMPARE(childNames(f), QStringList({QStringLiteral("one"), QStringLiteral("two")}));
    QVERIFY(v->getDamagedIndexPaths().isEmpty());
}

void TestHeartbeat::ownIndexReportedAnew_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::addColumn<bool>("scan");
    QTest::addColumn<bool>("newInode");
    QTest::addColumn<qint64>("shiftMs");
    const struct
    {
        unsigned version;
        bool scan;
        const char *how;
    } ways[] = {{3, true, "v3 folder scan"}, {3, false, "v3 file found again"}, {2, false, "v2 file watch"}};
    for (const auto &w : ways) {
        const QString how = QLatin1String(w.how);
        QTest::newRow(qPrintable(how + QStringLiteral(", a later time"))) << w.version << w.scan << false << qint64(2000);
        QTest::newRow(qPrintable(how + QStringLiteral(", an earlier time"))) << w.version << w.scan << false << qint64(-2000);
        QTest::newRow(qPrintable(how + QStringLiteral(", another inode"))) << w.version << w.scan << true << qint64(0);
        QTest::newRow(qPrintable(how + QStringLiteral(", another inode and time"))) << w.version << w.scan << true << qint64(1500);
    }
}

// The file system reports the index this program placed differently later
// than right after the write: another time (FUSE file systems and shares
// give the server's rounded time once their cache expires) or another inode
// (FAT numbers its inodes anew when it drops them from its cache). Its
// records are the program's own: no change, and the folder keeps what was
// changed in it since that save.
void TestHeartbeat::ownIndexReportedAnew()
{
    QFETCH(unsigned, version);
    QFETCH(bool, scan);
    QFETCH(bool, newInode);
    QFETCH(qint64, shiftMs);
    const QString folder = tmp->path() + QStringLiteral("/V");
    VYRVault *v = createVault(root.get(), folder, QStringLiteral("V"), testKey(), 4, version);
    QVERIFY(v);
    VYRVault::Timings t = fast();
    t.restMs = 1000000; // the change below stays unsaved
    t.missingMs = 1000000;
    v->setTimings(t);
    VYRFolder *f = v->addFolder(QStringLiteral("F"));
    f->addFolder(QStringLiteral("saved"));
    QCOMPARE(v->save(), 0);
    QThreadPool::globalInstance()->waitForDone();
    const QString index = f->getIndexFilePhysicalName(false);
    f->addFolder(QStringLiteral("unsaved"));

    const qint64 placed = f->getIndexMark().file.modifiedNs;
    if (newInode)
        QVERIFY(copyInPlace(index));
    QVERIFY(setModifiedNs(index, placed + shiftMs * 1000000));
    v->indexChanged_imp(scan ? QFileInfo(index).absolutePath() : index);
    QCOMPARE(childNames(f), QStringList({QStringLiteral("saved"), QStringLiteral("unsaved")}));
    QVERIFY(f->isModified());
    QVERIFY(v->getDamagedIndexPaths().isEmpty());
    // once more: the new report is known now and not read again
    const IndexMark known = f->getIndexMark();
    QVERIFY(known.file == FileIdentity::of(index));
    v->indexChanged_imp(scan ? QFileInfo(index).absolutePath() : index);
    QCOMPARE(childNames(f), QStringList({QStringLiteral("saved"), QStringLiteral("unsaved")}));
    QCOMPARE(v->save(), 0);
    QCOMPARE(storedNames(index, version).size(), 2);
}

void TestHeartbeat::failedSaveKeepsWhatItPlaced_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::addColumn<bool>("folders"); // else the first rename fails
    QTest::addColumn<QString>("watched"); // what the watch reports
    QTest::newRow("v2, folder flush refused, index.dat") << 2u << true << QStringLiteral("index.dat");
    QTest::newRow("v3, folder flush refused, idx") << 3u << true << QStringLiteral("idx");
    QTest::newRow("v3, rename refused, idx") << 3u << false << QStringLiteral("idx");
    QTest::newRow("v3, rename refused, folder index") << 3u << false << QStringLiteral("F");
}

// A save that fails after some of its indexes are in place (the folder's
// flush refused) or before (a rename refused) keeps its changes for the next
// save; the watch that reports the files it did put in place, or the old
// ones left, reloads nothing, and the changes made since stay too.
void TestHeartbeat::failedSaveKeepsWhatItPlaced()
{
    QFETCH(unsigned, version);
    QFETCH(bool, folders);
    QFETCH(QString, watched);
    const QString folder = tmp->path() + QStringLiteral("/V");
    VYRVault *v = createVault(root.get(), folder, QStringLiteral("V"), testKey(), 4, version);
    QVERIFY(v);
    VYRVault::Timings t = fast();
    t.restMs = 1000000; // saved here only
    t.missingMs = 1000000;
    v->setTimings(t);
    VYRFolder *f = v->addFolder(QStringLiteral("F"));
    QCOMPARE(v->save(), 0);
    QThreadPool::globalInstance()->waitForDone();
    v->addFolder(QStringLiteral("T1"));
    f->addFolder(QStringLiteral("f1"));
    FailingSteps steps(folders ? 0 : 1, folders);
    v->indexCommit().setSteps(&steps);
    QCOMPARE(v->save(), 1);
    v->indexCommit().setSteps(nullptr);
    v->addFolder(QStringLiteral("T2"));
    f->addFolder(QStringLiteral("f2"));

    const QString index = f->getIndexFilePhysicalName(false);
    const QString path = watched == QLatin1String("index.dat") ? v->getIndexFileName()
        : watched == QLatin1String("idx")                     ? QFileInfo(index).absolutePath()
                                                              : index;
    v->indexChanged_imp(path);
    QCOMPARE(childNames(v), QStringList({QStringLiteral("F"), QStringLiteral("T1"), QStringLiteral("T2")}));
    QCOMPARE(childNames(f), QStringList({QStringLiteral("f1"), QStringLiteral("f2")}));
    QVERIFY(v->isModified());
    QVERIFY(v->getDamagedIndexPaths().isEmpty());
    QCOMPARE(v->save(), 0);
}

void TestHeartbeat::ownSavesWhileTheWatchFires_data()
{
    QTest::addColumn<int>("failEvery");
    QTest::newRow("every rename succeeds") << 0;
    QTest::newRow("every 7th rename fails") << 7;
}

// Saves, each followed at once by the next change, while the index watch
// fires all the time and once more in the middle of each save; a save
// runs on this thread or in the background with the changes going on.
// No folder is ever reloaded: nothing added is lost, in memory or on disk.
void TestHeartbeat::ownSavesWhileTheWatchFires()
{
    QFETCH(int, failEvery);
    const QString folder = tmp->path() + QStringLiteral("/V");
    VYRVault *v = createVault(root.get(), folder, QStringLiteral("V"), testKey());
    QVERIFY(v);
    VYRVault::Timings t = fast();
    t.heartbeatMs = 2;
    t.restMs = 3;
    t.restartMs = 4;
    t.missingMs = 1000000;
    v->setTimings(t);
    QList<VYRFolder *> tops;
    for (int i = 0; i < 4; ++i)
        tops << v->addFolder(QStringLiteral("F%1").arg(i));
    QCOMPARE(v->save(), 0);
    QThreadPool::globalInstance()->waitForDone();
    const QString idx = QFileInfo(tops.first()->getIndexFilePhysicalName(false)).absolutePath();

    FailingSteps steps(failEvery);
    v->indexCommit().setSteps(&steps);
    QThreadPool watchPool;
    VYRVault::setSaveStepHook([&](VYRItem *) {
        QtConcurrent::run(&watchPool, [v, idx] { v->indexChanged_imp(idx); });
    });
    std::atomic<bool> stop{false};
    QFuture<void> watch = QtConcurrent::run(&watchPool, [&] {
        while (!stop.load()) {
            v->indexChanged_imp(idx);
            QThread::usleep(500);
        }
    });

    QMap<int, QStringList> expected;
    QRandomGenerator rng(40);
    QFuture<int> background;
    for (int n = 0; n < 300; ++n) {
        const int i = int(rng.bounded(4u));
        const QString name = QStringLiteral("n%1").arg(n);
        tops.at(i)->addFolder(name);
        expected[i] << name;
        switch (rng.bounded(3u)) {
        case 0:
            v->save();
            break;
        case 1:
            if (background.isFinished())
                background = QtConcurrent::run([v] { return v->save(); });
            break;
        default:
            QCoreApplication::processEvents(); // the heartbeat and the real watch
            break;
        }
    }
    background.waitForFinished();
    stop = true;
    watch.waitForFinished();
    watchPool.waitForDone();
    VYRVault::setSaveStepHook(VYRVault::SaveStepHook());
    QVERIFY(v->waitForSave(60000));
    v->indexCommit().setSteps(nullptr);

    for (int i = 0; i < 4; ++i) {
        QStringList names = expected.value(i);
        names.sort();
        QCOMPARE(childNames(tops.at(i)), names);
    }
    QVERIFY(v->getDamagedIndexPaths().isEmpty());
    QCOMPARE(v->save(), 0);
    VYRFileSystem other;
    int r = -1;
    VYRVault *w = openVault(&other, folder, testKey(), &r);
    QCOMPARE(r, 0);
    loadAll(w);
    for (int i = 0; i < 4; ++i) {
        auto *stored = qobject_cast<VYRItemContainer *>(w->findItem(QStringLiteral("/F%1").arg(i)));
        QVERIFY(stored);
        QCOMPARE(childNames(stored), childNames(tops.at(i)));
    }
}

void TestHeartbeat::vanishedIndexIsDamaged_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::addColumn<bool>("restored");
    QTest::newRow("v3 gone") << 3u << false;
    QTest::newRow("v3 back in time") << 3u << true;
    QTest::newRow("v2 gone") << 2u << false;
}

void TestHeartbeat::vanishedIndexIsDamaged()
{
    QFETCH(unsigned, version);
    QFETCH(bool, restored);
    const QString folder = tmp->path() + QStringLiteral("/V");
    VYRVault *v = createVault(root.get(), folder, QStringLiteral("V"), testKey(), 4, version);
    QVERIFY(v);
    VYRFolder *f = v->addFolder(QStringLiteral("F"));
    f->addEmptyFile();
    QCOMPARE(v->save(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!v->isModified() && !v->isSaving(), 5000);
    const QString index = f->getIndexFilePhysicalName(false);
    const QByteArray content = TestSupport::readFile(index);
    QSignalSpy damaged(v, &VYRVault::vaultDamaged);
    if (restored) {
        // Driven by hand, with no events between the steps, so that the time
        // this thread may lose under load never counts as time missing.
        QThreadPool::globalInstance()->waitForDone();
        VYRVault::Timings t = fast();
        t.missingMs = 1000000;
        v->setTimings(t);
        QVERIFY(QFile::remove(index));
        // what the watcher runs for the removal: the index is now missing
        v->indexChanged_imp(version >= 3 ? QFileInfo(index).absolutePath() : index);
        QVERIFY(TestSupport::writeFile(index, content));
        QVERIFY(FileUtils::setModificationTime(index, f->getIndexTime().addSecs(2)) == 0);
        v->heartbeat(); // the file is back: reloaded, no longer missing
        t.missingMs = 0;
        v->setTimings(t);
        v->heartbeat(); // anything still missing would be damaged now
        QCOMPARE(damaged.count(), 0);
        QVERIFY(v->getDamagedIndexPaths().isEmpty());
        QCOMPARE(f->getChildCount(), 1);
        QCOMPARE(f->getIndexTime(), FileUtils::getModificationTime(index));
        return;
    }
    QVERIFY(QFile::remove(index));
    QTRY_COMPARE_WITH_TIMEOUT(damaged.count(), 1, 10000);
    QCOMPARE(v->getDamagedIndexPaths(), QStringList{index});
    v->heartbeat(); // reported once
    v->heartbeat();
    QCOMPARE(damaged.count(), 1);
    // "Recover later": the folder leaves the tree in memory, the files stay
    v->dropDamagedContainers();
    QVERIFY(!v->findItem(QStringLiteral("/F")));
    QVERIFY(v->getDamagedIndexPaths().isEmpty());
}

// Locking unloads without saving: nothing unsaved is written afterwards,
// and "index.dat" keeps the last saved tree.
void TestHeartbeat::unloadedVaultIsNotSaved()
{
    const QString folder = tmp->path() + QStringLiteral("/V");
    VYRVault *v = createVault(root.get(), folder, QStringLiteral("V"), testKey());
    QVERIFY(v);
    v->addFolder(QStringLiteral("kept"));
    QCOMPARE(v->save(), 0);
    VYRVault::Timings t = fast();
    t.restMs = 1000000;
    v->setTimings(t);
    v->addFolder(QStringLiteral("unsaved"));
    v->unload();
    const QByteArray index = TestSupport::readFile(v->getIndexFileName());
    QTRY_VERIFY_WITH_TIMEOUT(v->msSinceLastSave() > 0, 5000);
    t.restMs = 0;
    v->setTimings(t);
    v->heartbeat(); // would start a save of a loaded vault now
    QVERIFY(!v->isSaving());
    QCOMPARE(TestSupport::readFile(v->getIndexFileName()), index);
    QCOMPARE(v->load(), 0);
    QVERIFY(v->findItem(QStringLiteral("/kept")));
    QVERIFY(!v->findItem(QStringLiteral("/unsaved")));
    QVERIFY(!v->isModified());
}

// A save that fails leaves the vault changed; the heartbeat tries again.
void TestHeartbeat::failedSaveIsRetried()
{
    const QString folder = tmp->path() + QStringLiteral("/V");
    VYRVault *v = createVault(root.get(), folder, QStringLiteral("V"), testKey());
    QVERIFY(v);
    VYRVault::Timings t = fast();
    t.restMs = 1000000;
    v->setTimings(t);
    VYRFolder *f = v->addFolder(QStringLiteral("F"));
    const QString index = f->getIndexFilePhysicalName(true);
    QVERIFY(QDir().mkpath(index + QStringLiteral("/blocker"))); // the index cannot be put there
    QTRY_VERIFY_WITH_TIMEOUT(v->msSinceLastSave() > 0, 5000);
    t.restMs = 0;
    v->setTimings(t);
    v->heartbeat(); // starts the save, which fails
    QVERIFY(v->isSaving());
    QVERIFY(v->waitForSave(60000));
    QVERIFY(v->isModified());
    QVERIFY(QDir(index).removeRecursively());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(index).isFile(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!v->isModified(), 10000);
}

// A save holds the vault's read lock from start to end; the heartbeat in the
// GUI thread must not wait for it when no index change needs following up.
void TestHeartbeat::heartbeatDoesNotWaitForASave()
{
    VYRVault *v = createVault(root.get(), tmp->path() + QStringLiteral("/V"), QStringLiteral("V"), testKey());
    QVERIFY(v);
    QTRY_VERIFY_WITH_TIMEOUT(!v->isModified(), 5000);
    std::atomic<bool> held{false}, heartbeatDone{false}, releasedByUs{false};
    QFuture<void> reader = QtConcurrent::run([&] {
        VYRItemTryLocker lock(v, false, 20000);
        held = true;
        QElapsedTimer t;
        t.start();
        while (!heartbeatDone && t.elapsed() < 15000)
            QThread::msleep(1);
        releasedByUs = heartbeatDone.load();
    });
    QTRY_VERIFY_WITH_TIMEOUT(held.load(), 5000);
    v->heartbeat();
    heartbeatDone = true;
    reader.waitForFinished();
    QVERIFY(releasedByUs.load());
}

QTEST_GUILESS_MAIN(TestHeartbeat)
#include "tst_heartbeat.moc"
