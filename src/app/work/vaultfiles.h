#ifndef VAULTFILES_H
#define VAULTFILES_H

#include <QString>
#include <QStringList>

// The files that make a vault folder, as the program writes them: deleting
// a vault deletes these and leaves anything else the user keeps there.
class VaultFiles
{
public:
    // Whether a name in the vault folder itself is one of the vault's own.
    static bool isVaultFile(const QString &name);
    // A data file name in the data folder named `folder`: 32 hex digits
    // that begin with the folder's two, or a temporary file of one.
    static bool isDataFile(const QString &folder, const QString &name);
    // Deletes the vault's own files and folders, then the folder itself
    // when nothing else is left in it. False when any of them stayed.
    static bool removeVault(const QString &folder);
};

#endif // VAULTFILES_H
