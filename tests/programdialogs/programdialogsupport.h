#ifndef PROGRAMDIALOGSUPPORT_H
#define PROGRAMDIALOGSUPPORT_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace ProgramDialogSupport {

// The map held by a "config.dat" on disk; empty when there is no file.
QMap<QString, QVariant> settingsOnDisk(const QString &path);

// Points the settings store at a new, not yet existing file and empties it.
void resetSettings(const QString &path);

// Answers every message box that comes up (with its default button) and
// keeps its title and text.
class MessageBoxCloser : public QObject
{
    Q_OBJECT
public:
    explicit MessageBoxCloser(QObject *parent = nullptr);
    QStringList titles;
    QStringList texts;

protected:
    void timerEvent(QTimerEvent *event) override;
};

// The widgets of the given names that the focus chain of the window
// reaches, in the order in which Tab visits them.
QStringList tabOrder(QWidget *window, const QStringList &names);

} // namespace ProgramDialogSupport

#endif // PROGRAMDIALOGSUPPORT_H
