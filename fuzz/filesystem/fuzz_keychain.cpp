// The "keychain.dat" reader on arbitrary bytes: it must never crash; a
// chain it reads is written and read back with the same key under the null
// name, and a refused file leaves an empty chain.
#include "vyrkeychain.h"
#include "vyrlogging.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = (VYRLogger::setLogLevel(VYRLogger::Fatal), true);
    (void)quiet;
    // tmpfs when there is one: the writers sync every file
    static QTemporaryDir dir((QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
                             + QStringLiteral("/fuzz_keychain-XXXXXX"));
    if (!dir.isValid())
        return 0;
    const QString file = dir.filePath(QStringLiteral("keychain.dat"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            return 0;
    }
    VYRKeyChain chain(file);
    VYRKey key = VYRKey::fromHex(QString());
    const int r = chain.read();
    const bool found = chain.getKey(QString(), key) == 0;
    if (r != 0) {
        if (found)
            std::abort();
        return 0;
    }
    if (!found)
        return 0;
    const QString copy = dir.filePath(QStringLiteral("copy.dat"));
    QFile::remove(copy);
    VYRKeyChain written(copy);
    if (written.setKey(QString(), key) != 0)
        std::abort();
    VYRKeyChain back(copy);
    VYRKey again = VYRKey::fromHex(QString());
    if (back.getKey(QString(), again) != 0 || again.bytes != key.bytes)
        std::abort();
    return 0;
}
