// Deleting and moving ten thousand selected files through the window: all
// of them go where they should, the move's bar follows the files moved,
// and the window goes on painting meanwhile. The same files cut and pasted
// into another folder of their vault: moved as Move to Folder moves them,
// a lock stops it, and Exit ends the window afterwards.

#include "browsefixture.h"
#include "filework.h"
#include "repaintprobe.h"
#include "testsupport.h"
#include "vyrexportdata.h"
#include "vyrplaincopies.h"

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
    void tenThousandCutAndPasted_data();
    void tenThousandCutAndPasted();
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

void TestManyItems::tenThousandCutAndPasted_data()
{
    QTest::addColumn<bool>("lockDuring");
    QTest::newRow("pasted") << false;
    QTest::newRow("locked during the paste") << true;
}

void TestManyItems::tenThousandCutAndPasted()
{
    QFETCH(bool, lockDuring);
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    VYRFolder *from = v->addFolder("From");
    VYRFolder *to = v->addFolder("To");
    QVERIFY(f.addFiles(from, Files));
    QCOMPARE(v->save(), 0);
    const QString vaultFolder = v->getPhysicalPath();
    // A lock takes the vault's items out of the tree.
    QPointer<VYRFolder> target(to);
    MainWindow *w = f.window.get();
    // The Lock button, where the start puts it.
    f.ui()->main_ToolBar->insertAction(f.ui()->toolBarSpacerAction, f.ui()->actionLock);
    f.ui()->actionLock->setVisible(true);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->updateView(from);
    f.ui()->treeView->setFocus();
    f.ui()->treeView->selectAll();
    w->on_actionCutItem_triggered();
    VYRExportData *own = VYRExportData::onClipboard();
    QVERIFY(own && own->copies());
    QCOMPARE(own->copies()->urls().size(), Files);
    const QString copiesFolder = own->copies()->folder();
    w->updateView(to);
    f.ui()->treeView->clearSelection();
    QVERIFY(w->updatePasteAction());

    QList<int> shown;
    int movedAtLock = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, w, [&] {
        if (auto *p = w->findChild<QProgressDialog *>())
            if (p->isVisible() && (shown.isEmpty() || shown.last() != p->value()))
                shown << p->value();
        if (lockDuring && movedAtLock < 0 && target && target->getChildCount() >= 100) {
            movedAtLock = target->getChildCount();
            // The user's click on Lock, through the window system as a real one comes.
            QWidget *lock = f.ui()->main_ToolBar->widgetForAction(f.ui()->actionLock);
            const QPoint at = lock->mapTo(w, lock->rect().center());
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        }
    });
    watch.start(10);
    w->on_actionPasteItem_triggered();
    watch.stop();

    // The bar followed the items.
    QVERIFY(shown.size() >= (lockDuring ? 1 : 3));
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY(shown.at(i) > shown.at(i - 1));
    // The cut is spent, its plain copies wiped either way.
    QVERIFY(!VYRExportData::onClipboard());
    QVERIFY(!QFileInfo::exists(copiesFolder));
    if (lockDuring) {
        QVERIFY(movedAtLock >= 100);
        QVERIFY(!w->loggedIn);
        QVERIFY(!target); // the lock's end took the vault items out
        f.vaults.clear();
        VYRFileSystem::instance()->removeVaultItem("V");
    } else {
        QCOMPARE(to->getChildCount(), Files);
        QCOMPARE(from->getChildCount(), 0);
    }
    QCOMPARE(f.presenter->unanswered, 0);
    QVERIFY2(f.presenter->asked.isEmpty(), qPrintable(f.presenter->asked.value(0).text));

    // Exit ends the window and, with it, what it left running.
    w->on_actionExit_triggered();
    QVERIFY(!w->isVisible());
    QVERIFY(TestSupport::clearQuitRequest());
    f.window.reset();
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(FileWork::waitForDone(60000));

    // On disk: every file once, in one of the two folders, the lock's
    // stop after the item under way.
    VYRFileSystem other;
    int loaded = -1;
    VYRVault *reread = VaultFixture::openVault(&other, vaultFolder, VaultFixture::testKey(), &loaded, 2);
    QCOMPARE(loaded, 0);
    VaultFixture::loadAll(reread);
    auto *storedTo = qobject_cast<VYRItemContainer *>(reread->findItem("/To"));
    auto *storedFrom = qobject_cast<VYRItemContainer *>(reread->findItem("/From"));
    QVERIFY(storedTo && storedFrom);
    QCOMPARE(storedTo->getChildCount() + storedFrom->getChildCount(), Files);
    if (lockDuring) {
        QVERIFY2(storedTo->getChildCount() >= movedAtLock && storedTo->getChildCount() < Files,
                 qPrintable(QStringLiteral("%1 moved, %2 at the lock").arg(storedTo->getChildCount()).arg(movedAtLock)));
    } else {
        QCOMPARE(storedTo->getChildCount(), Files);
    }
}

QTEST_MAIN(TestManyItems)
#include "tst_manyitems.moc"
