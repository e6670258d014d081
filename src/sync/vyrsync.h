#ifndef VYRSYNC_H
#define VYRSYNC_H

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <atomic>
#include <functional>

#include "vyrvault.h"

class TargetTree;
class QDir;
class QIODevice;
class QListWidgetItem;
class VYRItem;
class VYRItemContainer;

// One pairing of a folder inside a vault with a folder on one computer.
struct SyncPeer
{
    QUuid id;
    QString host;
    QString localFolder;
    QString vaultFolder;
};

// The paths that existed on both sides when a peer's last run ended. A
// file's value says what the run saw of it on each side (stateValue), so
// that the next run knows which side changed it since; 0 says nothing
// (folders, and states written before the value was used).
typedef QHash<QString, quint32> SyncDBList;

// One listed item of a scan.
struct SyncEntry
{
    QString path;
    QDateTime modified;
    qint64 size = 0;
    quint32 hash = 0;
    bool isFolder = false;
};
typedef QHash<QString, SyncEntry> SyncEntryList;

// The PC side of a scan: the entries by path, with an index of the paths in
// lower case in order, so that a sub-tree found unchanged is dropped as one
// range and a vault path finds its twin whatever its letter case. Entries
// that must not take part (links, names the vault refuses, names that clash
// in letter case) are kept aside as blocked paths.
class SyncDiskList
{
public:
    void insert(const SyncEntry &entry);
    int count() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The key of the entry for path: exact, else ignoring letter case.
    QString findKey(const QString &path) const;
    const SyncEntry *find(const QString &key) const;
    void remove(const QString &key);
    // Removes path and everything below it (letter case ignored); the
    // removed keys are remembered as unchanged on both sides.
    int removeTree(const QString &path);
    const SyncEntryList &entries() const { return m_entries; }
    QStringList prunedPaths() const { return m_pruned; }

    void block(const QString &path, const QString &reason);
    // The path, or a folder above it, is blocked (letter case ignored).
    bool isBlocked(const QString &path) const;
    // "path: reason" lines, in listing order.
    QStringList blockedReports() const { return m_blockedReports; }

private:
    SyncEntryList m_entries;
    QMap<QString, QString> m_folded; // lower-case path -> key
    QStringList m_pruned;
    QSet<QString> m_blocked; // lower case
    QStringList m_blockedReports;
};

// The four lists a scan works out, and their total.
struct SyncScanResult
{
    uint total = 0;
    SyncEntryList toDisk;
    SyncEntryList toVault;
    SyncEntryList delFromDisk;
    SyncEntryList delFromVault;
    // Files changed on both sides since the last run: the PC's entries, by
    // the vault's path. Both versions are kept.
    SyncEntryList conflicts;
};

// Folder synchronisation of vaults with PC folders: the peer list and state
// files, the scan and the run. Scans and runs of all objects share one
// mutex, so they never overlap.
class VYRSync : public QObject
{
    Q_OBJECT
public:
    // protectedFolder: the program's settings folder, which no peer may
    // hold or lie in (empty: only the vault's own folder is protected).
    explicit VYRSync(const QString &protectedFolder = QString());
    ~VYRSync() override;

    void setProtectedFolder(const QString &folder) { m_protectedFolder = folder; }
    QString protectedFolder() const { return m_protectedFolder; }

    // Results of addSyncPeer.
    enum AddPeerResult { PeerAdded = 0, PeerExists = 2, PeerListNotWritten = 3, PeerRefused = 4 };

    // Peers and state files; none of these locks anything.
    static int readSyncList(QList<SyncPeer> &list, VYRVault *vault);
    static int writeSyncList(QList<SyncPeer> list, VYRVault *vault);
    // A peer whose PC folder is the vault's folder, holds it or lies in it,
    // or does so with the protected folder, is refused (PeerRefused, with
    // the text for the user in refusal when given).
    int addSyncPeer(VYRVault *vault, QString host, QString localFolder, QString vaultFolder,
                    QString *refusal = nullptr) const;
    // The text for the user when localFolder may not be paired with the
    // vault; empty when it may.
    QString peerRefusal(VYRVault *vault, const QString &localFolder) const;
    static int delSyncPeer(VYRVault *vault, QString host, QString localFolder, QString vaultFolder);
    static QString syncStateFileName(QUuid id);
    static int readSyncDBList(QString path, VYRVault *vault, SyncDBList *state);
    static int writeSyncDBList(QString path, VYRVault *vault, SyncDBList state);
    // The payloads alone, as they are enciphered into the files.
    static void writeSyncListPayload(QDataStream &stream, const QList<SyncPeer> &list);
    static void writeSyncDBPayload(QDataStream &stream, const SyncDBList &state);
    static void readSyncDBPayload(QDataStream &stream, SyncDBList *state);

