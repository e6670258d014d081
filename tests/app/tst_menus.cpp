#include "mainwindowform.h"
#include "newdevicewizard.h"
#include "testsupport.h"
#include "vyrfilesystem.h"
#include "vyrvault.h"
#include "commandfixture.h"
#include "windowfixture.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// Where the window's commands can be reached: menus, bars, buttons and the
// context menus, on a started window.
class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newSubmenu();
    void everyActionIsReachable();
    void newEntriesNeedLogin();
    void disconnectFromContextMenu();
    void newFlashWizardFromMenu();

private:
    MainWindow *window() const { return c.window->window(); }
    MainWindowForm *ui() const { return window()->form(); }
    VYRVault *first() const
    {
        return qobject_cast<VYRVault *>(VYRFileSystem::instance()->childByName(QStringLiteral("Flash Drive")));
    }
    // Selects the named item of the shown container in the current vault view.
    void select(const QString &name);
    CommandFixture c;
};

void TestMenus::init()
{
    QVERIFY(c.start());
    QVERIFY(first());
}

void TestMenus::cleanup()
{
    window()->menuRunner = nullptr;
    c.stop();
}

void TestMenus::select(const QString &name)
{
    QAbstractItemView *view = ui()->vyrViewStackedWidget->currentIndex() == 1
        ? static_cast<QAbstractItemView *>(ui()->listView)
        : static_cast<QAbstractItemView *>(ui()->treeView);
    QAbstractItemModel *m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex i = m->index(r, 0);
        if (i.data().toString() == name) {
            view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return;
        }
    }
    QFAIL(qPrintable("no item " + name));
}

void TestMenus::newSubmenu()
{
    QCOMPARE(ui()->menuNew->actions(), (QList<QAction *>{ui()->actionNew_Folder, ui()->actionNew_Vault,
                                                         ui()->actionAdd_Existing_Vault, ui()->actionNew_Flash}));
    const QList<QAction *> file = ui()->menuFile->actions();
    QCOMPARE(file.value(0)->menu(), ui()->menuNew);
    QVERIFY(file.value(1)->isSeparator());
}

void TestMenus::everyActionIsReachable()
{
    QSet<QAction *> placed;
    std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &actions) {
        for (QAction *a : actions) {
            placed.insert(a);
            if (a->menu())
                walk(a->menu()->actions());
        }
    };
    walk(ui()->menuBar->actions());
    walk(ui()->main_ToolBar->actions());
    for (QToolButton *b : window()->findChildren<QToolButton *>()) {
        if (b->defaultAction())
            placed.insert(b->defaultAction());
    }
    window()->menuRunner = [&](const QList<QAction *> &a, const QPoint &) { walk(a); };
    window()->showContextMenu(QPoint(1, 1));
    window()->showDirViewContextMenu(QPoint(1, 1));
    window()->localShowContextMenu(QPoint(1, 1));
    window()->showHeaderContextMenu(QPoint(1, 1));

    // Kept out of sight on purpose: never enabled (sync peers are added in
    // the vault properties), never shown, or columns named in the header.
    const QSet<QString> hidden{"actionAddSyncPeer",   "actionSyncStatus",       "actionRestoreItem",
                               "actionOpenInExplorer", "actionShowName",         "actionShowType",
                               "actionShowOriginalSize", "actionShowDateCreated", "actionShowDateModified"};
    // Given no place by the window's menus: a badge without a command, a
    // view switch without one, and Remove Folder, whose work Delete does.
    const QSet<QString> unplaced{"actionArchive", "actionFolders", "actionRemove_Folder"};
    QStringList missing;
    int counted = 0;
    for (QAction *a : window()->findChildren<QAction *>()) {
        const QString name = a->objectName();
        if (!name.startsWith(QLatin1String("action")))
            continue;
        ++counted;
        if (!placed.contains(a) && !hidden.contains(name) && !unplaced.contains(name))
            missing << name;
    }
    QVERIFY(counted >= 49); // the form's own
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    for (QAction *a : {ui()->actionNew_Vault, ui()->actionAdd_Existing_Vault, ui()->actionNew_Flash,
                       ui()->actionRemove_Vault})
        QVERIFY2(placed.contains(a), qPrintable(a->objectName()));
}

