#ifndef DESKTOPOPENER_H
#define DESKTOPOPENER_H

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// Opens a file in the application the desktop associates with its type
// without holding the caller's thread: the look-up of the application
// (xdg-mime, a shell script run once per type and ancestor, seconds on a
// busy machine) runs on a thread of its own; the opening itself and the
// answer come back on the thread that asked. GUI thread only.
class DesktopOpener : public QObject
{
    Q_OBJECT
public:
    // done(opened) runs later with whether an application took the file
    // (false for a missing file or a type no application opens), unless
    // context was deleted before: then the file is not opened either.
    static void open(const QString &path, QObject *context, std::function<void(bool opened)> done);

private:
    DesktopOpener(const QString &path, QObject *context, std::function<void(bool)> done);
    void finish(bool hasApplication);

    QString m_path;
    QPointer<QObject> m_context;
    std::function<void(bool)> m_done;
};

#endif // DESKTOPOPENER_H
