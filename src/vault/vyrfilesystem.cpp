#include "vyrfilesystem.h"

#include "atomicfile.h"
#include "fileutils.h"
#include "platformfiles.h"
#include "utils.h"
#include "vyrciphers.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrlogging.h"
#include "vyrpathwalk.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Smallest stored record: id, three empty texts, type, empty key, cipher id.
const qint64 MinRecordSize = 16 + 4 + 4 + 4 + 4 + 4 + 4;
const qint64 Chunk = 65536;

QString trMain(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

// item is top or lies below it
bool isWithin(const VYRItem *item, const VYRItem *top)
{
    for (const VYRItem *i = item; i; i = i->getParent()) {
        if (i == top)
            return true;
    }
    return false;
}

// Deciphers a data file with one vault's cipher and key and enciphers it
// with another's; the plain bytes exist only in the buffer. The target
// changes only when the whole new file is written.
bool recipherDataFile(const QString &from, const QString &to, const QString &headerName, int fromCipher,
                      VYRKey fromKey, int toCipher, VYRKey toKey)
{
    QFile in;
    QString readError;
    if (!PlatformFiles::openRegularFile(in, from, &readError, QIODevice::NotOpen, PlatformFiles::NoFollow)) {
        VYR_ERROR << "cannot open file for read" << from << readError;
        return false;
    }
    char iv[8];
    QDateTime time;
    QString storedName;
    if (VYRCrypto::readFileHeader(&in, iv, &time, &storedName, fromCipher, &fromKey) != 0 || !in.seek(512)) {
        VYR_ERROR << "Error during readFileHeader" << from;
        return false;
    }
    const QString tmp = AtomicFile::temporaryPathFor(to);
    QFile out(tmp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        VYR_ERROR << "cannot open file for write" << tmp << out.errorString();
        return false;
    }
    PlatformFiles::makeOwnerOnly(out);
    char newIv[8];
    bool ok = VYRCrypto::randomBytes(newIv, 8)
        && VYRCrypto::writeFileHeader(&out, newIv, time, headerName, toCipher, &toKey) == 0;
    QByteArray buffer(int(Chunk), Qt::Uninitialized);
    char *b = buffer.data();
    qint64 offset = 512;
    while (ok) {
        const qint64 n = in.read(b, Chunk);
        if (n < 0) {
            VYR_ERROR << "error reading file" << from << in.errorString();
            ok = false;
            break;
        }
        if (n > 0) {
            ok = VYRCrypto::decryptStream(b, int(n), offset, iv, fromCipher, &fromKey) == 0
                && VYRCrypto::encryptStream(b, int(n), offset, newIv, toCipher, &toKey) == 0
                && out.write(b, n) == n;
            offset += n;
        }
        if (n < Chunk)
            break;
    }
    memset(b, 0, size_t(Chunk));
    ok = ok && AtomicFile::sync(out);
    const QString why = out.errorString();
    out.close();
    if (!ok || out.error() != QFileDevice::NoError) {
        VYR_ERROR << "cannot write" << tmp << why;
        QFile::remove(tmp);
        return false;
    }
    QString error;
    if (!AtomicFile::commit(tmp, to, &error)) {
        VYR_ERROR << error;
        return false;
    }
    return true;
}

// The data file of an item of one vault as the data file of an item of
// another: a byte copy when both use the same key and cipher, else enciphered
// anew (a byte copy would decipher to garbage).
bool copyDataFile(VYRVault *from, VYRVault *to, const QString &src, const QString &dst, const QString &headerName)
{
    if (!from || !to || src.isEmpty() || dst.isEmpty() || to->getPhysicalPath_imp().isEmpty())
        return false;
    if (!PlatformFiles::makeOwnerOnlyPath(FileUtils::getDirPath(dst))) {
        VYR_ERROR << "cannot create the folder of" << dst;
        return false;
    }
    if (from->getCipherId() == to->getCipherId() && from->key().bytes == to->key().bytes) {
        if (!FileUtils::copyFile(src, dst)) {
            VYR_ERROR << "cannot copy" << src << "to" << dst;
            return false;
        }
        return true;
    }
    return recipherDataFile(src, dst, headerName, from->getCipherId(), from->key(), to->getCipherId(), to->key());
}

// Copies one item into dst. Nothing inside top (the item the copy started
// from) is replaced or merged into, so a copy never changes its own source.
void copyInto(VYRItem *item, VYRItemContainer *dst, VYRItem *top, bool *ok)
{
    const QString name = item->getName();
    if (item->getType() == VYRItemType::Folder) {
        if (!dst->canAddFolder())
            return;
        VYRItemContainer *sub = nullptr;
        {
            VYRItemTryLocker locker(dst, true, 20000);
            auto *existing = qobject_cast<VYRItemContainer *>(dst->childByName(name));
            sub = existing && !isWithin(existing, top) ? existing : dst->addFolder_imp(name);
        }
        QList<VYRItem *> children;
        {
            auto *source = static_cast<VYRItemContainer *>(item);
            VYRItemTryLocker locker(source, false, 20000);
            if (source->ensureLoaded() != 0) {
                VYR_ERROR << "cannot read the folder" << source->getFullPath_imp();
                *ok = false;
                return;
            }
            children = source->getChildren();
        }
        for (VYRItem *child : qAsConst(children))
            copyInto(child, sub, top, ok);
        return;
    }
    if (item->getType() != VYRItemType::File || !dst->canAddFile())
        return;

    // The new item gets a free name until its content is complete; only then
    // does it replace an existing file of the name.
    VYRFile *copy = nullptr;
    VYRItem *replaced = nullptr;
    QString finalName;
    {
        VYRItemTryLocker locker(dst, true, 20000);
        VYRItem *existing = dst->childByName(name);
        if (existing && existing->getType() == VYRItemType::File && !isWithin(existing, top))
            replaced = existing;
        const QString freeName = existing ? dst->uniqueName(name) : name;
        finalName = replaced ? name : freeName;
        copy = dst->addEmptyFile_imp();
        copy->setName_imp(freeName);
        // left out of the index until its data is complete: a save in
        // between would list it without its data
        copy->setIncomplete(true);
    }
    bool copied = false;
    {
        VYRItemTryLocker writeLock(copy, true, -1);
        VYRItemTryLocker readLock(item, false, 20000);
        auto *source = static_cast<VYRFile *>(item);
        copied = copyDataFile(source->vault(), copy->vault(), source->getFullPhysicalFileName_imp(),
                              copy->getFullPhysicalFileName_imp(), dst->getVaultPath_imp() + QLatin1Char('/') + finalName);
    }
    VYRItemTryLocker locker(dst, true, 20000);
    if (!copied) {
        dst->deleteChildItem(copy);
        *ok = false;
        return;
    }
    if (replaced && dst->getChildren().contains(replaced))
        dst->removeItem_imp(replaced->getName());
    copy->setName_imp(finalName);
    copy->setSize(item->getSize_imp());
    copy->setSizeOnDisk(item->getSizeOnDisk_imp());
    copy->setDateCreated(item->getDateCreated());
    copy->setDateModified(QDateTime::currentDateTime());
    copy->setIncomplete(false);
    dst->setModified_imp();
    dst->markSizeStale();
}

// Write locks on all the items at once. A try that finds one of them taken
// lets the others go before it waits again: held while waiting, a vault's
// lock would stop every other locker below it meanwhile.
class AllWriteLocked
{
public:
    struct Entry
    {
        VYRItem *item;
        bool withChildren;
    };
    AllWriteLocked(const QList<Entry> &entries, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            try {
                for (const Entry &e : entries)
                    m_lockers.emplace_back(new VYRItemTryLocker(e.item, true, 0, e.withChildren));
                return;
            } catch (const VYRException &e) {
                m_lockers.clear();
                if (e.code() != VYRException::ItemLocked || clock.elapsed() >= timeoutMs)
                    throw;
            }
        }
    }

private:
    std::vector<std::unique_ptr<VYRItemTryLocker>> m_lockers;
};

