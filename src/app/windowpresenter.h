#ifndef WINDOWPRESENTER_H
#define WINDOWPRESENTER_H

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// Runs the main window's modal boxes and dialogs. The window asks every
// question through one presenter, so a test replaces it with one that
// answers from a script and never blocks in exec().
class WindowPresenter
{
public:
    virtual ~WindowPresenter();

    // Runs a message box or dialog modally; returns what exec() returns.
    virtual int exec(QDialog *dialog);

    // The file, folder and text questions; an empty result (or ok false)
    // means that the user cancelled.
    virtual QStringList openFileNames(QWidget *parent, const QString &caption,
                                      const QString &directory, const QString &filter);
    virtual QString saveFileName(QWidget *parent, const QString &caption,
                                 const QString &directory, const QString &filter);
    virtual QString existingDirectory(QWidget *parent, const QString &caption,
                                      const QString &directory);
    virtual QString text(QWidget *parent, const QString &title, const QString &label,
                         const QString &value, bool *ok);
};

#endif // WINDOWPRESENTER_H
