#ifndef CONFIRMFILEDELETEDIALOG_H
#define CONFIRMFILEDELETEDIALOG_H

#include "vyrdialog.h"

namespace Ui {
class ConfirmFileDeleteDialog;
}

// The question before items are deleted, with the choice to stop asking.
class ConfirmFileDeleteDialog : public VYRDialog
{
    Q_OBJECT
public:
    explicit ConfirmFileDeleteDialog(QWidget *parent = nullptr);
    ~ConfirmFileDeleteDialog() override;

    bool doNotAsk() const;
    // The items that will be removed, one a line under the question.
    void setItemNames(const QString &names);
    // Stores "DoNotAsk" = true and writes the settings file.
    void saveDoNotAsk();

private slots:
    void on_btnYes_clicked();
    void on_btnNo_clicked();

private:
    Ui::ConfirmFileDeleteDialog *ui;
};

#endif // CONFIRMFILEDELETEDIALOG_H
