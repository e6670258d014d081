#ifndef VAULTFIXTURE_H
#define VAULTFIXTURE_H

// Temporary vaults for tests. Header only: a test that includes it links
// vyrvault (or vyrengine).

#include "testsupport.h"
#include "vyrciphers.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrindexfile.h"
#include "vyritemcontainer.h"
#include "vyrkeychain.h"
#include "vyrvault.h"

#include <QDataStream>
#include <QDir>
#include <QStringList>
#include <QTextStream>

#include <memory>

namespace VaultFixture {

// A fixed key, so that committed fixtures stay readable.
inline VYRKey testKey()
{
    QString hex;
    for (int i = 0; i < 128; ++i)
        hex += QStringLiteral("%1").arg((i * 37 + 11) & 0xff, 2, 16, QLatin1Char('0'));
    VYRKey k = VYRKey::fromHex(hex);
    k.prepareSchedule();
    return k;
}

// The password key that wraps testKey() in fixture key files.
inline VYRKey testPasswordKey()
{
    return VYRKey(QStringLiteral("fixture password"));
}

// Makes a new vault folder at `folder` below `root`: "version.dat", the key
// file (the vault key wrapped with `passwordKey`) and a first "index.dat";
// the vault comes back loaded.
inline VYRVault *createVault(VYRItemContainer *root, const QString &folder, const QString &name,
                             const VYRKey &key, int cipherId = 4, unsigned formatVersion = 3,
                             const VYRKey &passwordKey = testPasswordKey())
{
    QDir().mkpath(folder);
    VYRVault *v = root->addVault(name, folder, cipherId, key);
    v->setFormatVersion(formatVersion);
    if (v->saveVaultVersion())
        return nullptr;
    QByteArray wrapped = key.bytes;
    VYRCrypto::encryptKey(&wrapped, passwordKey);
    VYRKey stored = key;
    stored.bytes = wrapped;
    VYRKeyChain chain(v->getKeyChainFileName());
    if (chain.setKey(QString(), stored) != 0)
        return nullptr;
    if (v->save() != 0 || v->load() != 0)
        return nullptr;
    return v;
}

// Connects an existing vault folder below `root`, reads "version.dat" and
// loads "index.dat"; *loadResult receives the load result.
inline VYRVault *openVault(VYRItemContainer *root, const QString &folder, const VYRKey &key,
                           int *loadResult = nullptr, int cipherId = 4)
{
    VYRVault *v = root->addVault(QStringLiteral("vault"), folder, cipherId, key);
    if (v->readVaultVersion()) {
        if (loadResult)
            *loadResult = -1;
        return v;
    }
    const int r = v->load();
    if (loadResult)
        *loadResult = r;
    return v;
}

// Copies a folder with everything below it (a committed fixture to a
// temporary folder).
inline bool copyFolder(const QString &from, const QString &to)
{
    QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo &fi : source.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir() ? !copyFolder(fi.filePath(), target) : !QFile::copy(fi.filePath(), target))
            return false;
    }
    return true;
}

// Overwrites 32 bytes of the enciphered records of a folder index (after
// its 512-byte header, the inner header and the records' length), keeping
// its size: the index no longer uncompresses.
inline bool damageIndex(const QString &index)
{
    const int at = 512 + 24 + 8;
    QByteArray b = TestSupport::readFile(index);
    if (b.size() < at + 32)
        return false;
    b.replace(at, 32, QByteArray(32, '\x5a'));
    return TestSupport::writeFile(index, b);
}

// The item names a folder index of a vault with testKey() and that cipher
// lists on disk, in stored order.
inline QStringList indexNames(const QString &index, int cipherId)
{
    const VYRKey key = testKey();
    int cipher = cipherId;
    quint32 tag = 0;
    QByteArray recs;
    if (VYRIndexFile::read(index, QStringLiteral("Load header"), key, &cipher, &tag, &recs) != 0)
        return {QStringLiteral("<unreadable>")};
    QDataStream in(recs);
    in.setVersion(QDataStream::Qt_5_7);
    QStringList names;
    while (!in.atEnd()) {
        qint32 type;
        QString parent, name;
        QUuid id;
        qint64 a, b;
        QDateTime c, m;
        in >> type >> parent >> name >> id >> a >> b >> c >> m;
        if (tag >= 3) {
            qint32 h;
            in >> h;
        }
        names << name;
    }
    return names;
}

// Loads every container below c (the whole tree).
inline void loadAll(VYRItemContainer *c)
{
    const QList<VYRItem *> children = c->getChildren();
    c->ensureLoaded();
    for (VYRItem *i : c->getChildren()) {
        if (auto *sub = qobject_cast<VYRItemContainer *>(i))
            loadAll(sub);
    }
}

// One line per item, depth first: everything a round trip must keep.
inline void dump(VYRItemContainer *c, QStringList *out, const QString &indent = QString())
{
    c->ensureLoaded();
    for (VYRItem *i : c->getChildren()) {
        out->append(QStringLiteral("%1%2|%3|%4|%5|%6|%7|%8|%9")
                        .arg(indent)
                        .arg(i->getType())
                        .arg(i->getName(), i->getId().toString())
                        .arg(i->getSize_imp())
                        .arg(i->getSizeOnDisk_imp())
                        .arg(i->getDateCreated().toMSecsSinceEpoch())
                        .arg(i->getDateModified().toMSecsSinceEpoch())
                        .arg(i->getHash()));
        if (auto *sub = qobject_cast<VYRItemContainer *>(i))
            dump(sub, out, indent + QLatin1String("  "));
    }
}

inline QStringList dumpTree(VYRItemContainer *c)
{
    QStringList out;
    dump(c, &out);
    return out;
}

// Deterministic content: `folders` folders (some nested) with `filesPerFolder`
// file items each, sizes and dates from the seed. Data files are not made.
inline void buildTree(VYRItemContainer *top, int folders, int filesPerFolder, quint32 seed = 1)
{
    quint32 x = seed ? seed : 1;
    auto next = [&x]() {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    const QDateTime base = QDateTime(QDate(2020, 1, 1), QTime(12, 0));
    QList<VYRItemContainer *> made;
    for (int f = 0; f < folders; ++f) {
        VYRItemContainer *parent = (made.isEmpty() || f % 3 == 0) ? top : made.at(int(next() % made.size()));
        VYRFolder *folder = parent->addFolder(QStringLiteral("Folder %1").arg(f));
        made.append(folder);
        for (int i = 0; i < filesPerFolder; ++i) {
            VYRFile *file = folder->addEmptyFile();
            file->setName_imp(QStringLiteral("file %1-%2.dat").arg(f).arg(i));
            file->setSize(qint64(next() % 5000000));
            file->setSizeOnDisk(file->getSize() + 512);
            file->setDateCreated(base.addSecs(qint64(next() % 100000000)));
            file->setDateModified(base.addSecs(qint64(next() % 100000000)));
        }
    }
}

// How many folders below c are loaded (a folder counts only below a loaded one).
inline int loadedFolders(VYRItemContainer *c)
{
    int n = 0;
    for (VYRItem *i : c->getChildren()) {
        if (auto *sub = qobject_cast<VYRItemContainer *>(i)) {
            if (sub->isLoaded())
                n += 1 + loadedFolders(sub);
        }
    }
    return n;
}

} // namespace VaultFixture

#endif // VAULTFIXTURE_H
