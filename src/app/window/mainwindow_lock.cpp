#include "mainwindow.h"

#include "appvalues.h"
#include "endsignals.h"
#include "foldersweeper.h"
#include "mainwindowform.h"
#include "unattendedpresenter.h"
#include "vaultsaves.h"
#include "vaulttasks.h"
#include "vyrexception.h"
#include "vyrexpireddate.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrfilewatcher.h"
#include "vyrlogging.h"
#include "vyrsearchindex.h"
#include "vyrvault.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QListView>
#include <QMessageBox>
#include <QSessionManager>
#include <QStatusBar>
#include <QTimer>

// The main window: idle time-out, lock, exit, the saves behind them.

void MainWindow::startTimeOut()
{
    if (!idleTimer)
        return;
    if (idleTimer->isActive())
        idleTimer->stop();
    if (ui->centralStackedWidget->currentIndex() != 0)
        idleTimer->start();
}

void MainWindow::stopTimeOut()
{
    if (idleTimer && idleTimer->isActive())
        idleTimer->stop();
}

void MainWindow::timeout_timer()
{
    if (idleTimer && idleTimer->interval() != 0)
        on_actionLock_triggered();
}

void MainWindow::on_actionLock_triggered()
{
    // a lock on the login page has nothing to close or save
    if (ui->centralStackedWidget->currentIndex() == 0 && !loggedIn && m_lockGeneration.value() > 0) {
        ui->ledPassword->setFocus();
        return;
    }
    lock();
}

void MainWindow::lock()
{
    // saves made in the editors before the lock reach the vaults before the copies go
    if (fileWatcher && loggedIn)
        fileWatcher->takeBackSettled();
    loggedIn = false;
    vaultEntered = false;
    m_lockGeneration.advance();
    ui->qSearchLed->clear();
    emit appLocked();
    rejectChildMessageBoxes();
    ui->centralStackedWidget->setCurrentIndex(0);
    ui->statusBar->clearMessage();
    ui->qSearchLed->setEnabled(false);
    if (fileWatcher)
        fileWatcher->removeAll();
    // editor side files and anything else left in the copies' folder go too
    if (!tempPath.isEmpty()) {
        setTempPath();
        // an editor still open saves the copy again: it never stays
        if (!m_lockedCopies)
            m_lockedCopies = new FolderSweeper(this);
        m_lockedCopies->start(tempPath);
    }
    ui->actionDetails->setEnabled(false);
    ui->actionList->setEnabled(false);
    ui->actionThumbnail->setEnabled(false);
    if (passwordReminder && passwordReminder->isRunning())
        passwordReminder->stop();

    const QStringList failed = saveAndUnloadVaults(true);
    forgetKeys(failed);

    updateView(VYRFileSystem::instance());
    ui->actionLock->setVisible(false);
    ui->lblStatusIcon->hide();
    ui->lblStatusText->clear();
    ui->lblStatusText->hide();
    ui->passwordHint->setVisible(!passwordHintText.isEmpty());
    showLanguageInBox();
    ui->ledPassword->setFocus();
    VYRSearchIndex *index = VYRSearchIndex::instance();
    // ended before the next build begins: it emptied what that build added
    VaultTasks::Options emptying;
    emptying.tag = searchTruncationTag();
    emptying.touchesNoTree = true;
    VaultTasks::instance()->run(nullptr, [index] { index->truncateSearchIndex(); }, emptying);
    if (!failed.isEmpty())
        reportUnsavedVaults(failed);
}

