#include "mainwindow.h"

#include "mainwindowform.h"

// The main window: password change and the reminder.

void MainWindow::on_actionChange_Password_triggered()
{
}

void MainWindow::actionPasswordExpired_triggered()
{
}
