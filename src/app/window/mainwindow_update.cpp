/*
 * Takes an update package from the version check or the new-drive wizard through its download to
 * the updater start or the copy to a drive. The two downloadAndInstallUpdate overloads share one
 * PackageDownload object and set downloadForFlash before starting it. downloadProgress and
 * downloadFinished read that flag to choose between the window's own progress dialog and signals
 * to the wizard. Both overloads therefore refuse to start while a download runs, before they touch
 * the flag.
 */
#include "mainwindow.h"

#include "appvalues.h"
#include "fileutils.h"
#include "newdevicewizard.h"
#include "packagemanifest.h"
#include "packagedownload.h"
#include "platformfiles.h"
#include "updateavailabledialog.h"
#include "updatecheck.h"
#include "updateconfig.h"
#include "updateconfigdialog.h"
#include "updateinstaller.h"
#include "vyrfilesystem.h"
#include "vyrlogging.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "windowpresenter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

// The main window's side of the updates and the new-drive wizard: the
// check, the download, the updater start and the wizard's wiring. The work
// itself lives in the update layer.

namespace {

// A free function has no tr() of its own, and MainWindow's tr() would look in another context. The
// text is looked up under MainWindowClass by name.
QString okText()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

// The portable program lies at its drive's root or in the program's folder
// there; an installed copy's mountPoint is its data location instead.
bool runsFromDrive()
{
    // Without this test an empty mountPoint would turn the second comparison below into "/" plus
    // the program folder, a place at the file system's root.
    if (mountPoint.isEmpty())
        return false;
    const QString dir = QDir::cleanPath(QFileInfo(PlatformFiles::programFile()).absolutePath());
    const QString root = QDir::cleanPath(mountPoint);
    // cleanPath makes both sides comparable: a mountPoint "/media/stick/" becomes "/media/stick"
    // and matches a program folder of the same path. It also removes the double slash that arises
    // when the root itself ends in one.
    return dir == root || dir == QDir::cleanPath(root + QLatin1Char('/') + QLatin1String(PackageManifest::ProgramFolder));
}

// The failure's own text, and why on a second line.
QString withReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

} // namespace

// Creates the download object on first use and connects it just once, so a later download does not
// deliver its signals twice. The window is its parent and deletes it.
PackageDownload *MainWindow::packageDownload()
{
    if (!m_packageDownload) {
        m_packageDownload = new PackageDownload(this);
        connect(m_packageDownload, &PackageDownload::progress, this, &MainWindow::downloadProgress);
        connect(m_packageDownload, &PackageDownload::finished, this, &MainWindow::downloadFinished);
    }
    return m_packageDownload;
}

// Sets what downloadFinished calls to end the program once the updater has started. With an empty
// function it falls back to QCoreApplication::exit(0).
void MainWindow::setUpdateQuit(const std::function<void()> &quit)
{
    m_updateQuit = quit;
}

int MainWindow::showUpdateMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                  const QStringList &buttons)
{
    return showMessage(icon, title, text, buttons);
}

int MainWindow::execUpdateDialog(QDialog *dialog)
{
    // The update dialogs stay open through a lock.
    return presenter()->exec(dialog);
}

QString MainWindow::updateLanguage() const
{
    return currentLanguage;
}

QString MainWindow::programSettingsFolder() const
{
    return settingsPath;
}

QHash<QString, DriveInfo> MainWindow::usbDrives() const
{
    return VYRStickManager::drives();
}

void MainWindow::autoCheckForUpdate()
{
    if (UpdateCheck::takeScheduledTurn())
        notifyNewVersion();
}

int MainWindow::checkForUpdate()
{
    return UpdateCheck::run(currentLanguage);
}

// A result other than Offered ends here without a message. The user's consent arrives through the
// dialog's Update signal, not through its return value.
void MainWindow::notifyNewVersion()
{
    if (checkForUpdate() != UpdateCheck::Offered)
        return;
    UpdateAvailableDialog dialog(this);
    dialog.setWindowTitle(productTitle() + tr(" - New Version Available"));
    dialog.setReleaseNote(updateReleaseNote);
    // downloadAndInstallUpdate has two overloads, and the cast selects the one without arguments;
    // the bare name would be ambiguous.
    connect(&dialog, &UpdateAvailableDialog::Update, this,
            static_cast<void (MainWindow::*)()>(&MainWindow::downloadAndInstallUpdate));
    execUpdateDialog(&dialog);
}

