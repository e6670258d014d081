/*
 * Creates, adds and removes vaults. Each vault is entered twice under the VYRFileSystem root, in
 * the item tree and in the vault list, and the code keeps the two in step, also when a step fails.
 * newVault writes a fresh structure and its wrapped key, while addExistingVault reads what a
 * folder holds after askExistingVaultKey has obtained the password. Each successful command ends
 * by saving and rescanning the root and updating the view.
 */
#include "mainwindow.h"

#include "mainwindowform.h"
#include "platformfiles.h"

#include "fileutils.h"
#include "utils.h"
#include "vaultfolderchecks.h"
#include "vaultkeys.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrinputdialog.h"
#include "vyrkeychain.h"
#include "vyrlogging.h"
#include "vyrmessagebox.h"
#include "vaulttasks.h"
#include "vyrvault.h"
#include "windowpresenter.h"
#include "windowsutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

// The main window: vault commands.

namespace {
// The button text is looked up under MainWindowClass, since this free function has no translation
// context of its own.
QString okText()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}
} // namespace

// Tries the plain base name first and then appends 1, 2 and so on. If "Flash Drive" and "Flash
// Drive1" are taken, the result is "Flash Drive2". The name is not reserved, so it is free only at
// the time of the call.
QString MainWindow::uniqueVaultName()
{
    VYRFileSystem *root = VYRFileSystem::instance();
    const QString base = QCoreApplication::translate("MainWindowClass", "Flash Drive");
    QString name = base;
    for (int n = 1; root->childByName(name); ++n)
        name = base + QString::number(n);
    return name;
}

void MainWindow::on_actionNew_Vault_triggered()
{
    // A method outside 1 to 4 makes the command do nothing.
    if (encryptionMethod >= 1 && encryptionMethod <= 4)
        newVault(encryptionMethod);
}

// Collects the folders a new vault is compared with: those of the vaults in the tree, and
// vaultPath whether or not a vault in the tree uses it. Children of the root that are no vaults
// are skipped.
QStringList MainWindow::knownVaultFolders() const
{
    QStringList folders;
    VYRFileSystem *root = VYRFileSystem::instance();
    for (int i = 0; i < root->getChildCount(); ++i) {
        if (auto *v = qobject_cast<VYRVault *>(root->childAt(i)))
            folders.append(v->getPhysicalPath());
    }
    folders.append(vaultPath);
    return folders;
}

// Tells the user why a folder is refused and returns whether newVault may go on. Only a folder
// that is not empty leaves the choice to the user.
bool MainWindow::acceptNewVaultFolder(const QString &path)
{
    QStringList others = knownVaultFolders();
    int other = -1;
    switch (VaultFolderChecks::checkNewVaultFolder(path, settingsPath, others, &other)) {
    case VaultFolderChecks::NewVaultFine:
        return true;
    case VaultFolderChecks::NewVaultInSettings:
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("A vault cannot be created in the program's settings folder. Please choose another folder."),
                    {okText()});
        return false;
    case VaultFolderChecks::NewVaultInOtherVault:
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The selected folder belongs to another vault. Please choose another folder."), {okText()});
        return false;
    case VaultFolderChecks::NewVaultHoldsVault:
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The selected folder already contains a vault. Use Add Existing Vault to add it."),
                    {okText()});
        return false;
    case VaultFolderChecks::NewVaultNotEmpty:
        // No is the default button, and anything but a clear Yes refuses the folder.
        return showStandardMessage(QMessageBox::Question, windowTitle(),
                                   tr("The selected folder is not empty. Do you want to create the vault in it?"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
    // Reached only for a result without a case above, which counts as a refusal.
    return false;
}

// Checks the folder and the name before anything enters the tree, then adds the vault, saves it
// and stores its key. The time-out is stopped at the start, so each way out has to start it again.
void MainWindow::newVault(int cipherId)
{
    stopTimeOut();
    const QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = presenter()->existingDirectory(this, tr("Please select a location for the new vault:"), start);
    if (path.isEmpty()) {
        startTimeOut();
        return;
    }
    VYRFileSystem *root = VYRFileSystem::instance();
    try {
        if (!acceptNewVaultFolder(path)) {
            startTimeOut();
            return;
        }
        PlatformFiles::makeOwnerOnlyPath(path);
        // Tested after the attempt to create the path, so it covers both a failed creation and a
        // path that is a file.
        if (!QFileInfo(path).isDir()) {
            showMessage(QMessageBox::Warning, windowTitle(), tr("The folder %1 could not be created.").arg(path),
                        {okText()});
            startTimeOut();
            return;
        }
        // The last part of the path names the vault: "/home/docs/Work" gives "Work". The name must
        // be unused under the root, because childByName, deleteChild and removeVaultItem all work
        // by name.
        const QString name = QDir(path).dirName();
        if (root->childByName(name)) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("A Vault with the name you specified already exists. Specify a different vault name and "
                           "try again."),
                        {okText()});
            startTimeOut();
            return;
        }
        const VYRKey key;
        VYRVault *vault = root->addVault(name, path, cipherId, key);
        Utils::setVaultFolderIcon(path);
        connectVaultSignals(vault);
        // There is no index on disk to read yet, so the vault is marked as loaded instead of going
        // through load().
        vault->setLoaded(true);
        root->addVaultItem(vault);
        if (vault->save() > 0) {
            // Nothing of it is written: it leaves the tree and the list again.
            root->removeVaultItem(name);
            root->deleteChild(name);
            showInformation(windowTitle(), tr("Unable to write vault structure. This program cannot continue."));
            updateView(root);
            startTimeOut();
            return;
        }
        vault->saveVaultVersion();
        // encryptKey changes the bytes in place, so it works on a copy. The key file must hold the
        // same key the vault was given, wrapped with passwordKey, or the vault could not be opened
        // from it later.
        VYRKey wrapped = key;
        VYRCrypto::encryptKey(&wrapped.bytes, passwordKey);
        VYRKeyChain chain(vault->getKeyChainFileName());
        if (chain.setKey(QString(), wrapped) != 0)
            VYR_ERROR << "unable to write key file";
    } catch (const VYRException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okText()});
    }
    // Also reached after a reported exception, so the view follows whatever state the root is in.
    saveAndRescanVault(root);
    updateView(root);
    syncDirView();
    startTimeOut();
}

