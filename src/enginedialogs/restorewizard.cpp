/*
 * Leads the user from a vault to one of its backups and replaces the vault's contents with it. The
 * pages run from vault choice over backup choice, a password page if the known keys don't fit, and
 * confirmation to the copy. The choices travel in members: unlisted tells the two routes apart,
 * backupPath and restoreKey describe the backup, and m_target is the vault to overwrite. restore()
 * needs all of these set. While it copies, events still run, so m_busy and m_rejected hold back a
 * closing until it has returned.
 */
#include "restorewizard.h"
#include "textroom.h"
#include "ui_restorewizard.h"

#include "backupresources.h"

#include "backup.h"
#include "backupcheck.h"
#include "fileutils.h"
#include "programvalues.h"
#include "vaultinfo.h"
#include "vaulttasks.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrlogging.h"
#include "vyrvault.h"
#include "windowsutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMessageBox>
#include <QRegularExpression>

RestoreWizard::RestoreWizard(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::RestoreWizard)
    , vaultKey(VYRKey::fromHex(QString()))
    , restoreKey(VYRKey::fromHex(QString()))
    , m_typedKey(VYRKey::fromHex(QString()))
{
    // Registered before setupUi, so that the form finds its images.
    initBackupResources();
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(IntroPage);
    ui->btnIntroNext->setEnabled(false);
    ui->restoreTreeWidget->setColumnWidth(0, 90);
    ui->restoreTreeWidget->setColumnWidth(1, 60);
    ui->restoreTreeWidget->setColumnWidth(2, 70);
    ui->restoreTreeWidget->setColumnWidth(3, 150);
    ui->restoreTreeWidget->setRootIsDecorated(false);
    backup = new Backup(this);
    connect(ui->cboListVault, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RestoreWizard::cboListVaultChanged);
    connect(backup, &Backup::progress, this, &RestoreWizard::setProgress);
    connect(ui->restoreTreeWidget, &QTreeWidget::itemClicked, this, &RestoreWizard::restoreItemClicked);
    // A row chosen with the keyboard (or any other way) counts as much as a click.
    connect(ui->restoreTreeWidget, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!ui->restoreTreeWidget->selectedItems().isEmpty())
            ui->btnRestoreSelectedItem->setEnabled(true);
    });
    connect(ui->cboTargetVault, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RestoreWizard::targetVaultChanged);
    ui->cboTargetVault->hide();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The dialog deletes itself when closed, so it must be made with new, and a caller must not
    // use it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("%1 - Restore Wizard").arg(QStringLiteral("VYR Quillbox\u2122 lite")));
    TextRoom::growToLayout(this);
}

RestoreWizard::~RestoreWizard()
{
    delete ui;
}

QString RestoreWizard::targetVaultName() const
{
    return m_target ? m_target->getName() : QString();
}

int RestoreWizard::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

// Fills the box with a prompt at index 0, the known vaults, and an entry for unlisted ones at the
// end. vaultList keeps bare pointers to records it does not own, so they must stay alive while the
// wizard uses them.
void RestoreWizard::loadVaultList()
{
    ui->cboListVault->addItem(tr("Select the vault to restore"));
    vaultList = VYRFileSystem::instance()->vaultList();
    for (const VaultInfo *info : qAsConst(vaultList))
        ui->cboListVault->addItem(QIcon(QStringLiteral(":/res/vault.png")), info->name, info->id);
    ui->cboListVault->addItem(QIcon(QStringLiteral(":/res/vault.png")), tr("Other unlisted vault"));
}

void RestoreWizard::cboListVaultChanged(int index)
{
    // Index 0 is the prompt and no choice.
    ui->btnIntroNext->setEnabled(index > 0);
}

