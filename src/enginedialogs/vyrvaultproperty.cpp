/*
 * Shows the properties of one vault and runs the actions on it: adding and removing peers, storing
 * its key under a new password, format upgrade and repair. setVault() fills the labels and the
 * peer table, and the button slots then work on the same vault. Message boxes with standard
 * buttons mostly go through ask(), which prefers the main window's services. Slots that wait for
 * input in a dialog of their own test closedMeanwhile() afterwards, because this dialog may have
 * ended in the meantime.
 */
#include "vyrvaultproperty.h"
#include "textroom.h"
#include "ui_vyrvaultproperty.h"

#include "backupresources.h"

#include "fileutils.h"
#include "mainwindowservices.h"
#include "passwordrules.h"
#include "utils.h"
#include "vaultrepair.h"
#include "vyrassert.h"
#include "vyrciphers.h"
#include "vyrexception.h"
#include "vyrfiledialog.h"
#include "vyrinputdialog.h"
#include "vyrkeychain.h"
#include "vyrlogging.h"
#include "vyrmessagebox.h"
#include "vyrsync.h"
#include "vyrsyncprogressdialog.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <cstdlib>
#include <QFileInfo>
#include <QPushButton>

VyrVaultProperty::VyrVaultProperty(QWidget *parent)
    : VYRDialog(parent)
    , ui(new Ui::VyrVaultProperty)
    , m_mainWindow(parent)
{
    initBackupResources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (int c = 0; c < 3; ++c)
        ui->treeWidget->setColumnWidth(c, 100);
    connect(ui->btnadd, &QToolButton::released, this, &VYRDialog::On_UserAction);
    connect(ui->btnClose, &QPushButton::released, this, &VYRDialog::On_UserAction);
    connect(ui->btnRemove, &QToolButton::released, this, &VYRDialog::On_UserAction);
    connect(ui->btnSyncNow, &QPushButton::released, this, &VYRDialog::On_UserAction);
    connect(ui->treeWidget, &QTreeWidget::itemClicked, this, &VYRDialog::On_UserAction);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &VYRDialog::On_UserAction);
    // Rejecting and accepting both send finished(), so the flag is set however the dialog ends. It
    // is not reset afterwards.
    connect(this, &QDialog::finished, this, [this] { m_finished = true; });
    TextRoom::growToLayout(this);
}

VyrVaultProperty::~VyrVaultProperty()
{
    delete ui;
}

void VyrVaultProperty::appendValue(QLabel *label, const QString &value)
{
    label->setText(label->text() + QLatin1Char(' ') + value);
}

