/*
 * Makes short-lived certificates with the openssl tool and serves HTTPS with them. Authority keeps
 * keys and certificates as files in its temporary folder, named after the certificate, and reads
 * them back from there. create() has to come before an issue() that signs, which uses ca.key and
 * ca.crt. Server wraps incoming connections in TLS, gathers the bytes per socket until a request
 * head is complete, then notes the target and calls the handler.
 */
#include "tlstestserver.h"

#include <QDebug>
#include <QProcess>
#include <QSslSocket>

namespace TestTls {

bool Authority::openssl(const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(m_dir.path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    // waitForFinished() is also false when the program never started, so a missing openssl ends
    // here too.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "openssl" << args << p.readAll();
        return false;
    }
    return true;
}

static QStringList ecKey()
{
    // -nodes leaves the key file unencrypted: openssl asks for no passphrase and key() can load it
    // without one.
    return {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
}

bool Authority::create()
{
    return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey()
                   + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                 QStringLiteral("ca.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                                 QStringLiteral("-subj"), QStringLiteral("/CN=VYR Test CA"),
                                 QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                 QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")})
        && !ca().isNull();
}

bool Authority::issue(const QString &name, const QString &subjectAltName, bool selfSigned)
{
    if (selfSigned) {
        // Needs no files of the authority, so this works without create().
        return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey()
                       + QStringList{QStringLiteral("-keyout"), name + QStringLiteral(".key"), QStringLiteral("-out"),
                                     name + QStringLiteral(".crt"), QStringLiteral("-days"), QStringLiteral("2"),
                                     QStringLiteral("-subj"), QStringLiteral("/CN=") + name,
                                     QStringLiteral("-addext"), QStringLiteral("subjectAltName=") + subjectAltName});
    }
    // The names go in through an extension file at signing, because x509 -req does not by default
    // take over extensions from a request.
    if (!m_dir.writeFile(name + QStringLiteral(".ext"),
                         "subjectAltName=" + subjectAltName.toUtf8()
                             + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"))
        return false;
    // Two steps: a new key with its request, then the authority's signature on that request. The
    // name "ca" is taken, as it would overwrite the authority's own files.
    return openssl(QStringList{QStringLiteral("req")} + ecKey()
                   + QStringList{QStringLiteral("-keyout"), name + QStringLiteral(".key"), QStringLiteral("-out"),
                                 name + QStringLiteral(".csr"), QStringLiteral("-subj"), QStringLiteral("/CN=") + name})
        && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), name + QStringLiteral(".csr"),
                    QStringLiteral("-CA"), QStringLiteral("ca.crt"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-extfile"), name + QStringLiteral(".ext"), QStringLiteral("-out"),
                    name + QStringLiteral(".crt")});
}

QSslCertificate Authority::certificate(const QString &name) const
{
    return QSslCertificate(TestSupport::readFile(m_dir.filePath(name + QStringLiteral(".crt"))), QSsl::Pem);
}

QSslKey Authority::key(const QString &name) const
{
    // The algorithm has to match the key type that ecKey() asks for.
    return QSslKey(TestSupport::readFile(m_dir.filePath(name + QStringLiteral(".key"))), QSsl::Ec, QSsl::Pem);
}

Server::Server(const QSslCertificate &cert, const QSslKey &key, Handler handler)
    : m_cert(cert), m_key(key), m_handler(std::move(handler))
{
    // Without a port given the system picks a free one, which url() reads back through
    // serverPort().
    listen(QHostAddress::LocalHost);
}

QString Server::url(const QString &path, const QString &host) const
{
    return QStringLiteral("https://%1:%2%3").arg(host).arg(serverPort()).arg(path);
}

void Server::reply(QSslSocket *socket, const QByteArray &status, const QByteArray &body, const QByteArray &headers)
{
    // headers goes in as it is, so its lines must end with CRLF, the last one included.
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\n" + headers + "Connection: close\r\n\r\n" + body);
    // Pending data is still written before the connection closes.
    socket->disconnectFromHost();
}

void Server::incomingConnection(qintptr fd)
{
    auto *s = new QSslSocket(this);
    if (!s->setSocketDescriptor(fd)) {
        delete s;
        return;
    }
    s->setLocalCertificate(m_cert);
    s->setPrivateKey(m_key);
    s->setProtocol(QSsl::TlsV1_2OrLater);
    // Counts finished handshakes only; one that breaks off adds nothing.
    connect(s, &QSslSocket::encrypted, this, [this] { ++handshakes; });
    connect(s, &QSslSocket::readyRead, this, [this, s] { onRead(s); });
    connect(s, &QSslSocket::disconnected, this, [this, s] {
        m_buffers.remove(s);
        // Deleted later, because the socket is still emitting this signal.
        s->deleteLater();
    });
    // Comes last: certificate, key and protocol must be set before the handshake starts.
    s->startServerEncryption();
}

void Server::onRead(QSslSocket *s)
{
    QByteArray &buf = m_buffers[s];
    buf += s->readAll();
    // A request may arrive in pieces; until the blank line that ends its head, the bytes stay in
    // the buffer for the next call.
    if (!buf.contains("\r\n\r\n"))
        return;
    // "GET /a HTTP/1.1" gives "/a"; a line without a space gives an empty target.
    const QList<QByteArray> first = buf.left(buf.indexOf("\r\n")).split(' ');
    const QByteArray target = first.value(1);
    requests << QString::fromLatin1(target);
    // Emptied before the handler runs, so a socket kept open starts its next request afresh. The
    // handler may close the socket, which drops the entry buf refers to, so buf must not be used
    // after that call.
    buf.clear();
    m_handler(s, target);
}

} // namespace TestTls
