// The encrypted-file header readers on a device holding arbitrary bytes.
#include "vyrciphers.h"
#include "vyrlogging.h"

#include <QBuffer>

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static VYRKey key(QString("fuzz"));
    static const bool quiet = (VYRLogger::setLogLevel(VYRLogger::Fatal), true);
    (void)quiet;

    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The stored cipher byte as the expected one, so the deciphering runs.
    const int expected = size > 9 ? data[9] : 1;
    char iv8[8];
    QDateTime time;
    QString name;
    if (VYRCrypto::readFileHeader(&buffer, iv8, &time, &name, expected, &key) == 0) {
        if (name.size() > 496 || buffer.pos() != 512)
            __builtin_trap();
    }
    char iv16[16];
    VYRCrypto::readFileHeader(&buffer, iv16);
    return 0;
}
