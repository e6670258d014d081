#ifndef VYRINPUTDIALOG_H
#define VYRINPUTDIALOG_H

#include <QInputDialog>

class QPushButton;

// An input dialog whose input restarts the program's idle timer; in text
// mode its Ok button is enabled only while the text is not empty.
class VYRInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    // inputMode: 0 text, 1 integer, 2 double; anything else gives text.
    VYRInputDialog(QWidget *parent, const QString &title, const QString &label, int inputMode);

signals:
    void userAction();

public slots:
    void On_UserAction();
    void On_textChanged(const QString &text);

protected:
    bool event(QEvent *e) override;
    void childEvent(QChildEvent *e) override;

private:
    // Owned by the dialog's button box; null until the box has been built.
    QPushButton *m_okButton;
};

#endif // VYRINPUTDIALOG_H
