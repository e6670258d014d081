/*
 * Emits userAction() for input events that count as activity, then leaves them to QMessageBox, so
 * the box behaves as usual.
 */
#include "vyrmessagebox.h"

#include "vyrdialog.h"

VYRMessageBox::VYRMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                             QMessageBox::StandardButtons buttons, QWidget *parent,
                             Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
}

// Lets another object report activity through this box.
void VYRMessageBox::On_UserAction()
{
    emit userAction();
}

bool VYRMessageBox::event(QEvent *e)
{
    if (isUserActivityEvent(e))
        emit userAction();
    return QMessageBox::event(e);
}
