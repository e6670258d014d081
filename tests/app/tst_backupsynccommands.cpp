/*
 * Runs the backup, restore and synchronisation commands of a started main window and checks what
 * the user is told and what is left on disk or in the peer list. A test first queues its answers
 * on the scripted presenter, then calls the command, which uses them up in order, and then reads
 * the box texts, the dialogs asked or the stored peers. init() brings up a window before each test
 * and data row and points the global backup settings into the temporary folder. cleanup() stops
 * the window and puts the old backup root back.
 */
#include "appvalues.h"
#include "backup.h"
#include "mainwindowform.h"
#include "programvalues.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrfilesystem.h"
#include "vyrsync.h"
#include "vyrsyncprogressdialog.h"
#include "vyrvault.h"
#include "vyrvaultproperty.h"
#include "commandfixture.h"
#include "windowfixture.h"

#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTreeWidget>
#include <QProgressDialog>
#include <QtTest>

#include <atomic>

// Backup, restore and synchronisation commands on a started window.
class TestBackupSyncCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void backupEmptyVault();
    void backupMissingFolder();
    void backupKeepsRetention();
    void backupFailureIsReported();
    void restoreWithoutBackups();
    void restoreItemOnlyForFiles();
    void archiveBadgeCounts();
    void syncPeerRefused_data();
    void syncPeerRefused();
    void syncPeerAddedAndRun();
    void syncPeerRefusedInProperties_data();
    void syncPeerRefusedInProperties();
    void pendingCount();
    void upgradeRaisesNoDamage();

private:
    // Null when the child is absent or is no vault; init() checks this once, so the tests use the
    // result unchecked.
    VYRVault *first() const
    {
        return qobject_cast<VYRVault *>(VYRFileSystem::instance()->childByName(QStringLiteral("Flash Drive")));
    }
    // Adds a file item with content to the first vault.
    void addFile(const QString &name);
    QStringList boxTexts() const { return c.boxTexts(); }
    TestSupport::TempFolder &pc() const { return c.pc(); }
    CommandFixture c;
    // Not owned: taken from c.window in init() and valid only until cleanup() stops the fixture.
    WindowFixture *f = nullptr;
    QString m_oldRoot;
};

void TestBackupSyncCommands::init()
{
    QVERIFY(c.start());
    f = c.window.get();
    QVERIFY(first());
    // The old root has to be saved before it is overwritten. The two retention values are not put
    // back by cleanup(); they are set anew here, so a test that changes them does not affect the
    // next one.
    m_oldRoot = backupRoot;
    backupRoot = pc().filePath("backups");
    retentionBackup = false;
    numberOfBackups = 5;
}

void TestBackupSyncCommands::cleanup()
{
    c.stop();
    f = nullptr;
    backupRoot = m_oldRoot;
}

// The name also becomes part of the content, so files with different names differ inside too. A
// QVERIFY that fails here leaves only this helper: the test is marked as failed but carries on.
void TestBackupSyncCommands::addFile(const QString &name)
{
    const QString source = pc().filePath("src/" + name);
    QVERIFY(TestSupport::writeFile(source, "content of " + name.toUtf8()));
    QVERIFY(f->window()->encryptItems(first()->getPath(), {source}));
}

void TestBackupSyncCommands::backupEmptyVault()
{
    f->presenter()->clickStandard(QMessageBox::Ok);
    f->window()->backupVault(first());
    QCOMPARE(boxTexts(), QStringList{"There is nothing to backup as your vault does not contain any data."});
    // The refusal comes before anything is written: not even the vault's own backup folder may
    // appear.
    QVERIFY(!QFileInfo::exists(Backup::vaultBackupFolder(backupRoot, first()->getId())));
}

void TestBackupSyncCommands::backupMissingFolder()
{
    // With a file in it the vault is not empty, so the message about having no data cannot be the
    // one that comes.
    addFile("a.txt");
    VYRVault *v = first();
    const QString folder = v->getPhysicalPath();
    v->setPhysicalPath(pc().filePath("pulled/VYRQuillbox"));
    f->presenter()->clickStandard(QMessageBox::Ok);
    f->window()->backupVault(v);
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the vault pointing at the missing folder during cleanup().
    v->setPhysicalPath(folder);
    QCOMPARE(boxTexts(), QStringList{"Vault Flash Drive does not exist."});
}

