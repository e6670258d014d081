/*
 * Runs the idle time-out and puts the window into its locked state. The timer and the lock command
 * both end in lock(), which shows page 0; startTimeOut() arms the timer only on page 1.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

#include <QCoreApplication>
#include <QTimer>

// The main window: idle time-out, lock, exit.

void MainWindow::startTimeOut()
{
    // Starting a running timer begins its interval again, so each call grants the full idle time.
    if (idleTimer && ui->centralStackedWidget->currentIndex() == 1 && idleTimer->interval() > 0)
        idleTimer->start();
}

void MainWindow::stopTimeOut()
{
    if (idleTimer)
        idleTimer->stop();
}

void MainWindow::timeout_timer()
{
    if (idleTimer && idleTimer->interval() != 0)
        lock();
}

void MainWindow::on_actionLock_triggered()
{
    lock();
}

void MainWindow::on_actionExit_triggered()
{
    close();
    QCoreApplication::exit(0);
}

void MainWindow::lock()
{
    m_lockGeneration.advance();
    emit appLocked();
    ui->centralStackedWidget->setCurrentIndex(0);
    loggedIn = false;
}

void MainWindow::unloadVaultsIfLocked()
{
}

void MainWindow::saveAndRescanVault(VYRItemContainer *container)
{
}
