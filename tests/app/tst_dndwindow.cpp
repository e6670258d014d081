// Drags, drops and the clipboard of the window: synthetic drag and drop
// events on the views (a real QDrag::exec returns at once offscreen), and
// the clipboard in-process.

#include "browsefixture.h"
#include "itemtransfer.h"
#include "localfilesystemmodel.h"
#include "testsupport.h"
#include "vyrexportdata.h"
#include "vyrplaincopies.h"
#include "vyrprogressdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QMimeData>
#include <QtTest>

class TestDndWindow : public QObject
{
    Q_OBJECT
private slots:
    void internalDropMovesWithShiftAndNeverDecrypts();
    void dragMoveRefusals();
    void filesDroppedIntoAVaultMoveOnlyWhatWasStored();
    void pcPaneDropExtractsAndKeepsTheItems();
    void folderTreeShiftDropMovesOut();
    void copyAndPasteInsideTheProgram();
    void cutIsPastedOnce();
    void pasteKeyRuleUsesTheItemsOwnVault();
    void nameClashOnPasteAndDrop_data();
    void nameClashOnPasteAndDrop();
    void fileManagerCutPastedIntoAVault();
    void cutMovedAwayByAFileManagerRemovesTheItem();
    void lockWipesTheCopies();
    void lockDuringPasteKeepsWhatWasAdded_data();
    void lockDuringPasteKeepsWhatWasAdded();
    void dragCopiesShowTheirProgress_data();
    void dragCopiesShowTheirProgress();
};

