/*
 * Exercises the folder tree, item list and search result models against real vaults built in a
 * temporary folder. A test calls make() for its vaults, fetches the shared model with
 * instance(nullptr), and reads it through indexes as a view would. Because the models outlive each
 * test, a changed sort order, thumbnail mode or attached view carries over, so tests set these
 * back before they end. cleanup() takes the vaults away from the models and then drops them.
 * Several tests also attach QAbstractItemModelTester, which checks the model's structure whenever
 * it signals a change.
 */
#include "iconprovider.h"
#include "testsupport.h"
#include "vaultmodelfixture.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrsearchindex.h"
#include "vyrsearchmodel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QListView>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QTranslator>
#include <QTreeView>
#include <QtConcurrent>
#include <QtTest>

#include <limits>
#include <memory>

using TestSupport::TempFolder;
using namespace VaultModelFixture;

namespace {

// Renders an icon at 16 by 16 pixels in one fixed format so that two icons can be compared by
// their pixels, as QIcon has no equality operator. A variant without an icon gives a null image,
// so tests check that their reference images are not null before relying on a match.
QImage image(const QVariant &v)
{
    return v.value<QIcon>().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage image(const QIcon &icon)
{
    return image(QVariant(icon));
}

// Collects the column 0 texts below a parent in row order, so a comparison with a list checks the
// order as well as the content. The default parent is the top level.
QStringList names(const QAbstractItemModel &m, const QModelIndex &parent = QModelIndex())
{
    QStringList out;
    for (int r = 0; r < m.rowCount(parent); ++r)
        out << m.index(r, 0, parent).data().toString();
    return out;
}

// Returns the first row whose name matches exactly, case included, or an invalid index. An invalid
// parent means the top level, so passing on the result of a failed search looks among the vaults
// instead of failing.
QModelIndex find(const QAbstractItemModel &m, const QString &name, const QModelIndex &parent = QModelIndex())
{
    for (int r = 0; r < m.rowCount(parent); ++r) {
        const QModelIndex i = m.index(r, 0, parent);
        if (i.data().toString() == name)
            return i;
    }
    return QModelIndex();
}

// The index of a "/"-separated path of names in a model's tree.
QModelIndex findPath(const QAbstractItemModel &m, const QString &path)
{
    QModelIndex at;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        // Stops at the first missing part. Going on with an invalid index would look for the next
        // part at the top level and could find an unrelated vault of that name.
        at = find(m, part, at);
        if (!at.isValid())
            return at;
    }
    return at;
}

} // namespace

// QtTest runs the private slots as tests and calls cleanup() after each, once per data row. A slot
// whose name ends in _data fills the table for the slot of the same name without that ending.
class TestVaultModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // tree model
    void treeOrdersFoldersByNameAndLeavesFilesOut();
    void treeParentsAndIndexes();
    void treeModelTester_data();
    void treeModelTester();
    void treeViewExpandsToDeepestFolder();
    void treeVaultIcons();
    void treeFolderIconFollowsCurrentIndex();
    void treeNeverLoadsAnUnloadedVault();
    void treeFollowsChildListChanges();
    void treeSurvivesDamagedFolderIndex();

    // list model
    void listModelTester_data();
    void listModelTester();
    void listColumns();
    void listSizeText_data();
    void listSizeText();
    void listWrapName_data();
    void listWrapName();
    void listWrapNameAtSpaces_data();
    void listWrapNameAtSpaces();
    void listThumbnailModeWrapsOnlyNames();
    void listVaultIcons();
    void listSortByEachColumn_data();
    void listSortByEachColumn();
    void listSortSignal();
    void listRootShowsVaults();
    void listUnloadedVaultShowsNoRows();
    void itemFromIndex();
    void headersTranslatedInMainWindowContext();

    // search model
    void searchModelTester();
    void searchKeepsOrderAndShowsContainerSizes();
    void searchEmptyResultsAndColumnSix();
    void searchShowsWhatTheIndexFinds();

private:
    // Builds a vault of the given kind and registers it for cleanup(). The result can be null, so
    // callers check it before use.
    VYRVault *make(const QString &kind, const QString &name);

    // Parent of every vault folder made here; it lasts as long as the test object, across all
    // tests.
    TempFolder tmp;
    // Vaults made by the current test, dropped and forgotten in cleanup().
    QList<VYRVault *> made;
    // Rises with every make() and is not reset between tests, so folders become v1, v2, v3 and a
    // vault does not land in a folder used before, even when tests repeat a vault name.
    int serial = 0;
};

void TestVaultModels::initTestCase()
{
    QVERIFY(tmp.isValid());
}

VYRVault *TestVaultModels::make(const QString &kind, const QString &name)
{
    const QString folder = tmp.filePath(QStringLiteral("v%1").arg(++serial));
    // Any kind other than the two named here, "full" included, gives the loaded three-level vault.
    VYRVault *v = kind == QLatin1String("unloaded")   ? unloadedVault(folder, name)
                  : kind == QLatin1String("no index") ? vaultWithoutIndex(folder, name)
                                                      : threeLevelVault(folder, name);
    // A failed build is not recorded, so cleanup() does not have to deal with null entries.
    if (v)
        made.append(v);
    return v;
}

void TestVaultModels::cleanup()
{
    // The models hold item pointers: reset them before the items go.
    VYRFileSystemModel::instance(nullptr)->setRoot(VYRFileSystem::instance());
    // Search results are item pointers too, so they are emptied before the loop below drops the
    // vaults.
    VYRSearchModel::instance(nullptr)->setResults({});
    for (VYRVault *v : qAsConst(made))
        dropVault(v);
    made.clear();
    // A null root does not empty the tree model: it goes back to showing the vault list, as
    // treeFollowsChildListChanges relies on. It therefore comes after the vaults are dropped, so
    // the next test starts from what is left.
    VYRFileSystemTreeModel::instance(nullptr)->setRoot(nullptr);
}

// ------------------------------------------------------------ tree model

