#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrlogging.h"
#include "vyrsearchindex.h"

#include <QFileInfo>
#include <QMultiHash>
#include <QPointer>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// The log lines written from here on.
class LogWatch
{
public:
    LogWatch() : m_start(QFileInfo(VYRLogger::logFileName()).size()) {}
    QString text() const { return QString::fromUtf8(readFile(VYRLogger::logFileName()).mid(int(m_start))); }
    int count(const QString &line) const { return text().count(line); }

private:
    qint64 m_start;
};

// A folder whose index load waits until the test lets it go: a build that
// reaches it stands still there, holding the index.
class GateFolder : public VYRFolder
{
public:
    GateFolder(VYRItemContainer *parent, const QString &name) : VYRFolder(parent, name) { setLoaded(false); }
    QSemaphore entered;
    QSemaphore open;

protected:
    int loadIndexLocked() override
    {
        entered.release();
        open.tryAcquire(1, 30000);
        setLoaded(true);
        return 0;
    }
};

// What the index must answer: a multi-map from every lower-cased name
// prefix to the items, filled in the order of the tree walk.
QMultiHash<QString, VYRItem *> referenceIndex(QList<VYRItem *> *all = nullptr)
{
    QMultiHash<QString, VYRItem *> ref;
    VYRFileSystem::instance()->visitContainers(
        [&](VYRItemContainer *c) {
            for (VYRItem *item : c->getChildren()) {
                const QString name = item->getName().toLower();
                for (int i = 1; i <= name.size(); ++i)
                    ref.insert(name.left(i), item);
                if (all)
                    all->append(item);
            }
        },
        nullptr);
    return ref;
}

VYRFile *addFileNamed(VYRItemContainer *c, const QString &name)
{
    VYRFile *f = c->addEmptyFile();
    f->setName_imp(name);
    return f;
}

// Runs a build on a thread of its own and returns once it raised the abort
// flag (it sets its thread's priority right after that).
std::unique_ptr<QThread> startOnThread(void (VYRSearchIndex::*op)())
{
    std::unique_ptr<QThread> t(QThread::create([op]() { (VYRSearchIndex::instance()->*op)(); }));
    t->start();
    return t;
}

} // namespace

class TestSearchIndex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyPrefixOfEveryItem_data();
    void everyPrefixOfEveryItem();
    void namesAndCase();
    void equalNamesEachOnce();
    void deletedAndReloadedItemsNeverDangle();
    void secondBuildStopsFirst();
    void truncateStopsBuild();
    void cancelKeepsWhatWasAdded();
    void clearEmpties();
    void buildWaitsForTheWriterOfAFolder();
    void folderDeletedBeforeTheBuildReachesIt();

private:
    VYRVault *makeVault(const QString &name);

    QTemporaryDir m_logDir;
    std::unique_ptr<TempFolder> m_tmp;
};

void TestSearchIndex::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    VYRLogger::setLogFileName(m_logDir.filePath(QStringLiteral("test.log")));
    VYRLogger::setLogLevel(VYRLogger::Debug);
    VYRLogger::enableFileLogging();
}

void TestSearchIndex::cleanup()
{
    VYRSearchIndex::instance()->clear();
    VYRFileSystem::instance()->clearChildren();
    m_tmp.reset();
}

VYRVault *TestSearchIndex::makeVault(const QString &name)
{
    if (!m_tmp)
        m_tmp.reset(new TempFolder);
    return VaultFixture::createVault(VYRFileSystem::instance(), m_tmp->filePath(name), name,
                                     VaultFixture::testKey());
}

