/*
 * Tests a key by opening an enciphered file with it, and finds an index file by name and size
 * alone, so the path returned has yet to be proved readable.
 */
#include "vaultkeys.h"

#include "vyrciphers.h"
#include "vyrcryptofile.h"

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
    // open() takes a pointer to a non-const key, so it gets this copy.
    VYRKey k = key;
    int cipherId = 0;
    quint32 tag = 0;
    const int r = file.open(QIODevice::ReadOnly, &cipherId, &k, &tag);
    file.close();
    return r;
}

QString anyFolderIndexFile(const QString &vaultFolder)
{
    const QDir vault(vaultFolder);
    // the current layout keeps them in "idx", older ones in folders named by
    // the first two hex digits of the index name
    const QRegularExpression indexName(QStringLiteral("^[0-9a-fA-F]{32}$"));
    QStringList folders{QStringLiteral("idx")};
    for (const QString &f : vault.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (f.size() == 2 && QRegularExpression(QStringLiteral("^[0-9a-fA-F]{2}$")).match(f).hasMatch())
            folders << f;
    // A missing "idx" lists no files and the search moves on; empty files are passed over, and
    // name order keeps the choice repeatable.
    for (const QString &f : folders) {
        const QDir d(vault.filePath(f));
        for (const QFileInfo &i : d.entryInfoList(QDir::Files, QDir::Name))
            if (indexName.match(i.fileName()).hasMatch() && i.size() > 0)
                return i.absoluteFilePath();
    }
    return QString();
}
