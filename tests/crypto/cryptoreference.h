#ifndef CRYPTOREFERENCE_H
#define CRYPTOREFERENCE_H

// The keystreams written the plain way, one AES block at a time, straight
// from their definitions: what the bulk code must equal.

#include <QByteArray>
#include <QtEndian>

#include <openssl/evp.h>

#include <cstring>

namespace Reference {

// AES-128 of one block (its own context, nothing shared with the code under test).
inline QByteArray aes(const QByteArray &key16, const QByteArray &block)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    unsigned char out[32];
    int n = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char *>(key16.constData()),
                       nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, out, &n, reinterpret_cast<const unsigned char *>(block.constData()), 16);
    EVP_CIPHER_CTX_free(ctx);
    return QByteArray(reinterpret_cast<const char *>(out), 16);
}

inline QByteArray xorBytes(QByteArray a, const QByteArray &b)
{
    for (int i = 0; i < a.size(); ++i)
        a[i] = char(a[i] ^ b[i]);
    return a;
}

inline QByteArray counterBlock(const QByteArray &prefix8, quint64 block)
{
    QByteArray q = prefix8.left(8);
    q.resize(16);
    qToBigEndian<quint64>(block, q.data() + 8);
    return q;
}

inline int passes(int cipherId)
{
    return cipherId == 1 ? 1 : cipherId == 2 ? 2 : cipherId == 3 ? 4 : 8;
}

// Keystream A block: AES(Q) alone, or AES(Q) ^ AES(Q ^ K[16(p-1)..]).
inline QByteArray blockA(const QByteArray &key, int cipherId, const QByteArray &iv8, quint64 n)
{
    const QByteArray k0 = key.left(16);
    const QByteArray q = counterBlock(iv8, n);
    const int p = passes(cipherId);
    if (p == 1)
        return aes(k0, q);
    return xorBytes(aes(k0, q), aes(k0, xorBytes(q, key.mid(16 * (p - 1), 16))));
}

// Keystream B block: XOR over the passes of AES(Q_i), Q_i's IV XORed with K[16i..16i+7].
inline QByteArray blockB(const QByteArray &key, int cipherId, const QByteArray &iv8, quint64 n)
{
    const QByteArray k0 = key.left(16);
    QByteArray out(16, '\0');
    for (int i = 0; i < passes(cipherId); ++i) {
        const QByteArray prefix = i == 0 ? iv8.left(8) : xorBytes(iv8.left(8), key.mid(16 * i, 8));
        out = xorBytes(out, aes(k0, counterBlock(prefix, n)));
    }
    return out;
}

template <typename BlockFn>
QByteArray apply(BlockFn fn, QByteArray data, qint64 offset)
{
    quint64 cached = ~quint64(0);
    QByteArray ks;
    for (int i = 0; i < data.size(); ++i) {
        const quint64 o = quint64(offset + i);
        if (o / 16 != cached) {
            cached = o / 16;
            ks = fn(cached);
        }
        data[i] = char(data[i] ^ ks[int(o % 16)]);
    }
    return data;
}

inline QByteArray streamA(const QByteArray &key, int cipherId, const QByteArray &iv8, qint64 offset,
                          const QByteArray &data)
{
    return apply([&](quint64 n) { return blockA(key, cipherId, iv8, n); }, data, offset);
}

inline QByteArray streamB(const QByteArray &key, int cipherId, const QByteArray &iv8, qint64 offset,
                          const QByteArray &data)
{
    return apply([&](quint64 n) { return blockB(key, cipherId, iv8, n); }, data, offset);
}

} // namespace Reference

#endif
