/*
 * Drives the password change through the real window and then judges it by the files on disk: the
 * list in filesystem.dat and each vault's keychain.dat. Every test starts from a fresh fixture
 * that has been through its first start with the default password. Dialog answers are queued on
 * the presenter first, because the window action uses them up while it runs. A change is expected
 * to wrap the same vault keys under the new password, not to replace the keys. The later tests
 * take vault folders away or kill a helper process partway, then check that the next login brings
 * the key files into line.
 */
#include "mainwindowform.h"
#include "keyfilerewraps.h"
#include "testsupport.h"
#include "unusablefiles.h"
#include "vaultkeys.h"
#include "vyrexpireddate.h"
#include "vyrfilesystem.h"
#include "vyrkeychain.h"
#include "vyrsettings.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

// Password change and the reminder.
class TestPassword : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void changeRekeysListAndKeyFile();
    void wrongCurrentThenRight();
    void cancelChangesNothing();
    void unwritableListChangesNothing();
    void foreignKeyFileLeftAlone();
    void otherVaultsFollowTheNewPassword();
    void vaultOutOfReachFollowsAtItsNextLoad_data();
    void vaultOutOfReachFollowsAtItsNextLoad();
    void changeCutOffEndsOnTheCurrentPassword_data();
    void changeCutOffEndsOnTheCurrentPassword();
    void reminderDeclinedChangesNothing();

private:
    // A second vault of the list, made by the window's New Vault.
    VYRVault *makeVault(const QString &folder)
    {
        f->presenter()->answerValue(folder);
        f->window()->newVault(2);
        // The vault is recognised by its cleaned path, so the folder passed in must be clean
        // already; the callers run it through QDir::cleanPath(). Null means that no vault with
        // that folder is in the list.
        for (VYRItem *c : VYRFileSystem::instance()->getChildren())
            if (auto *v = qobject_cast<VYRVault *>(c); v && QDir::cleanPath(v->getPhysicalPath()) == folder)
                return v;
        return nullptr;
    }
    // Add Existing Vault of that folder with a typed password; a refusal's
    // question is answered " No ". Whether the vault was added.
    bool addExisting(const QString &folder, const QString &password, bool refused)
    {
        ScriptedPresenter *p = f->presenter();
        p->answerValue(folder);
        p->accept([password](QDialog *d) { static_cast<QInputDialog *>(d)->setTextValue(password); });
        if (refused)
            p->clickButton(" No ");
        // The count alone would miss a dialog that never came up. The result is true only if the
        // list grew and every queued answer was used, so an expected refusal gives false.
        const int before = VYRFileSystem::instance()->getChildCount();
        f->window()->on_actionAdd_Existing_Vault_triggered();
        return p->pending() == 0 && VYRFileSystem::instance()->getChildCount() > before;
    }
    // Queues one answer that fills in the change dialog and accepts it. The new password goes into
    // both fields, so the repeat check cannot be what stops a change.
    static void answerChange(ScriptedPresenter *p, const QString &current, const QString &next)
    {
        p->answer([current, next](QDialog *d) {
            d->findChild<QLineEdit *>("lneCurPwd")->setText(current);
            d->findChild<QLineEdit *>("lnePassword")->setText(next);
            d->findChild<QLineEdit *>("lneRePassword")->setText(next);
            d->accept();
            return d->result();
        });
    }
    QString list() const { return f->settingsPath() + "/filesystem.dat"; }
    VYRKey vaultKeyWith(const QString &password) const
    {
        // A chain opened anew reads what is on disk now, not what the window holds. The calls'
        // results are not checked here; callers find a wrong password by comparing the bytes or by
        // opening index.dat with the key.
        VYRKeyChain chain(f->vaultPath() + "/keychain.dat");
        VYRKey k;
        chain.getKey(QString(), k);
        VYRCrypto::decryptKey(&k.bytes, VYRKey(password));
        // The bytes have just been decrypted in place. Clearing the flag has the schedule built
        // from these bytes, not kept from the wrapped ones.
        k.scheduleReady = false;
        k.prepareSchedule();
        return k;
    }
    std::unique_ptr<WindowFixture> f;
    const QString newPassword = QStringLiteral("New#Quill2025");
};

