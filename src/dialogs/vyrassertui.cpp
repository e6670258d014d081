/*
 * Puts the problem handler's questions and results into message boxes and shows the sending of a
 * report in a progress dialog. sendingStarted() creates that dialog, sendingStep() advances it and
 * sendingFinished() destroys it; m_progress is null outside this span, which the latter two check.
 */
#include "vyrassertui.h"

#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>

AssertMessageBoxUi::~AssertMessageBoxUi()
{
    delete m_progress;
}

AssertUi *AssertMessageBoxUi::defaultUi()
{
    // The cast gives null both when there is no application object and when it is one without
    // widgets; install() then passes that null on.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    static AssertMessageBoxUi ui;
    return &ui;
}

void AssertMessageBoxUi::install()
{
    ProblemReport::setDefaultUi(defaultUi());
}

bool AssertMessageBoxUi::askToReport(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape and closing the box count as Cancel, so the answer is false.
    box.setEscapeButton(QMessageBox::Cancel);
    box.layout()->setSizeConstraint(QLayout::SetFixedSize);
    return box.exec() == QMessageBox::Ok;
}

void AssertMessageBoxUi::sendingStarted(const QString &label)
{
    // A second start without a finish in between replaces the old dialog instead of leaking it.
    delete m_progress;
    m_progress = new QProgressDialog(label, QString(), 0, 100, nullptr,
                                     Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_progress->setCancelButton(nullptr);
    // Steps go on past 100 while the request runs; the dialog must not reset or close itself.
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(false);
    m_progress->setMinimumDuration(0);
    m_progress->setFixedSize(300, 80);
    m_progress->setValue(0);
    m_progress->show();
}

void AssertMessageBoxUi::sendingStep()
{
    // The bar stops at its maximum of 100, however many steps follow.
    if (m_progress && m_progress->value() < m_progress->maximum())
        m_progress->setValue(m_progress->value() + 1);
}

void AssertMessageBoxUi::sendingFinished()
{
    if (!m_progress)
        return;
    m_progress->setValue(100);
    m_progress->hide();
    QThread::msleep(100);
    m_progress->close();
    delete m_progress;
    m_progress = nullptr;
}

void AssertMessageBoxUi::showResult(const QString &title, const QString &text)
{
    QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}
