#ifndef VYRARCHIVE_H
#define VYRARCHIVE_H

#include <QDateTime>
#include <QMultiHash>
#include <QString>

class VYRVault;

// One scanned file or folder of a vault folder or of a revision archive.
struct ArchiveEntry
{
    // Two-digit folder, "/" and the 32-digit file name (35 characters); the
    // two digits alone for a folder.
    QString key;
    QDateTime modified;
    qint64 size = 0;
    bool isFolder = false;
    // From the 16 hex digits after the flag character; 0 (the epoch) for an
    // item's data file itself.
    QDateTime revisionTime;

    bool isRevision() const { return revisionTime.toMSecsSinceEpoch() != 0; }
};

// Revisions of file items: beside the data files (format 3 and later) or in
// the "archive" folder below the backup root (older formats). The scan counts
// items changed since their latest revision (or without one) and items gone
// while revisions remain; it copies, renames and deletes nothing.
class VYRArchive
{
public:
    enum Result { Done = 0, NoVault = 1, NotLoaded = 2, ArchiveListFailed = 3, VaultListFailed = 4 };

    static int archiveVault(VYRVault *vault, QString backupRoot, bool scanOnly);
    // false when the folder was scanned, true when it does not exist.
    static bool listFolder(QString folder, QMultiHash<QString, ArchiveEntry> *out);

    VYRArchive() = delete;
};

#endif // VYRARCHIVE_H
