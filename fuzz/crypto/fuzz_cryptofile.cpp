// VYRCryptoFile::open and a full read of arbitrary file content, without and
// with the 512-byte header.
#include "vyrciphers.h"
#include "vyrcryptofile.h"
#include "vyrlogging.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <unistd.h>

namespace {
QString scratchPath()
{
    return QDir::tempPath() + QStringLiteral("/fuzz_cryptofile-%1.dat").arg(::getpid());
}

// Reads to the end in odd pieces, then once more from an unaligned offset.
void readAll(VYRCryptoFile &file)
{
    char chunk[333];
    while (file.read(chunk, sizeof chunk) > 0) {
    }
    if (file.seek(file.size() / 3 + 1))
        file.read(chunk, sizeof chunk);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static VYRKey key(QString("fuzz"));
    static const QString path = scratchPath();
    static const bool quiet = (VYRLogger::setLogLevel(VYRLogger::Fatal), true);
    (void)quiet;
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    for (int named = 0; named < 2; ++named) {
        VYRCryptoFile file(path);
        int cipherId = size > 9 ? data[9] : 1;
        quint32 tag = 0;
        const int r = file.open(QIODevice::ReadOnly, &cipherId, &key, &tag,
                                named ? QStringLiteral("/seed/") : QString());
        if (r != 0 && file.isOpen())
            __builtin_trap();
        if (r == 0)
            readAll(file);
    }
    return 0;
}
