/*
 * Backs up the vault that holds the current item and opens the dialogs that restore a vault or a
 * single file. A backup measures the vault's folder, then hands the copying to a Backup object
 * whose progress signal comes back to the window and moves a progress dialog. The running total
 * and the measured size are members shared between the backup call and the progress slot, so both
 * must be set before copying starts. A restore runs inside a modal wizard, whose signals make the
 * window save the file system tree and redraw its views.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

#include "appvalues.h"
#include "backup.h"
#include "fileutils.h"
#include "programvalues.h"
#include "restorewizard.h"
#include "restoteitemdialog.h"
#include "badgeicons.h"
#include "utils.h"
#include "vyrassert.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

#include <cstdlib>

// The main window: backup and restore commands.

void MainWindow::on_actionBackupVault_triggered()
{
    backupVault(currentContainer());
}

void MainWindow::on_actionBackupAllVault_triggered()
{
    startTimeOut();
    VYR_DEBUG << "Starting bakup....";
    backupVault(currentContainer());
}

// Checks everything that can rule a backup out before any dialog appears: a vault with no files,
// or one whose folder is missing, ends with a message. The item must be a VYRItemContainer; null
// or another type does not get past the cast.
void MainWindow::backupVault(VYRItem *containerItem)
{
    backupDone = 0;
    auto *container = qobject_cast<VYRItemContainer *>(containerItem);
    if (!container) {
        assertFailed(__FILE__, __LINE__, Q_FUNC_INFO, "container");
        std::exit(0);
    }
    try {
        VYRVault *vault = container->vault();
        if (!vault) {
            VYR_ERROR << "getVault failed";
            return;
        }
        if (vault->getFileCount() <= 0) {
            showInformation(productTitle(), tr("There is nothing to backup as your vault does not contain any data."));
            return;
        }
        const QString folder = vault->getPhysicalPath();
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            showInformation(productTitle(), tr("Vault %1 does not exist.").arg(vault->getName()));
            return;
        }
        auto *backup = new Backup(this);
        m_backup = backup;
        connect(backup, &Backup::progress, this, &MainWindow::backupVaultProgress);

        delete backupProgressDialog;
        backupProgressDialog = createBackupProgress(this);
        backupProgressDialog->show();

        // The size is taken before the copy starts because the progress slot divides by it.
        backupSize = FileUtils::getDirSize(folder);
        // Saves the vault's pending changes first, holds it still while it is
        // copied, removes a failed copy and prunes only after a good one.
        QPointer<VYRVault> guard(vault);
        const int result = backup->backupVault(vault, backupRoot, retentionBackup, numberOfBackups, backupSize);
        // The dialog is tested again because events can run during the copy: setValue() on a modal
        // QProgressDialog processes them.
        if (backupProgressDialog) {
            backupProgressDialog->setValue(100);
            backupProgressDialog->close();
        }
        backup->deleteLater();
        if (result == Backup::Done)
            showInformation(productTitle(), tr("Backup completed successfully."));
        else
            showWarning(productTitle(), tr("The backup of vault %1 failed; no backup was kept. Please check that the "
                                           "backup location can be written and has enough free space.")
                                            .arg(guard ? guard->getName() : QString()));
    } catch (const VYRException &e) {
        showWarning(windowTitle(), e.message());
    }
}

QProgressDialog *MainWindow::createBackupProgress(QWidget *parent)
{
    auto *d = new QProgressDialog(parent,
                                  Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    d->setMinimumSize(400, 110);
    d->resize(400, 110);
    d->setWindowModality(Qt::ApplicationModal);
    d->setWindowTitle(productTitle());
    d->setCancelButtonText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    d->setLabelText(tr("Backing up..."));
    d->setRange(0, 100);
    // Without this, QProgressDialog would hold itself back for its default delay of a few seconds.
    d->setMinimumDuration(0);
    return d;
}

// Each value is the amount added since the last signal, not a total. With a size of 2000, two
// signals of 500 give 1000 * 100 / 2000 = 50 percent. A size of zero counts as 100, which avoids a
// division by zero.
void MainWindow::backupVaultProgress(qint64 value)
{
    backupDone += value;
    quint64 percent = backupSize > 0 ? quint64(backupDone) * 100u / quint64(backupSize) : 100u;
    // Saving pending changes can make the vault larger than measured: 1200 copied of 1000 gives
    // 120, shown as 100.
    if (percent > 100)
        percent = 100;
    if (backupProgressDialog)
        backupProgressDialog->setValue(int(percent));
}

void MainWindow::on_actionRestore_Vault_triggered()
{
    const QDir root(backupRoot);
    // An empty path must be caught separately, since QDir takes it as the current directory. Only
    // subfolders count as backups here; loose files do not.
    if (backupRoot.isEmpty() || root.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) {
        showInformation(productTitle(), tr("You don't have any backup file in backup location"));
        return;
    }
    // The wizard deletes itself when it closes: exec() frees it on return.
    auto *wizard = new RestoreWizard(this);
    wizard->loadVaultList();
    // Both connections must stand before the wizard runs, as its signals arrive while execDialog()
    // blocks.
    connect(wizard, &RestoreWizard::fileSystemChanged, this, &MainWindow::fileSystemChanged);
    connect(wizard, &RestoreWizard::updateRestore, this, &MainWindow::updateRestore);
    if (execDialog(wizard) == 0)
        VYR_DEBUG << "Finished restore wizard";
    // a lock during the copy let the restore load the vault again
    unloadVaultsIfLocked();
}

// The tree is written before the views are redrawn, so an exception while saving leaves them as
// they were and shows its message.
void MainWindow::updateRestore()
{
    try {
        VYRFileSystem *root = VYRFileSystem::instance();
        root->saveToFile(settingsPath + QStringLiteral("/filesystem.dat"), &passwordKey);
        updateView(root);
        syncDirView();
    } catch (const VYRException &e) {
        showWarning(windowTitle(), e.message());
    }
}

void MainWindow::on_actionRestoreItem_triggered()
{
    restoreItem(currentItem());
}

void MainWindow::restoreItem(VYRItem *item)
{
    if (!item || item->getType() != VYRItemType::File) {
        startTimeOut();
        return;
    }
    // Deletes itself when it closes, like the wizard.
    auto *dialog = new RestoteItemDialog(this);
    // The revisions are those of the file's own vault, whichever vault was
    // selected last.
    dialog->setItem(item->vault(), item);
    execDialog(dialog);
}

// The argument is a change, not the new count: with 3 archived, -1 leaves 2. The action is
// disabled once the count reaches zero.
void MainWindow::changeArchiveIcon(int total)
{
    VYR_DEBUG << "set archive count" << total;
    archiveCount += total;
    BadgeIcons::setArchiveIcon(ui->actionArchive, archiveCount);
    ui->actionArchive->setEnabled(archiveCount > 0);
}