// Every file and container of a subtree, loading what is not loaded; false
// when an index below cannot be read.
bool collectSubtree(VYRItem *item, QList<VYRFile *> *files, QList<VYRItemContainer *> *containers)
{
    if (item->getType() == VYRItemType::File) {
        files->append(static_cast<VYRFile *>(item));
        return true;
    }
    auto *c = qobject_cast<VYRItemContainer *>(item);
    if (!c || c->ensureLoaded() != 0)
        return false;
    containers->append(c);
    const QList<VYRItem *> children = c->getChildren();
    for (VYRItem *child : children) {
        if (!collectSubtree(child, files, containers))
            return false;
    }
    return true;
}

} // namespace

VYRFileSystem *VYRFileSystem::instance()
{
    static VYRFileSystem *root = new VYRFileSystem;
    return root;
}

VYRFileSystem::VYRFileSystem()
    : VYRItemContainer(QStringLiteral("Vaults"), nullptr)
{
    registerMetaTypes();
    setLoaded(true);
    m_modified.store(false);
}

VYRFileSystem::~VYRFileSystem()
{
    clearChildren_imp();
    clearVaultList();
}

void VYRFileSystem::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<VaultInfo>("VaultInfo");
        qRegisterMetaTypeStreamOperators<VaultInfo>("VaultInfo");
        qRegisterMetaType<VaultInfoList>("VYRFileSystemEntryList");
        qRegisterMetaTypeStreamOperators<VaultInfoList>("VYRFileSystemEntryList");
        return true;
    }();
    Q_UNUSED(registered)
}

