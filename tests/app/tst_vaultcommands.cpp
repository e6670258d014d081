/*
 * Drives the vault commands of a started window through scripted dialogs: a test queues its
 * answers, runs the command, then checks the dialog texts, the vaults under the root and the files
 * on disk. The window is started and stopped around each test, which begins with the one vault
 * "Flash Drive". VYRFileSystem::instance() is the tree the window works on. A local VYRFileSystem
 * plays another place, either to make a vault the window does not know or to reopen a folder from
 * its files alone. The answers must be queued in the order in which the command asks.
 */
#include "appvalues.h"
#include "mainwindowform.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrfilesystem.h"
#include "vyrkeychain.h"
#include "vyrvault.h"
#include "commandfixture.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QtTest>

// New Vault, Add Existing Vault and Remove Vault on a started window.
class TestVaultCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void uniqueName();
    void newVaultIsMadeAndLoaded();
    void newVaultRefusedFolders_data();
    void newVaultRefusedFolders();
    void newVaultAsksForFolderNotEmpty();
    void newVaultNameClash();
    void newVaultOtherCipherIds();
    void addExistingChecksFolder_data();
    void addExistingChecksFolder();
    void addExistingWithPassword();
    void addExistingSameIdRefused();
    void addExistingNameClashAsksForName();
    void addExistingUnloadableDropped();
    void removeVault();
    void removeNotAVault();

private:
    VYRFileSystem *root() const { return VYRFileSystem::instance(); }
    // Null both when there is no such child and when the child is not a vault, so tests use it to
    // ask whether a vault exists.
    VYRVault *vault(const QString &name) const { return qobject_cast<VYRVault *>(root()->childByName(name)); }
    // A vault made elsewhere with its own password.
    QString makeForeignVault(const QString &name, const QString &password, QUuid *id = nullptr);
    QStringList boxTexts() const { return c.boxTexts(); }
    TestSupport::TempFolder &pc() const { return c.pc(); }
    CommandFixture c;
    // Borrowed from c.window, and good only between start() and stop().
    WindowFixture *f = nullptr;
};

void TestVaultCommands::init()
{
    QVERIFY(c.start());
    f = c.window.get();
    // The tests count on this vault for name clashes, for refused folders and for a child count of
    // 1.
    QVERIFY(vault("Flash Drive"));
}

void TestVaultCommands::cleanup()
{
    // f points into what the fixture owns, so it is cleared along with it and not used afterwards.
    c.stop();
    f = nullptr;
}

QString TestVaultCommands::makeForeignVault(const QString &name, const QString &password, QUuid *id)
{
    // A file system of its own keeps the vault out of the window's tree, so to the commands it is
    // a folder they have not listed. The result is the folder's path, or an empty string if the
    // vault could not be made.
    VYRFileSystem other;
    const QString folder = pc().filePath(QStringLiteral("elsewhere/") + name);
    VYRVault *v = VaultFixture::createVault(&other, folder, name, VaultFixture::testKey(), 2, 3, VYRKey(password));
    if (!v)
        return QString();
    v->addFolder(QStringLiteral("Docs"));
    // Puts "Docs" on disk, where a later load through the window has to find it.
    v->save();
    if (id)
        *id = v->getId();
    // The id is copied out before this call, and v is not used after it.
    other.clearChildren();
    return folder;
}

void TestVaultCommands::uniqueName()
{
    MainWindow *w = f->window();
    // "Flash Drive" is the drive's first vault.
    QCOMPARE(w->uniqueVaultName(), QStringLiteral("Flash Drive1"));
    // The lower-case name still takes the number 1, since names are compared without regard to
    // case, so the next free name ends in 2.
    root()->addVault(QStringLiteral("flash drive1"), QString(), 2, VYRKey());
    QCOMPARE(w->uniqueVaultName(), QStringLiteral("Flash Drive2"));
}

