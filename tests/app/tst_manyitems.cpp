// Deleting and moving ten thousand selected files through the window: all
// of them go where they should, the move's bar follows the files moved,
// and the window goes on painting meanwhile.

#include "browsefixture.h"
#include "filework.h"
#include "repaintprobe.h"

#include <QProgressDialog>
#include <QThreadPool>
#include <QtTest>

namespace {

const int Files = 10000;

} // namespace

class TestManyItems : public QObject
{
    Q_OBJECT

private slots:
    void tenThousandMovedThenDeleted();
};

void TestManyItems::tenThousandMovedThenDeleted()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    VYRFolder *from = v->addFolder("From");
    VYRFolder *to = v->addFolder("To");
    QVERIFY(f.addFiles(from, Files));
    QCOMPARE(v->save(), 0);
    const QString someData = static_cast<VYRFile *>(from->childAt(Files / 2))->getFullPhysicalFileName_imp();
    MainWindow *w = f.window.get();
    w->show();
    RepaintProbe probe(w);

    // Move: the bar shows how far it got while it runs.
    QList<int> shown;
    QTimer bar;
    connect(&bar, &QTimer::timeout, w, [w, &shown] {
        if (auto *p = w->findChild<QProgressDialog *>())
            if (p->isVisible() && (shown.isEmpty() || shown.last() != p->value()))
                shown << p->value();
    });
    w->updateView(from);
    f.ui()->treeView->setFocus();
    f.ui()->treeView->selectAll();
    f.answerFolder("V/To");
    bar.start(10);
    probe.start();
    w->on_actionMoveItem_triggered();
    probe.stop();
    bar.stop();
    QCOMPARE(to->getChildCount(), Files);
    QCOMPARE(from->getChildCount(), 0);
    // Painted while it ran (before, the window stood still for the whole
    // command); how long it goes without is measured in bench_deletemove.
    QVERIFY(probe.paints() > 0);
    QVERIFY(shown.size() >= 3);
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY(shown.at(i) > shown.at(i - 1));
    QVERIFY(shown.constLast() > 0 && shown.constLast() <= Files);
    {
        // Written: the indexes on disk list them where they are now.
        VYRFileSystem other;
        int loaded = -1;
        VYRVault *reread = VaultFixture::openVault(&other, v->getPhysicalPath(), VaultFixture::testKey(), &loaded, 2);
        QCOMPARE(loaded, 0);
        auto *folder = qobject_cast<VYRItemContainer *>(reread->findItem("/To"));
        QVERIFY(folder);
        QCOMPARE(folder->getChildCount(), Files);
    }

    // Delete: one question, every item and data file gone.
    w->updateView(to);
    f.ui()->treeView->setFocus();
    f.ui()->treeView->selectAll();
    QCOMPARE(w->selectedItems().size(), Files);
    f.presenter->clickStandard(QMessageBox::Yes);
    probe.start();
    w->on_actionDeleteItem_triggered();
    probe.stop();
    QCOMPARE(to->getChildCount(), 0);
    QVERIFY(probe.paints() > 0);
    QCOMPARE(f.presenter->asked.size(), 2); // the folder browser, then this
    QCOMPARE(f.presenter->asked.constLast().text, QString("Do you really want to delete the selected item(s)?"));
    QCOMPARE(f.presenter->unanswered, 0);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(FileWork::waitForDone(60000));
    QVERIFY(!QFile::exists(someData));
    VYRFileSystem other;
    int loaded = -1;
    VYRVault *reread = VaultFixture::openVault(&other, v->getPhysicalPath(), VaultFixture::testKey(), &loaded, 2);
    QCOMPARE(loaded, 0);
    QCOMPARE(qobject_cast<VYRItemContainer *>(reread->findItem("/To"))->getChildCount(), 0);
}

QTEST_MAIN(TestManyItems)
#include "tst_manyitems.moc"
