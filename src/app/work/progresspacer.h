#ifndef PROGRESSPACER_H
#define PROGRESSPACER_H

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class VYRCryptoThread;
class VYRProgressDialog;

// Hands a job's file labels and progress to its progress dialog at most once
// per interval: laying out and painting the dialog for every file costs more
// than a small file does. What arrives within an interval is held, and the
// latest of it reaches the dialog when the interval is over (the job's wait
// runs the event loop) or at flush().
class ProgressPacer : public QObject
{
    Q_OBJECT
public:
    explicit ProgressPacer(VYRProgressDialog *dialog, int intervalMs = 100);

    // Takes the job's progress. The job's thread only stores its latest
    // percent: a queued signal would cost an event (and a wake-up of this
    // thread) twice for every small file. It is taken here when the window
    // hands over its own values and once per interval.
    void follow(VYRCryptoThread *job);

    void setLabels(const QString &information, const QString &fileName);
    // The dialog's own per-file reset of the file percentage.
    void setFileProgress(int percent);
    // Hands over what is held now.
    void flush();
    // Runs the pending events, at most once per interval: in between, the
    // job's wait for each file runs them.
    void processEvents();

public slots:
    // For the job's progress signal.
    void progress(int percent);

private:
    void offer();
    // Holds what the job stored since the last call; true when there was some.
    bool takeFromJob();
    void hold(int percent, int kind);

    QPointer<VYRProgressDialog> m_dialog;
    int m_intervalMs;
    QElapsedTimer m_shown;
    QElapsedTimer m_eventsRun;
    QTimer m_timer;
    QTimer m_poll;
    // -1: nothing new from the job. Shared with the job's connection, which
    // may outlive the pacer.
    std::shared_ptr<std::atomic<int>> m_fromJob = std::make_shared<std::atomic<int>>(-1);
    bool m_labelsHeld = false;
    QString m_information;
    QString m_fileName;
    enum Percent { None, FromJob, Reset };
    Percent m_percentHeld = None;
    int m_percent = 0;
};

#endif // PROGRESSPACER_H
