#include "appvalues.h"
#include "drivewatcher.h"
#include "localfilesystemmodel.h"
#include "mainwindowform.h"
#include "optionsdialog.h"
#include "programvalues.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrfilesystem.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"
#include "commandfixture.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

// The options command, the help commands and the drive changes of a started window.
class TestOptionsDrives : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void optionsAccepted();
    void optionsCancelled();
    void supportPage_data();
    void supportPage();
    void flashVaultFollowsItsDrive();
    void driveGoneLeavesNoFigures_data();
    void driveGoneLeavesNoFigures();
    void pcPaneDriveListFollowsDrives();
    void networkVaultFollowsItsFolder();
    void lockedWindowChangesNothing();
    void ownDriveRemovedEnds();
    void ownDriveRemovedDuringAddStopsIt();

private:
    VYRFileSystem *root() const { return VYRFileSystem::instance(); }
    // A second vault on a "flash drive" (a folder standing for its root),
    // listed as on the drive with the given serial.
    VYRVault *addStickVault(const QString &serial, const QString &driveRoot, const QString &name);
    TestSupport::TempFolder &pc() const { return c.pc(); }
    // The row of the vault view with that name.
    QModelIndex shownIndex(const QString &name) const;
    CommandFixture c;
    WindowFixture *f = nullptr;
};

void TestOptionsDrives::init()
{
    QVERIFY(c.start());
    f = c.window.get();
}

void TestOptionsDrives::cleanup()
{
    c.stop();
    f = nullptr;
    VYRStickManager::update(DriveMap());
}

void TestOptionsDrives::optionsAccepted()
{
    MainWindow *w = f->window();
    f->presenter()->accept([](QDialog *d) {
        d->findChild<QSpinBox *>("spinBoxTimeout")->setValue(7);
        d->findChild<QRadioButton *>("radAES512")->setChecked(true);
    });
    w->on_actionOptions_triggered();
    QCOMPARE(w->minuteOfTimeOut, 7);
    QCOMPARE(w->idleTimer->interval(), 7 * MainWindow::idleMinuteMs);
    QCOMPARE(w->encryptionMethod, 3);
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup("Settings");
    QCOMPARE(s->value("MinuteOfTimeOut").toInt(), 7);
    QCOMPARE(s->value("encryptionMethod").toInt(), 3);
    s->endGroup();
}

void TestOptionsDrives::optionsCancelled()
{
    MainWindow *w = f->window();
    const int interval = w->idleTimer->interval();
    const int cipher = w->encryptionMethod;
    f->presenter()->answer([](QDialog *d) {
        d->findChild<QSpinBox *>("spinBoxTimeout")->setValue(1);
        return int(QDialog::Rejected);
    });
    w->on_actionOptions_triggered();
    QCOMPARE(w->idleTimer->interval(), interval);
    QCOMPARE(w->encryptionMethod, cipher);
    QVERIFY(!w->confirmDeleteReset);
}

void TestOptionsDrives::supportPage_data()
{
    QTest::addColumn<bool>("browserOpens");
    QTest::newRow("a browser shows it") << true;
    QTest::newRow("no browser") << false;
}

void TestOptionsDrives::supportPage()
{
    QFETCH(bool, browserOpens);
    QList<QUrl> opened;
    const auto old = MainWindow::urlOpener;
    MainWindow::urlOpener = [&opened, browserOpens](const QUrl &url) {
        opened << url;
        return browserOpens;
    };
    f->presenter()->clickStandard(QMessageBox::Ok);
    f->window()->on_actionSupport_Center_triggered();
    MainWindow::urlOpener = old;
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().scheme(), QStringLiteral("https"));
    QCOMPARE(opened.first().path(), QStringLiteral("/quillbox/support"));
    // Without a browser the user learns it, and where the page is.
    QCOMPARE(c.boxTexts().size(), browserOpens ? 0 : 1);
    if (!browserOpens)
        QCOMPARE(c.boxTexts().first(), "No web browser could open the support page. You can visit it at "
                                           + opened.first().toString());
}

VYRVault *TestOptionsDrives::addStickVault(const QString &serial, const QString &driveRoot, const QString &name)
{
    VYRFileSystem maker;
    VYRVault *made = VaultFixture::createVault(&maker, driveRoot + "/" + name, name, VaultFixture::testKey(), 2, 3);
    if (!made)
        return nullptr;
    made->addFolder("On the stick");
    made->save();
    maker.clearChildren();
    VYRStickManager::update({{serial, DriveInfo(serial, driveRoot + "/", 1, 2)}});
    VYRVault *v = root()->addVault(name, driveRoot + "/" + name, 2, VaultFixture::testKey());
    root()->addVaultItem(v);
    return v;
}

