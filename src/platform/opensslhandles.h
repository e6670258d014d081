/*
 * Deleters that let std::unique_ptr release OpenSSL keys, digest contexts and BIOs, each through
 * the matching free function.
 */
#ifndef OPENSSLHANDLES_H
#define OPENSSLHANDLES_H

#include <openssl/bio.h>
#include <openssl/evp.h>

#include <memory>

// Owners of OpenSSL objects for std::unique_ptr.
struct PkeyFree {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};
struct BioFree {
    void operator()(BIO *b) const { BIO_free(b); }
};

#endif // OPENSSLHANDLES_H
