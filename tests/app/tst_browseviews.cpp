// The three item views without drag and drop: presses, Return, the
// selection and the hint over an empty vault list or folder.

#include "localdirtreeview.h"
#include "localfilesystemmodel.h"
#include "vaultmodelfixture.h"
#include "vyrfilesystemmodel.h"
#include "vyrlistview.h"
#include "vyrsearchmodel.h"
#include "vyrtreeview.h"

#include <QFileSystemModel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The tests share one vault, built once, and one model that VYRFileSystemModel::instance hands
// out. That model keeps the root a former test gave it, so a test that uses m_model calls setRoot
// first. The views are locals and go away with their test, while the model outlives them.
class TestBrowseViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void pressOnItemAndEmptySpace();
    void listPressOnEmptySpace();
    void returnActsAsDoubleClick();
    void selectedItemsPerSide();
    void emptyViewHint();
    void folderTreePress();
    void moveWithTheButtonStartsTheDrag_data();
    void moveWithTheButtonStartsTheDrag();

private:
    static bool hasHintPixels(QAbstractItemView *view);
    // Holds the vault in its subfolder "v" and is also the directory the QFileSystemModel tests
    // list, so "v" is the row they press.
    QTemporaryDir m_dir;
    VYRVault *m_vault = nullptr;
    VYRFileSystemModel *m_model = nullptr;
};

void TestBrowseViews::initTestCase()
{
    // QVERIFY on the result matters: when initTestCase fails, Qt Test runs none of the test
    // functions, so none of them meets a null m_vault.
    m_vault = VaultModelFixture::threeLevelVault(m_dir.path() + "/v", "V");
    QVERIFY(m_vault);
    m_model = VYRFileSystemModel::instance(nullptr);
}

void TestBrowseViews::cleanupTestCase()
{
    VaultModelFixture::dropVault(m_vault);
}

void TestBrowseViews::pressOnItemAndEmptySpace()
{
    m_model->setRoot(m_vault);
    VYRTreeView view;
    view.setModel(m_model);
    view.resize(400, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(&view, &QAbstractItemView::clicked);

    const QRect first = view.visualRect(m_model->index(0, 0));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(view.selectedItems().size(), 1);
    // No release has been sent yet, so a click counted here comes from the press itself. More than
    // one is accepted, and the last one must name row 0.
    QVERIFY(clicked.size() >= 1);
    QCOMPARE(clicked.last().first().toModelIndex().row(), 0);
    QCOMPARE(view.dragStartPosition, first.center());
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, first.center());

    const QPoint empty(20, view.viewport()->height() - 5);
    // Guards the premise of the next press: if rows ever reached down to 5 pixels above the bottom
    // edge, the press would hit an item and the checks below would mean nothing.
    QVERIFY(!view.indexAt(empty).isValid());
    clicked.clear();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, empty);
    QVERIFY(view.selectedItems().isEmpty());
    QVERIFY(!view.selectionModel()->currentIndex().isValid());
    QCOMPARE(view.dragStartPosition, empty);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, empty);

    // A right press reports the current row as a click too.
    view.setCurrentIndex(m_model->index(1, 0));
    // Drops what the left press reported, so the count of 1 belongs to the right press alone.
    clicked.clear();
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, empty);
    QCOMPARE(clicked.size(), 1);
}

void TestBrowseViews::listPressOnEmptySpace()
{
    m_model->setRoot(m_vault);
    VYRListView view;
    view.setModel(m_model);
    view.resize(400, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.selectAll();
    QCOMPARE(view.selectedItems().size(), m_model->rowCount());
    // The list may lay its items out in rows or columns, so the point is taken in the far corner,
    // and indexAt confirms that no item is there.
    const QPoint empty(view.viewport()->width() - 5, view.viewport()->height() - 5);
    QVERIFY(!view.indexAt(empty).isValid());
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, empty);
    QVERIFY(view.selectedItems().isEmpty());
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, empty);
}

