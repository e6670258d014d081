/*
 * Runs the main window's commands with their dialogs in a real nested event loop, then checks the
 * window and the vault on disk. A test prepares a vault through CommandFixture, names the dialog
 * classes that are to run for real in RealExecPresenter, and builds a ModalCloser before it
 * triggers the command, because that call blocks until the dialog is gone. The closer's timer
 * fires inside the nested loop and passes the modal to the test's steps, which click, press Escape
 * or lock the window. Once the command returns, the test reads what the closer recorded and
 * usually logs in or restarts to see what was stored. The global backupRoot is shared with the
 * application code, so init() redirects it and cleanup() puts it back.
 */
#include "appvalues.h"
#include "backup.h"
#include "filecipher.h"
#include "localfilesystemmodel.h"
#include "mainwindowform.h"
#include "programvalues.h"
#include "restorewizard.h"
#include "restoteitemdialog.h"
#include "vyrsyncstatusdialog.h"
#include "testsupport.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "utils.h"
#include "taskprobe.h"
#include "vaulttasks.h"
#include "vyrsync.h"
#include "vyrvault.h"
#include "vaultfixture.h"
#include "commandfixture.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QThread>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

// The real exec() of the dialogs the window opens, closed from a timer every
// way a user or a lock closes them. Under the ASan build a dialog freed twice
// or touched after a lock freed it shows at once.

namespace {

// Runs the real exec() of the dialog classes in `real` (and the real folder
// question when "QFileDialog" is among them); every other question is
// answered from the script.
class RealExecPresenter : public ScriptedPresenter
{
public:
    // Names are compared exactly with what the meta-object reports, so naming a base class does
    // not cover its subclasses.
    QStringList real;

    // The choice is made anew for each call. With real = {"RestoreWizard"} the wizard blocks in
    // its own loop, while a QMessageBox that comes through this presenter is still answered from
    // the script.
    int exec(QDialog *dialog) override
    {
        if (real.contains(QString::fromLatin1(dialog->metaObject()->className())))
            return WindowPresenter::exec(dialog);
        return ScriptedPresenter::exec(dialog);
    }
    // There is no dialog object here whose class could be looked up, so the fixed name
    // "QFileDialog" in `real` acts as the switch.
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &directory) override
    {
        if (real.contains(QLatin1String("QFileDialog")))
            return WindowPresenter::existingDirectory(parent, caption, directory);
        return ScriptedPresenter::existingDirectory(parent, caption, directory);
    }
};

// Watches QApplication::activeModalWidget() and hands each new modal widget
// to the next step; records the classes it met. After its time limit it
// rejects what is still open, so a test never blocks.
class ModalCloser : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    // Has to exist before the blocking command is called. Polling and the clock both start here,
    // so limitMs also covers whatever the test does between building the closer and opening the
    // dialog.
    explicit ModalCloser(const QList<Step> &steps, int limitMs = 10000)
        : m_steps(steps)
        , m_limitMs(limitMs)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalCloser::poll);
        m_timer.start(10);
        m_clock.start();
    }

    // Filled in order of appearance, including modals that stepsFor passes over. Recording ends
    // once the last step has been handed out, so the last entry is the modal that got that step.
    QStringList met;
    // when set, only modals of this class get the steps
    QString stepsFor;
    // Set only if a modal was still open when the limit passed. If nothing opened at all it stays
    // false, which is why tests ask finished() as well.
    bool timedOut = false;
    // A step leaves the list when it is scheduled, not when it has run, so true means that all
    // steps were handed out.
    bool finished() const { return m_steps.isEmpty(); }

private:
    // Called from whichever event loop is running at the moment, which is how it reaches a dialog
    // while the test function itself is blocked inside exec().
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // Past the limit no more steps are given out. Each tick rejects the modal that is active
        // then, so stacked dialogs unwind from the innermost outwards, and the timer stops only
        // when none is left.
        if (m_clock.hasExpired(m_limitMs)) {
            timedOut = timedOut || modal;
            if (auto *d = qobject_cast<QDialog *>(modal))
                d->reject();
            if (!modal)
                m_timer.stop();
            return;
        }
        // The same modal is seen again every 10 ms and must use up one step only. A dialog that
        // becomes active again after its own question has closed counts as new, so a wizard, its
        // box and the wizard again make three entries. As a QPointer, m_last turns null when the
        // widget is deleted, so a later dialog at the same address is not mistaken for it.
        if (!modal || modal == m_last || m_steps.isEmpty())
            return;
        m_last = modal;
        met << QString::fromLatin1(modal->metaObject()->className());
        // A modal of another class is recorded but leaves the steps untouched for the one that is
        // waited for.
        if (!stepsFor.isEmpty() && met.last() != stepsFor)
            return;
        // from the event loop: a step that opens a modal of its own must not
        // block this timer in the nested loop
        const Step step = m_steps.takeFirst();
        // The modal can be deleted between this tick and the zero timer; the step is then dropped
        // instead of getting a dangling pointer.
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, this, [step, target] {
            if (target)
                step(target);
        });
    }

    QList<Step> m_steps;
    int m_limitMs;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QPointer<QWidget> m_last;
};

// Looks through the whole child tree and gives null when no button has that object name;
// closeStep() then tries the visible text.
QAbstractButton *buttonNamed(QWidget *w, const QString &name)
{
    return w->findChild<QAbstractButton *>(name);
}

// The ampersand that marks a shortcut is removed before comparing, so "&Close" matches "Close".
// Hidden buttons are passed over, since another page may carry the same label.
QAbstractButton *buttonTexted(QWidget *w, const QString &text)
{
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (b->text().remove(QLatin1Char('&')).trimmed() == text && b->isVisible())
            return b;
    return nullptr;
}

// Walks the wizard from its first page to `page` (the backup of the first
// listed vault, the restore itself for the last page).
void wizardToPage(RestoreWizard *w, int page)
{
    if (page == RestoreWizard::IntroPage)
        return;
    // Entry 0 of the list is no vault; the listed vaults begin at 1.
    w->findChild<QComboBox *>("cboListVault")->setCurrentIndex(1);
    buttonNamed(w, "btnIntroNext")->click();
    // A failed QCOMPARE returns from this helper only. The test is marked as failed, but the step
    // that called it goes on.
    QCOMPARE(w->currentPage(), int(RestoreWizard::SelectPage));
    if (page == RestoreWizard::SelectPage)
        return;
    auto *list = w->findChild<QTreeWidget *>("restoreTreeWidget");
    list->setCurrentItem(list->topLevelItem(0));
    // setCurrentItem() does not emit the tree's itemClicked signal, so the slot is called
    // directly, as a mouse click would reach it.
    w->restoreItemClicked(list->topLevelItem(0), 0);
    buttonNamed(w, "btnRestoreSelectedItem")->click();
    QCOMPARE(w->currentPage(), int(RestoreWizard::ConfirmPage));
    if (page == RestoreWizard::ConfirmPage)
        return;
    // The restore runs inside this click, so the page can be compared as soon as click() returns.
    buttonNamed(w, "btnRestore")->click();
    QCOMPARE(w->currentPage(), int(RestoreWizard::DonePage));
}

