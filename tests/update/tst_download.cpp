/*
 * Downloads packages with PackageDownload from a local TLS server and checks which are accepted,
 * which are turned down and with what reason, and what remains on disk. initTestCase() makes the
 * certificates, two signing key pairs and a table from request path to reply; the server's
 * callback looks up each request there, so a test chooses its case by the path alone. A package
 * and its signature are separate entries, the signature under the package's path plus ".sig".
 * runDownload() starts a download in the current test's work folder and turns the finished signal
 * into a number to compare. The CA certificates and the public key are set through static calls,
 * so they hold for every test here.
 */
#include "packagedownload.h"
#include "packagefixture.h"
#include "testsupport.h"
#include "tlstestserver.h"
#include "updateconfig.h"
#include "updateinstaller.h"
#include "windowsutils.h"

#include <QDir>
#include <QSignalSpy>
#include <QSslSocket>
#include <QtTest>

#include <limits>

using namespace PackageFixture;

namespace {

// What the server answers for one path. status and headers count only for Whole; the other two
// kinds send a fixed 200 header announcing 100000 bytes, whatever the length of body.
struct Route {
    QByteArray status = "200 OK";
    QByteArray body;
    QByteArray headers;
    // CloseEarly ends the connection in the middle of the body. Hold keeps it open without sending
    // more, so that a download stays in progress until something stops it.
    enum Kind { Whole, CloseEarly, Hold } kind = Whole;
};

} // namespace

// initTestCase() runs once before all tests, init() before each test and each data row,
// cleanupTestCase() at the end. The server, its routes and the request log are shared by all
// tests, so a route added in one stays for the next.
class TestDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void goodUpdate();
    void refused_data();
    void refused();
    void redirects_data();
    void redirects();
    void secondDownloadRefused();
    void cancel();
    void progressAbove2GiB_data();
    void progressAbove2GiB();
    void sizeLimits_data();
    void sizeLimits();

private:
    void serve(const QByteArray &path, const QByteArray &body, const QByteArray &signature);
    int runDownload(PackageDownload &d, const QString &path, PackageManifest::Mode mode = PackageManifest::UpdateMode);
    bool workFolderEmpty() const;

    TestTls::Authority m_auth;
    std::unique_ptr<TestTls::Server> m_server;
    QHash<QByteArray, Route> m_routes;
    // m_keys signs what should pass the signature check; m_otherKeys makes a well-formed signature
    // by a key that is not the trusted one.
    Keys m_keys, m_otherKeys;
    std::unique_ptr<TestSupport::TempFolder> m_work;
};

