#ifndef BACKUPCHECK_H
#define BACKUPCHECK_H

#include "vyrciphers.h"

#include <QByteArray>
#include <QList>
#include <QString>

class VYRItemContainer;

// Tells whether a copy of a backup's vault files can stand for the vault:
// its version file, its key file, every index opened with the vault key and
// every listed data file present, of its length and with a header the key
// reads. Reads only; nothing in the folder is written.
class BackupCheck
{
public:
    enum Problem {
        Fine = 0,
        VersionFile,  // "version.dat" missing or unreadable, or an unknown version or cipher
        KeyFile,      // "keychain.dat" missing, unreadable, or not holding the vault key
        Index,        // an index does not open with the key or is refused
        DataMissing,  // a listed data file is not there
        DataLength,   // a listed data file is not of the length the index gives
        DataDamaged   // a data file whose header the key does not read
    };
    struct Result
    {
        Problem problem = Fine;
        // The item or file it concerns: a vault path ("/Docs/a.txt") or a file name.
        QString detail;
    };

    // `key` opens the vault; the key file must hold it, wrapped with one of
    // `passwordKeys` or exactly as one of `wrappedForms`.
    static Result check(const QString &folder, const VYRKey &key, const QList<VYRKey> &passwordKeys,
                        const QList<QByteArray> &wrappedForms);

    // The entry of a key file under the null name; empty when there is none.
    static QByteArray keyFileEntry(const QString &keyFile);

private:
    static Result checkTree(VYRItemContainer *container);
};

#endif // BACKUPCHECK_H