// Adds a row for each backup in the folder of one vault, newest first, and raises *count by their
// number. It neither clears the tree nor resets the count, so findUnlistedBackups can call it for
// several vaults in a row.
void RestoreWizard::getListBackup(int *count, QString name)
{
    QDir dir(backupRoot + QLatin1Char('/') + name);
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    const QDate today = QDate::currentDate();
    for (const QFileInfo &fi : folders) {
        if (fi.fileName() == QLatin1String("archive")) {
            VYR_DEBUG << "skip archive folder";
            continue;
        }
        if (!FileUtils::isRealDir(fi))
            continue;
        ++*count;
        QString vault;
        Backup::getVaultNameFromFile(fi.absoluteFilePath(), &vault);
        auto *row = new QTreeWidgetItem(ui->restoreTreeWidget);
        row->setText(0, vault);
        row->setIcon(0, QIcon(QStringLiteral(":/res/vault.png")));
        // on_btnRestoreSelectedItem_clicked takes the backup's path from here.
        row->setData(0, Qt::UserRole, fi.absoluteFilePath());
        row->setToolTip(0, fi.absoluteFilePath());
        // Calendar days, not spans of 24 hours: a backup of 23:00 is from yesterday when seen at
        // 01:00. A date in the future gives a negative number and is shown as today.
        const qint64 days = fi.lastModified().date().daysTo(today);
        if (days > 1)
            row->setText(1, tr("%1 Days ago").arg(days));
        else if (days == 1)
            row->setText(1, tr("Yesterday"));
        else
            row->setText(1, tr("Today"));
        row->setText(2, FileUtils::sizeToText(FileUtils::getDirSize(fi.absoluteFilePath())));
        row->setText(3, fi.lastModified().toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH mm ss AP")));
    }
}

// Takes all folders below backupRoot and strikes out those of known vaults; the rest belong to
// vaults the program doesn't list. Folders are named by vault id, so the names must be in the form
// QUuid::toString gives.
void RestoreWizard::findUnlistedBackups()
{
    QHash<QString, QString> folders;
    for (const QFileInfo &fi :
         QDir(backupRoot).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time)) {
        if (FileUtils::isRealDir(fi))
            folders.insert(fi.fileName(), fi.absoluteFilePath());
    }
    for (const VaultInfo *info : qAsConst(vaultList))
        folders.remove(info->id.toString());
    int count = 0;
    // A hash has no fixed order, so the vaults may come in any order; only the rows within one
    // vault are sorted by time.
    for (auto it = folders.cbegin(); it != folders.cend(); ++it)
        getListBackup(&count, it.key());
}

void RestoreWizard::on_btnIntroNext_clicked()
{
    ui->restoreTreeWidget->clear();
    vaultName = ui->cboListVault->currentText();
    // Vaults are matched by their shown name, and the last of equal names wins. The entry for
    // other vaults is meant to match none, which leads to the unlisted route.
    const VaultInfo *match = nullptr;
    for (const VaultInfo *info : qAsConst(vaultList)) {
        if (info->name == vaultName)
            match = info;
    }
    int count = 0;
    if (match) {
        unlisted = false;
        vaultKey = match->key;
        ui->btnRestoreSelectedItem->setEnabled(false);
        getListBackup(&count, match->id.toString());
    } else {
        VYR_ERROR << "vault not found in filesystem";
        unlisted = true;
        findUnlistedBackups();
        ui->btnRestoreSelectedItem->setEnabled(false);
    }
    // showFailurePage writes its errors into the same label, so the text is set anew before the
    // page may be shown.
    ui->label_14->setText(tr("There are no other backup files available."));
    ui->stackedWidget->setCurrentIndex(ui->restoreTreeWidget->topLevelItemCount() > 0 ? SelectPage : NoBackupPage);
}

void RestoreWizard::restoreItemClicked(QTreeWidgetItem *item, int)
{
    if (item)
        ui->btnRestoreSelectedItem->setEnabled(true);
}

namespace {
QString confirmText()
{
    return RestoreWizard::tr("By clicking 'Restore' you will replace all data in the selected vault with data from "
                             "the backup.\n\nClick 'Back' if any changes are needed before proceeding.");
}
} // namespace

