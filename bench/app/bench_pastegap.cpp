// The longest time the window goes without painting (goal: under 200 ms on
// a quiet machine) while many files (default 10,000) are
//  - pasted from a file manager's URL list into a vault: until the first
//    file is stored (the listing), and the whole paste,
//  - copied out for a drag: the plain copies made inside the target's
//    request for the URLs, as a drop onto a file manager asks for them,
//  - cut and pasted into another folder of the same vault;
// with the milliseconds each took and how many arrived.
// Usage: bench_pastegap [files] [--only paste|drag|cut]

#include "browsefixture.h"
#include "filework.h"
#include "itemtransfer.h"
#include "repaintprobe.h"
#include "testsupport.h"
#include "vyrexportdata.h"
#include "vyrplaincopies.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTextStream>
#include <QThreadPool>
#include <QTimer>

namespace {
void settle()
{
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    FileWork::waitForDone(120000);
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int files = 10000;
    QString only;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--only") && i + 1 < args.size())
            only = args.at(++i);
        else
            files = qMax(1, args.at(i).toInt());
    }
    QTextStream out(stdout);
    out << "files " << files << " (goal: longest unpainted under 200 ms)\n";

    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    VYRFolder *pasted = v->addFolder("Pasted");
    VYRFolder *from = v->addFolder("From");
    VYRFolder *to = v->addFolder("To");
    if (!f.addFiles(from, files) || v->save() != 0)
        return 1;
    MainWindow *w = f.window.get();
    MainWindowForm *ui = f.ui();
    w->show();
    RepaintProbe probe(w);
    QElapsedTimer t;
    int failures = 0;

    if (only.isEmpty() || only == QLatin1String("paste")) {
        // Small files of their own: the time is the listing and the window's, not the disk's.
        const QString pc = f.dir.path() + "/pc";
        QDir().mkpath(pc);
        QList<QUrl> urls;
        for (int i = 0; i < files; ++i) {
            const QString path = pc + QStringLiteral("/p%1.txt").arg(i);
            if (!TestSupport::writeFile(path, QByteArray::number(i)))
                return 1;
            urls << QUrl::fromLocalFile(path);
        }
        auto *data = new QMimeData;
        data->setUrls(urls);
        QApplication::clipboard()->setMimeData(data);
        w->updateView(pasted);
        ui->treeView->clearSelection();
        if (!w->updatePasteAction())
            return 1;
        QTest::qWait(200);
        // The start: until the first file is stored (what is told below is the
        // whole paste, the save of the vault at its end included).
        qint64 startGap = -1;
        QTimer first;
        QObject::connect(&first, &QTimer::timeout, [&] {
            if (startGap < 0 && pasted->getChildCount() > 0)
                startGap = probe.longestSoFarMs();
        });
        first.start(1);
        t.start();
        probe.start();
        w->on_actionPasteItem_triggered();
        probe.stop();
        first.stop();
        out << "paste_files " << pasted->getChildCount() << " paste_ms " << t.elapsed()
            << " paste_start_longest_unpainted_ms " << startGap << " paste_longest_unpainted_ms "
            << probe.longestGapMs() << "\n";
        out.flush();
        failures += pasted->getChildCount() != files;
        settle();
    }

    if (only.isEmpty() || only == QLatin1String("drag")) {
        w->updateView(from);
        ui->treeView->setFocus();
        ui->treeView->selectAll();
        const QList<VYRItem *> items = w->selectedItems();
        VYRExportData *data = w->dragData(items);
        // The window as the user saw it when the drag began: painted.
        QTest::qWait(200);
        t.restart();
        probe.start();
        const QByteArray list = data->data(ItemTransfer::UriListFormat);
        probe.stop();
        const QList<QUrl> urls = ItemTransfer::parseUriList(list);
        out << "drag_copies " << urls.size() << " drag_ms " << t.elapsed() << " drag_longest_unpainted_ms "
            << probe.longestGapMs() << "\n";
        out.flush();
        failures += urls.size() != items.size();
        if (data->copies())
            data->copies()->wipe();
        delete data;
        settle();
    }

    if (only.isEmpty() || only == QLatin1String("cut")) {
        w->updateView(from);
        ui->treeView->setFocus();
        ui->treeView->selectAll();
        QTest::qWait(200);
        t.restart();
        probe.start();
        w->on_actionCutItem_triggered();
        probe.stop();
        const qint64 cutMs = t.elapsed();
        const qint64 cutGap = probe.longestGapMs();
        f.select(ui->treeView, {});
        w->updateView(to);
        ui->treeView->clearSelection();
        if (!w->updatePasteAction())
            return 1;
        QTest::qWait(200);
        t.restart();
        probe.start();
        w->on_actionPasteItem_triggered();
        probe.stop();
        const qint64 pasteMs = t.elapsed();
        out << "cut_ms " << cutMs << " cut_longest_unpainted_ms " << cutGap << " moved " << to->getChildCount()
            << " cut_paste_ms " << pasteMs << " files_per_s "
            << (pasteMs > 0 ? qint64(to->getChildCount()) * 1000 / pasteMs : 0)
            << " cut_paste_longest_unpainted_ms " << probe.longestGapMs() << "\n";
        out.flush();
        failures += to->getChildCount() != files;
        settle();
    }
    return failures ? 2 : 0;
}
