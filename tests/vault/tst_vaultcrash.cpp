#include "crashcontent.h"
#include "fileutils.h"
#include "jobdriver.h"
#include "orphansweep.h"
#include "testsupport.h"
#include "vaultfixture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QtTest>

using namespace VaultFixture;

namespace {
void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

// The helper's fork server (one program start for all kills), with the
// lines of the server and of its child on one output.
class ForkServer
{
public:
    ~ForkServer()
    {
        m_process.closeWriteChannel(); // the server ends at the end of its input
        m_process.waitForFinished();
    }
    bool start(const QString &folder, const QString &scratch)
    {
        m_errors = scratch + QStringLiteral("/child.log");
        m_process.start(QStringLiteral(VYR_CRASH_HELPER), {folder, QStringLiteral("mixed"), scratch});
        return m_process.waitForStarted();
    }
    void write(const QString &line) { m_process.write(line.toLatin1() + '\n'); }
    // The next line of the server or the child; the child's log lines (on
    // the same output) are kept aside. Empty when none came within a
    // minute (a bound only: the steps take milliseconds).
    QByteArray line()
    {
        for (;;) {
            QElapsedTimer bound;
            bound.start();
            while (!m_process.canReadLine() && m_process.state() == QProcess::Running && bound.elapsed() < 60000)
                m_process.waitForReadyRead(1000);
            if (!m_process.canReadLine())
                return QByteArray();
            const QByteArray line = m_process.readLine().trimmed();
            for (const char *word : {"child ", "ended ", "exit ", "ready ", "op ", "saved ", "rested ", "started "}) {
                if (line.startsWith(word))
                    return line;
            }
            m_log.append(line);
            if (m_log.size() > 40)
                m_log.removeFirst();
        }
    }
    static bool isStep(const QByteArray &line)
    {
        return line.startsWith("op ") || line.startsWith("saved ") || line.startsWith("rested ")
            || line.startsWith("started ");
    }
    QString failure(int round, const QByteArray &line) const
    {
        return QStringLiteral("round %1: the child said \"%2\"; its log:\n%3\n%4")
            .arg(round)
            .arg(QString::fromLatin1(line), QString::fromLocal8Bit(m_log.join('\n')),
                 QString::fromLocal8Bit(TestSupport::readFile(m_errors).right(2000)));
    }

private:
    QProcess m_process;
    QList<QByteArray> m_log;
    QString m_errors;
};

// A vault of three folders with three files each, added through the job.
bool makeMixedVault(const QString &folder, const QString &scratch)
{
    if (!QDir().mkpath(scratch))
        return false;
    VYRVault *v = createVault(VYRFileSystem::instance(), folder, QStringLiteral("V"), testKey());
    if (!v)
        return false;
    VYRCryptoThread job;
    bool ok = true;
    for (int j = 0; j < 3; ++j) {
        v->addFolder(QStringLiteral("D%1").arg(j));
        for (int k = 0; k < 3; ++k) {
            const quint32 seed = quint32(1000 + 10 * j + k);
            const QString source = scratch + QStringLiteral("/s%1").arg(seed);
            ok = ok && TestSupport::writeFile(source, CrashContent::make(seed, seed * 7 % 2500))
                 && JobDriver::addFile(job, source, QStringLiteral("V/D%1").arg(j)) == 0;
        }
    }
    job.endJob();
    ok = ok && v->save() == 0;
    VYRFileSystem::instance()->clearChildren();
    QThreadPool::globalInstance()->waitForDone();
    return ok;
}

// One round of the mixed-changes child: started, killed after a number of
// its steps (set in *steps) and a short delay. Empty, or what went wrong.
QString killRound(ForkServer &server, QRandomGenerator &rng, int round, int *steps)
{
    server.write(QStringLiteral("round %1").arg(round));
    // One kill in ten lands in the start and the load, the others after
    // a number of the child's steps (a change, a save, a lazy save),
    // most of them a little later, inside the next step.
    const bool early = round % 10 == 9;
    *steps = early ? -1 : int(rng.bounded(16u));
    const unsigned delayUs = early ? rng.bounded(30000u) : rng.bounded(4u) == 0 ? 0 : rng.bounded(3000u);
    int seen = 0;
    bool started = false;
    QByteArray line;
    while (!started || seen < *steps) {
        line = server.line();
        if (line.isEmpty() || line.startsWith("exit "))
            return server.failure(round, line);
        started |= line.startsWith("child ");
        seen += ForkServer::isStep(line);
    }
    QThread::usleep(delayUs);
    server.write(QStringLiteral("kill"));
    do {
        line = server.line();
    } while (!line.isEmpty() && !line.startsWith("ended ") && !line.startsWith("exit "));
    return line == "ended 9" ? QString() : server.failure(round, line);
}

// The data files of the vault at folder that no item of it names.
QStringList unusedDataFiles(const QString &folder)
{
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *v = root->addVault(QStringLiteral("V"), folder, 4, testKey());
    QSet<QString> named;
    if (!v->readVaultVersion() && v->load() == 0) {
        QList<VYRItemContainer *> folders;
        QList<VYRFile *> files;
        CrashContent::collect(v, &folders, &files);
        for (VYRItemContainer *c : qAsConst(folders))
            named.insert(FileUtils::uuidToHex(c->getId()));
        for (VYRFile *f : qAsConst(files))
            named.insert(FileUtils::uuidToHex(f->getId()));
    }
    root->clearChildren();
    QThreadPool::globalInstance()->waitForDone();
    QStringList unused;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        const QString bucket = fi.dir().dirName();
        if (fi.dir().absolutePath() != QDir(folder).absolutePath() + QLatin1Char('/') + bucket)
            continue;
        if (OrphanSweep::isDataFileName(bucket, fi.fileName()) && !named.contains(fi.fileName()))
            unused << bucket + QLatin1Char('/') + fi.fileName();
    }
    return unused;
}

