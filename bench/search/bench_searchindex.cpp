// Prefix search over a million indexed names: time per query (median and
// tail, by prefix length) and the memory of the index, beside the memory and
// query time of a multi-map holding every name prefix.
//
//   bench_searchindex [names] [multi-map names]   (default 1000000 100000)

#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrsearchindex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMultiHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

// Builds one large tree of generated names, times VYRSearchIndex over it, then puts the same
// queries to a multi-map. main() fills items once, and the index build, the query texts and the
// multi-map all draw on that list, so the tree must stay unchanged until the last query.
// heapInUse() is read before and after each build and the difference is taken as the memory of
// that structure, so unrelated lasting allocations must stay out of that span. percentile()
// condenses the timings for printing.
size_t heapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    // Big blocks that malloc maps on their own are missing from uordblks, so hblkhd is added;
    // without it a large table could grow without showing in the figure.
    return m.uordblks + m.hblkhd;
}

// File names as people have them: words, dates, counters, camera names.
QString makeName(QRandomGenerator &rng)
{
    static const char *words[] = {
        "Report", "invoice", "Budget", "notes", "Meeting", "Project", "photo", "Scan", "contract", "letter",
        "Presentation", "draft", "final", "Summary", "Plan", "tax", "Receipt", "backup", "Holiday", "family",
        "CV", "resume", "Thesis", "chapter", "minutes", "Agenda", "quote", "order", "Statement", "bank",
        "Travel", "ticket", "manual", "Guide", "recipe", "music", "Video", "lecture", "Exam", "homework",
        "Design", "logo", "Draft", "review", "Q1", "Q2", "Q3", "Q4", "salary", "Insurance"};
    static const char *exts[] = {"docx", "pdf", "xlsx", "txt", "jpg", "png", "pptx", "zip", "mp3", "csv"};
    const int nWords = int(sizeof(words) / sizeof(*words));
    const int nExts = int(sizeof(exts) / sizeof(*exts));
    // bounded(6) gives 0 to 5: each numbered case takes a sixth of the names and the default half.
    // Duplicates are expected: of a million names about 167,000 share the 100,000 possible IMG_
    // numbers.
    switch (rng.bounded(6)) {
    case 0:
        // Pads to five digits, so 42 becomes IMG_00042.jpg.
        return QStringLiteral("IMG_%1.jpg").arg(rng.bounded(100000), 5, 10, QLatin1Char('0'));
    case 1:
        return QStringLiteral("DSC%1.JPG").arg(rng.bounded(100000), 5, 10, QLatin1Char('0'));
    case 2:
        // Years run from 2000 to 2025, and days stop at 28 so that the date exists in whatever
        // month is drawn.
        return QStringLiteral("%1 %2-%3-%4.%5")
            .arg(QLatin1String(words[rng.bounded(nWords)]))
            .arg(2000 + rng.bounded(26))
            .arg(1 + rng.bounded(12), 2, 10, QLatin1Char('0'))
            .arg(1 + rng.bounded(28), 2, 10, QLatin1Char('0'))
            .arg(QLatin1String(exts[rng.bounded(nExts)]));
    default:
        // The first arg() fills %1 to %3 in one pass; each later one takes the lowest marker left,
        // so number and suffix must follow in this order.
        return QStringLiteral("%1 %2 %3 (%4).%5")
            .arg(QLatin1String(words[rng.bounded(nWords)]), QLatin1String(words[rng.bounded(nWords)]),
                 QLatin1String(words[rng.bounded(nWords)]))
            .arg(rng.bounded(1000))
            .arg(QLatin1String(exts[rng.bounded(nExts)]));
    }
}

