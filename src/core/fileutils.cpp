/*
 * Wraps Qt and PlatformFiles calls for naming, measuring, copying and deleting files. Replacing
 * goes through a temporary file or a rename, so a target is not left half written. Deleting checks
 * for links before anything else, and a wiping delete overwrites the contents before it unlinks
 * the names. The delayed variants hand the same work to FileWork. The temporary root is shared by
 * the whole process and guarded by a mutex.
 */
#include "fileutils.h"

#include "atomicfile.h"
#include "filework.h"
#include "platformfiles.h"
#include "vyrlogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cerrno>

namespace {
// Guards g_tempPath, which is read and written under this lock only.
QMutex g_tempMutex;
QString g_tempPath;

QString tr(const char *text)
{
    return QCoreApplication::translate("FileUtils", text);
}

bool isHexDigit(QChar c)
{
    // Accepts ASCII digits only; QChar's own digit test would let other scripts' digits through.
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// A link of any kind, a dangling one included.
bool isLink(const QString &path)
{
    return QFileInfo(path).isSymLink();
}

// Values 0 to 254, as the overwrite pattern always had; from the system
// generator, not from rand().
QByteArray wipePattern()
{
    quint32 values[4096];
    QRandomGenerator::system()->fillRange(values);
    QByteArray buffer(4096, Qt::Uninitialized);
    for (int i = 0; i < buffer.size(); ++i)
        buffer[i] = char(values[i] % 255);
    return buffer;
}

// Overwrites every regular file below the folder (links never followed) and
// makes the overwrites durable with one flush per file system instead of one
// per file: a folder of ten thousand copies took half a minute of fsyncs.
void overwriteTree(const QString &folder)
{
    // One pattern serves the whole tree, which saves asking the system generator for each file.
    const QByteArray pattern = wipePattern();
    QStringList written;
    // One folder per device is enough, since a flush through it covers the whole file system.
    QHash<quint64, QString> folderOfDevice;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (PlatformFiles::overwrite(path, pattern, PlatformFiles::Unsynced) < 0)
            continue;
        written << path;
        quint64 device = 0;
        if (PlatformFiles::deviceOf(path, &device) && !folderOfDevice.contains(device))
            folderOfDevice.insert(device, it.fileInfo().absolutePath());
    }
    bool synced = true;
    for (const QString &onDevice : qAsConst(folderOfDevice))
        synced = PlatformFiles::syncFileSystem(onDevice) && synced;
    if (synced)
        return;
    // The unlink that follows would drop the unflushed pages.
    VYR_WARNING << "FileUtils: no file-system flush, each wiped file flushed:" << PlatformFiles::lastErrorText();
    for (const QString &path : qAsConst(written))
        PlatformFiles::syncFile(path);
}
} // namespace

QString FileUtils::uuidToHex(const QUuid &id)
{
    return id.toString(QUuid::Id128);
}

QUuid FileUtils::hexToUuid(const QString &hex)
{
    if (hex.size() != 32)
        return QUuid();
    for (const QChar c : hex) {
        if (!isHexDigit(c))
            return QUuid();
    }
    // Builds the braced form that QUuid parses. The positions count the characters already
    // inserted: with "{" at 0 the first eight digits fill 1 to 8, so the first "-" goes to 9, and
    // "}" ends the 38 characters at 37.
    QString text = hex;
    text.insert(0, QLatin1Char('{'));
    text.insert(9, QLatin1Char('-'));
    text.insert(14, QLatin1Char('-'));
    text.insert(19, QLatin1Char('-'));
    text.insert(24, QLatin1Char('-'));
    text.insert(37, QLatin1Char('}'));
    return QUuid(text);
}

QString FileUtils::sizeToText(qint64 bytes)
{
    const quint64 size = quint64(bytes);
    if (size == 0)
        return tr("0 KB");
    // The limits are inclusive: 1 to 1024 bytes show as "1 KB", 1536 as "1.50 KB", and exactly
    // 1048576 still as "1024.00 KB".
    if (size <= 1024)
        return tr("1 KB");
    if (size <= 1048576)
        return tr("%1 KB").arg(QString::number(float(size) / 1024.0f, 'f', 2));
    if (size <= 1073741824)
        return tr("%1 MB").arg(QString::number(float(size) / 1048576.0f, 'f', 2));
    return tr("%1 GB").arg(QString::number(float(size) / 1073741824.0f, 'f', 2));
}

bool FileUtils::copyFile(const QString &from, const QString &to)
{
    // Copy beside the target, then rename over it: a failed copy (full disk,
    // vanished source) leaves the old target as it was.
    const QString tmp = AtomicFile::temporaryPathFor(to);
    // QFile::copy refuses an existing target, so the copy needs a name of its own; what a failed
    // copy left under it is removed.
    if (!QFile::copy(from, tmp)) {
        QFile::remove(tmp);
        return false;
    }
    QString error;
    if (!AtomicFile::commit(tmp, to, &error)) {
        VYR_ERROR << "copy failed:" << error;
        return false;
    }
    return true;
}

