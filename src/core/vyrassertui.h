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

    // The process-wide instance the handler uses when none is installed and
    // the program has widgets; null otherwise.
    static AssertUi *defaultUi();

private:
    QProgressDialog *m_progress = nullptr;
};

#endif // VYRASSERTUI_H
