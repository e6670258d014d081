// Screens of the main window: the login page, the first-start dialogs and
// the vault page in English, German and Arabic.

#include "screens.h"

#include "eula.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "windowfixture.h"
#include "xovuzicreatepassworddialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// The folders of the drives below; the drives themselves are never deleted.
QStringList &driveHomes()
{
    static QStringList homes;
    return homes;
}

void removeDriveHomes()
{
    for (const QString &home : qAsConst(driveHomes()))
        QDir(home).removeRecursively();
}

// A fresh drive per screen; it lives until the program ends, and its folder
// goes with the application object.
WindowFixture &drive()
{
    auto *f = new WindowFixture;
    if (driveHomes().isEmpty())
        qAddPostRoutine(removeDriveHomes);
    driveHomes() << QFileInfo(f->copiesRoot()).path();
    return *f;
}

MainWindow *vaultPage(const QString &language, Qt::LayoutDirection direction)
{
    WindowFixture &f = drive();
    f.firstStart();
    MainWindow *w = f.window();
    if (!language.isEmpty())
        w->installTranslator(QStringLiteral(":/res/hollow-key_") + language + QStringLiteral(".qm"));
    QGuiApplication::setLayoutDirection(direction);
    w->resize(900, 580);
    return f.takeWindow();
}

MainWindow *loginWindow()
{
    WindowFixture &f = drive();
    f.firstStart(WindowFixture::defaultPassword(), QStringLiteral("the usual one"));
    f.start();
    return f.takeWindow();
}

Screens::Registrar loginPage("window_login", [] {
    MainWindow *w = loginWindow();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    w->resize(900, 580);
    return static_cast<QWidget *>(w);
});

// Both pages at the window's minimum size, in the language of the run.
Screens::Registrar loginSmallest("window_login_minimum", [] {
    MainWindow *w = loginWindow();
    w->resize(w->minimumSize());
    return static_cast<QWidget *>(w);
});

Screens::Registrar vaultSmallest("window_vault_minimum", [] {
    MainWindow *w = vaultPage(QString(), QGuiApplication::layoutDirection());
    w->resize(w->minimumSize());
    return static_cast<QWidget *>(w);
});

Screens::Registrar vaultEnglish("window_vault_en", [] { return static_cast<QWidget *>(vaultPage(QString(), Qt::LeftToRight)); });
Screens::Registrar vaultGerman("window_vault_de", [] { return static_cast<QWidget *>(vaultPage("de_DE", Qt::LeftToRight)); });
Screens::Registrar vaultArabic("window_vault_ar", [] { return static_cast<QWidget *>(vaultPage("ar_AR", Qt::RightToLeft)); });

Screens::Registrar agreement("firststart_agreement", [] {
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    auto *d = new eula;
    d->setWindowTitle(MainWindow::productTitle() + MainWindow::tr(" - End User License Agreement"));
    return static_cast<QWidget *>(d);
});

Screens::Registrar createPassword("firststart_password", [] {
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    auto *d = new XOVuziCreatePasswordDialog;
    d->setWindowTitle(MainWindow::productTitle() + MainWindow::tr(" - Create Password"));
    return static_cast<QWidget *>(d);
});

} // namespace
