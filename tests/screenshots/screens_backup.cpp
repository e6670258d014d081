// Screens of backup and restore: the folder and vault property dialogs, the
// restore-previous-version dialog and every page of the restore wizard.

#include "screens.h"

#include "backup.h"
#include "backupfixture.h"
#include "programvalues.h"
#include "restorewizard.h"
#include "restoteitemdialog.h"
#include "vaultfixture.h"
#include "vyrfolderproperty.h"
#include "vyrsync.h"
#include "vyrvaultproperty.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The registrars at the end only store lambdas during static initialisation; vaults and backups
// are made when the first factory that needs them runs, after the application is prepared. All
// factories share that one fixture, so a screen that changed it would alter the later ones. The
// helpers bring a dialog into its state by calling its slots and by finding child widgets through
// their object names, which must therefore match the dialogs' forms. Each factory returns a new
// widget that the caller deletes.
const char *const Title = "VYR Quillbox\u2122 lite";

using BackupFixture::addFile;

struct Fixture
{
    // Doubles as the mark that the fixture is built: while it is null, fixture() tries to create
    // everything.
    VYRVault *vault = nullptr;
    VYRItemContainer *folder = nullptr;
    VYRFile *file = nullptr;
};

// One vault of the process-wide root with a backup and two revisions.
const Fixture &fixture()
{
    static Fixture f;
    if (f.vault)
        return f;
    const QString base = Screens::scratchFolder() + QStringLiteral("/backup");
    // Set before the backups below, which are both written into this folder.
    backupRoot = base + QStringLiteral("/Backup");
    f.vault = VaultFixture::createVault(VYRFileSystem::instance(), base + QStringLiteral("/Personal"),
                                        QStringLiteral("Personal"), VaultFixture::testKey(), 2, 3, passwordKey);
    if (!f.vault)
        return f;
    VYRFileSystem::instance()->addVaultItem(f.vault);
    f.folder = f.vault->addFolder(QStringLiteral("Tax returns"));
    f.file = addFile(f.vault, f.folder, QStringLiteral("return 2023.pdf"), QByteArray(48000, 'r'));
    addFile(f.vault, f.folder, QStringLiteral("receipts.xlsx"), QByteArray(12000, 'x'));
    addFile(f.vault, f.vault, QStringLiteral("passport scan.jpg"), QByteArray(350000, 'p'));
    f.vault->save();
    const QString data = f.file->getFullPhysicalFileName();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (int i = 1; i <= 2; ++i) {
        // A revision is a copy of the data file named with "n" and its time in milliseconds as 16
        // hexadecimal digits, padded with zeros; here one and two days ago. If now is
        // 1700000000000, the first suffix is n0000018bcabf0c00.
        QFile::copy(data, data + QStringLiteral("n%1").arg(now - i * 86400000LL, 16, 16, QLatin1Char('0')));
    }
    VYRSync().addSyncPeer(f.vault, QStringLiteral("office-pc"), QStringLiteral("/home/anna/Documents/Tax"),
                         QStringLiteral("/Tax returns"));
    VYRSync().addSyncPeer(f.vault, QStringLiteral("laptop"), QStringLiteral("/home/anna/Personal"),
                         QStringLiteral("/"));
    Backup b(nullptr);
    b.backupVault(f.vault, backupRoot, false, 5, 0);
    // The backup of a vault no longer listed ("Old laptop").
    VYRFileSystem other;
    // Made in a file system local to this function and never added to the process-wide one, which
    // keeps it unlisted. No pointer to it goes into the fixture; the screens use only its backup.
    VYRVault *gone = VaultFixture::createVault(&other, base + QStringLiteral("/Old laptop"), QStringLiteral("Old laptop"),
                                               VaultFixture::testKey(), 2, 3, passwordKey);
    if (gone) {
        addFile(gone, gone, QStringLiteral("letters.odt"), QByteArray(9000, 'l'));
        gone->save();
        b.backupVault(gone, backupRoot, false, 5, 0);
    }
    return f;
}