// Cancel and Finish both click a button in closeStep() and differ in what the tests expect
// afterwards. Lock does not touch the dialog: it locks the window, and the dialog has to go as a
// consequence.
enum CloseWay { Cancel, Escape, CloseButton, Finish, Lock };

} // namespace

// Lets the enum travel through the test data table, for addColumn<CloseWay> and QFETCH. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CloseWay)

class TestRealDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every data row too, not just around every
    // function, so no row sees the vault of the row before.
    void init();
    void cleanup();
    void restoreWizardCloses_data();
    void restoreWizardCloses();
    void lockDuringRestoreCopy();
    void restoreStopsTheVaultsTasks();
    void syncStatusRefreshThenLock();
    void damagedBackupRefused_data();
    void unlistedBackupReplacesOnlyThePickedVault();
    void damagedBackupRefused();
    void restoreItemCloses_data();
    void restoreItemCloses();
    void lockDuringRevisionCopy();
    void everyDialogSurvives_data();
    void everyDialogSurvives();

private:
    // Looked up by name on each call instead of being kept, because a restore or a restart can put
    // another object in its place. Null when no vault of that name is listed.
    VYRVault *first() const
    {
        return qobject_cast<VYRVault *>(VYRFileSystem::instance()->childByName(QStringLiteral("Flash Drive")));
    }
    // Asked for on each call as well, since a test may replace the window or the whole window
    // fixture.
    MainWindow *window() const { return c.window->window(); }
    // Puts the real-exec presenter in place of the fixture's.
    void useRealExec(const QStringList &classes);
    // Writes the content to a source file on the PC side and encrypts that into the first vault.
    // Null when the write, the encryption or the lookup afterwards fails, so callers verify the
    // result.
    VYRFile *addFile(const QString &name, const QByteArray &content);
    // Shows the first vault in the views, with `name` selected when given.
    void showVault(const QString &name = QString());
    // Closes a modal widget the given way; Cancel and Finish click `button`
    // (an object name or a text).
    ModalCloser::Step closeStep(CloseWay way, const QString &button = QString());
    // After the dialog: the window is on the page the way leaves it, and
    // (after a login when locked) still works, and a restart finds the
    // vault's unsaved change of before the dialog.
    void checkWindowWorks(CloseWay way, const QString &changeName);
    TestSupport::TempFolder &pc() const { return c.pc(); }

    CommandFixture c;
    // Allocated in useRealExec() and handed to the window; nothing in this class deletes it, and
    // cleanup() only clears the pointer. It belongs to the window that was current at that call,
    // so a replaced window needs another useRealExec().
    RealExecPresenter *m_presenter = nullptr;
    QString m_oldRoot;
};

void TestRealDialogs::init()
{
    QVERIFY(c.start());
    QVERIFY(first());
    // The global is saved before it is pointed into the temporary folder, so that the backups of a
    // test stay away from any configured location.
    m_oldRoot = backupRoot;
    backupRoot = pc().filePath("backups");
    retentionBackup = false;
    numberOfBackups = 5;
    // With no class named every dialog is scripted, so a test can add files and make backups first
    // and then name the one class it wants to run for real.
    useRealExec({});
}

void TestRealDialogs::cleanup()
{
    m_presenter = nullptr;
    c.stop();
    backupRoot = m_oldRoot;
}

void TestRealDialogs::useRealExec(const QStringList &classes)
{
    m_presenter = new RealExecPresenter;
    m_presenter->real = classes;
    // The new presenter takes the place of the old one, so answers queued on the old one no longer
    // apply.
    window()->setPresenter(m_presenter);
}

VYRFile *TestRealDialogs::addFile(const QString &name, const QByteArray &content)
{
    const QString source = pc().filePath("src/" + name);
    if (!TestSupport::writeFile(source, content) || !window()->encryptItems(first()->getPath(), {source}))
        return nullptr;
    return qobject_cast<VYRFile *>(first()->childByName(name));
}

void TestRealDialogs::showVault(const QString &name)
{
    MainWindow *w = window();
    w->updateView(first());
    QTreeView *view = w->form()->treeView;
    view->setFocus();
    // Without a name the view must end up with nothing selected, even if an earlier command left a
    // selection.
    view->clearSelection();
    if (name.isEmpty())
        return;
    QAbstractItemModel *m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex i = m->index(r, 0);
        if (i.data().toString() == name) {
            // The whole row is selected first; NoUpdate then moves the current index without
            // changing that selection. Commands that act on the current item need the second call:
            // restoreItemCloses() checks currentItem() after this.
            view->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
        }
    }
}

// The returned step runs later, inside the dialog's event loop, so it captures the button name and
// the window pointer by value.
ModalCloser::Step TestRealDialogs::closeStep(CloseWay way, const QString &button)
{
    MainWindow *w = window();
    switch (way) {
    case Cancel:
    case Finish:
        return [button](QWidget *d) {
            // An object name wins over a label; the text is tried only when no button has that
            // name.
            QAbstractButton *b = buttonNamed(d, button);
            if (!b)
                b = buttonTexted(d, button);
            // Without a button the step ends here and the dialog stays open until the closer's
            // limit rejects it, so the failure shows without blocking the run.
            QVERIFY2(b, qPrintable(button));
            b->click();
        };
    case Escape:
        return [](QWidget *d) { QTest::keyClick(d, Qt::Key_Escape); };
    case CloseButton:
        // what the title bar's close button sends
        return [](QWidget *d) { d->close(); };
    // The dialog given to the step is ignored on purpose. If the lock left it open, the command
    // would not return and the closer would report a timeout.
    case Lock:
        return [w](QWidget *) { w->on_actionLock_triggered(); };
    }
    return {};
}

void TestRealDialogs::checkWindowWorks(CloseWay way, const QString &changeName)
{
    MainWindow *w = window();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    if (way == Lock) {
        // Page 0 of the stack is the one shown while locked and page 1 the one after a login, so a
        // lock has to be undone by a login before the vault can be looked at.
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
        QVERIFY(c.window->login(WindowFixture::defaultPassword()));
    }
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 1);
    QVERIFY(first());
    // The vault may be listed but not loaded yet after a login; load() returns 0 on success.
    QVERIFY(first()->isLoaded() || first()->load() == 0);
    if (!changeName.isEmpty())
        QVERIFY2(first()->childByName(changeName), qPrintable(changeName));
    // the window still takes a command
    m_presenter->real.clear();
    // The folder name is queued before the command, because the question is asked and answered
    // within that call. `real` had to be emptied first: otherwise the rows that test the name
    // dialog itself would open it once more with no step left to close it.
    m_presenter->accept([](QDialog *d) { static_cast<QInputDialog *>(d)->setTextValue(QStringLiteral("after")); });
    showVault();
    w->on_actionNew_Folder_triggered();
    QVERIFY(first()->childByName("after"));
    // and what was changed before the dialog is on disk
    QCOMPARE(c.window->start(), 0);
    // The restart discards what was only in memory, so the lookups below show what had reached the
    // disk. The vault is fetched again through first() because the earlier pointers are stale by
    // now.
    QVERIFY(c.window->login(WindowFixture::defaultPassword()));
    QVERIFY(first());
    if (!changeName.isEmpty())
        QVERIFY2(first()->childByName(changeName), qPrintable(changeName));
    QVERIFY(first()->childByName("after"));
}

