#ifndef TLSTESTSERVER_H
#define TLSTESTSERVER_H

// A small HTTPS server on 127.0.0.1 and a certificate authority made at run
// time with the openssl tool, for the tests of everything that talks HTTPS.

#include "testsupport.h"

#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>

#include <functional>

class QSslSocket;

namespace TestTls {

class Authority
{
public:
    // Makes the authority; false (with a warning) when openssl fails.
    bool create();
    QSslCertificate ca() const { return certificate(QStringLiteral("ca")); }
    // A server certificate `name` for the subject alternative names (for
    // example "IP:127.0.0.1"), signed by the authority or,
    // with selfSigned, by nobody trusted.
    bool issue(const QString &name, const QString &subjectAltName, bool selfSigned = false);
    QSslCertificate certificate(const QString &name) const;
    QSslKey key(const QString &name) const;

private:
    bool openssl(const QStringList &args);
    TestSupport::TempFolder m_dir;
};

// Answers each request on a connection through the handler, which writes
// the response (reply() helps) and may close or keep the socket.
class Server : public QTcpServer
{
public:
    using Handler = std::function<void(QSslSocket *socket, const QByteArray &target)>;
    Server(const QSslCertificate &cert, const QSslKey &key, Handler handler);

    // https://<host>:<port><path>
    QString url(const QString &path, const QString &host = QStringLiteral("127.0.0.1")) const;
    // A whole response, then the connection is closed.
    static void reply(QSslSocket *socket, const QByteArray &status, const QByteArray &body,
                      const QByteArray &headers = QByteArray());

    QStringList requests;
    int handshakes = 0;

protected:
    void incomingConnection(qintptr fd) override;

private:
    void onRead(QSslSocket *socket);

    QSslCertificate m_cert;
    QSslKey m_key;
    Handler m_handler;
    QHash<QSslSocket *, QByteArray> m_buffers;
};

} // namespace TestTls

#endif // TLSTESTSERVER_H
