// The "config.dat" reader on arbitrary bytes: it must never crash, and what
// it accepts must be written back and read again as the same values.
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
    // Equal values, not equal bytes: Qt reads a time at offset 0 back as UTC.
    if (again != map)
        std::abort();
    return 0;
}
