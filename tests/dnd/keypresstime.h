#ifndef KEYPRESSTIME_H
#define KEYPRESSTIME_H

// A user's copy or cut reaches the program as an X event stamped with the
// server's time, and Qt claims the clipboard with that time. A test that
// calls the action directly has no such event: Qt's time can then be older
// than the last owner's (another program's copy), and X ignores the claim.
// A property change on a window of the test's own is an event of that kind
// without a keyboard.

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <memory>

class KeyPressTime
{
public:
    void press()
    {
        if (!m_window) {
            m_window = std::make_unique<QWindow>();
            m_window->create();
        }
        m_window->setTitle(QString::number(++m_presses));
        QGuiApplication::sync();
        QTest::qWait(20);
    }

private:
    std::unique_ptr<QWindow> m_window;
    int m_presses = 0;
};

#endif // KEYPRESSTIME_H
