#ifndef VAULTMODELFIXTURE_H
#define VAULTMODELFIXTURE_H

// Vaults in the process-wide root for the tests of the item models, which
// always show that root. Header only, like vaultfixture.h.

#include "vaultfixture.h"

#include <QDateTime>
#include <QFile>

namespace VaultModelFixture {

inline VYRFile *addFile(VYRItemContainer *c, const QString &name, qint64 size, qint64 onDisk, int day)
{
    VYRFile *f = c->addEmptyFile();
    f->setName_imp(name);
    f->setSize(size);
    f->setSizeOnDisk(onDisk);
    const QDateTime base(QDate(2024, 3, 1), QTime(10, 0));
    // older than now: set as they are, as from a source file
    f->takeSourceDates(base.addDays(day), base.addDays(day).addSecs(3600 * day));
    return f;
}

// A vault with three levels of folders and files, saved and read back, so
// that its folders load from their index files on first use:
//   beta/  Alpha/{Deep/{Deepest/{d.mp3}, c.jpg}, a.txt, b.pdf}  readme.txt  gamma/{notes.txt}
// in that child order. Null on failure.
inline VYRVault *threeLevelVault(const QString &folder, const QString &name)
{
    VYRItemContainer *root = VYRFileSystem::instance();
    VYRVault *v = VaultFixture::createVault(root, folder, name, VaultFixture::testKey());
    if (!v)
        return nullptr;
    v->addFolder(QStringLiteral("beta"));
    VYRFolder *alpha = v->addFolder(QStringLiteral("Alpha"));
    addFile(v, QStringLiteral("readme.txt"), 1023, 1535, 1);
    VYRFolder *gamma = v->addFolder(QStringLiteral("gamma"));
    addFile(gamma, QStringLiteral("notes.txt"), 0, 0, 2);
    VYRFolder *deep = alpha->addFolder(QStringLiteral("Deep"));
    addFile(alpha, QStringLiteral("a.txt"), 5000, 5512, 3);
    addFile(alpha, QStringLiteral("b.pdf"), 1024, 1536, 4);
    VYRFolder *deepest = deep->addFolder(QStringLiteral("Deepest"));
    addFile(deep, QStringLiteral("c.jpg"), 3u << 20, (3u << 20) + 512, 5);
    addFile(deepest, QStringLiteral("d.mp3"), 0, 512, 6);
    if (v->save() != 0)
        return nullptr;
    v->unload();
    if (v->load() != 0)
        return nullptr;
    return v;
}

// A vault whose index exists but which is not loaded (as after the lock).
inline VYRVault *unloadedVault(const QString &folder, const QString &name)
{
    VYRVault *v = threeLevelVault(folder, name);
    if (v)
        v->unload();
    return v;
}

// A vault whose "index.dat" is gone: its load failed.
inline VYRVault *vaultWithoutIndex(const QString &folder, const QString &name)
{
    VYRVault *v = threeLevelVault(folder, name);
    if (!v)
        return nullptr;
    v->unload();
    QFile::remove(v->getIndexFileName());
    v->load();
    return v;
}

// Takes a vault out of the root and deletes it (no file is touched).
inline void dropVault(VYRVault *v)
{
    if (v)
        VYRFileSystem::instance()->deleteChild(v->getName());
}

} // namespace VaultModelFixture

#endif // VAULTMODELFIXTURE_H
