/*
 * Carries out the user's commands on vault items, from picking files or a name up to the changed
 * tree being saved and shown. Questions come before changes, and since a lock can come or an item
 * can go while a box is open, the commands hold a lock ticket and QPointers and test them again
 * afterwards. A change then takes the same road: alter the tree, stamp the dates,
 * saveAndRescanVault, updateView, syncDirView and, where names or places changed, rerunSearch.
 * stopTimeOut at the start of a command is paired with startTimeOut on the ways out that do not go
 * through runCommand.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

#include "confirmfiledeletedialog.h"
#include "eventslicer.h"
#include "fileutils.h"
#include "jobplan.h"
#include "lockonlyinput.h"
#include "localfilesystemmodel.h"
#include "programvalues.h"
#include "vaultfiles.h"
#include "vyrassert.h"
#include "vyrbrowsefolderdialog.h"
#include "vyrexception.h"
#include "vyrfiledialog.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrinputdialog.h"
#include "vyrlogging.h"
#include "vyrsearchindex.h"
#include "vyrsearchmodel.h"
#include "vyrsettings.h"
#include "vyrvault.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileSystemModel>
#include <QMimeData>
#include <QProgressDialog>
#include <QThread>

#include <cstdlib>

// The main window: item commands (add, extract, new folder, rename) and
// delete, remove folder and move.

namespace {
// Modified now on the item and every ancestor up to the root.
void stampModified(VYRItem *item)
{
    // The time is read once, so the item and its ancestors carry exactly the same date. The walk
    // ends at the item without a parent, and a null item changes nothing.
    const QDateTime now = QDateTime::currentDateTime();
    for (VYRItem *i = item; i; i = i->getParent())
        i->setDateModified(now);
}
} // namespace

// Callers use the result without a null test. That holds because a null item, or one that is no
// container, ends the program here instead of returning: qobject_cast gives null for both.
VYRItemContainer *MainWindow::requireContainer(VYRItem *item, const char *function)
{
    auto *c = qobject_cast<VYRItemContainer *>(item);
    if (!c) {
        assertFailed("mainwindow_shared", __LINE__, function, "container");
        std::exit(0);
    }
    return c;
}

// Rename, delete and folder removal call this before they touch the tree, so that a later paste
// does not work from items that were renamed or are gone.
void MainWindow::flushClipboard()
{
    VYR_DEBUG << "flush clipboard";
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    // Only the program's own items: the user's other clipboard stays.
    if (data && data->hasFormat(QStringLiteral("application/x-vyritem")))
        clipboard->clear();
}

// An empty result means cancelled as well as nothing but blanks typed, and callers stop on both.
// Blanks at the ends are cut: " Letters " comes back as "Letters".
QString MainWindow::askName(const QString &label, const QString &value)
{
    VYRInputDialog dialog(this, windowTitle(), label, 0);
    // Typing or choosing in the dialog counts as activity: each of these signals starts the
    // time-out afresh.
    connect(&dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
    connect(&dialog, &QInputDialog::textValueChanged, this, &MainWindow::startTimeOut);
    connect(&dialog, &QInputDialog::textValueSelected, this, &MainWindow::startTimeOut);
    dialog.setTextValue(value);
    // The callers stopped the time-out, so it has to run again before the dialog blocks; otherwise
    // a dialog left open would never lead to an idle lock.
    startTimeOut();
    if (execDialog(&dialog) != QDialog::Accepted)
        return QString();
    return dialog.textValue().trimmed();
}

// To be called before the dialog is executed: browsing folders, picking entries or changing the
// filter then starts the time-out afresh, as typing does in askName.
void MainWindow::tieFileDialog(VYRFileDialog *dialog)
{
    connect(dialog, &QFileDialog::currentChanged, this, &MainWindow::startTimeOut);
    connect(dialog, &QFileDialog::directoryEntered, this, &MainWindow::startTimeOut);
    connect(dialog, &QFileDialog::filterSelected, this, &MainWindow::startTimeOut);
    connect(dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
}

void MainWindow::on_actionAdd_Files_triggered()
{
    stopTimeOut();
    VYRItemContainer *container = requireContainer(currentContainer(), "MainWindow::on_actionAdd_Files_triggered");
    runCommand(
        [this, container] {
            // What the later steps need is copied out under the lock. The file dialog can then
            // stay open without holding it, and the encryption gets a path rather than a pointer
            // that might have gone by then.
            QString containerPath;
            bool canAdd = false;
            {
                // The lock ends with this block, before a box or dialog opens. The second argument
                // is false where the tree is only read and true where a folder is added.
                VYRItemTryLocker lock(container, false);
                VYRVault *vault = nullptr;
                if (container->getVault(&vault) != 0 || !vault) {
                    VYR_ERROR << "getVault failed";
                    return;
                }
                currentCipherId = vault->getCipherId();
                canAdd = container->canAddFile();
                containerPath = container->getPath();
            }
            if (!canAdd) {
                showMessage(QMessageBox::Warning, windowTitle(), tr("Cannot add files here."), {QCoreApplication::translate("MainWindowClass", "OK")});
                return;
            }
            VYRFileDialog dialog(this, tr(" - Select Files to Encrypt"), QString(), QString());
            dialog.setWindowTitle(tr(" - Select Files to Encrypt"));
            dialog.setFileMode(QFileDialog::ExistingFiles);
            dialog.setLabelText(QFileDialog::Accept, tr("Encrypt"));
            // Qt's own dialog is used, so the Encrypt label and the signals tied below do not
            // depend on what the desktop's dialog supports.
            dialog.setOption(QFileDialog::DontUseNativeDialog, true);
            tieFileDialog(&dialog);
            if (execDialog(&dialog) != QDialog::Accepted)
                return;
            startTimeOut();
            const QStringList files = dialog.selectedFiles();
            if (files.isEmpty())
                return;
            encryptItems(containerPath, files);
            // The folder is refreshed whatever encryptItems returned, so that files stored before
            // a job ended early show up too.
            updateFolder(containerPath);
            syncDirView();
        },
        LongOperation);
}

void MainWindow::on_actionDecrypt_File_triggered()
{
    stopTimeOut();
    VYRFileDialog dialog(this, tr("Please choose a folder to extract the file(s) to:"), QStringLiteral("/"), QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    tieFileDialog(&dialog);
    // Stays empty when the dialog is cancelled or gives no selection, and the test below treats
    // both as nothing to do.
    QString folder;
    if (execDialog(&dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        folder = dialog.selectedFiles().constFirst();
    if (folder.isEmpty()) {
        startTimeOut();
        return;
    }
    // The selection is read inside the command, after the folder dialog has closed, so no item
    // pointers are kept while that dialog is open.
    runCommand([this, folder] { decryptItems(selectedItems(), folder); }, LongOperation);
}

void MainWindow::on_actionNew_Folder_triggered()
{
    stopTimeOut();
    // The active model decides where the folder goes: with the local file model it is made on disk
    // by newLocalFolder, otherwise in the vault container shown.
    if (activeModel && activeModel->objectName() == QLatin1String("LocalFileSystemModel")) {
        newLocalFolder();
        return;
    }
    VYRItemContainer *container = requireContainer(currentContainer(), "MainWindow::on_actionNew_Folder_triggered");
    // The container can be destroyed while the name dialog runs; the guard turns null then, where
    // the plain pointer would dangle.
    QPointer<VYRItemContainer> guard(container);
    if (!container->canAddFolder()) {
        showPlainBox(QMessageBox::Warning, windowTitle(), tr("You cannot create a folder here."));
        startTimeOut();
        return;
    }
    runCommand([this, guard] {
        // The name comes first: a lock held across the dialog would stall
        // saves, and an idle lock could unload the vault inside it.
        const LockGeneration::Ticket ticket = lockGeneration().ticket();
        const QString name =
            askName(tr("Please enter a name for your new folder:") + QString(20, QLatin1Char(' ')));
        // Three ways for the command to have lost its ground while the dialog was open: no name, a
        // lock since the ticket was taken, or a container that is gone.
        if (name.isEmpty() || ticket.locked() || !guard)
            return;
        VYRItemContainer *container = guard;
        if (!FileUtils::isValidFileName(name)) {
            showPlainBox(QMessageBox::Information, windowTitle(),
                         tr("The folder %1 contains characters that are not allowed on all platforms.").arg(name));
            return;
        }
        bool exists = false;
        {
            // Held for the look-up only. The result is kept in a flag so that the message about a
            // taken name is shown with the lock released.
            VYRItemTryLocker lock(container, false);
            exists = container->childByName(name) != nullptr;
        }
        if (exists) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("A folder with the name you specified already exists. Specify a different folder name "
                           "and try again."),
                        {QCoreApplication::translate("MainWindowClass", "OK")});
            return;
        }
        {
            // The right to add is asked again under this lock, since the first answer dates from
            // before the dialog.
            VYRItemTryLocker lock(container, true);
            if (!container->canAddFolder())
                return;
            container->addFolder(name);
            const QString path = container->getPath();
            // A path already in the history is not added twice and leaves the index alone. With
            // two entries, a new path makes three and sets historyIndex to 3.
            if (!history.contains(path)) {
                history.append(path);
                historyIndex = history.size();
            }
            // The new folder is looked up by name to get its dates. Stamping starts at the folder
            // itself, so its parents up to the root count as modified too.
            if (VYRItem *folder = container->childByName(name)) {
                folder->setDateCreated(QDateTime::currentDateTime());
                stampModified(folder);
            }
        }
        // Stands outside the block above on purpose: the item lock has to be released before the
        // save starts.
        saveAndRescanVault(container);
        updateView(container);
        syncDirView();
    });
}

void MainWindow::newLocalFolder()
{
    const QString name = askName(tr("Please enter a name for your new folder:") + QString(20, QLatin1Char(' ')));
    if (!name.isEmpty()) {
        // With no current row in the tree the index is invalid and the path empty; the folder is
        // then made in the root the file list shows.
        const QString parent = localDirModel->filePath(ui->fsDirView->currentIndex());
        QDir dir(parent.isEmpty() ? localFileModel->getRootPath() : parent);
        // The name test comes first, so mkdir is not tried with a name that is not a single entry.
        // A refused name and a failed mkdir give the same message.
        if (JobPlan::isSingleEntryName(name) && dir.mkdir(name))
            localFileModel->setRootPath(localFileModel->getRootPath());
        else
            showMessage(QMessageBox::Warning, windowTitle(), tr("Failed to create the '%1' directory").arg(name),
                        {QCoreApplication::translate("MainWindowClass", "OK")});
    }
    startTimeOut();
}

void MainWindow::on_actionRenameItem_triggered()
{
    stopTimeOut();
    QPointer<VYRItem> item(currentItem());
    if (!item) {
        startTimeOut();
        return;
    }
    runCommand([this, item] {
        const LockGeneration::Ticket ticket = lockGeneration().ticket();
        // Kept from before the change: it fills the dialog, is compared with the new name, and is
        // what renameItem and renameVaultItem find the item by.
        const QString oldName = item->getName();
        const QString newName =
            askName(tr("Please enter a new name:") + QString(40, QLatin1Char(' ')), oldName);
        if (newName.isEmpty() || ticket.locked() || !item)
            return;
        const int type = item->getType();
        if (!FileUtils::isValidFileName(newName)) {
            showPlainBox(QMessageBox::Information, windowTitle(),
                         (type == VYRItemType::File
                              ? tr("The filename %1 contains characters that are not allowed on all platforms.")
                              : tr("The folder %1 contains characters that are not allowed on all platforms."))
                             .arg(newName));
            return;
        }
        // Only files are asked about; a folder or vault may change what follows its last dot
        // without a question. This box can also outlast a lock or the item, hence the second test
        // of both.
        if (type == VYRItemType::File && JobPlan::extensionChanged(oldName, newName)) {
            if (showStandardMessage(QMessageBox::Question, windowTitle(),
                                    tr("The file name extension is going to be changed. Do you really want to "
                                       "rename it?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                    != QMessageBox::Yes
                || ticket.locked() || !item)
                return;
        }
        // Looked up only after the last question, so the pointer is not carried across an open box
        // in which a lock could unload the vault.
        VYRVault *vault = nullptr;
        if (item->getVault(&vault) != 0 || !vault) {
            VYR_ERROR << "getVault failed";
            return;
        }
        flushClipboard();
        VYRItemContainer *parent = item->getParent();
        if (!parent)
            return;
        // A change of case alone skips the look-up: from "Notes.txt" to "notes.txt" the match
        // could be the item itself. From "Notes.txt" to "Plan.txt" the parent is searched, and a
        // match refuses the name.
        if (newName.compare(oldName, Qt::CaseInsensitive) != 0 && parent->childByName(newName)) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("An item with the name you specified already exists. Please try again."), {QCoreApplication::translate("MainWindowClass", "OK")});
            return;
        }
        parent->renameItem(oldName, newName);
        // A vault's name is also kept outside its parent's child list, so its version data and the
        // file system's vault entry have to follow the rename.
        if (type == VYRItemType::Vault) {
            vault->saveVaultVersion();
            VYRFileSystem::instance()->renameVaultItem(oldName, newName);
        }
        stampModified(item);
        saveAndRescanVault(parent);
        updateView(parent);
        syncDirView();
        // Search results may still list the item under its old name.
        rerunSearch();
    });
}

// ---- delete, remove folder, move ----

void MainWindow::on_actionDeleteItem_triggered()
{
    // Works in two passes. The first asks, deletes the files of confirmed vaults and notes parent
    // and name of what is to go; the second takes the noted items out of their parents. The index,
    // the save and the views follow once, after both.
    stopTimeOut();
    QList<QPointer<VYRItem>> items;
    for (VYRItem *i : selectedItems())
        items << QPointer<VYRItem>(i);
    if (items.isEmpty()) {
        startTimeOut();
        setCursor(Qt::ArrowCursor);
        return;
    }
    setCursor(Qt::WaitCursor);
    repaint();
    flushClipboard();
    const LockGeneration::Ticket ticket = lockGeneration().ticket();
    QList<QPair<QPointer<VYRItemContainer>, QString>> pending;
    bool deleted = false;
    bool asked = false;
    QPointer<VYRItemContainer> lastParent;
    // Thousands of items: the window goes on painting meanwhile (the input
    // waits: nothing else may act on the items half way).
    EventSlicer slicer(QEventLoop::ExcludeUserInputEvents);
    try {
        for (const QPointer<VYRItem> &item : qAsConst(items)) {
            if (slicer.due())
                slicer.run();
            if (ticket.locked())
                break;
            if (!item)
                continue;
            VYRItemContainer *parent = item->getParent();
            if (!parent)
                continue;
            lastParent = parent;
            auto *vault = qobject_cast<VYRVault *>(item.data());
            if (parent == VYRFileSystem::instance() && vault) {
                // Each vault has its own question, and No passes over that vault alone. A vault
                // whose exists() is false is dropped without asking.
                if (vault->exists()
                    && showStandardMessage(QMessageBox::Question, windowTitle(),
                                           tr("You have choosen to delete the vault titled [%1]. All files within "
                                              "this vault will also be deleted. Do you wish to continue?")
                                               .arg(vault->getName()),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                           != QMessageBox::Yes)
                    continue;
            } else if (!asked) {
                // Asked once, at the first item that is not a vault.
                asked = true;
                // One answer covers the remaining items that are not vaults. No ends the whole
                // command here, before the second pass has removed anything.
                if (showStandardMessage(QMessageBox::Question, windowTitle(),
                                        tr("Do you really want to delete the selected item(s)?"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                    != QMessageBox::Yes) {
                    setCursor(Qt::ArrowCursor);
                    startTimeOut();
                    return;
                }
            }
            // The question boxes above run events, so a lock may have come or the item gone since
            // the tests at the top of the loop.
            if (ticket.locked() || !item)
                break;
            // The name is noted rather than the pointer, because the second pass removes by name
            // and a vault's item may not outlive the steps below.
            pending.append({QPointer<VYRItemContainer>(parent), item->getName()});
            deleted = true;
            if (vault) {
                // The folder is read first, as it is still needed after the vault is unloaded and
                // its entry removed. The files go last, when the loaded vault no longer uses them.
                const QString folder = vault->getPhysicalPath();
                vault->unload();
                VYRFileSystem::instance()->removeVaultItem(vault->getName());
                if (!VaultFiles::removeVault(folder))
                    VYR_ERROR << "some files of the vault stayed in" << folder;
            }
            // Stamps the parent and what lies above it; the item itself is about to go.
            stampModified(parent);
        }
    } catch (const VYRException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), {QCoreApplication::translate("MainWindowClass", "OK")});
    }
    try {
        for (const auto &p : qAsConst(pending)) {
            if (slicer.due())
                slicer.run();
            if (ticket.locked())
                break;
            // A parent may have gone with an item removed earlier in this pass; its guard is null
            // then and nothing is left to do for the entry.
            if (p.first)
                p.first->removeItem(p.second);
        }
        slicer.run();
        if (deleted && lastParent && !ticket.locked()) {
            // The index is rebuilt once for the whole selection, not per item. The current search
            // text is then run against it, so that the result list lets go of the deleted items.
            VYRSearchIndex *index = VYRSearchIndex::instance();
            index->clear();
            index->rebuildSearchIndex();
            VYRSearchModel::instance(this)->setResults(index->search(ui->qSearchLed->text()));
            saveAndRescanVault(lastParent);
            updateView(lastParent);
            syncDirView();
            rerunSearch();
        }
    } catch (const VYRException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), {QCoreApplication::translate("MainWindowClass", "OK")});
    }
    // Reached after an exception as well, since both passes catch theirs; the wait cursor would
    // otherwise stay and the time-out remain stopped.
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

void MainWindow::on_actionRemove_Folder_triggered()
{
    if (showStandardMessage(QMessageBox::Question, windowTitle(), tr("Do you really want to remove the selected folder?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        startTimeOut();
        return;
    }
    // The folder is the current row of the vault view, not the selection. A view without a
    // selection model gives no item, and the command ends quietly.
    QAbstractItemView *view = currentVaultView();
    VYRItem *item = view->selectionModel() ? VYRFileSystemTreeModel::itemFromIndex(view->selectionModel()->currentIndex())
                                           : nullptr;
    if (!item) {
        startTimeOut();
        return;
    }
    flushClipboard();
    runCommand([this, item] {
        if (item->getType() != VYRItemType::Folder) {
            showMessage(QMessageBox::Warning, windowTitle(), tr("The selected item is not a folder."), {QCoreApplication::translate("MainWindowClass", "OK")});
            return;
        }
        // From its own parent: with search results shown, the shown
        // container is another folder.
        VYRItemContainer *parent = item->getParent();
        if (!parent)
            return;
        // Removal goes by name through the parent, which is also the container saved and shown
        // afterwards.
        parent->removeItem(item->getName());
        saveAndRescanVault(parent);
        updateView(parent);
        syncDirView();
        rerunSearch();
    });
}

void MainWindow::on_actionMoveItem_triggered()
{
    stopTimeOut();
    try {
        VYRBrowseFolderDialog dialog(this);
        dialog.setWindowTitle(windowTitle());
        VYRItemContainer *container = requireContainer(currentContainer(), "MainWindow::on_actionMoveItem_triggered");
        VYRVault *vault = nullptr;
        if (container->getVault(&vault) != 0 || !vault) {
            VYR_ERROR << "getVault failed";
            startTimeOut();
            return;
        }
        // The dialog gets the vault that holds the shown container, not the whole file system, as
        // the place to choose a target from.
        dialog.setContainer(vault);
        const LockGeneration::Ticket ticket = lockGeneration().ticket();
        startTimeOut();
        if (execDialog(&dialog) != QDialog::Accepted || ticket.locked()) {
            startTimeOut();
            return;
        }
        const QString targetPath = dialog.selectedPath();
        // The dialog returns a path, so the target is looked up in the tree as it is now. A path
        // that leads nowhere or to something other than a container ends the command without a
        // message.
        QPointer<VYRItemContainer> target(
            qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(targetPath)));
        if (!target) {
            startTimeOut();
            return;
        }
        QList<QPointer<VYRItem>> items;
        // Read after the dialog has closed, and guarded because moveItems runs events between the
        // items.
        for (VYRItem *i : selectedItems())
            items << i;
        moveItems(items, target);
    } catch (const VYRException &e) {
        showPlainBox(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()));
    }
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

// The target must be there on entry, as its path is read before the first test. Later it may go
// away, as may the items: both are tested again after events have run.
void MainWindow::moveItems(const QList<QPointer<VYRItem>> &items, QPointer<VYRItemContainer> target)
{
    const LockGeneration::Ticket ticket = lockGeneration().ticket();
    setCursor(Qt::WaitCursor);
    QProgressDialog progress(QCoreApplication::translate("MainWindowClass", "Moving Item..."), QCoreApplication::translate("MainWindowClass", "Cancel"), 0, items.size(), this);
    // Not modal, as the long jobs' dialogs: the Lock stays at hand and stops
    // the move at its next item; the rest of the window waits for the move.
    progress.setWindowModality(Qt::NonModal);
    progress.setFixedSize(400, 100);
    progress.show();
    const LockOnlyInput lockOnly(this, ui->main_ToolBar->widgetForAction(ui->actionLock));
    const QString targetPath = target->getFullPath();
    bool replaceAll = false;
    // Written once at the end: a save of the folders after every item made a
    // move of thousands of files take many minutes.
    QList<QPointer<VYRItemContainer>> oldParents;
    EventSlicer slicer;
    for (int i = 0; i < items.size(); ++i) {
        // The first round draws the dialog before any work is done; after that the bar moves only
        // when a slice is due, so thousands of small moves are not slowed by painting.
        if (i == 0 || slicer.due()) {
            progress.setValue(i);
            slicer.run();
        }
        // Locked, or the target went away meanwhile: nothing more is moved.
        if (ticket.locked() || !target || progress.wasCanceled())
            break;
        // Deleted meanwhile (the events ran): left out.
        VYRItem *item = items.at(i);
        if (!item)
            continue;
        QPointer<VYRItemContainer> oldParent(item->getParent());
        const QString itemPath = item->getFullPath();
        // An item that skipsMove turns down is passed over without a message and the loop goes on.
        if (JobPlan::skipsMove(itemPath, targetPath))
            continue;
        const int type = item->getType();
        if ((type == VYRItemType::Folder && !target->canAddFolder())
            || (type == VYRItemType::File && !target->canAddFile())) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        QStringLiteral("%1 '%2' to '%3'!").arg(QCoreApplication::translate("MainWindowClass", "can not move"), itemPath, targetPath),
                        {QCoreApplication::translate("MainWindowClass", "OK")});
            continue;
        }
        bool move = true;
        // Yes holds for the rest of the move, No for this item only. With clashes at items 2, 5
        // and 9, No at 2 leaves it where it is, Yes at 5 replaces, and 9 is replaced without a
        // question.
        if (!replaceAll && target->childByName(item->getName())) {
            move = showStandardMessage(QMessageBox::Question, windowTitle(),
                                       tr("There is already a file with the same name in this location. Do you want "
                                          "to replace it?"),
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                == QMessageBox::Yes;
            if (ticket.locked() || !target)
                break;
            if (move)
                replaceAll = true;
        }
        // The move waits for a save of the vault going on: the window answers meanwhile.
        for (VYRVault *v = target->vault(); move && v && v->isSaving() && !ticket.locked();) {
            // The short sleep keeps the wait from spinning, and running the slicer lets a click on
            // Lock through, which ends the loop.
            QThread::msleep(2);
            slicer.run();
        }
        if (ticket.locked() || !target)
            break;
        // A parent is noted once, and only if the move succeeded, so folders that lost nothing
        // cause no save.
        if (move && VYRFileSystem::instance()->moveItem(item, target) && oldParent
            && !oldParents.contains(oldParent))
            oldParents << oldParent;
    }
    progress.setValue(items.size());
    progress.close();
    if (!ticket.locked()) {
        // Each source vault is saved once, through the first of its folders found here. Items from
        // two folders of one vault moved into another vault give two saves: one here, one for the
        // target below. Folders in the target's own vault are left to that last save.
        VYRVault *targetVault = target ? target->vault() : nullptr;
        QList<VYRVault *> saved;
        for (const QPointer<VYRItemContainer> &p : qAsConst(oldParents)) {
            VYRVault *v = p ? p->vault() : nullptr;
            if (v && v != targetVault && !saved.contains(v)) {
                saved << v;
                saveAndRescanVault(p);
            }
        }
    }
    // Runs after a cancel too, so that the items moved up to then are written and shown.
    if (target && !ticket.locked()) {
        saveAndRescanVault(target);
        VYRItemContainer *shown = shownContainer();
        updateView(shown ? shown : target.data());
        syncDirView();
        rerunSearch();
    }
    setCursor(Qt::ArrowCursor);
}

// The drag and drop code asks through this as well before it deletes sources. True means go ahead,
// either by the user's answer or by the stored setting, in which case no dialog appears.
bool MainWindow::confirmFileDelete(const QStringList &names)
{
    if (VYRSettings::instance()->value(QStringLiteral("Settings/DoNotAsk"), false).toBool())
        return true;
    ConfirmFileDeleteDialog dialog(this);
    if (!names.isEmpty())
        dialog.setItemNames(shortList(names));
    dialog.setWindowTitle(tr("%1 - Confirm file delete").arg(productTitle()));
    if (execDialog(&dialog) != QDialog::Accepted)
        return false;
    // The choice not to be asked again is stored only with a confirmed delete; ticking it and then
    // cancelling changes nothing.
    if (dialog.doNotAsk())
        dialog.saveDoNotAsk();
    return true;
}