void VYRFileSystem::clearVaultList()
{
    qDeleteAll(m_vaultList);
    m_vaultList.clear();
}

VYRFolder *VYRFileSystem::addFolder(const QString &)
{
    throw VYRException(QStringLiteral("Not allow to add folder in FileSystem root."));
}

VYRFile *VYRFileSystem::addEmptyFile()
{
    throw VYRException(QStringLiteral("Not allow to add file in FileSystem root."));
}

VYRFile *VYRFileSystem::addFile(const QString &)
{
    throw VYRException(QStringLiteral("Not allow to add file in FileSystem root."));
}

QString VYRFileSystem::uniqueName(const QString &name)
{
    return uniqueChildName(name, Qt::CaseSensitive);
}

void VYRFileSystem::renameItem(const QString &oldName, const QString &newName)
{
    // "index.dat" holds the name: one its loader refuses would lock the vault out
    requireStorableName(newName);
    VYRVault *vault = nullptr;
    {
        VYRItemTryLocker locker(this, true, 20000);
        VYRItem *child = childByName(oldName);
        if (!child)
            throw VYRException(trMain("Invalid current item name."));
        // Two vaults of one name would make paths and list entries ambiguous.
        VYRItem *other = childByName(newName);
        if (other && other != child)
            throw VYRException(trMain("Duplicate item name."));
        {
            VYRItemTryLocker childLocker(child, true, 20000);
            child->setName_imp(newName);
        }
        vault = qobject_cast<VYRVault *>(child);
    }
    // "index.dat" holds the name too; a load would otherwise bring back the old one.
    if (vault && vault->isLoaded())
        vault->setSaveNeeded();
}

bool VYRFileSystem::removeItem(const QString &name)
{
    {
        VYRItemTryLocker locker(this, true, 20000);
        if (auto *vault = qobject_cast<VYRVault *>(childByName(name))) {
            // an absent vault has no folder: nothing of the working folder goes
            if (!vault->getPhysicalPath_imp().isEmpty())
                FileUtils::removeFile(vault->getIndexFileName(), false);
        }
    }
    return VYRItemContainer::removeItem(name);
}

// ---------------------------------------------------------------- the list file