void TestBackupSyncCommands::backupKeepsRetention()
{
    addFile("a.txt");
    retentionBackup = true;
    numberOfBackups = 2;
    // Three backups with a limit of 2: each one reports success, and the count below shows that
    // one of the three folders was removed again.
    for (int i = 0; i < 3; ++i) {
        f->presenter()->clickStandard(QMessageBox::Ok);
        f->window()->backupVault(first());
    }
    QCOMPARE(boxTexts(), (QStringList{"Backup completed successfully.", "Backup completed successfully.", "Backup completed successfully."}));
    // Polls until the count is 2 instead of reading it once, so a removal that ends a little after
    // the command is accepted.
    QTRY_COMPARE(QDir(Backup::vaultBackupFolder(backupRoot, first()->getId()))
                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                     .size(),
                 2);
    // The progress dialog may be gone or merely hidden; both count as closed.
    QVERIFY(!f->window()->backupProgressDialog || !f->window()->backupProgressDialog->isVisible());
}

void TestBackupSyncCommands::backupFailureIsReported()
{
    addFile("a.txt");
    // A file where the backup root's folder should be.
    QVERIFY(TestSupport::writeFile(backupRoot, "not a folder"));
    f->presenter()->clickStandard(QMessageBox::Ok);
    f->window()->backupVault(first());
    // Exactly one box: the failure must neither pass in silence nor be reported twice. The wording
    // is left open apart from the word "failed".
    QCOMPARE(boxTexts().size(), 1);
    QVERIFY2(boxTexts().first().contains("failed"), qPrintable(boxTexts().first()));
}

void TestBackupSyncCommands::restoreWithoutBackups()
{
    f->presenter()->clickStandard(QMessageBox::Ok);
    f->window()->on_actionRestore_Vault_triggered();
    QCOMPARE(boxTexts(), QStringList{"You don't have any backup file in backup location"});
}

void TestBackupSyncCommands::restoreItemOnlyForFiles()
{
    f->window()->restoreItem(first());
    f->window()->restoreItem(first()->addFolder("Sub"));
    f->window()->restoreItem(nullptr);
    // No answers were queued for the three calls above, and none of them may open a dialog:
    // neither a vault nor a folder nor null can be restored as an item.
    QCOMPARE(f->presenter()->asked.size(), 0);
    addFile("b.txt");
    f->presenter()->reject();
    f->window()->restoreItem(first()->childByName("b.txt"));
    QCOMPARE(f->presenter()->asked.size(), 1);
    QCOMPARE(f->presenter()->asked.first().className, QStringLiteral("RestoteItemDialog"));
}

void TestBackupSyncCommands::archiveBadgeCounts()
{
    MainWindow *w = f->window();
    archiveCount = 0;
    w->changeArchiveIcon(3);
    // The argument is added to archiveCount and does not replace it: 0 + 3 + 0 stays 3, and the
    // action stays enabled. Only a total of 0 disables it, as the second half checks.
    w->changeArchiveIcon(0);
    QCOMPARE(archiveCount, 3);
    QVERIFY(w->form()->actionArchive->isEnabled());
    archiveCount = 0;
    w->changeArchiveIcon(0);
    QVERIFY(!w->form()->actionArchive->isEnabled());
}

// The rows carry a keyword, not a path, since the folders exist only once init() has run. For the
// vault rows the text after the first five characters is appended to the vault path: "vault" adds
// nothing, "vault/idx" adds "/idx".
void TestBackupSyncCommands::syncPeerRefused_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("the drive") << "drive";
    QTest::newRow("the vault folder") << "vault";
    QTest::newRow("inside the vault folder") << "vault/idx";
    QTest::newRow("the settings folder") << "settings";
}

void TestBackupSyncCommands::syncPeerRefused()
{
    QFETCH(QString, which);
    QString folder = which == "drive" ? f->drive() : which == "settings" ? f->settingsPath() : f->vaultPath() + which.mid(5);
    f->presenter()->answerValue(folder);
    f->presenter()->clickButton("OK");
    f->window()->addSyncPeer(first());
    // Two dialogs: the question for the folder and the box closed with OK. A third would mean that
    // a run had started.
    QCOMPARE(f->presenter()->asked.size(), 2);
    QList<SyncPeer> peers;
    VYRSync::readSyncList(peers, first());
    QVERIFY(peers.isEmpty());
}