void TestVaultModels::treeOrdersFoldersByNameAndLeavesFilesOut()
{
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Tree Vault"));
    QVERIFY(v);
    VYRFileSystemTreeModel *m = VYRFileSystemTreeModel::instance(nullptr);
    QCOMPARE(m->objectName(), QStringLiteral("VYRFileSystemTreeModel"));
    const QModelIndex vi = find(*m, QStringLiteral("Tree Vault"));
    QVERIFY(vi.isValid());
    QCOMPARE(names(*m, vi), (QStringList{"Alpha", "beta", "gamma"}));
    // Alpha also holds a.txt and b.pdf, and gamma below holds notes.txt. Neither file turns up as
    // a row, which is why gamma counts as empty here.
    QCOMPARE(names(*m, find(*m, QStringLiteral("Alpha"), vi)), QStringList{"Deep"});
    QCOMPARE(m->rowCount(find(*m, QStringLiteral("gamma"), vi)), 0);
    QCOMPARE(m->columnCount(), 1);
    QVERIFY(!m->headerData(0, Qt::Horizontal).isValid());
}

void TestVaultModels::treeParentsAndIndexes()
{
    QVERIFY(make(QStringLiteral("full"), QStringLiteral("b vault")));
    QVERIFY(make(QStringLiteral("full"), QStringLiteral("A vault")));
    VYRFileSystemTreeModel *m = VYRFileSystemTreeModel::instance(nullptr);
    // The vaults were made in the opposite order, so this shows the top level is sorted and not
    // listed as created.
    QCOMPARE(names(*m), (QStringList{"A vault", "b vault"}));
    const QModelIndex b = find(*m, QStringLiteral("b vault"));
    QVERIFY(!m->parent(b).isValid());
    const QModelIndex gamma = find(*m, QStringLiteral("gamma"), b);
    QCOMPARE(m->parent(gamma), b);
    // parent() has to work out the row the vault has in the sorted list: "b vault" was made first
    // but stands second, so the row is 1. A wrong row would make views mix up the branches.
    QCOMPARE(m->parent(gamma).row(), 1);
    const QModelIndex deepest = findPath(*m, QStringLiteral("b vault/Alpha/Deep/Deepest"));
    QVERIFY(deepest.isValid());
    // Two steps up from Deepest pass Deep and reach Alpha, the first folder by name, hence row 0.
    QCOMPARE(m->parent(m->parent(deepest)).data().toString(), QStringLiteral("Alpha"));
    QCOMPARE(m->parent(m->parent(deepest)).row(), 0);
    // The vault has three folders and the model one column, so rows 0 to 2 in column 0 exist. One
    // past either end, and a negative row, must give an invalid index and not a stray pointer.
    QVERIFY(!m->index(0, 1, b).isValid());
    QVERIFY(!m->index(3, 0, b).isValid());
    QVERIFY(!m->index(-1, 0, b).isValid());
    QCOMPARE(m->flags(b), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(m->flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(m->data(b, Qt::ToolTipRole).toString(), QStringLiteral("b vault"));
    QVERIFY(!m->data(b, Qt::EditRole).isValid());
}

// The kinds are the strings that make() understands. The last two rows cover vaults that have no
// children to show.
void TestVaultModels::treeModelTester_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("three levels") << QStringLiteral("full");
    QTest::newRow("unloaded") << QStringLiteral("unloaded");
    QTest::newRow("index missing") << QStringLiteral("no index");
}

void TestVaultModels::treeModelTester()
{
    QFETCH(QString, kind);
    QVERIFY(make(kind, QStringLiteral("Tested")));
    // A second, full vault gives the tester more than one top-level row, so that siblings and
    // parents are checked next to a vault without children.
    QVERIFY(make(QStringLiteral("full"), QStringLiteral("Other")));
    VYRFileSystemTreeModel *m = VYRFileSystemTreeModel::instance(nullptr);
    // The tester runs its checks when constructed and again on model signals, so the reset caused
    // by setRoot() below makes it go over the whole model a second time. In this mode a failed
    // check counts as a failure of the running test.
    QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m->setRoot(nullptr);
    QVERIFY(!QTest::currentTestFailed());
}

void TestVaultModels::treeViewExpandsToDeepestFolder()
{
    QVERIFY(make(QStringLiteral("full"), QStringLiteral("Expanded")));
    VYRFileSystemTreeModel *m = VYRFileSystemTreeModel::instance(nullptr);
    QTreeView view;
    view.setModel(m);
    m->setView(&view);
    view.resize(300, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QModelIndex at = find(*m, QStringLiteral("Expanded"));
    // Each turn expands the current index and then steps down to the named child. The vault, Alpha
    // and Deep get expanded, and the loop ends on Deepest, which is looked up but not expanded.
    for (const char *name : {"Alpha", "Deep", "Deepest"}) {
        QVERIFY(at.isValid());
        view.expand(at);
        QVERIFY(view.isExpanded(at));
        at = find(*m, QString::fromLatin1(name), at);
    }
    QVERIFY(at.isValid());
    view.setCurrentIndex(at);
    view.scrollTo(at);
    // A row has a valid rectangle only when all its ancestors are expanded, so this proves the
    // view really reached the fourth level. Mapping the centre of that rectangle back must give
    // the same index.
    QVERIFY(view.visualRect(at).isValid());
    QCOMPARE(view.indexAt(view.visualRect(at).center()), at);
    // The view is a local object and the model lives on, so the model must let go of it before the
    // function returns.
    m->setView(nullptr);
}

void TestVaultModels::treeVaultIcons()
{
    VYRVault *good = make(QStringLiteral("full"), QStringLiteral("good"));
    VYRVault *noIndex = make(QStringLiteral("no index"), QStringLiteral("no index"));
    VYRVault *gone = make(QStringLiteral("unloaded"), QStringLiteral("gone"));
    QVERIFY(good && noIndex && gone);
    // This vault is both unloaded and without a folder on disk, while the "no index" one still has
    // its folder. Both must end up with the error icon.
    QVERIFY(QDir(gone->getPhysicalPath()).removeRecursively());
    VYRFileSystemTreeModel *m = VYRFileSystemTreeModel::instance(nullptr);
    const QImage vault = image(QIcon(QStringLiteral(":/res/vault.png")));
    const QImage error = image(QIcon(QStringLiteral(":/res/vault_error.png")));
    // Guards the comparisons below: if the images failed to load or looked alike, a match would
    // prove nothing.
    QVERIFY(!vault.isNull() && !error.isNull() && vault != error);
    QCOMPARE(image(find(*m, QStringLiteral("good")).data(Qt::DecorationRole)), vault);
    QCOMPARE(image(find(*m, QStringLiteral("no index")).data(Qt::DecorationRole)), error);
    QCOMPARE(image(find(*m, QStringLiteral("gone")).data(Qt::DecorationRole)), error);
    // checked on every call: the folder disappearing shows at the next paint
    QVERIFY(QFile::remove(good->getIndexFileName()));
    // Only the index file has been deleted. No reset was made in between, yet the vault that had
    // the normal icon a moment ago now has the error one.
    QCOMPARE(image(find(*m, QStringLiteral("good")).data(Qt::DecorationRole)), error);
}

void TestVaultModels::treeFolderIconFollowsCurrentIndex()
{
    QVERIFY(make(QStringLiteral("full"), QStringLiteral("Icons")));
    VYRFileSystemTreeModel *m = VYRFileSystemTreeModel::instance(nullptr);
    const QImage open = image(QIcon(QStringLiteral(":/res/openfolder.png")));
    const QImage closed = image(QIcon(QStringLiteral(":/res/closedfolder.png")));
    QVERIFY(!open.isNull() && open != closed);
    const QModelIndex alpha = findPath(*m, QStringLiteral("Icons/Alpha"));
    const QModelIndex beta = findPath(*m, QStringLiteral("Icons/beta"));

    QTreeView view;
    view.setModel(m);
    // The view has alpha as its current index, but the model has not been told about the view, so
    // the folder is still drawn closed. The open icon depends on setView(), not on setModel().
    m->setView(nullptr);
    view.setCurrentIndex(alpha);
    QCOMPARE(image(alpha.data(Qt::DecorationRole)), closed);
    m->setView(&view);
    QCOMPARE(image(alpha.data(Qt::DecorationRole)), open);
    QCOMPARE(image(beta.data(Qt::DecorationRole)), closed);
    // Moving the current index is enough to swap the two icons. The model is not reset, so alpha
    // and beta stay usable.
    view.setCurrentIndex(beta);
    QCOMPARE(image(alpha.data(Qt::DecorationRole)), closed);
    QCOMPARE(image(beta.data(Qt::DecorationRole)), open);
    // Detaches the local view before it is destroyed, since the shared model outlives it.
    m->setView(nullptr);
}

void TestVaultModels::treeNeverLoadsAnUnloadedVault()
{
    VYRVault *v = make(QStringLiteral("unloaded"), QStringLiteral("Locked"));
    QVERIFY(v);
    VYRFileSystemTreeModel *m = VYRFileSystemTreeModel::instance(nullptr);
    const QModelIndex vi = find(*m, QStringLiteral("Locked"));
    QVERIFY(vi.isValid());
    // Reading the tree must not load a vault as a side effect. An unloaded vault therefore reports
    // no rows and hands out no child index.
    QCOMPARE(m->rowCount(vi), 0);
    QVERIFY(!m->index(0, 0, vi).isValid());
    QTreeView view;
    view.setModel(m);
    // Makes the view ask for the rows of whatever it can expand, which is where an unwanted load
    // would be set off.
    view.expandAll();
    QVERIFY(!v->isLoaded());
    QCOMPARE(v->getChildren().size(), 0);
    // loaded again at the next login: the folders come back
    QCOMPARE(v->load(), 0);
    // vi was obtained before the load and the model has not been reset, so the row count has to
    // come from the vault's present state and not from a remembered zero.
    QCOMPARE(names(*m, vi), (QStringList{"Alpha", "beta", "gamma"}));
}

void TestVaultModels::treeFollowsChildListChanges()
{
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Changing"));
    QVERIFY(v);
    VYRFileSystemTreeModel *m = VYRFileSystemTreeModel::instance(nullptr);
    const QModelIndex vi = find(*m, QStringLiteral("Changing"));
    QCOMPARE(names(*m, vi), (QStringList{"Alpha", "beta", "gamma"}));
    // the main window resets after changes; rows read before must never
    // point at items that are gone, even without a reset
    v->addFolder(QStringLiteral("Aardvark"));
    // The new folder was added last but sorts first, and the index taken before the change is used
    // again without a reset.
    QCOMPARE(names(*m, vi), (QStringList{"Aardvark", "Alpha", "beta", "gamma"}));
    v->renameItem(QStringLiteral("gamma"), QStringLiteral("Zeta"));
    v->renameItem(QStringLiteral("beta"), QStringLiteral("a0"));
    // Shows that case is ignored. Compared in upper case, A0 comes before AARDVARK because digits
    // sort before letters; a case-sensitive order would put "a0" after "Zeta".
    QCOMPARE(names(*m, vi), (QStringList{"a0", "Aardvark", "Alpha", "Zeta"}));
    v->removeItem(QStringLiteral("Alpha"));
    QCOMPARE(names(*m, vi), (QStringList{"a0", "Aardvark", "Zeta"}));
    // The renamed folder must still lead back to the same vault index, although its name and the
    // rows around it have changed since vi was taken.
    const QModelIndex zeta = find(*m, QStringLiteral("Zeta"), vi);
    QCOMPARE(m->parent(zeta), vi);
    m->setRoot(nullptr);
    // A reset invalidates earlier indexes, so the vault is looked up afresh instead of using vi.
    QCOMPARE(names(*m, find(*m, QStringLiteral("Changing"))), (QStringList{"a0", "Aardvark", "Zeta"}));
}

void TestVaultModels::treeSurvivesDamagedFolderIndex()
{
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Damaged"));
    QVERIFY(v);
    auto *alpha = qobject_cast<VYRItemContainer *>(v->childByName(QStringLiteral("Alpha")));
    // The folder must not have been read yet. Its index file is damaged below, and that has an
    // effect only if the folder is loaded from disk afterwards.
    QVERIFY(alpha && !alpha->isLoaded());
    const QString idx = alpha->getIndexFilePhysicalName(false);
    QVERIFY(QFile::exists(idx));
    QFile f(idx);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Moves to eight bytes before the end, and the text written there is eight bytes long. The
    // tail is overwritten while the file keeps its size, so the damage is in the content and not
    // in the length.
    f.seek(f.size() - 8);
    f.write("garbage!");
    f.close();
    VYRFileSystemTreeModel *m = VYRFileSystemTreeModel::instance(nullptr);
    const QModelIndex ai = findPath(*m, QStringLiteral("Damaged/Alpha"));
    QVERIFY(ai.isValid());
    // The folder itself is still listed, since its name comes from the vault above it. Its own
    // content cannot be read, so it acts as an empty folder.
    QCOMPARE(m->rowCount(ai), 0);
    QVERIFY(!m->index(0, 0, ai).isValid());
    // Attached after the damage, so its first pass already covers the unreadable folder.
    QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// ------------------------------------------------------------ list model

void TestVaultModels::listModelTester_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shown");
    // An empty "shown" means the vault itself, "<root>" the list of vaults, and anything else a
    // path inside the vault.
    QTest::newRow("vault") << QStringLiteral("full") << QString();
    QTest::newRow("folder") << QStringLiteral("full") << QStringLiteral("Alpha");
    QTest::newRow("deepest folder") << QStringLiteral("full") << QStringLiteral("Alpha/Deep/Deepest");
    QTest::newRow("vault list") << QStringLiteral("full") << QStringLiteral("<root>");
    QTest::newRow("unloaded") << QStringLiteral("unloaded") << QString();
    QTest::newRow("index missing") << QStringLiteral("no index") << QString();
}

void TestVaultModels::listModelTester()
{
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    VYRVault *v = make(kind, QStringLiteral("Listed"));
    QVERIFY(v);
    VYRFileSystemModel *m = VYRFileSystemModel::instance(nullptr);
    // Attached before setRoot() so that it sees the resets made by the root change and the sorts
    // that follow.
    QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    VYRItemContainer *c = v;
    if (shown == QLatin1String("<root>"))
        c = VYRFileSystem::instance();
    else if (!shown.isEmpty())
        c = qobject_cast<VYRItemContainer *>(v->findItem(shown));
    // The cast gives null when the path is missing or names a file, so a wrong table row stops
    // here.
    QVERIFY(c);
    m->setRoot(c);
    m->sort(2, Qt::DescendingOrder);
    m->setThumbnailMode(true);
    // The last two calls also bring the shared model back to name order and normal mode for the
    // tests that follow.
    m->sort(0, Qt::AscendingOrder);
    m->setThumbnailMode(false);
}

void TestVaultModels::listColumns()
{
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Columns"));
    QVERIFY(v);
    VYRFileSystemModel *m = VYRFileSystemModel::instance(nullptr);
    QCOMPARE(m->objectName(), QStringLiteral("VYRFileSystemModel"));
    // Sets the order before the root is shown, because the model remembers the sort of whichever
    // test ran before.
    m->sort(0, Qt::AscendingOrder);
    m->setRoot(qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("Alpha"))));
    // Folders come before files when sorting by name upwards; by name alone Deep would stand last.
    QCOMPARE(names(*m), (QStringList{"Deep", "a.txt", "b.pdf"}));
    QCOMPARE(m->columnCount(), 6);
    const QStringList headers{"Name", "Type", "Date", "Date Created", "Size", ""};
    for (int s = 0; s < 6; ++s)
        QCOMPARE(m->headerData(s, Qt::Horizontal).toString(), headers.at(s));
    // Column 5 has a header that is a valid but empty string, whereas section 6 does not exist and
    // gives an invalid variant. The two look the same as text, so the type is checked.
    QVERIFY(m->headerData(5, Qt::Horizontal).type() == QVariant::String);
    QVERIFY(!m->headerData(6, Qt::Horizontal).isValid());
    QVERIFY(!m->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!m->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    VYRItem *a = v->findItem(QStringLiteral("Alpha/a.txt"));
    const QModelIndex ai = m->index(1, 0);
    QCOMPARE(ai.data().toString(), QStringLiteral("a.txt"));
    // The type column carries numbers: 1 for a file, 2 for a folder and, in listRootShowsVaults, 3
    // for a vault.
    QCOMPARE(ai.sibling(1, 1).data(), QVariant(1));
    QCOMPARE(m->index(0, 1).data(), QVariant(2));
    QCOMPARE(ai.sibling(1, 2).data().toDateTime(), a->getDateModified());
    QCOMPARE(ai.sibling(1, 3).data().toDateTime(), a->getDateCreated());
    QCOMPARE(ai.sibling(1, 4).data().toString(), QStringLiteral("5 KB"));
    // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128). The name column leaves alignment to
    // the view.
    QCOMPARE(ai.sibling(1, 4).data(Qt::TextAlignmentRole).toInt(), 130);
    QVERIFY(!ai.data(Qt::TextAlignmentRole).isValid());
    // The variants are compared, not their texts, so an invalid variant would not pass for the
    // empty string.
    QCOMPARE(ai.sibling(1, 5).data(), QVariant(QString()));
    QCOMPARE(m->index(0, 4).data(), QVariant(QString())); // a folder has no size text
    QCOMPARE(ai.data(Qt::ToolTipRole).toString(), QStringLiteral("a.txt"));
    QVERIFY(!ai.sibling(1, 1).data(Qt::ToolTipRole).isValid());
    QVERIFY(!ai.sibling(1, 1).data(Qt::DecorationRole).isValid());
    QCOMPARE(image(ai.data(Qt::DecorationRole)), image(IconProvider::fileIcon(QStringLiteral("a.txt"))));
    QCOMPARE(image(m->index(0, 0).data(Qt::DecorationRole)), image(IconProvider::folderIcon()));
    QVERIFY(!ai.parent().isValid());
    // The list is flat: an item has neither a parent index nor rows below it, and that holds for
    // folders as well.
    QCOMPARE(m->rowCount(ai), 0);
}

void TestVaultModels::listSizeText_data()
{
    QTest::addColumn<qint64>("plain");
    QTest::addColumn<qint64>("onDisk");
    QTest::addColumn<QString>("text");
    // The text is the plain size divided by 1024, rounded down, plus one: 5000 / 1024 gives 4, so
    // 5 KB. The size on disk matters only when it is zero, which gives 0 KB whatever the plain
    // size.
    QTest::newRow("5000 bytes") << qint64(5000) << qint64(5512) << QStringLiteral("5 KB");
    QTest::newRow("nothing on disk") << qint64(5000) << qint64(0) << QStringLiteral("0 KB");
    QTest::newRow("empty, with header") << qint64(0) << qint64(512) << QStringLiteral("1 KB");
    QTest::newRow("1023") << qint64(1023) << qint64(1535) << QStringLiteral("1 KB");
    // An exact multiple also gets the extra one: 1024 / 1024 is 1, shown as 2 KB, while 1023 gives
    // 0 and shows 1 KB.
    QTest::newRow("1024") << qint64(1024) << qint64(1536) << QStringLiteral("2 KB");
    // Too large for 32 bits, so a narrowed size would show up here: 5 GiB is 5242880 KB, plus one.
    QTest::newRow("5 GiB") << (qint64(5) << 30) << (qint64(5) << 30) << QStringLiteral("5242881 KB");
}

void TestVaultModels::listSizeText()
{
    QFETCH(qint64, plain);
    QFETCH(qint64, onDisk);
    QFETCH(QString, text);
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Sizes"));
    QVERIFY(v);
    VYRFolder *f = v->addFolder(QStringLiteral("sized"));
    addFile(f, QStringLiteral("x.bin"), plain, onDisk, 1);
    VYRFileSystemModel *m = VYRFileSystemModel::instance(nullptr);
    m->setRoot(f);
    QCOMPARE(m->index(0, 4).data().toString(), text);
}

void TestVaultModels::listWrapName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wrapped");
    const QString a16(16, QLatin1Char('a'));
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("short") << QStringLiteral("abc") << QStringLiteral("abc");
    // A line holds 16 characters. A name of exactly 16 stays whole, and the seventeenth character
    // starts a new line.
    QTest::newRow("16") << a16 << a16;
    QTest::newRow("17") << a16 + QLatin1Char('b') << a16 + QStringLiteral("\nb");
    QTest::newRow("20") << a16 + QStringLiteral("bcde") << a16 + QStringLiteral("\nbcde");
    // Two full lines take one break between them and none at the end. The upper-case half shows
    // that the cut falls exactly after the sixteenth character.
    QTest::newRow("32") << a16 + a16.toUpper() << a16 + QLatin1Char('\n') + a16.toUpper();
    QTest::newRow("33") << a16 + a16 + QLatin1Char('c') << a16 + QLatin1Char('\n') + a16 + QStringLiteral("\nc");
}

