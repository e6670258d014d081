/*
 * Takes the window from launch to either the login page or the first vault page. init runs the
 * steps in a fixed order: options and log, views, program folders, instance lock, settings, then
 * the page and its signals. locateProgramFolders sets the paths the later steps build on. A first
 * start creates or connects the drive's vault, writes the settings file last and is undone by
 * abortFirstStart when a step fails. The remaining code loads and saves settings, switches
 * translations and prepares the folder for decrypted copies.
 */
#include "mainwindow.h"

#include "appvalues.h"
#include "instancetempfolder.h"
#include "languagetable.h"
#include "localdirtreeview.h"
#include "localfilesystemmodel.h"
#include "mainwindowform.h"
#include "packagedownload.h"
#include "platformfiles.h"
#include "programvalues.h"
#include "savefailuremarks.h"
#include "startupoptions.h"
#include "vaultkeys.h"
#include "qttranslation.h"
#include "viewhelpers.h"
#include "vyrexception.h"
#include "vyrexpireddate.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrfilewatcher.h"
#include "vyrinputdialog.h"
#include "vyrkeychain.h"
#include "vyrlistview.h"
#include "vyrlogging.h"
#include "vyrsearchindex.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrtreeview.h"
#include "vyrvault.h"
#include "eula.h"
#include "fileutils.h"
#include "utils.h"
#include "windowsutils.h"
#include "xovuzicreatepassworddialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLockFile>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QFileInfo>
#include <QTranslator>

#include <cstdlib>

// The main window: start-up, settings, translations, the drive's first vault.

namespace {
const char appVersion[] = "6.2.9";
}

// Returns 0 when the window is ready and 1 when a step gave up. The order matters: the views need
// their models before readSettings can restore the headers, and the paths must be known before the
// lock and the settings file are touched.
int MainWindow::init()
{
    resetStartState();
    const StartupOptions options = StartupOptions::parse(QCoreApplication::arguments());
    startLog(options.debugLog);
    // Done this early so that messages from the following steps already appear in the forced
    // language.
    if (options.languageForced)
        applyForcedLanguage(options.language);

    wireViews();

    // The drive map, kept up to date from now on.
    startDriveWatch();
    if (!locateProgramFolders())
        return 1;

    // The single-instance lock comes before anything touches the settings,
    // so a second start changes nothing ("-r" included).
    if (!takeInstanceLock())
        return 1;
    if (!loadStartSettings(options.removeSettings))
        return 1;

    // Reached only by a run that got past the lock and the settings; it also hands the path to the
    // file watcher made in resetStartState.
    setTempPath();

    // Created before showFirstPage, because the vault page sets the timer's interval.
    idleTimer = new QTimer(this);
    idleTimer->setSingleShot(true);
    connect(idleTimer, &QTimer::timeout, this, &MainWindow::timeout_timer);

    showFirstPage();
    connectStartSignals();
    return 0;
}

void MainWindow::resetStartState()
{
    std::srand(uint(QDateTime::currentDateTime().toSecsSinceEpoch()));
    loggedIn = false;
    vaultEntered = false;
    languageForced = false;
    failedLoginCount = 0;
    history.clear();
    historyIndex = 0;
    fileWatcher = new VYRFileWatcher;
    connectFileWatcher();
    // The order of these codes is also the order of the language box, whose row 0 is the "[Select
    // Language]" entry.
    languageCodes = languageCodeList;
}

void MainWindow::startLog(bool debugLog)
{
    if (debugLog)
        enableFileLog();

    // The log shows the version with a "W" added, so 6.2.9 appears as 6.2.9W.
    VYR_INFO << "Starting " + QCoreApplication::applicationName() + " version: " + QLatin1String(appVersion) + "W";
    VYR_INFO << "Date: " + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    VYRLogger::LogPlatformInfo();
}

void MainWindow::applyForcedLanguage(const QString &code)
{
    // The flag makes readSettings keep this language instead of the saved one, and
    // loadStartSettings skip setLanguage.
    languageForced = true;
    currentLanguage = code;
    // en_US is the language of the source texts and needs no translator.
    if (currentLanguage != QLatin1String("en_US")) {
        translationFile = LanguageTable::fileName(currentLanguage);
        VYR_DEBUG << "Install translator" << translationFile;
        installTranslator(QStringLiteral(":/res/") + translationFile);
    }
    QGuiApplication::setLayoutDirection(LanguageTable::isRightToLeft(currentLanguage) ? Qt::RightToLeft
                                                                                      : Qt::LeftToRight);
    showLanguageInBox();
}

