#ifndef CHANGEPASSWORDDIALOG_H
#define CHANGEPASSWORDDIALOG_H

#include "passwordrules.h"
#include "vyrdialog.h"

#include <QPointer>

class QLineEdit;

namespace Ui {
class ChangePasswordDialog;
}

// Asks for the current password, a new one typed twice and an optional
// hint. Knows nothing of keys or vaults: the caller checks the current
// password and re-wraps the keys.
class ChangePasswordDialog : public VYRDialog
{
    Q_OBJECT
public:
    // parent: the main window; its title heads the warnings and its
    // appLocked() closes the keypads.
    explicit ChangePasswordDialog(QWidget *parent = nullptr);
    ~ChangePasswordDialog() override;

    QString currentPassword() const;
    QString newPassword() const;
    QString passwordHint() const;
    // Stores the hint (never the password) in the settings file at once;
    // false when the file could not be written.
    bool savePasswordHint();
    // What the user is told when that failed.
    static QString hintNotSavedText();

protected:
    void changeEvent(QEvent *e) override;

public slots:
    void accept() override;

private slots:
    void on_btnVK3_clicked();
    void on_btnVK2_clicked();
    void on_btnVK1_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    void retranslate();
    void enterOnKeypad(QLineEdit *field);

    Ui::ChangePasswordDialog *ui;
    QPointer<QWidget> m_parent;
    PasswordRules m_rules;
};

#endif // CHANGEPASSWORDDIALOG_H