// Uses the services only if the parent widget itself implements them. A null parent makes the cast
// give null and leads to the plain box. Callers compare the result with a standard button such as
// Yes.
int VyrVaultProperty::ask(QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
                          QMessageBox::StandardButton defaultButton)
{
    if (auto *services = dynamic_cast<MainWindowServices *>(m_mainWindow))
        return services->showStandardMessage(icon, windowTitle(), text, buttons, defaultButton);
    VYRMessageBox box(icon, windowTitle(), text, buttons, this);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

bool VyrVaultProperty::closedMeanwhile() const
{
    // the lock rejected this dialog together with the question it opened
    return m_finished;
}

// Values are added behind the captions and rows behind existing rows, so a second call would show
// everything twice. A null vault leaves the form bare, and the slots then either return or end the
// program.
void VyrVaultProperty::setVault(VYRVault *vault)
{
    m_vault = vault;
    if (!vault)
        return;
    const QString folder = vault->getPhysicalPath();
    // the path shortened to the dialog's width, whole in the tool tip
    TextRoom::setElidedText(ui->lbFullPhysicalPath, ui->lbFullPhysicalPath->text() + QLatin1Char(' ') + folder);
    ui->lbFullPhysicalPath->setToolTip(folder);
    // Without an index file the cipher caption stays bare.
    if (QFileInfo::exists(vault->getIndexFileName()))
        appendValue(ui->lbencryption, VYRCipherProps(vault->getCipherId()).name());
    int files = 0;
    // A failed count is logged and shown as 0, so that the remaining properties still appear.
    try {
        files = vault->getFileCount();
    } catch (const VYRException &e) {
        VYR_ERROR << "file count failed:" << e.message();
    }
    appendValue(ui->lbNumItem, QString::number(files));
    appendValue(ui->lbTotalSpace, FileUtils::sizeToText(vault->getSizeOnDisk()));
    const unsigned version = vault->getFormatVersion(false);
    appendValue(ui->lbVaultVersion, QString::number(version));
    // Version 3 is what upgradeToVersion3() leads to, so the button remains only for versions 0 to
    // 2.
    if (version >= 3)
        ui->btnUpgrade->hide();

    QList<SyncPeer> peers;
    // Read last, so a failure here costs only the peer rows; the labels are already filled.
    if (VYRSync::readSyncList(peers, vault) != 0) {
        VYR_ERROR << "readSyncList failed";
        return;
    }
    for (const SyncPeer &p : qAsConst(peers)) {
        auto *row = new QTreeWidgetItem(ui->treeWidget);
        // on_btnRemove_clicked() reads these three texts back to find the stored peer, so the
        // columns must keep the unshortened values in this order.
        row->setText(0, p.host);
        row->setText(1, p.localFolder);
        row->setToolTip(1, p.localFolder);
        row->setText(2, p.vaultFolder);
    }
}

void VyrVaultProperty::on_btnClose_clicked()
{
    reject();
}

// Wraps a copy of the vault's key with a key made from the new password and stores the result in
// the vault's key chain file. The vault's own key object is not assigned to.
void VyrVaultProperty::on_btnCopyKey_clicked()
{
    if (!m_vault)
        return;
    VYRKey copy = m_vault->key();
    QString text;
    {
        // The inner block destroys the input dialog, with the password typed into it, before any
        // of the following boxes opens.
        VYRInputDialog input(this, windowTitle(), tr("Please enter a new password to encrypt the key:"), 0);
        input.setTextEchoMode(QLineEdit::Password);
        MainWindowServices::tieToIdleLock(MainWindowServices::of(m_mainWindow), &input);
        // Spaces at both ends are cut off, so a password of spaces counts as empty. Cancelling
        // leaves the text empty too and gets the same warning.
        if (input.exec() == QDialog::Accepted)
            text = input.textValue().trimmed();
    }
    // Has to come before the test for empty text: a lock also leaves the text empty, and the
    // warning would then open over a dialog that is already closed.
    if (closedMeanwhile())
        return;
    if (text.isEmpty()) {
        VYRMessageBox box(QMessageBox::Warning, windowTitle(), tr("Please try again and enter a password"),
                          QMessageBox::NoButton, this);
        box.addButton(QCoreApplication::translate("MainWindowClass", "OK"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    // the key derivation would turn it into "?": refused, and said which
    const int lost = VYRKey::firstLostCharacter(text);
    // The value is a position in the trimmed text, so 0 is a hit as well: the first character is
    // the one refused.
    if (lost >= 0) {
        VYRMessageBox box(QMessageBox::Warning, windowTitle(),
                          PasswordRules::refusedCharacterText(PasswordRules::characterAt(text, lost)),
                          QMessageBox::NoButton, this);
        box.setInformativeText(tr("Please try again and enter a password"));
        box.addButton(QCoreApplication::translate("MainWindowClass", "OK"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    const VYRKey wrapping(text);
    // encryptKey() changes the buffer in place, so it gets a byte array of its own.
    QByteArray wrapped = copy.bytes;
    VYRCrypto::encryptKey(&wrapped, wrapping);
    VYRKey stored = copy;
    stored.bytes = wrapped;
    // The copied schedule belongs to the plain key bytes. Once the bytes are the wrapped ones it
    // no longer matches them, so it is dropped.
    stored.scheduleReady = false;
    stored.schedule.reset();
    VYRKeyChain chain(m_vault->getKeyChainFileName());
    // Other entries of the chain stay as they are.
    chain.read();
    const int r = chain.setKey(QString(), stored);
    // A failed store is logged with its code, and the user sees a warning in place of the
    // confirmation.
    if (r != 0) {
        VYR_ERROR << "error during setKey" << r;
        VYRMessageBox box(QMessageBox::Warning, windowTitle(), tr("The vault password could not be stored."),
                          QMessageBox::Ok, this);
        box.exec();
        return;
    }
    VYRMessageBox box(QMessageBox::Information, windowTitle(), tr("The vault password was stored."),
                      QMessageBox::Ok, this);
    box.exec();
}

void VyrVaultProperty::on_btnadd_clicked()
{
    if (!m_vault) {
        assertFailed("shared/vyrvaultproperty", __LINE__, Q_FUNC_INFO, "aVault");
        std::exit(0);
    }
    VYRFileDialog dialog(this, tr("Please choose a folder to synchronise with:"), QStringLiteral("\\"), QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    const QString host = Utils::getHostName();
    MainWindowServices::tieToIdleLock(MainWindowServices::of(m_mainWindow), &dialog);
    // Nothing is added after a cancel, without a selected folder, or when this dialog was closed
    // while the chooser was open.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() || closedMeanwhile())
        return;
    const QString local = dialog.selectedFiles().first();
    if (!m_sync) {
        VYR_ERROR << "addSyncPeer failed: no synchroniser";
        return;
    }
    QString refusal;
    // A refusal brings a text for the user, while other failures are only logged. The row is added
    // below only after PeerAdded, so the table does not show a peer that was not stored.
    const int r = m_sync->addSyncPeer(m_vault, host, local, QStringLiteral("/"), &refusal);
    if (r == VYRSync::PeerRefused) {
        ask(QMessageBox::Warning, refusal, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    if (r != VYRSync::PeerAdded) {
        VYR_ERROR << "addSyncPeer failed";
        return;
    }
    auto *row = new QTreeWidgetItem(ui->treeWidget);
    row->setText(0, host);
    row->setText(1, local);
    row->setToolTip(1, local);
    row->setText(2, QStringLiteral("/"));
}

void VyrVaultProperty::on_btnRemove_clicked()
{
    if (!m_vault) {
        assertFailed("shared/vyrvaultproperty", __LINE__, Q_FUNC_INFO, "aVault");
        std::exit(0);
    }
    QTreeWidgetItem *row = ui->treeWidget->currentItem();
    if (!row)
        return;
    // The index is -1 for an item that is not at the top level.
    const int index = ui->treeWidget->indexOfTopLevelItem(row);
    if (index < 0 || index >= ui->treeWidget->topLevelItemCount())
        return;
    // The stored peer goes first and the row only once that worked; otherwise the table would hide
    // a peer that still exists.
    if (VYRSync::delSyncPeer(m_vault, row->text(0), row->text(1), row->text(2)) != 0) {
        VYR_ERROR << "delSyncPeer failed";
        return;
    }
    // Deleting the item also takes it out of the tree.
    delete row;
}

void VyrVaultProperty::on_btnSyncNow_clicked()
{
    VYR_DEBUG << "button sync now clicked!";
    // The signal takes a non-const reference, which a temporary list could not bind to.
    QList<VYRVault *> list{m_vault};
    emit syncNow(list);
}

void VyrVaultProperty::on_btnUpgrade_clicked()
{
    VYR_DEBUG << "button Upgrade clicked!";
    if (!m_vault)
        return;
    const int answer = ask(QMessageBox::Question, tr("Do you want to upgrade the vault to the most recent version?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Only Yes goes on; No is the default button, and a box closed without a choice stops here
    // too.
    if (answer != QMessageBox::Yes)
        return;
    try {
        m_vault->upgradeToVersion3();
    } catch (const VYRException &e) {
        VYR_ERROR << "upgrade failed:" << e.message();
        // The dialog stays open after a failed upgrade.
        ask(QMessageBox::Warning, QString::fromUtf8(e.what()), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // The labels still hold the values read before the upgrade, so the dialog closes instead of
    // showing the old version.
    reject();
}

// Does not stop the repair by itself: it raises the flag whose address on_btnRepair_clicked() gave
// to VaultRepair.
void VyrVaultProperty::cancel_repair()
{
    m_cancelRepair = true;
}

// Runs the repair inside this slot, with a progress dialog on the stack. Lines travel from
// VaultRepair::progress through repairProgress() to addSyncProgress(), and the cancel button comes
// back through cancel_repair().
void VyrVaultProperty::on_btnRepair_clicked()
{
    // Clears a cancel left from an earlier repair, which would otherwise be seen by this one.
    m_cancelRepair = false;
    if (!m_vault)
        return;
    // With a count of 1 the first repairDone() already completes the dialog.
    VYRSyncProgressDialog progress(this, 1);
    connect(this, &VyrVaultProperty::repairProgress, &progress, &VYRSyncProgressDialog::addSyncProgress);
    connect(this, &VyrVaultProperty::repairDone, &progress, &VYRSyncProgressDialog::progressComplete);
    connect(&progress, &VYRSyncProgressDialog::cancelRepair, this, &VyrVaultProperty::cancel_repair);
    progress.setRepairMode(tr("Repair Progress"));
    progress.show();
    // show() alone does not paint; handling events here lets the window appear before run() takes
    // over this thread.
    QCoreApplication::processEvents();

    VaultRepair repair(m_vault, &m_cancelRepair);
    connect(&repair, &VaultRepair::progress, this, &VyrVaultProperty::repairProgress);
    int r = VaultRepair::Done;
    try {
        r = repair.run();
    } catch (const VYRException &e) {
        // Reported as the main window reports damage: logged, text shown.
        VYR_ERROR << "repair failed:" << e.message();
        // The progress dialog closes first, so that only the error message is left to answer.
        progress.close();
        ask(QMessageBox::Warning, QString::fromUtf8(e.what()), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    if (r == VaultRepair::FolderNotListed) {
        progress.close();
        ask(QMessageBox::Warning,
            tr("A folder of the vault cannot be read. The vault was not repaired and nothing was changed."),
            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // Must be set before repairDone(), because progressComplete() reads the note while that signal
    // is sent. The line appears even if all counts are zero, as "0 names, 0 modification times, 0
    // empty folders".
    progress.setCompletionNote(tr("Could not be recovered: %1 names, %2 modification times, %3 empty folders.")
                                   .arg(repair.lostNames())
                                   .arg(repair.lostTimes())
                                   .arg(repair.lostEmptyFolders()));
    // Opens the completion message inside progressComplete(), so control returns here only after
    // the user has answered it.
    emit repairDone();
    QCoreApplication::processEvents();
}
