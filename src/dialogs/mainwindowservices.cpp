/*
 * Finds the main window's services from a plain object pointer by a run-time cast, and ties
 * dialogs to the idle lock by signal and slot names, which are checked only on connecting.
 */
#include "mainwindowservices.h"

#include <QObject>

MainWindowServices::~MainWindowServices() = default;

QObject *MainWindowServices::idleLock()
{
    // Null when the implementing class is not a QObject.
    return dynamic_cast<QObject *>(this);
}

MainWindowServices *MainWindowServices::of(QObject *object)
{
    return dynamic_cast<MainWindowServices *>(object);
}

bool MainWindowServices::tieToIdleLock(MainWindowServices *services, QObject *dialog)
{
    QObject *lock = services ? services->idleLock() : nullptr;
    if (!lock || !dialog)
        return false;
    const bool activity = QObject::connect(dialog, SIGNAL(userAction()), lock, SLOT(startTimeOut()));
    const bool locked = QObject::connect(lock, SIGNAL(appLocked()), dialog, SLOT(reject()));
    return activity && locked;
}
