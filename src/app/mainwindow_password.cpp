#include "mainwindow.h"

#include "changepassworddialog.h"
#include "mainwindowform.h"
#include "vaultkeys.h"
#include "vyrexception.h"
#include "vyrexpireddate.h"
#include "vyrfilesystem.h"
#include "vyrkeychain.h"
#include "vyrlogging.h"
#include "vyrsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// The main window: password change and the reminder.

void MainWindow::on_actionChange_Password_triggered()
{
    stopTimeOut();
    if (passwordReminder && passwordReminder->isRunning())
        passwordReminder->stop();
    ChangePasswordDialog dialog(this);
    dialog.setWindowTitle(windowTitle() + tr(" - Change password"));
    const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
    startTimeOut();
    forever {
        if (execDialog(&dialog) != QDialog::Accepted || ticket.locked())
            break;
        stopTimeOut();
        try {
            const VYRKey currentKey(dialog.currentPassword());
            const VYRKey newKey(dialog.newPassword());
            const PasswordChange r = changePassword(currentKey, newKey, &dialog);
            if (r == PasswordChange::WrongPassword) {
                showMessage(QMessageBox::Information, windowTitle(),
                            tr("The current password entered is invalid. Please try again."),
                            {QCoreApplication::translate("MainWindowClass", "OK")});
                if (ticket.locked())
                    break;
                continue;
            }
            if (r == PasswordChange::ListNotWritten)
                showWarning(windowTitle(), tr("The password could not be changed: the list of vaults cannot be "
                                              "written. Nothing was changed."));
            else if (r == PasswordChange::KeyFileNotWritten)
                showWarning(windowTitle(), tr("The password could not be changed: the key file of the vault "
                                              "cannot be written. Nothing was changed."));
        } catch (const VYRException &e) {
            showException(e);
        }
        break;
    }
    startTimeOut();
}

// The re-keying: the vault list first (nothing else changes when it cannot
// be written), then the drive vault's key file (only when its key checks
// against the vault; the list is rolled back when that write fails), and
// last passwordKey, the date and the reminder.
MainWindow::PasswordChange MainWindow::changePassword(const VYRKey &currentKey, const VYRKey &newKey,
                                                      ChangePasswordDialog *dialog)
{
    const QString listPath = settingsPath + QStringLiteral("/filesystem.dat");
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRKey current = currentKey;
    if (root->readVaultFile(listPath, &current) != 0)
        return PasswordChange::WrongPassword;

    if (dialog && dialog->passwordHint() != passwordHintText) {
        passwordHintText = dialog->passwordHint();
        if (!dialog->savePasswordHint())
            showWarning(windowTitle(), ChangePasswordDialog::hintNotSavedText());
    }

    VYRKey next = newKey;
    if (root->saveToFile(listPath, &next) != 0) {
        VYR_ERROR << "can not write vault list";
        return PasswordChange::ListNotWritten;
    }

    const QString keyFile = vaultPath + QStringLiteral("/keychain.dat");
    if (QFile::exists(keyFile)) {
        VYRKeyChain chain(keyFile);
        VYRKey stored;
        if (chain.getKey(QString(), stored) != 0) {
            qDebug() << "unable to get key";
        } else {
            VYRKey vaultKey = stored;
            VYRCrypto::decryptKey(&vaultKey.bytes, currentKey);
            vaultKey.scheduleReady = false;
            vaultKey.prepareSchedule();
            QString probe = vaultPath + QStringLiteral("/index.dat");
            if (!QFile::exists(probe))
                probe = anyFolderIndexFile(vaultPath);
            // a key file with a password of its own is left alone
            if (!probe.isEmpty() && checkVaultKey(probe, vaultKey) == 0) {
                VYRKey rewrapped = vaultKey;
                rewrapped.bytes = vaultKey.bytes;
                VYRCrypto::encryptKey(&rewrapped.bytes, newKey);
                if (chain.setKey(QString(), rewrapped) != 0) {
                    qDebug() << "unable to set key";
                    VYRKey back = currentKey;
                    if (root->saveToFile(listPath, &back) != 0)
                        VYR_ERROR << "the vault list could not be rolled back";
                    return PasswordChange::KeyFileNotWritten;
                }
            } else {
                VYR_WARNING << "the drive vault's key file is not wrapped with the login password; left as it is";
            }
        }
    }

    passwordKey = newKey;
    VYRSettings *s = VYRSettings::instance();
    s->setFileName(settingFilePath);
    s->beginGroup(QStringLiteral("Settings"));
    const int days = s->value(QStringLiteral("DayOfChangePasswordRemind")).toInt();
    lastChangedPasswordDate = QDateTime::currentDateTime();
    s->setValue(QStringLiteral("LastChangedPasswordDate"), lastChangedPasswordDate);
    s->endGroup();
    if (s->isDirty())
        s->write();
    if (days > 0 && passwordReminder) {
        passwordReminder->setDate(QDateTime::currentDateTime().addDays(days));
        passwordReminder->start(QThread::LowestPriority);
    }
    return PasswordChange::Done;
}

void MainWindow::actionPasswordExpired_triggered()
{
    stopTimeOut();
    const QString product = QStringLiteral("VYR Quillbox") + QChar(0x2122) + QStringLiteral(" lite");
    const int answer = showStandardMessage(
        QMessageBox::Question, windowTitle(),
        tr("Your %1 password has reached it's timeout date. It is recommended that you change your password often to "
           "ensure the highest level of security. Would you like to change it now?")
            .arg(product),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        on_actionChange_Password_triggered();
    startTimeOut();
}
