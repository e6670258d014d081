#include "mainwindow.h"

#include "mainwindowform.h"

#include "fixedbackground.h"

#include "appresources.h"
#include "iconprovider.h"
#include "instancetempfolder.h"
#include "languagetable.h"
#include "repeatedkeyfilter.h"
#include "textroom.h"
#include "vyrexception.h"
#include "vyrexpireddate.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrfilewatcher.h"
#include "vyrlogging.h"
#include "vyrmessagebox.h"
#include "vyrprogressdialog.h"
#include "vyrsearchindex.h"
#include "vyrsearchmodel.h"
#include "vyrsettings.h"
#include "vyrvault.h"
#include "vaultsaves.h"
#include "vaulttasks.h"
#include "vyrassertui.h"
#include "windowpresenter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFileIconProvider>
#include <QLockFile>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

int MainWindow::idleMinuteMs = 60000;
int MainWindow::forcedWaitStepMs = 600;
int MainWindow::unsavedRetryMs = 5000;
QString MainWindow::tempFolderRoot;

QString MainWindow::productTitle()
{
    return QStringLiteral("VYR Quillbox") + QChar(0x2122) + QStringLiteral(" lite");
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new MainWindowForm), m_presenter(new WindowPresenter)
{
    initAppResources();
    // The internal checks' box: shown by the layers below, which have no widgets.
    AssertMessageBoxUi::install();
    ui->setupUi(this);
    setupForm();
    setWindowTitle(productTitle());
}

// What the form cannot hold, done right after setupUi.
void MainWindow::setupForm()
{
    ui->lblLoginImage->setPixmap(IconProvider::pixmap(QStringLiteral(":/res/brindle_app-icon.png")));
    ui->ledPassword->installEventFilter(new RepeatedKeyFilter(ui->ledPassword));
    ui->cboLanguage->addItem(QCoreApplication::translate("MainWindowClass", "[Select Language]"), QString());
    ui->cboLanguage->insertItems(1, languageNameList);

    // the command box of the vault pane and the places column of the PC pane
    const QList<QPair<QToolButton *, QAction *>> buttons = {
        {ui->toolButtonMoveBack, ui->actionMoveBack},   {ui->toolButtonMoveForward, ui->actionMoveForward},
        {ui->toolButtonMoveHome, ui->actionMoveHome},   {ui->toolButtonAddFiles, ui->actionAdd_Files},
        {ui->toolButtonNewFolder, ui->actionNew_Folder}, {ui->toolButtonCopy, ui->actionCopyItem},
        {ui->toolButtonCut, ui->actionCutItem},         {ui->toolButtonPaste, ui->actionPasteItem},
        {ui->toolButtonComputer, ui->actionBrowseComputer}, {ui->toolButtonDesktop, ui->actionBrowseDesktop},
        {ui->toolButtonDocuments, ui->actionBrowseMyDocuments},
    };
    for (const auto &b : buttons)
        b.first->setDefaultAction(b.second);

    {
        QFileIconProvider icons;
        ui->actionBrowseDesktop->setIcon(icons.icon(QFileIconProvider::Desktop));
        ui->actionBrowseMyDocuments->setIcon(icons.icon(QFileIconProvider::Folder));
        ui->actionBrowseComputer->setIcon(icons.icon(QFileIconProvider::Computer));
    }

    // the tool bar: left margin, free space, logo; start-up puts Lock in front of the space
    ui->main_ToolBar->setWindowFlags(ui->main_ToolBar->windowFlags() | Qt::FramelessWindowHint);
    ui->main_ToolBar->setContentsMargins(5, 0, 5, 0);
    auto *margin = new QWidget(ui->main_ToolBar);
    margin->setFixedSize(10, 42);
    margin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui->main_ToolBar->addWidget(margin);
    auto *space = new QWidget(ui->main_ToolBar);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    space->setFixedHeight(42);
    ui->toolBarSpacerAction = ui->main_ToolBar->addWidget(space);
    ui->lblToolBarLogo = new QLabel(ui->main_ToolBar);
    ui->lblToolBarLogo->setPixmap(IconProvider::pixmap(QStringLiteral(":/res/vault_logo_vuzi.png")));
    ui->lblToolBarLogo->setFixedSize(230, 37);
    ui->lblToolBarLogo->setContentsMargins(8, 0, 0, 0);
    ui->main_ToolBar->addWidget(ui->lblToolBarLogo);

    // the status line; the status concern shows and fills it
    ui->statusBar->setContentsMargins(8, 0, 8, 0);
    ui->lblStatusIcon = new QLabel(ui->statusBar);
    ui->lblStatusIcon->setPixmap(QPixmap(QStringLiteral(":/res/vault.png")));
    ui->lblStatusIcon->setScaledContents(true);
    ui->lblStatusIcon->setFixedSize(40, 40);
    ui->lblStatusText = new QLabel(ui->statusBar);
    ui->statusBar->addWidget(ui->lblStatusIcon, 0);
    ui->statusBar->addWidget(ui->lblStatusText, 0);
    ui->lblStatusIcon->hide();
    ui->lblStatusText->hide();

    // back and forward point the other way while the layout runs right to left
    for (QAction *a : {ui->actionMoveBack, ui->actionMoveForward, ui->actionRestoreItem})
        m_directionIcons.add(a);
    m_directionIcons.apply(layoutDirection());

    // The pages and the pictures behind the pane titles and the status line
    // stay light whatever the desktop's theme: so does their text.
    // (the labels on them carry style sheets of their own, which take the
    // desktop's palette rather than their parent's)
    const QList<QWidget *> fixedGrounds = {ui->loginScreenWidget, ui->viewScreenFrame,   ui->vyrViewHeaderFrame,
                                           ui->comViewHeaderFrame, ui->statusBar,        ui->lblVaultPaneTitle,
                                           ui->lblComputerPaneTitle, ui->lblStatusText};
    for (QWidget *w : fixedGrounds)
        FixedBackground::setDarkText(w, {QPalette::WindowText});
    for (QToolButton *b : {ui->toolButtonComputer, ui->toolButtonDesktop, ui->toolButtonDocuments}) {
        QPalette p = FixedBackground::withDarkText(b->palette(), {QPalette::ButtonText});
        // the panel under the pointer too
        p.setColor(QPalette::Button, QColor(239, 239, 239));
        b->setPalette(p);
    }

    ui->paneSplitter->setSizes({350, 250});
    ui->computerSplitter->setSizes({225, 575});

    // the column actions' texts are set once and stay in the language of the start
    ui->actionShowName->setText(QCoreApplication::translate("MainWindowClass", "Name"));
    ui->actionShowType->setText(QCoreApplication::translate("MainWindowClass", "Type"));
    ui->actionShowOriginalSize->setText(QCoreApplication::translate("MainWindowClass", "Size"));
    ui->actionShowDateCreated->setText(QCoreApplication::translate("MainWindowClass", "Date Created"));
    ui->actionShowDateModified->setText(QCoreApplication::translate("MainWindowClass", "Date"));
    fitToTexts();
}

