#include "vyrcryptothread.h"
#include "vyrcryptothread_p.h"

#include "fileutils.h"
#include "vaulttasks.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrpathwalk.h"
#include "vyrvault.h"
#include "platformfiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <memory>

// The job's item side: the target's vault and container found, the item
// added and taken out again on a failure, the item extracted.

namespace {
// The largest file a FAT32 volume holds, header included.
const qint64 Fat32Limit = 0xFFFFFFFFLL;

// What a new data file takes on the disk: whole blocks, and its inode and name.
qint64 diskUse(qint64 bytes)
{
    return (bytes + 4095) / 4096 * 4096 + 4096;
}

// No "." or ".." part, whichever separator: such a part would let a name
// taken from an index reach outside the folder chosen for extraction.
bool isContainedPath(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return !parts.isEmpty() && FileUtils::isValidFileName(parts.last());
}

QDateTime fromMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms);
}

// A new data file, or the temporary file beside an existing one; its
// folder (one of 256 per vault) is made when missing, but never the vault
// folder itself: a vault folder that is missing has gone with its drive.
int createDataFile(const QString &path, QString *error)
{
    int fd = PlatformFiles::createNewFile(path);
    if (fd < 0 && PlatformFiles::lastError() == ENOENT) {
        // The folder's own failure is the reason, not the missing name in it.
        const QString folder = FileUtils::getDirPath(path);
        if (!PlatformFiles::makeFolder(folder, error, true)) {
            *error += QStringLiteral(" (") + folder + QLatin1Char(')');
            return -1;
        }
        fd = PlatformFiles::createNewFile(path);
    }
    if (fd < 0 && PlatformFiles::lastError() == EEXIST) {
        fd = PlatformFiles::openRegularForWrite(path, error); // a stray file of a new id
        PlatformFiles::makeOwnerOnly(fd);
        return fd;
    }
    if (fd < 0)
        *error = PlatformFiles::lastErrorText();
    return fd;
}
} // namespace

VYRItem *VYRCryptoThread::itemAtPath(const QString &path)
{
    return VYRFileSystem::instance()->getItemByPath(path);
}

VYRVault *VYRCryptoThread::vaultOfPath(const QString &path)
{
    // The root's list alone: the walk on to the item would load the vault.
    VYRFileSystem *root = VYRFileSystem::instance();
    const QStringList names = path.split(QLatin1Char('/'));
    const VYRPathWalk walk = VYRPathWalk(VYRPathWalk::Container, VYRPathWalk::Container)
                                 .skippingFirst(QStringLiteral("Vaults"));
    VYRItem *first = walk.read(root, names.mid(0, 1));
    // the root's own name passed over: the vault is the next one
    if (first == root && names.size() > 1)
        first = walk.read(root, names.mid(0, 2));
    return qobject_cast<VYRVault *>(first);
}

std::unique_ptr<VaultTasks::Work> VYRCryptoThread::beginTreeWork(const QString &path)
{
    VaultTasks::Options options;
    // a stop cuts the file short; the wait for its end is the stop's own
    options.onStop = [this] { cancel = true; };
    VYRVault *vault = vaultOfPath(path);
    auto work = std::make_unique<VaultTasks::Work>(vault, options);
    if (!vault || !work->accepted())
        return nullptr;
    return work;
}

int VYRCryptoThread::refusedTreeWork(const QString &path, int missing)
{
    if (vaultOfPath(path)) {
        VYR_ERROR << "no work on the vault of" << path << "while it is not loaded";
        return VYRException::Cancelled;
    }
    // no vault's tree: nothing there to stop or to load
    VYRItem *item = itemAtPath(path);
    if (!item || item->getType() == VYRItemType::FileSystem)
        return missing;
    VYR_ERROR << "no vault holds" << path;
    return VYRException::VaultNotFound;
}

