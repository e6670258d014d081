/*
 * Checks the progress dialog: bar, time estimate, error and cancel flags, translated texts and the
 * way several open dialogs share the screen. Most figures are tested through ClockedDialog, whose
 * time stands still until a test sets it, so the estimates are exact. A test normally calls
 * reset(), sets the total, remaining and current file sizes, and then reports a percentage, which
 * is when bar and estimate are worked out. The last two tests connect FakeJob, a real thread, to
 * the dialog, with progress going one way and the cancel request the other.
 */
#include "vyrprogressdialog.h"

#include <QAtomicInt>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTranslator>
#include <QtTest>

namespace {

// The dialog with a clock that the test sets.
class ClockedDialog : public VYRProgressDialog
{
public:
    using VYRProgressDialog::VYRProgressDialog;
    // Milliseconds since the operation began, as the dialog sees it. reset() does not set it back,
    // so a test that starts a second operation has to do so itself.
    qint64 now = 0;

protected:
    // The dialog takes its measuring time from this virtual method, so overriding it is enough to
    // control the speed it works out.
    qint64 elapsedMs() const override { return now; }
};

// Stands in for the encrypt/decrypt job: one file per run, the same signals
// and the same blocking cancel request.
class FakeJob : public QThread
{
    Q_OBJECT
public:
    // 0 for a finished run, 14 when writing fails, 16 when canceled, 19 when reading is denied.
    // The worker thread writes it without a lock, so read it only once the thread has stopped.
    int result = 0;
    // A full run takes at least steps * stepMs milliseconds, 20 with these defaults. Set these
    // fields before start(), since the worker reads them without a lock.
    int steps = 10;
    int stepMs = 2;
    // Makes the run end before any progress is sent. run() looks at denyRead first, so with both
    // set only the read error is reported.
    bool failOpen = false;
    bool denyRead = false;

signals:
    void progress(int percentDone);
    void VYRCryptToError(QString msg);
    void VYRFileAccessDeny(QString msg);

public slots:
    // The thread object lives in the GUI thread, so this slot runs there and not in the worker. It
    // blocks the GUI until run() has returned, which is why the worker's signals must be queued:
    // if they waited for the GUI, both threads would hang.
    void progress_canceled()
    {
        // The flag has to be set before wait(), or the wait would last for the whole job. Relaxed
        // order is enough, as no other data depends on the flag and wait() itself makes the result
        // visible.
        cancel.storeRelaxed(1);
        wait();
    }

protected:
    void run() override
    {
        // The same job object is started several times, so the outcome and the cancel request of
        // an earlier run are cleared here.
        result = 0;
        cancel.storeRelaxed(0);
        if (denyRead) {
            emit VYRFileAccessDeny(QStringLiteral("Cannot open file for read"));
            result = 19;
            return;
        }
        if (failOpen) {
            emit VYRCryptToError(QStringLiteral("Cannot open file for write"));
            result = 14;
            return;
        }
        emit progress(0);
        for (int i = 1; i <= steps; ++i) {
            msleep(stepMs);
            // Integer division: with 10 steps the values are 10, 20 up to 100; with 100000 steps
            // the first 999 report 0 and step 1000 is the first to report 1.
            emit progress(i * 100 / steps);
            // Tested once per step, after the signal, so a canceled job still sends the progress
            // of the step it is in. A request during the last step gives 16 even though 100 was
            // sent.
            if (cancel.loadRelaxed()) {
                result = 16;
                return;
            }
        }
    }

private:
    // Atomic because the GUI thread sets it while the worker reads it.
    QAtomicInt cancel;
};

QLabel *label(QDialog &d, const char *name)
{
    return d.findChild<QLabel *>(QLatin1String(name));
}

QProgressBar *bar(QDialog &d)
{
    return d.findChild<QProgressBar *>(QStringLiteral("progBarMain"));
}

QString estimate(QDialog &d)
{
    return label(d, "lblEstimate")->text();
}

// Builds the text the dialog shows after an update: four spaces after the colon, a whole number
// and a unit that stays plural, as in "1 hours". The untouched form shows "0.00 minutes" instead,
// which formAsBuilt() spells out.
QString estimateText(int value, const char *unit)
{
    return QStringLiteral("Estimated Time to Complete:    %1 %2").arg(value).arg(QLatin1String(unit));
}

// Translates a few texts by context, as a loaded translation file would.
class GermanTranslator : public QTranslator
{
public:
    // A translator with no file loaded counts as empty. installTranslator() would then return
    // false and send no language change.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString key = QLatin1String(context) + QLatin1Char('|') + QLatin1String(source);
        if (key == "VYRProgressDialog|Encrypting...")
            return QStringLiteral("Verschl\u00fcsseln...");
        // The button's text is looked up under the main window's context. The entry below answers
        // for the dialog's own context, so a lookup in the wrong place shows up as a wrong text.
        if (key == "MainWindowClass|Cancel")
            return QStringLiteral("Abbrechen");
        if (key == "VYRProgressDialog|Cancel")
            return QStringLiteral("wrong context");
        if (key == "VYRProgressDialog|Estimated Time to Complete:")
            return QStringLiteral("Restzeit:");
        if (key == "VYRProgressDialog|seconds")
            return QStringLiteral("Sekunden");
        // A null string means "not known here", and Qt falls back to the source text. An empty but
        // non-null string would blank the label.
        return QString();
    }
};

