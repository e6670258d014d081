/*
 * Drives the window's update commands with scripted answers and checks the stored settings, the
 * messages shown and that no quit was requested. Refused packages come from a TLS server running
 * inside the test, with a certificate authority and signing keys made on the spot. The download
 * tests set the globals mountPoint and updateUrl before calling downloadAndInstallUpdate(), which
 * works from them. The trusted certificates, the public key and the runtime folder are
 * process-wide too, so they are put back once the download is over.
 */
#include "../update/packagefixture.h"
#include "appvalues.h"
#include "mainwindow.h"
#include "scriptedpresenter.h"
#include "tlstestserver.h"
#include "updateconfig.h"
#include "updateconfigdialog.h"
#include "vyrsettings.h"
#include "windowsutils.h"

#include <QElapsedTimer>
#include <QRadioButton>
#include <QSslSocket>
#include <QtTest>

// The window's update commands: the configuration stored on OK, an
// installed copy that refuses to update, and a refused package that says why.
class TestMainWindowUpdate : public QObject
{
    Q_OBJECT
private slots:
    void configurationStoredOnOk();
    void installedCopyRefusesUpdate();
    void refusalSaysWhy_data();
    void refusalSaysWhy();
};

void TestMainWindowUpdate::configurationStoredOnOk()
{
    MainWindow w;
    auto *presenter = new ScriptedPresenter;
    w.setPresenter(presenter);
    // This runs while the dialog is open inside on_actionCheckUpdate_triggered(), so it must be
    // queued before that call.
    presenter->accept([](QDialog *d) {
        d->findChild<QRadioButton *>(QStringLiteral("radOneaMonth"))->setChecked(true);
        static_cast<UpdateConfigDialog *>(d)->on_btnApply_clicked();
    });
    w.on_actionCheckUpdate_triggered();
    QCOMPARE(presenter->asked.size(), 1);
    QVERIFY(presenter->asked.first().title.endsWith(QStringLiteral(" - Update Configuration")));
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    // The one-month radio button is stored as 3.
    QCOMPARE(s->value(QStringLiteral("CheckUpdate")).toInt(), 3);
    QCOMPARE(s->value(QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());
    s->endGroup();

    // Cancel stores nothing.
    presenter->reject();
    s->beginGroup(QStringLiteral("Settings"));
    // A value unlike the 3 stored above, so the last comparison shows the cancelled dialog left it
    // alone.
    s->setValue(QStringLiteral("CheckUpdate"), 2);
    s->endGroup();
    w.on_actionCheckUpdate_triggered();
    s->beginGroup(QStringLiteral("Settings"));
    QCOMPARE(s->value(QStringLiteral("CheckUpdate")).toInt(), 2);
    s->endGroup();
}

void TestMainWindowUpdate::installedCopyRefusesUpdate()
{
    MainWindow w;
    auto *presenter = new ScriptedPresenter;
    w.setPresenter(presenter);
    // A program folder under the user's .local/share makes this an installed copy; the refusal
    // test below uses the application's own folder instead.
    mountPoint = QDir::homePath() + QStringLiteral("/.local/share/");
    // A loopback address keeps a download started by mistake on this machine.
    updateUrl = QStringLiteral("https://127.0.0.1:1/p.bin");
    bool quit = false;
    w.setUpdateQuit([&quit] { quit = true; });
    presenter->clickButton(QStringLiteral("OK"));
    w.downloadAndInstallUpdate();
    // One dialog in all: the refusal came without a progress dialog before it.
    QCOMPARE(presenter->asked.size(), 1);
    QVERIFY(presenter->asked.first().text.contains(QStringLiteral("cannot install an update")));
    QVERIFY(!quit);
}

void TestMainWindowUpdate::refusalSaysWhy_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("older") << "/older.bin"
                           << "The application failed to update.\nThis version is older than the one you have.";
    QTest::newRow("other system") << "/foreign.bin"
                                  << "The application failed to update.\nThe package is for another system.";
    QTest::newRow("no signature") << "/unsigned.bin" << "Download signature failed.\nThe package has no signature.";
}

void TestMainWindowUpdate::refusalSaysWhy()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    using namespace PackageFixture;
    TestTls::Authority auth;
    QVERIFY(auth.create());
    // TLS verification compares the certificate with the host being contacted, so it is issued for
    // the loopback address.
    QVERIFY(auth.issue(QStringLiteral("server"), QStringLiteral("IP:127.0.0.1")));
    Keys keys;
    QVERIFY(keys.make());
    QHash<QByteArray, QByteArray> files;
    // Correctly signed, so the version alone is left to refuse. The foreign package carries 6.3.0
    // so that its system, not its age, is the reason.
    const QByteArray older = packageBytes(updateFiles(QStringLiteral("6.2.8")));
    files.insert("/older.bin", older);
    files.insert("/older.bin.sig", sign(older, keys.privatePem));
    const QByteArray foreign = packageBytes(updateFiles(QStringLiteral("6.3.0"), QStringLiteral("windows-x86")));
    files.insert("/foreign.bin", foreign);
    files.insert("/foreign.bin.sig", sign(foreign, keys.privatePem));
    // No .sig entry goes with it, so a request for one gets the 404 reply below.
    files.insert("/unsigned.bin", packageBytes(updateFiles(QStringLiteral("6.3.0"))));
    // The handler holds files by reference; being declared earlier, files outlives the server.
    TestTls::Server server(auth.certificate(QStringLiteral("server")), auth.key(QStringLiteral("server")),
                           [&files](QSslSocket *s, const QByteArray &target) {
                               if (files.contains(target))
                                   TestTls::Server::reply(s, "200 OK", files.value(target));
                               else
                                   TestTls::Server::reply(s, "404 Not Found", "no");
                           });
    QVERIFY(server.isListening());
    UpdateConfig::setCaCertificates({auth.ca()});
    WindowsUtils::setTrustedPublicKey(keys.publicPem);

    // A download folder of its own: other window tests running beside this
    // one empty the shared one at their start.
    TestSupport::TempFolder runtime;
    // A runtime folder must be accessible to its owner alone, and Qt checks these permissions.
    QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner));
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    // Set before the window is built, so its start already sees the private folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    MainWindow w;
    auto *presenter = new ScriptedPresenter;
    w.setPresenter(presenter);
    // The program runs from its drive's root.
    mountPoint = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    updateUrl = server.url(path);
    bool quit = false;
    w.setUpdateQuit([&quit] { quit = true; });
    // The progress dialog's loop carries the download until its message.
    presenter->answer([presenter](QDialog *) {
        // Server and download share this thread, so events must be pumped here for either to
        // advance. The loop ends when the second dialog, the message, has been recorded, or after
        // 30 seconds so that a stuck download fails instead of hanging.
        QElapsedTimer t;
        t.start();
        while (presenter->asked.size() < 2 && t.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return int(QDialog::Rejected);
    });
    // Second in the queue, so it answers the message box that opens while the loop above is still
    // running.
    presenter->clickButton(QStringLiteral("OK"));
    w.downloadAndInstallUpdate();
    // Restored ahead of the comparisons, because a failing QCOMPARE returns from the function at
    // once and would leave these settings to later rows.
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    UpdateConfig::resetCaCertificates();
    WindowsUtils::setTrustedPublicKey(QByteArray());
    QCOMPARE(presenter->asked.size(), 2);
    QCOMPARE(presenter->asked.at(0).className, QStringLiteral("QProgressDialog"));
    QCOMPARE(presenter->asked.at(1).text, text);
    QVERIFY(!quit);
}

QTEST_MAIN(TestMainWindowUpdate)
#include "tst_mainwindowupdate.moc"