void RestoreWizard::showConfirmPage()
{
    // The vault that will be overwritten, named on the page: a listed
    // backup's own vault, or for an unlisted one the vault the user picks
    // here (none is taken unasked).
    VYRFileSystem *root = VYRFileSystem::instance();
    m_target = nullptr;
    if (unlisted) {
        // Clearing and filling the box changes its index, which would call targetVaultChanged on a
        // half-filled list. It is called once by hand below instead.
        const QSignalBlocker quiet(ui->cboTargetVault);
        ui->cboTargetVault->clear();
        ui->cboTargetVault->addItem(tr("Select the vault to replace"));
        for (VYRItem *child : root->getChildren()) {
            if (auto *v = qobject_cast<VYRVault *>(child))
                ui->cboTargetVault->addItem(QIcon(QStringLiteral(":/res/vault.png")), v->getName(), v->getId());
        }
        ui->cboTargetVault->setCurrentIndex(0);
        // With only the prompt in it there is nothing to choose.
        ui->cboTargetVault->setVisible(ui->cboTargetVault->count() > 1);
        targetVaultChanged(0);
    } else {
        ui->cboTargetVault->hide();
        // A name that is missing, or belongs to something other than a vault, gives null and
        // leaves Restore disabled.
        m_target = qobject_cast<VYRVault *>(root->childByName(vaultName));
        if (m_target) {
            ui->label_5->setText(confirmText() + QStringLiteral("\n\n") + tr("Vault to be replaced: %1").arg(m_target->getName()));
            ui->btnRestore->setEnabled(true);
        } else {
            ui->label_5->setText(tr("The vault to restore was not found."));
            ui->btnRestore->setEnabled(false);
        }
    }
    ui->stackedWidget->setCurrentIndex(ConfirmPage);
}

// Sets m_target for an unlisted backup. The vault is looked up in the tree by its id, and Restore
// is enabled only if one is found, so the prompt at index 0 turns it off again.
void RestoreWizard::targetVaultChanged(int index)
{
    if (!unlisted)
        return;
    m_target = nullptr;
    const QUuid id = ui->cboTargetVault->itemData(index).toUuid();
    if (index > 0 && !id.isNull()) {
        for (VYRItem *child : VYRFileSystem::instance()->getChildren()) {
            auto *v = qobject_cast<VYRVault *>(child);
            if (v && v->getId() == id)
                m_target = v;
        }
    }
    if (m_target) {
        ui->label_5->setText(confirmText() + QStringLiteral("\n\n") + tr("Vault to be replaced: %1").arg(m_target->getName()));
    } else if (ui->cboTargetVault->count() > 1) {
        ui->label_5->setText(confirmText() + QStringLiteral("\n\n") + tr("Choose the vault to be replaced:"));
    } else {
        ui->label_5->setText(tr("There is no vault to restore this backup into.") + QLatin1Char(' ')
                             + tr("Create or add a vault first."));
    }
    ui->btnRestore->setEnabled(m_target != nullptr);
}

// Turns a check result into a sentence. The detail is the name of the file or folder concerned.
// Other codes, such as the -1 passed for an unreadable header, get the text about the information
// file.
QString RestoreWizard::problemText(int problem, const QString &detail)
{
    switch (problem) {
    case BackupCheck::VersionFile:
        return tr("Its version file \"version.dat\" is missing or damaged.");
    case BackupCheck::KeyFile:
        return tr("Its key file \"keychain.dat\" is missing or damaged, or does not hold the vault's key.");
    case BackupCheck::Index:
        // Both values stand for the vault's top index; any other detail is the name of a folder.
        if (detail == QLatin1String("index.dat") || detail == QLatin1String("/"))
            return tr("Its index \"index.dat\" cannot be read.");
        return tr("The index of the folder \"%1\" cannot be read.").arg(detail);
    case BackupCheck::DataMissing:
        return tr("The data file of \"%1\" is missing.").arg(detail);
    case BackupCheck::DataLength:
        return tr("The data file of \"%1\" does not have the length its index gives.").arg(detail);
    case BackupCheck::DataDamaged:
        return tr("The data file of \"%1\" cannot be read with the backup's key.").arg(detail);
    default:
        return tr("Its information file \"vaultinfo.dat\" is missing or damaged.");
    }
}

void RestoreWizard::refuseDamaged(const QString &what)
{
    // Logged first, then the page changes before the message box opens, so the user already sees
    // the list behind it.
    VYR_ERROR << "backup" << backupPath << "refused:" << what;
    // Back on the list: another backup may be whole.
    showSelectPageUnchosen();
    showMessage(tr("The backup is damaged and cannot be restored.") + QStringLiteral("\n\n") + what
                + QStringLiteral("\n\n") + tr("The vault was left as it was."));
}

