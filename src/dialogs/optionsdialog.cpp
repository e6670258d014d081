/*
 * Shows the options in a form and moves them to the settings store, by two paths. saveSettings()
 * puts the fields there together when the caller asks for it, while writeOneSetting() stores a
 * single key straight from a slot. OK and Cancel only end the dialog, so the caller must act on
 * the result. The slots named on_... have no connect() here because setupUi() connects them by the
 * names of the widgets.
 */
#include "optionsdialog.h"
#include "textroom.h"
#include "ui_optionsdialog.h"

#include "programvalues.h"
#include "vyrlogging.h"
#include "vyrsettings.h"

#include <QCoreApplication>
#include <QMessageBox>

static void initDialogResources()
{
    Q_INIT_RESOURCE(dialogimages);
}

OptionsDialog::OptionsDialog(QWidget *parent)
    : VYRDialog(parent), ui(nullptr), parentWidget(parent)
{
    // Registered before setupUi() runs, so that images the form takes from this resource can be
    // found.
    initDialogResources();
    ui = new Ui::OptionsDialog;
    ui->setupUi(this);
    setButtonTexts();

    connect(ui->spinBoxTimeout, &QSpinBox::editingFinished, this, &VYRDialog::On_UserAction);
    connect(ui->spinBoxPasswordExpire, &QSpinBox::editingFinished, this, &VYRDialog::On_UserAction);
    // The casts give the list one element type; with two different pointer types the loop could
    // not deduce it.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->radAES128),
                               static_cast<QAbstractButton *>(ui->radAES256),
                               static_cast<QAbstractButton *>(ui->radAES512),
                               static_cast<QAbstractButton *>(ui->radAES1024),
                               static_cast<QAbstractButton *>(ui->btnResetConfirm)})
        connect(b, &QAbstractButton::released, this, &VYRDialog::On_UserAction);

    connect(ui->chkRetention, &QAbstractButton::clicked, this, &OptionsDialog::chkRetention_Click);
    connect(ui->pushButton, &QAbstractButton::clicked, this, &OptionsDialog::pushButton_Click);
    // The combo box signals only a change of index, so the tip for the index the form starts with
    // is set by hand.
    updateBackupLocationTip(ui->cboBackupLocation->currentIndex());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->tabWidget->setCurrentIndex(0);
    // every tab shown whole: the dialog grows instead of scrolling its tabs
    ui->tabWidget->setUsesScrollButtons(false);
    TextRoom::growToLayout(this);
}

OptionsDialog::~OptionsDialog()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and are deleted
    // with it.
    delete ui;
}

