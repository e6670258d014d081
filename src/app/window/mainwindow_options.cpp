/*
 * Runs the options, about and support commands, each bracketed by stopTimeOut and startTimeOut.
 * The options command fills its dialog partly from the "Settings" group and partly from the
 * window's own fields. On acceptance it copies the answers back into those fields, the idle timer
 * and the password reminder, and the dialog then saves them. The support command goes through a
 * replaceable function.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

#include "aboutdialog.h"
#include "optionsdialog.h"
#include "programvalues.h"
#include "vaultkeys.h"
#include "vyrexpireddate.h"
#include "vyrsettings.h"
#include "windowsutils.h"

#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

// The main window: options, help and about commands.

QUrl MainWindow::supportPageUrl()
{
    // The maker's web site; only the path of the support page is fixed.
    return QUrl(QStringLiteral("https://www.orvelle.com/quillbox/support"));
}

void MainWindow::SaveResetConfirmDelete()
{
    // Only raises a flag; it reaches saveSettings when the dialog is accepted and is dropped at
    // the next opening after a cancel.
    confirmDeleteReset = true;
}

void MainWindow::on_actionOptions_triggered()
{
    stopTimeOut();
    confirmDeleteReset = false;
    OptionsDialog dialog(this);
    dialog.setWindowTitle(productTitle() + tr(" - Options"));
    connect(&dialog, &OptionsDialog::saveReset, this, &MainWindow::SaveResetConfirmDelete);

    VYRSettings *settings = VYRSettings::instance();
    settings->beginGroup(QStringLiteral("Settings"));
    encryptionMethod = settings->value(QStringLiteral("encryptionMethod"), defaultCipherId()).toInt();
    const bool doNotAsk = settings->value(QStringLiteral("DoNotAsk"), false).toBool();
    dialog.setPasswordExpireDays(settings->value(QStringLiteral("DayOfChangePasswordRemind"), 30).toInt());
    dialog.setTimeoutMinutes(settings->value(QStringLiteral("MinuteOfTimeOut"), 10).toInt());
    dialog.setResetConfirmEnabled(doNotAsk);
    dialog.setSettingsFileName(settingFilePath);
    dialog.setStartOnLogin(settings->value(QStringLiteral("StartOnLogin"), 0).toInt());
    // The settings object is shared, so the group is closed before the dialog runs; otherwise keys
    // used by other code meanwhile would get the "Settings" prefix.
    settings->endGroup();

    // The number selects one box: 2 checks AES256 alone, and a value outside 1 to 4 leaves the
    // four unchecked.
    dialog.setAES128Checked(encryptionMethod == 1);
    dialog.setAES256Checked(encryptionMethod == 2);
    dialog.setAES512Checked(encryptionMethod == 3);
    dialog.setAES1024Checked(encryptionMethod == 4);
    dialog.setBackupLocation(backupLocation);
    dialog.setRetentionBackup(retentionBackup);
    dialog.setNumberOfBackupsEnabled(retentionBackup);
    dialog.setNumberOfBackups(numberOfBackups);
    dialog.setMountType(mountType);

    // The idle lock keeps running while the dialog is open; input restarts it.
    startTimeOut();
    if (execDialog(&dialog) == QDialog::Accepted) {
        minuteOfTimeOut = dialog.getTimeoutMinutes();
        if (idleTimer)
            idleTimer->setInterval(minuteOfTimeOut * idleMinuteMs);
        dayOfChangePasswordRemind = dialog.getPasswordExpireDays();
        // The due date counts from the last password change, not from today: with 30 days and a
        // change 10 days ago, 20 remain. A running reminder only gets the new date.
        if (dayOfChangePasswordRemind > 0 && passwordReminder) {
            passwordReminder->setDate(lastChangedPasswordDate.addDays(dayOfChangePasswordRemind));
            if (!passwordReminder->isRunning())
                passwordReminder->start(QThread::LowestPriority);
        }
        encryptionMethod = dialog.getEncryptMethod();
        dialog.saveSettings(confirmDeleteReset);
    }
    startTimeOut();
}

void MainWindow::on_actionAbout_triggered()
{
    stopTimeOut();
    AboutDialog about(nullptr);
    about.setWindowTitle(windowTitle() + tr(" - About"));
    execDialog(&about);
    startTimeOut();
}

void MainWindow::on_actionSupport_Center_triggered()
{
    stopTimeOut();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The result is kept so that the wait cursor is gone before the message box appears.
    const bool opened = urlOpener(supportPageUrl());
    QGuiApplication::restoreOverrideCursor();
    if (!opened)
        showInformation(windowTitle(), tr("No web browser could open the support page. You can visit it at %1")
                                           .arg(supportPageUrl().toString()));
    startTimeOut();
}

std::function<bool(const QUrl &)> MainWindow::urlOpener = &WindowsUtils::openWebPage;
