/*
 * Writes a vault's files into dated backup folders, reads back the header stored with them, and
 * restores such a folder into a vault. backupVault prepares the folders, holds the vault's lock,
 * and has folderToFolder write the header and then the files through copyTree and copyFile. The
 * header carries the vault key wrapped by the password key and a check word, from which checkKey
 * tells whether a key fits. A restore uses the other folderToFolder, which copies into a staging
 * folder first and renames into the vault only after the copy is complete, accepted and written
 * out. Most methods return 0 for success and a nonzero code that differs by kind of failure.
 */
#include "backup.h"

#include "atomicfile.h"
#include "filecopy.h"
#include "fileutils.h"
#include "platformfiles.h"
#include "restorejournal.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <unistd.h>
#include <vector>

namespace {

// isCopied refuses this name, so copying a tree cannot replace the header already written to a
// backup, and a restore does not put one into the vault.
const char *const InfoFileName = "vaultinfo.dat";

// The suffix rule of the copy: after the last ".", empty or exactly "dat".
bool isCopied(const QString &name)
{
    // Tested first, because the suffix rule below would let this name through.
    if (name == QLatin1String(InfoFileName))
        return false;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return true;
    // "a.b.dat" gives "dat" and "name." gives an empty suffix, so both are copied. "x.DAT" and
    // "x.dat.tmp" are not, and neither is ".hidden", whose suffix is "hidden".
    const QString suffix = name.mid(dot + 1);
    return suffix.isEmpty() || suffix == QLatin1String("dat");
}

// The old file (or link) goes first: a rename over an existing file makes
// some file systems write the new data out at once, file by file, which
// made a restore many times slower than a plain copy.
bool renameOver(const QString &from, const QString &to)
{
    // exists() follows links, so a dangling link is only noticed by isSymLink(). A folder is not
    // removed here; the rename then fails on a real one.
    const QFileInfo target(to);
    if ((target.exists() || target.isSymLink()) && !target.isDir())
        QFile::remove(to);
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}


} // namespace

Backup::Backup(QObject *parent)
    : QObject(parent)
{
}

// ---------------------------------------------------------------- header

quint32 Backup::checkWordFor(const QByteArray &iv, VYRKey key)
{
    // An IV that is too short gives 0, the same value as a failed encryption, so the result alone
    // does not tell an error.
    if (iv.size() < 8)
        return 0;
    uchar buf[4];
    // The byte order is fixed before encrypting, so the word comes out the same on every
    // processor. checkHeaderKey undoes exactly these steps.
    qToLittleEndian<quint32>(VYRCryptoFile::Magic, buf);
    if (VYRCrypto::encryptStream(reinterpret_cast<char *>(buf), 4, 0, iv.constData(), 1, &key) != 0)
        return 0;
    return qFromLittleEndian<quint32>(buf);
}

// Builds the whole header in memory, so that the caller can write it in one go. An empty result
// means failure: an IV that is not 16 bytes, or a key that could not be wrapped.
QByteArray Backup::headerBytes(const QByteArray &iv, VYRKey vaultKey, VYRKey wrappingKey,
                               const QString &vaultName, qint64 total)
{
    if (iv.size() != 16)
        return QByteArray();
    // encryptKey changes the bytes in place, so it works on a copy and the plain vault key stays
    // as it was.
    QByteArray wrapped = vaultKey.bytes;
    if (VYRCrypto::encryptKey(&wrapped, wrappingKey) != 0)
        return QByteArray();
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // The order and types here are the file format: readInfoFields must read them the same way.
    // The total comes last and is not read back there.
    s << quint32(1) << iv << checkWordFor(iv, vaultKey) << wrapped << vaultName << total;
    return out;
}

