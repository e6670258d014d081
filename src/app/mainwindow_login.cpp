/*
 * Sends a click on the login button to the handler for Return in the password field, and keeps the
 * button disabled while that field is empty.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

// The main window: login page and vault unlock.

void MainWindow::on_btnLogin_clicked()
{
    on_ledPassword_returnPressed();
}

void MainWindow::on_ledPassword_returnPressed()
{
}

void MainWindow::on_ledPassword_textChanged(QString text)
{
    // The text is not trimmed, so spaces alone enable the button.
    ui->btnLogin->setEnabled(!text.isEmpty());
}

void MainWindow::on_btnVirKeyBoard_clicked()
{
}

void MainWindow::on_cboLanguage_currentIndexChanged(int index)
{
}

void MainWindow::showPasswordHint()
{
}

int MainWindow::doUnlock(const QString &password)
{
    return 1;
}

void MainWindow::connectVaultSignals(VYRVault *vault)
{
}
