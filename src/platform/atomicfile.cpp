/*
 * Replaces files by filling a randomly named sibling and renaming it over the target. Both write()
 * overloads end in one sequence: create the sibling, write and close it, then pass it to commit(),
 * which runs file sync, rename and folder sync through a FileSteps. commitNew() is a separate path
 * that renames through the kernel directly and syncs nothing. Once the sibling exists, a failure
 * up to and including the rename removes it. Errors come back as text through an optional pointer,
 * and no state is kept between calls.
 */
#include "atomicfile.h"

#include "eintr.h"
#include "filesteps.h"
#include "platformfiles.h"
#include "vyrlogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}
} // namespace

// "." + name + ".tmp-" + 12 must stay within the 255 bytes of a name:
// a long name is shortened, by whole characters.
QString AtomicFile::temporaryPrefixFor(const QString &targetName)
{
    // 1 for the dot, 5 for ".tmp-" and 12 for the suffix, which leaves 237 bytes for the name. In
    // UTF-8, 100 characters of three bytes each (300 bytes) are cut to 79, and 237 + 18 is exactly
    // 255.
    const int extra = 18;
    QString name = targetName;
    while (!name.isEmpty() && QFile::encodeName(name).size() + extra > NAME_MAX)
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return QLatin1Char('.') + name + QLatin1String(".tmp-");
}

QString AtomicFile::temporaryPathFor(const QString &target)
{
    const QFileInfo fi(target);
    // The Id128 form is 32 lower-case hex digits without dashes; its first 12 are what
    // isTemporaryNameFor() accepts.
    return fi.absolutePath() + QLatin1Char('/') + temporaryPrefixFor(fi.fileName())
        + QUuid::createUuid().toString(QUuid::Id128).left(TemporarySuffixLength);
}

bool AtomicFile::isTemporaryNameFor(const QString &name, const QString &targetName)
{
    // Built by the same shortening as the temporary name itself, so long target names match too.
    // Two long names that differ only in the part cut off share a prefix.
    const QString prefix = temporaryPrefixFor(targetName);
    // The exact length means the loop below checks precisely 12 characters, so a longer name with
    // the same start is refused.
    if (targetName.isEmpty() || name.size() != prefix.size() + TemporarySuffixLength || !name.startsWith(prefix))
        return false;
    for (int i = prefix.size(); i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

bool AtomicFile::sync(QFileDevice &file)
{
    // fsync covers only what the kernel already has, so Qt's own buffer must go out first.
    if (!file.flush())
        return false;
    const int fd = file.handle();
    if (fd < 0)
        return false;
    return retryOnEintr([fd] { return ::fsync(fd); }) == 0;
}

bool AtomicFile::commit(const QString &temporaryPath, const QString &target, QString *error)
{
    return commit(temporaryPath, target, FileSteps::platform(), error);
}

bool AtomicFile::commit(const QString &temporaryPath, const QString &target, FileSteps &steps, QString *error,
                        bool *inPlace)
{
    // Cleared before any step, so the early returns leave it false.
    if (inPlace)
        *inPlace = false;
    // Comes before the rename: otherwise a power cut could leave the target's name on content that
    // never reached the disk.
    if (!steps.syncFile(temporaryPath)) {
        setError(error, QStringLiteral("cannot flush %1: %2").arg(temporaryPath, PlatformFiles::lastErrorText()));
        QFile::remove(temporaryPath);
        return false;
    }
    if (!steps.rename(temporaryPath, target)) {
        setError(error, QStringLiteral("cannot replace %1: %2").arg(target, PlatformFiles::lastErrorText()));
        QFile::remove(temporaryPath);
        return false;
    }
    if (inPlace)
        *inPlace = true;
    // The rename itself durable: until then a power cut may bring the old
    // file back, so the caller takes it as not written.
    if (!steps.syncFolder(QFileInfo(target).absolutePath())) {
        // Nothing to remove here, since the rename has already used up the temporary name.
        setError(error, QStringLiteral("cannot flush the folder of %1: %2").arg(target, PlatformFiles::lastErrorText()));
        return false;
    }
    return true;
}

bool AtomicFile::commitNew(const QString &temporaryPath, const QString &target, QString *error)
{
    const QByteArray from = QFile::encodeName(temporaryPath);
    const QByteArray to = QFile::encodeName(target);
    // With this flag the check for an existing target and the rename are one kernel step.
    int rc = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    if (rc != 0 && errno == EINVAL) {
        // a file system without the flag
        struct stat st;
        // lstat does not follow links, so a dangling link at the target counts as existing too. rc
        // stays non-zero in that case and the error branch below reports EEXIST.
        if (::lstat(to.constData(), &st) == 0)
            errno = EEXIST;
        else
            rc = ::rename(from.constData(), to.constData());
    }
    if (rc != 0) {
        // errno is turned into text before the remove, which may change it.
        setError(error, QStringLiteral("cannot create %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno))));
        QFile::remove(temporaryPath);
        return false;
    }
    return true;
}

bool AtomicFile::write(const QString &target, const QByteArray &content, QString *error)
{
    return write(target, content, FileSteps::platform(), error);
}

bool AtomicFile::write(const QString &target, const QByteArray &content, FileSteps &steps, QString *error)
{
    const QString tmp = temporaryPathFor(target);
    QFile f(tmp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setError(error, QStringLiteral("cannot create %1: %2").arg(tmp, f.errorString()));
        return false;
    }
    // Done while the file is still empty, ahead of the first byte of content.
    PlatformFiles::makeOwnerOnly(f);
    const qint64 written = f.write(content);
    // A short write counts as a failure. The flush brings out errors, such as a full disk, that a
    // buffered write does not show yet.
    const bool ok = written == content.size() && f.flush();
    // Kept now because close() clears the device's error text.
    const QString why = f.errorString();
    f.close();
    if (!ok || f.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("cannot write %1: %2").arg(tmp, why));
        QFile::remove(tmp);
        return false;
    }
    // commit() flushes it to the disk before the rename
    return commit(tmp, target, steps, error);
}
