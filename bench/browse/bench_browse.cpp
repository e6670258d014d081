// The window's share of browsing and of the item jobs:
//   enter  entering a folder of 10,000 items until the view is laid out (goal < 100 ms)
//   search a search-box query over 1,000,000 indexed names until the results
//          model is filled (goal < 30 ms median)
//   jobs   one 1 GiB file and 10,000 files of 4 KiB through encryptItems and
//          decryptItems, each against the engine's job alone on the same input,
//          in rounds (BENCH_ROUNDS, default 5; BENCH_MANY=N: the small files
//          alone, N of them) (goal: the window adds at most 10 %)
//   bench_browse [enter|search|jobs ...]   (default: all; jobs needs ~4 GiB in TMPDIR)

#include "browsefixture.h"
#include "jobdriver.h"
#include "testsupport.h"
#include "vaultmodelfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

void fillFolder(VYRItemContainer *c, int count, const QString &prefix)
{
    for (int i = 0; i < count; ++i) {
        VYRFile *f = c->addEmptyFile();
        f->setName_imp(QStringLiteral("%1%2.txt").arg(prefix).arg(i, 7, 10, QLatin1Char('0')));
        f->setSize(4096);
    }
}

void benchEnter()
{
    BrowseWindow f;
    VYRVault *v = f.addVault(QStringLiteral("V"));
    VYRFolder *big = v->addFolder(QStringLiteral("big"));
    fillFolder(big, 10000, QStringLiteral("item"));
    MainWindow *w = f.window.get();
    w->show();
    QApplication::processEvents();
    std::vector<double> ms;
    for (int run = 0; run < 15; ++run) {
        w->updateView(v);
        QApplication::processEvents();
        const QModelIndex folder = f.indexOf(QStringLiteral("big"));
        QElapsedTimer t;
        t.start();
        w->on_treeView_doubleClicked(folder);
        f.ui()->treeView->viewport()->repaint(); // laid out and painted
        ms.push_back(msSince(t));
        if (f.ui()->treeView->model()->rowCount() != 10000)
            fprintf(stderr, "enter: %d rows\n", f.ui()->treeView->model()->rowCount());
    }
    printf("enter a folder of 10,000 items: median %.1f ms, max %.1f ms (goal < 100 ms)\n", median(ms),
           *std::max_element(ms.begin(), ms.end()));
}

void benchSearch()
{
    BrowseWindow f;
    VYRVault *v = f.addVault(QStringLiteral("V"));
    // 1,000 folders of 1,000 names: a query for one folder's prefix finds 1,000
    for (int i = 0; i < 1000; ++i) {
        VYRFolder *folder = v->addFolder(QStringLiteral("folder%1").arg(i, 4, 10, QLatin1Char('0')));
        fillFolder(folder, 999, QStringLiteral("n%1_").arg(i, 4, 10, QLatin1Char('0')));
    }
    QElapsedTimer build;
    build.start();
    VYRSearchIndex::instance()->rebuildSearchIndex();
    printf("search index of 1,000,000 names built in %.0f ms\n", msSince(build));
    MainWindow *w = f.window.get();
    w->updateView(v);
    std::vector<double> ms;
    for (int run = 0; run < 21; ++run) {
        const QString query = QStringLiteral("n%1_").arg((run * 37) % 1000, 4, 10, QLatin1Char('0'));
        f.ui()->qSearchLed->clear();
        QElapsedTimer t;
        t.start();
        f.ui()->qSearchLed->setText(query);
        ms.push_back(msSince(t));
        if (f.ui()->treeView->model()->rowCount() != 999)
            fprintf(stderr, "search %s: %d rows\n", qPrintable(query), f.ui()->treeView->model()->rowCount());
    }
    printf("search-box query over 1,000,000 names (999 results): median %.2f ms (goal < 30 ms)\n", median(ms));
}

bool makeFile(const QString &path, qint64 size, quint32 seed)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block = TestSupport::pseudoRandomBytes(int(std::min<qint64>(size, 1 << 20)), seed);
    for (qint64 done = 0; done < size; done += block.size())
        if (out.write(block.constData(), std::min<qint64>(block.size(), size - done)) < 0)
            return false;
    return true;
}

// Writes back what the last run left dirty, so that the next run does not pay for it.
void settleDisk()
{
    QProcess::execute(QStringLiteral("sync"), {});
}

struct Times
{
    double add = 0;
    double get = 0;
};

