#ifndef FILESIGNATURE_H
#define FILESIGNATURE_H

#include <QByteArray>
#include <QString>

// Making detached signatures of whole files, the counterpart of
// WindowsUtils::VerifyEmbeddedSignature. Used by the package tool and the
// tests; the program itself only verifies.
class FileSignature
{
public:
    // Signs every byte of the file with the private key (PEM; ECDSA keys sign
    // a SHA-256 digest, Ed25519 the content itself). false with the reason.
    static bool sign(const QString &path, const QByteArray &privateKeyPem, QByteArray *signature,
                     QString *error = nullptr);
    // A new ECDSA P-256 key pair as PEM texts.
    static bool makeKeyPair(QByteArray *privateKeyPem, QByteArray *publicKeyPem);

    FileSignature() = delete;
};

#endif // FILESIGNATURE_H
