/*
 * Moves the label between the button's text and m_hiddenLabel as the pointer enters, leaves or
 * releases a mouse button. An empty m_hiddenLabel means that the label is not hidden.
 */
#include "pushbutton.h"

#include <QEvent>

PushButton::PushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

QString PushButton::label() const
{
    return m_hiddenLabel.isEmpty() ? text() : m_hiddenLabel;
}

void PushButton::setLabel(const QString &label)
{
    if (m_hiddenLabel.isEmpty())
        setText(label);
    else
        m_hiddenLabel = label;
}

bool PushButton::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::Enter:
        // A second Enter finds the text empty and must not overwrite the saved label with it.
        if (!text().isEmpty()) {
            m_hiddenLabel = text();
            setText(QString());
        }
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Leave:
        // Before the base class sees the release, so the click has the label.
        if (!m_hiddenLabel.isEmpty()) {
            setText(m_hiddenLabel);
            m_hiddenLabel.clear();
        }
        break;
    default:
        break;
    }
    return QPushButton::event(e);
}
