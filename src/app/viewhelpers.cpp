/*
 * Small helpers for the item views: telling models apart, turning a selection into items, the hint
 * in an empty vault list or folder, and the distance that starts a drag. Models are recognised by
 * the class name in their meta object, so the names passed in must match the classes exactly.
 */
#include "viewhelpers.h"

#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyritemcontainer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QPainter>

namespace ViewHelpers {

bool isModelClass(const QAbstractItemModel *model, const char *className)
{
    // A subclass with a meta object of its own does not match; a null model gives false.
    return model && qstrcmp(model->metaObject()->className(), className) == 0;
}

bool isLocalModel(const QAbstractItemModel *model)
{
    return isModelClass(model, "LocalFileSystemModel");
}

QList<VYRItem *> itemsOf(const QModelIndexList &selected)
{
    QList<VYRItem *> items;
    for (const QModelIndex &i : selected) {
        // A selected row brings an index for each selected column; taking column 0 lists its item
        // once.
        if (i.column() != 0)
            continue;
        if (VYRItem *item = VYRFileSystemTreeModel::itemFromIndex(i))
            items.append(item);
    }
    return items;
}

void paintEmptyView(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    if (!isModelClass(model, "VYRFileSystemModel") || model->rowCount() > 0)
        return;
    // Without a root, or with the file system itself as root, the view shows the list of vaults.
    VYRItemContainer *root = VYRFileSystemModel::instance(nullptr)->getRoot();
    const bool vaultList = !root || root->getType() == VYRItemType::FileSystem;
    const QString text = vaultList
        ? QCoreApplication::translate("MainWindowClass", "Add a vault here")
        : QCoreApplication::translate("MainWindowClass", "Add a file or create a folder here");
    QPainter p(view->viewport());
    p.setPen(QColor(238, 238, 238));
    QFont font(QStringLiteral("Arial"), 18);
    font.setBold(true);
    p.setFont(font);
    // The width stays the same, so the text's centre moves 100 pixels left: in a view 600 wide
    // from 300 to 200.
    const int left = view->layoutDirection() == Qt::RightToLeft ? 0 : -100;
    p.drawText(QRect(left, 0, view->width(), view->height()), Qt::AlignCenter, text);
}

bool dragDistanceReached(const QPoint &pressed, const QPoint &now)
{
    // Manhattan length adds both directions: 6 across and 5 down make 11, enough for a start
    // distance of 10.
    return (now - pressed).manhattanLength() >= QApplication::startDragDistance();
}

} // namespace ViewHelpers
