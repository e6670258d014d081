#ifndef MAINWINDOWFORM_H
#define MAINWINDOWFORM_H

#include "ui_mainwindow.h"

// The main window's form with the members that the window builds in code
// right after setupUi (tool-bar widgets, the status line's labels).
class MainWindowForm : public Ui_MainWindowClass
{
public:
    QAction *toolBarSpacerAction = nullptr;
    QLabel *lblToolBarLogo = nullptr;
    QLabel *lblStatusIcon = nullptr;
    QLabel *lblStatusText = nullptr;
};

#endif // MAINWINDOWFORM_H
