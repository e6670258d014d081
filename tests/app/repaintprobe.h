#ifndef REPAINTPROBE_H
#define REPAINTPROBE_H

// How long a window goes without painting while a command runs: asks it for
// a repaint every 10 ms and notes the longest time between two paints.
// Header only.

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

class RepaintProbe : public QObject
{
public:
    explicit RepaintProbe(QWidget *window) : m_window(window)
    {
        window->installEventFilter(this);
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, window, [window] { window->update(); });
    }
    ~RepaintProbe() override { m_window->removeEventFilter(this); }

    void start()
    {
        m_longest = 0;
        m_paints = 0;
        m_last.start();
        m_timer.start();
    }
    // Counts the time since the last paint too.
    void stop()
    {
        m_timer.stop();
        m_longest = qMax(m_longest, m_last.elapsed());
    }
    qint64 longestGapMs() const { return m_longest; }
    // While it runs: the longest gap so far, the one still open included.
    qint64 longestSoFarMs() const { return qMax(m_longest, m_last.elapsed()); }
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && m_timer.isActive()) {
            m_longest = qMax(m_longest, m_last.restart());
            ++m_paints;
        }
        return false;
    }

private:
    QWidget *m_window;
    QTimer m_timer;
    QElapsedTimer m_last;
    qint64 m_longest = 0;
    int m_paints = 0;
};

#endif // REPAINTPROBE_H