int VYRFileSystem::readVaultFile(const QString &file, VYRKey *key)
{
    VYRCryptoFile device(file);
    int cipherId = 2;
    quint32 tag = 0;
    const int r = device.open(QIODevice::ReadOnly, &cipherId, key, &tag, QString());
    if (r != VYRCryptoFile::Opened) {
        VYR_ERROR << "Error reading vaultlist" << file << "returned" << r << device.errorString();
        return r;
    }
    QDataStream in(&device);
    quint32 count = 0;
    in >> count;
    QList<VaultInfo *> list;
    const qint64 room = qMax<qint64>(0, device.size() - device.pos()) / MinRecordSize;
    list.reserve(int(qMin<qint64>(count, room)));
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        auto *info = new VaultInfo;
        in >> *info;
        if (in.status() != QDataStream::Ok) {
            delete info;
            break;
        }
        list.append(info);
    }
    device.close();
    if (in.status() != QDataStream::Ok) {
        // The list in memory stays: written back, an emptied list would lose
        // every vault of the file.
        VYR_ERROR << "Error reading vaultlist" << file << "the content is damaged, status" << int(in.status());
        qDeleteAll(list);
        return Damaged;
    }
    clearVaultList();
    m_vaultList = list;
    return ReadOk;
}

void VYRFileSystem::forgetVaultKeys()
{
    for (VaultInfo *info : qAsConst(m_vaultList)) {
        info->key = VYRKey::fromHex(QString());
        info->keyForgotten = true;
    }
}

bool VYRFileSystem::keysForgotten() const
{
    for (const VaultInfo *info : m_vaultList)
        if (info->keyForgotten)
            return true;
    return false;
}

int VYRFileSystem::saveToFile(const QString &file, VYRKey *key, QString *error)
{
    if (keysForgotten()) {
        // written now, the list would lose every key
        VYR_ERROR << "can not write vault list: its keys are not in memory";
        if (error)
            *error = QStringLiteral("the vault keys are not in memory");
        return 1;
    }
    return saveToFile(file, m_vaultList, key, error);
}

int VYRFileSystem::saveToFile(const QString &file, const QList<VaultInfo *> &list, VYRKey *key, QString *error)
{
    auto failed = [error](const QString &why) {
        VYR_ERROR << "can not write vault list" << why;
        if (error)
            *error = why;
        return 1;
    };
    QList<VaultInfo *> entries = list;
    entries.removeAll(nullptr);
    const QString tmp = AtomicFile::temporaryPathFor(file);
    VYRCryptoFile device(tmp);
    const int r = device.open(QIODevice::WriteOnly | QIODevice::Truncate, 2, key, 1, QString());
    if (r != VYRCryptoFile::Opened) {
        const QString why = device.errorString();
        QFile::remove(tmp);
        return failed(why);
    }
    QDataStream out(&device);
    out << quint32(entries.size());
    for (const VaultInfo *info : qAsConst(entries))
        out << *info;
    bool ok = out.status() == QDataStream::Ok && AtomicFile::sync(device);
    const QString why = device.errorString();
    device.close();
    ok = ok && device.error() == QFileDevice::NoError;
    if (!ok) {
        QFile::remove(tmp);
        return failed(why);
    }
    QString commitError;
    if (!AtomicFile::commit(tmp, file, &commitError))
        return failed(commitError);
    return 0;
}

QString VYRFileSystem::vaultFolder(const VaultInfo &info)
{
    QString root;
    if (VYRVaultType::isFlashDrive(info.type)) {
        root = VYRStickManager::getPathBySerialNo(info.locationKey);
        if (root.isEmpty())
            return QString();
    }
    // Never a path relative to the working folder.
    const QString folder = root + info.path;
    return QDir::isAbsolutePath(folder) ? folder : QString();
}

