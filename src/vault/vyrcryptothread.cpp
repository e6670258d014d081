#include "vyrcryptothread.h"

#include "atomicfile.h"
#include "fileutils.h"
#include "utils.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrvault.h"
#include "windowsutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <new>

namespace {
const qint64 Chunk = 65536;
const qint64 HeaderSize = 512;
// The largest file a FAT32 volume holds, header included.
const qint64 Fat32Limit = 0xFFFFFFFFLL;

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

VYRCryptoThread::VYRCryptoThread()
{
    writeBlock = [](QFileDevice &f, const char *data, qint64 size) { return f.write(data, size); };
    freeDisk = [](const QString &path, qint64 &bytes) { return Utils::getFreeDisk(path, bytes); };
    largeFileFlag = [](VYRVault *v) { return v->getFileSystemType(); };
}

VYRCryptoThread::~VYRCryptoThread()
{
    cancel = true;
    wait();
}

void VYRCryptoThread::progress_canceled()
{
    cancel = true;
    if (QThread::currentThread() != this)
        wait();
}

void VYRCryptoThread::run()
{
    result = 0;
    cancel = false;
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
        result = e.code();
    } catch (const std::bad_alloc &) {
        VYR_ERROR << "crypto job out of memory";
        result = VYRException::GeneralError;
    }
}

VYRItem *VYRCryptoThread::itemAtPath(const QString &path)
{
    // Tree paths as the root resolves them: a leading "Vaults" is skipped
    // unless a vault bears that name.
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRItemTryLocker locker(root, false, 20000);
    if (path.isEmpty())
        return root;
    const QStringList parts = path.split(QLatin1Char('/'));
    VYRItemContainer *current = root;
    for (int i = 0; i < parts.size(); ++i) {
        VYRItem *child = current->childByName(parts.at(i));
        if (!child && i == 0 && parts.at(i) == QLatin1String("Vaults") && parts.size() > 1)
            continue;
        if (!child || i == parts.size() - 1)
            return child;
        current = qobject_cast<VYRItemContainer *>(child);
        if (!current)
            return nullptr;
    }
    return nullptr;
}

int VYRCryptoThread::runEncrypt()
{
    const QString source = entry.path;
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists())
        return VYRException::FileNotFound;
    const QString name = FileUtils::getFileName(QDir::fromNativeSeparators(source));
    auto *container = qobject_cast<VYRItemContainer *>(itemAtPath(targetContainerPath));
    if (!container || container->getType() == VYRItemType::FileSystem) {
        VYR_ERROR << "no container at" << targetContainerPath;
        return VYRException::DestinationMissing;
    }
    auto containerLock = std::make_unique<VYRItemTryLocker>(container, true, 20000);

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

    // The file as it is now counts, should it have grown since it was listed.
    const qint64 size = qMax(entry.size, sourceInfo.size());
    qint64 free = 0;
    if (!freeDisk(vault->getPhysicalPath_imp(), free))
        return VYRException::CannotEncrypt;
    // A replaced item keeps its data file until the new one is complete, so
    // the whole new file must fit beside it.
    if (size + HeaderSize > free)
        return VYRException::DiskFull;
    if (largeFileFlag(vault) == 0 && size + HeaderSize > Fat32Limit)
        return VYRException::CannotEncrypt;

    bool isNew = false;
    if (!item && container->canAddFile()) {
        item = container->addFile(source);
        isNew = true;
    }
    if (!item || item->getType() != VYRItemType::File)
        return VYRException::InvalidPointer;
    auto *file = static_cast<VYRFile *>(item);
    const QString target = file->getFullPhysicalFileName_imp();
    const QString headerName = file->getVaultPath_imp();
    auto itemLock = std::make_unique<VYRItemTryLocker>(file, true, -1);
    containerLock.reset();

    // a new item made its folder already
    if (!isNew)
        FileUtils::mkpath(FileUtils::getDirPath(target));
    const QString writePath = isNew ? target : AtomicFile::temporaryPathFor(target);
    int r = encryptTo(source, writePath, target, headerName);
    if (r == 0 && !cancel && !isNew) {
        QString error;
        if (!AtomicFile::commit(writePath, target, &error)) {
            VYR_ERROR << "cannot replace data file:" << error;
            r = writeFailure(target, 0);
        }
    }
    if (r != 0 || cancel) {
        QFile::remove(writePath);
        const int code = cancel ? int(VYRException::Cancelled)
                                : (r == VYRException::DiskFull || r == VYRException::WriteError
                                       ? r
                                       : int(VYRException::CannotEncrypt));
        if (isNew) {
            // Out of the container before the item lock goes, then deleted.
            VYRItemContainer *parent = file->getParent();
            VYRItemTryLocker parentLock(parent, true, 20000);
            itemLock.reset();
            parent->deleteChildItem(file);
        }
        return code;
    }

    // A new data file went without an fsync; the vault flushes it before an
    // index that lists it is committed.
    if (isNew) {
        if (VYRVault *v = file->vault())
            v->noteNewData();
    }
    file->setSize(m_plainBytes);
    file->setSizeOnDisk(QFileInfo(target).size());
    const QFileInfo after(source); // one stat for both dates
    const QDateTime birth = after.birthTime();
    file->takeSourceDates(birth.isValid() ? birth : after.lastModified(), after.lastModified());
    if (VYRItemContainer *parent = file->getParent()) {
        parent->setModified_imp();
        parent->markSizeStale();
    }
    return 0;
}