bool MainWindow::locateProgramFolders()
{
    const ProgramDrive::Location drive = ProgramDrive::locate();
    mountPoint = drive.mountPoint;
    mountPointOnStick = drive.onStick;
    if (mountPoint.isEmpty()) {
        VYR_ERROR << "no folder for the program's files";
        showMessage(QMessageBox::Critical, productTitle(),
                    tr("%1 cannot find a folder for its files.").arg(QCoreApplication::applicationName()),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        return false;
    }
    if (!mountPointOnStick) {
        // The user's data folder holds the settings and vault folders and
        // shows their names: the owner's alone, made so or made so again.
        const QString dataFolder = QDir::cleanPath(mountPoint);
        // An existing folder only has its access narrowed; a missing one is created along with its
        // path.
        if (QFileInfo(dataFolder).isDir())
            PlatformFiles::makeOwnerOnlyEntry(dataFolder);
        else
            PlatformFiles::makeOwnerOnlyPath(dataFolder);
    }
    // Folder names are appended directly, so mountPoint must end with a separator: "E:/" gives
    // "E:/VYRQuillbox Settings" and, below, "E:/VYRQuillbox".
    settingsPath = mountPoint + QStringLiteral("VYRQuillbox Settings");
    vaultSync.setProtectedFolder(settingsPath);
    SaveFailureMarks::setFolder(settingsPath);
    // A program that travels keeps Qt's own settings (the file dialogs'
    // history of this PC's folders) with its own, not in the PC's home.
    if (mountPointOnStick)
        ProgramDrive::keepQtSettingsIn(settingsPath);
    settingFilePath = settingsPath + QStringLiteral("/config.dat");
    vaultPath = mountPoint + QStringLiteral("VYRQuillbox");
    VYR_DEBUG << "mountPoint" << mountPoint;
    VYR_DEBUG << "settingsPath" << settingsPath;
    VYR_DEBUG << "settingFilePath" << settingFilePath;
    VYR_DEBUG << "vaultPath" << vaultPath;
    return true;
}

bool MainWindow::loadStartSettings(bool removeSettings)
{
    if (removeSettings) {
        VYR_INFO << "Option -r detected, removing config file" << settingFilePath;
        // With the file gone, the check further down sees a first start again. A vault folder that
        // is still there is then offered for connection, not replaced.
        FileUtils::remove(settingFilePath, false);
    }
    readSettings();
    // A forced language is already installed, so a second installation is avoided.
    if (!languageForced)
        setLanguage();
    // The first start writes the settings file last, so anything in its
    // place, readable or not, stands for a completed one; until then nothing
    // may write it (the update check, the keypad), or an interrupted first
    // start would not run again.
    const bool firstStart = !VYRSettings::fileExists(settingFilePath);
    // Passing the flag itself also lifts a hold left from before when this is not a first start.
    VYRSettings::instance()->holdWrites(firstStart);

    // the update unpacks into the user's private folder, never a shared name in /tmp
    PackageDownload::removeLeftovers();
    autoCheckForUpdate();
    // Must follow readSettings, which loads backupLocation.
    backupRoot = backupFolderForLocation(backupLocation);

    if (firstStart) {
        const bool done = runFirstStart();
        // Lifted whether or not the first start succeeded, so that the hold does not outlive it.
        VYRSettings::instance()->holdWrites(false);
        if (!done)
            return false;
    }
    return true;
}

void MainWindow::showFirstPage()
{
    // Page 0 is the login page and page 1 the vault page; the file system's children are cleared
    // only for a login with existing settings.
    if (ui->centralStackedWidget->currentIndex() == 0 && VYRSettings::fileExists(settingFilePath)) {
        try {
            VYRFileSystem::instance()->clearChildren();
            VYR_DEBUG << "File" + settingFilePath + "read succesfull";
        } catch (const VYRException &e) {
            VYR_ERROR << "Exception:" << e.what();
            showException(e);
        }
    }

    setViewActionsEnabled(loggedIn);
    // The header state may come from the saved settings, so the check marks are read from the
    // header and not assumed.
    QHeaderView *header = ui->treeView->header();
    ui->actionShowName->setChecked(!header->isSectionHidden(0));
    ui->actionShowType->setChecked(!header->isSectionHidden(1));
    ui->actionShowDateModified->setChecked(!header->isSectionHidden(2));
    ui->actionShowDateCreated->setChecked(!header->isSectionHidden(3));
    ui->actionShowOriginalSize->setChecked(!header->isSectionHidden(4));
    setWindowTitle(productTitle());

    // Must exist before showVaultPage, because startPasswordReminder returns at once without it.
    passwordReminder = new VYRExpiredDate(this);
    connect(passwordReminder, &VYRExpiredDate::expired, this, &MainWindow::actionPasswordExpired_triggered);
    ui->main_ToolBar->insertAction(ui->toolBarSpacerAction, ui->actionLock);

    // A first start that succeeded has already switched to page 1; a normal start is still on the
    // login page.
    if (ui->centralStackedWidget->currentIndex() == 1)
        showVaultPage();
    else {
        ui->actionLock->setVisible(false);
        updateView(VYRFileSystem::instance());
        ui->ledPassword->setFocus();
    }
}

void MainWindow::connectStartSignals()
{
    connect(ui->passwordHint, &QPushButton::clicked, this, &MainWindow::showPasswordHint);
    ui->passwordHint->setVisible(!passwordHintText.isEmpty());
    // The tree and the list share a model but have separate selection models, so both are
    // connected. Setting a model replaces the selection model, so this has to come after
    // wireViews.
    if (QItemSelectionModel *s = ui->treeView->selectionModel())
        connect(s, &QItemSelectionModel::selectionChanged, this, &MainWindow::vyrSelectionChanged);
    if (QItemSelectionModel *s = ui->listView->selectionModel())
        connect(s, &QItemSelectionModel::selectionChanged, this, &MainWindow::vyrSelectionChanged);
    addAction(ui->actionPasteItem);
    startTimeOut();
    setContextMenuPolicy(Qt::NoContextMenu);

    VYRSearchIndex *searchIndex = VYRSearchIndex::instance();
    // A cancel stops the synchronisation and the search index, while locking, connected below,
    // stops only the index through this function.
    connect(this, &MainWindow::on_Cancel, &vaultSync, &VYRSync::Cancel);
    connect(this, &MainWindow::on_Cancel, searchIndex, [searchIndex] { searchIndex->cancel(); });
    connect(this, &MainWindow::appLocked, searchIndex, [searchIndex] { searchIndex->cancel(); });
}

void MainWindow::enableFileLog()
{
    QString folder = QFileInfo(PlatformFiles::programFile()).absolutePath();
    // The log goes beside the program when that folder can be written, otherwise into the user's
    // documents folder.
    if (!FileUtils::isWritable(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString logFile = folder + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".log");
    VYRLogger::setLogFileName(logFile);
    VYRLogger::setLogLevel(VYRLogger::Debug);
    VYRLogger::enableFileLogging();
    showInformation(productTitle(), tr("Logging enabled. The logfile will be created here:\n%1").arg(logFile));
}

bool MainWindow::takeInstanceLock()
{
    // On a first start this function runs twice: init calls it before the settings folder exists,
    // and runFirstStart calls it again after creating it. A lock already held is kept.
    if (lockFile && lockFile->isLocked())
        return true;
    if (!QFileInfo(settingsPath).isDir())
        return true; // a first start: taken once the folder exists
    delete lockFile;
    lockFile = new QLockFile(settingsPath + QStringLiteral("/lock"));
    // Zero turns off expiry by age, so an instance that runs for hours keeps its lock. With Qt's
    // default, a lock file older than 30 seconds could be taken over.
    lockFile->setStaleLockTime(0);
    VYR_DEBUG << "placing lock file" << settingsPath + QStringLiteral("/lock");
    // A timeout of 0 means one attempt without waiting.
    if (lockFile->tryLock(0)) {
        PlatformFiles::makeOwnerOnlyEntry(settingsPath + QStringLiteral("/lock"));
        return true;
    }
    // Only this error means that another process holds the lock.
    if (lockFile->error() == QLockFile::LockFailedError) {
        VYR_INFO << "Application already running";
        delete lockFile;
        lockFile = nullptr;
        showMessage(QMessageBox::Warning, productTitle(),
                    tr("%1 is already running.").arg(QCoreApplication::applicationName()),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        return false;
    }
    return true; // any other failure: the run goes on without the lock
}

void MainWindow::wireViews()
{
    // The views call back into the window, so the pointer is set before models and signals can
    // cause activity.
    for (VYRTreeView *view : {ui->dirView, ui->treeView, ui->fsTreeView})
        view->mainWindow = this;
    ui->listView->mainWindow = this;
    ui->fsDirView->mainWindow = this;

    localDirModel = new QFileSystemModel(ui->fsDirView);
    localDirModel->setObjectName(QStringLiteral("localDirModel"));
    localDirModel->setRootPath(QString());
    localDirModel->setFilter(QDir::AllDirs | QDir::Drives | QDir::System | QDir::NoDotAndDotDot);
    ui->fsDirView->setModel(localDirModel);
    ui->fsDirView->setSortingEnabled(true);
    // The file system model's columns are name, size, type and date; the folder tree keeps only
    // the name.
    for (int c : {1, 2, 3})
        ui->fsDirView->hideColumn(c);
    ui->fsDirView->header()->setStretchLastSection(true);
    localDirModel->sort(0, Qt::AscendingOrder);

    // This model and the one for the tree and list are shared instances, which other methods reach
    // through instance() as well.
    VYRFileSystemTreeModel *treeModel = VYRFileSystemTreeModel::instance(this);
    treeModel->setView(ui->dirView);
    ui->dirView->setModel(treeModel);
    ui->dirView->setItemsExpandable(true);
    ui->dirView->setRootIsDecorated(true);
    ui->dirView->setAlternatingRowColors(false);
    ui->dirView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->dirView->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->dirView->header()->setStretchLastSection(true);
    ui->dirView->setSortingEnabled(false);
    ui->dirView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->dirView, &QWidget::customContextMenuRequested, this, &MainWindow::showDirViewContextMenu);

    VYRFileSystemModel *model = VYRFileSystemModel::instance(this);
    ui->treeView->setModel(model);
    ui->listView->setModel(model);
    // Commands start out on the vault side until the PC pane is used.
    activeModel = model;
    ui->treeView->hideColumn(1);
    ui->treeView->hideColumn(3);
    // Starting widths by column number; column 1 is hidden and the loop leaves it out. A header
    // state saved earlier replaces these widths when readSettings runs.
    const int widths[] = {250, 0, 140, 140, 70, 70};
    for (int c : {0, 2, 3, 4, 5})
        ui->treeView->header()->resizeSection(c, widths[c]);
    // Wide enough for every date and a large file's size in the view's font
    // and language.
    QList<QVariant> dates;
    // One date for each month, because month names differ in width between languages. The 28th
    // exists in every month, so none of the dates is invalid.
    for (int month = 1; month <= 12; ++month)
        dates << QDateTime(QDate(2026, month, 28), QTime(20, 58, 58));
    // 1 << 40 is 1,099,511,627,776 bytes, or 1 TiB. The shift is done on a qint64 because it would
    // overflow a 32-bit int.
    const QList<QVariant> sizes{VYRFileSystemModel::sizeText(qint64(1) << 40, 1)};
    for (int c : {2, 3})
        ViewHelpers::fitColumn(ui->treeView, c, dates);
    ViewHelpers::fitColumn(ui->treeView, 4, sizes);
    ui->treeView->sortByColumn(0, Qt::AscendingOrder);
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->treeView, &QWidget::customContextMenuRequested, this, &MainWindow::showContextMenu);
    ui->treeView->header()->setSectionsClickable(true);
    ui->treeView->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->treeView->header(), &QWidget::customContextMenuRequested, this, &MainWindow::showHeaderContextMenu);
    ui->listView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->listView, &QWidget::customContextMenuRequested, this, &MainWindow::showContextMenu);
    connect(model, &VYRFileSystemModel::modelSorted, this, &MainWindow::onModelSorted);

    // The PC pane has its own model, separate from localDirModel; syncLocalDirView carries the
    // shown folder from one to the other.
    localFileModel = new LocalFileSystemModel(this);
    localFileModel->setObjectName(QStringLiteral("LocalFileSystemModel"));
    ui->fsTreeView->setModel(localFileModel);
    ui->fsTreeView->hideColumn(1);
    ui->fsTreeView->hideColumn(2);
    ui->fsTreeView->header()->resizeSection(0, 250);
    ui->fsTreeView->header()->resizeSection(3, 140);
    ui->fsTreeView->header()->resizeSection(4, 60);
    // Reuses the sample dates and sizes from the vault tree, so both panes are fitted to the same
    // worst cases.
    ViewHelpers::fitColumn(ui->fsTreeView, 3, dates);
    ViewHelpers::fitColumn(ui->fsTreeView, 4, sizes);
    ui->fsTreeView->sortByColumn(0, Qt::AscendingOrder);
    ui->fsTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->fsTreeView, &QWidget::customContextMenuRequested, this, &MainWindow::localShowContextMenu);
}

