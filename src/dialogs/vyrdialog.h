#ifndef VYRDIALOG_H
#define VYRDIALOG_H

#include <QDialog>

class QEvent;

// Input events that count as user activity for the idle lock: presses,
// double clicks and keys on a dialog or its frame, and "What's This?" mode.
// Moves, releases and the wheel do not count.
bool isUserActivityEvent(const QEvent *event);

// A dialog whose input restarts the program's idle timer through userAction().
class VYRDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VYRDialog(QWidget *parent = nullptr);

signals:
    void userAction();

public slots:
    // For controls that consume their own input events.
    void On_UserAction();

protected:
    bool event(QEvent *e) override;
};

#endif // VYRDIALOG_H