void TestMenus::newEntriesNeedLogin()
{
    const QList<QAction *> entries{ui()->actionNew_Vault, ui()->actionAdd_Existing_Vault, ui()->actionNew_Flash};
    for (QAction *a : entries)
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    // Locked, the vault list cannot be written: New Flash Drive would write it
    // without the password.
    window()->on_actionLock_triggered();
    for (QAction *a : entries)
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(c.window->login(WindowFixture::defaultPassword()));
    for (QAction *a : entries)
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
}

void TestMenus::disconnectFromContextMenu()
{
    QList<QAction *> menu;
    window()->menuRunner = [&menu](const QList<QAction *> &a, const QPoint &) { menu = a; };
    const QString folder = first()->getPhysicalPath();
    VYRItemContainer *docs = first()->addFolder(QStringLiteral("Docs"));
    QVERIFY(docs);

    // A folder inside the vault: shown, off.
    window()->updateView(first());
    select(QStringLiteral("Docs"));
    window()->showContextMenu(QPoint(1, 1));
    QVERIFY(menu.contains(ui()->actionRemove_Vault));
    QVERIFY(!ui()->actionRemove_Vault->isEnabled());

    // The vault at the vault list: on, and it disconnects the vault only.
    window()->updateView(VYRFileSystem::instance());
    select(QStringLiteral("Flash Drive"));
    menu.clear();
    window()->showContextMenu(QPoint(1, 1));
    const int at = menu.indexOf(ui()->actionRemove_Vault);
    QVERIFY(at > 0);
    QCOMPARE(menu.at(at - 1), ui()->actionDeleteItem);
    QVERIFY(ui()->actionRemove_Vault->isEnabled());
    QVERIFY(ui()->actionRemove_Vault->isVisible());
    c.window->presenter()->clickStandard(QMessageBox::Yes);
    menu.at(at)->trigger();
    QCOMPARE(c.boxTexts(), QStringList{"Do you really want to remove the selected vault?"});
    QVERIFY(!first());
    QVERIFY(QFile::exists(folder + QStringLiteral("/index.dat")));
}

// The wizard opens from File > New with its real exec and is closed from a
// timer by its own Cancel button.
void TestMenus::newFlashWizardFromMenu()
{
    const QString listPath = c.window->settingsPath() + QStringLiteral("/filesystem.dat");
    const QByteArray list = TestSupport::readFile(listPath);
    QVERIFY(!list.isEmpty());
    QString title;
    bool firstPage = false;
    bool cancelled = false;
    c.window->presenter()->answer([&](QDialog *d) {
        QTimer::singleShot(0, [&] {
            auto *wizard = qobject_cast<NewDeviceWizard *>(QApplication::activeModalWidget());
            if (!wizard)
                return;
            title = wizard->windowTitle();
            auto *pages = wizard->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
            firstPage = pages && pages->currentWidget()->objectName() == QLatin1String("page_1");
            if (auto *cancel = wizard->findChild<QPushButton *>(QStringLiteral("btnUSBSelectionCancel"))) {
                cancelled = true;
                cancel->click();
            }
        });
        return d->exec();
    });
    // The entry of File > New, as a click on it triggers it.
    const QList<QAction *> entries = ui()->menuNew->actions();
    QVERIFY(entries.contains(ui()->actionNew_Flash));
    QAction *entry = entries.at(entries.indexOf(ui()->actionNew_Flash));
    QVERIFY(entry->isEnabled() && entry->isVisible());
    entry->trigger();
    QCOMPARE(c.window->presenter()->pending(), 0);
    QCOMPARE(title, QString::fromUtf8("VYR Quillbox\u2122 lite - New Flash Drive"));
    QVERIFY(firstPage);
    QVERIFY(cancelled);
    QTRY_VERIFY(window()->findChildren<NewDeviceWizard *>().isEmpty());
    QCOMPARE(TestSupport::readFile(listPath), list);
    QVERIFY(first());
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
