/*
 * Declares a message box that announces activity through a signal, from its own events or through
 * a slot.
 */
#ifndef VYRMESSAGEBOX_H
#define VYRMESSAGEBOX_H

#include <QMessageBox>

// A message box whose input restarts the program's idle timer.
class VYRMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    // With no buttons given, QMessageBox adds an Ok button by itself when shown.
    VYRMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                  QMessageBox::StandardButtons buttons = QMessageBox::NoButton,
                  QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

signals:
    void userAction();

public slots:
    void On_UserAction();

protected:
    bool event(QEvent *e) override;
};

#endif // VYRMESSAGEBOX_H
