/*
 * Presents the children of one container as a flat six-column table for item views. The model
 * keeps just the container pointer, the wanted order and the thumbnail flag; rows are read live
 * from the container, and each index carries its item's address, from which data works without a
 * second lookup. A new container or order is therefore applied inside a model reset, so that views
 * drop indexes with old addresses. Exceptions while sorting, counting or indexing are logged, and
 * a failed count or index answers as if empty.
 */
#include "vyrfilesystemmodel.h"

#include "iconprovider.h"
#include "modelresources.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>

VYRFileSystemModel::VYRFileSystemModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("VYRFileSystemModel"));
    initModelResources();
}

VYRFileSystemModel *VYRFileSystemModel::instance(QObject *parent)
{
    // Guarded: the parent may delete the model before the program ends.
    static QPointer<VYRFileSystemModel> model;
    // Once the parent has deleted the model, the guard reads null and the next call builds another
    // one under the parent given then.
    if (!model) {
        model = new VYRFileSystemModel(parent);
        model->beginResetModel();
        model->root = VYRFileSystem::instance();
        model->sortShown();
        model->endResetModel();
    }
    return model;
}

void VYRFileSystemModel::sortShown()
{
    if (!root)
        return;
    try {
        // A std::exception stops in this method, so the callers still reach endResetModel and the
        // views are not left in the middle of a reset.
        root->sortChildren(sortColumn, sortOrder == Qt::AscendingOrder ? 0 : 1);
    } catch (const std::exception &e) {
        VYR_ERROR << "sorting" << root->getName() << "failed:" << e.what();
    }
}

void VYRFileSystemModel::setRoot(VYRItemContainer *container)
{
    // Any container of the FileSystem type is exchanged for the single instance. Null passes
    // through and gives an empty table.
    if (container && container->getType() == VYRItemType::FileSystem)
        container = VYRFileSystem::instance();
    beginResetModel();
    root = container;
    sortShown();
    endResetModel();
}

void VYRFileSystemModel::setThumbnailMode(bool on)
{
    thumbnailMode = on;
}

void VYRFileSystemModel::sort(int column, Qt::SortOrder order)
{
    // Stored before the null check, so that an order chosen while nothing is shown applies at the
    // next setRoot.
    sortColumn = column;
    sortOrder = order;
    if (!root)
        return;
    beginResetModel();
    sortShown();
    endResetModel();
    emit modelSorted();
}

bool VYRFileSystemModel::showsChildren() const
{
    // The load state matters for vaults alone; other containers are asked for their children
    // whatever isLoaded says.
    return root && (root->getType() != VYRItemType::Vault || root->isLoaded());
}

int VYRFileSystemModel::rowCount(const QModelIndex &parent) const
{
    // A row has no children of its own, so a valid parent counts zero; without this the table
    // would repeat itself below each row.
    if (parent.isValid() || !showsChildren())
        return 0;
    try {
        return root->getChildCount();
    } catch (const std::exception &e) {
        VYR_ERROR << "row count of" << root->getName() << "failed:" << e.what();
        return 0;
    }
}

int VYRFileSystemModel::columnCount(const QModelIndex &) const
{
    return 6;
}

QModelIndex VYRFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    try {
        // hasIndex checks against rowCount, which is zero without a container or for an unloaded
        // vault, so root needs no null check after it.
        if (!hasIndex(row, column, parent))
            return QModelIndex();
        VYRItem *child = root->childAt(row);
        return child ? createIndex(row, column, child) : QModelIndex();
    } catch (const std::exception &e) {
        VYR_ERROR << "index of row" << row << "failed:" << e.what();
        return QModelIndex();
    }
}

QString VYRFileSystemModel::wrapName(const QString &name)
{
    const int n = name.size();
    QString out;
    out.reserve(n + n / 16);
    for (int i = 0; i < n / 16; ++i) {
        out += name.midRef(16 * i, 16);
        out += QLatin1Char('\n');
    }
    // A name of 20 units gives 16, a break and the last 4. With 32 the loop leaves a break after
    // the second line, which is cut here; for an empty name there is nothing to cut.
    if (n % 16 == 0)
        out.chop(1);
    else
        out += name.rightRef(n % 16);
    return out;
}

