#ifndef LOCKONLYINPUT_H
#define LOCKONLYINPUT_H

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

// While it lives, the user's input to a window reaches only one widget of
// it (the Lock button): a command that runs the events without a modal
// dialog can still be locked, and nothing else acts on its items half way.
// Dialogs, which are windows of their own, are not held back. Header only.
class LockOnlyInput : public QObject
{
public:
    LockOnlyInput(QWidget *window, QWidget *allowed) : m_window(window), m_allowed(allowed)
    {
        qApp->installEventFilter(this);
    }
    ~LockOnlyInput() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_window || !isInput(event->type()))
            return false;
        // The window's actions (their keys) go through here, not as widgets.
        if (!watched->isWidgetType())
            return event->type() == QEvent::Shortcut;
        auto *w = static_cast<QWidget *>(watched);
        if (w->window() != m_window || w == m_allowed)
            return false;
        // Taken here, so that no action's key fires instead.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        return true;
    }

private:
    static bool isInput(QEvent::Type t)
    {
        switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
            return true;
        default:
            return false;
        }
    }

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_allowed;
};

#endif // LOCKONLYINPUT_H
