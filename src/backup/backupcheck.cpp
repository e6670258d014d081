/*
 * Opens a copied vault folder as a throwaway vault and stops at the first problem met. The version
 * file is read first because its cipher id is needed to build the vault object; then the key
 * file's entry is matched against the vault key, and last the indexes are loaded and walked folder
 * by folder. A failed index load may come as a return code or as a VYRException, and both end as
 * the same Index result.
 */
#include "backupcheck.h"

#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrkeychain.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

namespace {

const int HeaderSize = 512;

// The entry counts when it equals a wrapped form byte for byte, or when a password key unwraps it
// to exactly the vault key. The empty entry that stands for a failed read drops out at the length
// test as long as the key has bytes.
bool keyFileHolds(const QByteArray &entry, const VYRKey &key, const QList<VYRKey> &passwordKeys,
                  const QList<QByteArray> &wrappedForms)
{
    if (entry.size() != key.bytes.size())
        return false;
    for (const QByteArray &w : wrappedForms) {
        if (!w.isEmpty() && w == entry)
            return true;
    }
    for (const VYRKey &p : passwordKeys) {
        VYRKey unwrapped = VYRKey::fromHex(QString()); // wipes the unwrapped bytes
        unwrapped.bytes = entry;
        // decryptKey works in place, so each password key gets a fresh copy of the entry. Its
        // return code alone does not settle it, as the entry may hold some other key.
        if (VYRCrypto::decryptKey(&unwrapped.bytes, p) == 0 && unwrapped.bytes == key.bytes)
            return true;
    }
    return false;
}

} // namespace

QByteArray BackupCheck::keyFileEntry(const QString &keyFile)
{
    if (!QFileInfo(keyFile).isFile())
        return QByteArray();
    VYRKeyChain chain(keyFile);
    VYRKey stored = VYRKey::fromHex(QString());
    if (chain.read() != 0 || chain.getKey(QString(), stored) != 0)
        return QByteArray();
    return stored.bytes;
}

BackupCheck::Result BackupCheck::checkTree(VYRItemContainer *container)
{
    for (VYRItem *child : container->getChildren()) {
        if (child->getType() == VYRItemType::Folder) {
            auto *folder = qobject_cast<VYRItemContainer *>(child);
            if (!folder)
                continue;
            int r = 1;
            try {
                r = folder->isLoaded() ? 0 : folder->load();
            } catch (const VYRException &e) {
                VYR_ERROR << "backup index refused:" << e.message();
                r = 1;
            }
            if (r != 0)
                return {Index, folder->getVaultPath()};
            const Result below = checkTree(folder);
            if (below.problem != Fine)
                return below;
        } else if (child->getType() == VYRItemType::File) {
            auto *file = qobject_cast<VYRFile *>(child);
            if (!file)
                continue;
            const QString path = file->getFullPhysicalFileName();
            const QFileInfo fi(path);
            // isFile follows links, so a link to a regular file is refused only by the second
            // test.
            if (!fi.isFile() || fi.isSymLink())
                return {DataMissing, file->getVaultPath()};
            // With a size of 1000 in the index, 1512 bytes on disk pass, and so does the recorded
            // size on disk; 511 bytes fail whatever the index says.
            if (fi.size() < HeaderSize
                || (fi.size() != file->getSizeOnDisk() && fi.size() != file->getSize() + HeaderSize))
                return {DataLength, file->getVaultPath()};
            QDateTime time;
            QString name;
            int cipherId = 0;
            VYRVault *v = file->vault();
            VYRKey key = v ? v->key() : VYRKey::fromHex(QString());
            if (VYRCrypto::readFileHeader(path, &time, &name, &cipherId, &key) != 0)
                return {DataDamaged, file->getVaultPath()};
        }
    }
    return {};
}

BackupCheck::Result BackupCheck::check(const QString &folder, const VYRKey &key, const QList<VYRKey> &passwordKeys,
                                       const QList<QByteArray> &wrappedForms)
{
    // The version file as the vault list and the loader read it.
    qint32 format = 0, vaultType = 0, cipherId = 0;
    {
        QFile version(folder + QStringLiteral("/version.dat"));
        if (!version.open(QIODevice::ReadOnly))
            return {VersionFile, QStringLiteral("version.dat")};
        QDataStream s(&version);
        QUuid id;
        // The fields must be read in this order; vaultType is read only to reach the cipher id
        // behind it. A file that is too short shows in the stream status.
        s >> format >> id >> vaultType >> cipherId;
        if (s.status() != QDataStream::Ok || format < 1 || format > 3 || VYRCipherProps::passesOf(cipherId) == 0)
            return {VersionFile, QStringLiteral("version.dat")};
    }
    if (!keyFileHolds(keyFileEntry(folder + QStringLiteral("/keychain.dat")), key, passwordKeys, wrappedForms))
        return {KeyFile, QStringLiteral("keychain.dat")};

    // A vault object of its own, below a root of its own: nothing of the
    // program's tree or vault list sees it, and it is never saved.
    VYRFileSystem scratch;
    VYRVault *v = scratch.addVault(QStringLiteral("backup"), folder, cipherId, key);
    Result result;
    try {
        if (v->readVaultVersion())
            return {VersionFile, QStringLiteral("version.dat")};
        if (v->load() != 0)
            result = {Index, QStringLiteral("index.dat")};
        else
            result = checkTree(v);
    } catch (const VYRException &e) {
        VYR_ERROR << "backup index refused:" << e.message();
        // This names the root index; a folder whose load throws is caught in checkTree, which
        // gives its path.
        result = {Index, QStringLiteral("index.dat")};
    }
    v->unload();
    return result;
}
