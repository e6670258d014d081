/*
 * Tests updating as the user meets it: when a check is due, what it asks and how it reads the
 * reply, the settings and offer dialogs, and the wizard that puts the program and a new vault on a
 * USB drive. A local TLS server plays the update service and answers with the status and body a
 * test has stored, while FakeWindow plays the main window and records what it is asked to show.
 * initTestCase() has to come first, because it points the settings at that server and sets the
 * password key. Settings, updateVersion and the VYRFileSystem instance are shared by the whole
 * process, so tests reset or remove what would disturb later ones.
 */
#include "newdevicewizard.h"
#include "packagefixture.h"
#include "testsupport.h"
#include "tlstestserver.h"
#include "ui_newdevicewizard.h"
#include "updateavailabledialog.h"
#include "updatecheck.h"
#include "updateconfig.h"
#include "updateconfigdialog.h"
#include "updateservices.h"
#include "vyrciphers.h"
#include "vyrfilesystem.h"
#include "vyrsettings.h"
#include "vyrvault.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSslSocket>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The settings object remembers its current group, so each beginGroup() needs its endGroup(). The
// value is fetched into a variable first, so that the group is closed before returning.
QVariant setting(const char *key)
{
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    const QVariant v = s->value(QLatin1String(key));
    s->endGroup();
    return v;
}

// An invalid QVariant as the value stands for a setting that was not made; init() and the "absent"
// row of configSelection() use it so.
void setSetting(const char *key, const QVariant &value)
{
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    s->setValue(QLatin1String(key), value);
    s->endGroup();
}

// The window's side: boxes and dialogs answered from a script.
class FakeWindow : public QWidget, public UpdateServices
{
public:
    QStringList messages;
    QList<QDialog *> dialogs;
    // A test replaces this to act as the user. Without that, dialogs count as rejected.
    std::function<int(QDialog *)> onDialog = [](QDialog *) { return int(QDialog::Rejected); };
    QHash<QString, DriveInfo> drives;
    QString settings;

    int showUpdateMessage(QMessageBox::Icon, const QString &title, const QString &text, const QStringList &buttons) override
    {
        // One string per message, as title|text|buttons with commas between the buttons. An ending
        // of "|Close" therefore means that Close is the sole button.
        messages << title + QLatin1Char('|') + text + QLatin1Char('|') + buttons.join(QLatin1Char(','));
        return 0;
    }
    int execUpdateDialog(QDialog *d) override
    {
        // Only the pointer is kept, and the dialog may be gone by the time a test looks. The title
        // is copied now for that reason.
        dialogs << d;
        dialogTitles << d->windowTitle();
        // The dialog is not executed here, so no test waits for a person to click.
        return onDialog(d);
    }
    QStringList dialogTitles;
    QString updateLanguage() const override { return QStringLiteral("en_US"); }
    QString programSettingsFolder() const override { return settings; }
    QHash<QString, DriveInfo> usbDrives() const override { return drives; }
};

// Looks a widget up by type and object name. If there is none, the warning puts the name in the
// log before the caller goes on to use the null pointer.
template <typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qWarning() << "no child" << name;
    return c;
}

} // namespace

// Qt Test runs initTestCase() once before the tests and init() before each test and each data row.
// The remaining slots run in the order of their declaration.
class TestUpdateDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void schedule_data();
    void schedule();
    void scheduledTurnStoresDateFirst();
    void requestUrl();
    void parseReply();
    void stalledCheckCountsAsFailed();
    void configSelection_data();
    void configSelection();
    void checkNow_data();
    void checkNow();
    void releaseNote();
    void wizardMakesPortableDrive();
    void wizardRefusesDriveWithVault();
    void wizardFailedListWriteUndoes();
    void wizardCancelDuringCopy();
    void wizardDownloadFailure();

private:
    void makeDrive(FakeWindow &w, TestSupport::TempFolder &drive);
    QString packageFolder(TestSupport::TempFolder &dir, bool big = false);

    TestTls::Authority m_auth;
    // Its handler reads the two reply fields below when a request arrives, so a test must fill
    // them before it triggers a check.
    std::unique_ptr<TestTls::Server> m_server;
    QByteArray m_replyStatus, m_replyBody;
    // Holds config.dat and the program's settings folder for the whole run. Files the wizard tests
    // write there stay until the end.
    TestSupport::TempFolder m_settingsDir;
};

