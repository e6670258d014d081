#include "vyrkeystream.h"

#include <QtEndian>

#include <openssl/evp.h>

#include <cstring>

namespace {

// Data is processed in pieces that stay in the first-level cache while the
// passes run over them.
constexpr qint64 PieceBytes = 16 * 1024;

// A working copy of a prepared context, owned by one call.
class WorkContext
{
public:
    explicit WorkContext(const EVP_CIPHER_CTX *prepared)
        : m_ctx(EVP_CIPHER_CTX_new())
    {
        if (m_ctx && EVP_CIPHER_CTX_copy(m_ctx, prepared) != 1) {
            EVP_CIPHER_CTX_free(m_ctx);
            m_ctx = nullptr;
        }
    }
    ~WorkContext() { EVP_CIPHER_CTX_free(m_ctx); }
    WorkContext(const WorkContext &) = delete;
    WorkContext &operator=(const WorkContext &) = delete;
    EVP_CIPHER_CTX *get() const { return m_ctx; }

private:
    EVP_CIPHER_CTX *m_ctx;
};

quint64 load64(const uchar *p)
{
    quint64 v;
    std::memcpy(&v, p, 8);
    return v;
}

void store64(uchar *p, quint64 v) { std::memcpy(p, &v, 8); }

// Counter mode from counter prefix8 | be64(offset / 16), skipping the bytes of
// the first block before offset.
bool counterPass(EVP_CIPHER_CTX *ctx, const uchar *prefix8, qint64 offset, uchar *data, qint64 length)
{
    uchar counter[16];
    std::memcpy(counter, prefix8, 8);
    qToBigEndian<quint64>(quint64(offset) >> 4, counter + 8);
    if (EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, counter) != 1)
        return false;
    int out = 0;
    const int skip = int(offset & 15);
    if (skip) {
        uchar scratch[16] = {};
        if (EVP_EncryptUpdate(ctx, scratch, &out, scratch, skip) != 1)
            return false;
    }
    while (length > 0) {
        const int n = int(qMin<qint64>(length, 1 << 30));
        if (EVP_EncryptUpdate(ctx, data, &out, data, n) != 1 || out != n)
            return false;
        data += n;
        length -= n;
    }
    return true;
}

bool ecb(EVP_CIPHER_CTX *ctx, const uchar *in, uchar *out, int blocks)
{
    int n = 0;
    return EVP_EncryptUpdate(ctx, out, &n, in, blocks * 16) == 1 && n == blocks * 16;
}

void xorInto(uchar *data, const uchar *stream, qint64 length)
{
    qint64 i = 0;
    for (; i + 8 <= length; i += 8)
        store64(data + i, load64(data + i) ^ load64(stream + i));
    for (; i < length; ++i)
        data[i] ^= stream[i];
}

} // namespace

std::shared_ptr<const VYRKeySchedule> VYRKeySchedule::create(const uchar *key16)
{
    std::shared_ptr<VYRKeySchedule> s(new VYRKeySchedule);
    s->m_ctr = EVP_CIPHER_CTX_new();
    s->m_ecb = EVP_CIPHER_CTX_new();
    static const uchar zeroIv[16] = {};
    if (!s->m_ctr || !s->m_ecb
        || EVP_EncryptInit_ex(s->m_ctr, EVP_aes_128_ctr(), nullptr, key16, zeroIv) != 1
        || EVP_EncryptInit_ex(s->m_ecb, EVP_aes_128_ecb(), nullptr, key16, nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(s->m_ecb, 0) != 1)
        return nullptr;
    return s;
}

VYRKeySchedule::~VYRKeySchedule()
{
    // EVP_CIPHER_CTX_free cleanses the expanded key.
    EVP_CIPHER_CTX_free(m_ctr);
    EVP_CIPHER_CTX_free(m_ecb);
}

namespace VYRKeystream {

bool applyCounter(const VYRKeySchedule &schedule, const uchar *iv8, qint64 offset, uchar *data,
                  qint64 length)
{
    if (length <= 0)
        return true;
    WorkContext ctx(schedule.counterContext());
    return ctx.get() && counterPass(ctx.get(), iv8, offset, data, length);
}

bool encryptBlocks(const VYRKeySchedule &schedule, const uchar *in, uchar *out, int blocks)
{
    if (blocks <= 0)
        return true;
    WorkContext ctx(schedule.blockContext());
    return ctx.get() && ecb(ctx.get(), in, out, blocks);
}

bool applyA(const VYRKeySchedule &schedule, const uchar *key, int passes, const uchar *iv8,
            qint64 offset, uchar *data, qint64 length)
{
    if (length <= 0)
        return true;
    if (passes <= 1)
        return applyCounter(schedule, iv8, offset, data, length);

    WorkContext ctr(schedule.counterContext());
    WorkContext blk(schedule.blockContext());
    if (!ctr.get() || !blk.get())
        return false;
    // Per piece: the first term is counter mode, the second the AES of each
    // counter block XORed with the last used key chunk, in one ECB call.
    const uchar *chunk = key + 16 * (passes - 1);
    const quint64 high = load64(iv8) ^ load64(chunk);
    const quint64 lowMask = load64(chunk + 8);
    std::unique_ptr<uchar[]> blocks(new uchar[PieceBytes]);

    qint64 done = 0;
    while (done < length) {
        const qint64 o = offset + done;
        const int skip = int(o & 15);
        const qint64 n = qMin<qint64>(length - done, PieceBytes - skip);
        const int count = int((skip + n + 15) / 16);
        if (!counterPass(ctr.get(), iv8, o, data + done, n))
            return false;
        quint64 block = quint64(o) >> 4;
        uchar *b = blocks.get();
        for (int k = 0; k < count; ++k, ++block, b += 16) {
            store64(b, high);
            store64(b + 8, qToBigEndian<quint64>(block) ^ lowMask);
        }
        if (!ecb(blk.get(), blocks.get(), blocks.get(), count))
            return false;
        xorInto(data + done, blocks.get() + skip, n);
        done += n;
    }
    return true;
}

bool applyB(const VYRKeySchedule &schedule, const uchar *key, int passes, const uchar *iv8,
            qint64 offset, uchar *data, qint64 length)
{
    if (length <= 0)
        return true;
    WorkContext ctx(schedule.counterContext());
    if (!ctx.get())
        return false;
    uchar prefixes[8][8];
    const int p = qBound(1, passes, 8);
    for (int i = 0; i < p; ++i)
        store64(prefixes[i], i == 0 ? load64(iv8) : load64(iv8) ^ load64(key + 16 * i));
    // All passes over one piece before the next, so the piece stays cached.
    qint64 done = 0;
    while (done < length) {
        const qint64 o = offset + done;
        const qint64 n = qMin<qint64>(length - done, PieceBytes * 4 - (o & 15));
        for (int i = 0; i < p; ++i) {
            if (!counterPass(ctx.get(), prefixes[i], o, data + done, n))
                return false;
        }
        done += n;
    }
    return true;
}

} // namespace VYRKeystream