void TestDownload::initTestCase()
{
    QVERIFY(m_auth.create());
    // The certificate has to name the address that the client connects to, or the TLS handshake
    // fails on a host name mismatch.
    QVERIFY(m_auth.issue(QStringLiteral("server"), QStringLiteral("IP:127.0.0.1")));
    m_server.reset(new TestTls::Server(m_auth.certificate(QStringLiteral("server")), m_auth.key(QStringLiteral("server")),
                                       [this](QSslSocket *s, const QByteArray &target) {
                                           // Unknown paths get a 404. "/missing.bin" and the
                                           // signature of "/unsigned.bin" rely on this.
                                           const Route r = m_routes.value(target, Route{"404 Not Found", "no", {}});
                                           if (r.kind == Route::Whole) {
                                               TestTls::Server::reply(s, r.status, r.body, r.headers);
                                           } else if (r.kind == Route::CloseEarly) {
                                               s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + r.body);
                                               // Closes only after the pending bytes are written,
                                               // so the client gets a valid header and then too
                                               // little data.
                                               s->disconnectFromHost();
                                           } else {
                                               s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + r.body);
                                               s->flush();
                                           }
                                       }));
    QVERIFY(m_server->isListening());
    // Without this the client would not accept the certificate made above, and every download
    // would end as a network failure.
    UpdateConfig::setCaCertificates({m_auth.ca()});
    QVERIFY(m_keys.make());
    QVERIFY(m_otherKeys.make());
    // The checks then accept signatures made with m_keys, whose private half exists only in this
    // run.
    WindowsUtils::setTrustedPublicKey(m_keys.publicPem);

    // 6.3.0 has to be newer than the running program. The packages below take that to be 6.2.9:
    // 6.2.8 is expected to be refused as older, 6.2.9 as the version already there.
    const QByteArray good = packageBytes(updateFiles(QStringLiteral("6.3.0")));
    serve("/good.bin", good, sign(good, m_keys.privatePem));
    QByteArray tampered = good;
    // Flips a single bit close to the end, while the signature is that of the untouched bytes.
    tampered[tampered.size() - 5] = char(tampered[tampered.size() - 5] ^ 0x10);
    serve("/tampered.bin", tampered, sign(good, m_keys.privatePem));
    serve("/unsigned.bin", good, QByteArray());
    // serve() adds a signature entry in any case. Removing it makes the server answer 404, which
    // is a missing signature and not an empty one.
    m_routes.remove("/unsigned.bin.sig");
    serve("/wrongkey.bin", good, sign(good, m_otherKeys.privatePem));
    const QByteArray older = packageBytes(updateFiles(QStringLiteral("6.2.8")));
    serve("/older.bin", older, sign(older, m_keys.privatePem));
    const QByteArray same = packageBytes(updateFiles(QStringLiteral("6.2.9")));
    serve("/same.bin", same, sign(same, m_keys.privatePem));
    // Works as a foreign package only on a host whose own platform name is something else.
    const QByteArray foreign = packageBytes(updateFiles(QStringLiteral("6.3.0"), QStringLiteral("windows-x86")));
    serve("/foreign.bin", foreign, sign(foreign, m_keys.privatePem));
    QByteArray corrupt = good;
    // Cut before signing, so that the signature matches and the failure comes from unpacking.
    corrupt.chop(3);
    serve("/corrupt.bin", corrupt, sign(corrupt, m_keys.privatePem));
    const QByteArray setup = packageBytes(setupFiles(QStringLiteral("6.2.9")));
    serve("/setup.bin", setup, sign(setup, m_keys.privatePem));
    QMap<QString, QByteArray> files = updateFiles(QStringLiteral("6.3.0"));
    files.remove(QStringLiteral("manifest.ini"));
    const QByteArray bare = packageBytes(files);
    serve("/nomanifest.bin", bare, sign(bare, m_keys.privatePem));
    // A package can be extended by appending a record. The bad path follows valid files and the
    // whole is signed, so nothing but the path can be the cause of the refusal.
    const QByteArray escape = good + record(QStringLiteral("../outside.txt"), qCompress(QByteArray("x")));
    serve("/escape.bin", escape, sign(escape, m_keys.privatePem));
    files = updateFiles(QStringLiteral("6.3.0"));
    files.remove(QStringLiteral("vyrquillboxliteupgrade.exe"));
    const QByteArray noUpdater = packageBytes(files);
    serve("/noupdater.bin", noUpdater, sign(noUpdater, m_keys.privatePem));
    // One byte more than the limit, beside a package that is good in itself.
    serve("/hugesig.bin", good, QByteArray(PackageDownload::MaxSignatureBytes + 1, 'x'));

    // A redirection with a body of its own; the signature of the original name.
    Route redirect;
    redirect.status = "302 Found";
    redirect.body = "this body is no part of any package";
    redirect.headers = "Location: /good.bin\r\n";
    m_routes.insert("/moved.bin", redirect);
    // The signature is served under the name first asked for, "/moved.bin", not under that of the
    // redirect's target.
    m_routes.insert("/moved.bin.sig", m_routes.value("/good.bin.sig"));
    // The same host and port with the scheme changed from https to http, so only the scheme can be
    // the reason for the failure.
    redirect.headers = "Location: " + m_server->url(QStringLiteral("/good.bin")).replace(QStringLiteral("https"), QStringLiteral("http")).toUtf8() + "\r\n";
    m_routes.insert("/tohttp.bin", redirect);
    // Makes a chain from /hop0.bin to /hop12.bin, each entry pointing at the next. /hop12.bin is
    // the good package itself.
    for (int i = 0; i < 12; ++i) {
        redirect.headers = "Location: /hop" + QByteArray::number(i + 1) + ".bin\r\n";
        m_routes.insert("/hop" + QByteArray::number(i) + ".bin", redirect);
    }
    m_routes.insert("/hop12.bin", m_routes.value("/good.bin"));
    // Ten hops end at a good package.
    redirect.headers = "Location: /hop3.bin\r\n";
    // /ten.bin to /hop3.bin is one redirect and /hop3.bin to /hop12.bin nine more, ten in all.
    // Starting at /hop1.bin takes eleven.
    m_routes.insert("/ten.bin", redirect);
    m_routes.insert("/ten.bin.sig", m_routes.value("/good.bin.sig"));
    m_routes.insert("/hop0.bin.sig", m_routes.value("/good.bin.sig"));

    Route early;
    early.kind = Route::CloseEarly;
    early.body = good.left(100);
    m_routes.insert("/early.bin", early);
    Route hold;
    hold.kind = Route::Hold;
    // 20000 of the announced 100000 bytes.
    hold.body = TestSupport::pseudoRandomBytes(20000, 3);
    m_routes.insert("/hold.bin", hold);
}

