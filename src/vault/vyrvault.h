#ifndef VYRVAULT_H
#define VYRVAULT_H

#include "indexcommit.h"
#include "vyrciphers.h"
#include "vyritemcontainer.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QSet>
#include <QUuid>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class QFileSystemWatcher;
class QTimer;

// One vault folder in the tree: its key and cipher, its format version,
// "version.dat", "index.dat" with the top level, and the heartbeat that
// saves changes lazily and follows changes made to the index files by others.
class VYRVault : public VYRItemContainer
{
    Q_OBJECT
public:
    // Times of the heartbeat; settable so that tests need not wait seconds.
    struct Timings
    {
        int heartbeatMs = 1000; // heartbeat interval
        int restMs = 5000;      // rest after a save before the next one
        int restartMs = 6000;   // setSaveNeeded restarts the rest only after this
        int missingMs = 5000;   // a vanished index file is damaged after this
    };
    static void setDefaultTimings(const Timings &timings);
    static Timings defaultTimings();
    // For tests: called on the saving thread after the record of each item
    // of the top level (and every index below it) is written, before the
    // indexes are put in place. An empty function removes it.
    using SaveStepHook = std::function<void(VYRItem *written)>;
    static void setSaveStepHook(const SaveStepHook &hook);

    VYRVault(VYRItemContainer *parent, const QString &name, const QString &physicalPath, int cipherId,
             const VYRKey &key);
    ~VYRVault() override;

    QString getVaultPath() override { return getVaultPath_imp(); }
    QString getVaultPath_imp() override { return QString(); }
    int getType() const override { return VYRItemType::Vault; }
    bool canAddVault() override { return false; }
    bool canAddFolder() override { return isLoaded(); }
    bool canAddFile() override { return isLoaded(); }
    bool canDelete() override;
    int saveRecord(QDataStream &stream, unsigned version) override;
    // Writes "index.dat" (and every changed folder index below). Refused
    // while the vault is not loaded but has an "index.dat": what it holds
    // then is not the tree. One save per vault at a time.
    int save() override;
    void setLoaded(bool loaded) override;
    int getCipherId() const { return m_cipherId.load(); }
    bool indexExists();

    QString getPhysicalPath();
    QString getPhysicalPath_imp() const;
    // A file of the vault folder; empty while the folder is unknown (drive
    // absent), so nothing is ever read from or written to the file-system root.
    QString fileInVault(const QString &relative) const;
    void setPhysicalPath(const QString &path);
    QString getIndexFileName();
    QString getKeyChainFileName();
    QString getSyncListFileName();
    bool exists();
    // true on failure, as the callers expect
    bool readVaultVersion();
    bool saveVaultVersion();
    void unload();
    unsigned getFormatVersion(bool forWrite) const;
    // For vaults made in an older format (restores, tests).
    void setFormatVersion(unsigned version);
    // Rewrites every folder index and "index.dat" in the form of version 3,
    // then "version.dat"; the old index files go only after that, so an
    // interrupted upgrade leaves a vault that loads.
    void upgradeToVersion3();
    // Path walk: *locker gets a new locker on the item at the vault path
    // (null when there is none); the caller deletes it. Returns the item.
    VYRItem *getItem(VYRItemTryLocker **locker, const QString &path, bool write, int timeoutMs, bool lockChildren);
    VYRItemContainer *getContainerByPath(const QString &path);
    bool removeItemByPath(const QString &path);

    uint getSyncPendingCount();
    void setSyncPendingCount(uint total);
    void setSyncDone();
    void reportSyncProgress(const QString &name);
    void reportArchiveScan(int total);

