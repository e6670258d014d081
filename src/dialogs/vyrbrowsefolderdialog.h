#ifndef VYRBROWSEFOLDERDIALOG_H
#define VYRBROWSEFOLDERDIALOG_H

#include "vyrdialog.h"

class QTreeWidgetItem;
class VYRItemContainer;

namespace Ui {
class VYRBrowseFolderDialog;
}

// The choice of a target folder inside a vault for the Move command: the
// container and the folders below it, files left out.
class VYRBrowseFolderDialog : public VYRDialog
{
    Q_OBJECT
public:
    explicit VYRBrowseFolderDialog(QWidget *parent = nullptr);
    ~VYRBrowseFolderDialog() override;

    void setContainer(VYRItemContainer *container);
    // The full path of the chosen row; empty when there is none.
    QString selectedPath() const;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_folderTreeView_itemSelectionChanged();
    void on_buttonBox_accepted();

private:
    void addFolders(VYRItemContainer *parent, QTreeWidgetItem *row);
    void setButtonTexts();

    Ui::VYRBrowseFolderDialog *ui;
    VYRItemContainer *container = nullptr;
};

#endif // VYRBROWSEFOLDERDIALOG_H
