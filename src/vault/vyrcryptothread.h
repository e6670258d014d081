#ifndef VYRCRYPTOTHREAD_H
#define VYRCRYPTOTHREAD_H

#include "targettree.h"
#include "vaulttasks.h"
#include "vyrciphers.h"
#include "vyrfilesystementry.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class QEventLoop;
class VYRFile;
class VYRItem;
class VYRItemContainer;
class VYRItemTryLocker;
class VYRVault;

// One encrypt (adding a file to a vault) or decrypt (extracting a file item)
// per file, on the job's own thread. The caller fills the job fields, runs
// the file and reads the result, a VYRException code, then goes on with the
// next file of the same command:
//
//     job.entry = ...;
//     job.startFile();
//     if (job.waitForFile() != 0) ...
//
// A caller may also queue files ahead (startFile() for several, then
// waitForFile() for each in turn), so that the job goes from one small file to the next
// without waiting for the caller between them. The job still runs one file
// at a time, in order, and never begins a file after one that ended with a
// result other than 0 or after a cancel: the caller answers that result
// first, drops the files queued behind it (dropQueued()) and queues again
// as its answer says.
//
// The thread is started by the first file and lives until endJob() (or the
// destructor), so a command of many small files pays for one thread. A job
// started with QThread::start() instead runs the fields as one file and
// stops, as a thread per file.
class VYRCryptoThread : public QThread
{
    Q_OBJECT
public:
    VYRCryptoThread();
    // Cancels the current file and ends the job (endJob()).
    ~VYRCryptoThread() override;

    // Encrypt: the new content is written beside the data file and only
    // moved over it when complete. Returns a result code; the text signals
    // report the open failures.
    int encrypt(QString source, QString target, QString headerName);
    // Decrypt: a new target is written in place, an existing one through a
    // temporary file renamed over it when complete.
    int decrypt(QString source, QString target);

    // Queues the job fields as the next file on the job's thread (started
    // when not yet running) and returns at once. The fields are copied, so
    // the caller may fill them for the file after it at once. Clears cancel
    // and result when no file of the job is under way or queued.
    void startFile();
    // Takes the queued files that have not begun out of the queue: they
    // never run, and no result comes for them. Returns how many.
    int dropQueued();
    // Files queued whose results have not been taken.
    int filesInFlight() const { return int(m_started - m_taken); }
    // Whether a file of size bytes may be queued behind inFlight others: a
    // few small ones, whose hand-over would cost more than their work. A
    // large one begins only once the caller has answered all before it, so
    // that its progress is shown as its own.
    static bool mayQueueAhead(int inFlight, qint64 size)
    {
        return inFlight == 0 || (inFlight < QueueAheadFiles && size < QueueAheadBelow);
    }
    // Waits for the oldest file queued whose result was not taken yet to
    // end and returns its result (also left in result). A file that never
    // began because one before it ended with a result other than 0 or was
    // cancelled gives Cancelled. It runs the calling thread's event loop until
    // the job's fileFinished signal arrives, without polling, so progress and
    // messages are delivered and the window stays responsive meanwhile; every
    // signal the file emitted has been delivered when it returns. Should
    // QCoreApplication::exit() end the wait, the file is cancelled and
    // still waited for. Call it from the thread that created the job.
    int waitForFile();
    // Ends the job: the thread stops after the current file, and the
    // targets that extractions replaced are flushed to the disk, once for
    // the whole job. 0, or WriteError when the flush failed. A later
    // startFile() begins a new job.
    int endJob();

    // Bytes per read and write. Larger pieces made an add of a large file
    // faster but the extraction after it slower, on the machine measured.
    static constexpr int Piece = 64 * 1024;
    // Enough small files to keep the job busy while the window's thread,
    // on a busy PC, waits a scheduler slice or two before it is run.
    static constexpr int QueueAheadFiles = 128;
    static constexpr qint64 QueueAheadBelow = 16 * Piece;

    std::atomic<bool> cancel{false}; // set by progress_canceled() from another thread
    int result = 0;
    int function = 0;                // 0 encrypt, 1 decrypt
    QString targetContainerPath;     // encrypt: tree path of the receiving container
    QDateTime date;                  // header time of a new data file
    bool overwrite = false;          // encrypt: replace an item of the same name
    bool replacing = false;
    VYRFileSystemEntry entry;        // encrypt: source; decrypt: destination and tree path
                                     // (a folder entry makes the folder)
    // decrypt: the folder chosen for the extraction. Nothing below it is
    // made or written through a link; empty means the target's own folder.
    QString targetFolder;
    VYRKey key;                      // the vault's key, copied in by the job
    int cipherId = 0;

