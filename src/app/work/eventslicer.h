#ifndef EVENTSLICER_H
#define EVENTSLICER_H

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

// Keeps the window answering through a long loop on the GUI thread: the
// pending events run once a slice has passed, often enough for a repaint
// and seldom enough not to cost the loop its speed. A loop that offers no
// way to stop it leaves the user's input for later. Header only.
class EventSlicer
{
public:
    explicit EventSlicer(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents, int sliceMs = 20)
        : m_flags(flags), m_sliceMs(sliceMs)
    {
        m_ran.start();
    }

    // A slice has passed since the events last ran.
    bool due() const { return m_ran.elapsed() >= m_sliceMs; }
    void run()
    {
        QCoreApplication::processEvents(m_flags);
        m_ran.restart();
    }

private:
    QEventLoop::ProcessEventsFlags m_flags;
    int m_sliceMs;
    QElapsedTimer m_ran;
};

#endif // EVENTSLICER_H
