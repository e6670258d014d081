#ifndef VYRSEARCHINDEX_H
#define VYRSEARCHINDEX_H

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <vector>

class VYRItem;

// Finds vault items by the beginning of their names, ignoring case. Held in
// memory only; rebuilt from the whole tree after it changed, emptied on lock.
//
// Every item is kept once, with its lower-cased name, in a table sorted by
// name: the items whose name begins with a text form one range of it, so a
// query is a binary search instead of a hash entry per name prefix. Items
// are held by guarded pointers: one deleted since the build (a deletion, an
// index reload, a sync) is left out of the results, never handed on.
class VYRSearchIndex : public QObject
{
    Q_OBJECT
public:
    static VYRSearchIndex *instance();

    // Empties the index and fills it from the whole tree of
    // VYRFileSystem::instance(). A later build, truncation, clear() or
    // cancel() stops it at its next container; it then keeps what it added.
    void rebuildSearchIndex();
    // Stops a running build and empties the index.
    void truncateSearchIndex();
    // Empties the index; always followed by a new build.
    void clear();
    // Asks a running build to stop.
    void cancel();
    // The live items whose lower-cased name begins with the lower-cased
    // text, most recently added first; nothing for an empty text. Waits only
    // briefly for a running build: the GUI thread calls it while the user
    // types, and gets no result for the moment instead.
    QList<VYRItem *> search(const QString &text);
    // Adds one item; called by the build, which holds the mutex.
    void addItem(VYRItem *item);

private:
    VYRSearchIndex();
    void emptyIndex();
    void sortIndex();
    // Number of (prefix, item) pairs: the sum of the lower-cased name lengths.
    qint64 keyCount() const { return m_keyCount; }

    struct Entry
    {
        quint32 offset; // into m_names
        quint32 length;
    };

    // Lower-cased names, one after the other.
    std::vector<char16_t> m_names;
    // In the order added; the position is the item's age.
    std::vector<Entry> m_entries;
    std::vector<QPointer<VYRItem>> m_items;
    // Positions of m_entries, ordered by name.
    std::vector<quint32> m_byName;
    bool m_sorted = true;
    qint64 m_keyCount = 0;

    QMutex m_mutex;
    std::atomic<bool> m_abort{false};
};

#endif // VYRSEARCHINDEX_H
