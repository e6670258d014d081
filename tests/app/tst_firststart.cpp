#include "appvalues.h"
#include "mainwindowform.h"
#include "testsupport.h"
#include "vyrfilesystem.h"
#include "vyrsettings.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QtTest>

// The first start on a new drive and the starts after it.
class TestFirstStart : public QObject
{
    Q_OBJECT

private slots:
    void createsFirstVault();
    void nextStartShowsLogin();
    void agreementDeclinedRemovesOnlyWhatItMade();
    void passwordCancelledEndsStart();
    void secondInstanceLeavesSettingsAlone();
    void firstStartTakesInstanceLock();
    void connectsExistingVault();
    void connectVaultDeclined();
};

static QVariant setting(const QString &file, const QString &key)
{
    VYRSettings *s = VYRSettings::instance();
    s->setFileName(file);
    s->read();
    s->beginGroup(QStringLiteral("Settings"));
    const QVariant v = s->value(key);
    s->endGroup();
    return v;
}

void TestFirstStart::createsFirstVault()
{
    WindowFixture f;
    QCOMPARE(f.firstStart(WindowFixture::defaultPassword(), "my hint"), 0);
    MainWindow *w = f.window();
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 1);
    QVERIFY(w->loggedIn);
    QCOMPARE(mountPoint, f.drive());
    QVERIFY(QFile::exists(f.settingsPath() + "/config.dat"));
    QVERIFY(QFile::exists(f.settingsPath() + "/filesystem.dat"));
    QVERIFY(QFile::exists(f.vaultPath() + "/index.dat"));
    QVERIFY(QFile::exists(f.vaultPath() + "/keychain.dat"));
    const QList<VYRItem *> vaults = VYRFileSystem::instance()->getChildren();
    QCOMPARE(vaults.size(), 1);
    QCOMPARE(vaults[0]->getName(), QStringLiteral("Flash Drive"));
    QCOMPARE(w->passwordHintText, QStringLiteral("my hint"));
    QCOMPARE(w->minuteOfTimeOut, 0);
    QCOMPARE(w->dayOfChangePasswordRemind, 0);
    QVERIFY(w->form()->actionLock->isVisible() || !w->isVisible());
    // only the agreement and the password were asked
    QCOMPARE(f.presenter()->asked.size(), 2);
    QCOMPARE(f.presenter()->unanswered, 0);
    QVERIFY(w->lockFile && w->lockFile->isLocked());
    f.closeWindow();
    QCOMPARE(setting(f.settingsPath() + "/config.dat", "MinuteOfTimeOut").toInt(), 0);
    QCOMPARE(setting(f.settingsPath() + "/config.dat", "passwordhint").toString(), QStringLiteral("my hint"));
    QCOMPARE(setting(f.settingsPath() + "/config.dat", "CheckUpdate").toInt(), 1);
}

void TestFirstStart::nextStartShowsLogin()
{
    WindowFixture f;
    QCOMPARE(f.firstStart(), 0);
    QCOMPARE(f.start(), 0);
    QCOMPARE(f.window()->form()->centralStackedWidget->currentIndex(), 0);
    QCOMPARE(f.presenter()->asked.size(), 0);
    QVERIFY(f.login(WindowFixture::defaultPassword()));
    QCOMPARE(VYRFileSystem::instance()->getChildCount(), 1);
    auto *vault = qobject_cast<VYRVault *>(VYRFileSystem::instance()->getChildren().value(0));
    QVERIFY(vault && vault->isLoaded());
}

void TestFirstStart::agreementDeclinedRemovesOnlyWhatItMade()
{
    WindowFixture f;
    // a drive whose settings file went ("-r", or lost) but whose vault list is there
    QVERIFY(QDir().mkpath(f.settingsPath()));
    QVERIFY(TestSupport::writeFile(f.settingsPath() + "/filesystem.dat", "old list"));
    f.newWindow();
    f.presenter()->reject();
    QCOMPARE(f.window()->init(), 1);
    QCOMPARE(TestSupport::readFile(f.settingsPath() + "/filesystem.dat"), QByteArray("old list"));
    QVERIFY(!QFile::exists(f.settingsPath() + "/config.dat"));
    QVERIFY(!QFile::exists(f.settingsPath() + "/lock"));

    // on a new drive nothing is left behind
    WindowFixture g;
    g.newWindow();
    g.presenter()->reject();
    QCOMPARE(g.window()->init(), 1);
    QVERIFY(!QFileInfo::exists(g.settingsPath()));
    QVERIFY(!QFileInfo::exists(g.vaultPath()));
}

