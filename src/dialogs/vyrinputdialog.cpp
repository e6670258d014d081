/*
 * Adds activity reporting to QInputDialog and ties its Ok button to the text. The button is found
 * in childEvent() as the base class builds its widgets; from then on On_textChanged() follows each
 * change of the text.
 */
#include "vyrinputdialog.h"

#include "vyrdialog.h"

#include <QChildEvent>
#include <QDialogButtonBox>
#include <QPushButton>

VYRInputDialog::VYRInputDialog(QWidget *parent, const QString &title, const QString &label,
                               int inputMode)
    : QInputDialog(parent, Qt::WindowFlags()), m_okButton(nullptr)
{
    setWindowTitle(title);
    setLabelText(label);
    switch (inputMode) {
    case QInputDialog::IntInput:
        setInputMode(QInputDialog::IntInput);
        break;
    case QInputDialog::DoubleInput:
        setInputMode(QInputDialog::DoubleInput);
        break;
    default:
        setInputMode(QInputDialog::TextInput);
        break;
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void VYRInputDialog::On_UserAction()
{
    emit userAction();
}

void VYRInputDialog::On_textChanged(const QString &text)
{
    if (m_okButton)
        m_okButton->setEnabled(!text.isEmpty());
}

bool VYRInputDialog::event(QEvent *e)
{
    if (isUserActivityEvent(e))
        emit userAction();
    return QInputDialog::event(e);
}

void VYRInputDialog::childEvent(QChildEvent *e)
{
    // QInputDialog builds its button box lazily; catch it when it appears.
    if (!m_okButton && e->type() == QEvent::ChildAdded) {
        // Searches the whole dialog instead of looking at the added child, which may still be
        // under construction when this event arrives; a later child's event then finds the box.
        if (QDialogButtonBox *box = findChild<QDialogButtonBox *>()) {
            m_okButton = box->button(QDialogButtonBox::Ok);
            // In the number modes the button is remembered but left alone.
            if (m_okButton && inputMode() == QInputDialog::TextInput) {
                connect(this, &QInputDialog::textValueChanged, this, &VYRInputDialog::On_textChanged);
                // Applies the rule to the initial text as well: an empty one disables Ok at once,
                // before any change.
                On_textChanged(textValue());
            }
        }
    }
    QInputDialog::childEvent(e);
}
