// The window end to end on a vault page: browsing, search, enabling and key
// routing, context menus, the item jobs and the item commands.

#include "browsefixture.h"
#include "filework.h"

#include "localfilesystemmodel.h"
#include "testsupport.h"
#include "taskprobe.h"
#include "vaulttasks.h"
#include "vyrfile.h"
#include "vyritemcontainer.h"
#include "vyrprogressdialog.h"
#include "vyrsearchmodel.h"
#include "vyrsettings.h"
#include "vyrvault.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QStandardPaths>
#include <QtConcurrent>

namespace {
// Lists files only, hidden ones included, and sorts them because QDirIterator promises no order.
// Two trees can then be compared as lists, but an empty folder leaves no trace here and has to be
// checked on its own.
QStringList relativeFiles(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// Decrypts the item into the scratch path and reads it back. A null item or a folder fails the
// cast and gives an empty array, so a comparison with real content also fails when the item is
// missing.
QByteArray vaultContent(VYRItem *item, const QString &scratch)
{
    auto *file = qobject_cast<VYRFile *>(item);
    if (!file)
        return QByteArray();
    file->decrypt(scratch);
    return TestSupport::readFile(scratch);
}

void fakeOpen(const QString &, QObject *, std::function<void(bool)> done)
{
    // Answers inside the call, so whatever the window does on success is finished by the time
    // openFileInEditor returns.
    done(true);
}

// Opens the item's copy as in an editor that starts without a word; the copy's path.
QString openInFakeEditor(MainWindow *w, VYRItem *item)
{
    auto *previous = MainWindow::openExternally;
    // openExternally is a static member shared by all windows, so it is put back right after the
    // call. This is enough because fakeOpen has answered by then and nothing needs the hook later.
    MainWindow::openExternally = &fakeOpen;
    w->openFileInEditor(item);
    MainWindow::openExternally = previous;
    return w->editCopyPath(item);
}
} // namespace

// Each test builds its own BrowseWindow, which brings the window, the vaults, a temporary
// directory and a presenter that stands in for the user. Dialogs run inside the command that opens
// them, so answers are queued before the command and used in order. The presenter's unanswered
// counts dialogs that met no queued answer: a final 0 means nothing unexpected was asked. Slots
// are often called directly, while the key tests send real key events.
class TestBrowseWindow : public QObject
{
    Q_OBJECT
private slots:
    void navigationAndHistory();
    void viewModesAndColumns();
    void searchListsAndReturns();
    void searchRunsAgainAfterBuild();
    void statusLineOfEnteredVault();
    void keysFollowThePaneClickedLast();
    void keysActOnTheFocusedItem_data();
    void keysActOnTheFocusedItem();
    void moveKeysSelectTheRow_data();
    void moveKeysSelectTheRow();
    void contextMenus();
    void addTreeAndExtractItBack();
    void extractionBarFollowsBytesWritten();
    void extractionEstimateFromMeasuredRate();
    void extractionRefusesPlantedLink();
    void replaceQuestionClosedReplacesNothing();
    void replaceAnsweredWhileFilesAreQueued_data();
    void replaceAnsweredWhileFilesAreQueued();
    void lockDuringQuestionStopsTheJob();
    void programFoldersRefused();
    void localCopyOntoItselfSkipped();
    void openEditAndTakeBack();
    void openAnsweredLater_data();
    void openAnsweredLater();
    void takeBackFailureShownInItsBox();
    void newFolderAsksFirstWithoutLock();
    void renameAsksOnlyForLastExtension();
    void moveDeleteAndRemoveFolder();
    void deleteVaultKeepsUserFiles();
    void deleteVaultStopsItsTasks();
    void pcPaneBrowsing();
    void pcDeleteOfManyItemsKeepsThreadsBounded();
    void exitWhileAFolderIsShown();
};

void TestBrowseWindow::navigationAndHistory()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    QVERIFY(v);
    v->addFolder("F");
    MainWindow *w = f.window.get();
    w->updateView(VYRFileSystem::instance());

    w->on_treeView_doubleClicked(f.indexOf("V"));
    QCOMPARE(w->shownContainer(), static_cast<VYRItemContainer *>(v));
    w->on_treeView_doubleClicked(f.indexOf("F"));
    QCOMPARE(w->shownContainer()->getPath(), QString("V/F"));
    QCOMPARE(w->history, QStringList({"V", "V/F"}));
    // historyIndex counts the entered places up to the shown one: 0 is the vault list, which has
    // no entry of its own, 1 is V and 2 is V/F. It is therefore one more than the position of the
    // shown path in history.
    QCOMPARE(w->historyIndex, 2);
    // The folder entered last again adds nothing.
    w->updateView(v);
    w->on_treeView_doubleClicked(f.indexOf("F"));
    QCOMPARE(w->history.size(), 2);
    QVERIFY(f.ui()->actionMoveBack->isEnabled());
    QVERIFY(!f.ui()->actionMoveForward->isEnabled());

    w->on_actionMoveBack_triggered();
    QCOMPARE(w->shownContainer(), static_cast<VYRItemContainer *>(v));
    w->on_actionMoveBack_triggered();
    QCOMPARE(w->shownContainer(), static_cast<VYRItemContainer *>(VYRFileSystem::instance()));
    QCOMPARE(f.ui()->vyrViewStackedWidget->currentIndex(), 1); // the vault list as icons
    QVERIFY(f.ui()->actionDetails->isChecked());
    // Going back moves the index from 2 over 1 to 0 and leaves the entries in place, which is what
    // lets Forward return to V below.
    QCOMPARE(w->historyIndex, 0);
    w->on_actionMoveForward_triggered();
    QCOMPARE(w->shownContainer(), static_cast<VYRItemContainer *>(v));
    QCOMPARE(f.ui()->vyrViewStackedWidget->currentIndex(), 0);

    w->on_actionMoveHome_triggered();
    QCOMPARE(w->shownContainer(), static_cast<VYRItemContainer *>(VYRFileSystem::instance()));
    QVERIFY(!f.ui()->actionMoveHome->isEnabled());
    // Home shows the vault list without cutting or adding to the history, so both entries are
    // still there.
    QCOMPARE(w->history.size(), 2);
}

void TestBrowseWindow::viewModesAndColumns()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    w->updateView(v);
    w->on_actionList_triggered();
    // Page 0 of the stacked widget holds the details tree and page 1 the list view. List and
    // Thumbnail share page 1 and differ in the view mode and icon size.
    QCOMPARE(f.ui()->vyrViewStackedWidget->currentIndex(), 1);
    QCOMPARE(f.ui()->listView->viewMode(), QListView::ListMode);
    QVERIFY(f.ui()->actionList->isChecked() && !f.ui()->actionDetails->isChecked());
    w->on_actionThumbnail_triggered();
    QCOMPARE(f.ui()->listView->viewMode(), QListView::IconMode);
    QCOMPARE(f.ui()->listView->iconSize(), QSize(48, 48));
    w->on_actionDetails_triggered();
    QCOMPARE(f.ui()->vyrViewStackedWidget->currentIndex(), 0);
    QVERIFY(f.ui()->actionDetails->isChecked() && !f.ui()->actionThumbnail->isChecked());

    f.ui()->actionShowType->setChecked(false);
    // setChecked emits toggled but not triggered, so the slot has to be called by hand to apply
    // the new state to the column.
    w->on_actionShowType_triggered();
    QVERIFY(f.ui()->treeView->isColumnHidden(1));
    f.ui()->actionShowType->setChecked(true);
    w->on_actionShowType_triggered();
    QVERIFY(!f.ui()->treeView->isColumnHidden(1));

    QList<QAction *> menu;
    // Takes the place of the popup, which would wait for a user, and keeps the actions the window
    // would have shown. The comparison below covers their order too.
    w->menuRunner = [&menu](const QList<QAction *> &a, const QPoint &) { menu = a; };
    w->showHeaderContextMenu(QPoint(5, 5));
    QCOMPARE(menu, QList<QAction *>({f.ui()->actionShowDateModified, f.ui()->actionShowDateCreated,
                                     f.ui()->actionShowOriginalSize}));
}