void TestVaultModels::listWrapName()
{
    QFETCH(QString, name);
    QFETCH(QString, wrapped);
    QCOMPARE(VYRFileSystemModel::wrapName(name), wrapped);
}

void TestVaultModels::listWrapNameAtSpaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wrapped");
    const QString a16(16, QLatin1Char('a'));
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one line") << QStringLiteral("My Files") << QStringLiteral("My Files");
    // Seven letters, a space and eight letters make 16, so the name fits and its space is not
    // turned into a break.
    QTest::newRow("16 with a space") << QStringLiteral("abcdefg ijklmnop") << QStringLiteral("abcdefg ijklmnop");
    // "a rather long" has 13 characters and adding " file" would make 18, so the break falls after
    // "long". It replaces the space, and the remaining 13 characters form the second line.
    QTest::newRow("at the last space that fits")
        << QStringLiteral("a rather long file name.txt") << QStringLiteral("a rather long\nfile name.txt");
    // A right-to-left name ("Flash Drive" in Arabic): whole words.
    QTest::newRow("Arabic") << QString::fromUtf8("محرك الأقراص المحمول")
                            << QString::fromUtf8("محرك الأقراص\nالمحمول");
    // Without a space to break at, the name is cut after 16 characters, as wrapName() does.
    QTest::newRow("no space") << a16 + QStringLiteral("bcde") << a16 + QStringLiteral("\nbcde");
    // The long word has 18 characters and starts on a line of its own after "ab". It is cut at 16,
    // and its last two letters share the next line with "z".
    QTest::newRow("a word longer than a line")
        << QStringLiteral("ab ") + a16 + QStringLiteral("xy z") << QStringLiteral("ab\n") + a16 + QStringLiteral("\nxy z");
    QTest::newRow("two spaces kept inside a line") << QStringLiteral("a  b") << QStringLiteral("a  b");
}