// The form's fixed sizes are minimums: the fields grow to their placeholders,
// the pages and the window to what their contents need (both pages shown
// whole at the window's minimum size).
void MainWindow::fitToTexts()
{
    TextRoom::fitPlaceholder(ui->ledPassword, 150);
    TextRoom::fitPlaceholder(ui->qSearchLed, 150);
    TextRoom::growToLayout(ui->loginScreenWidget);
    TextRoom::growToLayout(ui->viewScreenFrame);
    TextRoom::growToLayout(this);
}

void MainWindow::fitToScreen()
{
    // The form's size where the screen has room for it; on a smaller (or
    // scaled) screen the window would reach past its edge, status line and all.
    const QScreen *s = screen();
    if (!s)
        return;
    const QSize room = s->availableSize();
    if (width() > room.width() || height() > room.height())
        resize(size().boundedTo(room).expandedTo(minimumSize().boundedTo(room)));
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        m_directionIcons.apply(layoutDirection());
    QMainWindow::changeEvent(event);
}

void MainWindow::setPresenter(WindowPresenter *presenter)
{
    m_presenter.reset(presenter ? presenter : new WindowPresenter);
}

int MainWindow::execDialog(QDialog *dialog)
{
    if (dialog->metaObject()->indexOfSignal("userAction()") >= 0)
        connect(dialog, SIGNAL(userAction()), this, SLOT(startTimeOut()));
    connect(this, &MainWindow::appLocked, dialog, &QDialog::reject);
    return presenter()->exec(dialog);
}

bool MainWindow::isLocked() const
{
    return ui->centralStackedWidget->currentIndex() == 0;
}

namespace {
// The frame both message boxes share: tied to the idle lock, on top, run
// modally through the presenter; the idle timer runs only while it waits.
int runBox(MainWindow *w, VYRMessageBox *box, const std::function<void()> &beforeExec)
{
    QObject::connect(box, SIGNAL(userAction()), w, SLOT(startTimeOut()));
    QObject::connect(w, SIGNAL(appLocked()), box, SLOT(reject()));
    if (w->idleTimer)
        w->startTimeOut();
    box->setWindowFlags(Qt::WindowStaysOnTopHint);
    if (beforeExec)
        beforeExec();
    const int result = w->presenter()->exec(box);
    if (w->idleTimer && w->idleTimer->isActive())
        w->idleTimer->stop();
    return result;
}
} // namespace

