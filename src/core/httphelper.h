#ifndef HTTPHELPER_H
#define HTTPHELPER_H

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

// One HTTPS GET at a time for callers that poll isRunning() while they
// keep the GUI thread's events going. The peer is always verified.
class HttpHelper : public QObject
{
    Q_OBJECT
public:
    // Requests that a person waits for end after this long.
    static constexpr int DefaultTimeout = 30000;

    explicit HttpHelper(QObject *parent = nullptr);
    ~HttpHelper() override;

    void get(const QUrl &url);
    bool isRunning() const;
    int status() const { return m_status; }
    QString body() const { return m_body; }
    QString errorString() const { return m_errorString; }

    // Milliseconds after which a request is given up; 0 waits for the network layer.
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    int timeout() const { return m_timeout; }
    // Trust only these authorities instead of the system's (a private CA).
    void setCaCertificates(const QList<QSslCertificate> &certificates);

public slots:
    void requestFinished(QNetworkReply *reply);
    void onSslErrors(QNetworkReply *reply, QList<QSslError> errors);
    void on_TimeOut();

private:
    QNetworkAccessManager m_manager;
    QNetworkReply *m_reply = nullptr;
    QString m_body;
    int m_status = 0;
    QString m_errorString;
    int m_timeout = DefaultTimeout;
    QTimer m_timer;
    QList<QSslCertificate> m_caCertificates;
    bool m_ownCa = false;
};

#endif // HTTPHELPER_H