// ---- Restore Vault Data

void TestRealDialogs::restoreWizardCloses_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<CloseWay>("way");
    // Empty for the ways that click nothing, and also for the Finish row, where the test itself
    // supplies "btnClose".
    QTest::addColumn<QString>("cancelButton");

    QTest::newRow("cancel on the first page") << int(RestoreWizard::IntroPage) << Cancel << "btnIntroCancel";
    QTest::newRow("escape on the first page") << int(RestoreWizard::IntroPage) << Escape << "";
    QTest::newRow("close button on the first page") << int(RestoreWizard::IntroPage) << CloseButton << "";
    QTest::newRow("lock on the first page") << int(RestoreWizard::IntroPage) << Lock << "";
    QTest::newRow("cancel on the backup list") << int(RestoreWizard::SelectPage) << Cancel << "btnSelectVaultCancel";
    QTest::newRow("lock on the backup list") << int(RestoreWizard::SelectPage) << Lock << "";
    QTest::newRow("cancel on the confirm page") << int(RestoreWizard::ConfirmPage) << Cancel << "btnRestoreCancel";
    QTest::newRow("escape on the confirm page") << int(RestoreWizard::ConfirmPage) << Escape << "";
    QTest::newRow("close after the restore") << int(RestoreWizard::DonePage) << Finish << "";
    QTest::newRow("escape after the restore") << int(RestoreWizard::DonePage) << Escape << "";
    QTest::newRow("lock after the restore") << int(RestoreWizard::DonePage) << Lock << "";
}

void TestRealDialogs::restoreWizardCloses()
{
    QFETCH(int, page);
    QFETCH(CloseWay, way);
    QFETCH(QString, cancelButton);
    MainWindow *w = window();
    QVERIFY(addFile("backed up.txt", "in the backup"));
    // The answer to the box that ends the backup has to be queued before backupVault(), which
    // shows that box before it returns.
    m_presenter->clickStandard(QMessageBox::Ok);
    w->backupVault(first());
    QCOMPARE(m_presenter->asked.last().text, QStringLiteral("Backup completed successfully."));
    // a change after the backup that a restore replaces and any other close keeps
    first()->addFolder("later");
    // Makes sure the folder is still an unsaved change when the wizard opens. If it were already
    // saved, the rows that close without a restore would prove less.
    QVERIFY(first()->isModified());

    // Named only now, after the scripted backup box, so that the wizard is the one dialog that
    // blocks.
    m_presenter->real = QStringList{"RestoreWizard"};
    QPointer<RestoreWizard> seen;
    const ModalCloser::Step close = closeStep(way, way == Finish ? QStringLiteral("btnClose") : cancelButton);
    // Locals can be captured by reference because the command below does not return before the
    // wizard has closed, and they outlive it.
    ModalCloser closer({[&seen, page, close](QWidget *d) {
        seen = qobject_cast<RestoreWizard *>(d);
        QVERIFY(seen);
        wizardToPage(seen, page);
        close(d);
    }});
    w->on_actionRestore_Vault_triggered();
    QVERIFY(closer.finished());
    QVERIFY(!closer.timedOut);
    QCOMPARE(closer.met, QStringList{"RestoreWizard"});
    // the wizard deleted itself
    QTRY_VERIFY(!seen);

    // Only the rows that walk to DonePage carry out the restore. The backup is older than "later",
    // so the folder must be gone there and present elsewhere: for "cancel on the confirm page"
    // restored is false and childByName("later") must not be null.
    const bool restored = page == RestoreWizard::DonePage;
    if (way == Lock) {
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
        QVERIFY(c.window->login(WindowFixture::defaultPassword()));
    }
    QVERIFY(first());
    QVERIFY(first()->childByName("backed up.txt"));
    QCOMPARE(first()->childByName("later") != nullptr, !restored);
    // after a restart the same: the restored vault, or the change kept
    QCOMPARE(c.window->start(), 0);
    QVERIFY(c.window->login(WindowFixture::defaultPassword()));
    QVERIFY(first());
    QVERIFY(first()->childByName("backed up.txt"));
    QCOMPARE(first()->childByName("later") != nullptr, !restored);
}

// The idle lock can run out while the backup is copied (the copy processes
// events): the restore ends, the wizard closes then, and the locked window
// holds no loaded vault.
void TestRealDialogs::lockDuringRestoreCopy()
{
    MainWindow *w = window();
    // 1 << 20 is 1048576 bytes, so that the copy has some work to report on the progress bar.
    QVERIFY(addFile("backed up.txt", QByteArray(1 << 20, 'b')));
    m_presenter->clickStandard(QMessageBox::Ok);
    w->backupVault(first());
    first()->addFolder("later");

    m_presenter->real = QStringList{"RestoreWizard"};
    QPointer<RestoreWizard> seen;
    ModalCloser closer({[&seen, w](QWidget *d) {
        seen = qobject_cast<RestoreWizard *>(d);
        wizardToPage(seen, RestoreWizard::ConfirmPage);
        auto *bar = d->findChild<QProgressBar *>("progressBar");
        // Connected before the Restore click, as the copy runs within that click. The check for
        // page 1 makes the lock happen once: after it the stack is on page 0 and later progress
        // values do nothing.
        QObject::connect(bar, &QProgressBar::valueChanged, w, [w](int value) {
            if (value > 0 && w->form()->centralStackedWidget->currentIndex() == 1)
                w->on_actionLock_triggered();
        });
        buttonNamed(d, "btnRestore")->click();
    }});
    w->on_actionRestore_Vault_triggered();
    QVERIFY(closer.finished());
    QVERIFY(!closer.timedOut);
    QTRY_VERIFY(!seen);
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
    // Every child of the root is taken to be a vault, and none of them may have been loaded again
    // by the rest of the restore after the lock.
    for (VYRItem *child : VYRFileSystem::instance()->getChildren())
        QVERIFY(!qobject_cast<VYRVault *>(child)->isLoaded());
    // the login finds the restored vault
    QVERIFY(c.window->login(WindowFixture::defaultPassword()));
    QVERIFY(first());
    QVERIFY(first()->childByName("backed up.txt"));
    // The lock does not undo the restore. The copy ran to its end, so the change made after the
    // backup is gone.
    QVERIFY(!first()->childByName("later"));
    QCOMPARE(c.window->start(), 0);
    QVERIFY(c.window->login(WindowFixture::defaultPassword()));
    QVERIFY(first()->childByName("backed up.txt"));
    QVERIFY(!first()->childByName("later"));
}