int VYRCryptoThread::runEncrypt()
{
    const QString source = m_file.entry.path;
    PlatformFiles::Status status;
    QString why;
    // One open and one statx give existence, type, size and both dates.
    const int inFd = PlatformFiles::openRegularForRead(source, &status, &why, PlatformFiles::LeaveNonBlocking);
    if (inFd < 0 && PlatformFiles::lastError() == ENOENT)
        return VYRException::FileNotFound;
    Descriptor in(inFd);
    const bool readable = inFd >= 0;
    const QDateTime modified = fromMs(status.modifiedMs);
    const QDateTime created = status.bornMs >= 0 ? fromMs(status.bornMs) : modified;

    const QString name = FileUtils::getFileName(QDir::fromNativeSeparators(source));
    // The vault found stays while the work on its tree is registered.
    const VYRItemContainer::WalkGuard walking;
    const std::unique_ptr<VaultTasks::Work> work = beginTreeWork(m_file.targetContainerPath);
    if (!work)
        return refusedTreeWork(m_file.targetContainerPath, VYRException::DestinationMissing);
    VYRItemContainer *container = nullptr;
    std::unique_ptr<VYRItemTryLocker> containerLock;
    VYRItem *item = nullptr;
    if (const int r = findTarget(name, container, containerLock, item))
        return r;
    VYRVault *vault = nullptr;
    if (const int r = takeVault(container, vault))
        return r;

    // The file as it is now counts, should it have grown since it was listed.
    const qint64 size = qMax(m_file.entry.size, status.size);
    if (const int r = checkRoom(vault, size))
        return r;

    // Reported where the enciphering would have failed on it, before the
    // container gets an item that would only be taken out again.
    if (!readable) {
        emit VYRFileAccessDeny(tr_(QT_TRANSLATE_NOOP("VYRCryptoThread", "Cannot open file for read %1\nError: %2")).arg(source, why));
        return VYRException::CannotEncrypt;
    }

    bool isNew = false;
    VYRFile *file = addTarget(container, item, name, created, modified, isNew);
    if (!file)
        return VYRException::InvalidPointer;
    const QString target = file->getFullPhysicalFileName_imp();
    const QString headerName = file->getVaultPath_imp();
    auto itemLock = std::make_unique<VYRItemTryLocker>(file, true, -1);
    containerLock.reset();

    // A replacement's data is written as replacementDataPath() says.
    QUuid newId;
    const QString writePath = isNew ? target : file->replacementDataPath(&newId);
    bool opened = false;
    int r = writeData(source, in, size, writePath, target, headerName, opened);
    bool replaced = false;
    if (r == 0 && !cancel && !isNew) {
        try {
            file->takeReplacement(writePath, newId, m_plainBytes, m_plainBytes + HeaderSize, created, modified);
            replaced = true;
        } catch (const VYRException &e) {
            VYR_ERROR << "cannot replace the data of" << headerName << e.message();
            r = VYRException::CannotEncrypt;
        }
    }
    // A cancel that comes once the item has its new data is too late.
    if (!replaced && (r != 0 || cancel))
        return dropAdd(file, itemLock, isNew, opened ? writePath : QString(), r);
    completeAdd(file, isNew, target, created, modified);
    return 0;
}

int VYRCryptoThread::findTarget(const QString &name, VYRItemContainer *&container,
                                std::unique_ptr<VYRItemTryLocker> &containerLock, VYRItem *&item)
{
    container = qobject_cast<VYRItemContainer *>(itemAtPath(m_file.targetContainerPath));
    if (!container || container->getType() == VYRItemType::FileSystem) {
        VYR_ERROR << "no container at" << m_file.targetContainerPath;
        return VYRException::DestinationMissing;
    }
    containerLock = std::make_unique<VYRItemTryLocker>(container, true, lockWaitMs);

    item = container->childByName(name);
    if (item) {
        if (!m_file.overwrite)
            return VYRException::FileExists;
        replacing = true;
    }
    return 0;
}

int VYRCryptoThread::takeVault(VYRItemContainer *container, VYRVault *&vault)
{
    if (container->getVault(&vault) != 0) {
        VYR_ERROR << "getVault failed";
        return VYRException::VaultNotFound;
    }
    key = vault->key();
    cipherId = vault->getCipherId();
    m_volumePath = vault->getPhysicalPath_imp();
    m_volumeDevice = vault->volumeDevice();
    if (volumeGoneBefore()) {
        VYR_ERROR << "the volume of the vault" << m_volumePath << "is gone";
        return VYRException::VolumeGone;
    }
    return 0;
}

int VYRCryptoThread::checkRoom(VYRVault *vault, qint64 size)
{
    qint64 free = 0;
    if (!freeRoom(vault->getPhysicalPath_imp(), size + HeaderSize, free))
        return VYRException::CannotEncrypt;
    // A replaced item keeps its data file until the new one is complete, so
    // the whole new file must fit beside it.
    if (size + HeaderSize > free)
        return VYRException::DiskFull;
    if (largeFileFlag(vault) == 0 && size + HeaderSize > Fat32Limit)
        return VYRException::CannotEncrypt;
    return 0;
}

VYRFile *VYRCryptoThread::addTarget(VYRItemContainer *container, VYRItem *item, const QString &name,
                                    const QDateTime &created, const QDateTime &modified, bool &isNew)
{
    if (!item && container->canAddFile()) {
        item = container->addFile_imp(name, created, modified);
        item->setIncomplete(true);
        isNew = true;
    }
    if (!item || item->getType() != VYRItemType::File)
        return nullptr;
    return static_cast<VYRFile *>(item);
}

int VYRCryptoThread::writeData(const QString &source, Descriptor &in, qint64 size, const QString &writePath,
                               const QString &target, const QString &headerName, bool &opened)
{
    QString why;
    int r = 0;
    const int outFd = createDataFile(writePath, &why);
    opened = outFd >= 0;
    Descriptor out(outFd);
    quint64 createdOn = 0;
    if (outFd >= 0 && m_volumeDevice != 0
        && (!PlatformFiles::deviceOfFile(outFd, &createdOn) || createdOn != m_volumeDevice)) {
        // made under a folder of another volume: the drive went between the check and the open
        VYR_ERROR << "the volume of the vault" << m_volumePath << "is gone";
        r = VYRException::VolumeGone;
    } else if (outFd < 0 && volumeGone()) {
        r = VYRException::VolumeGone;
    } else if (outFd < 0) {
        emit VYRCryptToError(tr_(QT_TRANSLATE_NOOP("VYRCryptoThread", "Cannot open file for write %1\nError: %2")).arg(target, why));
        r = VYRException::WriteError;
    } else {
        r = encryptTo(source, in, size, writePath, target, headerName, out);
    }
    // Complete only while the volume is still the vault's: the drive may
    // have gone with the last pieces in its cache.
    if (r == 0 && volumeGone())
        r = VYRException::VolumeGone;
    return r;
}