    // The writes of content blocks and the volume queries go through these,
    // so that tests can make a disk fill up or a volume look like FAT32.
    std::function<qint64(int fd, const char *data, qint64 size)> writeBlock;
    // The job's own freeDisk asks the volume; a figure of it serves the
    // files of a job for a moment (a disk that fills meanwhile fails the
    // write, which asks again and reports the full disk).
    struct FreeDiskQuery
    {
        bool operator()(const QString &path, qint64 &bytes) const;
    };
    std::function<bool(const QString &path, qint64 &bytes)> freeDisk;
    std::function<int(VYRVault *vault)> largeFileFlag; // 0 for FAT32
    // The device of a folder, to see the vault's volume go (a drive pulled
    // out leaves its bare mount point behind, on another volume).
    std::function<bool(const QString &path, quint64 *device)> volumeDevice;
    // How often a long file looks whether its volume is still there.
    static constexpr int VolumeCheckMs = 100;
    // How long a file waits for the lock of its item or target folder
    // (ItemLocked then); settable so that tests need not wait 20 s.
    int lockWaitMs = 20000;

signals:
    void progress(int percentDone);
    void VYRCryptToError(QString msg);
    void VYRFileAccessDeny(QString msg);
    // A file begun by startFile() has ended with this result.
    void fileFinished(int result);

public slots:
    // Asks the job to stop and returns once the current file has ended.
    void progress_canceled();

protected:
    void run() override;

private slots:
    void onFileFinished();

private:
    // Waits a moment for the file begun last to finish, asleep on the job's
    // condition and without the event loop; false when it did not, or when
    // the loop is due to run.
    bool waitBriefly();
    // The oldest file not taken has not begun and never will (the job
    // halted before it): it leaves the queue with Cancelled in result.
    bool takeNeverBegun();
    int runFile();
    int runEncrypt();
    // The steps of runEncrypt(), in order (an int is 0 or the file's result):
    // the receiving container, locked, and the item of the file's name in it
    // (null when none); the container's vault, whose key and volume the file
    // takes; the room for the data file; the file item, added when new (null
    // when the name is another kind's); the data file written (opened: it was
    // made); a failed or cancelled add undone, a new item taken out again
    // (written: the data file to remove, if any); the item completed.
    int findTarget(const QString &name, VYRItemContainer *&container,
                   std::unique_ptr<VYRItemTryLocker> &containerLock, VYRItem *&item);
    int takeVault(VYRItemContainer *container, VYRVault *&vault);
    int checkRoom(VYRVault *vault, qint64 size);
    VYRFile *addTarget(VYRItemContainer *container, VYRItem *item, const QString &name, const QDateTime &created,
                       const QDateTime &modified, bool &isNew);
    class Descriptor;
    int writeData(const QString &source, Descriptor &in, qint64 size, const QString &writePath,
                  const QString &target, const QString &headerName, bool &opened);
    int dropAdd(VYRFile *file, std::unique_ptr<VYRItemTryLocker> &itemLock, bool isNew, const QString &written, int r);
    void completeAdd(VYRFile *file, bool isNew, const QString &target, const QDateTime &created,
                     const QDateTime &modified);
    int runDecrypt();
    int encryptTo(const QString &source, Descriptor &in, qint64 size, const QString &writePath,
                  const QString &target, const QString &headerName, Descriptor &out);
    // Streams in to out through the job's buffer; the first prefix bytes of
    // the buffer (the header of a data file) go out with the first block.
    // A small file's first block may have been read with its header: ready
    // bytes of it wait at the start of the buffer (-1: none read).
    int cipherLoop(Descriptor &in, Descriptor &out, const QString &outPath, qint64 total,
                   const char *iv8, bool encrypting, int prefix, qint64 ready = -1);
    // cipherLoop for a large file, the writes on a second thread
    class PieceWriter;
    int overlappedLoop(std::unique_ptr<PieceWriter> writer, Descriptor &in, Descriptor &out,
                       const QString &outPath, qint64 total, const char *iv8, bool encrypting, int prefix);
    char *buffer();
    // The IV of a new data file, each one used once.
    bool nextIv(char *iv8);
    // Closes an unbuffered output and tells whether everything reached the system.
    int closeOutput(Descriptor &out, const QString &outPath);
    // The free room of the volume of path, for a file that needs need bytes.
    bool freeRoom(const QString &path, qint64 need, qint64 &free);
    // The vault folder (an add) or the chosen folder (an extraction) no
    // longer lies on the volume it was on when the work began.
    bool volumeGone();
    // volumeGone() before a file's work begins: a look of this job that
    // found the same volume in its place less than VolumeCheckMs ago serves,
    // as in a long file's loop. The look before a file is completed is
    // always made, so a file never completes on a volume that went.
    bool volumeGoneBefore();
    // volumeGone(), asked at most every VolumeCheckMs of the timer.
    bool volumeDue(QElapsedTimer &checked);
    // VolumeGone when the volume went, 2 when the volume of path has no
    // room left for what a write missed, else 14.
    int writeFailure(const QString &path, qint64 missing);
    VYRItem *itemAtPath(const QString &path);
    // The vault a tree path begins with, without loading it; null when none.
    VYRVault *vaultOfPath(const QString &path);
    // The file's work on the tree of the path's vault, registered with
    // VaultTasks (its stop cancels the file); null when refused (no such
    // vault, or one not loaded). Held by the caller under a WalkGuard.
    std::unique_ptr<VaultTasks::Work> beginTreeWork(const QString &path);
    // The result of a file whose work beginTreeWork() refused: Cancelled for
    // a vault not loaded, VaultNotFound for an item of no vault, else missing.
    int refusedTreeWork(const QString &path, int missing);
    // The extraction's folder at the relative path below the target folder,
    // made when missing; a link on the way is reported and refused.
    int openTargetFolder(const QString &relative, bool create, const QString &target);
    // Removes a failed output: in the target tree for an extraction.
    void dropOutput(const QString &outPath);

