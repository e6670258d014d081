/*
 * One local server, one signed package and one folder standing for the drive carry a single long
 * test. The case set-up makes the certificates, the signing key and the package, and has the
 * server hand out the package and its signature from members of the test object. The test then
 * works in three stages that each need the one before: the wizard fills the drive folder, the
 * copied program is started from that folder as a separate process, and the folder's contents are
 * copied to the drive of a second window, which opens the vault.
 */
#include "driveinfo.h"
#include "filesignature.h"
#include "foldercompressor.h"
#include "mainwindowform.h"
#include "packagemanifest.h"
#include "tlstestserver.h"
#include "updateconfig.h"
#include "vyrfilesystem.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"
#include "windowfixture.h"
#include "windowsutils.h"

#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// The New Flash Drive wizard walked to its end against the local HTTPS
// server: the drive picked, the set-up package downloaded and its signature
// checked, the program and a new vault copied; then the copied program
// started from that drive, and the drive's vault opened with the password.
class TestNewFlashDrive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wizardToTheEndThenStartFromTheDrive();

private:
    TestTls::Authority m_auth;
    // Held by pointer because the server needs the certificate and key that initTestCase() issues
    // first.
    std::unique_ptr<TestTls::Server> m_server;
    QByteArray m_package, m_signature;
    TestSupport::TempFolder m_temp;
};

namespace {

// Used as the key of the drive map, inside its DriveInfo, and as the text looked for in column 1
// of the wizard's drive list.
const QString Serial = QStringLiteral("NEWSTICK42");

// Builds a package from memory: the folder compressed is empty, so the content comes from the map
// of package path to bytes. A failure is only printed, because QVERIFY cannot leave a function
// that returns a value.
QByteArray packageOf(const QMap<QString, QByteArray> &files)
{
    // Two folders, so that the output file does not lie inside the folder being compressed.
    TestSupport::TempFolder empty, out;
    QString why;
    if (!FolderCompressor::compressFolder(empty.path(), out.filePath(QStringLiteral("p.bin")), files, &why))
        qWarning() << why;
    return TestSupport::readFile(out.filePath(QStringLiteral("p.bin")));
}

} // namespace

void TestNewFlashDrive::initTestCase()
{
    // The download goes to the system's temporary folder: one of this test's own.
    qputenv("TMPDIR", m_temp.path().toUtf8());
    QVERIFY(m_auth.create());
    QVERIFY(m_auth.issue(QStringLiteral("server"), QStringLiteral("IP:127.0.0.1")));
    QByteArray privatePem, publicPem;
    QVERIFY(FileSignature::makeKeyPair(&privatePem, &publicPem));
    // The set-up package as make-portable.sh lays it out, with the real program.
    const QByteArray program = TestSupport::readFile(QStringLiteral(VYR_PROGRAM));
    QVERIFY(!program.isEmpty());
    PackageManifest m;
    // The same version stands in both paths the server answers below; a request for another
    // version gets a 404.
    m.version = QStringLiteral("6.2.9");
    m.kind = QLatin1String(PackageManifest::KindSetup);
    m.platform = PackageManifest::currentPlatform();
    // The launcher finds the program relative to its own folder, so it works wherever the drive is
    // mounted. Its exec replaces the shell, so killing the started process later ends the program
    // itself.
    m_package = packageOf({{QStringLiteral("manifest.ini"), m.toBytes()},
                           {QStringLiteral("hollowkey"),
                            "#!/bin/sh\nexec \"$(dirname \"$0\")/VYRQuillbox_vuzi.app/vyrquillbox\" \"$@\"\n"},
                           {QStringLiteral("VYRQuillbox_vuzi.app/vyrquillbox"), program}});
    TestSupport::TempFolder dir;
    // Signing reads a file, so the package is written out first; the signature covers the same
    // bytes that the server sends from m_package.
    QVERIFY(TestSupport::writeFile(dir.filePath(QStringLiteral("p.bin")), m_package));
    QString why;
    QVERIFY2(FileSignature::sign(dir.filePath(QStringLiteral("p.bin")), privatePem, &m_signature, &why), qPrintable(why));
    WindowsUtils::setTrustedPublicKey(publicPem);
    m_server.reset(new TestTls::Server(m_auth.certificate(QStringLiteral("server")), m_auth.key(QStringLiteral("server")),
                                       [this](QSslSocket *s, const QByteArray &target) {
                                           if (target == "/quillbox/6.2.9/vyrquillbox_6.2.9.bin")
                                               TestTls::Server::reply(s, "200 OK", m_package);
                                           else if (target == "/quillbox/6.2.9/vyrquillbox_6.2.9.bin.sig")
                                               TestTls::Server::reply(s, "200 OK", m_signature);
                                           else
                                               TestTls::Server::reply(s, "404 Not Found", "no");
                                       }));
    QVERIFY(m_server->isListening());
    UpdateConfig::setCaCertificates({m_auth.ca()});
}

