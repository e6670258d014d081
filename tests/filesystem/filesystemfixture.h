#ifndef FILESYSTEMFIXTURE_H
#define FILESYSTEMFIXTURE_H

// The content of the committed vault-list fixtures, shared by the test and
// by the program that made them.

#include "vaultfixture.h"
#include "vaultinfo.h"

#include <QList>

namespace FileSystemFixture {

inline VYRKey keyFromSeed(int seed)
{
    QString hex;
    for (int i = 0; i < 128; ++i)
        hex += QStringLiteral("%1").arg((i * 53 + seed * 7 + 3) & 0xff, 2, 16, QLatin1Char('0'));
    return VYRKey::fromHex(hex);
}

// One entry of every kind, in the order of the good fixture.
inline QList<VaultInfo> entries()
{
    QList<VaultInfo> out;
    VaultInfo stick;
    stick.id = QUuid(QStringLiteral("{0a1b2c3d-4e5f-4061-8273-8495a6b7c8d9}"));
    stick.locationKey = QStringLiteral("0123456789AB");
    stick.name = QStringLiteral("VYRQuillbox");
    stick.path = QStringLiteral("VYRQuillbox");
    stick.type = 2;
    stick.cipherId = 4;
    stick.key = VaultFixture::testKey();
    out.append(stick);

    VaultInfo local;
    local.id = QUuid(QStringLiteral("{11111111-2222-4333-8444-555555555555}"));
    local.locationKey = QStringLiteral("workstation");
    local.name = QString::fromUtf8("Fotos \xc3\xa4\xc3\xb6\xc3\xbc \xe2\x82\xac");
    local.path = QStringLiteral("/home/u/Vaults/Fotos");
    local.type = 3;
    local.cipherId = 1;
    local.key = keyFromSeed(1);
    out.append(local);

    VaultInfo net;
    net.id = QUuid(QStringLiteral("{99999999-8888-4777-8666-555555555555}"));
    net.name = QStringLiteral("Team");
    net.path = QStringLiteral("//server/share/Team");
    net.type = 4;
    net.cipherId = 3;
    net.key = keyFromSeed(2);
    out.append(net);
    return out;
}

} // namespace FileSystemFixture

#endif // FILESYSTEMFIXTURE_H
