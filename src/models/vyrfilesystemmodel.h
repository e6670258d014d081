#ifndef VYRFILESYSTEMMODEL_H
#define VYRFILESYSTEMMODEL_H

#include <QAbstractTableModel>
#include <QString>

class VYRItem;
class VYRItemContainer;

// The main window's list, details and thumbnail views of one container:
// a row per child, six columns. Holds no copy of the items; changes reach
// the views through the resets of setRoot and sort. One instance in the
// program. GUI thread only.
class VYRFileSystemModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Creates the model on the first call (later calls ignore parent),
    // showing the file-system root.
    static VYRFileSystemModel *instance(QObject *parent);

    // Shows a container (the file-system root for any root), sorted as the
    // last sort asked; resets the model.
    void setRoot(VYRItemContainer *container);
    VYRItemContainer *getRoot() const { return root; }
    // Names are wrapped for the thumbnail view while set; no reset.
    void setThumbnailMode(bool on);
    bool isThumbnailMode() const { return thumbnailMode; }

    // A name in lines of 16 UTF-16 units.
    static QString wrapName(const QString &name);
    // The same, broken at the spaces where there are any: no line ends
    // inside a word unless the word itself is longer than a line.
    static QString wrapNameAtSpaces(const QString &name);
    // "n KB" of a file: 0 for nothing on disk, else (plain size >> 10) + 1.
    static QString sizeText(qint64 plainSize, qint64 sizeOnDisk);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The column headers shared with the search results.
    static QVariant columnHeader(int section, Qt::Orientation orientation, int role);
    // The display text of the columns other than name and size (type,
    // dates, the empty last one), also shared with the search results.
    static QVariant otherCell(const VYRItem *item, int column);

signals:
    void modelSorted();

private:
    explicit VYRFileSystemModel(QObject *parent);
    // Sorts the shown container's children; a lock time-out is logged.
    void sortShown();
    // An unloaded vault is read only at login: a view never loads it.
    bool showsChildren() const;

    VYRItemContainer *root = nullptr;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    bool thumbnailMode = false;
};

#endif // VYRFILESYSTEMMODEL_H
