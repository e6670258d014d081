/*
 * Runs one GET request at a time and keeps its outcome in status, error text and body. m_reply
 * marks the current request: a finished reply that is not m_reply is discarded without touching
 * the results. The single-shot timer ends a request that takes too long by the same means,
 * clearing m_reply first.
 */
#include "httphelper.h"

#include "vyrlogging.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

HttpHelper::HttpHelper(QObject *parent)
    : QObject(parent)
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &HttpHelper::requestFinished);
    connect(&m_manager, &QNetworkAccessManager::sslErrors, this, &HttpHelper::onSslErrors);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HttpHelper::on_TimeOut);
}

HttpHelper::~HttpHelper()
{
    // The manager deletes its replies; none of them may call back here.
    m_manager.disconnect(this);
    m_timer.stop();
}

void HttpHelper::setCaCertificates(const QList<QSslCertificate> &certificates)
{
    m_caCertificates = certificates;
    // A flag of its own, so that even an empty list replaces the default authorities.
    m_ownCa = true;
}

void HttpHelper::get(const QUrl &url)
{
    m_errorString.clear();
    m_body.clear();
    m_status = 0;
    // A timer left from the previous request would otherwise cut this one short.
    m_timer.stop();

    QNetworkRequest request(url);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    // Verification stays on; a private authority only replaces the trusted list.
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (m_ownCa)
        ssl.setCaCertificates(m_caCertificates);
    request.setSslConfiguration(ssl);

    // An earlier request still running is not aborted; from here on its reply no longer matches
    // and is dropped on arrival.
    m_reply = m_manager.get(request);
    if (m_timeout > 0)
        m_timer.start(m_timeout);
}

bool HttpHelper::isRunning() const
{
    return m_reply && m_reply->isRunning();
}

void HttpHelper::requestFinished(QNetworkReply *reply)
{
    if (reply != m_reply) {
        // Given up by the time-out or replaced by a newer request.
        reply->deleteLater();
        return;
    }
    m_timer.stop();
    // Holds Qt's network error code, not the HTTP status; 0 means success.
    m_status = int(reply->error());
    if (m_status != 0) {
        m_errorString = reply->errorString();
    } else {
        QByteArray content = reply->readAll();
        // The text ends at the first zero byte: "ok", a zero byte and "xyz" give "ok".
        const int zero = content.indexOf('\0');
        if (zero >= 0)
            content.truncate(zero);
        m_body = QString::fromUtf8(content);
    }
    reply->deleteLater();
    m_reply = nullptr;
}

void HttpHelper::onSslErrors(QNetworkReply *reply, QList<QSslError> errors)
{
    // Logged only; never ignored, so the request fails.
    for (const QSslError &e : qAsConst(errors))
        VYR_ERROR << e.errorString();
}

void HttpHelper::on_TimeOut()
{
    if (!m_reply || !m_reply->isRunning())
        return;
    QNetworkReply *reply = m_reply;
    // Must be cleared before abort(), which emits finished at once: requestFinished would
    // otherwise take the reply as current and record a cancelled request instead of a time-out.
    m_reply = nullptr;
    reply->abort();
    reply->deleteLater();
    m_status = QNetworkReply::TimeoutError;
    m_errorString = QCoreApplication::translate("HttpHelper", "The connection to the remote server is timed out");
}