// The main window's loop for one file: run the job, keep the events going.
void runFile(FakeJob &job)
{
    job.start(QThread::InheritPriority);
    // The worker's signals are queued for the GUI thread, so events have to be handled while
    // waiting or the dialog would get no progress. The processEvents() after the loop delivers
    // what was still queued when the thread ended, so callers can compare at once.
    while (job.isRunning())
        QTest::qWait(1);
    QCoreApplication::processEvents();
}

} // namespace

// There is no init(), so the tests share nothing: each builds its own dialog and, where it needs
// one, its own list of open dialogs.
class TestVYRProgressDialog : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void resetClearsFigures();
    void zeroTotalShowsDone();
    void barAndEstimate_data();
    void barAndEstimate();
    void estimateUnits_data();
    void estimateUnits();
    void speedFromThroughputSoFar_data();
    void speedFromThroughputSoFar();
    void speedFollowsEveryUpdate();
    void filePercentOnlyForSeveralFiles();
    void progressIgnoredWhileHidden();
    void flagsOnlyTurnTrue();
    void cancelButtonAndEscapeCancel();
    void languageChangeSetsFormTexts();
    void dialogsStack();
    void unstackedDialogMovesNothing();
    void jobFeedsDialog();
    void cancelStopsJob();
};

void TestVYRProgressDialog::formAsBuilt()
{
    QList<QWidget *> open;
    // The dialog keeps using the list through this pointer, so the list is declared first and
    // outlives it.
    VYRProgressDialog d(nullptr, &open);
    QCOMPARE(d.objectName(), QStringLiteral("VYRProgressDialog"));
    QCOMPARE(d.windowTitle(), QString());
    // the form's fixed size, or more where the texts need it
    QCOMPARE(d.maximumSize(), d.minimumSize());
    QVERIFY(d.minimumWidth() >= 450 && d.minimumHeight() >= 120);
    QCOMPARE(d.windowModality(), Qt::ApplicationModal);
    const Qt::WindowFlags flags = d.windowFlags();
    QVERIFY(flags.testFlag(Qt::Dialog));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    // CustomizeWindowHint turns off the default window decorations, so the title bar and close
    // button are present only if asked for.
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowTitleHint));

    QCOMPARE(label(d, "lblInformation")->text(), QStringLiteral("Encrypting..."));
    QCOMPARE(label(d, "lblFileName")->text(), QString());
    QVERIFY(label(d, "lblFileName")->alignment().testFlag(Qt::AlignRight));
    QVERIFY(label(d, "lblFileName")->alignment().testFlag(Qt::AlignVCenter));
    QCOMPARE(label(d, "lblFilePercent")->text(), QString());
    QCOMPARE(estimate(d), QStringLiteral("Estimated Time to Complete:    0.00 minutes"));
    auto *cancel = d.findChild<QPushButton *>(QStringLiteral("btnCancel"));
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(cancel->styleSheet(),
             QStringLiteral("QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; "
                            "padding-top:4px; padding-bottom:4px;} "));
    QVERIFY(!d.errorSeen);
    QVERIFY(!d.accessDeniedSeen);
    QVERIFY(!d.canceledFlag);
    // Building a dialog does not enter it in the list; showing it does.
    QVERIFY(open.isEmpty());
}

