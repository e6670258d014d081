#ifndef VYRITEMCONTAINER_H
#define VYRITEMCONTAINER_H

#include "childlist.h"
#include "indexmark.h"
#include "vyritem.h"
#include "vyrfilesystementry.h"

#include <QDateTime>
#include <QList>
#include <QListIterator>
#include <QMutex>
#include <QStringList>

#include <atomic>
#include <functional>

class VYRFile;
class VYRFolder;
class VYRKey;
class VYRVault;

// An item that holds other items: the child list, loaded lazily from the
// container's own index file and written back when it changed.
class VYRItemContainer : public VYRItem
{
    Q_OBJECT
public:
    VYRItemContainer(const QString &name, VYRItemContainer *parent);
    ~VYRItemContainer() override;

    qint64 getSize() override;
    qint64 getSize_imp() override;
    qint64 getSizeOnDisk() override;
    qint64 getSizeOnDisk_imp() override;
    void computeHash() override;
    bool isBusy(bool write, int ms) override;
    int getType() const override { return VYRItemType::Container; }
    int saveRecord(QDataStream &stream, unsigned version) override;
    int saveRecord_imp(QDataStream &stream, unsigned version) override;
    void loadRecord(QDataStream &stream, unsigned version) override;

    qint64 getComputedSize();
    virtual VYRVault *addVault(const QString &name, const QString &physicalPath, int cipherId,
                               const VYRKey &key);
    virtual VYRFolder *addFolder(const QString &name);
    VYRFolder *addFolder_imp(const QString &name);
    virtual VYRFile *addEmptyFile();
    virtual VYRFile *addFile(const QString &sourceFile);
    VYRFile *addEmptyFile_imp();
    VYRFile *addFile_imp(const QString &sourceFile);
    // A file item of that name (the free variant when taken) with dates the
    // caller has read; its data file's folder is left to the caller.
    VYRFile *addFile_imp(const QString &name, const QDateTime &created, const QDateTime &modified);
    int getChildCount_imp();
    int getChildCount();
    int getFolderCount_imp();
    int getFolderCount();
    virtual void renameItem(const QString &oldName, const QString &newName);
    void renameItem_imp(const QString &oldName, const QString &newName);
    bool removeItem_imp(const QString &name);
    virtual bool removeItem(const QString &name);
    virtual int save();
    int save_imp();
    virtual int load();
    // 0 ok, 1 failure, 12 wrong key. Throws VYRException for an index whose
    // content is damaged; the children then stay as they were.
    virtual int load_imp();
    virtual void setLoaded(bool loaded);
    bool isLoaded() const { return m_loaded.load(std::memory_order_acquire); }
    bool isModified() const { return m_modified.load(std::memory_order_acquire); }
    int getFileCount(VYRItemContainer *container = nullptr);
    void updateHash();

    QList<VYRItem *> getChildren() const { return m_children.list(); }
    QListIterator<VYRItem *> childIterator() const { return QListIterator<VYRItem *>(m_children.list()); }
    VYRItem *childByName(const QString &name);
    bool hasChild(const QString &name);
    VYRItem *childAt(int index);
    VYRItem *childAt_imp(int index);
    VYRItem *findItem(const QString &path);
    VYRItemContainer *findContainerByPath(const QString &path);
    QString uniqueName(const QString &name);
    void addChild(VYRItem *item);
    void removeChild(VYRItem *item);
    // The same with the container already write-locked by the caller.
    void removeChild_imp(VYRItem *item);
    void deleteChild(const QString &name);
    void deleteChild_imp(const QString &name);
    void deleteChildItem(VYRItem *item);
    void deleteAll();
    void deleteAll_imp();
    void clearChildren();
    void clearChildren_imp();
    // Takes a child out of the list in memory only: nothing is marked
    // modified, and the index files still list it (the folder is back at
    // the next load). The object lives on with this container.
    void hideChild_imp(VYRItemContainer *child);
    QList<VYRItemContainer *> hiddenChildren() const { return m_hidden; }
    void setModified();
    void setModified_imp();
    void sortChildren(int column, int order);
    void sortChildren_imp(int column, int order);
    qint64 computeSize();
    QString getIndexFilePhysicalName(bool forWrite);
    QDateTime getIndexTime() const { return m_index.time; }
    // The index file this program last read or placed for the container.
    IndexMark getIndexMark() const { return m_index; }
    // Calls fn on every container below and then on this one; loads those
    // not loaded. Each list is read under its container's lock and walked
    // after it is released: the walk holds a WalkGuard meanwhile.
    bool visitContainers(const std::function<void(VYRItemContainer *)> &fn, const std::atomic<bool> *abort);