void TestUpdateDialogs::initTestCase()
{
    QVERIFY(m_auth.create());
    // The client connects by address, so the certificate must name that IP address to pass the
    // host check.
    QVERIFY(m_auth.issue(QStringLiteral("server"), QStringLiteral("IP:127.0.0.1")));
    m_server.reset(new TestTls::Server(m_auth.certificate(QStringLiteral("server")), m_auth.key(QStringLiteral("server")),
                                       [this](QSslSocket *s, const QByteArray &target) {
                                           if (target.startsWith("/cfu_quillbox.php"))
                                               TestTls::Server::reply(s, m_replyStatus, m_replyBody);
                                           else
                                               TestTls::Server::reply(s, "404 Not Found", "no");
                                       }));
    // Makes the update code accept certificates of the test's own authority. cleanupTestCase()
    // takes this back.
    UpdateConfig::setCaCertificates({m_auth.ca()});
    // Comes before the first setSetting(), so that the values belong to the temporary file.
    VYRSettings::instance()->setFileName(m_settingsDir.filePath(QStringLiteral("config.dat")));
    // The port is known only once the server exists.
    setSetting("UpdateHost", QStringLiteral("127.0.0.1:%1").arg(m_server->serverPort()));
    // The wizard test reads the vault lists back with this key, so it stands for the password of a
    // logged-in user.
    passwordKey = VYRKey(QStringLiteral("the logged-in password"));
}

void TestUpdateDialogs::cleanupTestCase()
{
    UpdateConfig::resetCaCertificates();
}

// Every test and row starts as if no check had ever been made. UpdateHost is left alone, since the
// later checks need it.
void TestUpdateDialogs::init()
{
    setSetting("CheckUpdate", QVariant());
    setSetting("DateCheckUpdate", QVariant());
}

// The settings 1, 2 and 3 stand for 7, 14 and 30 days, and each is tried on the last day before it
// is due and on the day itself. A daysAgo of -1 means that no date is stored. Setting 0 is the
// first start: it is due at once and becomes 1.
void TestUpdateDialogs::schedule_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<bool>("due");
    QTest::addColumn<int>("after");
    QTest::newRow("first start") << 0 << -1 << true << 1;
    QTest::newRow("weekly, 6 days") << 1 << 6 << false << 1;
    QTest::newRow("weekly, 7 days") << 1 << 7 << true << 1;
    QTest::newRow("two weeks, 13 days") << 2 << 13 << false << 2;
    QTest::newRow("two weeks, 14 days") << 2 << 14 << true << 2;
    QTest::newRow("monthly, 29 days") << 3 << 29 << false << 3;
    QTest::newRow("monthly, 30 days") << 3 << 30 << true << 3;
    QTest::newRow("weekly without a date") << 1 << -1 << true << 1;
    QTest::newRow("never") << 4 << 400 << false << 4;
    // A value outside the known ones is not due, and is kept instead of being replaced by a
    // default.
    QTest::newRow("unknown value") << 5 << 400 << false << 5;
}

void TestUpdateDialogs::schedule()
{
    QFETCH(int, setting);
    QFETCH(int, daysAgo);
    QFETCH(bool, due);
    QFETCH(int, after);
    const QDate today(2026, 12, 16);
    // No row expects -1, so the test fails if isDue() leaves the output unset.
    int newSetting = -1;
    QCOMPARE(UpdateCheck::isDue(setting, daysAgo < 0 ? QDate() : today.addDays(-daysAgo), today, &newSetting), due);
    QCOMPARE(newSetting, after);
}