void TestDownload::cleanupTestCase()
{
    UpdateConfig::resetCaCertificates();
    WindowsUtils::setTrustedPublicKey(QByteArray());
}

void TestDownload::init()
{
    // Replacing the pointer deletes the previous test's folder, so leftovers cannot make a later
    // check fail or pass.
    m_work.reset(new TestSupport::TempFolder);
}

// Registers the package and its signature as two plain 200 replies. An entry already there for the
// same path is replaced.
void TestDownload::serve(const QByteArray &path, const QByteArray &body, const QByteArray &signature)
{
    Route r;
    r.body = body;
    m_routes.insert(path, r);
    r.body = signature;
    m_routes.insert(path + ".sig", r);
}

// Returns the result carried by the finished signal, -1 when start() refuses the URL, or -2 when
// nothing finishes within 30 seconds. Both negative values differ from the results the tests
// expect, so they show up as failures.
int TestDownload::runDownload(PackageDownload &d, const QString &path, PackageManifest::Mode mode)
{
    d.setWorkFolder(m_work->filePath(QStringLiteral("vuziUpdater")));
    QSignalSpy done(&d, &PackageDownload::finished);
    QString why;
    if (!d.start(QUrl(m_server->url(path)), mode, &why)) {
        qWarning() << "not started:" << why;
        return -1;
    }
    // wait() counts only signals that arrive after it is called. This relies on finished coming
    // from the event loop and not from within start().
    if (!done.wait(30000))
        return -2;
    return done.first().first().toInt();
}

// Hidden entries count as well. A folder that does not exist gives an empty listing too, so this
// is also true when the whole work folder was removed.
bool TestDownload::workFolderEmpty() const
{
    return QDir(m_work->filePath(QStringLiteral("vuziUpdater")))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        .isEmpty();
}

