// Screens of the options dialog, the small dialogs and the agreement dialog.

#include "screens.h"

#include "aboutdialog.h"
#include "confirmfiledeletedialog.h"
#include "eula.h"
#include "multilinebutton.h"
#include "optionsdialog.h"
#include "vyrbrowsefolderdialog.h"
#include "vyritemcontainer.h"

#include <QCheckBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Creates the options, about, delete, folder, agreement and button widgets in fixed states, one
// new widget per callback. The options screens share one builder and differ in the tab they open,
// while child() reaches controls inside a dialog by object name. The folder tree is the one thing
// kept between calls, because the dialog that shows it is handed a plain pointer.
const QString Title = QStringLiteral("VYR Quillbox lite");

template <typename T>
T *child(QWidget *w, const char *name)
{
    // Searches the whole subtree and returns null if no object has both this name and this type.
    // The callers use the result unchecked, so the names must match those set in the dialogs.
    return w->findChild<T *>(QString::fromLatin1(name));
}

OptionsDialog *options(int tab)
{
    auto *d = new OptionsDialog;
    d->setWindowTitle(Title + QStringLiteral(" - Options"));
    // Fixed values replace whatever the dialog starts with, so the pictures do not depend on its
    // defaults for these fields.
    d->setPasswordExpireDays(30);
    d->setTimeoutMinutes(10);
    d->setResetConfirmEnabled(true);
    d->setAES256Checked(true);
    d->setRetentionBackup(true);
    d->setNumberOfBackupsEnabled(true);
    d->setNumberOfBackups(5);
    child<QTabWidget>(d, "tabWidget")->setCurrentIndex(tab);
    return d;
}

// The argument is a tab position, so moving tabs in the dialog changes what these four names show.
// QTabWidget ignores an index out of range and would stay on its current tab.
Screens::Registrar optionsTimeouts("options-timeouts", [] { return options(0); });
Screens::Registrar optionsEncryption("options-encryption", [] { return options(1); });
Screens::Registrar optionsLocations("options-locations", [] { return options(2); });
Screens::Registrar optionsAdvanced("options-advanced", [] { return options(3); });

Screens::Registrar about("about", [] {
    auto *d = new AboutDialog;
    d->setWindowTitle(Title + QStringLiteral(" - About"));
    return d;
});

Screens::Registrar confirmDelete("confirm-file-delete", [] {
    auto *d = new ConfirmFileDeleteDialog;
    d->setWindowTitle(Title + QStringLiteral(" - Confirm file delete"));
    return d;
});

Screens::Registrar browseFolder("browse-folder", [] {
    // The tree outlives the dialog; vyrscreens ends right after the shots.
    static VYRFolder *vault = [] {
        auto *v = new VYRFolder(nullptr, QStringLiteral("My Vault"));
        v->setLoaded(true);
        VYRFolder *documents = v->addFolder_imp(QStringLiteral("Documents"));
        documents->addFolder_imp(QStringLiteral("Letters"));
        documents->addFolder_imp(QStringLiteral("Invoices"));
        // Puts a file between the folders, so the tree handed to the dialog holds more than
        // folders.
        v->addEmptyFile_imp();
        v->addFolder_imp(QStringLiteral("Photos"));
        return v;
    }();
    auto *d = new VYRBrowseFolderDialog;
    d->setWindowTitle(Title);
    d->setContainer(vault);
    return d;
});

Screens::Registrar agreement("eula", [] {
    auto *d = new eula;
    d->setWindowTitle(Title);
    return d;
});

Screens::Registrar agreementTicked("eula-accepted", [] {
    auto *d = new eula;
    d->setWindowTitle(Title);
    // The one difference from the "eula" screen, so the two pictures show what ticking the box
    // changes.
    child<QCheckBox>(d, "checkBox")->setChecked(true);
    return d;
});

Screens::Registrar multiLine("multiline-button", [] {
    auto *w = new QWidget;
    w->setWindowTitle(QStringLiteral("Multi-line button"));
    w->setStyleSheet(QStringLiteral("background-color: rgb(40, 48, 60);"));
    auto *layout = new QVBoxLayout(w);
    // The icon comes from the active style, so its look can differ between platforms and styles.
    const QIcon icon = w->style()->standardIcon(QStyle::SP_DriveHDIcon);
    auto *plain = new MultiLineButton(icon, QStringLiteral("My Vault"));
    auto *noted = new MultiLineButton(icon, QStringLiteral("Travel Vault"));
    // Just the second button gets a note, which puts both forms one above the other for
    // comparison.
    noted->setNote(QStringLiteral("not connected"));
    layout->addWidget(plain);
    layout->addWidget(noted);
    w->resize(220, 100);
    return w;
});

} // namespace