// The dialog can start an update through confirmUpdate independently of how it is closed. The
// chosen period is stored only when it is accepted.
void MainWindow::on_actionCheckUpdate_triggered()
{
    UpdateConfigDialog dialog(this);
    dialog.setWindowTitle(productTitle() + tr(" - Update Configuration"));
    connect(&dialog, &UpdateConfigDialog::confirmUpdate, this,
            static_cast<void (MainWindow::*)()>(&MainWindow::downloadAndInstallUpdate));
    if (execUpdateDialog(&dialog) != QDialog::Accepted)
        return;
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    s->setValue(QStringLiteral("CheckUpdate"), dialog.updatePeriod);
    // A missing or unreadable date gives an invalid QDate, and today is stored in its place. A
    // valid date is kept, so changing the period does not reset it.
    if (!s->value(QStringLiteral("DateCheckUpdate")).toDate().isValid())
        s->setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
    s->endGroup();
    if (s->isDirty())
        s->write();
}

// The wizard receives the raw byte counts, while the window's own dialog receives scaled values,
// since QProgressDialog works with int and the counts are qint64.
void MainWindow::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (downloadForFlash) {
        emit updateDownloadProgress(bytesReceived, bytesTotal);
        return;
    }
    // The dialog is made only after the download has started and is dropped in downloadFinished,
    // so a report outside that span has nothing to update.
    if (!downloadProgressDialog)
        return;
    int value = 0, maximum = 0;
    PackageDownload::scaleProgress(bytesReceived, bytesTotal, &value, &maximum);
    downloadProgressDialog->setMinimum(0);
    downloadProgressDialog->setMaximum(maximum);
    // With a maximum of 0 the range is 0 to 0, which Qt shows as a busy bar; no value is set then.
    if (maximum > 0)
        downloadProgressDialog->setValue(value);
}

void MainWindow::downloadReadyRead()
{
    // The download writes and checks every chunk itself.
}

void MainWindow::cancelDownload()
{
    // Tests the member instead of calling packageDownload(), which would create an object only to
    // cancel it.
    if (m_packageDownload)
        m_packageDownload->cancel();
}

// Returns nothing: a failed start has been reported here already, and the callers ask isRunning()
// to learn whether to go on. downloadForFlash must be set before the call, as it selects the
// package mode and decides whether the wizard hears of the failure.
void MainWindow::startDownloadUpdate(QUrl url)
{
    downloadUrl = url;
    downloadFileName = packageDownload()->packageFile();
    QString why;
    if (!packageDownload()->start(url, downloadForFlash ? PackageManifest::DriveMode : PackageManifest::UpdateMode,
                                  &why)) {
        showMessage(QMessageBox::Information, windowTitle(), why, {okText()});
        if (downloadForFlash)
            emit downloadFail(why);
        return;
    }
    downloadAborted = false;
}