void TestSearchIndex::everyPrefixOfEveryItem_data()
{
    QTest::addColumn<int>("folders");
    QTest::addColumn<QStringList>("extraNames");
    QTest::newRow("generated tree") << 12 << QStringList();
    // Large enough that small results are ordered otherwise than big ones.
    QTest::newRow("larger tree") << 400 << QStringList();
    QTest::newRow("unicode names") << 12 << QStringList{
        QStringLiteral("Éclair Recette.txt"), QStringLiteral("ÅNGSTRÖM data.csv"), QStringLiteral("Straße.pdf"),
        QStringLiteral("İstanbul.jpg"), QStringLiteral("ΣΊΣΥΦΟΣ.doc"), QStringLiteral("Σίσυφος.doc"),
        QString::fromUtf8("\xF0\x9F\x98\x80 party.png"), QStringLiteral("日本語のファイル.txt"),
        QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("ab"), QStringLiteral("AB.c")};
}

void TestSearchIndex::everyPrefixOfEveryItem()
{
    QFETCH(int, folders);
    QFETCH(QStringList, extraNames);
    VYRVault *a = makeVault(QStringLiteral("Alpha Vault"));
    VYRVault *b = makeVault(QStringLiteral("beta"));
    QVERIFY(a && b);
    VaultFixture::buildTree(a, folders, 4, 3);
    VaultFixture::buildTree(b, 8, 3, 9);
    VYRFolder *mixed = b->addFolder(QStringLiteral("Mixed Case FOLDER"));
    for (const QString &n : extraNames)
        addFileNamed(mixed, n);

    VYRSearchIndex *index = VYRSearchIndex::instance();
    index->rebuildSearchIndex();

    QList<VYRItem *> all;
    const QMultiHash<QString, VYRItem *> ref = referenceIndex(&all);
    QVERIFY(all.contains(a) && all.contains(b) && all.contains(mixed));
    int queries = 0;
    for (VYRItem *item : qAsConst(all)) {
        const QString name = item->getName();
        for (int i = 1; i <= name.size(); ++i) {
            const QString prefix = name.left(i);
            for (const QString &q : {prefix, prefix.toUpper(), prefix.toLower()}) {
                const QList<VYRItem *> found = index->search(q);
                if (q.toLower() == prefix.toLower() && !found.contains(item))
                    QFAIL(qPrintable(QStringLiteral("%1 not found by %2").arg(name, q)));
                // Same items, same order as the multi-map of every prefix.
                if (found != ref.values(q.toLower()))
                    QFAIL(qPrintable(QStringLiteral("results for %1 differ").arg(q)));
                ++queries;
            }
        }
    }
    QVERIFY(queries > 1000);
    // Texts that begin no name, or only the middle of one.
    for (const QString &q : {QStringLiteral("zzz"), QStringLiteral("older 1"), QStringLiteral("ile "),
                             QStringLiteral("Folder 1x"), QStringLiteral("\xFFFF")})
        QCOMPARE(index->search(q), ref.values(q.toLower()));
}

void TestSearchIndex::namesAndCase()
{
    VYRVault *v = makeVault(QStringLiteral("v"));
    QVERIFY(v);
    VYRFile *report = addFileNamed(v, QStringLiteral("Report.docx"));
    VYRFile *old = addFileNamed(v, QStringLiteral("report-old.txt"));
    VYRSearchIndex *index = VYRSearchIndex::instance();
    index->rebuildSearchIndex();

    // Most recently added first.
    QCOMPARE(index->search(QStringLiteral("REP")), (QList<VYRItem *>{old, report}));
    QCOMPARE(index->search(QStringLiteral("report.")), QList<VYRItem *>{report});
    QCOMPARE(index->search(QStringLiteral("REPORT.DOCX")), QList<VYRItem *>{report});
    QVERIFY(index->search(QStringLiteral("eport")).isEmpty());
    QVERIFY(index->search(QStringLiteral("report.docx ")).isEmpty());
    QVERIFY(index->search(QString()).isEmpty());
    QVERIFY(index->search(QStringLiteral("")).isEmpty());
    QCOMPARE(index->search(QStringLiteral("V")), QList<VYRItem *>{v});
}