void TestDownload::goodUpdate()
{
    PackageDownload d;
    QSignalSpy progress(&d, &PackageDownload::progress);
    QCOMPARE(runDownload(d, QStringLiteral("/good.bin")), int(PackageDownload::Done));
    QVERIFY(!progress.isEmpty());
    // The last report must have received equal to total, or a progress bar would stop short of its
    // end.
    QCOMPARE(progress.last().at(0).toLongLong(), progress.last().at(1).toLongLong());
    // A private folder, the package and signature gone, the files unpacked.
    QCOMPARE(QFileInfo(d.workFolder()).permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(!QFileInfo::exists(d.packageFile()));
    QVERIFY(!QFileInfo::exists(d.signatureFile()));
    QCOMPARE(TestSupport::readFile(d.unpackFolder() + QStringLiteral("/hollowkey")),
             updateFiles(QStringLiteral("6.3.0")).value(QStringLiteral("hollowkey")));

    // The updater starts, execute bit set, with exactly the arguments given.
    const QString record = m_work->filePath(QStringLiteral("args.txt"));
    // Replaces the unpacked updater by a script that writes each argument in brackets on its own
    // line. It writes to a ".part" file and renames it, so the wait below cannot see a
    // half-written record.
    QVERIFY(TestSupport::writeFile(d.unpackFolder() + QStringLiteral("/vyrquillboxliteupgrade.exe"),
                                   "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" + record.toUtf8()
                                       + ".part'\nmv '" + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n"));
    QString why;
    QVERIFY2(UpdateInstaller::startUpdater(d.unpackFolder(),
                                           UpdateInstaller::arguments(true, QStringLiteral("/media/stick/")), &why),
             qPrintable(why));
    // The updater is a process of its own, so its output is waited for by polling.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 20000);
    // The brackets make the space at the end of "-dd " visible; it belongs to the argument.
    QCOMPARE(TestSupport::readFile(record), QByteArray("[-dd ]\n[/media/stick/]\n"));

    // Drive mode takes the set-up package of the running version.
    PackageDownload drive;
    // Version 6.2.9 passes here, although an update package of the same version is refused as the
    // one already installed.
    QCOMPARE(runDownload(drive, QStringLiteral("/setup.bin"), PackageManifest::DriveMode), int(PackageDownload::Done));
}

void TestDownload::refused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("result");
    // What the user is told beside the failure's own message.
    QTest::addColumn<QString>("reason");
    // The data columns hold plain integers; refused() casts them back to the enum.
    const int U = PackageManifest::UpdateMode;
    const int D = PackageManifest::DriveMode;
    const QString badSignature = QStringLiteral("The package's signature is not valid.");
    QTest::newRow("tampered") << "/tampered.bin" << U << int(PackageDownload::SignatureFailed) << badSignature;
    QTest::newRow("unsigned") << "/unsigned.bin" << U << int(PackageDownload::SignatureFailed)
                              << "The package has no signature.";
    QTest::newRow("wrongly signed") << "/wrongkey.bin" << U << int(PackageDownload::SignatureFailed) << badSignature;
    QTest::newRow("signature too long") << "/hugesig.bin" << U << int(PackageDownload::SignatureFailed) << badSignature;
    QTest::newRow("older") << "/older.bin" << U << int(PackageDownload::Refused)
                           << "This version is older than the one you have.";
    QTest::newRow("same version") << "/same.bin" << U << int(PackageDownload::Refused)
                                  << "This version is the one you have already.";
    // The file is an update of an older version, but the reason given is its kind: in drive mode
    // that counts before the version.
    QTest::newRow("older set-up") << "/older.bin" << D << int(PackageDownload::Refused)
                                  << "The package is not a set-up package.";
    QTest::newRow("wrong platform") << "/foreign.bin" << U << int(PackageDownload::Refused)
                                    << "The package is for another system.";
    QTest::newRow("no manifest") << "/nomanifest.bin" << U << int(PackageDownload::Refused)
                                 << "The package does not say what it contains.";
    QTest::newRow("no updater") << "/noupdater.bin" << U << int(PackageDownload::Refused)
                                << "The package is incomplete.";
    // UnpackFailed and not SignatureFailed: the signature fits the shortened bytes, so the damage
    // is found one step later.
    QTest::newRow("signed but cut") << "/corrupt.bin" << U << int(PackageDownload::UnpackFailed)
                                    << "The package is damaged.";
    QTest::newRow("path with ../") << "/escape.bin" << U << int(PackageDownload::UnpackFailed)
                                   << "The package holds a file name that is not allowed.";
    QTest::newRow("set-up in update mode") << "/setup.bin" << U << int(PackageDownload::Refused)
                                           << "The package is not an update.";
    QTest::newRow("update in drive mode") << "/good.bin" << D << int(PackageDownload::Refused)
                                          << "The package is not a set-up package.";
    // A network failure leaves reason() empty; the result alone tells what happened.
    QTest::newRow("server closes early") << "/early.bin" << U << int(PackageDownload::NetworkFailed) << QString();
    QTest::newRow("not found") << "/missing.bin" << U << int(PackageDownload::NetworkFailed) << QString();
}

void TestDownload::refused()
{
    QFETCH(QString, path);
    QFETCH(int, mode);
    QFETCH(int, result);
    QFETCH(QString, reason);
    PackageDownload d;
    QCOMPARE(runDownload(d, path, PackageManifest::Mode(mode)), result);
    QCOMPARE(d.reason(), reason);
    // However far the download came, nothing may remain: no package, no signature and no unpacked
    // file.
    QVERIFY(workFolderEmpty());
    QVERIFY(!d.isRunning());
}

void TestDownload::redirects_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("result");
    QTest::newRow("redirect with a body") << "/moved.bin" << int(PackageDownload::Done);
    QTest::newRow("ten redirects") << "/ten.bin" << int(PackageDownload::Done);
    // One redirect more than allowed, although the chain would end at a good package.
    QTest::newRow("eleven redirects") << "/hop1.bin" << int(PackageDownload::NetworkFailed);
    QTest::newRow("redirect to http") << "/tohttp.bin" << int(PackageDownload::NetworkFailed);
}

void TestDownload::redirects()
{
    QFETCH(QString, path);
    QFETCH(int, result);
    // With a signature in place, the eleven-redirect row can fail only because of the number of
    // hops.
    m_routes.insert("/hop1.bin.sig", m_routes.value("/good.bin.sig"));
    PackageDownload d;
    // The log is shared by all tests, and an earlier row may have asked for /hop12.bin rightly.
    m_server->requests.clear();
    QCOMPARE(runDownload(d, path), result);
    if (result != PackageDownload::Done) {
        QVERIFY(workFolderEmpty());
        // Nothing was asked over plain http and no hop beyond the tenth.
        QVERIFY(!m_server->requests.contains(QStringLiteral("/hop12.bin")));
    }
}

void TestDownload::secondDownloadRefused()
{
    PackageDownload d;
    d.setWorkFolder(m_work->filePath(QStringLiteral("vuziUpdater")));
    QSignalSpy done(&d, &PackageDownload::finished);
    // The held reply keeps this download in progress, so the second start() meets a busy object.
    QVERIFY(d.start(QUrl(m_server->url(QStringLiteral("/hold.bin"))), PackageManifest::UpdateMode));
    QString why;
    // The refused call must give a reason and leave the first download running.
    QVERIFY(!d.start(QUrl(m_server->url(QStringLiteral("/good.bin"))), PackageManifest::UpdateMode, &why));
    QVERIFY(!why.isEmpty());
    QVERIFY(d.isRunning());
    d.cancel();
    // Exactly one signal, checked without going back to the event loop: cancel() emits finished
    // before it returns, and the refused start() emitted none.
    QCOMPARE(done.size(), 1);
    // Only https, and only a URL that names a file.
    QVERIFY(!d.start(QUrl(QStringLiteral("http://localhost/x.bin")), PackageManifest::UpdateMode));
    QVERIFY(!d.start(QUrl(m_server->url(QStringLiteral("/"))), PackageManifest::UpdateMode));
    QVERIFY(!d.start(QUrl(), PackageManifest::UpdateMode));
}

void TestDownload::cancel()
{
    PackageDownload d;
    d.setWorkFolder(m_work->filePath(QStringLiteral("vuziUpdater")));
    QSignalSpy done(&d, &PackageDownload::finished);
    m_server->requests.clear();
    QVERIFY(d.start(QUrl(m_server->url(QStringLiteral("/hold.bin"))), PackageManifest::UpdateMode));
    // Cancel once the server has answered part of the package.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->requests.contains(QStringLiteral("/hold.bin")), 20000);
    // The log shows only that the request reached the server. The short wait gives the first bytes
    // time to get to the client, so that the cancel falls in the middle of the transfer.
    QTest::qWait(50);
    QVERIFY(d.isRunning());
    d.cancel();
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().first().toInt(), int(PackageDownload::Cancelled));
    QVERIFY(workFolderEmpty());
    QVERIFY(!d.isRunning());
    // A new download may start afterwards.
    QCOMPARE(runDownload(d, QStringLiteral("/good.bin")), int(PackageDownload::Done));
}

