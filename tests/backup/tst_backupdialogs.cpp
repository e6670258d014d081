/*
 * Drives the backup-related dialogs (folder properties, vault properties and the restore wizard)
 * through their child widgets, found by object name, and compares labels, pages and files on disk
 * with the expected state. The property tests work on a local VYRFileSystem, while the wizard
 * tests use the process-wide root and the global backupRoot. Those wizard tests save backupRoot in
 * m_savedRoot and point it at a temporary folder, and cleanup() puts it back and empties the root.
 * Fixtures build real vaults and backups, so the results come from actual files.
 */
#include "backup.h"
#include "backupfixture.h"
#include "fakemainwindow.h"
#include "fileutils.h"
#include "modalhelper.h"
#include "programvalues.h"
#include "restorewizard.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrfolderproperty.h"
#include "vyrkeychain.h"
#include "vyrsync.h"
#include "vyrvaultproperty.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>


using namespace TestSupport;

namespace {

// The lookup is unchecked here, unlike in child(), so the name has to belong to an existing
// QLabel.
QString labelText(QWidget *d, const char *name)
{
    return d->findChild<QLabel *>(name)->text();
}

// A missing widget ends the whole test program through qFatal, so callers can use the result
// without a null check.
template <typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no %s", name);
    return c;
}

// Looks for any QAbstractButton, so the caller need not know the exact button class. Qt ignores
// click() on a disabled button without an error, so a wrong enabled state shows up as a page or
// signal that did not change.
void click(QWidget *w, const char *name)
{
    child<QAbstractButton>(w, name)->click();
}

// The process-wide root, emptied after each test.
void clearRoot()
{
    VYRFileSystem *root = VYRFileSystem::instance();
    // Each pass drops both the list entry and the child of one vault, always taking index 0
    // because the remaining children move up. The name is copied first since two calls need it,
    // the second after the entry is already removed.
    while (root->getChildCount() > 0) {
        const QString name = root->childAt(0)->getName();
        root->removeVaultItem(name);
        root->deleteChild(name);
    }
    // List entries can exist without a loaded child, so the first loop may leave some behind.
    while (!root->vaultList().isEmpty())
        root->removeVaultItem(root->vaultList().first()->name);
}

} // namespace

// Qt Test runs the private slots in declaration order and calls cleanup() after each one, and
// after each row of a data-driven one. A slot ending in _data supplies the rows for the slot it is
// named after.
class TestBackupDialogs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void folderProperty();
    void vaultPropertyValues_data();
    void vaultPropertyValues();
    void vaultPeers();
    void vaultPassword_data();
    void vaultPassword();
    void upgrade();
    void wizardRestoresEndToEnd();
    void wizardAsksForOldPassword();
    void wizardPagesWithoutBackups();
    void wizardUnlistedWithoutVault();
    void wizardFailedRestoreKeepsVault();
    void wizardAges();
    void wizardNextOnAnySelection_data();
    void wizardNextOnAnySelection();

private:
    VYRVault *listedVault(const QString &folder, const QString &name = QStringLiteral("Mine"));
    // Holds the value of backupRoot from before a test redirected it. A test has to fill this
    // before it assigns backupRoot, because cleanup() copies it back.
    QString m_savedRoot;
};

// A failed QVERIFY or QCOMPARE returns from the test at once, so restoring shared state at the end
// of a test body would be skipped. Doing it here covers failed tests too.
void TestBackupDialogs::cleanup()
{
    clearRoot();
    backupRoot = m_savedRoot;
}

// Creates a vault below the process-wide root and also enters it in the vault list, which is where
// the wizard's tests expect to find it by name. The current passwordKey is handed over, so a later
// change of that global does not affect what was passed. Returns null when creation fails, without
// listing anything; QVERIFY cannot be used in a function that returns a value, so callers check
// the result.
VYRVault *TestBackupDialogs::listedVault(const QString &folder, const QString &name)
{
    VYRVault *v = VaultFixture::createVault(VYRFileSystem::instance(), folder, name, VaultFixture::testKey(), 2, 3,
                                            passwordKey);
    if (!v)
        return nullptr;
    VYRFileSystem::instance()->addVaultItem(v);
    return v;
}

