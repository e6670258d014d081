/*
 * Asks a yes-or-no question and gives the answer as the dialog result; ticking the box changes
 * nothing by itself, so a caller that finds doNotAsk() true must call saveDoNotAsk() to keep the
 * choice.
 */
#include "confirmfiledeletedialog.h"
#include "ui_confirmfiledeletedialog.h"

#include "vyrlogging.h"
#include "vyrsettings.h"

ConfirmFileDeleteDialog::ConfirmFileDeleteDialog(QWidget *parent)
    : VYRDialog(parent), ui(new Ui::ConfirmFileDeleteDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ConfirmFileDeleteDialog::~ConfirmFileDeleteDialog()
{
    delete ui;
}

void ConfirmFileDeleteDialog::setItemNames(const QString &names)
{
    const QString question = tr("Are you sure you want to delete the file?");
    // With no names the question stands alone; otherwise a blank line separates it from them.
    ui->label->setText(names.isEmpty() ? question : question + QStringLiteral("\n\n") + names);
    adjustSize();
}

bool ConfirmFileDeleteDialog::doNotAsk() const
{
    return ui->chkDoNotAsk->isChecked();
}

void ConfirmFileDeleteDialog::saveDoNotAsk()
{
    VYRSettings *settings = VYRSettings::instance();
    settings->beginGroup("Settings");
    settings->setValue("DoNotAsk", true);
    settings->endGroup();
    // A failure is only logged, so it does not hold up the caller.
    if (settings->write() != 0)
        VYR_ERROR << "could not store the delete confirmation choice";
}

void ConfirmFileDeleteDialog::on_btnYes_clicked()
{
    // This order matters: accept() hides the dialog, and close() on a hidden dialog leaves the
    // result alone. Closing it while visible would reject it.
    accept();
    close();
}

void ConfirmFileDeleteDialog::on_btnNo_clicked()
{
    reject();
}
