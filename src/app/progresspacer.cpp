/*
 * Limits how often labels and percentages reach the progress dialog. The setters store the newest
 * value and call offer, which flushes at once or leaves the value to the single-shot timer, so
 * values in between are overwritten. The timer needs a running event loop to fire. processEvents
 * keeps the same interval on a clock of its own.
 */
#include "progresspacer.h"

#include "vyrprogressdialog.h"

#include <QCoreApplication>

ProgressPacer::ProgressPacer(VYRProgressDialog *dialog, int intervalMs)
    : m_dialog(dialog), m_intervalMs(intervalMs)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ProgressPacer::flush);
}

void ProgressPacer::setLabels(const QString &information, const QString &fileName)
{
    m_information = information;
    m_fileName = fileName;
    m_labelsHeld = true;
    offer();
}

void ProgressPacer::setFileProgress(int percent)
{
    m_percent = percent;
    m_percentHeld = Reset;
    offer();
}

void ProgressPacer::progress(int percent)
{
    m_percent = percent;
    m_percentHeld = FromJob;
    offer();
}

void ProgressPacer::offer()
{
    if (!m_shown.isValid() || m_shown.elapsed() >= m_intervalMs) {
        flush();
        return;
    }
    // With an interval of 100 ms and the last flush 30 ms ago the timer gets 70 ms. A running
    // timer is not restarted, or steady updates would keep postponing the flush.
    if (!m_timer.isActive())
        m_timer.start(int(qMax<qint64>(0, m_intervalMs - m_shown.elapsed())));
}

void ProgressPacer::flush()
{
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
