#ifndef VAULTREPAIR_H
#define VAULTREPAIR_H

#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>

class VYRItem;
class VYRItemContainer;
class VYRVault;

// Brings a vault's index back into line with the data files in its folder:
// entries whose data file is gone are removed, data files that no entry
// names are added back from their headers. Runs on the GUI thread; model
// exceptions reach the caller.
class VaultRepair : public QObject
{
    Q_OBJECT
public:
    enum Result { Done = 0, FolderNotListed = 1, NoVault = 2 };

    // data-file name -> (name, path on disk)
    typedef QHash<QString, QPair<QString, QString>> DiskList;
    // data-file name -> (name, file item), every entry that names it
    typedef QMultiHash<QString, QPair<QString, VYRItem *>> IndexList;

    // cancel: read after every step; may be set from the events processed.
    VaultRepair(VYRVault *vault, const bool *cancel, QObject *parent = nullptr);

    // 1 (nothing changed) when a folder of the vault cannot be listed.
    int run();

    // What the data files could not bring back, counted by the last run:
    // names the header could not hold (or that had to be made unique),
    // modification times (every item added back is dated now), and empty
    // folders (an index file in "idx" whose folder could not come back).
    int lostNames() const { return m_lostNames; }
    int lostTimes() const { return m_lostTimes; }
    int lostEmptyFolders() const { return m_lostEmptyFolders; }

    // Phase 1: the data files of a vault folder. false, with the folder
    // that could not be listed, on failure.
    static bool collectDataFiles(const QString &vaultFolder, DiskList *out, QString *failedFolder);
    // repeated: the ids of file items met a second time.
    static int getFolderInfo(IndexList *out, VYRItemContainer *container, QList<QUuid> *repeated = nullptr);

    // How folders are listed; null restores the default. Tests put in one
    // that fails, as a permission test cannot fail for root.
    typedef std::function<bool(const QString &folder, QFileInfoList *entries)> FolderLister;
    static void setFolderLister(FolderLister lister);

signals:
    void progress(QString name);

private:
    void report(const QString &text);
    void addBack(const QString &dataName, const QString &path);
    VYRItemContainer *containerFor(const QStringList &parts);
    // The index files in "idx" that no folder of the tree uses; used gets
    // the names the tree uses.
    QFileInfoList unusedIndexFiles(QSet<QString> *used);
    // The index files in "idx" that no folder of the tree uses: each names
    // its folder's path in its header, and the folder comes back with its
    // id (so its index is used again) where no folder of that name is.
    void addBackFolderIndexes();
    // After the save: the index files in "idx" that no folder of the tree
    // uses any more go; those of folders not rebuilt are counted.
    void dropUnusedIndexes();

    VYRVault *m_vault;
    const bool *m_cancel;
    int m_lostNames = 0;
    int m_lostTimes = 0;
    int m_lostEmptyFolders = 0;
};

#endif // VAULTREPAIR_H
