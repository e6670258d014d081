#include "httphelper.h"
#include "vyrlogging.h"

#include "testsupport.h"

#include <QNetworkReply>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

namespace {

// A small HTTPS server on 127.0.0.1: /hello answers, /late answers after
// 400 ms, /slow never answers, anything else is 404.
class TlsServer : public QTcpServer
{
public:
    TlsServer(const QSslCertificate &cert, const QSslKey &key) : m_cert(cert), m_key(key)
    {
        listen(QHostAddress::LocalHost);
    }
    QStringList requests;
    int handshakes = 0;

protected:
    void incomingConnection(qintptr fd) override
    {
        auto *s = new QSslSocket(this);
        if (!s->setSocketDescriptor(fd)) {
            delete s;
            return;
        }
        s->setLocalCertificate(m_cert);
        s->setPrivateKey(m_key);
        s->setProtocol(QSsl::TlsV1_2OrLater);
        connect(s, &QSslSocket::encrypted, this, [this] { ++handshakes; });
        connect(s, &QSslSocket::readyRead, this, [this, s] { onRead(s); });
        connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
        s->startServerEncryption();
    }

private:
    void onRead(QSslSocket *s)
    {
        QByteArray &buf = m_buffers[s];
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> first = buf.left(buf.indexOf("\r\n")).split(' ');
        const QByteArray target = first.value(1);
        requests << QString::fromLatin1(target);
        buf.clear();
        QByteArray status, body;
        if (target.startsWith("/hello")) {
            status = "200 OK";
            static const char text[] = "hello \xc3\xa4 world\0after the zero";
            body = QByteArray(text, int(sizeof text) - 1);
        } else if (target.startsWith("/slow")) {
            return;
        } else if (target.startsWith("/late")) {
            QTimer::singleShot(400, s, [s] {
                s->write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nlate");
                s->disconnectFromHost();
            });
            return;
        } else {
            status = "404 Not Found";
            body = "not here";
        }
        s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
    }

    QSslCertificate m_cert;
    QSslKey m_key;
    QHash<QSslSocket *, QByteArray> m_buffers;
};

// The caller's protocol: poll while it runs.
void waitFor(HttpHelper &http, int maxMs = 20000)
{
    QElapsedTimer t;
    t.start();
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
    bool openssl(const QStringList &args);
    QSslCertificate cert(const QString &name);
    QSslKey key(const QString &name);
    QUrl url(const TlsServer &server, const QString &path, const QString &host = QStringLiteral("localhost"));

    TestSupport::TempFolder m_dir;
    QSslCertificate m_ca;
};

bool TestHttps::openssl(const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(m_dir.path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "openssl" << args << p.readAll();
        return false;
    }
    return true;
}

QSslCertificate TestHttps::cert(const QString &name)
{
    return QSslCertificate(TestSupport::readFile(m_dir.filePath(name)), QSsl::Pem);
}

QSslKey TestHttps::key(const QString &name)
{
    return QSslKey(TestSupport::readFile(m_dir.filePath(name)), QSsl::Ec, QSsl::Pem);
}

QUrl TestHttps::url(const TlsServer &server, const QString &path, const QString &host)
{
    return QUrl(QStringLiteral("https://%1:%2%3").arg(host).arg(server.serverPort()).arg(path));
}

void TestHttps::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        QFAIL("the openssl tool is needed to make the test certificates");
    QVERIFY(QSslSocket::supportsSsl());
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The test authority and a server certificate it signs.
    QVERIFY(openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                    + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                  QStringLiteral("ca.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                                  QStringLiteral("-subj"), QStringLiteral("/CN=VYR Test CA"),
                                  QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                  QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}));
    QVERIFY(m_dir.writeFile(QStringLiteral("server.ext"),
                            "subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"));
    QVERIFY(m_dir.writeFile(QStringLiteral("other.ext"),
                            "subjectAltName=DNS:other.example\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"));
    for (const QString &name : {QStringLiteral("server"), QStringLiteral("other")}) {
        QVERIFY(openssl(QStringList{QStringLiteral("req")} + ec
                        + QStringList{QStringLiteral("-keyout"), name + QStringLiteral(".key"), QStringLiteral("-out"),
                                      name + QStringLiteral(".csr"), QStringLiteral("-subj"), QStringLiteral("/CN=") + name}));
        QVERIFY(openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), name + QStringLiteral(".csr"),
                         QStringLiteral("-CA"), QStringLiteral("ca.crt"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                         QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                         QStringLiteral("-extfile"), name + QStringLiteral(".ext"), QStringLiteral("-out"),
                         name + QStringLiteral(".crt")}));
    }
    // A certificate for the right name that no trusted authority signed.
    QVERIFY(openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                    + QStringList{QStringLiteral("-keyout"), QStringLiteral("rogue.key"), QStringLiteral("-out"),
                                  QStringLiteral("rogue.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                                  QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                                  QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost")}));
    m_ca = cert(QStringLiteral("ca.crt"));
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
    QVERIFY(http.isRunning());
    waitFor(http);
    QVERIFY(!http.isRunning());
    QCOMPARE(http.status(), 0);
    QVERIFY(http.errorString().isEmpty());
    // Decoded as UTF-8 and cut at the zero byte.
    QCOMPARE(http.body(), QStringLiteral("hello \u00e4 world"));
    QCOMPARE(server.requests, QStringList{QStringLiteral("/hello?a=1")});

    // The same helper again: the fields start afresh.
    http.get(url(server, QStringLiteral("/missing")));
    waitFor(http);
    QVERIFY(http.body().isEmpty());
}

void TestHttps::notFound()
{
    TlsServer server(cert(QStringLiteral("server.crt")), key(QStringLiteral("server.key")));
    HttpHelper http;
    http.setCaCertificates({m_ca});
    http.get(url(server, QStringLiteral("/missing")));
    waitFor(http);
    QCOMPARE(http.status(), int(QNetworkReply::ContentNotFoundError));
    QVERIFY(!http.errorString().isEmpty());
    QVERIFY(http.body().isEmpty());
}

void TestHttps::untrustedCertificateRefused_data()
{
    QTest::addColumn<QString>("certName");
    QTest::addColumn<bool>("testCa");
    QTest::addColumn<QString>("host");
    QTest::newRow("self-signed") << "rogue" << true << "localhost";
    QTest::newRow("self-signed, system authorities") << "rogue" << false << "localhost";
    QTest::newRow("test authority not trusted") << "server" << false << "localhost";
    QTest::newRow("other host's certificate") << "other" << true << "localhost";
    QTest::newRow("name not in certificate") << "server" << true << "127.0.0.1";
}

void TestHttps::untrustedCertificateRefused()
{
    QFETCH(QString, certName);
    QFETCH(bool, testCa);
    QFETCH(QString, host);
    TlsServer server(cert(certName + QStringLiteral(".crt")), key(certName + QStringLiteral(".key")));
    TestSupport::TempFolder logDir;
    const QString logFile = logDir.filePath(QStringLiteral("log.txt"));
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