void TestFirstStart::passwordCancelledEndsStart()
{
    WindowFixture f;
    f.newWindow();
    WindowFixture::acceptAgreement(f.presenter());
    f.presenter()->reject();
    QCOMPARE(f.window()->init(), 1);
    QVERIFY(!QFileInfo::exists(f.settingsPath()));
    QVERIFY(!QFileInfo::exists(f.vaultPath()));
}

void TestFirstStart::secondInstanceLeavesSettingsAlone()
{
    WindowFixture f;
    QCOMPARE(f.firstStart(), 0);
    f.closeWindow();
    const QByteArray before = TestSupport::readFile(f.settingsPath() + "/config.dat");
    // another process holds the lock
    QProcess holder;
    holder.start(QStringLiteral("flock"), {f.settingsPath() + "/lock", "sleep", "30"});
    QVERIFY(holder.waitForStarted());
    QLockFile other(f.settingsPath() + "/lock");
    QTRY_VERIFY(!other.tryLock(0));
    f.newWindow();
    f.presenter()->clickButton("OK");
    QCOMPARE(f.window()->init(), 1);
    QCOMPARE(f.presenter()->asked.size(), 1);
    QCOMPARE(f.presenter()->asked[0].text, QStringLiteral("VYRQuillbox lite is already running."));
    f.closeWindow();
    QCOMPARE(TestSupport::readFile(f.settingsPath() + "/config.dat"), before);
    holder.kill();
    holder.waitForFinished();
}

void TestFirstStart::firstStartTakesInstanceLock()
{
    WindowFixture f;
    f.newWindow();
    bool lockedDuringAgreement = false;
    f.presenter()->onAsk = [&](const ScriptedPresenter::Asked &a) {
        if (a.className != QLatin1String("eula"))
            return;
        QLockFile probe(f.settingsPath() + "/lock");
        lockedDuringAgreement = !probe.tryLock(0);
    };
    WindowFixture::acceptAgreement(f.presenter());
    WindowFixture::givePassword(f.presenter(), WindowFixture::defaultPassword());
    QCOMPARE(f.window()->init(), 0);
    QVERIFY(lockedDuringAgreement);
}

void TestFirstStart::connectsExistingVault()
{
    WindowFixture f;
    QCOMPARE(f.firstStart(), 0);
    f.closeWindow();
    // a drive whose vault is there but whose settings are not
    QVERIFY(QDir(f.settingsPath()).removeRecursively());
    f.newWindow();
    ScriptedPresenter *p = f.presenter();
    WindowFixture::acceptAgreement(p);
    p->clickButton(" Yes ");
    p->accept([](QDialog *d) { d->findChild<QLineEdit *>()->setText("wrong"); });
    p->clickButton(" Yes "); // try again
    p->accept([](QDialog *d) { d->findChild<QLineEdit *>()->setText(WindowFixture::defaultPassword()); });
    QCOMPARE(f.window()->init(), 0);
    QCOMPARE(p->unanswered, 0);
    QCOMPARE(p->pending(), 0);
    QCOMPARE(f.window()->form()->centralStackedWidget->currentIndex(), 1);
    QCOMPARE(VYRFileSystem::instance()->getChildren().value(0)->getName(), QStringLiteral("Flash Drive"));
    QCOMPARE(f.window()->minuteOfTimeOut, 0);
    QCOMPARE(f.start(), 0);
    QVERIFY(f.login(WindowFixture::defaultPassword()));
}

void TestFirstStart::connectVaultDeclined()
{
    WindowFixture f;
    QCOMPARE(f.firstStart(), 0);
    f.closeWindow();
    QVERIFY(QDir(f.settingsPath()).removeRecursively());
    f.newWindow();
    WindowFixture::acceptAgreement(f.presenter());
    f.presenter()->clickButton(" No ");
    f.presenter()->clickStandard(QMessageBox::Ok);
    QCOMPARE(f.window()->init(), 1);
    QVERIFY(!QFileInfo::exists(f.settingsPath()));
    QVERIFY(QFile::exists(f.vaultPath() + "/index.dat"));
}

QTEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
