#ifndef VYRSEARCHMODEL_H
#define VYRSEARCHMODEL_H

#include <QAbstractTableModel>
#include <QList>

class VYRItem;

// The items that the search index found, from any vault and folder, in
// the order of the search, with the columns of the vault item list. One
// instance in the program. GUI thread only.
class VYRSearchModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Creates the model on the first call (later calls ignore parent).
    static VYRSearchModel *instance(QObject *parent);

    // The rows; the items must live until the next call.
    void setResults(QList<VYRItem *> items);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The results keep the order of the search.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    explicit VYRSearchModel(QObject *parent);

    QList<VYRItem *> results;
};

#endif // VYRSEARCHMODEL_H