void TestVaultCommands::newVaultIsMadeAndLoaded()
{
    MainWindow *w = f->window();
    const QString folder = pc().filePath("new/Travel");
    f->presenter()->answerValue(folder);
    // The command takes the cipher from this field, and the vault must report the same id below.
    // The vault's name comes from the last part of the folder, here "Travel".
    w->encryptionMethod = 3;
    w->on_actionNew_Vault_triggered();
    VYRVault *v = vault("Travel");
    QVERIFY(v);
    QVERIFY(v->isLoaded());
    QCOMPARE(v->getCipherId(), 3);
    for (const char *name : {"index.dat", "version.dat", "keychain.dat"})
        QVERIFY2(QFile::exists(folder + "/" + name), name);
    // A new vault has to appear in two places: as a child of the root, checked above, and in the
    // vault list.
    bool listed = false;
    for (const VaultInfo *info : root()->vaultList())
        listed = listed || info->name == QLatin1String("Travel");
    QVERIFY(listed);
    // The key file holds the vault key wrapped with the login password's key.
    VYRKey stored;
    // getKey() gives 0 on success and leaves the wrapped bytes in stored. decryptKey() then
    // unwraps them in place, so they can be compared with the key of the loaded vault.
    QCOMPARE(VYRKeyChain(folder + "/keychain.dat").getKey(QString(), stored), 0);
    VYRCrypto::decryptKey(&stored.bytes, passwordKey);
    QCOMPARE(stored.bytes, v->key().bytes);
}

void TestVaultCommands::newVaultRefusedFolders_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("text");
    QTest::newRow("settings folder") << "settings" << "settings folder";
    QTest::newRow("first vault's folder") << "vault" << "belongs to another vault";
    QTest::newRow("inside the first vault") << "vault/idx" << "belongs to another vault";
    QTest::newRow("a vault not listed") << "foreign" << "Add Existing Vault";
}

