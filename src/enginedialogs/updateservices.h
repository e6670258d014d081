#ifndef UPDATESERVICES_H
#define UPDATESERVICES_H

#include "driveinfo.h"

#include <QHash>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QObject;

// What the update dialogs and the new-drive wizard use of the main window.
// The main window implements it and is found behind a dialog's parent with
// of(); without one, plain modal boxes are shown.
class UpdateServices
{
public:
    virtual ~UpdateServices();

    // A modal box with buttons labelled by the list; the 0-based position of
    // the clicked button, -1 when the box closed without a click.
    virtual int showUpdateMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                  const QStringList &buttons) = 0;
    // Runs a dialog modally; what exec() returns.
    virtual int execUpdateDialog(QDialog *dialog) = 0;
    // The current language code ("en_US"), sent with the update request.
    virtual QString updateLanguage() const = 0;
    // The running program's settings folder, where its vault list lives.
    virtual QString programSettingsFolder() const = 0;
    // The attached USB disks by serial.
    virtual QHash<QString, DriveInfo> usbDrives() const;

    // The services behind an object or one of its parents, or null.
    static UpdateServices *of(QObject *object);
    // The box through the services behind `context`, or a plain one.
    static int message(QObject *context, QMessageBox::Icon icon, const QString &title, const QString &text,
                       const QStringList &buttons);
    static int exec(QObject *context, QDialog *dialog);
};

#endif // UPDATESERVICES_H
