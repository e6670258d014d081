#ifndef UPDATEINSTALLER_H
#define UPDATEINSTALLER_H

#include <QString>
#include <QStringList>

#include <functional>

// The updater's work: wait until the old program has ended (its drive's
// single-instance lock can be taken), replace the program entries at the
// drive root with those the package carries, and start the new program.
// "VYRQuillbox Settings" and "VYRQuillbox" are never touched beyond the lock.
class UpdateInstaller
{
public:
    enum Exit { Ok = 0, BadArguments = 1, LockTimeout = 2, ReplaceFailed = 3, StartFailed = 4 };

    // The files at a drive root that an update replaces; the program's
    // folder (PackageManifest::ProgramFolder) is replaced as a whole too.
    static QStringList programEntries();
    // The arguments the program hands to the updater: "-dd " while file
    // logging is on, then the drive root.
    static QStringList arguments(bool fileLogging, const QString &driveRoot);
    // Reads them back; false for anything else.
    static bool parseArguments(const QStringList &args, bool *fileLogging, QString *driveRoot);

    // Replaces every program entry present in `source` at `driveRoot`: each
    // new file is written beside its target and synced first, then the old
    // entries are moved aside and the new ones renamed in; any failure puts
    // the old ones back. The old ones are removed only when all are in place.
    static bool replaceEntries(const QString &source, const QString &driveRoot, QString *error);

    // Starts the updater of an unpacked package detached, its execute bit
    // set first; false with the reason when it did not start.
    static bool startUpdater(const QString &unpackFolder, const QStringList &args, QString *error = nullptr);

    // The whole run. `say` receives progress lines ("waiting for the lock").
    static int run(const QStringList &args, const QString &source, int lockWaitMs,
                   const std::function<void(const QString &)> &say);

    UpdateInstaller() = delete;
};

#endif // UPDATEINSTALLER_H