// init() has cleared both settings, so the first turn is a first start. The date moves only when a
// turn is taken: day 6 is refused and leaves it alone, day 7 is taken and becomes the new date.
void TestUpdateDialogs::scheduledTurnStoresDateFirst()
{
    VYRSettings *s = VYRSettings::instance();
    const QDate today(2026, 12, 16);
    QVERIFY(UpdateCheck::takeScheduledTurn(today));
    QCOMPARE(setting("CheckUpdate").toInt(), 1);
    QCOMPARE(setting("DateCheckUpdate").toDate(), today);
    QVERIFY(!UpdateCheck::takeScheduledTurn(today.addDays(6)));
    QCOMPARE(setting("DateCheckUpdate").toDate(), today);
    QVERIFY(UpdateCheck::takeScheduledTurn(today.addDays(7)));
    QCOMPARE(setting("DateCheckUpdate").toDate(), today.addDays(7));
    // Written to the file at once, before the request.
    VYRSettings again;
    // A second object reads the file from disk, so values that exist only in the memory of the
    // shared instance would not be seen here.
    again.setFileName(s->fileName());
    QCOMPARE(again.read(), 0);
    again.beginGroup(QStringLiteral("Settings"));
    QCOMPARE(again.value(QStringLiteral("DateCheckUpdate")).toDate(), today.addDays(7));
}

// The spaces in the system text have to arrive as %20, and the port given with the host must be
// kept.
void TestUpdateDialogs::requestUrl()
{
    const QUrl url = UpdateCheck::requestUrl(QStringLiteral("update.example:4443"), QStringLiteral("6.2.9"),
                                             QStringLiteral("debian 12 64 bit"), QStringLiteral("en_US"));
    QCOMPARE(url.toString(QUrl::FullyEncoded),
             QStringLiteral("https://update.example:4443/cfu_quillbox.php?ver=6.2.9&os=debian%2012%2064%20bit&lang=en_US&rel=brindle"));
    QVERIFY(UpdateCheck::osText().endsWith(QStringLiteral(" bit")));
}

void TestUpdateDialogs::parseReply()
{
    QString v = QStringLiteral("old"), n = QStringLiteral("old"), u = QStringLiteral("old");
    QCOMPARE(UpdateCheck::parseReply("plain text", &v, &n, &u), int(UpdateCheck::NotXml));
    // A reply that is not XML leaves the outputs as they were.
    QCOMPARE(v, QStringLiteral("old"));
    QCOMPARE(UpdateCheck::parseReply("<r><a><version>7.0</version></a><url>https://x/p.bin</url><version>8</version></r>",
                                     &v, &n, &u),
             int(UpdateCheck::Offered));
    // The first version element counts, however deeply it is nested: 7.0 inside "a" wins over the
    // later 8.
    QCOMPARE(v, QStringLiteral("7.0"));
    QCOMPARE(u, QStringLiteral("https://x/p.bin"));
    // XML without a release note clears the old text, so a note from an earlier reply cannot stay
    // behind.
    QVERIFY(n.isEmpty());
}

// A service that takes the connection and never answers: the check gives
// up after its time-out (30 s; shortened here) and counts as failed.
void TestUpdateDialogs::stalledCheckCountsAsFailed()
{
    // Pins the normal time-out, which is put back below with the same number.
    QCOMPARE(UpdateCheck::timeout(), 30000);
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> held;
    // Taking the connection and keeping it open leaves the client waiting for the TLS handshake,
    // so only the time-out can end the check.
    connect(&silent, &QTcpServer::newConnection, &silent, [&] { held << silent.nextPendingConnection(); });
    const QVariant host = setting("UpdateHost");
    setSetting("UpdateHost", QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    UpdateCheck::setTimeout(300);
    updateVersion = QStringLiteral("unchanged");
    const int r = UpdateCheck::run(QStringLiteral("en_US"));
    // Time-out and host are restored before the comparisons, because a failing QCOMPARE leaves the
    // function at once and later tests would then ask the silent server.
    UpdateCheck::setTimeout(30000);
    setSetting("UpdateHost", host);
    QCOMPARE(r, int(UpdateCheck::Failed));
    // Shows that the connection was really made, so the failure is not a refused connection, and
    // that there was no second try.
    QCOMPARE(held.size(), 1);
    QCOMPARE(updateVersion, QStringLiteral("unchanged"));
}

// An absent setting selects weekly, but a stored 0 selects the never button and is returned as 4.
// The dialog has to tell the two apart, although both would read as 0 through toInt(). In isDue(),
// by contrast, 0 means the first start.
void TestUpdateDialogs::configSelection_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("period");
    QTest::newRow("absent") << QVariant() << "radOneWeek" << 1;
    QTest::newRow("0") << QVariant(0) << "radNeverNot" << 4;
    QTest::newRow("2") << QVariant(2) << "radEveryTwoWeek" << 2;
    QTest::newRow("3") << QVariant(3) << "radOneaMonth" << 3;
    QTest::newRow("4") << QVariant(4) << "radNeverNot" << 4;
}

