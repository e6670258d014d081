#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QFuture>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QModelIndex>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>

#include "vaultsaves.h"
#include "directionicons.h"
#include "drivewatcher.h"
#include "lockgeneration.h"
#include "mainwindowservices.h"
#include "updateservices.h"
#include "vyrciphers.h"
#include "vyrsync.h"

class QAbstractItemModel;
class QAbstractItemView;
class QAction;
class ActionStates;
class VYRCryptoThread;
class VYRFileDialog;
class VYRFileSystemModel;
class VYRProgressDialog;
class ProgressPacer;
class QElapsedTimer;
struct VYRFileSystemEntry;
class QDialog;
class QFile;
class QFileSystemModel;
class QLockFile;
class QMimeData;
class QNetworkReply;
class QProgressDialog;
class QTimer;
class QTranslator;
class Backup;
class EndSignals;
class ChangePasswordDialog;
class InstanceTempFolder;
class FolderSweeper;
class LocalFileSystemModel;
class MainWindowForm;
class VYRException;
class VYRExpiredDate;
class VYRExportData;
class VYRFileWatcher;
class VYRItem;
class VYRItemContainer;
class VYRPlainCopies;
class VYRVault;
class WindowPresenter;
class PackageDownload;

// The main window: one class whose code is split over mainwindow_<concern>.cpp
// files; each group below belongs to one concern.
class MainWindow : public QMainWindow, public MainWindowServices, public UpdateServices
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // ---- frame, message boxes, shutdown (mainwindow.cpp) ----
    int showStandardMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                            QMessageBox::StandardButtons buttons,
                            QMessageBox::StandardButton defaultButton) override;
    // The index of the pressed button, or -1. With closedAnswer, that button
    // is the default (Return) and also what Escape and the close button give.
    int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                    const QStringList &buttons, int closedAnswer = -1);
    void rebuildSearchIndex();

    // Every modal box and dialog of the window runs through the presenter, so
    // tests answer them from a script. The window owns it; null restores the
    // interactive one.
    void setPresenter(WindowPresenter *presenter);
    // Once the program ends unattended, no box is shown any more.
    WindowPresenter *presenter() const { return m_unattended ? m_unattended.get() : m_presenter.get(); }

    // Runs a modal dialog through the presenter, tied to the idle lock.
    int execDialog(QDialog *dialog);

    // The command frame: stops the idle timer, runs the body, shows a
    // VYRException in the warning box, ends a long operation with
    // unloadVaultsIfLocked() and restarts the idle timer.
    enum CommandKind { ShortCommand, LongOperation };
    void runCommand(const std::function<void()> &body, CommandKind kind = ShortCommand);
    void showException(const VYRException &e);
    // Qt's plain boxes with the window as parent and one OK button.
    void showWarning(const QString &title, const QString &text);
    void showInformation(const QString &title, const QString &text);

    // Counts the locks; a long operation compares its ticket after every wait.
    LockGeneration &lockGeneration() { return m_lockGeneration; }
    bool isLocked() const;

    // The product title: the window title and most message boxes' title.
    static QString productTitle();

    // ---- start-up, settings, translations (mainwindow_startup.cpp) ----
    int init();
    // Before the first show: no larger than the screen's free area.
    void fitToScreen();
    void installTranslator(const QString &fileName);
    void setLanguage();
    void showLanguageInBox();
    void installQtTranslation(const QString &code);
    void setTempPath();
    void readSettings();
    void writeSettings();
    void connectVault();
    bool createPassword();
    bool registerStick(const QString &password);
    void loadVault();

    // ---- login and unlock (mainwindow_login.cpp) ----
    int doUnlock(const QString &password);
    void connectVaultSignals(VYRVault *vault);

    // ---- lock and idle time, exit (mainwindow_lock.cpp) ----
    // From now on SIGTERM, SIGHUP, SIGINT and the session's end end the
    // program as File > Exit does (main calls it before init).
    void followEndRequests();
    bool isEndingUnattended() const { return m_unattended != nullptr; }
    void unloadVaultsIfLocked();
    void saveAndRescanVault(VYRItemContainer *container);

    // ---- drive changes (mainwindow_devices.cpp) ----
    int refresh_vaults();
    // Follows the mount table and the folders of network vaults from now on.
    void startDriveWatch();
    DriveWatcher *driveWatcher() const { return m_driveWatcher; }
    // One change of the drives: loads and unloads the vaults concerned.
    void drivesChanged(const DriveMap &before, const DriveMap &after);

    // ---- navigation and views (mainwindow_nav.cpp) ----
    // Gives the five views their models, context menus and window, once
    // (mainwindow_startup.cpp; init calls it, a test window instead of init).
    void wireViews();
    void updateView(VYRItemContainer *container);
    void updateFolder(const QString &path);
    void showFileSystemModel();
    void resetVaultView();
    void syncDirView();
    QModelIndex findDirViewItem(const QModelIndex &index, const QString &path);
    // The container the vault views show (the vault model's root).
    VYRItemContainer *shownContainer();
    // Runs the search again while its results are shown, after a change of the tree.
    void rerunSearch();

    // ---- selection and command enabling (mainwindow_selection.cpp) ----
    QList<VYRItem *> selectedItems();
    VYRItem *currentItem();
    VYRItem *currentContainer();
    bool canCopySelection();
    bool canCopyItems(const QList<VYRItem *> &items);
    bool canDeleteItems(const QList<VYRItem *> &items);
    // Runs a context menu; tests put in their own instead of QMenu::exec.
    std::function<void(const QList<QAction *> &actions, const QPoint &globalPos)> menuRunner;

    // ---- PC pane (mainwindow_pc.cpp) ----
    void clearVaultSelections();
    void browsePlace(const QString &folder, bool drives);
    void refreshLocalView(const QString &path);
    bool isDirWritable(const QFileInfo &info);
    void syncLocalDirView();

    // ---- status line (mainwindow_status.cpp) ----
    void updateVaultStats(VYRItem *item);

    // ---- encrypt and extract jobs (mainwindow_jobs.cpp) ----
    bool encryptItems(const QString &targetFolderPath, const QStringList &localPaths);
    bool decryptItems(const QList<VYRItem *> &items, const QString &destFolder);
    bool copyLocalItems(const QStringList &paths, const QString &destFolder, bool move);

    // ---- item commands, delete and move (mainwindow_items.cpp) ----
    // The delete question, naming what will go when names are given.
    bool confirmFileDelete(const QStringList &names = QStringList());
    // The item paths of these selected items of an export (all for none).
    QStringList exportedNames(VYRPlainCopies *copies, const QList<int> &tops);
    // A drag's copies renamed away though the target answered copy.
    void exportedCopiesRenamed(VYRPlainCopies *copies, const QList<int> &tops);
    // Clears the clipboard when it holds the program's own items.
    void flushClipboard();

    // ---- opening vault files (mainwindow_open.cpp) ----
    void openFileInEditor(VYRItem *file);
    // Answers the watcher's failures to take a copy back with its box
    // (init calls it; a test window that makes its own watcher too).
    void connectFileWatcher();
    void fileWatcherFailed(const QString &message);
    // Where a vault file is decrypted for editing.
    QString editCopyPath(VYRItem *file);
    // Opens a PC file in the desktop's application for its type; done(opened)
    // comes later on the GUI thread, unless context went first (see
    // DesktopOpener). Tests put in their own.
    static void (*openExternally)(const QString &path, QObject *context, std::function<void(bool opened)> done);
    // The box of a file that no application opens.
    void noEditorFound(const QString &title);

    // ---- clipboard (mainwindow_clipboard.cpp) ----
    void copyItemsToClipboard(bool cut);
    bool updatePasteAction();
    // Plain copies made for file managers (drags and the clipboard); wiped
    // at lock and exit.
    QObject *exportedCopies();
    void wipeExportedCopies();

    // ---- drag and drop (mainwindow_dnd.cpp) ----
    // The drop procedures that the views run; each ends with
    // unloadVaultsIfLocked().
    bool canDropItems(const QStringList &paths, VYRItem *target);
    void dropItemsIntoVault(QWidget *view, const QStringList &paths, const QString &targetPath, bool move);
    void dropFilesIntoVault(const QStringList &localPaths, const QString &targetPath, bool move);
    bool dropItemsOnPC(const QStringList &paths, const QString &folder, bool move);
    void dropFilesOnPC(const QStringList &localPaths, const QString &folder, bool move);
    // The drag of vault items out of a vault view, to file managers and to
    // the program's own views.
    void dragItemsOut(QWidget *view, const QList<VYRItem *> &items);
    // What a drag of these items offers; its copies are made when a target
    // asks for the URLs.
    VYRExportData *dragData(const QList<VYRItem *> &items);
    // The local files of dropped or pasted URLs; the others get a message.
    QStringList localDropSources(const QMimeData *data);
    // At most ten lines of the list, then "and N more".
    QString shortList(const QStringList &lines);
    // PC paths as the user reads them.
    static QStringList nativePaths(const QStringList &paths);

    // ---- vault commands (mainwindow_vaults.cpp) ----
    void newVault(int cipherId);
    QString uniqueVaultName();
    // Remove Vault on the given item (the current item for the command).
    void removeVault(VYRItem *item);

    // ---- backup and restore (mainwindow_backup.cpp) ----
    // Backup Vault of the vault that holds the container.
    void backupVault(VYRItem *container);
    // Show previous versions of the item, in its own vault.
    void restoreItem(VYRItem *item);
    // The progress window of a backup: frameless, no close button.
    static QProgressDialog *createBackupProgress(QWidget *parent);

    // ---- synchronisation and properties (mainwindow_sync.cpp) ----
    void addSyncPeer(VYRItem *item);
    void showSyncStatus(VYRItem *item);
    void showProperties(const QList<VYRItem *> &selection, VYRItem *container);
    // The Synchronize badge's count: of the selection, or of the shown
    // container when nothing is selected.
    static uint pendingSyncCount(const QList<VYRItem *> &selection, VYRItemContainer *shown);

    // ---- options, help, about (mainwindow_options.cpp) ----
    // Opens a web page in the browser; tests replace it.
    static std::function<bool(const QUrl &)> urlOpener;
    static QUrl supportPageUrl();

    // ---- updates (mainwindow_update.cpp) ----
    void autoCheckForUpdate();
    static int checkForUpdate();
    void notifyNewVersion();
    // What ends the program once the updater runs; tests put in their own.
    void setUpdateQuit(const std::function<void()> &quit);
    int showUpdateMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                          const QStringList &buttons) override;
    int execUpdateDialog(QDialog *dialog) override;
    QString updateLanguage() const override;
    QString programSettingsFolder() const override;
    // The new-drive wizard lists the drives of the window's drive map.
    QHash<QString, DriveInfo> usbDrives() const override;

    // The form, for the views and the tests.
    MainWindowForm *form() const { return ui; }

