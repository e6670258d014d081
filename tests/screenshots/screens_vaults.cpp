// Screens of the window's vault, backup and options commands.

#include "screens.h"

#include "mainwindow.h"
#include "optionsdialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressDialog>
#include <QTabWidget>

namespace {

// A dialog drawn over the window as the user sees it: the window's picture
// with the dialog's centred on it.
QWidget *over(QWidget *window, QWidget *dialog)
{
    window->resize(1000, 650);
    window->show();
    dialog->show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QPixmap shot = window->grab();
    const QPixmap top = dialog->grab();
    QPainter p(&shot);
    p.fillRect(shot.rect(), QColor(0, 0, 0, 40));
    p.drawPixmap((shot.width() - top.width()) / 2, (shot.height() - top.height()) / 2, top);
    p.end();
    auto *label = new QLabel;
    label->setPixmap(shot);
    label->resize(shot.size());
    delete dialog;
    delete window;
    return label;
}

Screens::Registrar optionsOverWindow("window-options", [] {
    auto *w = new MainWindow;
    auto *d = new OptionsDialog;
    d->setWindowTitle(MainWindow::productTitle() + QStringLiteral(" - Options"));
    d->setPasswordExpireDays(30);
    d->setTimeoutMinutes(10);
    d->setAES256Checked(true);
    d->setNumberOfBackups(5);
    return over(w, d);
});

Screens::Registrar backupProgress("window-backup-progress", [] {
    auto *w = new MainWindow;
    QProgressDialog *d = MainWindow::createBackupProgress(nullptr);
    d->setValue(40);
    return over(w, d);
});

} // namespace
