#ifndef VYRASSERT_H
#define VYRASSERT_H

#include <QString>
#include <QUrl>

// Called by a failed internal check; the caller then ends the process
// with exit code 0. Returns 0.
int assertFailed(const char *file, int line, const char *function, const char *condition);

// What the handler shows. A program with widgets makes the message boxes
// of the dialogs layer its default (AssertMessageBoxUi::install); without
// one the handler asks nothing and sends nothing.
class AssertUi
{
public:
    virtual ~AssertUi();
    // The question whether to send the report; true for OK.
    virtual bool askToReport(const QString &title, const QString &text) = 0;
    // The progress while the report is sent: begin, one step per 100 ms, end.
    virtual void sendingStarted(const QString &label) = 0;
    virtual void sendingStep() = 0;
    virtual void sendingFinished() = 0;
    virtual void showResult(const QString &title, const QString &text) = 0;
};

// The problem report: its host, texts and request.
class ProblemReport
{
public:
    // The report service's host (optionally host:port); a built-in default.
    static void setHost(const QString &host);
    static QString host();
    static void setSupportAddress(const QString &address);
    static QString supportAddress();
    // The code of the current translation; empty means none.
    static void setLanguage(const QString &code);
    static QString language();
    // Installs what the handler shows (not owned); null restores the default.
    static void setUi(AssertUi *ui);
    // What is shown while none is installed (not owned); null shows nothing.
    static void setDefaultUi(AssertUi *ui);
    static AssertUi *ui();

    // The message box text for a failure.
    static QString messageText(const char *file, int line, const char *function,
                               const char *condition);
    // The report request; the source file goes without its folders.
    static QUrl url(const char *file, int line, const char *function, const char *condition);

    ProblemReport() = delete;
};

#endif // VYRASSERT_H