signals:
    void appLocked();
    void updateDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void copyAppToFlash();
    void downloadFail(QString error);
    void on_Cancel();
    void syncProgress(int value);
    void syncRemove(VYRVault *v, qint64 totalSize, QStringList fromVault, QStringList fromDisk);

public slots:
    // lock and idle time
    void startTimeOut();
    void stopTimeOut();
    void timeout_timer();
    void on_actionLock_triggered();
    void on_actionExit_triggered();
    // The end that a signal or the session's end asks for: File > Exit's
    // path without its questions; a long operation stops at its next look.
    void endUnattended(const QString &why);

    // login
    void on_btnLogin_clicked();
    void on_ledPassword_returnPressed();
    void on_ledPassword_textChanged(QString text);
    void on_btnVirKeyBoard_clicked();
    void on_cboLanguage_currentIndexChanged(int index);
    void showPasswordHint();

    // jobs
    void crypto_Message(QString msg);
    void crypto_AccessDeny_Message(QString msg);

    // navigation
    void fileSystemChanged(VYRItemContainer *pContainer);
    void on_actionList_triggered();
    void on_actionDetails_triggered();
    void on_actionThumbnail_triggered();
    void on_treeView_doubleClicked(QModelIndex index);
    void on_dirView_clicked(QModelIndex index);
    void on_listView_doubleClicked(QModelIndex index);
    void showHeaderContextMenu(QPoint position);
    void on_actionMoveHome_triggered();
    void on_actionMoveBack_triggered();
    void on_actionMoveForward_triggered();
    void on_qSearchLed_textChanged(QString text);
    void on_actionShowName_triggered();
    void on_actionShowType_triggered();
    void on_actionShowOriginalSize_triggered();
    void on_actionShowDateCreated_triggered();
    void on_actionShowDateModified_triggered();
    void onModelSorted();
    void on_actionOpenInExplorer_triggered();

    // item commands
    void on_actionAdd_Files_triggered();
    void on_actionDecrypt_File_triggered();
    void on_actionNew_Folder_triggered();
    void on_actionRenameItem_triggered();

    // PC-side commands
    void on_actionLocalRenameItem_triggered();
    void on_actionLocalDeleteItem_triggered();

    // clipboard
    void on_actionCopyItem_triggered();
    void on_actionCutItem_triggered();
    void on_actionPasteItem_triggered();

    // vault commands
    void on_actionAdd_Existing_Vault_triggered();
    void on_actionRemove_Vault_triggered();
    void on_actionNew_Vault_triggered();

    // backup and restore
    void on_actionRestoreItem_triggered();
    void on_actionBackupAllVault_triggered();
    void on_actionRestore_Vault_triggered();
    void on_actionBackupVault_triggered();
    void backupVaultProgress(qint64 value);
    void updateRestore();
    void changeArchiveIcon(int total);

    // status line
    void vault_refresh(QString folderPath);
    void vault_damaged(VYRVault *v);

    // options, help, about
    void SaveResetConfirmDelete();
    void on_actionSupport_Center_triggered();
    void on_actionAbout_triggered();
    void on_actionOptions_triggered();

    // password change
    void on_actionChange_Password_triggered();
    void actionPasswordExpired_triggered();

    // synchronisation and properties
    void updateSyncProgress(int value);
    void syncItemRemove(VYRVault *v, qint64 totalSize, QStringList fromVault, QStringList fromDisk);
    void syncCancel();
    void syncVaults(QList<VYRVault *> &vaultList);
    void on_actionVaultProperty_triggered();
    void on_actionAddSyncPeer_triggered();
    void on_actionSyncStatus_triggered();
    void vault_changed(VYRVault *v);
    void updateSyncIcon();

    // delete, remove folder, move
    void on_actionRemove_Folder_triggered();
    void on_actionDeleteItem_triggered();
    void on_actionMoveItem_triggered();

    // selection and context menus
    void on_treeView_clicked(QModelIndex index);
    void on_listView_clicked(QModelIndex index);
    void on_fsTreeView_clicked(QModelIndex index);
    void showContextMenu(QPoint position);
    void localShowContextMenu(QPoint position);
    void showDirViewContextMenu(QPoint position);
    void vyrSelectionChanged();
    void on_actionSelectAll_triggered();

    // PC pane
    void on_fsDirView_clicked(QModelIndex index);
    void on_fsTreeView_doubleClicked(QModelIndex index);
    void on_actionBrowseDesktop_triggered();
    void on_actionBrowseMyDocuments_triggered();
    void on_actionBrowseComputer_triggered();

    // updates and new drive
    void on_actionCheckUpdate_triggered();
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished();
    void downloadReadyRead();
    void cancelDownload();
    void startDownloadUpdate(QUrl url);
    void downloadAndInstallUpdate();
    void downloadAndInstallUpdate(QUrl thelink);
    void on_actionNew_Flash_triggered();