void TestVaultModels::listWrapNameAtSpaces()
{
    QFETCH(QString, name);
    QFETCH(QString, wrapped);
    QCOMPARE(VYRFileSystemModel::wrapNameAtSpaces(name), wrapped);
    // Whatever the table expects, no line may be longer than 16, so a wrong expectation is caught
    // as well.
    for (const QString &line : wrapped.split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 16, qPrintable(line));
}

void TestVaultModels::listThumbnailModeWrapsOnlyNames()
{
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Thumbs"));
    QVERIFY(v);
    VYRFolder *f = v->addFolder(QStringLiteral("t"));
    const QString longName = QStringLiteral("a rather long file name.txt");
    addFile(f, longName, 10, 522, 1);
    VYRFileSystemModel *m = VYRFileSystemModel::instance(nullptr);
    m->setRoot(f);
    QCOMPARE(m->index(0, 0).data().toString(), longName);
    // Changing the mode takes effect on the row already shown, without setting the root again. The
    // tooltip keeps the full name on one line, since only the displayed text is wrapped.
    m->setThumbnailMode(true);
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("a rather long\nfile name.txt"));
    QCOMPARE(m->index(0, 0).data(Qt::ToolTipRole).toString(), longName);
    // Also puts the shared model back to normal mode for later tests.
    m->setThumbnailMode(false);
    QCOMPARE(m->index(0, 0).data().toString(), longName);
}