namespace {
VYRFile *addFile(BrowseWindow &f, VYRItemContainer *c, const QString &name, const QByteArray &content)
{
    const QString src = f.dir.path() + "/src/" + name;
    QDir().mkpath(f.dir.path() + "/src");
    if (!TestSupport::writeFile(src, content))
        return nullptr;
    VYRFile *file = c->addFile(src);
    file->encrypt(src);
    QFile::remove(src);
    return file;
}

VYRItem *at(const QString &path)
{
    return VYRFileSystem::instance()->getItemByPath(path);
}

// Sends enter, move and drop; returns whether the move was accepted. The
// drop is sent only when it was.
struct DropResult
{
    bool moveAccepted = false;
    Qt::DropAction moveAction = Qt::IgnoreAction;
    bool dropAccepted = false;
    Qt::DropAction dropAction = Qt::IgnoreAction;
};

DropResult dragAndDrop(QAbstractItemView *view, const QMimeData *data, const QPoint &pos,
                       Qt::KeyboardModifiers mods, bool drop = true)
{
    DropResult r;
    QWidget *vp = view->viewport();
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    QApplication::sendEvent(vp, &enter);
    if (!enter.isAccepted())
        return r;
    QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    QApplication::sendEvent(vp, &move);
    r.moveAccepted = move.isAccepted();
    r.moveAction = move.dropAction();
    if (!r.moveAccepted || !drop)
        return r;
    QDropEvent ev(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    QApplication::sendEvent(vp, &ev);
    r.dropAccepted = ev.isAccepted();
    r.dropAction = ev.dropAction();
    return r;
}

// What a drag of vault items from one of the program's views carries.
VYRExportData *ownDrag(MainWindow *w, const QStringList &paths)
{
    QList<VYRItem *> items;
    for (const QString &p : paths)
        items << at(p);
    auto *copies = new VYRPlainCopies(VYRPlainCopies::Drag, items, w->exportedCopies());
    return new VYRExportData(VYRPlainCopies::Drag, paths, copies);
}

QPoint rowCenter(QAbstractItemView *view, const QModelIndex &index)
{
    return view->visualRect(index).center();
}
} // namespace

// V: a.txt, F/ (with G/), b.txt
static VYRVault *standardVault(BrowseWindow &f)
{
    VYRVault *v = f.addVault("V");
    addFile(f, v, "a.txt", "alpha");
    VYRFolder *folder = v->addFolder("F");
    folder->addFolder("G");
    addFile(f, v, "b.txt", "beta");
    // Written, so that a rescan of the vault finds what was added.
    v->save();
    f.window->show();
    f.window->updateView(v);
    f.ui()->actionDetails->trigger();
    return v;
}

void TestDndWindow::internalDropMovesWithShiftAndNeverDecrypts()
{
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    QTreeView *view = f.ui()->treeView;
    std::unique_ptr<VYRExportData> data(ownDrag(w, {"V/a.txt"}));
    VYRPlainCopies *copies = data->copies();

    // Over its own folder (the file's row gives the shown container): refused.
    QVERIFY(!dragAndDrop(view, data.get(), rowCenter(view, f.indexOf("b.txt")), Qt::NoModifier, false).moveAccepted);
    const DropResult r = dragAndDrop(view, data.get(), rowCenter(view, f.indexOf("F")), Qt::ShiftModifier);
    QVERIFY(r.moveAccepted);
    QCOMPARE(r.moveAction, Qt::MoveAction);
    QVERIFY(at("V/F/a.txt"));
    QVERIFY(!at("V/a.txt"));
    // The drag's source is told of no move, and nothing was decrypted.
    QVERIFY(!r.dropAccepted);
    QCOMPARE(r.dropAction, Qt::CopyAction);
    QVERIFY(!copies->isMade());

    // Without Shift a copy.
    f.window->updateView(static_cast<VYRItemContainer *>(at("V")));
    std::unique_ptr<VYRExportData> second(ownDrag(w, {"V/b.txt"}));
    QVERIFY(dragAndDrop(view, second.get(), rowCenter(view, f.indexOf("F")), Qt::NoModifier).moveAccepted);
    QVERIFY(at("V/F/b.txt"));
    QVERIFY(at("V/b.txt"));
    QCOMPARE(f.presenter->unanswered, 0);
}

void TestDndWindow::dragMoveRefusals()
{
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    QTreeView *view = f.ui()->treeView;
    f.window->updateView(static_cast<VYRItemContainer *>(at("V/F")));

    // A folder over its own sub-folder.
    std::unique_ptr<VYRExportData> folder(ownDrag(w, {"V/a.txt", "V/F"}));
    QVERIFY(!dragAndDrop(view, folder.get(), rowCenter(view, f.indexOf("G")), Qt::NoModifier, false).moveAccepted);

    // Any other client's item format counts for nothing.
    QMimeData forged;
    forged.setData(ItemTransfer::ItemFormat, ItemTransfer::encodePaths({"V/a.txt"}));
    QVERIFY(!dragAndDrop(view, &forged, rowCenter(view, f.indexOf("G")), Qt::ShiftModifier).moveAccepted);
    QVERIFY(at("V/a.txt"));

    // dirView refuses empty space.
    std::unique_ptr<VYRExportData> file(ownDrag(w, {"V/a.txt"}));
    QTreeView *dir = f.ui()->dirView;
    dir->show();
    QVERIFY(!dragAndDrop(dir, file.get(), QPoint(dir->viewport()->width() - 2, dir->viewport()->height() - 2),
                         Qt::NoModifier, false)
                 .moveAccepted);
}

void TestDndWindow::filesDroppedIntoAVaultMoveOnlyWhatWasStored()
{
    BrowseWindow f;
    standardVault(f);
    QTreeView *view = f.ui()->treeView;
    const QString pc = f.makeTree("pc", {"dir/one.txt", "dir/sub/two.txt", "loose.txt"});
    QVERIFY(TestSupport::writeFile(pc + "/dir/.hidden", "stored too"));
    QVERIFY(TestSupport::writeFile(pc + "/dir/.dot dir/.inner", "stored too"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(pc + "/dir"), QUrl::fromLocalFile(pc + "/loose.txt"),
                  QUrl("sftp://host/etc/passwd")});
    f.presenter->clickButton("OK"); // the other scheme's message
    f.presenter->accept();          // the delete confirmation
    const DropResult r = dragAndDrop(view, &data, rowCenter(view, f.indexOf("F")), Qt::ShiftModifier);
    QVERIFY(r.moveAccepted);
    QVERIFY(at("V/F/dir/sub/two.txt"));
    QVERIFY(at("V/F/loose.txt"));
    QVERIFY(!QFileInfo::exists(pc + "/loose.txt"));
    QVERIFY(!QFileInfo::exists(pc + "/dir/sub"));
    // Dot-names are stored and moved like any other.
    QVERIFY(at("V/F/dir/.hidden"));
    QVERIFY(at("V/F/dir/.dot dir/.inner"));
    QVERIFY(!QFileInfo::exists(pc + "/dir"));
    QVERIFY(f.askedTexts().value(0).contains("sftp://host/etc/passwd"));
    QCOMPARE(f.presenter->unanswered, 0);
    QCOMPARE(f.presenter->pending(), 0);
}

void TestDndWindow::pcPaneDropExtractsAndKeepsTheItems()
{
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    const QString pc = f.makeTree("pc", {"x.txt"});
    w->localFileModel->setRootPath(pc);
    QTreeView *view = f.ui()->fsTreeView;
    view->show();
    std::unique_ptr<VYRExportData> data(ownDrag(w, {"V/a.txt"}));
    f.presenter->clickButton("OK"); // the closing summary
    const QPoint empty(view->viewport()->width() - 2, view->viewport()->height() - 2);
    const DropResult r = dragAndDrop(view, data.get(), empty, Qt::ShiftModifier);
    QVERIFY(r.moveAccepted);
    QCOMPARE(TestSupport::readFile(pc + "/a.txt"), QByteArray("alpha"));
    QVERIFY(at("V/a.txt")); // nothing leaves the vault on this side
    QVERIFY(!data->copies()->isMade());
    QCOMPARE(f.presenter->unanswered, 0);
}

void TestDndWindow::folderTreeShiftDropMovesOut()
{
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    addFile(f, static_cast<VYRItemContainer *>(at("V/F/G")), "c.txt", "gamma");
    static_cast<VYRVault *>(at("V"))->save();
    const QString out = f.dir.path() + "/pcroot/out";
    QVERIFY(QDir().mkpath(out));
    LocalDirTreeView *tree = f.ui()->fsDirView;
    tree->show();
    tree->setRootIndex(w->localDirModel->index(f.dir.path() + "/pcroot"));
    const QModelIndex target = w->localDirModel->index(out);
    QTRY_VERIFY(tree->visualRect(target).isValid());

    std::unique_ptr<VYRExportData> data(ownDrag(w, {"V/a.txt", "V/F"}));
    f.presenter->clickButton("OK"); // the closing summary
    f.presenter->accept();          // the delete confirmation
    const DropResult r = dragAndDrop(tree, data.get(), rowCenter(tree, target), Qt::ShiftModifier);
    QVERIFY(r.moveAccepted);
    QCOMPARE(TestSupport::readFile(out + "/a.txt"), QByteArray("alpha"));
    QCOMPARE(TestSupport::readFile(out + "/F/G/c.txt"), QByteArray("gamma"));
    QVERIFY(!at("V/a.txt"));
    QVERIFY(!at("V/F"));
    QVERIFY(at("V/b.txt"));
    QCOMPARE(r.dropAction, Qt::CopyAction); // the source removes nothing again
    QCOMPARE(f.presenter->unanswered, 0);
}

void TestDndWindow::copyAndPasteInsideTheProgram()
{
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    QTreeView *view = f.ui()->treeView;
    view->setFocus();
    f.select(view, {"a.txt"});
    w->on_actionCopyItem_triggered();
    VYRExportData *own = VYRExportData::onClipboard();
    QVERIFY(own);
    QCOMPARE(own->itemPaths(), QStringList{"V/a.txt"});
    // The plain copy is there for a file manager already.
    QCOMPARE(TestSupport::readFile(own->urls().value(0).toLocalFile()), QByteArray("alpha"));

    f.select(view, {"F"});
    QVERIFY(w->updatePasteAction());
    w->on_actionPasteItem_triggered();
    QVERIFY(at("V/F/a.txt"));
    QVERIFY(at("V/a.txt"));
    QCOMPARE(VYRExportData::onClipboard(), own); // a copy can be pasted again

    // Into the folder it lies in: no paste.
    w->updateView(static_cast<VYRItemContainer *>(at("V")));
    view->clearSelection();
    QVERIFY(!w->updatePasteAction());
    QCOMPARE(f.presenter->unanswered, 0);
}

void TestDndWindow::cutIsPastedOnce()
{
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    QTreeView *view = f.ui()->treeView;
    view->setFocus();
    f.select(view, {"a.txt", "b.txt"});
    w->on_actionCutItem_triggered();
    VYRExportData *own = VYRExportData::onClipboard();
    QVERIFY(own);
    QPointer<VYRPlainCopies> copies = own->copies();
    const QString folder = copies->folder();
    QVERIFY(ItemTransfer::isFileManagerCut(own));
    f.select(view, {"F"});
    w->on_actionPasteItem_triggered();
    QVERIFY(at("V/F/a.txt"));
    QVERIFY(at("V/F/b.txt"));
    QVERIFY(!at("V/a.txt"));
    QVERIFY(!VYRExportData::onClipboard());
    // Its plain copies went with it, and nothing of that was taken for a move.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(at("V/F/a.txt"));
    QCOMPARE(f.presenter->unanswered, 0);
}

void TestDndWindow::pasteKeyRuleUsesTheItemsOwnVault()
{
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    // W has a key of its own.
    VYRKey key = VaultFixture::testKey();
    key.bytes[0] = char(key.bytes.at(0) ^ 0x5a);
    key.prepareSchedule();
    VYRVault *other = VaultFixture::createVault(VYRFileSystem::instance(), f.dir.path() + "/W", "W", key, 2);
    QVERIFY(other);
    VYRFileSystem::instance()->addVaultItem(other);
    f.vaults << other;
    other->addFolder("H");
    other->save();
    QTreeView *view = f.ui()->treeView;
    view->setFocus();
    f.select(view, {"a.txt"});
    w->on_actionCopyItem_triggered();
    // The vault last entered is W now: the rule still goes by the items' own vault.
    w->currentVaultKey = key;
    w->updateView(other);
    f.select(view, {"H"});
    QVERIFY(!w->updatePasteAction());
    w->updateView(static_cast<VYRItemContainer *>(at("V")));
    f.select(view, {"F"});
    QVERIFY(w->updatePasteAction());
}

void TestDndWindow::nameClashOnPasteAndDrop_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<bool>("move");
    QTest::addColumn<QStringList>("answers"); // button texts; empty: closed without an answer
    QTest::addColumn<QStringList>("replaced");

