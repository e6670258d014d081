#ifndef VAULTKEYS_H
#define VAULTKEYS_H

#include <QString>

class VYRKey;

// The cipher id of new vaults unless the options chose another: AES256.
int defaultCipherId();

// Opens the enciphered file read-only with the key and closes it again: a
// VYRCryptoFile::OpenResult, Opened when the key fits, HeaderOrKeyFailed
// for a wrong key or a damaged header, CannotOpen when the file cannot be
// opened (also when it is missing), others for other read failures.
int checkVaultKey(const QString &path, const VYRKey &key);

// A folder index file of the vault folder (for checking a key when its
// "index.dat" is missing); empty when the folder has none.
QString anyFolderIndexFile(const QString &vaultFolder);

#endif // VAULTKEYS_H