void TestSearchIndex::equalNamesEachOnce()
{
    VYRVault *v = makeVault(QStringLiteral("v"));
    QVERIFY(v);
    VYRFolder *f1 = v->addFolder(QStringLiteral("one"));
    VYRFolder *f2 = v->addFolder(QStringLiteral("two"));
    VYRFile *x = addFileNamed(f1, QStringLiteral("Same.txt"));
    VYRFile *y = addFileNamed(f2, QStringLiteral("same.TXT"));
    VYRSearchIndex *index = VYRSearchIndex::instance();
    index->rebuildSearchIndex();
    const QList<VYRItem *> found = index->search(QStringLiteral("same.txt"));
    QCOMPARE(found.size(), 2);
    QCOMPARE(found.count(x), 1);
    QCOMPARE(found.count(y), 1);
    QCOMPARE(found, referenceIndex().values(QStringLiteral("same.txt")));
}

void TestSearchIndex::deletedAndReloadedItemsNeverDangle()
{
    VYRVault *v = makeVault(QStringLiteral("v"));
    QVERIFY(v);
    VaultFixture::buildTree(v, 6, 3, 5);
    VYRFolder *gone = v->addFolder(QStringLiteral("gone folder"));
    addFileNamed(gone, QStringLiteral("gone file.txt"));
    QCOMPARE(v->save(), 0);
    VYRSearchIndex *index = VYRSearchIndex::instance();
    index->rebuildSearchIndex();
    QCOMPARE(index->search(QStringLiteral("gone")).size(), 2);
    const int files = index->search(QStringLiteral("file")).size();
    QVERIFY(files > 10);

    // Deleted: left out, never handed on.
    v->deleteChild(QStringLiteral("gone folder"));
    QVERIFY(index->search(QStringLiteral("gone")).isEmpty());

    // Reloaded from the index files: every object of the tree is new.
    v->unload();
    QVERIFY(index->search(QStringLiteral("file")).isEmpty());
    QCOMPARE(v->load(), 0);
    VaultFixture::loadAll(v);
    QList<VYRItem *> live;
    referenceIndex(&live);
    const QSet<VYRItem *> alive(live.cbegin(), live.cend());
    for (VYRItem *i : index->search(QStringLiteral("f")))
        QVERIFY(alive.contains(i));

    index->rebuildSearchIndex();
    QCOMPARE(index->search(QStringLiteral("file")).size(), files);
    QCOMPARE(index->search(QStringLiteral("gone")).size(), 2); // the save still held it
}

void TestSearchIndex::secondBuildStopsFirst()
{
    VYRVault *v = makeVault(QStringLiteral("v"));
    QVERIFY(v);
    addFileNamed(v->addFolder(QStringLiteral("before")), QStringLiteral("early.txt"));
    auto *gate = new GateFolder(v, QStringLiteral("gate"));
    v->addChild(gate);
    VYRSearchIndex *index = VYRSearchIndex::instance();
    const LogWatch log;

    std::unique_ptr<QThread> first = startOnThread(&VYRSearchIndex::rebuildSearchIndex);
    QVERIFY(gate->entered.tryAcquire(1, 10000));
    // The GUI is not held up by the build: no result for the moment.
    QVERIFY(index->search(QStringLiteral("early")).isEmpty());
    VYRFile *late = addFileNamed(v, QStringLiteral("late.txt"));

    std::unique_ptr<QThread> second = startOnThread(&VYRSearchIndex::rebuildSearchIndex);
    QTRY_COMPARE(second->priority(), QThread::LowestPriority);
    gate->open.release();
    QVERIFY(first->wait(10000));
    QVERIFY(second->wait(10000));

    QCOMPARE(log.count(QStringLiteral("Search index rebuild started")), 2);
    QCOMPARE(log.count(QStringLiteral("Search index build terminated")), 1);
    QCOMPARE(log.count(QStringLiteral("Search index build complete. Keys: ")), 1);
    QVERIFY(log.text().indexOf(QStringLiteral("terminated")) < log.text().indexOf(QStringLiteral("complete")));
    QCOMPARE(index->search(QStringLiteral("LATE")), QList<VYRItem *>{late});
    QCOMPARE(index->search(QStringLiteral("early")).size(), 1);
    QCOMPARE(index->search(QStringLiteral("gate")), QList<VYRItem *>{gate});

    // The count of the complete build: one key per prefix of every name.
    int keys = 0;
    const QMultiHash<QString, VYRItem *> ref = referenceIndex();
    keys = ref.size();
    QVERIFY(log.text().contains(QStringLiteral("Search index build complete. Keys: %1").arg(keys)));
}