void TestBrowseWindow::searchListsAndReturns()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    VYRFolder *alpha = v->addFolder("Alpha");
    alpha->addFolder("almost");
    v->addFolder("beta");
    VYRVault *v2 = f.addVault("W");
    v2->addFolder("ALso");
    // Built by hand once the folders exist, so the search below does not depend on a background
    // build being done.
    VYRSearchIndex::instance()->rebuildSearchIndex();
    MainWindow *w = f.window.get();
    w->updateView(v);

    f.ui()->qSearchLed->setText("al");
    QCOMPARE(f.ui()->treeView->model()->objectName(), QString("VYRSearchModel"));
    // The three hits for "al" are Alpha, almost and ALso. The last is in vault W while V is shown,
    // so the search does not stop at the shown vault, and beta does not match.
    QCOMPARE(f.ui()->treeView->model()->rowCount(), 3); // every loaded vault, any case
    QVERIFY(!f.ui()->treeView->dragEnabled());
    // Results have no single folder behind them that could take new files, so dragging and adding
    // are off while they are shown. Both checks at the end of the test prove that drag and drop
    // come back.
    QVERIFY(!f.ui()->actionAdd_Files->isEnabled());

    // Entering a folder among the results leaves the search; the box keeps its text.
    w->on_treeView_doubleClicked(f.indexOf("Alpha"));
    QCOMPARE(f.ui()->treeView->model()->objectName(), QString("VYRFileSystemModel"));
    QCOMPARE(w->shownContainer(), static_cast<VYRItemContainer *>(alpha));
    QCOMPARE(f.ui()->qSearchLed->text(), QString("al"));

    f.ui()->qSearchLed->setText("b");
    // Typing again after a folder was entered starts a new search, and beta is the one name with a
    // "b".
    QCOMPARE(f.ui()->treeView->model()->rowCount(), 1);
    f.ui()->qSearchLed->clear();
    QCOMPARE(f.ui()->treeView->model()->objectName(), QString("VYRFileSystemModel"));
    QVERIFY(f.ui()->treeView->dragEnabled());
    QVERIFY(f.ui()->treeView->acceptDrops());
}

void TestBrowseWindow::searchRunsAgainAfterBuild()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    v->addFolder("report");
    MainWindow *w = f.window.get();
    w->updateView(v);
    VYRSearchIndex::instance()->truncateSearchIndex();
    f.ui()->qSearchLed->setText("rep");
    QCOMPARE(f.ui()->treeView->model()->rowCount(), 0); // typed before the index was built
    // The text in the box is not touched again, so the row that appears has to come from the
    // window repeating the search when the build ends. The build runs in the background, hence the
    // wait.
    w->rebuildSearchIndex();
    QTRY_COMPARE_WITH_TIMEOUT(f.ui()->treeView->model()->rowCount(), 1, 60000);
}

void TestBrowseWindow::statusLineOfEnteredVault()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("MyVault", 2);
    MainWindow *w = f.window.get();
    w->updateView(VYRFileSystem::instance());
    w->on_treeView_doubleClicked(f.indexOf("MyVault"));
    QVERIFY(!f.ui()->lblStatusText->isHidden());
    // The line break is part of the expected text: the name and protection stand on the first
    // line, and the disk space follows after it.
    QVERIFY(f.ui()->lblStatusText->text().startsWith("MyVault, Vault Protection: AES256\n"));
    QVERIFY(f.ui()->lblStatusText->text().contains("free on disk out of"));
    w->on_actionMoveHome_triggered();
    QVERIFY(f.ui()->lblStatusIcon->isHidden());
    Q_UNUSED(v)
}

void TestBrowseWindow::keysActOnTheFocusedItem_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("key");
    for (const char *pane : {"details", "list", "pc"}) {
        // Three panes times two keys give six rows. newRow copies its tag, so the temporary string
        // behind qPrintable may go at the end of the statement.
        QTest::newRow(qPrintable(QString("%1 F2").arg(pane))) << QString(pane) << int(Qt::Key_F2);
        QTest::newRow(qPrintable(QString("%1 Delete").arg(pane))) << QString(pane) << int(Qt::Key_Delete);
    }
}

void TestBrowseWindow::keysActOnTheFocusedItem()
{
    QFETCH(QString, pane);
    QFETCH(int, key);
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    const QString pc = f.makeTree("pc", {"a.txt", "b.txt"});
    MainWindow *w = f.window.get();
    QVERIFY(w->encryptItems("V", {pc + "/a.txt", pc + "/b.txt"}));
    w->show();
    // Key events go by focus, and focus needs an active window. Without the wait, setFocus would
    // not take effect yet and the keys could end up elsewhere.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->updateView(v);
    w->localFileModel->setRootPath(pc);
    QTRY_COMPARE(w->localFileModel->rowCount(), 2);

    // The focus frame on b.txt, nothing selected (as after Ctrl+Space).
    QAbstractItemView *view = f.ui()->fsTreeView;
    QModelIndex b;
    if (pane == "pc") {
        for (int r = 0; r < w->localFileModel->rowCount(); ++r) {
            if (w->localFileModel->index(r, 0).data().toString() == "b.txt")
                b = w->localFileModel->index(r, 0);
        }
    } else {
        if (pane == "list")
            w->on_actionList_triggered();
        view = pane == "list" ? static_cast<QAbstractItemView *>(f.ui()->listView) : f.ui()->treeView;
        // A hidden view cannot hold the focus, so the test makes sure the page with this view is
        // the one shown.
        QVERIFY(view->isVisible());
        b = f.indexOf("b.txt");
    }
    QCOMPARE(b.data().toString(), QStringLiteral("b.txt"));
    view->setFocus();
    // NoUpdate moves the current index without touching the selection, and clearSelection then
    // removes what was left of one. The commands must find the item from the focus frame alone.
    view->selectionModel()->setCurrentIndex(b, QItemSelectionModel::NoUpdate);
    view->clearSelection();
    if (pane == "pc")
        w->on_fsTreeView_clicked(b);
    else
        w->on_treeView_clicked(b);
    QVERIFY(!view->selectionModel()->hasSelection());

    if (key == Qt::Key_F2)
        f.answerText("renamed.txt");
    else
        f.presenter->clickStandard(QMessageBox::Yes);
    // The question opens and is answered within this call, which is why the answer was queued
    // above. The row decides which kind: a text for F2, a Yes for Delete.
    QTest::keyClick(view, Qt::Key(key));
    QVERIFY2(f.presenter->unanswered == 0, qPrintable(f.askedTexts().join(" | ")));
    if (pane == "pc") {
        QTRY_VERIFY(!QFile::exists(pc + "/b.txt"));
        // In both cases b.txt disappears, so the new name tells them apart: it must exist after F2
        // and must not after Delete. That a.txt remains shows that the command did not take
        // another row.
        QCOMPARE(QFile::exists(pc + "/renamed.txt"), key == Qt::Key_F2);
        QVERIFY(QFile::exists(pc + "/a.txt"));
    } else {
        QTRY_VERIFY(!v->childByName("b.txt"));
        QCOMPARE(v->childByName("renamed.txt") != nullptr, key == Qt::Key_F2);
        QVERIFY(v->childByName("a.txt"));
    }
}

void TestBrowseWindow::moveKeysSelectTheRow_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("from"); // the row with the focus frame, nothing selected
    QTest::addColumn<QString>("to");   // the row F2 then renames
    for (const char *pane : {"details", "list", "pc"}) {
        const QString p(pane);
        // The frame is already on the first row here, so Home changes no current index and Qt
        // emits no currentChanged. The row must be selected all the same.
        QTest::newRow(qPrintable(p + " Home on the first row")) << p << int(Qt::Key_Home) << "a.txt" << "a.txt";
        QTest::newRow(qPrintable(p + " End")) << p << int(Qt::Key_End) << "a.txt" << "b.txt";
        QTest::newRow(qPrintable(p + " Home")) << p << int(Qt::Key_Home) << "b.txt" << "a.txt";
        QTest::newRow(qPrintable(p + " Up")) << p << int(Qt::Key_Up) << "b.txt" << "a.txt";
    }
}

