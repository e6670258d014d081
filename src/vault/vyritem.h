#ifndef VYRITEM_H
#define VYRITEM_H

#include "reentrantitemlock.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

#include <atomic>

class QDataStream;
class VYRItem;
class VYRItemContainer;
class VYRVault;

// Type codes of the items, also stored in every item record.
struct VYRItemType
{
    enum Type { File = 1, Folder = 2, Vault = 3, FileSystem = 7, Container = 12 };
};

// Scoped lock on an item: holds the item's lock for reading or writing once
// no other thread write-locks an ancestor and, with lockChildren, no other
// thread holds anything below. Retries in 5 ms attempts; throws
// VYRException 10 for a null item, 13 at the time-out (-1: no limit).
class VYRItemTryLocker
{
public:
    VYRItemTryLocker(VYRItem *item, bool write, int timeoutMs = 20000, bool lockChildren = false);
    ~VYRItemTryLocker();
    bool isLocked() const { return m_locked && m_ok; }
    VYRItem *item() const { return m_item; }

private:
    VYRItemTryLocker(const VYRItemTryLocker &) = delete;
    VYRItemTryLocker &operator=(const VYRItemTryLocker &) = delete;

    VYRItem *m_item;
    ReentrantItemLock *m_lock;
    bool m_locked;
    bool m_ok;
};

// The base of every item of the tree: root, vaults, folders, files.
class VYRItem : public QObject
{
    Q_OBJECT
public:
    explicit VYRItem(const QString &name);
    ~VYRItem() override;

    virtual qint64 getSize();
    virtual qint64 getSize_imp();
    virtual qint64 getSizeOnDisk();
    virtual qint64 getSizeOnDisk_imp();
    virtual quint32 getHash();
    virtual void computeHash();
    virtual QString getPath();
    virtual QString getFullPath();
    virtual QString getFullPath_imp();
    virtual QString getVaultPath();
    virtual QString getVaultPath_imp();
    virtual bool isBusy(bool write, int ms);
    virtual int getType() const = 0;
    virtual bool canAddVault() = 0;
    virtual bool canAddFolder() = 0;
    virtual bool canAddFile() = 0;
    virtual bool canDelete() { return true; }
    // The record writers return 0, or 1 when an index file below could not
    // be written (the containers concerned stay modified).
    virtual int saveRecord(QDataStream &stream, unsigned version);
    virtual int saveRecord_imp(QDataStream &stream, unsigned version);
    // Reads the record's fields from the name on. Throws VYRException for a
    // name that cannot be an item name and for a stream that ran short.
    virtual void loadRecord(QDataStream &stream, unsigned version);

    QString getName() const { return m_name; }
    // Without a copy, for lookups that compare thousands of names.
    const QString &getName_imp() const { return m_name; }
    QUuid getId() const { return m_id; }
    void setId(const QUuid &id) { m_id = id; }
    // The item's id is id, or the id it took when its contents were
    // replaced since id was recorded.
    bool hasIdOf(const QUuid &id);
    QDateTime getDateCreated() const { return m_created; }
    QDateTime getDateModified() const { return m_modified; }
    QString getParentPath();
    VYRItemContainer *getParent() const { return m_parent; }
    void setParentContainer(VYRItemContainer *parent) { m_parent = parent; }
    // 0 and the vault above (or this item itself), 1 when there is none.
    int getVault(VYRVault **vault);
    VYRVault *vault();
    void setName(const QString &name);
    void setName_imp(const QString &name);
    void setSize(qint64 size) { m_plainSize.store(size, std::memory_order_relaxed); }
    // A new file whose data is still being written: left out of the index
    // until it is complete (a crash would leave it listed without its data).
    void setIncomplete(bool incomplete) { m_incomplete.store(incomplete, std::memory_order_release); }
    void setSizeOnDisk(qint64 size) { m_sizeOnDisk = size; }
    void setDateCreated(const QDateTime &date);
    void setDateModified(const QDateTime &date);
    void markSizeStale();
    bool isSizeStale() const { return m_sizeStale.load(std::memory_order_relaxed); }
    // The hash as stored, without computing it.
    quint32 storedHash() const { return m_hash.load(std::memory_order_relaxed); }
    void setStoredHash(quint32 hash) { m_hash.store(hash, std::memory_order_relaxed); }
    bool operator==(const VYRItem &other) const;
    bool operator!=(const VYRItem &other) const { return !(*this == other); }

    // RWTryLocker read tests on this item and every ancestor, each held
    // until the parent's test returned. Throws VYRException 13 when busy.
    bool tryLockAncestors(bool write, int ms);
    ReentrantItemLock *itemLock() { return &m_lock; }

    // Whether a name read from a file can be the name of an item: not
    // empty, not "." or "..", without "/" and NUL.
    static bool isStorableName(const QString &name);
    // The same rule for a name set by the program: one the loader would
    // refuse throws VYRException "Invalid item name." before anything changes.
    static void requireStorableName(const QString &name);

protected:
    struct NoInit {};
    // For items about to be filled from a record: no fresh id, no dates.
    VYRItem(const QString &name, NoInit);

    QString m_name;
    QUuid m_id;
    std::atomic<qint64> m_plainSize{0};
    qint64 m_sizeOnDisk = 0;
    QDateTime m_created;
    QDateTime m_modified;
    VYRItemContainer *m_parent = nullptr;
    ReentrantItemLock m_lock;
    std::atomic<bool> m_sizeStale{false};
    std::atomic<bool> m_incomplete{false};
    std::atomic<quint32> m_hash{0};
};

#endif // VYRITEM_H
