/*
 * Puts a restore's staged files over a vault's own so that an interrupted run can be taken up
 * again. commit() writes a journal of relative path pairs and makes it durable before the first
 * target is touched; renameAll() then does the renames and dropFinished() clears up. finish()
 * reads such a journal back, checks its paths and runs the same two helpers.
 */
#include "restorejournal.h"

#include "atomicfile.h"
#include "filesteps.h"
#include "fileutils.h"
#include "platformfiles.h"
#include "vyrlogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVector>
#include <QtConcurrent>

#include <atomic>
#include <numeric>

namespace {
const char JournalHeader[] = "VYR restore journal 1";

std::atomic<FileSteps *> g_steps{nullptr};

FileSteps &steps()
{
    FileSteps *set = g_steps.load();
    return set ? *set : FileSteps::platform();
}

// Empty for the root itself and for a path not below it, which isInside() then turns down. The
// slash in the prefix keeps "/v2/a" from counting as below "/v".
QString relativeTo(const QString &root, const QString &path)
{
    const QString prefix = root + QLatin1Char('/');
    return path.startsWith(prefix) ? path.mid(prefix.size()) : QString();
}

// A path relative to the vault folder that stays inside it.
bool isInside(const QString &relative)
{
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')))
        return false;
    // An empty part comes from "a//b" or a trailing slash; ".." would climb out of the folder.
    for (const QString &part : relative.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

// Every folder from the vault folder down to the file's is a real one.
bool reachedThroughFolders(const QString &root, const QString &relative)
{
    QString at = root;
    const QStringList parts = relative.split(QLatin1Char('/'));
    // The last part is left out: for "ab/cd/f" the folders "ab" and "ab/cd" are tested. A link
    // among them could lead a rename out of the vault although the text of the path stays inside.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        at += QLatin1Char('/') + parts.at(i);
        const QFileInfo fi(at);
        if (fi.isSymLink() || !fi.isDir())
            return false;
    }
    return true;
}

bool isTopFile(const QString &root, const QString &path, const char *name)
{
    return relativeTo(root, path) == QLatin1String(name);
}

// The renames themselves, the key file and "index.dat" last; each staged
// file still there is renamed over its target. false when one failed.
bool renameAll(const QString &root, const QList<RestoreJournal::Rename> &renames)
{
    QList<RestoreJournal::Rename> bulk;
    QList<RestoreJournal::Rename> last;
    for (const RestoreJournal::Rename &r : renames) {
        // Prepending one and appending the other puts the key file before "index.dat", whatever
        // their order in the list.
        if (isTopFile(root, r.target, "keychain.dat"))
            last.prepend(r);
        else if (isTopFile(root, r.target, "index.dat"))
            last.append(r);
        else
            bulk.append(r);
    }
    FileSteps &files = steps();
    std::atomic<bool> failed{false};
    auto one = [&](const RestoreJournal::Rename &r) {
        const QFileInfo staged(r.staged);
        // A staged file that is gone counts as already renamed, which lets finish() repeat a run
        // that was cut off halfway.
        if (!staged.isSymLink() && staged.isFile()) {
            if (!files.rename(r.staged, r.target)) {
                VYR_ERROR << "cannot replace" << r.target << PlatformFiles::lastErrorText();
                failed = true;
            }
        }
    };
    // Each rename frees the old file's blocks, which can wait on the disk
    // (discard); several at once overlap those waits. The order among them
    // does not matter: the journal finishes whatever a cut left.
    QtConcurrent::blockingMap(bulk, one);
    // Read after the bulk renames have all ended; a failure among them leaves the key file and
    // "index.dat" untouched.
    if (failed)
        return false;
    for (const RestoreJournal::Rename &r : qAsConst(last)) {
        // One at a time on this thread, so that a failed key file keeps "index.dat" from being
        // replaced.
        one(r);
        if (failed)
            return false;
    }
    // The renames themselves made durable.
    if (!files.syncFileSystem(root)) {
        VYR_ERROR << "cannot write the renames out in" << root << PlatformFiles::lastErrorText();
        return false;
    }
    return true;
}

// Called only once the renames are durable. A cut after the staging folder went but before the
// journal did leaves a journal whose staged paths fail the folder test in finish(), which then
// just deletes it.
void dropFinished(const QString &root, const QString &staging)
{
    QDir(staging).removeRecursively();
    QFile::remove(root + QLatin1Char('/') + RestoreJournal::journalName());
    steps().syncFolder(root);
}
} // namespace

// The pattern admits no slash, so a staging folder lies directly in the vault folder.
bool RestoreJournal::isStagingName(const QString &name)
{
    static const QRegularExpression staging(QStringLiteral("^\\.restore-[0-9a-f]{32}$"));
    return staging.match(name).hasMatch();
}

void RestoreJournal::setFileSteps(FileSteps *steps)
{
    g_steps.store(steps);
}

bool RestoreJournal::commit(const QString &vaultFolder, const QString &stagingFolder, QList<Rename> renames)
{
    const QString root = QDir::cleanPath(vaultFolder);
    QByteArray content = QByteArray(JournalHeader) + '\n' + relativeTo(root, stagingFolder).toUtf8() + '\n';
    for (const Rename &r : qAsConst(renames)) {
        const QString staged = relativeTo(root, r.staged), target = relativeTo(root, r.target);
        // Tab and newline separate the journal's fields, so a path holding either could not be
        // read back. Nothing has been written yet when this returns.
        if (!isInside(staged) || !isInside(target) || staged.contains(QLatin1Char('\t'))
            || target.contains(QLatin1Char('\t')) || staged.contains(QLatin1Char('\n'))
            || target.contains(QLatin1Char('\n'))) {
            VYR_ERROR << "a restore rename outside the vault folder" << r.staged << r.target;
            return false;
        }
        content += staged.toUtf8() + '\t' + target.toUtf8() + '\n';
    }
    const QString journal = root + QLatin1Char('/') + journalName();
    const QString tmp = AtomicFile::temporaryPathFor(journal);
    QFile f(tmp);
    // Access is narrowed to the owner before the content goes in; the chain stops at the first
    // step that fails.
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && PlatformFiles::makeOwnerOnly(f)
        && f.write(content) == content.size() && f.flush();
    f.close();
    FileSteps &files = steps();
    // The order matters: the content reaches the disk before the rename gives it the journal's
    // name, and the folder is synced so that the name lasts too.
    ok = ok && f.error() == QFileDevice::NoError && files.syncFile(tmp) && files.rename(tmp, journal)
        && files.syncFolder(root);
    if (!ok) {
        VYR_ERROR << "cannot write the restore journal" << journal << PlatformFiles::lastErrorText();
        // No target has changed yet. A journal left behind would make the next load carry out a
        // restore that was reported as failed.
        QFile::remove(tmp);
        QFile::remove(journal);
        return false;
    }
    if (!renameAll(root, renames))
        return false; // the next load finishes it
    dropFinished(root, stagingFolder);
    return true;
}

void RestoreJournal::finish(const QString &vaultFolder)
{
    // With an empty folder the journal path would start at "/", and QDir would list the current
    // folder.
    if (vaultFolder.isEmpty())
        return;
    const QString root = QDir::cleanPath(vaultFolder);
    const QString journal = root + QLatin1Char('/') + journalName();
    // Stays empty unless a rename fails; then it holds the staging folder that the last loop must
    // spare.
    QString named;
    const QFileInfo journalInfo(journal);
    if (journalInfo.isFile() && !journalInfo.isSymLink()) {
        QFile f;
        QString why;
        QByteArray content;
        // The shift binds before the comparison: the limit is 64 * 1048576 = 67108864 bytes. A
        // larger or unopened journal leaves the content empty, which is rejected below.
        if (PlatformFiles::openRegularFile(f, journal, &why) && f.size() < 64 << 20)
            content = f.readAll();
        f.close();
        QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
        // Split at newlines, a whole journal gives the header, the staging folder, the pairs and
        // an empty last piece, so at least three lines. One cut inside its last line lacks the
        // empty piece.
        bool valid = lines.size() >= 3 && lines.takeFirst() == QLatin1String(JournalHeader)
            && lines.takeLast().isEmpty();
        const QString staging = valid ? lines.takeFirst() : QString();
        valid = valid && isStagingName(staging);
        QList<Rename> renames;
        for (const QString &line : qAsConst(lines)) {
            const QStringList parts = line.split(QLatin1Char('\t'));
            // only files of its own staging folder, onto paths inside the vault folder
            valid = valid && parts.size() == 2 && isInside(parts.at(0)) && isInside(parts.at(1))
                && parts.at(0).startsWith(staging + QLatin1Char('/')) && reachedThroughFolders(root, parts.at(0))
                && reachedThroughFolders(root, parts.at(1));
            // One bad line rejects the whole journal, before any rename has run.
            if (!valid)
                break;
            renames.append({root + QLatin1Char('/') + parts.at(0), root + QLatin1Char('/') + parts.at(1)});
        }
        if (!valid) {
            VYR_ERROR << "ignoring a restore journal that is not the program's own" << journal;
            QFile::remove(journal);
        } else {
            VYR_INFO << "finishing an interrupted restore in" << root;
            if (renameAll(root, renames))
                dropFinished(root, root + QLatin1Char('/') + staging);
            else
                named = staging; // kept for the next load
        }
    }
    // What a restore cut off before its journal left.
    for (const QFileInfo &fi : QDir(root).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // This also takes the staging folder of a journal rejected above; links are passed over.
        if (!fi.isSymLink() && isStagingName(fi.fileName()) && fi.fileName() != named) {
            VYR_INFO << "removing the staging folder of a restore that did not begin its renames"
                     << fi.absoluteFilePath();
            QDir(fi.absoluteFilePath()).removeRecursively();
        }
    }
}