void TestOptionsDrives::flashVaultFollowsItsDrive()
{
    MainWindow *w = f->window();
    const DriveMap attached{{"S1", DriveInfo("S1", pc().path() + "/stick/", 1, 2)}};
    VYRVault *v = addStickVault("S1", pc().path() + "/stick", "Stick");
    QVERIFY(v);
    QCOMPARE(v->getVaultType(), 2);
    QVERIFY(v->load() == 0);
    VYRVault *first = qobject_cast<VYRVault *>(root()->childByName("Flash Drive"));
    QVERIFY(first->isLoaded());

    // Pulled: that vault goes, the first vault stays.
    VYRStickManager::update(DriveMap());
    w->drivesChanged(attached, DriveMap());
    QVERIFY(!v->isLoaded());
    QVERIFY(first->isLoaded());

    // Back under another mount point: found by its serial, loaded from there.
    QVERIFY(QDir().rename(pc().path() + "/stick", pc().path() + "/stick2"));
    const DriveMap moved{{"S1", DriveInfo("S1", pc().path() + "/stick2/", 1, 2)}};
    VYRStickManager::update(moved);
    w->drivesChanged(DriveMap(), moved);
    QVERIFY(v->isLoaded());
    QCOMPARE(QDir::cleanPath(v->getPhysicalPath()), pc().path() + "/stick2/Stick");
    QVERIFY(v->childByName("On the stick"));

    // Remounted elsewhere within one change while loaded, with a change not
    // written yet: it is written at the new place and read again from there.
    v->addFolder("Late");
    QVERIFY(QDir().rename(pc().path() + "/stick2", pc().path() + "/stick3"));
    const DriveMap again{{"S1", DriveInfo("S1", pc().path() + "/stick3/", 1, 2)}};
    VYRStickManager::update(again);
    w->drivesChanged(moved, again);
    QVERIFY(v->isLoaded());
    QCOMPARE(QDir::cleanPath(v->getPhysicalPath()), pc().path() + "/stick3/Stick");
    QVERIFY(v->childByName("Late"));
    QVERIFY(first->isLoaded());
}

QModelIndex TestOptionsDrives::shownIndex(const QString &name) const
{
    QAbstractItemModel *m = f->window()->form()->treeView->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == name)
            return m->index(r, 0);
    return QModelIndex();
}

void TestOptionsDrives::driveGoneLeavesNoFigures_data()
{
    QTest::addColumn<bool>("entered");
    QTest::addColumn<bool>("pcPaneOnStick");
    QTest::newRow("inside the vault, PC pane on the stick") << true << true;
    QTest::newRow("vault clicked in the list, PC pane elsewhere") << false << false;
}

void TestOptionsDrives::driveGoneLeavesNoFigures()
{
    QFETCH(bool, entered);
    QFETCH(bool, pcPaneOnStick);
    MainWindow *w = f->window();
    MainWindowForm *ui = w->form();
    const QString stick = pc().path() + "/stick";
    const DriveMap attached{{"S1", DriveInfo("S1", stick + "/", 1, 2)}};
    VYRVault *v = addStickVault("S1", stick, "Stick");
    QVERIFY(v);
    QCOMPARE(v->load(), 0);
    QVERIFY(QDir().mkpath(stick + "/photos"));
    QVERIFY(QDir().mkpath(pc().path() + "/stays"));
    w->updateView(root());
    const QModelIndex index = shownIndex("Stick");
    QVERIFY(index.isValid());
    if (entered) {
        w->on_treeView_doubleClicked(index);
    } else {
        // The vault list shows as icons.
        ui->listView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        w->on_listView_clicked(index);
    }
    QVERIFY(v->isLoaded());
    QVERIFY(!ui->lblStatusText->isHidden());
    QVERIFY(ui->lblStatusText->text().startsWith("Stick, Vault Protection: "));
    const QString pcFolder = pcPaneOnStick ? stick + "/photos" : pc().path() + "/stays";
    w->localFileModel->setRootPath(pcFolder);

    QVERIFY(QDir().rename(stick, pc().path() + "/stick-gone"));
    VYRStickManager::update(DriveMap());
    w->drivesChanged(attached, DriveMap());
    QVERIFY(!v->isLoaded());
    QCOMPARE(w->shownContainer(), static_cast<VYRItemContainer *>(root()));
    QVERIFY(ui->lblStatusText->isHidden() || ui->lblStatusText->text().isEmpty());
    QVERIFY(ui->lblStatusIcon->isHidden());
    // A folder of the drive that went gives way to the drive list; one on a
    // drive that is there stays.
    QCOMPARE(QDir::cleanPath(w->localFileModel->getRootPath()), pcPaneOnStick ? QString() : pcFolder);

    // The vault that is there shows its own figures again.
    w->on_treeView_doubleClicked(shownIndex("Flash Drive"));
    QVERIFY(!ui->lblStatusText->isHidden());
    QVERIFY(ui->lblStatusText->text().startsWith("Flash Drive, Vault Protection: "));
}

void TestOptionsDrives::pcPaneDriveListFollowsDrives()
{
    // A drive coming or going: the drive list is read again.
    MainWindow *w = f->window();
    w->localFileModel->setRootPath(QString());
    const DriveMap attached{{"S1", DriveInfo("S1", pc().path() + "/stick/", 1, 2)}};
    QSignalSpy relisted(w->localFileModel, &QAbstractItemModel::modelReset);
    w->drivesChanged(DriveMap(), attached);
    QCOMPARE(relisted.size(), 1);
    w->drivesChanged(attached, DriveMap());
    QCOMPARE(relisted.size(), 2);
    QCOMPARE(w->localFileModel->getRootPath(), QString());
}

