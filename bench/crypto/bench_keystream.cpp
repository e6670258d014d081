// Keystream A (file items) and keystream B (the enciphered file device) over a
// 64 MiB buffer, each as a ratio to plain EVP AES-128-CTR over the same buffer.
#include "vyrciphers.h"
#include "vyrkeystream.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <openssl/evp.h>

#include <cstdio>
#include <functional>

namespace {

// Enciphers one buffer in place again and again, first with OpenSSL's AES-128-CTR, then with
// cipher ids 1 to 4 through keystream A and keystream B. The first time is the base of every later
// ratio, so it has to be measured first. The buffer is not reset between runs, since only the time
// counts.
constexpr int Size = 64 * 1024 * 1024;

// Best of a few runs, in seconds.
double timeIt(const std::function<void()> &run)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        best = qMin(best, t.nsecsElapsed() / 1e9);
    }
    return best;
}

} // namespace

int main()
{
    QByteArray buffer(Size, '\x5a');
    uchar *data = reinterpret_cast<uchar *>(buffer.data());
    VYRKey key;
    // The plain AES run reads its 16 key bytes from the start of key.bytes, and the keystream B
    // loop dereferences key.schedule, so both must be ready here.
    if (key.bytes.size() != 128 || !key.prepareSchedule()) {
        std::fprintf(stderr, "no key\n");
        return 1;
    }
    const char iv[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    uchar counter[16] = {1, 2, 3, 4, 5, 6, 7, 8};

    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    const double base = timeIt([&] {
        int n = 0;
        // Setting key and counter inside the timed run starts each repeat from the same state.
        EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, reinterpret_cast<const uchar *>(key.bytes.constData()),
                           counter);
        EVP_EncryptUpdate(ctx, data, &n, data, Size);
    });
    EVP_CIPHER_CTX_free(ctx);
    std::printf("EVP AES-128-CTR: %.0f MiB/s\n", 64 / base);

    for (int id = 1; id <= 4; ++id) {
        const double t = timeIt([&] {
            VYRCrypto::encryptStream(buffer.data(), Size, 512, iv, id, &key);
        });
        // With a base of 0.02 s, a run of 0.04 s prints 1600 MiB/s and 0.500x; below 1 is slower
        // than plain AES.
        std::printf("keystream A id %d (%s): %7.0f MiB/s  %.3fx\n", id, qPrintable(VYRCipherProps(id).name()),
                    64 / t, base / t);
    }
    const uchar *k = reinterpret_cast<const uchar *>(key.bytes.constData());
    for (int id = 1; id <= 4; ++id) {
        const int passes = VYRCipherProps::passesOf(id);
        const double t = timeIt([&] {
            VYRKeystream::applyB(*key.schedule, k, passes, reinterpret_cast<const uchar *>(iv), 24, data, Size);
        });
        std::printf("keystream B id %d (%s): %7.0f MiB/s  %.3fx\n", id, qPrintable(VYRCipherProps(id).name()),
                    64 / t, base / t);
    }
    return 0;
}
