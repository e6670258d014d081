// UpdateCheck::run: the request with its progress window, a widget, so it is
// defined here above the update engine, which links no widgets.

#include "updatecheck.h"

#include "httphelper.h"
#include "updateconfig.h"
#include "vyrlogging.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QTimer>

// Blocks its caller until the request has ended, yet keeps events running in a local loop. A
// network error gives ProxyRefused or Failed; otherwise the result of parseReply is returned.
int UpdateCheck::run(const QString &language)
{
    const QUrl url = requestUrl(UpdateConfig::updateHost(), UpdateConfig::programVersion(), osText(), language);
    HttpHelper http;
    http.setTimeout(timeout());
    if (UpdateConfig::hasOwnCaCertificates())
        http.setCaCertificates(UpdateConfig::caCertificates());
    http.get(url);

    QProgressDialog progress(nullptr, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    progress.setWindowTitle(UpdateConfig::productTitle());
    progress.setFixedSize(380, 80);
    progress.setLabelText(QCoreApplication::translate("MainWindow", "Checking for updates... please wait"));
    progress.setCancelButton(nullptr);
    progress.setRange(0, 100);
    progress.setValue(0);
    progress.show();
    // The window's other commands keep running while the service answers.
    QEventLoop loop;
    QTimer tick;
    // Polls every 100 ms. The bar shows elapsed time, not data received, and stops at 99 after
    // about ten seconds, because a QProgressDialog by default resets and hides itself on reaching
    // its maximum.
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (!http.isRunning()) {
            loop.quit();
            return;
        }
        progress.setValue(qMin(progress.value() + 1, 99));
    });
    tick.start(100);
    // A request that has already ended needs no loop.
    if (http.isRunning())
        loop.exec();
    tick.stop();
    progress.setValue(100);
    progress.close();

    if (http.status() != 0) {
        VYR_INFO << "update check failed:" << http.errorString();
        return http.status() == QNetworkReply::ProxyConnectionRefusedError ? ProxyRefused : Failed;
    }
    QString version, note, link;
    const int r = parseReply(http.body().toUtf8(), &version, &note, &link);
    // The update members are written only for an offer; after any other result they keep their
    // earlier values.
    if (r == Offered) {
        updateVersion = version;
        updateReleaseNote = note;
        updateUrl = link;
    }
    return r;
}

