/*
 * Exchanges the program on a drive for the one in an unpacked package and starts it. startUpdater
 * launches the updater as a process of its own; there run reads the arguments, waits for the lock,
 * calls replaceEntries and starts the program. The exchange has two phases: everything is first
 * copied under temporary names on the drive, and only then do renames swap old and new, so a
 * failed copy leaves the installed entries alone. Helpers report failure as false with a text,
 * which run turns into a line for `say` and an exit code.
 */
#include "updateinstaller.h"

#include "atomicfile.h"
#include "packagemanifest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

namespace {

const QString SettingsFolder = QStringLiteral("VYRQuillbox Settings");

// Returns false so that a caller can give the reason and leave in one statement; with a null
// `error` the text is dropped.
bool failWith(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// Writes the copy beside the target and syncs it.
bool stage(const QString &from, const QString &temp, QString *error)
{
    // A failure leaves the partial copy where it is; replaceEntries clears it away.
    QFile in(from);
    QFile out(temp);
    if (!in.open(QIODevice::ReadOnly))
        return failWith(error, QStringLiteral("%1: %2").arg(from, in.errorString()));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failWith(error, QStringLiteral("%1: %2").arg(temp, out.errorString()));
    QByteArray buf(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buf.data(), buf.size());
        if (n < 0)
            return failWith(error, QStringLiteral("%1: %2").arg(from, in.errorString()));
        if (n == 0)
            break;
        if (out.write(buf.constData(), n) != n)
            return failWith(error, QStringLiteral("%1: %2").arg(temp, out.errorString()));
    }
    // The data has to be on the drive before a rename gives it the program's name. Otherwise a
    // power loss could leave that name on an incomplete file.
    if (!out.flush() || !AtomicFile::sync(out))
        return failWith(error, QStringLiteral("%1: %2").arg(temp, out.errorString()));
    out.close();
    // The program must run; file systems without modes ignore this.
    QFile::setPermissions(temp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);
    return out.error() == QFileDevice::NoError || failWith(error, out.errorString());
}

// Copies a folder tree file by file through stage(); links are left out.
bool stageTree(const QString &from, const QString &to, QString *error)
{
    // Made before its entries, because stage() does not create parents; an empty folder is carried
    // over too.
    if (!QDir().mkpath(to))
        return failWith(error, QStringLiteral("cannot create %1").arg(to));
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot
                                                           | QDir::NoSymLinks);
    for (const QFileInfo &e : entries) {
        const QString target = to + QLatin1Char('/') + e.fileName();
        if (e.isDir() ? !stageTree(e.filePath(), target, error) : !stage(e.filePath(), target, error))
            return false;
    }
    return true;
}

// A link is deleted itself and not followed, since removing it as a folder would empty what it
// points to. exists() is false for a broken link, hence the second test. A missing path is fine,
// and a failed removal is not reported.
void removeEntry(const QString &path)
{
    const QFileInfo fi(path);
    if (fi.isDir() && !fi.isSymLink())
        QDir(path).removeRecursively();
    else if (fi.exists() || fi.isSymLink())
        QFile::remove(path);
}

} // namespace

QStringList UpdateInstaller::programEntries()
{
    return {QLatin1String(PackageManifest::ProgramName), QStringLiteral("hollowkey.exe")};
}

QStringList UpdateInstaller::arguments(bool fileLogging, const QString &driveRoot)
{
    QStringList args;
    // The space is part of the argument. parseArguments trims it, so it reads "-dd" and "-dd "
    // alike.
    if (fileLogging)
        args << QStringLiteral("-dd ");
    args << driveRoot;
    return args;
}

bool UpdateInstaller::parseArguments(const QStringList &args, bool *fileLogging, QString *driveRoot)
{
    *fileLogging = false;
    int i = 0;
    if (args.size() == 2 && args.at(0).trimmed() == QLatin1String("-dd")) {
        *fileLogging = true;
        i = 1;
    }
    // Exactly one argument must remain. Two arguments without the flag in front leave i at 0 and
    // fail here.
    if (args.size() != i + 1)
        return false;
    // Must be an existing absolute folder. It is handed back with a slash at the end, because run
    // and replaceEntries append names to it directly.
    const QString root = args.at(i);
    if (root.isEmpty() || !QFileInfo(root).isAbsolute() || !QFileInfo(root).isDir())
        return false;
    *driveRoot = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return true;
}

