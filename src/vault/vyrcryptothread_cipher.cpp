#include "vyrcryptothread.h"
#include "vyrcryptothread_p.h"
#include "vyrcryptothread_writer.h"

#include "atomicfile.h"
#include "fileutils.h"
#include "utils.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrlogging.h"
#include "platformfiles.h"
#include "windowsutils.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <memory>

// The job's work on bytes: the enciphering and deciphering loops, the data
// file and the extraction's target on the disk, the free room and the
// volume. Nothing here touches an item.

namespace {
// The free room a job may take from its last figure, less what it wrote
// since, before it asks the volume again: never for longer than a moment, and
// never down to the last few megabytes.
const qint64 FigureMs = 1000;
const qint64 FigureReserve = 64LL << 20;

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

int VYRCryptoThread::openTargetFolder(const QString &relative, bool create, const QString &target)
{
    if (m_tree.openFolder(relative, create))
        return volumeGoneBefore() ? int(VYRException::VolumeGone) : 0;
    if (volumeGone())
        return VYRException::VolumeGone;
    if (m_tree.failure() == TargetTree::Link || create)
        emit VYRCryptToError(VYRFile::refusalText(m_tree));
    else
        emit VYRCryptToError(tr_(QT_TRANSLATE_NOOP("VYRCryptoThread", "Cannot open file for write %1\nError: %2")).arg(target, m_tree.errorText()));
    VYR_ERROR << "extraction refused at" << m_tree.failedPath() << m_tree.errorText();
    return VYRException::WriteError;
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
    if (VYRCrypto::encodeFileHeader(b, iv, m_file.date, headerName, cipherId, &key) != 0) {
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
    qint64 ready = -1; // bytes of data read with the header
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
        // a small file's data comes with its header, in one read
        const qint64 want = size <= OverlapFrom ? qMin<qint64>(size, HeaderSize + Piece) : HeaderSize;
        const qint64 got = readFully(in.fd, header, want);
        if (got < HeaderSize || VYRCrypto::decodeFileHeader(header, iv, nullptr, &stored, cipherId, &key) != 0) {
            VYR_ERROR << "Error during readFileHeader" << source;
            return VYRException::ReadError;
        }
        if (want > HeaderSize) {
            ready = got - HeaderSize;
            std::memmove(header, header + HeaderSize, size_t(ready));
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
        r = cipherLoop(in, out, writePath, size, iv, false, 0, ready);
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
                                const char *iv8, bool encrypting, int prefix, qint64 ready)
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
        const qint64 n = ready >= 0 ? ready : PlatformFiles::readSome(in.fd, b, Piece);
        ready = -1;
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

bool VYRCryptoThread::FreeDiskQuery::operator()(const QString &path, qint64 &bytes) const
{
    // statvfs of the vault folder, which exists, without the walk to its volume root
    return PlatformFiles::diskSpace(path, &bytes, nullptr) || Utils::getFreeDisk(path, bytes);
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
    const QString &where = m_file.function == 1 ? m_tree.root() : m_volumePath;
    bool gone = false;
    if (m_file.function == 1) {
        gone = !m_tree.rootOnItsVolume();
    } else if (m_volumeDevice != 0) { // 0: a vault never loaded, nothing to compare with
        quint64 now = 0;
        gone = !volumeDevice(m_volumePath, &now) || now != m_volumeDevice;
    }
    if (gone) {
        m_volumeSeen.invalidate();
    } else {
        m_volumeSeen.start();
        m_volumeSeenAt = where;
    }
    return gone;
}

bool VYRCryptoThread::volumeGoneBefore()
{
    const QString &where = m_file.function == 1 ? m_tree.root() : m_volumePath;
    if (m_volumeSeen.isValid() && !m_volumeSeen.hasExpired(VolumeCheckMs) && m_volumeSeenAt == where)
        return false;
    return volumeGone();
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