    // Held by a walk that reads a container's children under its lock and
    // goes on to them once the lock is released: an item taken out of the
    // tree meanwhile is kept, detached, until the last walk has ended, and
    // is then freed on the GUI thread. A walk takes it before it reads a list.
    class WalkGuard
    {
    public:
        WalkGuard();
        ~WalkGuard();

    private:
        Q_DISABLE_COPY(WalkGuard)
    };
    // Frees an item already taken out of its container's list (under the
    // container's write lock), with what is still below it; kept while a
    // walk runs. Its parent pointer is cleared: the container may go first.
    static void releaseDetached(VYRItem *item);

    static QList<VYRItem *> flattenItems(const QList<VYRItem *> &items, const QString &basePath,
                                         QStringList *paths);
    static bool expandItemTree(const QList<VYRItem *> &items, QList<VYRFileSystemEntry> &out,
                               const QString &basePath, qint64 &total);
    // Reads the next record: a new folder or file whose parent is the
    // container (not yet in its list), or null for a type other than 1 or 2.
    // Throws VYRException when the stream runs short or a name is refused.
    static VYRItem *createItemFromArchive(QDataStream &stream, unsigned version, VYRItemContainer *container,
                                          QString *parentPath = nullptr);

    // Loads the children when they are not loaded; concurrent callers wait
    // for one load. Returns the load result (0 when already loaded).
    int ensureLoaded();

protected:
    // name, or name_1, name_2, ... : the first that no child bears.
    QString uniqueChildName(const QString &name, Qt::CaseSensitivity cs) const;
    VYRItemContainer(const QString &name, VYRItemContainer *parent, NoInit);
    // The body of load_imp, with the load mutex held.
    virtual int loadIndexLocked();
    // Replaces the children by items read from an index: equal children
    // are kept (views hold pointers to them), the rest is deleted.
    void adoptChildren(QList<VYRItem *> items);
    // A data or index file of a removed item goes once the index that no
    // longer lists it is durable (the vault's next save), so a crash in
    // between never leaves an index that lists a file without data.
    static void removeAfterSave(VYRItem *item, const QString &path);
    // Ids are vault-wide (they name data and index files): an index that
    // repeats the id of this folder, an ancestor (a cycle), an item of its
    // own or one loaded elsewhere in the vault is damaged. Reports it, deletes
    // the items and throws.
    void refuseRepeatedIds(VYRVault *vault, QList<VYRItem *> &items, const QString &path, unsigned version);
    // Whether an item of the loaded part of the tree below this container
    // (never loading anything) has the id; the direct children of skip are
    // not counted (they are the ones being replaced by a reload).
    bool loadedTreeHasId(const QUuid &id, const VYRItemContainer *skip) const;
    // Reads the records of an index payload; on any error the items read
    // so far are deleted and the exception is thrown on.
    QList<VYRItem *> readRecords(QDataStream &stream, unsigned version);
    void deleteSubtree(VYRItem *item, bool removeFiles);
    bool visitContainers_imp(const std::function<void(VYRItemContainer *)> &fn, const std::atomic<bool> *abort);
    // Throws when the children could not be read: a change made now would
    // never reach the index file.
    void requireLoaded();
    // Sizes and hash of a loaded container from its children, for its record.
    void refreshRecordValues();

    // Records of the hidden children, written after the children's records.
    int saveHiddenRecords_imp(QDataStream &stream, unsigned version);

    ChildList m_children;
    QList<VYRItemContainer *> m_hidden;
    std::atomic<bool> m_loaded{false};
    std::atomic<bool> m_modified{true};
    IndexMark m_index;
    QMutex m_loadMutex;

    friend class VYRVault;

private:
    // From VYRItem::setName_imp: the index of names follows.
    void childRenamed(VYRItem *child, const QString &oldName) { m_children.renamed(child, oldName); }
    friend class VYRItem;
};

#endif // VYRITEMCONTAINER_H

// Every user of the container names its folders too.
#include "vyrfolder.h"
