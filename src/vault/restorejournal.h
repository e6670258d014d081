#ifndef RESTOREJOURNAL_H
#define RESTOREJOURNAL_H

#include <QList>
#include <QString>

class FileSteps;

// The renames that put a restore's staged copy in place, as one step. The
// staged copy lies in a folder ".restore-<32 hex>" inside the vault folder;
// once every file of it is on the disk, the journal ".restore-journal"
// names that folder and each (staged file, target) pair and is made durable
// before the first rename. A restore cut off after that is finished by the
// next load of the vault: what the journal names and is still staged is
// renamed into place, then the staging folder and the journal go. One cut
// off before it (no journal names its staging folder) left the vault as it
// was: its staging folder is removed. The key file and "index.dat" are
// renamed last, so that the vault they describe is whole first.
class RestoreJournal
{
public:
    struct Rename
    {
        QString staged; // absolute paths
        QString target;
    };

    // Writes the journal, renames, makes the renames durable, then removes
    // the staging folder and the journal. false when something failed: a
    // journal that was written stays for the next load to finish.
    static bool commit(const QString &vaultFolder, const QString &stagingFolder, QList<Rename> renames);
    // At the load of a vault: finishes a journal, removes staging folders
    // no journal names.
    static void finish(const QString &vaultFolder);

    static QString journalName() { return QStringLiteral(".restore-journal"); }
    static bool isStagingName(const QString &name);

    // The file operations used (tests count or stop them); null: the
    // platform's. The journal's own rename is the first rename of commit();
    // the file renames run on several threads.
    static void setFileSteps(FileSteps *steps);

    RestoreJournal() = delete;
};

#endif // RESTOREJOURNAL_H
