// Moving and then deleting many selected files through the window (default
// 10,000): the milliseconds of each, the files moved a second (goal at least
// 1,000) and the longest time the window went without painting.
// Usage: bench_deletemove [files]

#include "browsefixture.h"
#include "filework.h"
#include "repaintprobe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThreadPool>

// Fills one folder of a new vault, moves its whole contents to a second folder through the
// window's own action and deletes them there, with the same timer and repaint probe round both
// steps. The delete works on what the move delivered, so the two cannot be swapped. The exit code
// is 1 when the vault cannot be filled or saved, 2 when the move falls short or files remain,
// otherwise 0.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int files = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 10000;
    QTextStream out(stdout);

    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    VYRFolder *from = v->addFolder("From");
    VYRFolder *to = v->addFolder("To");
    if (!f.addFiles(from, files) || v->save() != 0)
        return 1;
    MainWindow *w = f.window.get();
    MainWindowForm *ui = f.ui();
    w->show();
    RepaintProbe probe(w);

    w->updateView(from);
    ui->treeView->setFocus();
    ui->treeView->selectAll();
    // The answer is prepared before the action runs, because the measured call leaves no gap in
    // which to give it.
    f.answerFolder("V/To");
    QElapsedTimer t;
    t.start();
    probe.start();
    w->on_actionMoveItem_triggered();
    probe.stop();
    const qint64 moveMs = t.elapsed();
    const int moved = to->getChildCount();
    // 10,000 files in 4,000 ms print 2,500; at 0 ms the plain count avoids a division by zero.
    out << "files " << files << " moved " << moved << " move_ms " << moveMs << " files_per_s "
        << (moveMs > 0 ? qint64(moved) * 1000 / moveMs : moved) << " move_longest_unpainted_ms "
        << probe.longestGapMs() << " (goal >= 1000 files/s)\n";

    w->updateView(to);
    ui->treeView->setFocus();
    ui->treeView->selectAll();
    f.presenter->clickStandard(QMessageBox::Yes);
    t.restart();
    probe.start();
    w->on_actionDeleteItem_triggered();
    probe.stop();
    const qint64 deleteMs = t.elapsed();
    out << "deleted " << (moved - to->getChildCount()) << " delete_ms " << deleteMs
        << " delete_longest_unpainted_ms " << probe.longestGapMs() << "\n";
    out.flush();
    QThreadPool::globalInstance()->waitForDone();
    FileWork::waitForDone(60000);
    return moved == files && to->getChildCount() == 0 ? 0 : 2;
}