void TestPassword::init()
{
    f = std::make_unique<WindowFixture>();
    QCOMPARE(f->firstStart(), 0);
    // The first start asks questions of its own. Dropping them lets the tests index asked from
    // their own first dialog.
    f->presenter()->asked.clear();
}

void TestPassword::cleanup()
{
    f.reset();
}

void TestPassword::changeRekeysListAndKeyFile()
{
    // Taken before the change, to show afterwards that the vault key under the new wrap is the
    // same one.
    const VYRKey before = vaultKeyWith(WindowFixture::defaultPassword());
    answerChange(f->presenter(), WindowFixture::defaultPassword(), newPassword);
    f->window()->on_actionChange_Password_triggered();
    QCOMPARE(f->presenter()->unanswered, 0);
    QCOMPARE(checkVaultKey(list(), VYRKey(newPassword)), 0);
    // The result 0 means that the key opens the file; the old password now gets 4.
    QCOMPARE(checkVaultKey(list(), VYRKey(WindowFixture::defaultPassword())), 4);
    // Only the wrap differs, so index.dat still opens with the vault key and needs no encryption
    // anew.
    QCOMPARE(vaultKeyWith(newPassword).bytes, before.bytes);
    // The key held in memory must follow too, or later work in the same session would go on with
    // the old password.
    QCOMPARE(passwordKey.bytes, VYRKey(newPassword).bytes);
    QCOMPARE(checkVaultKey(f->vaultPath() + "/index.dat", vaultKeyWith(newPassword)), 0);
}

void TestPassword::wrongCurrentThenRight()
{
    // Three answers are used in order: the dialog with the wrong password, OK on the message, then
    // the dialog again. The message is therefore entry 1 of asked, after the first dialog at entry
    // 0.
    ScriptedPresenter *p = f->presenter();
    answerChange(p, "not it", newPassword);
    p->clickButton("OK");
    answerChange(p, WindowFixture::defaultPassword(), newPassword);
    f->window()->on_actionChange_Password_triggered();
    QCOMPARE(p->pending(), 0);
    QCOMPARE(p->asked.value(1).text, QStringLiteral("The current password entered is invalid. Please try again."));
    QCOMPARE(checkVaultKey(list(), VYRKey(newPassword)), 0);
}

void TestPassword::cancelChangesNothing()
{
    // Whole files are compared, so a rewrite that altered any byte would show even if the old
    // password still opened them.
    const QByteArray listBefore = TestSupport::readFile(list());
    const QByteArray keysBefore = TestSupport::readFile(f->vaultPath() + "/keychain.dat");
    f->presenter()->reject();
    f->window()->on_actionChange_Password_triggered();
    QCOMPARE(TestSupport::readFile(list()), listBefore);
    QCOMPARE(TestSupport::readFile(f->vaultPath() + "/keychain.dat"), keysBefore);
    QCOMPARE(passwordKey.bytes, VYRKey(WindowFixture::defaultPassword()).bytes);
    QVERIFY(!f->window()->passwordReminder->isRunning());
}

using TestSupport::makeUnwritable;

