#ifndef VYRTREEVIEW_H
#define VYRTREEVIEW_H

#include <QList>
#include <QPoint>
#include <QTreeView>

class MainWindow;
class VYRItem;

// The details and folder-tree views of both panes (dirView, treeView,
// fsTreeView). The model's class tells the PC side ("LocalFileSystemModel")
// from the vault side. Drags and drops live in vyrtreeview_dnd.cpp.
class VYRTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit VYRTreeView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // The vault items of the selected rows; none on the PC side.
    QList<VYRItem *> selectedItems();
    // Starts a drag of the selection once the press has moved far enough.
    virtual void startDrag();

    bool moveAction = false;
    MainWindow *mainWindow = nullptr;
    QPoint dragStartPosition;

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

#endif // VYRTREEVIEW_H