// The restore unloads the vault twice (under its hold after the copy, then
// the stale object); background work on it ends first instead of going on
// over the freed tree.
void TestRealDialogs::restoreStopsTheVaultsTasks()
{
    MainWindow *w = window();
    QVERIFY(addFile("backed up.txt", "in the backup"));
    m_presenter->clickStandard(QMessageBox::Ok);
    w->backupVault(first());
    first()->addFolder("later");
    QVERIFY(first()->isLoaded());
    TaskProbe probe(first());
    QFuture<bool> task = probe.future;
    auto sawUnloaded = probe.sawUnloaded;
    // Waits until the task is really running. A task that had not begun could finish trivially and
    // would say nothing about the restore stopping it.
    QTRY_VERIFY(*probe.begun);

    m_presenter->real = QStringList{"RestoreWizard"};
    QPointer<RestoreWizard> seen;
    bool endedByTheRestore = false;
    ModalCloser closer({[&seen, &task, &endedByTheRestore](QWidget *d) {
        seen = qobject_cast<RestoreWizard *>(d);
        wizardToPage(seen, RestoreWizard::DonePage);
        // Sampled at once after the restore, while the wizard is still open. Asking after the
        // command returned could let a task pass that ended by itself in the meantime.
        endedByTheRestore = task.isFinished();
        buttonNamed(d, "btnClose")->click();
    }});
    w->on_actionRestore_Vault_triggered();
    QVERIFY(closer.finished());
    QVERIFY(!closer.timedOut);
    QTRY_VERIFY(!seen);
    QVERIFY(endedByTheRestore);
    task.waitForFinished();
    QVERIFY(task.result());
    // The flag must still be false: the task ended without having seen the vault in its unloaded
    // state.
    QVERIFY(!*sawUnloaded);
    QVERIFY(first()->childByName("backed up.txt"));
    QVERIFY(!first()->childByName("later"));
}

// The Sync Status dialog's Refresh is a scan of the vault; a lock while it
// runs ends it before the vault's tree goes, so the scan cannot load the
// tree again behind the lock.
void TestRealDialogs::syncStatusRefreshThenLock()
{
    MainWindow *w = window();
    // This pointer is used again after the lock, so the test relies on the lock dropping the
    // vault's tree but keeping the vault object.
    VYRVault *vault = first();
    QVERIFY(QDir().mkpath(pc().filePath("peer")));
    QCOMPARE(VYRSync().addSyncPeer(vault, Utils::getHostName(), pc().filePath("peer"), QStringLiteral("/")), 0);
    // the login's own scans are over
    QTRY_COMPARE(VaultTasks::instance()->count(vault), 0);
    // The scan stands still after it found the peer's vault folder, until a
    // stop reaches it (or the test lets it go on).
    auto held = std::make_shared<std::atomic<bool>>(false);
    // Both flags are shared between the scan's thread and the test, hence atomic. The slot keeps
    // its own shared copies, so they live as long as the last user.
    auto letGo = std::make_shared<std::atomic<bool>>(false);
    const QMetaObject::Connection hold = connect(
        vault, &VYRVault::itemSyncProgress, vault,
        [held, letGo](const QString &line) {
            // Other progress lines pass straight through; the scan is held at this one line only.
            if (!line.startsWith(QStringLiteral("Starting scan")))
                return;
            *held = true;
            QElapsedTimer t;
            t.start();
            // Three things end the wait: the test lets go, the task is asked to stop, or 20
            // seconds pass. That is longer than the closer's 10 seconds, so a stop that does not
            // arrive shows as a failure instead of being hidden by the wait running out.
            while (!*letGo && !VaultTasks::stopRequested() && t.elapsed() < 20000)
                QThread::msleep(1);
        },
        Qt::DirectConnection);
    // Also runs when a QVERIFY returns early. letGo comes before the disconnect, because
    // disconnecting does not end a slot that is already waiting in its loop.
    const auto unhook = qScopeGuard([&] {
        *letGo = true;
        disconnect(hold);
    });

    m_presenter->real = QStringList{"VYRSyncStatusDialog"};
    QFuture<int> refresh;
    bool endedByTheLock = false;
    ModalCloser closer({[&, w, held](QWidget *d) {
        auto *box = d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(box);
        // The button box's Retry is the dialog's Refresh. lastRefresh() is read after the click,
        // since the click is what starts the scan it refers to.
        box->button(QDialogButtonBox::Retry)->click();
        refresh = static_cast<VYRSyncStatusDialog *>(d)->lastRefresh();
        // Keeps the event loop going until the scan stands in the hold above, so the lock is sure
        // to meet a scan in progress.
        QTRY_VERIFY(*held);
        w->on_actionLock_triggered();
        // Read directly after the lock returns: the lock itself must have waited for the scan, not
        // merely asked it to stop.
        endedByTheLock = refresh.isFinished();
    }});
    w->showSyncStatus(vault);
    *letGo = true;
    QVERIFY(closer.finished());
    QVERIFY(!closer.timedOut);
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
    QVERIFY(endedByTheLock);
    refresh.waitForFinished();
    // A scan stopped midway still delivers a result, here 1. That sets it apart from the Refresh
    // after the lock, whose future is cancelled and has none to read.
    QCOMPARE(refresh.result(), 1);
    QVERIFY(!vault->isLoaded());
    QCOMPARE(vault->getChildCount(), 0);
    // a Refresh on the dialog after the lock scans nothing
    VYRSync sync;
    // This dialog is not executed. Its slot is called directly, to show that a Refresh on a locked
    // vault leaves the vault unloaded and empty.
    VYRSyncStatusDialog after(vault, &sync, nullptr);
    after.refresh_clicked();
    QVERIFY(after.lastRefresh().isCanceled());
    QVERIFY(!vault->isLoaded());
    QCOMPARE(vault->getChildCount(), 0);
    QVERIFY(c.window->login(WindowFixture::defaultPassword()));
}

namespace {

// Every file (hidden ones too) and folder below `folder` with its bytes.
QMap<QString, QByteArray> folderState(const QString &folder)
{
    // Keys are relative paths and a QMap is sorted, so two snapshots compare equal whatever order
    // the iterator returned. A difference in either names or bytes makes them unequal.
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo fi(path);
        // Folders get a fixed marker as their value, so an empty folder that appears or disappears
        // is noticed as well.
        out.insert(QDir(folder).relativeFilePath(path), fi.isDir() ? QByteArray("<folder>") : TestSupport::readFile(path));
    }
    return out;
}

QByteArray randomBytes(qint64 n)
{
    QByteArray b(int(n), Qt::Uninitialized);
    // The array starts uninitialized and the loop writes each byte; bounded(256) yields 0 to 255.
    for (char &c : b)
        c = char(QRandomGenerator::global()->bounded(256));
    return b;
}

// The data files (two hex digits, then 32) below a backup folder.
QStringList dataFilesIn(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Files are told apart by a name of 32 characters and by not lying below an "idx" folder.
        // The order of the list is not defined, which is enough here: the callers damage either
        // all of the files or just any one.
        if (QFileInfo(path).fileName().length() == 32 && !path.contains("/idx/"))
            out << path;
    }
    return out;
}

} // namespace

void TestRealDialogs::damagedBackupRefused_data()
{
    // Each value must match a branch of damagedBackupRefused() word for word. A name without a
    // branch would leave the backup intact.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("told"); // in the box, besides "damaged"
    QTest::newRow("index cut to 40 bytes") << "cut index" << "index.dat";
    QTest::newRow("folder index cut to 40 bytes") << "cut folder index" << "Docs";
    QTest::newRow("random data files") << "random data" << "cannot be read with the backup's key";
    QTest::newRow("missing data files") << "missing data" << "is missing";
    QTest::newRow("data file cut short") << "short data" << "length";
    QTest::newRow("random key file") << "random key file" << "keychain.dat";
    QTest::newRow("empty vaultinfo.dat") << "empty info" << "vaultinfo.dat";
}