void TestPassword::unwritableListChangesNothing()
{
    MainWindow *w = f->window();
    const QByteArray listBefore = TestSupport::readFile(list());
    const QByteArray keysBefore = TestSupport::readFile(f->vaultPath() + "/keychain.dat");
    // Set inside the dialog answer below. Capturing by reference works because that answer runs
    // within this function, during the action's call.
    bool unwritable = false;
    f->presenter()->answer([&](QDialog *d) {
        d->findChild<QLineEdit *>("lneCurPwd")->setText(WindowFixture::defaultPassword());
        d->findChild<QLineEdit *>("lnePassword")->setText(newPassword);
        d->findChild<QLineEdit *>("lneRePassword")->setText(newPassword);
        // The folder is closed only once the dialog is up and filled in, so the failure falls on
        // the saving of the change and not on an earlier step.
        unwritable = makeUnwritable(f->settingsPath(), true);
        d->accept();
        return d->result();
    });
    f->presenter()->clickStandard(QMessageBox::Ok);
    w->on_actionChange_Password_triggered();
    // Writing is allowed again before the skip and the checks, since each of them can leave the
    // function and the fixture still has to clean up its folder.
    makeUnwritable(f->settingsPath(), false);
    if (!unwritable)
        QSKIP("the settings folder cannot be made unwritable here");
    QVERIFY(f->presenter()->asked.last().text.contains("Nothing was changed"));
    // The list is what failed to be written, but the key in memory and the vault's key file must
    // also stay as they were. If either had moved on, the list and the vault would need different
    // passwords.
    QCOMPARE(TestSupport::readFile(list()), listBefore);
    QCOMPARE(passwordKey.bytes, VYRKey(WindowFixture::defaultPassword()).bytes);
    QCOMPARE(TestSupport::readFile(f->vaultPath() + "/keychain.dat"), keysBefore);
    QCOMPARE(checkVaultKey(list(), VYRKey(WindowFixture::defaultPassword())), 0);
}

void TestPassword::foreignKeyFileLeftAlone()
{
    // the drive vault's key file has a password of its own
    VYRKeyChain chain(f->vaultPath() + "/keychain.dat");
    VYRKey stored;
    QCOMPARE(chain.getKey(QString(), stored), 0);
    // The stored key is unwrapped with the login password and wrapped again with another. The
    // vault key stays the same while the key file no longer opens with the password being changed.
    VYRKey plain = stored;
    VYRCrypto::decryptKey(&plain.bytes, VYRKey(WindowFixture::defaultPassword()));
    VYRKey other = plain;
    VYRCrypto::encryptKey(&other.bytes, VYRKey("its own password"));
    QCOMPARE(chain.setKey(QString(), other), 0);
    // Read after the key file was given its own password, so the comparison covers the change
    // alone.
    const QByteArray keysBefore = TestSupport::readFile(f->vaultPath() + "/keychain.dat");
    answerChange(f->presenter(), WindowFixture::defaultPassword(), newPassword);
    f->window()->on_actionChange_Password_triggered();
    QCOMPARE(checkVaultKey(list(), VYRKey(newPassword)), 0);
    QCOMPARE(TestSupport::readFile(f->vaultPath() + "/keychain.dat"), keysBefore);
}

// Every vault of the list follows the change: Add Existing Vault of one of
// them takes the new password and refuses the old one.
void TestPassword::otherVaultsFollowTheNewPassword()
{
    TestSupport::TempFolder pc;
    const QString folder = QDir::cleanPath(pc.filePath("Work"));
    VYRVault *work = makeVault(folder);
    QVERIFY(work);
    answerChange(f->presenter(), WindowFixture::defaultPassword(), newPassword);
    f->window()->on_actionChange_Password_triggered();
    QCOMPARE(checkVaultKey(list(), VYRKey(newPassword)), 0);

    // The vault leaves the list but its folder must stay, as it is added again below. The one
    // vault left is the drive's own.
    f->window()->removeVault(work);
    QCOMPARE(VYRFileSystem::instance()->getChildCount(), 1);
    f->presenter()->asked.clear();
    // The refusal is tried first. Had the vault been added here, the second attempt would meet a
    // folder already in the list.
    QVERIFY(!addExisting(folder, WindowFixture::defaultPassword(), true));
    QStringList texts;
    for (const ScriptedPresenter::Asked &a : f->presenter()->asked)
        texts << a.text;
    QVERIFY2(texts.contains(QStringLiteral("That is not the correct password for this vault. Do you want to try again?")),
             qPrintable(texts.join('|')));
    QVERIFY(addExisting(folder, newPassword, false));
}