protected:
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

public:
    // Members in the order of the window's table; other concerns read them.
    bool initAborted = false;
    VYRKey currentVaultKey;
    bool loggedIn = false;
    bool vaultEntered = false;
    QTranslator *translator = nullptr;
    // Qt's own texts in the language of `translator`
    QTranslator *m_qtTranslator = nullptr;
    bool confirmDeleteReset = false;
    QString passwordHintText;
    QPointer<VYRVault> selectedVault;
    QString downloadFileName;
    qint64 backupDone = 0;
    qint64 backupSize = 0;
    QProgressDialog *backupProgressDialog = nullptr;
    QUrl downloadUrl;
    QString translationFile;
    bool languageForced = false;
    int minuteOfTimeOut = 10;
    int dayOfChangePasswordRemind = 30;
    QDateTime lastChangedPasswordDate;
    QLockFile *lockFile = nullptr;
    QList<QWidget *> progressDialogs;
    MainWindowForm *ui = nullptr;
    int failedLoginCount = 0;
    int encryptionMethod = 2;
    QStringList history;
    int historyIndex = 0;
    VYRFileWatcher *fileWatcher = nullptr;
    int clipboardCipherId = 0;
    VYRKey clipboardVaultKey;
    QTimer *idleTimer = nullptr;
    VYRExpiredDate *passwordReminder = nullptr;
    QFileSystemModel *localDirModel = nullptr;
    LocalFileSystemModel *localFileModel = nullptr;
    QAbstractItemModel *activeModel = nullptr;
    QString settingsPath;
    QString settingFilePath;
    QString vaultPath;
    QString newVaultPassword;
    QNetworkAccessManager networkManager;
    QFile *downloadFile = nullptr;
    QProgressDialog *downloadProgressDialog = nullptr;
    QNetworkReply *downloadReply = nullptr;
    bool downloadAborted = false;
    bool downloadForFlash = false;
    QStringList languageCodes;
    VYRSync vaultSync;

    // Durations that tests shorten: one idle minute, one step of the
    // forced wait after ten wrong passwords (sixty steps).
    static int idleMinuteMs;
    static int forcedWaitStepMs;
    // While locked, how often a vault whose save failed is tried again.
    static int unsavedRetryMs;
    // The root of the instances' folders of decrypted copies; empty: the
    // private temporary base.
    static QString tempFolderRoot;

