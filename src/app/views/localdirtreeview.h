/*
 * Declares the tree as both source and target of drags; it needs its main window to judge and
 * carry out drops.
 */
#ifndef LOCALDIRTREEVIEW_H
#define LOCALDIRTREEVIEW_H

#include <QPoint>
#include <QTreeView>

class MainWindow;

// The PC folder tree (fsDirView). Drags and drops live in
// localdirtreeview_dnd.cpp.
class LocalDirTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit LocalDirTreeView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // Drags the current folder.
    virtual void startDrag();

    // Whether Shift was held at the last drop that was taken; set before the main window gets the
    // job.
    bool moveAction = false;
    // While this is null no folder counts as a target, so drops are refused.
    MainWindow *mainWindow = nullptr;
    QPoint dragStartPosition;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

#endif // LOCALDIRTREEVIEW_H