void TestBrowseViews::returnActsAsDoubleClick()
{
    m_model->setRoot(m_vault);
    VYRTreeView tree;
    VYRListView list;
    LocalDirTreeView dirs;
    QFileSystemModel fs;
    fs.setRootPath(m_dir.path());
    tree.setModel(m_model);
    list.setModel(m_model);
    dirs.setModel(&fs);
    const QList<QAbstractItemView *> views{&tree, &list, &dirs};
    for (QAbstractItemView *v : views) {
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        // The folder view shows another model, so its target comes from that one. An index is only
        // valid in a view whose model made it.
        const QModelIndex target = v == &dirs ? fs.index(m_dir.path()) : m_model->index(1, 0);
        v->setCurrentIndex(target);
        QSignalSpy dbl(v, &QAbstractItemView::doubleClicked);
        QTest::keyClick(v, Qt::Key_Return);
        QCOMPARE(dbl.size(), 1);
        QCOMPARE(dbl.first().first().toModelIndex(), target);
        // The keypad's Enter is not Return.
        QTest::keyClick(v, Qt::Key_Enter, Qt::KeypadModifier);
        // The spy still holds the signal from Return. A count that stays at 1 means Enter added
        // none, where a second double click would make it 2.
        QCOMPARE(dbl.size(), 1);
    }
}

void TestBrowseViews::selectedItemsPerSide()
{
    m_model->setRoot(m_vault);
    VYRTreeView vaultSide;
    vaultSide.setModel(m_model);
    vaultSide.selectAll();
    QList<VYRItem *> items = vaultSide.selectedItems();
    QCOMPARE(items.size(), m_model->rowCount()); // one per row, not per cell
    QVERIFY(items.contains(m_vault->childByName("Alpha")));

    LocalFileSystemModel local(nullptr);
    local.setRootPath(m_dir.path());
    VYRTreeView pcSide;
    pcSide.setModel(&local);
    pcSide.selectAll();
    // The view is the same class as on the vault side, but its model lists local files, which are
    // no VYRItem, so selecting them has to give an empty list and not bad pointers.
    QVERIFY(pcSide.selectedItems().isEmpty());
}

bool TestBrowseViews::hasHintPixels(QAbstractItemView *view)
{
    // The band around the middle, below the few rows of the test vault.
    const QImage img = view->viewport()->grab().toImage();
    // Scans 30 pixel rows across the full width and stops at the first exact match. With a
    // viewport 280 high, y runs from 125 to 154. Blended edge pixels of the text do not match, so
    // the hint needs at least one pixel in the full colour.
    for (int y = img.height() / 2 - 15; y < img.height() / 2 + 15; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == QColor(238, 238, 238))
                return true;
    return false;
}

void TestBrowseViews::emptyViewHint()
{
    VYRFolder *empty = qobject_cast<VYRFolder *>(m_vault->childByName("beta"));
    QVERIFY(empty);
    m_model->setRoot(empty);
    QCOMPARE(m_model->rowCount(), 0);
    VYRTreeView tree;
    tree.setModel(m_model);
    tree.resize(500, 300);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QVERIFY(hasHintPixels(&tree));

    m_model->setRoot(m_vault);
    // grab renders the viewport anew, so the change of root shows without waiting for a paint
    // event.
    QVERIFY(!hasHintPixels(&tree));

    // Search results without rows show nothing.
    VYRListView list;
    list.resize(500, 300);
    list.setModel(VYRSearchModel::instance(nullptr));
    VYRSearchModel::instance(nullptr)->setResults({});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(!hasHintPixels(&list));
    // The background follows the model: tinted with the search model, and white again once
    // setModel puts the vault model back.
    QCOMPARE(list.palette().color(QPalette::Base), QColor(245, 244, 237));
    list.setModel(m_model);
    QCOMPARE(list.palette().color(QPalette::Base), QColor(Qt::white));
}

void TestBrowseViews::folderTreePress()
{
    QFileSystemModel fs;
    fs.setRootPath(m_dir.path());
    LocalDirTreeView view;
    view.setModel(&fs);
    view.setRootIndex(fs.index(m_dir.path()));
    view.resize(300, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // QFileSystemModel reads directories in a thread of its own, so rows arrive after setRootPath
    // has returned. Without the wait, visualRect could give an empty rectangle and the press would
    // miss the row.
    QTRY_VERIFY(fs.rowCount(fs.index(m_dir.path())) > 0);
    QSignalSpy clicked(&view, &QAbstractItemView::clicked);
    const QRect r = view.visualRect(fs.index(m_dir.path() + "/v"));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toModelIndex(), fs.index(m_dir.path() + "/v"));
    QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, r.center());
}

