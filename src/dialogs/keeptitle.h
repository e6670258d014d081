#ifndef KEEPTITLE_H
#define KEEPTITLE_H

#include <QString>

// Retranslates a form whose window title is only a placeholder: the title
// the caller gave the dialog stays.
template <class Form, class Dialog>
void retranslateKeepingTitle(Form *ui, Dialog *dialog)
{
    const QString title = dialog->windowTitle();
    ui->retranslateUi(dialog);
    dialog->setWindowTitle(title);
}

#endif // KEEPTITLE_H
