/*
 * Runs a crypto job and a progress dialog together on a temporary vault, once to the end and once
 * with Cancel clicked partway. The main thread starts one job per file and pumps the event loop
 * while it runs, so the job's signals reach the dialog and the dialog's cancel request reaches the
 * job. On each turn it samples what the dialog shows, and the tests check those samples
 * afterwards. Both tests share one vault, so the second measures the change in stored files and
 * not their total.
 */
#include "jobdriver.h"
#include "testsupport.h"
#include "vaultfixture.h"

#include "platformfiles.h"
#include "vyrcryptothread.h"
#include "vyrprogressdialog.h"

#include <QDirIterator>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace VaultFixture;

namespace {
const int FileSize = 8 * 65536;

QLabel *label(QDialog &d, const char *name)
{
    return d.findChild<QLabel *>(QLatin1String(name));
}

QProgressBar *bar(QDialog &d)
{
    return d.findChild<QProgressBar *>(QStringLiteral("progBarMain"));
}

// Each block takes a while, so that progress shows in the middle of a file.
void slowWrites(VYRCryptoThread &job)
{
    job.writeBlock = [](int fd, const char *d, qint64 n) {
        QThread::msleep(20);
        return PlatformFiles::writeAll(fd, d, n);
    };
}

// Collects the files whose direct parent folder has a two-character name, at whatever depth. A
// file directly inside "vault" is left out, because that name has five characters.
QStringList dataFiles(const QString &vaultFolder)
{
    QStringList out;
    QDirIterator it(vaultFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (QFileInfo(p).dir().dirName().size() == 2)
            out << p;
    }
    return out;
}
} // namespace

// The progress dialog fed by a real job adding a folder of files, the way
// the main window adds files: one job, started per file and polled.
class TestJobProgress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogFollowsJob();
    void cancelLeavesNothingHalfAdded();

private:
    // Record of one addFolder call. The three lists get one entry per poll, in time order, so
    // neighbouring entries can be compared. filesDone leaves out a file that failed or was
    // cancelled.
    struct Run
    {
        int result = 0;
        int filesDone = 0;
        QList<int> barValues;
        QList<QString> filePercents;
        QStringList estimates;
    };
    Run addFolder(VYRProgressDialog &d, VYRCryptoThread &job, const QString &folder, VYRItemContainer *container,
                  const QString &treePath, int cancelInFile);
    QString makeFolder(const QString &name, int files);

    std::unique_ptr<TestSupport::TempFolder> m_tmp;
    VYRVault *m_vault = nullptr;
};

// The temporary folder has to exist first, as the vault is created inside it. If the check fails,
// Qt Test skips the test functions, so they never see a null m_vault.
void TestJobProgress::initTestCase()
{
    m_tmp = std::make_unique<TestSupport::TempFolder>();
    m_vault = createVault(VYRFileSystem::instance(), m_tmp->filePath(QStringLiteral("vault")), QStringLiteral("V"),
                          testKey(), 4);
    QVERIFY(m_vault);
}

// The file system drops its children while their folder is still on disk; only then is the folder
// released.
void TestJobProgress::cleanupTestCase()
{
    VYRFileSystem::instance()->clearChildren();
    m_tmp.reset();
}

// The file index is the seed of the contents, so a test can regenerate the expected bytes of file
// i later instead of keeping them.
QString TestJobProgress::makeFolder(const QString &name, int files)
{
    const QString folder = m_tmp->filePath(QStringLiteral("pc/") + name);
    for (int i = 0; i < files; ++i)
        TestSupport::writeFile(folder + QStringLiteral("/file%1.bin").arg(i), TestSupport::pseudoRandomBytes(FileSize, quint32(i)));
    return folder;
}

