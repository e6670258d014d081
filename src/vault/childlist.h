#ifndef CHILDLIST_H
#define CHILDLIST_H

#include <QList>
#include <QMultiHash>
#include <QMutex>
#include <QString>

class VYRItem;

// A container's list of children with an index of their names folded for
// case: a lookup in a folder of thousands walks no list (a move of 10,000
// files looked every name up twice and took minutes). Every change of the
// list goes through here, so the index cannot fall behind it; a child that
// changes its name tells its container (renamed). The index is built at the
// first lookup in a long list, changes one entry per added or removed child
// and is dropped by a change of the whole list.
class ChildList
{
public:
    // Lists shorter than this are compared name by name.
    static constexpr int IndexedFrom = 32;

    ChildList() = default;
    ChildList &operator=(const QList<VYRItem *> &items);

    const QList<VYRItem *> &list() const { return m_items; }
    operator const QList<VYRItem *> &() const { return m_items; }
    QList<VYRItem *>::const_iterator begin() const { return m_items.cbegin(); }
    QList<VYRItem *>::const_iterator end() const { return m_items.cend(); }
    int size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    VYRItem *at(int i) const { return m_items.at(i); }
    bool contains(VYRItem *item) const { return m_items.contains(item); }
    int indexOf(VYRItem *item) const { return m_items.indexOf(item); }

    void append(VYRItem *item);
    void removeAt(int i);
    bool removeOne(VYRItem *item);
    VYRItem *takeFirst();
    VYRItem *takeLast();
    void clear();

    // The child of exactly that name, else the first one whose name is
    // equal but for case (QString::compare with Qt::CaseInsensitive).
    VYRItem *byName(const QString &name) const;
    // A child's name changed from oldName; nothing for an item not listed.
    void renamed(VYRItem *item, const QString &oldName);
    // Whether the index is built (for tests).
    bool isIndexed() const;

    // Two names are equal but for case exactly when their keys are equal:
    // each UTF-16 unit folded as QString::compare folds it.
    static QString foldedKey(const QString &name);

private:
    Q_DISABLE_COPY(ChildList)
    VYRItem *scan(const QString &name) const;
    void indexAdd(VYRItem *item);
    void indexRemove(VYRItem *item, const QString &name);
    void dropIndex();

    QList<VYRItem *> m_items;
    // Lookups run under the container's read lock, several at once: the
    // index they build and read has a mutex of its own.
    mutable QMutex m_indexMutex;
    mutable QMultiHash<QString, VYRItem *> m_index;
    mutable bool m_indexed = false;
};

#endif // CHILDLIST_H