// Loads the vault at folder as "V" below the file-system root and extracts
// every file it lists. Each problem found is a line that starts with its kind.
QStringList checkVault(const QString &folder, const QString &scratch)
{
    QStringList problems;
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *v = root->addVault(QStringLiteral("V"), folder, 4, testKey());
    int r = -1;
    try {
        r = v->readVaultVersion() ? -1 : v->load();
    } catch (const VYRException &e) {
        problems << QStringLiteral("load: %1").arg(e.message());
    }
    if (r != 0)
        problems << QStringLiteral("load: the vault loads with %1").arg(r);
    QList<VYRItemContainer *> folders;
    QList<VYRFile *> files;
    QStringList damaged;
    if (r == 0)
        CrashContent::collect(v, &folders, &files, &damaged);
    damaged += v->getDamagedIndexPaths();
    for (const QString &d : qAsConst(damaged))
        problems << QStringLiteral("damaged: ") + d;

    // Data files are named by id: an id listed twice shares one data file.
    QHash<QUuid, QString> ids;
    QList<VYRItem *> items(folders.begin(), folders.end());
    for (VYRFile *f : qAsConst(files))
        items << f;
    for (VYRItem *i : qAsConst(items)) {
        const QString path = i->getFullPath();
        if (ids.contains(i->getId()))
            problems << QStringLiteral("duplicate: %1 and %2").arg(ids.value(i->getId()), path);
        ids.insert(i->getId(), path);
    }

    VYRCryptoThread job;
    const QString out = scratch + QStringLiteral("/extracted");
    for (VYRFile *f : qAsConst(files)) {
        QFile::remove(out);
        const QString path = f->getFullPath();
        const int result = JobDriver::extract(job, path, out);
        const QByteArray content = TestSupport::readFile(out);
        QString why = result != 0 ? QStringLiteral("extraction gives %1").arg(result) : CrashContent::check(content);
        if (why.isEmpty() && content.size() != f->getSize())
            why = QStringLiteral("%1 bytes where %2 are listed").arg(content.size()).arg(f->getSize());
        if (!why.isEmpty())
            problems << QStringLiteral("data: %1: %2").arg(path, why);
    }
    job.endJob();

    // what the vault's own writes leave behind while they run
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        if (name.contains(QLatin1String(".tmp")))
            problems << QStringLiteral("leftover: ") + it.filePath().mid(folder.size() + 1);
    }
    root->clearChildren();
    QThreadPool::globalInstance()->waitForDone();
    return problems;
}
} // namespace

// A child process that saves a vault in a loop is killed at random moments;
// after every kill the vault loads, each folder holds an unbroken run of the
// items added to it (the old or the new state of every index file, never a
// torn one), and every item's data file is there.
class TestVaultCrash : public QObject
{
    Q_OBJECT
private slots:
    void killWhileSaving();
    void killDuringMixedChanges();
    void sweepAfterKillsLeavesNoUnusedData();
    void interruptedMoveIsFinishedAtLoad_data();
    void interruptedMoveIsFinishedAtLoad();
    void foreignJournalIsIgnored_data();
    void foreignJournalIsIgnored();
    void moveDuringSaveIsWholeOnDisk_data();
    void moveDuringSaveIsWholeOnDisk();
    void copyIsListedOnlyWithItsData();
    void replacedFileIsWholeOnDisk_data();
    void replacedFileIsWholeOnDisk();
};