// A key that moves the focus frame selects its row, and the pane's
// commands follow it as after a click: F2 then renames that row.
void TestBrowseWindow::moveKeysSelectTheRow()
{
    QFETCH(QString, pane);
    QFETCH(int, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    const QString pc = f.makeTree("pc", {"a.txt", "b.txt"});
    MainWindow *w = f.window.get();
    QVERIFY(w->encryptItems("V", {pc + "/a.txt", pc + "/b.txt"}));
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->updateView(v);
    w->localFileModel->setRootPath(pc);
    QTRY_COMPARE(w->localFileModel->rowCount(), 2);

    QAbstractItemView *view = f.ui()->fsTreeView;
    // Reads the model through view, which is captured by reference, so it searches the pane chosen
    // below and not the PC view set at first. A name that is not listed gives an invalid index,
    // which the check on start catches.
    auto rowOf = [&](const QString &name) {
        QAbstractItemModel *m = view->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, 0).data().toString() == name)
                return m->index(r, 0);
        }
        return QModelIndex();
    };
    if (pane != "pc") {
        if (pane == "list")
            w->on_actionList_triggered();
        view = pane == "list" ? static_cast<QAbstractItemView *>(f.ui()->listView) : f.ui()->treeView;
        QVERIFY(view->isVisible());
    }
    const QModelIndex start = rowOf(from);
    QVERIFY(start.isValid());
    // The pane clicked with nothing selected: its commands off, as after a
    // click on a place or on the empty space.
    view->setFocus();
    view->clearSelection();
    view->selectionModel()->setCurrentIndex(start, QItemSelectionModel::NoUpdate);
    if (pane == "pc")
        w->on_fsTreeView_clicked(start);
    else
        w->on_treeView_clicked(start);
    QVERIFY(!view->selectionModel()->hasSelection());

    QTest::keyClick(view, Qt::Key(key));
    QCOMPARE(view->currentIndex().data().toString(), to);
    // The current row and the selected row are separate things in Qt, so both are compared with
    // the expected name.
    QVERIFY(view->selectionModel()->isSelected(view->currentIndex()));
    QCOMPARE(view->selectionModel()->selectedIndexes().first().data().toString(), to);

    f.answerText("renamed.txt");
    QTest::keyClick(view, Qt::Key_F2);
    QCOMPARE(f.presenter->unanswered, 0);
    // The row that must stay as it was. A rename that followed the old position of the frame would
    // change this one instead.
    const QString other = to == "a.txt" ? "b.txt" : "a.txt";
    if (pane == "pc") {
        QTRY_VERIFY(QFile::exists(pc + "/renamed.txt"));
        QVERIFY(!QFile::exists(pc + "/" + to));
        QVERIFY(QFile::exists(pc + "/" + other));
    } else {
        QTRY_VERIFY(v->childByName("renamed.txt"));
        QVERIFY(!v->childByName(to));
        QVERIFY(v->childByName(other));
    }
}

void TestBrowseWindow::keysFollowThePaneClickedLast()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    v->addFolder("inside");
    const QString pc = f.makeTree("pc", {"p.txt"});
    MainWindow *w = f.window.get();
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->updateView(v);
    w->localFileModel->setRootPath(pc);
    QTRY_COMPARE(w->localFileModel->rowCount(), 1);

    // The four counts add up over the whole test: 1, 1, 0, 0 after the PC part and 1 each after
    // the vault part. The PC counts staying at 1 show that the later keys did not reach both
    // panes.
    QSignalSpy localRename(f.ui()->actionLocalRenameItem, &QAction::triggered);
    QSignalSpy localDelete(f.ui()->actionLocalDeleteItem, &QAction::triggered);
    QSignalSpy vaultRename(f.ui()->actionRenameItem, &QAction::triggered);
    QSignalSpy vaultDelete(f.ui()->actionDeleteItem, &QAction::triggered);

    // A click on a PC file: F2 and Delete reach the PC pane's actions.
    f.ui()->fsTreeView->setFocus();
    const QModelIndex pIndex = w->localFileModel->index(0, 0);
    f.ui()->fsTreeView->selectionModel()->select(pIndex, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    w->on_fsTreeView_clicked(pIndex);
    // Both questions are declined, here and in the vault part, so the keys only show where they
    // lead. The file and the folder survive, and pIndex can be used again further down.
    f.presenter->reject(); // the rename question
    // Sent to the window and not to a view, so the enabled action with that shortcut takes it.
    QTest::keyClick(w, Qt::Key_F2);
    f.presenter->clickStandard(QMessageBox::No);
    QTest::keyClick(w, Qt::Key_Delete);
    QCOMPARE(localRename.size(), 1);
    QCOMPARE(localDelete.size(), 1);
    QCOMPARE(vaultRename.size() + vaultDelete.size(), 0);
    QVERIFY(QFile::exists(pc + "/p.txt"));

    // A click on a vault folder: the same keys reach the vault's actions.
    f.ui()->treeView->setFocus();
    f.select(f.ui()->treeView, {"inside"});
    w->on_treeView_clicked(f.indexOf("inside"));
    f.presenter->reject();
    QTest::keyClick(w, Qt::Key_F2);
    f.presenter->clickStandard(QMessageBox::No);
    QTest::keyClick(w, Qt::Key_Delete);
    QCOMPARE(vaultRename.size(), 1);
    QCOMPARE(vaultDelete.size(), 1);
    QCOMPARE(localRename.size(), 1);
    QCOMPARE(localDelete.size(), 1);
    QVERIFY(v->childByName("inside"));
    QCOMPARE(f.presenter->unanswered, 0);

    // Select All in a vault view brings the vault's Delete back.
    w->on_fsTreeView_clicked(pIndex);
    f.ui()->treeView->setFocus();
    // The click on the PC file just before had handed the keys to that pane, so this checks that
    // Select All switches the commands over without a click in the vault view.
    w->on_actionSelectAll_triggered();
    QVERIFY(f.ui()->actionDeleteItem->isEnabled());
    QVERIFY(!f.ui()->actionLocalDeleteItem->isEnabled());
}

void TestBrowseWindow::contextMenus()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    const QString pc = f.makeTree("pc", {"a.txt"});
    QVERIFY(w->encryptItems("V", {pc + "/a.txt"}));
    QList<QAction *> menu;
    w->menuRunner = [&menu](const QList<QAction *> &a, const QPoint &) { menu = a; };

    // A vault at the vault list: no Delete.
    w->updateView(VYRFileSystem::instance());
    QCOMPARE(f.ui()->vyrViewStackedWidget->currentIndex(), 1);
    f.select(f.ui()->listView, {"V"});
    w->showContextMenu(QPoint(5, 5));
    QCOMPARE(menu.size(), 19);
    QCOMPARE(menu.first(), f.ui()->actionCopyItem);
    // Delete stays in the menu's list for a vault and is merely made invisible, so the count of 19
    // includes it. A check with contains alone would not notice that the user cannot see it.
    QVERIFY(menu.contains(f.ui()->actionDeleteItem));
    QVERIFY(!f.ui()->actionDeleteItem->isVisible());

    // A file: Delete is shown.
    w->updateView(v);
    // Makes sure that page 0 is shown, since the vault list above used page 1 and the selection
    // below is made in the tree.
    f.ui()->actionDetails->trigger();
    f.select(f.ui()->treeView, {"a.txt"});
    w->showContextMenu(QPoint(5, 5));
    QVERIFY(f.ui()->actionDeleteItem->isVisible());
    QVERIFY(!f.ui()->actionSyncStatus->isEnabled());

    w->showDirViewContextMenu(QPoint(1, 1));
    QCOMPARE(menu.size(), 8);
    QVERIFY(menu.at(3)->isSeparator());
    w->localShowContextMenu(QPoint(1, 1));
    QCOMPARE(menu, QList<QAction *>({f.ui()->actionLocalRenameItem, f.ui()->actionLocalDeleteItem}));
}

void TestBrowseWindow::addTreeAndExtractItBack()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    const QString src = f.makeTree("src", {"top.txt", "sub/b.bin", "sub/deeper/c.txt", "sub/deeper/d.txt",
                                           "other/e.txt"});
    // makeTree is given files only, so the folder without any is made separately. It checks that
    // folders are stored for their own sake and not just as parents of files.
    QDir().mkpath(src + "/empty");
    QVERIFY(w->encryptItems("V", {src}));
    VYRItem *c = VYRFileSystem::instance()->getItemByPath("V/src/sub/deeper/c.txt");
    QVERIFY(c);
    QVERIFY(qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath("V/src/empty")));

    const QString out = f.dir.path() + "/out";
    QDir().mkpath(out);
    f.presenter->clickButton("OK"); // the closing summary
    const bool extracted = w->decryptItems({v->childByName("src")}, out);
    QVERIFY2(extracted, qPrintable(f.askedTexts().join(" | ")));
    // Compares the names first, so a missing or extra file fails here, and the loop over src then
    // compares the bytes. The empty folder is not in these lists and gets its own check below.
    QCOMPARE(relativeFiles(out + "/src"), relativeFiles(src));
    for (const QString &file : relativeFiles(src))
        QCOMPARE(TestSupport::readFile(out + "/src/" + file), TestSupport::readFile(src + "/" + file));
    QVERIFY(QFileInfo(out + "/src/empty").isDir());
    QVERIFY(f.askedTexts().constLast().startsWith("Selected files are extracted to: ["));
    QCOMPARE(f.presenter->unanswered, 0);
}

