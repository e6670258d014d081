#include "mainwindow.h"

#include "appvalues.h"
#include "extractionjournal.h"
#include "foldersweeper.h"
#include "keyfilerewraps.h"
#include "languagetable.h"
#include "mainwindowform.h"
#include "orphansweep.h"
#include "savefailuremarks.h"
#include "platformfiles.h"
#include "programvalues.h"
#include "utils.h"
#include "vaultkeys.h"
#include "vyrciphers.h"
#include "vir_keypad_dialog.h"
#include "vyrarchive.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrexpireddate.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrkeychain.h"
#include "vyrlogging.h"
#include "vyrsettings.h"
#include "vaulttasks.h"
#include "vyrvault.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>

// The main window: login page and vault unlock.

void MainWindow::on_btnLogin_clicked()
{
    on_ledPassword_returnPressed();
}

void MainWindow::on_ledPassword_returnPressed()
{
    QString text = ui->ledPassword->text();
    // The field is emptied at once: a second trigger of the same click finds
    // nothing to log in with. setText, unlike clear(), also drops the
    // field's undo steps, so this copy is the last one and can be wiped.
    ui->ledPassword->setText(QString());
    auto wipe = qScopeGuard([&text] { VYRCrypto::wipeText(&text); });
    // an empty field's Return (the one that closed a notice) is no attempt
    if (text.isEmpty() || m_loginRunning)
        return;
    m_loginRunning = true;
    setCursor(Qt::WaitCursor);
    if (passwordReminder && passwordReminder->isRunning())
        passwordReminder->stop();
    const int r = doUnlock(text);
    if (r == 0) {
        setViewActionsEnabled(true);
        arrangeToolsMenu();
        ui->centralStackedWidget->setCurrentIndex(1);
        if (idleTimer)
            idleTimer->setInterval(minuteOfTimeOut * idleMinuteMs);
        on_actionThumbnail_triggered();
        ui->actionDetails->setChecked(true);
        ui->actionThumbnail->setChecked(false);
        setWindowTitle(productTitle());
        VYR_INFO << "Logon succesful.";
        ui->actionLock->setVisible(true);
        VYRFileSystemTreeModel::instance(this)->setRoot(VYRFileSystem::instance());
        updateView(VYRFileSystem::instance());
        rebuildSearchIndex();
        startPasswordReminder();
        ui->qSearchLed->setFocus();
        startTimeOut();
    } else if (r == 1) {
        VYR_INFO << "Incorrect password entered";
        showMessage(QMessageBox::Warning, windowTitle(), tr("Your password is not correct. Please try again."),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        ++failedLoginCount;
        if (failedLoginCount >= 10) {
            forcedWait();
            failedLoginCount = 0;
        }
        ui->ledPassword->setFocus();
    }
    ui->ledPassword->setText(QString());
    setCursor(Qt::ArrowCursor);
    m_loginRunning = false;
}

void MainWindow::forcedWait()
{
    QProgressDialog wait(QString(), QString(), 0, 100, this, Qt::FramelessWindowHint);
    wait.setCancelButton(nullptr);
    wait.setWindowModality(Qt::WindowModal);
    wait.setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, stop:0 rgba(239, 239, 239, 255), "
        "stop:1 rgba(254, 254, 254, 255)); color:black; font: bold"));
    auto *label = new QLabel(tr("You have exceeded the maximum (10) login attempts. You must wait 1 minute before "
                                "trying to login again."));
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + 60);
    wait.setLabel(label);
    wait.setMinimumDuration(0);
    wait.adjustSize();
    wait.show();
    for (int i = 0; i < 100; ++i) {
        wait.setValue(i);
        Utils::delay(forcedWaitStepMs);
    }
    wait.setValue(100);
}

void MainWindow::on_ledPassword_textChanged(QString text)
{
    ui->btnLogin->setEnabled(!text.isEmpty());
}

void MainWindow::on_btnVirKeyBoard_clicked()
{
    Vir_KeyPad_Dialog keypad(this);
    keypad.setWindowTitle(windowTitle() + QCoreApplication::translate("MainWindowClass", " - Virtual Keyboard"));
    if (execDialog(&keypad) == QDialog::Accepted)
        ui->ledPassword->setText(keypad.text());
    if (!keypad.saveSecureLevel())
        showWarning(windowTitle(), Vir_KeyPad_Dialog::levelNotSavedText());
}