namespace {
const QString journalName = QStringLiteral(".pending-indexes");

QByteArray journal(const QList<QPair<QString, QString>> &pairs)
{
    QByteArray out("VYR pending indexes 1\n");
    for (const auto &p : pairs)
        out += p.first.toUtf8() + '\t' + p.second.toUtf8() + '\n';
    return out;
}

// The files of a vault folder, relative, with their contents.
QMap<QString, QByteArray> vaultFiles(const QString &folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        out.insert(p.mid(folder.size() + 1), TestSupport::readFile(p));
    }
    return out;
}

// Where the item name is after a load: the folders that list it (vault
// paths without the first slash), with a line for each folder that does not load.
QStringList holdersOf(const QString &folder, const QString &name, QStringList *damaged)
{
    VYRFileSystem root;
    int r = -1;
    QStringList holders;
    try {
        VYRVault *v = openVault(&root, folder, testKey(), &r);
        if (r != 0)
            return {QStringLiteral("load %1").arg(r)};
        QList<VYRItemContainer *> folders;
        QList<VYRFile *> files;
        QStringList problems;
        CrashContent::collect(v, &folders, &files, &problems);
        QList<VYRItem *> items(folders.begin(), folders.end());
        for (VYRFile *f : qAsConst(files))
            items << f;
        for (VYRItem *i : qAsConst(items)) {
            if (i->getName() == name)
                holders << i->getParent()->getVaultPath().mid(1);
        }
        holders += problems;
        *damaged = v->getDamagedIndexPaths();
    } catch (const VYRException &e) {
        holders << QStringLiteral("load throws: ") + e.message();
    }
    QThreadPool::globalInstance()->waitForDone();
    return holders;
}

// One save, with step called after each item of the top level.
int saveWithStep(VYRVault *v, const VYRVault::SaveStepHook &step)
{
    VYRVault::setSaveStepHook(step);
    const int r = v->save();
    VYRVault::setSaveStepHook(nullptr);
    return r;
}
} // namespace

void TestVaultCrash::killWhileSaving()
{
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    {
        VYRFileSystem root;
        VYRVault *v = createVault(&root, folder, QStringLiteral("Crash"), testKey());
        QVERIFY(v);
        for (int j = 0; j < 5; ++j)
            v->addFolder(QStringLiteral("F%1").arg(j));
        QCOMPARE(v->save(), 0);
        QThreadPool::globalInstance()->waitForDone();
    }
    QRandomGenerator rng(20261215);
    int highest = -1;
    for (int round = 0; round < 30; ++round) {
        QProcess child;
        child.start(QStringLiteral(VYR_CRASH_HELPER), {folder});
        QVERIFY(child.waitForStarted());
        // every fifth kill lands during start-up and loading, the others
        // during the saves: timed from the child's first save after its
        // "ready", so that a slow build or a loaded machine still gets there
        // and every such round adds at least one item
        if (round % 5 == 4) {
            QTest::qSleep(int(rng.bounded(40)));
        } else {
            QElapsedTimer wait;
            wait.start();
            bool saved = false;
            while (!saved && wait.elapsed() < 30000) {
                if (!child.canReadLine() && !child.waitForReadyRead(100))
                    continue;
                while (child.canReadLine())
                    saved |= child.readLine().startsWith("saved ");
            }
            QVERIFY2(saved, "the child saved nothing within 30 s");
            QTest::qSleep(int(1 + rng.bounded(150)));
        }
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("exit code %1").arg(child.exitCode())));

        VYRFileSystem root;
        int r = -1;
        VYRVault *v = openVault(&root, folder, testKey(), &r);
        QCOMPARE(r, 0);
        int count = 0;
        for (int j = 0; j < 5; ++j) {
            auto *f = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/F%1").arg(j)));
            QVERIFY(f);
            QCOMPARE(f->load(), 0);
            const QList<VYRItem *> items = f->getChildren();
            for (int k = 0; k < items.size(); ++k) {
                VYRItem *item = items.at(k);
                QCOMPARE(item->getName(), QStringLiteral("f%1").arg(j + 5 * k));
                const QString data = static_cast<VYRFile *>(item)->getFullPhysicalFileName_imp();
                QVERIFY2(QFileInfo(data).size() == item->getSize() && item->getSize() > 0, qPrintable(data));
                highest = qMax(highest, j + 5 * k);
            }
            count += items.size();
        }
        // the folders' runs are the old or the new state of one sequence
        QVERIFY2(count == highest + 1, qPrintable(QStringLiteral("%1 %2").arg(count).arg(highest)));
        QThreadPool::globalInstance()->waitForDone();
    }
    qInfo("%d items saved across 30 kills", highest + 1);
    QVERIFY2(highest >= 10, qPrintable(QString::number(highest))); // the saves made progress
}