void TestBackupDialogs::folderProperty()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey());
    QVERIFY(v);
    // With 200 characters the name is far wider than a normal label, so the comparisons below also
    // prove that it is shown in full and not shortened.
    const QString longName = QString(200, QLatin1Char('n'));
    VYRItemContainer *f = BackupFixture::folderAt(v, "/" + longName);
    BackupFixture::folderAt(v, "/" + longName + "/sub/subsub");
    {
        // At this point the folder holds only the nested folders sub and subsub. The expected
        // count of 0 shows that folders are not counted as files.
        VyrFolderProperty d(nullptr);
        d.setItem(f);
        QCOMPARE(labelText(&d, "lbNumItem"), QStringLiteral("Total number of files: 0"));
        QCOMPARE(labelText(&d, "lbTotalSpace"), "Total storage space: " + FileUtils::sizeToText(0));
        QCOMPARE(labelText(&d, "lbName"), "Folder name: " + longName);
        QCOMPARE(child<QLabel>(&d, "lbName")->toolTip(), longName);
        // The full path starts with the vault's name and has no leading slash.
        QCOMPARE(labelText(&d, "lbFullPath"), "Full path: V/" + longName);
    }
    // One file lies a level deeper and one directly in the folder, so the totals must be
    // recursive: 2 files and 1000 + 24 = 1024 bytes.
    BackupFixture::addFile(v, "/" + longName + "/sub/a", QByteArray(1000, 'a'));
    BackupFixture::addFile(v, "/" + longName + "/b", QByteArray(24, 'b'));
    QCOMPARE(v->save(), 0);
    VyrFolderProperty d(nullptr);
    d.setItem(f);
    QCOMPARE(labelText(&d, "lbNumItem"), QStringLiteral("Total number of files: 2"));
    QCOMPARE(labelText(&d, "lbTotalSpace"), "Total storage space: " + FileUtils::sizeToText(1024));
    // Only a lower bound is checked for the signal, since selecting tab 0 changes nothing when it
    // is already the current tab.
    QSignalSpy activity(&d, &VYRDialog::userAction);
    child<QTabWidget>(&d, "tabWidget")->setCurrentIndex(0);
    click(&d, "btnClose");
    QVERIFY(activity.size() >= 1);
}

void TestBackupDialogs::vaultPropertyValues_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::addColumn<bool>("withIndex");
    QTest::newRow("version 3") << 3u << true;
    QTest::newRow("version 2") << 2u << true;
    // Here the index file is deleted after the save, which affects the encryption label only; the
    // count and version are still expected.
    QTest::newRow("index.dat missing") << 3u << false;
}

void TestBackupDialogs::vaultPropertyValues()
{
    QFETCH(unsigned, version);
    QFETCH(bool, withIndex);
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey(), 2, version);
    QVERIFY(v);
    BackupFixture::addFile(v, "/x/a", "a");
    BackupFixture::addFile(v, "/b", "b");
    QCOMPARE(v->save(), 0);
    // The file has to go after save() and before setVault(), so that the dialog meets a vault that
    // is loaded in memory but lacks its index on disk.
    if (!withIndex)
        QVERIFY(QFile::remove(v->getIndexFileName()));
    VyrVaultProperty d(nullptr);
    d.setVault(v);
    QCOMPARE(labelText(&d, "lbencryption"), withIndex ? QStringLiteral("Type of encryption: AES256")
                                                      : QStringLiteral("Type of encryption:"));
    QCOMPARE(labelText(&d, "lbNumItem"), QStringLiteral("Total number of files: 2"));
    QCOMPARE(labelText(&d, "lbVaultVersion"), QStringLiteral("Vault version: %1").arg(version));
    // isHidden() is used because the dialog is never shown: isVisible() would be false for the
    // button in every row. Version 2 must offer the upgrade, version 3 must not.
    QCOMPARE(child<QPushButton>(&d, "btnUpgrade")->isHidden(), version >= 3);
    QCOMPARE(labelText(&d, "lbFullPhysicalPath"), "Full Physical Path: " + v->getPhysicalPath());
    QCOMPARE(labelText(&d, "lbTotalSpace"), "Total storage space: " + FileUtils::sizeToText(v->getSizeOnDisk()));
    QCOMPARE(child<QTreeWidget>(&d, "treeWidget")->columnWidth(1), 100);
}