void MainWindow::on_cboLanguage_currentIndexChanged(int index)
{
    const int p = languageCodes.indexOf(currentLanguage);
    if (index == p + 1)
        return;
    if (currentLanguage != QLatin1String("en_US")) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
        installQtTranslation(QString());
        if (index == 0) {
            retranslateForm();
            currentLanguage.clear();
            setLanguage();
            return;
        }
        if (languageCodes.value(index - 1) == QLatin1String("en_US")) {
            VYR_DEBUG << "switching to default language";
            currentLanguage = QStringLiteral("en_US");
            retranslateForm();
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            return;
        }
    }
    currentLanguage = index == 0 ? QString() : languageCodes.value(index - 1);
    setLanguage();
}

void MainWindow::showPasswordHint()
{
    showInformation(productTitle(), QStringLiteral("%1: %2   ").arg(tr("Password Hint"), passwordHintText));
}

void MainWindow::connectVaultSignals(VYRVault *vault)
{
    if (!vault)
        return;
    // unique: a vault that stayed loaded over a lock keeps its connections
    connect(vault, &VYRVault::vaultChanged, this, &MainWindow::vault_changed, Qt::UniqueConnection);
    connect(vault, &VYRVault::vaultRefresh, this, &MainWindow::vault_refresh, Qt::UniqueConnection);
    connect(vault, &VYRVault::vaultDamaged, this, &MainWindow::vault_damaged, Qt::UniqueConnection);
}

void MainWindow::keepUnreadableVaultList(const QString &path)
{
    // a later write of the list would replace the only copy of its entries
    QString copy = path + QStringLiteral(".unreadable");
    for (int n = 2; QFile::exists(copy); ++n)
        copy = path + QStringLiteral(".unreadable-%1").arg(n);
    if (QFile::copy(path, copy))
        VYR_WARNING << "kept the vault list that cannot be loaded as" << copy;
    else
        VYR_ERROR << "could not keep a copy of the vault list" << path;
}

int MainWindow::doUnlock(const QString &password)
{
    setEnabled(false);
    const QString listPath = settingsPath + QStringLiteral("/filesystem.dat");
    int result = 0;
    try {
        // passwordKey changes only once the key fits the vault list
        VYRKey key(password);
        int r = checkVaultKey(listPath, key);
        if (r == VYRCryptoFile::HeaderOrKeyFailed) {
            setEnabled(true);
            return 1;
        }
        if (r != 0) {
            VYR_ERROR << "Failure reading the filesystems file during password check. Error=" << r;
            showWarning(windowTitle(), tr("Failure reading the filesystems file (err=%1)").arg(r));
            setEnabled(true);
            return 2;
        }
        passwordKey = key;
        // plain temporaries that a killed extraction left beside its targets
        ExtractionJournal::cleanUp(settingsPath, &passwordKey);
        if (m_lockedCopies)
            m_lockedCopies->stop();
        VYRFileSystem *root = VYRFileSystem::instance();
        // after a lock the list is read again: it holds the vault keys
        if (root->getChildCount() == 0 || root->getChildCount() < root->vaultList().size()
            || root->keysForgotten()) {
            r = root->loadFromFile(listPath, passwordKey);
            if (r != 0) {
                VYR_ERROR << "Failure reading the filesystems file during loading. Error=" << r;
                keepUnreadableVaultList(listPath);
                showWarning(windowTitle(), tr("Failure reading the filesystems file (err=%1)").arg(r));
                loggedIn = true;
                setEnabled(true);
                return 0;
            }
        }
        loggedIn = true;
        // what a password change cut off or out of reach left to re-wrap
        KeyFileRewraps::finishListed(passwordKey);

        VYRSettings *s = VYRSettings::instance();
        s->setFileName(settingFilePath);
        s->beginGroup(QStringLiteral("Settings"));
        if (s->value(QStringLiteral("Language")).toString() != currentLanguage) {
            VYR_DEBUG << "writing new language selection to settings file";
            s->setValue(QStringLiteral("Language"), currentLanguage);
        }
        s->endGroup();
        if (s->isDirty())
            s->write();

        VYR_DEBUG << "zero archiveCount";
        archiveCount = 0;

        const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
        const QList<VYRItem *> children = root->getChildren();
        for (VYRItem *child : children) {
            QPointer<VYRVault> vault = qobject_cast<VYRVault *>(child);
            if (!vault)
                continue;
            try {
                const int step = unlockVault(vault);
                if (step == 2) {
                    result = 2;
                    break;
                }
                if (step == 3)
                    break; // the vault structure could not be written
            } catch (const VYRException &e) {
                showException(e);
            }
            if (ticket.locked())
                break;
        }
    } catch (const VYRException &e) {
        showException(e);
        result = 2;
    }
    setEnabled(true);
    return result;
}

