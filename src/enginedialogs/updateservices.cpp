/*
 * Gives the update dialogs their surroundings without tying them to a main window: of() looks for
 * an UpdateServices among an object and its parents, and message() and exec() hand over to it or
 * fall back to plain Qt dialogs.
 */
#include "updateservices.h"

#include "utils.h"

#include <QDialog>
#include <QPushButton>

UpdateServices::~UpdateServices() = default;

QHash<QString, DriveInfo> UpdateServices::usbDrives() const
{
    return Utils::getUsbDrives();
}

UpdateServices *UpdateServices::of(QObject *object)
{
    // The search starts with the object itself, and the nearest match wins; a null object gives
    // nullptr.
    for (QObject *o = object; o; o = o->parent()) {
        if (auto *s = dynamic_cast<UpdateServices *>(o))
            return s;
    }
    return nullptr;
}

int UpdateServices::message(QObject *context, QMessageBox::Icon icon, const QString &title, const QString &text,
                            const QStringList &buttons)
{
    if (UpdateServices *s = of(context))
        return s->showUpdateMessage(icon, title, text, buttons);
    QMessageBox box(icon, title, text);
    QList<QAbstractButton *> added;
    for (const QString &b : buttons)
        added << box.addButton(b, QMessageBox::ActionRole);
    box.exec();
    // The result is the position in buttons: 0 for the first, -1 when none of them was clicked.
    return added.indexOf(box.clickedButton());
}

int UpdateServices::exec(QObject *context, QDialog *dialog)
{
    if (UpdateServices *s = of(context))
        return s->execUpdateDialog(dialog);
    return dialog->exec();
}