    int getFileSystemType() const { return m_fileSystemType.load(); }
    // The device of the volume the vault was last loaded from (0 before
    // the first load), and when that load began (invalid before it).
    quint64 volumeDevice() const { return m_volumeDevice.load(); }
    QDateTime loadTime() const;
    // The vault folder still lies on the volume it was loaded from (true
    // before the first load). A drive pulled out leaves its bare mount
    // point, on another volume: nothing of the vault is written there.
    bool onItsVolume() const;
    // Saves begun so far: a reading of the tree taken while none began and
    // the vault held no unsaved change matches what its indexes say.
    quint64 saveCount() const { return m_saveCount.load(); }
    // Ids that indexes outside the loaded tree name, and the old and new
    // ids of replaced data: none of their data files is unused.
    QList<QUuid> idsNamedElsewhere();
    int getVaultType() const { return m_vaultType.load(); }
    void setVaultType(int type) { m_vaultType.store(type); }
    // The key; prepared at construction, so copies may be used by any thread.
    const VYRKey &key() const { return m_key; }
    // A lock drops the key of an unloaded vault (its bytes are wiped); the
    // next login hands it back from the vault list. hasKey() false between.
    void forgetKey();
    void setKey(const VYRKey &key);
    bool hasKey() const { return !m_key.bytes.isEmpty(); }

    // Heartbeat, lazy save, index watching.
    void startHeartbeat();
    void setSaveNeeded();
    void setSaveNeeded_imp();
    void requestRefresh(const QString &path, bool now);
    void requestRefresh_imp(const QString &path, bool now);
    void indexChanged_imp(const QString &path);
    void indexFileChanged(const QString &path);
    // The file at path is the index c last read or placed; with written (a
    // digest of records), the one holding those, c's from then on.
    bool holdsOwnIndex(VYRItemContainer *c, const QString &path, const QByteArray *written = nullptr);
    void scanIndexFolder(const QString &idxPath);
    void addIndexWatcher(VYRItemContainer *container, const QString &path);
    void addIndexWatcher_imp(VYRItemContainer *container, const QString &path);
    void removeIndexWatcher(const QString &path);
    // quiet: a path that is not registered is no error (a first write).
    void removeIndexWatcher_imp(const QString &path, bool quiet = false);
    void clearDamagedIndexList();
    void removeDamagedContainers();
    // "Recover later": the damaged folders are hidden in memory only (their
    // parents still list them on disk) and nothing is freed.
    void dropDamagedContainers();
    // The folders of the damaged indexes that are in the tree (not the vault).
    QList<VYRItemContainer *> damagedFolders() const;
    // After a repair's save: the damage of every index it wrote anew is
    // settled; only what is still damaged is reported again.
    void clearRepairedDamage();
    // While a repair runs, the damage its own loads meet is held back from
    // the heartbeat: it is settled or reported when the repair ends.
    void setRepairing(bool on);

    QStringList getDamagedIndexPaths() const;
    QStringList getWatchedIndexPaths() const;
    bool isSaving() const { return m_saving.load(); }
    void setTimings(const Timings &timings);
    // Waits (processing events) until no background save runs; false when
    // the time ran out.
    bool waitForSave(int timeoutMs);
    // The rest time the heartbeat measures (-1 while a save runs).
    qint64 msSinceLastSave() const;

    // The index commit of the vault's saves (see IndexCommit).
    IndexCommit &indexCommit() { return m_commit; }
    void noteNewData(const QString &dataFile) { m_commit.noteNewData(dataFile); }
    bool flushNewData(const QStringList &alsoFiles = QStringList()) { return m_commit.flushNewData(alsoFiles); }
    bool stagesIndexes() const { return m_commit.stagesIndexes(); }
    void stageIndex(const QString &temporary, const QString &target, const IndexMark &previous)
    {
        m_commit.stageIndex(temporary, target, previous);
    }

