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

// Re-wrapping a vault's key file (the entry of the null name) from one
// password key to another. Rewrapped also when it was already wrapped with
// the new one; OwnPassword: wrapped with neither (a vault password of its
// own), left alone; Unreachable: the file cannot be read or written.
enum class KeyFileRewrap { Rewrapped, OwnPassword, Unreachable };
KeyFileRewrap rewrapKeyFile(const QString &keyFile, const VYRKey &vaultKey, const VYRKey &from, const VYRKey &to);
// What a key file holding the vault key wrapped with passwordKey shows, as a
// hash that gives nothing away: a later re-wrap knows the file by it.
QString wrappedKeyFingerprint(const VYRKey &vaultKey, const VYRKey &passwordKey);
// The fingerprint of the entry a key file holds now; empty when unreadable.
QString keyFileFingerprint(const QString &keyFile);

// A folder index file of the vault folder (for checking a key when its
// "index.dat" is missing); empty when the folder has none.
QString anyFolderIndexFile(const QString &vaultFolder);

#endif // VAULTKEYS_H