void TestVYRProgressDialog::resetClearsFigures()
{
    ClockedDialog d(nullptr, nullptr);
    d.setLabels("Adding", "a.txt");
    d.setTotalSize(1000);
    d.setRemainingSize(1000);
    d.setCurrentFileSize(1000);
    d.setMultipleFiles(true);
    d.setFileProgress(50);
    // Sets errorSeen, which is expected to be still true after the reset below.
    d.crypto_Message("x");
    QCOMPARE(bar(d)->value(), 50);

    d.reset();
    QCOMPARE(label(d, "lblInformation")->text(), QString());
    QCOMPARE(label(d, "lblFileName")->text(), QString());
    QCOMPARE(label(d, "lblFilePercent")->text(), QString());
    QCOMPARE(estimate(d), estimateText(0, "minutes"));
    QCOMPARE(bar(d)->value(), 0);
    QCOMPARE(d.remainingSize(), qint64(0));
    QVERIFY(d.errorSeen);
    // the sizes are gone: a progress now counts as an empty operation
    d.setFileProgress(30);
    QCOMPARE(bar(d)->value(), 100);
    // No percentage although 30 was reported: reset() has also switched setMultipleFiles() off
    // again.
    QCOMPARE(label(d, "lblFilePercent")->text(), QString());
}

// A total of 0 must not end in a division by zero. The operation counts as done whatever the other
// two sizes and the percentage say.
void TestVYRProgressDialog::zeroTotalShowsDone()
{
    ClockedDialog d(nullptr, nullptr);
    d.reset();
    d.setCurrentFileSize(5000);
    d.setRemainingSize(5000);
    for (int p : {0, 40, 100}) {
        d.setFileProgress(p);
        QCOMPARE(bar(d)->value(), 100);
        QCOMPARE(estimate(d), estimateText(0, "seconds"));
    }
}

// The expected figures follow from done = total - remaining + current * percent / 100. The bar is
// done * 100 / total. The estimate is the bytes left divided by the rate, plus 1 second, or 0 when
// nothing is left. Divisions drop the fraction.
void TestVYRProgressDialog::barAndEstimate_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("remaining");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("barValue");
    QTest::addColumn<QString>("text");

    // 1500000 bytes per second until the first measurement
    QTest::newRow("start") << qint64(3000000) << qint64(3000000) << qint64(1000000) << 0
                           << 0 << estimateText(3, "seconds");
    // 500000 of 3000000 bytes are done, 16.6 percent, shown as 16. The 2500000 left take 1 full
    // second at the default rate, plus 1.
    QTest::newRow("half of first file") << qint64(3000000) << qint64(3000000) << qint64(1000000)
                                        << 50 << 16 << estimateText(2, "seconds");
    // The first file counts as done because remaining is 1000000 below the total. With a quarter
    // of the second, 1500000 bytes are done.
    QTest::newRow("second file") << qint64(3000000) << qint64(2000000) << qint64(2000000) << 25
                                 << 50 << estimateText(2, "seconds");
    QTest::newRow("all done") << qint64(3000000) << qint64(2000000) << qint64(2000000) << 100
                              << 100 << estimateText(0, "seconds");
    // 33 percent of 3 bytes is less than one byte, so nothing is done yet and 0 + 1 second is
    // shown.
    QTest::newRow("truncating") << qint64(3) << qint64(3) << qint64(3) << 33
                                << 0 << estimateText(1, "seconds");
    // Needs 64-bit sizes. 900000000000 / 1500000 + 1 is 600001 seconds, which is 166 full hours.
    QTest::newRow("large") << qint64(900000000000) << qint64(900000000000) << qint64(1000) << 0
                           << 0 << estimateText(166, "hours");
    // sizes that changed under way keep the bar in its range
    QTest::newRow("grown file") << qint64(1000) << qint64(1000) << qint64(5000) << 100
                                << 100 << estimateText(0, "seconds");
}

