#ifndef VAULTFOLDERCHECKS_H
#define VAULTFOLDERCHECKS_H

#include <QString>
#include <QStringList>

// Where a new vault or a synchronisation peer may not go. Paths are compared
// with their links resolved, so another name for the same folder is caught.
class VaultFolderChecks
{
public:
    enum NewVaultResult {
        NewVaultFine,
        NewVaultInSettings,   // the settings folder or below it
        NewVaultInOtherVault, // another vault's folder or below it
        NewVaultHoldsVault,   // holds a vault's files: Add Existing Vault is meant
        NewVaultNotEmpty      // holds other things: ask first
    };
    // The folder chosen for a new vault; it need not exist yet.
    // `otherVaultFolders` may be empty strings (absent drives).
    static NewVaultResult checkNewVaultFolder(const QString &folder, const QString &settingsFolder,
                                              const QStringList &otherVaultFolders, int *otherIndex = nullptr);

    enum SyncPeerResult {
        SyncPeerFine,
        SyncPeerHoldsVault,    // the PC folder is the vault folder or above it
        SyncPeerInsideVault,   // the PC folder lies inside the vault folder
        SyncPeerSettings       // the PC folder is the settings folder, above or below it
    };
    // A PC folder to be paired with a folder of the vault kept in `vaultFolder`.
    static SyncPeerResult checkSyncPeer(const QString &pcFolder, const QString &vaultFolder,
                                        const QString &settingsFolder);

    // Holds "index.dat", "version.dat" or "keychain.dat".
    static bool holdsVaultFile(const QString &folder);
    // `path` is `folder` or lies below it (links resolved, never by prefix
    // alone: /a/bc is not below /a/b).
    static bool isSameOrBelow(const QString &path, const QString &folder);
};

#endif // VAULTFOLDERCHECKS_H
