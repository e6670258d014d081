#include "vyrcryptothread.h"
#include "vyrcryptothread_piecewriter.h"

#include "atomicfile.h"
#include "fileutils.h"
#include "utils.h"
#include "vaulttasks.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrpathwalk.h"
#include "vyrvault.h"
#include "platformfiles.h"
#include "windowsutils.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <unistd.h>

namespace {
const qint64 HeaderSize = 512;
// The largest file a FAT32 volume holds, header included.
const qint64 Fat32Limit = 0xFFFFFFFFLL;

// The free room a job may take from its last figure, less what it wrote
// since, before it asks the volume again: never for longer than a moment, and
// never down to the last few megabytes.
const qint64 FigureMs = 1000;
const qint64 FigureReserve = 64LL << 20;

// What a new data file takes on the disk: whole blocks, and its inode and name.
qint64 diskUse(qint64 bytes)
{
    return (bytes + 4095) / 4096 * 4096 + 4096;
}

QString tr_(const char *text)
{
    return QCoreApplication::translate("VYRCryptoThread", text);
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
} // namespace

bool VYRCryptoThread::FreeDiskQuery::operator()(const QString &path, qint64 &bytes) const
{
    // statvfs of the vault folder, which exists, without the walk to its volume root
    return PlatformFiles::diskSpace(path, &bytes, nullptr) || Utils::getFreeDisk(path, bytes);
}

VYRCryptoThread::VYRCryptoThread()
{
    writeBlock = [](int fd, const char *data, qint64 size) { return PlatformFiles::writeAll(fd, data, size); };
    freeDisk = FreeDiskQuery();
    volumeDevice = [](const QString &path, quint64 *device) { return PlatformFiles::deviceOf(path, device); };
    largeFileFlag = [](VYRVault *v) { return v->getFileSystemType(); };
    connect(this, &VYRCryptoThread::fileFinished, this, &VYRCryptoThread::onFileFinished, Qt::QueuedConnection);
}

VYRCryptoThread::~VYRCryptoThread()
{
    cancel = true;
    if (endJob() != 0)
        VYR_ERROR << "the extracted files of a job could not be flushed";
}

void VYRCryptoThread::startFile()
{
    QMutexLocker lock(&m_mutex);
    cancel = false;
    result = 0;
    m_pending = true;
    m_busy = true;
    m_jobThread = true;
    ++m_started;
    if (isRunning())
        m_wake.wakeAll();
    else
        start(QThread::InheritPriority);
}

int VYRCryptoThread::waitForFile()
{
    // What the file emitted is posted before it counts as finished, its
    // fileFinished last, so delivering the posted events delivers it all.
    if (m_delivered != m_started && waitBriefly())
        QCoreApplication::sendPostedEvents();
    if (m_delivered != m_started) {
        QEventLoop loop;
        QEventLoop *outer = m_waitLoop;
        m_waitLoop = &loop;
        loop.exec();
        m_waitLoop = outer;
        m_loopRan.start();
    }
    if (m_delivered != m_started) {
        // QCoreApplication::exit() ended the loop, and no later loop runs:
        // the program is ending. The file is cut short and its own result
        // returned once it has ended, never the one of the file before.
        cancel = true;
        while (m_delivered != m_started)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
    return result;
}

bool VYRCryptoThread::waitBriefly()
{
    // A small file ends sooner than one pass of the event loop takes, so it
    // is waited for directly; the loop still runs at least every LoopEveryMs,
    // and a file that takes longer than a moment is waited for in the loop,
    // which then delivers its progress as it comes.
    const int LoopEveryMs = 10;
    const int MomentMs = 2;
    if (!m_loopRan.isValid() || m_loopRan.hasExpired(LoopEveryMs))
        return false;
    // Asleep on the condition, never spinning: on a busy machine a waiter
    // that spins takes the core the job's thread needs.
    QDeadlineTimer deadline(MomentMs);
    QMutexLocker lock(&m_mutex);
    while (m_finished != m_started) {
        if (!m_done.wait(&m_mutex, deadline))
            return false;
    }
    return true;
}

void VYRCryptoThread::onFileFinished()
{
    ++m_delivered;
    if (m_waitLoop && m_delivered == m_started)
        m_waitLoop->quit();
}

int VYRCryptoThread::endJob()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    wait();
    // the thread has ended: its open folders can go, and the plain text of
    // the last piece with them
    m_tree.setRoot(QString());
    if (!m_buffer.isEmpty())
        OPENSSL_cleanse(m_buffer.data(), size_t(m_buffer.size()));
    QStringList replaced;
    {
        QMutexLocker lock(&m_mutex);
        m_stop = false;
        m_jobThread = false;
        replaced.swap(m_replaced);
    }
    if (replaced.isEmpty() || PlatformFiles::syncFiles(replaced))
        return 0;
    VYR_ERROR << "cannot flush extracted files:" << PlatformFiles::lastErrorText();
    return VYRException::WriteError;
}

void VYRCryptoThread::progress_canceled()
{
    cancel = true;
    if (QThread::currentThread() == this)
        return;
    QMutexLocker lock(&m_mutex);
    while (m_busy)
        m_idle.wait(&m_mutex);
    const bool perFile = !m_jobThread;
    lock.unlock();
    // a job started with start(): its one file ends with the thread
    if (perFile)
        wait();
}

void VYRCryptoThread::run()
{
    QMutexLocker lock(&m_mutex);
    if (!m_pending) {
        lock.unlock();
        cancel = false;
        runFile();
        // one file per thread: nothing stays open for a later one
        m_tree.setRoot(QString());
        return;
    }
    for (;;) {
        while (!m_pending && !m_stop)
            m_wake.wait(&m_mutex);
        if (!m_pending)
            return;
        m_pending = false;
        lock.unlock();
        const int r = runFile();
        lock.relock();
        m_busy = false;
        m_idle.wakeAll();
        lock.unlock();
        emit fileFinished(r);
        lock.relock();
        ++m_finished;
        m_done.wakeAll();
    }
}

int VYRCryptoThread::runFile()
{
    result = 0;
    replacing = false;
    try {
        if (function == 0)
            result = runEncrypt();
        else if (function == 1)
            result = runDecrypt();
        else
            VYR_ERROR << "unknown crypto function:" << function;
    } catch (const VYRException &e) {
        VYR_ERROR << "crypto job failed:" << e.what();
        // a lock wait given up because the job was stopped
        result = e.code() == VYRException::ItemLocked && cancel ? int(VYRException::Cancelled) : e.code();
    } catch (const std::bad_alloc &) {
        VYR_ERROR << "crypto job out of memory";
        result = VYRException::GeneralError;
    }
    return result;
}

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

namespace {
QDateTime fromMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms);
}