    // 0 scanned, 1 cancelled (also by the stop of the background task it
    // runs in), no readable peer list, or a PC folder missing.
    int scanVault(VYRVault *vault);
    // 0 handled, 1 as for the scan.
    int syncFolders(VYRVault *vault);

    // Listing.
    static int getFolderInfo(QString localFolder, SyncDiskList *disk);
    static quint32 getDiskFolderInfo(const QDir &folder, int prefixLength, SyncDiskList *disk);
    static int getFolderInfo(QString prefix, SyncEntryList *vaultList, SyncDiskList *diskList,
                             VYRItemContainer *folder);
    static VYRItem *getVaultItem(VYRVault *vault, QString path);
    static VYRItemContainer *getVaultFolder(VYRVault *vault, QString path);

    // The run's item operations.
    static int createVaultFolder(VYRVault *vault, QString path);
    static int decryptVaultItem(VYRVault *vault, QString vaultPath, QString diskPath);
    // The same to the path relative below the tree's root, which is reached
    // without following a link below it.
    static int decryptVaultItem(VYRVault *vault, QString vaultPath, TargetTree &tree, const QString &relative);
    static int encryptVaultItem(VYRVault *vault, QString vaultPath, QString diskPath);

    // Whether a vault file (v) and its PC twin (d) hold different bytes.
    using ContentsDiffer = std::function<bool(const SyncEntry &v, const SyncEntry &d)>;
    // The comparison of three lists into the four result lists; false when
    // cancelled on the way (cancelled may be null). A file deleted on one
    // side but changed on the other since the last run is copied back, not
    // proposed for deletion. Where the two sides agree in size and time but
    // the state says one of them changed since the last run, contentsDiffer
    // (when given) decides: different contents are a change on both sides.
    static bool compare(SyncEntryList &vaultList, SyncDiskList &disk, const SyncDBList &state,
                        SyncScanResult *result, const std::function<bool()> &cancelled = {},
                        const ContentsDiffer &contentsDiffer = {});
    // contentsDiffer for a peer: the plain bytes of the vault file at
    // vaultPrefix + v.path against the PC file at localPrefix + d.path, by
    // their SHA-256; false when either cannot be read (logged).
    static ContentsDiffer contentsDifferFor(VYRVault *vault, const QString &vaultPrefix, const QString &localPrefix);
    // Seconds since 1970 as an unsigned 32-bit number (4294967295 outside).
    static uint toTime32(const QDateTime &time);
    // A file's state value: the vault side's hash folded into the high 16
    // bits, the PC side's into the low 16 (each side is compared with its
    // own record: a PC folder whose file system keeps coarser times hashes
    // otherwise than the vault after a copy). Never 0.
    static quint32 stateValue(quint32 vaultHash, quint32 diskHash);
    // Whether the side's hash differs from what the state saw; false when
    // the state saw nothing.
    static bool changedSince(quint32 value, quint32 hash, bool vaultSide);
    // The name of the other side's version kept beside a file changed on
    // both sides: "name (conflict yyyy-MM-dd hh-mm).ext", then with " 2",
    // " 3" ... inside the brackets for n above 1.
    static QString conflictName(const QString &name, const QDateTime &when, int n = 1);

    // The last scan's result of a vault, and the status lines built from it
    // (list widget items: defined with the sync dialogs, vyrsync_statusitems.cpp).
    static void setSyncScanResult(VYRVault *vault, const SyncScanResult &result);
    static SyncScanResult syncScanResult(VYRVault *vault);
    static QList<QListWidgetItem *> getSyncStatusItems(VYRVault *vault);

    // Whether a PC path made of root and a relative path can be written or
    // removed: it stays inside root and reaches it through real folders only.
    static bool isSafeDiskPath(const QString &root, const QString &relative);

signals:
    void syncProgress(int value);
    void syncItemRemove(VYRVault *vault, qlonglong totalSize, QStringList fromVault, QStringList fromDisk);
    // The vault paths of the files changed on both sides that the run kept
    // twice; emitted before syncItemRemove.
    void syncKeptTwice(VYRVault *vault, QStringList paths);

public slots:
    void Cancel();

private:
    bool cancelledSince(quint64 generation) const { return m_cancelGeneration.load() != generation; }
    // A stored peer that may no longer be paired; reported by the run.
    bool refusedBeforeRun(VYRVault *vault, const SyncPeer &peer, bool report) const;
    // One peer's part of syncFolders, step by step.
    struct PeerRun;
    std::atomic<quint64> m_cancelGeneration{0};
    QString m_protectedFolder;
};

#endif // VYRSYNC_H