// The child changes a vault as the window does (adds through the job,
// removals of files and folders, renames, moves, explicit and lazy saves)
// and is killed at points taken from a fixed seed: a number of steps, then
// a short delay. After every kill the vault loads whole, lists no id twice,
// every listed file extracts to the contents it was added with, and no
// temporary file of the vault's writes is left after the load.
void TestVaultCrash::killDuringMixedChanges()
{
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    const QString scratch = tmp.path() + QStringLiteral("/pc");
    const QString pristine = tmp.path() + QStringLiteral("/pristine");
    QVERIFY(makeMixedVault(folder, scratch));
    QCOMPARE(checkVault(folder, scratch), QStringList());
    copyTree(folder, pristine);

    // VYR_KILL_ROUNDS: more kills for a longer run by hand, fewer for the
    // stress run, which repeats the test under load
    const int rounds = qEnvironmentVariableIsSet("VYR_KILL_ROUNDS")
        ? qMax(1, qEnvironmentVariableIntValue("VYR_KILL_ROUNDS"))
        : 250;
    QRandomGenerator rng(20261216);
    QStringList faults;
    QMap<QString, int> kinds;
    int faultyRounds = 0;
    ForkServer server;
    QVERIFY(server.start(folder, scratch));
    for (int round = 0; round < rounds; ++round) {
        int steps = 0;
        const QString failed = killRound(server, rng, round, &steps);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        const QStringList problems = checkVault(folder, scratch);
        if (problems.isEmpty())
            continue;
        ++faultyRounds;
        QSet<QString> seenKinds;
        for (const QString &p : problems)
            seenKinds.insert(p.section(QLatin1Char(':'), 0, 0));
        for (const QString &k : qAsConst(seenKinds))
            ++kinds[k];
        faults << QStringLiteral("kill %1 (after %2 steps): %3").arg(round).arg(steps).arg(problems.mid(0, 3).join(QLatin1String("; ")));
        // the next rounds start again from a sound vault
        QVERIFY(QDir(folder).removeRecursively());
        copyTree(pristine, folder);
    }
    QStringList summary;
    for (auto it = kinds.constBegin(); it != kinds.constEnd(); ++it)
        summary << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("faults after %1 of %2 kills (%3):\n%4")
                                              .arg(faultyRounds)
                                              .arg(rounds)
                                              .arg(summary.join(QLatin1String(", ")), faults.mid(0, 20).join(QLatin1Char('\n')))));
}

// Kills in the middle of adds, removals and saves leave data files that no
// index names; the sweep after the next load removes every one of them and
// nothing that a listed item needs.
void TestVaultCrash::sweepAfterKillsLeavesNoUnusedData()
{
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    const QString scratch = tmp.path() + QStringLiteral("/pc");
    QVERIFY(makeMixedVault(folder, scratch));
    QRandomGenerator rng(20261217);
    ForkServer server;
    QVERIFY(server.start(folder, scratch));
    QStringList unused;
    int rounds = 0;
    // rounds of kills until some are left (a bound only: most rounds leave some)
    while (unused.isEmpty() && rounds < 200) {
        for (int i = 0; i < 10; ++i, ++rounds) {
            int steps = 0;
            const QString failed = killRound(server, rng, rounds, &steps);
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
        }
        unused = unusedDataFiles(folder);
    }
    QVERIFY2(!unused.isEmpty(), "the kills left no unused data file");
    qInfo("%lld data files unused after %d kills", qint64(unused.size()), rounds);

    VYRVault *v = VYRFileSystem::instance()->addVault(QStringLiteral("V"), folder, 4, testKey());
    QVERIFY(!v->readVaultVersion());
    QCOMPARE(v->load(), 0);
    QCOMPARE(OrphanSweep::run(v), unused.size());
    VYRFileSystem::instance()->clearChildren();
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(unusedDataFiles(folder), QStringList());
    QCOMPARE(checkVault(folder, scratch), QStringList());
}

// A save killed between the renames of a move: the journal it left puts the
// rest in place at the next load, whichever index was still pending.
void TestVaultCrash::interruptedMoveIsFinishedAtLoad_data()
{
    QTest::addColumn<QString>("pending");
    QTest::newRow("source pending") << QStringLiteral("A"); // without the journal: in both
    QTest::newRow("target pending") << QStringLiteral("B"); // without the journal: in neither
    QTest::newRow("both pending") << QString();
}

