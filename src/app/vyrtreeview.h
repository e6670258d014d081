#ifndef VYRTREEVIEW_H
#define VYRTREEVIEW_H

#include <QTreeView>

class MainWindow;

// Placeholder view until its own code lands: the form needs the class.
class VYRTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit VYRTreeView(QWidget *parent = nullptr);

    MainWindow *mainWindow = nullptr;
};

#endif // VYRTREEVIEW_H
