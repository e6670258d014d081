/*
 * A file that enciphers what is written and deciphers what is read, each byte according to its
 * position in the file. Opening handles a 24-byte preamble: 20 bytes in clear with the magic
 * number, tag, cipher id and IV, then the magic number once more, enciphered, as a test of the
 * key. If a name is given, a 512-byte file header comes before it. readData and writeData pass
 * bytes through unchanged until setUpCipher switches enciphering on, so the order of steps while
 * opening decides what is stored in clear.
 */
#include "vyrcryptofile.h"

#include "vyrciphers.h"
#include "vyrkeystream.h"
#include "vyrlogging.h"
#include "platformfiles.h"

#include <QDateTime>
#include <QtEndian>

#include <openssl/crypto.h>

#include <cstring>
#include <unistd.h>
#include <vector>

namespace {
// Caps the work buffer of writeData: a write of 150000 bytes goes out as 65536, 65536 and 18928.
constexpr qint64 WritePiece = 64 * 1024;
} // namespace

VYRCryptoFile::VYRCryptoFile(const QString &fileName)
    : QFile(fileName)
{
}

VYRCryptoFile::~VYRCryptoFile()
{
    // Closed here because virtual calls made from QFile's own destructor no longer reach this
    // class.
    close();
    if (!m_keyBytes.isEmpty())
        OPENSSL_cleanse(m_keyBytes.data(), size_t(m_keyBytes.size()));
}

void VYRCryptoFile::clearCipher()
{
    // Only switches back to plain transfer; key bytes and schedule stay until the next setUpCipher
    // or the destructor.
    m_enciphering = false;
}

bool VYRCryptoFile::setUpCipher(int cipherId, VYRKey *key)
{
    const int passes = VYRCipherProps::passesOf(cipherId);
    if (passes == 0) {
        VYR_ERROR << "unknown cipher" << cipherId;
        return false;
    }
    const int keyBytes = passes * 16;
    if (!key || key->bytes.size() < keyBytes) {
        VYR_ERROR << "key too short for cipher" << cipherId;
        return false;
    }
    if (!m_keyBytes.isEmpty())
        OPENSSL_cleanse(m_keyBytes.data(), size_t(m_keyBytes.size()));
    // A deep copy of just the bytes the cipher needs, 32 for id 2. The caller may change or drop
    // its key while the file is open, and wiping this copy leaves that key alone.
    m_keyBytes = QByteArray(key->bytes.constData(), keyBytes);
    m_schedule = VYRKeySchedule::create(reinterpret_cast<const uchar *>(m_keyBytes.constData()));
    if (!m_schedule)
        return false;
    m_passes = passes;
    // Set last: readData and writeData use the schedule without testing it once this flag is on.
    m_enciphering = true;
    return true;
}

int VYRCryptoFile::open(OpenMode mode, int cipherId, VYRKey *key, quint32 tag, QString name)
{
    // When reading, the stored cipher id and tag end up in these local parameters; a caller that
    // wants them uses the pointer overload.
    return open(mode, &cipherId, key, &tag, name);
}

int VYRCryptoFile::open(OpenMode mode, int *cipherId, VYRKey *key, quint32 *tag, QString name)
{
    // An object that was open before may still be enciphering, and the preamble has to pass in
    // clear.
    clearCipher();
    // ReadWrite includes the WriteOnly bit, so it is treated as writing.
    if (mode & WriteOnly)
        return openForWriting(mode, cipherId ? *cipherId : 0, key, tag ? *tag : 0, name);
    if (mode & ReadOnly)
        return openForReading(mode, cipherId, key, tag, name);
    return BadMode;
}

int VYRCryptoFile::openForWriting(OpenMode mode, int cipherId, VYRKey *key, quint32 tag, const QString &name)
{
    // Checked before the file is touched: a file that could never be opened
    // again (or a payload left in clear) must not replace anything.
    const int passes = VYRCipherProps::passesOf(cipherId);
    if (passes == 0 || !key || key->bytes.size() < passes * 16) {
        VYR_ERROR << "invalid cipher or key for writing" << cipherId;
        return HeaderOrKeyFailed;
    }
    // Each open for writing draws a new IV, so rewriting a file under the same key uses another
    // keystream. Drawn before the open, so that a failure leaves an existing file untouched.
    if (!VYRCrypto::randomBytes(m_iv, 8))
        return NoRandom;
    if (!QFile::open(mode | Unbuffered))
        return CannotOpen;
    // the program's own enciphered files: indexes, vault list, sync state
    PlatformFiles::makeOwnerOnly(*this);
    // The header shares the IV of the content. It moves the preamble to offset 512, so the
    // enciphered check lies at 532 instead of 20.
    if (!name.isEmpty()
        && VYRCrypto::writeFileHeader(this, m_iv, QDateTime(), name, cipherId, key) != 0) {
        VYR_ERROR << "error during writeFileHeader";
        close();
        return HeaderOrKeyFailed;
    }
    char plain[20];
    qToLittleEndian<quint32>(Magic, plain);
    qToLittleEndian<quint32>(tag, plain + 4);
    qToLittleEndian<qint32>(cipherId, plain + 8);
    std::memcpy(plain + 12, m_iv, 8);
    // The write must come before setUpCipher: the reader needs these 20 bytes in clear to learn
    // the cipher and the IV.
    if (write(plain, sizeof plain) != qint64(sizeof plain) || !setUpCipher(cipherId, key)) {
        VYR_ERROR << "cannot write the file header" << errorString();
        clearCipher();
        close();
        return HeaderOrKeyFailed;
    }
    char check[4];
    qToLittleEndian<quint32>(Magic, check);
    // The first enciphered bytes. Content follows at offset 24, or at 536 behind a file header.
    if (write(check, 4) != 4) {
        VYR_ERROR << "cannot write the file header" << errorString();
        clearCipher();
        close();
        return HeaderOrKeyFailed;
    }
    return Opened;
}

