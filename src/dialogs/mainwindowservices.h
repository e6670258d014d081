#ifndef VYR_MAINWINDOWSERVICES_H
#define VYR_MAINWINDOWSERVICES_H

#include <QMessageBox>
#include <QString>

class QObject;

// What the dialogs and the sync and backup code use of the main window
// beyond its window title. The main window implements it
// (class MainWindow : public QMainWindow, public MainWindowServices) and is
// found behind a dialog's parent with of(). Program-wide values live in
// programvalues.h and, for passwordKey, vyrciphers.h.
class MainWindowServices
{
public:
    virtual ~MainWindowServices();

    // The main window's message box, run modally and closed by the lock;
    // returns the standard button clicked (QMessageBox::StandardButton).
    virtual int showStandardMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) = 0;

    // The object with the signal appLocked(), emitted when the program
    // locks, and the slot startTimeOut(), which restarts the idle timer:
    // the implementing object itself when it is a QObject.
    virtual QObject *idleLock();

    // The services behind an object (a dialog's parent), or null.
    static MainWindowServices *of(QObject *object);

    // Ties a dialog or message box to the idle lock as the main window does
    // for those it opens: its userAction() restarts the idle timer and
    // appLocked() rejects it. false when a connection could not be made.
    static bool tieToIdleLock(MainWindowServices *services, QObject *dialog);
};

#endif // VYR_MAINWINDOWSERVICES_H
