/*
 * Drives HttpHelper against a local TLS server and checks what status(), errorString() and body()
 * hold once a request has ended. initTestCase() makes one test authority and four certificates;
 * the tests that need a server start a TlsServer with one of them, give a fresh helper the
 * authority where trust is wanted, call get() and poll isRunning() through waitFor(). The cases
 * cover success, a 404 answer, refused certificates, time-outs and a closed port.
 */
#include "httphelper.h"
#include "vyrlogging.h"

#include "testsupport.h"
#include "tlstestserver.h"

#include <QNetworkReply>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

namespace {

// /hello answers, /late answers after 400 ms, /slow never answers,
// anything else is 404.
class TlsServer : public TestTls::Server
{
public:
    TlsServer(const QSslCertificate &cert, const QSslKey &key) : TestTls::Server(cert, key, answer) {}

private:
    static void answer(QSslSocket *s, const QByteArray &target)
    {
        if (target.startsWith("/hello")) {
            static const char text[] = "hello \xc3\xa4 world\0after the zero";
            // The length comes from the array, 30 bytes with the closing zero, so 29 are sent. A
            // length found by searching for a zero would stop after 14 and success() could no
            // longer show that the helper cuts the text there.
            reply(s, "200 OK", QByteArray(text, int(sizeof text) - 1), "Content-Type: text/plain\r\n");
        } else if (target.startsWith("/slow")) {
            // The connection stays open without an answer, so the client sees neither data nor an
            // error and has to end the request by its own time-out.
            return;
        } else if (target.startsWith("/late")) {
            // The socket is also the timer's context object: if it is destroyed within the 400 ms,
            // because the client gave up, the lambda is not run on a dangling pointer.
            QTimer::singleShot(400, s, [s] { reply(s, "200 OK", "late"); });
        } else {
            reply(s, "404 Not Found", "not here");
        }
    }
};

// The caller's protocol: poll while it runs.
void waitFor(HttpHelper &http, int maxMs = 20000)
{
    QElapsedTimer t;
    t.start();
    // qWait() runs the event loop between two looks, which lets the request make progress. After
    // maxMs the loop ends without a complaint, so a test that depends on the end checks
    // isRunning() or status() itself.
    while (http.isRunning() && t.elapsed() < maxMs)
        QTest::qWait(5);
}

} // namespace

class TestHttps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void success();
    void notFound();
    void untrustedCertificateRefused_data();
    void untrustedCertificateRefused();
    void timeOut();
    void noTimeOutWaitsForNetwork();
    void unreachable();

private:
    // Taking four characters off turns both "server.crt" and "server.key" into "server", the name
    // the pair was issued under.
    QSslCertificate cert(const QString &name) { return m_auth.certificate(name.chopped(4)); }
    QSslKey key(const QString &name) { return m_auth.key(name.chopped(4)); }
    QUrl url(const TlsServer &server, const QString &path, const QString &host = QStringLiteral("127.0.0.1"))
    {
        return QUrl(server.url(path, host));
    }

    TestTls::Authority m_auth;
    QSslCertificate m_ca;
};

void TestHttps::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        QFAIL("the openssl tool is needed to make the test certificates");
    QVERIFY(QSslSocket::supportsSsl());
    // The test authority, certificates it signs, and one for the right name
    // that no trusted authority signed.
    QVERIFY(m_auth.create());
    QVERIFY(m_auth.issue(QStringLiteral("server"), QStringLiteral("IP:127.0.0.1")));
    // This one and the next are signed by the trusted test authority, so a refusal can come only
    // from the name or address they carry, not from the signature.
    QVERIFY(m_auth.issue(QStringLiteral("other"), QStringLiteral("DNS:other.example")));
    QVERIFY(m_auth.issue(QStringLiteral("otheraddress"), QStringLiteral("IP:127.0.0.2")));
    QVERIFY(m_auth.issue(QStringLiteral("rogue"), QStringLiteral("IP:127.0.0.1"), true));
    m_ca = m_auth.ca();
    QVERIFY(!m_ca.isNull());
    QVERIFY(!key(QStringLiteral("server.key")).isNull());
}

void TestHttps::success()
{
    TlsServer server(cert(QStringLiteral("server.crt")), key(QStringLiteral("server.key")));
    QVERIFY(server.isListening());
    HttpHelper http;
    http.setCaCertificates({m_ca});
    http.get(url(server, QStringLiteral("/hello?a=1")));
    // get() has to report a running request before it returns. Otherwise waitFor() would return at
    // once and the checks below would read an unfinished request.
    QVERIFY(http.isRunning());
    waitFor(http);
    QVERIFY(!http.isRunning());
    // The status is a QNetworkReply::NetworkError number, where 0 is NoError; it is not the HTTP
    // code 200.
    QCOMPARE(http.status(), 0);
    QVERIFY(http.errorString().isEmpty());
    // Decoded as UTF-8 and cut at the zero byte.
    QCOMPARE(http.body(), QStringLiteral("hello \u00e4 world"));
    QCOMPARE(server.requests, QStringList{QStringLiteral("/hello?a=1")});

    // The same helper again: the fields start afresh.
    http.get(url(server, QStringLiteral("/missing")));
    waitFor(http);
    // Both the text of the first answer and the server's "not here" must be absent.
    QVERIFY(http.body().isEmpty());
}

