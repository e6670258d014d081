#ifndef EULA_H
#define EULA_H

#include <QDialog>

namespace Ui {
class eula;
}

// The end-user licence agreement shown on the first start. Stores nothing:
// whether it was accepted is its exec() result. Next accepts it, and only
// while the box is ticked.
class eula : public QDialog
{
    Q_OBJECT
public:
    explicit eula(QWidget *parent = nullptr);
    ~eula() override;

private slots:
    void on_checkBox_stateChanged(int state);
    void on_btnNext_clicked();

private:
    Ui::eula *ui;
};

#endif // EULA_H
