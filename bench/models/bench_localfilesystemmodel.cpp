// The PC model over a folder of 10,000 files: listing, sorting by each
// column, painting every row of a view (icons and texts), and a burst of
// change notifications while 500 files are written into the shown folder.
#include "localfilesystemmodel.h"
#include "modelbench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <cstdio>
#include <functional>

using ModelBench::bestMs;
using ModelBench::suffixes;

int main(int argc, char **argv)
{
    // The platform plugin is picked while QApplication is constructed, so the variable must be set
    // before that line.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number gives 0: the folder then starts empty and the burst alone fills
    // it.
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;

    QTemporaryDir dir;
    for (int i = 0; i < count; ++i) {
        const char *suffix = suffixes[i % 10];
        // The number is padded to five digits, so 42 becomes "file00042"; an empty suffix also
        // drops the dot.
        QFile f(dir.path() + QString("/file%1%2%3").arg(i, 5, 10, QLatin1Char('0'))
                .arg(*suffix ? "." : "").arg(QLatin1String(suffix)));
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write the fixture\n");
            return 1;
        }
        // Sizes run from 0 to 4095 bytes and then repeat, so with 10,000 files the sort by size
        // also meets equal keys.
        f.write(QByteArray(i % 4096, 'x'));
    }
    for (int i = 0; i < count / 100; ++i)
        QDir(dir.path()).mkdir(QString("folder%1").arg(i));

    LocalFileSystemModel model;
    std::printf("%d entries\n", count + count / 100);
    std::printf("list:                %8.1f ms\n", bestMs(5, [&] { model.setRootPath(dir.path()); }));
    const char *names[] = {"name", "type", "created", "date", "size"};
    for (int c = 0; c < 5; ++c) {
        std::printf("sort by %-8s asc: %8.1f ms\n", names[c],
                    bestMs(3, [&] { model.sort(c, Qt::AscendingOrder); }));
        std::printf("sort by %-8s desc:%8.1f ms\n", names[c],
                    bestMs(3, [&] { model.sort(c, Qt::DescendingOrder); }));
    }
    // The loop above ends on size descending; the reads and the scrolling below run in name order.
    model.sort(0, Qt::AscendingOrder);

    std::printf("data of all cells:   %8.1f ms\n", bestMs(3, [&] {
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < 5; ++c) {
                const QModelIndex i = model.index(r, c);
                i.data(Qt::DisplayRole);
                i.data(Qt::DecorationRole);
                i.data(Qt::ToolTipRole);
            }
    }));

    QTreeView view;
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.setModel(&model);
    view.resize(800, 600);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    std::printf("scroll through view: %8.1f ms\n", bestMs(1, [&] {
        // Rows per page: a viewport 570 pixels high with rows of 19 gives 30. Both qMax calls
        // matter: sizeHintForRow is -1 for an empty model, and a step of 0 would never end the
        // loop.
        const int page = qMax(1, view.viewport()->height() / qMax(1, view.sizeHintForRow(0)));
        for (int r = 0; r < model.rowCount(); r += page) {
            view.scrollTo(model.index(r, 0), QAbstractItemView::PositionAtTop);
            // repaint() draws at once, where update() would merge the pages into fewer paints.
            view.viewport()->repaint();
        }
    }));

    // Created only now, so resets from the listings and sorts above are not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < 500; ++i) {
        QFile f(dir.path() + QString("/extracted%1.bin").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(8192, 'e'));
        f.close();
        // Lets the model react while files are still arriving, at i = 0, 25, 50 and so on.
        if (i % 25 == 0)
            QCoreApplication::processEvents();
    }
    // With the default count: 10,000 files + 100 folders + 500 new files = 10,600 rows.
    const int expected = count + count / 100 + 500;
    // qWait keeps the event loop running, which the notifications need. The 20 s limit counts from
    // the start of the writing; running into it makes the exit code 1.
    while (model.rowCount() != expected && burst.elapsed() < 20000)
        QTest::qWait(10);
    std::printf("500 files written into the shown folder: %lld ms until listed, %d listings\n",
                burst.elapsed(), int(resets.count()));
    return model.rowCount() == expected ? 0 : 1;
}