// A vault whose folder is gone at the change (or at several) keeps the old
// wrap until it is loaded again; then its key file follows the password of
// the last change.
void TestPassword::vaultOutOfReachFollowsAtItsNextLoad_data()
{
    QTest::addColumn<QStringList>("passwords");
    QTest::newRow("one change") << QStringList{newPassword};
    // Here the key file falls two passwords behind: it still has the default one's wrap when the
    // list has moved on twice. Both rows end on the same password.
    QTest::newRow("two changes") << QStringList{"Next#Quill2026", newPassword};
}

void TestPassword::vaultOutOfReachFollowsAtItsNextLoad()
{
    QFETCH(QStringList, passwords);
    TestSupport::TempFolder pc;
    const QString folder = QDir::cleanPath(pc.filePath("Work"));
    VYRVault *work = makeVault(folder);
    QVERIFY(work);
    // Copied now, because the vault object is not to be relied on after the lock.
    const QByteArray vaultKey = work->key().bytes;
    auto unwrapsTo = [&](const QString &password) {
        VYRKeyChain chain(folder + "/keychain.dat");
        VYRKey k;
        chain.getKey(QString(), k);
        VYRCrypto::decryptKey(&k.bytes, VYRKey(password));
        return k.bytes == vaultKey;
    };
    // The folder is moved away while locked, so the login that follows loads the list without
    // reaching this vault.
    f->window()->on_actionLock_triggered();
    QVERIFY(QDir().rename(folder, folder + ".away"));
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    QString current = WindowFixture::defaultPassword();
    for (const QString &next : passwords) {
        answerChange(f->presenter(), current, next);
        f->window()->on_actionChange_Password_triggered();
        QCOMPARE(checkVaultKey(list(), VYRKey(next)), 0);
        current = next;
    }
    f->window()->on_actionLock_triggered();
    QVERIFY(QDir().rename(folder + ".away", folder));
    // Being back in place changes nothing by itself; the wrap is still that of the password before
    // the first change.
    QVERIFY(unwrapsTo(WindowFixture::defaultPassword()));

    // Answers one dialog during the login by handing back its result untouched.
    f->presenter()->answer([](QDialog *d) { return d->result(); });
    QVERIFY(f->login(current));
    QVERIFY(unwrapsTo(current));
    QVERIFY(!unwrapsTo(WindowFixture::defaultPassword()));
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup("Settings");
    // An empty value shows that the vault was struck off the noted rewraps once its key file had
    // followed.
    QVERIFY(s->value("PendingKeyFileRewraps").toString().isEmpty());
    s->endGroup();
}

// A change of eight vaults killed after one of its steps (the note, the
// list, each key file, the end), once or several times in a row: once the
// program has started again and logged in with the password that opens the
// list, every key file opens with that password and nothing is left noted.
// Steps: 0 the note, 1 the list, 2 the drive vault, 3-9 the others, 10 the
// note cleared.
void TestPassword::changeCutOffEndsOnTheCurrentPassword_data()
{
    QTest::addColumn<QList<int>>("cuts");
    for (int step = 0; step <= 10; ++step)
        QTest::addRow("after step %d", step) << QList<int>{step};
    QTest::newRow("three cut-off changes") << QList<int>{6, 3, 8};
    // In this row the first cut comes before the list is written, so the default password still
    // opens it. The second leaves the list on Cut#Quill1 and the third on Cut#Quill2, while
    // Cut#Quill0 never came into use.
    QTest::newRow("cut before and after the list") << QList<int>{0, 1, 5};
}

