/*
 * Gives the start-up steps fixed results: init returns 0, createPassword and registerStick return
 * false without reading a password, and the other steps leave settings, translator and vault as
 * they are.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

// The main window: start-up, settings, translations, the drive's first vault.

int MainWindow::init()
{
    return 0;
}

void MainWindow::installTranslator(const QString &fileName)
{
}

void MainWindow::setLanguage()
{
}

void MainWindow::setTempPath()
{
}

void MainWindow::readSettings()
{
}

void MainWindow::writeSettings()
{
}

void MainWindow::connectVault()
{
}

bool MainWindow::createPassword()
{
    return false;
}

bool MainWindow::registerStick(const QString &password)
{
    return false;
}

void MainWindow::loadVault()
{
}
