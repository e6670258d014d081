/*
 * Fills a fixed-size form with a picture, the version, the release date and two links made from
 * constants. The link captions are read from the form's labels and written back wrapped in markup,
 * so setTexts() must find bare captions each time it runs. Both callers see to that by having the
 * form set its texts just before.
 */
#include "aboutdialog.h"
#include "textroom.h"
#include "ui_aboutdialog.h"

#include "iconprovider.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

static void initDialogResources()
{
    Q_INIT_RESOURCE(dialogimages);
}

const char AboutDialog::productName[] = "VYR Quillbox lite";
const char AboutDialog::version[] = "6.2.9";
const char AboutDialog::releaseDate[] = "20/03/2018";
const char AboutDialog::termsUrl[] = "https://support.orvelle.example/quillbox/terms";
const char AboutDialog::webSiteUrl[] = "https://www.orvelle.example";

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::AboutDialog)
{
    // Registers the images before the form and the pixmap below ask for them.
    initDialogResources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(300, 429);
    ui->lblImage->setPixmap(IconProvider::pixmap(":/res/brindle_about.png"));
    setTexts();
    TextRoom::growToLayout(this);
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

void AboutDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Puts the bare captions back. Without this step setTexts() would wrap the existing link
        // markup in a second link.
        ui->retranslateUi(this);
        setTexts();
    }
}

// The form holds the link captions; the code wraps them into their links.
// The link markup closes with "<a>", as it always has.
void AboutDialog::setTexts()
{
    // The suffix is added for display only: 6.2.9 is shown as 6.2.9W. The QString around version
    // is needed because two plain C strings cannot be added.
    ui->lblVersion->setText(QString("%1 %2").arg(productName, QString(version) + "W"));
    ui->lbReleaseDate->setText(QString("%1: %2").arg(tr("Date"), releaseDate));
    const QString link("<a href=\"%1\">%2<a>");
    // Both values go in with one arg() call, so a percent sign followed by a digit in the address
    // is not taken for a place marker.
    ui->lblSLA->setText(link.arg(termsUrl, ui->lblSLA->text()));
    ui->lblURL->setText(link.arg(webSiteUrl, ui->lblURL->text()));
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setText(QCoreApplication::translate("MainWindowClass", "OK"));
}
