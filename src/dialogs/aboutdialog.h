#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QDialog>

namespace Ui {
class AboutDialog;
}

// The About box: logo, version, release date and the links to the licence
// terms and the maker's web site.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    static const char productName[];
    static const char version[];
    static const char releaseDate[];
    static const char termsUrl[];
    static const char webSiteUrl[];

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTexts();

    Ui::AboutDialog *ui;
};

#endif // ABOUTDIALOG_H
