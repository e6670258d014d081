/*
 * Takes a new password and a hint from a form and keeps them for the caller. PasswordRules is
 * attached to the form's widgets and its OK button, which starts disabled; clicking OK copies the
 * password out and accepts, while Cancel leaves the public member as it was. Both keypad buttons
 * go through enterOnKeypad, differing only in the field they fill.
 */
#include "xovuzicreatepassworddialog.h"
#include "textroom.h"
#include "ui_xovuzicreatepassworddialog.h"

#include "keeptitle.h"
#include "vir_keypad_dialog.h"

// Q_INIT_RESOURCE declares a global function, so it has to be used outside any namespace.
static void initPasswordResources()
{
    Q_INIT_RESOURCE(passwordimages);
}

XOVuziCreatePasswordDialog::XOVuziCreatePasswordDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowFlags()), ui(nullptr)
{
    initPasswordResources();
    // Made after the images are registered, so that setupUi can find them.
    ui = new Ui::XOVuziCreatePasswordDialog;
    ui->setupUi(this);
    retranslate();
    ui->btnOK->setEnabled(false);
    ui->lblPasswordMatch->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_rules.attach(PasswordRules::formWidgets(ui, ui->btnOK), this, [this] { return windowTitle(); });
    TextRoom::growToLayout(this);
}

XOVuziCreatePasswordDialog::~XOVuziCreatePasswordDialog()
{
    delete ui;
}

QString XOVuziCreatePasswordDialog::passwordHint() const
{
    return ui->PasswordHint->text();
}

void XOVuziCreatePasswordDialog::retranslate()
{
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnOK->setText(QCoreApplication::translate("MainWindowClass", "OK"));
}

void XOVuziCreatePasswordDialog::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        retranslateKeepingTitle(ui, this);
        // The two buttons take their texts from another context than the form, so they are set
        // after it.
        retranslate();
    }
}

void XOVuziCreatePasswordDialog::on_btnOK_clicked()
{
    password = ui->lnePassword->text();
    QDialog::accept();
}

void XOVuziCreatePasswordDialog::on_btnCancel_clicked()
{
    QDialog::reject();
}

void XOVuziCreatePasswordDialog::on_btnVK1_clicked()
{
    enterOnKeypad(ui->lnePassword);
}

void XOVuziCreatePasswordDialog::on_btnVK2_clicked()
{
    enterOnKeypad(ui->lneRePassword);
}

void XOVuziCreatePasswordDialog::enterOnKeypad(QLineEdit *field)
{
    Vir_KeyPad_Dialog::enterInto(field, this);
}
