// Screens of the PC browser's model in a details view and of the progress
// dialog in the middle of an operation.

#include "screens.h"

#include "localfilesystemmodel.h"
#include "vyrprogressdialog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTreeView>

#include <sys/time.h>

namespace {

// Lays out a small folder with fixed sizes and modification times, shows it through the PC
// browser's model in a tree view, and separately sets up a progress dialog halfway through a job.
// The fixed times keep the date column the same from run to run. pcFolder must finish before
// pcView sets the root path, which the nested call ensures.
void setModified(const QString &path, const QDateTime &when)
{
    struct timeval times[2];
    // Entry 0 is the access time and entry 1 the modification time. Both get whole seconds.
    times[0].tv_sec = times[1].tv_sec = time_t(when.toSecsSinceEpoch());
    times[0].tv_usec = times[1].tv_usec = 0;
    utimes(QFile::encodeName(path).constData(), times);
}

QString pcFolder()
{
    const QDir dir(Screens::scratchFolder() + QStringLiteral("/pcmodel"));
    const QDateTime base(QDate(2024, 3, 14), QTime(9, 26));
    int n = 0;
    for (const char *name : {"Letters", "Photos"}) {
        dir.mkpath(QString::fromLatin1(name));
        // n goes on counting into the file loop. Letters keeps 14 March and Photos gets 13 March,
        // after which n is 2, so the first file is dated 07:26 and the last, with n at 7, 02:26.
        setModified(dir.filePath(QString::fromLatin1(name)), base.addDays(-n++));
    }
    const struct { const char *name; int size; } files[] = {
        {"budget.xlsx", 18432}, {"holiday.jpg", 2457600}, {"notes.txt", 1},
        {"report.pdf", 412000}, {"song.mp3", 5300000}, {"empty.log", 0},
    };
    for (const auto &f : files) {
        QFile file(dir.filePath(QString::fromLatin1(f.name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(f.size, 'x'));
        // Closing flushes the data first. A write after setModified would set the modification
        // time back to now.
        file.close();
        setModified(file.fileName(), base.addSecs(-3600 * n++));
    }
    return dir.path();
}

QWidget *pcView(const QString &path)
{
    auto *view = new QTreeView;
    auto *model = new LocalFileSystemModel(view);
    // The caller receives the view alone, so the end of the view is what triggers deletion of the
    // model.
    QObject::connect(view, &QObject::destroyed, [model] { delete model; });
    model->setRootPath(path);
    view->setRootIsDecorated(false);
    view->setSortingEnabled(true);
    view->setModel(model);
    view->sortByColumn(0, Qt::AscendingOrder);
    // Header sections exist only once a model is set, so the widths have to follow setModel.
    view->header()->resizeSection(0, 200);
    view->header()->resizeSection(2, 130);
    view->header()->resizeSection(3, 130);
    view->resize(640, 260);
    return view;
}

Screens::Registrar pcFolderScreen("pc-model-folder", [] { return pcView(pcFolder()); });

// Passes an empty path and creates no folder, so the rows come from the machine that runs this.
Screens::Registrar pcDrivesScreen("pc-model-drives", [] { return pcView(QString()); });

Screens::Registrar progressScreen("progress-dialog", [] {
    auto *d = new VYRProgressDialog(nullptr, nullptr);
    d->setWindowModality(Qt::NonModal);
    d->reset();
    d->setTotalSize(300000000);
    // 200 of 300 million bytes remain, so a third of the whole is done, while the current file of
    // 100 million stands at 42 percent.
    d->setRemainingSize(200000000);
    d->setMultipleFiles(true);
    d->setLabels(QStringLiteral("Encrypting..."), QStringLiteral("holiday.jpg"));
    d->setCurrentFileSize(100000000);
    d->setFileProgress(42);
    return d;
});

} // namespace
