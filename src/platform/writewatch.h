#ifndef WRITEWATCH_H
#define WRITEWATCH_H

#include "inotifyqueue.h"

#include <QHash>
#include <QSet>
#include <QString>

// What other programs do to some files: every change of a file's content,
// times or name, and whether a writer still has it open. A file is being
// written from a change of its content until a writer closes it, or until a
// complete file is renamed onto its name (an editor that saves by rename).
// The files' folders are watched, so a file replaced by a rename or deleted
// and made again is still followed. Linux (inotify) only; elsewhere nothing
// is reported and no file is ever being written. GUI thread only.
class WriteWatch : public InotifyQueue
{
    Q_OBJECT
public:
    explicit WriteWatch(QObject *parent = nullptr);

    // False when the file's folder cannot be watched (no inotify, the limit
    // of watches): nothing is then known of its writers.
    bool addFile(const QString &path);
    void removeFile(const QString &path);
    bool isWatched(const QString &path) const;
    // Changed since a writer last closed it (or since it was added).
    bool isWriting(const QString &path) const { return m_writing.contains(path); }

signals:
    // The file's content, times or name changed, or a writer closed it.
    void changed(const QString &path);

protected:
    void handle(const QList<Event> &events) override;

private:
    static QString folderOf(const QString &path);

    QHash<int, QString> m_folders;      // watch descriptor -> folder
    QHash<QString, int> m_folderWatch;  // folder -> watch descriptor
    QHash<QString, int> m_filesPerFolder;
    QSet<QString> m_files;
    QSet<QString> m_writing;
};

#endif // WRITEWATCH_H