void TestSearchIndex::truncateStopsBuild()
{
    VYRVault *v = makeVault(QStringLiteral("v"));
    QVERIFY(v);
    addFileNamed(v->addFolder(QStringLiteral("before")), QStringLiteral("early.txt"));
    auto *gate = new GateFolder(v, QStringLiteral("gate"));
    v->addChild(gate);
    const LogWatch log;

    std::unique_ptr<QThread> build = startOnThread(&VYRSearchIndex::rebuildSearchIndex);
    QVERIFY(gate->entered.tryAcquire(1, 10000));
    std::unique_ptr<QThread> truncate = startOnThread(&VYRSearchIndex::truncateSearchIndex);
    QTRY_COMPARE(truncate->priority(), QThread::LowestPriority);
    gate->open.release();
    QVERIFY(build->wait(10000));
    QVERIFY(truncate->wait(10000));

    QCOMPARE(log.count(QStringLiteral("Search index build terminated")), 1);
    QCOMPARE(log.count(QStringLiteral("Search index build complete")), 0);
    VYRSearchIndex *index = VYRSearchIndex::instance();
    for (const QString &q : {QStringLiteral("e"), QStringLiteral("b"), QStringLiteral("v"), QStringLiteral("g")})
        QVERIFY(index->search(q).isEmpty());

    // A build after the truncation starts afresh.
    index->rebuildSearchIndex();
    QCOMPARE(index->search(QStringLiteral("early")).size(), 1);
}

void TestSearchIndex::cancelKeepsWhatWasAdded()
{
    VYRVault *v = makeVault(QStringLiteral("v"));
    QVERIFY(v);
    VYRFile *early = addFileNamed(v->addFolder(QStringLiteral("before")), QStringLiteral("early.txt"));
    auto *gate = new GateFolder(v, QStringLiteral("gate"));
    v->addChild(gate);
    addFileNamed(v->addFolder(QStringLiteral("after")), QStringLiteral("later.txt"));
    addFileNamed(v, QStringLiteral("top.txt"));
    const LogWatch log;

    std::unique_ptr<QThread> build = startOnThread(&VYRSearchIndex::rebuildSearchIndex);
    QVERIFY(gate->entered.tryAcquire(1, 10000));
    VYRSearchIndex::instance()->cancel();
    gate->open.release();
    QVERIFY(build->wait(10000));

    QCOMPARE(log.count(QStringLiteral("Search index build terminated")), 1);
    VYRSearchIndex *index = VYRSearchIndex::instance();
    // The folder visited before the stop is searchable, nothing after it.
    QCOMPARE(index->search(QStringLiteral("early")), QList<VYRItem *>{early});
    QVERIFY(index->search(QStringLiteral("later")).isEmpty());
    QVERIFY(index->search(QStringLiteral("top")).isEmpty());
    QVERIFY(index->search(QStringLiteral("v")).isEmpty());
}

void TestSearchIndex::clearEmpties()
{
    VYRVault *v = makeVault(QStringLiteral("v"));
    QVERIFY(v);
    VaultFixture::buildTree(v, 4, 4, 2);
    VYRSearchIndex *index = VYRSearchIndex::instance();
    index->rebuildSearchIndex();
    QVERIFY(!index->search(QStringLiteral("file")).isEmpty());
    index->clear();
    QVERIFY(index->search(QStringLiteral("file")).isEmpty());
    QVERIFY(index->search(QStringLiteral("v")).isEmpty());
    index->rebuildSearchIndex();
    QCOMPARE(index->search(QStringLiteral("file")).size(), 16);
}