void TestOptionsDrives::networkVaultFollowsItsFolder()
{
    MainWindow *w = f->window();
    const QString share = pc().path() + "/share/Team";
    {
        VYRFileSystem maker;
        QVERIFY(VaultFixture::createVault(&maker, share, "Team", VaultFixture::testKey(), 2, 3));
        maker.clearChildren();
    }
    VYRVault *v = root()->addVault("Team", share, 2, VaultFixture::testKey());
    root()->addVaultItem(v);
    // Listed as a network vault, whatever the test machine's paths look like.
    const_cast<VaultInfo *>(root()->vaultList().last())->type = VYRVaultType::NetworkDrive;
    QCOMPARE(w->refresh_vaults(), 0);
    QVERIFY(v->isLoaded());
    QVERIFY(QDir().rename(pc().path() + "/share", pc().path() + "/share-gone"));
    QCOMPARE(w->refresh_vaults(), 0);
    QVERIFY(!v->isLoaded());
    QVERIFY(QDir().rename(pc().path() + "/share-gone", pc().path() + "/share"));
    QCOMPARE(w->refresh_vaults(), 0);
    QVERIFY(v->isLoaded());
}

void TestOptionsDrives::lockedWindowChangesNothing()
{
    MainWindow *w = f->window();
    const DriveMap attached{{"S1", DriveInfo("S1", pc().path() + "/stick/", 1, 2)}};
    VYRVault *v = addStickVault("S1", pc().path() + "/stick", "Stick");
    w->on_actionLock_triggered();
    w->drivesChanged(DriveMap(), attached);
    QVERIFY(!v->isLoaded());
    QCOMPARE(f->presenter()->asked.size(), 0);
}

void TestOptionsDrives::ownDriveRemovedEnds()
{
    MainWindow *w = f->window();
    w->show();
    mountPointOnStick = true;
    QVERIFY(QFile::remove(w->settingFilePath));
    f->presenter()->clickStandard(QMessageBox::Ok);
    QCOMPARE(w->refresh_vaults(), 0);
    QCOMPARE(f->presenter()->asked.size(), 1);
    QCOMPARE(f->presenter()->asked.first().text,
             QString::fromUtf8("VYR Quillbox\u2122 lite cannot continue because the USB drive used has been removed. "
                               "Click OK to exit VYR Quillbox\u2122 lite"));
    QVERIFY(!w->isVisible());
    mountPointOnStick = false;
}

// The program's drive goes while an add of many files runs: after the box's
// OK nothing more is added (the add went on writing into the drive's bare
// mount point).
void TestOptionsDrives::ownDriveRemovedDuringAddStopsIt()
{
    MainWindow *w = f->window();
    w->show();
    auto *vault = qobject_cast<VYRVault *>(root()->childByName("Flash Drive"));
    QVERIFY(vault);
    // The window runs its events at most every 100 ms during an add: the
    // add has to outlast several of those for the removal to come in it.
    QStringList sources;
    for (int i = 0; i < 1000; ++i) {
        sources << pc().filePath(QStringLiteral("add/f%1.txt").arg(i, 4, 10, QLatin1Char('0')));
        QVERIFY(TestSupport::writeFile(sources.last(), TestSupport::pseudoRandomBytes(4000, quint32(i))));
    }
    mountPointOnStick = true;
    f->presenter()->clickStandard(QMessageBox::Ok);
    auto addedCount = [vault] {
        auto *c = qobject_cast<VYRItemContainer *>(vault->childByName("add"));
        return c ? c->getChildren().size() : 0;
    };
    // Counted when the box comes: the files queued ahead of the window run
    // on meanwhile, but none begins once the box is there.
    int listedAtBox = -1;
    f->presenter()->onAsk = [&](const ScriptedPresenter::Asked &) { listedAtBox = addedCount(); };
    bool removed = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, w, [&] {
        if (removed || addedCount() < 1)
            return;
        removed = true;
        QFile::remove(w->settingFilePath);
        w->refresh_vaults();
    });
    watch.start(0);
    QVERIFY(!w->encryptItems("Flash Drive", {pc().filePath("add")}));
    watch.stop();
    f->presenter()->onAsk = nullptr;
    mountPointOnStick = false;
    QVERIFY(listedAtBox >= 0); // the box came (the file under way at the removal may have gone again)
    QCOMPARE(f->presenter()->asked.size(), 1);
    QVERIFY(!w->isVisible());
    // at most the file under way when the box came
    QVERIFY2(addedCount() <= listedAtBox + 1,
             qPrintable(QStringLiteral("%1 added, %2 at the box").arg(addedCount()).arg(listedAtBox)));
    QVERIFY(addedCount() < 1000);
}

QTEST_MAIN(TestOptionsDrives)
#include "tst_optionsdrives.moc"