// A damaged backup through the real wizard: refused with what is wrong,
// the wizard closes from the backup list, and the vault folder is byte for
// byte as it was; after a restart every file still deciphers.
void TestRealDialogs::damagedBackupRefused()
{
    QFETCH(QString, damage);
    QFETCH(QString, told);
    MainWindow *w = window();
    QVERIFY(addFile("a.txt", "first file"));
    QVERIFY(addFile("b.txt", QByteArray(70000, 'b')));
    m_presenter->accept([](QDialog *d) { static_cast<QInputDialog *>(d)->setTextValue(QStringLiteral("Docs")); });
    showVault();
    w->on_actionNew_Folder_triggered();
    QVERIFY(first()->childByName("Docs"));
    const QString inDocs = pc().filePath("src/c.txt");
    QVERIFY(TestSupport::writeFile(inDocs, "in a folder"));
    QVERIFY(w->encryptItems(first()->getPath() + "/Docs", {inDocs}));
    m_presenter->clickStandard(QMessageBox::Ok);
    w->backupVault(first());
    QCOMPARE(m_presenter->asked.last().text, QStringLiteral("Backup completed successfully."));
    const QStringList dated = QDir(Backup::vaultBackupFolder(backupRoot, first()->getId()))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // One backup was made, so exactly one dated folder may exist; the damage below must hit the
    // backup that the wizard offers first.
    QCOMPARE(dated.size(), 1);
    const QString backup = Backup::vaultBackupFolder(backupRoot, first()->getId()) + "/" + dated.first();

    const QStringList data = dataFilesIn(backup);
    // One data file for each of a.txt, b.txt and Docs/c.txt.
    QCOMPARE(data.size(), 3);
    // QFile::resize() also works on a file that is not open, and returns false on failure, which
    // the callers verify.
    auto cut = [](const QString &path, qint64 size) {
        QFile f(path);
        return f.resize(size);
    };
    if (damage == "cut index") {
        QVERIFY(cut(backup + "/index.dat", 40));
    } else if (damage == "cut folder index") {
        auto *docs = qobject_cast<VYRItemContainer *>(first()->childByName("Docs"));
        // The backup mirrors the layout of the vault folder, so the path of the index relative to
        // the vault is also its path below the backup. The existence check guards that assumption.
        const QString index = backup + "/" + QDir(first()->getPhysicalPath()).relativeFilePath(docs->getIndexFilePhysicalName(false));
        QVERIFY2(QFileInfo::exists(index), qPrintable(index));
        QVERIFY(cut(index, 40));
    } else if (damage == "random data") {
        // The size stays the same, so a comparison of lengths cannot reveal this damage. It takes
        // an attempt to read the data with the key, and that is the message the row expects.
        for (const QString &path : data)
            QVERIFY(TestSupport::writeFile(path, randomBytes(QFileInfo(path).size())));
    } else if (damage == "missing data") {
        for (const QString &path : data)
            QVERIFY(QFile::remove(path));
    } else if (damage == "short data") {
        // One byte off a single file is enough; the other two stay whole, so the check has to look
        // at each file and not at a sample.
        QVERIFY(cut(data.first(), QFileInfo(data.first()).size() - 1));
    } else if (damage == "random key file") {
        QVERIFY(TestSupport::writeFile(backup + "/keychain.dat",
                                       randomBytes(QFileInfo(backup + "/keychain.dat").size())));
    } else if (damage == "empty info") {
        QVERIFY(TestSupport::writeFile(backup + "/vaultinfo.dat", QByteArray()));
    }
    // nothing left unsaved: the folder as it stands is the vault
    QTRY_VERIFY(!first()->isModified() && !first()->isSaving());
    const QString vaultFolder = first()->getPhysicalPath();
    // Taken once saving has settled; a late save of the vault's own would otherwise look like a
    // change made by the restore.
    const QMap<QString, QByteArray> before = folderState(vaultFolder);

    m_presenter->real = QStringList{"RestoreWizard"};
    QPointer<RestoreWizard> seen;
    QString boxText;
    // No page has this value, so a third step that did not run fails the comparison below.
    int pageAfter = -1;
    // One step for each modal that becomes active: the wizard, the box with the refusal, and the
    // wizard again. The first step is still inside its click while the box is open, and the closer
    // goes on polling in the box's loop.
    ModalCloser closer({[&seen](QWidget *d) {
                            seen = qobject_cast<RestoreWizard *>(d);
                            QVERIFY(seen);
                            seen->findChild<QComboBox *>("cboListVault")->setCurrentIndex(1);
                            buttonNamed(d, "btnIntroNext")->click();
                            auto *list = d->findChild<QTreeWidget *>("restoreTreeWidget");
                            list->setCurrentItem(list->topLevelItem(0));
                            seen->restoreItemClicked(list->topLevelItem(0), 0);
                            buttonNamed(d, "btnRestoreSelectedItem")->click();
                            // The refusal may come when the backup is picked or when the restore
                            // is started. Restore is clicked only if the wizard went on to the
                            // confirm page.
                            if (seen->currentPage() == RestoreWizard::ConfirmPage)
                                buttonNamed(d, "btnRestore")->click();
                        },
                        [&boxText](QWidget *d) {
                            auto *box = qobject_cast<QMessageBox *>(d);
                            QVERIFY(box);
                            boxText = box->text();
                            box->button(QMessageBox::Ok)->click();
                        },
                        [&pageAfter](QWidget *d) {
                            auto *wizard = qobject_cast<RestoreWizard *>(d);
                            QVERIFY(wizard);
                            pageAfter = wizard->currentPage();
                            // a page with a button that closes it
                            QAbstractButton *cancel = buttonNamed(d, "btnSelectVaultCancel");
                            QVERIFY(cancel && cancel->isVisible());
                            cancel->click();
                        }});
    w->on_actionRestore_Vault_triggered();
    QVERIFY(closer.finished());
    QVERIFY(!closer.timedOut);
    QCOMPARE(closer.met, (QStringList{"RestoreWizard", "QMessageBox", "RestoreWizard"}));
    QTRY_VERIFY(!seen);
    QVERIFY2(boxText.contains("damaged"), qPrintable(boxText));
    QVERIFY2(boxText.contains(told), qPrintable(boxText));
    QVERIFY2(boxText.contains("left as it was"), qPrintable(boxText));
    QCOMPARE(pageAfter, int(RestoreWizard::SelectPage));

    // Compared ahead of the restart, so that nothing but the refused restore lies between the two
    // snapshots.
    QCOMPARE(folderState(vaultFolder), before);
    QVERIFY(first());
    QVERIFY(first()->isLoaded());
    // a new start reads every file as it was
    QCOMPARE(c.window->start(), 0);
    QVERIFY(c.window->login(WindowFixture::defaultPassword()));
    QVERIFY(first());
    QTRY_VERIFY(first()->isLoaded());
    const QMap<QString, QByteArray> expected{{"a.txt", "first file"}, {"b.txt", QByteArray(70000, 'b')},
                                             {"Docs/c.txt", "in a folder"}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        auto *file = qobject_cast<VYRFile *>(first()->findItem("/" + it.key()));
        QVERIFY2(file, qPrintable(it.key()));
        // Only the last part of the path is used, so "Docs/c.txt" is written as out/c.txt. That
        // needs file names that differ between folders.
        const QString out = pc().filePath("out/" + it.key().section('/', -1));
        QDir().mkpath(pc().filePath("out"));
        QCOMPARE(FileCipher::decryptFile(file->getFullPhysicalFileName(), out, first()->getCipherId(), first()->key()), 0);
        QCOMPARE(TestSupport::readFile(out), it.value());
    }
}