// Reads until size bytes or the end: the count, -1 on an error.
qint64 readFully(int fd, char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = PlatformFiles::readSome(fd, data + done, size - done);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

// A file this large, added or extracted, is written piece by piece on a
// second thread while the job reads and ciphers the next ones: the write
// into the page cache takes as long as the other two. Smaller files are not
// worth the thread.
const qint64 OverlapFrom = 16LL * VYRCryptoThread::Piece;

} // namespace

namespace {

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

// A descriptor of the job's own, closed when it goes; read and written
// directly, with no file object's calls on the way.
class VYRCryptoThread::Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd(fd)
    {
    }
    ~Descriptor() { close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    // false when the system reports a failed write-back
    bool close()
    {
        const int open = fd;
        fd = -1;
        return open < 0 || PlatformFiles::closeFile(open);
    }
    int fd;
};

int VYRCryptoThread::runEncrypt()
{
    const QString source = entry.path;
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
    const std::unique_ptr<VaultTasks::Work> work = beginTreeWork(targetContainerPath);
    if (!work)
        return refusedTreeWork(targetContainerPath, VYRException::DestinationMissing);
    auto *container = qobject_cast<VYRItemContainer *>(itemAtPath(targetContainerPath));
    if (!container || container->getType() == VYRItemType::FileSystem) {
        VYR_ERROR << "no container at" << targetContainerPath;
        return VYRException::DestinationMissing;
    }
    auto containerLock = std::make_unique<VYRItemTryLocker>(container, true, lockWaitMs);

    VYRItem *item = container->childByName(name);
    if (item) {
        if (!overwrite)
            return VYRException::FileExists;
        replacing = true;
    }
    VYRVault *vault = nullptr;
    if (container->getVault(&vault) != 0) {
        VYR_ERROR << "getVault failed";
        return VYRException::VaultNotFound;
    }
    key = vault->key();
    cipherId = vault->getCipherId();
    m_volumePath = vault->getPhysicalPath_imp();
    m_volumeDevice = vault->volumeDevice();
    if (volumeGone()) {
        VYR_ERROR << "the volume of the vault" << m_volumePath << "is gone";
        return VYRException::VolumeGone;
    }

    // The file as it is now counts, should it have grown since it was listed.
    const qint64 size = qMax(entry.size, status.size);
    qint64 free = 0;
    if (!freeRoom(vault->getPhysicalPath_imp(), size + HeaderSize, free))
        return VYRException::CannotEncrypt;
    // A replaced item keeps its data file until the new one is complete, so
    // the whole new file must fit beside it.
    if (size + HeaderSize > free)
        return VYRException::DiskFull;
    if (largeFileFlag(vault) == 0 && size + HeaderSize > Fat32Limit)
        return VYRException::CannotEncrypt;

    // Reported where the enciphering would have failed on it, before the
    // container gets an item that would only be taken out again.
    if (!readable) {
        emit VYRFileAccessDeny(tr_(QT_TRANSLATE_NOOP("VYRCryptoThread", "Cannot open file for read %1\nError: %2")).arg(source, why));
        return VYRException::CannotEncrypt;
    }

    bool isNew = false;
    if (!item && container->canAddFile()) {
        item = container->addFile_imp(name, created, modified);
        item->setIncomplete(true);
        isNew = true;
    }
    if (!item || item->getType() != VYRItemType::File)
        return VYRException::InvalidPointer;
    auto *file = static_cast<VYRFile *>(item);
    const QString target = file->getFullPhysicalFileName_imp();
    const QString headerName = file->getVaultPath_imp();
    auto itemLock = std::make_unique<VYRItemTryLocker>(file, true, -1);
    containerLock.reset();

    // A replacement's data is written as replacementDataPath() says.
    QUuid newId;
    const QString writePath = isNew ? target : file->replacementDataPath(&newId);
    int r = 0;
    const int outFd = createDataFile(writePath, &why);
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
    if (!replaced && (r != 0 || cancel)) {
        if (outFd >= 0)
            QFile::remove(writePath);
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

    // A new data file went without an fsync; the vault flushes it before an
    // index that lists it is committed.
    if (isNew) {
        if (VYRVault *v = file->vault())
            v->noteNewData(target);
    }
    m_figureUsed += diskUse(m_plainBytes + HeaderSize);
    if (!isNew)
        return 0;
    file->setSize(m_plainBytes);
    file->setSizeOnDisk(m_plainBytes + HeaderSize);
    file->takeSourceDates(created, modified);
    file->setIncomplete(false);
    if (VYRItemContainer *parent = file->getParent()) {
        parent->setModified_imp();
        parent->markSizeStale();
    }
    return 0;
}

int VYRCryptoThread::openTargetFolder(const QString &relative, bool create, const QString &target)
{
    if (m_tree.openFolder(relative, create))
        return volumeGone() ? int(VYRException::VolumeGone) : 0;
    if (volumeGone())
        return VYRException::VolumeGone;
    if (m_tree.failure() == TargetTree::Link || create)
        emit VYRCryptToError(VYRFile::refusalText(m_tree));
    else
        emit VYRCryptToError(tr_(QT_TRANSLATE_NOOP("VYRCryptoThread", "Cannot open file for write %1\nError: %2")).arg(target, m_tree.errorText()));
    VYR_ERROR << "extraction refused at" << m_tree.failedPath() << m_tree.errorText();
    return VYRException::WriteError;
}

int VYRCryptoThread::runDecrypt()
{
    // The open folders of the tree stay for the next file of the job.
    const QString root = QDir::cleanPath(targetFolder.isEmpty() ? FileUtils::getDirPath(entry.path) : targetFolder);
    if (m_tree.root() != root)
        m_tree.setRoot(root);
    QString relative;
    if (!m_tree.relativeOf(entry.path, &relative)) {
        VYR_ERROR << "refused extraction to" << entry.path << "outside" << root;
        return VYRException::InvalidFileName;
    }
    if (entry.isDir)
        return openTargetFolder(relative, true, entry.path);
    const VYRItemContainer::WalkGuard walking;
    const std::unique_ptr<VaultTasks::Work> work = beginTreeWork(entry.relativePath);
    if (!work)
        return refusedTreeWork(entry.relativePath, VYRException::InvalidPointer);
    VYRItem *item = itemAtPath(entry.relativePath);
    if (!item || item->getType() != VYRItemType::File)
        return VYRException::InvalidPointer;
    auto *file = static_cast<VYRFile *>(item);
    VYRItemTryLocker locker(file, false, lockWaitMs);
    VYRVault *vault = nullptr;
    if (file->getVault(&vault) != 0) {
        VYR_ERROR << "getVault failed";
        return VYRException::VaultNotFound;
    }
    if (!FileUtils::isValidFileName(file->getName()) || !isContainedPath(entry.path)) {
        VYR_ERROR << "refused extraction of" << file->getName() << "to" << entry.path;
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
    const int r = decrypt(file->getFullPhysicalFileName_imp(), entry.path);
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

int VYRCryptoThread::encrypt(QString source, QString target, QString headerName)
{
    QString why;
    PlatformFiles::Status status;
    Descriptor in(PlatformFiles::openRegularForRead(source, &status, &why, PlatformFiles::LeaveNonBlocking));
    if (in.fd < 0) {
        emit VYRFileAccessDeny(tr_(QT_TRANSLATE_NOOP("VYRCryptoThread", "Cannot open file for read %1\nError: %2")).arg(source, why));
        return VYRException::AccessDenied;
    }
    Descriptor out(PlatformFiles::openRegularForWrite(target, &why));
    if (out.fd < 0) {
        emit VYRCryptToError(tr_(QT_TRANSLATE_NOOP("VYRCryptoThread", "Cannot open file for write %1\nError: %2")).arg(target, why));
        return VYRException::WriteError;
    }
    return encryptTo(source, in, status.size, target, target, headerName, out);
}

int VYRCryptoThread::encryptTo(const QString &source, Descriptor &in, qint64 size, const QString &writePath,
                               const QString &target, const QString &headerName, Descriptor &out)
{
    VYR_DEBUG << "threaded encrypting" << source << "to" << target;
    m_plainBytes = 0;
    char iv[8];
    if (!nextIv(iv)) {
        VYR_ERROR << "Could not create random bytes.";
        in.close();
        out.close();
        QFile::remove(writePath);
        return VYRException::EncryptionError;
    }
    // The header goes out with the first block, in one write.
    char *b = buffer();
    if (VYRCrypto::encodeFileHeader(b, iv, date, headerName, cipherId, &key) != 0) {
        VYR_ERROR << "error during writeFileHeader";
        in.close();
        out.close();
        QFile::remove(writePath);
        return VYRException::WriteError;
    }
    return cipherLoop(in, out, writePath, size + HeaderSize, iv, true, int(HeaderSize));
}

int VYRCryptoThread::decrypt(QString source, QString target)
{
    VYR_DEBUG << "threaded decrypting" << source << "to" << target;
    m_plainBytes = 0;
    PlatformFiles::Status status;
    QString why;
    // the vault's own data file: reading it changes nothing of it, and a
    // link in its place is refused
    const int inFd = PlatformFiles::openRegularForRead(
        source, &status, &why, PlatformFiles::LeaveNonBlocking | PlatformFiles::NoAccessTime | PlatformFiles::NoFollow);
    if (inFd < 0 && PlatformFiles::lastError() == ENOENT)
        return VYRException::FileNotFound;
    Descriptor in(inFd);
    if (inFd < 0) {
        emit VYRFileAccessDeny(tr_(QT_TRANSLATE_NOOP("VYRCryptoThread", "Cannot open file for read %1\nError: %2")).arg(source, why));
        return VYRException::AccessDenied;
    }
    char iv[8] = {};
    const qint64 size = status.size;
    // A data file cut short or swapped for another one's would come out as
    // something else: its length must be the item's size and the header.
    if (m_expectedPlainBytes >= 0 && size != m_expectedPlainBytes + HeaderSize
        && !(size == 0 && m_expectedPlainBytes == 0)) {
        VYR_ERROR << "data file" << source << "holds" << size << "bytes, the item" << m_expectedPlainBytes;
        emit VYRFileAccessDeny(tr_(QT_TRANSLATE_NOOP("VYRCryptoThread", "The data file of %1 does not belong to it or is "
                                                                       "damaged: it holds %2 bytes where %3 are expected. "
                                                                       "Nothing was extracted."))
                                   .arg(m_expectedName.mid(m_expectedName.lastIndexOf(QLatin1Char('/')) + 1))
                                   .arg(size)
                                   .arg(m_expectedPlainBytes + HeaderSize));
        return VYRException::ReadError;
    }
    if (size != 0) {
        char *header = buffer();
        QString stored;
        if (readFully(in.fd, header, HeaderSize) != HeaderSize
            || VYRCrypto::decodeFileHeader(header, iv, nullptr, &stored, cipherId, &key) != 0) {
            VYR_ERROR << "Error during readFileHeader" << source;
            return VYRException::ReadError;
        }
        // the name is the path the item had when it was enciphered: a
        // rename or a move never rewrites it
        if (!m_expectedName.isEmpty() && stored != m_expectedName)
            VYR_INFO << "data file" << source << "was written for" << stored << "now" << m_expectedName;
    }
    // Reached from the target folder one name at a time: a link planted
    // below it is refused, never followed.
    QString relative;
    if (!m_tree.relativeOf(target, &relative) || relative.isEmpty()) {
        m_tree.setRoot(FileUtils::getDirPath(target));
        m_tree.relativeOf(target, &relative);
    }
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    if (const int r = openTargetFolder(slash < 0 ? QString() : relative.left(slash), false, target))
        return r;
    const QString name = relative.mid(slash + 1);
    // Written under a temporary name beside the target and renamed at the
    // end: a kill or a drive that goes leaves no part of a file under the
    // user's name, and an old file stays until the new content is complete.
    // A link there is replaced, never written through.
    const bool existed = m_tree.hasEntry(name);
    m_outName = FileUtils::getFileName(AtomicFile::temporaryPathFor(target));
    const int outFd = m_tree.createFile(m_outName);
    const int openError = errno;
    const QString writePath = m_tree.pathOf(m_outName);
    struct Forget {
        QString &name;
        ~Forget() { name.clear(); }
    } forget{m_outName};
    Descriptor out(outFd);
    if (outFd < 0) {
        emit VYRCryptToError(tr_(QT_TRANSLATE_NOOP("VYRCryptoThread", "Cannot open file for write %1\nError: %2"))
                                 .arg(target, QString::fromLocal8Bit(std::strerror(openError))));
        return VYRException::WriteError;
    }
    int r = 0;
    if (size != 0)
        r = cipherLoop(in, out, writePath, size, iv, false, 0);
    else
        r = closeOutput(out, writePath);
    if (r != 0)
        return r;
    // A data file cut short never goes over the user's own file.
    if (existed && m_plainBytes < m_expectedPlainBytes) {
        dropOutput(writePath);
        return 0;
    }
    if (volumeGone()) {
        dropOutput(writePath);
        return VYRException::VolumeGone;
    }
    if (!m_tree.renameEntry(m_outName, name)) {
        emit VYRCryptToError(tr_(QT_TRANSLATE_NOOP("VYRCryptoThread", "Cannot open file for write %1\nError: %2"))
                                 .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
        dropOutput(writePath);
        return VYRException::WriteError;
    }
    if (existed) {
        QMutexLocker lock(&m_mutex);
        m_replaced << target;
    }
    return 0;
}

bool VYRCryptoThread::nextIv(char *iv8)
{
    // drawn for many files at once: one request to the generator, not one per file
    const int PoolBytes = 512;
    if (m_ivUsed + 8 > m_ivPool.size()) {
        m_ivPool.resize(PoolBytes);
        m_ivUsed = 0;
        if (!VYRCrypto::randomBytes(m_ivPool.data(), PoolBytes)) {
            m_ivUsed = PoolBytes;
            return false;
        }
    }
    std::memcpy(iv8, m_ivPool.constData() + m_ivUsed, 8);
    m_ivUsed += 8;
    return true;
}

char *VYRCryptoThread::buffer()
{
    if (m_buffer.isEmpty())
        m_buffer = QByteArray(int(HeaderSize + Piece), Qt::Uninitialized);
    return m_buffer.data();
}

int VYRCryptoThread::cipherLoop(Descriptor &in, Descriptor &out, const QString &outPath, qint64 total,
                                const char *iv8, bool encrypting, int prefix)
{
    if (total > OverlapFrom) {
        std::unique_ptr<PieceWriter> writer;
        try {
            writer = std::make_unique<PieceWriter>(writeBlock, out.fd, HeaderSize + Piece, cancel);
        } catch (const std::exception &e) {
            VYR_ERROR << "no writer thread, writing in turn:" << e.what();
        }
        if (writer)
            return overlappedLoop(std::move(writer), in, out, outPath, total, iv8, encrypting, prefix);
    }
    char *const start = buffer();
    qint64 position = HeaderSize; // of the data file, in either direction
    emit progress(0);
    QElapsedTimer timer;
    timer.start();
    QElapsedTimer volumeChecked;
    volumeChecked.start();
    int last = 0;
    auto fail = [&](int code) {
        in.close();
        out.close();
        dropOutput(outPath);
        return code;
    };
    for (;;) {
        char *b = start + prefix;
        const qint64 n = PlatformFiles::readSome(in.fd, b, Piece);
        if (n < 0) {
            VYR_ERROR << "error reading file" << PlatformFiles::lastErrorText();
            return fail(VYRException::ReadError);
        }
        if (n > 0) {
            const int rc = encrypting ? VYRCrypto::encryptStream(b, int(n), position, iv8, cipherId, &key)
                                      : VYRCrypto::decryptStream(b, int(n), position, iv8, cipherId, &key);
            if (rc != 0)
                return fail(VYRException::EncryptionError);
        }
        if (n > 0 || prefix > 0) {
            const qint64 w = writeBlock(out.fd, start, prefix + n);
            if (w != prefix + n) {
                VYR_ERROR << "error writing file" << PlatformFiles::lastErrorText();
                // asked before the partial file goes and frees its room
                return fail(writeFailure(outPath, prefix + n - qMax<qint64>(w, 0)));
            }
            if (volumeDue(volumeChecked))
                return fail(VYRException::VolumeGone);
            position += n;
            m_plainBytes += n;
            prefix = 0;
        }
        const int percent = int(qMin<quint64>(100, quint64(position) * 100 / quint64(qMax<qint64>(total, 1))));
        if (percent != last && (timer.elapsed() > 100 || percent == 100)) {
            emit progress(percent);
            timer.restart();
            last = percent;
        }
        if (cancel)
            return fail(VYRException::Cancelled);
        // the end, or all the file held when it was opened
        if (n == 0 || position >= total) {
            in.close();
            return closeOutput(out, outPath);
        }
    }
}

// The loop above for a large file, with the writes on a thread of their
// own: the same writes in the same order, the same results and texts, and
// progress as the writes complete.
int VYRCryptoThread::overlappedLoop(std::unique_ptr<PieceWriter> writer, Descriptor &in, Descriptor &out,
                                    const QString &outPath, qint64 total, const char *iv8, bool encrypting,
                                    int prefix)
{
    const char *const header = buffer();
    qint64 position = HeaderSize; // of the data file: the next byte enciphered
    emit progress(0);
    QElapsedTimer timer;
    timer.start();
    QElapsedTimer volumeChecked;
    volumeChecked.start();
    int last = 0;
    auto report = [&] {
        // an extraction's pieces hold no header; an add's first holds it
        const qint64 done = qMax<qint64>(HeaderSize, writer->written() + (encrypting ? 0 : HeaderSize));
        const int percent = int(qMin<quint64>(100, quint64(done) * 100 / quint64(total)));
        if (percent != last && (timer.elapsed() > 100 || percent == 100)) {
            emit progress(percent);
            timer.restart();
            last = percent;
        }
    };
    auto fail = [&](int code) {
        writer.reset();
        in.close();
        out.close();
        dropOutput(outPath);
        return code;
    };
    // a failed write as the plain loop reports it, asked before the partial
    // file goes and frees its room
    auto writeFailed = [&] {
        VYR_ERROR << "error writing file" << writer->failedText;
        return fail(writeFailure(outPath, writer->failedSize - qMax<qint64>(writer->failedWrote, 0)));
    };
    for (;;) {
        char *slot = writer->freeSlot();
        if (!slot) {
            if (writer->failed())
                return writeFailed();
            return fail(VYRException::Cancelled);
        }
        if (prefix > 0)
            std::memcpy(slot, header, size_t(prefix));
        char *b = slot + prefix;
        const qint64 n = PlatformFiles::readSome(in.fd, b, Piece);
        if (n < 0) {
            VYR_ERROR << "error reading file" << PlatformFiles::lastErrorText();
            return fail(VYRException::ReadError);
        }
        if (n > 0
            && (encrypting ? VYRCrypto::encryptStream(b, int(n), position, iv8, cipherId, &key)
                           : VYRCrypto::decryptStream(b, int(n), position, iv8, cipherId, &key))
                != 0)
            return fail(VYRException::EncryptionError);
        if (n > 0 || prefix > 0) {
            writer->queue(prefix + n);
            position += n;
            prefix = 0;
        }
        if (volumeDue(volumeChecked))
            return fail(VYRException::VolumeGone);
        report();
        if (cancel)
            return fail(VYRException::Cancelled);
        // the end, or all the file held when it was opened
        if (n == 0 || position >= total)
            break;
    }
    in.close();
    if (!writer->finish())
        return writeFailed();
    report();
    if (cancel)
        return fail(VYRException::Cancelled);
    m_plainBytes = position - HeaderSize;
    writer.reset();
    return closeOutput(out, outPath);
}

int VYRCryptoThread::closeOutput(Descriptor &out, const QString &outPath)
{
    if (m_targetModified.isValid())
        WindowsUtils::setFileTimes(out.fd, m_targetCreated, m_targetModified);
    if (out.close())
        return 0;
    VYR_ERROR << "error closing file" << outPath << PlatformFiles::lastErrorText();
    const int code = writeFailure(outPath, 0);
    dropOutput(outPath);
    return code;
}

void VYRCryptoThread::dropOutput(const QString &outPath)
{
    if (m_outName.isEmpty())
        QFile::remove(outPath);
    else
        m_tree.removeEntry(m_outName);
}

bool VYRCryptoThread::freeRoom(const QString &path, qint64 need, qint64 &free)
{
    // A test's own query is asked every time.
    const bool own = freeDisk.target<FreeDiskQuery>() != nullptr;
    if (own && path == m_figurePath && m_figureAsked.isValid() && !m_figureAsked.hasExpired(FigureMs)
        && m_figure - m_figureUsed >= need + FigureReserve) {
        free = m_figure - m_figureUsed;
        return true;
    }
    m_figureAsked.invalidate();
    if (!freeDisk(path, free))
        return false;
    m_figurePath = path;
    m_figure = free;
    m_figureUsed = 0;
    m_figureAsked.start();
    return true;
}

bool VYRCryptoThread::volumeGone()
{
    if (function == 1)
        return !m_tree.rootOnItsVolume();
    if (m_volumeDevice == 0)
        return false; // a vault never loaded: nothing to compare with
    quint64 now = 0;
    return !volumeDevice(m_volumePath, &now) || now != m_volumeDevice;
}

bool VYRCryptoThread::volumeDue(QElapsedTimer &checked)
{
    if (!checked.hasExpired(VolumeCheckMs))
        return false;
    checked.restart();
    if (!volumeGone())
        return false;
    VYR_ERROR << "the volume of the job's files is gone";
    return true;
}

int VYRCryptoThread::writeFailure(const QString &path, qint64 missing)
{
    // a drive pulled out fails the writes first
    if (volumeGone())
        return VYRException::VolumeGone;
    // always asked afresh: the disk may have filled since the last figure
    m_figureAsked.invalidate();
    qint64 free = 0;
    if (freeDisk(path, free) && free < qMax<qint64>(missing, 1))
        return VYRException::DiskFull;
    return VYRException::WriteError;
}
