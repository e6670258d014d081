/*
 * Lets the user choose how often to look for updates and run a check at once. The constructor
 * reads the stored period, but OK only puts the new one into updatePeriod, so the caller has to
 * read and store it after the dialog was accepted. An immediate check goes through
 * UpdateCheck::run, and a wish to install its offer is passed on as confirmUpdate.
 */
#include "updateconfigdialog.h"

#include "ui_updateconfigdialog.h"
#include "updateavailabledialog.h"
#include "updatecheck.h"
#include "updateconfig.h"
#include "updateservices.h"
#include "vyrsettings.h"

#include <QCoreApplication>
#include <QDate>

UpdateConfigDialog::UpdateConfigDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UpdateConfigDialog)
{
    ui->setupUi(this);
    setTexts();
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    const QVariant stored = s->value(QStringLiteral("CheckUpdate"));
    // A setting that was never stored counts as 1, a weekly check. A stored value outside 1 to 3,
    // including text that toInt turns into 0, selects "never".
    const int period = stored.isValid() ? stored.toInt() : 1;
    s->endGroup();
    switch (period) {
    case 1:
        ui->radOneWeek->setChecked(true);
        break;
    case 2:
        ui->radEveryTwoWeek->setChecked(true);
        break;
    case 3:
        ui->radOneaMonth->setChecked(true);
        break;
    default:
        ui->radNeverNot->setChecked(true);
        break;
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

UpdateConfigDialog::~UpdateConfigDialog()
{
    delete ui;
}

void UpdateConfigDialog::setTexts()
{
    ui->btnApply->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->btnClose->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnCheckUpdateNow->setText(tr("Check for updates now"));
}

void UpdateConfigDialog::accept()
{
    QDialog::accept();
}

// The period is set before accept(), so it is ready for whoever reacts to the accepted signal.
void UpdateConfigDialog::on_btnApply_clicked()
{
    if (ui->radOneWeek->isChecked())
        updatePeriod = 1;
    else if (ui->radEveryTwoWeek->isChecked())
        updatePeriod = 2;
    else if (ui->radOneaMonth->isChecked())
        updatePeriod = 3;
    else if (ui->radNeverNot->isChecked())
        updatePeriod = 4;
    else
        updatePeriod = 0;
    accept();
}

void UpdateConfigDialog::on_btnClose_clicked()
{
    reject();
}

void UpdateConfigDialog::on_btnCheckUpdateNow_clicked()
{
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    // The date is stored and written before the request starts, so a check that fails still counts
    // as made today.
    s->setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
    s->endGroup();
    s->write();

    UpdateServices *services = UpdateServices::of(this);
    // Without an UpdateServices among this dialog and its parents the language is passed as an
    // empty string.
    const int result = UpdateCheck::run(services ? services->updateLanguage() : QString());
    const QString title = UpdateConfig::productTitle();
    // An offer opens the release notes and a failure gives a message; other results, ProxyRefused
    // among them, end here without one.
    if (result == UpdateCheck::Offered) {
        UpdateAvailableDialog dialog(this);
        dialog.setWindowTitle(title + tr(" - New Version Available"));
        dialog.setReleaseNote(updateReleaseNote);
        // onUpdate runs while the inner dialog's exec is still on the stack, so confirmUpdate
        // reaches its receivers before this function returns.
        connect(&dialog, &UpdateAvailableDialog::Update, this, &UpdateConfigDialog::onUpdate);
        UpdateServices::exec(this, &dialog);
    } else if (result == UpdateCheck::Failed) {
        UpdateServices::message(this, QMessageBox::Information, title,
                                tr("Thank you for using %1\nYou are using %1 %2. There are currently no updates "
                                   "available.\nPlease try again later.")
                                    .arg(title, UpdateConfig::programVersion() + QStringLiteral("W")),
                                {tr("Close")});
    }
}

void UpdateConfigDialog::onUpdate()
{
    emit confirmUpdate();
}

void UpdateConfigDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
