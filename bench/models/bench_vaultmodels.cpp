// The vault models over big containers: a folder of 10,000 items listed
// through the item list model (every cell read) and sorted by each column,
// a details view painting it, a folder of 100,000 items shown and sorted,
// and a tree of 1,000 folders expanded and scrolled from top to bottom in a
// tree view.
#include "modelbench.h"
#include "vaultfixture.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>
#include <QTreeView>
#include <QtConcurrent>

#include <cstdio>
#include <functional>

namespace {

using ModelBench::bestMs;
using ModelBench::suffixes;

// Every cell the details view asks for, for every row.
int readAll(QAbstractItemModel &m)
{
    int n = 0;
    for (int r = 0; r < m.rowCount(); ++r) {
        for (int c = 0; c < m.columnCount(); ++c) {
            const QModelIndex i = m.index(r, c);
            n += i.data().isValid();
            n += i.data(Qt::DecorationRole).isValid();
            n += i.data(Qt::TextAlignmentRole).isValid();
        }
    }
    return n;
}

void paint(QWidget &w)
{
    w.repaint();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // With no count given, a folder of 100,000 items is shown and sorted too.
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int hugeCount = argc > 1 ? 0 : 100000;
    const int folders = argc > 2 ? QByteArray(argv[2]).toInt() : 1000;
    // a third argument "nosort" leaves the sorts out (they take minutes)
    const bool sorts = argc <= 3 || QByteArray(argv[3]) != "nosort";

    QTemporaryDir dir;
    VYRVault *vault = VaultFixture::createVault(VYRFileSystem::instance(), dir.path() + "/v", "Bench",
                                                VaultFixture::testKey());
    if (!vault) {
        std::fprintf(stderr, "cannot make the vault\n");
        return 1;
    }

    // --- a folder of `count` items (and one of `hugeCount`)
    const QDateTime base(QDate(2020, 1, 1), QTime(12, 0));
    quint32 x = 7;
    auto next = [&x] { x ^= x << 13; x ^= x >> 17; x ^= x << 5; return x; };
    auto fill = [&](VYRFolder *folder, int n) {
        for (int i = 0; i < n; ++i) {
            if (i % 100 == 0) {
                folder->addFolder(QString("folder %1").arg(next() % 100000));
                continue;
            }
            VYRFile *f = folder->addEmptyFile();
            const char *suffix = suffixes[i % 10];
            f->setName_imp(QString("file %1%2%3").arg(next() % 1000000).arg(*suffix ? "." : "").arg(suffix));
            f->setSize(next() % 50000000);
            f->setSizeOnDisk(f->getSize() + 512);
            f->setDateCreated(base.addSecs(next() % 100000000));
            f->setDateModified(base.addSecs(next() % 100000000));
        }
    };
    VYRFolder *big = vault->addFolder("big");
    fill(big, count);
    VYRFolder *huge = nullptr;
    if (hugeCount > 0) {
        huge = vault->addFolder("huge");
        fill(huge, hugeCount);
    }
    VYRFolder *treeTop = vault->addFolder("tree");
    VaultFixture::buildTree(treeTop, folders, 2);
    // Saved, and the vault's own reaction to its writes over, so that its
    // heartbeat does not save in the background while the views read.
    vault->save();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    vault->waitForSave(60000);
    QThreadPool::globalInstance()->waitForDone();

    VYRFileSystemModel *list = VYRFileSystemModel::instance(nullptr);
    const char *columns[] = {"name", "type", "date", "created", "size on disk", "plain size"};
    auto sortEach = [&] {
        for (int c = 0; sorts && c < 6; ++c) {
            std::printf("  sort by %-13s %9.1f ms ascending,", columns[c],
                        bestMs(1, [&] { list->sort(c, Qt::AscendingOrder); }));
            std::printf(" %9.1f ms descending\n", bestMs(1, [&] { list->sort(c, Qt::DescendingOrder); }));
        }
        list->sort(0, Qt::AscendingOrder);
    };
    if (huge) {
        std::printf("item list, %d items\n", huge->getChildCount());
        std::printf("  show (setRoot):       %9.1f ms\n", bestMs(3, [&] { list->setRoot(huge); }));
        sortEach();
    }
    std::printf("item list, %d items\n", big->getChildCount());
    std::printf("  show (setRoot):       %9.1f ms\n", bestMs(3, [&] { list->setRoot(big); }));
    int cells = 0;
    std::printf("  read every cell:      %9.1f ms\n", bestMs(3, [&] { cells = readAll(*list); }));
    sortEach();
    {
        QTreeView view;
        view.setRootIsDecorated(false);
        view.setUniformRowHeights(true);
        view.setModel(list);
        view.resize(800, 600);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view)) {
            std::fprintf(stderr, "the view was not shown\n");
            return 1;
        }
        std::printf("  paint a details view: %9.1f ms\n", bestMs(5, [&] { paint(view); }));
        QScrollBar *bar = view.verticalScrollBar();
        std::printf("  scroll it to the end: %9.1f ms (%d pages)\n", bestMs(1, [&] {
            for (int v = 0; v <= bar->maximum(); v += bar->pageStep()) {
                bar->setValue(v);
                paint(view);
            }
        }), bar->maximum() / qMax(1, bar->pageStep()) + 1);

