/*
 * Turns a chosen USB drive into a portable copy of the program with its own vault. Choosing a
 * drive fixes the target paths and emits vyrDownload; the receiver reports back through
 * updateDownLoadProgress or downloadFail. It must call setSourceFolder before copyAppToFlash,
 * which copies the files and then has copyFileDone make the folders, the vault and the two vault
 * lists. A failure on the way goes through undoSetup, which relies on the paths, file lists and
 * new vault remembered in the members.
 */
#include "newdevicewizard.h"
#include "platformfiles.h"
#include "textroom.h"

#include "fileutils.h"
#include "packagedownload.h"
#include "packagemanifest.h"
#include "portablecopy.h"
#include "ui_newdevicewizard.h"
#include "updateconfig.h"
#include "updateresources.h"
#include "updateservices.h"
#include "utils.h"
#include "vaultinfo.h"
#include "vyrfilesystem.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMovie>

namespace {

QPixmap acceptIcon()
{
    return QPixmap(QStringLiteral(":/res/accept.png")).scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

NewDeviceWizard::NewDeviceWizard(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::NewDeviceWizard)
{
    // Registered before setupUi, and before the movie below is loaded from a resource path.
    initUpdateResources();
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    copiedBytes = 0;
    addDeviceItems();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QStringLiteral("%1 - New Flash Drive").arg(UpdateConfig::productTitle()));
    busyMovie = new QMovie(QStringLiteral(":/res/spinning.gif"), QByteArray(), this);
    ui->downloadSpin->setMovie(busyMovie);
    TextRoom::growToLayout(this);
}

NewDeviceWizard::~NewDeviceWizard()
{
    // The records in vaultInfos belong to the wizard; the vault object itself is not deleted here.
    qDeleteAll(vaultInfos);
    delete ui;
}

// Asks the parent for the drives if it offers UpdateServices, otherwise Utils. A drive that can't
// be read or whose size is unknown gets no row, so it can't be chosen.
void NewDeviceWizard::addDeviceItems()
{
    UpdateServices *services = UpdateServices::of(parent());
    const QHash<QString, DriveInfo> drives = services ? services->usbDrives() : Utils::getUsbDrives();
    // The table has no order of its own; by root path the list is stable.
    QList<DriveInfo> sorted = drives.values();
    std::sort(sorted.begin(), sorted.end(),
              [](const DriveInfo &a, const DriveInfo &b) { return a.path() < b.path(); });
    QList<QTreeWidgetItem *> rows;
    for (const DriveInfo &d : qAsConst(sorted)) {
        VYR_DEBUG << "found flashdrive" << d.path() << d.serial();
        if (!QDir(d.path()).isReadable()) {
            VYR_DEBUG << "not readable" << d.path();
            continue;
        }
        qint64 total = 0;
        if (!Utils::getTotalDisk(d.path(), total)) {
            VYR_ERROR << "Error detecting toal disk space, skipping";
            continue;
        }
        auto *row = new QTreeWidgetItem;
        row->setText(0, d.path());
        // The path is read back from this role, so the shown text may change without harm.
        row->setData(0, Qt::UserRole, d.path());
        row->setText(1, d.serial());
        row->setText(2, FileUtils::sizeToText(total));
        rows << row;
    }
    ui->treeWidget->clear();
    ui->treeWidget->addTopLevelItems(rows);
    ui->treeWidget->setColumnWidth(0, 50);
    ui->treeWidget->setColumnWidth(1, 140);
    // Rows are sorted by path, so the last one is preselected: with E:/ and F:/ that is F:/. With
    // no rows nothing is current, and Next does nothing.
    if (!rows.isEmpty())
        ui->treeWidget->setCurrentItem(rows.last());
}

void NewDeviceWizard::on_btnUSBSelectionNext_clicked()
{
    QTreeWidgetItem *row = ui->treeWidget->currentItem();
    if (!row)
        return;
    driveSerial = row->text(1);
    drivePath = row->data(0, Qt::UserRole).toString();
    // The paths below are built by plain joining, and newFlashVault cuts this prefix off again, so
    // "E:" must become "E:/".
    if (!drivePath.endsWith(QLatin1Char('/')))
        drivePath += QLatin1Char('/');
    settingsFolder = drivePath + QStringLiteral("VYRQuillbox Settings");
    vaultFolder = drivePath + QStringLiteral("VYRQuillbox");
    // The running program keeps its vault list in its own settings folder.
    UpdateServices *services = UpdateServices::of(parent());
    // Without services this stays empty, and copyFileDone then fails and undoes the set-up, since
    // the running program's list could not be saved.
    localSettingsFolder = services ? services->programSettingsFolder() : QString();
    // Also protects existing vaults from undoSetup, which deletes this folder with all it holds.
    if (QFileInfo::exists(vaultFolder)) {
        showWarning(tr("This drive already holds a vault folder \"VYRQuillbox\" and cannot be made a new "
                       "portable drive. Please choose another drive."));
        return;
    }
    setupUrl = UpdateConfig::setupPackageUrl();
    // The page is switched before the signal: a receiver that fails at once shows the warning
    // page, which must not be covered again.
    ui->stackedWidget->setCurrentWidget(ui->page_6);
    emit vyrDownload(setupUrl);
}

void NewDeviceWizard::on_btnUSBSelectionCancel_clicked()
{
    reject();
}

void NewDeviceWizard::on_btnWarningClose_clicked()
{
    reject();
}

void NewDeviceWizard::on_btnCopyCancel_clicked()
{
    // Set before the signal and the closing. A running copy sees the flag in its progress
    // callback, and copyAppToFlash does the undoing once that copy returns.
    m_cancelled = true;
    emit copyFileCancel();
    reject();
}

void NewDeviceWizard::on_btnCompleteClose_clicked()
{
    accept();
}

void NewDeviceWizard::updateDownLoadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    if (busyMovie->state() != QMovie::Running)
        busyMovie->start();
    int value = 0, maximum = 0;
    PackageDownload::scaleProgress(bytesReceived, bytesTotal, &value, &maximum);
    ui->progressBar->setMaximum(maximum);
    ui->progressBar->setValue(value);
}