// reset() has to come first because it clears the sizes, and the percentage last because the
// figures are worked out from the sizes set by then. The clock stays at 0, so the default rate
// applies.
void TestVYRProgressDialog::barAndEstimate()
{
    QFETCH(qint64, total);
    QFETCH(qint64, remaining);
    QFETCH(qint64, current);
    QFETCH(int, percent);
    QFETCH(int, barValue);
    QFETCH(QString, text);

    ClockedDialog d(nullptr, nullptr);
    d.reset();
    d.setTotalSize(total);
    d.setRemainingSize(remaining);
    d.setCurrentFileSize(current);
    d.setFileProgress(percent);
    QCOMPARE(bar(d)->value(), barValue);
    QCOMPARE(estimate(d), text);
}

// The rows sit on both sides of the unit changes at 60 and 3600 seconds. Larger units are cut and
// not rounded: 119 seconds is 1 minute, 7300 seconds is 2 hours.
void TestVYRProgressDialog::estimateUnits_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << estimateText(1, "seconds");
    QTest::newRow("59") << 59 << estimateText(59, "seconds");
    QTest::newRow("60") << 60 << estimateText(1, "minutes");
    QTest::newRow("119") << 119 << estimateText(1, "minutes");
    QTest::newRow("3599") << 3599 << estimateText(59, "minutes");
    QTest::newRow("3600") << 3600 << estimateText(1, "hours");
    QTest::newRow("7300") << 7300 << estimateText(2, "hours");
}

// For the row 60 the size is 59 * 1500000 + 1 bytes, which gives 59 full seconds and, with the 1
// added, 60. The extra byte matters for the row 1, where the size would otherwise be 0 and the
// dialog would show 0 seconds. The cast to qint64 keeps the larger products from overflowing an
// int.
void TestVYRProgressDialog::estimateUnits()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    // at the default rate, (seconds - 1) full seconds and a byte more
    const qint64 bytes = qint64(seconds - 1) * 1500000 + 1;
    ClockedDialog d(nullptr, nullptr);
    d.reset();
    d.setTotalSize(bytes);
    d.setRemainingSize(bytes);
    d.setCurrentFileSize(bytes);
    d.setFileProgress(0);
    QCOMPARE(estimate(d), text);
}