void TestVaultCommands::newVaultRefusedFolders()
{
    QFETCH(QString, which);
    QFETCH(QString, text);
    QString folder;
    if (which == "settings")
        folder = f->settingsPath();
    else if (which.startsWith("vault"))
        folder = f->vaultPath() + which.mid(5);
    else
        folder = makeForeignVault("Foreign", "pw");
    const int vaults = root()->getChildCount();
    // Taken before the command, so that the comparison at the end shows a refusal leaves no file
    // behind and removes none.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    f->presenter()->answerValue(folder);
    f->presenter()->clickButton("OK");
    // Called directly with a cipher id, which passes by the menu action and its encryptionMethod.
    f->window()->newVault(2);
    QCOMPARE(root()->getChildCount(), vaults);
    QVERIFY2(boxTexts().join("|").contains(text), qPrintable(boxTexts().join("|")));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void TestVaultCommands::newVaultAsksForFolderNotEmpty()
{
    const QString folder = pc().filePath("Docs");
    QVERIFY(TestSupport::writeFile(folder + "/letter.txt", "x"));
    f->presenter()->answerValue(folder);
    f->presenter()->clickStandard(QMessageBox::No);
    f->window()->newVault(2);
    QVERIFY(!vault("Docs"));
    QVERIFY(!QFile::exists(folder + "/index.dat"));

    // The same folder again, this time with Yes: the vault is made among the files already there,
    // and the letter must survive.
    f->presenter()->answerValue(folder);
    f->presenter()->clickStandard(QMessageBox::Yes);
    f->window()->newVault(2);
    QVERIFY(vault("Docs"));
    QVERIFY(QFile::exists(folder + "/index.dat"));
    QVERIFY(QFile::exists(folder + "/letter.txt"));
}

void TestVaultCommands::newVaultNameClash()
{
    // Differs from "Flash Drive" only in case, which is enough for a clash.
    const QString folder = pc().filePath("other/FLASH DRIVE");
    f->presenter()->answerValue(folder);
    f->presenter()->clickButton("OK");
    f->window()->newVault(2);
    QCOMPARE(root()->getChildCount(), 1);
    QVERIFY(boxTexts().join("|").contains("A Vault with the name you specified already exists"));
    QVERIFY(QFileInfo(folder).isDir()); // the folder stays
    QVERIFY(!QFile::exists(folder + "/index.dat"));
}

void TestVaultCommands::newVaultOtherCipherIds()
{
    // No answer is queued: with these ids the command must end before it opens a dialog, so
    // nothing is recorded as asked.
    for (int id : {0, 5}) {
        f->window()->encryptionMethod = id;
        f->window()->on_actionNew_Vault_triggered();
        QCOMPARE(f->presenter()->asked.size(), 0);
    }
}

void TestVaultCommands::addExistingChecksFolder_data()
{
    // Each row lacks the key file, the version file or both, and each must end in the same
    // message.
    QTest::addColumn<QStringList>("files");
    QTest::newRow("empty folder") << QStringList();
    QTest::newRow("no key file") << QStringList{"index.dat", "version.dat"};
    QTest::newRow("no version file") << QStringList{"index.dat", "keychain.dat"};
}

void TestVaultCommands::addExistingChecksFolder()
{
    QFETCH(QStringList, files);
    const QString folder = pc().filePath("half");
    QVERIFY(QDir().mkpath(folder));
    for (const QString &name : files)
        QVERIFY(TestSupport::writeFile(folder + "/" + name, "x"));
    f->presenter()->answerValue(folder);
    f->presenter()->clickButton("OK");
    f->window()->on_actionAdd_Existing_Vault_triggered();
    QCOMPARE(boxTexts(), QStringList{"The selected folder does not contain a vault."});
    QCOMPARE(root()->getChildCount(), 1);
}

namespace {
void typePassword(ScriptedPresenter *p, const QString &password)
{
    // Only queues the answer. The function runs when the dialog is up, so the password is captured
    // by value. The cast is unchecked: the dialog at this place in the queue has to be a
    // QInputDialog.
    p->accept([password](QDialog *d) { static_cast<QInputDialog *>(d)->setTextValue(password); });
}
} // namespace

void TestVaultCommands::addExistingWithPassword()
{
    QUuid id;
    const QString folder = makeForeignVault("Work", "work pass", &id);
    ScriptedPresenter *p = f->presenter();
    p->answerValue(folder);
    typePassword(p, "   ");     // blank: warned, asked again
    p->clickButton("OK");
    typePassword(p, "wrong");
    p->clickButton(" Yes ");    // try again
    // The vault was made with "work pass", so this entry opens it only because the outer spaces
    // are dropped.
    typePassword(p, " work pass ");
    f->window()->on_actionAdd_Existing_Vault_triggered();
    // Nothing left in the queue means that each of the steps above was really asked.
    QCOMPARE(p->pending(), 0);
    QVERIFY(boxTexts().contains("Please try again and enter a password"));
    QVERIFY(boxTexts().contains("That is not the correct password for this vault. Do you want to try again?"));
    VYRVault *v = vault("Work");
    QVERIFY(v);
    QVERIFY(v->isLoaded());
    QCOMPARE(v->getId(), id);
    // Shows that the contents were loaded, not just the vault's name and id.
    QVERIFY(v->childByName("Docs"));

    // A wrong password answered with " No " ends the command.
    const QString second = makeForeignVault("Second", "s");
    p->asked.clear();
    p->answerValue(second);
    typePassword(p, "wrong");
    p->clickButton(" No ");
    f->window()->on_actionAdd_Existing_Vault_triggered();
    QVERIFY(!vault("Second"));
}

void TestVaultCommands::addExistingSameIdRefused()
{
    // The drive's first vault under another path: same id.
    const QString copy = pc().filePath("copy of first");
    QVERIFY(QDir().mkpath(copy));
    // Only the files of the top folder are copied, without its subfolders. That is enough, as the
    // vault is refused before its contents matter.
    for (const QString &name : QDir(f->vaultPath()).entryList(QDir::Files))
        QVERIFY(QFile::copy(f->vaultPath() + "/" + name, copy + "/" + name));
    f->presenter()->answerValue(copy);
    // The copy has the first vault's name as well, yet only an OK is queued and no new name: the
    // id has to be checked before the name.
    f->presenter()->clickButton("OK");
    f->window()->on_actionAdd_Existing_Vault_triggered();
    QCOMPARE(root()->getChildCount(), 1);
    QVERIFY(boxTexts().join("|").contains(" - A Vault with the name you specified already exists."));
}

void TestVaultCommands::addExistingNameClashAsksForName()
{
    const QString folder = makeForeignVault("Flash Drive", "pw");
    ScriptedPresenter *p = f->presenter();
    p->answerValue(folder);
    // The new name is asked for before the password, so the two entries cannot change places.
    typePassword(p, "Holiday");
    typePassword(p, "pw");
    f->window()->on_actionAdd_Existing_Vault_triggered();
    VYRVault *v = vault("Holiday");
    QVERIFY(v);
    QUuid id;
    QString name;
    int cipher = 0;
    // Reads the file on disk and not the tree, so a name changed only in memory would fail here.
    QCOMPARE(VYRFileSystem::getVaultInfo(folder + "/version.dat", &id, &name, &cipher), 0);
    QCOMPARE(name, QStringLiteral("Holiday")); // its version file follows the new name
}

void TestVaultCommands::addExistingUnloadableDropped()
{
    const QString folder = makeForeignVault("Broken", "pw");
    // The top folder's index names a folder whose index is damaged beyond use.
    const QStringList idx = QDir(folder + "/idx").entryList(QDir::Files);
    QVERIFY(!idx.isEmpty());
    // The key and version files stay whole, so the folder still passes as a vault and the password
    // is accepted. The failure comes only when the index is loaded.
    QVERIFY(TestSupport::writeFile(folder + "/index.dat", QByteArray(600, 'x')));
    ScriptedPresenter *p = f->presenter();
    p->answerValue(folder);
    typePassword(p, "pw");
    p->clickButton("OK");
    p->clickButton(" No ");
    f->window()->on_actionAdd_Existing_Vault_triggered();
    QVERIFY(!vault("Broken"));
    QCOMPARE(root()->getChildCount(), 1);
    // The vault must be gone from the list as well as from the tree, or a half-added entry would
    // remain.
    for (const VaultInfo *info : root()->vaultList())
        QVERIFY(info->name != QLatin1String("Broken"));
}

void TestVaultCommands::removeVault()
{
    MainWindow *w = f->window();
    const QString folder = pc().filePath("Gone");
    f->presenter()->answerValue(folder);
    w->newVault(2);
    VYRVault *v = vault("Gone");
    QVERIFY(v);
    // A change the heartbeat has not written yet.
    v->addFolder(QStringLiteral("Late"));
    QVERIFY(v->isModified());
    // Removing has to write the pending change first. v is not used after this call.
    w->removeVault(v);
    QVERIFY(!vault("Gone"));
    for (const VaultInfo *info : root()->vaultList())
        QVERIFY(info->name != QLatin1String("Gone"));
    // Removal takes the vault off the list but leaves its files in the folder.
    QVERIFY(QFile::exists(folder + "/index.dat"));
    QVERIFY(QFile::exists(folder + "/keychain.dat"));

    // The folder comes back with its last change.
    VYRFileSystem other;
    // Starts at a failure value, so the check below passes only if openVault() sets it to 0.
    int r = -1;
    VYRKey key;
    QCOMPARE(VYRKeyChain(folder + "/keychain.dat").getKey(QString(), key), 0);
    VYRCrypto::decryptKey(&key.bytes, passwordKey);
    // The bytes were just changed in place, so nothing prepared from the wrapped key may be
    // reused. Clearing both has the schedule made anew from the unwrapped bytes.
    key.scheduleReady = false;
    key.schedule.reset();
    // Opened in a separate file system, so "Late" can come only from the files on disk.
    VYRVault *reopened = VaultFixture::openVault(&other, folder, key, &r, 2);
    QCOMPARE(r, 0);
    QVERIFY(reopened->childByName("Late"));
}

void TestVaultCommands::removeNotAVault()
{
    VYRVault *v = vault("Flash Drive");
    // A folder inside a vault and the root itself are both containers but not vaults, and both are
    // refused with a message.
    VYRItemContainer *folder = v->addFolder(QStringLiteral("Sub"));
    f->presenter()->clickButton("OK");
    f->window()->removeVault(folder);
    QCOMPARE(boxTexts(), QStringList{"The selected item is not a vault."});
    f->presenter()->clickButton("OK");
    f->window()->removeVault(root());
    QVERIFY(vault("Flash Drive"));
    // Drops the two earlier messages before the command itself is tried.
    f->presenter()->asked.clear();
    // Through the command: No keeps the vault.
    f->presenter()->clickStandard(QMessageBox::No);
    f->window()->on_actionRemove_Vault_triggered();
    QVERIFY(vault("Flash Drive"));
}

QTEST_MAIN(TestVaultCommands)
#include "tst_vaultcommands.moc"