void TestBackupSyncCommands::syncPeerAddedAndRun()
{
    const QString local = pc().filePath("pc");
    QVERIFY(TestSupport::writeFile(local + "/notes.txt", "plain notes"));
    VYRItemContainer *docs = first()->addFolder("Docs");
    VYRItemContainer *sub = docs->addFolder("Sub");
    ScriptedPresenter *p = f->presenter();
    p->answerValue(local);
    // The user closes the progress window once the file is in: closing it
    // earlier cancels the run.
    std::atomic<bool> copied{false};
    const QString copiedLine = local + "/notes.txt";
    // The direct connection runs the lambda in the thread that emits the signal, which is why the
    // flag is atomic. A queued call would not arrive in time: the answer below sleeps in the
    // window's thread without handling events.
    QMetaObject::Connection watch = connect(
        first(), &VYRVault::itemSyncProgress, this,
        [&](const QString &line) {
            if (line == copiedLine)
                copied = true;
        },
        Qt::DirectConnection);
    p->answer([&](QDialog *) {
        QElapsedTimer bound; // a bound, not a speed check
        bound.start();
        // If the file never comes, the loop ends after 60 s and the QVERIFY on copied fails, so
        // the test cannot hang.
        while (!copied && bound.elapsed() < 60000)
            QThread::msleep(5);
        return 0;
    });
    f->window()->addSyncPeer(sub);
    // The lambda refers to locals of this test, so it must be cut off before they go out of scope.
    disconnect(watch);
    QVERIFY(copied);
    QList<SyncPeer> peers;
    QCOMPARE(VYRSync::readSyncList(peers, first()), 0);
    QCOMPARE(peers.size(), 1);
    // The peer keeps the folder's path from the vault's root, with a leading slash and without the
    // vault's name.
    QCOMPARE(peers.first().vaultFolder, QStringLiteral("/Docs/Sub"));
    QVERIFY(sub->childByName("notes.txt"));

    // The same pair again starts nothing.
    p->asked.clear();
    p->answerValue(local);
    f->window()->addSyncPeer(sub);
    // Only the question for the folder was asked; a second run would have added its progress
    // window.
    QCOMPARE(p->asked.size(), 1);
}

void TestBackupSyncCommands::syncPeerRefusedInProperties_data()
{
    syncPeerRefused_data();
    QTest::newRow("a folder beside them") << "pc";
}

// The "+" of the vault properties: its folder chooser is a real modal,
// answered from a timer; the refusal comes through the window's boxes.
void TestBackupSyncCommands::syncPeerRefusedInProperties()
{
    QFETCH(QString, which);
    // Cleaned because the last check compares it as text with the stored peer folder.
    const QString folder = QDir::cleanPath(which == "drive" ? f->drive()
        : which == "settings"               ? f->settingsPath()
        : which == "pc"                     ? pc().filePath("peer")
                                            : f->vaultPath() + which.mid(5));
    // A folder chooser accepts only a folder that exists, and nothing else creates "peer".
    QVERIFY(QDir().mkpath(folder));
    const bool refused = which != "pc";
    ScriptedPresenter *p = f->presenter();
    QString chooser;
    int rows = -1;
    p->answer([&](QDialog *d) {
        auto *dialog = qobject_cast<VyrVaultProperty *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        // Queued before on_btnadd_clicked(), which does not return until the chooser is closed:
        // the timer fires inside the chooser's own event loop.
        QTimer::singleShot(0, [&] {
            auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!files)
                return;
            chooser = files->windowTitle();
            files->selectFile(folder);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(files, "accept");
        });
        dialog->on_btnadd_clicked();
        // Read while the dialog still exists. The starting value of -1 makes the later check fail
        // if this line was never reached.
        rows = dialog->findChild<QTreeWidget *>("treeWidget")->topLevelItemCount();
        return int(QDialog::Rejected);
    });
    // Queued only when a box is expected; an answer left over would make pending() non-zero below.
    if (refused)
        p->clickStandard(QMessageBox::Ok);
    f->window()->showProperties({}, first());
    QCOMPARE(chooser, QStringLiteral("Please choose a folder to synchronise with:"));
    QCOMPARE(p->pending(), 0);
    QCOMPARE(boxTexts().size(), refused ? 1 : 0);
    if (refused)
        QVERIFY2(boxTexts().first().startsWith("The selected folder holds the "), qPrintable(boxTexts().first()));
    QList<SyncPeer> peers;
    QCOMPARE(VYRSync::readSyncList(peers, first()), 0);
    QCOMPARE(peers.size(), refused ? 0 : 1);
    QCOMPARE(rows, refused ? 0 : 1);
    if (!refused)
        QCOMPARE(peers.first().localFolder, folder);
}

void TestBackupSyncCommands::pendingCount()
{
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *a = first();
    VYRVault *b = root->addVault("B", pc().filePath("b"), 2, VYRKey());
    b->setLoaded(true);
    a->setSyncPendingCount(3);
    b->setSyncPendingCount(4);
    VYRItemContainer *folder = b->addFolder("F");
    VYRItem *file1 = folder->addEmptyFile();
    VYRItem *file2 = folder->addEmptyFile();
    QCOMPARE(MainWindow::pendingSyncCount({}, root), 7u);
    // A folder stands for its whole vault, here b with 4; without a selection the shown container
    // decides.
    QCOMPARE(MainWindow::pendingSyncCount({}, folder), 4u);
    QCOMPARE(MainWindow::pendingSyncCount({}, nullptr), 0u);
    // Two files of one vault count that vault once: 4, not 8.
    QCOMPARE(MainWindow::pendingSyncCount({file1, file2}, folder), 4u);
    QCOMPARE(MainWindow::pendingSyncCount({a, b}, root), 7u);
    // file1 lies in b, which is selected as well, so the sum is 3 + 4 and not 3 + 4 + 4.
    QCOMPARE(MainWindow::pendingSyncCount({a, file1, b}, root), 7u);
}

