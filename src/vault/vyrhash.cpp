/*
 * Hashes by table-driven CRC-32C or wrapping 32-bit arithmetic; for an item, the folded size and
 * time are XORed into the seed under which its lower-cased name is hashed.
 */
#include "vyrhash.h"

namespace {
struct Crc32cTable
{
    // Entry i is byte i after eight bit steps, so callers handle a whole byte per lookup.
    quint32 t[256];
    Crc32cTable()
    {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? (c >> 1) ^ 0x82F63B78u : (c >> 1);
            t[i] = c;
        }
    }
};
const Crc32cTable &table()
{
    static const Crc32cTable tbl;
    return tbl;
}
} // namespace

quint32 VYRHash::crc32c(const char *data, qsizetype length, quint32 crc)
{
    const quint32 *t = table().t;
    const auto *p = reinterpret_cast<const uchar *>(data);
    for (qsizetype i = 0; i < length; ++i)
        crc = t[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

quint32 VYRHash::string(const QString &text, quint32 seed)
{
    const ushort *u = text.utf16();
    const int n = text.size();
    if (seed == 0) {
        quint32 h = 0;
        // For example, "ab" gives 31 * 97 + 98 = 3105.
        for (int i = 0; i < n; ++i)
            h = 31 * h + u[i];
        return h;
    }
    // The SSE4.2 path feeds the code units in memory order of a little-endian
    // machine; a CRC over bytes is the same whatever the step width.
    const quint32 *t = table().t;
    quint32 crc = seed;
    for (int i = 0; i < n; ++i) {
        const ushort c = u[i];
        crc = t[(crc ^ (c & 0xFF)) & 0xFF] ^ (crc >> 8);
        crc = t[(crc ^ (c >> 8)) & 0xFF] ^ (crc >> 8);
    }
    return crc;
}

quint32 VYRHash::int64(qint64 value, quint32 seed)
{
    const quint64 v = quint64(value);
    // Folds the upper bits in: 4294967296 gives 2 with seed 0.
    return quint32((v >> 31) ^ v) ^ seed;
}

quint32 VYRHash::item(const QString &name, qint64 plainSize, const QDateTime &modified)
{
    const quint32 h1 = int64(plainSize, 0);
    const quint32 h2 = int64(modified.toMSecsSinceEpoch(), h1);
    // Names differing only in case hash alike; an h2 of 0 selects the multiplication rule in
    // string().
    return string(name.toLower(), h2);
}
