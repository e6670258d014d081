/*
 * Resolves a list of names to an item by descending one child list per name, checking each item's
 * kind on the way. from() does the descent; read() and locked() wrap it in a lock on the start,
 * and locked() also hands out a locker on the result. A null result means that a name or kind did
 * not fit.
 */
#include "vyrpathwalk.h"

#include "vyrexception.h"
#include "vyritem.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"

#include <QElapsedTimer>
#include <QThread>

namespace {
// What a path walk's lockers wait for one attempt.
const int WalkTryMs = 5;
// The read locker of read().
const int WalkReadMs = 20000;
} // namespace

bool VYRPathWalk::is(const VYRItem *item, Kind kind)
{
    switch (kind) {
    case Folder:
        return item->getType() == VYRItemType::Folder;
    case Container:
        return qobject_cast<const VYRItemContainer *>(item) != nullptr;
    case AnyItem:
        return true;
    }
    return false;
}

VYRItem *VYRPathWalk::from(VYRItemContainer *start, const QStringList &names) const
{
    VYRItem *current = start;
    for (int i = 0; i < names.size(); ++i) {
        auto *container = qobject_cast<VYRItemContainer *>(current);
        if (!container)
            return nullptr;
        VYRItem *child = container->childByName(names.at(i));
        // With "root" to skip, the names root, a lead to child a of the start, unless a child
        // called root exists, which wins. If root is the only name, the start is returned without
        // a kind check.
        if (!child && i == 0 && !m_skipFirst.isNull() && names.at(i) == m_skipFirst)
            continue;
        if (!child)
            return nullptr;
        const bool last = i == names.size() - 1;
        if (!is(child, last ? m_last : m_inner))
            return nullptr;
        current = child;
    }
    return current;
}

VYRItem *VYRPathWalk::read(VYRItemContainer *start, const QStringList &names) const
{
    VYRItemTryLocker locker(start, false, WalkReadMs);
    return from(start, names);
}

VYRItem *VYRPathWalk::locked(VYRItemContainer *start, const QStringList &names, bool write, int timeoutMs,
                             bool lockChildren, VYRItemTryLocker **locker) const
{
    *locker = nullptr;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        try {
            if (names.isEmpty()) {
                *locker = new VYRItemTryLocker(start, write, WalkTryMs, lockChildren);
                return start;
            }
            // Held until the locker on the found item exists, so no writer can remove the item in
            // between.
            VYRItemTryLocker walk(start, write, WalkTryMs);
            VYRItem *found = from(start, names);
            if (!found)
                return nullptr;
            *locker = new VYRItemTryLocker(found, write, WalkTryMs, lockChildren);
            return found;
        } catch (const VYRException &e) {
            // Both local locks are already released here, so the sleep blocks nobody.
            if (e.code() != VYRException::ItemLocked)
                throw;
            VYR_DEBUG << "getItem is waiting for VYRItem to unlock.";
            QThread::msleep(WalkTryMs);
            // Tested after an attempt, so a time-out of 0 still tries once.
            if (timeoutMs != -1 && clock.elapsed() >= timeoutMs)
                throw VYRException(VYRException::ItemLocked);
        }
    }
}

// "/a/b" gives a, b, but "a/b" gives only b; "/" leaves one empty name.
QStringList VYRPathWalk::vaultNames(const QString &path)
{
    QStringList names = path.split(QLatin1Char('/'));
    names.removeFirst();
    return names;
}

// "/a/b" and "a/b" both give a, b.
QStringList VYRPathWalk::containerNames(const QString &path)
{
    QStringList names = path.split(QLatin1Char('/'));
    if (names.first().isEmpty())
        names.removeFirst();
    if (names.size() == 1 && names.first().isEmpty())
        names.clear();
    return names;
}
