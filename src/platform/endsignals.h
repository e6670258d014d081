#ifndef ENDSIGNALS_H
#define ENDSIGNALS_H

#include <QObject>

class QSocketNotifier;

// The signals that ask the program to end (SIGTERM from a logout, a
// shutdown or kill, SIGHUP from a closed terminal, SIGINT from Ctrl+C),
// brought to the event loop: the handler only writes the signal's number
// into a pipe, and the loop's notifier reads it and emits endRequested.
// One instance per process; the signals take their default action again
// when it goes. GUI thread only.
class EndSignals : public QObject
{
    Q_OBJECT
public:
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;

    // The handlers are in place (false: another instance has them, or the
    // pipe could not be made; the signals then end the process at once).
    bool isActive() const { return m_notifier != nullptr; }

signals:
    void endRequested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};

#endif // ENDSIGNALS_H
