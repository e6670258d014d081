#ifndef VYRFILESYSTEMTREEMODEL_H
#define VYRFILESYSTEMTREEMODEL_H

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVector>

class QAbstractItemView;
class VYRItem;
class VYRItemContainer;

// The main window's folder tree: the vaults at the top, their folders
// below at any depth, files left out; siblings ordered by name ignoring
// case. One instance in the program. GUI thread only.
class VYRFileSystemTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // Creates the model on the first call; every call points it at the
    // file-system root again and resets it.
    static VYRFileSystemTreeModel *instance(QObject *parent);

    // The argument is ignored: the tree always shows the file-system root.
    void setRoot(VYRItemContainer *container);
    // The view whose current index marks the open folder.
    void setView(QAbstractItemView *view);

    // The item behind an index of any of the vault models; null for an
    // invalid one.
    static VYRItem *itemFromIndex(const QModelIndex &index);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    explicit VYRFileSystemTreeModel(QObject *parent);

    // The folders of one container in row order, kept until its child list
    // or a listed name changes.
    struct FolderList
    {
        QList<VYRItem *> children; // the child list the rows were made from
        QVector<VYRItem *> folders;
        QStringList names;
        QHash<VYRItem *, int> rows;
        bool loadFailed = false; // not retried until the next reset
    };

    const FolderList *folderList(VYRItemContainer *container) const;
    const FolderList *rebuild(VYRItemContainer *container) const;
    VYRItem *childFolderAt(VYRItemContainer *container, int row) const;
    int rowOfFolder(VYRItem *item) const;
    VYRItemContainer *containerOf(const QModelIndex &parent) const;
    void resetTo(VYRItemContainer *root);
    QIcon resourceIcon(const QString &path) const;

    VYRItemContainer *root;
    QPointer<QAbstractItemView> view;
    mutable QHash<VYRItemContainer *, FolderList> lists;
    mutable QHash<QString, QIcon> icons;
};

#endif // VYRFILESYSTEMTREEMODEL_H
