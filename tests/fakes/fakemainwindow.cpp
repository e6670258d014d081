#include "fakemainwindow.h"

FakeMainWindow::FakeMainWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("VYR Quillbox lite"));
}

int FakeMainWindow::showStandardMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    messages.append({icon, title, text, buttons, defaultButton});
    // the real one restarts the idle timer before it shows the box
    startTimeOut();
    return answers.isEmpty() ? int(defaultButton) : int(answers.takeFirst());
}