void TestDownload::progressAbove2GiB_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::newRow("small") << qint64(10) << qint64(100);
    // 3 << 30 is 3221225472, above the largest 32-bit int of 2147483647, so passing the byte
    // counts on as int would overflow.
    QTest::newRow("3 GiB of 5 GiB") << (qint64(3) << 30) << (qint64(5) << 30);
    // 2147483648 of 2147483649 bytes, the first value that no longer fits an int.
    QTest::newRow("just above int") << qint64(0x80000000LL) << qint64(0x80000001LL);
    QTest::newRow("unknown total") << qint64(12345) << qint64(-1);
    QTest::newRow("more than announced") << qint64(200) << qint64(100);
}

void TestDownload::progressAbove2GiB()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    // Started at -1, so that an output which scaleProgress() does not set fails the checks for
    // zero or more.
    int value = -1, maximum = -1;
    PackageDownload::scaleProgress(received, total, &value, &maximum);
    QVERIFY(value >= 0);
    QVERIFY(maximum >= 0);
    QVERIFY(value <= maximum);
    // With an unknown total the maximum must be 0, and the checks above then force the value to 0
    // as well. Qt's progress bars show a range of 0 to 0 as busy.
    if (total <= 0) {
        QCOMPARE(maximum, 0);
        return;
    }
    // Only the ratio is checked, not the scale chosen: 3 of 5 GiB must give 0.6. Receiving 200 of
    // 100 announced bytes counts as 100, a full bar. The tolerance leaves room for rounding to
    // integers.
    const double expected = double(qMin(received, total)) / double(total);
    QVERIFY(qAbs(double(value) / double(maximum) - expected) < 1e-6);
}

