#ifndef VYRPATHWALK_H
#define VYRPATHWALK_H

#include <QString>
#include <QStringList>

class VYRItem;
class VYRItemContainer;
class VYRItemTryLocker;

// The one descent through the item tree by name. Each lookup by path
// splits its path by its own rules and walks the names here:
//   VYRVault::getItem (locked), VYRVault::getContainerByPath (from);
//   VYRItemContainer::findItem, findContainerByPath (read);
//   VYRFileSystem::getItemByPath (read), which the encrypt/decrypt job's
//   itemAtPath() and the root's copies and moves use;
//   VYRCryptoThread::vaultOfPath (read, the first name only);
//   VYRSync::getVaultItem, getVaultFolder (from).
//
// Lock rules. A walk reads child lists (childByName, which loads a
// container not yet loaded), so a lock on the item it starts from must be
// held for the whole descent: a lock on an ancestor keeps every other
// thread's writer out of the subtree below it. The three forms:
//   from()   the caller holds that lock (or one above it) already;
//   read()   the walk holds a read locker on the start, 20000 ms;
//   locked() the walk tries the start for 5 ms at a time, retried until the
//            time-out, and hands the caller a locker on the item it found.
// Once the walk's own lock is released, a returned pointer is the caller's
// risk: another thread may take the item out of the tree. Code that keeps
// using it holds a lock on it or above it (locked() does), or a WalkGuard.
class VYRPathWalk
{
public:
    // What a name may stand for: a folder (type 2) only, any container,
    // any item.
    enum Kind { Folder, Container, AnyItem };

    // inner: what every name but the last must name; last: what the result
    // must be. No names at all give the start itself.
    VYRPathWalk(Kind inner, Kind last) : m_inner(inner), m_last(last) {}

    // A first name that no child of the start bears and that equals this
    // is passed over (the root's own name in tree paths).
    VYRPathWalk &skippingFirst(const QString &name)
    {
        m_skipFirst = name;
        return *this;
    }

    VYRItem *from(VYRItemContainer *start, const QStringList &names) const;
    VYRItem *read(VYRItemContainer *start, const QStringList &names) const;
    // Throws VYRException 13 once timeoutMs has passed (-1 never); *locker
    // is null with a null result.
    VYRItem *locked(VYRItemContainer *start, const QStringList &names, bool write, int timeoutMs,
                    bool lockChildren, VYRItemTryLocker **locker) const;

    // The names of a path inside a vault ("/" followed by the names): split
    // at "/" with empty names kept, the part before the first "/" dropped.
    static QStringList vaultNames(const QString &path);
    // The names of a path below a container: an empty first part is
    // dropped, and "/" alone leaves none.
    static QStringList containerNames(const QString &path);

private:
    static bool is(const VYRItem *item, Kind kind);

    Kind m_inner;
    Kind m_last;
    QString m_skipFirst;
};

#endif // VYRPATHWALK_H