// Adds the tree below folder, stopping at the first failure or cancel. cancelInFile counts files
// from zero: 2 clicks Cancel during the third file, and -1 never matches filesDone, so nothing is
// clicked. Outcomes are returned and not checked here, because QVERIFY contains a bare return and
// needs a void function.
TestJobProgress::Run TestJobProgress::addFolder(VYRProgressDialog &d, VYRCryptoThread &job, const QString &folder,
                                                VYRItemContainer *container, const QString &treePath,
                                                int cancelInFile)
{
    Run run;
    QList<VYRFileSystemEntry> entries;
    Utils::expandDirTree({folder}, entries, QString(), QString());
    // Sizes are summed before the first job starts, since the dialog needs the total up front.
    // Folders do not count as files.
    qint64 total = 0;
    int files = 0;
    for (const VYRFileSystemEntry &e : qAsConst(entries)) {
        total += e.size;
        files += e.isDir ? 0 : 1;
    }
    d.reset();
    d.show();
    d.setTotalSize(total);
    d.setRemainingSize(total);
    d.setMultipleFiles(files > 1);
    for (const VYRFileSystemEntry &e : qAsConst(entries)) {
        const QString rel = e.relativePath;
        // For "/Docs/file0.bin" this gives "/Docs", and the target below becomes "V/Docs". For the
        // folder entry "/Docs" it gives an empty path, and the new folder is named "Docs".
        const QString parentRel = rel.left(rel.lastIndexOf(QLatin1Char('/')));
        if (e.isDir) {
            // The result of the lookup is used at once, so a parent folder must come before its
            // contents in entries.
            container->findContainerByPath(parentRel)->addFolder(rel.mid(rel.lastIndexOf(QLatin1Char('/')) + 1));
            continue;
        }
        d.setLabels(QStringLiteral("Encrypting..."), FileUtils::getFileName(e.path));
        d.setCurrentFileSize(e.size);
        job.function = 0;
        job.overwrite = false;
        job.targetContainerPath = treePath + parentRel;
        job.entry = e;
        job.start(QThread::InheritPriority);
        bool pressed = false;
        while (job.isRunning()) {
            // Waiting here runs the event loop. Signals emitted in the job's thread are queued for
            // the dialog's thread and would not arrive in a plain busy loop.
            QTest::qWait(1);
            run.barValues << bar(d)->value();
            run.filePercents << label(d, "lblFilePercent")->text();
            run.estimates << label(d, "lblEstimate")->text();
            // in the middle of the file: neither the last file's 100 % nor this one's 0 %
            const QString percent = label(d, "lblFilePercent")->text();
            const bool midFile = !percent.isEmpty() && percent != QLatin1String(" (0%)")
                && percent != QLatin1String(" (100%)");
            if (!pressed && run.filesDone == cancelInFile && midFile) {
                QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
                pressed = true;
                // the request returns once the job has stopped
                if (job.isRunning())
                    return run;
            }
        }
        // The job may finish with progress signals still queued, so they are delivered before the
        // outcome is read and the next file changes the labels.
        QCoreApplication::processEvents();
        run.result = job.result;
        if (run.result != 0 || d.canceledFlag)
            return run;
        ++run.filesDone;
        // Done only after a file succeeds, so the remaining size covers whole files not yet added.
        d.setRemainingSize(d.remainingSize() - e.size);
    }
    return run;
}

