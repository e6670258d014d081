/*
 * Runs the main window's init() on the drive a WindowFixture supplies and checks the result code,
 * the page shown and the files left on the drive. Dialogs open inside init(), so the answers are
 * queued with the presenter beforehand, in the order the questions will come. Result 0 goes with
 * page 1 after a completed first start and with page 0, the login page, on a later one; result 1
 * means the start ended. Values in the settings file are read back through the shared VYRSettings
 * object, after the window is closed.
 */
#include "appvalues.h"
#include "mainwindowform.h"
#include "testsupport.h"
#include "tlstestserver.h"
#include "unusablefiles.h"
#include "updateconfig.h"
#include "vyrfilesystem.h"
#include "vyrsettings.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QSslSocket>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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
    void interruptedFirstStartRunsAgain_data();
    void interruptedFirstStartRunsAgain();
    void unusableSettingsFileKeepsUser_data();
    void unusableSettingsFileKeepsUser();
    void unwritableDriveSaysWhere();
};

namespace {

// The update service on this machine: every check is offered a version.
class LocalUpdateService
{
public:
    // Makes an authority and a server certificate, then has the update check trust that authority
    // and ask this server. Returns false if a certificate could not be made or the server does not
    // listen.
    bool start()
    {
        // The certificate is issued for the address itself, because the update host set below is
        // an address and not a name.
        if (!m_auth.create() || !m_auth.issue(QStringLiteral("server"), QStringLiteral("IP:127.0.0.1")))
            return false;
        // The handler keeps a pointer to this object for the counter, so the service must stay
        // where it is while its server lives.
        m_server.reset(new TestTls::Server(m_auth.certificate(QStringLiteral("server")),
                                           m_auth.key(QStringLiteral("server")),
                                           [this](QSslSocket *s, const QByteArray &target) {
                                               // Any other path is refused before the counter, so
                                               // checks counts update requests and nothing else.
                                               if (!target.startsWith("/cfu_quillbox.php"))
                                                   return TestTls::Server::reply(s, "404 Not Found", "no");
                                               ++checks;
                                               TestTls::Server::reply(s, "200 OK",
                                                                      "<update><version>7.0.0</version>"
                                                                      "<ReleaseNote>new</ReleaseNote>"
                                                                      "<url>https://127.0.0.1/p.bin</url></update>");
                                           }));
        UpdateConfig::setCaCertificates({m_auth.ca()});
        // Needs the port the server really got, so the server has to exist before the host is set.
        UpdateConfig::setFallbackUpdateHost(QStringLiteral("127.0.0.1:%1").arg(m_server->serverPort()));
        return m_server->isListening();
    }
    // The update host and the certificates are set through static calls and outlast this object.
    // Without the reset, a later start in this process would ask a port where this server no
    // longer listens.
    ~LocalUpdateService()
    {
        UpdateConfig::setFallbackUpdateHost(QString());
        UpdateConfig::resetCaCertificates();
    }
    // Goes up once per update request; a test compares it with the value it read before its own
    // starts.
    int checks = 0;

private:
    // Declared before the server, so it is destroyed after it.
    TestTls::Authority m_auth;
    std::unique_ptr<TestTls::Server> m_server;
};

// Waits for cp, and is false when cp fails or cannot be started. With -a, links, permissions and
// hidden files are kept. The target must not exist yet: cp would put the copy inside an existing
// folder instead of in its place.
bool copyFolder(const QString &from, const QString &to)
{
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}) == 0;
}

} // namespace

// Points the shared settings object at the file, reads it anew and takes one key from the
// "Settings" group. The object stays pointed at that file afterwards, so the callers close their
// window first.
static QVariant setting(const QString &file, const QString &key)
{
    VYRSettings *s = VYRSettings::instance();
    s->setFileName(file);
    s->read();
    s->beginGroup(QStringLiteral("Settings"));
    const QVariant v = s->value(key);
    // The group is a state of the shared object: left open, the next reader's keys would be looked
    // up below it.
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
    // The first start sets 0 here, while a start that cannot read its settings gets 10.
    // unusableSettingsFileKeepsUser() tells the two apart by this.
    QCOMPARE(w->minuteOfTimeOut, 0);
    QCOMPARE(w->dayOfChangePasswordRemind, 0);
    // Binds only when the window is shown; with a hidden window the check passes whatever the
    // action's state.
    QVERIFY(w->form()->actionLock->isVisible() || !w->isVisible());
    // only the agreement and the password were asked
    QCOMPARE(f.presenter()->asked.size(), 2);
    QCOMPARE(f.presenter()->unanswered, 0);
    // The lock is still held after init() has returned, not just while it runs.
    QVERIFY(w->lockFile && w->lockFile->isLocked());
    // Closed first, so that the values below are what a finished run leaves in the file.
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
    // The agreement and the password were settled by the first start, so this one has nothing to
    // ask.
    QCOMPARE(f.presenter()->asked.size(), 0);
    QVERIFY(f.login(WindowFixture::defaultPassword()));
    QCOMPARE(VYRFileSystem::instance()->getChildCount(), 1);
    auto *vault = qobject_cast<VYRVault *>(VYRFileSystem::instance()->getChildren().value(0));
    // The login has to load the vault, not merely list it.
    QVERIFY(vault && vault->isLoaded());
}

