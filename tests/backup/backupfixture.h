#ifndef BACKUPFIXTURE_H
#define BACKUPFIXTURE_H

// Vaults with real data files for the backup, repair and revision tests.

#include "filecipher.h"
#include "vaultfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace BackupFixture {

// The container at a vault path ("/A/B"), folders made as needed.
inline VYRItemContainer *folderAt(VYRVault *v, const QString &path)
{
    VYRItemContainer *c = v;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        VYRItem *child = c->childByName(part);
        c = child ? static_cast<VYRItemContainer *>(child) : c->addFolder(part);
    }
    return c;
}

// A file item named name in parent with an enciphered data file of that
// content; its creation date is left as the item got it.
inline VYRFile *addFile(VYRVault *v, VYRItemContainer *parent, const QString &name, const QByteArray &content)
{
    VYRFile *f = parent->addEmptyFile();
    f->setName_imp(name);
    const QString data = f->getFullPhysicalFileName();
    QDir().mkpath(QFileInfo(data).absolutePath());
    QTemporaryFile src;
    src.open();
    src.write(content);
    src.close();
    VYRKey key = v->key();
    FileCipher::encryptFile(src.fileName(), data, f->getVaultPath(), v->getCipherId(), &key);
    f->setSize(content.size());
    f->setSizeOnDisk(QFileInfo(data).size());
    parent->setModified();
    return f;
}

// A file item at a vault path (folders made as needed) with an enciphered
// data file of that content and a fixed creation date.
inline VYRFile *addFile(VYRVault *v, const QString &vaultPath, const QByteArray &content)
{
    const int slash = vaultPath.lastIndexOf(QLatin1Char('/'));
    VYRItemContainer *parent = folderAt(v, vaultPath.left(slash));
    VYRFile *f = addFile(v, parent, vaultPath.mid(slash + 1), content);
    f->setDateCreated(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
    return f;
}

inline QByteArray plainContent(VYRVault *v, VYRFile *f)
{
    QTemporaryFile out;
    out.open();
    out.close();
    FileCipher::decryptFile(f->getFullPhysicalFileName(), out.fileName(), v->getCipherId(), v->key());
    return TestSupport::readFile(out.fileName());
}

// Every file below a folder with its bytes, by relative path.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        out.insert(p.mid(folder.length() + 1), TestSupport::readFile(p));
    }
    return out;
}

} // namespace BackupFixture

#endif
