// The progress and status dialogs, and a synchronisation command driven the
// way the main window drives it.

#include "syncfixture.h"
#include "vyrsyncprogressdialog.h"
#include "vyrsyncstatusdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtConcurrent>
#include <QtTest>

using namespace SyncFixture;

namespace {

const QString Title = QString::fromUtf8("VYR Quillbox\u2122 lite");

// Answers the message boxes that come up: each answer is the caption of the
// button to press, with "+" in front to tick the check box first.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QStringList answers, QString fallback = QString())
        : m_answers(std::move(answers)), m_fallback(std::move(fallback))
    {
        // A modal box blocks the test in its own event loop, where a timer still fires. The
        // answerer must therefore exist before the call that opens the box.
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        m_timer.start(5);
    }
    QStringList asked; // the texts of the boxes
    QStringList titles;

private:
    void poll()
    {
        // While a dialog itself runs through exec(), it can be the active modal widget; the cast
        // passes over it and waits for a message box.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Answers are used up in the order the boxes appear, one for each, and after that the
        // fallback serves for every further box.
        QString answer = m_answers.isEmpty() ? m_fallback : m_answers.takeFirst();
        asked.append(box->text());
        titles.append(box->windowTitle());
        if (answer.startsWith(QLatin1Char('+'))) {
            answer = answer.mid(1);
            box->findChild<QCheckBox *>()->setChecked(true);
        }
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == answer) {
                b->click();
                return;
            }
        }
        // Reached when no button has the wanted caption: a box with an OK button is then closed by
        // it, so that the test does not hang.
        if (auto *ok = box->button(QMessageBox::Ok))
            ok->click();
    }
    QTimer m_timer;
    QStringList m_answers;
    QString m_fallback;
};

QStringList textLines(VYRSyncProgressDialog &d)
{
    // The widgets are found by their object names, so a renamed widget in the form makes these
    // helpers dereference null.
    return d.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))->toPlainText().split(QLatin1Char('\n'));
}

QProgressBar *bar(QWidget &d)
{
    return d.findChild<QProgressBar *>(QStringLiteral("progressBar"));
}

QStringList listLines(QWidget &d)
{
    QStringList out;
    auto *l = d.findChild<QListWidget *>(QStringLiteral("listWidget"));
    for (int i = 0; i < l->count(); ++i)
        out.append(l->item(i)->text());
    return out;
}

// Waits for a task without running it here and without delivering events:
// waitForFinished() may take a task that has not started into this thread,
// and the dialog's signals must stay queued until it runs.
void waitInPool(const QFuture<int> &f)
{
    while (!f.isFinished())
        QThread::msleep(1);
}

// Scans with a VYRSync of its own and returns how many differences are left. A scan that fails
// gives 0xdead, so that it cannot pass for the 0 of two equal sides.
uint scanTotalAfter(World &w)
{
    VYRSync sync;
    if (sync.scanVault(w.vault) != 0)
        return 0xdead;
    return VYRSync::syncScanResult(w.vault).total;
}

} // namespace

// Each test makes its own dialog, and its own World where it needs a vault, so no result of one
// test reaches the next.
class TestSyncDialogs : public QObject
{
    Q_OBJECT
private slots:
    // syncItemRemove carries a VYRVault pointer from a pool thread to the dialog. A queued
    // connection can store only argument types that are registered.
    void initTestCase() { qRegisterMetaType<VYRVault *>("VYRVault*"); }
    void form();
    void titlesAcrossVaults();
    void progressLines();
    void rememberedChoice();
    void deletionsCarriedOut();
    void folderDeletedOnlyWhenEmpty();
    void completionNamesFilesKeptTwice();
    void repairMode();
    void cancelAndDestructor();
    void statusDialog();
    void statusRefreshWithoutPeers();
    void commandAsTheMainWindowRunsIt();
    void vaultsCountedOnce();
    void failedRunIsNotReportedAsSuccess();
};

void TestSyncDialogs::form()
{
    VYRSyncProgressDialog d(nullptr, 1);
    QCOMPARE(d.objectName(), QStringLiteral("VYRSyncProgressDialog"));
    QCOMPARE(d.windowTitle(), Title + QStringLiteral(" - Synchronization"));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Synchronization progress:"));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Cancel"));
    QCOMPARE(bar(d)->value(), 0);
    QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(d.syncMode(), 1);
}