void TestVaultModels::listVaultIcons()
{
    VYRVault *unloaded = make(QStringLiteral("unloaded"), QStringLiteral("u"));
    VYRVault *loaded = make(QStringLiteral("full"), QStringLiteral("l"));
    QVERIFY(unloaded && loaded);
    VYRFileSystemModel *m = VYRFileSystemModel::instance(nullptr);
    const QString base = QStringLiteral(":/res/vault.png");
    // The picture expected for an unloaded vault, whatever its type.
    const QImage error = image(IconProvider::iconWithLargeCount(base, QStringLiteral(":/res/error_32.png"), 0));
    // Maps a vault type to the picture expected for a loaded vault. Type 1 has an image of its
    // own, types 0, 2, 3 and 4 add a badge to the base image, and the null image for 9 stands for
    // no icon at all.
    const struct { int type; QImage icon; } types[] = {
        {0, image(IconProvider::iconWithLargeCount(base, QStringLiteral(":/res/help2.png"), 0))},
        {1, image(IconProvider::iconWithCount(QStringLiteral(":/res/crvn_vault.png"), 0))},
        {2, image(IconProvider::iconWithLargeCount(base, QStringLiteral(":/res/stick_32_brindle.png"), 0))},
        {3, image(IconProvider::iconWithLargeCount(base, QStringLiteral(":/res/harddrive_32.png"), 0))},
        {4, image(IconProvider::iconWithLargeCount(base, QStringLiteral(":/res/network_32.png"), 0))},
        {9, QImage()},
    };
    for (const auto &t : types) {
        unloaded->setVaultType(t.type);
        loaded->setVaultType(t.type);
        // Setting the root again resets the model, so both vaults are looked up anew in every
        // round.
        m->setRoot(VYRFileSystem::instance());
        const QModelIndex u = find(*m, QStringLiteral("u"));
        const QModelIndex l = find(*m, QStringLiteral("l"));
        // Being unloaded takes precedence over the type, even for type 9, where a loaded vault has
        // no icon.
        QCOMPARE(image(u.data(Qt::DecorationRole)), error);
        if (t.icon.isNull()) {
            QVERIFY(!l.data(Qt::DecorationRole).isValid());
        } else {
            QVERIFY(!t.icon.isNull());
            QCOMPARE(image(l.data(Qt::DecorationRole)), t.icon);
            // If a type's picture equalled the error picture, the check above could not tell a
            // loaded vault from an unloaded one.
            QVERIFY(t.icon != error);
        }
    }
}