void NewDeviceWizard::downloadFail(QString error)
{
    showWarning(error);
}

// Shared end for failures, whose page can only be closed; the spinner is stopped first.
void NewDeviceWizard::showWarning(const QString &text)
{
    if (busyMovie)
        busyMovie->stop();
    ui->lbWarning->setText(text);
    ui->stackedWidget->setCurrentWidget(ui->page);
}

void NewDeviceWizard::copyFolder(const QString &source, const QString &targetDir, const QString &name)
{
    Q_UNUSED(name);
    QStringList s, t;
    PortableCopy::collect(source, targetDir, &s, &t);
    sourceFiles << s;
    targetFiles << t;
}

// Copies one file while the bar shows the progress of the whole copy. With 300 bytes copied
// before, 50 of this file done and 1000 in total, the bar is scaled from 350 of 1000.
int NewDeviceWizard::copyFile(const QString &source, const QString &target)
{
    const qint64 before = copiedBytes;
    // A package of empty files would give a total of 0 to scale by.
    const qint64 total = qMax<qint64>(1, totalBytes);
    const int r = PortableCopy::copyFile(source, target, [this, before, total](qint64 done) {
        int value = 0, maximum = 0;
        PackageDownload::scaleProgress(before + done, total, &value, &maximum);
        ui->progressBar->setMaximum(maximum);
        ui->progressBar->setValue(value);
        // Lets a click on Cancel arrive during the copy; the next line then reports it to the
        // copier.
        QCoreApplication::processEvents();
        return !m_cancelled;
    });
    // Counted only for a finished file, so the next file starts from the right base.
    if (r == PortableCopy::CopyOk)
        copiedBytes += QFileInfo(target).size();
    return r;
}

