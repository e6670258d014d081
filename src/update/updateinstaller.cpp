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

bool failWith(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// Writes the copy beside the target and syncs it.
bool stage(const QString &from, const QString &temp, QString *error)
{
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
    if (!out.flush() || !AtomicFile::sync(out))
        return failWith(error, QStringLiteral("%1: %2").arg(temp, out.errorString()));
    out.close();
    // The program must run; file systems without modes ignore this.
    QFile::setPermissions(temp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);
    return out.error() == QFileDevice::NoError || failWith(error, out.errorString());
}

} // namespace

QStringList UpdateInstaller::programEntries()
{
    return {QLatin1String(PackageManifest::ProgramName), QStringLiteral("hollowkey.exe")};
}

QStringList UpdateInstaller::arguments(bool fileLogging, const QString &driveRoot)
{
    QStringList args;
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
    if (args.size() != i + 1)
        return false;
    const QString root = args.at(i);
    if (root.isEmpty() || !QFileInfo(root).isAbsolute() || !QFileInfo(root).isDir())
        return false;
    *driveRoot = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return true;
}

bool UpdateInstaller::replaceEntries(const QString &source, const QString &driveRoot, QString *error)
{
    struct Step {
        QString target, temp, old;
        bool moved = false, placed = false;
    };
    QList<Step> steps;
    for (const QString &name : programEntries()) {
        const QFileInfo from(source + QLatin1Char('/') + name);
        if (!from.isFile() || from.isSymLink())
            continue;
        Step s;
        s.target = driveRoot + name;
        s.temp = driveRoot + QLatin1Char('.') + name + QStringLiteral(".new");
        s.old = driveRoot + QLatin1Char('.') + name + QStringLiteral(".old");
        QFile::remove(s.temp);
        QFile::remove(s.old);
        if (!stage(from.filePath(), s.temp, error)) {
            for (const Step &done : qAsConst(steps))
                QFile::remove(done.temp);
            QFile::remove(s.temp);
            return false;
        }
        steps << s;
    }
    if (steps.isEmpty())
        return failWith(error, QStringLiteral("the package carries no program"));

    auto rollBack = [&steps]() {
        for (int i = steps.size() - 1; i >= 0; --i) {
            Step &s = steps[i];
            if (s.placed)
                QFile::remove(s.target);
            if (s.moved)
                QFile::rename(s.old, s.target);
            QFile::remove(s.temp);
        }
    };
    for (Step &s : steps) {
        const QFileInfo current(s.target);
        if (current.isDir() && !current.isSymLink()) {
            rollBack();
            return failWith(error, QStringLiteral("a folder holds the name %1").arg(s.target));
        }
        if (current.exists() || current.isSymLink()) {
            if (!QFile::rename(s.target, s.old)) {
                rollBack();
                return failWith(error, QStringLiteral("cannot move %1 aside").arg(s.target));
            }
            s.moved = true;
        }
        if (!QFile::rename(s.temp, s.target)) {
            rollBack();
            return failWith(error, QStringLiteral("cannot put %1 in place").arg(s.target));
        }
        s.placed = true;
    }
    for (const Step &s : qAsConst(steps)) {
        if (s.moved)
            QFile::remove(s.old);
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
    lock.setStaleLockTime(0);
    const bool haveSettings = QFileInfo(settings).isDir();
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
    const QString program = root + QLatin1String(PackageManifest::ProgramName);
    QStringList programArgs;
    if (fileLogging)
        programArgs << QStringLiteral("-dd");
    if (!QProcess::startDetached(program, programArgs, root)) {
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
    if (!QFile::setPermissions(updater, fi.permissions() | QFileDevice::ExeOwner | QFileDevice::ReadOwner))
        return failWith(error, QStringLiteral("cannot make %1 executable").arg(updater));
    qint64 pid = 0;
    if (!QProcess::startDetached(updater, args, unpackFolder, &pid) || pid <= 0)
        return failWith(error, QStringLiteral("cannot start %1").arg(updater));
    return true;
}
