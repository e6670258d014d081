/*
 * Shows a list of found items as a flat table in the order it was given. setResults replaces the
 * list inside a reset, index puts each item's address into the index, and data reads the item from
 * there. Titles, sizes and the remaining cells come from the static helpers of VYRFileSystemModel,
 * so both tables read alike.
 */
#include "vyrsearchmodel.h"

#include "iconprovider.h"
#include "modelresources.h"
#include "vyrfilesystemmodel.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QStyle>

VYRSearchModel::VYRSearchModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("VYRSearchModel"));
    initModelResources();
}

VYRSearchModel *VYRSearchModel::instance(QObject *parent)
{
    // Guarded: the parent may delete the model before the program ends.
    static QPointer<VYRSearchModel> model;
    if (!model)
        model = new VYRSearchModel(parent);
    return model;
}

void VYRSearchModel::setResults(QList<VYRItem *> items)
{
    beginResetModel();
    // Copies pointers, not items; the reset makes views drop indexes that hold the former ones.
    results = items;
    endResetModel();
}

QModelIndex VYRSearchModel::index(int row, int column, const QModelIndex &parent) const
{
    // Columns outside the table and child rows of a row do not exist.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    // hasIndex has bounded the row by the size of results, so at() stays in range.
    return createIndex(row, column, results.at(row));
}

QModelIndex VYRSearchModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int VYRSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : results.size();
}

int VYRSearchModel::columnCount(const QModelIndex &) const
{
    // One more than the item list has; the shared helpers return an empty variant for the title
    // and text of column 6.
    return 7;
}

QVariant VYRSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return VYRFileSystemModel::columnHeader(section, orientation, role);
}

void VYRSearchModel::sort(int, Qt::SortOrder)
{
}

QVariant VYRSearchModel::data(const QModelIndex &index, int role) const
{
    VYRItem *item = index.isValid() ? static_cast<VYRItem *>(index.internalPointer()) : nullptr;
    if (!item)
        return QVariant();
    const int type = item->getType();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            // Never wrapped, whatever the thumbnail mode of the item list.
            return item->getName();
        case 4:
            if (type == VYRItemType::File)
                return VYRFileSystemModel::sizeText(item->getSize_imp(), item->getSizeOnDisk_imp());
            // Vaults and folders show a size here, unlike in the item list, where their cell is
            // empty. A failure must not leave data, which Qt's painting code calls.
            try {
                // read-locked for containers; a time-out leaves the cell empty
                const qint64 onDisk = item->getSizeOnDisk();
                return VYRFileSystemModel::sizeText(item->getSize(), onDisk);
            } catch (const std::exception &e) {
                VYR_ERROR << "size of" << item->getName() << "not read:" << e.what();
                return QVariant();
            }
        default:
            return VYRFileSystemModel::otherCell(item, index.column());
        }
    case Qt::DecorationRole:
        if (index.column() != 0)
            return QVariant();
        switch (type) {
        case VYRItemType::Vault:
            // The same picture whether or not the vault is loaded, and for each vault type.
            return QIcon(QStringLiteral(":/res/vault.png"));
        case VYRItemType::Folder:
            return QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
        case VYRItemType::File:
            return IconProvider::fileIcon(item->getName());
        default:
            return QVariant();
        }
    case Qt::ToolTipRole:
        return index.column() == 0 ? QVariant(item->getName()) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == 4 ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    default:
        return QVariant();
    }
}