// The GUI thread changes a folder's children while it holds the folder for
// writing (a sort on every refresh of the view replaces the list): a build
// reads that list only once the writer is done. Reading it meanwhile took a
// reference on a freed list, or kept a folder deleted under the lock.
void TestSearchIndex::buildWaitsForTheWriterOfAFolder()
{
    VYRVault *v = makeVault(QStringLiteral("v"));
    QVERIFY(v);
    addFileNamed(v->addFolder(QStringLiteral("doomed")), QStringLiteral("doomed file.txt"));
    VYRFolder *kept = v->addFolder(QStringLiteral("kept"));
    VYRFile *inner = addFileNamed(kept, QStringLiteral("inner.txt"));
    VYRSearchIndex *index = VYRSearchIndex::instance();
    std::unique_ptr<QThread> build;
    {
        const LogWatch log;
        VYRItemTryLocker writer(v, true);
        build = startOnThread(&VYRSearchIndex::rebuildSearchIndex);
        QTRY_VERIFY(log.text().contains(QStringLiteral("Search index rebuild started")));
        // time for the build to reach the vault
        QTest::qWait(50);
        QVERIFY(build->isRunning());
        v->deleteChild(QStringLiteral("doomed"));
        v->sortChildren(0, 1);
    }
    QVERIFY(build->wait(10000));
    QVERIFY(index->search(QStringLiteral("doomed")).isEmpty());
    QCOMPARE(index->search(QStringLiteral("inner")), QList<VYRItem *>{inner});
    QCOMPARE(index->search(QStringLiteral("kept")), QList<VYRItem *>{kept});
}

// The build reads a folder's list under its lock and goes on to the folders
// in it once the lock is released: one deleted in between is kept, out of
// the tree, until the build has ended, and then freed. The build went on
// in the freed folder.
void TestSearchIndex::folderDeletedBeforeTheBuildReachesIt()
{
    VYRVault *v = makeVault(QStringLiteral("v"));
    QVERIFY(v);
    auto *gate = new GateFolder(v, QStringLiteral("gate"));
    v->addChild(gate);
    VYRFolder *doomed = v->addFolder(QStringLiteral("doomed"));
    VYRFolder *inner = doomed->addFolder(QStringLiteral("inner"));
    addFileNamed(inner, QStringLiteral("deep.txt"));
    VYRFile *kept = addFileNamed(v->addFolder(QStringLiteral("kept")), QStringLiteral("kept file.txt"));
    QCOMPARE(v->save(), 0);
    const QPointer<VYRFolder> doomedGuard(doomed);
    const QPointer<VYRFolder> innerGuard(inner);

    std::unique_ptr<QThread> build = startOnThread(&VYRSearchIndex::rebuildSearchIndex);
    // the build holds the vault's list, "doomed" in it, and waits in "gate"
    QVERIFY(gate->entered.tryAcquire(1, 10000));
    QVERIFY(v->removeItem(QStringLiteral("doomed")));
    QVERIFY(!v->hasChild(QStringLiteral("doomed")));
    const bool keptForTheBuild = doomedGuard && innerGuard;
    gate->open.release();
    QVERIFY(build->wait(10000));
    QVERIFY(keptForTheBuild);

    // freed on this thread once the build has ended
    QTRY_VERIFY(!doomedGuard);
    QVERIFY(!innerGuard);
    VYRSearchIndex *index = VYRSearchIndex::instance();
    QCOMPARE(index->search(QStringLiteral("kept file")), QList<VYRItem *>{kept});
    QVERIFY(index->search(QStringLiteral("doomed")).isEmpty());
    QVERIFY(index->search(QStringLiteral("deep")).isEmpty());
    // deleted with its files: the next save drops its index
    QCOMPARE(v->save(), 0);
    QVERIFY(!v->hasChild(QStringLiteral("doomed")));
}

QTEST_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
