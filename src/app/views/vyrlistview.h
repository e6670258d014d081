/*
 * Declares a list view that replaces Qt's drag start with its own and keeps the press position and
 * the move choice between events.
 */
#ifndef VYRLISTVIEW_H
#define VYRLISTVIEW_H

#include <QList>
#include <QListView>
#include <QPoint>

class MainWindow;
class VYRItem;

// The list and icon view of the shown vault container (listView). Drags and
// drops live in vyrlistview_dnd.cpp.
class VYRListView : public QListView
{
    Q_OBJECT
public:
    explicit VYRListView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    QList<VYRItem *> selectedItems();
    // Takes no arguments, so it hides Qt's startDrag(Qt::DropActions) and does not override it;
    // mouseMoveEvent calls it.
    virtual void startDrag();

    // Set by each drop taken: true when Shift was held.
    bool moveAction = false;
    // Null until set from outside; vault drags and drops need it.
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

#endif // VYRLISTVIEW_H
