#include "mainwindow.h"

// The main window: drive changes.
// Placeholders until this concern's own code lands.

int MainWindow::refresh_vaults()
{
    return 0;
}

bool MainWindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    return QMainWindow::nativeEvent(eventType, message, result);
}
