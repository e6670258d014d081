#ifndef UPDATEAVAILABLEDIALOG_H
#define UPDATEAVAILABLEDIALOG_H

#include <QDialog>

namespace Ui {
class UpdateAvailableDialog;
}

// The release notes of an offered version, with Update and Cancel.
class UpdateAvailableDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateAvailableDialog(QWidget *parent = nullptr);
    ~UpdateAvailableDialog() override;

    // Rich text is shown formatted, other text as plain text.
    void setReleaseNote(const QString &note);
    void accept() override;

signals:
    void Update();

private slots:
    void on_btnUpdate_clicked();
    void on_btnCancel_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    Ui::UpdateAvailableDialog *ui;
};

#endif // UPDATEAVAILABLEDIALOG_H
