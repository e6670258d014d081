#ifndef XOVUZICREATEPASSWORDDIALOG_H
#define XOVUZICREATEPASSWORDDIALOG_H

#include "passwordrules.h"

#include <QDialog>

namespace Ui {
class XOVuziCreatePasswordDialog;
}

// Asks for the password of the drive's first vault, typed twice, and an
// optional hint. Stores nothing: the caller reads password and the hint.
class XOVuziCreatePasswordDialog : public QDialog
{
    Q_OBJECT
public:
    explicit XOVuziCreatePasswordDialog(QWidget *parent = nullptr);
    ~XOVuziCreatePasswordDialog() override;

    QString passwordHint() const;

    // The new password as it was when OK was clicked; empty until then.
    QString password;

protected:
    void changeEvent(QEvent *e) override;

private slots:
    void on_btnOK_clicked();
    void on_btnVK2_clicked();
    void on_btnVK1_clicked();
    void on_btnCancel_clicked();

private:
    void retranslate();
    void enterOnKeypad(class QLineEdit *field);

    Ui::XOVuziCreatePasswordDialog *ui;
    PasswordRules m_rules;
};

#endif // XOVUZICREATEPASSWORDDIALOG_H