        // Again while the vault writes every folder index in the background,
        // with its heartbeat running in this thread as in the program.
        std::function<void(VYRItemContainer *)> touch = [&touch](VYRItemContainer *c) {
            c->setModified();
            for (VYRItem *child : c->getChildren()) {
                if (auto *sub = qobject_cast<VYRItemContainer *>(child))
                    touch(sub);
            }
        };
        touch(vault);
        bool stillSaving = false;
        QFuture<int> save = QtConcurrent::run([vault] { return vault->save(); });
        const double during = bestMs(1, [&] {
            for (int v = bar->maximum(); v >= 0; v -= bar->pageStep()) {
                bar->setValue(v);
                paint(view);
            }
            stillSaving = save.isRunning();
        });
        std::printf("  scroll back during a save: %9.1f ms (save %s when done)\n", during,
                    stillSaving ? "still running" : "already over");
        while (!save.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    list->setRoot(VYRFileSystem::instance());

    // --- a tree of `folders` folders
    VYRFileSystemTreeModel *tree = VYRFileSystemTreeModel::instance(nullptr);
    QTreeView view;
    view.setUniformRowHeights(true);
    view.setModel(tree);
    tree->setView(&view);
    view.resize(300, 600);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "the tree was not shown\n");
        return 1;
    }
    std::printf("folder tree, %d folders below one folder\n", folders);
    std::printf("  expand all:           %9.1f ms\n", bestMs(3, [&] {
        view.collapseAll();
        tree->setRoot(nullptr);
        view.expandAll();
        paint(view);
    }));
    QScrollBar *bar = view.verticalScrollBar();
    int pages = 0;
    std::printf("  scroll to the end:    %9.1f ms", bestMs(3, [&] {
        pages = 0;
        for (int v = 0; v <= bar->maximum(); v += bar->pageStep(), ++pages) {
            bar->setValue(v);
            paint(view);
        }
    }));
    std::printf(" (%d pages)\n", pages);
    std::printf("  reset and expand the path to every folder's last child: %9.1f ms\n", bestMs(1, [&] {
        tree->setRoot(nullptr);
        QModelIndex at;
        for (int depth = 0; depth < 64; ++depth) {
            const int rows = tree->rowCount(at);
            if (!rows)
                break;
            at = tree->index(rows - 1, 0, at);
            view.expand(at);
        }
        view.scrollTo(at);
        paint(view);
    }));
    tree->setView(nullptr);
    std::printf("(%d cells read)\n", cells);
    return 0;
}
