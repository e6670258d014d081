// VYRCryptoFile::open and a full read of arbitrary file content, without and
// with the 512-byte header.
#include "vyrciphers.h"
#include "vyrcryptofile.h"
#include "vyrlogging.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The input lives in an in-memory file that the device opens by path.
int scratchFd()
{
    const int fd = memfd_create("fuzz_cryptofile", 0);
    if (fd < 0)
        std::abort();
    return fd;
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
    static const int fd = scratchFd();
    static const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
    static const bool quiet = (VYRLogger::setLogLevel(VYRLogger::Fatal), true);
    (void)quiet;
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != ssize_t(size))
        return 0;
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
