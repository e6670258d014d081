#ifndef VYRKEYSTREAM_H
#define VYRKEYSTREAM_H

#include <QtGlobal>

#include <memory>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

// The prepared AES-128 contexts of one key (counter mode and ECB). They are
// never used directly: every keystream call works on a copy, so one schedule
// may serve several threads at once.
class VYRKeySchedule
{
public:
    // Null when OpenSSL fails.
    static std::shared_ptr<const VYRKeySchedule> create(const uchar *key16);
    ~VYRKeySchedule();
    VYRKeySchedule(const VYRKeySchedule &) = delete;
    VYRKeySchedule &operator=(const VYRKeySchedule &) = delete;

    EVP_CIPHER_CTX *counterContext() const { return m_ctr; }
    EVP_CIPHER_CTX *blockContext() const { return m_ecb; }

private:
    VYRKeySchedule() = default;
    EVP_CIPHER_CTX *m_ctr = nullptr;
    EVP_CIPHER_CTX *m_ecb = nullptr;
};

// The two offset-addressed keystreams, computed in bulk. key holds at least
// the bytes the passes use (16 * passes; 1 <= passes <= 8); offset >= 0.
// Both return false only when OpenSSL fails.
namespace VYRKeystream {
// A: AES(Q) for one pass; AES(Q) ^ AES(Q ^ key[16(p-1)..]) for more.
bool applyA(const VYRKeySchedule &schedule, const uchar *key, int passes, const uchar *iv8,
            qint64 offset, uchar *data, qint64 length);
// B: XOR of AES(Q_i) over the passes, Q_i's IV half XORed with key[16i..16i+7].
bool applyB(const VYRKeySchedule &schedule, const uchar *key, int passes, const uchar *iv8,
            qint64 offset, uchar *data, qint64 length);
// One plain counter-mode pass from counter iv8 | be64(offset / 16).
bool applyCounter(const VYRKeySchedule &schedule, const uchar *iv8, qint64 offset, uchar *data,
                  qint64 length);
// AES-128 of whole 16-byte blocks (ECB), in place allowed.
bool encryptBlocks(const VYRKeySchedule &schedule, const uchar *in, uchar *out, int blocks);
} // namespace VYRKeystream

#endif // VYRKEYSTREAM_H