void TestVaultCrash::interruptedMoveIsFinishedAtLoad()
{
    QFETCH(QString, pending);
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    QMap<QString, QByteArray> before, after;
    QHash<QString, QString> indexOf;
    {
        VYRFileSystem root;
        VYRVault *v = createVault(&root, folder, QStringLiteral("Crash"), testKey());
        QVERIFY(v);
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")})
            indexOf.insert(name, QStringLiteral("idx/") + FileUtils::uuidToHex(v->addFolder(name)->getId()));
        qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/A")))->addFolder(QStringLiteral("M"));
        QCOMPARE(v->save(), 0);
        before = vaultFiles(folder);
        QVERIFY(root.moveItem(QStringLiteral("Crash/A/M"), QStringLiteral("Crash/B")));
        QCOMPARE(v->save(), 0);
        after = vaultFiles(folder);
        QThreadPool::globalInstance()->waitForDone();
    }
    QVERIFY(!after.contains(journalName)); // removed once the save is durable
    QVERIFY(before.value(indexOf.value("A")) != after.value(indexOf.value("A")));
    QVERIFY(before.value(indexOf.value("B")) != after.value(indexOf.value("B")));

    // The state of a kill after the journal: the pending indexes still
    // under their temporary names, the old files in place.
    QList<QPair<QString, QString>> pairs;
    const QString hex[] = {QStringLiteral("0123456789ab"), QStringLiteral("ba9876543210")};
    int n = 0;
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
        const QString target = indexOf.value(name);
        const QString temporary =
            QStringLiteral("idx/.") + target.mid(4) + QStringLiteral(".tmp-") + hex[n++];
        pairs.append({temporary, target});
        if (!pending.isEmpty() && pending != name)
            continue; // renamed before the kill
        QVERIFY(QFile::rename(folder + QLatin1Char('/') + target, folder + QLatin1Char('/') + temporary));
        QVERIFY(TestSupport::writeFile(folder + QLatin1Char('/') + target, before.value(target)));
    }
    QVERIFY(TestSupport::writeFile(folder + QLatin1Char('/') + journalName, journal(pairs)));

    QStringList damaged;
    QCOMPARE(holdersOf(folder, QStringLiteral("M"), &damaged), QStringList{QStringLiteral("B")});
    QCOMPARE(damaged, QStringList());
    QCOMPARE(vaultFiles(folder), after); // every index the save wrote, no journal, no temporary
}

// A journal is followed only when it names the program's own temporaries of
// the vault's index files, beside them; anything else is ignored and
// removed, and nothing it names is touched.
void TestVaultCrash::foreignJournalIsIgnored_data()
{
    QTest::addColumn<QByteArray>("content");
    const QString tmp = QStringLiteral(".tmp-0123456789ab");
    QTest::newRow("outside") << journal({{QStringLiteral("../out/.victim") + tmp, QStringLiteral("../out/victim")}});
    QTest::newRow("absolute") << journal({{QStringLiteral("%OUT%/.victim") + tmp, QStringLiteral("%OUT%/victim")}});
    QTest::newRow("through ..") << journal({{QStringLiteral("idx/../../out/.victim") + tmp,
                                             QStringLiteral("idx/../../out/victim")}});
    QTest::newRow("not an index") << journal({{QStringLiteral(".keychain.dat") + tmp, QStringLiteral("keychain.dat")}});
    QTest::newRow("not a temporary") << journal({{QStringLiteral("keychain.dat"), QStringLiteral("index.dat")}});
    QTest::newRow("another target's temporary")
        << journal({{QStringLiteral(".keychain.dat") + tmp, QStringLiteral("index.dat")}});
    QTest::newRow("temporary in another folder")
        << journal({{QStringLiteral("idx/.index.dat") + tmp, QStringLiteral("index.dat")}});
    QTest::newRow("one good pair, one bad")
        << journal({{QStringLiteral(".index.dat") + tmp, QStringLiteral("index.dat")},
                    {QStringLiteral("../out/.victim") + tmp, QStringLiteral("../out/victim")}});
    QTest::newRow("no header") << QByteArray(".index.dat.tmp-0123456789ab\tindex.dat\n");
    QTest::newRow("no line end") << journal({}) + ".index.dat.tmp-0123456789ab\tindex.dat";
    QTest::newRow("garbage") << QByteArray("\x01\x02\xff\n\t\t\n");
}

