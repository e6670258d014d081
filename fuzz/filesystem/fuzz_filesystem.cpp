// The "filesystem.dat" reader on arbitrary input. The first byte picks the
// form: 0 the whole file as given (the device's own header checks), else the
// rest is a payload enciphered here with the right key, so that the list
// reader itself sees the bytes. What it accepts must be written and read
// back to the same list, and a refused file must leave the list as it was.
#include "vyrcryptofile.h"
#include "vyrfilesystem.h"
#include "vyrlogging.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QList<VaultInfo> values(const QList<VaultInfo *> &list)
{
    QList<VaultInfo> out;
    for (const VaultInfo *i : list)
        out.append(*i);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = (VYRLogger::setLogLevel(VYRLogger::Fatal), true);
    (void)quiet;
    // tmpfs when there is one: the writers sync every file
    static QTemporaryDir dir((QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
                             + QStringLiteral("/fuzz_filesystem-XXXXXX"));
    static VYRKey key(QString("fuzz"));
    static VYRFileSystem root;
    static VaultInfo previous;
    if (size < 1 || !dir.isValid())
        return 0;
    const QString file = dir.filePath(QStringLiteral("filesystem.dat"));
    const char *body = reinterpret_cast<const char *>(data + 1);
    const qint64 length = qint64(size - 1);
    if (data[0] == 0) {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(body, length) != length)
            return 0;
    } else {
        VYRCryptoFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate, 2, &key, 1, QString()) != 0
            || f.write(body, length) != length)
            return 0;
    }

    // a list that is already there
    static const QString seed = [] {
        previous.name = QStringLiteral("before");
        const QString path = dir.filePath(QStringLiteral("seed.dat"));
        if (VYRFileSystem::saveToFile(path, QList<VaultInfo *>() << &previous, &key) != 0)
            std::abort();
        return path;
    }();
    if (root.readVaultFile(seed, &key) != 0)
        std::abort();

    const int r = root.readVaultFile(file, &key);
    if (r != 0) {
        if (root.vaultList().size() != 1 || root.vaultList().first()->name != previous.name)
            std::abort();
        return 0;
    }
    const QList<VaultInfo> read = values(root.vaultList());
    const QString again = dir.filePath(QStringLiteral("again.dat"));
    if (root.saveToFile(again, &key) != 0 || root.readVaultFile(again, &key) != 0 || values(root.vaultList()) != read)
        std::abort();
    return 0;
}
