/*
 * Forms the question to the update service, reads the XML answer and decides when the automatic
 * check may run. isDue holds the bare rule without touching any state, and takeScheduledTurn
 * applies it to the settings store. The time-out is one value for the whole process, with no lock
 * around it.
 */
#include "updatecheck.h"

#include "httphelper.h"
#include "vyrlogging.h"
#include "vyrsettings.h"
#include "windowsutils.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QSysInfo>

namespace {
int g_timeout = HttpHelper::DefaultTimeout;
} // namespace

void UpdateCheck::setTimeout(int milliseconds)
{
    g_timeout = milliseconds;
}

int UpdateCheck::timeout()
{
    return g_timeout;
}

QUrl UpdateCheck::requestUrl(const QString &host, const QString &version, const QString &os,
                             const QString &language)
{
    // This form of arg() fills the four places in one pass, so a "%2" inside a value is not
    // replaced again. TolerantMode accepts the spaces that osText puts between its parts.
    return QUrl(QStringLiteral("https://%1/cfu_quillbox.php?ver=%2&os=%3&lang=%4&rel=brindle")
                    .arg(host, version, os, language),
                QUrl::TolerantMode);
}

QString UpdateCheck::osText()
{
    const QString bits = WindowsUtils::is64BitWindows() ? QCoreApplication::translate("MainWindow", "64 bit")
                                                       : QCoreApplication::translate("MainWindow", "32 bit");
    return QStringLiteral("%1 %2 %3").arg(QSysInfo::productType(), QSysInfo::productVersion(), bits);
}

int UpdateCheck::parseReply(const QByteArray &body, QString *version, QString *releaseNote, QString *url)
{
    QDomDocument doc;
    if (!doc.setContent(body)) {
        VYR_DEBUG << "setContent returned" << "false";
        return NotXml;
    }
    // Finds the tag at any depth and takes the first in document order. Well-formed XML with none
    // of the tags still ends as Offered, with three empty texts.
    auto first = [&doc](const char *tag) {
        const QDomNodeList nodes = doc.elementsByTagName(QLatin1String(tag));
        return nodes.isEmpty() ? QString() : nodes.at(0).toElement().text();
    };
    *releaseNote = first("ReleaseNote");
    *version = first("version");
    *url = first("url");
    return Offered;
}

bool UpdateCheck::isDue(int checkUpdate, const QDate &lastCheck, const QDate &today, int *newSetting)
{
    *newSetting = checkUpdate;
    int period = 0;
    // 0 is due at once and becomes 1; values outside 0 to 3 are never due. With setting 1 and a
    // last check on 1 March, 7 March is 6 days on and not due, 8 March is.
    switch (checkUpdate) {
    case 0:
        *newSetting = 1;
        return true;
    case 1:
        period = 7;
        break;
    case 2:
        period = 14;
        break;
    case 3:
        period = 30;
        break;
    default:
        return false;
    }
    // The program never stores a period without a date; such a pair checks.
    return !lastCheck.isValid() || lastCheck.daysTo(today) >= period;
}

bool UpdateCheck::takeScheduledTurn(const QDate &today)
{
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    const int checkUpdate = s->value(QStringLiteral("CheckUpdate"), 0).toInt();
    const QDate last = s->value(QStringLiteral("DateCheckUpdate")).toDate();
    int newSetting = checkUpdate;
    const bool due = isDue(checkUpdate, last, today, &newSetting);
    // After a first start the store holds 1 and today, so a second call on the same day returns
    // false.
    if (due) {
        s->setValue(QStringLiteral("DateCheckUpdate"), today);
        s->setValue(QStringLiteral("CheckUpdate"), newSetting);
    }
    s->endGroup();
    if (due && s->isDirty())
        s->write();
    return due;
}
