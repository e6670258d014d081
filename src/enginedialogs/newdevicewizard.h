#ifndef NEWDEVICEWIZARD_H
#define NEWDEVICEWIZARD_H

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QUrl>

#include "vyrciphers.h"

#include <memory>

class QMovie;
class VaultInfo;
class VYRVault;

namespace Ui {
class NewDeviceWizard;
}

// Makes another USB drive portable: the user picks a drive, the main
// window downloads the set-up package, and the wizard copies the program
// onto the drive with a new empty vault keyed with the logged-in password.
class NewDeviceWizard : public QDialog
{
    Q_OBJECT
public:
    explicit NewDeviceWizard(QWidget *parent = nullptr);
    ~NewDeviceWizard() override;

    // Where the unpacked set-up package lies (the download's folder).
    void setSourceFolder(const QString &folder) { m_sourceFolder = folder; }
    // The name the new vault got, once made.
    QString vaultName() const { return m_vaultName; }

    void addDeviceItems();
    void copyFolder(const QString &source, const QString &targetDir, const QString &name);
    int copyFile(const QString &source, const QString &target);
    bool copyFileDone();
    bool newFlashVault(const QString &vaultFolder, const QString &name, const VYRKey &key);

    QString driveSerial;
    QString drivePath;
    QString settingsFolder;
    QString vaultFolder;
    QString localSettingsFolder;
    QUrl setupUrl;

signals:
    void vyrDownload(QUrl thelink);
    void copyFileCancel();

public slots:
    void on_btnUSBSelectionNext_clicked();
    void on_btnUSBSelectionCancel_clicked();
    void on_btnWarningClose_clicked();
    void on_btnCopyCancel_clicked();
    void on_btnCompleteClose_clicked();
    void updateDownLoadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void downloadFail(QString error);
    void copyAppToFlash();

private:
    void showWarning(const QString &text);
    void undoSetup();

    Ui::NewDeviceWizard *ui;
    QMovie *busyMovie = nullptr;
    QStringList sourceFiles;
    QStringList targetFiles;
    qint64 copiedBytes = 0;
    qint64 totalBytes = 0; // of sourceFiles, taken when the copy starts
    QList<VaultInfo *> vaultInfos;
    QString m_sourceFolder;
    QString m_vaultName;
    VYRVault *m_newVault = nullptr;
    QStringList m_madeFolders;
    bool m_cancelled = false;
    bool m_copying = false;
};

#endif // NEWDEVICEWIZARD_H