    // Called by the containers; container: the one whose index it is.
    void reportDamagedIndex(const QString &path, VYRItemContainer *container = nullptr);
    // Ids that more than one index entry names (found by a load that refused
    // an index, or by a repair); outsideIndex: the refused index, whose
    // entries are not in the tree.
    void noteSharedIds(const QList<QUuid> &ids, const QString &outsideIndex = QString());
    // Whether an entry other than file, in the tree or in an index outside
    // it, still names file's id (its data file must stay then). Reads the
    // folders not read yet first, once: only loads find repeated ids.
    bool dataStillNamed(const VYRItem *file);
    // A load put folders into the tree that are not read yet.
    void noteUnreadFolders() { m_treeRead.store(false); }
    // Ids of the items loaded from the vault's indexes so far. A hit is
    // checked against the tree (the item may have gone since).
    bool idWasLoaded(const QUuid &id);
    // Deleted after the next save that succeeds.
    void removeAfterSave(const QString &path);
    // A file whose contents were replaced took a new id (its new data file
    // is named by it). Holders of the old id, such as open copies, find the
    // item by currentIdOf() after its object was reloaded.
    void noteReplacedId(const QUuid &old, const QUuid &now);
    QUuid currentIdOf(const QUuid &id);
    void noteLoadedIds(const QList<QUuid> &ids);
    void forgetIndex(VYRItemContainer *container);

signals:
    void vaultRefresh(QString folderPath);
    void itemSyncProgress(QString name);
    void itemSyncScan(uint total);
    void syncDone();
    void itemArchiveScan(int total);
    void vaultDamaged(VYRVault *);
    void vaultChanged(VYRVault *v);

public slots:
    void heartbeat();
    void on_indexChanged(const QString &path);

protected:
    int loadIndexLocked() override;

private:
    void removeLeftoverTemporaries();
    QMutex m_loadedIdsMutex;
    QSet<QUuid> m_loadedIds;
    QStringList m_removeAfterSave; // under m_loadedIdsMutex
    // Files a save dropped that are being removed in the background: an index
    // among them no longer names anything. Shared with that work, which may
    // outlive the vault.
    struct Removing
    {
        QMutex mutex;
        QSet<QString> paths;
    };
    std::shared_ptr<Removing> m_removing = std::make_shared<Removing>();
    QHash<QUuid, QUuid> m_replacedIds; // under m_loadedIdsMutex
    QHash<QUuid, QStringList> m_sharedIds; // under m_loadedIdsMutex
    bool treeNamesId(const VYRItemContainer *c, const QUuid &id, const VYRItem *except) const;
    void readWholeTree(VYRItemContainer *c);
    std::atomic<bool> m_treeRead{false};
    // An index file on disk whose entries are not those of the tree.
    bool indexOutsideTree(const QString &path);
    // The damaged index paths with the containers watched under them.
    QList<QPair<QString, VYRItemContainer *>> damagedContainers() const;
    void startBackgroundSave();
    void onSaveFinished();
    int saveLocked();
    friend class IndexCommit;
    // Those of a commit that are not in place or not durable: changed again.
    void indexesNotPlaced(const QList<IndexCommit::StagedIndex> &notPlaced);
    QString idxFolder() const;
    void watchPath(const QString &path, bool add);
    // Drops every file watch (the watches of the old format), folders stay.
    void unwatchIndexFiles();
    void addPending(const QString &path);

    VYRKey m_key;
    std::atomic<int> m_cipherId;
    std::atomic<int> m_fileSystemType{1};
    std::atomic<quint64> m_volumeDevice{0};
    std::atomic<qint64> m_loadTimeMs{-1};
    std::atomic<quint64> m_saveCount{0};
    std::atomic<int> m_vaultType{0};
    struct PendingChange
    {
        QString path;
        QElapsedTimer since;
    };
    QList<PendingChange> m_pendingIndexChanges;
    QStringList m_damagedIndexPaths;
    // Containers of damaged indexes that never loaded (not watched).
    QHash<QString, VYRItemContainer *> m_damagedHolders;
    bool m_damageToReport = false;
    bool m_repairing = false;
    QString m_physicalPath;
    std::atomic<uint> m_syncPendingCount{0};
    std::atomic<bool> m_saving{false};
    IndexCommit m_commit{this};
    bool m_refreshPending = false;
    QString m_pendingRefreshPath;
    QTimer *m_heartbeatTimer;
    QElapsedTimer *m_saveTimer;
    std::atomic<unsigned> m_formatVersion{3};
    std::atomic<unsigned> m_upgradeTarget{0};
    QFileSystemWatcher *m_indexWatcher;
    QHash<QString, VYRItemContainer *> m_watchedIndexes;

    Timings m_timings;
    mutable QMutex m_indexMutex; // watch list, pending and damaged paths
    mutable QMutex m_stateMutex; // refresh and save-timer state
    mutable QMutex m_pathMutex;  // physicalPath
    QMutex m_saveMutex;          // one save at a time
    QFutureWatcher<int> m_saveWatcher;
};

#endif // VYRVAULT_H
