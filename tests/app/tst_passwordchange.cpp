#include "mainwindowform.h"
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
    void vaultOutOfReachFollowsAtItsNextLoad();
    void reminderDeclinedChangesNothing();

private:
    // A second vault of the list, made by the window's New Vault.
    VYRVault *makeVault(const QString &folder)
    {
        f->presenter()->answerValue(folder);
        f->window()->newVault(2);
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
        const int before = VYRFileSystem::instance()->getChildCount();
        f->window()->on_actionAdd_Existing_Vault_triggered();
        return p->pending() == 0 && VYRFileSystem::instance()->getChildCount() > before;
    }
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
        VYRKeyChain chain(f->vaultPath() + "/keychain.dat");
        VYRKey k;
        chain.getKey(QString(), k);
        VYRCrypto::decryptKey(&k.bytes, VYRKey(password));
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
    f->presenter()->asked.clear();
}

void TestPassword::cleanup()
{
    f.reset();
}

void TestPassword::changeRekeysListAndKeyFile()
{
    const VYRKey before = vaultKeyWith(WindowFixture::defaultPassword());
    answerChange(f->presenter(), WindowFixture::defaultPassword(), newPassword);
    f->window()->on_actionChange_Password_triggered();
    QCOMPARE(f->presenter()->unanswered, 0);
    QCOMPARE(checkVaultKey(list(), VYRKey(newPassword)), 0);
    QCOMPARE(checkVaultKey(list(), VYRKey(WindowFixture::defaultPassword())), 4);
    QCOMPARE(vaultKeyWith(newPassword).bytes, before.bytes);
    QCOMPARE(passwordKey.bytes, VYRKey(newPassword).bytes);
    QCOMPARE(checkVaultKey(f->vaultPath() + "/index.dat", vaultKeyWith(newPassword)), 0);
}

void TestPassword::wrongCurrentThenRight()
{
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
    bool unwritable = false;
    f->presenter()->answer([&](QDialog *d) {
        d->findChild<QLineEdit *>("lneCurPwd")->setText(WindowFixture::defaultPassword());
        d->findChild<QLineEdit *>("lnePassword")->setText(newPassword);
        d->findChild<QLineEdit *>("lneRePassword")->setText(newPassword);
        unwritable = makeUnwritable(f->settingsPath(), true);
        d->accept();
        return d->result();
    });
    f->presenter()->clickStandard(QMessageBox::Ok);
    w->on_actionChange_Password_triggered();
    makeUnwritable(f->settingsPath(), false);
    if (!unwritable)
        QSKIP("the settings folder cannot be made unwritable here");
    QVERIFY(f->presenter()->asked.last().text.contains("Nothing was changed"));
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
    VYRKey plain = stored;
    VYRCrypto::decryptKey(&plain.bytes, VYRKey(WindowFixture::defaultPassword()));
    VYRKey other = plain;
    VYRCrypto::encryptKey(&other.bytes, VYRKey("its own password"));
    QCOMPARE(chain.setKey(QString(), other), 0);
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

    f->window()->removeVault(work);
    QCOMPARE(VYRFileSystem::instance()->getChildCount(), 1);
    f->presenter()->asked.clear();
    QVERIFY(!addExisting(folder, WindowFixture::defaultPassword(), true));
    QStringList texts;
    for (const ScriptedPresenter::Asked &a : f->presenter()->asked)
        texts << a.text;
    QVERIFY2(texts.contains(QStringLiteral("That is not the correct password for this vault. Do you want to try again?")),
             qPrintable(texts.join('|')));
    QVERIFY(addExisting(folder, newPassword, false));
}

// A vault whose folder is gone at the change keeps the old wrap until it is
// loaded again; then its key file follows the new password.
void TestPassword::vaultOutOfReachFollowsAtItsNextLoad()
{
    TestSupport::TempFolder pc;
    const QString folder = QDir::cleanPath(pc.filePath("Work"));
    VYRVault *work = makeVault(folder);
    QVERIFY(work);
    const QByteArray vaultKey = work->key().bytes;
    auto unwrapsTo = [&](const QString &password) {
        VYRKeyChain chain(folder + "/keychain.dat");
        VYRKey k;
        chain.getKey(QString(), k);
        VYRCrypto::decryptKey(&k.bytes, VYRKey(password));
        return k.bytes == vaultKey;
    };
    f->window()->on_actionLock_triggered();
    QVERIFY(QDir().rename(folder, folder + ".away"));
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    answerChange(f->presenter(), WindowFixture::defaultPassword(), newPassword);
    f->window()->on_actionChange_Password_triggered();
    f->window()->on_actionLock_triggered();
    QVERIFY(QDir().rename(folder + ".away", folder));
    QVERIFY(unwrapsTo(WindowFixture::defaultPassword()));

    f->presenter()->answer([](QDialog *d) { return d->result(); });
    QVERIFY(f->login(newPassword));
    QVERIFY(unwrapsTo(newPassword));
    QVERIFY(!unwrapsTo(WindowFixture::defaultPassword()));
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup("Settings");
    QVERIFY(s->value("PendingKeyFileRewraps").toString().isEmpty());
    s->endGroup();
}

void TestPassword::reminderDeclinedChangesNothing()
{
    const QByteArray listBefore = TestSupport::readFile(list());
    f->presenter()->clickStandard(QMessageBox::No);
    f->window()->actionPasswordExpired_triggered();
    QVERIFY(f->presenter()->asked.value(0).text.startsWith(
        QString::fromUtf8("Your VYR Quillbox\u2122 lite password has reached it's timeout date.")));
    QCOMPARE(f->presenter()->asked.size(), 1);
    QCOMPARE(TestSupport::readFile(list()), listBefore);
}

QTEST_MAIN(TestPassword)
#include "tst_passwordchange.moc"
