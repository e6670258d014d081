/*
 * Shows the name, path, file count and size of one vault folder. The constructor builds the form
 * with bare captions, and setItem() then adds the values behind them.
 */
#include "vyrfolderproperty.h"
#include "textroom.h"
#include "ui_vyrfolderproperty.h"

#include "backupresources.h"

#include "fileutils.h"
#include "vyritemcontainer.h"

VyrFolderProperty::VyrFolderProperty(QWidget *parent)
    : VYRDialog(parent)
    , ui(new Ui::VyrFolderProperty)
    , m_parent(parent)
{
    initBackupResources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ui->btnClose, &QPushButton::released, this, &VYRDialog::On_UserAction);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &VYRDialog::On_UserAction);
    TextRoom::growToLayout(this);
}

VyrFolderProperty::~VyrFolderProperty()
{
    delete ui;
}

// Appends to the label texts in place, so a second call would put another set of values behind the
// first.
void VyrFolderProperty::setItem(VYRItem *item)
{
    m_item = item;
    // An item that is not a container leaves every caption bare, though m_item is set by then.
    auto *folder = qobject_cast<VYRItemContainer *>(item);
    if (!folder)
        return;
    const QString name = item->getName();
    ui->lbName->setText(ui->lbName->text() + QLatin1Char(' ') + name);
    ui->lbName->setToolTip(name);
    const QString path = item->getPath();
    ui->lbFullPath->setText(ui->lbFullPath->text() + QLatin1Char(' ') + path);
    ui->lbFullPath->setToolTip(path);
    ui->lbNumItem->setText(ui->lbNumItem->text() + QLatin1Char(' ') + QString::number(folder->getFileCount()));
    ui->lbTotalSpace->setText(ui->lbTotalSpace->text() + QLatin1Char(' ') + FileUtils::sizeToText(folder->getSize()));
}

void VyrFolderProperty::on_btnClose_clicked()
{
    reject();
}