void TestFirstStart::agreementDeclinedRemovesOnlyWhatItMade()
{
    WindowFixture f;
    // a drive whose settings file went ("-r", or lost) but whose vault list is there
    QVERIFY(QDir().mkpath(f.settingsPath()));
    // The text is compared byte for byte after the decline, so both a removed and a rewritten list
    // would show.
    QVERIFY(TestSupport::writeFile(f.settingsPath() + "/filesystem.dat", "old list"));
    f.newWindow();
    f.presenter()->reject();
    QCOMPARE(f.window()->init(), 1);
    QCOMPARE(TestSupport::readFile(f.settingsPath() + "/filesystem.dat"), QByteArray("old list"));
    QVERIFY(!QFile::exists(f.settingsPath() + "/config.dat"));
    // The lock is taken before the agreement is shown, as firstStartTakesInstanceLock() checks, so
    // a decline has to take it away again.
    QVERIFY(!QFile::exists(f.settingsPath() + "/lock"));

    // on a new drive nothing is left behind
    WindowFixture g;
    g.newWindow();
    g.presenter()->reject();
    QCOMPARE(g.window()->init(), 1);
    // Here the start made the settings folder itself, so the folder goes too; above it was there
    // before and stays.
    QVERIFY(!QFileInfo::exists(g.settingsPath()));
    QVERIFY(!QFileInfo::exists(g.vaultPath()));
}

