#ifndef MODALHELPER_H
#define MODALHELPER_H

// Answers the modal dialogs a test's code opens: every few milliseconds the
// active modal widget (or a visible message box) is handed to a callback.

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

class ModalHelper : public QObject
{
public:
    // Message boxes get their first button clicked; input dialogs get
    // `inputText` and Ok (or Cancel when it is null).
    explicit ModalHelper(QString inputText = QString(), QObject *parent = nullptr)
        : QObject(parent), m_input(inputText)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalHelper::poll);
        m_timer.start(10);
    }

    QStringList messages;            // texts of the message boxes seen
    int inputs = 0;                  // input dialogs answered
    std::function<int(QMessageBox *)> chooseButton; // index into the box's buttons

private:
    void poll()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                messages << box->text();
                const QList<QAbstractButton *> buttons = box->buttons();
                int i = chooseButton ? chooseButton(box) : 0;
                if (i >= 0 && i < buttons.size())
                    buttons.at(i)->click();
                else
                    box->done(0);
                return;
            }
            if (auto *input = qobject_cast<QInputDialog *>(w)) {
                ++inputs;
                if (m_input.isNull()) {
                    input->reject();
                } else {
                    input->setTextValue(m_input);
                    input->accept();
                }
                return;
            }
        }
    }

    QString m_input;
    QTimer m_timer;
};

#endif