void TestBackupDialogs::vaultPeers()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey());
    QVERIFY(v);
    // The two peers differ in host, path and vault folder, so a mixed-up row or column would be
    // noticed. The table keeps the order of adding: hostA is row 0, hostB row 1.
    QCOMPARE(VYRSync().addSyncPeer(v, "hostA", "/pc/one", "/"), 0);
    QCOMPARE(VYRSync().addSyncPeer(v, "hostB", "/pc/two", "/Docs"), 0);
    VyrVaultProperty d(nullptr);
    d.setVault(v);
    auto *tree = child<QTreeWidget>(&d, "treeWidget");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("hostB"));
    QCOMPARE(tree->topLevelItem(1)->text(1), QStringLiteral("/pc/two"));
    QCOMPARE(tree->topLevelItem(1)->toolTip(1), QStringLiteral("/pc/two"));
    QCOMPARE(tree->topLevelItem(1)->text(2), QStringLiteral("/Docs"));
    // No row selected: nothing happens.
    tree->setCurrentItem(nullptr);
    // The slot is called directly and must cope with having no current row.
    d.on_btnRemove_clicked();
    QCOMPARE(tree->topLevelItemCount(), 2);
    tree->setCurrentItem(tree->topLevelItem(0));
    d.on_btnRemove_clicked();
    QCOMPARE(tree->topLevelItemCount(), 1);
    // The list is read back from the vault to show that the removal reached the stored data and
    // not just the table. Of the two peers, only hostB is left.
    QList<SyncPeer> peers;
    QCOMPARE(VYRSync::readSyncList(peers, v), 0);
    QCOMPARE(peers.size(), 1);
    // Deleted meanwhile by other means: the row stays.
    QCOMPARE(VYRSync::delSyncPeer(v, "hostB", "/pc/two", "/Docs"), 0);
    tree->setCurrentItem(tree->topLevelItem(0));
    d.on_btnRemove_clicked();
    QCOMPARE(tree->topLevelItemCount(), 1);
    // The stored list is empty by now although a row is still displayed; the request to sync is
    // emitted all the same, exactly once.
    QSignalSpy sync(&d, &VyrVaultProperty::syncNow);
    d.on_btnSyncNow_clicked();
    QCOMPARE(sync.size(), 1);
}

// The message decides what vaultPassword() checks afterwards: the success text leads to decrypting
// the stored key, any other text to an unchanged key chain file.
void TestBackupDialogs::vaultPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << QString() << "Please try again and enter a password";
    // Blanks count as no password, because the input is trimmed before use.
    QTest::newRow("blanks") << "   " << "Please try again and enter a password";
    // The surrounding blanks are deliberate. The key must open with "own secret", not with the
    // text as typed.
    QTest::newRow("password") << "  own secret " << "The vault password was stored.";
    // the key derivation keeps Latin-1 only: a character beyond it is
    // refused and named, one of Latin-1 is kept
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("секрет 42") << QString::fromUtf8(
        "The character \"с\" (U+0441) cannot be used in a password.");
    QTest::newRow("Latin-1") << QString::fromUtf8("geheim äöü") << "The vault password was stored.";
}

void TestBackupDialogs::vaultPassword()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey());
    QVERIFY(v);
    // Taken before the dialog acts, so a refused password can be shown to leave the key chain file
    // identical byte for byte.
    const QByteArray before = readFile(v->getKeyChainFileName());
    // Must exist before the slot runs, since the slot opens a modal input and would otherwise wait
    // for a user.
    ModalHelper answers(typed);
    VyrVaultProperty d(nullptr);
    d.setVault(v);
    d.on_btnCopyKey_clicked();
    QCOMPARE(answers.inputs, 1);
    QCOMPARE(answers.messages, QStringList{message});
    if (message != QLatin1String("The vault password was stored.")) {
        QCOMPARE(readFile(v->getKeyChainFileName()), before);
        return;
    }
    // Reads the file through a fresh VYRKeyChain, so the check depends on what was written to disk
    // and not on anything the dialog holds.
    VYRKeyChain chain(v->getKeyChainFileName());
    QCOMPARE(chain.read(), 0);
    VYRKey stored(VaultFixture::testKey());
    QCOMPARE(chain.getKey(QString(), stored), 0);
    // The entry is still encrypted under the typed password. decryptKey() works in place, hence
    // the copy, and the outcome must equal the vault's own key.
    QByteArray bytes = stored.bytes;
    QCOMPARE(VYRCrypto::decryptKey(&bytes, VYRKey(typed.trimmed())), 0);
    QCOMPARE(bytes, v->key().bytes);
}