// The backup of a vault no longer listed: the confirm page names no vault
// until the user picks one, and only the picked vault is replaced; the
// first vault of the list stays byte for byte.
void TestRealDialogs::unlistedBackupReplacesOnlyThePickedVault()
{
    MainWindow *w = window();
    VYRFileSystem *root = VYRFileSystem::instance();
    QVERIFY(addFile("drive.txt", "the drive's own"));
    auto *second = VaultFixture::createVault(root, pc().filePath("second"), "Second", VYRKey(), 2, 3, passwordKey);
    QVERIFY(second);
    root->addVaultItem(second);
    auto *gone = VaultFixture::createVault(root, pc().filePath("gone"), "Gone", VYRKey(), 2, 3, passwordKey);
    QVERIFY(gone);
    root->addVaultItem(gone);
    const QString source = pc().filePath("src/wanted.txt");
    QVERIFY(TestSupport::writeFile(source, "wanted back"));
    QVERIFY(w->encryptItems(gone->getPath(), {source}));
    m_presenter->clickStandard(QMessageBox::Ok);
    w->backupVault(gone);
    QCOMPARE(m_presenter->asked.last().text, QStringLiteral("Backup completed successfully."));
    // disconnected: its backup is an unlisted one now
    root->removeVaultItem("Gone");
    root->deleteChild("Gone");
    w->updateView(root);
    QTRY_VERIFY(!first()->isModified() && !first()->isSaving());
    // The first vault is the one to be replaced if the wizard fell back on the top of its list, so
    // its state is recorded before the wizard opens.
    const QMap<QString, QByteArray> drive = folderState(first()->getPhysicalPath());

    m_presenter->real = QStringList{"RestoreWizard"};
    QPointer<RestoreWizard> seen;
    QString named, unnamed;
    bool restoreOffUnpicked = false;
    QStringList choices;
    ModalCloser closer({[&](QWidget *d) {
        seen = qobject_cast<RestoreWizard *>(d);
        QVERIFY(seen);
        auto *vaults = d->findChild<QComboBox *>("cboListVault");
        // The entry for unlisted backups comes last, after all the listed vaults; the text is
        // checked to be sure.
        vaults->setCurrentIndex(vaults->count() - 1);
        QCOMPARE(vaults->currentText(), QStringLiteral("Other unlisted vault"));
        buttonNamed(d, "btnIntroNext")->click();
        auto *list = d->findChild<QTreeWidget *>("restoreTreeWidget");
        // No other vault was backed up in this test, so the one entry is the backup of the vault
        // that has been removed.
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Gone"));
        list->setCurrentItem(list->topLevelItem(0));
        seen->restoreItemClicked(list->topLevelItem(0), 0);
        buttonNamed(d, "btnRestoreSelectedItem")->click();
        QCOMPARE(seen->currentPage(), int(RestoreWizard::ConfirmPage));
        auto *target = d->findChild<QComboBox *>("cboTargetVault");
        QVERIFY(target && target->isVisible());
        for (int i = 0; i < target->count(); ++i)
            choices << target->itemText(i);
        unnamed = d->findChild<QLabel *>("label_5")->text();
        // Both must hold before a choice is made: the button is disabled and no target name is
        // reported. The result is kept and verified after the wizard has closed.
        restoreOffUnpicked = !buttonNamed(d, "btnRestore")->isEnabled() && seen->targetVaultName().isEmpty();
        // findText() gives -1 when the name is not listed, which would clear the selection; the
        // check of targetVaultName() below catches that.
        target->setCurrentIndex(target->findText("Second"));
        named = d->findChild<QLabel *>("label_5")->text();
        QCOMPARE(seen->targetVaultName(), QStringLiteral("Second"));
        buttonNamed(d, "btnRestore")->click();
        QCOMPARE(seen->currentPage(), int(RestoreWizard::DonePage));
        buttonNamed(d, "btnClose")->click();
    }});
    w->on_actionRestore_Vault_triggered();
    QVERIFY(closer.finished());
    QVERIFY(!closer.timedOut);
    QTRY_VERIFY(!seen);
    // The first entry is a prompt and not a vault. "Gone" must not be among the targets, since it
    // is no longer listed.
    QCOMPARE(choices, (QStringList{"Select the vault to replace", "Flash Drive", "Second"}));
    QVERIFY(restoreOffUnpicked);
    QVERIFY2(!unnamed.contains("Vault to be replaced"), qPrintable(unnamed));
    QVERIFY2(named.contains("Vault to be replaced: Second"), qPrintable(named));

    QCOMPARE(folderState(first()->getPhysicalPath()), drive);
    QVERIFY(first()->childByName("drive.txt"));
    // The replaced vault keeps its own name and folder and takes over the contents of the backup,
    // so wanted.txt is found in "Second".
    auto *restored = qobject_cast<VYRVault *>(root->childByName("Second"));
    QVERIFY(restored);
    QCOMPARE(restored->getPhysicalPath(), pc().filePath("second"));
    QVERIFY(restored->childByName("wanted.txt"));
    QCOMPARE(c.window->start(), 0);
    QVERIFY(c.window->login(WindowFixture::defaultPassword()));
    QVERIFY(first()->childByName("drive.txt"));
    auto *again = qobject_cast<VYRVault *>(VYRFileSystem::instance()->childByName("Second"));
    QVERIFY(again);
    // Loading may still be under way when login() returns, so this waits for it before looking for
    // the file.
    QTRY_VERIFY(again->isLoaded());
    QVERIFY(again->childByName("wanted.txt"));
}

// ---- Show previous versions

void TestRealDialogs::restoreItemCloses_data()
{
    QTest::addColumn<CloseWay>("way");
    QTest::newRow("cancel") << Cancel;
    QTest::newRow("escape") << Escape;
    QTest::newRow("close button") << CloseButton;
    QTest::newRow("lock") << Lock;
    // The one row in which the data file may change; the others must leave it byte for byte.
    QTest::newRow("restore a revision") << Finish;
}

