#ifndef VYRFOLDERPROPERTY_H
#define VYRFOLDERPROPERTY_H

#include "vyrdialog.h"

class VYRItem;

namespace Ui {
class VyrFolderProperty;
}

// Name, file count, plain size and path of one folder of a vault.
class VyrFolderProperty : public VYRDialog
{
    Q_OBJECT
public:
    explicit VyrFolderProperty(QWidget *parent);
    ~VyrFolderProperty() override;

    void setItem(VYRItem *item);

public slots:
    void on_btnClose_clicked();

private:
    Ui::VyrFolderProperty *ui;
    VYRItem *m_item = nullptr;
    QWidget *m_parent;
};

#endif // VYRFOLDERPROPERTY_H
