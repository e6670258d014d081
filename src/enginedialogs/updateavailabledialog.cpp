/*
 * Shows release notes and reports the choice both as the dialog result and, for an update, through
 * the Update signal. Cancel only rejects.
 */
#include "updateavailabledialog.h"

#include "ui_updateavailabledialog.h"

UpdateAvailableDialog::UpdateAvailableDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UpdateAvailableDialog)
{
    ui->setupUi(this);
    setTexts();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

UpdateAvailableDialog::~UpdateAvailableDialog()
{
    delete ui;
}

void UpdateAvailableDialog::setTexts()
{
    ui->btnUpdate->setText(tr("Update"));
    ui->btnCancel->setText(tr("Cancel"));
}

void UpdateAvailableDialog::setReleaseNote(const QString &note)
{
    ui->txtReleaseNotes->setText(note);
}

void UpdateAvailableDialog::accept()
{
    QDialog::accept();
}

// The dialog is accepted before the signal goes out, so directly connected slots run with it
// already hidden, but before exec() has returned to its caller.
void UpdateAvailableDialog::on_btnUpdate_clicked()
{
    accept();
    emit Update();
}

void UpdateAvailableDialog::on_btnCancel_clicked()
{
    reject();
}

void UpdateAvailableDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