    // The paste asks Yes or No; a Yes answers the paste's later clashes too.
    QTest::newRow("paste copy, Yes for all") << true << false << QStringList{"Yes"} << QStringList{"a.txt", "b.txt"};
    QTest::newRow("paste copy, No asks again") << true << false << QStringList{"No", "No"} << QStringList{};
    QTest::newRow("paste copy, closed skips") << true << false << QStringList{"", "Yes"} << QStringList{"b.txt"};
    QTest::newRow("paste cut, Yes for all") << true << true << QStringList{"Yes"} << QStringList{"a.txt", "b.txt"};
    QTest::newRow("paste cut, No then Yes") << true << true << QStringList{"No", "Yes"} << QStringList{"b.txt"};
    // The drop asks Yes, Yes to All or No; only Yes to All answers the rest.
    QTest::newRow("drop copy, Yes asks again") << false << false << QStringList{" Yes ", " No "} << QStringList{"a.txt"};
    QTest::newRow("drop copy, Yes to All") << false << false << QStringList{"Yes to All"} << QStringList{"a.txt", "b.txt"};
    QTest::newRow("drop move, closed skips") << false << true << QStringList{"", " Yes "} << QStringList{"b.txt"};
    QTest::newRow("drop move, Yes to All") << false << true << QStringList{"Yes to All"} << QStringList{"a.txt", "b.txt"};
}