void TestBackupDialogs::upgrade()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey(), 2, 2);
    QVERIFY(v);
    BackupFixture::addFile(v, "/x/a", "a");
    QCOMPARE(v->save(), 0);
    // Serves as the dialog's parent and answers its questions from the answers queue, recording
    // each question in messages.
    FakeMainWindow main;
    {
        // The answer is queued before the click because the question is asked during the slot.
        // Refusing must leave the vault at version 2.
        main.answers << QMessageBox::No;
        VyrVaultProperty d(&main);
        d.setVault(v);
        d.on_btnUpgrade_clicked();
        QCOMPARE(main.messages.size(), 1);
        QCOMPARE(main.messages.at(0).text, QString("Do you want to upgrade the vault to the most recent version?"));
        QCOMPARE(v->getFormatVersion(false), 2u);
    }
    main.answers << QMessageBox::Yes;
    VyrVaultProperty d(&main);
    d.setVault(v);
    // Shown so that closing can be observed. A dialog that was never shown is invisible anyway,
    // and its result() starts out as Rejected, so without this line the last two checks would pass
    // even if the upgrade left the dialog open.
    d.show();
    d.on_btnUpgrade_clicked();
    QCOMPARE(v->getFormatVersion(false), 3u);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.isVisible());
}

void TestBackupDialogs::wizardRestoresEndToEnd()
{
    TempFolder tmp;
    // Saved before the redirect, so that the backups made here go to the temporary folder and
    // cleanup() can undo the change.
    m_savedRoot = backupRoot;
    backupRoot = tmp.filePath("backups");
    VYRVault *v = listedVault(tmp.filePath("vault"));
    QVERIFY(v);
    BackupFixture::addFile(v, "/keep.txt", "kept");
    BackupFixture::addFile(v, "/Docs/gone.txt", "will be deleted");
    Backup b(nullptr);
    QString dated;
    QCOMPARE(b.backupVault(v, backupRoot, false, 5, 0, &dated), 0);
    // Records the state at the time of the backup. The restored vault is compared with this, so it
    // must be taken before the changes below.
    const QStringList backedUp = VaultFixture::dumpTree(v);
    // Changes after the backup.
    v->findItem("/Docs")->setName("Docs");
    static_cast<VYRItemContainer *>(v->findItem("/Docs"))->deleteChild("gone.txt");
    BackupFixture::addFile(v, "/new.txt", "made later");
    QCOMPARE(v->save(), 0);
    // A sync state file for a random id and an unrelated file are placed in the vault folder. The
    // restore must delete the first and leave the second alone.
    const QString state = v->getPhysicalPath() + "/" + VYRSync::syncStateFileName(QUuid::createUuid());
    QVERIFY(writeFile(state, "state"));
    QVERIFY(writeFile(v->getPhysicalPath() + "/notes.other", "kept beside"));

    // The wizard deletes itself when closed. The QPointer turns null at that moment, which is how
    // the test detects it.
    QPointer<RestoreWizard> w = new RestoreWizard(nullptr);
    w->loadVaultList();
    QSignalSpy changed(w.data(), &RestoreWizard::fileSystemChanged);
    QSignalSpy update(w.data(), &RestoreWizard::updateRestore);
    auto *combo = child<QComboBox>(w, "cboListVault");
    // Entry 0 selects nothing and keeps Next disabled, the listed vaults follow, and the entry for
    // unlisted vaults comes last. With one listed vault that makes 3.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(1), QStringLiteral("Mine"));
    QCOMPARE(combo->itemText(2), QStringLiteral("Other unlisted vault"));
    QVERIFY(!child<QPushButton>(w, "btnIntroNext")->isEnabled());
    combo->setCurrentIndex(1);
    QVERIFY(child<QPushButton>(w, "btnIntroNext")->isEnabled());
    click(w, "btnIntroNext");
    QCOMPARE(w->currentPage(), int(RestoreWizard::SelectPage));
    auto *list = child<QTreeWidget>(w, "restoreTreeWidget");
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Mine"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Today"));
    // The row carries the path of its backup as user data, the same path that backupVault()
    // returned in dated.
    QCOMPARE(list->topLevelItem(0)->data(0, Qt::UserRole).toString(), dated);
    QVERIFY(!child<QPushButton>(w, "btnRestoreSelectedItem")->isEnabled());
    list->setCurrentItem(list->topLevelItem(0));
    // setCurrentItem() does not emit a click signal, so the slot for a mouse click is called by
    // hand.
    w->restoreItemClicked(list->topLevelItem(0), 0);
    click(w, "btnRestoreSelectedItem");
    // No password page appears in between, as this backup was made under the password still in
    // use.
    QCOMPARE(w->currentPage(), int(RestoreWizard::ConfirmPage));
    QVERIFY(labelText(w, "label_5").contains("Mine"));
    QCOMPARE(w->targetVaultName(), QStringLiteral("Mine"));
    click(w, "btnRestore");
    QCOMPARE(w->currentPage(), int(RestoreWizard::DonePage));
    QCOMPARE(changed.size(), 1);

    VYRFileSystem *root = VYRFileSystem::instance();
    // Looked up by name again, and v is not used from here on, so the test does not rely on the
    // old vault object surviving the restore.
    auto *restored = qobject_cast<VYRVault *>(root->childByName("Mine"));
    QVERIFY(restored);
    QVERIFY(restored->isLoaded());
    QCOMPARE(VaultFixture::dumpTree(restored), backedUp);
    QVERIFY(!QFileInfo::exists(state));
    QVERIFY(QFileInfo::exists(restored->getPhysicalPath() + "/notes.other"));
    // The list entry must be replaced, not added a second time, and must still carry the vault's
    // key.
    QCOMPARE(root->vaultList().size(), 1);
    QCOMPARE(root->vaultList().last()->name, QStringLiteral("Mine"));
    QCOMPARE(root->vaultList().last()->key.bytes, VaultFixture::testKey().bytes);
    click(w, "btnClose");
    QCOMPARE(update.size(), 1);
    // The deletion may wait for the event loop, so the condition is polled instead of checked
    // once.
    QTRY_VERIFY(w.isNull());
}

