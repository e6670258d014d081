#ifndef LOCALFILESYSTEMMODEL_H
#define LOCALFILESYSTEMMODEL_H

#include "mountedvolumes.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QFileIconProvider;
class QFileSystemWatcher;

// The flat list of one folder of the PC (or of its drives, for an empty
// path) shown by the main window's PC browser.
class LocalFileSystemModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The watcher is made a child of parent; the model itself has none.
    explicit LocalFileSystemModel(QObject *parent = nullptr);
    ~LocalFileSystemModel() override;

    void setRootPath(QString path);
    // The folder listed; empty while the drives are listed.
    QString getRootPath() const { return rootPath; }
    QFileInfo fileInfo(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // One mounted volume of the mount table.
    using Volume = MountedVolumes::Volume;
    // The roots that the drives page lists, sorted by name.
    static QStringList driveRoots(const QList<Volume> &volumes, Qt::SortOrder order = Qt::AscendingOrder);

public slots:
    void on_directoryChanged(QString path);

private slots:
    void relistChanged();

private:
    bool isDrive(const QFileInfo &info) const;
    QString nameText(const QFileInfo &info) const;

    QString rootPath;
    QList<QFileInfo> entries;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    QFileIconProvider *iconProvider = nullptr;
    // Owned by the constructor's parent as well: it may be gone first.
    QPointer<QFileSystemWatcher> watcher;

    // Bursts of change notifications (an extraction into the shown folder)
    // are folded into one re-listing.
    QTimer changeTimer;
    QElapsedTimer firstPendingChange;
};

#endif
