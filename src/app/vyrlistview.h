#ifndef VYRLISTVIEW_H
#define VYRLISTVIEW_H

#include <QListView>

class MainWindow;

// Placeholder view until its own code lands: the form needs the class.
class VYRListView : public QListView
{
    Q_OBJECT
public:
    explicit VYRListView(QWidget *parent = nullptr);

    MainWindow *mainWindow = nullptr;
};

#endif // VYRLISTVIEW_H