// The fields of "vaultinfo.dat": 0, or 1 unreadable, 2 other version, 3 cut short.
int readInfoFields(const QString &folder, QByteArray *iv, quint32 *word, QByteArray *key, QString *name)
{
    const QString path = folder + QLatin1Char('/') + QLatin1String(InfoFileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        VYR_ERROR << "unable to open file" << path << file.errorString();
        return 1;
    }
    QDataStream s(&file);
    quint32 version = 0;
    s >> version;
    // A file too short to hold the number leaves version at 0, so an empty file ends here with 2
    // and not with 3.
    if (version != 1) {
        VYR_ERROR << "file is not the right version";
        return 2;
    }
    s >> *iv >> *word >> *key >> *name;
    // The stream keeps its first error, so one test after the last field covers all four. The
    // outputs may already be partly filled when this returns 3, which is why the callers pass
    // locals.
    if (s.status() != QDataStream::Ok) {
        VYR_ERROR << "error reading datastream header" << "stream ended early or is damaged";
        return 3;
    }
    return 0;
}

// Passes on the codes of readInfoFields and adds 4 for an IV of the wrong size. Each output may be
// null, and none is touched unless the whole header was read and accepted.
int readHeader(const QString &folder, QByteArray *iv, quint32 *checkWord, QString *name, VYRKey *wrappedKey)
{
    QByteArray ivBytes;
    quint32 word = 0;
    QByteArray keyBytes;
    QString text;
    if (const int r = readInfoFields(folder, &ivBytes, &word, &keyBytes, &text))
        return r;
    if (ivBytes.size() != 16) {
        VYR_ERROR << "invalid iv in header";
        return 4;
    }
    if (iv)
        *iv = ivBytes;
    if (checkWord)
        *checkWord = word;
    if (name)
        *name = text;
    if (wrappedKey) {
        wrappedKey->bytes = keyBytes;
        // The caller's key may still carry a schedule made for other bytes (checkKey starts from a
        // copy of the password key), so it is dropped with them.
        wrappedKey->scheduleReady = false;
        wrappedKey->schedule.reset();
    }
    return 0;
}

// Needs no key, and unlike readHeader it does not check the size of the IV, so the name can be
// shown even when the header would be refused for that.
int Backup::getVaultNameFromFile(const QString &folder, QString *name)
{
    QByteArray ivBytes, keyBytes;
    quint32 word = 0;
    QString text;
    if (const int r = readInfoFields(folder, &ivBytes, &word, &keyBytes, &text))
        return r;
    if (name)
        *name = text;
    return 0;
}

// Mind the sense of the result: true means the key does NOT fit. A short IV or a failed decryption
// counts as not fitting too.
bool Backup::checkHeaderKey(const QByteArray &iv, quint32 checkWord, VYRKey key)
{
    if (iv.size() < 8)
        return true;
    uchar buf[4];
    qToLittleEndian<quint32>(checkWord, buf);
    if (VYRCrypto::decryptStream(reinterpret_cast<char *>(buf), 4, 0, iv.constData(), 1, &key) != 0)
        return true;
    // checkWordFor encrypted Magic with the vault key, so only a key that turns the word back into
    // Magic is accepted.
    return qFromLittleEndian<quint32>(buf) != VYRCryptoFile::Magic;
}

namespace {
// The IV, check word and wrapped vault key of a backup's information file.
bool readKeyHeader(const QString &folder, QByteArray *iv, quint32 *word, VYRKey *wrapped)
{
    // The reason for a failure is only logged; checkKey reports all of them as 1.
    if (readHeader(folder, iv, word, nullptr, wrapped) == 0)
        return true;
    VYR_ERROR << "readHeader failed";
    return false;
}

// The vault key that the password unwraps, if the header accepts it.
bool unwrapWithPassword(const QByteArray &iv, quint32 word, const VYRKey &wrapped, const VYRKey &passwordKey,
                        VYRKey *key)
{
    // unwrapped in a key of its own, which wipes the bytes when it goes
    VYRKey unwrapped = VYRKey::fromHex(QString());
    unwrapped.bytes = wrapped.bytes;
    // Unwrapping with a wrong password may still succeed and yield useless bytes, so success here
    // proves nothing until the check word was tested below.
    if (VYRCrypto::decryptKey(&unwrapped.bytes, passwordKey) != 0)
        return false;
    // The bytes were just replaced, so the schedule is made from the unwrapped ones before the key
    // is used to decrypt the check word.
    unwrapped.prepareSchedule();
    if (Backup::checkHeaderKey(iv, word, unwrapped))
        return false;
    VYR_DEBUG << "the password is correct";
    // Handed out only after the check, so the caller's key is unchanged when the password is
    // refused.
    if (key)
        *key = unwrapped;
    return true;
}
} // namespace