void TestVaultModels::listSortByEachColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    // Six columns in both directions make twelve rows. The order travels as an int and is cast
    // back in the test.
    for (int c = 0; c < 6; ++c) {
        QTest::addRow("column %d ascending", c) << c << int(Qt::AscendingOrder);
        QTest::addRow("column %d descending", c) << c << int(Qt::DescendingOrder);
    }
}

void TestVaultModels::listSortByEachColumn()
{
    QFETCH(int, column);
    QFETCH(int, order);
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Sorted"));
    QVERIFY(v);
    VYRFolder *f = v->addFolder(QStringLiteral("mixed"));
    // The entries are mixed on purpose: folders stand between files, upper case between lower
    // case, and the sizes do not follow the names. c.txt is 3 GiB, more than a signed 32-bit
    // number holds, and d.txt takes up nothing on disk.
    addFile(f, QStringLiteral("b.txt"), 3000, 3512, 3);
    f->addFolder(QStringLiteral("Zfolder"));
    addFile(f, QStringLiteral("A.txt"), 100, 612, 1);
    addFile(f, QStringLiteral("c.txt"), 3ll << 30, (3ll << 30) + 512, 2);
    f->addFolder(QStringLiteral("afolder"));
    addFile(f, QStringLiteral("d.txt"), 50, 0, 4);
    VYRFileSystemModel *m = VYRFileSystemModel::instance(nullptr);
    m->setRoot(f);
    m->sort(column, Qt::SortOrder(order));

    // the rows are the container's children in the order the sort left them
    QStringList expected;
    for (VYRItem *i : f->getChildren())
        expected << i->getName();
    // The sort rearranges the container's own child list, so getChildren() and the rows must
    // agree. Code that walks the children afterwards sees the sorted order too.
    QCOMPARE(names(*m), expected);

    // the comparison the sort uses, as a number
    auto compare = [column](VYRItem *a, VYRItem *b) -> qint64 {
        // A negative result puts a before b in ascending order. It is 64 bits wide because the 3
        // GiB size difference would change sign in 32 bits.
        switch (column) {
        case 0:
            // Type 1 is a file, so a file compared with a folder gives 1 and goes after it. In
            // descending order this turns round and files come first.
            if (a->getType() != b->getType())
                return a->getType() == 1 ? 1 : -1;
            return a->getName().toUpper().compare(b->getName().toUpper());
        case 1: return a->getType() - b->getType();
        // secsTo() is positive when b is later than a, so ascending order puts the newest first.
        // With a at 10:00 and b at 10:05 the result is 300, which means b belongs before a.
        case 2: return a->getDateModified().secsTo(b->getDateModified());
        case 3: return a->getDateCreated().secsTo(b->getDateCreated());
        // Column 4 shows a text based on the plain size but sorts by the size on disk, so d.txt
        // with 0 on disk comes before A.txt with 612.
        case 4: return a->getSizeOnDisk_imp() - b->getSizeOnDisk_imp();
        default: return a->getSize() - b->getSize();
        }
    };
    const QList<VYRItem *> rows = f->getChildren();
    // Checking neighbours is enough to prove the whole order. Equal neighbours pass in both
    // directions, because entries with the same type or size may stand either way round.
    for (int r = 1; r < rows.size(); ++r) {
        const qint64 c = compare(rows.at(r - 1), rows.at(r));
        QVERIFY2(order == Qt::AscendingOrder ? c <= 0 : c >= 0, qPrintable(expected.join(QLatin1Char(','))));
    }
    // a later setRoot of the same container keeps the sort
    addFile(f, QStringLiteral("0.txt"), 1ll << 40, 1ll << 40, 0);
    // The new file was added behind the model's back; setting the same root again makes the model
    // sort and list it.
    m->setRoot(f);
    QStringList again;
    for (VYRItem *i : f->getChildren())
        again << i->getName();
    QCOMPARE(names(*m), again);
    // Returns the shared model to name order, whichever column this data row used.
    m->sort(0, Qt::AscendingOrder);
}

void TestVaultModels::listSortSignal()
{
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Signals"));
    QVERIFY(v);
    VYRFileSystemModel *m = VYRFileSystemModel::instance(nullptr);
    QSignalSpy sorted(m, &VYRFileSystemModel::modelSorted);
    QSignalSpy reset(m, &QAbstractItemModel::modelReset);
    m->setRoot(v);
    // Showing a container resets the model once but does not announce a sort. The two sorts below
    // each add one modelSorted and one reset, hence two and three.
    QCOMPARE(sorted.count(), 0);
    QCOMPARE(reset.count(), 1);
    m->sort(1, Qt::DescendingOrder);
    m->sort(0, Qt::AscendingOrder);
    QCOMPARE(sorted.count(), 2);
    QCOMPARE(reset.count(), 3);
    // with no container shown a sort is only remembered
    m->setRoot(nullptr);
    QCOMPARE(m->rowCount(), 0);
    // No signal is sent because there are no rows to arrange, but the column and direction are
    // kept. The setRoot() below applies them, again without modelSorted.
    m->sort(3, Qt::DescendingOrder);
    QCOMPARE(sorted.count(), 2);
    m->setRoot(v);
    QCOMPARE(sorted.count(), 2);
    // descending: the earliest whole second first, invalid dates last
    bool invalidSeen = false;
    // Starts at the lowest value so that the first valid date passes.
    qint64 previous = std::numeric_limits<qint64>::min();
    for (int r = 0; r < m->rowCount(); ++r) {
        VYRItem *i = VYRFileSystemTreeModel::itemFromIndex(m->index(r, 0));
        const QDateTime d = i->getDateCreated();
        if (!d.isValid()) {
            invalidSeen = true;
            continue;
        }
        // A valid date after an invalid one would break the rule that invalid dates come last.
        QVERIFY(!invalidSeen);
        // Milliseconds are dropped because the sort compares whole seconds: 5200 ms and 5900 ms
        // both count as 5, so either may come first.
        const qint64 seconds = d.toMSecsSinceEpoch() / 1000;
        QVERIFY(seconds >= previous);
        previous = seconds;
    }
    m->sort(0, Qt::AscendingOrder);
}

