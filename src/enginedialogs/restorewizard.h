#ifndef RESTOREWIZARD_H
#define RESTOREWIZARD_H

#include "vyrciphers.h"
#include "vyrvault.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class Backup;
class QTreeWidgetItem;
class VaultInfo;
class VYRItemContainer;

namespace Ui {
class RestoreWizard;
}

// Replaces the content of a vault with one of its backups: choose the vault,
// the backup, make sure its key is at hand (asking for the password of the
// backup's time when it is not), confirm, copy, load the vault again.
class RestoreWizard : public QDialog
{
    Q_OBJECT
public:
    enum Page {
        IntroPage = 0,
        SelectPage = 1,
        PasswordPage = 2,
        WrongPasswordPage = 3,
        ConfirmPage = 4,
        ProgressPage = 5,
        NoBackupPage = 6,
        DonePage = 7
    };

    explicit RestoreWizard(QWidget *parent);
    ~RestoreWizard() override;

    void loadVaultList();
    void getListBackup(int *count, QString name);
    void findUnlistedBackups();
    int currentPage() const;
    // The vault the confirmed restore replaces; empty when there is none.
    QString targetVaultName() const;

signals:
    void fileSystemChanged(VYRItemContainer *pContainer);
    void updateRestore();

public slots:
    void on_btnIntroNext_clicked();
    void cboListVaultChanged(int index);
    void on_btnIntroCancel_clicked();
    void on_btnRestoreSelectedItem_clicked();
    void restoreItemClicked(QTreeWidgetItem *item, int currentItem);
    void on_btnRestore_clicked();
    void setProgress(qint64 value);
    void on_btnClose_clicked();
    void on_btnSelectVaultBack_clicked();
    void on_btnSelectVaultCancel_clicked();
    void on_btnPasswordBack_clicked();
    void on_btnIncorrectPassword_clicked();
    void on_btnRestoreBack_clicked();
    void on_btnRestoreCancel_clicked();
    void on_btnPasswordNext_clicked();
    void on_btnPasswordCancel_clicked();
    void on_btnIncorrectPasswordCancel_clicked();
    void on_btnRestoreErrorCancel_clicked();
    void on_btnRestoreErrorBack_clicked();
    void on_ledPassword_textEdited(QString text);
    // The vault an unlisted backup is to replace, as the user picked it.
    void targetVaultChanged(int index);
    // While the copy runs: the wizard closes once the restore has ended.
    void reject() override;

private:
    void restore();
    void showConfirmPage();
    void showSelectPageUnchosen();
    void showFailurePage(const QString &text);
    // Tells the user what is wrong with the chosen backup.
    void refuseDamaged(const QString &what);
    static QString problemText(int problem, const QString &detail);
    void showMessage(const QString &text);
    void cancel();
    // The vault folder's sync state files: a sync after the restore must
    // not take the files made since the backup for deleted ones.
    static void removeSyncStates(const QString &vaultFolder);

    Ui::RestoreWizard *ui;
    qint64 total = 0;
    qint64 done = 0;
    VYRKey vaultKey;
    bool unlisted = false;
    QString vaultPath;
    QString vaultName;
    QString backupPath;
    Backup *backup;
    VYRKey restoreKey;
    QList<VaultInfo *> vaultList;
    QPointer<VYRVault> m_target;
    // The key of the password typed for the chosen backup, if one was.
    VYRKey m_typedKey;
    bool m_typed = false;
    bool m_busy = false;
    // Rejected (a lock) while the copy ran.
    bool m_rejected = false;
};

#endif // RESTOREWIZARD_H
