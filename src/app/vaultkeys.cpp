/*
 * Tests vault keys against files and moves a key file from one password key to another. Which
 * password key a key file was wrapped with is found by wrapping the known vault key again and
 * comparing bytes, so encryptKey must give the same result for the same input. The fingerprints
 * are SHA-256 hashes of those same wrapped bytes, which is why the one worked out from the keys
 * and the one read from a file can be compared.
 */
#include "vaultkeys.h"

#include "vyrciphers.h"
#include "vyrcryptofile.h"
#include "vyrkeychain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

int defaultCipherId()
{
    return 2;
}

int checkVaultKey(const QString &path, const VYRKey &key)
{
    VYRCryptoFile file(path);
    // open takes the key through a non-const pointer, so it gets a copy.
    VYRKey k = key;
    int cipherId = 0;
    quint32 tag = 0;
    const int r = file.open(QIODevice::ReadOnly, &cipherId, &k, &tag);
    file.close();
    return r;
}

namespace {
QByteArray wrapped(const VYRKey &vaultKey, const VYRKey &passwordKey)
{
    QByteArray bytes = vaultKey.bytes;
    // An empty result stands for a failed wrap.
    if (VYRCrypto::encryptKey(&bytes, passwordKey) != 0)
        return QByteArray();
    return bytes;
}

QString fingerprintOf(const QByteArray &wrappedKey)
{
    return QString::fromLatin1(QCryptographicHash::hash(wrappedKey, QCryptographicHash::Sha256).toHex());
}
} // namespace

KeyFileRewrap rewrapKeyFile(const QString &keyFile, const VYRKey &vaultKey, const VYRKey &from, const VYRKey &to)
{
    if (!QFileInfo(keyFile).isFile())
        return KeyFileRewrap::Unreachable;
    VYRKeyChain chain(keyFile);
    VYRKey stored;
    // An entry that is not 128 bytes long is treated like an unreadable one.
    if (chain.getKey(QString(), stored) != 0 || stored.bytes.size() != 128)
        return KeyFileRewrap::Unreachable;
    const QByteArray next = wrapped(vaultKey, to);
    if (next.isEmpty())
        return KeyFileRewrap::Unreachable;
    // Tested before the old password key, so repeating a re-wrap that already succeeded writes
    // nothing and still reports Rewrapped.
    if (stored.bytes == next)
        return KeyFileRewrap::Rewrapped;
    if (stored.bytes != wrapped(vaultKey, from))
        return KeyFileRewrap::OwnPassword;
    // Copying the vault key keeps its other fields for the entry; the bytes alone are replaced.
    VYRKey rewrapped = vaultKey;
    rewrapped.bytes = next;
    return chain.setKey(QString(), rewrapped) == 0 ? KeyFileRewrap::Rewrapped : KeyFileRewrap::Unreachable;
}

QString wrappedKeyFingerprint(const VYRKey &vaultKey, const VYRKey &passwordKey)
{
    return fingerprintOf(wrapped(vaultKey, passwordKey));
}

QString keyFileFingerprint(const QString &keyFile)
{
    if (!QFileInfo(keyFile).isFile())
        return QString();
    VYRKeyChain chain(keyFile);
    VYRKey stored;
    if (chain.getKey(QString(), stored) != 0 || stored.bytes.size() != 128)
        return QString();
    return fingerprintOf(stored.bytes);
}

QString anyFolderIndexFile(const QString &vaultFolder)
{
    const QDir vault(vaultFolder);
    // the current layout keeps them in "idx", older ones in folders named by
    // the first two hex digits of the index name
    const QRegularExpression indexName(QStringLiteral("^[0-9a-fA-F]{32}$"));
    // "idx" comes first and need not exist: a missing folder lists no files and the search goes
    // on.
    QStringList folders{QStringLiteral("idx")};
    for (const QString &f : vault.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (f.size() == 2 && QRegularExpression(QStringLiteral("^[0-9a-fA-F]{2}$")).match(f).hasMatch())
            folders << f;
    for (const QString &f : folders) {
        const QDir d(vault.filePath(f));
        for (const QFileInfo &i : d.entryInfoList(QDir::Files, QDir::Name))
            if (indexName.match(i.fileName()).hasMatch() && i.size() > 0)
                return i.absoluteFilePath();
    }
    return QString();
}
