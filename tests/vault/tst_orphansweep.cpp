#include "fileutils.h"
#include "jobdriver.h"
#include "orphansweep.h"
#include "savefailuremarks.h"
#include "streamcapture.h"
#include "testsupport.h"
#include "vyrexception.h"
#include "vaultfixture.h"

#include <QDirIterator>
#include <QThreadPool>
#include <QtTest>

using namespace VaultFixture;

namespace {
QString randomHex()
{
    return FileUtils::uuidToHex(QUuid::createUuid());
}
} // namespace

class TestOrphanSweep : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void namesOfDataFiles_data();
    void namesOfDataFiles();
    void removesOnlyUnnamedOldDataFiles();
    void addsWhoseIndexWasNeverWritten();
    void nothingWhileAnIndexIsDamaged();
    void failedSaveKeepsWhatItWouldHaveListed();

private:
    // Adds the files to the vault through the job; their data files are
    // then dated an hour back, before any later load.
    void addFiles(const QString &container, int count, const QString &prefix);
    VYRVault *reopen();

    std::unique_ptr<TestSupport::TempFolder> m_tmp;
    QString m_folder;
    VYRVault *m_vault = nullptr;
};

void TestOrphanSweep::init()
{
    m_tmp = std::make_unique<TestSupport::TempFolder>();
    m_folder = m_tmp->filePath(QStringLiteral("V"));
    m_vault = createVault(VYRFileSystem::instance(), m_folder, QStringLiteral("V"), testKey());
    QVERIFY(m_vault);
    m_vault->addFolder(QStringLiteral("F"));
    QCOMPARE(m_vault->save(), 0);
}

void TestOrphanSweep::cleanup()
{
    VYRFileSystem::instance()->clearChildren();
    QThreadPool::globalInstance()->waitForDone();
    m_vault = nullptr;
    m_tmp.reset();
}

void TestOrphanSweep::addFiles(const QString &container, int count, const QString &prefix)
{
    VYRCryptoThread job;
    for (int i = 0; i < count; ++i) {
        const QString src = m_tmp->filePath(QStringLiteral("pc/%1%2.txt").arg(prefix).arg(i));
        QVERIFY(TestSupport::writeFile(src, prefix.toUtf8() + QByteArray::number(i)));
        QCOMPARE(JobDriver::addFile(job, src, container), 0);
    }
    job.endJob();
    const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString &f : TestSupport::filesBelow(m_folder)) {
        if (OrphanSweep::isDataFileName(f.section(QLatin1Char('/'), 0, 0), f.section(QLatin1Char('/'), 1)))
            QCOMPARE(FileUtils::setModificationTime(m_folder + QLatin1Char('/') + f, past), 0);
    }
}

// As a restart does: the vault is read again from its folder.
VYRVault *TestOrphanSweep::reopen()
{
    VYRFileSystem::instance()->clearChildren();
    QThreadPool::globalInstance()->waitForDone();
    int r = -1;
    m_vault = openVault(VYRFileSystem::instance(), m_folder, testKey(), &r);
    return r == 0 ? m_vault : nullptr;
}

void TestOrphanSweep::namesOfDataFiles_data()
{
    const QString id = QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8f9");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("data");
    QTest::newRow("data file") << "0a" << id << true;
    QTest::newRow("other folder") << "0b" << id << false;
    QTest::newRow("revision") << "0a" << id + QStringLiteral("n0000018c2a3b4c5d") << false;
    QTest::newRow("staging") << "0a" << QStringLiteral(".") + id + QStringLiteral(".tmp-0123456789ab") << false;
    QTest::newRow("upper case") << "0A" << id.toUpper() << false;
    QTest::newRow("sync state") << "0a" << id + QStringLiteral(".sync") << false;
    QTest::newRow("short") << "0a" << id.left(31) << false;
}

void TestOrphanSweep::namesOfDataFiles()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, data);
    QCOMPARE(OrphanSweep::isDataFileName(folder, name), data);
}

// Only data files no item names, from before the load, go: the items'
// own, revisions, sync, staging, journal and temporary files stay, and so
// does a data file written since the load (another instance's add).
void TestOrphanSweep::removesOnlyUnnamedOldDataFiles()
{
    addFiles(QStringLiteral("V/F"), 3, QStringLiteral("kept"));
    QCOMPARE(m_vault->save(), 0);
    const QStringList own = TestSupport::filesBelow(m_folder);

    const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
    QStringList orphans, others;
    for (int i = 0; i < 4; ++i) {
        const QString hex = randomHex();
        orphans << hex.left(2) + QLatin1Char('/') + hex;
    }
    const QString revisionOf = randomHex();
    others << revisionOf.left(2) + QLatin1Char('/') + revisionOf + QStringLiteral("n0000018c2a3b4c5d")
           << QStringLiteral("synclist.dat") << randomHex() + QStringLiteral(".sync");
    const QString misplaced = randomHex();
    others << (misplaced.startsWith(QLatin1String("ff")) ? QStringLiteral("00/") : QStringLiteral("ff/")) + misplaced;
    auto plant = [&](const QStringList &files) {
        for (const QString &f : files) {
            QVERIFY(TestSupport::writeFile(m_folder + QLatin1Char('/') + f, "x"));
            QCOMPARE(FileUtils::setModificationTime(m_folder + QLatin1Char('/') + f, past), 0);
        }
    };
    plant(orphans + others);

    QVERIFY(reopen());
    // a save under way (the load itself tidies what a killed one left)
    const QString staged = randomHex();
    const QStringList saving{staged.left(2) + QStringLiteral("/.") + staged + QStringLiteral(".tmp-0123456789ab"),
                             QStringLiteral(".pending-indexes")};
    plant(saving);
    others << saving;
    // written by another instance after this one loaded the vault
    const QString fresh = randomHex();
    QVERIFY(TestSupport::writeFile(m_folder + QLatin1Char('/') + fresh.left(2) + QLatin1Char('/') + fresh, "x"));
    others << fresh.left(2) + QLatin1Char('/') + fresh;

    QCOMPARE(OrphanSweep::run(m_vault), orphans.size());
    QStringList expected = own + others;
    expected.sort();
    QCOMPARE(TestSupport::filesBelow(m_folder), expected);
    VYRCryptoThread job;
    const QString out = m_tmp->filePath(QStringLiteral("out.txt"));
    QCOMPARE(JobDriver::extract(job, QStringLiteral("V/F/kept2.txt"), out), 0);
    QCOMPARE(TestSupport::readFile(out), QByteArray("kept2"));
}

