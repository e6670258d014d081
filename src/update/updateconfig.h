#ifndef UPDATECONFIG_H
#define UPDATECONFIG_H

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

// What the last update check received: empty until a check gets a
// well-formed reply, overwritten by every such reply. GUI thread only.
extern QString updateVersion;
extern QString updateReleaseNote;
extern QString updateUrl;

// Values of the update functions.
namespace UpdateConfig {

// "6.2.9": the version the program reports (the user sees it with "W").
QString programVersion();
// "VYR Quillbox" with the trademark sign and " lite".
QString productTitle();

// The update service's host (group "Settings", key "UpdateHost"), and the
// download server of the set-up packages (key "DownloadHost"); each may
// carry a port ("127.0.0.1:4443").
QString updateHost();
QString downloadHost();
// The update host when the settings name none; empty gives the maker's
// host again (a first start has no settings yet: tests point it here).
void setFallbackUpdateHost(const QString &host);
// The set-up package of the running version on the download server.
QUrl setupPackageUrl();

// TLS for the update requests: verified peers, TLS 1.2 or later; the
// trusted authorities are the system's unless a private list was given
// (tests use an authority made at run time).
void setCaCertificates(const QList<QSslCertificate> &certificates);
void resetCaCertificates();
QSslConfiguration sslConfiguration();
bool hasOwnCaCertificates();
QList<QSslCertificate> caCertificates();

} // namespace UpdateConfig

#endif // UPDATECONFIG_H