// The keys go with the trees: the password key, every vault key of the vault
// list and of the unloaded vaults, and the window's own copies of them (the
// vault entered last, the clipboard's). A vault still loaded because its save
// failed keeps its own key and tries again until it is saved, then drops it.
void MainWindow::forgetKeys(const QStringList &unsaved)
{
    currentVaultKey = VYRKey::fromHex(QString());
    clipboardVaultKey = VYRKey::fromHex(QString());
    clipboardCipherId = 0;
    VYRFileSystem *root = VYRFileSystem::instance();
    for (VYRItem *child : root->getChildren())
        if (auto *vault = qobject_cast<VYRVault *>(child); vault && !vault->isLoaded())
            vault->forgetKey();
    root->forgetVaultKeys();
    // empty, not random: a write of the vault list while locked fails
    // instead of making the list unreadable
    passwordKey = VYRKey::fromHex(QString());
    if (!m_unsavedRetry) {
        m_unsavedRetry = new QTimer(this);
        m_unsavedRetry->setInterval(unsavedRetryMs);
        connect(m_unsavedRetry, &QTimer::timeout, this, [this] {
            if (loggedIn) {
                m_unsavedRetry->stop();
                return;
            }
            const QStringList still = saveAndUnloadVaults(true);
            forgetKeys(still);
        });
    }
    if (unsaved.isEmpty())
        m_unsavedRetry->stop();
    else if (!m_unsavedRetry->isActive())
        m_unsavedRetry->start();
}

void MainWindow::rejectChildMessageBoxes()
{
    for (QMessageBox *box : findChildren<QMessageBox *>())
        box->reject();
}

// Saves every loaded vault that holds changes and unloads it. A vault whose
// save failed keeps its tree (and its changes): its heartbeat tries again.
// Returns the names of those vaults.
QStringList MainWindow::saveAndUnloadVaults(bool disconnectSignals)
{
    // Builds walk the trees that the unload frees; a sync scan still running
    // would load a vault again. Background tasks end before anything goes
    // (each unload stops its vault's; a vault whose save fails keeps its
    // tree, and its scans end here too).
    VaultTasks::instance()->stopAll();
    return showSaveFailures(VaultSaves::saveChanged(VYRFileSystem::instance(), [this, disconnectSignals](VYRVault *vault) {
        vault->unload();
        if (disconnectSignals) {
            disconnect(vault, &VYRVault::vaultChanged, this, &MainWindow::vault_changed);
            disconnect(vault, &VYRVault::vaultRefresh, this, &MainWindow::vault_refresh);
            disconnect(vault, &VYRVault::itemSyncScan, this, &MainWindow::updateSyncIcon);
            disconnect(vault, &VYRVault::itemArchiveScan, this, &MainWindow::changeArchiveIcon);
            disconnect(vault, &VYRVault::vaultDamaged, this, &MainWindow::vault_damaged);
        }
    }));
}

QStringList MainWindow::showSaveFailures(const QList<VaultSaves::Failure> &failures)
{
    for (const VaultSaves::Failure &f : failures) {
        if (!f.error.isEmpty())
            showWarning(windowTitle(), f.error);
    }
    return VaultSaves::names(failures);
}

void MainWindow::reportUnsavedVaults(const QStringList &names)
{
    showWarning(windowTitle(),
                tr("These vaults could not be saved: %1. They stay open, and their changes are written as soon as "
                   "possible.")
                    .arg(names.join(QStringLiteral(", "))));
}

QString MainWindow::searchTruncationTag()
{
    return QStringLiteral("search index truncation");
}

void MainWindow::unloadVaultsIfLocked()
{
    if (ui->centralStackedWidget->currentIndex() != 0)
        return;
    try {
        // background tasks hold vault pointers: they end before any vault goes
        // (the unload stops them first)
        const QStringList failed = saveAndUnloadVaults(false);
        VYRFileSystem *root = VYRFileSystem::instance();
        const QList<VYRItem *> children = root->getChildren();
        if (failed.isEmpty()) {
            root->clearChildren();
        } else {
            for (VYRItem *child : children)
                if (!failed.contains(child->getName()))
                    root->deleteChildItem(child);
            reportUnsavedVaults(failed);
        }
        updateView(root);
    } catch (const VYRException &e) {
        showException(e);
    }
}