void TestBrowseWindow::extractionBarFollowsBytesWritten()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    // 160 << 20 is 167,772,160 bytes, or 160 MiB, which still fits an int before it is widened. It
    // is written in 160 pieces of 1 MiB, so one percent of the bar stands for 1.6 MiB.
    const qint64 size = 160 << 20;
    const QString pc = f.dir.path() + "/pc";
    QVERIFY(QDir().mkpath(pc));
    {
        QFile big(pc + "/big.bin");
        QVERIFY(big.open(QIODevice::WriteOnly));
        const QByteArray mib(1 << 20, 'x');
        for (qint64 i = 0; i < size; i += mib.size())
            QCOMPARE(big.write(mib), qint64(mib.size()));
    }
    QVERIFY(w->encryptItems("V", {pc + "/big.bin"}));
    QVERIFY(QFile::remove(pc + "/big.bin"));
    const QString out = f.dir.path() + "/out";
    QVERIFY(QDir().mkpath(out));

    // Every value the bar takes, beside the bytes on disk just after it.
    // The job renames the temporary as it ends, maybe between the listing
    // and a file's size: a file gone by then is counted by listing again.
    auto written = [&out] {
        for (;;) {
            qint64 n = 0;
            bool whole = true;
            // Hidden files are listed too, so a temporary with a leading dot counts as written.
            // The sum covers the whole folder because the data may be under the temporary name or
            // the final one.
            for (const QString &name : QDir(out).entryList(QDir::Files | QDir::Hidden)) {
                const QFileInfo fi(out + "/" + name);
                if (!fi.exists()) {
                    whole = false;
                    break;
                }
                n += fi.size();
            }
            if (whole)
                return n;
        }
    };
    QList<QPair<int, qint64>> seen;
    QTimer watch;
    watch.setInterval(1);
    // The dialog exists only while decryptItems runs, so the test cannot connect to it beforehand.
    // The timer fires when the job lets events through and finds the dialog among the window's
    // children.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (VYRProgressDialog *d : w->findChildren<VYRProgressDialog *>()) {
            auto *bar = d->findChild<QProgressBar *>("progBarMain");
            // The timer finds the same bar on each tick. The property marks it as connected, since
            // a second connection would record each value twice.
            if (bar && bar->property("watched").isNull()) {
                bar->setProperty("watched", true);
                // The connection is direct, so the bytes are counted within the change of value,
                // before the job can write more from this thread.
                QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) { seen << qMakePair(value, written()); });
            }
        }
    });
    watch.start();
    f.presenter->clickButton("OK");
    QVERIFY(w->decryptItems({v->childByName("big.bin")}, out));
    watch.stop();
    QCOMPARE(QFileInfo(out + "/big.bin").size(), size);
    QVERIFY(!seen.isEmpty());
    for (const auto &s : qAsConst(seen))
        QVERIFY2(s.first <= s.second * 100 / size + 1,
                 qPrintable(QString("%1 % with %2 of %3 bytes written").arg(s.first).arg(s.second).arg(size)));
}

void TestBrowseWindow::extractionEstimateFromMeasuredRate()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    // Sparse: read fast, but large enough that less than 46 % is written
    // after the estimate's first quarter second.
    const qint64 size = qint64(1) << 30;
    const QString pc = f.dir.path() + "/pc";
    QVERIFY(QDir().mkpath(pc));
    {
        QFile big(pc + "/big.bin");
        QVERIFY(big.open(QIODevice::WriteOnly));
        // resize makes the file long without writing its bytes, so reading it is quick where the
        // file system stores holes. The size is what the estimate depends on, not the content.
        QVERIFY(big.resize(size));
    }
    QVERIFY(w->encryptItems("V", {pc + "/big.bin"}));
    QVERIFY(QFile::remove(pc + "/big.bin"));
    const QString out = f.dir.path() + "/out";
    QVERIFY(QDir().mkpath(out));

    // Without a measured rate the dialog keeps its first guess of 1.5 MB/s:
    // with more than half of 1 GiB to go that reads six minutes or more. The
    // rate measured so far gives at most the time since the extraction began
    // times what is left over what is done, whatever the machine's speed; a
    // machine as slow as the first guess cannot tell the two apart.
    struct Seen
    {
        int percent;
        QString text;
        qint64 elapsedMs;
    };
    QList<Seen> estimates;
    QElapsedTimer clock;
    QElapsedTimer seenFor;
    // The estimate is worked out as the bar moves: one shown before the
    // first quarter second stays until the next percent, which a slow run
    // reaches late. Only what the bar shows after it moved past the mark
    // counts.
    int atMark = -1;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (VYRProgressDialog *d : w->findChildren<VYRProgressDialog *>()) {
            auto *bar = d->findChild<QProgressBar *>("progBarMain");
            auto *estimate = d->findChild<QLabel *>("lblEstimate");
            if (!bar || !estimate)
                continue;
            // Starts at the first sight of the dialog, not at the start of the job, so time spent
            // before the dialog appears does not use up the 400 ms.
            if (!seenFor.isValid())
                seenFor.start();
            if (seenFor.elapsed() <= 400)
                continue;
            // The first tick past 400 ms only notes the bar's value. If that is 7, the text beside
            // it may still be the first guess, and samples begin when the bar shows 8. They end
            // below 46, where the two estimates come too close, and a value of 0 is left out
            // because it is a divisor later.
            if (atMark < 0)
                atMark = bar->value();
            else if (bar->value() != atMark && bar->value() > 0 && bar->value() < 46)
                estimates << Seen{bar->value(), estimate->text(), clock.elapsed()};
        }
    });
    watch.start();
    clock.start();
    QVERIFY(w->decryptItems({v->childByName("big.bin")}, out));
    watch.stop();
    QCOMPARE(QFileInfo(out + "/big.bin").size(), size);
    if (estimates.isEmpty())
        QSKIP("the extraction wrote 46 % within 400 ms: too fast to tell");
    // The words are looked up in the dialog's own translation context, so the units are recognised
    // in the language the dialog uses.
    const QList<QPair<QString, qint64>> units{{VYRProgressDialog::tr("seconds"), 1},
                                              {VYRProgressDialog::tr("minutes"), 60},
                                              {VYRProgressDialog::tr("hours"), 3600}};
    int told = 0;
    for (const Seen &e : qAsConst(estimates)) {
        const QStringList words = e.text.split(' ', Qt::SkipEmptyParts);
        QVERIFY2(words.size() >= 2, qPrintable(e.text));
        // The number is the word before the unit: a text ending in "3 minutes" gives 180. An
        // unknown unit leaves -1, and the check after the loop then fails with the text shown.
        qint64 seconds = -1;
        for (const auto &u : units)
            if (words.constLast() == u.first)
                seconds = words.at(words.size() - 2).toLongLong() * u.second;
        QVERIFY2(seconds >= 0, qPrintable(e.text));
        // At 20 % this is 1,073,741,824 * 80 / 100 / 1,500,000, or 572 seconds, whatever the
        // machine.
        const qint64 firstGuess = size * (100 - e.percent) / 100 / 1500000;
        // Time so far times what is left over what is done: 2,000 ms at 20 % give 8 seconds, plus
        // 2 for rounding, so 10. With a fifth and 5 seconds more, the limit is 17, far below the
        // first guess of 572.
        const qint64 measured = e.elapsedMs * (100 - e.percent) / e.percent / 1000 + 2;
        // Samples that cannot tell the two rates apart are passed over. At 20 % after 120 seconds,
        // measured is 482 and the limit 583, so a shown 572 could come from either.
        if (firstGuess <= measured + measured / 5 + 5)
            continue;
        ++told;
        QVERIFY2(seconds <= measured + measured / 5 + 5,
                 qPrintable(QString("%1 at %2 % after %3 ms, the first guess is %4 s")
                                .arg(e.text).arg(e.percent).arg(e.elapsedMs).arg(firstGuess)));
    }
    // Without one telling sample nothing was checked, so the test reports a skip and not a pass.
    if (told == 0)
        QSKIP("the extraction ran about as slowly as the first guess: too slow to tell");
}