void TestVaultCrash::foreignJournalIsIgnored()
{
    QFETCH(QByteArray, content);
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    const QString out = tmp.path() + QStringLiteral("/out");
    {
        VYRFileSystem root;
        VYRVault *v = createVault(&root, folder, QStringLiteral("Crash"), testKey());
        QVERIFY(v);
        v->addFolder(QStringLiteral("A"))->addFolder(QStringLiteral("M"));
        v->addFolder(QStringLiteral("B"));
        QCOMPARE(v->save(), 0);
        QThreadPool::globalInstance()->waitForDone();
    }
    const QMap<QString, QByteArray> saved = vaultFiles(folder);
    // what the journal names, outside the vault and in it
    const QString suffix = QStringLiteral(".tmp-0123456789ab");
    QVERIFY(TestSupport::writeFile(out + QStringLiteral("/victim"), "victim"));
    QVERIFY(TestSupport::writeFile(out + QStringLiteral("/.victim") + suffix, "planted"));
    QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/.index.dat") + suffix, "planted"));
    const QMap<QString, QByteArray> outside = vaultFiles(out);
    content.replace("%OUT%", QFile::encodeName(out));
    QVERIFY(TestSupport::writeFile(folder + QLatin1Char('/') + journalName, content));

    QStringList damaged;
    QCOMPARE(holdersOf(folder, QStringLiteral("M"), &damaged), QStringList{QStringLiteral("A")});
    QCOMPARE(damaged, QStringList());
    QCOMPARE(vaultFiles(out), outside);
    // the journal and the planted temporary are gone, the rest as saved
    QCOMPARE(vaultFiles(folder), saved);
}

// A save writes the folder indexes one after the other. A move that came
// between two of them would be half in the save: the item in both folders
// (a repeated id, so the second one is damaged) or in neither, and a crash
// before the next save keeps that. The move waits for the save instead, so
// the save holds the state before it and the next one the state after.
void TestVaultCrash::moveDuringSaveIsWholeOnDisk_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("target");
    // "A" is written first: moved out of it, the item was in both; moved
    // into it, in neither
    QTest::newRow("file, out of the first folder") << QStringLiteral("A/f") << QStringLiteral("B");
    QTest::newRow("folder, out of the first folder") << QStringLiteral("A/M") << QStringLiteral("B");
    QTest::newRow("file, into the first folder") << QStringLiteral("B/g") << QStringLiteral("A");
    QTest::newRow("folder, into a folder of the first") << QStringLiteral("B/N") << QStringLiteral("A/S");
}

void TestVaultCrash::moveDuringSaveIsWholeOnDisk()
{
    QFETCH(QString, item);
    QFETCH(QString, target);
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    const QString name = item.section(QLatin1Char('/'), 1);
    const QString from = item.section(QLatin1Char('/'), 0, 0);
    VYRFileSystem root;
    VYRVault *v = createVault(&root, folder, QStringLiteral("Crash"), testKey());
    QVERIFY(v);
    VYRItemContainer *a = v->addFolder(QStringLiteral("A"));
    VYRItemContainer *b = v->addFolder(QStringLiteral("B"));
    a->addEmptyFile()->setName_imp(QStringLiteral("f"));
    a->addFolder(QStringLiteral("M"))->addFolder(QStringLiteral("inner"));
    a->addFolder(QStringLiteral("S"));
    b->addEmptyFile()->setName_imp(QStringLiteral("g"));
    b->addFolder(QStringLiteral("N"));
    QCOMPARE(v->save(), 0);

    // the move starts once "A" is written; the bound is only how long it
    // is given to come in between (it cannot while the move waits)
    bool moved = false;
    std::unique_ptr<QThread> mover(QThread::create([&] {
        moved = root.moveItem(QStringLiteral("Crash/") + item, QStringLiteral("Crash/") + target);
    }));
    a->setModified();
    b->setModified();
    const int saved = saveWithStep(v, [&](VYRItem *written) {
        if (written == a) {
            mover->start();
            mover->wait(500);
        }
    });
    QVERIFY(mover->wait(30000));
    QCOMPARE(saved, 0);
    QVERIFY(moved);

    QStringList damaged;
    QCOMPARE(holdersOf(folder, name, &damaged).join(QLatin1String("; ")), from); // the state before the move
    QCOMPARE(damaged, QStringList());
    QCOMPARE(v->save(), 0);
    QCOMPARE(holdersOf(folder, name, &damaged).join(QLatin1String("; ")), target); // and after it
    QCOMPARE(damaged, QStringList());
    QThreadPool::globalInstance()->waitForDone();
}

