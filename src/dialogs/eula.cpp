/*
 * Joins two text widgets of the form into one agreement text and shows by the picture on the Next
 * button whether the box is ticked; the picture is only a sign, so the click handler checks the
 * box itself.
 */
#include "eula.h"
#include "ui_eula.h"

#include "iconprovider.h"

static void initDialogResources()
{
    Q_INIT_RESOURCE(dialogimages);
}

eula::eula(QWidget *parent)
    : QDialog(parent), ui(new Ui::eula)
{
    initDialogResources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->label_6->setPixmap(IconProvider::pixmap(":/res/contract_32.png"));
    ui->label->setPixmap(IconProvider::pixmap(":/res/vault_logo_vuzi.png"));
    ui->txtEulaHollowkey->hide();
    ui->txtEulaQuillbox->show();
    ui->tbOpenSSL->hide();
    // The update notice and the licences read as the end of the agreement.
    ui->txtEulaQuillbox->append(ui->tbOpenSSL->toHtml());
}

eula::~eula()
{
    delete ui;
}

void eula::on_checkBox_stateChanged(int state)
{
    // The picture is swapped by its path inside the style sheet. The paths must match the form's
    // exactly, or the style stays as it was.
    QString style = ui->btnNext->styleSheet();
    if (state != 0)
        style.replace(":/res/grayballon.png", ":/res/greenballon2.png");
    else
        style.replace(":/res/greenballon2.png", ":/res/grayballon.png");
    ui->btnNext->setStyleSheet(style);
}

void eula::on_btnNext_clicked()
{
    if (ui->checkBox->isChecked())
        accept();
}
