#ifndef MAINWINDOWSERVICES_H
#define MAINWINDOWSERVICES_H

#include <QMessageBox>
#include <QString>

// What the backup and property dialogs ask of the main window. The main
// window implements it; a dialog whose parent is none asks with a plain
// message box.
class MainWindowServices
{
public:
    virtual ~MainWindowServices() = default;
    // The main window's standard message box; returns the button clicked.
    virtual int showStandardMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) = 0;
};

#endif // MAINWINDOWSERVICES_H
