/*
 * Opens vault files through decrypted copies in the temporary folder, and deletes and renames the
 * entries selected in the PC pane. Opening ends in a callback that arrives later, and there the
 * copy is either handed to the file watcher or removed. Dialogs and that wait let other events
 * run, a lock among them, so the code takes a lock ticket beforehand and asks it afterwards, and
 * holds vault items through guarded pointers.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

#include "appvalues.h"
#include "desktopopener.h"
#include "fileutils.h"
#include "jobplan.h"
#include "localfilesystemmodel.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilewatcher.h"
#include "vyrinputdialog.h"
#include "vyrlogging.h"
#include "vyrsearchindex.h"
#include "vyrsearchmodel.h"
#include "vyrvault.h"
#include "windowpresenter.h"
#include "windowsutils.h"

#include <QDir>
#include <QFileInfo>

// The main window: opening vault files and the PC pane's delete and rename.

void (*MainWindow::openExternally)(const QString &path, QObject *context,
                                   std::function<void(bool opened)> done) = &DesktopOpener::open;

// Builds the copy's path from tempPath, the vault's id and the file's path in the vault: with
// tempPath /tmp/t, id X and file docs/a.txt it gives /tmp/t/X/docs/a.txt. The id keeps equal paths
// in two vaults apart, and the same file gives the same path each time, which is how an earlier
// copy is found in the watcher. An empty string means the file has no vault.
QString MainWindow::editCopyPath(VYRItem *file)
{
    VYRVault *vault = nullptr;
    if (file->getVault(&vault) != 0 || !vault)
        return QString();
    return tempPath + QLatin1Char('/') + vault->getId().toString() + QLatin1Char('/') + file->getFullPath_imp();
}

void MainWindow::connectFileWatcher()
{
    if (!fileWatcher)
        return;
    // The unique connection lets this be called again for the same watcher without showing each
    // failure twice.
    connect(fileWatcher, &VYRFileWatcher::takeBackFailed, this, &MainWindow::fileWatcherFailed,
            Qt::UniqueConnection);
}

void MainWindow::fileWatcherFailed(const QString &message)
{
    // No parent window, as ever: the lock does not close it.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("FileWatcher error"), message, QMessageBox::Ok);
    presenter()->exec(&box);
}

// Anything but a file is ignored. The path is worked out once, before anything can delete the
// item, and is then used without it.
void MainWindow::openFileInEditor(VYRItem *item)
{
    auto *file = qobject_cast<VYRFile *>(item);
    if (!file)
        return;
    QPointer<VYRFile> guard(file);
    const QString copy = editCopyPath(file);
    VYR_DEBUG << copy;
    if (copy.isEmpty())
        return;
    const QString title = windowTitle();
    const QStringList ok{QCoreApplication::translate("MainWindowClass", "OK")};
    setCursor(Qt::WaitCursor);
    try {
        // A file opened a second time is still being watched, and the decryption below is about to
        // overwrite that very copy, so the watcher lets go of it first.
        if (fileWatcher && fileWatcher->contains(copy))
            fileWatcher->removeFile(copy);
        // Cuts the name off at the last slash, so /tmp/t/X/docs/a.txt creates /tmp/t/X/docs.
        FileUtils::mkpath(copy.left(copy.lastIndexOf(QLatin1Char('/'))));
        file->decrypt(copy);
        // A wrong time on the copy does not keep it from being opened, so this is only logged.
        if (FileUtils::setModificationTime(copy, file->getDateModified()) != 0)
            qDebug("failed to set modification time on file");
        if (QFileInfo::exists(copy)) {
            // The answer comes once the desktop has looked for an
            // application; the window goes on meanwhile, a lock too.
            const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
            // The callback may run after this method has returned, so it holds its own copies of
            // the path, title and ticket. The ticket is taken before the call, so a lock at any
            // moment until the answer is noticed.
            openExternally(copy, this, [this, guard, copy, title, ticket](bool opened) {
                // The lock wiped the copies it watched; this one it did not know.
                if (ticket.locked()) {
                    FileUtils::remove(copy, true);
                    return;
                }
                if (opened && guard) {
                    if (fileWatcher)
                        fileWatcher->addFile(copy, guard);
                    return;
                }
                // An item deleted meanwhile leaves no plain copy behind.
                FileUtils::remove(copy, false);
                // Two cases get here: nothing opened the copy, or the item is gone. Only the first
                // is worth a message.
                if (!opened)
                    noEditorFound(title);
            });
        }
    } catch (const VYRException &e) {
        setCursor(Qt::ArrowCursor);
        // A copy still on disk after the failure is taken to be in use by another program. With no
        // copy there, the stored file itself is taken to be damaged, and deleting it is offered.
        if (QFileInfo::exists(copy)) {
            showMessage(QMessageBox::Information, title,
                        tr("This file is already open or being used. The error is: %1").arg(QString::fromUtf8(e.what())),
                        ok);
        } else if (guard) {
            const QString text = QStringLiteral("The file [%1] is invalid and cannot be opened or decrypted.")
                                     .arg(guard->getName())
                + QStringLiteral(" The file may be corrupt or has been tampered with.")
                + QStringLiteral("\nDo you want to delete it from your vault?");
            const int a = showMessage(QMessageBox::Question, title, text,
                                      {QCoreApplication::translate("MainWindowClass", " Yes "),
                                       QCoreApplication::translate("MainWindowClass", " No ")});
            // The item is asked for again: the question let the lock run.
            if (a == 0 && guard && !isLocked()) {
                VYRItemContainer *parent = guard->getParent();
                if (parent) {
                    // Removing the item may clear the guard, so the steps after it use only the
                    // parent.
                    parent->removeItem(guard->getName());
                    saveAndRescanVault(parent);
                    updateView(parent);
                    rerunSearch();
                }
            }
        }
    }
    setCursor(Qt::ArrowCursor);
}

void MainWindow::noEditorFound(const QString &title)
{
    showMessage(QMessageBox::Information, title,
                tr("The application can not open it because it can not find any editors for this type of file."),
                {QCoreApplication::translate("MainWindowClass", "OK")});
}

QStringList MainWindow::selectedLocalPaths()
{
    QStringList paths;
    if (!ui->fsTreeView->selectionModel())
        return paths;
    // The selection holds one index per column of a selected row, so only column 0 is taken to
    // list each entry once. Plain paths are returned because indexes could go stale while files
    // are being deleted.
    for (const QModelIndex &i : ui->fsTreeView->selectionModel()->selectedIndexes())
        if (i.column() == 0)
            paths << localFileModel->fileInfo(i).absoluteFilePath();
    return paths;
}

void MainWindow::on_actionLocalDeleteItem_triggered()
{
    // Read before the question, so what is deleted is what was selected when the user asked for
    // it.
    const QStringList paths = selectedLocalPaths();
    if (showStandardMessage(QMessageBox::Question, windowTitle(), tr("Do you really want to delete the selected item(s)?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    VYRSearchModel *results = VYRSearchModel::instance(this);
    // The results stay empty while the files are removed and are filled again afterwards from the
    // text in the search box.
    results->setResults({});
    for (const QString &p : paths)
        FileUtils::removeDelayed(p, false);
    results->setResults(VYRSearchIndex::instance()->search(ui->qSearchLed->text()));
}

void MainWindow::on_actionLocalRenameItem_triggered()
{
    if (!ui->fsTreeView->selectionModel())
        return;
    const QString title = productTitle();
    const QStringList ok{QCoreApplication::translate("MainWindowClass", "OK")};
    // No real row is -1, so the first entry is not skipped.
    int lastRow = -1;
    // The loop works on this copy, since a rename can change the selection underneath it.
    const QModelIndexList selected = ui->fsTreeView->selectionModel()->selectedIndexes();
    const LockGeneration::Ticket ticket = lockGeneration().ticket();
    for (const QModelIndex &i : selected) {
        if (i.column() != 0 || i.row() == lastRow)
            continue;
        lastRow = i.row();
        const QFileInfo entry = localFileModel->fileInfo(i);
        // The trailing spaces widen the prompt and with it the dialog.
        VYRInputDialog dialog(this, title, tr("Please enter a new name:") + QString(40, QLatin1Char(' ')), 0);
        dialog.setTextValue(FileUtils::getFileName(entry.absoluteFilePath()));
        // closed by the lock like the window's other questions; the lock ends the renames
        const int answer = execDialog(&dialog);
        // A lock ends the whole run, whereas Cancel below skips just this entry and goes on to the
        // next.
        if (ticket.locked())
            return;
        if (answer != QDialog::Accepted)
            continue;
        const QString newName = dialog.textValue();
        const QString folder = entry.absolutePath();
        // Accepting the old name unchanged ends here as well: a.txt is found to exist, the message
        // appears and the next entry follows.
        if (QFileInfo::exists(folder + QLatin1Char('/') + newName)) {
            showMessage(QMessageBox::Information, title,
                        tr("An item with the name you specified already exists. Please try again."), ok);
            continue;
        }
        // The name is tested first, and a failed test keeps rename from being called at all. A
        // refused name and a failed rename share one message, and the loop goes on after either.
        if (!JobPlan::isSingleEntryName(newName)
            || !QDir().rename(entry.absoluteFilePath(), folder + QLatin1Char('/') + newName))
            showMessage(QMessageBox::Information, title, tr("The application can not rename a file"), ok);
    }
}