void TestBrowseWindow::extractionRefusesPlantedLink()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    const QString src = f.makeTree("F", {"a.txt", "sub/b.txt"});
    QVERIFY(w->encryptItems("V", {src}));
    const QString out = f.dir.path() + "/out";
    const QString outside = f.dir.path() + "/outside";
    QVERIFY(QDir().mkpath(out));
    QVERIFY(QDir().mkpath(outside));
    // The link has the name the extracted folder would get, so following it would put the files
    // into outside. The checks below want that folder empty and the link itself still in place.
    QVERIFY(QFile::link(outside, out + "/F"));
    f.presenter->clickButton("OK");
    QVERIFY(!w->decryptItems({v->childByName("F")}, out));
    QVERIFY(QDir(outside).isEmpty());
    QVERIFY(QFileInfo(out + "/F").isSymLink());
    QCOMPARE(f.askedTexts().constLast(),
             QDir::toNativeSeparators(out + "/F") + " is a link. Nothing is extracted through a link.");

    // The chosen folder itself may be reached through a link.
    QVERIFY(QFile::remove(out + "/F"));
    // QFile::remove took away the link and not its target, so F can now be made as a real folder.
    // This time the link is the destination the user chose, and the files must arrive in out
    // behind it.
    QVERIFY(QFile::link(out, f.dir.path() + "/shortcut"));
    f.presenter->clickButton("OK");
    QVERIFY(w->decryptItems({v->childByName("F")}, f.dir.path() + "/shortcut"));
    QCOMPARE(TestSupport::readFile(out + "/F/sub/b.txt"), TestSupport::readFile(src + "/sub/b.txt"));
}

void TestBrowseWindow::replaceQuestionClosedReplacesNothing()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    const QString pc = f.makeTree("pc", {"a.txt"});
    QVERIFY(w->encryptItems("V", {pc + "/a.txt"}));
    const QByteArray first = TestSupport::readFile(pc + "/a.txt");
    // The file on disk now differs from the stored one, so the content read back from the vault
    // tells whether it was replaced.
    TestSupport::writeFile(pc + "/a.txt", "changed");

    // Closed without an answer: nothing is replaced, the job ends.
    f.presenter->reject();
    QVERIFY(!w->encryptItems("V", {pc + "/a.txt"}));
    QVERIFY(f.askedTexts().constLast().contains("Would you like to replace the existing file?"));
    QCOMPARE(vaultContent(v->childByName("a.txt"), f.dir.path() + "/check1"), first);
    // " Yes " replaces.
    f.presenter->clickButton(" Yes ");
    // The button is matched by its label, blanks included. With the same source as in the closed
    // question before, only the answer makes the difference.
    QVERIFY(w->encryptItems("V", {pc + "/a.txt"}));
    QCOMPARE(vaultContent(v->childByName("a.txt"), f.dir.path() + "/check2"), QByteArray("changed"));

    // Extracting onto an existing file: closing keeps the file as it was.
    const QString out = f.dir.path() + "/out";
    QDir().mkpath(out);
    TestSupport::writeFile(out + "/a.txt", "mine");
    f.presenter->reject();
    // Two dialogs follow one another here: the first answer closes the replace question and this
    // one confirms the box that ends the job.
    f.presenter->clickButton("OK");
    w->decryptItems({v->childByName("a.txt")}, out);
    QCOMPARE(TestSupport::readFile(out + "/a.txt"), QByteArray("mine"));
}

void TestBrowseWindow::replaceAnsweredWhileFilesAreQueued_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("done"); // every file added or replaced
    // The answers are given in the order of the questions. Two names exist already, f20.txt and
    // f05.txt, so a plain Yes leads to a second question, while Yes to All covers both with one.
    QTest::newRow("no") << QStringList{" No "} << 1 << false;
    QTest::newRow("yes, then yes") << QStringList{" Yes ", " Yes "} << 2 << true;
    QTest::newRow("yes to all") << QStringList{"Yes to All"} << 1 << true;
    QTest::newRow("yes, then no") << QStringList{" Yes ", " No "} << 2 << false;
}

// The small files of an add are queued ahead of the window; a name that
// exists stops the job there until the question is answered, and what
// the answer stops is never stored.
void TestBrowseWindow::replaceAnsweredWhileFilesAreQueued()
{
    QFETCH(QStringList, answers);
    QFETCH(int, asked);
    QFETCH(bool, done);
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
    // Replacing the start of each string puts "q/" in front, so the files are made in a folder of
    // the same name as the one in the vault. The copy keeps names itself as f00.txt to f39.txt,
    // padded so that order by name is order by number.
    const QString pc = f.makeTree("pc", QStringList(names).replaceInStrings(QRegularExpression("^"), "q/"));
    v->addFolder("q");
    QVERIFY(w->encryptItems("V/q", {pc + "/q/f05.txt", pc + "/q/f20.txt"}));
    // Overwrites the sources after two of them were stored, so old content starts with "content
    // of" and new content with "new". Each file names itself, so a mix-up between queued files
    // would show as well.
    for (const QString &n : names)
        QVERIFY(TestSupport::writeFile(pc + "/q/" + n, "new " + n.toUtf8()));
    const int before = f.askedTexts().size();
    for (const QString &a : answers)
        f.presenter->clickButton(a);
    QCOMPARE(w->encryptItems("V", {pc + "/q"}), done);
    const QStringList questions = f.askedTexts().mid(before);
    QCOMPARE(questions.size(), asked);
    auto *q = qobject_cast<VYRItemContainer *>(v->childByName("q"));
    QVERIFY(q);
    // The files run from the last name down: a question answered No stops
    // the run at its file (f20 first, then f05), and no later file is stored.
    const int stop = done ? -1 : answers.size() == 1 ? 20 : 5;
    int replaced = 0;
    for (int i = 0; i < 40; ++i) {
        const QString n = names.at(i);
        VYRItem *item = q->childByName(n);
        const bool existed = i == 5 || i == 20;
        // An item must be there if the run got past it or if it existed before. After a No to f20,
        // that is f21 to f39 with new content and f20 and f05 with the old; after a Yes and then a
        // No, f06 to f39 are new, f05 is old and f00 to f04 are missing.
        QVERIFY2((item != nullptr) == (i > stop || existed), qPrintable(n));
        if (!item)
            continue;
        const QByteArray content = vaultContent(item, f.dir.path() + "/check" + n);
        if (i > stop) {
            QCOMPARE(content, "new " + n.toUtf8());
            replaced += existed ? 1 : 0;
        } else {
            QVERIFY2(content.startsWith("content of"), qPrintable(n));
        }
    }
    // no data file of a file that was never added
    int dataFiles = 0;
    for (QDirIterator it(v->getPhysicalPath(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo fi(it.next());
        // A data file is recognised by its shape: a name of 32 characters in a folder with a name
        // of 2. The total must be the children of q plus the replaced files: 40 + 2 after two Yes,
        // 35 + 1 after Yes and No, and 21 + 0 after No. A higher one would mean data left by a
        // file that was never added.
        if (fi.fileName().size() == 32 && fi.dir().dirName().size() == 2)
            ++dataFiles;
    }
    // (a replaced file's old data goes with the next save)
    QCOMPARE(dataFiles, q->getChildren().size() + replaced);
}

void TestBrowseWindow::openAnsweredLater_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("watched");
    QTest::addColumn<bool>("told"); // the "can not find any editors" box
    QTest::newRow("opened") << "" << true << true << false;
    QTest::newRow("no application") << "" << false << false << true;
    // An application did open the copy here, but the item is gone, so there is nothing to take
    // changes back into. The copy is then neither watched nor kept, and no box is shown.
    QTest::newRow("opened after the item was deleted") << "delete" << true << false << false;
    QTest::newRow("no application, answered after a lock") << "lock" << false << false << false;
}

// The desktop answers once it has looked for an application; the window
// went on meanwhile, so the answer meets what the window is now.
void TestBrowseWindow::openAnsweredLater()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, opened);
    QFETCH(bool, watched);
    QFETCH(bool, told);
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    const QString pc = f.makeTree("pc", {"doc.txt"});
    QVERIFY(w->encryptItems("V", {pc + "/doc.txt"}));
    VYRItem *item = v->childByName("doc.txt");
    QVERIFY(item);
    const QString copy = w->editCopyPath(item);

    // openExternally is a plain function pointer, and a lambda that captures nothing is what
    // converts to one. The callback and its context therefore go through statics, which the lambda
    // can reach without a capture.
    static std::function<void(bool)> answer;
    static QPointer<QObject> asker;
    auto *previous = MainWindow::openExternally;
    MainWindow::openExternally = [](const QString &, QObject *context, std::function<void(bool)> done) {
        asker = context;
        answer = std::move(done);
    };
    w->openFileInEditor(item);
    MainWindow::openExternally = previous;
    QVERIFY(answer);
    QCOMPARE(asker.data(), static_cast<QObject *>(w));
    QVERIFY(QFile::exists(copy));
    // The state between request and answer: the decrypted copy exists, but it is not watched and
    // nothing has been asked. Watching starts with the answer, not with the request.
    QVERIFY(!w->fileWatcher->contains(copy));
    QVERIFY(f.presenter->asked.isEmpty());

    if (meanwhile == "delete")
        v->deleteChild("doc.txt");
    else if (meanwhile == "lock")
        w->on_actionLock_triggered();
    // Taken after the delete or the lock, so a dialog from either would not be counted as one from
    // the answer.
    const int askedBefore = f.presenter->asked.size();
    if (told)
        f.presenter->clickButton("OK");
    answer(opened);
    // The static would outlive this data row, and with it whatever the window bound into the
    // callback. Clearing it also keeps the check on answer meaningful in the next row.
    answer = nullptr;
    QCOMPARE(w->fileWatcher->contains(copy), watched);
    // The copy is decrypted content, so it may stay on disk only while it is watched. One column
    // of the table covers both checks for this reason.
    QCOMPARE(QFile::exists(copy), watched);
    QCOMPARE(f.presenter->asked.size() - askedBefore, told ? 1 : 0);
    if (told)
        QVERIFY(f.askedTexts().constLast().contains("can not find any editors"));
    QCOMPARE(f.presenter->unanswered, 0);
}

