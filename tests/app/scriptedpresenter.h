#ifndef SCRIPTEDPRESENTER_H
#define SCRIPTEDPRESENTER_H

#include "windowpresenter.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QDialog;

// A presenter for tests: answers every question of the window from a queue
// and records what was asked. A question that finds the queue empty, or an
// answer of the wrong kind, is closed without an answer (what a lock or
// Escape does) and counted in `unanswered`.
class ScriptedPresenter : public WindowPresenter
{
public:
    struct Asked
    {
        QString kind;      // "box", "dialog", "open", "save", "folder", "text"
        QString className; // of the dialog
        QString title;
        QString text;      // box text, or the label of a text question
        QStringList buttons;
    };
    using DialogAnswer = std::function<int(QDialog *)>;

    // Dialog and box answers.
    void answer(const DialogAnswer &answer);
    void clickButton(const QString &text);                     // a box's button by its text
    void clickStandard(QMessageBox::StandardButton button);    // a box's standard button
    void accept(const std::function<void(QDialog *)> &fill = {}); // fill the dialog, then accept it
    void reject();                                             // close without an answer
    // File, folder and text answers: a QStringList, a QString; an invalid
    // QVariant cancels.
    void answerValue(const QVariant &value);

    int pending() const { return m_queue.size(); }

    QList<Asked> asked;
    int unanswered = 0;
    // Runs when a question arrives, before it is answered (a test locks here).
    std::function<void(const Asked &)> onAsk;

    int exec(QDialog *dialog) override;
    QStringList openFileNames(QWidget *parent, const QString &caption, const QString &directory,
                              const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                         const QString &filter) override;
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &directory) override;
    QString text(QWidget *parent, const QString &title, const QString &label, const QString &value,
                 bool *ok) override;

private:
    struct Step
    {
        DialogAnswer dialog;
        QVariant value;
        bool isValue = false;
    };
    bool take(bool value, Step *step);
    QVariant askValue(const Asked &asked);
    QList<Step> m_queue;
};

#endif // SCRIPTEDPRESENTER_H
