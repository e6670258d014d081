#ifndef ATOMICFILE_H
#define ATOMICFILE_H

#include <QByteArray>
#include <QString>

class FileSteps;
class QFileDevice;

// Replacing a stored file so that a crash or a full disk leaves either the
// old or the new file, never a torn one: write a temporary sibling, check
// every write, fsync it, rename(2) it over the target, fsync the folder.
class AtomicFile
{
public:
    // A fresh temporary name in the target's folder (same file system).
    static QString temporaryPathFor(const QString &target);
    // Whether a file name is one temporaryPathFor() gives for a target of
    // that name (in the same folder).
    static bool isTemporaryNameFor(const QString &name, const QString &targetName);
    // What the temporary names for a target of that name begin with; a
    // temporary name is it and 12 lower-case hex digits.
    static QString temporaryPrefixFor(const QString &targetName);
    static constexpr int TemporarySuffixLength = 12;
    // fsync of an open file; false on failure.
    static bool sync(QFileDevice &file);
    // Moves a complete, closed temporary file over the target: its fsync,
    // the rename, the fsync of the folder (a file system without one counts
    // as done, see PlatformFiles::syncFolder). When the flush or the rename
    // failed, the target is untouched and the temporary file removed; when
    // the folder's flush failed, the new file is in place but may not
    // survive a power cut: false all the same, for the caller to write again.
    static bool commit(const QString &temporaryPath, const QString &target,
                       QString *error = nullptr);
    // inPlace: whether the new file stands at the target (also when false
    // is returned for its folder's flush).
    static bool commit(const QString &temporaryPath, const QString &target, FileSteps &steps,
                       QString *error = nullptr, bool *inPlace = nullptr);
    // For a target that does not exist yet (nothing old to protect): the
    // rename alone, no fsync. The caller makes the content durable later,
    // before anything that refers to it is committed. Refuses to replace an
    // existing target (false, the temporary file removed).
    static bool commitNew(const QString &temporaryPath, const QString &target,
                          QString *error = nullptr);
    // The whole sequence for content held in memory.
    static bool write(const QString &target, const QByteArray &content,
                      QString *error = nullptr);
    static bool write(const QString &target, const QByteArray &content, FileSteps &steps,
                      QString *error = nullptr);

    AtomicFile() = delete;
};

#endif // ATOMICFILE_H