void TestNewFlashDrive::cleanupTestCase()
{
    // Both values were set through static calls and would otherwise outlast this test case.
    UpdateConfig::resetCaCertificates();
    WindowsUtils::setTrustedPublicKey(QByteArray());
}

void TestNewFlashDrive::wizardToTheEndThenStartFromTheDrive()
{
    // The new drive lies where a program started from it without a drive
    // map finds its drive: the data location of XDG_DATA_HOME=<stick>/data.
    TestSupport::TempFolder stick;
    const QString drive = stick.filePath(QStringLiteral("data/Orvelle/VYRQuillbox lite"));
    QVERIFY(QDir().mkpath(drive));
    {
        // This window lives only in the block, so it is gone before the copied program starts and
        // before the second fixture is made.
        WindowFixture f;
        QCOMPARE(f.firstStart(), 0);
        MainWindow *w = f.window();
        VYRSettings *s = VYRSettings::instance();
        s->beginGroup(QStringLiteral("Settings"));
        s->setValue(QStringLiteral("DownloadHost"), QStringLiteral("127.0.0.1:%1").arg(m_server->serverPort()));
        s->endGroup();
        VYRStickManager::update({{Serial, DriveInfo(Serial, drive + QLatin1Char('/'), 1, 2)}});

        // The wizard's real exec(): pick the drive, Next, wait for the done page, Close.
        QString endPage, warning;
        // Queued before the action is triggered, since trigger() returns only after the dialog has
        // closed. That is also why the lambdas can hold local variables by reference.
        f.presenter()->answer([&](QDialog *d) {
            // A zero timer fires once exec() runs its event loop, so the click on Next reaches a
            // wizard that is already open.
            QTimer::singleShot(0, d, [&, d] {
                auto *list = d->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
                QVERIFY(list && list->topLevelItemCount() >= 1);
                // Other drives may be listed too, so the row is picked by serial and not by
                // position.
                for (int i = 0; i < list->topLevelItemCount(); ++i) {
                    if (list->topLevelItem(i)->text(1) == Serial)
                        list->setCurrentItem(list->topLevelItem(i));
                }
                d->findChild<QPushButton *>(QStringLiteral("btnUSBSelectionNext"))->click();
            });
            // The wizard's progress is watched by polling every 50 ms. Two pages count as an end:
            // page_7, the done page, and page, which is closed by the warning's button. The timer
            // belongs to the dialog and goes with it.
            auto *poll = new QTimer(d);
            QObject::connect(poll, &QTimer::timeout, d, [&, d, poll] {
                auto *pages = d->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
                const QString page = pages->currentWidget()->objectName();
                if (page != QLatin1String("page_7") && page != QLatin1String("page"))
                    return;
                poll->stop();
                endPage = page;
                if (auto *l = d->findChild<QLabel *>(QStringLiteral("lbWarning")))
                    warning = l->text();
                d->findChild<QPushButton *>(page == QLatin1String("page_7") ? QStringLiteral("btnCompleteClose")
                                                                            : QStringLiteral("btnWarningClose"))
                    ->click();
            });
            poll->start(50);
            // Keeps a stuck wizard from hanging the test: after 60 seconds exec() returns, endPage
            // is still empty, and the page check below fails.
            QTimer::singleShot(60000, d, &QDialog::reject);
            return d->exec();
        });
        w->form()->actionNew_Flash->trigger();
        QStringList asked;
        for (const ScriptedPresenter::Asked &a : f.presenter()->asked)
            asked << a.className + QLatin1Char(' ') + a.text;
        QVERIFY2(f.presenter()->unanswered == 0, qPrintable(asked.join(QLatin1Char('\n'))));
        QVERIFY2(endPage == QLatin1String("page_7"), qPrintable(endPage + QLatin1Char(' ') + warning));

        // The program and a new, empty vault on the drive.
        QCOMPARE(TestSupport::readFile(drive + QStringLiteral("/VYRQuillbox_vuzi.app/vyrquillbox")),
                 TestSupport::readFile(QStringLiteral(VYR_PROGRAM)));
        QVERIFY(QFileInfo(drive + QStringLiteral("/VYRQuillbox_vuzi.app/vyrquillbox")).isExecutable());
        QVERIFY(QFileInfo::exists(drive + QStringLiteral("/hollowkey")));
        for (const char *name : {"VYRQuillbox/index.dat", "VYRQuillbox/keychain.dat", "VYRQuillbox/version.dat",
                                 "VYRQuillbox Settings/filesystem.dat"})
            QVERIFY2(QFileInfo::exists(drive + QLatin1Char('/') + QLatin1String(name)), name);
        // Without this file the start from the drive counts as a first start; the wait for "no
        // settings file found" further down depends on it.
        QVERIFY(!QFileInfo::exists(drive + QStringLiteral("/VYRQuillbox Settings/config.dat")));
        // The running window lists the new vault as well, under the name it still has when the
        // second window connects it at the end.
        QVERIFY(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Flash Drive_1")));
        VYRStickManager::update(QHash<QString, DriveInfo>());
    }

    // The copied program, started from the drive, takes it for its own and
    // begins its first start there (the agreement then waits for a user).
    QProcess program;
    // The rest of the environment is kept, including the TMPDIR set in initTestCase(). HOME and
    // the data location point into the temporary folder, and no display is needed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), stick.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("HOME"), stick.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    // Both output streams are read as one, so it does not matter which of them a message goes to.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral("sh"), {drive + QStringLiteral("/hollowkey")});
    QVERIFY(program.waitForStarted());
    QByteArray out;
    const QByteArray settingsLine = "Settings file name set to \"" + drive.toUtf8() + "/VYRQuillbox Settings/config.dat\"";
    // Each try appends what has arrived, so a message split over two reads is still found. The
    // settings line is then checked without further waiting, so it must have come by that time.
    QTRY_VERIFY_WITH_TIMEOUT((out += program.readAll()).contains("no settings file found"), 30000);
    QVERIFY2(out.contains(settingsLine), out.constData());
    program.kill();
    program.waitForFinished();

    // Its first start there connects the drive's vault with the password.
    WindowFixture g;
    QVERIFY(QDir().mkpath(g.drive()));
    // The trailing "/." copies the contents of the drive folder into the existing one, not the
    // folder itself, and -a keeps the file permissions.
    QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), drive + QStringLiteral("/."), g.drive()}) == 0);
    g.newWindow();
    ScriptedPresenter *p = g.presenter();
    // The answers are queued in the order init() asks for them: the agreement, the question
    // answered with Yes, then the password. They must be in place before init() runs.
    WindowFixture::acceptAgreement(p);
    p->clickButton(QStringLiteral(" Yes "));
    p->accept([](QDialog *d) { d->findChild<QLineEdit *>()->setText(WindowFixture::defaultPassword()); });
    QCOMPARE(g.window()->init(), 0);
    QCOMPARE(p->unanswered, 0);
    QCOMPARE(g.window()->form()->centralStackedWidget->currentIndex(), 1);
    // With no vault listed, value(0) gives null and the cast does too, so the next check fails
    // before getName() is reached.
    auto *vault = qobject_cast<VYRVault *>(VYRFileSystem::instance()->getChildren().value(0));
    QVERIFY(vault && vault->isLoaded());
    QCOMPARE(vault->getName(), QStringLiteral("Flash Drive_1"));
}

QTEST_MAIN(TestNewFlashDrive)
#include "tst_newflashdrive.moc"