namespace {
// Stands in for a loaded translation. It puts angle brackets around texts of the MainWindowClass
// context, so a header looked up in that context can be told from one that is not. For other
// contexts it returns a null string, which tells Qt to go on to the next translator or the source
// text.
class HeaderTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would report itself as empty and Qt would
    // not treat it as a working translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "MainWindowClass") == 0)
            return QStringLiteral("<%1>").arg(QLatin1String(source));
        return QString();
    }
};
} // namespace

void TestVaultModels::headersTranslatedInMainWindowContext()
{
    HeaderTranslator translator;
    QCoreApplication::installTranslator(&translator);
    VYRFileSystemModel *list = VYRFileSystemModel::instance(nullptr);
    VYRSearchModel *search = VYRSearchModel::instance(nullptr);
    QCOMPARE(list->headerData(3, Qt::Horizontal).toString(), QStringLiteral("<Date Created>"));
    QCOMPARE(search->headerData(0, Qt::Horizontal).toString(), QStringLiteral("<Name>"));
    // The unnamed column has to stay empty; sending its empty text through the translator would
    // give "<>".
    QCOMPARE(search->headerData(5, Qt::Horizontal).toString(), QString());
    // The translator is a local object, so it is taken out before it goes. The next check shows
    // that headers are translated on every call: the same model is back to the plain text.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(list->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Size"));
}

void TestVaultModels::listRootShowsVaults()
{
    QVERIFY(make(QStringLiteral("full"), QStringLiteral("Listed vault")));
    VYRFileSystemModel *m = VYRFileSystemModel::instance(nullptr);
    VYRFileSystem privateRoot;
    m->setRoot(&privateRoot); // any root stands for the program's one
    // The model swaps the root it was given for the shared instance, so it keeps no pointer to the
    // local one, which is destroyed when the test ends.
    QCOMPARE(m->getRoot(), static_cast<VYRItemContainer *>(VYRFileSystem::instance()));
    const QModelIndex vi = find(*m, QStringLiteral("Listed vault"));
    QVERIFY(vi.isValid());
    // In the type column 3 marks a vault. Like a folder, it has no size text in this model.
    QCOMPARE(vi.sibling(vi.row(), 1).data(), QVariant(3));
    QCOMPARE(vi.sibling(vi.row(), 4).data(), QVariant(QString()));
    QCOMPARE(m->headerData(5, Qt::Horizontal).toString(), QString());
}

void TestVaultModels::listUnloadedVaultShowsNoRows()
{
    VYRVault *v = make(QStringLiteral("unloaded"), QStringLiteral("Unloaded"));
    QVERIFY(v);
    VYRFileSystemModel *m = VYRFileSystemModel::instance(nullptr);
    m->setRoot(v);
    // Showing an unloaded vault gives an empty list and does not load it; loading stays a separate
    // step.
    QCOMPARE(m->rowCount(), 0);
    QVERIFY(!m->index(0, 0).isValid());
    QVERIFY(!v->isLoaded());
    QCOMPARE(v->load(), 0);
    // The vault is shown again after the load. It then has four rows: the folders Alpha, beta and
    // gamma, and the file readme.txt.
    m->setRoot(v);
    QCOMPARE(m->rowCount(), 4);
}

void TestVaultModels::itemFromIndex()
{
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Items"));
    QVERIFY(v);
    VYRFileSystemModel *list = VYRFileSystemModel::instance(nullptr);
    list->setRoot(v);
    list->sort(0, Qt::AscendingOrder);
    // Name order puts folders first, so row 0 is Alpha. The index is taken from column 3 to show
    // that any column leads to the item of its row.
    QCOMPARE(VYRFileSystemTreeModel::itemFromIndex(list->index(0, 3)), v->findItem(QStringLiteral("Alpha")));
    VYRFileSystemTreeModel *tree = VYRFileSystemTreeModel::instance(nullptr);
    // The static function belongs to the tree model but also serves indexes of the list and search
    // models, so all three must store the item in their indexes the same way.
    QCOMPARE(VYRFileSystemTreeModel::itemFromIndex(find(*tree, QStringLiteral("Items"))), static_cast<VYRItem *>(v));
    VYRSearchModel *search = VYRSearchModel::instance(nullptr);
    search->setResults({v->findItem(QStringLiteral("Alpha/Deep/c.jpg"))});
    // Column 6 of the search model has no data to show, yet its index still leads to the item.
    QCOMPARE(VYRFileSystemTreeModel::itemFromIndex(search->index(0, 6)), v->findItem(QStringLiteral("Alpha/Deep/c.jpg")));
    QVERIFY(!VYRFileSystemTreeModel::itemFromIndex(QModelIndex()));
}

// ------------------------------------------------------------ search model

void TestVaultModels::searchModelTester()
{
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Searched"));
    VYRVault *u = make(QStringLiteral("unloaded"), QStringLiteral("Unloaded"));
    VYRVault *n = make(QStringLiteral("no index"), QStringLiteral("No index"));
    QVERIFY(v && u && n);
    VYRSearchModel *m = VYRSearchModel::instance(nullptr);
    QCOMPARE(m->objectName(), QStringLiteral("VYRSearchModel"));
    QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Mixes a loaded vault, a folder, a deeply nested file and two vaults that have no children to
    // offer.
    m->setResults({v, v->findItem(QStringLiteral("Alpha")), v->findItem(QStringLiteral("Alpha/Deep/Deepest/d.mp3")), u, n});
    m->sort(0);
    // Going from five rows to none and then to one makes the tester check the reset in both
    // directions.
    m->setResults({});
    m->setResults({v->findItem(QStringLiteral("gamma/notes.txt"))});
}