void MainWindow::setViewActionsEnabled(bool enabled)
{
    ui->actionDetails->setEnabled(enabled);
    ui->actionList->setEnabled(enabled);
    ui->actionThumbnail->setEnabled(enabled);
    ui->qSearchLed->setEnabled(enabled);
}

void MainWindow::arrangeToolsMenu()
{
    // an action already in the menu moves to its new place
    for (QAction *a : {ui->actionChange_Password, ui->actionBackupAllVault, ui->actionRestore_Vault, ui->actionOptions})
        ui->menuTool->removeAction(a);
    // Old separators go before new ones are added, so a repeated call does not collect them.
    // actions() returns a list of its own, so removing entries during the loop does not disturb
    // it.
    for (QAction *a : ui->menuTool->actions())
        if (a->isSeparator())
            ui->menuTool->removeAction(a);
    ui->menuTool->addSeparator();
    ui->menuTool->addAction(ui->actionChange_Password);
    ui->menuTool->addAction(ui->actionBackupAllVault);
    ui->menuTool->addAction(ui->actionRestore_Vault);
    ui->menuTool->addSeparator();
    ui->menuTool->addAction(ui->actionOptions);
}

void MainWindow::startPasswordReminder()
{
    // A day count of 0 means no reminder, which is what a first start stores.
    if (!passwordReminder || dayOfChangePasswordRemind <= 0)
        return;
    passwordReminder->setDate(lastChangedPasswordDate.addDays(dayOfChangePasswordRemind));
    passwordReminder->start(QThread::LowestPriority);
}

