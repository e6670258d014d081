#ifndef VYRFILEWATCHER_H
#define VYRFILEWATCHER_H

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

class QFileSystemWatcher;
class VYRItem;
class VYRVault;

// Follows the decrypted copies that the user opened in other applications:
// a saved copy is enciphered back into its vault item and the vault saved;
// on lock every copy is overwritten and deleted. GUI thread only.
//
// Copies are accepted only below the temporary root (the private folder of
// decrypted copies), since removeAll() wipes what it watches. Items are held
// by guarded pointer, id and vault path: an item replaced by an index reload
// is found again, a deleted one is reported instead of written through.
class VYRFileWatcher : public QObject
{
    Q_OBJECT
public:
    explicit VYRFileWatcher(QObject *parent = nullptr);
    ~VYRFileWatcher() override;

    // The folder of decrypted copies; folder removal stops there. While
    // none is set, FileUtils::getTempPath() is used.
    void setTempPath(const QString &path) { m_tempRoot = path; }
    QString tempPath() const { return m_tempRoot; }

    // Starts watching a copy of the file item (logs and ignores a path
    // already watched, or one outside the temporary root).
    void addFile(const QString &path, VYRItem *item);
    bool contains(const QString &path) const;
    // Stops watching a copy; it stays on disk.
    void removeFile(const QString &path);
    // Overwrites and deletes every watched copy and the folders left empty.
    void removeAll();

public slots:
    void on_fileChanged(const QString &path);

signals:
    // A changed copy could not be taken back (the text says why); the copy
    // stays watched. The receiver may run an event loop.
    void takeBackFailed(const QString &message);

private:
    struct Watched
    {
        QPointer<VYRItem> item;
        QUuid id;
        QPointer<VYRVault> vault;
        QString vaultPath;
        // The copy as last taken back (or as handed over).
        QDateTime seenTime;
        qint64 seenSize = -1;
        int missingTries = 0; // >0 while waiting for a vanished copy
        bool busy = false;
        bool again = false;
    };

    QString root() const;
    static QString normalized(const QString &path);
    static bool isBelow(const QString &path, const QString &folder);
    VYRItem *resolve(Watched &w);
    void waitForCopy(const QString &path);
    void takeBack(const QString &path);
    void removeEmptyFolders(const QString &copy);

    QFileSystemWatcher *m_watcher;
    QHash<QString, Watched> m_files;
    QString m_tempRoot;
};

#endif // VYRFILEWATCHER_H
