#ifndef INDEXCOMMIT_H
#define INDEXCOMMIT_H

#include "indexmark.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class FileSteps;
class VYRVault;

// What makes a vault's save durable: the new data files its writers noted,
// the folder indexes the save staged, the journal of their renames and the
// renames themselves, "index.dat" last.
class IndexCommit
{
public:
    explicit IndexCommit(VYRVault *vault);

    // The file operations of the commit, for a test to record or fail
    // them; null: the platform's. Set while no save runs; not owned.
    void setSteps(FileSteps *steps);

    struct StagedIndex
    {
        QString temporary;
        QString target;
        IndexMark previous; // of the file the target names until the rename
    };

    // New data files are created without an fsync each (there is nothing old
    // to protect); they are made durable before any index that may refer to
    // them is committed. A writer of a new data file calls noteNewData() once
    // the file is complete, while it still holds the item; every index write
    // calls flushNewData() first.
    void noteNewData(const QString &dataFile);
    // Makes the new data files noted so far, and the files listed, durable:
    // an fsync of each and of their folders while they are few, else one
    // flush of the whole file system (cheaper then, though it writes back
    // other programs' changes too). false when it failed: nothing that refers
    // to them may be committed then.
    bool flushNewData(const QStringList &alsoFiles = QStringList());
    // At most this many files are flushed one by one.
    static const int FewFiles = 8;
    // Folder indexes of a save (format 3) are written to temporary files
    // first and put in place together before "index.dat": one flush for all
    // of them and the new data they list, the renames, then one flush of
    // the folder that holds them. True on the thread of such a save.
    bool stagesIndexes() const;
    // The thread of the save under way (null when none stages).
    void setStagingThread(QThread *thread);
    void stageIndex(const QString &temporary, const QString &target, const IndexMark &previous);
    // false unless every staged index is in place and durable; those that
    // are not are marked changed again. keep false: all are dropped.
    // Under the vault's save mutex.
    bool commitStagedIndexes(bool keep);
    // Finishes the renames of a journal left by a crash; one that names
    // anything but the program's own temporaries of its index files is
    // ignored and removed.
    void finishPendingIndexes();

private:
    // The journal ".pending-indexes" of the renames of one commit (each
    // temporary and its target, relative to the vault folder), durable
    // before the first rename and removed after the last one is.
    bool writeIndexJournal(const QList<StagedIndex> &staged);
    // Relative to the vault folder; empty for a path outside it.
    QString relativeInVault(const QString &path) const;
    FileSteps &steps() const;

    VYRVault *m_vault;
    QMutex m_newDataMutex; // the noted files
    QMutex m_flushMutex;   // one flush at a time: one that finds nothing waits for one under way
    QStringList m_newDataFiles;
    bool m_manyNewData = false;  // more noted than FewFiles, not kept
    QList<StagedIndex> m_staged; // the saving thread's, under the vault's save mutex
    std::atomic<QThread *> m_stagingThread{nullptr};
    std::atomic<FileSteps *> m_steps{nullptr};
};

#endif // INDEXCOMMIT_H