void TestJobProgress::dialogFollowsJob()
{
    const int files = 4;
    const QString folder = makeFolder(QStringLiteral("Docs"), files);
    // Declared before the dialog, which gets its address, so that the list outlives it.
    QList<QWidget *> open;
    VYRProgressDialog d(nullptr, &open);
    VYRCryptoThread job;
    slowWrites(job);
    connect(&job, &VYRCryptoThread::progress, &d, &VYRProgressDialog::crypto_progress);
    connect(&job, &VYRCryptoThread::VYRCryptToError, &d, &VYRProgressDialog::crypto_Message);
    connect(&job, &VYRCryptoThread::VYRFileAccessDeny, &d, &VYRProgressDialog::crypto_AccessDeny_Message);
    connect(&d, &VYRProgressDialog::canceled, &job, &VYRCryptoThread::progress_canceled);

    const Run run = addFolder(d, job, folder, m_vault, QStringLiteral("V"), -1);
    QCOMPARE(run.result, 0);
    QCOMPARE(run.filesDone, files);
    QVERIFY(!d.errorSeen && !d.accessDeniedSeen && !d.canceledFlag);
    // the bar only grows and ends full; a file's own percent shows in the middle too
    for (int i = 1; i < run.barValues.size(); ++i)
        QVERIFY(run.barValues.at(i) >= run.barValues.at(i - 1));
    QCOMPARE(bar(d)->value(), 100);
    // Some sample must lie strictly between the ends; a bar jumping from 0 to 100 would pass the
    // checks above.
    QVERIFY(std::any_of(run.barValues.cbegin(), run.barValues.cend(), [](int v) { return v > 0 && v < 100; }));
    QVERIFY(std::any_of(run.filePercents.cbegin(), run.filePercents.cend(), [](const QString &p) {
        return p != QLatin1String(" (0%)") && p != QLatin1String(" (100%)") && p.startsWith(QLatin1String(" ("));
    }));
    QCOMPARE(label(d, "lblFilePercent")->text(), QStringLiteral(" (100%)"));
    QCOMPARE(label(d, "lblFileName")->text(), QStringLiteral("file%1.bin").arg(files - 1));
    // time left: counted from the remaining bytes at the assumed speed, 0 at the end
    QVERIFY(run.estimates.contains(QStringLiteral("Estimated Time to Complete:    2 seconds")));
    QCOMPARE(label(d, "lblEstimate")->text(), QStringLiteral("Estimated Time to Complete:    0 seconds"));
    for (int i = 0; i < files; ++i) {
        const QString out = m_tmp->filePath(QStringLiteral("out.bin"));
        // Removed each time, so a file left from the previous round cannot pass for this round's
        // output.
        QFile::remove(out);
        QCOMPARE(JobDriver::extract(job, QStringLiteral("V/Docs/file%1.bin").arg(i), out), 0);
        QCOMPARE(TestSupport::readFile(out), TestSupport::pseudoRandomBytes(FileSize, quint32(i)));
    }
}

void TestJobProgress::cancelLeavesNothingHalfAdded()
{
    const QString folder = makeFolder(QStringLiteral("Many"), 5);
    // The vault may already hold the files of the earlier test, so the later check compares
    // against this count.
    const int dataBefore = dataFiles(m_tmp->filePath(QStringLiteral("vault"))).size();
    QList<QWidget *> open;
    VYRProgressDialog d(nullptr, &open);
    VYRCryptoThread job;
    slowWrites(job);
    connect(&job, &VYRCryptoThread::progress, &d, &VYRProgressDialog::crypto_progress);
    connect(&d, &VYRProgressDialog::canceled, &job, &VYRCryptoThread::progress_canceled);

    const Run run = addFolder(d, job, folder, m_vault, QStringLiteral("V"), 2);
    QVERIFY(d.canceledFlag);
    QVERIFY(!job.isRunning());
    QCOMPARE(job.result, 16);
    QCOMPARE(run.filesDone, 2);
    // Two of five files and part of a third cannot fill the bar.
    QVERIFY(bar(d)->value() < 100);
    VYRItemContainer *many = m_vault->findContainerByPath(QStringLiteral("/Many"));
    QVERIFY(many);
    QCOMPARE(many->getChildCount(), 2);
    QVERIFY(!many->hasChild(QStringLiteral("file2.bin")));
    // Two more data files for two finished files: the interrupted one left none on disk, just as
    // it left no entry in the tree.
    QCOMPARE(dataFiles(m_tmp->filePath(QStringLiteral("vault"))).size(), dataBefore + 2);
    // Takes the delay out again before the same job is reused for extracting.
    job.writeBlock = [](int fd, const char *dt, qint64 n) { return PlatformFiles::writeAll(fd, dt, n); };
    for (int i = 0; i < 2; ++i) {
        const QString out = m_tmp->filePath(QStringLiteral("out.bin"));
        QFile::remove(out);
        QCOMPARE(JobDriver::extract(job, QStringLiteral("V/Many/file%1.bin").arg(i), out), 0);
        QCOMPARE(TestSupport::readFile(out), TestSupport::pseudoRandomBytes(FileSize, quint32(i)));
    }
}

QTEST_MAIN(TestJobProgress)
#include "tst_jobprogress.moc"
