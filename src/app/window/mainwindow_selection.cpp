/*
 * Turns the current selection into enabled commands and context menus. The selection helpers
 * choose a vault view by keyboard focus and by the visible page. A click gathers facts about the
 * selected items, lets CommandRules decide, and applies the resulting states to the actions and
 * status labels. activeModel and the window's rename and delete actions follow the pane used last.
 * The menus go through presentMenu, which also disposes of the separators made for them.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

#include "commandrules.h"
#include "localfilesystemmodel.h"
#include "programvalues.h"
#include "vyrexception.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyritemcontainer.h"
#include "vyrvault.h"

#include <QMenu>

// The main window: selection, command enabling and context menus.

QString archiveFolder;

QAbstractItemView *MainWindow::currentVaultView() const
{
    // Page 1 holds the list view; any other page index falls to the tree view.
    if (ui->vyrViewStackedWidget->currentIndex() == 1)
        return ui->listView;
    return ui->treeView;
}

QList<VYRItem *> MainWindow::currentPageItems()
{
    if (ui->vyrViewStackedWidget->currentIndex() == 1)
        return ui->listView->selectedItems();
    return ui->treeView->selectedItems();
}

QList<VYRItem *> MainWindow::selectedItems()
{
    // The folder tree keeps its selected folder while the user works elsewhere, so its selection
    // counts only while it has the focus.
    if (ui->dirView->hasFocus())
        return ui->dirView->selectedItems();
    return currentPageItems();
}

VYRItem *MainWindow::currentItem()
{
    if (ui->dirView->hasFocus())
        return shownContainer();
    const QList<VYRItem *> items = currentPageItems();
    // Only a single selected item counts as current; none or several both give the shown
    // container.
    return items.size() == 1 ? items.first() : shownContainer();
}

VYRItem *MainWindow::currentContainer()
{
    if (ui->dirView->hasFocus())
        return shownContainer();
    const QList<VYRItem *> items = currentPageItems();
    if (items.isEmpty())
        return shownContainer();
    VYRItem *first = items.first();
    // One selected folder or vault is the container itself. One file, or several items of whatever
    // type, give the parent of the first: two selected folders yield the folder they lie in.
    if (items.size() == 1 && first->getType() != VYRItemType::File)
        return first;
    return first->getParent();
}

bool MainWindow::canCopySelection()
{
    return canCopyItems(selectedItems());
}

bool MainWindow::canCopyItems(const QList<VYRItem *> &items)
{
    // The rules work on facts copied from the items, not on the items themselves.
    return CommandRules::canCopyItems(ItemFacts::of(items));
}

bool MainWindow::canDeleteItems(const QList<VYRItem *> &items)
{
    return CommandRules::canDeleteItems(ItemFacts::of(items));
}

void MainWindow::applyStates(const ActionStates &states)
{
    states.apply(this);
    // The status labels are made in code and carry no object names.
    for (QLabel *label : {ui->lblStatusText, ui->lblStatusIcon}) {
        const QString name = label == ui->lblStatusText ? QStringLiteral("lblStatusText")
                                                        : QStringLiteral("lblStatusIcon");
        // A label the states do not mention keeps its present visibility.
        if (states.hasVisible(name))
            label->setVisible(states.isVisible(name));
    }
}

void MainWindow::setLocalKeysInWindow(bool local)
{
    // F2 and Delete sit on both panes' actions; only the pane clicked last
    // holds them in the window, or Qt would fire neither.
    if (local) {
        // Adding an action twice or removing an absent one does no harm in Qt, so this can run on
        // every click without tracking the last pane.
        addAction(ui->actionLocalRenameItem);
        addAction(ui->actionLocalDeleteItem);
    } else {
        removeAction(ui->actionLocalRenameItem);
        removeAction(ui->actionLocalDeleteItem);
    }
}

void MainWindow::on_listView_clicked(QModelIndex index)
{
    on_treeView_clicked(index);
}

void MainWindow::vyrSelectionChanged()
{
    // Connected to the selection models of both vault views, so keyboard selection takes the click
    // path too. The index passed is not used there, which is why the tree's index also serves the
    // list view.
    on_treeView_clicked(ui->treeView->currentIndex());
}

void MainWindow::on_treeView_clicked(QModelIndex index)
{
    Q_UNUSED(index)
    stopTimeOut();
    // The PC pane gives up its selection, so that a selection is not shown in both panes at once.
    if (ui->fsTreeView->selectionModel())
        ui->fsTreeView->clearSelection();
    VYRItemContainer *shown = shownContainer();
    const QList<VYRItem *> items = currentPageItems();
    try {
        ItemFacts shownFacts;
        {
            // The inner block ends the locker as soon as the facts are copied, before the rules
            // and the window updates run.
            VYRItemTryLocker lock(shown, false);
            shownFacts = ItemFacts::of(shown);
        }
        const QList<ItemFacts> facts = ItemFacts::of(items);
        const CommandRules::VaultClick click =
            CommandRules::vaultClick(shownFacts, facts, searchShown(), updatePasteAction());
        applyStates(click.states);
        if (click.removeLocalActions)
            setLocalKeysInWindow(false);
        // vaultSelected must mean that the first selected item is a VYRVault, since the cast
        // result is used directly.
        if (click.vaultSelected) {
            auto *vault = qobject_cast<VYRVault *>(items.first());
            selectedVault = vault;
            currentVaultKey = vault->key();
            // The path is the backup root, the vault's id and "archive", with a closing slash so
            // that a file name can be appended.
            archiveFolder = backupRoot + QLatin1Char('/') + vault->getId().toString() + QStringLiteral("/archive/");
            updateVaultStats(vault);
        }
    } catch (const VYRException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
    }
    // Placed after the catch, so the icon, the active model and the idle timer are brought up to
    // date even when the rules threw.
    updateSyncIcon();
    activeModel = vaultModel();
    startTimeOut();
}

void MainWindow::on_fsTreeView_clicked(QModelIndex index)
{
    // Left before the idle timer is stopped, so there is nothing to start again.
    if (!index.isValid())
        return;
    stopTimeOut();
    int rows = 0;
    // Rows count only while the view has the focus; otherwise the click is judged as one without a
    // selection.
    if (ui->fsTreeView->hasFocus() && ui->fsTreeView->selectionModel())
        rows = ui->fsTreeView->selectionModel()->selectedRows(0).size();
    const QString root = localFileModel->getRootPath();
    const bool driveList = root.isEmpty();
    bool writable = false;
    // The write test creates a folder on disk, so it is made only when nothing is selected and the
    // shown folder itself is the target. The drive list counts as not writable.
    if (rows == 0) {
        const QFileInfo folder(root);
        writable = !driveList && folder.exists() && isDirWritable(folder);
    }
    const CommandRules::PcClick click = CommandRules::pcClick(rows, driveList, writable);
    applyStates(click.states);
    if (click.addLocalActions)
        setLocalKeysInWindow(true);
    activeModel = localFileModel;
    startTimeOut();
}

void MainWindow::on_actionSelectAll_triggered()
{
    try {
        // The focus decides which pane is meant; with the focus elsewhere the command does
        // nothing.
        QAbstractItemView *vaultView = nullptr;
        if (ui->listView->hasFocus())
            vaultView = ui->listView;
        else if (ui->treeView->hasFocus())
            vaultView = ui->treeView;
        if (vaultView) {
            vaultView->selectAll();
            // Both panes have a delete action for the same key, so the other pane's action leaves
            // the window before this one is added.
            removeAction(ui->actionLocalDeleteItem);
            addAction(ui->actionDeleteItem);
            ui->actionDeleteItem->setEnabled(true);
            ui->actionLocalDeleteItem->setEnabled(false);
            ui->actionLocalRenameItem->setEnabled(false);
            const QList<VYRItem *> items = selectedItems();
            if (!items.isEmpty()) {
                ui->actionCutItem->setEnabled(true);
                ui->actionCopyItem->setEnabled(true);
                ui->actionPasteItem->setEnabled(false);
            }
            // With two or more items selected, adding files and making a folder are switched off;
            // a single item leaves them as they were.
            if (items.size() >= 2) {
                ui->actionAdd_Files->setEnabled(false);
                ui->actionNew_Folder->setEnabled(false);
            }
        } else if (ui->fsTreeView->hasFocus()) {
            ui->fsTreeView->selectAll();
            // The mirror of the vault branch: the vault's delete action gives up the key, and the
            // vault commands that need a selection are disabled.
            removeAction(ui->actionDeleteItem);
            addAction(ui->actionLocalDeleteItem);
            ui->actionLocalDeleteItem->setEnabled(true);
            ui->actionDeleteItem->setEnabled(false);
            ui->actionRenameItem->setEnabled(false);
            ui->actionCutItem->setEnabled(false);
            ui->actionCopyItem->setEnabled(false);
        }
    } catch (const VYRException &e) {
        showException(e);
    }
}

// ---- context menus ----

void MainWindow::presentMenu(const QList<QAction *> &actions, const QPoint &globalPos)
{
    // A runner that is set replaces the real menu and receives the same actions and position.
    if (menuRunner)
        menuRunner(actions, globalPos);
    else
        QMenu::exec(actions, globalPos, nullptr, this);
    // Only separators owned by the window are removed; the form's own actions are shared and must
    // survive. deleteLater puts this off until control is back in the event loop.
    for (QAction *a : actions)
        if (a->isSeparator() && a->parent() == this)
            a->deleteLater();
}

QAction *MainWindow::menuSeparator()
{
    // A new separator for each menu, owned by the window until presentMenu disposes of it. Lists
    // that hold one must therefore go through presentMenu, or separators pile up.
    auto *s = new QAction(this);
    s->setSeparator(true);
    return s;
}

void MainWindow::showContextMenu(QPoint position)
{
    stopTimeOut();
    try {
        ui->actionSyncStatus->setEnabled(false);
        const QList<VYRItem *> items = selectedItems();
        // Only the first item is asked: one without a parent path sits at the top level, where the
        // delete entry is hidden.
        if (!items.isEmpty())
            ui->actionDeleteItem->setVisible(!items.first()->getParentPath().isEmpty());
        ui->actionRestoreItem->setVisible(false);
    } catch (const VYRException &e) {
        showException(e);
    }
    // Both vault views send their menu request here, so the visible one must be found before its
    // coordinates can be converted.
    QAbstractItemView *view = currentVaultView();
    const QList<QAction *> actions{
        ui->actionCopyItem,    ui->actionCutItem,     ui->actionPasteItem,   ui->actionMoveItem,
        menuSeparator(),       ui->actionBackupVault, ui->actionRestoreItem, ui->actionAdd_Files,
        ui->actionAddSyncPeer, ui->actionSyncStatus,  ui->actionDecrypt_File, menuSeparator(),
        ui->actionNew_Folder,  menuSeparator(),       ui->actionRenameItem,  menuSeparator(),
        ui->actionDeleteItem,  ui->actionRemove_Vault, ui->actionVaultProperty};
    // The position is relative to the viewport, not to the view with its header, so the viewport
    // does the mapping.
    presentMenu(actions, view->viewport()->mapToGlobal(position));
    startTimeOut();
}

void MainWindow::showDirViewContextMenu(QPoint position)
{
    stopTimeOut();
    const QList<QAction *> actions{ui->actionCopyItem,   ui->actionCutItem,    ui->actionPasteItem,
                                   menuSeparator(),      ui->actionNew_Folder, ui->actionRenameItem,
                                   ui->actionMoveItem,   ui->actionDeleteItem};
    presentMenu(actions, ui->dirView->viewport()->mapToGlobal(position));
    startTimeOut();
}

void MainWindow::localShowContextMenu(QPoint position)
{
    stopTimeOut();
    presentMenu({ui->actionLocalRenameItem, ui->actionLocalDeleteItem},
                ui->fsTreeView->viewport()->mapToGlobal(position));
    startTimeOut();
}