void TestBackupDialogs::wizardAsksForOldPassword()
{
    TempFolder tmp;
    m_savedRoot = backupRoot;
    backupRoot = tmp.filePath("backups");
    // passwordKey is global and is changed below for the length of one backup. Putting it back
    // before the wizard starts is what makes the backup unreadable with the current password.
    const VYRKey saved = passwordKey;
    // A backup of another vault, made under an earlier password.
    {
        // The separate file system lives only in this block, so the vault never enters the
        // process-wide root and its backup counts as unlisted.
        VYRFileSystem other;
        VYRVault *o = VaultFixture::createVault(&other, tmp.filePath("othervault"), "Elsewhere", VYRKey(), 2, 3);
        QVERIFY(o);
        BackupFixture::addFile(o, "/f", "f");
        passwordKey = VYRKey(QStringLiteral("earlier"));
        Backup b(nullptr);
        QCOMPARE(b.backupVault(o, backupRoot, false, 5, 0), 0);
    }
    passwordKey = saved;
    VYRVault *v = listedVault(tmp.filePath("vault"));
    QVERIFY(v);
    QPointer<RestoreWizard> w = new RestoreWizard(nullptr);
    w->loadVaultList();
    // With one listed vault, index 2 is the entry for unlisted vaults.
    child<QComboBox>(w, "cboListVault")->setCurrentIndex(2);
    click(w, "btnIntroNext");
    QCOMPARE(w->currentPage(), int(RestoreWizard::SelectPage));
    auto *list = child<QTreeWidget>(w, "restoreTreeWidget");
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Elsewhere"));
    list->setCurrentItem(list->topLevelItem(0));
    w->restoreItemClicked(list->topLevelItem(0), 0);
    click(w, "btnRestoreSelectedItem");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PasswordPage));
    auto *edit = child<QLineEdit>(w, "ledPassword");
    QVERIFY(!child<QPushButton>(w, "btnPasswordNext")->isEnabled());
    QTest::keyClicks(edit, "wrong");
    QVERIFY(child<QPushButton>(w, "btnPasswordNext")->isEnabled());
    click(w, "btnPasswordNext");
    QCOMPARE(w->currentPage(), int(RestoreWizard::WrongPasswordPage));
    // Going back must clear the wrong text, and with an empty field Next has to be disabled again.
    click(w, "btnIncorrectPassword");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PasswordPage));
    QVERIFY(edit->text().isEmpty());
    QVERIFY(!child<QPushButton>(w, "btnPasswordNext")->isEnabled());
    QTest::keyClicks(edit, "earlier");
    click(w, "btnPasswordNext");
    QCOMPARE(w->currentPage(), int(RestoreWizard::ConfirmPage));
    // Unlisted: no vault until the user picks one, then the page names it.
    QVERIFY(w->targetVaultName().isEmpty());
    QVERIFY(!child<QPushButton>(w, "btnRestore")->isEnabled());
    QVERIFY(!labelText(w, "label_5").contains("Mine"));
    auto *target = child<QComboBox>(w, "cboTargetVault");
    // One empty choice plus the listed vault "Mine".
    QCOMPARE(target->count(), 2);
    target->setCurrentIndex(1);
    QCOMPARE(w->targetVaultName(), QStringLiteral("Mine"));
    QVERIFY(labelText(w, "label_5").contains("Vault to be replaced: Mine"));
    QVERIFY(child<QPushButton>(w, "btnRestore")->isEnabled());
    // Returning to the empty choice must withdraw the target and disable Restore again, so a
    // replacement cannot start with a stale target.
    target->setCurrentIndex(0);
    QVERIFY(w->targetVaultName().isEmpty());
    QVERIFY(!child<QPushButton>(w, "btnRestore")->isEnabled());
    // Back skips the password page and returns to the list, where the earlier selection no longer
    // enables the button.
    click(w, "btnRestoreBack");
    QCOMPARE(w->currentPage(), int(RestoreWizard::SelectPage));
    QVERIFY(!child<QPushButton>(w, "btnRestoreSelectedItem")->isEnabled());
    click(w, "btnSelectVaultCancel");
    QTRY_VERIFY(w.isNull());
}