void MainWindow::on_actionAdd_Existing_Vault_triggered()
{
    runCommand([this] { addExistingVault(); });
}

// Runs its checks before changing anything: the files, the version data, the id, the name and the
// password. Giving up at one of these steps leaves the tree and the list as they were.
void MainWindow::addExistingVault()
{
    const QString path = presenter()->existingDirectory(this, tr("Please choose the folder of your existing vault(s):"),
                                                        QStringLiteral("/"));
    if (path.isEmpty())
        return;
    const QString indexFile = path + QStringLiteral("/index.dat");
    if (!QFileInfo::exists(indexFile) || !QFileInfo::exists(path + QStringLiteral("/version.dat"))
        || !QFileInfo::exists(path + QStringLiteral("/keychain.dat"))) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("The selected folder does not contain a vault."),
                    {okText()});
        return;
    }
    QUuid id;
    QString versionName;
    int cipherId = 0;
    // An unreadable version file and one with a null id get the same answer as a folder without a
    // vault, as the id is needed for the comparison below.
    if (VYRFileSystem::getVaultInfo(path + QStringLiteral("/version.dat"), &id, &versionName, &cipherId) != 0
        || id.isNull()) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("The selected folder does not contain a vault."),
                    {okText()});
        return;
    }
    VYRFileSystem *root = VYRFileSystem::instance();
    const QString clash =
        versionName
        + tr(" - A Vault with the name you specified already exists. Specify a different vault name and try again.");
    for (const VaultInfo *info : root->vaultList()) {
        // The id tells whether this vault is already listed, even under another name or from
        // another folder. Such a match ends the command, while a mere clash of names can be solved
        // by a new name below.
        if (info->id == id) {
            showMessage(QMessageBox::Information, windowTitle(), clash, {okText()});
            return;
        }
    }
    QString name = versionName;
    if (root->childByName(name)) {
        VYRInputDialog ask(this, windowTitle(),
                           name + tr(" - A vault with the same name already exists.\nPlease enter a new name"),
                           QInputDialog::TextInput);
        ask.setTextValue(QString());
        if (execDialog(&ask) != QDialog::Accepted)
            return;
        name = ask.textValue();
        // A name made only of spaces counts as empty. An unusable or taken name ends the command
        // instead of asking again.
        if (name.trimmed().isEmpty() || !FileUtils::isValidFileName(name)) {
            showMessage(QMessageBox::Information, windowTitle(), tr("Please enter a valid vault name."), {okText()});
            return;
        }
        if (root->childByName(name)) {
            showMessage(QMessageBox::Information, windowTitle(), clash, {okText()});
            return;
        }
    }
    // Looked up again because the folder can vanish, for instance with a removed drive, while the
    // name dialog is open.
    if (!QFileInfo::exists(indexFile))
        return;

    VYRKey key;
    if (!askExistingVaultKey(path, &key))
        return;

    VYRVault *vault = nullptr;
    try {
        vault = root->addVault(name, path, cipherId, key);
        vault->readVaultVersion();
        if (vault->load() > 0) {
            // Nothing of the half-added vault stays behind.
            root->deleteChild(name);
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("Unable to add this Vault. The error is: %1").arg(tr("the vault cannot be read.")),
                        {okText()});
            return;
        }
        // the icon files only once the folder has shown that it holds a vault
        if (!QFileInfo::exists(path + QStringLiteral("/vault.ico")))
            WindowsUtils::setFolderIcon(path);
        // Set after the version data was read and before it is saved, so that a name entered
        // because of a clash is in place when the data is written.
        vault->setName(name);
        root->addVaultItem(vault);
        vault->saveVaultVersion();
        connectVaultSignals(vault);
        if (vault->isLoaded() && vault->save() > 0) {
            showInformation(windowTitle(), tr("Unable to write vault structure. This program cannot continue."));
            return;
        }
    } catch (const VYRException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("Unable to add this Vault. The error is: %1").arg(e.message()),
                    {okText()});
    }
    saveAndRescanVault(root);
    updateView(root);
    syncDirView();
}