void OptionsDialog::setButtonTexts()
{
    ui->btnOk->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

void OptionsDialog::setPasswordExpireDays(int days) { ui->spinBoxPasswordExpire->setValue(days); }
void OptionsDialog::setTimeoutMinutes(int minutes) { ui->spinBoxTimeout->setValue(minutes); }
void OptionsDialog::setResetConfirmEnabled(bool enabled) { ui->btnResetConfirm->setEnabled(enabled); }
void OptionsDialog::setSettingsFileName(const QString &fileName) { settingsFileName = fileName; }
void OptionsDialog::setStartOnLogin(int checkState) { ui->checkBox->setCheckState(Qt::CheckState(checkState)); }
void OptionsDialog::setAES128Checked(bool checked) { ui->radAES128->setChecked(checked); }
void OptionsDialog::setAES256Checked(bool checked) { ui->radAES256->setChecked(checked); }
void OptionsDialog::setAES512Checked(bool checked) { ui->radAES512->setChecked(checked); }
void OptionsDialog::setAES1024Checked(bool checked) { ui->radAES1024->setChecked(checked); }
void OptionsDialog::setAES128Enabled(bool enabled) { ui->radAES128->setEnabled(enabled); }
void OptionsDialog::setAES512Enabled(bool enabled) { ui->radAES512->setEnabled(enabled); }
void OptionsDialog::setAES1024Enabled(bool enabled) { ui->radAES1024->setEnabled(enabled); }
void OptionsDialog::setBackupLocation(int index) { ui->cboBackupLocation->setCurrentIndex(index); }
// setChecked() does not emit clicked(), so chkRetention_Click() does not run from here; the caller
// sets the state of the count box with setNumberOfBackupsEnabled().
void OptionsDialog::setRetentionBackup(bool on) { ui->chkRetention->setChecked(on); }
void OptionsDialog::setNumberOfBackupsEnabled(bool enabled) { ui->spinBoxNumOfBackup->setEnabled(enabled); }
void OptionsDialog::setNumberOfBackups(int count) { ui->spinBoxNumOfBackup->setValue(count); }
void OptionsDialog::setMountType(int index) { ui->cboMountType->setCurrentIndex(index); }

int OptionsDialog::getTimeoutMinutes() const
{
    return ui->spinBoxTimeout->value();
}

int OptionsDialog::getPasswordExpireDays() const
{
    return ui->spinBoxPasswordExpire->value();
}

int OptionsDialog::checkedCipherId() const
{
    if (ui->radAES128->isChecked())
        return 1;
    if (ui->radAES256->isChecked())
        return 2;
    if (ui->radAES512->isChecked())
        return 3;
    if (ui->radAES1024->isChecked())
        return 4;
    return 0;
}

// The caller gets a usable id even when no radio is checked, whereas saveSettings() asks
// checkedCipherId() directly and in that case leaves the stored method as it was.
int OptionsDialog::getEncryptMethod() const
{
    const int id = checkedCipherId();
    if (id != 0)
        return id;
    VYRLogger::log(VYRLogger::Error, __FILE__, __LINE__, "OptionsDialog::getEncryptMethod")
        << "No encryption method selected, defaulting to AES128";
    return 1;
}

// Puts the values into the "Settings" group and writes the file once at the end. The backup count,
// location and mount type are stored only when they differ from the value in use, which is updated
// in the same step.
void OptionsDialog::saveSettings(bool resetDoNotAsk)
{
    VYRSettings *settings = VYRSettings::instance();
    // Without a name of its own the dialog writes where the store already
    // points; an empty name would make the write fail and lose the options.
    if (!settingsFileName.isEmpty())
        settings->setFileName(settingsFileName);
    settings->beginGroup("Settings");

    const int cipherId = checkedCipherId();
    if (cipherId != 0)
        settings->setValue("encryptionMethod", cipherId);
    if (resetDoNotAsk)
        settings->setValue("DoNotAsk", false);
    settings->setValue("DayOfChangePasswordRemind", ui->spinBoxPasswordExpire->value());
    settings->setValue("MinuteOfTimeOut", ui->spinBoxTimeout->value());

    retentionBackup = ui->chkRetention->isChecked();
    settings->setValue("RetentionBackup", retentionBackup);
    // The count only counts while retention is on.
    if (retentionBackup && ui->spinBoxNumOfBackup->value() != numberOfBackups) {
        // With 5 in use, a change to 8 is stored when retention is checked; when it is unchecked
        // the 8 is dropped and 5 stays in use.
        numberOfBackups = ui->spinBoxNumOfBackup->value();
        settings->setValue("NumberOfBackups", numberOfBackups);
    }

    const int location = ui->cboBackupLocation->currentIndex();
    if (location != backupLocation) {
        backupLocation = location;
        settings->setValue("BackupLocation", backupLocation);
        // Derived from the location, so it has to change together with it.
        backupRoot = backupFolderForLocation(backupLocation);
    }

    const int mount = ui->cboMountType->currentIndex();
    if (mount != mountType) {
        mountType = mount;
        settings->setValue("MountType", mountType);
        QMessageBox::information(this, QString::fromUtf8("VYR Quillbox\u2122 lite"),
                                 tr("You will need to restart the application for these changes to take effect"),
                                 QMessageBox::Ok);
    }

    // Stored as the number of the check state (0 unchecked, 1 partly checked, 2 checked), which
    // setStartOnLogin() casts back.
    settings->setValue("StartOnLogin", int(ui->checkBox->checkState()));
    settings->endGroup();
    // A failed write is logged and not returned to the caller; the values in use have changed by
    // then.
    if (settings->write() != 0)
        VYR_ERROR << "could not write the options to" << settingsFileName;
}

void OptionsDialog::updateBackupLocationTip(int index)
{
    ui->BackupOptoins->setToolTip(backupFolderForLocation(index));
}

// Stores one key at once and leaves the dialog's other fields out of the store until
// saveSettings() runs.
void OptionsDialog::writeOneSetting(const QString &key, const QVariant &value)
{
    VYRSettings *settings = VYRSettings::instance();
    settings->beginGroup("Settings");
    settings->setValue(key, value);
    settings->endGroup();
    if (settings->write() != 0)
        VYR_ERROR << "could not write" << key << "to the settings file";
}

void OptionsDialog::on_btnOk_clicked()
{
    // Names QDialog's own accept(), which passes over any override, and saves nothing itself.
    QDialog::accept();
}

void OptionsDialog::on_btnCancel_clicked()
{
    QDialog::reject();
}

void OptionsDialog::on_btnResetConfirm_clicked()
{
    // Disabled first, so one click makes one reset until the caller enables the button again;
    // saveReset() comes last, when a listener finds the value already set.
    ui->btnResetConfirm->setEnabled(false);
    writeOneSetting("DoNotAsk", false);
    emit saveReset();
}

void OptionsDialog::chkRetention_Click()
{
    ui->spinBoxNumOfBackup->setEnabled(ui->chkRetention->isChecked());
}

void OptionsDialog::on_cboBackupLocation_currentIndexChanged(int index)
{
    updateBackupLocationTip(index);
}

// Clears the PasswordSaved flag, disables the button that did it and opens the timeout field for
// editing.
void OptionsDialog::pushButton_Click()
{
    writeOneSetting("PasswordSaved", false);
    ui->pushButton->setEnabled(false);
    ui->spinBoxTimeout->setEnabled(true);
}

// Runs on every change of state, also one made by code, and a partly checked box counts as true.
void OptionsDialog::on_cbPassword_stateChanged(int state)
{
    writeOneSetting("vaultpassword", state != Qt::Unchecked);
}
