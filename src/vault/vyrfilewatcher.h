#ifndef VYRFILEWATCHER_H
#define VYRFILEWATCHER_H

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

class QFileSystemWatcher;
class QTimer;
class VYRItem;
class VYRVault;
class WriteWatch;

// Follows the decrypted copies that the user opened in other applications:
// a saved copy is enciphered back into its vault item and the vault saved;
// on lock every copy is overwritten and deleted. GUI thread only.
//
// A copy is taken back only once it has settled: no writer holds it open
// since its last change, and its size and time stayed the same for the
// quiet time. An editor that truncates the copy and then writes into it is
// never caught in between.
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
    // Takes back, at once, every copy changed since it was last taken back
    // and closed by its writer; one changed within the quiet time is given
    // the rest of it. A copy still open for writing is left as it is.
    void takeBackSettled();

    // How long a closed copy must stay unchanged before it is read.
    static const int QuietMs = 300;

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
        bool busy = false;
        bool again = false;
        // A change seen, not yet settled: the copy as it was at the change.
        bool settling = false;
        QElapsedTimer changedAt;
        QDateTime changedTime;
        qint64 changedSize = -1;
        qint64 quietBefore = 0; // quiet already when the change was noticed
    };

    QString root() const;
    static QString normalized(const QString &path);
    static bool isBelow(const QString &path, const QString &folder);
    VYRItem *resolve(Watched &w);
    void checkSettling();
    // True when the copy is settled; otherwise notes what it is now.
    bool settled(const QString &path, Watched &w);
    void takeBack(const QString &path);
    void removeEmptyFolders(const QString &copy);

    QFileSystemWatcher *m_watcher;
    WriteWatch *m_writes;
    QTimer *m_settleTimer;
    bool m_checking = false;
    QHash<QString, Watched> m_files;
    QString m_tempRoot;
};

#endif // VYRFILEWATCHER_H