void TestSyncDialogs::titlesAcrossVaults()
{
    // This dialog for a single vault gets no completion. The last check shows that it keeps the
    // general title, without a vault number.
    VYRSyncProgressDialog one(nullptr, 1);
    VYRSyncProgressDialog d(nullptr, 3);
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Synchronizing vault 1 of 3"));
    // Each completion moves the title on to the next vault. Only the third one, with no vault
    // left, opens the box and closes the dialog.
    d.progressComplete();
    QCOMPARE(d.windowTitle(), QStringLiteral("Synchronizing vault 2 of 3"));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Synchronizing vault 2 of 3"));
    d.progressComplete();
    QCOMPARE(d.windowTitle(), QStringLiteral("Synchronizing vault 3 of 3"));
    BoxAnswerer answers({QStringLiteral("OK")});
    d.progressComplete();
    QCOMPARE(answers.asked, QStringList{"Synchronization completed successfully."});
    QCOMPARE(answers.titles, QStringList{Title});
    QVERIFY(!d.isVisible());
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Close"));
    QCOMPARE(one.windowTitle(), Title + QStringLiteral(" - Synchronization"));
}

void TestSyncDialogs::progressLines()
{
    VYRSyncProgressDialog d(nullptr, 1);
    d.addSyncProgress(QStringLiteral("first"));
    d.addSyncProgress(QString());
    d.addSyncProgress(QStringLiteral("last"));
    // An empty progress text is shown as a sentence of its own. The last, empty element comes from
    // the line break after the final line.
    QCOMPARE(textLines(d), (QStringList{"first", "No items is synced", "last", ""}));
    d.updateProgress(42);
    QCOMPARE(bar(d)->value(), 42);
}

void TestSyncDialogs::rememberedChoice()
{
    World w;
    QVERIFY(w.vaultFile(QStringLiteral("a.txt"), "a"));
    QVERIFY(w.vaultFile(QStringLiteral("b.txt"), "b"));
    QVERIFY(w.vaultFile(QStringLiteral("c.txt"), "c"));
    QVERIFY(w.pcFile(QStringLiteral("p.txt"), "p"));
    QVERIFY(w.pcFile(QStringLiteral("q.txt"), "q"));
    VYRSyncProgressDialog d(nullptr, 1);
    QSignalSpy done(w.vault, &VYRVault::syncDone);
    // "Don't Delete" with the box ticked keeps every later vault path
    // unasked; the PC list is asked from its first path.
    BoxAnswerer answers({QStringLiteral("+Don't Delete"), QStringLiteral("Delete"), QStringLiteral("Don't Delete")},
                        QStringLiteral("OK"));
    // The completion box opens only because syncDone is connected here; syncRemoveItem emits it
    // once at its end.
    connect(w.vault, &VYRVault::syncDone, &d, &VYRSyncProgressDialog::progressComplete);
    d.syncRemoveItem(w.vault, 0, {"/a.txt", "/b.txt", "/c.txt"}, {w.pcPath("p.txt"), w.pcPath("q.txt")});
    // The questions are for a.txt, p.txt and q.txt; b.txt and c.txt follow the remembered choice.
    // The fourth box takes the fallback, as the three answers are used up.
    QCOMPARE(answers.asked.size(), 4); // three questions and the completion box
    QVERIFY(answers.asked[0].endsWith(QStringLiteral("\n\n /a.txt")));
    QVERIFY(answers.asked[0].startsWith(QStringLiteral("The file listed below will be permanently deleted.")));
    QCOMPARE(answers.titles[0], Title + QStringLiteral(" - File Deletion Verification"));
    QVERIFY(answers.asked[1].endsWith(w.pcPath("p.txt")));
    QVERIFY(w.item(QStringLiteral("a.txt")) && w.item(QStringLiteral("b.txt")) && w.item(QStringLiteral("c.txt")));
    // "Delete" was given without the tick, so it holds for p.txt alone and q.txt gets its own
    // question.
    QVERIFY(!QFileInfo::exists(w.pcPath("p.txt")));
    QVERIFY(QFileInfo::exists(w.pcPath("q.txt")));
    QCOMPARE(done.count(), 1);
    QCOMPARE(bar(d)->value(), 100);
    const QStringList lines = textLines(d);
    Q_UNUSED(lines)
}

