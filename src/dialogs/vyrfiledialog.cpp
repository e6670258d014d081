/*
 * Sets Qt's own file dialog up for multiple selection and replaces its accept(), so the chosen
 * paths go out through filesSelected() before the dialog closes.
 */
#include "vyrfiledialog.h"

#include "vyrdialog.h"

#include <QListView>
#include <QTreeView>

VYRFileDialog::VYRFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                             const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    // First, so that the views searched for below exist.
    setOption(QFileDialog::DontUseNativeDialog, true);
    // Looked up by name because the sidebar is a list view too.
    if (QListView *list = findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (QTreeView *tree = findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFileMode(QFileDialog::ExistingFiles);
}

void VYRFileDialog::accept()
{
    const QStringList files = selectedFiles();
    // With nothing selected the dialog stays open and no signal is sent.
    if (files.isEmpty())
        return;
    emit filesSelected(files);
    // Not QFileDialog::accept(): that would open a selected folder.
    QDialog::accept();
}

void VYRFileDialog::On_UserAction()
{
    emit userAction();
}

bool VYRFileDialog::event(QEvent *e)
{
    if (isUserActivityEvent(e))
        emit userAction();
    return QFileDialog::event(e);
}