void TestBrowseWindow::lockDuringQuestionStopsTheJob()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    const QString pc = f.makeTree("pc", {"a.txt", "b.txt"});
    QVERIFY(w->encryptItems("V", {pc + "/a.txt"}));
    const QByteArray first = vaultContent(v->childByName("a.txt"), f.dir.path() + "/check1");
    TestSupport::writeFile(pc + "/a.txt", "changed");
    // onAsk runs while the question is up and before the queued answer is used, so the lock comes
    // in the middle of the job's wait.
    f.presenter->onAsk = [w](const ScriptedPresenter::Asked &) { w->on_actionLock_triggered(); };
    f.presenter->clickButton("Yes to All"); // comes too late: the lock closed the box
    const bool stored = w->encryptItems("V", {pc + "/a.txt", pc + "/b.txt"});
    f.presenter->onAsk = nullptr;
    // The job has to take the closed box as a stop. The content check at the end shows that the
    // Yes to All queued behind it did not replace a.txt.
    QVERIFY2(!stored, qPrintable(f.askedTexts().join(" | ")));
    QVERIFY(w->isLocked());
    v->setKey(VaultFixture::testKey()); // the lock wiped it; a login hands it back
    QCOMPARE(vaultContent(v->childByName("a.txt"), f.dir.path() + "/check2"), first);
}

void TestBrowseWindow::programFoldersRefused()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    f.addVault("W");
    MainWindow *w = f.window.get();
    // The folder that holds one vault is offered as a source for another. The refusal comes as a
    // message, which no queued answer meets here, so it counts towards the 3 at the end.
    QVERIFY(!w->encryptItems("W", {v->getPhysicalPath()}));
    QVERIFY(f.askedTexts().constLast().contains("cannot be copied or moved"));
    QVERIFY(!w->copyLocalItems({f.dir.path()}, f.dir.path() + "/../elsewhere", true));
    QVERIFY(QFileInfo::exists(v->getIndexFileName()));
    // The list of items is empty on purpose: the destination inside a vault's folder is refused on
    // its own, whatever would be put there.
    QVERIFY(!w->decryptItems({}, v->getPhysicalPath() + "/01"));
    QVERIFY(f.askedTexts().constLast().startsWith("Files cannot be put into"));
    QCOMPARE(f.presenter->unanswered, 3);
}

void TestBrowseWindow::localCopyOntoItselfSkipped()
{
    BrowseWindow f;
    MainWindow *w = f.window.get();
    const QString pc = f.makeTree("pc", {"a.txt", "sub/b.txt"});
    const QByteArray a = TestSupport::readFile(pc + "/a.txt");
    // Moving files into the folder they are in neither asks nor deletes.
    QVERIFY(w->copyLocalItems({pc + "/a.txt"}, pc, true));
    // Lets queued events run and then waits for the file work, so a removal put off into the
    // background would have happened before the file is read.
    QTest::qWait(0);
    QVERIFY(FileWork::waitForDone(10000));
    QCOMPARE(TestSupport::readFile(pc + "/a.txt"), a);
    QCOMPARE(f.presenter->asked.size(), 0);

    // A real copy with a replace question answered " No " stops.
    const QString dest = f.makeTree("dest", {"a.txt"});
    // Gives the file in dest its own text, so it can be told apart from the source after the
    // question is answered with No.
    QVERIFY(TestSupport::writeFile(dest + "/a.txt", "the one in dest"));
    f.presenter->clickButton(" No ");
    QVERIFY(!w->copyLocalItems({pc + "/a.txt"}, dest, false));
    QVERIFY(TestSupport::readFile(dest + "/a.txt") != a);
    QVERIFY(w->copyLocalItems({pc + "/sub"}, dest, true));
    // The source file of a move is removed in the background, so the checks on pc have to wait for
    // it.
    QVERIFY(FileWork::waitForDone(10000));
    QVERIFY(QFile::exists(dest + "/sub/b.txt"));
    QVERIFY(!QFile::exists(pc + "/sub/b.txt"));
    QVERIFY(QFileInfo(pc + "/sub").isDir()); // source folders stay
}

void TestBrowseWindow::openEditAndTakeBack()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    const QString pc = f.makeTree("pc", {"doc.txt"});
    QVERIFY(w->encryptItems("V", {pc + "/doc.txt"}));
    VYRItem *item = v->childByName("doc.txt");
    QVERIFY(item);

    const QString copy = openInFakeEditor(w, item);
    // The path carries the vault's id before its name and the item's name after it, so the copies
    // of two vaults with the same title do not meet in one folder.
    QVERIFY(copy.startsWith(tempPath + "/" + v->getId().toString() + "/V/doc.txt"));
    QCOMPARE(TestSupport::readFile(copy), TestSupport::readFile(pc + "/doc.txt"));
    QVERIFY(w->fileWatcher->contains(copy));

    // The user saves the copy in the application: the vault holds the change.
    QVERIFY(TestSupport::writeFile(copy, "edited in the application"));
    // Puts the time two minutes ahead, so the copy counts as changed even if it was written within
    // the same tick of the file system's clock.
    QFile(copy).setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime);
    // Reports the change directly, so the test does not depend on when the system's file
    // notification arrives.
    w->fileWatcher->on_fileChanged(copy);
    // taken back once it has stayed as it is for the quiet time
    QTRY_COMPARE(vaultContent(v->childByName("doc.txt"), f.dir.path() + "/check"),
                 QByteArray("edited in the application"));

    // Without an application for the type the copy does not stay.
    auto *previous = MainWindow::openExternally;
    MainWindow::openExternally = [](const QString &, QObject *, std::function<void(bool)> done) { done(false); };
    f.presenter->clickButton("OK");
    w->openFileInEditor(v->childByName("doc.txt"));
    MainWindow::openExternally = previous;
    QVERIFY(!QFile::exists(copy) || !w->fileWatcher->contains(copy));
    QVERIFY(f.askedTexts().constLast().contains("can not find any editors"));
}

