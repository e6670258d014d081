#ifndef VAULTINFO_H
#define VAULTINFO_H

#include "vyrciphers.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

class QDataStream;

// Where a vault lives. 1 is never assigned here; read from a list it is
// handled like 2.
struct VYRVaultType
{
    enum Type { Undefined = 0, FlashDriveOld = 1, FlashDrive = 2, LocalDisk = 3, NetworkDrive = 4 };
    static bool isFlashDrive(int type) { return type == FlashDriveOld || type == FlashDrive; }
};

// One record of the vault list "filesystem.dat".
class VaultInfo
{
public:
    VaultInfo() : key(VYRKey::fromHex(QString())) {}

    QUuid id;
    // flash drive: the drive's serial; local disk: the short host name;
    // network: empty
    QString locationKey;
    QString name;
    // flash drive: the folder below the drive root; otherwise the full path
    QString path;
    int type = VYRVaultType::Undefined;
    int cipherId = 0;
    VYRKey key; // the vault key in clear
    // in memory only: the key was wiped by a lock, the record cannot be
    // written until the list is read again
    bool keyForgotten = false;

    bool operator==(const VaultInfo &o) const;
    bool operator!=(const VaultInfo &o) const { return !(*this == o); }
};

// The stored record: id, location key, name, path, type, key bytes, cipher
// id (the key before the cipher id, unlike the fields above).
QDataStream &operator<<(QDataStream &out, const VaultInfo &info);
QDataStream &operator>>(QDataStream &in, VaultInfo &info);

typedef QList<VaultInfo> VaultInfoList;

Q_DECLARE_METATYPE(VaultInfo)

#endif // VAULTINFO_H
