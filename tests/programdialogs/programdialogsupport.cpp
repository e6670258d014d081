/*
 * Lets dialog tests check effects from outside the dialog: settings are read back from the file
 * instead of the shared store, message boxes are answered from a timer, and the focus chain is
 * walked widget by widget.
 */
#include "programdialogsupport.h"

#include "testsupport.h"
#include "vyrsettings.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

namespace ProgramDialogSupport {

QMap<QString, QVariant> settingsOnDisk(const QString &path)
{
    QMap<QString, QVariant> map;
    if (QFile::exists(path))
        VYRSettings::deserialize(TestSupport::readFile(path), &map);
    return map;
}

void resetSettings(const QString &path)
{
    VYRSettings *settings = VYRSettings::instance();
    settings->setFileName(path);
    settings->read();
}

MessageBoxCloser::MessageBoxCloser(QObject *parent) : QObject(parent)
{
    // The nested event loop of a modal box still delivers timer events, so the box is answered
    // while the test waits inside the call that opened it.
    startTimer(5);
}

void MessageBoxCloser::timerEvent(QTimerEvent *)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || !box->isVisible())
            continue;
        titles << box->windowTitle();
        texts << box->text();
        QAbstractButton *button = box->defaultButton();
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button)
            button->click();
        else
            box->close();
    }
}

QStringList tabOrder(QWidget *window, const QStringList &names)
{
    QStringList order;
    QWidget *w = window;
    // The chain is a ring, so the walk ends once it is back at the window.
    do {
        w = w->nextInFocusChain();
        if (names.contains(w->objectName()) && !order.contains(w->objectName()))
            order << w->objectName();
    } while (w != window);
    return order;
}

} // namespace ProgramDialogSupport