// Two items whose names the target folder (in another vault with the same
// key) holds already, pasted or dropped into it: which of them replace the
// folder's own, what is asked, and that a moved item leaves its vault only
// where it replaced.
void TestDndWindow::nameClashOnPasteAndDrop()
{
    QFETCH(bool, paste);
    QFETCH(bool, move);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, replaced);
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    // W: another vault with the same key, its folder H holding a.txt and b.txt.
    VYRVault *other = VaultFixture::createVault(VYRFileSystem::instance(), f.dir.path() + "/W", "W",
                                                VaultFixture::testKey(), 2);
    QVERIFY(other);
    VYRFileSystem::instance()->addVaultItem(other);
    f.vaults << other;
    VYRFolder *folder = other->addFolder("H");
    QVERIFY(addFile(f, folder, "a.txt", "old"));
    QVERIFY(addFile(f, folder, "b.txt", "old"));
    other->save();
    QTreeView *view = f.ui()->treeView;
    view->setFocus();
    const int askedBefore = f.presenter->asked.size();
    std::unique_ptr<VYRExportData> drag;
    if (paste) {
        f.select(view, {"a.txt", "b.txt"});
        if (move)
            w->on_actionCutItem_triggered();
        else
            w->on_actionCopyItem_triggered();
        QVERIFY(VYRExportData::onClipboard());
    } else {
        drag.reset(ownDrag(w, {"V/a.txt", "V/b.txt"}));
    }
    w->updateView(other);
    f.select(view, {"H"});
    for (const QString &a : answers) {
        if (a.isEmpty())
            f.presenter->reject();
        else
            f.presenter->clickButton(a);
    }
    if (paste)
        w->on_actionPasteItem_triggered();
    else
        QVERIFY(dragAndDrop(view, drag.get(), rowCenter(view, f.indexOf("H")), move ? Qt::ShiftModifier : Qt::NoModifier)
                    .moveAccepted);

    const QString question = paste
        ? QStringLiteral("There is already a file with the same name in this location. Do you want to replace it?")
        : QStringLiteral("There is already an item with the same name in this location. Do you want to replace it?");
    QStringList asked;
    for (int i = askedBefore; i < f.presenter->asked.size(); ++i)
        asked << f.presenter->asked.at(i).text;
    QStringList expected;
    for (int i = 0; i < answers.size(); ++i)
        expected << question;
    QCOMPARE(asked, expected);
    QCOMPARE(f.presenter->pending(), 0);
    for (const QString &name : {QStringLiteral("a.txt"), QStringLiteral("b.txt")}) {
        VYRItem *there = at("W/H/" + name);
        QVERIFY(there);
        const bool wasReplaced = replaced.contains(name);
        QCOMPARE(there->getSize(), wasReplaced ? qint64(name == "a.txt" ? 5 : 4) : qint64(3));
        QCOMPARE(at("V/" + name) != nullptr, !(move && wasReplaced));
    }
}