// The vault page right after the first start created or connected the vault.
void MainWindow::showVaultPage()
{
    on_actionThumbnail_triggered();
    ui->actionDetails->setChecked(true);
    ui->actionThumbnail->setChecked(false);
    setViewActionsEnabled(true);
    arrangeToolsMenu();
    // The interval is set here because the timer was created without one; minuteOfTimeOut counts
    // minutes and idleMinuteMs turns them into milliseconds.
    idleTimer->setInterval(minuteOfTimeOut * idleMinuteMs);
    setWindowTitle(productTitle());
    ui->main_ToolBar->setStyleSheet(
        QStringLiteral("QToolButton {background-color: transparent; color:white; font: bold;}"));
    ui->actionLock->setVisible(true);
    updateView(VYRFileSystem::instance());
    rebuildSearchIndex();
    startPasswordReminder();
    ui->qSearchLed->setFocus();
}

// ---- first start

bool MainWindow::runFirstStart()
{
    // Records what was there before anything is created, so that abortFirstStart removes only what
    // this run added. It must therefore be filled before makePath.
    m_firstStart = FirstStartState();
    m_firstStart.settingsFolderExisted = QFileInfo(settingsPath).isDir();
    m_firstStart.vaultListExisted = VYRSettings::fileExists(settingsPath + QStringLiteral("/filesystem.dat"));
    QString why, failed;
    if (!PlatformFiles::makePath(settingsPath, &why, &failed, true)) {
        showWriteProtectedMessage(failed, why);
        return false;
    }
    // two starts on a new drive must not both make the first vault
    if (!takeInstanceLock()) {
        abortFirstStart();
        return false;
    }
    eula agreement(nullptr);
    agreement.setWindowTitle(productTitle() + tr(" - End User License Agreement"));
    if (execDialog(&agreement) != QDialog::Accepted) {
        abortFirstStart();
        return false;
    }
    // An existing vault folder is connected with its own password, so no new password is asked for
    // and no vault is created.
    if (QFileInfo(vaultPath).isDir()) {
        connectVault();
        // connectVault returns nothing; the flag set by abortFirstStart tells whether it gave up.
        if (m_firstStart.aborted)
            return false;
        return completeFirstStart();
    }
    if (!createPassword()) {
        abortFirstStart();
        return false;
    }
    const bool registered = registerStick(newVaultPassword);
    // the key is derived: the typed text is not kept
    VYRCrypto::wipeText(&newVaultPassword);
    // Tested only after the wipe, so that a failed registration does not keep the typed password
    // either.
    if (!registered) {
        abortFirstStart();
        return false;
    }
    loggedIn = true;
    const QString listPath = settingsPath + QStringLiteral("/filesystem.dat");
    // The list is encrypted with passwordKey, which registerStick has just set, and it needs the
    // new vault already added.
    if (VYRFileSystem::instance()->saveToFile(listPath, &passwordKey, &why) != 0) {
        VYR_ERROR << "error saving vault list";
        showWriteProtectedMessage(listPath, why);
        abortFirstStart();
        return false;
    }
    // completeFirstStart has undone the first start by itself when it fails, so no second abort is
    // needed.
    if (!completeFirstStart())
        return false;
    ui->centralStackedWidget->setCurrentIndex(1);
    loadVault();
    return true;
}

