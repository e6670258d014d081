/*
 * Helpers that give tests files, repeatable content and staged failures. Writing through
 * TempFolder goes by filePath(), which makes the parent folders, to the free writeFile().
 * FileSizeLimit changes state of the whole process and puts it back when destroyed, while
 * FailingDevice keeps its limit to itself.
 */
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace TestSupport {

TempFolder::TempFolder() = default;

QString TempFolder::filePath(const QString &relative) const
{
    const QString p = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    return p;
}

bool TempFolder::writeFile(const QString &relative, const QByteArray &content) const
{
    return TestSupport::writeFile(filePath(relative), content);
}

QByteArray pseudoRandomBytes(int size, quint32 seed)
{
    QByteArray out(size, Qt::Uninitialized);
    // A xorshift state of 0 would stay 0 and give only zero bytes, so seed 0 is replaced by a
    // fixed non-zero value.
    quint32 x = seed ? seed : 0x9e3779b9u;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = char(x & 0xff);
    }
    return out;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // QFile buffers, so the flush is what brings a failed disk write into the result.
    return f.write(content) == content.size() && f.flush();
}

int modeOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask keeps setuid, setgid and sticky besides the nine rwx bits.
    return int(st.st_mode & 07777);
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // Ignored before the limit drops, since the signal's default action ends the process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit l;
    getrlimit(RLIMIT_FSIZE, &l);
    m_old = qint64(l.rlim_cur);
    // Only the soft limit moves; the hard one stays, so the destructor may raise it again without
    // privileges.
    l.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &l);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit l;
    getrlimit(RLIMIT_FSIZE, &l);
    l.rlim_cur = rlim_t(m_old);
    setrlimit(RLIMIT_FSIZE, &l);
    std::signal(SIGXFSZ, m_oldHandler);
}

FailingDevice::FailingDevice(qint64 failAfter, QObject *parent)
    : QIODevice(parent), m_failAfter(failAfter)
{
}

qint64 FailingDevice::readData(char *data, qint64 maxSize)
{
    const qint64 n = qMin(maxSize, qint64(m_data.size()) - pos());
    if (n <= 0)
        return 0;
    std::memcpy(data, m_data.constData() + pos(), size_t(n));
    return n;
}

qint64 FailingDevice::writeData(const char *data, qint64 length)
{
    const qint64 room = m_failAfter - pos();
    if (room <= 0)
        return -1;
    // The write that crosses the limit is cut short: with a limit of 10 at position 8, 5 bytes
    // store 2 and return 2, and the next write gets -1.
    const qint64 n = qMin(room, length);
    // Grows only past the end, so overwriting after a seek back keeps the bytes behind it.
    if (pos() + n > m_data.size())
        m_data.resize(int(pos() + n));
    std::memcpy(m_data.data() + pos(), data, size_t(n));
    return n;
}

bool systemVolumeBytes(const QString &path, qint64 *available, qint64 *total)
{
    const QStorageInfo storage(path);
    if (storage.isValid() && storage.bytesTotal() > 0) {
        *available = storage.bytesAvailable();
        *total = storage.bytesTotal();
        return true;
    }
    struct statvfs sv;
    if (::statvfs(QFile::encodeName(path).constData(), &sv) != 0)
        return false;
    *available = qint64(sv.f_bavail) * qint64(sv.f_frsize);
    *total = qint64(sv.f_blocks) * qint64(sv.f_frsize);
    return true;
}

QString dataPath(const QString &relative)
{
    return QDir(QStringLiteral(VYR_SOURCE_DIR "/tests/data")).filePath(relative);
}

bool clearQuitRequest()
{
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
    // A marked thread makes exec() return -1 at once; otherwise the timer ends the probe with 1.
    if (probe.exec() != -1)
        return false;
    // Only QCoreApplication::exec() clears the mark, on its way in and out.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    return true;
}

} // namespace TestSupport

QStringList TestSupport::filesBelow(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    // Cuts the folder and one slash, so folder comes without a trailing slash: below "/tmp/a",
    // "/tmp/a/b/c" becomes "b/c".
    while (it.hasNext())
        out << it.next().mid(folder.size() + 1);
    out.sort();
    return out;
}
