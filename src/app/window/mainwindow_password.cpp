/*
 * Changes the login password by writing the vault list under the new key and wrapping the vaults'
 * keys again; the vault keys themselves stay the same. The menu handler repeats its dialog while
 * the current password is wrong and reports the outcome, while changePassword does the disk work.
 * A note kept by KeyFileRewraps lists the key files still to be done, and finishKeyFileRewrap uses
 * it to complete a vault that was out of reach. The expiry handler only asks and then forwards to
 * the menu handler.
 */
#include "mainwindow.h"

#include "changepassworddialog.h"
#include "fileutils.h"
#include "keyfilerewraps.h"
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

#include <algorithm>

// The main window: password change and the reminder.

void MainWindow::on_actionChange_Password_triggered()
{
    stopTimeOut();
    // Stopped so that the expiry question does not open on top of this dialog; changePassword
    // starts it again after a successful change if a day count is set.
    if (passwordReminder && passwordReminder->isRunning())
        passwordReminder->stop();
    ChangePasswordDialog dialog(this);
    dialog.setWindowTitle(windowTitle() + tr(" - Change password"));
    // Taken before the dialog opens, because the idle lock can strike while a dialog runs its
    // event loop. Once the ticket reports a lock, what was typed is no longer used.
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
            // This is the one result that leads to another round; the others, like an exception,
            // reach the break below.
            if (r == PasswordChange::WrongPassword) {
                showMessage(QMessageBox::Information, windowTitle(),
                            tr("The current password entered is invalid. Please try again."),
                            {QCoreApplication::translate("MainWindowClass", "OK")});
                // The message box ran an event loop too, so the window may have been locked since
                // the last check.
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

// The re-keying: first the note of every listed vault's key file (nothing
// changes when it cannot be written), then the vault list, then the drive
// vault's key file (the list and the note are rolled back when that write
// fails), then the other key files, each replaced whole; last passwordKey,
// the date and the reminder. A change cut off between two steps is finished
// from the note by the next login under either password.
MainWindow::PasswordChange MainWindow::changePassword(const VYRKey &currentKey, const VYRKey &newKey,
                                                      ChangePasswordDialog *dialog)
{
    const QString listPath = settingsPath + QStringLiteral("/filesystem.dat");
    VYRFileSystem *root = VYRFileSystem::instance();
    // A working copy, since the list is read through a non-const pointer while currentKey is
    // needed unchanged for the fingerprints and the rollback.
    VYRKey current = currentKey;
    // Reading the list with this key is the password check, and it comes before anything is
    // written.
    if (root->readVaultFile(listPath, &current) != 0)
        return PasswordChange::WrongPassword;

    // A hint that cannot be saved only brings a warning; the password change goes on. Without a
    // dialog the hint is left alone.
    if (dialog && dialog->passwordHint() != passwordHintText) {
        passwordHintText = dialog->passwordHint();
        if (!dialog->savePasswordHint())
            showWarning(windowTitle(), ChangePasswordDialog::hintNotSavedText());
    }

    // the drive's own vault first: its key file is the one the change
    // cannot do without
    QList<const VaultInfo *> vaults;
    const VaultInfo *driveVault = nullptr;
    // Cleaned paths are compared, so a trailing slash makes no difference. Only the first match
    // becomes the drive vault; vaults without a known folder still join the list and get an entry
    // in the note.
    for (const VaultInfo *info : root->vaultList()) {
        const QString folder = VYRFileSystem::vaultFolder(*info);
        if (!driveVault && !folder.isEmpty() && QDir::cleanPath(folder) == QDir::cleanPath(vaultPath))
            driveVault = info;
        else
            vaults << info;
    }
    const QString driveKeyFile = vaultPath + QStringLiteral("/keychain.dat");
    // Declared at function level because driveVault may point to it until the last step.
    VaultInfo unlisted;
    if (!driveVault && QFile::exists(driveKeyFile)) {
        // not in the list: its key is what the current password unwraps,
        // when that opens the vault
        VYRKeyChain chain(driveKeyFile);
        VYRKey stored;
        if (chain.getKey(QString(), stored) == 0) {
            VYRKey vaultKey = stored;
            VYRCrypto::decryptKey(&vaultKey.bytes, currentKey);
            // The key bytes were just decrypted in place, so a schedule made from the wrapped
            // bytes must be rebuilt before the key can read a file.
            vaultKey.scheduleReady = false;
            vaultKey.prepareSchedule();
            QString probe = vaultPath + QStringLiteral("/index.dat");
            if (!QFile::exists(probe))
                probe = anyFolderIndexFile(vaultPath);
            // Unwrapping with a wrong password still yields bytes, so the key counts only if it
            // opens a real index file. With no index to try, the key file is left alone.
            if (!probe.isEmpty() && checkVaultKey(probe, vaultKey) == 0) {
                unlisted.key = vaultKey;
                driveVault = &unlisted;
            } else {
                VYR_WARNING << "the drive vault's key file is not wrapped with the login password; left as it is";
            }
        }
    }
    // Put first so that a failed write is met before another key file has changed; then only the
    // list and the note need rolling back.
    if (driveVault)
        vaults.prepend(driveVault);

    const QList<KeyFileRewraps::Entry> before = KeyFileRewraps::pending();
    QList<KeyFileRewraps::Entry> note;
    // Entries left by an earlier change for vaults not handled here are carried over, since
    // storing the new note would otherwise lose them.
    for (const KeyFileRewraps::Entry &e : before)
        if (std::none_of(vaults.cbegin(), vaults.cend(),
                         [&e](const VaultInfo *i) { return FileUtils::uuidToHex(i->id) == e.id; }))
            note << e;
    // The unlisted vault is told apart by its address and gets no entry, because its VaultInfo
    // holds nothing but the key.
    for (const VaultInfo *info : vaults)
        if (info != &unlisted)
            note << KeyFileRewraps::forChange(before, FileUtils::uuidToHex(info->id), info->key, currentKey, newKey);
    if (!KeyFileRewraps::store(note)) {
        KeyFileRewraps::store(before);
        return PasswordChange::ListNotWritten;
    }
    KeyFileRewraps::step(0);

    VYRKey next = newKey;
    if (root->saveToFile(listPath, &next) != 0) {
        VYR_ERROR << "can not write vault list";
        KeyFileRewraps::store(before);
        return PasswordChange::ListNotWritten;
    }
    KeyFileRewraps::step(1);

    // Steps 0 and 1 were the note and the list. With two vaults the loop passes 2 and 3, and the
    // call after it passes 4.
    int step = 2;
    for (const VaultInfo *info : qAsConst(vaults)) {
        const QString id = FileUtils::uuidToHex(info->id);
        const bool drive = info == driveVault;
        // The drive vault takes vaultPath directly, as an unlisted one has no folder in its
        // VaultInfo.
        const QString folder = drive ? vaultPath : VYRFileSystem::vaultFolder(*info);
        const QString keyFile = folder.isEmpty() ? QString() : folder + QStringLiteral("/keychain.dat");
        const int i = KeyFileRewraps::indexOf(note, id);
        // Without a note entry, the only earlier wrapping to recognise is the vault key under the
        // current password.
        const QStringList earlier = i >= 0 ? note.at(i).earlier
                                           : QStringList{KeyFileRewraps::fingerprint(info->key, currentKey)};
        const KeyFileRewraps::Result r = KeyFileRewraps::rewrap(keyFile, info->key, earlier, newKey);
        if (drive && r == KeyFileRewraps::Result::NotWritten) {
            VYR_ERROR << "unable to set key";
            // The old note returns only if the list is back under the old key. If that fails, the
            // list may already need the new password, and the new note must stay to finish the
            // change.
            VYRKey back = currentKey;
            if (root->saveToFile(listPath, &back) != 0)
                VYR_ERROR << "the vault list could not be rolled back";
            else
                KeyFileRewraps::store(before);
            return PasswordChange::KeyFileNotWritten;
        }
        if (r == KeyFileRewraps::Result::OwnPassword)
            VYR_WARNING << "the key file of" << info->name << "has a password of its own; left as it is";
        if (i < 0) {
            // the unlisted drive vault: no later login could finish it
        } else if (r == KeyFileRewraps::Result::Rewrapped || r == KeyFileRewraps::Result::OwnPassword) {
            // The note is stored after each finished vault, so an interruption leaves just the
            // entries still to be done.
            note.removeAt(i);
            KeyFileRewraps::store(note);
        } else {
            VYR_WARNING << "the key file of" << info->name << "is out of reach; re-wrapped at its next load";
        }
        KeyFileRewraps::step(step++);
    }
    KeyFileRewraps::step(step);

    // Set only after the disk work, so the early returns above leave the session on the old key.
    passwordKey = newKey;
    VYRSettings *s = VYRSettings::instance();
    s->setFileName(settingFilePath);
    s->beginGroup(QStringLiteral("Settings"));
    // Read without a default: a missing entry gives 0, and then no reminder is started.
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

void MainWindow::finishKeyFileRewrap(VYRVault *vault)
{
    // Needs passwordKey to be set already, as the vault's key is wrapped with it; a vault whose
    // key is not there yet is skipped.
    if (vault->hasKey())
        KeyFileRewraps::finish(FileUtils::uuidToHex(vault->getId()), vault->getKeyChainFileName(), vault->key(),
                               passwordKey);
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
    // The handler called here manages the idle timer itself; the final startTimeOut also covers
    // the answer No.
    if (answer == QMessageBox::Yes)
        on_actionChange_Password_triggered();
    startTimeOut();
}
