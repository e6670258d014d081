#ifndef VYREXPIREDDATE_H
#define VYREXPIREDDATE_H

#include <QDateTime>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Tells the main window when the password should be changed: checks the
// clock every ten seconds and emits expired() once the moment has passed,
// then ends. The wait is on a condition that stop() wakes, so a stop ends
// the thread at once rather than after the current wait.
class VYRExpiredDate : public QThread
{
    Q_OBJECT
public:
    explicit VYRExpiredDate(QObject *parent = nullptr);
    // Stops and waits: a QThread destroyed while running ends the process.
    ~VYRExpiredDate() override;

    // Meant for while the thread is not running; a new date reaches a
    // running check at its next test.
    void setDate(const QDateTime &date);
    QDateTime date() const;

    // Asks run() to end; returns at once. Also honoured when it comes
    // before run() has begun.
    void stop();

    // Starts a new run with the stop request cleared; does nothing while a
    // run is still going (as QThread::start), so a pending stop is kept.
    void start(QThread::Priority priority = QThread::InheritPriority);

    // Time between two checks of the clock; 10 s unless a test changes it.
    void setCheckInterval(int milliseconds);
    int checkInterval() const { return m_checkInterval; }

signals:
    void expired();

protected:
    void run() override;

private:
    QDateTime expiryDate;       // guarded by m_mutex
    bool stopRequested = false; // guarded by m_mutex
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    int m_checkInterval = 10000;
};

#endif // VYREXPIREDDATE_H