void TestSyncDialogs::deletionsCarriedOut()
{
    World w;
    VYRFile *f = w.vaultFile(QStringLiteral("F/x.bin"), TestSupport::pseudoRandomBytes(1000, 1));
    const qint64 onDisk = f->getSizeOnDisk_imp();
    QVERIFY(w.pcFile(QStringLiteral("p.txt"), "p"));
    VYRSyncProgressDialog d(nullptr, 1);
    QStringList reported;
    connect(w.vault, &VYRVault::itemSyncProgress, &d, [&](const QString &s) { reported.append(s); });
    QList<int> values;
    connect(bar(d), &QProgressBar::valueChanged, &d, [&](int v) { values.append(v); });
    // syncDone is not connected in this test, so no completion box comes and each box is a
    // question to be answered with "Delete".
    BoxAnswerer answers({}, QStringLiteral("Delete"));
    // The total is twice the size of x.bin on disk, so deleting that file moves the bar to 50. The
    // file stands before its folder, which has to be empty when its turn comes.
    d.syncRemoveItem(w.vault, onDisk * 2, {"/F/x.bin", "/F"}, {w.pcPath("p.txt")});
    QVERIFY(!w.item(QStringLiteral("F")));
    QVERIFY(!QFileInfo::exists(w.pcPath("p.txt")));
    QCOMPARE(reported, (QStringList{"Delete from vault /F/x.bin", "Delete from vault /F",
                                    "Delete from disk " + w.pcPath("p.txt"), "Done"}));
    QCOMPARE(values.first(), 50);
    QCOMPARE(values.last(), 100);

    // A total of 0 leaves the bar until it is set to 100 at the end.
    values.clear();
    // The bar stands at 100 from the first part, and setting the same value again emits no
    // valueChanged. It goes back to 0 first, and the second clear() drops that change from the
    // record.
    d.updateProgress(0);
    values.clear();
    w.vaultFolder(QStringLiteral("E"));
    d.syncRemoveItem(w.vault, 0, {"/E"}, {});
    QCOMPARE(values, QList<int>{100});
}

void TestSyncDialogs::folderDeletedOnlyWhenEmpty()
{
    // Deleted on the PC after a run; meanwhile a new file arrived in the vault folder.
    World w;
    QCOMPARE(w.addPeer(), 0);
    QVERIFY(w.vaultFile(QStringLiteral("F/a.txt"), "a"));
    VYRSync sync;
    // The first run writes the state that makes the missing folder count as deleted on the PC and
    // not as new in the vault.
    QCOMPARE(sync.syncFolders(w.vault), 0);
    QVERIFY(QDir(w.pcPath("F")).removeRecursively());
    QVERIFY(w.vaultFile(QStringLiteral("F/new.txt"), "new"));
    QSignalSpy removes(&sync, &VYRSync::syncItemRemove);
    QCOMPARE(sync.syncFolders(w.vault), 0);
    QCOMPARE(removes.size(), 1);
    // The signal's arguments are the vault, the total size, the vault paths and the PC paths; the
    // test hands them to the dialog unchanged.
    const QStringList fromVault = removes[0][2].toStringList();
    QCOMPARE(fromVault, (QStringList{"/F/a.txt", "/F"}));
    // The new file was copied back, not removed unseen.
    QCOMPARE(TestSupport::readFile(w.pcPath("F/new.txt")), QByteArray("new"));
    VYRSyncProgressDialog d(nullptr, 1);
    BoxAnswerer answers({}, QStringLiteral("Delete"));
    d.syncRemoveItem(w.vault, removes[0][1].toLongLong(), fromVault, removes[0][3].toStringList());
    // When /F is reached it still holds new.txt, so it is kept without a question.
    QCOMPARE(answers.asked.size(), 1); // only the file was asked about
    QVERIFY(!w.item(QStringLiteral("F/a.txt")));
    QVERIFY(w.item(QStringLiteral("F/new.txt")));
    // F and new.txt now exist on both sides and a.txt on neither, so nothing is left to do.
    QCOMPARE(scanTotalAfter(w), 0u);
}

// Files kept twice by the run are named under the completion line.
void TestSyncDialogs::completionNamesFilesKeptTwice()
{
    VYRSyncProgressDialog d(nullptr, 1);
    d.show();
    // The names are handed to the dialog directly, without a run. They must be there before
    // progressComplete, which puts them into the text of the box.
    d.addKeptTwice(nullptr, {QStringLiteral("/Notes/n.txt"), QStringLiteral("/b.txt")});
    BoxAnswerer answers({}, QStringLiteral("OK"));
    d.progressComplete();
    QCOMPARE(answers.asked, QStringList{"Synchronization completed successfully.\n"
                                        "Changed on both sides, both versions kept: /Notes/n.txt, /b.txt"});
}