// In these rows one file makes up the whole operation, so the bytes done are simply the percentage
// of the total. The rate is those bytes divided by the elapsed time.
void TestVYRProgressDialog::speedFromThroughputSoFar_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("text");
    // 429496729 bytes in 0.8 s: 536870911 B/s; 3865470567 left: 7 s + 1
    // (the fixed 1.5 MB/s of the first seconds gave 42 minutes)
    QTest::newRow("4 GiB, 10 % after 0.8 s") << qint64(4294967296) << qint64(800) << 10
                                            << estimateText(8, "seconds");
    // half of 100 MB in 10 s: 5 MB/s, 50 MB left: 10 s + 1
    QTest::newRow("half after 10 s") << qint64(100000000) << qint64(10000) << 50 << estimateText(11, "seconds");
    // 60 MB in 20 s: 3 MB/s over the whole time, 40 MB left: 13 s + 1
    QTest::newRow("60 % after 20 s") << qint64(100000000) << qint64(20000) << 60 << estimateText(14, "seconds");
    // 300 bytes in 30 s: 10 B/s, 29700 left: 2970 s + 1
    QTest::newRow("slow start") << qint64(30000) << qint64(30000) << 1 << estimateText(49, "minutes");
    // below a byte a second the rate measures as 0: 300 bytes per second
    // over all that remains, 2000 / 300 + 1
    QTest::newRow("under a byte a second") << qint64(2000) << qint64(30000) << 1 << estimateText(7, "seconds");
    // nothing measured in the first quarter second: 1.5 MB/s, 1.5 MB left: 1 s + 1
    QTest::newRow("first tenth of a second") << qint64(3000000) << qint64(100) << 50
                                            << estimateText(2, "seconds");
}

void TestVYRProgressDialog::speedFromThroughputSoFar()
{
    QFETCH(qint64, total);
    QFETCH(qint64, ms);
    QFETCH(int, percent);
    QFETCH(QString, text);
    ClockedDialog d(nullptr, nullptr);
    d.reset();
    d.setTotalSize(total);
    d.setRemainingSize(total);
    d.setCurrentFileSize(total);
    // Set before the update, because setFileProgress() takes the time when it is called.
    d.now = ms;
    d.setFileProgress(percent);
    QCOMPARE(estimate(d), text);
}

void TestVYRProgressDialog::speedFollowsEveryUpdate()
{
    // the rate is taken again at each update, not only every few seconds
    const qint64 total = 100000000;
    ClockedDialog d(nullptr, nullptr);
    d.reset();
    d.setTotalSize(total);
    d.setRemainingSize(total);
    d.setCurrentFileSize(total);
    d.now = 10000;
    d.setFileProgress(50);
    // 50 MB in 10 s is 5 MB/s, so the other 50 MB take 10 s + 1.
    QCOMPARE(estimate(d), estimateText(11, "seconds"));
    // slowed down: 51 MB in 17 s, 3 MB/s, 49 MB left: 16 s + 1
    d.now = 17000;
    d.setFileProgress(51);
    QCOMPARE(estimate(d), estimateText(17, "seconds"));
    // the next operation of the dialog starts from the last rate (3 MB/s:
    // 50 MB left, 16 s + 1) until its own first quarter second is over
    d.reset();
    d.setTotalSize(total);
    d.setRemainingSize(total);
    d.setCurrentFileSize(total);
    // reset() cannot restart the test's clock, so it is put back by hand to a moment within the
    // first quarter second.
    d.now = 100;
    d.setFileProgress(50);
    // With the default rate this would be 34 seconds, so 17 proves that reset() keeps the last
    // measured rate.
    QCOMPARE(estimate(d), estimateText(17, "seconds"));
    d.now = 1000;
    d.setFileProgress(50);
    QCOMPARE(estimate(d), estimateText(2, "seconds")); // 50 MB/s
}

void TestVYRProgressDialog::filePercentOnlyForSeveralFiles()
{
    ClockedDialog d(nullptr, nullptr);
    d.reset();
    d.setTotalSize(100);
    d.setRemainingSize(100);
    d.setCurrentFileSize(100);
    d.setFileProgress(42);
    QCOMPARE(label(d, "lblFilePercent")->text(), QString());
    // Has to follow reset(), which turns it off. The percentage shown is that of the current file,
    // and the text starts with a space.
    d.setMultipleFiles(true);
    d.setFileProgress(42);
    QCOMPARE(label(d, "lblFilePercent")->text(), QStringLiteral(" (42%)"));
}

