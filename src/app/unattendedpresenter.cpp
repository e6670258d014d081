/*
 * Returns Rejected at once without running the dialog's event loop, so nothing waits for a user; a
 * message box is logged by its text, other dialogs by class name and title.
 */
#include "unattendedpresenter.h"

#include "vyrlogging.h"

#include <QDialog>
#include <QMessageBox>

int UnattendedPresenter::exec(QDialog *dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        VYR_WARNING << "not asked while the program ends:" << box->text();
    else
        VYR_WARNING << "not shown while the program ends:" << dialog->metaObject()->className()
                    << dialog->windowTitle();
    return QDialog::Rejected;
}
