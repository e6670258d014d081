#include "mainwindow.h"

#include "mainwindowform.h"

#include "appvalues.h"

#include "drivechangeplan.h"
#include "drivewatcher.h"
#include "fileutils.h"
#include "localfilesystemmodel.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrlogging.h"
#include "vyrsettings.h"
#include "vaulttasks.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// The main window: drive changes. On Linux the mount table tells of volumes
// coming and going (the drive watcher); shares mounted by a user-space file
// system are found by polling the network vaults' folders.

void MainWindow::startDriveWatch()
{
    if (m_driveWatcher)
        return;
    m_driveWatcher = new DriveWatcher(this);
    connect(m_driveWatcher, &DriveWatcher::drivesChanged, this, &MainWindow::drivesChanged);
    connect(m_driveWatcher, &DriveWatcher::networkFoldersChanged, this, [this] {
        followDriveChange(refresh_vaults(), true, true);
    });
    m_driveWatcher->setNetworkFolderSource([this] {
        if (!loggedIn)
            return QStringList();
        QList<VaultInfo> entries;
        for (const VaultInfo *info : VYRFileSystem::instance()->vaultList())
            entries.append(*info);
        return DriveChangePlan::networkFolders(entries);
    });
    m_driveWatcher->start();
    m_drives = m_driveWatcher->drives();
}

void MainWindow::drivesChanged(const DriveMap &before, const DriveMap &after)
{
    m_drives = after;
    const bool arrival = !DriveWatcher::addedRoots(before, after).isEmpty();
    const bool removal = !DriveWatcher::removedRoots(before, after).isEmpty();
    if (arrival)
        VYR_DEBUG << "device arrival event";
    if (removal)
        VYR_DEBUG << "device removed event";
    followDriveChange(refresh_vaults(), arrival, removal);
}

// What the window does after the vaults followed a change.
void MainWindow::followDriveChange(int refreshResult, bool arrival, bool removal)
{
    // The program ends: its drive's box stays open until OK, and the window
    // does not come back.
    if (m_endingForDrive)
        return;
    if (arrival || removal)
        followDrivesInPcPane();
    if (refreshResult != 0)
        return;
    if (arrival && !vaultEntered)
        showVaultListAfterDriveChange();
    if (removal) {
        if (!vaultEntered || !selectedVault || !QFileInfo(selectedVault->getPhysicalPath()).isDir())
            showVaultListAfterDriveChange();
        // A question about something on the drive that went has no answer now.
        for (QMessageBox *box : findChildren<QMessageBox *>())
            box->reject();
    }
    if (arrival || removal)
        showNormal();
}

// Back at the vault list: no vault's figures stay in the status line.
void MainWindow::showVaultListAfterDriveChange()
{
    resetVaultView();
    ui->lblStatusText->hide();
    updateView(VYRFileSystem::instance());
}

// The PC pane lists the drives that are there: a folder of a drive that went
// gives way to the drive list, and the drive list is read again.
void MainWindow::followDrivesInPcPane()
{
    if (!localFileModel)
        return;
    const QString shown = localFileModel->getRootPath();
    if (shown.isEmpty())
        refreshLocalView(shown);
    else if (!QFileInfo(shown).isDir())
        localFileModel->setRootPath(QString());
}

// An installed copy keeps its settings in the user's data location,
// which no drive change takes away.
bool MainWindow::ownDriveGone() const
{
    return mountPointOnStick && !VYRSettings::fileExists(settingFilePath);
}

void MainWindow::jobVolumeGone(const QString &folder)
{
    VYR_DEBUG << "the drive of" << folder << "went during a job";
    if (ownDriveGone()) {
        refresh_vaults();
        return;
    }
    showMessage(QMessageBox::Warning, windowTitle(),
                tr("The drive that holds %1 has been removed.").arg(QDir::toNativeSeparators(folder)),
                {QCoreApplication::translate("MainWindowClass", "OK")});
    // the vaults follow at once, not at the watcher's next look
    if (m_driveWatcher)
        m_driveWatcher->rescan();
}