// Adds whose index never reached the disk (the save failed on a full disk,
// or the program was killed before it) leave data files after a restart.
void TestOrphanSweep::addsWhoseIndexWasNeverWritten()
{
    addFiles(QStringLiteral("V/F"), 2, QStringLiteral("saved"));
    QCOMPARE(m_vault->save(), 0);
    const QStringList saved = TestSupport::filesBelow(m_folder);
    addFiles(QStringLiteral("V"), 3, QStringLiteral("lost"));
    addFiles(QStringLiteral("V/F"), 2, QStringLiteral("lost"));
    QCOMPARE(TestSupport::filesBelow(m_folder).size(), saved.size() + 5);

    QVERIFY(reopen());
    QVERIFY(!m_vault->childByName(QStringLiteral("lost0.txt")));
    QCOMPARE(OrphanSweep::run(m_vault), 5);
    QCOMPARE(TestSupport::filesBelow(m_folder), saved);
    QCOMPARE(OrphanSweep::run(m_vault), 0);
}

// A folder index that does not load may name any of the data files: none
// of them goes, whichever index it is.
void TestOrphanSweep::nothingWhileAnIndexIsDamaged()
{
    m_vault->addFolder(QStringLiteral("G"));
    addFiles(QStringLiteral("V/G"), 2, QStringLiteral("g"));
    QCOMPARE(m_vault->save(), 0);
    auto *g = qobject_cast<VYRItemContainer *>(m_vault->childByName(QStringLiteral("G")));
    QVERIFY(g);
    const QString index = g->getIndexFilePhysicalName(false);
    const QString hex = randomHex();
    const QString orphan = m_folder + QLatin1Char('/') + hex.left(2) + QLatin1Char('/') + hex;
    QVERIFY(TestSupport::writeFile(orphan, "x"));
    QCOMPARE(FileUtils::setModificationTime(orphan, QDateTime::currentDateTime().addSecs(-3600)), 0);
    const QStringList before = TestSupport::filesBelow(m_folder);
    QVERIFY(damageIndex(index));

    QVERIFY(reopen());
    QCOMPARE(OrphanSweep::run(m_vault), -1);
    QCOMPARE(TestSupport::filesBelow(m_folder), before);
}

// A save that failed leaves its items' data files unnamed: a mark in the
// settings folder says so until a save succeeds, and the sweep that the
// mark asks to keep them removes none (a repair can add them back).
void TestOrphanSweep::failedSaveKeepsWhatItWouldHaveListed()
{
    const QString settings = m_tmp->filePath(QStringLiteral("settings"));
    QVERIFY(QDir().mkpath(settings));
    SaveFailureMarks::setFolder(settings);
    auto noMarks = qScopeGuard([] {
        SaveFailureMarks::setFolder(QString());
        VYRVault::setSaveStepHook(nullptr);
    });
    const QUuid id = m_vault->getId();
    addFiles(QStringLiteral("V/F"), 2, QStringLiteral("saved"));
    QCOMPARE(m_vault->save(), 0);
    QVERIFY(!SaveFailureMarks::isMarked(id));
    const QStringList saved = TestSupport::filesBelow(m_folder);

    addFiles(QStringLiteral("V"), 3, QStringLiteral("added"));
    VYRVault::setSaveStepHook([](VYRItem *) { throw VYRException(QStringLiteral("the drive is full")); });
    QCOMPARE(m_vault->save(), 1);
    VYRVault::setSaveStepHook(nullptr);
    QVERIFY(SaveFailureMarks::isMarked(id));
    QCOMPARE(QDir(settings).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("save-failed-") + FileUtils::uuidToHex(id)});
    const QStringList added = TestSupport::filesBelow(m_folder);
    QCOMPARE(added.size(), saved.size() + 3);

    // the next start: the vault as its last good save left it
    QVERIFY(reopen());
    QVERIFY(!m_vault->childByName(QStringLiteral("added0.txt")));
    TestSupport::StreamCapture log(stdout);
    const int removed = OrphanSweep::run(m_vault, nullptr, OrphanSweep::KeepUnnamed);
    const QByteArray told = log.finish();
    QCOMPARE(removed, 0);
    QVERIFY2(told.contains("kept 3 data files that no index of \"V\" names"), told.constData());
    QCOMPARE(TestSupport::filesBelow(m_folder), added);

    // a save that works takes the mark away
    QCOMPARE(m_vault->save(), 0);
    QVERIFY(!SaveFailureMarks::isMarked(id));
    QVERIFY(QDir(settings).isEmpty());
}

QTEST_GUILESS_MAIN(TestOrphanSweep)

#include "tst_orphansweep.moc"
