/*
 * Turns index records into the body of an enciphered file and back. Reading opens the file through
 * VYRCryptoFile, takes the whole body and lets the stored tag decide whether it is returned as it
 * is or is checked for length and inflated. Writing builds the same body in a temporary sibling,
 * compares the resulting file size and only then renames it over the target. No state is kept
 * between calls; a failed open passes its own code through to the caller.
 */
#include "vyrindexfile.h"

#include "atomicfile.h"
#include "vyrciphers.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}
} // namespace

bool VYRIndexFile::uncompress(const QByteArray &compressed, QByteArray *out)
{
    out->clear();
    // qCompress puts the plain size in four big-endian bytes ahead of the deflate data.
    if (compressed.size() < 4)
        return false;
    const quint32 expected = qFromBigEndian<quint32>(compressed.constData());
    // qCompress of empty input is just four zero bytes, the one valid form without deflate data.
    if (compressed.size() == 4)
        return expected == 0;
    // deflate cannot shrink data by more than about 1032:1
    const quint64 limit = quint64(compressed.size() - 4) * 1040 + 1024;
    // Checked before qUncompress allocates for the claimed size: 10 bytes of deflate data allow at
    // most 10 * 1040 + 1024 = 11424. The last test keeps the value within int for the cast below.
    if (expected == 0 || expected > limit || expected >= quint32(0x7fffff00))
        return false;
    *out = qUncompress(compressed);
    // qUncompress returns an empty array on failure, which never matches since expected is above 0
    // here.
    if (out->size() != int(expected)) {
        out->clear();
        return false;
    }
    return true;
}

int VYRIndexFile::loadResult(int readResult)
{
    return readResult == VYRCryptoFile::HeaderOrKeyFailed ? VYRException::WrongKey : VYRException::GeneralError;
}

int VYRIndexFile::read(const QString &path, const QString &headerName, const VYRKey &key, int *cipherId,
                       quint32 *tag, QByteArray *records, QString *error)
{
    records->clear();
    VYRCryptoFile file(path);
    VYRKey k = key;
    int storedCipher = cipherId ? *cipherId : 0;
    quint32 storedTag = 0;
    const int r = file.open(QIODevice::ReadOnly, &storedCipher, &k, &storedTag, headerName);
    if (r != VYRCryptoFile::Opened) {
        setError(error, file.errorString());
        return r;
    }
    const QByteArray body = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(error, file.errorString());
        file.close();
        return Damaged;
    }
    file.close();
    // Set before the payload is checked, so a Damaged result from below still gives the caller the
    // stored cipher and tag.
    if (cipherId)
        *cipherId = storedCipher;
    if (tag)
        *tag = storedTag;
    if (storedTag < 3) {
        *records = body;
        return Ok;
    }
    if (body.size() < 4) {
        setError(error, QStringLiteral("the payload is truncated"));
        return Damaged;
    }
    const quint32 length = qFromBigEndian<quint32>(body.constData());
    // A written payload is never empty (the packed form holds its own
    // length), so 0 can only come from damage.
    if (length == 0) {
        setError(error, QStringLiteral("the payload length is 0"));
        return Damaged;
    }
    // QDataStream's length for a null QByteArray: an empty list, and records was cleared at the
    // top.
    if (length == 0xFFFFFFFFu)
        return Ok;
    if (quint64(length) > quint64(body.size() - 4)) {
        setError(error, QStringLiteral("the payload is truncated"));
        return Damaged;
    }
    // fromRawData does not copy; body outlives the call.
    if (!uncompress(QByteArray::fromRawData(body.constData() + 4, int(length)), records)) {
        setError(error, QStringLiteral("the payload does not uncompress"));
        return Damaged;
    }
    return Ok;
}

int VYRIndexFile::write(const QString &path, const QString &headerName, const VYRKey &key, int cipherId,
                        quint32 tag, const QByteArray &records, QString *error)
{
    QString tmp;
    const int r = stage(path, headerName, key, cipherId, tag, records, &tmp, error);
    if (r != Ok)
        return r;
    QString commitError;
    if (!AtomicFile::commit(tmp, path, &commitError)) {
        setError(error, commitError);
        return WriteFailed;
    }
    return Ok;
}

int VYRIndexFile::stage(const QString &path, const QString &headerName, const VYRKey &key, int cipherId,
                        quint32 tag, const QByteArray &records, QString *temporary, QString *error)
{
    QByteArray body;
    if (tag >= 3) {
        const QByteArray packed = qCompress(records, 6);
        // The length QDataStream would put before a QByteArray, as read() expects. It is at least
        // 4, even without records.
        body.resize(4);
        qToBigEndian<quint32>(quint32(packed.size()), body.data());
        body += packed;
    } else {
        body = records;
    }

    const QString tmp = AtomicFile::temporaryPathFor(path);
    VYRCryptoFile file(tmp);
    VYRKey k = key;
    const int r = file.open(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, &k, tag, headerName);
    if (r != VYRCryptoFile::Opened) {
        setError(error, QStringLiteral("open returned %1: %2").arg(r).arg(file.errorString()));
        QFile::remove(tmp);
        return r;
    }
    // Counts what open has already put in the file: with start at 512 and a body of 100 bytes, the
    // closed file must have 612.
    const qint64 start = file.pos();
    const qint64 written = body.isEmpty() ? 0 : file.write(body);
    bool ok = written == body.size() && file.error() == QFileDevice::NoError && file.flush();
    // Taken before close(), which can change the error state; an error raised by close() itself is
    // picked up below.
    QString why = file.errorString();
    file.close();
    if (ok && file.error() != QFileDevice::NoError) {
        ok = false;
        why = file.errorString();
    }
    if (ok && QFileInfo(tmp).size() != start + body.size()) {
        ok = false;
        why = QStringLiteral("the written file has the wrong size");
    }
    if (!ok) {
        setError(error, QStringLiteral("cannot write %1: %2").arg(tmp, why));
        QFile::remove(tmp);
        return WriteFailed;
    }
    *temporary = tmp;
    return Ok;
}