void TestBackupDialogs::wizardPagesWithoutBackups()
{
    TempFolder tmp;
    m_savedRoot = backupRoot;
    backupRoot = tmp.filePath("backups");
    VYRVault *v = listedVault(tmp.filePath("vault"));
    QVERIFY(v);
    // Only a revision archive: no backup.
    QVERIFY(QDir().mkpath(backupRoot + "/" + v->getId().toString() + "/archive"));
    QPointer<RestoreWizard> w = new RestoreWizard(nullptr);
    w->loadVaultList();
    // Selecting the vault and then entry 0 checks that Next is switched off again, not merely off
    // at the start.
    child<QComboBox>(w, "cboListVault")->setCurrentIndex(1);
    child<QComboBox>(w, "cboListVault")->setCurrentIndex(0);
    QVERIFY(!child<QPushButton>(w, "btnIntroNext")->isEnabled());
    child<QComboBox>(w, "cboListVault")->setCurrentIndex(1);
    click(w, "btnIntroNext");
    QCOMPARE(w->currentPage(), int(RestoreWizard::NoBackupPage));
    click(w, "btnRestoreErrorBack");
    QCOMPARE(w->currentPage(), int(RestoreWizard::IntroPage));
    click(w, "btnIntroCancel");
    QTRY_VERIFY(w.isNull());
}

void TestBackupDialogs::wizardUnlistedWithoutVault()
{
    TempFolder tmp;
    m_savedRoot = backupRoot;
    backupRoot = tmp.filePath("backups");
    {
        VYRFileSystem other;
        VYRVault *o = VaultFixture::createVault(&other, tmp.filePath("othervault"), "Elsewhere", VaultFixture::testKey());
        QVERIFY(o);
        BackupFixture::addFile(o, "/f", "f");
        Backup b(nullptr);
        QCOMPARE(b.backupVault(o, backupRoot, false, 5, 0), 0);
    }
    ModalHelper answers;
    QPointer<RestoreWizard> w = new RestoreWizard(nullptr);
    w->loadVaultList();
    // With no listed vault the unlisted entry moves up to index 1.
    child<QComboBox>(w, "cboListVault")->setCurrentIndex(1);
    click(w, "btnIntroNext");
    auto *list = child<QTreeWidget>(w, "restoreTreeWidget");
    QCOMPARE(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0));
    w->restoreItemClicked(list->topLevelItem(0), 0);
    click(w, "btnRestoreSelectedItem");
    QCOMPARE(w->currentPage(), int(RestoreWizard::ConfirmPage));
    QVERIFY(labelText(w, "label_5").contains("no vault"));
    QVERIFY(labelText(w, "label_5").contains("Create or add a vault first."));
    QVERIFY(child<QComboBox>(w, "cboTargetVault")->isHidden());
    QVERIFY(!child<QPushButton>(w, "btnRestore")->isEnabled());
    // click() would do nothing on the disabled button, so the slot is called directly. It has to
    // refuse on its own, with one message and no change of page.
    w->on_btnRestore_clicked();
    QCOMPARE(w->currentPage(), int(RestoreWizard::ConfirmPage));
    QTRY_COMPARE(answers.messages.size(), 1);
    QCOMPARE(VYRFileSystem::instance()->getChildCount(), 0);
    // The wizard is still open here and has not deleted itself, so the test does it.
    delete w;
}

