// A drag of 1,000 files of 64 KiB out of the program onto another process
// (dndpeer, reading every file it receives), from the release of the button
// until that process has read them all, against the extract job alone on
// the same items into a PC folder. Needs an X display (scripts/with-xvfb.sh) and xdotool.
//   bench_dragout [rounds] [--only drag|job] [--vault DIR]
// rounds: default 5. --only: one side (to time whole processes). --vault:
// the vault is kept in DIR and made only once, so a run is mostly the work.

#include "fileutils.h"
#include "filework.h"
#include "jobdriver.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrexportdata.h"
#include "vyrplaincopies.h"

#include <QApplication>
#include <QDrag>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>

using namespace VaultFixture;

namespace {
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// What a vault view does at a drag: the program's export data, its copies
// made when the target asks for the URLs.
class DragSource : public QWidget
{
public:
    QList<VYRItem *> items;
    QPointer<VYRPlainCopies> copies;
    // exec() returns as the drop is sent, at the release of the button;
    // the target asks for the URLs after that.
    QElapsedTimer released;

protected:
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (!(e->buttons() & Qt::LeftButton) || copies)
            return;
        copies = new VYRPlainCopies(VYRPlainCopies::Drag, items, this);
        auto *drag = new QDrag(this);
        drag->setMimeData(new VYRExportData(VYRPlainCopies::Drag, copies->itemPaths(), copies));
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        released.start();
    }
};

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

bool waitForLine(QProcess &p, const QByteArray &line)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 120000 && p.state() != QProcess::NotRunning) {
        while (p.canReadLine()) {
            if (p.readLine().trimmed() == line)
                return true;
        }
        p.waitForReadyRead(0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return false;
}

QList<VYRItem *> vaultItems(const QString &folder, const QString &scratch)
{
    const bool made = QFileInfo::exists(folder + QStringLiteral("/version.dat"));
    VYRVault *v = made ? openVault(VYRFileSystem::instance(), folder, testKey())
                       : createVault(VYRFileSystem::instance(), folder, QStringLiteral("vault"), testKey());
    if (!v)
        return {};
    if (made) {
        loadAll(v);
    } else {
        VYRFolder *many = v->addFolder(QStringLiteral("Many"));
        const QByteArray content = TestSupport::pseudoRandomBytes(64 * 1024, 7);
        QDir().mkpath(scratch + QStringLiteral("/src"));
        for (int i = 0; i < 1000; ++i) {
            const QString src = scratch + QStringLiteral("/src/f%1.bin").arg(i);
            if (!TestSupport::writeFile(src, content))
                return {};
            many->addFile(src)->encrypt(src);
        }
        v->save();
    }
    auto *many = qobject_cast<VYRItemContainer *>(v->childByName(QStringLiteral("Many")));
    return many ? many->getChildren() : QList<VYRItem *>();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int rounds = 5;
    QString only, vaultFolder;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--only") && i + 1 < args.size())
            only = args.at(++i);
        else if (args.at(i) == QLatin1String("--vault") && i + 1 < args.size())
            vaultFolder = args.at(++i);
        else
            rounds = qMax(1, args.at(i).toInt());
    }
    const bool drag = only != QLatin1String("job"), job = only != QLatin1String("drag");
    if (drag && QGuiApplication::platformName() != QLatin1String("xcb")) {
        fprintf(stderr, "needs an X display (scripts/with-xvfb.sh) for the drag\n");
        return 1;
    }
    TestSupport::TempFolder tmp;
    QDir().mkpath(tmp.filePath("temp"));
    FileUtils::setTempPath(tmp.filePath("temp"));
    const QList<VYRItem *> items = vaultItems(vaultFolder.isEmpty() ? tmp.filePath("vault") : vaultFolder, tmp.path());
    if (items.size() != 1000) {
        fprintf(stderr, "no vault of 1,000 files\n");
        return 1;
    }

    DragSource source;
    source.items = items;
    QProcess target;
    const QPoint from(100, 100), to(700, 200);
    if (drag) {
        source.setGeometry(0, 0, 200, 200);
        source.show();
        if (!QTest::qWaitForWindowExposed(&source))
            return 1;
        target.start(QStringLiteral(DNDPEER), {"target", "--take", "sizes",
                                               "--at", "600,100", "--title", "bench target"});
        if (!target.waitForStarted() || !xdotool({"search", "--sync", "--onlyvisible", "--name", "^bench target$"}))
            return 1;
    }

    QList<double> jobTimes, dragTimes;
    for (int r = 0; r < rounds; ++r) {
        if (job) {
            const double seconds = JobDriver::timedExtractTree(items, tmp.filePath(QStringLiteral("out%1").arg(r)));
            if (seconds < 0)
                return 1;
            jobTimes.append(seconds);
        }
        if (drag) {
            QStringList press{"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()),
                              "mousedown", "1"};
            for (int i = 1; i <= 6; ++i) {
                const QPoint p = from + (to - from) * i / 6;
                press << "sleep" << "0.05" << "mousemove" << QString::number(p.x()) << QString::number(p.y());
            }
            press << "sleep" << "0.2";
            // The drag runs in its own event loop from the first move on, so
            // the release is sent from there, once the moves are done.
            QProcess moves;
            QObject::connect(&moves, static_cast<void (QProcess::*)(int, QProcess::ExitStatus)>(&QProcess::finished),
                             [] { QProcess::startDetached(QStringLiteral("xdotool"), {"mouseup", "1"}); });
            moves.start(QStringLiteral("xdotool"), press);
            if (!waitForLine(target, "dropped") || !source.copies || source.copies->urls().size() != 1000
                || !source.released.isValid())
                return 1;
            dragTimes.append(source.released.nsecsElapsed() / 1e9);
            source.released.invalidate();
            source.copies->wipe();
            delete source.copies;
            QCoreApplication::processEvents();
            // The wipe overwrites the copies in the background: not during
            // the next round.
            FileWork::waitForDone();
        }
    }
    printf("1,000 files of 64 KiB, median of %d rounds (goal ratio <= 1.2)\n", rounds);
    if (job)
        printf("  extract job alone:               %.3f s\n", median(jobTimes));
    if (drag)
        printf("  drag until the target read all: %.3f s\n", median(dragTimes));
    if (job && drag)
        printf("  ratio drag / job:                %.2f\n", median(dragTimes) / median(jobTimes));
    target.kill();
    target.waitForFinished();
    VYRFileSystem::instance()->clearChildren();
    return 0;
}
