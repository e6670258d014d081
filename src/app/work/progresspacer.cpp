/*
 * Holds the newest labels and percent until flush() passes them to the dialog, which offer()
 * brings about at once or through a single-shot timer. The job's thread writes only to a shared
 * atomic; takeFromJob() empties it for the poll timer, the two setters and flush().
 */
#include "progresspacer.h"

#include "vyrcryptothread.h"
#include "vyrprogressdialog.h"

#include <QCoreApplication>

ProgressPacer::ProgressPacer(VYRProgressDialog *dialog, int intervalMs)
    : m_dialog(dialog), m_intervalMs(intervalMs)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ProgressPacer::flush);
    // A timer of 0 ms would fire on every pass of the event loop.
    m_poll.setInterval(qMax(1, intervalMs));
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (takeFromJob())
            offer();
    });
}

void ProgressPacer::follow(VYRCryptoThread *job)
{
    const std::shared_ptr<std::atomic<int>> latest = m_fromJob;
    connect(job, &VYRCryptoThread::progress, job, [latest](int percent) { latest->store(percent); },
            Qt::DirectConnection);
    m_poll.start();
}

bool ProgressPacer::takeFromJob()
{
    // Reading and clearing in one step loses no percent that the job stores in between.
    const int percent = m_fromJob->exchange(-1);
    if (percent < 0)
        return false;
    hold(percent, FromJob);
    return true;
}

void ProgressPacer::hold(int percent, int kind)
{
    m_percent = percent;
    m_percentHeld = Percent(kind);
}

void ProgressPacer::setLabels(const QString &information, const QString &fileName)
{
    takeFromJob();
    m_information = information;
    m_fileName = fileName;
    m_labelsHeld = true;
    offer();
}

void ProgressPacer::setFileProgress(int percent)
{
    // What the job stored came before this reset.
    takeFromJob();
    hold(percent, Reset);
    offer();
}

void ProgressPacer::progress(int percent)
{
    hold(percent, FromJob);
    offer();
}

void ProgressPacer::offer()
{
    if (!m_shown.isValid() || m_shown.elapsed() >= m_intervalMs) {
        flush();
        return;
    }
    // With an interval of 100 ms, a value offered 30 ms after the last showing waits 70 ms. A
    // running timer is not restarted, or a steady stream of values would keep putting the showing
    // off.
    if (!m_timer.isActive())
        m_timer.start(int(qMax<qint64>(0, m_intervalMs - m_shown.elapsed())));
}

void ProgressPacer::flush()
{
    // A percent stored since a held reset replaces it, so the dialog gets just the later of the
    // two.
    takeFromJob();
    m_timer.stop();
    m_shown.start();
    if (!m_dialog)
        return;
    if (m_labelsHeld)
        m_dialog->setLabels(m_information, m_fileName);
    if (m_percentHeld == FromJob)
        m_dialog->crypto_progress(m_percent);
    else if (m_percentHeld == Reset)
        m_dialog->setFileProgress(m_percent);
    m_labelsHeld = false;
    m_percentHeld = None;
}

void ProgressPacer::processEvents()
{
    if (m_eventsRun.isValid() && m_eventsRun.elapsed() < m_intervalMs)
        return;
    QCoreApplication::processEvents();
    m_eventsRun.start();
}
