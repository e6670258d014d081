#include "vyrsearchindex.h"

#include "vaulttasks.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"

#include <QThread>

#include <algorithm>
#include <limits>
#include <mutex>
#include <string_view>

namespace {

// How long search() waits for a running build before it gives up for now.
const int SearchWaitMs = 20;

std::u16string_view viewOf(const QString &s)
{
    return std::u16string_view(reinterpret_cast<const char16_t *>(s.utf16()), size_t(s.size()));
}

} // namespace

VYRSearchIndex::VYRSearchIndex() : QObject(nullptr) {}

VYRSearchIndex *VYRSearchIndex::instance()
{
    // Kept until the process ends: builds may still run in the pool then.
    static VYRSearchIndex *index = new VYRSearchIndex();
    return index;
}

void VYRSearchIndex::emptyIndex()
{
    std::vector<char16_t>().swap(m_names);
    std::vector<Entry>().swap(m_entries);
    std::vector<QPointer<VYRItem>>().swap(m_items);
    std::vector<quint32>().swap(m_byName);
    m_sorted = true;
    m_keyCount = 0;
}

void VYRSearchIndex::addItem(VYRItem *item)
{
    if (!item)
        return;
    const QString name = item->getName().toLower();
    if (name.isEmpty())
        return;
    const size_t offset = m_names.size();
    if (offset + size_t(name.size()) > std::numeric_limits<quint32>::max()
        || m_entries.size() >= std::numeric_limits<quint32>::max()) {
        VYR_ERROR << "Search index full";
        return;
    }
    const std::u16string_view chars = viewOf(name);
    m_names.insert(m_names.end(), chars.begin(), chars.end());
    m_entries.push_back(Entry{quint32(offset), quint32(name.size())});
    m_items.emplace_back(item);
    m_keyCount += name.size();
    m_sorted = false;
}

void VYRSearchIndex::sortIndex()
{
    const char16_t *names = m_names.data();
    const Entry *entries = m_entries.data();
    m_byName.resize(m_entries.size());
    for (size_t i = 0; i < m_byName.size(); ++i)
        m_byName[i] = quint32(i);
    // Ties keep the order added; search() orders a range by age anyway.
    std::stable_sort(m_byName.begin(), m_byName.end(), [names, entries](quint32 a, quint32 b) {
        const std::u16string_view x(names + entries[a].offset, entries[a].length);
        const std::u16string_view y(names + entries[b].offset, entries[b].length);
        return x < y;
    });
    m_sorted = true;
}

QList<VYRItem *> VYRSearchIndex::search(const QString &text)
{
    QList<VYRItem *> found;
    if (text.isEmpty())
        return found;
    const QString key = text.toLower();
    const std::u16string_view prefix = viewOf(key);

    if (!m_mutex.tryLock(SearchWaitMs))
        return found;
    const std::unique_lock<QMutex> locker(m_mutex, std::adopt_lock);

    if (!m_sorted)
        sortIndex();
    const char16_t *names = m_names.data();
    const Entry *entries = m_entries.data();
    auto nameAt = [names, entries](quint32 i) {
        return std::u16string_view(names + entries[i].offset, entries[i].length);
    };
    // Every name that begins with the prefix sorts at or after it, and
    // before any name that does not.
    const auto first = std::lower_bound(m_byName.cbegin(), m_byName.cend(), prefix,
                                        [&](quint32 i, std::u16string_view p) { return nameAt(i) < p; });
    const auto last = std::partition_point(first, m_byName.cend(), [&](quint32 i) {
        const std::u16string_view n = nameAt(i);
        return n.size() >= prefix.size() && n.compare(0, prefix.size(), prefix) == 0;
    });
    const size_t count = size_t(last - first);
    if (count == 0)
        return found;

    // Most recently added first: by descending position.
    std::vector<quint32> positions;
    positions.reserve(count);
    const size_t total = m_entries.size();
    if (count > 512) {
        // One bit per entry is cheaper than sorting many positions.
        std::vector<quint64> bits((total + 63) / 64, 0);
        for (auto it = first; it != last; ++it)
            bits[*it >> 6] |= quint64(1) << (*it & 63);
        for (size_t w = bits.size(); w-- > 0;) {
            quint64 word = bits[w];
            while (word) {
                const int top = 63 - __builtin_clzll(word);
                positions.push_back(quint32(w * 64 + size_t(top)));
                word &= ~(quint64(1) << top);
            }
        }
    } else {
        positions.assign(first, last);
        std::sort(positions.begin(), positions.end(), std::greater<quint32>());
    }
    // The guards first, in a loop of independent reads (each one is a
    // likely cache miss), then the live ones into the result.
    std::vector<VYRItem *> items(count);
    for (size_t k = 0; k < count; ++k)
        items[k] = m_items[positions[k]].data();
    found.reserve(int(count));
    for (VYRItem *item : items) {
        // one taken out of the tree is only kept while a walk runs
        if (item && item->getParent())
            found.append(item);
    }
    return found;
}

void VYRSearchIndex::rebuildSearchIndex()
{
    m_abort.store(true);
    QThread::currentThread()->setPriority(QThread::LowestPriority);
    QMutexLocker locker(&m_mutex);
    VYR_DEBUG << "Search index rebuild started";
    m_abort.store(false);
    // Stopped while it waited for the one before it (that stop's cancel()
    // came before the flag was cleared above): it keeps what is there.
    if (VaultTasks::stopRequested())
        return;
    emptyIndex();
    VYR_DEBUG << "Search index cleared";

    VYRFileSystem *root = VYRFileSystem::instance();
    bool failed = false;
    try {
        root->visitContainers(
        [this](VYRItemContainer *c) {
            try {
                // Held while the children are read and guarded: nobody can
                // delete one of them in between.
                VYRItemTryLocker lock(c, false);
                const QList<VYRItem *> children = c->getChildren();
                for (VYRItem *child : children)
                    addItem(child);
            } catch (const VYRException &e) {
                VYR_ERROR << "Search index skips a busy folder" << c->getName() << e.message();
            }
        },
        &m_abort);
    } catch (const VYRException &e) {
        // A folder index that cannot be read: the rest of the tree is not
        // walked, what was found so far stays searchable.
        VYR_ERROR << "Search index build failed" << e.message();
        failed = true;
    }

    if (m_abort.load())
        VYR_DEBUG << "Search index build terminated";
    else if (!failed)
        VYR_DEBUG.nospace() << "Search index build complete. Keys: " << keyCount();
    if (!m_sorted)
        sortIndex();
    // Growth left up to half of each table unused.
    m_names.shrink_to_fit();
    m_entries.shrink_to_fit();
    m_items.shrink_to_fit();
}

void VYRSearchIndex::truncateSearchIndex()
{
    m_abort.store(true);
    QThread::currentThread()->setPriority(QThread::LowestPriority);
    QMutexLocker locker(&m_mutex);
    m_abort.store(false);
    emptyIndex();
    VYR_DEBUG << "Search index cleared";
}

void VYRSearchIndex::clear()
{
    m_abort.store(true);
    QMutexLocker locker(&m_mutex);
    emptyIndex();
}

void VYRSearchIndex::cancel()
{
    m_abort.store(true);
}
