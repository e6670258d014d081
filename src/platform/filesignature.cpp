/*
 * Signs a file's bytes with a PEM private key through OpenSSL and makes P-256 key pairs. sign()
 * chooses its way by the key's type: Ed25519 and Ed448 get the whole file from memory in one call,
 * other keys a SHA-256 digest fed in pieces. Both ways ask for the signature's length first and
 * fill the buffer with a second call. The OpenSSL objects sit in unique_ptrs, so the early returns
 * release them.
 */
#include "filesignature.h"

#include "opensslhandles.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

// Returns false in every case, so that a caller can set the reason and leave in one statement.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

QByteArray bioText(BIO *bio)
{
    // The pointer belongs to the BIO; the QByteArray made from it is a copy that outlives it.
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return n > 0 ? QByteArray(data, int(n)) : QByteArray();
}

} // namespace

bool FileSignature::sign(const QString &path, const QByteArray &privateKeyPem, QByteArray *signature,
                         QString *error)
{
    // The BIO reads the caller's bytes in place without copying them, so they must stay unchanged
    // while it is in use.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(privateKeyPem.constData(), int(privateKeyPem.size())));
    std::unique_ptr<EVP_PKEY, PkeyFree> key(
        bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key)
        return fail(error, QStringLiteral("the private key cannot be read"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, file.errorString());
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx)
        return fail(error, QStringLiteral("out of memory"));
    const int id = EVP_PKEY_get_base_id(key.get());
    const bool oneShot = id == EVP_PKEY_ED25519 || id == EVP_PKEY_ED448;
    size_t len = 0;
    // These schemes take no separate digest, hence the null one below, and no piecewise updates,
    // so the file must fit in memory.
    if (oneShot) {
        const QByteArray all = file.readAll();
        // readAll() has no failure result of its own; without this check a partly read file would
        // be signed as if complete.
        if (file.error() != QFileDevice::NoError)
            return fail(error, file.errorString());
        const auto msg = reinterpret_cast<const unsigned char *>(all.constData());
        if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1
            || EVP_DigestSign(ctx.get(), nullptr, &len, msg, size_t(all.size())) != 1)
            return fail(error, QStringLiteral("signing failed"));
        signature->resize(int(len));
        if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature->data()), &len, msg,
                           size_t(all.size()))
            != 1)
            return fail(error, QStringLiteral("signing failed"));
        signature->resize(int(len));
        return true;
    }
    if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return fail(error, QStringLiteral("signing failed"));
    // 64 KiB at a time, so memory use does not grow with the file.
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return fail(error, file.errorString());
        if (n == 0)
            break;
        if (EVP_DigestSignUpdate(ctx.get(), buffer.constData(), size_t(n)) != 1)
            return fail(error, QStringLiteral("signing failed"));
    }
    // A null buffer asks only for the largest possible length.
    if (EVP_DigestSignFinal(ctx.get(), nullptr, &len) != 1)
        return fail(error, QStringLiteral("signing failed"));
    signature->resize(int(len));
    if (EVP_DigestSignFinal(ctx.get(), reinterpret_cast<unsigned char *>(signature->data()), &len) != 1)
        return fail(error, QStringLiteral("signing failed"));
    // An ECDSA signature in DER form varies in length: for P-256 the first call may give 72 and
    // the second 70 or 71, and the spare bytes must not stay in the result.
    signature->resize(int(len));
    return true;
}

bool FileSignature::makeKeyPair(QByteArray *privateKeyPem, QByteArray *publicKeyPem)
{
    std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_EC_gen("P-256"));
    if (!key)
        return false;
    std::unique_ptr<BIO, BioFree> priv(BIO_new(BIO_s_mem()));
    std::unique_ptr<BIO, BioFree> pub(BIO_new(BIO_s_mem()));
    // No cipher and no passphrase are passed, so the private key comes out as unencrypted PEM,
    // which sign() can read without asking.
    if (!priv || !pub || PEM_write_bio_PrivateKey(priv.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1
        || PEM_write_bio_PUBKEY(pub.get(), key.get()) != 1)
        return false;
    *privateKeyPem = bioText(priv.get());
    *publicKeyPem = bioText(pub.get());
    return !privateKeyPem->isEmpty() && !publicKeyPem->isEmpty();
}