private:
    // ---- frame (mainwindow.cpp) ----
    void setupForm();
    void saveAndUnloadAtShutdown();

    // ---- start-up (mainwindow_startup.cpp) ----
    // The steps of init, in its order.
    void resetStartState();
    void startLog(bool debugLog);
    void applyForcedLanguage(const QString &code);
    bool locateProgramFolders();
    bool loadStartSettings(bool removeSettings);
    void showFirstPage();
    void connectStartSignals();
    void enableFileLog();
    bool takeInstanceLock();
    void setViewActionsEnabled(bool enabled);
    void arrangeToolsMenu();
    void startPasswordReminder();
    void showVaultPage();
    bool runFirstStart();
    bool completeFirstStart();
    void abortFirstStart();
    // The drive message, and below it what could not be written and why.
    void showWriteProtectedMessage(const QString &path, const QString &why);
    void writeFirstStartSettings();
    void retranslateForm();
    void fitToTexts();
    DirectionIcons m_directionIcons;
    struct FirstStartState
    {
        bool settingsFolderExisted = false;
        bool vaultListExisted = false;
        bool createdVaultFolder = false;
        bool aborted = false;
    };
    FirstStartState m_firstStart;
    std::unique_ptr<InstanceTempFolder> m_tempFolder;
    // keeps the copies' folder empty from a lock to the next login
    FolderSweeper *m_lockedCopies = nullptr;

    // ---- login (mainwindow_login.cpp) ----
    void forcedWait();
    void keepUnreadableVaultList(const QString &path);
    int unlockVault(VYRVault *vault);
    int replaceMissingVault(VYRVault *old, const QString &path);
    bool m_loginRunning = false;

    // ---- lock (mainwindow_lock.cpp) ----
    void lock();
    void forgetKeys(const QStringList &unsaved);
    QTimer *m_unsavedRetry = nullptr;
    void rejectChildMessageBoxes();
    QStringList saveAndUnloadVaults(bool disconnectSignals);
    QStringList saveChangedVaults();
    // Shows the exceptions of failed saves; the names of the vaults not saved.
    QStringList showSaveFailures(const QList<VaultSaves::Failure> &failures);
    void reportUnsavedVaults(const QStringList &names);
    // The lock's emptying of the search index (a task of VaultTasks): over
    // before the next build begins, which it would empty.
    static QString searchTruncationTag();
    bool m_quitDespiteUnsaved = false;
    // set by endUnattended: answers every box from then on
    std::unique_ptr<WindowPresenter> m_unattended;
    EndSignals *m_endSignals = nullptr;

    // ---- password change (mainwindow_password.cpp) ----