// The Upgrade button of the vault properties on a vault of the older
// format: the old folder indexes go, and nothing takes their removal for
// damage; after a new start the vault loads in the new format.
void TestBackupSyncCommands::upgradeRaisesNoDamage()
{
    // Shortened before the vault is opened, so that the wait of 3000 ms near the end is three
    // times the limit of 1000 ms.
    VYRVault::Timings t = VYRVault::defaultTimings();
    t.missingMs = 1000;
    VYRVault::setDefaultTimings(t);
    const QString folder = pc().filePath("old");
    {
        // This file system is gone at the closing brace, so the window opens what save() wrote and
        // not an object still in memory.
        VYRFileSystem scratch;
        VYRVault *o = VaultFixture::createVault(&scratch, folder, "Old", VaultFixture::testKey(), 2, 2);
        QVERIFY(o);
        o->addFolder("Docs")->addFolder("Deep");
        o->addFolder("Empty");
        QCOMPARE(o->save(), 0);
    }
    ScriptedPresenter *p = f->presenter();
    // Two questions follow in this order: the vault's folder, then its password.
    p->answerValue(folder);
    p->accept([](QDialog *d) { static_cast<QInputDialog *>(d)->setTextValue(QStringLiteral("fixture password")); });
    f->window()->on_actionAdd_Existing_Vault_triggered();
    auto *v = qobject_cast<VYRVault *>(VYRFileSystem::instance()->childByName("Old"));
    QVERIFY(v);
    QTRY_VERIFY(v->isLoaded());
    QCOMPARE(v->getFormatVersion(false), 2u);
    // One file at each depth gives the root, Docs and Docs/Deep content of their own, while Empty
    // stays without. The source takes the last part of the path as its name, so "Old/Docs/Deep"
    // gives Deep.txt.
    for (const QString &at : {QStringLiteral("Old"), QStringLiteral("Old/Docs"), QStringLiteral("Old/Docs/Deep")}) {
        const QString source = pc().filePath("src/" + at.section('/', -1) + ".txt");
        QVERIFY(TestSupport::writeFile(source, at.toUtf8()));
        QVERIFY(f->window()->encryptItems(at, {source}));
    }
    f->window()->updateView(v);
    // Saves still under way have to end first, so that the spy covers the upgrade from a settled
    // vault.
    QTRY_VERIFY(!v->isModified() && !v->isSaving());
    QSignalSpy damaged(v, &VYRVault::vaultDamaged);

    bool shown = false;
    p->answer([&](QDialog *d) {
        auto *dialog = qobject_cast<VyrVaultProperty *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        auto *upgrade = dialog->findChild<QPushButton *>("btnUpgrade");
        // isHidden() tells whether the button itself was hidden, whatever the state of the dialog
        // around it; isVisible() would also need the dialog on screen.
        shown = upgrade && !upgrade->isHidden();
        upgrade->click();
        return dialog->result();
    });
    // Used up while the lambda above is still running: the click asks for confirmation before it
    // upgrades.
    p->clickStandard(QMessageBox::Yes);
    f->window()->showProperties({}, v);
    QVERIFY(shown);
    QCOMPARE(p->pending(), 0);
    QCOMPARE(v->getFormatVersion(false), 3u);
    QVERIFY(QFileInfo(folder + "/idx").isDir());
    // well past the time after which a vanished index counts as damage
    QVERIFY(!damaged.wait(3000));
    QVERIFY(v->getDamagedIndexPaths().isEmpty());
    for (const QString &text : boxTexts())
        QVERIFY2(!text.contains("vault damage detected"), qPrintable(text));

    // Starting and logging in again stands for a restart of the program; the vault is looked up
    // anew and v is not used any more.
    QCOMPARE(f->start(), 0);
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    auto *again = qobject_cast<VYRVault *>(VYRFileSystem::instance()->childByName("Old"));
    QVERIFY(again);
    QTRY_VERIFY(again->isLoaded());
    QCOMPARE(again->getFormatVersion(false), 3u);
    auto *docs = qobject_cast<VYRItemContainer *>(again->findItem("/Docs"));
    QVERIFY(docs);
    // The folder's own index is read here, so the check on Deep proves that a nested folder
    // survived the upgrade.
    QCOMPARE(docs->load(), 0);
    QVERIFY(docs->childByName("Deep"));
    // A folder without files must come through the upgrade as well.
    QVERIFY(again->childByName("Empty"));
}

QTEST_MAIN(TestBackupSyncCommands)
#include "tst_backupsynccommands.moc"