double percentile(std::vector<double> v, double p)
{
    // size() - 1 would wrap round on an empty vector; a prefix length that no drawn name reaches
    // gets here.
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(p * double(v.size() - 1))];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int total = argc > 1 ? atoi(argv[1]) : 1000000;
    // Zero or less turns the multi-map part off; atoi also gives 0 for text that is no number.
    const int hashNames = argc > 2 ? atoi(argv[2]) : 100000;

    TestSupport::TempFolder tmp;
    VYRVault *vault = VaultFixture::createVault(VYRFileSystem::instance(), tmp.filePath(QStringLiteral("v")),
                                                QStringLiteral("Bench vault"), VaultFixture::testKey());
    if (!vault) {
        std::fprintf(stderr, "cannot create the vault\n");
        return 1;
    }
    QRandomGenerator rng(20261215);
    QList<VYRItem *> items;
    items.reserve(total);
    // The vault's own name counts towards the total.
    items.append(vault);
    QElapsedTimer timer;
    timer.start();
    const int perFolder = 1000;
    // A folder and its 999 files fill 1,000 places, and the last folder is cut short. For
    // 1,000,000 names the vault and 999 full folders make 999,001, which leaves a folder with 998
    // files.
    while (items.size() < total) {
        VYRFolder *folder = vault->addFolder(QStringLiteral("Folder %1").arg(items.size() / perFolder));
        items.append(folder);
        for (int i = 0; i < perFolder - 1 && items.size() < total; ++i) {
            VYRFile *f = folder->addEmptyFile();
            f->setName_imp(makeName(rng));
            items.append(f);
        }
    }
    // The sum of the lengths is also the number of prefixes, since a name of three letters has
    // three; it is printed below as the key count.
    qint64 chars = 0;
    for (VYRItem *i : qAsConst(items))
        chars += i->getName().size();
    std::printf("tree: %d names (%.1f characters on average) made in %.1f s\n", items.size(),
                double(chars) / items.size(), timer.elapsed() / 1000.0);

    VYRSearchIndex *index = VYRSearchIndex::instance();
    // Read once the tree is complete, so that the items themselves stay out of the index figure.
    const size_t before = heapInUse();
    timer.restart();
    index->rebuildSearchIndex();
    const double buildMs = timer.nsecsElapsed() / 1e6;
    const size_t indexBytes = heapInUse() - before;
    std::printf("index: built in %.0f ms; memory %.1f MiB (%.1f bytes per name); "
                "prefix keys it stands for: %lld\n",
                buildMs, indexBytes / 1048576.0, double(indexBytes) / items.size(), chars);

    // Queries: any prefix of any indexed name, as the user types it.
    const int queries = 20000;
    std::vector<double> all;
    std::vector<double> byLength[13];
    std::vector<double> resultsByLength[13];
    // The texts are made before any clock runs, and the multi-map later gets the same ones.
    std::vector<QString> texts;
    texts.reserve(queries);
    for (int q = 0; q < queries; ++q) {
        const QString name = items.at(int(rng.bounded(items.size())))->getName();
        // bounded(n) gives 0 to n - 1, so the added 1 makes lengths from one letter to the whole
        // name.
        texts.push_back(name.left(1 + int(rng.bounded(name.size()))));
    }
    qint64 found = 0;
    for (const QString &t : texts) {
        timer.restart();
        const QList<VYRItem *> r = index->search(t);
        // The clock is read while r is still alive, so freeing the result list is not counted.
        const double us = timer.nsecsElapsed() / 1e3;
        found += r.size();
        all.push_back(us);
        if (t.size() <= 12) {
            byLength[t.size()].push_back(us);
            resultsByLength[t.size()].push_back(r.size());
        }
    }
    std::printf("search, %d queries (random prefixes of random names): median %.1f us, p90 %.1f us, "
                "p99 %.1f us, max %.1f us; %.1f results on average\n",
                queries, percentile(all, 0.5), percentile(all, 0.9), percentile(all, 0.99),
                percentile(all, 1.0), double(found) / queries);
    for (int len : {1, 2, 3, 4, 6, 8, 12}) {
        // The typed first letters, measured on their own as well.
        std::vector<double> t;
        std::vector<double> n;
        for (int q = 0; q < 2000; ++q) {
            const QString name = items.at(int(rng.bounded(items.size())))->getName();
            // A name that is too short is skipped and not replaced, so long prefixes may have
            // fewer than 2,000 samples: "Folder 7" has 8 letters and drops out at length 12.
            if (name.size() < len)
                continue;
            const QString text = name.left(len);
            timer.restart();
            const QList<VYRItem *> r = index->search(text);
            t.push_back(timer.nsecsElapsed() / 1e3);
            n.push_back(r.size());
        }
        std::printf("  prefix length %2d: median %8.1f us, p90 %8.1f us, max %8.1f us; median results %.0f\n",
                    len, percentile(t, 0.5), percentile(t, 0.9), percentile(t, 1.0), percentile(n, 0.5));
    }

    // The multi-map of every prefix, over the first names of the build.
    if (hashNames > 0) {
        const int n = std::min(hashNames, items.size());
        const size_t hashBefore = heapInUse();
        timer.restart();
        auto *hash = new QMultiHash<QString, VYRItem *>;
        for (int i = 0; i < n; ++i) {
            // Keys are folded to lower case here and queries at the lookup; if one side were left
            // out, "rep" would miss "Report". A name of 20 letters adds 20 entries.
            const QString name = items.at(i)->getName().toLower();
            for (int k = 1; k <= name.size(); ++k)
                hash->insert(name.left(k), items.at(i));
        }
        const double hashBuildMs = timer.nsecsElapsed() / 1e6;
        const size_t hashBytes = heapInUse() - hashBefore;
        std::vector<double> h;
        qint64 hashFound = 0;
        for (const QString &t : texts) {
            timer.restart();
            // Folding the query is part of the timed lookup.
            const QList<VYRItem *> r = hash->values(t.toLower());
            h.push_back(timer.nsecsElapsed() / 1e3);
            hashFound += r.size();
        }
        // The two structures may cover different numbers of names, so the ratio compares bytes per
        // name and not totals.
        std::printf("multi-map of every prefix over %d names: built in %.0f ms; memory %.1f MiB "
                    "(%.1f bytes per name, %.1fx the index per name); same queries: median %.1f us, "
                    "p90 %.1f us, max %.1f us\n",
                    n, hashBuildMs, hashBytes / 1048576.0, double(hashBytes) / n,
                    (double(hashBytes) / n) / (double(indexBytes) / items.size()), percentile(h, 0.5),
                    percentile(h, 0.9), percentile(h, 1.0));
        delete hash;
        Q_UNUSED(hashFound);
    }

    // The index hands out pointers to items, so it is emptied before the tree is taken down.
    index->clear();
    VYRFileSystem::instance()->clearChildren();
    return 0;
}
