#ifndef LOCALDIRTREEVIEW_H
#define LOCALDIRTREEVIEW_H

#include <QTreeView>

class MainWindow;

// Placeholder view until its own code lands: the form needs the class.
class LocalDirTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit LocalDirTreeView(QWidget *parent = nullptr);

    MainWindow *mainWindow = nullptr;
};

#endif // LOCALDIRTREEVIEW_H