void TestFirstStart::passwordCancelledEndsStart()
{
    WindowFixture f;
    f.newWindow();
    WindowFixture::acceptAgreement(f.presenter());
    // Second in the queue, so this one answers the password dialog after the accepted agreement.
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
    // flock holds the lock for as long as its sleep runs, at most 30 seconds, which has to outlast
    // the start below.
    holder.start(QStringLiteral("flock"), {f.settingsPath() + "/lock", "sleep", "30"});
    QVERIFY(holder.waitForStarted());
    QLockFile other(f.settingsPath() + "/lock");
    // waitForStarted() tells only that the process runs, not that it has the lock yet. Going on at
    // once could let init() get there first.
    QTRY_VERIFY(!other.tryLock(0));
    f.newWindow();
    f.presenter()->clickButton("OK");
    QCOMPARE(f.window()->init(), 1);
    QCOMPARE(f.presenter()->asked.size(), 1);
    QCOMPARE(f.presenter()->asked[0].text, QStringLiteral("VYRQuillbox lite is already running."));
    // The window is closed before the comparison, so a write made while closing would be noticed
    // as well.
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
    // Called while a question is open, which is the one moment at which the lock can be probed in
    // the middle of init().
    f.presenter()->onAsk = [&](const ScriptedPresenter::Asked &a) {
        if (a.className != QLatin1String("eula"))
            return;
        QLockFile probe(f.settingsPath() + "/lock");
        // A second QLockFile on the same path is refused even within one process, so a failed
        // attempt without waiting means that the window holds the lock.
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
    // The first attempt gives a wrong password, to show that the start offers another try instead
    // of ending.
    p->accept([](QDialog *d) { d->findChild<QLineEdit *>()->setText("wrong"); });
    p->clickButton(" Yes "); // try again
    p->accept([](QDialog *d) { d->findChild<QLineEdit *>()->setText(WindowFixture::defaultPassword()); });
    QCOMPARE(f.window()->init(), 0);
    QCOMPARE(p->unanswered, 0);
    // No question went without an answer and no answer was left over: together they show that the
    // script met exactly the questions it was written for.
    QCOMPARE(p->pending(), 0);
    QCOMPARE(f.window()->form()->centralStackedWidget->currentIndex(), 1);
    QCOMPARE(VYRFileSystem::instance()->getChildren().value(0)->getName(), QStringLiteral("Flash Drive"));
    // Connecting a vault is still a first start, so it sets the same 0 as a new drive does.
    QCOMPARE(f.window()->minuteOfTimeOut, 0);
    // A further start and login show that the settings written while connecting are complete and
    // open with the vault's password.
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
    // The settings folder was made by this start and goes; the vault was there before and has to
    // survive the refusal.
    QVERIFY(QFile::exists(f.vaultPath() + "/index.dat"));
}

void TestFirstStart::interruptedFirstStartRunsAgain_data()
{
    // Decides which questions follow the agreement: a new password on a new drive, or whether to
    // connect the vault and then its password.
    QTest::addColumn<bool>("vaultOnDrive");
    QTest::addColumn<QString>("endedAt"); // the question the program is ended at
    QTest::newRow("new drive, at the agreement") << false << "eula";
    QTest::newRow("new drive, at the password") << false << "XOVuziCreatePasswordDialog";
    QTest::newRow("vault on the drive, at the question") << true << "QMessageBox";
    QTest::newRow("vault on the drive, at its password") << true << "VYRInputDialog";
}

// The program ended (killed) between the first start's steps leaves no
// settings file, even after a successful update check: the next start is
// a first start again, and the check's turn is written once it completes.
void TestFirstStart::interruptedFirstStartRunsAgain()
{
    QFETCH(bool, vaultOnDrive);
    QFETCH(QString, endedAt);
    WindowFixture f;
    if (vaultOnDrive) {
        QCOMPARE(f.firstStart(), 0);
        f.closeWindow();
        QVERIFY(QDir(f.settingsPath()).removeRecursively());
    }
    // Started after the preparing first start, so that start is neither counted nor offered a
    // version by this service.
    LocalUpdateService service;
    QVERIFY(service.start());
    const int checksBefore = service.checks;
    auto script = [&](ScriptedPresenter *p) {
        // The offer comes before the agreement, so its answer has to be first in the queue.
        p->reject(); // the new version offered
        WindowFixture::acceptAgreement(p);
        if (vaultOnDrive) {
            p->clickButton(" Yes ");
            p->accept([](QDialog *d) { d->findChild<QLineEdit *>()->setText(WindowFixture::defaultPassword()); });
        } else {
            WindowFixture::givePassword(p, WindowFixture::defaultPassword());
        }
    };

    // What the drive holds at that moment is what a killed program leaves.
    // Twice: the second time the settings folder is there from the first.
    for (int run = 1; run <= 2; ++run) {
        TestSupport::TempFolder saved;
        const QString ended = saved.filePath(QStringLiteral("drive"));
        f.newWindow();
        script(f.presenter());
        // Copies the drive while the chosen question is open, then lets the run go on to its end.
        // The first copy is kept: a later box of the same class would otherwise be taken for the
        // moment of the kill.
        f.presenter()->onAsk = [&](const ScriptedPresenter::Asked &a) {
            if (a.className == endedAt && !QFileInfo::exists(ended))
                QVERIFY(copyFolder(f.drive(), ended));
        };
        QCOMPARE(f.window()->init(), 0);
        // Goes up by one in each run: the turn of an ended run was not recorded, so the next start
        // checks again.
        QCOMPARE(service.checks, checksBefore + run);
        // Catches a question that never came. A failed check inside the lambda above leaves only
        // the lambda, not the test.
        QVERIFY(QFileInfo::exists(ended));
        QVERIFY2(!QFileInfo::exists(ended + "/VYRQuillbox Settings/config.dat"), "settings written before the end");
        f.closeWindow();
        // The completed run's drive is swapped for the copy taken at the question. It has to be
        // removed first, or cp would place the copy inside it.
        QVERIFY(QDir(f.drive()).removeRecursively());
        QVERIFY(copyFolder(ended, QDir::cleanPath(f.drive())));
        // the killed program's lock is stale; this copy names the running test
        QFile::remove(f.settingsPath() + "/lock");
    }
    f.newWindow();
    script(f.presenter());
    QCOMPARE(f.window()->init(), 0);
    QCOMPARE(f.presenter()->unanswered, 0);
    // Entry 0 is the offered version, so the agreement at entry 1 shows that this is a first start
    // again.
    QCOMPARE(f.presenter()->asked.value(1).className, QStringLiteral("eula"));
    QCOMPARE(f.window()->form()->centralStackedWidget->currentIndex(), 1);
    // Two ended runs and this completed one make three checks.
    QCOMPARE(service.checks, checksBefore + 3);
    f.closeWindow();
    QCOMPARE(setting(f.settingsPath() + "/config.dat", "CheckUpdate").toInt(), 1);
    QCOMPARE(setting(f.settingsPath() + "/config.dat", "DateCheckUpdate").toDate(), QDate::currentDate());
    QCOMPARE(f.start(), 0);
    QVERIFY(f.login(WindowFixture::defaultPassword()));
}

void TestFirstStart::unusableSettingsFileKeepsUser_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("looping link") << "loop";
    QTest::newRow("folder") << "folder";
    QTest::newRow("unreadable file") << "unreadable";
}