// Asks for the vault's password until its key opens the index; false when
// the user gives up or the key file holds no key.
bool MainWindow::askExistingVaultKey(const QString &folder, VYRKey *key)
{
    const QString indexFile = folder + QStringLiteral("/index.dat");
    while (true) {
        VYRInputDialog ask(this, windowTitle(), tr("Enter your password to unlock the vault:"), QInputDialog::TextInput);
        ask.setTextEchoMode(QLineEdit::Password);
        if (execDialog(&ask) != QDialog::Accepted)
            return false;
        // Spaces at both ends are dropped, so " abc " is tried as "abc".
        const QString password = ask.textValue().trimmed();
        if (password.isEmpty()) {
            showWarning(windowTitle(), tr("Please try again and enter a password"));
            continue;
        }
        VYRKeyChain chain(folder + QStringLiteral("/keychain.dat"));
        // The wrapped key is read anew in each round. decryptKey works in place, so after a wrong
        // password the bytes are spoiled and cannot be used for the next try.
        if (chain.getKey(QString(), *key) != 0) {
            VYR_ERROR << "unable to get key";
            return false;
        }
        VYRCrypto::decryptKey(&key->bytes, VYRKey(password));
        // The schedule belongs to the bytes as they were before decryption, so it is discarded
        // before the key is tried on the index.
        key->scheduleReady = false;
        key->schedule.reset();
        const int result = checkVaultKey(indexFile, *key);
        if (result == VYRCryptoFile::Opened)
            return true;
        if (result == VYRCryptoFile::HeaderOrKeyFailed) {
            VYRMessageBox box(QMessageBox::Warning, productTitle(),
                              tr("That is not the correct password for this vault. Do you want to try again?"),
                              QMessageBox::NoButton, this);
            QPushButton *yes =
                box.addButton(QCoreApplication::translate("MainWindowClass", " Yes "), QMessageBox::YesRole);
            QPushButton *no = box.addButton(QCoreApplication::translate("MainWindowClass", " No "), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            // Closing the box with Escape counts as No, which ends the loop and the whole command.
            box.setEscapeButton(no);
            execDialog(&box);
            if (box.clickedButton() != yes)
                return false;
        }
    }
}

void MainWindow::on_actionRemove_Vault_triggered()
{
    // No is the default, so an accidental Enter removes nothing. The time-out is started again
    // below for either answer and also after an exception.
    if (showStandardMessage(QMessageBox::Question, windowTitle(), tr("Do you really want to remove the selected vault?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes) {
        try {
            removeVault(currentItem());
        } catch (const VYRException &e) {
            showWarning(windowTitle(), e.message());
        }
    }
    startTimeOut();
}

// The order matters: stop the tasks, wait for a running save, write what is left, unload, and only
// then take the vault out of the tree and the list.
void MainWindow::removeVault(VYRItem *item)
{
    if (!item)
        return;
    auto *vault = qobject_cast<VYRVault *>(item);
    if (!vault) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("The selected item is not a vault."), {okText()});
        return;
    }
    // What the heartbeat has not written yet goes to the vault first, and no
    // background task may still use the object when it goes.
    const QString name = vault->getName();
    VaultTasks::instance()->stop(vault);
    vault->waitForSave(20000);
    // Saves only a loaded vault with changes whose folder is still there; with its drive removed
    // there is nowhere to write. A failed save is logged and the removal goes on.
    if (vault->isLoaded() && vault->isModified() && QFileInfo(vault->getPhysicalPath()).isDir()
        && vault->save() != 0)
        VYR_ERROR << "vault" << name << "could not be saved before it was removed";
    vault->unload();
    VYRFileSystem *root = VYRFileSystem::instance();
    // The vault pointer must not be used from here on. The name was copied earlier because the
    // list entry is still to be removed by it.
    root->deleteChild(name);
    root->removeVaultItem(name);
    saveAndRescanVault(root);
    updateView(root);
}