// Returns 0 when the password fits, 1 when the header cannot be read and 3 when the password is
// refused. The unwrapped vault key goes to key, which may be null.
int Backup::checkKey(const QString &folder, VYRKey passwordKey, VYRKey *key)
{
    QByteArray iv;
    quint32 word = 0;
    // Only a starting value: readHeader replaces the bytes and drops the schedule.
    VYRKey wrapped(passwordKey);
    if (!readKeyHeader(folder, &iv, &word, &wrapped))
        return 1;
    return unwrapWithPassword(iv, word, wrapped, passwordKey, key) ? 0 : 3;
}

// Tries a vault key already at hand before the password, so a backup whose password differs from
// the present one still opens when its vault key is the same. Returns 0 when either fits, 1 when
// the header cannot be read and 2 when a password has to be asked for.
int Backup::checkKey(const QString &folder, VYRKey passwordKey, VYRKey vaultKey, VYRKey *key)
{
    QByteArray iv;
    quint32 word = 0;
    VYRKey wrapped(passwordKey);
    if (!readKeyHeader(folder, &iv, &word, &wrapped))
        return 1;
    // False from checkHeaderKey means that the key fits.
    if (!checkHeaderKey(iv, word, vaultKey)) {
        VYR_DEBUG << "the key is correct";
        if (key)
            *key = vaultKey;
        return 0;
    }
    if (unwrapWithPassword(iv, word, wrapped, passwordKey, key))
        return 0;
    qDebug() << "Ask user password";
    return 2;
}

// ---------------------------------------------------------------- folders

bool Backup::isDatedFolderName(const QString &name)
{
    // Only the shape is checked, not the date: "2024-01-31_09-05-00" matches, and so does
    // "2024-99-99_99-99-99". removeBackup relies on this to leave other folders alone.
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}$"));
    return re.match(name).hasMatch();
}