// A copy gets its item before its data file is written: a save made while
// it is copied must not list it, or a crash then leaves it listed without data.
void TestVaultCrash::copyIsListedOnlyWithItsData()
{
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    const QString source = tmp.path() + QStringLiteral("/big");
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *v = createVault(root, folder, QStringLiteral("C"), testKey());
    QVERIFY(v);
    VYRItemContainer *a = v->addFolder(QStringLiteral("A"));
    VYRItemContainer *b = v->addFolder(QStringLiteral("B"));
    QVERIFY(TestSupport::writeFile(source, CrashContent::make(7, 16 << 20)));
    {
        VYRCryptoThread job;
        QCOMPARE(JobDriver::addFile(job, source, QStringLiteral("C/A")), 0);
        job.endJob();
    }
    QCOMPARE(v->save(), 0);

    // The save goes on to "B" once the copy has its item there (the bound
    // is only a bound): its data is still being written then, or complete.
    bool copied = false;
    std::unique_ptr<QThread> copier(QThread::create(
        [&] { copied = root->copyItem(QStringLiteral("C/A/big"), QStringLiteral("C/B")); }));
    b->setModified();
    const int saved = saveWithStep(v, [&](VYRItem *written) {
        if (written != a)
            return;
        copier->start();
        QElapsedTimer bound;
        bound.start();
        while (b->getChildCount() == 0 && bound.elapsed() < 30000)
            QThread::yieldCurrentThread();
    });
    QVERIFY(copier->wait(60000));
    QCOMPARE(saved, 0);
    QVERIFY(copied);

    // every file listed on the disk has its whole data file
    auto listedFiles = [&](QStringList *problems) {
        QStringList listed;
        VYRFileSystem fresh;
        int r = -1;
        VYRVault *onDisk = openVault(&fresh, folder, testKey(), &r);
        if (r != 0) {
            *problems << QStringLiteral("load %1").arg(r);
            return listed;
        }
        QList<VYRItemContainer *> folders;
        QList<VYRFile *> files;
        CrashContent::collect(onDisk, &folders, &files, problems);
        for (VYRFile *f : qAsConst(files)) {
            listed << f->getVaultPath();
            const QFileInfo data(f->getFullPhysicalFileName_imp());
            if (!data.isFile() || data.size() != f->getSizeOnDisk() || f->getSize() != QFileInfo(source).size())
                *problems << QStringLiteral("%1: %2 bytes of data where %3 are listed")
                                 .arg(f->getVaultPath()).arg(data.size()).arg(f->getSizeOnDisk());
        }
        QThreadPool::globalInstance()->waitForDone();
        return listed;
    };
    QStringList problems;
    const QStringList listed = listedFiles(&problems);
    QCOMPARE(problems.join(QLatin1Char('\n')), QString());
    QCOMPARE(listed.value(0), QStringLiteral("/A/big")); // and the copy only if it was complete
    QCOMPARE(v->save(), 0);
    QCOMPARE(listedFiles(&problems), (QStringList{QStringLiteral("/A/big"), QStringLiteral("/B/big")}));
    QCOMPARE(problems.join(QLatin1Char('\n')), QString());
    root->clearChildren();
    QThreadPool::globalInstance()->waitForDone();
}

namespace {
// The file at path as a fresh load of the vault folder lists it: its
// contents, extracted to out, and what does not match its record.
QString listedOnDisk(const QString &folder, const QString &path, const QString &out, QByteArray *content)
{
    VYRFileSystem fresh;
    int r = -1;
    VYRVault *v = openVault(&fresh, folder, testKey(), &r);
    if (r != 0)
        return QStringLiteral("load %1").arg(r);
    loadAll(v);
    QString why;
    auto *f = qobject_cast<VYRFile *>(v->findItem(path));
    if (!f)
        why = QStringLiteral("not listed");
    try {
        if (f) {
            f->decrypt(out);
            *content = TestSupport::readFile(out);
            if (content->size() != f->getSize() || QFileInfo(f->getFullPhysicalFileName_imp()).size() != f->getSizeOnDisk())
                why = QStringLiteral("%1 bytes of %2 on the disk where %3 of %4 are listed")
                          .arg(content->size())
                          .arg(QFileInfo(f->getFullPhysicalFileName_imp()).size())
                          .arg(f->getSize())
                          .arg(f->getSizeOnDisk());
        }
    } catch (const VYRException &e) {
        why = QStringLiteral("extraction: ") + e.message();
    }
    if (!v->getDamagedIndexPaths().isEmpty())
        why += QStringLiteral(" damaged: ") + v->getDamagedIndexPaths().join(QLatin1Char(' '));
    QThreadPool::globalInstance()->waitForDone();
    return why;
}
} // namespace

void TestVaultCrash::replacedFileIsWholeOnDisk_data()
{
    QTest::addColumn<bool>("byJob"); // else by the item's encrypt, as an edited copy is taken back
    QTest::addColumn<int>("oldLength");
    QTest::addColumn<int>("newLength");
    QTest::addColumn<bool>("duringSave"); // while a save that has written the folder runs on
    QTest::addColumn<unsigned>("format");
    QTest::newRow("job, shorter") << true << 70000 << 1000 << false << 3u;
    QTest::newRow("job, longer") << true << 1000 << 70000 << false << 3u;
    QTest::newRow("job, emptied") << true << 5000 << 0 << false << 3u;
    QTest::newRow("job, during a save") << true << 70000 << 1000 << true << 3u;
    QTest::newRow("item, shorter") << false << 70000 << 1000 << false << 3u;
    QTest::newRow("item, longer") << false << 1000 << 70000 << false << 3u;
    QTest::newRow("item, during a save") << false << 70000 << 1000 << true << 3u;
    // the older formats replace the data file in place, as they always did
    QTest::newRow("format 2, job") << true << 70000 << 1000 << false << 2u;
    QTest::newRow("format 2, item") << false << 1000 << 70000 << false << 2u;
}