void TestRealDialogs::restoreItemCloses()
{
    QFETCH(CloseWay, way);
    MainWindow *w = window();
    VYRFile *file = addFile("doc.txt", "current content");
    QVERIFY(file);
    const QString data = file->getFullPhysicalFileName();
    // The file is compared in its encrypted form as it lies on disk, so even a rewrite with the
    // same content but other bytes would be noticed.
    const QByteArray current = TestSupport::readFile(data);
    // a revision: the data file as it was, with other content
    const QString revision = data + QStringLiteral("n%1").arg(QDateTime::currentMSecsSinceEpoch(), 16, 16, QLatin1Char('0'));
    QVERIFY(TestSupport::writeFile(pc().filePath("old.txt"), "the older content"));
    // encryptFile() takes a pointer to the key, so a local copy provides the address.
    VYRKey key = first()->key();
    FileCipher::encryptFile(pc().filePath("old.txt"), revision, file->getVaultPath(), first()->getCipherId(), &key);
    // These bytes are what the data file must hold after a restore. Reading them back also shows
    // that the encryption above produced a file.
    const QByteArray old = TestSupport::readFile(revision);
    QVERIFY(!old.isEmpty());
    first()->addFolder("later");
    showVault("doc.txt");
    // The command works on the current item, so the selection has to be right before the dialog is
    // opened.
    QCOMPARE(w->currentItem(), file);

    m_presenter->real = QStringList{"RestoteItemDialog"};
    QPointer<RestoteItemDialog> seen;
    const ModalCloser::Step close = closeStep(way, way == Finish ? "btnRestore" : "btnCancel");
    ModalCloser closer({[&seen, close](QWidget *d) {
        seen = qobject_cast<RestoteItemDialog *>(d);
        QCOMPARE(d->findChild<QTreeWidget *>("treeItemList")->topLevelItemCount(), 1);
        close(d);
    }});
    w->on_actionRestoreItem_triggered();
    QVERIFY(closer.finished());
    QVERIFY(!closer.timedOut);
    QCOMPARE(closer.met, QStringList{"RestoteItemDialog"});
    QTRY_VERIFY(!seen);
    // A restore puts the revision's bytes in place unchanged; after any other close the data file
    // must be the one from before.
    QCOMPARE(TestSupport::readFile(data), way == Finish ? old : current);
    checkWindowWorks(way, "later");
    auto *again = qobject_cast<VYRFile *>(first()->childByName("doc.txt"));
    QVERIFY(again);
    // The size comes from the item read after the restart, so it shows that the vault's index was
    // updated along with the data file.
    QCOMPARE(again->getSizeOnDisk(), qint64((way == Finish ? old : current).size()));
}