// The watcher only reports; the window shows the box it always showed:
// "FileWatcher error", the reason, OK, no parent window.
void TestBrowseWindow::takeBackFailureShownInItsBox()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    const QString pc = f.makeTree("pc", {"gone.txt"});
    QVERIFY(w->encryptItems("V", {pc + "/gone.txt"}));
    VYRItem *item = v->childByName("gone.txt");
    QVERIFY(item);
    const QString copy = openInFakeEditor(w, item);
    QVERIFY(w->fileWatcher->contains(copy));

    v->deleteChild("gone.txt");
    QVERIFY(TestSupport::writeFile(copy, "edited after the item went"));
    QFile(copy).setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime);
    // Start values that the checks at the end reject: if the answer never ran, parent would still
    // be the window and icon would still be NoIcon.
    QWidget *parent = w;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    f.presenter->answer([&](QDialog *d) {
        parent = d->parentWidget();
        if (auto *box = qobject_cast<QMessageBox *>(d))
            icon = box->icon();
        d->accept();
        return d->result();
    });
    w->fileWatcher->on_fileChanged(copy);
    // once the copy has settled
    QTRY_COMPARE(f.presenter->asked.size(), 1);
    const ScriptedPresenter::Asked &box = f.presenter->asked.first();
    QCOMPARE(box.kind, QString("box"));
    QCOMPARE(box.title, QString("FileWatcher error"));
    QVERIFY(box.text.contains("no longer exists"));
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(parent, nullptr);
    QCOMPARE(icon, QMessageBox::Warning);
    // The copy holds an edit that could not be stored, so it must stay watched and not be dropped
    // after the message.
    QVERIFY(w->fileWatcher->contains(copy));
}

void TestBrowseWindow::newFolderAsksFirstWithoutLock()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    v->addFolder("docs");
    MainWindow *w = f.window.get();
    w->updateView(v);
    f.ui()->treeView->setFocus();
    // New Folder works on the side that activeModel names. The PC test below sets localFileModel
    // here instead.
    w->activeModel = VYRFileSystemModel::instance(nullptr);

    // While the name is asked, another thread can write-lock the container.
    bool lockedMeanwhile = false;
    f.presenter->onAsk = [&](const ScriptedPresenter::Asked &) {
        // The lock is tried on another thread because one held by the window's thread might let
        // that same thread in again. result waits for the try to end, so the flag is set before
        // the name is given, and an exception counts as not locked.
        lockedMeanwhile = QtConcurrent::run([v] {
                              try {
                                  VYRItemTryLocker lock(v, true, 2000);
                                  return lock.isLocked();
                              } catch (...) {
                                  return false;
                              }
                          }).result();
    };
    // The blanks around the name are to be cut off: the folder is looked up as "Reports" below.
    f.answerText("  Reports  ");
    w->on_actionNew_Folder_triggered();
    f.presenter->onAsk = nullptr;
    QVERIFY(lockedMeanwhile);
    QVERIFY(v->childByName("Reports"));
    QCOMPARE(w->history, QStringList({"V"}));

    // "docs" exists already, so this name differs by case only and has to be refused as taken.
    f.answerText("Docs");
    f.presenter->clickButton("OK");
    w->on_actionNew_Folder_triggered();
    QVERIFY(f.askedTexts().constLast().startsWith("A folder with the name you specified already exists."));
    f.answerText("a:b");
    f.presenter->clickStandard(QMessageBox::Ok);
    w->on_actionNew_Folder_triggered();
    QVERIFY(f.askedTexts().constLast().contains("not allowed on all platforms"));
    QVERIFY(!v->childByName("a:b"));
    f.answerText("   ");
    w->on_actionNew_Folder_triggered();
    // The count is 2 for docs and Reports, which shows that the taken name, the name with a colon
    // and the blank one made nothing. The blank name was also dropped without a message, since the
    // presenter had no answer left for one.
    QCOMPARE(v->getFolderCount(), 2);
    QCOMPARE(f.presenter->unanswered, 0);
}

void TestBrowseWindow::renameAsksOnlyForLastExtension()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    const QString pc = f.makeTree("pc", {"report.v1.doc", "b.txt"});
    QVERIFY(w->encryptItems("V", {pc + "/report.v1.doc", pc + "/b.txt"}));
    w->updateView(v);
    f.ui()->treeView->setFocus();

    f.select(f.ui()->treeView, {"report.v1.doc"});
    // The part between the dots changes, but the last extension is "doc" before and after, so no
    // question about it may follow.
    f.answerText("report.v2.doc");
    const int before = f.presenter->asked.size();
    w->on_actionRenameItem_triggered();
    QCOMPARE(f.presenter->asked.size(), before + 1); // the name only, no extension question
    QVERIFY(v->childByName("report.v2.doc"));

    f.select(f.ui()->treeView, {"b.txt"});
    f.answerText("b.md");
    f.presenter->clickStandard(QMessageBox::No);
    w->on_actionRenameItem_triggered();
    QVERIFY(f.askedTexts().constLast().startsWith("The file name extension is going to be changed."));
    QVERIFY(v->childByName("b.txt"));

    f.select(f.ui()->treeView, {"b.txt"});
    // Brings up both dialogs in turn: the extension goes from txt to doc, which is confirmed, and
    // then the name clashes with report.v2.doc, from which it differs by case alone.
    f.answerText("Report.v2.doc");
    f.presenter->clickStandard(QMessageBox::Yes);
    f.presenter->clickButton("OK");
    w->on_actionRenameItem_triggered();
    QVERIFY(f.askedTexts().constLast().startsWith("An item with the name you specified already exists."));
    QCOMPARE(f.presenter->unanswered, 0);
}

void TestBrowseWindow::moveDeleteAndRemoveFolder()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    MainWindow *w = f.window.get();
    const QString pc = f.makeTree("pc", {"a.txt", "b.txt"});
    v->addFolder("Target");
    VYRFolder *gone = v->addFolder("Gone");
    gone->addFolder("deep");
    QVERIFY(w->encryptItems("V", {pc + "/a.txt", pc + "/b.txt"}));
    w->updateView(v);
    f.ui()->treeView->setFocus();

    // Move a.txt into Target through the folder browser.
    f.select(f.ui()->treeView, {"a.txt"});
    // Runs on the open dialog before it is accepted. It finds the target by the path stored under
    // Qt::UserRole and not by the shown text, which could be the same in two vaults.
    f.presenter->accept([](QDialog *d) {
        auto *tree = d->findChild<QTreeWidget *>();
        QTreeWidgetItemIterator it(tree);
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == "V/Target")
                tree->setCurrentItem(*it);
    });
    w->on_actionMoveItem_triggered();
    QVERIFY(!v->childByName("a.txt"));
    QVERIFY(VYRFileSystem::instance()->getItemByPath("V/Target/a.txt"));

    // Delete b.txt: one question, the item and its data file go.
    f.select(f.ui()->treeView, {"b.txt"});
    VYRItem *b = v->childByName("b.txt");
    QVERIFY(b);
    // Asked for while the item still exists: b must not be used after the delete command. The
    // static_cast holds because b.txt was added as a file.
    const QString data = static_cast<VYRFile *>(b)->getFullPhysicalFileName_imp();
    f.presenter->clickStandard(QMessageBox::Yes);
    w->on_actionDeleteItem_triggered();
    QVERIFY(!v->childByName("b.txt"));
    QThreadPool::globalInstance()->waitForDone();
    // The data file is removed after the save, in the file work's own threads, so both this and
    // the global pool have to be idle before the check.
    QVERIFY(FileWork::waitForDone(10000)); // removed in the background after the save
    QVERIFY(!QFile::exists(data));

    // Remove Folder with search results shown removes it from its own parent.
    VYRSearchIndex::instance()->rebuildSearchIndex();
    // "dee" finds the folder deep, whose parent is Gone, while the window last showed V. Taking
    // the shown folder as the parent would look for it in the wrong place.
    f.ui()->qSearchLed->setText("dee");
    f.ui()->treeView->setCurrentIndex(f.ui()->treeView->model()->index(0, 0));
    f.presenter->clickStandard(QMessageBox::Yes);
    w->on_actionRemove_Folder_triggered();
    QVERIFY(!gone->childByName("deep"));
    QCOMPARE(f.ui()->treeView->model()->rowCount(), 0); // no row points at the removed folder
    QCOMPARE(f.presenter->unanswered, 0);
}

// The vault "V" deleted as a user does: chosen in the list, Delete, Yes.
void deleteVaultV(BrowseWindow &f, VYRVault *v)
{
    f.window->updateView(VYRFileSystem::instance());
    f.ui()->listView->setFocus();
    f.select(f.ui()->listView, {"V"});
    f.presenter->clickStandard(QMessageBox::Yes);
    f.window->on_actionDeleteItem_triggered();
    // The delete command has unloaded the vault, so the fixture's list must not keep it for the
    // clean-up at the end of the test.
    f.vaults.removeAll(v);
    // A failing QVERIFY returns from this helper only, so the callers look at currentTestFailed
    // before they go on.
    QVERIFY(!VYRFileSystem::instance()->childByName("V"));
}

