/*
 * Decides which events count as user activity and emits userAction() for them before QDialog
 * handles them.
 */
#include "vyrdialog.h"

#include <QEvent>

bool isUserActivityEvent(const QEvent *event)
{
    // Key releases count as well as presses, but for the mouse only presses and double clicks do.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::EnterWhatsThisMode:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

VYRDialog::VYRDialog(QWidget *parent)
    : QDialog(parent)
{
}

void VYRDialog::On_UserAction()
{
    emit userAction();
}

bool VYRDialog::event(QEvent *e)
{
    if (isUserActivityEvent(e))
        emit userAction();
    return QDialog::event(e);
}
