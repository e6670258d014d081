#ifndef ACCESSWATCH_H
#define ACCESSWATCH_H

#include "inotifyqueue.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>

// What other programs do with the files of some folders: which files they
// read, and which files or folders they rename out of the watched folders
// (a move on the same file system). A deletion is no arrival anywhere and is
// not reported as one. Each folder is watched on its own level, so every
// folder of a tree is added. Linux (inotify) only; elsewhere nothing is ever
// reported. GUI thread only.
class AccessWatch : public InotifyQueue
{
    Q_OBJECT
public:
    explicit AccessWatch(QObject *parent = nullptr);

    // False when the folder cannot be watched (the limit of watches).
    bool addFolder(const QString &path);
    // Milliseconds since anything happened in the folders; -1 for never.
    qint64 quietFor() const;

signals:
    // A file was read and closed.
    void fileRead(const QString &path);
    // A file or folder was renamed to a place outside the watched folders.
    void movedOut(const QString &path);

protected:
    void handle(const QList<Event> &events) override;

private:
    void dropWatchesBelow(const QString &path);

    QHash<int, QString> m_folders; // watch descriptor -> folder
    QSet<QString> m_accessed;      // read since it was opened
    QElapsedTimer m_lastEvent;
};

#endif // ACCESSWATCH_H