void TestBackupDialogs::wizardFailedRestoreKeepsVault()
{
    TempFolder tmp;
    m_savedRoot = backupRoot;
    backupRoot = tmp.filePath("backups");
    VYRVault *v = listedVault(tmp.filePath("vault"));
    QVERIFY(v);
    // Pseudo-random content hardly compresses, so a stored copy of the 300000 bytes stays well
    // above the limit of 100000 set further down.
    BackupFixture::addFile(v, "/big", pseudoRandomBytes(300000, 1));
    Backup b(nullptr);
    QCOMPARE(b.backupVault(v, backupRoot, false, 5, 0), 0);
    BackupFixture::addFile(v, "/later", "later");
    QCOMPARE(v->save(), 0);
    const QStringList tree = VaultFixture::dumpTree(v);
    // With its file gone from the vault folder, /big has to be written anew from the backup. The
    // snapshot follows the removal, so it describes the folder exactly as the restore finds it.
    QVERIFY(QFile::remove(static_cast<VYRFile *>(v->findItem("/big"))->getFullPhysicalFileName()));
    const auto disk = BackupFixture::snapshot(v->getPhysicalPath());

    ModalHelper answers;
    QPointer<RestoreWizard> w = new RestoreWizard(nullptr);
    w->loadVaultList();
    child<QComboBox>(w, "cboListVault")->setCurrentIndex(1);
    click(w, "btnIntroNext");
    auto *list = child<QTreeWidget>(w, "restoreTreeWidget");
    list->setCurrentItem(list->topLevelItem(0));
    w->restoreItemClicked(list->topLevelItem(0), 0);
    click(w, "btnRestoreSelectedItem");
    QCOMPARE(w->currentPage(), int(RestoreWizard::ConfirmPage));
    {
        // The block ends the limit right after the click, so later file access in the test is not
        // affected by it.
        FileSizeLimit full(100000);
        click(w, "btnRestore");
    }
    QTRY_COMPARE(answers.messages.size(), 1);
    QVERIFY(answers.messages.first().contains("could not be restored"));
    QCOMPARE(w->currentPage(), int(RestoreWizard::ConfirmPage));
    VYRFileSystem *root = VYRFileSystem::instance();
    // The very same object must still be in the root, not an equal one loaded afresh. The tree
    // taken earlier includes /later, which the backup lacks, so a partial restore would be
    // noticed.
    QCOMPARE(root->childByName("Mine"), static_cast<VYRItem *>(v));
    QCOMPARE(VaultFixture::dumpTree(v), tree);
    QCOMPARE(root->vaultList().size(), 1);
    QCOMPARE(BackupFixture::snapshot(v->getPhysicalPath()), disk);
    delete w;
}