int VYRFileSystem::loadFromFile(const QString &file, VYRKey key)
{
    const int r = readVaultFile(file, &key);
    if (r != ReadOk)
        return r;
    for (const VaultInfo *info : qAsConst(m_vaultList)) {
        const QString folder = vaultFolder(*info);
        if (folder.isEmpty())
            VYR_WARNING << "vault" << info->name << "is absent";
        // Read again after a lock: the vault objects are still there.
        VYRVault *vault = nullptr;
        {
            VYRItemTryLocker locker(this, false, 20000);
            for (VYRItem *c : qAsConst(m_children)) {
                auto *v = qobject_cast<VYRVault *>(c);
                if (v && v->getId() == info->id && v->getName().compare(info->name, Qt::CaseInsensitive) == 0) {
                    vault = v;
                    break;
                }
            }
        }
        if (vault) {
            if (vault->getPhysicalPath_imp() != folder)
                vault->setPhysicalPath(folder);
            if (!vault->hasKey())
                vault->setKey(info->key);
        } else {
            vault = addVault(info->name, folder, info->cipherId, info->key);
            vault->setId(info->id);
        }
        vault->setVaultType(info->type);
    }
    return ReadOk;
}

int VYRFileSystem::vaultTypeForPath(const QString &path)
{
    if (path.isEmpty())
        return VYRVaultType::Undefined;
    if (VYRStickManager::isOnFlashDrive(path))
        return VYRVaultType::FlashDrive;
    if (VYRStickManager::isLocalDiskPath(path))
        return VYRVaultType::LocalDisk;
    if (VYRStickManager::isNetworkDrive(path))
        return VYRVaultType::NetworkDrive;
    return VYRVaultType::Undefined;
}

int VYRFileSystem::addVaultItem(VYRVault *vault)
{
    auto *info = new VaultInfo;
    info->name = vault->getName();
    info->id = vault->getId();
    info->key = vault->key();
    info->cipherId = vault->getCipherId();
    const QString folder = vault->getPhysicalPath();
    info->type = vaultTypeForPath(folder);
    vault->setVaultType(info->type);
    switch (info->type) {
    case VYRVaultType::LocalDisk:
        info->locationKey = Utils::getHostName();
        info->path = folder;
        break;
    case VYRVaultType::NetworkDrive:
        info->path = folder;
        break;
    case VYRVaultType::FlashDriveOld:
    case VYRVaultType::FlashDrive: {
        info->locationKey = VYRStickManager::getSerialByPath(folder);
        const QString root = VYRStickManager::getDriveRoot(folder);
        // The drive map compares resolved paths; so does the cut.
        QString resolved = QFileInfo(folder).canonicalFilePath();
        if (resolved.isEmpty())
            resolved = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        resolved += QLatin1Char('/');
        if (resolved.startsWith(root)) {
            info->path = resolved.mid(root.size());
            if (info->path.endsWith(QLatin1Char('/')))
                info->path.chop(1);
        } else {
            VYR_ERROR << "vault folder" << folder << "does not lie below its drive root" << root;
            info->path = folder.mid(root.size());
        }
        break;
    }
    default:
        VYR_ERROR << "undefined vault type";
        break;
    }
    m_vaultList.append(info);
    return 0;
}

int VYRFileSystem::addNewVault(VYRVault *vault)
{
    addVaultItem(vault);
    if (vault->saveVaultVersion()) {
        VYR_ERROR << "error saving vault version file";
        // not listed: the folder holds no vault
        delete m_vaultList.takeLast();
        return 1;
    }
    return 0;
}

void VYRFileSystem::removeVaultItem(const QString &name)
{
    for (int i = 0; i < m_vaultList.size(); ++i) {
        if (m_vaultList.at(i)->name == name) {
            delete m_vaultList.takeAt(i);
            return;
        }
    }
    VYR_ERROR << "failed to remove" << name;
}

void VYRFileSystem::renameVaultItem(const QString &oldName, const QString &newName)
{
    for (int i = 0; i < m_vaultList.size(); ++i) {
        if (m_vaultList.at(i)->name == oldName) {
            VaultInfo *info = m_vaultList.takeAt(i);
            info->name = newName;
            m_vaultList.append(info);
            return;
        }
    }
    VYR_ERROR << "failed to rename" << oldName << "to" << newName;
}