void TestHttps::notFound()
{
    TlsServer server(cert(QStringLiteral("server.crt")), key(QStringLiteral("server.key")));
    HttpHelper http;
    http.setCaCertificates({m_ca});
    http.get(url(server, QStringLiteral("/missing")));
    waitFor(http);
    // Qt turns an HTTP 404 into ContentNotFoundError, so that number is expected instead of 404.
    QCOMPARE(http.status(), int(QNetworkReply::ContentNotFoundError));
    QVERIFY(!http.errorString().isEmpty());
    QVERIFY(http.body().isEmpty());
}

void TestHttps::untrustedCertificateRefused_data()
{
    QTest::addColumn<QString>("certName");
    QTest::addColumn<bool>("testCa");
    QTest::addColumn<QString>("host");
    // By address: a bare root without /etc/hosts resolves no "localhost".
    QTest::newRow("self-signed") << "rogue" << true << "127.0.0.1";
    QTest::newRow("self-signed, system authorities") << "rogue" << false << "127.0.0.1";
    QTest::newRow("test authority not trusted") << "server" << false << "127.0.0.1";
    QTest::newRow("other host's certificate") << "other" << true << "127.0.0.1";
    QTest::newRow("address not in certificate") << "otheraddress" << true << "127.0.0.1";
}

void TestHttps::untrustedCertificateRefused()
{
    QFETCH(QString, certName);
    QFETCH(bool, testCa);
    QFETCH(QString, host);
    TlsServer server(cert(certName + QStringLiteral(".crt")), key(certName + QStringLiteral(".key")));
    TestSupport::TempFolder logDir;
    const QString logFile = logDir.filePath(QStringLiteral("log.txt"));
    // The logger is shared by the whole program, so each row points it to a file in its own
    // folder; error lines found below then come from this row's request.
    VYRLogger::setLogFileName(logFile);
    VYRLogger::enableFileLogging();

    HttpHelper http;
    if (testCa)
        http.setCaCertificates({m_ca});
    http.get(url(server, QStringLiteral("/hello"), host));
    waitFor(http);
    QCOMPARE(http.status(), int(QNetworkReply::SslHandshakeFailedError));
    QVERIFY(!http.errorString().isEmpty());
    QVERIFY(http.body().isEmpty());
    // The handshake ends before HTTP begins. A helper that noticed the bad certificate only after
    // sending its request would leave a target in this list.
    QVERIFY(server.requests.isEmpty());
    // Every TLS error is logged on a line of its own.
    const QStringList errorLines = QString::fromUtf8(TestSupport::readFile(logFile))
                                       .split(QLatin1Char('\n'))
                                       .filter(QStringLiteral(" E httphelper.cpp "));
    QVERIFY2(!errorLines.isEmpty(), "no TLS error was logged");
}

void TestHttps::timeOut()
{
    TlsServer server(cert(QStringLiteral("server.crt")), key(QStringLiteral("server.key")));
    HttpHelper http;
    QVERIFY(http.timeout() > 0); // a person waits for every request
    http.setCaCertificates({m_ca});
    http.setTimeout(300);
    QElapsedTimer t;
    t.start();
    http.get(url(server, QStringLiteral("/slow")));
    waitFor(http);
    QVERIFY(!http.isRunning());
    // The bound lies a little under the 300 ms set, since timers may fire slightly early, and
    // still shows that the helper waited.
    QVERIFY(t.elapsed() >= 250);
    QCOMPARE(http.status(), int(QNetworkReply::TimeoutError));
    QCOMPARE(http.errorString(), QStringLiteral("The connection to the remote server is timed out"));
    // The given-up reply's end changes nothing.
    QTest::qWait(50);
    QCOMPARE(http.status(), int(QNetworkReply::TimeoutError));
    QCOMPARE(server.requests, QStringList{QStringLiteral("/slow")});
}

void TestHttps::noTimeOutWaitsForNetwork()
{
    TlsServer server(cert(QStringLiteral("server.crt")), key(QStringLiteral("server.key")));
    HttpHelper http;
    http.setCaCertificates({m_ca});
    http.setTimeout(0);
    http.get(url(server, QStringLiteral("/late")));
    // With the time-out at 0 the request must outlive this wait: the answer is due after 400 ms,
    // so at 250 ms it is still running.
    QTest::qWait(250);
    QVERIFY(http.isRunning());
    waitFor(http);
    QCOMPARE(http.status(), 0);
    QCOMPARE(http.body(), QStringLiteral("late"));

    // The same answer is given up when a time-out shorter than the delay is set.
    http.setTimeout(150);
    http.get(url(server, QStringLiteral("/late")));
    waitFor(http);
    QCOMPARE(http.status(), int(QNetworkReply::TimeoutError));
    QVERIFY(http.body().isEmpty());
    QTest::qWait(400); // the late answer arrives and is dropped
    QCOMPARE(http.status(), int(QNetworkReply::TimeoutError));
    QVERIFY(http.body().isEmpty());
}

void TestHttps::unreachable()
{
    quint16 port;
    {
        // The system picks a free port for the probe. Leaving the block destroys the probe and
        // closes the port, so the connection is refused at once instead of running into a
        // time-out.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    HttpHelper http;
    http.get(QUrl(QStringLiteral("https://127.0.0.1:%1/x").arg(port)));
    waitFor(http);
    QVERIFY(!http.isRunning());
    QCOMPARE(http.status(), int(QNetworkReply::ConnectionRefusedError));
    QVERIFY(!http.errorString().isEmpty());
    QVERIFY(http.body().isEmpty());
}

QTEST_GUILESS_MAIN(TestHttps)
#include "tst_https.moc"