void TestPassword::changeCutOffEndsOnTheCurrentPassword()
{
    QFETCH(QList<int>, cuts);
    TestSupport::TempFolder pc;
    // Seven vaults and the drive's own make the eight that the step numbers count on.
    for (int i = 1; i < 8; ++i)
        QVERIFY(makeVault(QDir::cleanPath(pc.filePath(QStringLiteral("Vault%1").arg(i)))));
    QCOMPARE(VYRFileSystem::instance()->vaultList().size(), 8);
    // The window is closed first, so that the helper process works on the same drive without it.
    f->closeWindow();

    QStringList passwords{WindowFixture::defaultPassword()};
    // Tries every password used so far against the list and returns the one that opens it. Whether
    // a cut change counts as made is thus read from the disk, not worked out from the step number.
    auto opening = [&]() {
        for (const QString &p : passwords)
            if (checkVaultKey(list(), VYRKey(p)) == 0)
                return p;
        return QString();
    };
    for (int n = 0; n < cuts.size(); ++n) {
        const QString current = opening();
        QVERIFY(!current.isEmpty());
        passwords << QStringLiteral("Cut#Quill%1").arg(n);
        QProcess child;
        // the drive: XDG_DATA_HOME as the fixture set it
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(VYR_PASSWORD_HELPER,
                    {pc.filePath("copies"), current, passwords.last(), QString::number(cuts.at(n))});
        QVERIFY(child.waitForStarted());
        // the program's log shares the output: the helper's own line is looked for
        QByteArray said;
        // Ends at the first batch of lines that holds the helper's report, or when nothing arrives
        // for a minute or the output closes. In the latter cases said stays empty and the
        // comparison below fails.
        while (said.isEmpty() && (child.canReadLine() || child.waitForReadyRead(60000))) {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.startsWith("stopped") || line.startsWith("done") || line.startsWith("login failed"))
                    said = line;
            }
        }
        // For a cut at 6 the line must be "stopped 6". A "done" or "login failed" also ends the
        // loop but fails here, with the line shown.
        QCOMPARE(said, QByteArray("stopped ") + QByteArray::number(cuts.at(n)));
        child.kill();
        QVERIFY(child.waitForFinished());
        // A killed process is reported as CrashExit. A normal exit would mean that the helper had
        // ended by itself and its clean-up might have run.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }

    const QString current = opening();
    QVERIFY(!current.isEmpty());
    // The recovery under test happens in this start and login; nothing before it mends the key
    // files.
    QCOMPARE(f->start(), 0);
    QVERIFY(f->login(current));
    const QList<VaultInfo *> vaults = VYRFileSystem::instance()->vaultList();
    QCOMPARE(vaults.size(), 8);
    for (const VaultInfo *info : vaults) {
        // The key file is read from disk and unwrapped by hand, then compared with the key the
        // list holds for the same vault, so the two must agree for each of the eight.
        VYRKeyChain chain(VYRFileSystem::vaultFolder(*info) + "/keychain.dat");
        VYRKey stored;
        QCOMPARE(chain.getKey(QString(), stored), 0);
        VYRCrypto::decryptKey(&stored.bytes, VYRKey(current));
        QVERIFY2(stored.bytes == info->key.bytes, qPrintable(info->name + " does not open with the current password"));
    }
    QVERIFY(KeyFileRewraps::pending().isEmpty());
}

void TestPassword::reminderDeclinedChangesNothing()
{
    const QByteArray listBefore = TestSupport::readFile(list());
    f->presenter()->clickStandard(QMessageBox::No);
    f->window()->actionPasswordExpired_triggered();
    QVERIFY(f->presenter()->asked.value(0).text.startsWith(
        QString::fromUtf8("Your VYR Quillbox\u2122 lite password has reached it's timeout date.")));
    // After the No there must be no second dialog: the change dialog would have been recorded as
    // another entry.
    QCOMPARE(f->presenter()->asked.size(), 1);
    QCOMPARE(TestSupport::readFile(list()), listBefore);
}

QTEST_MAIN(TestPassword)
#include "tst_passwordchange.moc"
