#include "mainwindow.h"

#include "changepassworddialog.h"
#include "fileutils.h"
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

    rewrapListedKeyFiles(currentKey, newKey);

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

// ---- the key files of the other vaults of the list

namespace {
// Vaults whose key file still holds the key wrapped with an earlier login
// password: "id:fingerprint" of what the file then held, joined by ";".
const char PendingRewrapsKey[] = "PendingKeyFileRewraps";

QStringList pendingRewraps()
{
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    const QString text = s->value(QLatin1String(PendingRewrapsKey)).toString();
    s->endGroup();
    return text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

void storePendingRewraps(const QStringList &list)
{
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    s->setValue(QLatin1String(PendingRewrapsKey), list.join(QLatin1Char(';')));
    s->endGroup();
    if (s->isDirty() && s->write() != 0)
        VYR_ERROR << "the vaults whose key file waits for the new password could not be noted";
}

int pendingIndex(const QStringList &list, const QString &id)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).startsWith(id + QLatin1Char(':')))
            return i;
    return -1;
}
} // namespace

// Whoever knew the old password must not open the other vaults with it:
// every key file of the list that the old password key opens is re-wrapped
// (one with a vault password of its own stays as it is). One out of reach
// now is re-wrapped at its next load.
void MainWindow::rewrapListedKeyFiles(const VYRKey &from, const VYRKey &to)
{
    QStringList pending = pendingRewraps();
    for (const VaultInfo *info : VYRFileSystem::instance()->vaultList()) {
        const QString folder = VYRFileSystem::vaultFolder(*info);
        if (!folder.isEmpty() && QDir::cleanPath(folder) == QDir::cleanPath(vaultPath))
            continue; // the drive's own vault, done first
        const QString id = FileUtils::uuidToHex(info->id);
        // still wrapped with an earlier password: its next load re-wraps it
        if (pendingIndex(pending, id) >= 0)
            continue;
        const QString keyFile = folder.isEmpty() ? QString() : folder + QStringLiteral("/keychain.dat");
        if (rewrapKeyFile(keyFile, info->key, from, to) == KeyFileRewrap::Unreachable) {
            VYR_WARNING << "the key file of" << info->name << "is out of reach; re-wrapped at its next load";
            pending << id + QLatin1Char(':') + wrappedKeyFingerprint(info->key, from);
        }
    }
    storePendingRewraps(pending);
}

void MainWindow::finishKeyFileRewrap(VYRVault *vault)
{
    QStringList pending = pendingRewraps();
    const QString id = FileUtils::uuidToHex(vault->getId());
    const int i = pendingIndex(pending, id);
    if (i < 0 || !vault->hasKey())
        return;
    const QString keyFile = vault->getKeyChainFileName();
    const QString held = keyFileFingerprint(keyFile);
    if (held.isEmpty())
        return; // still out of reach
    // what the old password key wrapped, and nothing else, is re-wrapped
    if (held == pending.at(i).mid(id.size() + 1)) {
        VYRKey rewrapped = vault->key();
        VYRCrypto::encryptKey(&rewrapped.bytes, passwordKey);
        VYRKeyChain chain(keyFile);
        if (chain.setKey(QString(), rewrapped) != 0) {
            VYR_ERROR << "the key file of" << vault->getName() << "could not be re-wrapped";
            return;
        }
        VYR_INFO << "the key file of" << vault->getName() << "now opens with the current password";
    }
    pending.removeAt(i);
    storePendingRewraps(pending);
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