void RestoreWizard::showFailurePage(const QString &text)
{
    // The error page, whose buttons go back or close the wizard.
    ui->label_14->setText(text);
    ui->stackedWidget->setCurrentIndex(NoBackupPage);
    showMessage(text);
}

// Decides which page follows the chosen backup: back to the list if its header is unreadable,
// confirmation if a known key opens it, otherwise the password page.
void RestoreWizard::on_btnRestoreSelectedItem_clicked()
{
    QTreeWidgetItem *row = ui->restoreTreeWidget->currentItem();
    if (!row)
        return;
    backupPath = row->data(0, Qt::UserRole).toString();
    // A password typed for another backup must not be offered in the check of this one.
    m_typed = false;
    // Its information file unreadable: damaged, whatever password is typed.
    if (readHeader(backupPath, nullptr, nullptr, nullptr, nullptr) != 0) {
        refuseDamaged(problemText(-1, QString()));
        return;
    }
    int result;
    // A listed vault has its own key to try besides the password; an unlisted one has only the
    // password, and takes its name from the backup. In both cases 0 means that the key fits.
    if (unlisted) {
        vaultName = row->text(0);
        result = Backup::checkKey(backupPath, passwordKey, &restoreKey);
    } else {
        result = Backup::checkKey(backupPath, passwordKey, vaultKey, &restoreKey);
    }
    if (result == 0) {
        VYR_DEBUG << "the key is correct";
        showConfirmPage();
        return;
    }
    VYR_ERROR << "the key is incorrect";
    ui->stackedWidget->setCurrentIndex(PasswordPage);
    ui->ledPassword->clear();
    ui->btnPasswordNext->setEnabled(false);
    ui->ledPassword->setFocus();
}

void RestoreWizard::on_ledPassword_textEdited(QString text)
{
    ui->btnPasswordNext->setEnabled(!text.isEmpty());
}

void RestoreWizard::on_btnPasswordNext_clicked()
{
    const VYRKey typed(ui->ledPassword->text());
    if (Backup::checkKey(backupPath, typed, &restoreKey) == 0) {
        // Kept for restore(): the backup's key file may be wrapped with this older password
        // instead of the present one.
        m_typedKey = typed;
        m_typed = true;
        showConfirmPage();
    }
    else
        ui->stackedWidget->setCurrentIndex(WrongPasswordPage);
}

void RestoreWizard::on_btnIncorrectPassword_clicked()
{
    ui->stackedWidget->setCurrentIndex(PasswordPage);
    ui->ledPassword->clear();
    ui->btnPasswordNext->setEnabled(false);
}

void RestoreWizard::on_btnSelectVaultBack_clicked()
{
    ui->stackedWidget->setCurrentIndex(IntroPage);
}

void RestoreWizard::on_btnRestoreErrorBack_clicked()
{
    ui->stackedWidget->setCurrentIndex(IntroPage);
}

void RestoreWizard::on_btnPasswordBack_clicked()
{
    showSelectPageUnchosen();
}

void RestoreWizard::on_btnRestoreBack_clicked()
{
    showSelectPageUnchosen();
}

void RestoreWizard::showSelectPageUnchosen()
{
    // Next is off again, so no row may stay selected: choosing it anew must enable Next.
    ui->restoreTreeWidget->clearSelection();
    // The current item outlives the selection, and the restore button reads the current item.
    ui->restoreTreeWidget->setCurrentItem(nullptr);
    ui->stackedWidget->setCurrentIndex(SelectPage);
    ui->btnRestoreSelectedItem->setEnabled(false);
}

