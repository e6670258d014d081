#ifndef UPDATECONFIGDIALOG_H
#define UPDATECONFIGDIALOG_H

#include <QDialog>

namespace Ui {
class UpdateConfigDialog;
}

// How often the program asks for updates, and a check at once.
class UpdateConfigDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateConfigDialog(QWidget *parent = nullptr);
    ~UpdateConfigDialog() override;

    void accept() override;

    // The period chosen with OK in the coding of "CheckUpdate": 1 a week,
    // 2 two weeks, 3 a month, 4 never (0 when none was selected).
    int updatePeriod = 0;

signals:
    void confirmUpdate();

public slots:
    void on_btnApply_clicked();
    void on_btnClose_clicked();
    void on_btnCheckUpdateNow_clicked();
    void onUpdate();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    Ui::UpdateConfigDialog *ui;
};

#endif // UPDATECONFIGDIALOG_H