public:
    enum class PasswordChange { Done, WrongPassword, ListNotWritten, KeyFileNotWritten };
    PasswordChange changePassword(const VYRKey &currentKey, const VYRKey &newKey, ChangePasswordDialog *dialog);
    // Every listed vault's key file follows the change; what a cut-off
    // change or a vault out of reach left is noted (KeyFileRewraps) and
    // finished at the next login or when the vault is next loaded.
    void finishKeyFileRewrap(VYRVault *vault);

private:

    // ---- navigation (mainwindow_nav.cpp) ----
    VYRFileSystemModel *vaultModel();
    bool searchShown() const;
    void applyShownContainerRules();
    void setViewsModel(QAbstractItemModel *model, bool dragAndDrop);
    void checkViewMode(QAction *mode);
    void carryCurrentIndex(QAbstractItemView *from, QAbstractItemView *to);
    void applyListSettings();
    void applyIconSettings();
    bool atVaultList();
    void addToHistory(const QString &path);
    void reapplyViewMode();
    bool loadVaultForView(VYRVault *vault);
    bool askRepair(VYRVault *vault);
    void showSearchResults(const QString &text);
    void toggleColumn(int column, QAction *action);

    // ---- selection (mainwindow_selection.cpp) ----
    QAbstractItemView *currentVaultView() const;
    QList<VYRItem *> currentPageItems();
    void applyStates(const ActionStates &states);
    void setLocalKeysInWindow(bool local);
    void presentMenu(const QList<QAction *> &actions, const QPoint &globalPos);
    QAction *menuSeparator();

    // ---- PC pane (mainwindow_pc.cpp) ----

    // ---- status line (mainwindow_status.cpp) ----

    // ---- jobs (mainwindow_jobs.cpp) ----
    void showPlainBox(QMessageBox::Icon icon, const QString &title, const QString &text);
    QStringList programFolders();
    bool refuseProgramFolders(const QStringList &sources, const QString &destination);
    void showRefusedSource(const QString &source);
    int runJob(VYRCryptoThread &job);
    void wireJob(VYRCryptoThread *job, VYRProgressDialog *dialog, ProgressPacer *pacer = nullptr);
    void showJobFailure(int result, const VYRProgressDialog *dialog);
    bool encryptFileEntry(VYRCryptoThread *job, VYRProgressDialog *dialog, ProgressPacer &pacer,
                          const LockGeneration::Ticket &ticket, const VYRFileSystemEntry &entry,
                          const QString &targetFolderPath, const QString &containerPath, bool last,
                          const QString &title, const QString &encrypting, QElapsedTimer &statusShown,
                          bool &yesToAll, bool &result);
    void decryptFileEntry(VYRCryptoThread *job, VYRProgressDialog *dialog, const LockGeneration::Ticket &ticket,
                          const VYRFileSystemEntry &entry, const QString &dest, const QString &title,
                          QElapsedTimer &localShown, bool &localStale, int &lastResult, bool &go);
    void deleteFileReference(const QString &itemPath);

    // ---- damaged vaults (mainwindow_status.cpp) ----
    // Shows the nearest container that stays when the damaged folders of v
    // leave the tree, when one of them (or a folder below) is shown.
    void leaveDamagedFolders(VYRVault *v);
    // The views and the search after the damaged folders left the tree.
    void afterDamagedFoldersLeft();

    // ---- items (mainwindow_items.cpp) ----
    VYRItemContainer *requireContainer(VYRItem *item, const char *function);
    QString askName(const QString &label, const QString &value = QString());
    void tieFileDialog(VYRFileDialog *dialog);
    void newLocalFolder();
    void moveItems(const QList<QPointer<VYRItem>> &items, QPointer<VYRItemContainer> target);

    // ---- opening files (mainwindow_open.cpp) ----
    QStringList selectedLocalPaths();

    // ---- vaults (mainwindow_vaults.cpp) ----
    void addExistingVault();
    bool acceptNewVaultFolder(const QString &path);
    QStringList knownVaultFolders() const;
    bool askExistingVaultKey(const QString &folder, VYRKey *key);

    // ---- backup (mainwindow_backup.cpp) ----
    QPointer<Backup> m_backup;

    // ---- sync (mainwindow_sync.cpp) ----

    // the vault the status line shows, for a retranslation
    QPointer<VYRItem> m_statusItem;

    // ---- options (mainwindow_options.cpp) ----

    // ---- drive changes (mainwindow_devices.cpp) ----
    void loadVaultFromDrive(VYRVault *vault, const QString &folder);
    void unloadVaultOfDrive(VYRVault *vault, bool saveFirst);
    void followDriveChange(int refreshResult, bool arrival, bool removal);
    void showVaultListAfterDriveChange();
    void followDrivesInPcPane();
    // A job found the drive of its files gone (the vault's or the target's).
    void jobVolumeGone(const QString &folder);
    bool ownDriveGone() const;
    DriveWatcher *m_driveWatcher = nullptr;
    bool m_endingForDrive = false; // the program's drive went: the program ends
    DriveMap m_drives;

    // ---- clipboard (mainwindow_clipboard.cpp) ----
    void pasteItems(const QStringList &paths, const QString &targetPath, bool move);
    // A cut pasted into the vault its items are in moves them as Move to
    // Folder does; false (nothing done) for items of another vault.
    bool moveCutInVault(VYRPlainCopies *copies, const QString &targetPath);
    void pasteFiles(const QMimeData *data, const QString &targetPath);
    QPointer<QObject> m_exportedCopies;

    // ---- drag and drop (mainwindow_dnd.cpp) ----
    void exportedCopiesMoved(VYRPlainCopies *copies, const QList<int> &tops);
    bool sameKey(VYRItem *a, VYRItem *b);

    // ---- copies and moves inside the vaults (mainwindow_transfer.cpp) ----
    // The paste of the program's own items and their drop on a vault view.
    enum class TransferRoad { Paste, Drop };
    // Copies or moves the items into the container at targetPath, one by
    // one behind a progress box on parent, asking and telling as the road
    // does.
    void transferItems(TransferRoad road, QWidget *parent, const QStringList &paths, const QString &targetPath,
                       bool move);

    // ---- updates (mainwindow_update.cpp) ----
    PackageDownload *packageDownload();
    QPointer<PackageDownload> m_packageDownload;
    std::function<void()> m_updateQuit;

    std::unique_ptr<WindowPresenter> m_presenter;
    LockGeneration m_lockGeneration;
};

#endif // MAINWINDOW_H
