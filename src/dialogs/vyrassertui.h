#ifndef VYRASSERTUI_H
#define VYRASSERTUI_H

#include "vyrassert.h"

class QProgressDialog;

// The handler's message boxes and progress dialog: plain widgets without
// parent, reporting no user activity.
class AssertMessageBoxUi : public AssertUi
{
public:
    ~AssertMessageBoxUi() override;
    bool askToReport(const QString &title, const QString &text) override;
    void sendingStarted(const QString &label) override;
    void sendingStep() override;
    void sendingFinished() override;
    void showResult(const QString &title, const QString &text) override;

    // The process-wide instance; null without a widget application.
    static AssertUi *defaultUi();
    // Makes it the handler's default (the main window does so).
    static void install();

private:
    QProgressDialog *m_progress = nullptr;
};

#endif // VYRASSERTUI_H
