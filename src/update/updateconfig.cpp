/*
 * Supplies the version, hosts, package address and TLS settings that the update functions work
 * with. Hosts are read from the settings store at each call, so a changed setting takes effect
 * without a restart. The fallback host and the private authorities are plain variables of the
 * process, without a lock.
 */
#include "updateconfig.h"

#include "vyrsettings.h"

#include <QUrl>

QString updateVersion;
QString updateReleaseNote;
QString updateUrl;

namespace {

QList<QSslCertificate> g_ca;
QString g_fallbackUpdateHost;
// Separate from g_ca so that an empty list that was set still replaces the system's authorities.
bool g_ownCa = false;

// A missing, empty or blank value gives the fallback. The group is closed before returning, or
// later keys would be looked up inside it.
QString hostSetting(const char *key, const char *fallback)
{
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    const QString v = s->value(QLatin1String(key)).toString().trimmed();
    s->endGroup();
    return v.isEmpty() ? QString::fromLatin1(fallback) : v;
}

} // namespace

namespace UpdateConfig {

QString programVersion()
{
    return QStringLiteral("6.2.9");
}

QString productTitle()
{
    return QStringLiteral("VYR Quillbox") + QChar(0x2122) + QStringLiteral(" lite");
}

QString updateHost()
{
    // The order is the setting, then the fallback host, then the built-in name.
    const QString host = hostSetting("UpdateHost", "");
    if (!host.isEmpty())
        return host;
    return g_fallbackUpdateHost.isEmpty() ? QStringLiteral("update.orvelle.com") : g_fallbackUpdateHost;
}

void setFallbackUpdateHost(const QString &host)
{
    g_fallbackUpdateHost = host;
}

QString downloadHost()
{
    return hostSetting("DownloadHost", "download.orvelle.com");
}

QUrl setupPackageUrl()
{
    // For 6.2.9 the path is /quillbox/6.2.9/vyrquillbox_6.2.9.bin.
    const QString v = programVersion();
    return QUrl(QStringLiteral("https://%1/quillbox/%2/vyrquillbox_%3.bin").arg(downloadHost(), v, v));
}

void setCaCertificates(const QList<QSslCertificate> &certificates)
{
    g_ca = certificates;
    g_ownCa = true;
}

void resetCaCertificates()
{
    g_ca.clear();
    g_ownCa = false;
}

bool hasOwnCaCertificates()
{
    return g_ownCa;
}

QList<QSslCertificate> caCertificates()
{
    return g_ca;
}

QSslConfiguration sslConfiguration()
{
    // A copy of the process default; the changes below do not reach other connections.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (g_ownCa)
        ssl.setCaCertificates(g_ca);
    return ssl;
}

} // namespace UpdateConfig
