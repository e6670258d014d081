/*
 * Ties a form of password fields and a hint to a shared rule checker and reports edits as user
 * activity. PasswordRules receives the form's widgets and the OK button, which starts disabled.
 * Accepting only ends the dialog: the caller then reads the passwords through the getters and has
 * the hint stored with savePasswordHint(). The parent window supplies the title for warnings and,
 * if it has one, the lock signal that closes an open keypad.
 */
#include "changepassworddialog.h"
#include "textroom.h"
#include "ui_changepassworddialog.h"

#include "keeptitle.h"
#include "vir_keypad_dialog.h"
#include "vyrsettings.h"

#include <QPushButton>

static void initPasswordResources()
{
    Q_INIT_RESOURCE(passwordimages);
}

ChangePasswordDialog::ChangePasswordDialog(QWidget *parent)
    : VYRDialog(parent), ui(nullptr)
{
    // Registered before setupUi(), which may already load images from it.
    initPasswordResources();
    ui = new Ui::ChangePasswordDialog;
    ui->setupUi(this);
    retranslate();
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    ui->lblPasswordMatch->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    // A QPointer, so it turns null if the parent is destroyed; the title callback then falls back
    // to the dialog's own title.
    m_parent = parent;
    // Attached first: the rule check runs before the idle timer hears of a change.
    m_rules.attach(PasswordRules::formWidgets(ui, ui->buttonBox->button(QDialogButtonBox::Ok)), this,
                   [this] { return m_parent ? m_parent->windowTitle() : windowTitle(); });
    // Cursor movement is included, so moving through a field without changing it counts as
    // activity too.
    for (QLineEdit *field : {ui->lnePassword, ui->lneRePassword, ui->lneCurPwd}) {
        connect(field, &QLineEdit::editingFinished, this, &VYRDialog::On_UserAction);
        connect(field, &QLineEdit::textChanged, this, &VYRDialog::On_UserAction);
        connect(field, &QLineEdit::cursorPositionChanged, this, &VYRDialog::On_UserAction);
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TextRoom::growToLayout(this);
}

ChangePasswordDialog::~ChangePasswordDialog()
{
    // The fields go with the base class and report focus loss on the way;
    // by then this is no longer a dialog of ours.
    for (QLineEdit *field : {ui->lnePassword, ui->lneRePassword, ui->lneCurPwd})
        disconnect(field, nullptr, this, nullptr);
    // Frees only the structure of pointers. The widgets are children of the dialog and are deleted
    // by its base class.
    delete ui;
}

QString ChangePasswordDialog::currentPassword() const
{
    return ui->lneCurPwd->text();
}

QString ChangePasswordDialog::newPassword() const
{
    return ui->lnePassword->text();
}

QString ChangePasswordDialog::passwordHint() const
{
    return ui->passwordHint->text();
}

bool ChangePasswordDialog::savePasswordHint()
{
    VYRSettings *settings = VYRSettings::instance();
    // The group must be closed again below: the settings object comes from instance() and outlives
    // this call, so an open group would carry over to its next user.
    settings->beginGroup(QStringLiteral("Settings"));
    // A string also when empty, never a null value.
    settings->setValue(QStringLiteral("passwordhint"), QString(QLatin1String("")) + ui->passwordHint->text());
    settings->endGroup();
    // write() reports success as 0, which becomes true here.
    return settings->write() == 0;
}

QString ChangePasswordDialog::hintNotSavedText()
{
    return tr("The password hint could not be saved: the settings file cannot be written.");
}

// The captions come from the main window's translations, not from this form's, so they are set
// apart from the form's own texts. The form must have both buttons, as the result of button() is
// used directly.
void ChangePasswordDialog::retranslate()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

void ChangePasswordDialog::changeEvent(QEvent *e)
{
    VYRDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        // The form goes first, so that the button captions set next are the ones that stay.
        retranslateKeepingTitle(ui, this);
        retranslate();
    }
}

void ChangePasswordDialog::accept()
{
    emit userAction();
    QDialog::accept();
}

// Connected by its name in setupUi(). It calls the base class rather than accept() above, so
// userAction is emitted once by this slot and not twice.
void ChangePasswordDialog::on_buttonBox_accepted()
{
    emit userAction();
    QDialog::accept();
}

void ChangePasswordDialog::on_buttonBox_rejected()
{
    emit userAction();
    QDialog::reject();
}

void ChangePasswordDialog::on_btnVK1_clicked()
{
    enterOnKeypad(ui->lneCurPwd);
}

void ChangePasswordDialog::on_btnVK2_clicked()
{
    enterOnKeypad(ui->lnePassword);
}

void ChangePasswordDialog::on_btnVK3_clicked()
{
    enterOnKeypad(ui->lneRePassword);
}

// Shared by the three keypad buttons: the first fills the current password, the second the new
// one, the third its repetition.
void ChangePasswordDialog::enterOnKeypad(QLineEdit *field)
{
    // The callback wires up the keypad. The parent is known here only as a QWidget, so appLocked()
    // is looked up and connected by its text signature; looking first avoids a runtime warning
    // from connect() when the signal does not exist.
    Vir_KeyPad_Dialog::enterInto(field, this, [this](Vir_KeyPad_Dialog *keypad) {
        // Locking the program closes the keypad too. The main window declares
        // appLocked(); any other parent simply has no lock to follow.
        if (m_parent && m_parent->metaObject()->indexOfSignal("appLocked()") >= 0)
            connect(m_parent, SIGNAL(appLocked()), keypad, SLOT(reject()));
        connect(keypad, &Vir_KeyPad_Dialog::userAction, this, &VYRDialog::On_UserAction);
    });
    emit userAction();
}
