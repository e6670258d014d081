/*
 * Packs a folder into one file of records and unpacks such a file again. A record is a
 * length-prefixed UTF-16 path followed by a length-prefixed qCompress block; there is no header or
 * record count, so reading goes on until the device ends. Unpacking checks each path and length
 * before using it and inflates in chunks, while packing holds one whole file in memory at a time.
 * Unpacking reports through fail, which stores a message and a kind, and packing through its error
 * pointer. Files unpacked before a failure stay where they are.
 */
#include "foldercompressor.h"

#include "fileutils.h"
#include "vyrlogging.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <zlib.h>

#include <memory>

namespace {

// The length QDataStream writes for a null QString or QByteArray; an empty one has length 0.
const quint32 NullField = 0xFFFFFFFFu;
// Paths are short; a longer field is a corrupt package.
const quint32 MaxPathBytes = 8192;
// 65536 bytes, the size of both the input and the output buffer while inflating.
const int Chunk = 1 << 16;
const QByteArray LinkMarker("symlink");

// Releases the zlib state on each of the early returns in unpackContent. The zeroed z makes zlib
// use its own allocator and start without input; ok keeps inflateEnd away from a stream that was
// never set up.
struct Inflater {
    z_stream z{};
    bool ok = false;
    Inflater() { ok = inflateInit(&z) == Z_OK; }
    ~Inflater()
    {
        if (ok)
            inflateEnd(&z);
    }
};

// An inflate round may produce no bytes, which counts as success.
bool writeAll(QFile &out, const char *data, qint64 n)
{
    return n == 0 || out.write(data, n) == n;
}

} // namespace

FolderCompressor::FolderCompressor(QObject *parent)
    : QObject(parent)
{
}

// Returns false in every case, so a caller can record the failure and leave in one statement.
bool FolderCompressor::fail(const QString &why, Failure kind)
{
    m_error = why;
    m_failure = kind;
    VYR_ERROR << why;
    return false;
}

// Applied when packing as well as unpacking, with the same rules on every platform. "a/b.txt"
// passes; "/a", "a\b", "C:x" and "../a" do not.
bool FolderCompressor::isSafeRelativePath(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('\\')) || path.contains(QChar(0)))
        return false;
    if (path.startsWith(QLatin1Char('/')))
        return false;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(path).hasMatch())
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        // split keeps empty parts, so "a//b" and "a/" are refused here too.
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

// Lengths are big-endian, QDataStream's default: the bytes 00 00 01 00 give 256.
bool FolderCompressor::readSize(QIODevice *in, quint32 *size)
{
    char raw[4];
    if (in->read(raw, 4) != 4)
        return fail(QStringLiteral("truncated package"));
    *size = qFromBigEndian<quint32>(raw);
    return true;
}

