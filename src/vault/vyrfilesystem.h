#ifndef VYRFILESYSTEM_H
#define VYRFILESYSTEM_H

#include "vyritemcontainer.h"

// The root of the item tree, "Vaults", whose children are the vaults.
// Only what the vault tree needs is here so far; the vault list and its file
// come with the root's own code.
class VYRFileSystem : public VYRItemContainer
{
    Q_OBJECT
public:
    static VYRFileSystem *instance();
    // A root of its own (the process-wide one is instance()); tests make
    // private roots with it.
    VYRFileSystem();
    ~VYRFileSystem() override;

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

    // A vault name not yet used (case counts): name, name_1, name_2 ...
    QString uniqueName(const QString &name);
};

#endif // VYRFILESYSTEM_H
