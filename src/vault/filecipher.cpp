#include "filecipher.h"

#include "fileutils.h"
#include "platformfiles.h"
#include "vyrciphers.h"
#include "vyrexception.h"
#include "vyrlogging.h"

#include <QFile>
#include <QScopeGuard>

#include <openssl/crypto.h>

namespace {
const qint64 Chunk = 65536;

// Unbuffered: every write reaches the system at once, so a short one is seen.
// readOptions: NoFollow for a data file of the vault, Plain for a PC file.
void openOrThrow(QFile &f, QIODevice::OpenMode mode, bool forWrite, int readOptions = PlatformFiles::Plain)
{
    // A FIFO or a device in a data file's place must not block a read.
    QString why;
    const bool opened = forWrite
        ? f.open(mode | QIODevice::Unbuffered)
        : PlatformFiles::openRegularFile(f, f.fileName(), &why, QIODevice::Unbuffered, readOptions);
    if (opened)
        return;
    if (forWrite) {
        VYR_ERROR << "cannot open file for write" << f.fileName();
        throw VYRException(QStringLiteral("cannot open file for write ") + f.fileName());
    }
    VYR_ERROR << "cannot open file for read" << f.fileName() << why;
    throw VYRException(QStringLiteral("cannot open file for read ") + f.fileName());
}

// Closes an output; a write the system took but could not complete shows here.
int closeOutput(QFile &out, int r)
{
    out.close();
    if (r == FileCipher::Ok && out.error() != QFileDevice::NoError) {
        VYR_ERROR << "error closing file" << out.fileName() << out.errorString();
        return FileCipher::WriteFailed;
    }
    return r;
}

// The chunk loop of both directions from offset 512 on.
int cipherLoop(QFile &in, QFile &out, const char *iv8, int cipherId, VYRKey *key, bool encrypt,
               const std::atomic<bool> *stop = nullptr)
{
    QByteArray buffer(int(Chunk), Qt::Uninitialized);
    char *b = buffer.data();
    // plain text either way (read or deciphered): not left in freed memory
    auto wipe = qScopeGuard([b] { OPENSSL_cleanse(b, size_t(Chunk)); });
    qint64 offset = 512;
    for (;;) {
        if (stop && stop->load())
            return FileCipher::Stopped;
        const qint64 n = in.read(b, Chunk);
        if (n < 0) {
            VYR_ERROR << "error reading file" << in.errorString();
            return FileCipher::ReadFailed;
        }
        if (n > 0) {
            const int rc = encrypt ? VYRCrypto::encryptStream(b, int(n), offset, iv8, cipherId, key)
                                   : VYRCrypto::decryptStream(b, int(n), offset, iv8, cipherId, key);
            if (rc != 0)
                return FileCipher::CipherFailed;
            if (out.write(b, n) != n) {
                VYR_ERROR << "error writing file" << out.errorString();
                return FileCipher::WriteFailed;
            }
            offset += n;
        }
        if (n < Chunk)
            return FileCipher::Ok;
    }
}
} // namespace

int FileCipher::encryptFile(QString source, QString target, QString headerName, int cipherId, VYRKey *key)
{
    VYR_DEBUG << "encrypting" << source << "to" << target;
    QFile in(source);
    openOrThrow(in, QIODevice::ReadOnly, false);
    QFile out(target);
    openOrThrow(out, QIODevice::WriteOnly | QIODevice::Truncate, true);
    PlatformFiles::makeOwnerOnly(out); // a data file of the vault
    char iv[8];
    if (!VYRCrypto::randomBytes(iv, 8)) {
        VYR_ERROR << "Could not create random bytes.";
        return NoRandom;
    }
    if (VYRCrypto::writeFileHeader(&out, iv, FileUtils::getCreationTime(source), headerName, cipherId, key) != 0) {
        VYR_ERROR << "error during writeFileHeader";
        return HeaderNotWritten;
    }
    const int r = cipherLoop(in, out, iv, cipherId, key, true);
    in.close();
    return closeOutput(out, r);
}

namespace {
// From an open data file: its header, then the chunks.
int decryptOpened(QFile &in, QFile &out, int cipherId, VYRKey &key, const std::atomic<bool> *stop = nullptr)
{
    char iv[8];
    QDateTime time;
    QString name;
    if (VYRCrypto::readFileHeader(&in, iv, &time, &name, cipherId, &key) != 0) {
        VYR_ERROR << "Error during readFileHeader";
        return FileCipher::HeaderNotValid;
    }
    VYR_DEBUG << "read header name" << name << time;
    // the header reader may stop anywhere inside the header
    if (!in.seek(512))
        return FileCipher::ReadFailed;
    return cipherLoop(in, out, iv, cipherId, &key, false, stop);
}
} // namespace

int FileCipher::decryptFile(QString source, QString target, int cipherId, VYRKey key,
                            const std::atomic<bool> *stop)
{
    VYR_DEBUG << "decrypting" << source << "to" << target;
    // The source is opened first: an unreadable one creates no target.
    QFile in(source);
    openOrThrow(in, QIODevice::ReadOnly, false, PlatformFiles::NoFollow);
    QFile out(target);
    openOrThrow(out, QIODevice::WriteOnly | QIODevice::Truncate, true);
    const int r = decryptOpened(in, out, cipherId, key, stop);
    in.close();
    return closeOutput(out, r);
}

int FileCipher::decryptTo(const QString &source, QFile &out, int cipherId, VYRKey key)
{
    QFile in(source);
    openOrThrow(in, QIODevice::ReadOnly, false, PlatformFiles::NoFollow);
    const int r = decryptOpened(in, out, cipherId, key);
    in.close();
    return r;
}