int VYRFileSystem::getVaultInfo(const QString &versionFile, QUuid *id, QString *name, int *cipherId)
{
    // Never a blocking open: a FIFO in its place would hang the caller; a
    // link in its place is refused.
    QFile file;
    QString why;
    if (!PlatformFiles::openRegularFile(file, versionFile, &why, QIODevice::NotOpen, PlatformFiles::NoFollow)) {
        VYR_ERROR << "Cannot read version file" << versionFile << "error" << why;
        return 1;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_7);
    qint32 version = 0, vaultType = 0, cipher = 0;
    QUuid vaultId;
    QString vaultName;
    in >> version >> vaultId >> vaultType >> cipher >> vaultName;
    if (in.status() != QDataStream::Ok) {
        VYR_ERROR << "Cannot read version file" << versionFile << "error" << "the file is damaged";
        return 1;
    }
    if (id)
        *id = vaultId;
    if (name)
        *name = vaultName;
    if (cipherId)
        *cipherId = cipher;
    return 0;
}

// ---------------------------------------------------------------- items by path

VYRItem *VYRFileSystem::getItemByPath(const QString &path)
{
    // Tree paths: a leading "Vaults" is the root itself unless a vault bears that name.
    const QStringList names = path.isEmpty() ? QStringList() : path.split(QLatin1Char('/'));
    return VYRPathWalk(VYRPathWalk::Container, VYRPathWalk::AnyItem)
        .skippingFirst(QStringLiteral("Vaults"))
        .read(this, names);
}

bool VYRFileSystem::itemExists(const QString &path)
{
    return instance()->getItemByPath(path) != nullptr;
}

bool VYRFileSystem::isFile(VYRItem *item)
{
    return item && item->getType() == VYRItemType::File;
}

bool VYRFileSystem::copyItem(const QString &sourcePath, const QString &targetContainerPath)
{
    if (sourcePath == targetContainerPath)
        return false;
    try {
        VYRItem *source = getItemByPath(sourcePath);
        VYRItem *targetItem = getItemByPath(targetContainerPath);
        auto *target = qobject_cast<VYRItemContainer *>(targetItem);
        if (!source || !target)
            return false;
        if (isWithin(target, source)) {
            VYR_ERROR << "cannot copy" << sourcePath << "into itself";
            return false;
        }
        const int type = source->getType();
        if (!((type == VYRItemType::Folder && target->canAddFolder())
              || (type == VYRItemType::File && target->canAddFile()))) {
            VYR_ERROR << "cannot copy" << sourcePath << "to" << targetContainerPath;
            return false;
        }
        bool ok = true;
        copyInto(source, target, source, &ok);
        if (VYRVault *v = target->vault())
            v->setSaveNeeded();
        return ok;
    } catch (const VYRException &e) {
        VYR_ERROR << "Exception " << e.message();
        return false;
    }
}

bool VYRFileSystem::moveItem(const QString &sourcePath, const QString &targetContainerPath)
{
    try {
        VYRItem *source = getItemByPath(sourcePath);
        auto *target = qobject_cast<VYRItemContainer *>(getItemByPath(targetContainerPath));
        if (!source || !target)
            return false;
        return moveItem(source, target);
    } catch (const VYRException &e) {
        VYR_ERROR << "Exception " << e.message();
        return false;
    }
}

