// Copying 1,000 files of 64 KiB to the clipboard until their plain copies
// exist (with the progress dialog turning, as the window shows it), against
// the extract job alone on the same items into a PC folder.
//   bench_clipboard [rounds]   (default 5; runs offscreen)

#include "fileutils.h"
#include "filework.h"
#include "jobdriver.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrexportdata.h"
#include "vyrplaincopies.h"
#include "vyrprogressdialog.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace VaultFixture;

namespace {
// Encrypts 1,000 files into a vault once, then in each round times the extract job alone and the
// clipboard copy of the same items, and compares the medians. Both sides run in every round, so a
// drift of the machine touches both. For an even number of rounds the median is the upper of the
// two middle values. A failed or incomplete copy ends the program with 1 instead of giving a
// figure.
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number counts as 0 and is raised to 1, so median() never gets an empty
    // list.
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    TestSupport::TempFolder tmp;
    QDir().mkpath(tmp.filePath("temp"));
    FileUtils::setTempPath(tmp.filePath("temp"));
    VYRVault *v = createVault(VYRFileSystem::instance(), tmp.filePath("vault"), QStringLiteral("B"), testKey());
    if (!v)
        return 1;
    VYRFolder *folder = v->addFolder(QStringLiteral("Many"));
    QList<VYRItem *> items;
    const QByteArray content = TestSupport::pseudoRandomBytes(64 * 1024, 7);
    for (int i = 0; i < 1000; ++i) {
        const QString src = tmp.filePath(QStringLiteral("src/f%1.bin").arg(i));
        // If the write fails, the folder is made and the write tried once more.
        if (!TestSupport::writeFile(src, content) && !(QDir().mkpath(tmp.filePath("src")) && TestSupport::writeFile(src, content)))
            return 1;
        VYRFile *f = folder->addFile(src);
        f->encrypt(src);
        items.append(f);
    }
    // Declared outside the rounds, so the list outlives each dialog that is given its address.
    QList<QWidget *> dialogs;

    QList<double> job, clip;
    for (int r = 0; r < rounds; ++r) {
        // Each round extracts to a folder of its own, so none overwrites the files of another. A
        // negative time means failure.
        const double seconds = JobDriver::timedExtractTree(items, tmp.filePath(QStringLiteral("out%1").arg(r)));
        if (seconds < 0)
            return 1;
        job.append(seconds);

        QElapsedTimer t;
        t.start();
        {
            // The dialog is made and destroyed inside this block, and the clock is read after it,
            // so its whole cost counts towards the clipboard side.
            VYRProgressDialog dialog(nullptr, &dialogs);
            dialog.reset();
            dialog.show();
            auto *set = new VYRPlainCopies(VYRPlainCopies::Copy, items, &app);
            const bool ok = set->make([&](int done, int total, const QString &path) {
                dialog.setLabels(QStringLiteral("Copying..."), path);
                // 250 of 1,000 shows 25; a total of 0 shows 100 and avoids the division. Running
                // the events at each report keeps the dialog painting and puts that cost into the
                // measured time.
                dialog.setProgressValue(total ? done * 100 / total : 100);
                QCoreApplication::processEvents();
                return true;
            });
            if (!ok || set->urls().size() != 1000)
                return 1;
            VYRExportData::setClipboard(new VYRExportData(VYRPlainCopies::Copy, set->itemPaths(), set));
        }
        clip.append(t.nsecsElapsed() / 1e9);
        VYRExportData::setClipboard(nullptr); // wipes the copies
        QCoreApplication::processEvents();
        // The wipe overwrites them in the background: not during the next round.
        FileWork::waitForDone();
    }
    const double j = median(job), c = median(clip);
    printf("1,000 files of 64 KiB, median of %d rounds (goal ratio <= 1.2)\n", rounds);
    printf("  extract job alone:            %.3f s\n", j);
    printf("  clipboard until plain copies: %.3f s\n", c);
    // 0.60 s against 0.50 s gives 1.20, just within the goal.
    printf("  ratio clipboard / job:        %.2f\n", c / j);
    // The tree belongs to a shared instance that outlives main, so it is emptied while the vault's
    // temporary folder still exists.
    VYRFileSystem::instance()->clearChildren();
    return 0;
}
