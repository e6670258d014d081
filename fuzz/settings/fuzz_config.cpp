// The "config.dat" reader on arbitrary bytes: it must never crash, and what
// it accepts must be written back and read again unchanged.
#include "vyrsettings.h"

#include <QByteArray>
#include <QMap>
#include <QVariant>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QMap<QString, QVariant> map;
    if (!VYRSettings::deserialize(bytes, &map))
        return 0;
    const QByteArray written = VYRSettings::serialize(map);
    QMap<QString, QVariant> again;
    if (!VYRSettings::deserialize(written, &again))
        std::abort();
    if (VYRSettings::serialize(again) != written)
        std::abort();
    return 0;
}
