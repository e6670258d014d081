#ifndef UPDATECHECK_H
#define UPDATECHECK_H

#include <QDate>
#include <QString>
#include <QUrl>

// The question to the update service: the request, the wait with its
// progress window, the reading of the reply, and the schedule.
class UpdateCheck
{
public:
    // 0 a version is offered (update information filled), 1 the proxy
    // refused the connection, 2 any other network or HTTP error, 3 the reply
    // is no well-formed XML document.
    enum Result { Offered = 0, ProxyRefused = 1, Failed = 2, NotXml = 3 };

    // The request of a version, OS text and language to a host.
    static QUrl requestUrl(const QString &host, const QString &version, const QString &os,
                           const QString &language);
    // The OS and the translated bit text, for example "debian 12 64 bit".
    static QString osText();
    // Reads a reply body: Offered with the three texts (empty when missing),
    // or NotXml with the texts untouched.
    static int parseReply(const QByteArray &body, QString *version, QString *releaseNote, QString *url);

    // One request to the update service with the progress window; stores the
    // update information on an offer. A service that does not answer within
    // the time-out counts as failed (the start-up waits for the check).
    // Defined with the update dialogs (updatecheck_progress.cpp): its window
    // is a widget.
    static int run(const QString &language);
    // Milliseconds the check waits for the service; 30 s unless a test sets less.
    static void setTimeout(int milliseconds);
    static int timeout();

    // Whether the automatic check is due for the setting "CheckUpdate" and
    // the day of the last check; *newSetting is what "CheckUpdate" becomes.
    static bool isDue(int checkUpdate, const QDate &lastCheck, const QDate &today, int *newSetting);
    // The schedule against the settings store: when due, "DateCheckUpdate"
    // becomes today (and "CheckUpdate" 1 on the first start), written at
    // once, before any request.
    static bool takeScheduledTurn(const QDate &today = QDate::currentDate());

    UpdateCheck() = delete;
};

#endif // UPDATECHECK_H
