#ifndef VYRKEYCHAIN_H
#define VYRKEYCHAIN_H

#include "vyrciphers.h"

#include <QHash>
#include <QString>

// The key file "keychain.dat" of a vault folder: named keys, in practice one
// entry under the null name, the vault key wrapped with passwordKey.
class VYRKeyChain
{
public:
    explicit VYRKeyChain(QString path);

    // 0 read (or no file: empty chain), 1 cannot be opened, else the stream
    // status (1 read past end, 2 corrupt data); a failed read leaves it empty.
    int read();
    // Replaces the file atomically. 0 written, 1 failed (the old file stays).
    int write();
    int getKey(QString name, VYRKey &key);
    int setKey(QString name, VYRKey key);

private:
    QHash<QString, VYRKey> keys;
    QString path;
};

#endif // VYRKEYCHAIN_H
