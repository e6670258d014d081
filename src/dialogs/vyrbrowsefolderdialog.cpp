/*
 * Shows a container and its folders as a tree and returns the path of the row the user picks.
 * setContainer() adds the top row and addFolders() descends from it; each row carries its full
 * path under Qt::UserRole, which selectedPath() reads back. Ok stays disabled until the tree has a
 * current row.
 */
#include "vyrbrowsefolderdialog.h"
#include "ui_vyrbrowsefolderdialog.h"

#include "vyritemcontainer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

// Makes sure the images are registered even when they are linked from a static library. The macro
// has to be used outside any namespace, hence a plain function.
static void initDialogResources()
{
    Q_INIT_RESOURCE(dialogimages);
}

VYRBrowseFolderDialog::VYRBrowseFolderDialog(QWidget *parent)
    : VYRDialog(parent), ui(new Ui::VYRBrowseFolderDialog)
{
    initDialogResources();
    ui->setupUi(this);
    setButtonTexts();
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    // Only the rejected signal is connected here; the accepted one reaches on_buttonBox_accepted()
    // through its name.
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

VYRBrowseFolderDialog::~VYRBrowseFolderDialog()
{
    delete ui;
}

void VYRBrowseFolderDialog::setButtonTexts()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

void VYRBrowseFolderDialog::changeEvent(QEvent *event)
{
    VYRDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // These captions come from the main window's translation context, so they are set again
        // after the form's own texts.
        setButtonTexts();
    }
}

void VYRBrowseFolderDialog::setContainer(VYRItemContainer *c)
{
    // The container is only borrowed: the dialog does not delete it. Null leaves the tree as it
    // is.
    container = c;
    if (!container)
        return;
    auto *row = new QTreeWidgetItem(ui->folderTreeView);
    row->setText(0, container->getPath());
    row->setData(0, Qt::UserRole, container->getFullPath());
    row->setIcon(0, QIcon(":/res/vault.png"));
    addFolders(container, row);
}

void VYRBrowseFolderDialog::addFolders(VYRItemContainer *parent, QTreeWidgetItem *row)
{
    const int count = parent->getChildCount();
    for (int i = 0; i < count; ++i) {
        VYRItem *child = parent->childAt(i);
        // The cast below relies on type 2 being a VYRItemContainer; all other types and null
        // entries get no row.
        if (!child || child->getType() != 2)
            continue;
        auto *folder = static_cast<VYRItemContainer *>(child);
        auto *childRow = new QTreeWidgetItem(row);
        childRow->setText(0, folder->getName());
        childRow->setData(0, Qt::UserRole, folder->getFullPath());
        childRow->setIcon(0, QIcon(":/res/closedfolder.png"));
        addFolders(folder, childRow);
    }
}

QString VYRBrowseFolderDialog::selectedPath() const
{
    const QTreeWidgetItem *row = ui->folderTreeView->currentItem();
    return row ? row->data(0, Qt::UserRole).toString() : QString();
}

void VYRBrowseFolderDialog::on_folderTreeView_itemSelectionChanged()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(ui->folderTreeView->currentItem() != nullptr);
}

void VYRBrowseFolderDialog::on_buttonBox_accepted()
{
    QDialog::accept();
}