// crypto_progress(), the slot for the job's signal, does nothing on a hidden dialog.
// setFileProgress() has no such condition, which is why the tests above can use it without showing
// a window.
void TestVYRProgressDialog::progressIgnoredWhileHidden()
{
    QList<QWidget *> open;
    ClockedDialog d(nullptr, &open);
    d.reset();
    d.setTotalSize(1000);
    d.setRemainingSize(1000);
    d.setCurrentFileSize(1000);
    d.setMultipleFiles(true);
    d.crypto_progress(70);
    QCOMPARE(bar(d)->value(), 0);
    QCOMPARE(label(d, "lblFilePercent")->text(), QString());
    QCOMPARE(estimate(d), estimateText(0, "minutes"));

    // The same call now has an effect, so it was the hidden state and not the sizes that held it
    // back.
    d.show();
    d.crypto_progress(70);
    QCOMPARE(bar(d)->value(), 70);
    QCOMPARE(label(d, "lblFilePercent")->text(), QStringLiteral(" (70%)"));
}

// The flags collect what happened over all files of an operation. reset() leaves them alone, so a
// dialog object that has seen an error goes on reporting it.
void TestVYRProgressDialog::flagsOnlyTurnTrue()
{
    VYRProgressDialog d(nullptr, nullptr);
    d.crypto_Message(QStringLiteral("Cannot open file for write"));
    QVERIFY(d.errorSeen);
    QVERIFY(!d.accessDeniedSeen);
    // An empty message still counts; the call itself sets the flag.
    d.crypto_AccessDeny_Message(QString());
    QVERIFY(d.accessDeniedSeen);
    d.cancel();
    d.reset();
    QVERIFY(d.errorSeen);
    QVERIFY(d.accessDeniedSeen);
    QVERIFY(d.canceledFlag);
}

void TestVYRProgressDialog::cancelButtonAndEscapeCancel()
{
    QList<QWidget *> open;
    VYRProgressDialog d(nullptr, &open);
    d.reset();
    d.show();
    // The key press below goes to a real window, so the test waits until it is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QSignalSpy canceled(&d, &VYRProgressDialog::canceled);

    QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
    QCOMPARE(canceled.count(), 1);
    QVERIFY(d.canceledFlag);

    // Escape and closing the window ask to cancel too; the dialog stays
    // until its operation is over
    QTest::keyClick(&d, Qt::Key_Escape);
    // QDialog would normally hide on Escape. Here it only sends the request, and sends it again
    // although canceledFlag is already true.
    QCOMPARE(canceled.count(), 2);
    QVERIFY(d.isVisible());
    // close() returns false when the close event is ignored, which is how the dialog stays open.
    QVERIFY(!d.close());
    QCOMPARE(canceled.count(), 3);
    QVERIFY(d.isVisible());
}

void TestVYRProgressDialog::languageChangeSetsFormTexts()
{
    VYRProgressDialog d(nullptr, nullptr);
    d.reset();
    d.setLabels("Extracting...", "b.txt");
    GermanTranslator german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    QCoreApplication::processEvents(); // the change is posted to every window
    // The text from setLabels() is gone: a language change puts back the form's own text. A caller
    // that wants another one has to set it again.
    QCOMPARE(label(d, "lblInformation")->text(), QStringLiteral("Verschl\u00fcsseln..."));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Abbrechen"));
    d.setFileProgress(0);
    // No total is set, so the estimate is 0 seconds. The words come from the translator that is
    // active at the time of the update.
    QCOMPARE(estimate(d), QStringLiteral("Restzeit:    0 Sekunden"));
    // A translator applies to the whole application, so it is taken out again before the checks
    // for English texts. Removing it sends a second language change.
    QVERIFY(QCoreApplication::removeTranslator(&german));
    QCoreApplication::processEvents();
    QCOMPARE(label(d, "lblInformation")->text(), QStringLiteral("Encrypting..."));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Cancel"));
}

