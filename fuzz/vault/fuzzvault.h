#ifndef FUZZVAULT_H
#define FUZZVAULT_H

// One vault in a scratch folder shared by all inputs of a fuzz run, and the
// writers that turn an input into an index file of that vault.

#include "vyrciphers.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>

namespace FuzzVault {

struct Scratch
{
    QCoreApplication *app = nullptr;
    QTemporaryDir *dir = nullptr;
    VYRFileSystem *root = nullptr;
    VYRVault *vault = nullptr;
    VYRFolder *folder = nullptr;
    VYRKey key;
};

inline Scratch &scratch()
{
    static Scratch s = [] {
        Scratch s;
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        s.app = new QCoreApplication(argc, argv);
        VYRLogger::setLogLevel(VYRLogger::Fatal);
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        s.dir = new QTemporaryDir(base + QStringLiteral("/fuzzvault-XXXXXX"));
        s.key = VYRKey(QStringLiteral("fuzz"));
        s.key.prepareSchedule();
        s.root = new VYRFileSystem;
        s.vault = s.root->addVault(QStringLiteral("Fuzz"), s.dir->path(), 1, s.key);
        s.vault->saveVaultVersion();
        s.vault->save();
        s.vault->load();
        s.folder = s.vault->addFolder(QStringLiteral("F"));
        s.vault->save();
        return s;
    }();
    return s;
}

// The input's first byte picks the form: 0 records stored plain (tag 2),
// 1 records compressed as the writer does (tag 3), 2 a tag-3 payload taken
// as it is (its byte-array framing and deflate stream fuzzed too), 3 the
// whole file as it is.
inline void writeIndex(const QString &path, const QString &headerName, const uint8_t *data, size_t size)
{
    Scratch &s = scratch();
    const int mode = size ? data[0] % 4 : 3;
    const QByteArray rest = size ? QByteArray(reinterpret_cast<const char *>(data) + 1, int(size - 1)) : QByteArray();
    if (mode == 3) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(rest);
        return;
    }
    QByteArray body = rest;
    if (mode == 1) {
        const QByteArray packed = qCompress(rest, 6);
        body = QByteArray(4, '\0');
        qToBigEndian<quint32>(quint32(packed.size()), body.data());
        body += packed;
    }
    VYRCryptoFile f(path);
    VYRKey k = s.key;
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate, 1, &k, mode == 0 ? 2u : 3u, headerName) == 0)
        f.write(body);
}

} // namespace FuzzVault

#endif // FUZZVAULT_H
