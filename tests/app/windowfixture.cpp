/*
 * Runs the real main window against throwaway folders and scripted dialog answers. The constructor
 * redirects the process-wide paths and timings, newWindow() clears the global vault list and login
 * state before building a window, and the destructor uses it once more so that the next fixture
 * starts from cleared globals. firstStart() and start() call init() on a new window; login()
 * drives the form of a window that already exists.
 */
#include "windowfixture.h"

#include "appvalues.h"
#include "mainwindowform.h"
#include "testsupport.h"
#include "vyrfilesystem.h"
#include "vyrsettings.h"
#include "vyrvault.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

WindowFixture::WindowFixture()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("VYRQuillbox lite"));
    // A null value records that the variable was unset, as distinct from empty, so the destructor
    // knows whether to unset or restore it.
    m_oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
    MainWindow::tempFolderRoot = copiesRoot();
    MainWindow::idleMinuteMs = 60000;
    MainWindow::forcedWaitStepMs = 0;
    VYRVault::Timings t;
    t.heartbeatMs = 50;
    t.restMs = 100;
    t.restartMs = 150;
    VYRVault::setDefaultTimings(t);
}

WindowFixture::~WindowFixture()
{
    closeWindow();
    // Building and closing one more window clears the vaults, key and paths the last test left,
    // while the data location still points into the temporary folder.
    newWindow();
    closeWindow();
    if (m_oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_oldDataHome);
    MainWindow::tempFolderRoot.clear();
}

QString WindowFixture::drive() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

MainWindow *WindowFixture::newWindow()
{
    closeWindow();
    // what one run of the program leaves in the process
    TestSupport::clearQuitRequest();
    VYRFileSystem *root = VYRFileSystem::instance();
    root->clearChildren();
    // Names are copied first so that no vault is removed while vaultList() is being walked.
    QStringList names;
    for (const VaultInfo *info : root->vaultList())
        names << info->name;
    for (const QString &name : names)
        root->removeVaultItem(name);
    passwordKey = VYRKey(QString());
    currentLanguage.clear();
    mountPoint.clear();
    tempPath.clear();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    m_window = std::make_unique<MainWindow>();
    m_presenter = new ScriptedPresenter;
    m_window->setPresenter(m_presenter);
    return m_window.get();
}

void WindowFixture::closeWindow()
{
    if (!m_window)
        return;
    m_window->close();
    m_window.reset();
    // The pointer was handed to the window, so it is dropped together with it.
    m_presenter = nullptr;
}

void WindowFixture::acceptAgreement(ScriptedPresenter *p)
{
    p->answer([](QDialog *d) {
        if (auto *box = d->findChild<QCheckBox *>(QStringLiteral("checkBox")))
            box->setChecked(true);
        if (auto *next = d->findChild<QPushButton *>(QStringLiteral("btnNext")))
            next->click();
        // The click has already closed or kept the dialog; its own result is passed on. A widget
        // that is not found is skipped.
        return d->result();
    });
}

void WindowFixture::givePassword(ScriptedPresenter *p, const QString &password, const QString &hint)
{
    p->answer([password, hint](QDialog *d) {
        for (const char *name : {"lnePassword", "lneRePassword"})
            if (auto *field = d->findChild<QLineEdit *>(QLatin1String(name)))
                field->setText(password);
        if (auto *field = d->findChild<QLineEdit *>(QStringLiteral("PasswordHint")))
            field->setText(hint);
        if (auto *ok = d->findChild<QPushButton *>(QStringLiteral("btnOK")))
            ok->click();
        return d->result();
    });
}

int WindowFixture::firstStart(const QString &password, const QString &hint)
{
    newWindow();
    // Answers are queued in the order the dialogs appear, before init() opens them.
    acceptAgreement(m_presenter);
    givePassword(m_presenter, password, hint);
    return m_window->init();
}

int WindowFixture::start()
{
    newWindow();
    return m_window->init();
}

bool WindowFixture::login(const QString &password)
{
    m_window->form()->ledPassword->setText(password);
    m_window->form()->btnLogin->click();
    return m_window->form()->centralStackedWidget->currentIndex() == 1;
}
