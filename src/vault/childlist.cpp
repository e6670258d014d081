/*
 * Keeps items in list order and finds them by name without regard to case. Short lists are
 * searched directly; from IndexedFrom items on, byName builds an index of folded names at the
 * first look-up, and later changes keep it current. Where a key is ambiguous, the list decides.
 * The mutex covers the index and its flag but not the list, so callers must not change the list
 * while another thread reads it.
 */
#include "childlist.h"

#include "vyritem.h"

namespace {
// Two names of one length equal but for case. Plain ASCII is compared here,
// stopping at the first difference; anything else as Qt folds it.
bool equalFolded(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    const QChar *x = a.constData();
    const QChar *y = b.constData();
    for (int i = 0, n = a.size(); i < n; ++i) {
        const ushort p = x[i].unicode();
        const ushort q = y[i].unicode();
        if (p == q)
            continue;
        if (p >= 0x80 || q >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        // Bit 0x20 turns 'A' (0x41) into 'a' (0x61), but it also joins '[' and '{', which both
        // give 0x7B. That is 26 above 'a', so the range test keeps them apart. Values below 'a'
        // wrap round to large numbers and fail too.
        if ((p | 0x20) != (q | 0x20) || ushort((p | 0x20) - 'a') > 25)
            return false;
    }
    return true;
}
} // namespace

QString ChildList::foldedKey(const QString &name)
{
    const ushort *u = name.utf16();
    const int n = name.size();
    int i = 0;
    // Skips the start that folding leaves as it is: "readMe" stops at 4 and "read" is copied in
    // one go.
    while (i < n && u[i] < 0x80 && !(u[i] >= 'A' && u[i] <= 'Z'))
        ++i;
    if (i == n)
        return name; // shared, no copy
    QString key;
    key.reserve(n);
    key.append(QStringView(name).left(i));
    ushort last = 0;
    for (; i < n; ++i) {
        const ushort ch = u[i];
        if (ch < 0x80) {
            key.append(QChar(ch >= 'A' && ch <= 'Z' ? ch | 0x20 : ch));
            last = ch;
            continue;
        }
        // A pair is folded as one code point. U+10400 arrives as D801 DC00: D801 is appended
        // first, taken off again at DC00, and the folded U+10428 is added as D801 DC28.
        uint ucs4 = ch;
        if (QChar::isLowSurrogate(ch) && QChar::isHighSurrogate(last)) {
            ucs4 = QChar::surrogateToUcs4(last, ch);
            key.chop(1); // the pair's high unit, taken alone before
        }
        last = ch;
        const uint folded = QChar::toCaseFolded(ucs4);
        if (QChar::requiresSurrogates(folded)) {
            key.append(QChar(QChar::highSurrogate(folded)));
            key.append(QChar(QChar::lowSurrogate(folded)));
        } else {
            key.append(QChar(ushort(folded)));
        }
    }
    return key;
}

ChildList &ChildList::operator=(const QList<VYRItem *> &items)
{
    m_items = items;
    dropIndex();
    return *this;
}

void ChildList::append(VYRItem *item)
{
    m_items.append(item);
    indexAdd(item);
}

// The index entry is found by the item's present name, so the item must still be alive and a
// rename must have been reported through renamed() before.
void ChildList::removeAt(int i)
{
    VYRItem *item = m_items.at(i);
    m_items.removeAt(i);
    indexRemove(item, item->getName_imp());
}

bool ChildList::removeOne(VYRItem *item)
{
    if (!m_items.removeOne(item))
        return false;
    indexRemove(item, item->getName_imp());
    return true;
}

VYRItem *ChildList::takeFirst()
{
    VYRItem *item = m_items.takeFirst();
    indexRemove(item, item->getName_imp());
    return item;
}

VYRItem *ChildList::takeLast()
{
    VYRItem *item = m_items.takeLast();
    indexRemove(item, item->getName_imp());
    return item;
}

void ChildList::clear()
{
    m_items.clear();
    dropIndex();
}

VYRItem *ChildList::scan(const QString &name) const
{
    // Names that differ only in case can both exist (loaded from an index):
    // the exact one wins, so a lookup never hands over its sibling.
    VYRItem *folded = nullptr;
    for (VYRItem *c : m_items) {
        const QString &n = c->getName_imp();
        if (!equalFolded(n, name))
            continue;
        if (n == name)
            return c;
        // With "a.TXT" and "A.txt" in the list, "A.txt" finds the second and "a.txt" the first.
        if (!folded)
            folded = c;
    }
    return folded;
}

VYRItem *ChildList::byName(const QString &name) const
{
    if (m_items.size() < IndexedFrom)
        return scan(name);
    // Held to the end, as the iterators point into the index. scan() takes no lock itself and can
    // be called meanwhile.
    QMutexLocker l(&m_indexMutex);
    if (!m_indexed) {
        m_index.clear();
        m_index.reserve(m_items.size());
        for (VYRItem *c : m_items)
            m_index.insert(foldedKey(c->getName_imp()), c);
        m_indexed = true;
    }
    const QString key = foldedKey(name);
    auto it = m_index.constFind(key);
    if (it == m_index.constEnd())
        return nullptr;
    // Equal keys lie side by side, so one look at the neighbour shows whether the key is shared.
    auto next = it;
    ++next;
    // Siblings equal but for case (or a key shared by names that are not):
    // the list decides which one is meant.
    if (next != m_index.constEnd() && next.key() == key)
        return scan(name);
    // An equal key is not yet an equal name; equalFolded has the last word.
    return equalFolded(it.value()->getName_imp(), name) ? it.value() : nullptr;
}

// Call it once the item has its new name. Removing by key and item spares a sibling with the same
// key, and an item that was not indexed is not added.
void ChildList::renamed(VYRItem *item, const QString &oldName)
{
    QMutexLocker l(&m_indexMutex);
    if (m_indexed && m_index.remove(foldedKey(oldName), item) > 0)
        m_index.insert(foldedKey(item->getName_imp()), item);
}

bool ChildList::isIndexed() const
{
    QMutexLocker l(&m_indexMutex);
    return m_indexed;
}

void ChildList::indexAdd(VYRItem *item)
{
    QMutexLocker l(&m_indexMutex);
    if (m_indexed)
        m_index.insert(foldedKey(item->getName_imp()), item);
}

void ChildList::indexRemove(VYRItem *item, const QString &name)
{
    QMutexLocker l(&m_indexMutex);
    if (m_indexed)
        m_index.remove(foldedKey(name), item);
}

void ChildList::dropIndex()
{
    QMutexLocker l(&m_indexMutex);
    m_index.clear();
    m_indexed = false;
}