// Each newly shown dialog pushes the earlier ones up by half a height and takes its place 2 pixels
// below the last. The dialogs are on the heap because the middle one has to be deleted first.
void TestVYRProgressDialog::dialogsStack()
{
    QList<QWidget *> open;
    auto *first = new VYRProgressDialog(nullptr, &open);
    auto *second = new VYRProgressDialog(nullptr, &open);
    auto *third = new VYRProgressDialog(nullptr, &open);

    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // formAsBuilt() finds the dialog application modal before it is shown. Once shown with a list
    // it is not modal, so stacked dialogs do not block each other.
    QCOMPARE(first->windowModality(), Qt::NonModal);
    const QRect g1 = first->geometry();
    const int h = g1.height();
    QCOMPARE(h, 120);
    QCOMPARE(open, QList<QWidget *>{first});

    second->show();
    QCOMPARE(first->geometry(), g1.translated(0, -h / 2));
    QCOMPARE(second->geometry().x(), g1.x());
    // With a height of 120 and the first dialog originally at top T, it now stands at T - 60 and
    // the second at T - 60 + 122 = T + 62.
    QCOMPARE(second->geometry().top(), first->geometry().top() + h + 2);
    QCOMPARE(second->geometry().size(), g1.size());

    const QRect g2 = second->geometry();
    const QRect g1b = first->geometry();
    third->show();
    // Another 60 up: the first is at T - 120, the second at T + 2 and the third at T + 124.
    QCOMPARE(first->geometry(), g1b.translated(0, -h / 2));
    QCOMPARE(second->geometry(), g2.translated(0, -h / 2));
    QCOMPARE(third->geometry().top(), second->geometry().top() + h + 2);
    QCOMPARE(third->geometry().x(), g1.x());
    QCOMPARE(open, (QList<QWidget *>{first, second, third}));
    // the newest lowest
    QVERIFY(first->geometry().top() < second->geometry().top());
    QVERIFY(second->geometry().top() < third->geometry().top());

    // showing again takes no second place
    second->show();
    QCOMPARE(open.size(), 3);

    const QRect before1 = first->geometry();
    const QRect before3 = third->geometry();
    delete second;
    QCOMPARE(open, (QList<QWidget *>{first, third}));
    // Both remaining dialogs move down by 60, to T - 60 and T + 184. The space of the deleted one
    // stays open between them.
    QCOMPARE(first->geometry(), before1.translated(0, h / 2));
    QCOMPARE(third->geometry(), before3.translated(0, h / 2));

    delete first;
    delete third;
    // A dialog takes itself out of the list when it is destroyed, so the list holds no dangling
    // pointers.
    QVERIFY(open.isEmpty());
}

void TestVYRProgressDialog::unstackedDialogMovesNothing()
{
    QList<QWidget *> open;
    VYRProgressDialog shown(nullptr, &open);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    const QRect g = shown.geometry();
    // It never entered the list, so its destructor must not shift the others as a stacked dialog's
    // would.
    delete new VYRProgressDialog(nullptr, &open); // never shown
    QCOMPARE(shown.geometry(), g);
    QCOMPARE(open, QList<QWidget *>{&shown});

    // without a list the dialog shows and goes on its own
    auto *alone = new VYRProgressDialog(nullptr, nullptr);
    alone->show();
    QVERIFY(alone->isVisible());
    delete alone;
    QCOMPARE(shown.geometry(), g);
}