namespace {
// A view whose drag only counts: the press and move handlers decide when it starts.
template <class View>
struct CountingView : View
{
    int drags = 0;
    // Takes no arguments, so it is not QAbstractItemView's startDrag(Qt::DropActions). The
    // override keyword makes the build fail if a view no longer has this virtual method.
    void startDrag() override { ++drags; }
};

void sendMove(QWidget *viewport, const QPoint &pos, Qt::MouseButtons buttons)
{
    // A move event carries NoButton as its cause and the held buttons as state, and the handlers
    // under test look at that state. sendEvent delivers at once, so the drag count can be read
    // right after the call.
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}
} // namespace

void TestBrowseViews::moveWithTheButtonStartsTheDrag_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("details") << QStringLiteral("tree");
    QTest::newRow("list") << QStringLiteral("list");
    QTest::newRow("folder tree") << QStringLiteral("dirs");
}

// The drag starts from the left button's press once the move has gone the
// drag distance, and only while the button is held.
void TestBrowseViews::moveWithTheButtonStartsTheDrag()
{
    QFETCH(QString, kind);
    m_model->setRoot(m_vault);
    QFileSystemModel fs;
    fs.setRootPath(m_dir.path());
    CountingView<VYRTreeView> tree;
    CountingView<VYRListView> list;
    CountingView<LocalDirTreeView> dirs;
    QAbstractItemView *view = nullptr;
    // The three views have no common base that holds drags and dragStartPosition, so these
    // pointers pick the members of the one view that is given a model and shown.
    const int *drags = nullptr;
    const QPoint *start = nullptr;
    QModelIndex row;
    if (kind == "dirs") {
        dirs.setModel(&fs);
        dirs.setRootIndex(fs.index(m_dir.path()));
        view = &dirs;
        drags = &dirs.drags;
        start = &dirs.dragStartPosition;
    } else if (kind == "list") {
        list.setModel(m_model);
        view = &list;
        drags = &list.drags;
        start = &list.dragStartPosition;
    } else {
        tree.setModel(m_model);
        view = &tree;
        drags = &tree.drags;
        start = &tree.dragStartPosition;
    }
    view->resize(400, 400);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    if (kind == "dirs") {
        QTRY_VERIFY(fs.rowCount(fs.index(m_dir.path())) > 0);
        row = fs.index(m_dir.path() + "/v");
    } else {
        row = m_model->index(0, 0);
    }
    QWidget *viewport = view->viewport();
    const QPoint pressed = view->visualRect(row).center();
    const int distance = QApplication::startDragDistance();

    // A right press is no drag's start.
    QTest::mousePress(viewport, Qt::RightButton, {}, pressed + QPoint(distance, 0));
    QTest::mouseRelease(viewport, Qt::RightButton, {}, pressed + QPoint(distance, 0));
    // The default QPoint shows that nothing was recorded. The right press lands beside the later
    // left press, so a start point taken from it could not pass for the left one's.
    QCOMPARE(*start, QPoint());
    QTest::mousePress(viewport, Qt::LeftButton, {}, pressed);
    QCOMPARE(*start, pressed);
    // Both sides of the threshold: with a drag distance of 10, a move of 9 pixels leaves the count
    // at 0 and one of 10 raises it to 1.
    sendMove(viewport, pressed + QPoint(distance - 1, 0), Qt::LeftButton);
    QCOMPARE(*drags, 0);
    sendMove(viewport, pressed + QPoint(distance, 0), Qt::LeftButton);
    QCOMPARE(*drags, 1);
    // Without the button the view's own move runs, far as it goes.
    sendMove(viewport, pressed + QPoint(3 * distance, 0), Qt::NoButton);
    sendMove(viewport, pressed + QPoint(3 * distance, 0), Qt::RightButton);
    QCOMPARE(*drags, 1);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pressed);
}

QTEST_MAIN(TestBrowseViews)
#include "tst_browseviews.moc"