void TestDndWindow::fileManagerCutPastedIntoAVault()
{
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    const QString pc = f.makeTree("pc", {"one.txt", "two.txt"});
    auto *data = new QMimeData;
    const QList<QUrl> urls{QUrl::fromLocalFile(pc + "/one.txt"), QUrl::fromLocalFile(pc + "/two.txt")};
    data->setUrls(urls);
    data->setData(ItemTransfer::GnomeCopiedFiles, "cut\n" + urls.at(0).toEncoded() + "\n" + urls.at(1).toEncoded());
    QApplication::clipboard()->setMimeData(data);
    QTreeView *view = f.ui()->treeView;
    view->setFocus();
    f.select(view, {"F"});
    QVERIFY(w->updatePasteAction());
    f.presenter->accept(); // the delete confirmation
    w->on_actionPasteItem_triggered();
    QVERIFY(at("V/F/one.txt"));
    QVERIFY(at("V/F/two.txt"));
    QVERIFY(!QFileInfo::exists(pc + "/one.txt"));
    // The cut is done: no second paste of missing sources.
    QVERIFY(!QApplication::clipboard()->mimeData()->hasUrls());
    QVERIFY(!w->updatePasteAction());
    QCOMPARE(f.presenter->unanswered, 0);
}

void TestDndWindow::cutMovedAwayByAFileManagerRemovesTheItem()
{
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    QTreeView *view = f.ui()->treeView;
    view->setFocus();
    f.select(view, {"a.txt", "b.txt"});
    w->on_actionCutItem_triggered();
    VYRPlainCopies *copies = VYRExportData::onClipboard()->copies();
    // The file manager pastes the cut: it takes one copy away and clears the clipboard.
    const QString moved = f.dir.path() + "/fm";
    QDir().mkpath(moved);
    QVERIFY(QFile::rename(copies->tops().at(1).copyPath, moved + "/b.txt"));
    QApplication::clipboard()->clear();
    copies->checkCopies();
    QVERIFY(!at("V/b.txt"));
    QVERIFY(at("V/a.txt"));
    QCOMPARE(TestSupport::readFile(moved + "/b.txt"), QByteArray("beta"));
    QCOMPARE(f.presenter->unanswered, 0);
}