// Until an index that lists the new contents is saved, the indexes on the
// disk list the old ones, and those stay whole; after it the old data goes.
void TestVaultCrash::replacedFileIsWholeOnDisk()
{
    QFETCH(bool, byJob);
    QFETCH(int, oldLength);
    QFETCH(int, newLength);
    QFETCH(bool, duringSave);
    QFETCH(unsigned, format);
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    const QString out = tmp.path() + QStringLiteral("/out");
    VYRFileSystem *root = VYRFileSystem::instance();
    struct Clear {
        VYRFileSystem *root;
        ~Clear()
        {
            root->clearChildren();
            QThreadPool::globalInstance()->waitForDone();
        }
    } clear{root};
    VYRVault *v = createVault(root, folder, QStringLiteral("R"), testKey(), 4, format);
    QVERIFY(v);
    VYRItemContainer *a = v->addFolder(QStringLiteral("A"));
    v->addFolder(QStringLiteral("B"));
    const QByteArray before = CrashContent::make(1, quint32(oldLength));
    const QByteArray after = newLength ? CrashContent::make(2, quint32(newLength)) : QByteArray();
    const QString first = tmp.path() + QStringLiteral("/pc1/f"), second = tmp.path() + QStringLiteral("/pc2/f");
    QVERIFY(TestSupport::writeFile(first, before));
    QVERIFY(TestSupport::writeFile(second, after));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, first, QStringLiteral("R/A")), 0);
    QCOMPARE(v->save(), 0);
    auto *f = qobject_cast<VYRFile *>(a->childByName(QStringLiteral("f")));
    QVERIFY(f);
    const QString oldData = f->getFullPhysicalFileName_imp();
    // a revision beside the data file, as kept for the restore of an earlier version
    const QString revisionSuffix = QStringLiteral("n0000018c2f3a4b5c");
    QVERIFY(TestSupport::writeFile(oldData + revisionSuffix, "an earlier revision"));

    int replaced = -1;
    auto replace = [&] {
        if (byJob) {
            replaced = JobDriver::addFile(job, second, QStringLiteral("R/A"), true);
            return;
        }
        try {
            VYRItemTryLocker lock(f, true, 20000);
            f->encrypt(second);
            replaced = 0;
        } catch (const VYRException &e) {
            qWarning() << e.message();
        }
    };
    QByteArray content;
    if (duringSave) {
        // "A" is on the disk with the old contents when the file is replaced
        a->setModified();
        QCOMPARE(saveWithStep(v, [&](VYRItem *written) {
                     if (written == a)
                         replace();
                 }),
                 0);
    } else {
        replace();
    }
    QCOMPARE(replaced, 0);
    QCOMPARE(f->getSize(), qint64(after.size()));
    f->decrypt(out);
    QCOMPARE(TestSupport::readFile(out), after);
    if (format >= 3) {
        // a kill now: the old contents are listed, and whole
        QCOMPARE(listedOnDisk(folder, QStringLiteral("/A/f"), out, &content), QString());
        QCOMPARE(content, before);
        QVERIFY(QFileInfo::exists(oldData + revisionSuffix));
    }

    QCOMPARE(v->save(), 0);
    QCOMPARE(listedOnDisk(folder, QStringLiteral("/A/f"), out, &content), QString());
    QCOMPARE(content, after);
    const QString newData = f->getFullPhysicalFileName_imp();
    if (format >= 3) {
        QVERIFY(newData != oldData);
        // the save removes the old data file in the background
        QTRY_VERIFY(!QFileInfo::exists(oldData));
        // the item's revisions are found under its new data file's name
        QTRY_VERIFY(!QFileInfo::exists(oldData + revisionSuffix));
        QCOMPARE(TestSupport::readFile(newData + revisionSuffix), QByteArray("an earlier revision"));
    } else {
        QCOMPARE(newData, oldData);
    }
    const QStringList left = QDir(FileUtils::getDirPath(newData)).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.filter(QStringLiteral(".tmp")), QStringList());
    job.endJob();
}

QTEST_GUILESS_MAIN(TestVaultCrash)
#include "tst_vaultcrash.moc"