int MainWindow::showStandardMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    VYRMessageBox box(icon, title, text, buttons, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    runBox(this, &box, [&] {
        box.setDefaultButton(defaultButton);
        if (QAbstractButton *yes = box.button(QMessageBox::Yes))
            yes->setText(tr("Yes"));
        if (QAbstractButton *no = box.button(QMessageBox::No))
            no->setText(tr("No"));
    });
    QAbstractButton *clicked = box.clickedButton();
    if (!clicked)
        return 0;
    return box.standardButton(clicked);
}

int MainWindow::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                            const QStringList &buttons, int closedAnswer)
{
    VYRMessageBox box(icon, title, text, QMessageBox::NoButton, nullptr,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QList<QAbstractButton *> added;
    for (const QString &label : buttons)
        added << box.addButton(label, QMessageBox::ActionRole);
    runBox(this, &box, [&] {
        // Once the window flags are set: setting them takes the focus away.
        if (auto *answer = qobject_cast<QPushButton *>(added.value(closedAnswer))) {
            box.setDefaultButton(answer);
            box.setEscapeButton(answer);
        }
    });
    int index = added.indexOf(box.clickedButton());
    // Closed another way (a lock, a presenter's reject).
    if (index < 0 && closedAnswer >= 0 && closedAnswer < added.size())
        index = closedAnswer;
    if (index >= 0)
        VYR_DEBUG << "showMessage returned " << index;
    return index;
}

void MainWindow::showException(const VYRException &e)
{
    showWarning(windowTitle(), QString::fromUtf8(e.what()));
}

namespace {
// A plain box with the window as parent: the lock finds and rejects it.
void plainBox(MainWindow *w, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, w);
    w->presenter()->exec(&box);
}
} // namespace

void MainWindow::showWarning(const QString &title, const QString &text)
{
    plainBox(this, QMessageBox::Warning, title, text);
}

void MainWindow::showInformation(const QString &title, const QString &text)
{
    plainBox(this, QMessageBox::Information, title, text);
}

void MainWindow::runCommand(const std::function<void()> &body, CommandKind kind)
{
    stopTimeOut();
    try {
        body();
    } catch (const VYRException &e) {
        showException(e);
    }
    if (kind == LongOperation)
        unloadVaultsIfLocked();
    startTimeOut();
}

void MainWindow::rebuildSearchIndex()
{
    VYRSearchIndex *index = VYRSearchIndex::instance();
    // A search typed while the index was being built found nothing: it
    // runs again when the build has ended.
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher] {
        watcher->deleteLater();
        rerunSearch();
    });
    // One not begun is not needed: a build empties the index first.
    VaultTasks *tasks = VaultTasks::instance();
    tasks->stopTagged(searchTruncationTag());
    // Over every vault: the stop of any vault ends it (cancel() stops it at
    // its next folder).
    VaultTasks::Options build;
    build.onStop = [index] { index->cancel(); };
    watcher->setFuture(tasks->run(nullptr, [index] { index->rebuildSearchIndex(); }, build));
}

MainWindow::~MainWindow()
{
    VYR_DEBUG << "Application shutdown";
    emit on_Cancel();
    if (initAborted) {
        VYR_DEBUG << "cleanup after abort";
    } else if (lockFile && VYRSettings::fileExists(settingFilePath)) {
        writeSettings();
        lockFile->unlock();
    }
    // saves made in the editors reach the vaults before the copies are wiped
    if (fileWatcher && loggedIn)
        fileWatcher->takeBackSettled();
    saveAndUnloadAtShutdown();
    delete lockFile;
    lockFile = nullptr;
    delete idleTimer;
    idleTimer = nullptr;
    if (passwordReminder) {
        passwordReminder->stop();
        if (!passwordReminder->wait(1000))
            VYR_ERROR << "PasswordExpire thread failed to terminate";
    }
    delete fileWatcher;
    fileWatcher = nullptr;
    // Progress dialogs give their place back to progressDialogs when they go;
    // the list is gone before the base class deletes the children.
    qDeleteAll(findChildren<VYRProgressDialog *>(QString(), Qt::FindDirectChildrenOnly));
    delete ui;
    ui = nullptr;
}

// Every vault holding changes is saved before its tree goes; background
// tasks on the vaults end first. One whose save failed (the user was asked
// at the close) keeps its tree until the process ends.
void MainWindow::saveAndUnloadAtShutdown()
{
    VaultTasks::instance()->stopAll();
    const QStringList failed =
        showSaveFailures(VaultSaves::saveChanged(VYRFileSystem::instance(), [](VYRVault *v) { v->unload(); }));
    if (!failed.isEmpty())
        VYR_ERROR << "vaults not saved at shutdown" << failed;
    // The views are still laid out while the window goes: nothing they show
    // may point into an unloaded tree.
    VYRSearchModel::instance(this)->setResults({});
    vaultModel()->setRoot(VYRFileSystem::instance());
    VYRFileSystemTreeModel::instance(this)->setRoot(VYRFileSystem::instance());
}