// Runs once the package is unpacked. It checks the package, copies it file by file, sets modes and
// hands over to copyFileDone. A cancel before the first file returns with nothing to undo.
void NewDeviceWizard::copyAppToFlash()
{
    busyMovie->stop();
    ui->downloadSpin->setPixmap(acceptIcon());
    if (m_cancelled)
        return;
    const QString program = m_sourceFolder + QLatin1Char('/') + QLatin1String(PackageManifest::ProgramName);
    // Checked before anything is written, so a wrong or empty package leaves the drive untouched.
    if (m_sourceFolder.isEmpty() || !QFileInfo(program).isFile()) {
        showWarning(tr("The set-up package does not carry the program."));
        return;
    }
    sourceFiles.clear();
    targetFiles.clear();
    PortableCopy::collect(m_sourceFolder, drivePath, &sourceFiles, &targetFiles);
    // Once for the whole copy: every file's progress is scaled by it.
    totalBytes = FileUtils::getListSize(sourceFiles);
    ui->copySpin->setMovie(busyMovie);
    busyMovie->start();
    m_copying = true;
    for (int i = 0; i < sourceFiles.size(); ++i) {
        const int r = copyFile(sourceFiles.at(i), targetFiles.at(i));
        if (r != PortableCopy::CopyOk) {
            m_copying = false;
            // Cleans up after a cancel as well as an error, but after a cancel the dialog is
            // already closed and gets no warning.
            undoSetup();
            if (!m_cancelled)
                showWarning(tr("The program could not be copied to the drive."));
            return;
        }
    }
    m_copying = false;
    // The program must run where the file system keeps modes.
    const QString folder = drivePath + QLatin1String(PackageManifest::ProgramFolder) + QLatin1Char('/');
    for (const QString &program : {drivePath + QLatin1String(PackageManifest::ProgramName),
                                   folder + QLatin1String(PackageManifest::ProgramBinary),
                                   folder + QLatin1String(PackageManifest::UpdaterName)}) {
        // A package need not hold all three programs; those missing are passed over.
        if (QFileInfo(program).isFile())
            QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                               | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(100);
    busyMovie->stop();
    // Catches a cancel that came too late to stop a file, before a vault is made.
    if (m_cancelled) {
        undoSetup();
        return;
    }
    // It has undone the set-up and shown its warning by itself.
    if (!copyFileDone())
        return;
    ui->copySpin->setPixmap(acceptIcon());
    // Last, because undoSetup looks into this folder to decide about the app bundle.
    FileUtils::remove(m_sourceFolder, false);
}

// Makes the folders, the vault and both vault lists, then shows the final page. Returns false
// after undoing everything if one step fails.
bool NewDeviceWizard::copyFileDone()
{
    const QString warning = tr("Unable to write vault structure. This program cannot continue.");
    // Noted before the folder is made: undoSetup deletes the settings folder only if it is on this
    // list, so one that was there before survives.
    if (!QFileInfo::exists(settingsFolder))
        m_madeFolders << settingsFolder;
    if (!PlatformFiles::makeOwnerOnlyPath(settingsFolder) || !PlatformFiles::makeOwnerOnlyPath(vaultFolder)) {
        VYR_ERROR << "cannot create" << settingsFolder << vaultFolder;
        undoSetup();
        showWarning(warning);
        return false;
    }
    Utils::setVaultFolderIcon(vaultFolder);
    VYRFileSystem *root = VYRFileSystem::instance();
    const QString name = root->uniqueName(QCoreApplication::translate("MainWindowClass", "Flash Drive"));
    if (!newFlashVault(vaultFolder, name, VYRKey())) {
        undoSetup();
        showWarning(warning);
        return false;
    }
    // The drive's list holds just the new vault, the running program's list its whole tree. The
    // checks stop at the first failure, so the local list is not written when the drive's could
    // not be.
    if (VYRFileSystem::saveToFile(settingsFolder + QStringLiteral("/filesystem.dat"), vaultInfos, &passwordKey) != 0
        || localSettingsFolder.isEmpty()
        || root->saveToFile(localSettingsFolder + QStringLiteral("/filesystem.dat"), &passwordKey) != 0) {
        VYR_ERROR << "error saving vault list";
        undoSetup();
        showWarning(warning);
        return false;
    }
    ui->stackedWidget->setCurrentWidget(ui->page_7);
    return true;
}

bool NewDeviceWizard::newFlashVault(const QString &folder, const QString &name, const VYRKey &key)
{
    VYRFileSystem *root = VYRFileSystem::instance();
    QString why;
    // On failure nothing has been recorded yet, so undoSetup finds no vault to take out of the
    // tree.
    VYRVault *v = PortableCopy::createVault(root, folder, name, key, passwordKey, &why);
    if (!v)
        return false;
    m_newVault = v;
    m_vaultName = name;
    root->addVaultItem(v);
    auto *info = new VaultInfo;
    info->id = v->getId();
    info->locationKey = driveSerial;
    info->name = name;
    // Stored without the drive's root, which may differ on the next computer: "E:/VYRQuillbox"
    // becomes "VYRQuillbox". The drive is known by its serial in locationKey instead.
    info->path = folder.startsWith(drivePath) ? folder.mid(drivePath.size()) : folder;
    info->type = VYRVaultType::FlashDrive;
    info->key = key;
    info->cipherId = v->getCipherId();
    vaultInfos << info;
    return true;
}

// Takes back what the set-up did so far and may run at any stage: each part is tested before it is
// removed. The vault leaves the program's list and tree before its folder is deleted.
void NewDeviceWizard::undoSetup()
{
    VYRFileSystem *root = VYRFileSystem::instance();
    if (m_newVault) {
        root->removeVaultItem(m_vaultName);
        root->removeChild(m_newVault);
        // Cleared so that a second call doesn't remove the vault twice.
        m_newVault = nullptr;
        m_vaultName.clear();
    }
    qDeleteAll(vaultInfos);
    vaultInfos.clear();
    // The drive held neither folder before (Next refuses a drive with one).
    if (!vaultFolder.isEmpty() && QFileInfo(vaultFolder).isDir())
        FileUtils::remove(vaultFolder, false);
    if (m_madeFolders.contains(settingsFolder) && QFileInfo(settingsFolder).isDir())
        FileUtils::remove(settingsFolder, false);
    for (const QString &t : qAsConst(targetFiles)) {
        if (QFileInfo(t).isFile())
            QFile::remove(t);
    }
    // Removing single files would leave the bundle's folders behind, so it goes as a whole, but
    // only if the package brought one.
    const QString bundle = drivePath + QStringLiteral("VYRQuillbox_vuzi.app");
    if (QFileInfo(bundle).isDir() && QFileInfo::exists(m_sourceFolder + QStringLiteral("/VYRQuillbox_vuzi.app")))
        FileUtils::remove(bundle, false);
}