int VYRCryptoThread::runDecrypt()
{
    VYRItem *item = itemAtPath(entry.relativePath);
    if (!item || item->getType() != VYRItemType::File)
        return VYRException::InvalidPointer;
    auto *file = static_cast<VYRFile *>(item);
    VYRItemTryLocker locker(file, false, 20000);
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
    const int r = decrypt(file->getFullPhysicalFileName_imp(), entry.path);
    // An old file kept after a failure keeps its own times.
    if (r == 0)
        WindowsUtils::setFileTimes(entry.path, file->getDateCreated(), file->getDateModified());
    return r;
}

int VYRCryptoThread::encrypt(QString source, QString target, QString headerName)
{
    return encryptTo(source, target, target, headerName);
}

int VYRCryptoThread::encryptTo(const QString &source, const QString &writePath, const QString &target,
                               const QString &headerName)
{
    VYR_DEBUG << "threaded encrypting" << source << "to" << target;
    m_plainBytes = 0;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        emit VYRFileAccessDeny(tr_("Cannot open file for read %1\nError: %2").arg(source, in.errorString()));
        return VYRException::AccessDenied;
    }
    // Unbuffered: each write reaches the system at once, so a short one is seen.
    QFile out(writePath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        emit VYRCryptToError(tr_("Cannot open file for write %1\nError: %2").arg(target, out.errorString()));
        return VYRException::WriteError;
    }
    char iv[8];
    if (!VYRCrypto::randomBytes(iv, 8)) {
        VYR_ERROR << "Could not create random bytes.";
        out.close();
        QFile::remove(writePath);
        return VYRException::EncryptionError;
    }
    if (VYRCrypto::writeFileHeader(&out, iv, date, headerName, cipherId, &key) != 0) {
        VYR_ERROR << "error during writeFileHeader";
        const int code = writeFailure(writePath, HeaderSize);
        out.close();
        QFile::remove(writePath);
        return code;
    }
    return cipherLoop(in, out, writePath, in.size() + HeaderSize, iv, true);
}

int VYRCryptoThread::decrypt(QString source, QString target)
{
    VYR_DEBUG << "threaded decrypting" << source << "to" << target;
    m_plainBytes = 0;
    if (!QFileInfo::exists(source))
        return VYRException::FileNotFound;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        emit VYRFileAccessDeny(tr_("Cannot open file for read %1\nError: %2").arg(source, in.errorString()));
        return VYRException::AccessDenied;
    }
    char iv[8] = {};
    const qint64 size = in.size();
    if (size != 0) {
        QDateTime time;
        QString name;
        if (VYRCrypto::readFileHeader(&in, iv, &time, &name, cipherId, &key) != 0 || !in.seek(HeaderSize)) {
            VYR_ERROR << "Error during readFileHeader" << source;
            return VYRException::ReadError;
        }
    }
    // The old target stays until the new content is complete; a link there
    // is replaced, never written through.
    const QString tmp = AtomicFile::temporaryPathFor(target);
    QFile out(tmp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        emit VYRCryptToError(tr_("Cannot open file for write %1\nError: %2").arg(target, out.errorString()));
        return VYRException::WriteError;
    }
    int r = 0;
    if (size != 0)
        r = cipherLoop(in, out, tmp, size, iv, false);
    else
        out.close();
    if (r == 0 && !FileUtils::replaceFile(tmp, target)) {
        emit VYRCryptToError(tr_("Cannot open file for write %1\nError: %2").arg(target, qt_error_string()));
        r = VYRException::WriteError;
    }
    if (r != 0)
        QFile::remove(tmp);
    return r;
}

int VYRCryptoThread::cipherLoop(QFileDevice &in, QFileDevice &out, const QString &outPath, qint64 total,
                                const char *iv8, bool encrypting)
{
    QByteArray buffer(int(Chunk), Qt::Uninitialized);
    char *b = buffer.data();
    qint64 position = HeaderSize; // of the data file, in either direction
    emit progress(0);
    QElapsedTimer timer;
    timer.start();
    int last = 0;
    auto fail = [&](int code) {
        in.close();
        out.close();
        QFile::remove(outPath);
        return code;
    };
    for (;;) {
        const qint64 n = in.read(b, Chunk);
        if (n < 0) {
            VYR_ERROR << "error reading file" << in.errorString();
            return fail(VYRException::ReadError);
        }
        if (n > 0) {
            const int rc = encrypting ? VYRCrypto::encryptStream(b, int(n), position, iv8, cipherId, &key)
                                      : VYRCrypto::decryptStream(b, int(n), position, iv8, cipherId, &key);
            if (rc != 0)
                return fail(VYRException::EncryptionError);
            const qint64 w = writeBlock(out, b, n);
            if (w != n) {
                VYR_ERROR << "error writing file" << out.errorString();
                // asked before the partial file goes and frees its room
                return fail(writeFailure(outPath, n - qMax<qint64>(w, 0)));
            }
            position += n;
            m_plainBytes += n;
        }
        const int percent = int(qMin<quint64>(100, quint64(position) * 100 / quint64(qMax<qint64>(total, 1))));
        if (percent != last && (timer.elapsed() > 100 || percent == 100)) {
            emit progress(percent);
            timer.restart();
            last = percent;
        }
        if (cancel)
            return fail(VYRException::Cancelled);
        if (n < Chunk) {
            in.close();
            out.close();
            return 0;
        }
    }
}

int VYRCryptoThread::writeFailure(const QString &path, qint64 missing)
{
    qint64 free = 0;
    if (freeDisk(path, free) && free < qMax<qint64>(missing, 1))
        return VYRException::DiskFull;
    return VYRException::WriteError;
}