void TestVaultModels::searchKeepsOrderAndShowsContainerSizes()
{
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Found"));
    VYRVault *u = make(QStringLiteral("unloaded"), QStringLiteral("Found too"));
    QVERIFY(v && u);
    // The list model chooses an icon by type and load state. This type is set to show that the
    // search model ignores both and uses the plain vault image.
    u->setVaultType(4);
    VYRItem *alpha = v->findItem(QStringLiteral("Alpha"));
    VYRItem *pdf = v->findItem(QStringLiteral("Alpha/b.pdf"));
    VYRItem *deep = v->findItem(QStringLiteral("Alpha/Deep"));
    VYRSearchModel *m = VYRSearchModel::instance(nullptr);
    m->setResults({pdf, alpha, u, deep});
    const QStringList order{"b.pdf", "Alpha", "Found too", "Deep"};
    QCOMPARE(names(*m), order);
    for (int c = 0; c < 7; ++c) {
        // Sorting must leave the results as they were passed in, for every column, though views
        // are free to call it.
        m->sort(c, Qt::DescendingOrder);
        QCOMPARE(names(*m), order);
    }
    QCOMPARE(m->columnCount(), 7);
    QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Size"));
    QCOMPARE(m->headerData(5, Qt::Horizontal).toString(), QString());
    // The model has seven columns but header texts for the first six only; the sixth is an empty
    // string and the seventh is invalid.
    QVERIFY(!m->headerData(6, Qt::Horizontal).isValid());
    QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("2 KB"));
    QCOMPARE(m->index(0, 1).data(), QVariant(1));
    // Deep holds c.jpg (3 MiB) and Deepest/d.mp3 (0 bytes, 512 on disk)
    QCOMPARE(m->index(3, 4).data().toString(), QString::number(((3ll << 20) >> 10) + 1) + QStringLiteral(" KB"));
    // Deep above works out as 3145728 / 1024 = 3072, plus one, so 3073 KB. For Alpha it is enough
    // that some size is shown.
    QVERIFY(!m->index(1, 4).data().toString().isEmpty());
    QCOMPARE(m->index(1, 4).data(Qt::TextAlignmentRole).toInt(), 130);
    // the same folder in the item list has no size text
    VYRFileSystemModel *list = VYRFileSystemModel::instance(nullptr);
    list->setRoot(v);
    // Looked up by name because the row depends on the list's sort order. It is the same folder
    // that has a size in the search results.
    QCOMPARE(find(*list, QStringLiteral("Alpha")).sibling(find(*list, QStringLiteral("Alpha")).row(), 4).data(),
             QVariant(QString()));
    // plain icons: any vault the plain vault image, folders the style's
    QCOMPARE(image(m->index(2, 0).data(Qt::DecorationRole)), image(QIcon(QStringLiteral(":/res/vault.png"))));
    // The closed folder comes from the application style here, while the list model takes its
    // folder icon from IconProvider.
    QCOMPARE(image(m->index(1, 0).data(Qt::DecorationRole)),
             image(QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon)));
    QCOMPARE(image(m->index(0, 0).data(Qt::DecorationRole)), image(IconProvider::fileIcon(QStringLiteral("b.pdf"))));
    QVERIFY(!m->index(0, 1).data(Qt::DecorationRole).isValid());
    QCOMPARE(m->index(2, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Found too"));
    QVERIFY(!m->index(2, 1).data(Qt::ToolTipRole).isValid());
    // Reading the name, icon and tooltip of an unloaded vault must not have loaded it.
    QVERIFY(!u->isLoaded());
}

void TestVaultModels::searchEmptyResultsAndColumnSix()
{
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Six"));
    QVERIFY(v);
    VYRSearchModel *m = VYRSearchModel::instance(nullptr);
    QSignalSpy reset(m, &QAbstractItemModel::modelReset);
    m->setResults({v->findItem(QStringLiteral("readme.txt"))});
    QCOMPARE(m->rowCount(), 1);
    // Column 6 gives an invalid variant, while column 5 gives a valid empty string. Views treat
    // both as blank, but the models keep them apart.
    QVERIFY(!m->index(0, 6).data().isValid());
    QCOMPARE(m->index(0, 5).data(), QVariant(QString()));
    // One result and seven columns leave row 0 and columns 0 to 6 as the valid range.
    QVERIFY(!m->index(1, 0).isValid());
    QVERIFY(!m->index(0, 7).isValid());
    QCOMPARE(m->rowCount(m->index(0, 0)), 0);
    m->setResults({});
    QCOMPARE(m->rowCount(), 0);
    // Each setResults() causes one reset, including the one that empties the list.
    QCOMPARE(reset.count(), 2);
}

void TestVaultModels::searchShowsWhatTheIndexFinds()
{
    VYRVault *v = make(QStringLiteral("full"), QStringLiteral("Indexed"));
    QVERIFY(v);
    // in the pool, as the main window runs it after a save
    QtConcurrent::run([] { VYRSearchIndex::instance()->rebuildSearchIndex(); }).waitForFinished();
    VYRSearchModel *m = VYRSearchModel::instance(nullptr);
    QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The search must come after waitForFinished(), since it reads the index that the pool thread
    // has just built.
    m->setResults(VYRSearchIndex::instance()->search(QStringLiteral("A")));
    QStringList found = names(*m);
    // Sorted here so that the test does not depend on the order in which the index returns its
    // finds.
    found.sort(Qt::CaseInsensitive);
    // Matching ignores case and works from the start of the name: beta, gamma and readme.txt all
    // contain an "a" but are not found.
    QCOMPARE(found, (QStringList{"a.txt", "Alpha"}));
    m->setResults(VYRSearchIndex::instance()->search(QStringLiteral("de")));
    QCOMPARE(m->rowCount(), 2); // Deep, Deepest
    for (int r = 0; r < m->rowCount(); ++r)
        QCOMPARE(m->index(r, 1).data(), QVariant(2));
    // The results are emptied first and the shared index after them, so neither still refers to
    // this vault's items when cleanup() drops it.
    m->setResults({});
    VYRSearchIndex::instance()->clear();
}

// Provides the application object that the views, icons and style need. The moc file is included
// below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestVaultModels)
#include "tst_vaultmodels.moc"