    qint64 m_plainBytes = 0;
    // an add: the vault folder and the device it was loaded from (0 unknown)
    QString m_volumePath;
    quint64 m_volumeDevice = 0;
    // job thread only: the last look that found the volume in its place
    QElapsedTimer m_volumeSeen;
    QString m_volumeSeenAt;
    // the item's recorded size while an item is extracted; -1 otherwise
    qint64 m_expectedPlainBytes = -1;
    QString m_expectedName; // the item's path in its vault, for the header's name
    QByteArray m_buffer;
    QByteArray m_ivPool; // job thread only
    int m_ivUsed = 0;
    QDateTime m_targetCreated; // an extraction's times, set before the target closes
    QDateTime m_targetModified;

    // The job fields of one file, as they were when it was queued.
    struct QueuedFile
    {
        int function = 0;
        VYRFileSystemEntry entry;
        QString targetContainerPath;
        QString targetFolder;
        QDateTime date;
        bool overwrite = false;
    };
    QueuedFile fields() const;
    QueuedFile m_file; // job thread: the file under way

    QMutex m_mutex;
    QWaitCondition m_wake;  // a file or the stop is pending
    QWaitCondition m_idle;  // no file under way, and none due to begin
    QWaitCondition m_done;  // a file has ended and its signals are posted
    QList<QueuedFile> m_queue; // not begun yet
    QList<int> m_results;      // of the files ended, not taken yet
    quint64 m_begun = 0;       // files taken off the queue by the job
    quint64 m_finished = 0;    // files whose signals are all posted
    quint64 m_wantFinished = 0; // the owner waits until this many have ended
    static constexpr quint64 WakeEvery = 32;
    bool m_running = false;    // a file is under way
    bool m_halted = false;     // a file ended with a result other than 0, or cancelled
    bool m_stop = false;
    bool m_jobThread = false; // files run by startFile(), not by start()
    QStringList m_replaced; // targets renamed over without a flush yet
    TargetTree m_tree;      // job thread only
    QString m_outName;      // an extraction's output in m_tree, else empty
    // job thread only: the last free-room figure and what was written since
    QString m_figurePath;
    qint64 m_figure = 0;
    qint64 m_figureUsed = 0;
    QElapsedTimer m_figureAsked;
    // owner thread only: files queued (less those dropped), their results
    // delivered and taken
    quint64 m_started = 0;
    quint64 m_delivered = 0;
    quint64 m_taken = 0;
    QEventLoop *m_waitLoop = nullptr;
    QElapsedTimer m_loopRan; // the last wait that ran the event loop ended
};

#endif // VYRCRYPTOTHREAD_H
