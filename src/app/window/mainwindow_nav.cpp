/*
 * Moves the vault views between folders, vaults and search results, and keeps history, view mode
 * and directory tree in step. Navigation runs through updateView, which puts the file system model
 * back into both views, sets the model's root and applies the command rules to it; that root is
 * the one record of what is shown. The three view mode actions hold the user's chosen mode in
 * their check marks, even while the vault list is drawn as icons. History is a list of paths with
 * historyIndex one past the last entered one, and it must be moved before updateView, which passes
 * it to the rules.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

#include "commandrules.h"
#include "programvalues.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrsearchindex.h"
#include "vyrsearchmodel.h"
#include "vyrvault.h"
#include "vyrvaultproperty.h"

#include "localfilesystemmodel.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileSystemModel>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QUrl>
#include <QAbstractButton>
#include "vyrmessagebox.h"

// The main window: navigation, history, view modes and search.

VYRFileSystemModel *MainWindow::vaultModel()
{
    return VYRFileSystemModel::instance(this);
}

// May return null, so callers test it before use.
VYRItemContainer *MainWindow::shownContainer()
{
    return vaultModel()->getRoot();
}

// Asks the tree view alone, because the tree and the list are given their models together. The
// model is told apart by its object name, so that name must stay in step with the one compared in
// showFileSystemModel.
bool MainWindow::searchShown() const
{
    QAbstractItemModel *m = ui->treeView->model();
    return m && m->objectName() == QLatin1String("VYRSearchModel");
}

// The model comes before the root: if search results are on screen, showFileSystemModel calls back
// into this method once for the old root, and only then is the new root set. In the other order
// that inner call would still work, but on the new root, and everything below would run twice for
// it.
void MainWindow::updateView(VYRItemContainer *container)
{
    try {
        showFileSystemModel();
        vaultModel()->setRoot(container);
        VYRItemContainer *shown = shownContainer();
        {
            // The lock lives only for this block, so it is gone before the statistics and the view
            // mode switch run.
            VYRItemTryLocker lock(shown, false);
            applyShownContainerRules();
        }
        if (shown && shown->getType() != VYRItemType::FileSystem)
            updateVaultStats(shown);
        // The vault list is drawn as icons even with Details checked. Leaving it must therefore
        // choose the page again: going from the list into a vault with Details checked moves the
        // stack from page 1 to page 0 here.
        if (ui->actionDetails->isChecked())
            on_actionDetails_triggered();
        ui->treeView->setFocus(Qt::OtherFocusReason);
        updateSyncIcon();
    } catch (const VYRException &e) {
        showException(e);
    }
}

void MainWindow::applyShownContainerRules()
{
    VYRItemContainer *shown = shownContainer();
    const QList<ItemFacts> selection = ItemFacts::of(selectedItems());
    applyStates(CommandRules::shownContainer(ItemFacts::of(shown), selection, loggedIn,
                                             updatePasteAction(), historyIndex, history.size()));
}

void MainWindow::updateFolder(const QString &path)
{
    // A lock during the command has saved and unloaded the trees: looking
    // the folder up would read a locked vault again, without its key.
    if (!loggedIn)
        return;
    // The cast turns both a path that no longer exists and one that names a file into null, and
    // either leaves the view as it is.
    auto *container = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(path));
    if (!container)
        return;
    {
        // Saving happens under the lock, which ends with the block because updateView takes its
        // own lock on the shown container.
        VYRItemTryLocker lock(container, false);
        saveAndRescanVault(container);
    }
    updateView(container);
}

// Does nothing when the file system model is already in the views or when there is no model yet.
// This early return is also what stops the mutual calls with updateView after one round.
void MainWindow::showFileSystemModel()
{
    QAbstractItemModel *m = ui->treeView->model();
    if (!m || m->objectName() == QLatin1String("VYRFileSystemModel"))
        return;
    setViewsModel(vaultModel(), true);
    updateView(shownContainer());
}

// Search results are shown with dragAndDrop false, the file system model with true.
void MainWindow::setViewsModel(QAbstractItemModel *model, bool dragAndDrop)
{
    ui->treeView->setModel(model);
    ui->listView->setModel(model);
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(ui->treeView),
                                 static_cast<QAbstractItemView *>(ui->listView)}) {
        v->setDragEnabled(dragAndDrop);
        v->setAcceptDrops(dragAndDrop);
        // Qt gives a view a new selection model when its model changes, so the signal has to be
        // connected again each time. The unique connection keeps a repeated call with the same
        // model from running the slot twice per change.
        if (v->selectionModel())
            connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    &MainWindow::vyrSelectionChanged, Qt::UniqueConnection);
    }
}

// Shows icons without forgetting the chosen mode. The thumbnail action moves the check mark to
// itself, so the marks are read first and put back afterwards; with Details checked, the page
// shows icons while the mark stays on Details, ready for the next vault.
void MainWindow::resetVaultView()
{
    const bool details = ui->actionDetails->isChecked();
    const bool list = ui->actionList->isChecked();
    on_actionThumbnail_triggered();
    if (details)
        checkViewMode(ui->actionDetails);
    if (list)
        checkViewMode(ui->actionList);
    ui->lblStatusText->setText(QString());
    ui->lblStatusIcon->hide();
}

// Selects the shown container in the directory tree, trying each top-level row until one branch
// holds it. An empty path, as at the vault list, leaves the tree's selection alone. Setting the
// current index does not emit clicked, so this does not lead back into on_dirView_clicked.
void MainWindow::syncDirView()
{
    VYRItemContainer *shown = shownContainer();
    if (!shown)
        return;
    try {
        VYRItemTryLocker lock(shown, true);
        const QString path = shown->getFullPath();
        if (path.isEmpty())
            return;
        QAbstractItemModel *m = ui->dirView->model();
        if (!m)
            return;
        for (int row = 0; row < m->rowCount(); ++row) {
            const QModelIndex found = findDirViewItem(m->index(row, 0), path);
            if (found.isValid()) {
                ui->dirView->expand(found);
                ui->dirView->scrollTo(found, QAbstractItemView::EnsureVisible);
                ui->dirView->setCurrentIndex(found);
                break;
            }
        }
    } catch (const VYRException &e) {
        showException(e);
    }
}

// Searches depth first and returns an invalid index when the branch does not hold the path. Only
// an exact match is returned; the prefix test merely decides which branches are worth entering.
QModelIndex MainWindow::findDirViewItem(const QModelIndex &index, const QString &path)
{
    try {
        if (!index.isValid())
            return QModelIndex();
        VYRItem *item = VYRFileSystemTreeModel::itemFromIndex(index);
        if (!item || VYRFileSystem::isFile(item))
            return QModelIndex();
        const QString itemPath = item->getFullPath();
        if (itemPath == path)
            return index;
        // The prefix is compared as text, not by folder. Looking for V/ab/c, the sibling V/a also
        // passes, its children are searched in vain, and the caller's loop goes on to V/ab. An
        // empty item path is a prefix of everything, so such an item is always entered.
        if (!path.startsWith(itemPath, Qt::CaseInsensitive))
            return QModelIndex();
        auto *c = qobject_cast<VYRItemContainer *>(item);
        // The folder count is used as a row limit, so the tree has to list folders before any
        // files.
        const int folders = c ? c->getFolderCount_imp() : 0;
        const QAbstractItemModel *m = index.model();
        for (int i = 0; i < folders; ++i) {
            const QModelIndex found = findDirViewItem(m->index(i, 0, index), path);
            if (found.isValid())
                return found;
        }
    } catch (const VYRException &e) {
        // Logged rather than shown: a branch that cannot be read counts as not found, and the
        // caller carries on with its siblings.
        VYR_ERROR << e.what();
    }
    return QModelIndex();
}

void MainWindow::fileSystemChanged(VYRItemContainer *pContainer)
{
    ui->treeView->reset();
    ui->listView->reset();
    vaultModel()->setRoot(pContainer);
    // The index is emptied and rebuilt before the search below, so the results do not come from
    // entries gathered before the change.
    VYRSearchIndex::instance()->clear();
    VYRSearchIndex::instance()->rebuildSearchIndex();
    VYRSearchModel *results = VYRSearchModel::instance(this);
    results->setResults(VYRSearchIndex::instance()->search(ui->qSearchLed->text()));
    ui->treeView->setModel(results);
    ui->listView->setModel(results);
    saveAndRescanVault(pContainer);
}

// ---- view modes ----

void MainWindow::checkViewMode(QAction *mode)
{
    // Setting a check mark emits toggled but not triggered, so the three mode slots are not
    // started from here. Exactly the given action ends up checked.
    for (QAction *a : {ui->actionDetails, ui->actionList, ui->actionThumbnail})
        a->setChecked(a == mode);
}

// Keeps the user's current item when the stack changes page. An index belongs to one model, so it
// is carried over only when both views share theirs, and never when it stands for the shown
// container itself.
void MainWindow::carryCurrentIndex(QAbstractItemView *from, QAbstractItemView *to)
{
    const QModelIndex current = from->currentIndex();
    if (!current.isValid() || !from->model())
        return;
    if (VYRFileSystemTreeModel::itemFromIndex(current) == shownContainer())
        return;
    if (to->model() == from->model())
        to->setCurrentIndex(current);
}

// The list and icon modes use the same view. Once spacing, resize mode and movement have been set
// explicitly, setViewMode no longer changes them, so this method and applyIconSettings must each
// set the full group; a value left out would stay as the other mode had it.
void MainWindow::applyListSettings()
{
    ui->listView->setSpacing(0);
    ui->listView->setResizeMode(QListView::Fixed);
    ui->listView->setMovement(QListView::Snap);
    ui->listView->setIconSize(QSize(16, 16));
    ui->listView->setViewMode(QListView::ListMode);
}

void MainWindow::applyIconSettings()
{
    ui->listView->setSpacing(10);
    ui->listView->setResizeMode(QListView::Adjust);
    ui->listView->setMovement(QListView::Free);
    ui->listView->setIconSize(QSize(48, 48));
    ui->listView->setViewMode(QListView::IconMode);
}

// No root and a root with an empty path count alike. Details and List fall back to icons in this
// state.
bool MainWindow::atVaultList()
{
    VYRItemContainer *shown = shownContainer();
    return !shown || shown->getFullPath().isEmpty();
}

void MainWindow::on_actionThumbnail_triggered()
{
    runCommand([this] {
        vaultEntered = false;
        checkViewMode(ui->actionThumbnail);
        vaultModel()->setThumbnailMode(true);
        // Page 0 holds the tree, page 1 the list view.
        if (ui->vyrViewStackedWidget->currentIndex() == 0) {
            ui->vyrViewStackedWidget->setCurrentIndex(1);
            carryCurrentIndex(ui->treeView, ui->listView);
        }
        // Applied even when page 1 was already up, since coming from List changes no page, only
        // these settings.
        applyIconSettings();
    });
}

void MainWindow::on_actionDetails_triggered()
{
    runCommand([this] {
        checkViewMode(ui->actionDetails);
        vaultModel()->setThumbnailMode(false);
        if (atVaultList()) {
            on_actionThumbnail_triggered();
            // The thumbnail action has just taken the check mark, so it is given back; it is what
            // brings the details page up once a vault is entered.
            checkViewMode(ui->actionDetails);
        } else if (ui->vyrViewStackedWidget->currentIndex() == 1) {
            ui->vyrViewStackedWidget->setCurrentIndex(0);
            carryCurrentIndex(ui->listView, ui->treeView);
        }
    });
}

void MainWindow::on_actionList_triggered()
{
    runCommand([this] {
        checkViewMode(ui->actionList);
        vaultModel()->setThumbnailMode(false);
        if (atVaultList()) {
            on_actionThumbnail_triggered();
            checkViewMode(ui->actionList);
        } else if (ui->vyrViewStackedWidget->currentIndex() == 0) {
            ui->vyrViewStackedWidget->setCurrentIndex(1);
            carryCurrentIndex(ui->treeView, ui->listView);
            applyListSettings();
        } else {
            // Already on page 1, perhaps as icons, so only the settings need to change.
            applyListSettings();
        }
    });
}

// ---- history ----

void MainWindow::addToHistory(const QString &path)
{
    // Entering the same path twice in a row adds nothing and leaves the index where it is.
    // Otherwise the path goes to the end, even after steps back, and the entries in between are
    // kept. Entering A and then B gives [A, B] with index 2.
    if (history.isEmpty() || history.constLast() != path) {
        history.append(path);
        historyIndex = history.size();
    }
}

// Brings back the page that belongs to the check mark after the container has changed. Thumbnail
// needs no branch, as it works the same in the vault list and inside a vault.
void MainWindow::reapplyViewMode()
{
    if (ui->actionDetails->isChecked()) {
        on_actionDetails_triggered();
        checkViewMode(ui->actionDetails);
    } else if (ui->actionList->isChecked()) {
        on_actionList_triggered();
        checkViewMode(ui->actionList);
    }
}

// An entry records a container that was entered, so going back shows its parent rather than the
// entry itself. With [A, B] and index 2, the index becomes 1, B is looked up and B's parent is
// shown; Forward then takes entry 1, shows B and restores index 2.
void MainWindow::on_actionMoveBack_triggered()
{
    runCommand([this] {
        if (historyIndex <= 0)
            return;
        --historyIndex;
        VYRItem *item = VYRFileSystem::instance()->getItemByPath(history.value(historyIndex));
        if (!item)
            return;
        showFileSystemModel();
        VYRItemContainer *parent = item->getParent();
        if (parent)
            updateView(parent);
        // A missing parent or one with an empty path means the vault list, which is drawn as icons
        // whatever mode is checked.
        if (!parent || parent->getFullPath().isEmpty())
            resetVaultView();
        else
            reapplyViewMode();
    });
}

void MainWindow::on_actionMoveForward_triggered()
{
    runCommand([this] {
        if (historyIndex >= history.size())
            return;
        // The index points at the next entry to enter, so it is read before it is raised, while
        // Back lowers it before reading.
        auto *item = qobject_cast<VYRItemContainer *>(
            VYRFileSystem::instance()->getItemByPath(history.value(historyIndex)));
        if (!item)
            return;
        ++historyIndex;
        showFileSystemModel();
        updateView(item);
        reapplyViewMode();
    });
}

void MainWindow::on_actionMoveHome_triggered()
{
    runCommand([this] {
        resetVaultView();
        updateView(VYRFileSystem::instance());
        syncDirView();
    });
}

// ---- entering vaults and folders ----

void MainWindow::on_listView_doubleClicked(QModelIndex index)
{
    on_treeView_doubleClicked(index);
}

// Returns true only when load gave 0 and the vault's signals were connected. An error code and an
// exception both end in a message and false, so callers need not report anything. The message lets
// other events run, so a caller that goes on using the vault has to check that it still exists.
bool MainWindow::loadVaultForView(VYRVault *vault)
{
    try {
        // Children left from an earlier load are dropped before the new one starts.
        vault->clearChildren();
        const int r = vault->load();
        if (r != 0) {
            // A failed load is reported with its code, not taken as a load.
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("This vault could not be loaded, it may be located on another computer or the "
                           "original vault file has been manually removed. The error is: %1")
                            .arg(VYRException::messageForCode(r)),
                        {QCoreApplication::translate("MainWindowClass", "OK")});
            return false;
        }
        connectVaultSignals(vault);
    } catch (const VYRException &e) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("This vault could not be loaded, it may be located on another computer or the original "
                       "vault file has been manually removed. The error is: %1")
                        .arg(QString::fromUtf8(e.what())),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        return false;
    }
    return true;
}

// Files go to the editor, vaults are loaded and entered, folders are entered. The vault cast
// stands before the container cast because a vault is a container too and would otherwise be
// opened without being loaded.
void MainWindow::on_treeView_doubleClicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    VYRItem *item = VYRFileSystemTreeModel::itemFromIndex(index);
    if (!item)
        return;
    // The timeout rests while the item is opened, so every way out from here on must start it
    // again, the early returns included. The catch takes any standard exception for the same
    // reason: control then still reaches the last line.
    stopTimeOut();
    const QString ok = QCoreApplication::translate("MainWindowClass", "OK");
    try {
        if (item->getType() == VYRItemType::File) {
            openFileInEditor(item);
        } else if (auto *vault = qobject_cast<VYRVault *>(item)) {
            // The messages and the repair below let other events run, during which the vault may
            // be deleted; the guard turns null then.
            QPointer<VYRVault> guard(vault);
            vaultEntered = true;
            if (!QFile::exists(vault->getPhysicalPath())) {
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("This vault could not be loaded, it may be located on another computer or the "
                               "original vault file has been manually removed."),
                            {ok});
                startTimeOut();
                return;
            }
            if (!QFile::exists(vault->getIndexFileName())) {
                // Ends here on No, or if the vault went away meanwhile. A Yes says nothing about
                // whether the repair worked; the load further down settles that.
                if (!askRepair(vault) || !guard) {
                    startTimeOut();
                    return;
                }
            }
            addToHistory(vault->getPath());
            // The result is not needed: a failure has already been shown, and isLoaded is asked
            // below.
            if (!vault->isLoaded())
                loadVaultForView(vault);
            if (!guard) {
                startTimeOut();
                return;
            }
            currentCipherId = vault->getCipherId();
            currentVaultKey = vault->key();
            if (vault->isLoaded()) {
                // The page is switched by hand because the model's root is still the old
                // container. Coming from the vault list, the Details and List slots would find
                // atVaultList true and fall back to icons. updateView looks only at Details, so
                // List has to be applied here in full.
                if (ui->actionDetails->isChecked()) {
                    vaultModel()->setThumbnailMode(false);
                    ui->vyrViewStackedWidget->setCurrentIndex(0);
                    carryCurrentIndex(ui->listView, ui->treeView);
                } else if (ui->actionList->isChecked()) {
                    vaultModel()->setThumbnailMode(false);
                    ui->vyrViewStackedWidget->setCurrentIndex(1);
                    carryCurrentIndex(ui->treeView, ui->listView);
                    applyListSettings();
                }
                updateView(vault);
                syncDirView();
            }
            // Also reached when the load failed, so search results do not stay on screen after the
            // double-click.
            showFileSystemModel();
            rebuildSearchIndex();
        } else if (auto *folder = qobject_cast<VYRItemContainer *>(item)) {
            addToHistory(folder->getPath());
            showFileSystemModel();
            updateView(folder);
            syncDirView();
        }
        activeModel = vaultModel();
    } catch (const std::exception &e) {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), {ok});
    }
    startTimeOut();
}

// Returns true when the user agreed to the repair, not when it succeeded.
bool MainWindow::askRepair(VYRVault *vault)
{
    VYRMessageBox box(QMessageBox::Question,
                      QStringLiteral("%1 - %2").arg(productTitle(), tr("Load Vault")),
                      tr("The vault's location is accessible but the vault could not be loaded. Do you want to "
                         "try to repair the vault?"),
                      QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral(" %1 ").arg(tr("Yes")));
    box.button(QMessageBox::No)->setText(QStringLiteral(" %1 ").arg(tr("No")));
    execDialog(&box);
    // The buttons are compared by pointer, as their texts were replaced above. Escape counts as
    // No, and so does a box closed without a click.
    if (box.clickedButton() != box.button(QMessageBox::Yes))
        return false;
    // The vault that was double-clicked is the one repaired.
    VyrVaultProperty property(nullptr);
    // The property object is used for its repair slot alone, so the vault has to be set before the
    // slot is called.
    property.setVault(vault);
    property.on_btnRepair_clicked();
    return true;
}

// A single click shows a container but, unlike a double-click, adds nothing to the history. A
// vault that fails to load leaves the view as it was.
void MainWindow::on_dirView_clicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    runCommand([this, index] {
        auto *c = qobject_cast<VYRItemContainer *>(VYRFileSystemTreeModel::itemFromIndex(index));
        if (c) {
            auto *vault = qobject_cast<VYRVault *>(c);
            if (vault && !vault->isLoaded()) {
                if (loadVaultForView(vault))
                    updateView(vault);
            } else {
                updateView(c);
            }
        }
        activeModel = vaultModel();
    });
}

// The folder is looked up again after the root is set, because indexes found earlier may no longer
// be valid.
void MainWindow::onModelSorted()
{
    VYRFileSystemTreeModel::instance(this)->setRoot(VYRFileSystem::instance());
    syncDirView();
}

// ---- search ----

void MainWindow::on_qSearchLed_textChanged(QString text)
{
    runCommand([this, text] {
        if (text.isEmpty()) {
            showFileSystemModel();
            // Going back to the file system model gives the focus to the tree, so it is returned
            // to the search box for the user to keep typing.
            ui->qSearchLed->setFocus(Qt::OtherFocusReason);
            return;
        }
        showSearchResults(text);
    });
}

void MainWindow::showSearchResults(const QString &text)
{
    VYRSearchModel *results = VYRSearchModel::instance(this);
    results->setResults(VYRSearchIndex::instance()->search(text));
    setViewsModel(results, false);
    // A list of results is not a folder that could receive new items, so adding is switched off
    // along with dropping.
    for (QAction *a : {ui->actionAdd_Files, ui->actionNew_Folder, ui->actionAdd_Existing_Vault})
        a->setEnabled(false);
}

// Does nothing unless results are on screen and the search box has text, so it can be called after
// any change.
void MainWindow::rerunSearch()
{
    // Results must never point at items that a change deleted.
    if (searchShown() && !ui->qSearchLed->text().isEmpty())
        showSearchResults(ui->qSearchLed->text());
}

// ---- columns ----

void MainWindow::toggleColumn(int column, QAction *action)
{
    // The action's check mark is the wanted visibility, the opposite of what Qt asks for. The
    // width is fitted only when the column appears.
    ui->treeView->setColumnHidden(column, !action->isChecked());
    if (action->isChecked())
        ui->treeView->resizeColumnToContents(column);
}

void MainWindow::on_actionShowName_triggered()
{
    // The column numbers in these five slots have to follow the order of the model's columns.
    toggleColumn(0, ui->actionShowName);
}

void MainWindow::on_actionShowType_triggered()
{
    toggleColumn(1, ui->actionShowType);
}

void MainWindow::on_actionShowDateModified_triggered()
{
    toggleColumn(2, ui->actionShowDateModified);
}

void MainWindow::on_actionShowDateCreated_triggered()
{
    toggleColumn(3, ui->actionShowDateCreated);
}

void MainWindow::on_actionShowOriginalSize_triggered()
{
    toggleColumn(4, ui->actionShowOriginalSize);
}

void MainWindow::showHeaderContextMenu(QPoint position)
{
    QHeaderView *header = ui->treeView->header();
    presentMenu({ui->actionShowDateModified, ui->actionShowDateCreated, ui->actionShowOriginalSize},
                header->mapToGlobal(position));
}

void MainWindow::on_actionOpenInExplorer_triggered()
{
    // The entry is never enabled: a vault has no folder of its own to show
    // in a file manager beside the one it lives in.
    try {
        VYRItem *c = currentContainer();
        // Covers a null container as well, since casting null gives null.
        if (!qobject_cast<VYRItemContainer *>(c))
            return;
        VYRVault *vault = nullptr;
        if (c->getVault(&vault) != 0) {
            VYR_ERROR << "getVault failed";
            return;
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(vault->getPhysicalPath()));
    } catch (const VYRException &e) {
        showException(e);
    }
}