void MainWindow::saveAndRescanVault(VYRItemContainer *container)
{
    try {
        VYRFileSystem *root = VYRFileSystem::instance();
        if (container && container->getType() == VYRItemType::FileSystem) {
            // no settings folder (a window that never started): nothing to write into
            if (settingsPath.isEmpty())
                VYR_WARNING << "no settings folder: the vault list is not written";
            else if (root->saveToFile(settingsPath + QStringLiteral("/filesystem.dat"), &passwordKey) != 0)
                showWarning(windowTitle(), tr("The list of vaults could not be written."));
            // The one failure rule of the saves: a vault that failed stays
            // marked, and the others are saved and scanned all the same.
            const QStringList unsaved = showSaveFailures(VaultSaves::saveChanged(root, [this](VYRVault *v) {
                if (QFile::exists(v->getPhysicalPath()))
                    VaultTasks::instance()->run(v, [this, v] { vaultSync.scanVault(v); });
            }));
            if (!unsaved.isEmpty())
                reportUnsavedVaults(unsaved);
            resetVaultView();
            VYRFileSystemTreeModel::instance(this)->setRoot(root);
            rebuildSearchIndex();
            return;
        }
        bool iconMode = false;
        if (ui->actionThumbnail->isChecked() && ui->listView->viewMode() == QListView::IconMode) {
            ui->listView->setViewMode(QListView::ListMode);
            iconMode = true;
        }
        VYRVault *vault = nullptr;
        for (VYRItem *item = container; item; item = item->getParent())
            if ((vault = qobject_cast<VYRVault *>(item)))
                break;
        if (vault && QFile::exists(vault->getPhysicalPath())) {
            if (vault->save() != 0)
                reportUnsavedVaults({vault->getName()});
            VaultTasks::instance()->run(vault, [this, vault] { vaultSync.scanVault(vault); });
        }
        VYRFileSystemTreeModel::instance(this)->setRoot(root);
        if (iconMode)
            ui->listView->setViewMode(QListView::IconMode);
        rebuildSearchIndex();
    } catch (const VYRException &e) {
        showException(e);
    }
}

// ---- exit

void MainWindow::on_actionExit_triggered()
{
    if (close())
        QCoreApplication::exit(0);
}

void MainWindow::followEndRequests()
{
    if (m_endSignals)
        return;
    m_endSignals = new EndSignals(this);
    connect(m_endSignals, &EndSignals::endRequested, this, [this](int number) {
        endUnattended(QStringLiteral("signal %1").arg(number));
    });
    // The session manager waits a few seconds for the program, then kills it.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { endUnattended(QStringLiteral("the session ends")); }, Qt::DirectConnection);
}

void MainWindow::endUnattended(const QString &why)
{
    if (m_unattended)
        return;
    VYR_INFO << "the program ends:" << why;
    // Boxes now and later (the shutdown's own) have no one to answer them.
    m_unattended = std::make_unique<UnattendedPresenter>();
    // Long operations stop at their next look, as at a lock; the file under
    // way is cancelled by the end of its wait. What they added is saved by
    // the shutdown, as after File > Exit.
    m_lockGeneration.advance();
    // Every event loop ends, the open boxes' too; the shutdown follows once
    // the program's own loop returned. Posted as well for a loop that has not
    // begun yet (an end asked during the start).
    QCoreApplication::exit(0);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    const QStringList failed = saveChangedVaults();
    // Nobody is there to answer, or the drive they were on is gone: the
    // shutdown tries again, then logs them.
    if (!failed.isEmpty() && (m_unattended || m_endingForDrive)) {
        VYR_ERROR << "vaults not saved as the program ends:" << failed;
    } else if (!failed.isEmpty()) {
        const int answer = showStandardMessage(
            QMessageBox::Warning, windowTitle(),
            tr("These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?")
                .arg(failed.join(QStringLiteral(", "))),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        m_quitDespiteUnsaved = true;
    }
    QMainWindow::closeEvent(event);
}

// Saves every loaded vault that holds changes; the names of those that failed.
QStringList MainWindow::saveChangedVaults()
{
    return showSaveFailures(VaultSaves::saveChanged(VYRFileSystem::instance()));
}
