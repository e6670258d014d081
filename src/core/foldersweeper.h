#ifndef FOLDERSWEEPER_H
#define FOLDERSWEEPER_H

#include <QObject>
#include <QString>
#include <QTimer>

class QFileSystemWatcher;

// Keeps a folder empty while it runs: whatever another program writes into
// it (an editor saving a decrypted copy again after the lock wiped it) is
// overwritten and deleted as soon as the folder changes, and looked for
// again every quarter of a second, since a write deeper down does not change
// the folder itself. GUI thread only.
class FolderSweeper : public QObject
{
    Q_OBJECT
public:
    explicit FolderSweeper(QObject *parent = nullptr);
    ~FolderSweeper() override;

    // Wipes what the folder holds now and keeps it empty from then on.
    void start(const QString &folder);
    void stop();
    bool isActive() const { return m_timer.isActive(); }
    QString folder() const { return m_folder; }

    // Overwrites and deletes every entry of the folder; how many went.
    int sweep();

    static const int IntervalMs = 250;

private:
    QString m_folder;
    QTimer m_timer;
    QFileSystemWatcher *m_watcher = nullptr;
};

#endif // FOLDERSWEEPER_H
