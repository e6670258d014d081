#ifndef VYRHASH_H
#define VYRHASH_H

#include <QDateTime>
#include <QString>

// The change-detection hashes stored in index files. They must not depend on
// the machine, so they are computed here rather than by qHash, whose string
// hash differs between processors: this gives what Qt 5 gives on a processor
// with SSE4.2 (CRC-32C over the UTF-16 code units, little-endian, the seed as
// initial value, no final inversion) for a seed other than 0, and the
// h = 31 * h + c rule for seed 0.
class VYRHash
{
public:
    static quint32 string(const QString &text, quint32 seed);
    // qHash of a 64-bit integer: low 32 bits of (v ^ (v >> 31)), XOR seed.
    static quint32 int64(qint64 value, quint32 seed = 0);
    // The hash of an item that is not a container.
    static quint32 item(const QString &name, qint64 plainSize, const QDateTime &modified);
    // Plain CRC-32C register update over bytes (no inversions).
    static quint32 crc32c(const char *data, qsizetype length, quint32 crc);

    VYRHash() = delete;
};

#endif // VYRHASH_H