// One vault of the unlock: 0 done, 2 the vault list could not be written,
// 3 a new vault's structure could not be written (the others are skipped).
int MainWindow::unlockVault(VYRVault *vault)
{
    const QString path = vault->getPhysicalPath();
    const bool flash = VYRVaultType::isFlashDrive(vault->getVaultType());
    if (path.isEmpty())
        return 0; // its drive is not attached: it stays listed, unloaded
    const QFileInfo folder(path);
    if (!folder.isDir()) {
        VYR_ERROR << "the folder of the vault" << vault->getName() << "is missing:" << path;
        // only a stick that is present but lacks the folder has lost its vault
        if (flash && !folder.exists() && !folder.isSymLink()) {
            const int answer = showStandardMessage(
                QMessageBox::Question, windowTitle(),
                tr("The vault on your Flash Drive is missing, do you want to create a new one?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes || !vault)
                return 0;
            return replaceMissingVault(vault, path);
        }
        showWarning(windowTitle(), tr("The vault %1 could not be found in %2.")
                                       .arg(vault->getName(), QDir::toNativeSeparators(path)));
        return 0;
    }

    vault->readVaultVersion();
    // a vault that kept changes its save could not write stays as it is
    if (!vault->isLoaded()) {
        VaultTasks::Options loading;
        loading.loadsVault = true;
        QFuture<int> load = VaultTasks::instance()->run(
            vault,
            [vault] {
                try {
                    return vault->load();
                } catch (const VYRException &e) {
                    VYR_ERROR << "loading the vault failed:" << e.message();
                    return 1;
                }
            },
            loading);
        while (!load.isFinished())
            Utils::delay(10);
        // none: a stop came first (a lock or an unload)
        const int loaded = load.resultCount() > 0 ? load.result() : 1;
        if (loaded != 0) {
            VYR_ERROR << "the vault could not be loaded" << vault->getName() << loaded;
            showWarning(windowTitle(), tr("The vault %1 could not be loaded.").arg(vault->getName()));
            return 0;
        }
    }
    // Only a folder that holds a vault gets its icon files: one reached
    // through a link may be any folder at all.
    Utils::setVaultFolderIcon(path);
    vault->startHeartbeat();
    VYR_INFO << "Index file read succesful";
    connectVaultSignals(vault);
    connect(vault, &VYRVault::itemSyncScan, this, &MainWindow::updateSyncIcon, Qt::UniqueConnection);
    connect(vault, &VYRVault::itemArchiveScan, this, &MainWindow::changeArchiveIcon, Qt::UniqueConnection);
    VaultTasks *tasks = VaultTasks::instance();
    tasks->run(vault, [this, vault] { vaultSync.scanVault(vault); });
    const QString root = backupRoot;
    tasks->run(vault, [vault, root] { VYRArchive::archiveVault(vault, root, true); });
    // what failed or killed adds and unwritten indexes left on the drive;
    // after a failed save they are the user's items: read before a save
    // of this session can clear the mark
    const OrphanSweep::Mode sweep = SaveFailureMarks::isMarked(vault->getId()) ? OrphanSweep::KeepUnnamed
                                                                             : OrphanSweep::RemoveUnnamed;
    tasks->run(vault, [vault, sweep](const std::atomic<bool> &stop) { OrphanSweep::run(vault, &stop, sweep); });
    return 0;
}

int MainWindow::replaceMissingVault(VYRVault *old, const QString &path)
{
    VYRFileSystem *root = VYRFileSystem::instance();
    PlatformFiles::makeOwnerOnlyPath(path);
    Utils::setVaultFolderIcon(path);
    const QString oldName = old->getName();
    root->removeChild(old);
    root->removeVaultItem(oldName);
    // after this event, as deleteLater did; kept longer while a walk runs
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [old] { VYRItemContainer::releaseDetached(old); }, Qt::QueuedConnection);
    const VYRKey key;
    VYRVault *vault = root->addVault(uniqueVaultName(), path, defaultCipherId(), key);
    connectVaultSignals(vault);
    vault->setLoaded(true);
    VYRKey wrapped = key;
    VYRCrypto::encryptKey(&wrapped.bytes, passwordKey);
    VYRKeyChain chain(vault->getKeyChainFileName());
    if (chain.setKey(QString(), wrapped) != 0)
        VYR_ERROR << "unable to write key file";
    root->addVaultItem(vault);
    if (root->saveToFile(settingsPath + QStringLiteral("/filesystem.dat"), &passwordKey) != 0) {
        VYR_ERROR << "error saving vault list";
        return 2;
    }
    if (vault->saveVaultVersion() || vault->save() > 0) {
        showInformation(windowTitle(), tr("Unable to write vault structure. This program cannot continue."));
        return 3;
    }
    return 0;
}
