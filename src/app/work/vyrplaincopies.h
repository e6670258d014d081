#ifndef VYRPLAINCOPIES_H
#define VYRPLAINCOPIES_H

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <functional>

class AccessWatch;
class VYRItem;
class VYRItemContainer;

// Plain copies of vault items for a file manager: a drag, or a copy or cut
// to the clipboard. The copies are decrypted into a private folder below the
// temporary root with the items' relative paths and modification times, and
// watched for as long as they exist. A selected item's copy has arrived
// elsewhere when it was renamed out of the folder (a cut pasted or a drag
// moved on the same file system) or, for a drag only, when every file of it
// was read by its target; its removal from the folder alone (a delete, a
// temporary-files cleaner) never counts. Arrivals are reported once the set
// is armed, paired by item and copy, never by position; its own removals
// (wipe) are never reported. Items are held by guarded pointer, id and path,
// so an item deleted meanwhile (a lock) is found again by path or left alone.
// GUI thread only.
class VYRPlainCopies : public QObject
{
    Q_OBJECT
public:
    enum Kind { Copy = 0, Cut = 1, Drag = 2 };

    // One item of the export: a selected item or anything below it.
    struct Entry
    {
        QPointer<VYRItem> item;
        QString itemPath;
        QUuid id;
        QDateTime modified;
        int type = 0;
        QString copyPath;
        int top = 0;          // the selected item it belongs to
        bool written = false; // its plain copy was made
        bool inVault = false; // a selected vault or below one: never removed
        bool read = false;    // read by another program
        bool away = false;    // renamed out of the folder, or below what was
        bool arrived = false; // a file read (a drag) or away
    };
    // One selected item: one URL.
    struct Top
    {
        QString itemPath;
        int type = 0;
        QString copyPath;
        bool made = false;
        bool away = false;     // the copy itself was renamed out of the folder
        bool arrived = false;  // the copy is demonstrably elsewhere (see above)
        bool reported = false;
        bool awayTold = false;
        int files = 0;         // files written below it (or itself)
        int filesArrived = 0;
    };

    // Records the items as they are now; nothing is decrypted yet.
    VYRPlainCopies(Kind kind, const QList<VYRItem *> &items, QObject *parent = nullptr);
    // Wipes what is left.
    ~VYRPlainCopies() override;

    Kind kind() const { return m_kind; }
    QStringList itemPaths() const;
    // The selected items as they are now, in selection order: null for one
    // deleted, or moved or renamed since it was recorded.
    QList<VYRItem *> topItems();
    const QList<Top> &tops() const { return m_tops; }
    const QList<Entry> &entries() const { return m_entries; }
    QString folder() const { return m_folder; }

    // Called before each batch of files (one per worker thread) with the
    // files done, their number and the first one's item path, and once at
    // the end with an empty path; false stops. It may run the event loop.
    using Progress = std::function<bool(int done, int total, const QString &itemPath)>;
    // Decrypts everything once; later calls return the first result. False
    // when stopped (what was made is wiped) or when no folder could be made.
    // A failed item is noted in errors() and gets no URL; the others go on.
    // With serveEvents the events other than user input run while the files
    // are decrypted (a drop's data request): a lock meanwhile wipes the set,
    // and a deletion waits until make() returns.
    bool make(const Progress &progress = Progress(), bool serveEvents = false);
    bool isMade() const { return m_made; }
    bool isMaking() const { return m_making; }
    QStringList errors() const { return m_errors; }
    // One URL per selected item whose copy was made, in selection order.
    QList<QUrl> urls() const;

    // From now on an arrival is reported (a cut at once, a drag once its
    // target reported a move). Reports what arrived before.
    void arm();
    bool isArmed() const { return m_armed; }
    // Own removal: the watch stops first, so nothing of it is reported. The
    // folder leaves its place at once and is overwritten and deleted in the
    // background.
    void wipe();
    bool isWiped() const { return m_wiped; }
    // The clipboard no longer holds the set because another client took it:
    // the set is wiped, and so no longer watched, and then deletes itself. A
    // file manager clears the clipboard as it starts pasting, so the wipe
    // waits while the copies are being read, and what it already renamed
    // away counts.
    void release();
    // Every copy renamed away (a cut: arrived), or the set wiped: nothing
    // left to watch.
    bool isSpent() const;

    // Removes from the vaults what was exported below the given selected
    // items: the files whose copy was written and that are unchanged since,
    // then the folders left empty, deepest first. A vault is never removed.
    // Returns the containers that changed.
    QList<VYRItemContainer *> removeExported(const QList<int> &tops);

    // The items with everything below them, each entry's copyPath relative
    // to the selected item's own folder ("F/G/c.txt").
    static QList<Entry> recordItems(const QList<VYRItem *> &items);
    // Removes the written entries: the files unchanged since they were
    // recorded, then the folders left empty, deepest first; nothing of or
    // in a selected vault. Returns the containers that changed; failures go
    // to errors when given.
    static QList<VYRItemContainer *> removeRecorded(QList<Entry> &entries, QStringList *errors = nullptr);

public slots:
    // Takes in what the watch has seen so far; also called by tests instead
    // of waiting for the event loop.
    void checkCopies();

signals:
    // Selected items whose copies arrived elsewhere (only while armed).
    void copiesArrived(const QList<int> &tops);
    // A drag's selected items whose copies themselves were renamed out of
    // the folder, armed or not (a target that answered copy but moved).
    void copiesRenamedAway(const QList<int> &tops);
    // The copies were made (see errors()); emitted once.
    void made();
    // While make() serves events: the files done of all, a few times a
    // second, and done equal to total once it ends, whichever way.
    void makingProgress(int done, int total);

protected:
    bool event(QEvent *e) override;

private:
    struct Run;
    // Runs work(0) .. work(n - 1) on the pool, and on this thread unless it
    // serves events meanwhile; returns when all of them ran or were stopped.
    void runParallel(int n, const std::function<void(int, const std::atomic<bool> *)> &work, bool serveEvents);
    // Stops the running workers and waits for them.
    void stopWorkers();
    // The steps of make(): the copies' paths in the folder (the number of
    // files to copy; the numbered folders it made go to extraFolders), the
    // folders (the entries of the files to copy), a batch of files (false
    // once the set was wiped), the folders' times.
    int placeCopies(QStringList *extraFolders);
    QList<int> makeFolders();
    bool makeFiles(const QList<int> &files, int start, int n, bool serveEvents);
    void setFolderTimes();
    // A selected folder whose own copy failed takes nothing below it.
    bool belowFailed(const Entry &e) const;
    // make() stopped: what was made is wiped.
    bool stopMaking();
    void endMaking();
    bool writeFolder(Entry &e);
    void watch(const QStringList &extraFolders);
    void noteRead(const QString &path);
    void noteMovedOut(const QString &path);
    void updateArrivals();
    void reportArrivals();
    void wipeWhenQuiet();

    Kind m_kind;
    QList<Top> m_tops;
    QList<Entry> m_entries;
    QString m_folder;
    QStringList m_errors;
    QHash<QString, int> m_byCopy; // copy path -> entry
    AccessWatch *m_watch = nullptr;
    bool m_made = false;
    bool m_madeResult = false;
    bool m_making = false;
    bool m_serving = false; // make() serves events: its progress is told
    int m_total = 0;
    bool m_deleteWhenMade = false;
    Run *m_run = nullptr; // the workers running now
    bool m_armed = false;
    bool m_wiped = false;
    bool m_released = false;
};

#endif // VYRPLAINCOPIES_H
