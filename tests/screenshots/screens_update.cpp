// Screens of the update dialogs and the new flash drive wizard.

#include "screens.h"

#include "newdevicewizard.h"
#include "updateavailabledialog.h"
#include "updateconfig.h"
#include "updateconfigdialog.h"
#include "updateservices.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>

namespace {

// A window that lists one drive: the scratch folder.
class ScreenWindow : public QWidget, public UpdateServices
{
public:
    // Answers 0 at once without showing anything. A real message box or dialog would wait for a
    // user and stop the run.
    int showUpdateMessage(QMessageBox::Icon, const QString &, const QString &, const QStringList &) override { return 0; }
    int execUpdateDialog(QDialog *) override { return 0; }
    QString updateLanguage() const override { return QStringLiteral("en_US"); }
    QString programSettingsFolder() const override { return Screens::scratchFolder(); }
    QHash<QString, DriveInfo> usbDrives() const override
    {
        // The trailing slash makes the root a folder prefix to which file names can be appended
        // directly.
        const QString root = Screens::scratchFolder() + QLatin1Char('/');
        // The hash key repeats the first DriveInfo argument, so keep the two equal when changing
        // one.
        return {{QStringLiteral("4C530001230517110453"),
                 DriveInfo(QStringLiteral("4C530001230517110453"), root, 0x5567, 0x0781)}};
    }
};

ScreenWindow *window()
{
    // Wizards receive this pointer, so a single window is kept for the whole run and not deleted
    // with any of them.
    static ScreenWindow *w = new ScreenWindow;
    return w;
}

NewDeviceWizard *wizard(const char *page)
{
    auto *w = new NewDeviceWizard(window());
    // Jumps straight to a page by its object name, without stepping through the pages before it.
    // The name must belong to a page of this stack, because QStackedWidget can only make a widget
    // current that it contains.
    w->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))
        ->setCurrentWidget(w->findChild<QWidget *>(QString::fromLatin1(page)));
    return w;
}

Screens::Registrar config("update-config", [] {
    auto *d = new UpdateConfigDialog;
    d->setWindowTitle(UpdateConfig::productTitle() + QStringLiteral(" - Update Configuration"));
    return d;
});

Screens::Registrar available("update-available", [] {
    auto *d = new UpdateAvailableDialog;
    d->setWindowTitle(UpdateConfig::productTitle() + QStringLiteral(" - New Version Available"));
    // The adjacent literals join into one HTML string. The text is fixed, so nothing is fetched
    // for this screen.
    d->setReleaseNote(QStringLiteral("<h3>Version 6.3.0</h3><ul><li>Faster vault loading</li>"
                                     "<li>Backups keep their dates</li><li>Many small fixes</li></ul>"));
    return d;
});

Screens::Registrar wizardDrives("newdevice-drives", [] { return wizard("page_1"); });

Screens::Registrar wizardProgress("newdevice-progress", [] {
    NewDeviceWizard *w = wizard("page_6");
    // Stands in for a running download: 3.4 of 8.5 million is 40 percent.
    w->updateDownLoadProgress(3400000, 8500000);
    return w;
});

Screens::Registrar wizardDone("newdevice-done", [] { return wizard("page_7"); });

Screens::Registrar wizardWarning("newdevice-warning", [] {
    NewDeviceWizard *w = wizard("page");
    // Calls the failure handler directly with a ready message, so no network access is needed to
    // show it.
    w->downloadFail(QStringLiteral("Failed: Host download.orvelle.com not found"));
    return w;
});

} // namespace