Times jobAlone(BrowseWindow &f, const QString &source, int run)
{
    Times t;
    const QString name = QFileInfo(source).fileName();
    VYRVault *v = f.addVault(QStringLiteral("Job%1").arg(run));
    VYRCryptoThread job;
    settleDisk();
    QElapsedTimer timer;
    timer.start();
    // one job object, folders made in the tree, files run one by one
    if (JobDriver::addTree(job, {source}, v, v->getName()) != 0)
        fprintf(stderr, "the job failed to add\n");
    t.add = msSince(timer);
    const QString out = f.dir.path() + QStringLiteral("/outjob%1").arg(run);
    QDir().mkpath(out);
    settleDisk();
    timer.restart();
    // as the window runs it: the folders made by the job, small files queued ahead
    if (JobDriver::extractTree(job, {v->childByName(name)}, out) != 0)
        fprintf(stderr, "the job failed to extract\n");
    t.get = msSince(timer);
    FileUtils::remove(out, false);
    return t;
}

Times throughWindow(BrowseWindow &f, const QString &source, int run)
{
    Times t;
    MainWindow *w = f.window.get();
    const QString name = QFileInfo(source).fileName();
    VYRVault *v = f.addVault(QStringLiteral("Win%1").arg(run));
    settleDisk();
    QElapsedTimer timer;
    timer.start();
    if (!w->encryptItems(v->getName(), {source}))
        fprintf(stderr, "encryptItems failed\n");
    t.add = msSince(timer);
    const QString out = f.dir.path() + QStringLiteral("/outwin%1").arg(run);
    QDir().mkpath(out);
    f.presenter->clickButton(QStringLiteral("OK"));
    settleDisk();
    timer.restart();
    if (!w->decryptItems({v->childByName(name)}, out))
        fprintf(stderr, "decryptItems failed\n");
    t.get = msSince(timer);
    FileUtils::remove(out, false);
    return t;
}

struct Ratios
{
    std::vector<double> job, win, ratio;
    void add(double j, double w)
    {
        job.push_back(j);
        win.push_back(w);
        ratio.push_back(w / j);
    }
    QString text(const char *what) const
    {
        const auto [lo, hi] = std::minmax_element(ratio.begin(), ratio.end());
        return QStringLiteral("%1 job %2 ms, window %3 ms, ratio median %4 (min %5, max %6)")
            .arg(QLatin1String(what))
            .arg(median(job), 0, 'f', 0)
            .arg(median(win), 0, 'f', 0)
            .arg(median(ratio), 0, 'f', 3)
            .arg(*lo, 0, 'f', 3)
            .arg(*hi, 0, 'f', 3);
    }
};

void benchJob(const QString &label, const QString &source, BrowseWindow &f, int rounds)
{
    // Rounds in turn, the order switched each round, the ratio of each round
    // taken: neither side pays for the other's writes or the machine's drift.
    Ratios add, get;
    for (int run = 0; run < rounds; ++run) {
        const Times a = run % 2 == 0 ? jobAlone(f, source, run) : throughWindow(f, source, run);
        const Times b = run % 2 == 0 ? throughWindow(f, source, run) : jobAlone(f, source, run);
        const Times &j = run % 2 == 0 ? a : b;
        const Times &w = run % 2 == 0 ? b : a;
        add.add(j.add, w.add);
        get.add(j.get, w.get);
        for (VYRVault *v : f.vaults) {
            if (v->getName().endsWith(QString::number(run))) {
                v->unload();
                FileUtils::remove(v->getPhysicalPath(), false);
            }
        }
    }
    printf("%s, %d rounds, ratio = the window's time / the job's:\n  %s (goal <= 1.10)\n  %s (goal <= 1.10)\n",
           qPrintable(label), rounds, qPrintable(add.text("add:")), qPrintable(get.text("extract:")));
    fflush(stdout);
}

// Each part in a window and a tree of its own: the vaults of one part never
// meet the names of the next.
void benchJobs(int rounds)
{
    if (!qEnvironmentVariableIsSet("BENCH_MANY")) {
        BrowseWindow f;
        const QString big = f.dir.path() + QStringLiteral("/one/big.bin");
        if (!makeFile(big, qint64(1) << 30, 7))
            return;
        benchJob(QStringLiteral("one file of 1 GiB"), QFileInfo(big).absolutePath(), f, rounds);
        FileUtils::remove(QFileInfo(big).absolutePath(), false);
    }
    BrowseWindow f;
    const QString many = f.dir.path() + QStringLiteral("/many");
    const int count = qEnvironmentVariableIsSet("BENCH_MANY") ? qEnvironmentVariableIntValue("BENCH_MANY") : 10000;
    for (int i = 0; i < count; ++i)
        makeFile(QStringLiteral("%1/d%2/f%3.bin").arg(many).arg(i / 100).arg(i), 4096, quint32(i));
    benchJob(QStringLiteral("10,000 files of 4 KiB"), many, f, rounds);
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    auto want = [&args](const char *part) { return args.isEmpty() || args.contains(QLatin1String(part)); };
    if (want("enter"))
        benchEnter();
    if (want("search"))
        benchSearch();
    if (want("jobs"))
        benchJobs(qEnvironmentVariableIsSet("BENCH_ROUNDS") ? qMax(1, qEnvironmentVariableIntValue("BENCH_ROUNDS")) : 5);
    return 0;
}