int VYRCryptoFile::openForReading(OpenMode mode, int *cipherId, VYRKey *key, quint32 *tag, const QString &name)
{
    // A FIFO or a device planted in a vault would block the open: only
    // regular files are opened, without waiting, and never through a link
    // (these are always the program's own files).
    m_path = fileName();
    QString why;
    const int fd = PlatformFiles::openRegularForRead(m_path, nullptr, &why, PlatformFiles::NoFollow);
    if (fd < 0) {
        VYR_ERROR << "cannot open" << m_path << why;
        setErrorString(why);
        return CannotOpen;
    }
    // Unbuffered, because read-ahead would fetch content while enciphering is still off and hand
    // it out undeciphered. On success the file owns the descriptor; on failure it is closed here.
    if (!QFile::open(fd, mode | Unbuffered, AutoCloseHandle)) {
        ::close(fd);
        return CannotOpen;
    }
    if (!name.isEmpty()) {
        char iv[8];
        QDateTime time;
        QString stored;
        // A non-empty name only says that a file header is present; it is not compared with the
        // stored one. The caller must pass the expected cipher id, since a null pointer counts as
        // 0 and is refused.
        if (VYRCrypto::readFileHeader(this, iv, &time, &stored, cipherId ? *cipherId : 0, key) != 0) {
            close();
            return HeaderOrKeyFailed;
        }
    }
    char head[20];
    // Read separately to tell a foreign file from a cut one: 10 bytes with another magic number
    // give NotThisKind, 10 bytes with the right one give ShortHeader.
    if (read(head, 4) != 4) {
        close();
        return ShortHeader;
    }
    if (qFromLittleEndian<quint32>(head) != Magic) {
        close();
        return NotThisKind;
    }
    if (read(head + 4, 16) != 16) {
        close();
        return ShortHeader;
    }
    const quint32 storedTag = qFromLittleEndian<quint32>(head + 4);
    const int storedCipher = qFromLittleEndian<qint32>(head + 8);
    // Reported before the key is tested, so the caller has both values even if the open then
    // fails.
    if (tag)
        *tag = storedTag;
    if (cipherId)
        *cipherId = storedCipher;
    std::memcpy(m_iv, head + 12, 8);
    // An unknown cipher id fails as a wrong key, before any key byte is used.
    if (!setUpCipher(storedCipher, key)) {
        close();
        return HeaderOrKeyFailed;
    }
    char check[4];
    if (read(check, 4) != 4) {
        clearCipher();
        close();
        return ShortHeader;
    }
    // A wrong key almost surely gives another value here; a chance match is about one in 2^32. The
    // test covers the key, not the content that follows.
    if (qFromLittleEndian<quint32>(check) != Magic) {
        clearCipher();
        close();
        return HeaderOrKeyFailed;
    }
    return Opened;
}

void VYRCryptoFile::close()
{
    QFile::close();
    // The file may have no name after being opened by descriptor. The saved path is put back so it
    // can be opened again, and only after closing, as setFileName is not meant for an open file.
    if (fileName().isEmpty() && !m_path.isEmpty())
        setFileName(m_path);
}

qint64 VYRCryptoFile::readData(char *data, qint64 maxSize)
{
    if (!m_enciphering)
        return QFile::readData(data, maxSize);
    // Taken before the read moves the position: the keystream must start at the offset of the
    // first byte read.
    const qint64 offset = pos();
    const qint64 count = QFile::readData(data, maxSize);
    if (count > 0
        && !VYRKeystream::applyB(*m_schedule, reinterpret_cast<const uchar *>(m_keyBytes.constData()), m_passes,
                                 reinterpret_cast<const uchar *>(m_iv), offset, reinterpret_cast<uchar *>(data),
                                 count)) {
        // The buffer still holds data that was not properly deciphered, so it is cleared before
        // the error is returned.
        std::memset(data, 0, size_t(count));
        setErrorString(QStringLiteral("Deciphering failed"));
        return -1;
    }
    return count;
}

qint64 VYRCryptoFile::writeData(const char *data, qint64 length)
{
    if (!m_enciphering)
        return QFile::writeData(data, length);
    // Bounded work buffer: large writes go out piece by piece, each enciphered
    // at its own file offset. A failed or short piece ends the write, and the
    // count so far (or -1) goes back to the caller.
    const qint64 offset = pos();
    std::vector<uchar> work(size_t(qMin(length, WritePiece)));
    qint64 done = 0;
    while (done < length) {
        const qint64 n = qMin(length - done, WritePiece);
        // Enciphers a copy, as the caller's data is const and stays in clear.
        std::memcpy(work.data(), data + done, size_t(n));
        // For a write that starts at 24, the second piece is enciphered at 24 + 65536 = 65560, so
        // the split leaves no trace in the file.
        if (!VYRKeystream::applyB(*m_schedule, reinterpret_cast<const uchar *>(m_keyBytes.constData()), m_passes,
                                  reinterpret_cast<const uchar *>(m_iv), offset + done, work.data(), n)) {
            setErrorString(QStringLiteral("Enciphering failed"));
            return done > 0 ? done : -1;
        }
        const qint64 w = QFile::writeData(reinterpret_cast<const char *>(work.data()), n);
        if (w < 0)
            return done > 0 ? done : -1;
        done += w;
        if (w < n)
            break;
    }
    if (!work.empty())
        OPENSSL_cleanse(work.data(), work.size());
    return done;
}