QString Backup::datedFolderName(const QDateTime &time)
{
    // Must keep the shape that isDatedFolderName accepts, or retention would no longer find the
    // folders. The fixed widths also make names sort by time.
    return time.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

QString Backup::vaultBackupFolder(const QString &root, const QUuid &vaultId)
{
    return root + QLatin1Char('/') + vaultId.toString();
}

// Returns the path of a folder it has just created, or an empty string. When the name for 10-15-30
// is taken it tries 10-15-31 and so on, up to 3600 names, so a name can lie ahead of the real
// start time.
QString Backup::newDatedFolder(const QString &vaultBackupFolder, const QDateTime &start)
{
    QDateTime t = start;
    // mkdir fails on any existing entry, links included, so two backups in
    // one second never share a folder.
    for (int i = 0; i < 3600; ++i, t = t.addSecs(1)) {
        const QString path = vaultBackupFolder + QLatin1Char('/') + datedFolderName(t);
        if (QDir().mkdir(path)) {
            PlatformFiles::makeOwnerOnlyEntry(path);
            return path;
        }
        // The link test matters for a dangling link, which takes the name although exists() says
        // no.
        if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
            break; // not an existing name: the folder itself cannot be made
    }
    VYR_ERROR << "cannot create a backup folder in" << vaultBackupFolder;
    return QString();
}

// Keeps the n - 1 newest dated folders and removes the older ones; the folder given as except is
// neither counted nor removed. With n = 3 and the new backup as except, three remain: the new one
// and two before it. With n of 1 or less all the others go.
int Backup::removeBackup(const QString &vaultBackupFolder, int n, const QString &except)
{
    const QString skip = except.isEmpty() ? QString() : QFileInfo(except).absoluteFilePath();
    QDir dir(vaultBackupFolder);
    QFileInfoList list;
    for (const QFileInfo &fi : dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // Links and folders with other names are passed by, so only folders shaped like a backup
        // can be removed.
        if (!FileUtils::isRealDir(fi) || !isDatedFolderName(fi.fileName()))
            continue;
        if (fi.absoluteFilePath() == skip)
            continue;
        list.append(fi);
    }
    std::sort(list.begin(), list.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = a.lastModified(), tb = b.lastModified();
        // Newest first by modification time. Equal times fall back to the name, which holds the
        // date, so the order is the same on each run.
        if (ta != tb)
            return ta > tb;
        return a.fileName() > b.fileName();
    });
    int counter = 1;
    for (const QFileInfo &fi : qAsConst(list)) {
        // The counter starts at 1, so for n = 3 the first two entries stay and the third is the
        // first to go.
        if (counter >= n) {
            VYR_INFO << "removing backup folder" << fi.absoluteFilePath();
            FileUtils::removeDelayed(fi.absoluteFilePath(), false);
        }
        ++counter;
    }
    return 0;
}

// ---------------------------------------------------------------- copying

int Backup::copy(const QString &source, const QString &target)
{
    return copyFile(source, target);
}

// Returns 1 when reading the source failed and 2 when writing failed. With written empty the copy
// replaces the target at the end. Otherwise the data stays in the file named by written, and
// putting it in place is left to the caller.
int Backup::copyFile(const QString &source, const QString &target, const QString &written)
{
    QFile in(source);
    // Links are refused here as well, since opening one would copy what it points to. Unbuffered,
    // because the contents are copied through the raw handles, past QFile's own buffer.
    if (QFileInfo(source).isSymLink() || !in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        VYR_ERROR << "cannot open file for read" << source << in.errorString();
        return 1;
    }
    // A new file (O_EXCL: never through a link), renamed over the target
    // only when complete; rename replaces a link instead of following it.
    // Made the owner's alone, as every file of a vault and of a backup.
    const bool staged = !written.isEmpty();
    const QString tmp = staged ? written : AtomicFile::temporaryPathFor(target);
    QFile out;
    const int fd = PlatformFiles::createNewFile(tmp);
    // Once open() succeeds, out owns the descriptor and closes it. If it fails, the descriptor is
    // closed by hand below, and the file is removed only if it was created here.
    if (fd < 0 || !out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        VYR_ERROR << "cannot open file for write" << target
                  << (fd < 0 ? PlatformFiles::lastErrorText() : out.errorString());
        if (fd >= 0) {
            ::close(fd);
            QFile::remove(tmp);
        }
        return 2;
    }
    int result = 0;
    bool failedWrite = false;
    // failedWrite tells the side that failed, which decides between the codes 2 and 1.
    if (!FileCopy::copyContents(in.handle(), out.handle(), [this](qint64 n) { emit progress(n); }, &failedWrite)) {
        VYR_ERROR << "cannot copy" << source << "to" << tmp << PlatformFiles::lastErrorText();
        result = failedWrite ? 2 : 1;
    }
    // Staged files are all written out before any rename: start early.
    if (result == 0 && staged)
        FileCopy::startWriteOut(out.handle());
    // Closed before the error test and the rename, so that an error reported on closing still
    // stops the file from being put in place.
    out.close();
    if (result == 0 && out.error() != QFileDevice::NoError) {
        VYR_ERROR << "cannot write" << tmp << out.errorString();
        result = 2;
    }
    if (result != 0) {
        QFile::remove(tmp);
        return result;
    }
    if (staged)
        return 0;
    if (!renameOver(tmp, target)) {
        VYR_ERROR << "cannot replace" << target << PlatformFiles::lastErrorText();
        QFile::remove(tmp);
        return 2;
    }
    return 0;
}

