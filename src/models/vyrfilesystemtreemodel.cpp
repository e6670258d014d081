/*
 * Serves the folder tree from one cached FolderList per container, built when a view first asks
 * for that container. index and rowCount go down through folderList, which compares the cached
 * list with the container's present children and names and calls rebuild when they differ; parent
 * goes up through the item's own parent and looks up its row in the same lists. Indexes carry item
 * addresses, not list positions, and resetTo empties the cache whenever the root is set again.
 */
#include "vyrfilesystemtreemodel.h"

#include "modelresources.h"
#include "vyrassert.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QAbstractItemView>
#include <QFile>
#include <QMap>

#include <cstdlib>

VYRFileSystemTreeModel::VYRFileSystemTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , root(VYRFileSystem::instance())
{
    setObjectName(QStringLiteral("VYRFileSystemTreeModel"));
    initModelResources();
}

VYRFileSystemTreeModel *VYRFileSystemTreeModel::instance(QObject *parent)
{
    // Guarded: the parent may delete the model before the program ends.
    static QPointer<VYRFileSystemTreeModel> model;
    if (!model)
        model = new VYRFileSystemTreeModel(parent);
    // Done on later calls too, so each caller gets a tree read afresh, at the price of views
    // losing their expanded and current state.
    model->resetTo(VYRFileSystem::instance());
    return model;
}

void VYRFileSystemTreeModel::setRoot(VYRItemContainer *)
{
    resetTo(VYRFileSystem::instance());
}

void VYRFileSystemTreeModel::resetTo(VYRItemContainer *newRoot)
{
    beginResetModel();
    root = newRoot;
    // Cleared before endResetModel, because views ask for rows as soon as the reset ends and must
    // not get old lists. This also gives folders that failed to load another try. The icons stay,
    // since they depend on the resource path alone.
    lists.clear();
    endResetModel();
}

void VYRFileSystemTreeModel::setView(QAbstractItemView *v)
{
    view = v;
}

VYRItem *VYRFileSystemTreeModel::itemFromIndex(const QModelIndex &index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return nullptr;
    // Holds for indexes whose internal pointer is an item's address, as the vault models make
    // them.
    return static_cast<VYRItem *>(index.internalPointer());
}

// Fills the container's cache entry anew and returns a pointer into the cache; a reset frees the
// entry, so callers use the pointer at once and don't keep it.
const VYRFileSystemTreeModel::FolderList *VYRFileSystemTreeModel::rebuild(VYRItemContainer *container) const
{
    FolderList &list = lists[container];
    // Read first, because the next line empties the entry and its flag with it.
    const bool triedBefore = list.loadFailed;
    list = FolderList();
    // A vault is loaded at login, never by a repaint: after the lock its
    // children must stay unloaded.
    if (container->getType() == VYRItemType::Vault && !container->isLoaded())
        return &list;
    // An unloaded vault got an empty list without the failure flag, so folderList goes on
    // comparing it and rebuilds once the login has brought children.
    if (!container->isLoaded()) {
        if (triedBefore) {
            list.loadFailed = true;
            return &list;
        }
        try {
            container->ensureLoaded();
        } catch (const VYRException &e) {
            VYR_ERROR << "folder list of" << container->getName() << "not read:" << e.what();
        }
        // Success is judged by the load state, not by the absence of an exception, so a load that
        // fails quietly is marked as well. Without the mark each repaint would try the load again.
        if (!container->isLoaded()) {
            list.loadFailed = true;
            return &list;
        }
    }
    list.children = container->getChildren();
    // The map's key order becomes the row order, and lower-case keys make it ignore case: "alpha",
    // "Beta", "gamma".
    QMap<QString, VYRItem *> byName;
    for (VYRItem *child : qAsConst(list.children)) {
        if (!child || VYRFileSystem::isFile(child))
            continue;
        byName.insert(child->getName().toLower(), child);
    }
    list.folders.reserve(byName.size());
    list.names.reserve(byName.size());
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        // The row is the folder's position before it is appended, so folders, names and rows
        // agree: the first folder is at position 0 in both lists and maps to 0.
        list.rows.insert(it.value(), list.folders.size());
        list.folders.append(it.value());
        list.names.append(it.value()->getName());
    }
    return &list;
}

const VYRFileSystemTreeModel::FolderList *VYRFileSystemTreeModel::folderList(VYRItemContainer *container) const
{
    if (!container)
        return nullptr;
    auto it = lists.find(container);
    if (it == lists.end())
        return rebuild(container);
    // A failed folder stays empty until something else has loaded it or a reset clears the cache.
    if (it->loadFailed)
        return container->isLoaded() ? rebuild(container) : &*it;
    // The same list object (shared, not copied) means no child came or went.
    if (it->children != container->getChildren())
        return rebuild(container);
    // A rename changes the order: a name whose text is still shared with
    // the one listed is unchanged without comparing it.
    for (int i = 0; i < it->folders.size(); ++i) {
        // Reached only when the child lists are equal, which shows that the stored folders still
        // belong to the container before their names are read.
        const QString name = it->folders.at(i)->getName();
        if (name.constData() != it->names.at(i).constData() && name != it->names.at(i))
            return rebuild(container);
    }
    return &*it;
}