void TestBrowseWindow::deleteVaultKeepsUserFiles()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    const QString folder = v->getPhysicalPath();
    // A file that is not part of the vault, placed in its folder. Deleting the vault may take away
    // its own files but not the folder as a whole.
    QVERIFY(TestSupport::writeFile(folder + "/my notes.txt", "the user's own"));
    deleteVaultV(f, v);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!QFile::exists(folder + "/index.dat"));
    QVERIFY(!QFile::exists(folder + "/keychain.dat"));
    QCOMPARE(TestSupport::readFile(folder + "/my notes.txt"), QByteArray("the user's own"));
    QVERIFY(f.askedTexts().constLast().startsWith("You have choosen to delete the vault titled [V]."));
}

// The delete command unloads a vault before its files go: background work
// on that vault ends first (it would walk the freed tree), another vault's
// goes on.
void TestBrowseWindow::deleteVaultStopsItsTasks()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    VYRVault *other = f.addVault("W");
    TaskProbe probe(v);
    TaskProbe otherProbe(other);
    // Both tasks must be running before the delete. One that had not started would prove nothing
    // about being stopped in time.
    QTRY_VERIFY(*probe.begun && *otherProbe.begun);
    deleteVaultV(f, v);
    if (QTest::currentTestFailed())
        return;
    // Checked without waiting: the task has to be over when the delete command returns.
    // sawUnloaded then tells that it did not meet its vault in the unloaded state on the way.
    QVERIFY(probe.future.isFinished());
    QVERIFY(probe.future.result());
    QVERIFY(!*probe.sawUnloaded);
    QVERIFY(!otherProbe.future.isFinished());
    // The task on W runs until it is told to stop, so the test ends it here, and result waits
    // until it has.
    VaultTasks::instance()->stop(other);
    QVERIFY(otherProbe.future.result());
    QVERIFY(!*otherProbe.sawUnloaded);
}

void TestBrowseWindow::pcPaneBrowsing()
{
    BrowseWindow f;
    MainWindow *w = f.window.get();
    const QString pc = f.makeTree("pc", {"a.txt", "sub/b.txt"});
    w->on_actionBrowseComputer_triggered();
    QCOMPARE(w->localFileModel->getRootPath(), QString());
    w->localFileModel->setRootPath(pc);
    // A Desktop folder that does not exist leaves the shown folder as it is.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    w->on_actionBrowseDesktop_triggered();
    QCOMPARE(QDir::cleanPath(w->localFileModel->getRootPath()), QFileInfo(desktop).isDir() ? desktop : pc);
    w->localFileModel->setRootPath(pc);
    QVERIFY(w->isDirWritable(QFileInfo(pc)));
    // Asking whether a folder is writable must leave no folder behind in it. A plain file gives
    // false below, since nothing can be created in it.
    QCOMPARE(QDir(pc).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"sub"}));
    QVERIFY(!w->isDirWritable(QFileInfo(pc + "/a.txt")));

    // Double-clicking a folder lists it.
    QModelIndex sub;
    for (int r = 0; r < w->localFileModel->rowCount(); ++r)
        if (w->localFileModel->fileInfo(w->localFileModel->index(r, 0)).fileName() == "sub")
            sub = w->localFileModel->index(r, 0);
    QVERIFY(sub.isValid());
    w->on_fsTreeView_doubleClicked(sub);
    QCOMPARE(QDir::cleanPath(w->localFileModel->getRootPath()), pc + "/sub");

    // New Folder on the PC side.
    w->activeModel = w->localFileModel;
    f.ui()->fsDirView->setCurrentIndex(w->localDirModel->index(pc + "/sub"));
    f.answerText("made here");
    w->on_actionNew_Folder_triggered();
    QVERIFY(QFileInfo(pc + "/sub/made here").isDir());

    // Names that are more than one entry of the folder land nowhere else.
    f.answerText("../escaped");
    f.presenter->clickButton("OK");
    w->on_actionNew_Folder_triggered();
    QVERIFY(!QFileInfo::exists(pc + "/escaped"));
    // The text typed is shown as it was, so the user sees which name failed. The folder above
    // pc/sub got no new entry, as the check before this one shows.
    QCOMPARE(f.presenter->asked.last().text, QString("Failed to create the '../escaped' directory"));

    w->localFileModel->setRootPath(pc);
    QTRY_COMPARE(w->localFileModel->rowCount(), 2);
    QModelIndex a;
    for (int r = 0; r < w->localFileModel->rowCount(); ++r)
        if (w->localFileModel->fileInfo(w->localFileModel->index(r, 0)).fileName() == "a.txt")
            a = w->localFileModel->index(r, 0);
    f.ui()->fsTreeView->selectionModel()->select(a, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // A name with a separator would turn the rename into a move into sub, which exists here and
    // would take the file.
    f.answerText("sub/a.txt");
    f.presenter->clickButton("OK");
    w->on_actionLocalRenameItem_triggered();
    QVERIFY(QFile::exists(pc + "/a.txt"));
    QVERIFY(!QFile::exists(pc + "/sub/a.txt"));
    QCOMPARE(f.presenter->asked.last().text, QString("The application can not rename a file"));
    QCOMPARE(f.presenter->unanswered, 0);
}

// The window saves and unloads the vaults as it goes, and its views are laid
// out once more on the way: nothing they show may be gone by then.
namespace {
int processThreads()
{
    // Linux shows one directory for each thread of the process under this path, so their number is
    // the thread count.
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}
} // namespace

void TestBrowseWindow::pcDeleteOfManyItemsKeepsThreadsBounded()
{
    // Deleting 10,000 PC files in one command queues a removal for each; the
    // removals share the file work's few threads.
    BrowseWindow f;
    MainWindow *w = f.window.get();
    const QString pc = f.dir.path() + "/many";
    QVERIFY(QDir().mkpath(pc));
    for (int i = 0; i < 10000; ++i)
        QVERIFY(TestSupport::writeFile(QStringLiteral("%1/f%2.txt").arg(pc).arg(i), "x"));
    w->localFileModel->setRootPath(pc);
    // All rows must be listed before selectAll, which selects only what the model holds at that
    // moment.
    QCOMPARE(w->localFileModel->rowCount(), 10000);
    f.ui()->fsTreeView->selectAll();
    // Ends file work left over from before, so the count taken below as the starting point is not
    // about to change because of it.
    QVERIFY(FileWork::waitForDone(10000));
    VYRSettings::instance(); // raises the global pool's bound, as the program's start does
    // Shows that the global pool would allow up to 1000 threads, so a low count below comes from
    // the file work's own bound.
    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 1000);
    const int before = processThreads();
    f.presenter->clickStandard(QMessageBox::Yes);
    w->on_actionLocalDeleteItem_triggered();
    // Pool threads stay for seconds after their last task: the count after
    // the command is its peak.
    const int during = processThreads();
    QVERIFY(FileWork::waitForDone(60000));
    // Takes the higher of two counts, one right after the command and one when the removals are
    // done, less the threads that were there before.
    const int peak = qMax(during, processThreads()) - before;
    // The count is the whole process's: the PC pane's watcher or a task of
    // the window may start a thread meanwhile. A thread per removal would
    // be thousands.
    const int bound = FileWork::maxThreads() + 4;
    QVERIFY2(peak <= bound, qPrintable(QStringLiteral("%1 new threads, bound %2").arg(peak).arg(bound)));
    // The bound itself must be small, or the check before this one would say little: with 8 cores
    // it may be 32 at most, and 2 is allowed on any machine.
    QVERIFY(FileWork::maxThreads() <= qMax(2, 4 * QThread::idealThreadCount()));
    QCOMPARE(QDir(pc).entryList(QDir::Files).size(), 0);
}

void TestBrowseWindow::exitWhileAFolderIsShown()
{
    BrowseWindow f;
    VYRVault *v = f.addVault("V");
    VYRItemContainer *folder = v->addFolder("F");
    folder->addFolder("inner");
    MainWindow *w = f.window.get();
    w->updateView(folder);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Destroys the window while its view still shows the inner folder of V. The vault object
    // itself is still there afterwards, so it can be asked whether it was unloaded.
    f.window.reset();
    QVERIFY(!v->isLoaded());
}

QTEST_MAIN(TestBrowseWindow)
#include "tst_browsewindow.moc"