// The settings file, written last: from now on the drive has had its first start.
bool MainWindow::completeFirstStart()
{
    VYRSettings *s = VYRSettings::instance();
    // The hold ends here because this write has to reach the disk. It carries the values set
    // earlier in the first start, such as the hint and the zero timeouts.
    s->holdWrites(false);
    s->setFileName(settingFilePath);
    if (s->write() == 0)
        return true;
    showWriteProtectedMessage(settingFilePath, s->writeError());
    // Removes the vault and list that were just made, since without the settings file the next
    // launch would count as a first start again.
    abortFirstStart();
    loggedIn = false;
    return false;
}

// Removes only what this first start made: a new vault folder, a new vault
// list, the lock; the settings folder only when it is empty. The settings
// file is never there yet (written last).
void MainWindow::abortFirstStart()
{
    m_firstStart.aborted = true;
    // The vault object leaves the tree before its folder is deleted. A vault in a folder that
    // existed before is kept.
    for (VYRItem *child : VYRFileSystem::instance()->getChildren())
        if (auto *v = qobject_cast<VYRVault *>(child))
            if (v->getPhysicalPath() == vaultPath && m_firstStart.createdVaultFolder)
                VYRFileSystem::instance()->deleteChildItem(v);
    if (m_firstStart.createdVaultFolder)
        FileUtils::remove(vaultPath, false);
    if (!m_firstStart.vaultListExisted)
        QFile::remove(settingsPath + QStringLiteral("/filesystem.dat"));
    // The lock file lies inside the settings folder and must be gone first, as rmdir removes only
    // an empty folder. Other content makes rmdir fail, and the folder stays.
    if (lockFile) {
        lockFile->unlock();
        delete lockFile;
        lockFile = nullptr;
    }
    if (!m_firstStart.settingsFolderExisted)
        QDir().rmdir(settingsPath);
}

void MainWindow::showWriteProtectedMessage(const QString &path, const QString &why)
{
    // The drive's text alone misleads where no drive is in use.
    showMessage(QMessageBox::Warning, windowTitle(),
                tr("Please make sure that your flash drive is formatted and that it is not write-protected.")
                    + QLatin1Char('\n') + tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), why),
                {QCoreApplication::translate("MainWindowClass", "Exit")});
}

void MainWindow::writeFirstStartSettings()
{
    // The zeros are stored explicitly: with the entries missing, the next readSettings would take
    // its defaults of 30 days and 10 minutes instead.
    lastChangedPasswordDate = QDateTime::currentDateTime();
    dayOfChangePasswordRemind = 0;
    minuteOfTimeOut = 0;
    VYRSettings *s = VYRSettings::instance();
    s->setFileName(settingFilePath);
    s->beginGroup(QStringLiteral("Settings"));
    s->setValue(QStringLiteral("LastChangedPasswordDate"), lastChangedPasswordDate);
    s->setValue(QStringLiteral("DayOfChangePasswordRemind"), 0);
    s->setValue(QStringLiteral("MinuteOfTimeOut"), 0);
    s->endGroup();
    if (s->isDirty())
        s->write();
}

