#include "vyrkeystream.h"

#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Data is processed in pieces that stay in the first-level cache while the
// passes run over them.
constexpr qint64 PieceBytes = 32 * 1024; // keystream B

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

// Positions a counter-mode context at offset: counter prefix8 | be64(offset /
// 16), the bytes of the first block before offset skipped.
bool counterStart(EVP_CIPHER_CTX *ctx, const uchar *prefix8, qint64 offset)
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
    return true;
}

// Runs a started context on over the next length bytes.
bool counterRun(EVP_CIPHER_CTX *ctx, uchar *data, qint64 length)
{
    int out = 0;
    while (length > 0) {
        const int n = int(qMin<qint64>(length, 1 << 30));
        if (EVP_EncryptUpdate(ctx, data, &out, data, n) != 1 || out != n)
            return false;
        data += n;
        length -= n;
    }
    return true;
}

bool counterPass(EVP_CIPHER_CTX *ctx, const uchar *prefix8, qint64 offset, uchar *data, qint64 length)
{
    return counterStart(ctx, prefix8, offset) && counterRun(ctx, data, length);
}

bool ecb(EVP_CIPHER_CTX *ctx, const uchar *in, uchar *out, int blocks)
{
    int n = 0;
    return EVP_EncryptUpdate(ctx, out, &n, in, blocks * 16) == 1 && n == blocks * 16;
}

void xorInto(uchar *data, const uchar *stream, qint64 length)
{
    qint64 i = 0;
#if defined(__SSE2__)
    for (; i + 64 <= length; i += 64) {
        for (int k = 0; k < 64; k += 16) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + k));
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i *>(stream + i + k));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(data + i + k), _mm_xor_si128(d, s));
        }
    }
#endif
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
    // Per piece of GroupBlocks aligned blocks: the first term is counter mode,
    // the second the AES of each counter block XORed with the last used key
    // chunk, in one ECB call. Block n's input is the IV XORed with the chunk's
    // first half, then n XORed with its second half (big-endian).
    const uchar *chunk = key + 16 * (passes - 1);
    const quint64 high = load64(iv8) ^ load64(chunk);
    const quint64 mask = qFromBigEndian<quint64>(chunk + 8);
    constexpr int GroupBits = 9;
    constexpr quint64 GroupBlocks = quint64(1) << GroupBits;
    // Kept per thread: a fresh buffer for every call (three for each small
    // file added) cost more than the file's own enciphering.
    thread_local std::unique_ptr<uchar[]> work;
    if (!work)
        work.reset(new uchar[GroupBlocks * 16]);
    uchar *const blocks = work.get();
    // The blocks hold key bytes until enciphered and the keystream after:
    // what a call wrote does not stay in the buffer, which outlives it.
    struct Wipe
    {
        uchar *p;
        size_t used = 0;
        ~Wipe() { OPENSSL_cleanse(p, used); }
    } wipe{work.get()};

    if (!counterStart(ctr.get(), iv8, offset))
        return false;
    qint64 done = 0;
    while (done < length) {
        const qint64 o = offset + done;
        const int skip = int(o & 15);
        const quint64 n = quint64(o) >> 4;
        const quint64 first = n & (GroupBlocks - 1);
        const qint64 bytes = qMin<qint64>(length - done, qint64(GroupBlocks - first) * 16 - skip);
        const int count = int((skip + bytes + 15) / 16);
        wipe.used = qMax(wipe.used, size_t(count) * 16);
        uchar *b = blocks;
        for (int k = 0; k < count; ++k) {
            store64(b + 16 * k, high);
            store64(b + 16 * k + 8, qToBigEndian<quint64>((n + quint64(k)) ^ mask));
        }
        if (!counterRun(ctr.get(), data + done, bytes) || !ecb(blk.get(), blocks, blocks, count))
            return false;
        xorInto(data + done, blocks + skip, bytes);
        done += bytes;
    }
    return true;
}

bool applyB(const VYRKeySchedule &schedule, const uchar *key, int passes, const uchar *iv8,
            qint64 offset, uchar *data, qint64 length)
{
    if (length <= 0)
        return true;
    const int p = qBound(1, passes, 8);
    // One running context per pass, all passes over one piece before the
    // next, so the piece stays cached.
    std::unique_ptr<WorkContext> ctx[8];
    for (int i = 0; i < p; ++i) {
        uchar prefix[8];
        store64(prefix, i == 0 ? load64(iv8) : load64(iv8) ^ load64(key + 16 * i));
        ctx[i].reset(new WorkContext(schedule.counterContext()));
        if (!ctx[i]->get() || !counterStart(ctx[i]->get(), prefix, offset))
            return false;
    }
    qint64 done = 0;
    while (done < length) {
        const qint64 n = qMin<qint64>(length - done, PieceBytes);
        for (int i = 0; i < p; ++i) {
            if (!counterRun(ctx[i]->get(), data + done, n))
                return false;
        }
        done += n;
    }
    return true;
}

} // namespace VYRKeystream