void TestUpdateDialogs::configSelection()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, radio);
    QFETCH(int, period);
    // Has to be stored before the dialog is built, since the selection is checked right after
    // construction.
    setSetting("CheckUpdate", stored);
    UpdateConfigDialog d;
    QVERIFY(d.findChild<QRadioButton *>(radio)->isChecked());
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnApply"))->text(), QStringLiteral("OK"));
    // One click both fills updatePeriod from the selected button and accepts the dialog.
    d.findChild<QPushButton *>(QStringLiteral("btnApply"))->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.updatePeriod, period);
}

// The last two columns count the dialogs and messages the window should be asked for. An offer
// opens one dialog, an HTTP error gives one message, and a reply that is not XML shows nothing at
// all.
void TestUpdateDialogs::checkNow_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<int>("messages");
    QTest::newRow("offer") << QByteArray("200 OK")
                           << QByteArray("<update><version>7.0</version><ReleaseNote>&lt;b&gt;new&lt;/b&gt;</ReleaseNote>"
                                         "<url>https://127.0.0.1/p.bin</url></update>")
                           << 1 << 0;
    QTest::newRow("http error") << QByteArray("500 Internal Server Error") << QByteArray("oops") << 0 << 1;
    QTest::newRow("not xml") << QByteArray("200 OK") << QByteArray("no update today") << 0 << 0;
}

// Follows one click from the settings dialog to the server and back. For an offer, the window's
// script then clicks Update in the offer dialog, which must reach the settings dialog's
// confirmUpdate signal.
void TestUpdateDialogs::checkNow()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    QFETCH(int, dialogs);
    QFETCH(int, messages);
    m_replyStatus = status;
    m_replyBody = body;
    // An earlier test may have left a value here, which would spoil the check that nothing was
    // offered.
    updateVersion.clear();
    FakeWindow w;
    // Update in the offer dialog reaches confirmUpdate while the settings dialog stays open.
    w.onDialog = [](QDialog *d) {
        if (auto *a = qobject_cast<UpdateAvailableDialog *>(d))
            a->findChild<QPushButton *>(QStringLiteral("btnUpdate"))->click();
        return int(QDialog::Accepted);
    };
    auto *d = new UpdateConfigDialog(&w);
    QSignalSpy confirm(d, &UpdateConfigDialog::confirmUpdate);
    // The server's list grows over the whole run. Cleared here, it counts the requests of this
    // click alone.
    m_server->requests.clear();
    d->findChild<QPushButton *>(QStringLiteral("btnCheckUpdateNow"))->click();
    // The reply has been dealt with by the time click() returns, so the results can be checked
    // without waiting.
    QCOMPARE(m_server->requests.size(), 1);
    QVERIFY(m_server->requests.first().contains(QStringLiteral("lang=en_US&rel=brindle")));
    QCOMPARE(w.dialogs.size(), dialogs);
    QCOMPARE(w.messages.size(), messages);
    QCOMPARE(confirm.size(), dialogs);
    // The date is stored whatever the reply was, also after an HTTP error or text that is not XML.
    QCOMPARE(setting("DateCheckUpdate").toDate(), QDate::currentDate());
    if (dialogs) {
        QCOMPARE(updateVersion, QStringLiteral("7.0"));
        QCOMPARE(updateUrl, QStringLiteral("https://127.0.0.1/p.bin"));
        QVERIFY(w.dialogTitles.first().endsWith(QStringLiteral(" - New Version Available")));
    } else {
        QVERIFY(updateVersion.isEmpty());
    }
    if (messages) {
        // The HTTP error row gets this text, which names the running version and says that there
        // are no updates.
        QVERIFY2(w.messages.first().contains(QStringLiteral("You are using VYR Quillbox\u2122 lite 6.2.9W. There are currently no updates available.")),
                 qPrintable(w.messages.first()));
        QVERIFY(w.messages.first().endsWith(QStringLiteral("|Close")));
    }
    delete d;
}

