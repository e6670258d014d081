// Screens of the vault models over fixture vaults: the folder tree, the
// item list in details and thumbnail views, the vault list, and search
// results.

#include "screens.h"

#include "vaultmodelfixture.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrsearchmodel.h"

#include <QHeaderView>
#include <QListView>
#include <QTreeView>

namespace {

using namespace VaultModelFixture;

// Creates a set of vaults once and shows them through the process-wide tree, list and search
// models. Each callback first calls fixture(), then sets the shared model's mode, root or results,
// and finally attaches it to a new view. Since the models outlive the views, a callback has to set
// the state it depends on and undo what would disturb later screens.
struct Fixture
{
    VYRVault *documents = nullptr;
};

// Made once, in the process-wide root that the models show.
const Fixture &fixture()
{
    static Fixture f;
    // Later calls stop here. If the first vault could not be made, documents is still null and the
    // next call tries again.
    if (f.documents)
        return f;
    const QString base = Screens::scratchFolder() + QStringLiteral("/vaultmodels");
    f.documents = threeLevelVault(base + QStringLiteral("/documents"), QStringLiteral("Documents"));
    // Gives up before the other vaults are made, so callbacks have to check documents before they
    // use it.
    if (!f.documents)
        return f;
    f.documents->setVaultType(3);
    VYRItemContainer *alpha = qobject_cast<VYRItemContainer *>(f.documents->findItem(QStringLiteral("Alpha")));
    if (alpha) {
        // The second size is again the first plus 512 in each call, as in 48213 and 48725.
        addFile(alpha, QStringLiteral("Quarterly report for the board 2024.docx"), 48213, 48725, 7);
        addFile(alpha, QStringLiteral("holiday photo.jpg"), 2457600, 2458112, 8);
        addFile(alpha, QStringLiteral("budget.xlsx"), 18432, 18944, 9);
    }
    // This vault and the next get types other than the 3 above, so the vault list shows differing
    // kinds side by side.
    if (VYRVault *stick = threeLevelVault(base + QStringLiteral("/stick"), QStringLiteral("USB stick")))
        stick->setVaultType(2);
    if (VYRVault *net = threeLevelVault(base + QStringLiteral("/network"), QStringLiteral("Network share")))
        net->setVaultType(4);
    unloadedVault(base + QStringLiteral("/old"), QStringLiteral("Old vault"));
    vaultWithoutIndex(base + QStringLiteral("/missing"), QStringLiteral("Missing index"));
    return f;
}

QTreeView *detailsView(QAbstractItemModel *model)
{
    auto *view = new QTreeView;
    view->setRootIsDecorated(false);
    view->setModel(model);
    // Comes after setModel, since the header has no sections to size before that.
    view->header()->resizeSection(0, 230);
    view->header()->resizeSection(1, 50);
    view->header()->resizeSection(2, 130);
    view->header()->resizeSection(3, 130);
    view->resize(680, 260);
    return view;
}

Screens::Registrar treeScreen("vault-model-tree", [] {
    const Fixture &f = fixture();
    auto *view = new QTreeView;
    VYRFileSystemTreeModel *model = VYRFileSystemTreeModel::instance(nullptr);
    view->setHeaderHidden(true);
    view->setModel(model);
    model->setView(view);
    // The model is shared and outlives this view, so its pointer to the view is cleared when the
    // view goes. Otherwise it would be left pointing at a deleted object.
    QObject::connect(view, &QObject::destroyed, [model] { model->setView(nullptr); });
    view->resize(260, 340);
    // the path to the deepest folder, the one above it current
    QModelIndex at;
    // Looks for the top-level row of the documents vault. Its position is not assumed, because the
    // root can hold other vaults too.
    for (int r = 0; r < model->rowCount(); ++r) {
        if (VYRFileSystemTreeModel::itemFromIndex(model->index(r, 0)) == f.documents)
            at = model->index(r, 0);
    }
    QModelIndex current;
    // Follows the first child at each level and expands it, with current one step behind at. When
    // a folder has no child, at turns invalid and current is the deepest one. For a chain vault,
    // A, B the loop ends with current on B, and A becomes the current index below.
    while (at.isValid()) {
        view->expand(at);
        current = at;
        at = model->index(0, 0, at);
    }
    if (current.isValid())
        view->setCurrentIndex(current.parent());
    return view;
});

Screens::Registrar listScreen("vault-model-list-details", [] {
    const Fixture &f = fixture();
    VYRFileSystemModel *model = VYRFileSystemModel::instance(nullptr);
    // Thumbnail mode belongs to the shared model, so it is set explicitly and not taken from
    // whichever screen ran before.
    model->setThumbnailMode(false);
    if (f.documents)
        model->setRoot(qobject_cast<VYRItemContainer *>(f.documents->findItem(QStringLiteral("Alpha"))));
    model->sort(0, Qt::AscendingOrder);
    return detailsView(model);
});

Screens::Registrar vaultListScreen("vault-model-list-vaults", [] {
    // Called for its effect alone: the vaults must exist before the root is listed.
    fixture();
    VYRFileSystemModel *model = VYRFileSystemModel::instance(nullptr);
    model->setThumbnailMode(false);
    model->setRoot(VYRFileSystem::instance());
    model->sort(0, Qt::AscendingOrder);
    return detailsView(model);
});

Screens::Registrar thumbnailScreen("vault-model-list-thumbnails", [] {
    const Fixture &f = fixture();
    VYRFileSystemModel *model = VYRFileSystemModel::instance(nullptr);
    model->setThumbnailMode(true);
    if (f.documents)
        model->setRoot(qobject_cast<VYRItemContainer *>(f.documents->findItem(QStringLiteral("Alpha"))));
    model->sort(0, Qt::AscendingOrder);
    auto *view = new QListView;
    view->setViewMode(QListView::IconMode);
    view->setIconSize(QSize(32, 32));
    // Cells of 130 by 80 leave room for wrapped names under the 32 pixel icons, and four of them
    // take 520 of the 560 pixels of width.
    view->setGridSize(QSize(130, 80));
    view->setWordWrap(true);
    view->setModel(model);
    // Puts the shared model back into its normal mode once the view is gone, so views attached
    // later do not inherit thumbnails.
    QObject::connect(view, &QObject::destroyed, [model] { model->setThumbnailMode(false); });
    view->resize(560, 200);
    return view;
});

Screens::Registrar searchScreen("vault-model-search", [] {
    const Fixture &f = fixture();
    VYRSearchModel *model = VYRSearchModel::instance(nullptr);
    QList<VYRItem *> found;
    if (f.documents) {
        // what a search for "b" finds
        for (const char *path : {"Alpha/budget.xlsx", "Alpha/b.pdf", "beta"})
            if (VYRItem *i = f.documents->findItem(QString::fromLatin1(path)))
                found << i;
    }
    // Adds top-level vaults by a case-sensitive first letter. Of the vaults named in fixture(),
    // "Missing index" is the one that matches, so the results mix items inside a vault with a
    // vault itself.
    for (VYRItem *v : VYRFileSystem::instance()->getChildren())
        if (v->getName().startsWith(QLatin1Char('M')))
            found << v;
    model->setResults(found);
    return detailsView(model);
});

} // namespace
