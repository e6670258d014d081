#include "testsupport.h"
#include "vaultfixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QtTest>

using namespace VaultFixture;

// A child process that saves a vault in a loop is killed at random moments;
// after every kill the vault loads, each folder holds an unbroken run of the
// items added to it (the old or the new state of every index file, never a
// torn one), and every item's data file is there.
class TestVaultCrash : public QObject
{
    Q_OBJECT
private slots:
    void killWhileSaving();
};

void TestVaultCrash::killWhileSaving()
{
    TestSupport::TempFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("/V");
    {
        VYRFileSystem root;
        VYRVault *v = createVault(&root, folder, QStringLiteral("Crash"), testKey());
        QVERIFY(v);
        for (int j = 0; j < 5; ++j)
            v->addFolder(QStringLiteral("F%1").arg(j));
        QCOMPARE(v->save(), 0);
        QThreadPool::globalInstance()->waitForDone();
    }
    QRandomGenerator rng(20261215);
    int highest = -1;
    for (int round = 0; round < 30; ++round) {
        QProcess child;
        child.start(QStringLiteral(VYR_CRASH_HELPER), {folder});
        QVERIFY(child.waitForStarted());
        // every fifth kill lands during start-up and loading, the others
        // during the saves (timed from the child's "ready", so that a slow
        // build still gets there)
        if (round % 5 == 4) {
            QTest::qSleep(int(rng.bounded(40)));
        } else {
            QElapsedTimer wait;
            wait.start();
            while (!child.canReadLine() && wait.elapsed() < 30000)
                child.waitForReadyRead(100);
            QTest::qSleep(int(1 + rng.bounded(150)));
        }
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("exit code %1").arg(child.exitCode())));

        VYRFileSystem root;
        int r = -1;
        VYRVault *v = openVault(&root, folder, testKey(), &r);
        QCOMPARE(r, 0);
        int count = 0;
        for (int j = 0; j < 5; ++j) {
            auto *f = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/F%1").arg(j)));
            QVERIFY(f);
            QCOMPARE(f->load(), 0);
            const QList<VYRItem *> items = f->getChildren();
            for (int k = 0; k < items.size(); ++k) {
                VYRItem *item = items.at(k);
                QCOMPARE(item->getName(), QStringLiteral("f%1").arg(j + 5 * k));
                const QString data = static_cast<VYRFile *>(item)->getFullPhysicalFileName_imp();
                QVERIFY2(QFileInfo(data).size() == item->getSize() && item->getSize() > 0, qPrintable(data));
                highest = qMax(highest, j + 5 * k);
            }
            count += items.size();
        }
        // the folders' runs are the old or the new state of one sequence
        QVERIFY2(count == highest + 1, qPrintable(QStringLiteral("%1 %2").arg(count).arg(highest)));
        QThreadPool::globalInstance()->waitForDone();
    }
    qInfo("%d items saved across 30 kills", highest + 1);
    QVERIFY2(highest >= 10, qPrintable(QString::number(highest))); // the saves made progress
}

QTEST_GUILESS_MAIN(TestVaultCrash)
#include "tst_vaultcrash.moc"
