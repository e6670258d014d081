/*
 * Keeps the main window in step with its vaults: it fills the status line, reacts to refreshed
 * paths and handles damage reports. A refresh looks up the item by path, redraws the shown
 * container if the path concerns it, updates the status line when both lie in the same vault, and
 * reruns the search. A damage report asks the user first; unless repair is chosen, the view moves
 * out of the damaged folders before they are removed or dropped, and the tree, search index and
 * view are rebuilt afterwards.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

#include "utils.h"
#include "vaultstatusline.h"
#include "vyrassert.h"
#include "vyrciphers.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrsearchindex.h"
#include "vyrlogging.h"
#include "vyrmessagebox.h"
#include "vyrvault.h"
#include "vyrvaultproperty.h"

#include <QAbstractButton>
#include <QMutex>
#include <QPointer>

// The main window: vault status line, vault refresh and damaged vaults.

void MainWindow::updateVaultStats(VYRItem *item)
{
    try {
        VYRItemContainer *container = requireContainer(item, "MainWindow::updateVaultStats");
        VYRVault *vault = nullptr;
        if (container->getVault(&vault) != 0 || !vault) {
            VYR_ERROR << "getVault failed";
            return;
        }
        // With no loaded vault, or on page 0 of the stacked widget, the labels are hidden and
        // m_statusItem keeps its previous value.
        if (!vault->isLoaded() || ui->centralStackedWidget->currentIndex() == 0) {
            ui->lblStatusText->hide();
            ui->lblStatusIcon->hide();
            return;
        }
        m_statusItem = vault;
        const qint64 onDisk = vault->getSizeOnDisk();
        const QString folder = vault->getPhysicalPath();
        qint64 freeBytes = 0, totalBytes = 0;
        // The && skips the second query when the first fails, so the byte counts may still be 0;
        // haveDisk tells the formatter whether they count.
        const bool haveDisk = Utils::getFreeDisk(folder, freeBytes) && Utils::getTotalDisk(folder, totalBytes);
        ui->lblStatusText->setText(VaultStatusLine::text(vault->getName(),
                                                         VYRCipherProps(vault->getCipherId()).name(), onDisk,
                                                         haveDisk, freeBytes, totalBytes));
        ui->lblStatusText->show();
        ui->lblStatusIcon->show();
    } catch (const VYRException &e) {
        showException(e);
    }
}

void MainWindow::vault_refresh(QString folderPath)
{
    try {
        auto *refreshed = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(folderPath));
        if (!refreshed) {
            VYR_DEBUG << "vault_refresh path not found" << folderPath;
            return;
        }
        VYRItemContainer *shown = shownContainer();
        if (!shown)
            return;
        // True when the shown container is the refreshed one or lies above it: with /v/docs shown,
        // a refresh of /v/docs/a redraws the view, one of /v does not.
        if (folderPath.startsWith(shown->getPath()))
            updateView(shown);
        // Vaults are compared by id, and a zero return from getVault means success, so both
        // lookups must succeed before the status line changes.
        VYRVault *a = nullptr, *b = nullptr;
        if (shown->getVault(&a) == 0 && refreshed->getVault(&b) == 0 && a && b && a->getId() == b->getId())
            updateVaultStats(shown);
        rerunSearch();
    } catch (const VYRException &e) {
        VYR_ERROR << e.what();
    }
}

void MainWindow::vault_damaged(VYRVault *v)
{
    static QMutex promptMutex;
    // The dialog runs its own event loop, so another report can arrive while it is open. The
    // static mutex is shared by all windows, and a report that can't get it within 1 ms is
    // dropped, not queued.
    if (!promptMutex.tryLock(1))
        return;
    // Becomes null if the vault is destroyed while the dialog is open; the raw pointer v would
    // dangle, so code after the dialog uses this one.
    QPointer<VYRVault> vault(v);
    // Taken before the dialog opens, so that a lock happening during it can be noticed afterwards.
    const LockGeneration::Ticket ticket = lockGeneration().ticket();
    try {
        VYRMessageBox box(QMessageBox::Warning, QStringLiteral("%1 - %2").arg(productTitle(), tr("Vault Damaged!")),
                          QStringLiteral("%1 %2").arg(v ? v->getName() : QString(),
                                                      tr("vault damage detected. Do you want to try repairing "
                                                         "the vault now?")),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Discard, this);
        box.button(QMessageBox::Yes)->setText(QStringLiteral(" %1 ").arg(tr("Recover now")));
        box.button(QMessageBox::No)->setText(QStringLiteral(" %1 ").arg(tr("Recover later")));
        box.button(QMessageBox::Discard)->setText(QStringLiteral(" %1 ").arg(tr("Remove orphaned files")));
        execDialog(&box);
        QAbstractButton *clicked = box.clickedButton();
        // Locked or unloaded meanwhile: the vault reports its damage again
        // after its next load.
        if (vault && !ticket.locked()) {
            if (clicked == box.button(QMessageBox::Yes)) {
                VyrVaultProperty property(nullptr);
                vault->clearDamagedIndexList();
                property.setVault(vault);
                property.on_btnRepair_clicked();
                VYRItemContainer *shown = shownContainer();
                if (shown && !searchShown())
                    updateView(shown);
            } else {
                // Never a view on a container that leaves the tree.
                leaveDamagedFolders(vault);
                // Any answer but Yes or Discard, including no clicked button, drops the damaged
                // containers.
                if (clicked == box.button(QMessageBox::Discard))
                    vault->removeDamagedContainers();
                else
                    vault->dropDamagedContainers();
                afterDamagedFoldersLeft();
            }
        }
    } catch (const VYRException &e) {
        VYR_ERROR << e.what();
        showException(e);
    }
    promptMutex.unlock();
}

void MainWindow::leaveDamagedFolders(VYRVault *v)
{
    const QList<VYRItemContainer *> damaged = v->damagedFolders();
    VYRItemContainer *shown = shownContainer();
    VYRItemContainer *leaving = nullptr; // the uppermost damaged one above the shown container
    // Climbs to the root without stopping at the first match, so the last hit is the uppermost.
    // With C shown in root/A/B/C and both A and B damaged, leaving ends as A and the view goes to
    // root; stopping at B would show A, which is leaving too.
    for (VYRItemContainer *c = shown; c; c = c->getParent()) {
        if (damaged.contains(c))
            leaving = c;
    }
    if (!leaving || !leaving->getParent())
        return;
    // While search results are shown, only the model's root moves, without a call to updateView.
    if (searchShown())
        vaultModel()->setRoot(leaving->getParent());
    else
        updateView(leaving->getParent());
}

void MainWindow::afterDamagedFoldersLeft()
{
    VYRFileSystemTreeModel::instance(this)->setRoot(VYRFileSystem::instance());
    // The index and the results may name items that are gone.
    VYRSearchIndex::instance()->clear();
    rerunSearch();
    rebuildSearchIndex();
    // Read again here, since leaveDamagedFolders may have moved the view to another container.
    VYRItemContainer *shown = shownContainer();
    if (shown && !searchShown())
        updateView(shown);
    syncDirView();
}