QWidget *vaultProperty(int tab)
{
    auto *d = new VyrVaultProperty(nullptr);
    d->setWindowTitle(QString::fromUtf8(Title) + QStringLiteral(" - Vault Property"));
    d->setVault(fixture().vault);
    d->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    return d;
}

// Pages after the first are reached by the user's own steps, so that their widgets are filled:
// pick the vault, press Next, click the first item. The page asked for is then forced by index.
QWidget *wizardPage(int page, const QString &entry = QStringLiteral("Personal"))
{
    // Called for its effect: the vaults and backups must exist before loadVaultList() reads them.
    fixture();
    auto *w = new RestoreWizard(nullptr);
    // The caller deletes the widget after the shot, so closing it must not delete it as well.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->loadVaultList();
    auto *combo = w->findChild<QComboBox *>(QStringLiteral("cboListVault"));
    const int index = combo->findText(entry);
    // findText() gives -1 for a missing entry, and entry 0 is not accepted either. In both cases
    // the steps are skipped and the page is shown as it stands.
    if (page >= 1 && index > 0) {
        combo->setCurrentIndex(index);
        w->on_btnIntroNext_clicked();
        auto *list = w->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"));
        if (list->topLevelItemCount() > 0) {
            list->setCurrentItem(list->topLevelItem(0));
            // Setting the current item in code does not emit itemClicked, so the slot is called
            // directly.
            w->restoreItemClicked(list->topLevelItem(0), 0);
        }
        if (page == RestoreWizard::ConfirmPage)
            w->on_btnRestoreSelectedItem_clicked();
    }
    if (page == RestoreWizard::PasswordPage)
        w->findChild<QLineEdit *>(QStringLiteral("ledPassword"))->setText(QStringLiteral("password"));
    // Comes last because the slots above may have switched pages themselves.
    w->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->setCurrentIndex(page);
    return w;
}

Screens::Registrar folderProperty("backup_folderproperty", [] {
    auto *d = new VyrFolderProperty(nullptr);
    d->setWindowTitle(QString::fromUtf8(Title) + QStringLiteral(" - Folder Property"));
    d->setItem(fixture().folder);
    return d;
});
Screens::Registrar vaultInfo("backup_vaultproperty_info", [] { return vaultProperty(0); });
Screens::Registrar vaultPeers("backup_vaultproperty_sync", [] { return vaultProperty(1); });
Screens::Registrar restoreItem("backup_restoreitem", [] {
    auto *d = new RestoteItemDialog(nullptr);
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    d->setItem(fixture().vault, fixture().file);
    return d;
});
// The digit in each name is the page index passed on, and since screens are sorted by name it also
// keeps the wizard's shots in page order.
Screens::Registrar wizard0("backup_restorewizard_0_intro", [] { return wizardPage(0); });
Screens::Registrar wizard1("backup_restorewizard_1_select", [] { return wizardPage(1); });
Screens::Registrar wizard2("backup_restorewizard_2_password", [] { return wizardPage(2); });
Screens::Registrar wizard3("backup_restorewizard_3_wrongpassword", [] { return wizardPage(3); });
Screens::Registrar wizard4("backup_restorewizard_4_confirm", [] { return wizardPage(4); });
// An unlisted backup: the vault it is to replace is picked on the page.
Screens::Registrar wizard4unlisted("backup_restorewizard_4_confirm_unlisted",
                                   [] { return wizardPage(4, QStringLiteral("Other unlisted vault")); });
// This page and the two after it are shown by index once a vault and item are chosen; no restore
// is waited for.
Screens::Registrar wizard5("backup_restorewizard_5_progress", [] { return wizardPage(5); });
Screens::Registrar wizard6("backup_restorewizard_6_nobackup", [] { return wizardPage(6); });
Screens::Registrar wizard7("backup_restorewizard_7_done", [] { return wizardPage(7); });

} // namespace
