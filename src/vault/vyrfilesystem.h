#ifndef VYRFILESYSTEM_H
#define VYRFILESYSTEM_H

#include "vaultinfo.h"
#include "vyritemcontainer.h"

#include <QList>
#include <QUuid>

class VYRKey;

// The root of the item tree, "Vaults", whose children are the vaults, and
// the vault list "filesystem.dat" that says where each vault lives and holds
// its key.
class VYRFileSystem : public VYRItemContainer
{
    Q_OBJECT
public:
    // Results of readVaultFile and loadFromFile: 0 and 1-4 as the enciphered
    // device's open; Damaged when the content cannot be read as a list.
    enum ReadResult { ReadOk = 0, CannotOpen = 1, ShortFile = 2, NotAVaultList = 3, WrongKey = 4, Damaged = 7 };

    static VYRFileSystem *instance();
    // A root of its own (the process-wide one is instance()); tests make
    // private roots with it.
    VYRFileSystem();
    ~VYRFileSystem() override;

    // The list type under the meta type name "VYRFileSystemEntryList", with
    // its stream operators; done by every root's construction.
    static void registerMetaTypes();

    QString getPath() override { return QString(); }
    QString getFullPath() override { return QString(); }
    QString getFullPath_imp() override { return QString(); }
    int getType() const override { return VYRItemType::FileSystem; }
    bool canAddVault() override { return true; }
    bool canAddFolder() override { return false; }
    bool canAddFile() override { return false; }
    bool canDelete() override { return false; }
    int load_imp() override { return 0; }

    VYRFolder *addFolder(const QString &name) override;
    VYRFile *addEmptyFile() override;
    VYRFile *addFile(const QString &sourceFile) override;
    // Renames a vault; throws "Invalid current item name." when there is none.
    void renameItem(const QString &oldName, const QString &newName) override;
    // Removes a vault and deletes its "index.dat".
    bool removeItem(const QString &name) override;

    // A vault name not yet used (case counts): name, name_1, name_2 ...
    QString uniqueName(const QString &name);

    // ---- the vault list
    // 0, or the device's open result (the list is then unchanged), or
    // Damaged (the list is unchanged too).
    int readVaultFile(const QString &file, VYRKey *key);
    // 0 written, 1 not written (an existing file stays as it was; the
    // system's reason in *error).
    int saveToFile(const QString &file, VYRKey *key, QString *error = nullptr);
    static int saveToFile(const QString &file, const QList<VaultInfo *> &list, VYRKey *key, QString *error = nullptr);
    // readVaultFile, then a vault child for every entry (reused when the
    // root already holds it). Returns readVaultFile's result.
    int loadFromFile(const QString &file, VYRKey key);
    int addVaultItem(VYRVault *vault);
    // addVaultItem, then "version.dat"; 1 when that cannot be written.
    int addNewVault(VYRVault *vault);
    void removeVaultItem(const QString &name);
    void renameVaultItem(const QString &oldName, const QString &newName);
    const QList<VaultInfo *> &vaultList() const { return m_vaultList; }
    // Wipes the keys the vault list holds in memory (a lock); loadFromFile
    // reads them again. keysForgotten(): an entry's key was wiped so.
    void forgetVaultKeys();
    bool keysForgotten() const;

    // The vault folder of an entry: a flash-drive vault below the root of its
    // drive when attached; empty when the drive is absent or the stored path
    // would be relative.
    static QString vaultFolder(const VaultInfo &info);
    static int vaultTypeForPath(const QString &path);
    // 0, or 1 when the version file cannot be read.
    static int getVaultInfo(const QString &versionFile, QUuid *id, QString *name, int *cipherId);

    // ---- items by tree path ("Vault/Folder/File", a leading "Vaults" allowed)
    VYRItem *getItemByPath(const QString &path);
    static bool itemExists(const QString &path);
    static bool isFile(VYRItem *item);
    bool copyItem(const QString &sourcePath, const QString &targetContainerPath);
    bool moveItem(const QString &sourcePath, const QString &targetContainerPath);
    // The same for an item already found (a path walk per item made a move
    // of thousands from one folder slow).
    bool moveItem(VYRItem *source, VYRItemContainer *target);

private:
    void clearVaultList();

    QList<VaultInfo *> m_vaultList;
};

#endif // VYRFILESYSTEM_H