void TestDndWindow::lockWipesTheCopies()
{
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    QTreeView *view = f.ui()->treeView;
    view->setFocus();
    f.select(view, {"a.txt"});
    w->on_actionCutItem_triggered();
    QPointer<VYRPlainCopies> copies = VYRExportData::onClipboard()->copies();
    QSignalSpy moved(copies.data(), &VYRPlainCopies::copiesArrived);
    const QString folder = copies->folder();
    w->on_actionLock_triggered();
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!VYRExportData::onClipboard());
    QCOMPARE(moved.count(), 0);
    // the lock wiped the vault's key; a login hands it back
    qobject_cast<VYRVault *>(VYRFileSystem::instance()->childByName("V"))->setKey(VaultFixture::testKey());
    QVERIFY(at("V/a.txt"));
}

void TestDndWindow::lockDuringPasteKeepsWhatWasAdded_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("into the vault") << QStringLiteral("V");
    QTest::newRow("into a folder") << QStringLiteral("V/F");
}

// A lock while files from a file manager are pasted: the lock saves what was
// added so far, and the paste's end touches the locked vault no more (it
// saved it again and reported the refusal as a failed save, or read a
// folder's tree again without the key).
void TestDndWindow::lockDuringPasteKeepsWhatWasAdded()
{
    QFETCH(QString, target);
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    QStringList names;
    for (int i = 0; i < 400; ++i)
        names << QStringLiteral("p%1.txt").arg(i, 3, 10, QLatin1Char('0'));
    const QString pc = f.makeTree("pc", names);
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(pc)});
    QApplication::clipboard()->setMimeData(data);
    auto *container = qobject_cast<VYRItemContainer *>(at(target));
    QVERIFY(container);
    w->updateView(container);
    f.ui()->treeView->clearSelection();
    QVERIFY(w->updatePasteAction());
    auto *vault = qobject_cast<VYRVault *>(VYRFileSystem::instance()->childByName("V"));
    const QString folder = vault->getPhysicalPath();
    const int cipher = vault->getCipherId();
    int addedAtLock = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, w, [&] {
        if (addedAtLock >= 0)
            return;
        auto *pasted = qobject_cast<VYRItemContainer *>(at(target + "/pc"));
        if (!pasted || pasted->getChildren().size() < 2)
            return;
        addedAtLock = pasted->getChildren().size();
        w->on_actionLock_triggered();
    });
    watch.start(0);
    w->on_actionPasteItem_triggered();
    watch.stop();
    QVERIFY(addedAtLock >= 2);
    QVERIFY2(f.presenter->asked.isEmpty(), qPrintable(f.presenter->asked.value(0).text));
    // What the lock wrote, read again as a login does.
    VYRFileSystem *root = VYRFileSystem::instance();
    // The lock's end took the vault items out of the tree.
    f.vaults.clear();
    root->removeVaultItem(QStringLiteral("V"));
    int loaded = -1;
    VYRVault *again = VaultFixture::openVault(root, folder, VaultFixture::testKey(), &loaded, cipher);
    const auto forget = qScopeGuard([root, again] { root->deleteChildItem(again); });
    QCOMPARE(loaded, 0);
    VaultFixture::loadAll(again);
    auto *stored = qobject_cast<VYRItemContainer *>(again->findItem(target.mid(1) + "/pc"));
    QVERIFY(stored);
    const int kept = stored->getChildren().size();
    // The file under way at the lock was listed but neither finished nor saved.
    QVERIFY2(kept >= addedAtLock - 1 && kept < names.size(),
             qPrintable(QStringLiteral("%1 kept, %2 listed at the lock").arg(kept).arg(addedAtLock)));
}