void MainWindow::connectVault()
{
    // Standard buttons with new labels: Ok reads Yes and Cancel reads No. Escape counts as No, and
    // only a click on the Ok button returns true.
    auto askYesNo = [this](const QString &text) {
        QMessageBox box(QMessageBox::Warning, productTitle(), text, QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", " Yes "));
        box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", " No "));
        execDialog(&box);
        return box.clickedButton() == box.button(QMessageBox::Ok);
    };
    // Shows the reason and rolls back; the caller still has to return afterwards.
    auto giveUp = [this] {
        showInformation(productTitle(),
                        tr("%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.")
                            .arg(QStringLiteral("VYRQuillbox lite")));
        abortFirstStart();
    };

    if (!askYesNo(tr("A vault already exists on the flash drive. Do you want to use that vault?"))) {
        giveUp();
        return;
    }
    // Key and typed text are declared outside the loop because both are needed after the round
    // that succeeds.
    VYRKey vaultKey;
    QString entered;
    const QString indexPath = vaultPath + QStringLiteral("/index.dat");
    forever {
        VYRInputDialog input(this, windowTitle(), tr("Enter your password to unlock the vault:"), 0);
        input.setTextEchoMode(QLineEdit::Password);
        if (execDialog(&input) == QDialog::Accepted)
            entered = input.textValue();
        VYRKeyChain chain(vaultPath + QStringLiteral("/keychain.dat"));
        VYRKey stored;
        if (chain.getKey(QString(), stored) != 0) {
            VYR_ERROR << "unable to get key";
            stored = vaultKey;
        }
        vaultKey = stored;
        VYRCrypto::decryptKey(&vaultKey.bytes, VYRKey(entered));
        vaultKey.scheduleReady = false;
        vaultKey.prepareSchedule();
        QString checked = indexPath;
        if (!QFile::exists(indexPath)) {
            // a key that fits no file of the vault must not be accepted: try a folder index
            checked = anyFolderIndexFile(vaultPath);
            showInformation(productTitle(), tr("No index file was found for this vault. Please run repair!"));
            if (checked.isEmpty())
                break;
        }
        if (checkVaultKey(checked, vaultKey) == 0)
            break;
        if (!askYesNo(tr("That is not the correct password for this vault. Do you want to try again?"))) {
            giveUp();
            return;
        }
    }
    // The vault's own password becomes the login password as well, and the new vault list is
    // encrypted with it.
    passwordKey = VYRKey(entered);
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *vault = root->addVault(uniqueVaultName(), vaultPath, currentCipherId, vaultKey);
    root->addVaultItem(vault);
    // A failed load is only logged; the vault stays in the list and the first start goes on.
    if (int r = vault->load())
        VYR_ERROR << "the drive's vault could not be loaded" << r;
    writeFirstStartSettings();
    loggedIn = true;
    const QString listPath = settingsPath + QStringLiteral("/filesystem.dat");
    QString why;
    // The vault was added above, so the new list names it. On failure the rollback leaves the
    // existing vault folder alone, because createdVaultFolder is not set on this path.
    if (root->saveToFile(listPath, &passwordKey, &why) != 0) {
        VYR_ERROR << "error saving vault list";
        showWriteProtectedMessage(listPath, why);
        abortFirstStart();
        loggedIn = false;
        return;
    }
    // Switching the page here is what makes showFirstPage open the vault instead of the login
    // page.
    ui->centralStackedWidget->setCurrentIndex(1);
}

bool MainWindow::createPassword()
{
    XOVuziCreatePasswordDialog dialog(this);
    dialog.setWindowTitle(productTitle() + tr(" - Create Password"));
    if (execDialog(&dialog) != QDialog::Accepted)
        return false;
    // The typed text is held only until runFirstStart has derived the key from it and wipes it.
    newVaultPassword = dialog.password;
    passwordHintText = dialog.passwordHint();
    VYRSettings *s = VYRSettings::instance();
    s->setFileName(settingFilePath);
    s->beginGroup(QStringLiteral("Settings"));
    // While the first start holds writes, the hint waits in the settings object until
    // completeFirstStart saves it.
    s->setValue(QStringLiteral("passwordhint"), passwordHintText);
    s->endGroup();
    if (s->isDirty())
        s->write();
    return true;
}

bool MainWindow::registerStick(const QString &password)
{
    VYRVault *vault = nullptr;
    try {
        // Recorded before makePath creates the folder; afterwards a new folder could not be told
        // from an old one.
        m_firstStart.createdVaultFolder = !QFileInfo::exists(vaultPath);
        QString why, failed;
        if (!PlatformFiles::makePath(vaultPath, &why, &failed, true)) {
            showWriteProtectedMessage(failed, why);
            return false;
        }
        WindowsUtils::setFolderIcon(vaultPath);
        const VYRKey vaultKey;
        VYRFileSystem *root = VYRFileSystem::instance();
        vault = root->addVault(uniqueVaultName(), vaultPath, defaultCipherId(), vaultKey);
        connectVaultSignals(vault);
        // A new vault has no stored content to read, so it is marked as loaded without calling
        // load.
        vault->setLoaded(true);
        passwordKey = VYRKey(password);
        // encryptKey works in place, so a copy is wrapped for the key file while the vault keeps
        // its usable key. As only the wrapped copy depends on the password, a later password
        // change does not have to touch the vault's files.
        VYRKey wrapped = vaultKey;
        VYRCrypto::encryptKey(&wrapped.bytes, passwordKey);
        VYRKeyChain chain(vault->getKeyChainFileName());
        const bool keyWritten = chain.setKey(QString(), wrapped) == 0;
        // without its key file the vault could never be connected again
        if (!keyWritten)
            VYR_ERROR << "unable to write key file";
        // The order is key file, vault list entry, vault content, and the first failure stops the
        // rest. For save() only a positive result counts as a failure.
        if (!keyWritten || root->addNewVault(vault) != 0 || vault->save() > 0) {
            showInformation(windowTitle(), tr("Unable to write vault structure. This program cannot continue."));
            return false;
        }
    } catch (const VYRException &e) {
        showException(e);
        return false;
    }
    // Reached only when the vault is complete, so a failed registration sets no first-start
    // values.
    writeFirstStartSettings();
    return true;
}

void MainWindow::loadVault()
{
    try {
        // Reads nothing from disk; it connects the vaults already in the tree and updates their
        // status. The inner try lets one failing vault be reported without skipping the next.
        for (VYRItem *child : VYRFileSystem::instance()->getChildren()) {
            auto *vault = qobject_cast<VYRVault *>(child);
            if (!vault)
                continue;
            try {
                VYR_INFO << "Index file read succesful";
                connectVaultSignals(vault);
                updateVaultStats(vault);
            } catch (const VYRException &e) {
                showException(e);
            }
        }
    } catch (const VYRException &e) {
        showException(e);
    }
}

// ---- settings

void MainWindow::readSettings()
{
    VYRSettings *s = VYRSettings::instance();
    s->setFileName(settingFilePath);
    s->beginGroup(QStringLiteral("Settings"));
    // The file is read before the first value is asked for; entries it lacks take the defaults
    // given below, for example 5 backups.
    s->read();
    // An empty state is not restored, so the layout from the form and from wireViews stays on a
    // first start.
    const QByteArray split = s->value(QStringLiteral("splitterSizes")).toByteArray();
    if (!split.isEmpty())
        ui->paneSplitter->restoreState(split);
    const QByteArray compSplit = s->value(QStringLiteral("comp_splitterSizes")).toByteArray();
    if (!compSplit.isEmpty())
        ui->computerSplitter->restoreState(compSplit);
    const QByteArray tree = s->value(QStringLiteral("treeHeader"), QByteArray()).toByteArray();
    if (!tree.isEmpty())
        ui->treeView->header()->restoreState(tree);
    const QByteArray compTree = s->value(QStringLiteral("comp_treeHeader"), QByteArray()).toByteArray();
    if (!compTree.isEmpty())
        ui->fsTreeView->header()->restoreState(compTree);
    // A file without this entry gives the default cipher's id, the same fallback the options
    // command uses.
    encryptionMethod = s->value(QStringLiteral("encryptionMethod"), defaultCipherId()).toInt();
    passwordHintText = s->value(QStringLiteral("passwordhint"), QString()).toString();
    minuteOfTimeOut = s->value(QStringLiteral("MinuteOfTimeOut"), 10).toInt();
    lastChangedPasswordDate =
        s->value(QStringLiteral("LastChangedPasswordDate"), QDateTime::currentDateTime()).toDateTime();
    dayOfChangePasswordRemind = s->value(QStringLiteral("DayOfChangePasswordRemind"), 30).toInt();
    backupLocation = s->value(QStringLiteral("BackupLocation"), 0).toInt();
    numberOfBackups = s->value(QStringLiteral("NumberOfBackups"), 5).toInt();
    retentionBackup = s->value(QStringLiteral("RetentionBackup"), false).toBool();
    mountType = s->value(QStringLiteral("MountType"), 0).toInt();
    if (!languageForced && s->contains(QStringLiteral("Settings/Language")))
        currentLanguage = s->value(QStringLiteral("Language")).toString();
    s->endGroup();
}

void MainWindow::writeSettings()
{
    VYRSettings *s = VYRSettings::instance();
    s->setFileName(settingFilePath);
    s->beginGroup(QStringLiteral("Settings"));
    s->setValue(QStringLiteral("splitterSizes"), ui->paneSplitter->saveState());
    s->setValue(QStringLiteral("comp_splitterSizes"), ui->computerSplitter->saveState());
    s->setValue(QStringLiteral("treeHeader"), ui->treeView->header()->saveState());
    s->setValue(QStringLiteral("comp_treeHeader"), ui->fsTreeView->header()->saveState());
    // A missing entry reads as 0, so the first call records today's date and sets the mark to 1;
    // later calls find the 1 and leave the date alone.
    if (s->value(QStringLiteral("CheckUpdate")).toInt() == 0) {
        s->setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
        s->setValue(QStringLiteral("CheckUpdate"), 1);
    }
    s->endGroup();
    // Unchanged settings are not written again.
    if (s->isDirty())
        s->write();
}

// ---- languages

void MainWindow::installTranslator(const QString &fileName)
{
    // The window owns the translator, which must stay alive as long as it is installed.
    translator = new QTranslator(this);
    translator->load(fileName);
    if (!QCoreApplication::installTranslator(translator))
        VYR_ERROR << "failed to install translator" << fileName;
    // The code is taken from the file name: a base name of "hollow-key_de" gives "de". Without
    // that prefix the code is empty, and Qt's own translation is only removed.
    installQtTranslation(QFileInfo(fileName).completeBaseName().section(QStringLiteral("hollow-key_"), 1));
    retranslateForm();
}

// Replaces Qt's own translation by that of the code; none for an empty code.
void MainWindow::installQtTranslation(const QString &code)
{
    if (m_qtTranslator) {
        // Taken out before the new one is loaded, so that two of Qt's translations are not
        // installed together.
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
    const QString file = QtTranslation::fileFor(code);
    if (file.isEmpty())
        return;
    m_qtTranslator = new QTranslator(this);
    if (!m_qtTranslator->load(file) || !QCoreApplication::installTranslator(m_qtTranslator)) {
        VYR_ERROR << "failed to install Qt's translation" << file;
        // Reset to null after a failure, so the next call does not remove or delete it a second
        // time.
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
}

void MainWindow::retranslateForm()
{
    // Sets the texts from the form again and overwrites those set by code, so the box entry, the
    // title and the status line have to be renewed after it. fitToTexts comes last because it
    // depends on the new texts.
    ui->retranslateUi(this);
    ui->cboLanguage->setItemText(0, QCoreApplication::translate("MainWindowClass", "[Select Language]"));
    setWindowTitle(productTitle());
    // the status line is built in code, not by the form
    if (m_statusItem && ui->centralStackedWidget->currentIndex() == 1)
        updateVaultStats(m_statusItem);
    fitToTexts();
}

void MainWindow::showLanguageInBox()
{
    // the language in use, "[Select Language]" for one the box does not list
    const QSignalBlocker quiet(ui->cboLanguage);
    // indexOf counts from 0 and the box has one extra first row: the third code has index 2 and
    // sits in row 3. An unknown code gives -1 and so row 0.
    ui->cboLanguage->setCurrentIndex(languageCodes.indexOf(currentLanguage) + 1);
}

void MainWindow::setLanguage()
{
    VYR_DEBUG << "setLanguage called with lang" << currentLanguage;
    // Keeps the box from reporting the selections below as a choice by the user.
    const QSignalBlocker quiet(ui->cboLanguage);
    // A saved language wins; without one, the system locale is mapped to a supported code, which
    // then becomes currentLanguage.
    if (!currentLanguage.isEmpty()) {
        if (currentLanguage != QLatin1String("en_US")) {
            translationFile = LanguageTable::fileName(currentLanguage);
            VYR_DEBUG << "Install translator" << translationFile;
            installTranslator(QStringLiteral(":/res/") + translationFile);
        }
        ui->cboLanguage->setCurrentIndex(languageCodes.indexOf(currentLanguage) + 1);
    } else {
        const QString system = QLocale::system().name();
        VYR_DEBUG << "auto detecting based on" << system;
        const QString code = LanguageTable::codeForLocale(system);
        VYR_DEBUG << "auto detect using" << code;
        if (code != QLatin1String("en_US"))
            translationFile = LanguageTable::fileName(code);
        currentLanguage = code;
        if (code != QLatin1String("en_US")) {
            VYR_DEBUG << "Install translator" << translationFile;
            installTranslator(QStringLiteral(":/res/") + translationFile);
        }
        ui->cboLanguage->setCurrentIndex(languageCodes.indexOf(currentLanguage) + 1);
    }
    // Set for both branches and also for en_US, so that the direction always fits the language in
    // use.
    QGuiApplication::setLayoutDirection(LanguageTable::isRightToLeft(currentLanguage) ? Qt::RightToLeft
                                                                                      : Qt::LeftToRight);
}

// ---- folder of decrypted copies

void MainWindow::setTempPath()
{
    // The folder object is created once and kept; tempFolderRoot, when set, takes the place of the
    // default root.
    if (!m_tempFolder)
        m_tempFolder = std::make_unique<InstanceTempFolder>(tempFolderRoot.isEmpty() ? InstanceTempFolder::defaultRoot()
                                                                                     : tempFolderRoot);
    VYR_INFO << "Application path" << PlatformFiles::programFile();
    // On the first call tempPath is empty and the folder is created. A later call for the same
    // path empties the folder instead of making another.
    if (!tempPath.isEmpty() && m_tempFolder->path() == tempPath)
        m_tempFolder->wipe();
    else if (!m_tempFolder->create())
        VYR_ERROR << "the folder for decrypted copies cannot be made below" << m_tempFolder->root();
    tempPath = m_tempFolder->path();
    // FileUtils and the file watcher get the same path as the window, so that the three agree on
    // where decrypted copies lie.
    FileUtils::setTempPath(tempPath);
    if (fileWatcher)
        fileWatcher->setTempPath(tempPath);
}
