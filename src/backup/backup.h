#ifndef BACKUP_H
#define BACKUP_H

#include "vyrciphers.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class VYRVault;

// Copies a vault folder into a dated backup folder with its "vaultinfo.dat",
// copies a backup back over a vault folder, reads backup headers, checks
// keys against them and prunes old backups. Files are copied as stored
// (already enciphered); links are never followed nor written through, and
// every write is checked.
class Backup : public QObject
{
    Q_OBJECT
public:
    enum Result {
        Done = 0,
        SourceMissing = 1,
        HeaderNotWritable = 2,
        CopyFailed = 3,
        NothingToBackup = 4,
        NoBackupFolder = 5,
        NotAccepted = 6
    };

    explicit Backup(QObject *parent);

    // The backup form: "vaultinfo.dat", then the tree. 0, 1 source missing,
    // 2 "vaultinfo.dat" not written, 3 a file could not be copied (the
    // target folder is then removed again).
    int folderToFolder(const QString &source, const QString &target, const QString &vaultName,
                       qint64 total, VYRKey key);
    // The restore form: the tree is first copied into a staging folder
    // inside the target, `accept` (when given) is asked about that copy,
    // and only when the whole tree was copied, accepted and written out to
    // the disk are the targets replaced (rename over each), so a failure
    // leaves the target folder as it was. 0, 1 source missing, 3 a file
    // could not be copied, 6 the copy was not accepted.
    typedef std::function<bool(const QString &stagingFolder)> StagedCheck;
    int folderToFolder(const QString &source, const QString &target, const StagedCheck &accept = StagedCheck());
    // Copies the tree; 0, 1 source missing, 3 a file could not be copied.
    int toFolder(const QString &source, const QString &target);
    // One file (kernel-side copy where possible) into a new file beside the
    // target, renamed over it when complete. 0, 1 source not readable,
    // 2 target not writable (also a failed write).
    int copy(const QString &source, const QString &target);

    // The whole backup command of one vault: saves pending changes first,
    // holds the vault's saves off while copying, makes the vault backup
    // folder below a private backup root, a dated folder of its own, and
    // prunes older backups only after success. *datedFolder receives the
    // new folder. Results as above; 4 when the vault holds no item.
    int backupVault(VYRVault *vault, const QString &root, bool retention, int numberOfBackups,
                    qint64 total, QString *datedFolder = nullptr);

    static int getVaultNameFromFile(const QString &folder, QString *name);
    static int checkKey(const QString &folder, VYRKey passwordKey, VYRKey *key);
    static int checkKey(const QString &folder, VYRKey passwordKey, VYRKey vaultKey, VYRKey *key);
    // Keeps the newest N - 1 dated backup folders ("yyyy-MM-dd_hh-mm-ss")
    // by modification time; other folders ("archive" among them) are never
    // counted nor removed, nor is `except`. Always 0.
    static int removeBackup(const QString &vaultBackupFolder, int n, const QString &except = QString());
    // true when the key does not fit.
    static bool checkHeaderKey(const QByteArray &iv, quint32 checkWord, VYRKey key);

    // "vaultinfo.dat" for a given IV.
    static QByteArray headerBytes(const QByteArray &iv, VYRKey vaultKey, VYRKey wrappingKey,
                                  const QString &vaultName, qint64 total);
    static quint32 checkWordFor(const QByteArray &iv, VYRKey key);
    static bool isDatedFolderName(const QString &name);
    static QString datedFolderName(const QDateTime &time);
    // A dated folder below the vault backup folder not yet used: the start
    // time, or the next free second.
    static QString newDatedFolder(const QString &vaultBackupFolder, const QDateTime &start);
    // The vault backup folder of a vault id: root + "/" + "{...}".
    static QString vaultBackupFolder(const QString &root, const QUuid &vaultId);

signals:
    void progress(qint64 value);

private:
    struct Pending
    {
        QString temporary;
        QString target;
    };
    // Where a staged copy goes: files pairs each copy with the file it is
    // to replace, folders lists the target folders it needs.
    struct Staging
    {
        QString folder;
        QList<Pending> &files;
        QStringList &folders;
    };
    // Copies the tree; with `staging`, below its folder, and the target is
    // only looked at.
    int copyTree(const QString &source, const QString &target, Staging *staging);
    // Into a new file: `written` (the staged copy), or one beside the target
    // renamed over it when complete.
    int copyFile(const QString &source, const QString &target, const QString &written = QString());
};

// Reads "vaultinfo.dat" of a backup folder: 0, 1 cannot open, 2 wrong
// version, 3 damaged, 4 IV not 16 bytes.
int readHeader(const QString &folder, QByteArray *iv, quint32 *checkWord, QString *name,
               VYRKey *wrappedKey);

#endif // BACKUP_H