bool FolderCompressor::decompressFolder(const QString &archivePath, const QString &destinationFolder)
{
    m_error.clear();
    m_failure = NoFailure;
    const QFileInfo archiveInfo(archivePath);
    VYR_DEBUG << "Unpacking" << archivePath << "size" << archiveInfo.size();
    if (!archiveInfo.isFile())
        return fail(QStringLiteral("cannot find file %1").arg(archivePath), CannotWrite);
    // exists follows links and is false for a dangling one, hence the separate link test.
    if (QFileInfo(destinationFolder).isSymLink() || QFileInfo::exists(destinationFolder))
        FileUtils::remove(destinationFolder, false);
    // mkpath also succeeds on a folder that is already there, so the exists test is what notices a
    // removal that did not work.
    if (QFileInfo::exists(destinationFolder) || !QDir().mkpath(destinationFolder))
        return fail(QStringLiteral("cannot create destinationfolder %1").arg(destinationFolder), CannotWrite);
    QFile archive(archivePath);
    if (!archive.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot open sourcefile %1").arg(archive.errorString()), CannotWrite);
    return decompressDevice(&archive, destinationFolder);
}

// Lengths are compared with bytesAvailable, so the device must have the rest of the package at
// hand; one that delivers it piecemeal would be reported as truncated or corrupt.
bool FolderCompressor::decompressDevice(QIODevice *in, const QString &destinationFolder)
{
    m_error.clear();
    m_failure = NoFailure;
    const QString root = QDir(destinationFolder).absolutePath();
    while (!in->atEnd()) {
        // path
        quint32 n = 0;
        if (!readSize(in, &n))
            return false;
        if (n == NullField || n == 0)
            return fail(QStringLiteral("record without a path"));
        // Tested before the read, so a false length cannot cause a large allocation. The length is
        // in bytes, two for each UTF-16 unit, and so must be even: "abc.txt" has 14.
        if (n > MaxPathBytes || n % 2 != 0 || qint64(n) > in->bytesAvailable())
            return fail(QStringLiteral("corrupt record path"));
        const QByteArray raw = in->read(n);
        if (raw.size() != int(n))
            return fail(QStringLiteral("truncated package"));
        QString path(int(n / 2), Qt::Uninitialized);
        for (int i = 0; i < path.size(); ++i)
            path[i] = QChar(qFromBigEndian<quint16>(raw.constData() + 2 * i));
        if (!isSafeRelativePath(path))
            return fail(QStringLiteral("record path %1 would lie outside the destination").arg(path), UnsafePath);

        // content
        quint32 m = 0;
        if (!readSize(in, &m))
            return false;
        // The field starts with the four-byte uncompressed size, so nothing shorter is valid.
        // Exactly 4 is an empty file.
        if (m == NullField || m < 4)
            return fail(QStringLiteral("corrupt content of %1").arg(path));
        if (qint64(m) > in->bytesAvailable())
            return fail(QStringLiteral("truncated package"));
        // peek leaves the bytes in place, so an ordinary field of seven bytes is still read in
        // full by unpackContent.
        if (m == quint32(LinkMarker.size()) && in->peek(LinkMarker.size()) == LinkMarker)
            return fail(QStringLiteral("link record %1 refused").arg(path), UnsafePath);

        // Folders below the destination, never through a link.
        const QStringList parts = path.split(QLatin1Char('/'));
        QString folder = root;
        // The last part is the file name and is left out: "a/b/c.txt" creates root/a, then
        // root/a/b. Going level by level lets each one be tested for a link, which a single mkpath
        // would follow.
        for (int i = 0; i + 1 < parts.size(); ++i) {
            folder += QLatin1Char('/') + parts.at(i);
            const QFileInfo fi(folder);
            if (fi.isSymLink() || (fi.exists() && !fi.isDir()))
                return fail(QStringLiteral("cannot create folder %1").arg(folder));
            if (!fi.exists() && !QDir().mkdir(folder))
                return fail(QStringLiteral("cannot create folder %1").arg(folder), CannotWrite);
        }
        const QString outputPath = root + QLatin1Char('/') + path;
        // On success exactly m bytes have been consumed, which puts the device at the next
        // record's path length.
        if (!unpackContent(in, m, outputPath))
            return false;
    }
    return true;
}

// Expects the device at the start of the content field, fieldSize of at least 4 and an existing
// parent folder; decompressDevice sees to all three.
bool FolderCompressor::unpackContent(QIODevice *in, quint32 fieldSize, const QString &outputPath)
{
    quint32 expected = 0;
    if (!readSize(in, &expected))
        return false;
    const QFileInfo fi(outputPath);
    // Tested before opening, because opening a link for writing would truncate and fill the file
    // it points to.
    if (fi.isSymLink() || fi.isDir())
        return fail(QStringLiteral("cannot open output file %1").arg(outputPath));
    QFile out(outputPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot open output file %1").arg(out.errorString()), CannotWrite);
    VYR_DEBUG << "writing to" << outputPath;

    Inflater inf;
    if (!inf.ok)
        return fail(QStringLiteral("out of memory"), CannotWrite);
    // What remains after the size prefix: a field of 20 bytes holds 16 bytes of zlib data.
    qint64 left = qint64(fieldSize) - 4;
    qint64 produced = 0;
    bool ended = false;
    QByteArray input(Chunk, Qt::Uninitialized);
    QByteArray output(Chunk, Qt::Uninitialized);
    // qCompress writes nothing but the size for empty data.
    if (left == 0 && expected == 0)
        ended = true;
    while (!ended) {
        // Refilled only once inflate has used up the input. While a small input is still expanding
        // into many output chunks, the rest of it stays in the buffer.
        if (inf.z.avail_in == 0) {
            if (left == 0)
                break;
            const qint64 want = qMin<qint64>(left, Chunk);
            if (in->read(input.data(), want) != want)
                return fail(QStringLiteral("truncated package"));
            left -= want;
            inf.z.next_in = reinterpret_cast<Bytef *>(input.data());
            inf.z.avail_in = uInt(want);
        }
        inf.z.next_out = reinterpret_cast<Bytef *>(output.data());
        inf.z.avail_out = uInt(output.size());
        // Z_BUF_ERROR means no progress was possible. With the input used up that is no error: the
        // next round reads more, or leaves the loop with ended still false if the field has no
        // more.
        const int rc = inflate(&inf.z, Z_NO_FLUSH);
        if (rc == Z_STREAM_END)
            ended = true;
        else if (rc == Z_BUF_ERROR && inf.z.avail_in == 0)
            ; // wants more input
        else if (rc != Z_OK)
            return fail(QStringLiteral("content of %1 does not uncompress").arg(outputPath));
        const qint64 got = output.size() - qint64(inf.z.avail_out);
        produced += got;
        // Tested before writing, so the file never grows beyond its declared size: content that
        // declares 10 bytes but expands to 5000 fails with none of that chunk written.
        if (produced > qint64(expected))
            return fail(QStringLiteral("content of %1 does not uncompress").arg(outputPath));
        if (!writeAll(out, output.constData(), got))
            return fail(QStringLiteral("writefailure during write to %1 %2").arg(outputPath, out.errorString()), CannotWrite);
    }
    // left counts bytes not yet read, avail_in those read but not used by inflate. Either means
    // the field is longer than its zlib stream.
    if (ended && (left > 0 || inf.z.avail_in > 0))
        return fail(QStringLiteral("content of %1 has bytes after its end").arg(outputPath));
    // Catches a stream that stops early or yields too little. A four-byte field declaring a size
    // above 0 also ends here, since the loop breaks at once.
    if (!ended || produced != qint64(expected))
        return fail(QStringLiteral("content of %1 does not uncompress").arg(outputPath));
    // QFile buffers writes, so a full disk may show only at the flush or the close; both are
    // checked.
    if (!out.flush() || out.error() != QFileDevice::NoError)
        return fail(QStringLiteral("writefailure during write to %1 %2").arg(outputPath, out.errorString()), CannotWrite);
    out.close();
    if (out.error() != QFileDevice::NoError)
        return fail(QStringLiteral("writefailure during write to %1 %2").arg(outputPath, out.errorString()), CannotWrite);
    return true;
}

// An extra file replaces a file of the same relative path in the folder, so its key has to use
// forward slashes as relativeFilePath does.
bool FolderCompressor::compressFolder(const QString &folder, const QString &archivePath,
                                      const QMap<QString, QByteArray> &extraFiles, QString *error)
{
    auto failWith = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QDir base(folder);
    if (!base.exists())
        return failWith(QStringLiteral("no folder %1").arg(folder));
    QStringList paths;
    // Hidden and System bring in dot files, dangling links and special files, so the tests below
    // can refuse what cannot be packed instead of it being silently left out.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        // Has to come before isDir, which follows links and would skip a link to a folder as if it
        // were a folder.
        if (fi.isSymLink())
            return failWith(QStringLiteral("links cannot be carried: %1").arg(fi.filePath()));
        if (fi.isDir())
            continue;
        if (!fi.isFile())
            return failWith(QStringLiteral("not a regular file: %1").arg(fi.filePath()));
        const QString rel = base.relativeFilePath(fi.filePath());
        if (!extraFiles.contains(rel))
            paths << rel;
    }
    // Directory order depends on the file system; sorting gives the same record order for the same
    // tree.
    paths.sort();

    QFile out(archivePath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failWith(out.errorString());
    QDataStream stream(&out);
    // The stream puts a big-endian byte length before both the path and the compressed block,
    // which is what decompressDevice reads. For an empty file qCompress returns four zero bytes,
    // so its content field has length 4.
    auto record = [&](const QString &rel, const QByteArray &content) {
        if (!isSafeRelativePath(rel))
            return failWith(QStringLiteral("unsafe path %1").arg(rel));
        stream << rel << qCompress(content, 9);
        if (stream.status() != QDataStream::Ok || out.error() != QFileDevice::NoError)
            return failWith(out.errorString());
        return true;
    };
    for (const QString &rel : qAsConst(paths)) {
        QFile in(base.filePath(rel));
        if (!in.open(QIODevice::ReadOnly))
            return failWith(in.errorString());
        const QByteArray content = in.readAll();
        // readAll returns what it got even after an error, so only this test keeps a partly read
        // file out of the archive.
        if (in.error() != QFileDevice::NoError)
            return failWith(in.errorString());
        if (!record(rel, content))
            return false;
    }
    for (auto i = extraFiles.constBegin(); i != extraFiles.constEnd(); ++i) {
        if (!record(i.key(), i.value()))
            return false;
    }
    if (!out.flush())
        return failWith(out.errorString());
    out.close();
    // The close can still write buffered data, so its error decides the final result.
    return out.error() == QFileDevice::NoError || failWith(out.errorString());
}