VYRItemContainer *VYRFileSystemTreeModel::containerOf(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return root;
    // An item that is no container casts to null, for which folderList gives no list and the
    // callers report no rows.
    return qobject_cast<VYRItemContainer *>(itemFromIndex(parent));
}

VYRItem *VYRFileSystemTreeModel::childFolderAt(VYRItemContainer *container, int row) const
{
    const FolderList *list = folderList(container);
    if (!list || row < 0 || row >= list->folders.size())
        return nullptr;
    return list->folders.at(row);
}

int VYRFileSystemTreeModel::rowOfFolder(VYRItem *item) const
{
    // An item without a parent is the top of the tree and has no list to be found in; it counts as
    // row 0, like a folder that its parent's list lacks.
    if (!item || !item->getParent())
        return 0;
    return folderList(item->getParent())->rows.value(item, 0);
}

QModelIndex VYRFileSystemTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    try {
        // hasIndex goes through rowCount, which may load a folder, so it belongs inside the try
        // block.
        if (column != 0 || row < 0 || !hasIndex(row, column, parent))
            return QModelIndex();
        VYRItem *node = childFolderAt(containerOf(parent), row);
        if (!node)
            return QModelIndex();
        return createIndex(row, column, node);
    } catch (const std::exception &e) {
        VYR_ERROR << "folder tree index failed:" << e.what();
        return QModelIndex();
    }
}

QModelIndex VYRFileSystemTreeModel::parent(const QModelIndex &child) const
{
    VYRItem *item = itemFromIndex(child);
    if (!item || !child.isValid())
        return QModelIndex();
    VYRItemContainer *p = item->getParent();
    // The root is never shown as a node: the vaults directly below it get an invalid parent, which
    // marks them as top-level.
    if (!p || p == root)
        return QModelIndex();
    try {
        // The parent's row is its place among its own siblings, so this consults the grandparent's
        // list.
        return createIndex(rowOfFolder(p), 0, p);
    } catch (const std::exception &e) {
        VYR_ERROR << "folder tree parent failed:" << e.what();
        return QModelIndex();
    }
}

int VYRFileSystemTreeModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children by Qt's convention. The invalid index that stands for the top has
    // column -1 and passes.
    if (!root || parent.column() > 0)
        return 0;
    try {
        const FolderList *list = folderList(containerOf(parent));
        return list ? list->folders.size() : 0;
    } catch (const std::exception &e) {
        VYR_ERROR << "folder tree row count failed:" << e.what();
        return 0;
    }
}

int VYRFileSystemTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QIcon VYRFileSystemTreeModel::resourceIcon(const QString &path) const
{
    // data runs on every repaint, so each picture's QIcon is made once and then shared.
    auto it = icons.constFind(path);
    if (it == icons.constEnd())
        it = icons.insert(path, QIcon(path));
    return *it;
}

QVariant VYRFileSystemTreeModel::data(const QModelIndex &index, int role) const
{
    VYRItem *item = itemFromIndex(index);
    if (!index.isValid() || !root || !item || VYRFileSystem::isFile(item))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return item->getName();
    case Qt::DecorationRole:
        switch (item->getType()) {
        case VYRItemType::Vault: {
            auto *vault = static_cast<VYRVault *>(item);
            try {
                // Looked up on disk at each request and not cached, so the icon follows the
                // vault's files when they vanish or return.
                const bool ok = QFile::exists(vault->getPhysicalPath()) && QFile::exists(vault->getIndexFileName());
                return resourceIcon(ok ? QStringLiteral(":/res/vault.png") : QStringLiteral(":/res/vault_error.png"));
            } catch (const std::exception &e) {
                VYR_ERROR << "vault icon of" << item->getName() << "not drawn:" << e.what();
                return QVariant();
            }
        }
        case VYRItemType::Folder: {
            // Compared by item, so the view must show a model whose indexes hold items. With no
            // view set, or after it is deleted, folders draw closed.
            const bool open = view && itemFromIndex(view->currentIndex()) == item;
            return resourceIcon(open ? QStringLiteral(":/res/openfolder.png") : QStringLiteral(":/res/closedfolder.png"));
        }
        // index makes entries for listed children and parent turns the root into an invalid index,
        // so the root should not arrive here; if it does, the program ends.
        case VYRItemType::FileSystem:
            assertFailed(__FILE__, __LINE__, "VYRFileSystemTreeModel::data", "className!=VYRFileSystemClass");
            std::exit(0);
        default:
            return QVariant();
        }
    case Qt::ToolTipRole:
        if (index.column() == 0 && item->getName() != QLatin1String("FileSystem"))
            return item->getName();
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant VYRFileSystemTreeModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}

Qt::ItemFlags VYRFileSystemTreeModel::flags(const QModelIndex &index) const
{
    // Items can be selected but not edited, dragged or dropped on; an index of another model gets
    // no flags.
    if (!index.isValid() || index.model() != this)
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