void TestDownload::sizeLimits_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<qint64>("minFree");
    QTest::addColumn<int>("result");
    // Taken from the route, because the package is built at run time and its size is not fixed.
    const qint64 size = m_routes.value("/good.bin").body.size();
    QTest::newRow("exactly the limit") << "/good.bin" << size << qint64(0) << int(PackageDownload::Done);
    // Together with the row above this places the limit exactly: a package of maxBytes passes, one
    // byte more does not.
    QTest::newRow("one byte over") << "/good.bin" << size - 1 << qint64(0) << int(PackageDownload::TooLarge);
    // The server announces 100000 bytes and sends a fifth of them: refused
    // on the announcement, not after a wait for the rest.
    QTest::newRow("announced size over") << "/hold.bin" << qint64(50000) << qint64(0) << int(PackageDownload::TooLarge);
    // Asks for about 4.6 * 10^18 free bytes, more than any disk has, while the size limit itself
    // is not reached.
    QTest::newRow("folder too full") << "/good.bin" << PackageDownload::MaxPackageBytes
                                     << std::numeric_limits<qint64>::max() / 2 << int(PackageDownload::TooLarge);
    QTest::newRow("default limits") << "/good.bin" << PackageDownload::MaxPackageBytes << PackageDownload::MinFreeBytes
                                    << int(PackageDownload::Done);
}

void TestDownload::sizeLimits()
{
    QFETCH(QString, path);
    QFETCH(qint64, maxBytes);
    QFETCH(qint64, minFree);
    QFETCH(int, result);
    // 1 << 30 is 1073741824 bytes or 1 GiB, and 10 << 20 is 10 MiB. A change to either constant
    // has to be made here too.
    QCOMPARE(PackageDownload::MaxPackageBytes, qint64(1) << 30);
    QCOMPARE(PackageDownload::MinFreeBytes, qint64(10) << 20);
    PackageDownload d;
    // Set before runDownload(), so that the limits are in force when the transfer starts.
    d.setLimits(maxBytes, minFree);
    QCOMPARE(runDownload(d, path), result);
    if (result == PackageDownload::TooLarge) {
        // All refusals for size or space give this one text, the full folder included.
        QCOMPARE(d.reason(), QStringLiteral("The update package is too large."));
        // What was written is gone.
        QVERIFY(workFolderEmpty());
    }
}

// A QCoreApplication is enough; its event loop drives both the server and the client, which run in
// this one process.
QTEST_GUILESS_MAIN(TestDownload)
#include "tst_download.moc"
