/*
 * A container that takes folders and files but no vault, with its contents managed by the base
 * class.
 */
#ifndef VYRFOLDER_H
#define VYRFOLDER_H

#include "vyritemcontainer.h"

// A folder inside a vault.
class VYRFolder : public VYRItemContainer
{
    Q_OBJECT
public:
    VYRFolder(VYRItemContainer *parent, const QString &name);
    int getType() const override { return VYRItemType::Folder; }
    bool canAddVault() override { return false; }
    bool canAddFolder() override { return true; }
    bool canAddFile() override { return true; }
    bool canDelete() override { return true; }

private:
    // Reachable only by the friend below; others must supply a name.
    VYRFolder(VYRItemContainer *parent, NoInit);
    friend class VYRItemContainer;
};

#endif // VYRFOLDER_H