void TestBackupDialogs::wizardAges()
{
    TempFolder tmp;
    m_savedRoot = backupRoot;
    backupRoot = tmp.filePath("backups");
    VYRVault *v = listedVault(tmp.filePath("vault"));
    QVERIFY(v);
    BackupFixture::addFile(v, "/f", "f");
    Backup b(nullptr);
    QStringList made;
    // The paths are kept in order of creation, because each backup gets its own modification time
    // below.
    for (int i = 0; i < 4; ++i) {
        QString d;
        QCOMPARE(b.backupVault(v, backupRoot, false, 5, 0, &d), 0);
        made << d;
    }
    const QDateTime now = QDateTime::currentDateTime();
    // A time 3 days ahead must read "Today" and not give a negative age. The times are set out of
    // order on purpose: newest first gives made 0, 3, 1, 2, which differs from the order of
    // creation.
    QCOMPARE(FileUtils::setModificationTime(made.at(0), now.addDays(3)), 0);
    QCOMPARE(FileUtils::setModificationTime(made.at(1), now.addDays(-1)), 0);
    QCOMPARE(FileUtils::setModificationTime(made.at(2), now.addDays(-5)), 0);
    QCOMPARE(FileUtils::setModificationTime(made.at(3), now), 0);
    QPointer<RestoreWizard> w = new RestoreWizard(nullptr);
    w->loadVaultList();
    child<QComboBox>(w, "cboListVault")->setCurrentIndex(1);
    click(w, "btnIntroNext");
    auto *list = child<QTreeWidget>(w, "restoreTreeWidget");
    // The labels are gathered by row, so one comparison covers both the wording and the sorting.
    QStringList ages;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        ages << list->topLevelItem(i)->text(1);
    // Newest first.
    QCOMPARE(ages, (QStringList{"Today", "Today", "Yesterday", "5 Days ago"}));
    // Row 3 is the oldest, made.at(2), whose time was set to 5 days ago.
    QCOMPARE(list->topLevelItem(3)->text(3), now.addDays(-5).toString("dd/MM/yyyy HH mm ss AP"));
    delete w;
}

void TestBackupDialogs::wizardNextOnAnySelection_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Down key") << "down";
    QTest::newRow("Space on the focused row") << "space";
    QTest::newRow("End key") << "end";
    QTest::newRow("chosen again after Back") << "back";
}

// Selects rows by keyboard alone and never calls restoreItemClicked(), so Next must follow the
// selection itself and not a mouse click.
void TestBackupDialogs::wizardNextOnAnySelection()
{
    QFETCH(QString, how);
    TempFolder tmp;
    m_savedRoot = backupRoot;
    backupRoot = tmp.filePath("backups");
    VYRVault *v = listedVault(tmp.filePath("vault"));
    QVERIFY(v);
    BackupFixture::addFile(v, "/f", "f");
    Backup b(nullptr);
    for (int i = 0; i < 2; ++i) {
        QString d;
        QCOMPARE(b.backupVault(v, backupRoot, false, 5, 0, &d), 0);
    }
    QPointer<RestoreWizard> w = new RestoreWizard(nullptr);
    w->loadVaultList();
    // Unlike in the other wizard tests the window is shown and waited for, because focus handling
    // needs a visible window.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    child<QComboBox>(w, "cboListVault")->setCurrentIndex(1);
    click(w, "btnIntroNext");
    auto *list = child<QTreeWidget>(w, "restoreTreeWidget");
    auto *next = child<QPushButton>(w, "btnRestoreSelectedItem");
    QCOMPARE(list->topLevelItemCount(), 2);
    QVERIFY(!next->isEnabled());
    // Focus by Tab makes a row current without selecting it, which is the state that the Space
    // case starts from.
    list->setFocus(Qt::TabFocusReason);
    if (how == "back") {
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(next->isEnabled());
        click(w, "btnRestoreSelectedItem");
        QCOMPARE(w->currentPage(), int(RestoreWizard::ConfirmPage));
        click(w, "btnRestoreBack");
        QCOMPARE(w->currentPage(), int(RestoreWizard::SelectPage));
        // Back must clear the selection as well as disable the button. If the row stayed selected,
        // choosing it again would change nothing and Next could stay disabled.
        QVERIFY(!next->isEnabled());
        QVERIFY(list->selectedItems().isEmpty());
        list->setFocus(Qt::TabFocusReason);
        // QFETCH made a local copy, so this only sends the case on to the Down key below, with the
        // list focused again.
        how = "down";
    }
    if (how == "down")
        QTest::keyClick(list, Qt::Key_Down);
    else if (how == "space")
        QTest::keyClick(list, Qt::Key_Space);
    else
        QTest::keyClick(list, Qt::Key_End);
    // The keys may end on different rows, so just the number of selected rows is checked.
    QCOMPARE(list->selectedItems().size(), 1);
    QVERIFY(next->isEnabled());
    click(w, "btnRestoreSelectedItem");
    QCOMPARE(w->currentPage(), int(RestoreWizard::ConfirmPage));
    delete w;
}

// Supplies main() with an application object, which widgets need. The moc include is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestBackupDialogs)
#include "tst_backupdialogs.moc"