// Fills each line with as many words as fit in 16 units: "Annual report of sales" becomes "Annual
// report of", exactly 16, and "sales". The space at a break is dropped, as the break replaces it.
QString VYRFileSystemModel::wrapNameAtSpaces(const QString &name)
{
    const int width = 16;
    QStringList lines;
    QString line;
    bool first = true;
    for (const QString &word : name.split(QLatin1Char(' '))) {
        // The flag, not an empty line, marks the first word. A leading space splits off an empty
        // first word, and the next word is then joined to it with the space kept.
        const QString joined = first ? word : line + QLatin1Char(' ') + word;
        first = false;
        if (joined.size() <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        // A word longer than a line is cut as wrapName cuts it.
        QStringList pieces = wrapName(word).split(QLatin1Char('\n'));
        // The last piece stays open so that later words can join it. A word of 20 units closes a
        // line of 16 and leaves 4 open; one of up to 16 is a single piece and simply starts the
        // new line.
        line = pieces.takeLast();
        lines << pieces;
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

QString VYRFileSystemModel::sizeText(qint64 plainSize, qint64 sizeOnDisk)
{
    if (sizeOnDisk == 0)
        return QStringLiteral("0 KB");
    // Whole kilobytes plus one: 1500 bytes give 1 + 1 = 2 KB, and 1024 bytes give 2 KB as well.
    return QString::number((plainSize >> 10) + 1) + QStringLiteral(" KB");
}

QVariant VYRFileSystemModel::columnHeader(int section, Qt::Orientation orientation, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        // The titles are looked up in the MainWindowClass translation context; tr() would search
        // under this class's own name instead.
        return QCoreApplication::translate("MainWindowClass", "Name");
    case 1:
        return QCoreApplication::translate("MainWindowClass", "Type");
    case 2:
        return QCoreApplication::translate("MainWindowClass", "Date");
    case 3:
        return QCoreApplication::translate("MainWindowClass", "Date Created");
    case 4:
        return QCoreApplication::translate("MainWindowClass", "Size");
    case 5:
        return QString();
    // Column 6 of the search results ends here and has no title.
    default:
        return QVariant();
    }
}

QVariant VYRFileSystemModel::otherCell(const VYRItem *item, int column)
{
    switch (column) {
    case 1:
        return item->getType();
    case 2:
        return item->getDateModified();
    case 3:
        return item->getDateCreated();
    case 5:
        return QString();
    // Name and size come here too; both models format those two themselves before asking.
    default:
        return QVariant();
    }
}

QVariant VYRFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return columnHeader(section, orientation, role);
}

namespace {

QIcon vaultIcon(VYRVault *vault)
{
    // Tested before the type, so an unloaded vault shows the error picture whatever its type is.
    if (!vault->isLoaded())
        return IconProvider::iconWithLargeCount(QStringLiteral(":/res/vault.png"), QStringLiteral(":/res/error_32.png"), 0);
    switch (vault->getVaultType()) {
    case 0:
        return IconProvider::iconWithLargeCount(QStringLiteral(":/res/vault.png"), QStringLiteral(":/res/help2.png"), 0);
    case 1:
        return IconProvider::iconWithCount(QStringLiteral(":/res/crvn_vault.png"), 0);
    case 2:
        return IconProvider::iconWithLargeCount(QStringLiteral(":/res/vault.png"),
                                                QStringLiteral(":/res/stick_32_brindle.png"), 0);
    case 3:
        return IconProvider::iconWithLargeCount(QStringLiteral(":/res/vault.png"), QStringLiteral(":/res/harddrive_32.png"), 0);
    case 4:
        return IconProvider::iconWithLargeCount(QStringLiteral(":/res/vault.png"), QStringLiteral(":/res/network_32.png"), 0);
    // Any other type gives a null icon, which data turns into an empty variant.
    default:
        return QIcon();
    }
}

} // namespace

QVariant VYRFileSystemModel::data(const QModelIndex &index, int role) const
{
    // The pointer is the one that index stored, so the item must still exist when a view asks; a
    // reset has to come before items go away.
    VYRItem *item = index.row() >= 0 && index.column() >= 0 && index.model()
                        ? static_cast<VYRItem *>(index.internalPointer())
                        : nullptr;
    if (!item)
        return QVariant();
    const int type = item->getType();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return thumbnailMode ? wrapNameAtSpaces(item->getName()) : item->getName();
        case 4:
            return type == VYRItemType::File ? sizeText(item->getSize_imp(), item->getSizeOnDisk_imp()) : QString();
        default:
            return otherCell(item, index.column());
        }
    case Qt::DecorationRole: {
        if (index.column() != 0)
            return QVariant();
        QIcon icon;
        switch (type) {
        case VYRItemType::Vault:
            icon = vaultIcon(static_cast<VYRVault *>(item));
            break;
        case VYRItemType::Folder:
            icon = IconProvider::folderIcon();
            break;
        case VYRItemType::File:
            icon = IconProvider::fileIcon(item->getName());
            break;
        default:
            return QVariant();
        }
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case Qt::ToolTipRole:
        if (index.column() == 0 && item->getName() != QLatin1String("FileSystem"))
            return item->getName();
        return QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == 4)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default:
        return QVariant();
    }
}