// A note with markup is shown formatted, while a plain one keeps its line breaks. Read as HTML,
// "line one" and "line two" would run together on one line.
void TestUpdateDialogs::releaseNote()
{
    UpdateAvailableDialog d;
    auto *edit = d.findChild<QTextEdit *>(QStringLiteral("txtReleaseNotes"));
    d.setReleaseNote(QStringLiteral("<b>bold</b> news"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("bold news"));
    d.setReleaseNote(QStringLiteral("line one\nline two"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("line one\nline two"));
    QSignalSpy update(&d, &UpdateAvailableDialog::Update);
    d.findChild<QPushButton *>(QStringLiteral("btnUpdate"))->click();
    QCOMPARE(update.size(), 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// Call this before building the wizard, which lists the window's drives as soon as it is
// constructed. The drive is an ordinary temporary folder, entered under its serial number and with
// a slash at the end of its path.
void TestUpdateDialogs::makeDrive(FakeWindow &w, TestSupport::TempFolder &drive)
{
    w.drives.insert(QStringLiteral("SERIAL1"), DriveInfo(QStringLiteral("SERIAL1"), drive.path() + QLatin1Char('/'), 1, 2));
    w.settings = m_settingsDir.filePath(QStringLiteral("program settings"));
    QDir().mkpath(w.settings);
}

// Makes a package as it looks after unpacking: a set-up manifest for 6.2.9 and the program file.
// With big set, the program has 200000 bytes instead of 10, so that copying it takes long enough
// to be cancelled. The folder lies in the caller's temporary folder, and a successful copy removes
// it.
QString TestUpdateDialogs::packageFolder(TestSupport::TempFolder &dir, bool big)
{
    dir.writeFile(QStringLiteral("pkg/manifest.ini"), PackageFixture::manifest(QStringLiteral("6.2.9"), QStringLiteral("set-up")));
    dir.writeFile(QStringLiteral("pkg/hollowkey"), big ? TestSupport::pseudoRandomBytes(200000, 1) : QByteArray("#!/bin/sh\n"));
    return dir.filePath(QStringLiteral("pkg"));
}

// Goes through the wizard from the drive list to the closing page. The test takes the downloader's
// part: Next only emits vyrDownload, and the test then reports progress, names the unpacked folder
// and starts the copy.
void TestUpdateDialogs::wizardMakesPortableDrive()
{
    TestSupport::TempFolder drive, pkg, other;
    FakeWindow w;
    makeDrive(w, drive);
    // A vault of that name is known already: the new one gets a counter.
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *existing = root->addVault(QStringLiteral("Flash Drive"), other.path(), 2, VYRKey());
    auto *wiz = new NewDeviceWizard(&w);
    auto *tree = child<QTreeWidget>(wiz, "treeWidget");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("SERIAL1"));
    QSignalSpy download(wiz, &NewDeviceWizard::vyrDownload);
    child<QPushButton>(wiz, "btnUSBSelectionNext")->click();
    QCOMPARE(download.size(), 1);
    // The address is built from the running version, so the drive gets the same version as the
    // program.
    QCOMPARE(download.first().first().toUrl().path(), QStringLiteral("/quillbox/6.2.9/vyrquillbox_6.2.9.bin"));
    QCOMPARE(child<QStackedWidget>(wiz, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_6"));

    // These are 3221225472 and 5368709120 bytes, both too large for a signed 32-bit number. Cut
    // down to one, the progress could turn negative.
    wiz->updateDownLoadProgress(qint64(3) << 30, qint64(5) << 30);
    QVERIFY(child<QProgressBar>(wiz, "progressBar")->value() >= 0);
    wiz->setSourceFolder(packageFolder(pkg));
    wiz->copyAppToFlash();
    QCOMPARE(child<QStackedWidget>(wiz, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_7"));
    QCOMPARE(wiz->vaultName(), QStringLiteral("Flash Drive_1"));

    const QString r = drive.path() + QLatin1Char('/');
    QCOMPARE(TestSupport::readFile(r + QStringLiteral("hollowkey")), QByteArray("#!/bin/sh\n"));
    // The copied program has to be executable on the drive, also for other users.
    QVERIFY(QFileInfo(r + QStringLiteral("hollowkey")).permissions() & QFileDevice::ExeOther);
    QVERIFY(!QFileInfo::exists(r + QStringLiteral("hollowkey.exe")));
    QVERIFY(QFileInfo::exists(r + QStringLiteral("VYRQuillbox/keychain.dat")));
    QVERIFY(QFileInfo::exists(r + QStringLiteral("VYRQuillbox/index.dat")));
    QVERIFY(!QFileInfo::exists(r + QStringLiteral("VYRQuillbox Settings/config.dat")));
    // The drive's list: one entry, readable with the current password.
    VYRFileSystem driveList;
    // The list is read from disk into a fresh object, with 0 meaning success, so nothing held by
    // the shared instance can make this pass.
    QCOMPARE(driveList.readVaultFile(r + QStringLiteral("VYRQuillbox Settings/filesystem.dat"), &passwordKey), 0);
    QCOMPARE(driveList.vaultList().size(), 1);
    QCOMPARE(driveList.vaultList().first()->name, QStringLiteral("Flash Drive_1"));
    // The path is relative to the drive and the serial number says which drive is meant, so the
    // entry does not depend on where the drive is mounted.
    QCOMPARE(driveList.vaultList().first()->path, QStringLiteral("VYRQuillbox"));
    QCOMPARE(driveList.vaultList().first()->locationKey, QStringLiteral("SERIAL1"));
    // The running program lists the vault, in its own settings folder.
    VYRFileSystem programList;
    QCOMPARE(programList.readVaultFile(w.settings + QStringLiteral("/filesystem.dat"), &passwordKey), 0);
    bool listed = false;
    // The program's list may hold other vaults as well, such as the one added above, so the name
    // is searched for instead of counting entries.
    for (VaultInfo *i : programList.vaultList())
        listed = listed || i->name == QStringLiteral("Flash Drive_1");
    QVERIFY(listed);
    QVERIFY(root->getItemByPath(QStringLiteral("Flash Drive_1")));
    // The unpacked package is gone.
    QVERIFY(!QFileInfo::exists(pkg.filePath(QStringLiteral("pkg"))));
    child<QPushButton>(wiz, "btnCompleteClose")->click();
    QCOMPARE(wiz->result(), int(QDialog::Accepted));

    // The instance outlives this test, and later ones expect to find no "Flash Drive" in it. Both
    // the new vault and the one added at the start are therefore taken out.
    root->removeVaultItem(QStringLiteral("Flash Drive_1"));
    root->removeChild(root->getItemByPath(QStringLiteral("Flash Drive_1")));
    root->removeChild(existing);
    delete wiz;
}

// A drive that already has a vault is turned down at Next, before anything is downloaded: no
// signal goes out, a warning appears and the old index keeps its content.
void TestUpdateDialogs::wizardRefusesDriveWithVault()
{
    TestSupport::TempFolder drive;
    FakeWindow w;
    makeDrive(w, drive);
    QVERIFY(drive.writeFile(QStringLiteral("VYRQuillbox/index.dat"), "a vault"));
    NewDeviceWizard wiz(&w);
    QSignalSpy download(&wiz, &NewDeviceWizard::vyrDownload);
    child<QPushButton>(&wiz, "btnUSBSelectionNext")->click();
    QCOMPARE(download.size(), 0);
    QCOMPARE(child<QStackedWidget>(&wiz, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("page"));
    QVERIFY(!child<QLabel>(&wiz, "lbWarning")->text().isEmpty());
    QCOMPARE(TestSupport::readFile(drive.filePath(QStringLiteral("VYRQuillbox/index.dat"))), QByteArray("a vault"));
}

void TestUpdateDialogs::wizardFailedListWriteUndoes()
{
    TestSupport::TempFolder drive, pkg;
    FakeWindow w;
    makeDrive(w, drive);
    // The program's settings folder cannot take the list: a file holds its place.
    w.settings = m_settingsDir.filePath(QStringLiteral("not a folder"));
    // The path is now a file, so filesystem.dat cannot be created below it and the wizard fails
    // while making the vault known.
    QVERIFY(TestSupport::writeFile(w.settings, "x"));
    NewDeviceWizard wiz(&w);
    child<QPushButton>(&wiz, "btnUSBSelectionNext")->click();
    wiz.setSourceFolder(packageFolder(pkg));
    // Taken just before the copy, because the shared instance may already hold vaults that have
    // nothing to do with this test.
    const int before = VYRFileSystem::instance()->vaultList().size();
    wiz.copyAppToFlash();
    QCOMPARE(child<QStackedWidget>(&wiz, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("page"));
    QCOMPARE(VYRFileSystem::instance()->vaultList().size(), before);
    // The plain name is the one to look for, since no other vault has it now and no counter is
    // added.
    QVERIFY(!VYRFileSystem::instance()->getItemByPath(QStringLiteral("Flash Drive")));
    // The half-made vault and list are gone from the drive.
    QVERIFY(!QFileInfo::exists(drive.filePath(QStringLiteral("VYRQuillbox"))));
    QVERIFY(!QFileInfo::exists(drive.filePath(QStringLiteral("VYRQuillbox Settings"))));
    // Undoing covers the copied program too, not just the vault.
    QVERIFY(!QFileInfo::exists(drive.filePath(QStringLiteral("hollowkey"))));
}

// Cancelling in the middle of the copy must emit copyFileCancel once, reject the wizard and leave
// neither program nor vault behind.
void TestUpdateDialogs::wizardCancelDuringCopy()
{
    TestSupport::TempFolder drive, pkg;
    FakeWindow w;
    makeDrive(w, drive);
    NewDeviceWizard wiz(&w);
    QSignalSpy cancelled(&wiz, &NewDeviceWizard::copyFileCancel);
    child<QPushButton>(&wiz, "btnUSBSelectionNext")->click();
    wiz.setSourceFolder(packageFolder(pkg, true));
    // The click waits for the copy's first turn of the event loop.
    QMetaObject::invokeMethod(child<QPushButton>(&wiz, "btnCopyCancel"), "click", Qt::QueuedConnection);
    // This call handles events while it copies, which is how the queued click gets through. It
    // returns after the cancel has been dealt with, so the checks can follow directly.
    wiz.copyAppToFlash();
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(wiz.result(), int(QDialog::Rejected));
    QVERIFY(!QFileInfo::exists(drive.filePath(QStringLiteral("hollowkey"))));
    QVERIFY(!QFileInfo::exists(drive.filePath(QStringLiteral("VYRQuillbox"))));
    QVERIFY(!VYRFileSystem::instance()->getItemByPath(QStringLiteral("Flash Drive")));
}

void TestUpdateDialogs::wizardDownloadFailure()
{
    TestSupport::TempFolder drive;
    FakeWindow w;
    makeDrive(w, drive);
    NewDeviceWizard wiz(&w);
    child<QPushButton>(&wiz, "btnUSBSelectionNext")->click();
    // The test reports the failure itself in place of a downloader. The text must reach the
    // warning label unchanged.
    wiz.downloadFail(QStringLiteral("Failed: Connection refused"));
    QCOMPARE(child<QStackedWidget>(&wiz, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("page"));
    QCOMPARE(child<QLabel>(&wiz, "lbWarning")->text(), QStringLiteral("Failed: Connection refused"));
    // Closing the warning ends the wizard as rejected instead of going back to the drive list.
    child<QPushButton>(&wiz, "btnWarningClose")->click();
    QCOMPARE(wiz.result(), int(QDialog::Rejected));
}

// The dialogs are widgets and need a full QApplication, so unlike a test without windows this one
// needs a Qt platform plugin to run.
QTEST_MAIN(TestUpdateDialogs)
#include "tst_updatedialogs.moc"