// A lock while a revision is copied (the idle timer runs out in the copy's
// event processing) frees the vault's items: the copy stops and replaces
// nothing, and the dialog closes.
void TestRealDialogs::lockDuringRevisionCopy()
{
    MainWindow *w = window();
    VYRFile *file = addFile("big.bin", "current");
    QVERIFY(file);
    const QString data = file->getFullPhysicalFileName();
    const QByteArray current = TestSupport::readFile(data);
    // The revision's name is the data file's name, an "n" and the time in milliseconds as 16
    // hexadecimal digits padded with zeros; a time of 255 would end in n00000000000000ff.
    const QString revision = data + QStringLiteral("n%1").arg(QDateTime::currentMSecsSinceEpoch(), 16, 16, QLatin1Char('0'));
    // several chunks of the copy
    QVERIFY(TestSupport::writeFile(revision, QByteArray(1 << 20, 'r')));
    first()->addFolder("later");
    showVault("big.bin");

    m_presenter->real = QStringList{"RestoteItemDialog"};
    QPointer<RestoteItemDialog> seen;
    ModalCloser closer({[&seen, w](QWidget *d) {
        seen = qobject_cast<RestoteItemDialog *>(d);
        auto *bar = d->findChild<QProgressBar *>("progressBar");
        // The lock is posted with a zero timer and so runs when the copy next processes events,
        // not inside the progress bar's signal. It must be connected before the click, which runs
        // the copy.
        QObject::connect(bar, &QProgressBar::valueChanged, w, [w](int value) {
            if (value > 0 && w->form()->centralStackedWidget->currentIndex() == 1)
                QTimer::singleShot(0, w, &MainWindow::on_actionLock_triggered);
        });
        buttonNamed(d, "btnRestore")->click();
    }});
    w->on_actionRestoreItem_triggered();
    QVERIFY(!closer.timedOut);
    QTRY_VERIFY(!seen);
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
    QCOMPARE(TestSupport::readFile(data), current);
    // Exactly the data file and its revision may be there. A half-written copy left behind would
    // make it three.
    QCOMPARE(QDir(QFileInfo(data).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    checkWindowWorks(Lock, "later");
}

// ---- every dialog class the window opens

void TestRealDialogs::everyDialogSurvives_data()
{
    // Picks the branches in everyDialogSurvives() that prepare and trigger the dialog; a name
    // without a branch ends in QFAIL. Commands that start with "vault " share one properties
    // dialog.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("className");
    QTest::addColumn<CloseWay>("way");

    QTest::newRow("restore wizard") << "restore vault" << "RestoreWizard" << CloseButton;
    QTest::newRow("previous versions") << "restore item" << "RestoteItemDialog" << Lock;
    QTest::newRow("folder name") << "new folder" << "VYRInputDialog" << Lock;
    QTest::newRow("pc name") << "local rename" << "VYRInputDialog" << Lock;
    QTest::newRow("files to add") << "add files" << "VYRFileDialog" << Escape;
    QTest::newRow("move target") << "move" << "VYRBrowseFolderDialog" << Lock;
    QTest::newRow("delete question") << "delete" << "ConfirmFileDeleteDialog" << CloseButton;
    QTest::newRow("yes or no box") << "rename extension" << "VYRMessageBox" << Escape;
    QTest::newRow("plain box") << "no backups" << "QMessageBox" << CloseButton;
    QTest::newRow("keypad") << "keypad" << "Vir_KeyPad_Dialog" << Escape;
    QTest::newRow("options") << "options" << "OptionsDialog" << Lock;
    QTest::newRow("about") << "about" << "AboutDialog" << Escape;
    QTest::newRow("password change") << "change password" << "ChangePasswordDialog" << Lock;
    // Finish here only tells checkWindowWorks() that no login is needed. The closing itself is an
    // Escape on the box that ends the sync.
    QTest::newRow("sync progress") << "sync" << "VYRSyncProgressDialog" << Finish;
    QTest::newRow("sync status") << "sync status" << "VYRSyncStatusDialog" << Lock;
    QTest::newRow("folder properties") << "folder property" << "VyrFolderProperty" << Lock;
    QTest::newRow("vault properties") << "vault property" << "VyrVaultProperty" << CloseButton;
    QTest::newRow("vault key password") << "vault copy key" << "VyrVaultProperty" << Lock;
    QTest::newRow("sync peer folder") << "vault add peer" << "VyrVaultProperty" << Lock;
    QTest::newRow("update settings") << "check update" << "UpdateConfigDialog" << Escape;
    QTest::newRow("new device wizard") << "new flash" << "NewDeviceWizard" << CloseButton;
    QTest::newRow("new vault folder") << "new vault" << "QFileDialog" << Escape;
    QTest::newRow("agreement") << "first start" << "eula" << Escape;
    QTest::newRow("first password") << "first start" << "XOVuziCreatePasswordDialog" << CloseButton;
}

void TestRealDialogs::everyDialogSurvives()
{
    QFETCH(QString, command);
    QFETCH(QString, className);
    QFETCH(CloseWay, way);
    MainWindow *w = window();
    VYRFile *file = addFile("a.txt", "some content");
    QVERIFY(file);
    first()->addFolder("Docs");
    // Splits the state in two: a.txt and Docs are on disk, while the folder added next exists only
    // in memory.
    QVERIFY(first()->save() == 0);
    // the unsaved change a crash would lose
    first()->addFolder("unsaved");
    QVERIFY(first()->isModified());

    if (command == QLatin1String("first start")) {
        // a fresh drive: the window's first start asks for the agreement, then the password
        c.window.reset();
        // The old fixture was released first, so the two do not exist side by side.
        c.window = std::make_unique<WindowFixture>();
        c.window->newWindow();
        // The presenter set in init() went to the old window, so the new one needs its own before
        // init() asks anything.
        useRealExec({className});
        // The agreement comes before the password, so in the password row the script accepts it
        // and the closer meets the password dialog first.
        if (className != QLatin1String("eula"))
            WindowFixture::acceptAgreement(m_presenter);
        ModalCloser closer({closeStep(way)});
        // Turning down either question must make init() report failure, which is any value but 0.
        QVERIFY(window()->init() != 0);
        QVERIFY(!closer.timedOut);
        QCOMPARE(closer.met, QStringList{className});
        // the next start asks again and gets through
        c.window->newWindow();
        QCOMPARE(c.window->firstStart(), 0);
        QCOMPARE(window()->form()->centralStackedWidget->currentIndex(), 1);
        return;
    }

    m_presenter->real = QStringList{className};
    QList<ModalCloser::Step> steps;
    if (command == QLatin1String("keypad")) {
        // The keypad belongs to the login page, so the window has to be locked before it can be
        // opened.
        w->on_actionLock_triggered();
        steps << closeStep(way);
    } else if (command == QLatin1String("rename extension")) {
        // Going from a.txt to a.doc changes the extension, and that brings up the yes or no box.
        // The name question is scripted and only the box runs for real.
        m_presenter->accept([](QDialog *d) { static_cast<QInputDialog *>(d)->setTextValue("a.doc"); });
        steps << closeStep(way);
    } else if (command == QLatin1String("sync")) {
        // the box that ends the run
        steps << closeStep(Escape);
    } else if (command == QLatin1String("vault copy key") || command == QLatin1String("vault add peer")) {
        // the property dialog's own question, closed by the lock with it
        const QString button = command.endsWith(QLatin1String("key")) ? "btnCopyKey" : "btnadd";
        // The click opens a second modal on top of the properties dialog and does not return until
        // that is closed. The next step then locks, and both dialogs have to go.
        steps << [button](QWidget *d) { buttonNamed(d, button)->click(); } << closeStep(way);
    } else {
        steps << closeStep(way);
    }
    // Without a backup the command would end in the box that the "plain box" row is about.
    if (command == QLatin1String("restore vault")) {
        m_presenter->clickStandard(QMessageBox::Ok);
        w->backupVault(first());
    }
    // Built after the preparations, so that the backup does not eat into the time limit.
    ModalCloser closer(steps);
    // a sync without peers ends at once with its box, and the dialog closes itself
    if (command == QLatin1String("sync"))
        closer.stepsFor = QStringLiteral("QMessageBox");

    if (command == QLatin1String("restore vault")) {
        w->on_actionRestore_Vault_triggered();
    } else if (command == QLatin1String("restore item")) {
        w->restoreItem(file);
    } else if (command == QLatin1String("new folder")) {
        showVault();
        w->on_actionNew_Folder_triggered();
    } else if (command == QLatin1String("local rename")) {
        const QString folder = pc().filePath("pc");
        QVERIFY(TestSupport::writeFile(folder + "/local.txt", "on the pc"));
        w->localFileModel->setRootPath(folder);
        // The model fills in its rows after setRootPath() has returned, so index(0, 0) is valid
        // only once the row has arrived.
        QTRY_COMPARE(w->localFileModel->rowCount(), 1);
        w->form()->fsTreeView->selectionModel()->select(w->localFileModel->index(0, 0),
                                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        w->on_actionLocalRenameItem_triggered();
        // The lock ended the question without an answer, so the file on the PC must still have its
        // old name.
        QVERIFY(QFileInfo::exists(folder + "/local.txt"));
    } else if (command == QLatin1String("add files")) {
        showVault();
        w->on_actionAdd_Files_triggered();
    } else if (command == QLatin1String("move")) {
        showVault("a.txt");
        w->on_actionMoveItem_triggered();
    } else if (command == QLatin1String("delete")) {
        // asked when a move from the PC has stored its files
        QVERIFY(!w->confirmFileDelete());
    } else if (command == QLatin1String("rename extension")) {
        showVault("a.txt");
        w->on_actionRenameItem_triggered();
    } else if (command == QLatin1String("no backups")) {
        // "You don't have any backup file in backup location"
        w->on_actionRestore_Vault_triggered();
    } else if (command == QLatin1String("keypad")) {
        w->on_btnVirKeyBoard_clicked();
    } else if (command == QLatin1String("options")) {
        w->on_actionOptions_triggered();
    } else if (command == QLatin1String("about")) {
        w->on_actionAbout_triggered();
    } else if (command == QLatin1String("change password")) {
        w->on_actionChange_Password_triggered();
    } else if (command == QLatin1String("sync")) {
        QList<VYRVault *> vaults{first()};
        w->syncVaults(vaults);
    } else if (command == QLatin1String("sync status")) {
        w->showSyncStatus(first());
    } else if (command == QLatin1String("folder property")) {
        w->showProperties({first()->childByName("Docs")}, first());
    } else if (command.startsWith(QLatin1String("vault "))) {
        w->showProperties({}, first());
    } else if (command == QLatin1String("check update")) {
        w->on_actionCheckUpdate_triggered();
    } else if (command == QLatin1String("new flash")) {
        w->on_actionNew_Flash_triggered();
    } else if (command == QLatin1String("new vault")) {
        w->on_actionNew_Vault_triggered();
    } else {
        QFAIL(qPrintable(command));
    }
    QVERIFY(closer.finished());
    QVERIFY(!closer.timedOut);
    // The progress dialog may be recorded before the box, so for a sync the last entry counts.
    // Elsewhere value(0) yields an empty string if nothing was met, and the comparison fails
    // instead of reading past the list.
    if (command == QLatin1String("sync"))
        QCOMPARE(closer.met.last(), closer.stepsFor);
    else
        QCOMPARE(closer.met.value(0), className);
    if (command == QLatin1String("vault copy key"))
        QCOMPARE(closer.met, (QStringList{className, "VYRInputDialog"}));
    if (command == QLatin1String("vault add peer")) {
        QCOMPARE(closer.met, (QStringList{className, "VYRFileDialog"}));
        // The folder question was closed by the lock, so no sync peer may have been stored.
        QList<SyncPeer> peers;
        QCOMPARE(VYRSync::readSyncList(peers, first()), 0);
        QVERIFY(peers.isEmpty());
    }
    // The dialog was closed with Escape, but the window was locked beforehand. Lock is passed so
    // that the check expects the login page and logs in.
    if (command == QLatin1String("keypad")) {
        // opened on the login page, closed there
        checkWindowWorks(Lock, "unsaved");
        return;
    }
    checkWindowWorks(way, "unsaved");
    QVERIFY(first()->childByName("Docs"));
}

// Provides the QApplication that widgets need. The moc file is included below because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestRealDialogs)
#include "tst_realdialogs.moc"