bool VYRFileSystem::moveItem(VYRItem *source, VYRItemContainer *target)
{
    QStringList newData;
    try {
        if (!source || !target)
            return false;
        const QString sourcePath = source->getFullPath();
        // A vault below a folder would be a record no index reader takes.
        const int type = source->getType();
        if (type != VYRItemType::File && type != VYRItemType::Folder) {
            VYR_ERROR << "only files and folders can be moved" << sourcePath;
            return false;
        }
        if (isWithin(target, source)) {
            VYR_ERROR << "cannot move" << sourcePath << "into itself";
            return false;
        }
        if ((type == VYRItemType::Folder && !target->canAddFolder())
            || (type == VYRItemType::File && !target->canAddFile()))
            return false;
        VYRItemContainer *oldParent = source->getParent();
        if (!oldParent)
            return false;
        if (oldParent == target)
            return true; // already there
        VYRVault *from = source->vault();
        VYRVault *to = target->vault();
        if (!from || !to)
            return false;
        if (type == VYRItemType::Folder) {
            VYRItemTryLocker locker(target, false, 20000);
            VYRItem *existing = target->childByName(source->getName());
            if (existing && isWithin(source, existing)) {
                VYR_ERROR << "cannot move" << sourcePath << "over one of its own folders";
                return false;
            }
        }

        // Into another vault folder: the data files go first, so that a
        // failure leaves everything where it was.
        const bool otherFolder = from != to
            && QDir::cleanPath(from->getPhysicalPath()) != QDir::cleanPath(to->getPhysicalPath());
        QList<VYRFile *> files;
        QList<VYRItemContainer *> containers;
        QStringList oldData, oldIndexes;
        if (otherFolder) {
            if (to->getPhysicalPath().isEmpty())
                return false;
            {
                VYRItemTryLocker locker(source, false, 20000);
                if (!collectSubtree(source, &files, &containers)) {
                    VYR_ERROR << "cannot read" << sourcePath;
                    return false;
                }
            }
            const QString base = oldParent->getVaultPath_imp();
            for (VYRItemContainer *c : qAsConst(containers))
                oldIndexes.append(c->getIndexFilePhysicalName(false));
            for (VYRFile *f : qAsConst(files)) {
                VYRItemTryLocker locker(f, false, 20000);
                const QString hex = FileUtils::uuidToHex(f->getId());
                const QString oldPath = f->getFullPhysicalFileName_imp();
                const QString newPath = QDir::toNativeSeparators(to->getPhysicalPath() + QLatin1Char('/') + hex.left(2)
                                                                 + QLatin1Char('/') + hex);
                const QString header = target->getVaultPath_imp() + f->getVaultPath_imp().mid(base.size());
                if (!copyDataFile(from, to, oldPath, newPath, header)) {
                    FileUtils::removeList(newData, false);
                    return false;
                }
                newData.append(newPath);
                oldData.append(oldPath);
            }
        }

        {
            // A save walks its vault's folders one after the other under the
            // vault's read lock. Half of a move in between would put the item
            // in both folders or in neither in that save, and on the disk
            // until the next one: the move waits for the save instead.
            // Nothing below the item may be in use; its siblings may (testing
            // all of them for every item made a move of thousands crawl).
            QList<AllWriteLocked::Entry> locks{{from, false}, {oldParent, false}, {source, true}, {target, false}};
            if (to != from)
                locks.prepend({to, false});
            AllWriteLocked all(locks, 20000);
            oldParent->removeChild_imp(source);
            try {
                VYRItemTryLocker locker(target, true, 20000);
                if (VYRItem *existing = target->childByName(source->getName())) {
                    if (existing->getType() == type)
                        target->removeItem_imp(existing->getName());
                    else
                        source->setName_imp(target->uniqueName(source->getName()));
                }
                target->addChild(source);
            } catch (...) {
                oldParent->addChild(source);
                throw;
            }
            newData.clear(); // the moved items' own files from here on
            source->setDateModified(QDateTime::currentDateTime());
        }

        if (!otherFolder) {
            to->setSaveNeeded();
            if (from != to)
                from->setSaveNeeded();
            return true;
        }
        // The folders' indexes are written anew into the other vault; the old
        // files go only once both vaults list the items where they are now.
        for (VYRItemContainer *c : qAsConst(containers)) {
            from->forgetIndex(c);
            c->setModified_imp();
        }
        if (to->save() == 0 && from->save() == 0) {
            FileUtils::removeListDelayed(oldData, false);
            FileUtils::removeListDelayed(oldIndexes, false);
        } else {
            VYR_ERROR << "the vaults could not be saved after moving" << sourcePath << "; the old data files stay";
        }
        return true;
    } catch (const VYRException &e) {
        VYR_ERROR << "Exception " << e.message();
        FileUtils::removeList(newData, false);
        return false;
    }
}
