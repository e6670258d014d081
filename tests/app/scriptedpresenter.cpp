/*
 * Replays scripted answers to the window's questions without showing a dialog. The queueing
 * methods append steps to one first-in, first-out queue, so a test must queue its answers before
 * the command that asks. Dialogs go through exec(), which runs a step's function on them, and
 * file, folder and text questions go through askValue(), which returns a step's value. Both record
 * the question, run onAsk and only then take a step, so onAsk can still queue the answer.
 */
#include "scriptedpresenter.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>

void ScriptedPresenter::answer(const DialogAnswer &answer)
{
    Step s;
    s.dialog = answer;
    m_queue << s;
}

void ScriptedPresenter::clickButton(const QString &text)
{
    // The text must match exactly, a mnemonic's "&" included. With no match the box is rejected,
    // yet the step is used up and `unanswered` stays as it was.
    answer([text](QDialog *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        if (!box)
            return int(QDialog::Rejected);
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == text) {
                b->click();
                return box->result();
            }
        }
        box->reject();
        return box->result();
    });
}

void ScriptedPresenter::clickStandard(QMessageBox::StandardButton button)
{
    answer([button](QDialog *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        QAbstractButton *b = box ? box->button(button) : nullptr;
        if (!b) {
            d->reject();
            return d->result();
        }
        b->click();
        return box->result();
    });
}

void ScriptedPresenter::accept(const std::function<void(QDialog *)> &fill)
{
    answer([fill](QDialog *d) {
        if (fill)
            fill(d);
        // The result is read back, not assumed: a dialog whose own accept() refuses the input
        // keeps the 0 set in exec().
        d->accept();
        return d->result();
    });
}

void ScriptedPresenter::reject()
{
    answer([](QDialog *d) {
        d->reject();
        return d->result();
    });
}

void ScriptedPresenter::answerValue(const QVariant &value)
{
    Step s;
    s.value = value;
    s.isValue = true;
    m_queue << s;
}

// A step of the other kind stays at the head: with one value queued, a box raises `unanswered` to
// 1 and the next text question still gets the value.
bool ScriptedPresenter::take(bool value, Step *step)
{
    if (m_queue.isEmpty() || m_queue.constFirst().isValue != value) {
        ++unanswered;
        return false;
    }
    *step = m_queue.takeFirst();
    return true;
}

int ScriptedPresenter::exec(QDialog *dialog)
{
    Asked a;
    auto *box = qobject_cast<QMessageBox *>(dialog);
    a.kind = box ? QStringLiteral("box") : QStringLiteral("dialog");
    a.className = QString::fromLatin1(dialog->metaObject()->className());
    a.title = dialog->windowTitle();
    if (box) {
        a.text = box->text();
        for (QAbstractButton *b : box->buttons())
            a.buttons << b->text();
    }
    asked << a;
    dialog->setResult(0);
    bool closed = false;
    // The result alone can't show that onAsk closed the dialog, as a rejected one also has 0.
    const QMetaObject::Connection c =
        QObject::connect(dialog, &QDialog::finished, [&closed] { closed = true; });
    if (onAsk)
        onAsk(a);
    // The lambda holds a reference to a local, so it must not outlive this call.
    QObject::disconnect(c);
    // a lock inside onAsk has closed the dialog already: the queued answer waits
    if (closed)
        return dialog->result();
    Step s;
    if (!take(false, &s)) {
        dialog->reject();
        return dialog->result();
    }
    return s.dialog(dialog);
}

QVariant ScriptedPresenter::askValue(const Asked &a)
{
    asked << a;
    if (onAsk)
        onAsk(a);
    Step s;
    if (!take(true, &s))
        return QVariant();
    return s.value;
}

QStringList ScriptedPresenter::openFileNames(QWidget *, const QString &caption, const QString &,
                                             const QString &)
{
    return askValue({QStringLiteral("open"), QString(), caption, QString(), {}}).toStringList();
}

QString ScriptedPresenter::saveFileName(QWidget *, const QString &caption, const QString &, const QString &)
{
    return askValue({QStringLiteral("save"), QString(), caption, QString(), {}}).toString();
}

QString ScriptedPresenter::existingDirectory(QWidget *, const QString &caption, const QString &)
{
    return askValue({QStringLiteral("folder"), QString(), caption, QString(), {}}).toString();
}

QString ScriptedPresenter::text(QWidget *, const QString &title, const QString &label, const QString &,
                                bool *ok)
{
    // An empty string is still a valid answer and sets ok to true; only an invalid QVariant
    // cancels.
    const QVariant v = askValue({QStringLiteral("text"), QString(), title, label, {}});
    if (ok)
        *ok = v.isValid();
    return v.toString();
}