// Updates the running copy. The message about a running download comes before the drive test, and
// both come before the flag changes, so a refused call leaves the other download's state alone.
void MainWindow::downloadAndInstallUpdate()
{
    if (packageDownload()->isRunning()) {
        showMessage(QMessageBox::Information, windowTitle(), tr("A download is already running."), {okText()});
        return;
    }
    if (!runsFromDrive()) {
        showMessage(QMessageBox::Warning, productTitle(),
                    tr("This copy of the program does not run from its drive and cannot install an update."),
                    {okText()});
        return;
    }
    downloadForFlash = false;
    startDownloadUpdate(QUrl(updateUrl, QUrl::TolerantMode));
    if (!packageDownload()->isRunning())
        return;
    VYR_INFO << "Download file name set to" << downloadFileName;
    auto *dialog = new QProgressDialog(this, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    dialog->setFixedSize(400, 110);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(productTitle());
    dialog->setCancelButtonText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    dialog->setLabelText(tr("Downloading the update...              "));
    // By default QProgressDialog resets and hides itself on reaching its maximum. That would end
    // the loop below before downloadFinished has run, so both habits are switched off.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // Shows a busy bar until the first report with a known total sets a real maximum.
    dialog->setRange(0, 0);
    connect(dialog, &QProgressDialog::canceled, this, &MainWindow::cancelDownload);
    downloadProgressDialog = dialog;
    // The dialog's loop carries the download; its end hides the dialog.
    presenter()->exec(dialog);
}

// The wizard's way in: a refusal goes out as downloadFail, and no progress dialog is made. The
// call returns once the download has started, and the wizard follows it through signals.
void MainWindow::downloadAndInstallUpdate(QUrl thelink)
{
    if (packageDownload()->isRunning()) {
        emit downloadFail(tr("A download is already running."));
        return;
    }
    downloadForFlash = true;
    startDownloadUpdate(thelink);
    if (packageDownload()->isRunning())
        VYR_INFO << "Download file name set to" << downloadFileName;
}

// Closes the progress dialog, turns the result into a message and then continues for the wizard or
// the updater. A cancelled download ends without a message or a downloadFail.
void MainWindow::downloadFinished()
{
    PackageDownload *d = packageDownload();
    if (downloadProgressDialog) {
        downloadProgressDialog->hide();
        // The exec call in downloadAndInstallUpdate may still be on the stack with this dialog, so
        // it is deleted later, not at once.
        downloadProgressDialog->deleteLater();
        downloadProgressDialog = nullptr;
    }
    // Read once, so that the message text and the later branches agree even if the member changes
    // while a message box is open.
    const bool flash = downloadForFlash;
    QString failure;
    switch (d->lastResult()) {
    case PackageDownload::Cancelled:
        downloadAborted = true;
        return;
    case PackageDownload::NetworkFailed:
        failure = tr("Failed: %1").arg(d->errorString());
        showMessage(QMessageBox::Information, QStringLiteral("Download failed"), failure, {okText()});
        break;
    case PackageDownload::WriteFailed:
        failure = d->errorString();
        showMessage(QMessageBox::Information, windowTitle(), failure, {okText()});
        break;
    case PackageDownload::SignatureFailed:
        failure = withReason(tr("Download signature failed."), d->reason());
        showMessage(QMessageBox::Warning, productTitle(), failure, {okText()});
        break;
    case PackageDownload::UnpackFailed:
    case PackageDownload::Refused:
    case PackageDownload::TooLarge:
        failure = withReason(flash ? tr("The process failed to install.") : tr("The application failed to update."),
                             d->reason());
        showMessage(QMessageBox::Warning, productTitle(), failure, {okText()});
        break;
    case PackageDownload::Done:
        break;
    }
    // Done leaves the text empty and passes on. For the wizard the same text that was shown is
    // also sent as downloadFail.
    if (!failure.isEmpty()) {
        if (flash)
            emit downloadFail(failure);
        return;
    }
    if (flash) {
        // Delivered directly: the wizard copies inside this call.
        emit copyAppToFlash();
        return;
    }
    showMessage(QMessageBox::Information, productTitle(), tr("The application will now apply the update and restart."),
                {okText()});
    QString why;
    // The updater gets the unpacked folder, the logging state and the mount point. The program
    // quits only after a successful start; otherwise it stays open with a message.
    if (!UpdateInstaller::startUpdater(d->unpackFolder(), UpdateInstaller::arguments(VYRLogger::isFileLogging(), mountPoint),
                                       &why)) {
        VYR_ERROR << "updater not started:" << why;
        showMessage(QMessageBox::Warning, productTitle(), tr("The application failed to update."), {okText()});
        return;
    }
    if (m_updateQuit)
        m_updateQuit();
    else
        QCoreApplication::exit(0);
}

// Runs the wizard with signals in both directions: its requests come in as download and cancel,
// and progress, failure and the copy order go back. The connections must stand before the dialog
// is run.
void MainWindow::on_actionNew_Flash_triggered()
{
    auto *wizard = new NewDeviceWizard(this);
    wizard->setSourceFolder(packageDownload()->unpackFolder());
    connect(wizard, &NewDeviceWizard::vyrDownload, this,
            static_cast<void (MainWindow::*)(QUrl)>(&MainWindow::downloadAndInstallUpdate));
    connect(wizard, &NewDeviceWizard::copyFileCancel, this, &MainWindow::cancelDownload);
    connect(this, &MainWindow::updateDownloadProgress, wizard, &NewDeviceWizard::updateDownLoadProgress);
    connect(this, &MainWindow::copyAppToFlash, wizard, &NewDeviceWizard::copyAppToFlash);
    connect(this, &MainWindow::downloadFail, wizard, &NewDeviceWizard::downloadFail);
    if (execUpdateDialog(wizard) == QDialog::Accepted)
        updateView(VYRFileSystem::instance());
    // A download the wizard started ends with it.
    cancelDownload();
    wizard->deleteLater();
}