void TestDndWindow::dragCopiesShowTheirProgress_data()
{
    QTest::addColumn<bool>("lockDuring");
    QTest::newRow("made") << false;
    QTest::newRow("locked while made") << true;
}

// A drag's copies are made inside the target's request for the URLs: the
// window shows their progress meanwhile, and the dialog goes when they are
// made or a lock wiped them.
void TestDndWindow::dragCopiesShowTheirProgress()
{
    QFETCH(bool, lockDuring);
    BrowseWindow f;
    standardVault(f);
    MainWindow *w = f.window.get();
    const QStringList paths{"V/a.txt", "V/F", "V/b.txt"};
    QList<VYRItem *> items;
    for (const QString &p : paths)
        items << at(p);
    std::unique_ptr<VYRExportData> data(w->dragData(items));
    QPointer<VYRPlainCopies> copies = data->copies();
    int shownWhileMade = 0;
    QList<QPair<int, int>> told;
    connect(copies.data(), &VYRPlainCopies::makingProgress, w, [&](int done, int total) {
        told << qMakePair(done, total);
        for (VYRProgressDialog *d : w->findChildren<VYRProgressDialog *>())
            shownWhileMade += d->isVisible() ? 1 : 0;
        if (lockDuring && done < total && w->loggedIn)
            w->on_actionLock_triggered();
    });
    const QList<QUrl> urls = ItemTransfer::parseUriList(data->data(ItemTransfer::UriListFormat));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shownWhileMade >= 1);
    QVERIFY(told.size() >= 2);
    QCOMPARE(told.constFirst(), qMakePair(0, 2)); // the two files; the folder is no file
    QCOMPARE(told.constLast(), qMakePair(2, 2));
    for (VYRProgressDialog *d : w->findChildren<VYRProgressDialog *>())
        QVERIFY(!d->isVisible());
    if (lockDuring) {
        QVERIFY(urls.isEmpty());
        QVERIFY(!copies);
    } else {
        QCOMPARE(urls.size(), paths.size());
        QCOMPARE(TestSupport::readFile(urls.constFirst().toLocalFile()), QByteArray("alpha"));
    }
    QCOMPARE(f.presenter->unanswered, 0);
}

QTEST_MAIN(TestDndWindow)
#include "tst_dndwindow.moc"