// Copies one folder level and calls itself for each subfolder, stopping at the first failure.
// Without staging the files go straight to the target. With it they go below the staging folder,
// and target only serves to check for conflicts and to record where each file and folder belongs.
int Backup::copyTree(const QString &source, const QString &target, Staging *staging)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir()) {
        VYR_ERROR << "source folder" << source << "does not exist";
        return SourceMissing;
    }
    // An unreadable folder would list as empty, and the copy would then pass as complete without
    // its files.
    if (!sourceInfo.isReadable() || !sourceInfo.isExecutable()) {
        VYR_ERROR << "cannot list" << source;
        return CopyFailed;
    }
    const QFileInfo targetInfo(target);
    // isDir() follows links, so a link to a folder is accepted here, while one that leads nowhere
    // or to a file is refused.
    if (!staging && !targetInfo.isDir() && (targetInfo.isSymLink() || !PlatformFiles::makeOwnerOnlyPath(target))) {
        VYR_ERROR << "cannot create folder" << target;
        return CopyFailed;
    }
    // Hidden and System make sure that dot files, broken links and special files are listed too,
    // so the loop decides on them.
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : entries) {
        const QString name = fi.fileName();
        const QString to = target + QLatin1Char('/') + name;
        // Staged: written below the staging folder, the target left alone.
        const QString into = staging ? staging->folder + QLatin1Char('/') + name : QString();
        // Must come before the isDir() and isFile() tests, which follow links: a link to a parent
        // folder would otherwise make the recursion run in circles.
        if (fi.isSymLink()) {
            VYR_DEBUG << "skipping link" << name;
            continue;
        }
        if (fi.isDir()) {
            const QFileInfo ti(to);
            if (ti.isSymLink() || (ti.exists() && !ti.isDir())) {
                VYR_ERROR << "target is no folder" << to;
                return CopyFailed;
            }
            const QString made = staging ? into : to;
            if ((staging || !ti.exists()) && !PlatformFiles::makeOwnerOnlyPath(made)) {
                VYR_ERROR << "cannot create folder" << made;
                return CopyFailed;
            }
            int r;
            if (staging) {
                // Recorded before going down, so a parent stands before its subfolders in the list
                // and folderToFolder can create them in that order.
                staging->folders.append(to);
                // The level below has its own folder but adds to the same two lists, so the caller
                // ends up with the files and folders of the whole tree.
                Staging below{into, staging->files, staging->folders};
                r = copyTree(fi.absoluteFilePath(), to, &below);
            } else {
                r = copyTree(fi.absoluteFilePath(), to, nullptr);
            }
            // SourceMissing is kept for the top folder; a subfolder that vanished during the copy
            // counts as CopyFailed.
            if (r != 0)
                return CopyFailed;
            continue;
        }
        if (!fi.isFile()) {
            VYR_DEBUG << "skipping" << name;
            continue;
        }
        if (isCopied(name)) {
            // A file cannot be renamed over a folder. Finding this now, while nothing has been
            // replaced yet, spares a failure halfway through the renames.
            if (staging && FileUtils::isRealDir(QFileInfo(to))) {
                VYR_ERROR << "target is a folder" << to;
                return CopyFailed;
            }
            // Without staging, into is empty, and that is what makes copyFile put the file in
            // place itself.
            if (copyFile(fi.absoluteFilePath(), to, into) != 0)
                return CopyFailed;
            if (staging)
                staging->files.append({into, to});
        } else {
            VYR_DEBUG << "skipping" << name;
            // Skipped files count as done too, so the progress covers their size as well.
            emit progress(fi.size());
        }
    }
    return Done;
}

