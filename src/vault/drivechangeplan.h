#ifndef DRIVECHANGEPLAN_H
#define DRIVECHANGEPLAN_H

#include "drivewatcher.h"
#include "vaultinfo.h"

#include <QList>
#include <QString>

#include <functional>

// Which vaults a change of drives or shares loads and unloads, worked out
// from the vault list, the drives attached now and what the item tree holds;
// it touches nothing itself, so the window applies it and tests check it
// with drive maps of their own.
class DriveChangePlan
{
public:
    // A vault object of the tree, as the plan needs to see it.
    struct VaultState
    {
        bool found = false;
        bool loaded = false;
        QString folder; // its vault folder now
    };
    struct Probe
    {
        std::function<VaultState(const QString &name)> vault;
        // The folder of a network vault is there.
        std::function<bool(const QString &folder)> folderExists;
        // A vault whose drive went is saved first only where its folder is
        // still there and writable (a drive gone read-only, say).
        std::function<bool(const QString &folder)> folderWritable;
    };

    enum Kind {
        Load,     // load from `folder`
        Unload,   // unload (save first when `saveFirst`)
        Relocate, // loaded, but its drive is back under another mount point:
                  // save there when changed, unload, load again from `folder`
        Undefined // a list entry of type 0, only logged
    };
    struct Step
    {
        Kind kind;
        QString name;
        QString folder;
        int type = 0;
        bool saveFirst = false;
        bool network = false;
    };

    // The entries are looked at in order; the first one without a vault
    // object stops the plan (missingVault then names it).
    static DriveChangePlan make(const QList<VaultInfo> &entries, const DriveMap &drives, const Probe &probe);

    QList<Step> steps;
    QString missingVault;
    bool stopped() const { return !missingVault.isEmpty(); }
    // The folders of the network vaults of the list, for the polling.
    static QStringList networkFolders(const QList<VaultInfo> &entries);
    // The vault folder of a flash-drive entry below a drive root.
    static QString folderOnDrive(const QString &driveRoot, const QString &pathBelowRoot);
};

#endif // DRIVECHANGEPLAN_H