int VYRCryptoThread::dropAdd(VYRFile *file, std::unique_ptr<VYRItemTryLocker> &itemLock, bool isNew,
                             const QString &written, int r)
{
    if (!written.isEmpty())
        QFile::remove(written);
    const int code = cancel ? int(VYRException::Cancelled)
                            : (r == VYRException::DiskFull || r == VYRException::WriteError
                                           || r == VYRException::VolumeGone
                                   ? r
                                   : int(VYRException::CannotEncrypt));
    if (isNew) {
        // Out of the container before the item lock goes, then deleted.
        VYRItemContainer *parent = file->getParent();
        VYRItemTryLocker parentLock(parent, true, lockWaitMs);
        itemLock.reset();
        parent->deleteChildItem(file);
    }
    return code;
}

void VYRCryptoThread::completeAdd(VYRFile *file, bool isNew, const QString &target, const QDateTime &created,
                                  const QDateTime &modified)
{
    // A new data file went without an fsync; the vault flushes it before an
    // index that lists it is committed.
    if (isNew) {
        if (VYRVault *v = file->vault())
            v->noteNewData(target);
    }
    m_figureUsed += diskUse(m_plainBytes + HeaderSize);
    if (!isNew)
        return;
    file->setSize(m_plainBytes);
    file->setSizeOnDisk(m_plainBytes + HeaderSize);
    file->takeSourceDates(created, modified);
    file->setIncomplete(false);
    if (VYRItemContainer *parent = file->getParent()) {
        parent->setModified_imp();
        parent->markSizeStale();
    }
}

int VYRCryptoThread::runDecrypt()
{
    // The open folders of the tree stay for the next file of the job.
    const QString root = QDir::cleanPath(m_file.targetFolder.isEmpty() ? FileUtils::getDirPath(m_file.entry.path) : m_file.targetFolder);
    if (m_tree.root() != root)
        m_tree.setRoot(root);
    QString relative;
    if (!m_tree.relativeOf(m_file.entry.path, &relative)) {
        VYR_ERROR << "refused extraction to" << m_file.entry.path << "outside" << root;
        return VYRException::InvalidFileName;
    }
    if (m_file.entry.isDir)
        return openTargetFolder(relative, true, m_file.entry.path);
    const VYRItemContainer::WalkGuard walking;
    const std::unique_ptr<VaultTasks::Work> work = beginTreeWork(m_file.entry.relativePath);
    if (!work)
        return refusedTreeWork(m_file.entry.relativePath, VYRException::InvalidPointer);
    VYRItem *item = itemAtPath(m_file.entry.relativePath);
    if (!item || item->getType() != VYRItemType::File)
        return VYRException::InvalidPointer;
    auto *file = static_cast<VYRFile *>(item);
    VYRItemTryLocker locker(file, false, lockWaitMs);
    VYRVault *vault = nullptr;
    if (file->getVault(&vault) != 0) {
        VYR_ERROR << "getVault failed";
        return VYRException::VaultNotFound;
    }
    if (!FileUtils::isValidFileName(file->getName()) || !isContainedPath(m_file.entry.path)) {
        VYR_ERROR << "refused extraction of" << file->getName() << "to" << m_file.entry.path;
        return VYRException::InvalidFileName;
    }
    key = vault->key();
    cipherId = vault->getCipherId();
    // set on the open target before it is closed; an old file kept after a
    // failure keeps its own times
    m_targetCreated = file->getDateCreated();
    m_targetModified = file->getDateModified();
    m_expectedPlainBytes = file->getSize();
    m_expectedName = file->getVaultPath_imp();
    const int r = decrypt(file->getFullPhysicalFileName_imp(), m_file.entry.path);
    m_expectedPlainBytes = -1;
    m_expectedName.clear();
    m_targetCreated = m_targetModified = QDateTime();
    // A data file cut short extracts what it holds, and says so.
    if (r == 0 && m_plainBytes < file->getSize()) {
        VYR_ERROR << "data file of" << file->getName() << "is short:" << m_plainBytes << "of" << file->getSize();
        emit VYRFileAccessDeny(tr_(QT_TRANSLATE_NOOP("VYRCryptoThread", "The data file of %1 is damaged: it holds %2 of its %3 bytes."))
                                   .arg(file->getName())
                                   .arg(m_plainBytes)
                                   .arg(file->getSize()));
        return VYRException::ReadError;
    }
    return r;
}
