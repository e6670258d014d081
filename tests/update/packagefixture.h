#ifndef PACKAGEFIXTURE_H
#define PACKAGEFIXTURE_H

// Packages for the update tests: signed with a key pair made at run time.

#include "filesignature.h"
#include "foldercompressor.h"
#include "packagemanifest.h"
#include "testsupport.h"

#include <QDataStream>
#include <QDebug>
#include <QMap>

namespace PackageFixture {

struct Keys {
    QByteArray privatePem, publicPem;
    bool make() { return FileSignature::makeKeyPair(&privatePem, &publicPem); }
};

inline QByteArray manifest(const QString &version, const QString &kind,
                           const QString &platform = PackageManifest::currentPlatform())
{
    PackageManifest m;
    m.version = version;
    m.kind = kind;
    m.platform = platform;
    return m.toBytes();
}

// An update package's files: the manifest, an updater script and the program.
inline QMap<QString, QByteArray> updateFiles(const QString &version,
                                             const QString &platform = PackageManifest::currentPlatform())
{
    return {{QStringLiteral("manifest.ini"), manifest(version, QStringLiteral("update"), platform)},
            {QStringLiteral("vyrquillboxliteupgrade.exe"), "#!/bin/sh\nexit 0\n"},
            {QStringLiteral("hollowkey"), "#!/bin/sh\necho new program\n"}};
}

inline QMap<QString, QByteArray> setupFiles(const QString &version)
{
    return {{QStringLiteral("manifest.ini"), manifest(version, QStringLiteral("set-up"))},
            {QStringLiteral("hollowkey"), QByteArray("#!/bin/sh\necho portable program\n").repeated(100)}};
}

// The package bytes of the files (in name order).
inline QByteArray packageBytes(const QMap<QString, QByteArray> &files)
{
    TestSupport::TempFolder empty, target;
    const QString out = target.filePath(QStringLiteral("p.bin"));
    QString why;
    if (!FolderCompressor::compressFolder(empty.path(), out, files, &why))
        qWarning() << "compressFolder:" << why;
    return TestSupport::readFile(out);
}

inline QByteArray sign(const QByteArray &content, const QByteArray &privatePem)
{
    TestSupport::TempFolder dir;
    const QString path = dir.filePath(QStringLiteral("x"));
    TestSupport::writeFile(path, content);
    QByteArray sig;
    QString why;
    if (!FileSignature::sign(path, privatePem, &sig, &why))
        qWarning() << "sign:" << why;
    return sig;
}

// One raw record: a path field (null when isNull) and a content field.
inline QByteArray record(const QString &path, const QByteArray &content, bool nullPath = false)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    if (nullPath)
        s << QString();
    else
        s << path;
    s << content;
    return out;
}

} // namespace PackageFixture

#endif // PACKAGEFIXTURE_H