int Backup::toFolder(const QString &source, const QString &target)
{
    return copyTree(source, target, nullptr);
}

// Makes a backup: the header first, then the files. The vault key is wrapped with the member
// passwordKey, so that is the password the backup opens with.
int Backup::folderToFolder(const QString &source, const QString &target, const QString &vaultName, qint64 total,
                           VYRKey key)
{
    VYR_DEBUG << "FoldertoFolder backup" << source << target;
    if (!QFileInfo(source).isDir()) {
        VYR_ERROR << "source folder" << source << "does not exist";
        return SourceMissing;
    }
    // Only a folder that was not there before is removed on failure. backupVault passes one it has
    // already created, so it has to clean up itself.
    const bool existed = QFileInfo(target).exists();
    auto undo = [&]() {
        if (!existed)
            FileUtils::removeDir(target, false);
    };
    if (QFileInfo(target).isSymLink() || !PlatformFiles::makeOwnerOnlyPath(target)) {
        VYR_ERROR << "error opening" << target << "cannot create the folder";
        return HeaderNotWritable;
    }
    const QString infoPath = target + QLatin1Char('/') + QLatin1String(InfoFileName);
    QByteArray iv;
    // Each backup gets its own IV, so the check word differs between backups of the same vault.
    if (VYRCrypto::generateIV(&iv) != 0) {
        VYR_ERROR << "error opening" << infoPath << "no random bytes for the IV";
        undo();
        return HeaderNotWritable;
    }
    const QByteArray header = headerBytes(iv, key, passwordKey, vaultName, total);
    QString error;
    if (header.isEmpty() || !AtomicFile::write(infoPath, header, &error)) {
        VYR_ERROR << "error opening" << infoPath << error;
        undo();
        return HeaderNotWritable;
    }
    const int r = toFolder(source, target);
    if (r != 0)
        undo();
    return r;
}

// Restores in stages: copy into the staging folder, let accept judge it, write out to disk, create
// the folders, then rename. Up to the renames a failure leaves the vault's existing files as they
// were.
int Backup::folderToFolder(const QString &source, const QString &target, const StagedCheck &accept)
{
    if (!QFileInfo(source).isDir()) {
        VYR_ERROR << "source folder" << source << "does not exist";
        return SourceMissing;
    }
    if (!PlatformFiles::makeOwnerOnlyPath(target)) {
        VYR_ERROR << "cannot create folder" << target;
        return CopyFailed;
    }
    // Hidden (the repair and the views pass it by) and on the target's own
    // file system, so that every copy is put in place by a rename. What a
    // restore that was cut off left is finished or removed first.
    RestoreJournal::finish(target);
    const QString staging = target + QStringLiteral("/.restore-") + FileUtils::uuidToHex(QUuid::createUuid());
    if (!QDir().mkdir(staging)) {
        VYR_ERROR << "cannot create folder" << staging;
        return CopyFailed;
    }
    // what it holds is renamed into the vault: the owner's alone
    PlatformFiles::makeOwnerOnlyEntry(staging);
    auto dropStaging = [&staging]() { QDir(staging).removeRecursively(); };
    QList<Pending> staged;
    QStringList folders;
    Staging into{staging, staged, folders};
    int r = copyTree(source, target, &into);
    if (r != 0) {
        dropStaging();
        return r;
    }
    // The check sees the complete copy in the staging folder while the target still holds its old
    // files. An empty function accepts any copy.
    if (accept && !accept(staging)) {
        VYR_ERROR << "the copy of" << source << "was not accepted; nothing was replaced";
        dropStaging();
        return NotAccepted;
    }
    // One write-out of the whole file system instead of a flush per file:
    // no target is replaced before every new file is on the disk, and the
    // renames then find no data left to write.
    if (!PlatformFiles::syncFileSystem(target)) {
        VYR_ERROR << "cannot write the copied files out to" << target << PlatformFiles::lastErrorText();
        dropStaging();
        return CopyFailed;
    }
    // Parents come first in this list. The link test is repeated because the target may have
    // changed since copyTree looked at it.
    for (const QString &folder : qAsConst(folders)) {
        const QFileInfo fi(folder);
        if (fi.isSymLink() || (!fi.isDir() && !PlatformFiles::makeFolder(folder, nullptr, true))) {
            VYR_ERROR << "cannot create folder" << folder;
            dropStaging();
            return CopyFailed;
        }
    }
    // The renames as one step: a journal first, finished by the next load
    // of the vault when they are cut off.
    QList<RestoreJournal::Rename> renames;
    for (const Pending &p : qAsConst(staged))
        renames.append({p.temporary, p.target});
    if (!RestoreJournal::commit(target, staging, renames)) {
        VYR_ERROR << "the restore into" << target << "was not completed";
        // While the journal exists the staging folder has to stay: it holds the files still to be
        // renamed, and finishing the restore later needs them.
        if (!QFileInfo::exists(target + QLatin1Char('/') + RestoreJournal::journalName()))
            dropStaging(); // nothing was renamed
        return CopyFailed;
    }
    return Done;
}