// A settings file that stands there but cannot be read, beside the vault
// list: every default, the login page, the list untouched; never a wait,
// never a first start over the user's vaults.
void TestFirstStart::unusableSettingsFileKeepsUser()
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("unreadable") && ::geteuid() == 0)
        QSKIP("permissions do not bind root");
    WindowFixture f;
    QCOMPARE(f.firstStart(), 0);
    f.closeWindow();
    const QString file = f.settingsPath() + "/config.dat";
    const QString list = f.settingsPath() + "/filesystem.dat";
    const QByteArray listBefore = TestSupport::readFile(list);
    // The name has to be free before a FIFO, a link or a folder can be made there.
    QVERIFY(QFile::remove(file));
    // The FIFO has no writer, so a plain open for reading would block. The link names itself, so
    // following it fails. The unreadable file has content but no permission bits.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (kind == QLatin1String("loop"))
        QVERIFY(QFile::link(QStringLiteral("config.dat"), file));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(file));
    else
        QVERIFY(TestSupport::writeFile(file, "x") && QFile::setPermissions(file, QFileDevice::Permissions()));

    f.newWindow();
    // Set up before init(), because a start that blocks on the FIFO would never reach a later line
    // by itself.
    TestSupport::FifoWatchdog watchdog(file);
    QCOMPARE(f.window()->init(), 0);
    QVERIFY2(!watchdog.released(), "the start waited on the FIFO");
    // An agreement or a password dialog here would mean a first start over the existing vaults.
    QCOMPARE(f.presenter()->asked.size(), 0);
    QCOMPARE(f.window()->form()->centralStackedWidget->currentIndex(), 0);
    QCOMPARE(f.window()->minuteOfTimeOut, 10); // the default, not the first start's 0
    QVERIFY(f.login(WindowFixture::defaultPassword()));
    QCOMPARE(VYRFileSystem::instance()->getChildCount(), 1);
    f.closeWindow();
    QCOMPARE(TestSupport::readFile(list), listBefore);
    // Looked at after the window closed: what stood there must not have been replaced by a regular
    // file. A looping link does not count as existing, so it is recognised as a link instead.
    const QFileInfo after(file);
    if (kind == QLatin1String("loop"))
        QVERIFY(after.isSymLink());
    else if (kind != QLatin1String("unreadable"))
        QVERIFY(VYRSettings::fileExists(file) && !after.isFile());
}

// Where no drive is written, the drive's message also says what could not
// be written and why.
void TestFirstStart::unwritableDriveSaysWhere()
{
    WindowFixture f;
    QVERIFY(QDir().mkpath(f.drive()));
    if (!TestSupport::makeUnwritable(f.drive(), true))
        QSKIP("no folder can be made unwritable here");
    f.newWindow();
    f.presenter()->clickButton("Exit");
    // The result is kept and the drive made writable again before any check, since a failed check
    // leaves the function and would leave the folder unwritable.
    const int r = f.window()->init();
    TestSupport::makeUnwritable(f.drive(), false);
    QCOMPARE(r, 1);
    QCOMPARE(f.presenter()->asked.size(), 1);
    const QStringList lines = f.presenter()->asked[0].text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Please make sure that your flash drive is formatted and that it is not write-protected."));
    // The expected reason depends on who runs the test: EACCES for an ordinary user, EPERM for
    // root, whom permission bits do not stop.
    const QString why = QString::fromLocal8Bit(std::strerror(::geteuid() == 0 ? EPERM : EACCES));
    QCOMPARE(lines[1], QStringLiteral("Cannot write %1: %2").arg(f.settingsPath(), why));
    QVERIFY(!QFileInfo::exists(f.settingsPath()));
}

QTEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