void TestVYRProgressDialog::jobFeedsDialog()
{
    // three files of 1000, 3000 and 6000 bytes, fed as the main window does
    const QList<qint64> sizes{1000, 3000, 6000};
    QList<QWidget *> open;
    FakeJob job;
    auto *d = new VYRProgressDialog(nullptr, &open);
    // The signal is emitted in the worker thread and the dialog lives in the GUI thread, so Qt
    // queues the call and widgets are touched only by the GUI thread.
    connect(&job, &FakeJob::progress, d, &VYRProgressDialog::crypto_progress);
    connect(&job, &FakeJob::VYRCryptToError, d, &VYRProgressDialog::crypto_Message);
    connect(&job, &FakeJob::VYRFileAccessDeny, d, &VYRProgressDialog::crypto_AccessDeny_Message);
    connect(d, &VYRProgressDialog::canceled, &job, &FakeJob::progress_canceled);
    d->reset();
    // Has to happen before the job runs, as progress is ignored while the dialog is hidden.
    d->show();
    d->setTotalSize(10000);
    d->setRemainingSize(10000);
    d->setMultipleFiles(true);

    // 1000, then 1000 + 3000, then all 10000 of 10000 bytes.
    const QList<int> barAfter{10, 40, 100};
    for (int i = 0; i < sizes.size(); ++i) {
        d->setLabels("Encrypting...", QString("file%1").arg(i));
        d->setCurrentFileSize(sizes[i]);
        runFile(job);
        QCOMPARE(job.result, 0);
        QCOMPARE(bar(*d)->value(), barAfter[i]);
        QCOMPARE(label(*d, "lblFilePercent")->text(), QStringLiteral(" (100%)"));
        QCOMPARE(label(*d, "lblFileName")->text(), QString("file%1").arg(i));
        // Moves the finished file out of the remaining size, and only after its run. Before the
        // second file 9000 remain, so 1000 + 3000 bytes done give 40 percent. Done before the run,
        // the file would count twice.
        d->setRemainingSize(d->remainingSize() - sizes[i]);
        QVERIFY(!d->errorSeen && !d->accessDeniedSeen && !d->canceledFlag);
    }
    QCOMPARE(estimate(*d), estimateText(0, "seconds"));

    // The failing runs send no progress; what they leave behind in the dialog are the flags.
    job.failOpen = true;
    runFile(job);
    QCOMPARE(job.result, 14);
    QVERIFY(d->errorSeen);
    QVERIFY(!d->accessDeniedSeen);
    job.failOpen = false;
    job.denyRead = true;
    runFile(job);
    QCOMPARE(job.result, 19);
    QVERIFY(d->accessDeniedSeen);

    d->setProgressValue(100);
    delete d;
    QVERIFY(open.isEmpty());
}

void TestVYRProgressDialog::cancelStopsJob()
{
    QList<QWidget *> open;
    FakeJob job;
    // 100000 steps of at least 1 ms take over 100 seconds, so the job cannot finish by itself
    // before the click.
    job.steps = 100000;
    job.stepMs = 1;
    VYRProgressDialog d(nullptr, &open);
    connect(&job, &FakeJob::progress, &d, &VYRProgressDialog::crypto_progress);
    connect(&d, &VYRProgressDialog::canceled, &job, &FakeJob::progress_canceled);
    d.reset();
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.setTotalSize(1000000);
    d.setRemainingSize(1000000);
    d.setCurrentFileSize(1000000);

    bool pressed = false;
    job.start(QThread::InheritPriority);
    while (job.isRunning()) {
        QTest::qWait(1);
        // The bar leaves 0 when the job reports 1 percent, at step 1000. Waiting for that makes
        // sure the cancel request meets a job that is under way.
        if (!pressed && bar(d)->value() > 0) {
            // Everything happens inside this call: the click emits canceled(), the job's slot sets
            // its flag and waits for the thread to end.
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
            pressed = true;
            // the request returns once the job has stopped
            QVERIFY(!job.isRunning());
        }
    }
    // Without this the test could pass through a job that ended on its own and was never canceled.
    QVERIFY(pressed);
    QCOMPARE(job.result, 16);
    QVERIFY(d.canceledFlag);
    QVERIFY(bar(d)->value() < 100);
}

// The main() from this macro creates the QApplication. The .moc include below covers both Q_OBJECT
// classes declared here, FakeJob and the test class.
QTEST_MAIN(TestVYRProgressDialog)
#include "tst_vyrprogressdialog.moc"
