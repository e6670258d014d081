/*
 * Handles a failed internal check: it writes the failure to stderr and, if the user agrees, sends
 * a report over HTTPS. The host, support address, language and user interface sit in one
 * process-wide settings object, which the setters change and the text and URL builders read.
 * assertFailed drives the sequence of question, request, progress and result through the AssertUi
 * that ui() picks. With no such object it stops after the stderr line.
 */
#include "vyrassert.h"

#include "httphelper.h"
#include "platformfiles.h"
#include "vyrlogging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QUrlQuery>

#include <cstdio>

namespace {

struct ReportSettings
{
    // Built-in defaults; the program may set others.
    QString host = QStringLiteral("support.orvelle.example");
    QString supportAddress = QStringLiteral("support@orvelle.example");
    QString language;
    AssertUi *ui = nullptr;
    AssertUi *defaultUi = nullptr;
};

// Built on first use, so a check that fails during static initialisation still finds the defaults
// in place.
ReportSettings &settings()
{
    static ReportSettings s;
    return s;
}

// A null pointer becomes an empty text, so callers may pass on whatever the failed check supplied.
QString text(const char *s)
{
    return QString::fromUtf8(s ? s : "");
}

// The build machine's folders stay out of what the user sees and sends.
QString sourceName(const char *file)
{
    return VYRLogger::sourceFileName(file);
}

// For example, "a+b&c" becomes "a%2Bb%26c".
QString encoded(const QString &value)
{
    // Everything outside the unreserved set, "+", "&" and "=" included,
    // so that the server decodes exactly the value.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// What the report says about the running program.
const char ProgramVersion[] = "1.0.0";
const char VersionSuffix[] = "L";
const char OperatingSystem[] = "linux";

} // namespace

AssertUi::~AssertUi() = default;

void ProblemReport::setHost(const QString &host)
{
    settings().host = host;
}

QString ProblemReport::host()
{
    return settings().host;
}

void ProblemReport::setSupportAddress(const QString &address)
{
    settings().supportAddress = address;
}

QString ProblemReport::supportAddress()
{
    return settings().supportAddress;
}

void ProblemReport::setLanguage(const QString &code)
{
    settings().language = code;
}

QString ProblemReport::language()
{
    return settings().language;
}

// Only the pointer is stored, so the object must outlive its use here or be replaced by null
// first.
void ProblemReport::setUi(AssertUi *ui)
{
    settings().ui = ui;
}

void ProblemReport::setDefaultUi(AssertUi *ui)
{
    settings().defaultUi = ui;
}

// An installed object wins over the default; null comes back only when neither is set.
AssertUi *ProblemReport::ui()
{
    return settings().ui ? settings().ui : settings().defaultUi;
}

QString ProblemReport::messageText(const char *file, int line, const char *function,
                                   const char *condition)
{
    // The numbers bind arguments by position, not by order of appearance: %5, the address, comes
    // first in the text. All five go into a single arg() call, so a condition such as "n %2 == 0"
    // is inserted unchanged instead of having its "%2" replaced by a later argument.
    return QStringLiteral("A problem occured during the execution of this application.\n"
                          "Please click Ok to report this problem or Cancel to quit.\n"
                          "\n"
                          "If the problem occurs again, please contact our support at %5 "
                          "and describe the steps that lead to it. Please also check whether "
                          "the problem persists in the latest beta version from our download page.\n"
                          "\n"
                          "Problem data:\n"
                          "%1 (%2)\n"
                          "%3\n"
                          "%4")
        .arg(sourceName(file), QString::number(line), text(function), text(condition),
             supportAddress());
}

QUrl ProblemReport::url(const char *file, int line, const char *function, const char *condition)
{
    // The host is joined as text before parsing, so "name:8443" yields a host and a port;
    // QUrl::setHost() would not accept the port.
    QUrl url(QStringLiteral("https://") + host());
    url.setPath(QStringLiteral("/software/reportproblem.php"));

    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QString::fromLatin1(ProgramVersion);
    // Without an application object the name stays empty, but the item is still sent.
    const QString app = QCoreApplication::instance()
        ? QFileInfo(PlatformFiles::programFile()).fileName()
        : QString();
    const QString lang = language().isEmpty() ? QStringLiteral("default") : language();

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("app"), encoded(app));
    // With no application version set, this sends "1.0.0L".
    query.addQueryItem(QStringLiteral("ver"), encoded(version + QLatin1String(VersionSuffix)));
    query.addQueryItem(QStringLiteral("os"), encoded(QString::fromLatin1(OperatingSystem)));
    query.addQueryItem(QStringLiteral("lang"), encoded(lang));
    query.addQueryItem(QStringLiteral("condition"), encoded(text(condition)));
    query.addQueryItem(QStringLiteral("sourceFile"), encoded(sourceName(file)));
    query.addQueryItem(QStringLiteral("line"), QString::number(line));
    query.addQueryItem(QStringLiteral("function"), encoded(text(function)));
    url.setQuery(query);
    return url;
}

int assertFailed(const char *file, int line, const char *function, const char *condition)
{
    // Written before any user interface is involved, so the failure is on record even if nothing
    // can be shown. Null texts are replaced because passing null to %s is undefined.
    std::fprintf(stderr, "Assertion failed at %s:%d inside %s Condition: %s", file ? file : "", line,
                 function ? function : "", condition ? condition : "");
    std::fflush(stderr);

    AssertUi *ui = ProblemReport::ui();
    if (!ui)
        return 0;
    if (!ui->askToReport(QStringLiteral("A problem occured"),
                         ProblemReport::messageText(file, line, function, condition)))
        return 0;

    // Lives on this stack frame, so the loop below has to see the request end before the function
    // returns.
    HttpHelper http;
    http.get(ProblemReport::url(file, line, function, condition));
    ui->sendingStarted(QStringLiteral("Sending Report. . ."));
    // The reply arrives through this thread's event loop, so without processEvents() the request
    // could not progress. The sleep keeps the wait from using a full core.
    while (http.isRunning()) {
        ui->sendingStep();
        QCoreApplication::processEvents();
        QThread::msleep(100);
    }
    ui->sendingFinished();

    // Zero is the success value here; for any other status the box shows the error text followed
    // by the number in brackets.
    if (http.status() != 0)
        ui->showResult(QStringLiteral("Send Report"),
                       QStringLiteral("Error sending report!\n%2 (%1)")
                           .arg(QString::number(http.status()), http.errorString()));
    else
        ui->showResult(QStringLiteral("Send Report"), QStringLiteral("Report was sent successful!"));
    return 0;
}
