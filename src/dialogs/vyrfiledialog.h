#ifndef VYRFILEDIALOG_H
#define VYRFILEDIALOG_H

#include <QFileDialog>

// A file dialog whose input restarts the program's idle timer and that
// returns files and folders together: a selected folder is returned, not
// entered. Always Qt's own dialog, so it behaves alike on every platform.
class VYRFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    VYRFileDialog(QWidget *parent, const QString &caption = QString(),
                  const QString &directory = QString(), const QString &filter = QString());

signals:
    void userAction();

public slots:
    void accept() override;
    void On_UserAction();

protected:
    bool event(QEvent *e) override;
};

#endif // VYRFILEDIALOG_H