void TestSyncDialogs::repairMode()
{
    VYRSyncProgressDialog d(nullptr, 1);
    d.setRepairMode(QStringLiteral("Repairing vault"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Repairing vault"));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Repairing vault:"));
    QVERIFY(bar(d)->isHidden());
    QSignalSpy repair(&d, &VYRSyncProgressDialog::cancelRepair);
    QSignalSpy cancel(&d, &VYRSyncProgressDialog::on_Cancel);
    d.show();
    // In repair mode the button emits cancelRepair in place of on_Cancel, so objects connected for
    // a synchronisation are not told to stop.
    d.on_btnCancel_clicked();
    QCOMPARE(repair.count(), 1);
    QCOMPARE(cancel.count(), 0);
    QVERIFY(!d.isVisible());
    BoxAnswerer answers({}, QStringLiteral("OK"));
    // The completion still opens its box after the dialog was cancelled and hidden, with the
    // wording for a repair.
    d.progressComplete();
    QCOMPARE(answers.asked, QStringList{"Repair completed successfully."});
}

void TestSyncDialogs::cancelAndDestructor()
{
    auto *d = new VYRSyncProgressDialog(nullptr, 1);
    QSignalSpy cancel(d, &VYRSyncProgressDialog::on_Cancel);
    d->show();
    QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
    QCOMPARE(cancel.count(), 1);
    QVERIFY(!d->isVisible());
    // The destructor cancels as well (what the command started must stop).
    VYRSync sync;
    connect(d, &VYRSyncProgressDialog::on_Cancel, &sync, &VYRSync::Cancel);
    int cancels = 0;
    // This counter is connected after the click above, so the one signal it sees comes from the
    // destructor. Its context is sync, which outlives the dialog.
    connect(d, &VYRSyncProgressDialog::on_Cancel, &sync, [&] { ++cancels; });
    delete d;
    QCOMPARE(cancels, 1);
}