bool UpdateInstaller::replaceEntries(const QString &source, const QString &driveRoot, QString *error)
{
    // `moved` says that the old entry now lies at `old`, `placed` that the new one has the target
    // name. Each is set only after its rename succeeded, since rollBack undoes exactly what they
    // record.
    struct Step {
        QString target, temp, old;
        bool folder = false, moved = false, placed = false;
    };
    QList<Step> steps;
    const QString folderName = QLatin1String(PackageManifest::ProgramFolder);
    const QStringList names = programEntries() << folderName;
    for (const QString &name : names) {
        const QFileInfo from(source + QLatin1Char('/') + name);
        const bool folder = name == folderName;
        // What the package lacks is skipped, and the drive keeps its own entry. A link or an entry
        // of the wrong kind counts as lacking.
        if (from.isSymLink() || !(folder ? from.isDir() : from.isFile()))
            continue;
        Step s;
        // For "hollowkey" on /d/ the three paths are /d/hollowkey, /d/.hollowkey.new and
        // /d/.hollowkey.old. They share one folder so that the swap is a rename and not a second
        // copy.
        s.target = driveRoot + name;
        s.temp = driveRoot + QLatin1Char('.') + name + QStringLiteral(".new");
        s.old = driveRoot + QLatin1Char('.') + name + QStringLiteral(".old");
        s.folder = folder;
        // Remains of an interrupted run would make the renames fail or mix old files into the new
        // tree.
        removeEntry(s.temp);
        removeEntry(s.old);
        if (!(folder ? stageTree(from.filePath(), s.temp, error) : stage(from.filePath(), s.temp, error))) {
            // The entry at hand is not in `steps` yet, so its partial copy is removed separately.
            // No target has been touched so far.
            for (const Step &done : qAsConst(steps))
                removeEntry(done.temp);
            removeEntry(s.temp);
            return false;
        }
        steps << s;
    }
    if (steps.isEmpty())
        return failWith(error, QStringLiteral("the package carries no program"));

    auto rollBack = [&steps]() {
        // Goes backwards and copes with a step stopped halfway. If the second step moved its old
        // entry but could not place the new one, that old entry is renamed back first, then the
        // first step is undone. Within a step the new entry has to go before the old one can have
        // its name again.
        for (int i = steps.size() - 1; i >= 0; --i) {
            Step &s = steps[i];
            if (s.placed)
                removeEntry(s.target);
            if (s.moved)
                QDir().rename(s.old, s.target);
            removeEntry(s.temp);
        }
    };
    for (Step &s : steps) {
        const QFileInfo current(s.target);
        if (current.isDir() != s.folder && !current.isSymLink()) {
            rollBack();
            return failWith(error, QStringLiteral("another kind of entry holds the name %1").arg(s.target));
        }
        // A broken link does not "exist" but still holds the name, so it is moved aside as well.
        if (current.exists() || current.isSymLink()) {
            if (!QDir().rename(s.target, s.old)) {
                rollBack();
                return failWith(error, QStringLiteral("cannot move %1 aside").arg(s.target));
            }
            s.moved = true;
        }
        if (!QDir().rename(s.temp, s.target)) {
            rollBack();
            return failWith(error, QStringLiteral("cannot put %1 in place").arg(s.target));
        }
        s.placed = true;
    }
    // Nothing is undone from here on. An old entry that cannot be removed does not fail the
    // update; the next run that carries the same name tries again.
    for (const Step &s : qAsConst(steps)) {
        if (s.moved)
            removeEntry(s.old);
    }
    return true;
}

int UpdateInstaller::run(const QStringList &args, const QString &source, int lockWaitMs,
                         const std::function<void(const QString &)> &say)
{
    bool fileLogging = false;
    QString root;
    if (!parseArguments(args, &fileLogging, &root)) {
        say(QStringLiteral("usage: vyrquillboxliteupgrade.exe [-dd] <drive root>"));
        return BadArguments;
    }
    const QString settings = root + SettingsFolder;
    QLockFile lock(settings + QStringLiteral("/lock"));
    // Zero switches off the age limit: a lock is not taken over just because the program has been
    // running for long.
    lock.setStaleLockTime(0);
    // Without the settings folder there is no place for the lock file, and the update goes ahead
    // without waiting.
    const bool haveSettings = QFileInfo(settings).isDir();
    // The first try does not wait, so the message appears only when the lock is not free at once.
    // A time-out returns before anything on the drive has changed, and no program is started.
    if (haveSettings && !lock.tryLock(0)) {
        say(QStringLiteral("waiting for the program to end"));
        if (!lock.tryLock(lockWaitMs)) {
            say(QStringLiteral("the program did not end"));
            return LockTimeout;
        }
    }
    QString why;
    const bool replaced = replaceEntries(source, root, &why);
    // The new program takes the lock itself.
    if (lock.isLocked())
        lock.unlock();
    if (!replaced) {
        say(QStringLiteral("update failed: ") + why);
    } else {
        say(QStringLiteral("updated"));
    }
    // The start is tried after a failed replacement too. The exit code is then ReplaceFailed, or
    // StartFailed if the start fails as well.
    const QString program = root + QLatin1String(PackageManifest::ProgramName);
    QStringList programArgs;
    if (fileLogging)
        programArgs << QStringLiteral("-dd");
    // The portable folder's start script runs with sh: a vfat drive gives
    // it no exec bit.
    QString command = program;
    QFile head(program);
    if (head.open(QIODevice::ReadOnly) && head.read(2) == "#!") {
        // sh expects the script before the script's own arguments: /bin/sh /d/hollowkey -dd.
        programArgs.prepend(program);
        command = QStringLiteral("/bin/sh");
    }
    head.close();
    if (!QProcess::startDetached(command, programArgs, root)) {
        say(QStringLiteral("cannot start ") + program);
        return StartFailed;
    }
    return replaced ? Ok : ReplaceFailed;
}

bool UpdateInstaller::startUpdater(const QString &unpackFolder, const QStringList &args, QString *error)
{
    const QString updater = unpackFolder + QLatin1Char('/') + QLatin1String(PackageManifest::UpdaterName);
    const QFileInfo fi(updater);
    if (!fi.isFile() || fi.isSymLink())
        return failWith(error, QStringLiteral("no updater %1").arg(updater));
    // Adds the owner's bits to those already set; the others stay as they are.
    if (!QFile::setPermissions(updater, fi.permissions() | QFileDevice::ExeOwner | QFileDevice::ReadOwner))
        return failWith(error, QStringLiteral("cannot make %1 executable").arg(updater));
    qint64 pid = 0;
    // Success means that the process was started, not that the update went through; the updater
    // runs on independently.
    if (!QProcess::startDetached(updater, args, unpackFolder, &pid) || pid <= 0)
        return failWith(error, QStringLiteral("cannot start %1").arg(updater));
    return true;
}