int MainWindow::refresh_vaults()
{
    if (!loggedIn || m_endingForDrive)
        return 0;
    if (ownDriveGone()) {
        VYR_DEBUG << "close the app";
        // Long operations stop at their next look, as at a lock: nothing more
        // is written while the box is open or after it.
        m_endingForDrive = true;
        m_lockGeneration.advance();
        showInformation(productTitle(),
                        tr("%1 cannot continue because the USB drive used has been removed. Click OK to exit %1")
                            .arg(productTitle()));
        close();
        QCoreApplication::exit(0);
        return 0;
    }
    try {
        VYRFileSystem *root = VYRFileSystem::instance();
        QList<VaultInfo> entries;
        for (const VaultInfo *info : root->vaultList())
            entries.append(*info);
        DriveChangePlan::Probe probe;
        probe.vault = [root](const QString &name) {
            DriveChangePlan::VaultState state;
            if (auto *v = qobject_cast<VYRVault *>(root->childByName(name))) {
                state.found = true;
                state.loaded = v->isLoaded();
                state.folder = v->getPhysicalPath();
            }
            return state;
        };
        probe.folderExists = [](const QString &folder) { return QFileInfo(folder).isDir(); };
        probe.folderWritable = [](const QString &folder) {
            return QFileInfo(folder + QStringLiteral("/index.dat")).isFile() && FileUtils::isWritable(folder);
        };
        const DriveChangePlan plan = DriveChangePlan::make(entries, m_drives, probe);
        for (const DriveChangePlan::Step &step : plan.steps) {
            VYR_DEBUG << "checking vault" << step.name;
            auto *vault = qobject_cast<VYRVault *>(root->childByName(step.name));
            if (!vault)
                continue;
            const char *where = step.network ? "network drive" : "flash drive";
            switch (step.kind) {
            case DriveChangePlan::Load:
                VYR_DEBUG << "load the vault on this" << where;
                loadVaultFromDrive(vault, step.network ? QString() : step.folder);
                break;
            case DriveChangePlan::Unload:
                VYR_DEBUG << "unload the vault on this" << where;
                unloadVaultOfDrive(vault, step.saveFirst);
                break;
            case DriveChangePlan::Relocate:
                VYR_DEBUG << "the flash drive of vault" << step.name << "is now at" << step.folder;
                // The drive holds the data files under the new mount point:
                // what is not written yet goes there, then the tree is read
                // again from there.
                vault->setPhysicalPath(step.folder);
                unloadVaultOfDrive(vault, QFileInfo(step.folder).isDir());
                loadVaultFromDrive(vault, step.folder);
                break;
            case DriveChangePlan::Undefined:
                VYR_ERROR << "undefined type encountered" << step.type;
                break;
            }
        }
        if (plan.stopped()) {
            VYR_ERROR << "vault not found in filesystem" << plan.missingVault;
            return 1;
        }
    } catch (const VYRException &e) {
        showWarning(windowTitle(), e.message());
    }
    return 0;
}

void MainWindow::loadVaultFromDrive(VYRVault *vault, const QString &folder)
{
    // A drive back under another mount point is found by its serial.
    if (!folder.isEmpty())
        vault->setPhysicalPath(folder);
    if (vault->load() > 0) {
        VYR_ERROR << "vault" << vault->getName() << "could not be loaded from" << vault->getPhysicalPath();
        return;
    }
    finishKeyFileRewrap(vault);
    connectVaultSignals(vault);
}

void MainWindow::unloadVaultOfDrive(VYRVault *vault, bool saveFirst)
{
    // Background work on the vault ends before its tree goes (the unload
    // would stop it too, after this save); a save that runs finishes first.
    VaultTasks::instance()->stop(vault);
    vault->waitForSave(20000);
    if (saveFirst && vault->isModified() && vault->save() != 0)
        VYR_ERROR << "vault" << vault->getName() << "could not be saved before it was unloaded";
    vault->unload();
}

bool MainWindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    // Drive changes come from the drive watcher, not from window messages.
    return QMainWindow::nativeEvent(eventType, message, result);
}
