/*
 * Compares vault records and streams them in one fixed field order, the same for writing and
 * reading.
 */
#include "vaultinfo.h"

#include <QDataStream>

bool VaultInfo::operator==(const VaultInfo &o) const
{
    // keyForgotten is not compared, being state in memory and no part of the stored record.
    return id == o.id && locationKey == o.locationKey && name == o.name && path == o.path && type == o.type
        && cipherId == o.cipherId && key.bytes == o.key.bytes;
}

QDataStream &operator<<(QDataStream &out, const VaultInfo &info)
{
    return out << info.id << info.locationKey << info.name << info.path << qint32(info.type) << info.key
               << qint32(info.cipherId);
}

QDataStream &operator>>(QDataStream &in, VaultInfo &info)
{
    qint32 type = 0;
    qint32 cipherId = 0;
    in >> info.id >> info.locationKey >> info.name >> info.path >> type >> info.key >> cipherId;
    // Stored as it comes: an unknown type is not refused here.
    info.type = type;
    info.cipherId = cipherId;
    return in;
}
