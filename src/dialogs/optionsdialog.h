#ifndef OPTIONSDIALOG_H
#define OPTIONSDIALOG_H

#include "vyrdialog.h"

namespace Ui {
class OptionsDialog;
}

// The program's options on four tabs. The main window fills it through the
// setters, runs it and on acceptance reads the getters and calls
// saveSettings(). The reset buttons and the vault-password box write the
// settings file at once, whatever becomes of the dialog.
class OptionsDialog : public VYRDialog
{
    Q_OBJECT
public:
    explicit OptionsDialog(QWidget *parent = nullptr);
    ~OptionsDialog() override;

    void setPasswordExpireDays(int days);
    void setTimeoutMinutes(int minutes);
    void setResetConfirmEnabled(bool enabled);
    void setSettingsFileName(const QString &fileName);
    void setStartOnLogin(int checkState);
    void setAES128Checked(bool checked);
    void setAES256Checked(bool checked);
    void setAES512Checked(bool checked);
    void setAES1024Checked(bool checked);
    void setAES128Enabled(bool enabled);
    void setAES512Enabled(bool enabled);
    void setAES1024Enabled(bool enabled);
    void setBackupLocation(int index);
    void setRetentionBackup(bool on);
    void setNumberOfBackupsEnabled(bool enabled);
    void setNumberOfBackups(int count);
    void setMountType(int index);

    int getTimeoutMinutes() const;
    int getPasswordExpireDays() const;
    // The cipher id of the chosen method; 1 when none is chosen.
    int getEncryptMethod() const;

    void saveSettings(bool resetDoNotAsk);

signals:
    void saveReset();

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnResetConfirm_clicked();
    void chkRetention_Click();
    void on_cboBackupLocation_currentIndexChanged(int index);
    void pushButton_Click();
    void on_cbPassword_stateChanged(int state);

private:
    // Cipher id of the first checked radio, 0 when none is checked.
    int checkedCipherId() const;
    void updateBackupLocationTip(int index);
    void setButtonTexts();
    static void writeOneSetting(const QString &key, const QVariant &value);

    QString settingsFileName;
    Ui::OptionsDialog *ui;
    QWidget *parentWidget;
};

#endif // OPTIONSDIALOG_H