void TestSyncDialogs::statusDialog()
{
    World w;
    SyncScanResult r;
    // Inserted as b before a, to show that the dialog sorts the paths under each heading.
    r.toDisk.insert(QStringLiteral("b.txt"), SyncEntry());
    r.toDisk.insert(QStringLiteral("a.txt"), SyncEntry());
    r.delFromVault.insert(QStringLiteral("old"), SyncEntry());
    r.total = 3;
    // The result is stored for the vault and not in a VYRSync object. It has to be set before the
    // dialog is made, which fills its list from it at once.
    VYRSync::setSyncScanResult(w.vault, r);
    VYRSync sync;
    VYRSyncStatusDialog d(w.vault, &sync, nullptr);
    QCOMPARE(d.windowTitle(), Title + QStringLiteral(" - Vault V synchronization status"));
    // Only the lists that hold something get a heading. Rows 0 and 3 are headings here, so the
    // colours below are checked on a.txt in row 1 and "old" in row 4.
    QCOMPARE(listLines(d), (QStringList{"Items to be copied from Vault to Disk:", "a.txt", "b.txt",
                                        "Items to be deleted from Vault:", "old"}));
    auto *l = d.findChild<QListWidget *>(QStringLiteral("listWidget"));
    QCOMPARE(l->item(1)->background().color(), QColor(200, 255, 200, 255));
    QCOMPARE(l->item(4)->background().color(), QColor(255, 230, 200, 255));
    // every row's fixed background carries its own dark text, whatever the desktop's palette
    for (int i = 0; i < l->count(); ++i) {
        QVERIFY(l->item(i)->foreground().style() != Qt::NoBrush);
        // qGray runs from 0 for black to 255 for white, so a value below 80 is a dark text.
        QVERIFY(qGray(l->item(i)->foreground().color().rgb()) < 80);
    }
    auto *box = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QCOMPARE(box->button(QDialogButtonBox::Retry)->text(), QStringLiteral("Refresh"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Return must press the Refresh button and not close the dialog.
    QTest::keyClick(&d, Qt::Key_Return);
    QVERIFY(d.isVisible());
    // The refresh runs in the background on the vault and on sync, both of which are gone when
    // this test ends; it has to finish first.
    d.lastRefresh().waitForFinished(); // Enter pressed Refresh
    box->button(QDialogButtonBox::Close)->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

void TestSyncDialogs::statusRefreshWithoutPeers()
{
    World w;
    VYRSync sync;
    VYRSyncStatusDialog d(w.vault, &sync, nullptr);
    QCOMPARE(listLines(d), QStringList{"Vault is synchronized"});
    d.show();
    d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Retry)->click();
    QVERIFY(d.isVisible());
    // The new result cannot arrive before events are processed, so the interim text is still
    // there. QTRY_COMPARE then runs the event loop until the list is filled again.
    QCOMPARE(listLines(d), QStringList{"Refreshing..."});
    QTRY_COMPARE(listLines(d), QStringList{"Vault is synchronized"});
    d.lastRefresh().waitForFinished();
}

void TestSyncDialogs::commandAsTheMainWindowRunsIt()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    QVERIFY(w.vaultFile(QStringLiteral("Docs/a.txt"), "a"));
    QVERIFY(w.pcFile(QStringLiteral("Pics/p.jpg"), "p"));
    VYRSync first;
    // This run records Docs and Pics as present on both sides. Without it, removing Docs on the PC
    // would look like a folder new in the vault.
    QCOMPARE(first.syncFolders(w.vault), 0);
    // Deleted on the PC since the last run, and a new PC file.
    QVERIFY(QDir(w.pcPath("Docs")).removeRecursively());
    QVERIFY(w.pcFile(QStringLiteral("Pics/q.jpg"), "q"));

    // The command: one VYRSync and one dialog, wired as the main window does.
    QList<VYRVault *> vaults{w.vault};
    VYRSync mainOwn; // the main window's own object
    auto *sync = new VYRSync;
    auto *dialog = new VYRSyncProgressDialog(nullptr, vaults.size());
    // Cancel has to reach both objects: the one that runs this command and the main window's own.
    connect(dialog, &VYRSyncProgressDialog::on_Cancel, sync, &VYRSync::Cancel);
    connect(dialog, &VYRSyncProgressDialog::on_Cancel, &mainOwn, &VYRSync::Cancel);
    connect(sync, &VYRSync::syncItemRemove, dialog, &VYRSyncProgressDialog::syncRemoveItem);
    connect(sync, &VYRSync::syncProgress, dialog, &VYRSyncProgressDialog::updateProgress);
    for (VYRVault *v : vaults) {
        connect(v, &VYRVault::itemSyncProgress, dialog, &VYRSyncProgressDialog::addSyncProgress);
        connect(v, &VYRVault::syncDone, dialog, &VYRSyncProgressDialog::progressComplete);
    }
    for (VYRVault *v : vaults) {
        QFuture<int> scan = QtConcurrent::run(sync, &VYRSync::scanVault, v);
        // No event is delivered during the wait, so what the pool thread emits to the dialog stays
        // queued until exec() below.
        waitInPool(scan);
        QCOMPARE(scan.result(), 0);
        v->reportSyncProgress(QStringLiteral("Getting a list of files to sync..."));
        QFuture<int> runFuture = QtConcurrent::run(sync, &VYRSync::syncFolders, v);
        waitInPool(runFuture);
        QCOMPARE(runFuture.result(), 0);
    }
    QCOMPARE(VYRSync::syncScanResult(w.vault).total, 3u); // toVault q.jpg, delFromVault a.txt and Docs
    // The first answer is for /Docs/a.txt. Docs is empty after that and is asked about too, which
    // takes the second answer; the completion box gets the fallback.
    BoxAnswerer answers({QStringLiteral("Delete"), QStringLiteral("Don't Delete")}, QStringLiteral("OK"));
    // Delivers the queued signals in the order they were sent: progress, the deletions with their
    // questions, and at last the completion, which closes the dialog and ends exec().
    dialog->exec();
    QCOMPARE(answers.asked.size(), 3);
    QCOMPARE(answers.asked.last(), QStringLiteral("Synchronization completed successfully."));
    QVERIFY(!w.item(QStringLiteral("Docs/a.txt")));
    QVERIFY(w.item(QStringLiteral("Docs")));
    QCOMPARE(w.vaultContent(QStringLiteral("Pics/q.jpg")), QByteArray("q"));
    const QStringList lines = textLines(*dialog);
    QVERIFY(lines.contains(QStringLiteral("Getting a list of files to sync...")));
    QVERIFY(lines.contains(QStringLiteral("Delete from vault /Docs/a.txt")));
    QVERIFY(lines.contains(QStringLiteral("Don't delete from vault /Docs")));
    QCOMPARE(bar(*dialog)->value(), 100);
    QCOMPARE(w.vault->getSyncPendingCount(), 0u);
    // Afterwards the main window scans again with its own object.
    QCOMPARE(mainOwn.scanVault(w.vault), 0);
    const SyncScanResult after = VYRSync::syncScanResult(w.vault);
    QCOMPARE(sortedKeys(after.toDisk), QStringList{"Docs"}); // kept in the vault: copied back
    // Deleted before sync, because the destructor emits on_Cancel and sync is connected to it.
    delete dialog;
    delete sync;
}

void TestSyncDialogs::vaultsCountedOnce()
{
    // One vault with two peers, one without any: two vaults, two completions.
    World a;
    World b;
    const QString second = a.pcDir.path() + QStringLiteral("/second");
    QDir().mkpath(second);
    QCOMPARE(a.addPeer(QStringLiteral("/")), 0);
    QCOMPARE(VYRSync().addSyncPeer(a.vault, Utils::getHostName(), second, QStringLiteral("/")), 0);
    QVERIFY(a.vaultFile(QStringLiteral("x.txt"), "x"));
    auto *sync = new VYRSync;
    // The dialog counts vaults and not peers: 2, although three folders could be thought of as
    // work.
    auto *dialog = new VYRSyncProgressDialog(nullptr, 2);
    connect(sync, &VYRSync::syncItemRemove, dialog, &VYRSyncProgressDialog::syncRemoveItem);
    for (VYRVault *v : {a.vault, b.vault})
        connect(v, &VYRVault::syncDone, dialog, &VYRSyncProgressDialog::progressComplete);
    for (VYRVault *v : {a.vault, b.vault}) {
        QFuture<int> f = QtConcurrent::run(sync, &VYRSync::syncFolders, v);
        waitInPool(f);
    }
    BoxAnswerer answers({}, QStringLiteral("OK"));
    dialog->exec();
    // The vault with two peers reports one completion, and the vault without a peer reports one as
    // well. If either were missing, the dialog would wait for it and exec() would not return.
    QCOMPARE(dialog->completedCount(), 2);
    QCOMPARE(answers.asked, QStringList{"Synchronization completed successfully."});
    // The second PC folder has received the file too, so the single completion of this vault
    // stands for both peers.
    QCOMPARE(TestSupport::readFile(second + QStringLiteral("/x.txt")), QByteArray("x"));
    delete dialog;
    delete sync;
}

// A run that fails (its PC folder is gone) leaves the dialog on its lines,
// without the completion box.
void TestSyncDialogs::failedRunIsNotReportedAsSuccess()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    // The peer stays registered while its folder is gone, which makes the run fail with 1.
    QVERIFY(QDir(w.pc).removeRecursively());
    auto *sync = new VYRSync;
    auto *dialog = new VYRSyncProgressDialog(nullptr, 1);
    connect(sync, &VYRSync::syncItemRemove, dialog, &VYRSyncProgressDialog::syncRemoveItem);
    connect(w.vault, &VYRVault::itemSyncProgress, dialog, &VYRSyncProgressDialog::addSyncProgress);
    connect(w.vault, &VYRVault::syncDone, dialog, &VYRSyncProgressDialog::progressComplete);
    QFuture<int> f = QtConcurrent::run(sync, &VYRSync::syncFolders, w.vault);
    waitInPool(f);
    QCOMPARE(f.result(), 1);
    BoxAnswerer answers({}, QStringLiteral("OK"));
    // What the run sent comes first; then the user closes the dialog.
    QTimer::singleShot(0, dialog, &QDialog::reject);
    dialog->exec();
    QVERIFY(answers.asked.isEmpty());
    // The failed run did not lead to a completion, so the dialog stays open until reject() closes
    // it. The reason for the failure is found among its lines.
    QCOMPARE(dialog->completedCount(), 0);
    QVERIFY(textLines(*dialog).contains(QStringLiteral("Sync failed: the peer does not exist")));
    delete dialog;
    delete sync;
}

// Widgets need a QApplication, which this macro creates when QtWidgets is in use.
QTEST_MAIN(TestSyncDialogs)
#include "tst_syncdialogs.moc"