void RestoreWizard::showMessage(const QString &text)
{
    // a lock came during the copy: no box over the login page
    if (m_rejected) {
        VYR_WARNING << "not shown after the lock:" << text;
        return;
    }
    QMessageBox box(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

// Deletes the files in the vault's top folder whose names are 32 lower-case hex digits followed by
// ".sync". Hidden and system files are listed too, since QDir leaves them out otherwise.
// Subfolders are not searched.
void RestoreWizard::removeSyncStates(const QString &vaultFolder)
{
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{32}\\.sync$"));
    for (const QFileInfo &fi : QDir(vaultFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (re.match(fi.fileName()).hasMatch())
            FileUtils::removeFile(fi.absoluteFilePath(), false);
    }
}

// A closing asked for during the copy is carried out here, after restore() has returned by
// whichever way, so the dialog doesn't go away under its own running code.
void RestoreWizard::on_btnRestore_clicked()
{
    restore();
    if (m_rejected) {
        m_rejected = false;
        QDialog::reject();
    }
}

// Works in two stages. First the backup is copied and checked while the vault is held, and a
// failure there leaves the old contents. After that the files are replaced, so the old vault
// object is thrown away and a new one is added, loaded and listed in its place; errors from then
// on are shown on the failure page.
void RestoreWizard::restore()
{
    // setProgress adds to this, so a second try must start from zero.
    done = 0;
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *vault = m_target;
    // The vault must still hang directly below the root, where it is removed and added again
    // later.
    if (!vault || vault->getParent() != root) {
        VYR_ERROR << "vault not found in filesystem";
        showMessage(unlisted ? tr("There is no vault to restore this backup into.")
                             : tr("The vault to restore was not found."));
        return;
    }
    vaultName = vault->getName();
    // Name, path and cipher id are copied now, because the vault object is released before they
    // are used for its successor.
    vaultPath = vault->getPhysicalPath();
    const int oldCipherId = vault->getCipherId();

    ui->btnRestore->setEnabled(false);
    ui->progressBar->setValue(0);
    ui->stackedWidget->setCurrentIndex(ProgressPage);
    // The base for setProgress, taken before the copy begins.
    total = FileUtils::getDirSize(backupPath);

    // The copy replaces files only when the whole backup was copied; until
    // then the vault stays in the tree and the list, its saves held off.
    // The copy is checked with the key before it replaces anything: its
    // key file must hold the key as the program wrapped it (with the
    // password of now or of the backup's time, or as the vault's own key
    // file holds it).
    QList<VYRKey> passwords{passwordKey};
    if (m_typed)
        passwords << m_typedKey;
    // Forms in which the key may lawfully appear in the backup's key file: as in the vault's
    // present key file and, if the header can be read, as in the backup's own header.
    QList<QByteArray> wrappedForms{BackupCheck::keyFileEntry(vault->getKeyChainFileName())};
    VYRKey wrapped = VYRKey::fromHex(QString());
    if (readHeader(backupPath, nullptr, nullptr, nullptr, &wrapped) == 0)
        wrappedForms << wrapped.bytes;
    BackupCheck::Result checked;
    const VYRKey key = restoreKey;
    // Handed to the copy, which calls it with the staging folder. The result is kept outside the
    // lambda, so that a refusal can name the damaged file.
    auto accept = [&](const QString &staging) {
        checked = BackupCheck::check(staging, key, passwords, wrappedForms);
        return checked.problem == BackupCheck::Fine;
    };

    // From here to the end of the copy reject() only takes note, because setProgress lets user
    // input through.
    m_busy = true;
    int r;
    try {
        vault->waitForSave(60000);
        // Ended before the hold: what runs on the vault finishes, instead of
        // giving up on the hold at the unload below (which stops it).
        VaultTasks::instance()->stop(vault);
        // The hold ends with the try block, so the steps after it run without this lock.
        VYRItemTryLocker hold(vault, true, 20000);
        r = backup->folderToFolder(backupPath, vaultPath, accept);
        // Unloaded before the hold ends: a heartbeat save waiting for it must
        // not write the stale tree over the restored index.
        if (r == 0)
            vault->unload();
    } catch (const VYRException &e) {
        VYR_ERROR << "restore failed:" << e.message();
        // An exception is treated like a failed copy, so both end on the confirmation page below.
        r = Backup::CopyFailed;
    }
    m_busy = false;
    if (r == Backup::NotAccepted) {
        refuseDamaged(problemText(checked.problem, checked.detail));
        return;
    }
    if (r != 0) {
        VYR_ERROR << "restore of" << backupPath << "failed with" << r;
        // Back to confirmation with the button on again: the same backup can be tried once more
        // without choosing it anew.
        ui->stackedWidget->setCurrentIndex(ConfirmPage);
        ui->btnRestore->setEnabled(true);
        showMessage(tr("The backup could not be restored. The vault was left as it was."));
        return;
    }
    try {
        removeSyncStates(vaultPath);

        // The old tree is stale now: nothing of it may be saved any more.
        vault->unload();
        vault->waitForSave(60000);
        // Out of the tree first, then deleted holding no lock: its own
        // pending work (index changes the copy caused) may still lock it.
        root->removeChild(vault);
        VYRItemContainer::releaseDetached(vault);

        // A cipher id of 0 counts as unknown: with currentCipherId 0 and an old id of 2, the vault
        // is added with 2.
        const int cipherId = currentCipherId != 0 ? currentCipherId : oldCipherId;
        VYRVault *restored = root->addVault(vaultName, vaultPath, cipherId, restoreKey);
        // The old object is released, so targetVaultName() would read through a dead pointer
        // without this.
        m_target = restored;
        restored->readVaultVersion();
        if (!QFileInfo::exists(vaultPath + QStringLiteral("/vault.ico")))
            WindowsUtils::setFolderIcon(vaultPath);
        int loaded;
        try {
            loaded = restored->load();
        } catch (const VYRException &e) {
            VYR_ERROR << "loading the restored vault failed:" << e.message();
            // A throw and a result of 1 or more mean the same to the test below.
            loaded = 1;
        }
        if (loaded >= 1) {
            // The vault keeps its list entry: it is found again and can be repaired.
            VYR_ERROR << "the restored vault" << vaultName << "could not be loaded:" << loaded;
            emit fileSystemChanged(root);
            showFailurePage(tr("The backup was copied, but the restored vault could not be loaded. Try repairing the vault."));
            return;
        }
        restored->setName(vaultName);
        // The entry made for the old vault goes before the new one is added under the same name,
        // so the list doesn't hold both.
        root->removeVaultItem(vaultName);
        vaultList.clear(); // its records may be gone with the entry
        root->addVaultItem(restored);
        // Writes the loaded tree back at once; the wizard doesn't report success if that fails.
        if (restored->isLoaded() && restored->save() >= 1) {
            showFailurePage(tr("Unable to write vault structure. This program cannot continue."));
            return;
        }
    } catch (const VYRException &e) {
        VYR_ERROR << "restore failed:" << e.message();
        showFailurePage(QString::fromUtf8(e.what()));
        return;
    }
    ui->stackedWidget->setCurrentIndex(DonePage);
    emit fileSystemChanged(root);
}

// The value is the number of bytes since the last call, not a sum. With a total of 200, calls of
// 50 and 100 show 25 and then 75 percent. A total of 0 counts as finished, and a sum above the
// total stays at 100.
void RestoreWizard::setProgress(qint64 value)
{
    done += value;
    qint64 percent = total > 0 ? done * 100 / total : 100;
    if (percent > 100)
        percent = 100;
    ui->progressBar->setValue(int(percent));
    // Keeps the window alive during the copy. This is also how a cancel or a lock can arrive in
    // the middle of it.
    QCoreApplication::processEvents();
}

// While the copy runs the request is only remembered; the copy itself goes on to its end. This
// covers every way of closing that ends in reject(), such as the Escape key.
void RestoreWizard::reject()
{
    if (m_busy)
        m_rejected = true;
    else
        QDialog::reject();
}

void RestoreWizard::on_btnClose_clicked()
{
    // The signal can still be sent afterwards, because Qt deletes a closed dialog only when
    // control is back in the event loop.
    reject();
    emit updateRestore();
}

// QDialog calls reject() again when a visible dialog is closed. During a copy both calls only set
// the flag, and the dialog stays open.
void RestoreWizard::cancel()
{
    reject();
    close();
}

void RestoreWizard::on_btnIntroCancel_clicked() { cancel(); }
void RestoreWizard::on_btnSelectVaultCancel_clicked() { cancel(); }
void RestoreWizard::on_btnPasswordCancel_clicked() { cancel(); }
void RestoreWizard::on_btnIncorrectPasswordCancel_clicked() { cancel(); }
void RestoreWizard::on_btnRestoreCancel_clicked() { cancel(); }
void RestoreWizard::on_btnRestoreErrorCancel_clicked() { cancel(); }