bool FileUtils::replaceFile(const QString &from, const QString &to)
{
    if (PlatformFiles::renameOver(from, to))
        return true;
    // The error must be read right after the rename, before another call can change it. Errors
    // other than EXDEV are final and leave the source in place.
    if (PlatformFiles::lastError() != EXDEV)
        return false;
    // Another volume: copy, then drop the source only once the copy stands.
    return copyFile(from, to) && QFile::remove(from);
}

QString FileUtils::getFileName(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so the whole text is returned; a path ending in "/"
    // gives an empty name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FileUtils::getFileExtension(const QString &path)
{
    const QString name = getFileName(path);
    // A leading dot counts too: ".profile" has the extension "profile".
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString FileUtils::getDirPath(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

qint64 FileUtils::getFileSize(const QString &path)
{
    const QFileInfo info(path);
    // isFile() follows links, so a link to a file gives the size of its target.
    return info.isFile() ? info.size() : 0;
}

qint64 FileUtils::getSize(const QString &path)
{
    return QFileInfo(path).size();
}

QDateTime FileUtils::getCreationTime(const QString &path)
{
    const QFileInfo info(path);
    const QDateTime birth = info.birthTime();
    // Not every Linux file system records a birth time.
    return birth.isValid() ? birth : info.lastModified();
}

QDateTime FileUtils::getModificationTime(const QString &path)
{
    return QFileInfo(path).lastModified();
}

int FileUtils::setModificationTime(const QString &path, const QDateTime &time)
{
    if (!time.isValid())
        return -1;
    // Whole seconds only; milliseconds in the given time are dropped.
    const qint64 wanted = time.toSecsSinceEpoch();
    if (!PlatformFiles::setTimes(path, wanted, wanted))
        return -1;
    qint64 actual = 0;
    // When the time cannot be read back, the first write counts as success.
    if (PlatformFiles::modificationTime(path, &actual) && actual != wanted) {
        // FAT keeps two-second steps; aim once more so that what is read
        // back comes out right.
        const qint64 corrected = wanted + (wanted - actual);
        return PlatformFiles::setTimes(path, corrected, corrected) ? 0 : -1;
    }
    return 0;
}

bool FileUtils::isRealDir(const QFileInfo &info)
{
    // isDir() is also true for a link to a folder, hence the second test. Code that descends into
    // folders relies on it to stay out of link targets.
    return info.isDir() && !info.isSymLink();
}

bool FileUtils::isFileOrLink(const QFileInfo &info)
{
    // The link test adds dangling links and links to folders, for which isFile() is false.
    return info.isFile() || info.isSymLink();
}

qint64 FileUtils::getDirSize(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isFile())
            total += info.size();
    }
    return total;
}

qint64 FileUtils::getListSize(const QStringList &paths)
{
    qint64 total = 0;
    for (const QString &path : paths) {
        // These two entries of a raw listing would add the folder itself or its parent to the sum.
        if (path == QLatin1String(".") || path == QLatin1String(".."))
            continue;
        // A link to a folder takes the other branch and adds 0.
        if (isRealDir(QFileInfo(path)))
            total += getDirSize(path);
        else
            total += getFileSize(path);
    }
    return total;
}

int FileUtils::getFileSystemType(const QString &path, int *largeFileFlag)
{
    QString root;
    if (!PlatformFiles::volumeRoot(path, &root)) {
        VYR_ERROR << "GetVolumePathName failed with error" << PlatformFiles::lastError();
        return 3;
    }
    bool fat = false;
    if (!PlatformFiles::fileSystemName(root, nullptr, &fat)) {
        VYR_DEBUG << "GetVolumeInformation error" << PlatformFiles::lastError();
        return 2;
    }
    // The flag is optional; a caller interested only in the return code may pass null.
    if (largeFileFlag)
        *largeFileFlag = fat ? 0 : 1;
    return 0;
}

namespace {
// Characters that some supported file system refuses in a name.
bool isForbiddenInName(QChar c)
{
    static const QString forbidden = QStringLiteral("/\\:*?<>|\"");
    return forbidden.contains(c);
}
} // namespace

bool FileUtils::isValidFileName(const QString &name)
{
    QString rest = name;
    // Dots are taken out first, so "." and ".." and longer runs of dots end up empty and are
    // refused.
    rest.remove(QLatin1Char('.'));
    if (rest.isEmpty() || rest.size() > 255)
        return false;
    for (const QChar c : qAsConst(rest)) {
        if (isForbiddenInName(c))
            return false;
    }
    return true;
}

QString FileUtils::portableFileName(const QString &name)
{
    // Replaces one character by one, so the length stays. Different names can meet: "a:b" and
    // "a*b" both become "a_b", so the caller has to expect duplicates. A name of dots alone is
    // unchanged and still fails isValidFileName.
    QString out = name;
    for (QChar &c : out) {
        if (isForbiddenInName(c))
            c = QLatin1Char('_');
    }
    return out;
}

bool FileUtils::isWritable(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // Permission bits do not reveal a read-only mount, so a file is really created. The new QUuid
    // as its name keeps Truncate from hitting an existing file.
    QFile probe(folder + QLatin1Char('/') + QUuid::createUuid().toString());
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    probe.close();
    probe.remove();
    return true;
}

bool FileUtils::mkpath(const QString &path)
{
    // Mostly there already: one stat instead of a failing mkdir and two.
    if (QFileInfo(path).isDir())
        return true;
    QDir().mkpath(path);
    // Judged by the folder being there, not by what mkpath returned, so one created by another
    // process in the meantime counts as success.
    return QFileInfo(path).isDir();
}

bool FileUtils::setTempPath(const QString &path)
{
    QString why;
    // Decrypted copies live below it: nobody else may look in or plant links.
    if (!PlatformFiles::makePrivateFolder(path, &why)) {
        VYR_ERROR << "temporary folder not usable:" << why;
        return false;
    }
    // The lock is taken only for the assignment, after the folder has been accepted, so readers
    // keep getting the old root until then.
    QMutexLocker lock(&g_tempMutex);
    g_tempPath = path;
    return true;
}

QString FileUtils::privateTempBase()
{
    return PlatformFiles::privateTempBase();
}

QString FileUtils::getTempPath()
{
    QMutexLocker lock(&g_tempMutex);
    // Filled on first use and then kept; if the base comes back empty, the next call asks again.
    if (g_tempPath.isEmpty())
        g_tempPath = PlatformFiles::privateTempBase();
    return g_tempPath;
}

QString FileUtils::newTempFolder()
{
    const QString root = getTempPath();
    if (root.isEmpty()) {
        VYR_ERROR << "no temporary folder";
        return QString();
    }
    const QString path = root + QLatin1Char('/') + QUuid::createUuid().toString();
    QString why;
    if (!PlatformFiles::makePrivateFolder(path, &why)) {
        VYR_ERROR << "cannot create temporary folder:" << why;
        return QString();
    }
    return path;
}

bool FileUtils::remove(const QString &path, bool wipe)
{
    return removeFile(path, wipe);
}

bool FileUtils::removeFile(const QString &path, bool wipe)
{
    VYR_DEBUG << "FileUtils::removeFile " << path;
    const QFileInfo info(path);
    // This test must come before exists(), which follows links and is false for a dangling one.
    if (info.isSymLink()) {
        // Unlink the link itself; its target is none of our business.
        return QFile::remove(path);
    }
    if (info.exists() && !info.isDir()) {
        // wipe() overwrites regular files only; pipes and sockets just go.
        if (wipe)
            FileUtils::wipe(path);
        return QFile::remove(path);
    }
    // Folders come here and are only unlinked, whatever wipe says; to have their files
    // overwritten, call removeDir with wipe. A missing path also ends here and gives false, as its
    // rmdir fails.
    return removeDir(path, false);
}

bool FileUtils::removeDir(const QString &folder, bool wipe)
{
    VYR_DEBUG << "FileUtils::removeDir" << folder;
    // Without this check the listing below would show the link target's entries and delete them.
    if (isLink(folder))
        return QFile::remove(folder);
    // Must run before the loop, while the files can still be reached by name.
    if (wipe)
        overwriteTree(folder);
    QDir dir(folder);
    // Hidden and System bring in dot files, pipes, sockets and dangling links; one entry
    // overlooked would make the final rmdir fail.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (entry.isSymLink()) {
            QFile::remove(path);
        } else if (entry.isDir()) {
            removeDir(path, false); // overwritten above
        } else {
            QFile::remove(path);
        }
    }
    // Results inside the loop are not collected, because rmdir refuses a folder that still holds
    // something and so reports any entry left behind.
    return QDir().rmdir(folder);
}

void FileUtils::removeList(const QStringList &paths, bool wipe)
{
    VYR_DEBUG << "FileUtils::removeList " << paths;
    // One failure does not stop the rest, and the caller is not told of it.
    for (const QString &path : paths)
        removeFile(path, wipe);
}

void FileUtils::removeDelayed(const QString &path, bool wipe)
{
    VYR_DEBUG << "FileUtils::removeDelayed" << path;
    // Path and flag are captured by value, since the caller's string may be gone when the work
    // runs.
    FileWork::start([path, wipe]() { removeFile(path, wipe); });
}

void FileUtils::removeListDelayed(const QStringList &paths, bool wipe)
{
    FileWork::start([paths, wipe]() { removeList(paths, wipe); });
}

bool FileUtils::wipe(const QString &path)
{
    VYR_DEBUG << "FileUtils::wipeFile " << path;
    // Passes no sync mode, unlike overwriteTree, which asks for unsynced writes and flushes them
    // together.
    PlatformFiles::overwrite(path, wipePattern());
    return true;
}
