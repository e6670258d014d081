#ifndef FAKEMAINWINDOW_H
#define FAKEMAINWINDOW_H

#include "mainwindowservices.h"

#include <QList>
#include <QWidget>

// A main window for tests: titled like the program, counts idle-timer
// restarts, records the message boxes asked for and answers them from a
// queue (the default button once the queue is empty), without showing any.
// lock() emits appLocked() as the lock command does.
class FakeMainWindow : public QWidget, public MainWindowServices
{
    Q_OBJECT
public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };

    explicit FakeMainWindow(QWidget *parent = nullptr);

    int showStandardMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                            QMessageBox::StandardButtons buttons,
                            QMessageBox::StandardButton defaultButton) override;

    QList<Message> messages;
    QList<QMessageBox::StandardButton> answers;
    int timeOutRestarts = 0;

signals:
    void appLocked();

public slots:
    void startTimeOut() { ++timeOutRestarts; }
    void lock() { emit appLocked(); }
};

#endif // FAKEMAINWINDOW_H
