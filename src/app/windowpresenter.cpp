/*
 * Builds the file, folder and text dialogs on the stack, lets the idle lock close them and turns
 * the outcome into a plain value. The four questions run their dialog through the virtual exec(),
 * so an override of that one method answers them as well as the boxes passed to it directly.
 */
#include "windowpresenter.h"

#include "mainwindowservices.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>

WindowPresenter::~WindowPresenter() = default;

int WindowPresenter::exec(QDialog *dialog)
{
    return dialog->exec();
}

namespace {
// The lock closes the question like every other box of the window.
void closeOnLock(QWidget *parent, QDialog *dialog)
{
    // A window without services or without an idle lock leaves the dialog unconnected. reject()
    // makes exec() return Rejected, so a lock takes the same path as a cancel and the caller gets
    // the empty result.
    MainWindowServices *services = MainWindowServices::of(parent);
    if (QObject *lock = services ? services->idleLock() : nullptr)
        QObject::connect(lock, SIGNAL(appLocked()), dialog, SLOT(reject()));
}
} // namespace

QStringList WindowPresenter::openFileNames(QWidget *parent, const QString &caption,
                                           const QString &directory, const QString &filter)
{
    QFileDialog dialog(parent, caption, directory, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    closeOnLock(parent, &dialog);
    return exec(&dialog) == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString WindowPresenter::saveFileName(QWidget *parent, const QString &caption,
                                      const QString &directory, const QString &filter)
{
    QFileDialog dialog(parent, caption, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    closeOnLock(parent, &dialog);
    // Even an accepted dialog is checked for an empty list, as constFirst() must not be called on
    // one.
    if (exec(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString WindowPresenter::existingDirectory(QWidget *parent, const QString &caption,
                                           const QString &directory)
{
    QFileDialog dialog(parent, caption, directory);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    closeOnLock(parent, &dialog);
    if (exec(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString WindowPresenter::text(QWidget *parent, const QString &title, const QString &label,
                              const QString &value, bool *ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(value);
    closeOnLock(parent, &dialog);
    const bool accepted = exec(&dialog) == QDialog::Accepted;
    // ok may be null, but then an accepted empty text looks the same as a cancel.
    if (ok)
        *ok = accepted;
    return accepted ? dialog.textValue() : QString();
}