// Returns 0 on success and otherwise the code of the step that failed. datedFolder, which may be
// null, is set only when the backup is complete.
int Backup::backupVault(VYRVault *vault, const QString &root, bool retention, int numberOfBackups, qint64 total,
                        QString *datedFolder)
{
    if (!vault)
        return SourceMissing;
    QString why;
    if (root.isEmpty() || !PlatformFiles::makePrivateFolder(root, &why)) {
        VYR_ERROR << "backup root not usable" << root << why;
        return NoBackupFolder;
    }
    const QString folder = vaultBackupFolder(root, vault->getId());
    if (QFileInfo(folder).isSymLink() || !PlatformFiles::makeOwnerOnlyPath(folder)) {
        VYR_ERROR << "cannot create vault backup folder" << folder;
        return NoBackupFolder;
    }
    // Only a loaded vault can be known to be empty; one that is not loaded is backed up whatever
    // it holds.
    if (vault->isLoaded() && vault->getChildCount() == 0)
        return NothingToBackup;

    // Pending changes first, so that the backup holds the tree as shown.
    vault->waitForSave(60000);
    // Has to happen before the write lock is taken, since a save needs a read lock. A failed save
    // is only logged, and the backup goes on with what is on the disk.
    if (vault->isLoaded() && vault->isModified() && vault->save() != 0)
        VYR_ERROR << "vault" << vault->getName() << "could not be saved before its backup";

    int r;
    // The lock lives in this block, so it is held through the copy and the retention step and let
    // go on each way out.
    try {
        // Saves take a read lock on the vault: the write lock holds them off
        // until the copy is complete.
        VYRItemTryLocker hold(vault, true, 20000);
        const QString dated = newDatedFolder(folder, QDateTime::currentDateTime());
        if (dated.isEmpty())
            return NoBackupFolder;
        r = folderToFolder(vault->getPhysicalPath(), dated, vault->getName(), total, vault->key());
        // The dated folder existed before folderToFolder ran, so its own undo leaves it. Left
        // here, it would count as a backup in the next retention.
        if (r != 0) {
            FileUtils::removeDir(dated, false);
            VYR_ERROR << "backup of" << vault->getName() << "failed with" << r;
            return r;
        }
        if (datedFolder)
            *datedFolder = dated;
        // Old backups go only after the new one is complete, so a failed backup costs none of
        // them. The new folder is passed as except, so numberOfBackups includes it.
        if (retention)
            removeBackup(folder, numberOfBackups, dated);
    } catch (const VYRException &e) {
        VYR_ERROR << "backup of" << vault->getName() << "failed:" << e.message();
        return CopyFailed;
    }
    return r;
}
