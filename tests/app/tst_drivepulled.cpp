#include "appvalues.h"
#include "drivewatcher.h"
#include "volumemonitor.h"
#include "mainwindowform.h"
#include "privatemounts.h"
#include "scriptedpresenter.h"
#include "testsupport.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

// Work cut off under the window: the program's own drive pulled while a
// command works on it, a target folder deleted by another program while
// files are extracted into it. The process enters a mount namespace of its
// own before anything runs; the program's drive is a tmpfs volume there,
// detached as a pulled USB drive leaves its bare mount point behind.

namespace {
QString g_unavailable; // why the namespace could not be entered

const QString Serial = QStringLiteral("STICK0001");

QString ownDriveText()
{
    return QString::fromUtf8("VYR Quillbox\u2122 lite cannot continue because the USB drive used has been removed. "
                             "Click OK to exit VYR Quillbox\u2122 lite");
}

VYRVault *firstVault()
{
    return qobject_cast<VYRVault *>(VYRFileSystem::instance()->childByName(QStringLiteral("Flash Drive")));
}

// Runs the work; the first time the event loop turns while the condition
// holds, the action happens (once).
void duringWork(const std::function<bool()> &when, const std::function<void()> &action,
                const std::function<void()> &work)
{
    bool done = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!done && when()) {
            done = true;
            action();
        }
    });
    watch.start(0);
    work();
    watch.stop();
    QVERIFY2(done, "the work ended before the moment came");
}
} // namespace

class TestDrivePulled : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ownDrivePulledDuringWork_data();
    void ownDrivePulledDuringWork();
    void extractionTargetDeleted();

private:
    // The window's first start on a tmpfs volume that stands for the stick.
    bool startOnStick();
    void pull();
    QStringList boxTexts() const;
    std::unique_ptr<WindowFixture> f;
    QString m_drive; // the stick's mount point, ending in "/"
    bool m_mounted = false;
};

void TestDrivePulled::init()
{
    if (!g_unavailable.isEmpty())
        QSKIP(qPrintable(g_unavailable));
    f = std::make_unique<WindowFixture>();
}

void TestDrivePulled::cleanup()
{
    f.reset();
    if (m_mounted)
        PrivateMounts::unmount(m_drive, MNT_DETACH);
    m_mounted = false;
    mountPointOnStick = false;
    VYRStickManager::update(DriveMap());
}

bool TestDrivePulled::startOnStick()
{
    m_drive = f->drive();
    if (!QDir().mkpath(m_drive) || !PrivateMounts::mountTmpfs(m_drive, "size=256m"))
        return false;
    m_mounted = true;
    if (f->firstStart() != 0)
        return false;
    MainWindow *w = f->window();
    mountPointOnStick = true;
    // the USB enumeration finds the stick while its volume is there
    const QString settings = w->settingFilePath;
    const QString drive = m_drive;
    w->driveWatcher()->setScanner([settings, drive] {
        return QFileInfo::exists(settings) ? DriveMap{{Serial, DriveInfo(Serial, drive, 1, 2)}} : DriveMap();
    });
    w->driveWatcher()->rescan();
    w->show();
    f->presenter()->asked.clear();
    return true;
}

void TestDrivePulled::pull()
{
    QVERIFY(PrivateMounts::unmount(m_drive, MNT_DETACH));
    m_mounted = false;
}

QStringList TestDrivePulled::boxTexts() const
{
    QStringList t;
    for (const ScriptedPresenter::Asked &a : f->presenter()->asked)
        if (a.kind == QLatin1String("box"))
            t << a.text;
    return t;
}

void TestDrivePulled::ownDrivePulledDuringWork_data()
{
    QTest::addColumn<QString>("work");
    QTest::newRow("an extraction onto it") << "extract";
    QTest::newRow("an add") << "add";
    QTest::newRow("a move") << "move";
    QTest::newRow("a delete") << "delete";
}

// The work stops and the user hears why: the drive's box, not a save
// failure, not silence.
void TestDrivePulled::ownDrivePulledDuringWork()
{
    QFETCH(QString, work);
    QVERIFY(startOnStick());
    MainWindow *w = f->window();
    VYRVault *v = firstVault();
    QVERIFY(v);
    TestSupport::TempFolder pc;
    const int count = work == QLatin1String("add") ? 600 : 1500;
    VYRFolder *from = v->addFolder(QStringLiteral("from"));
    VYRFolder *to = v->addFolder(QStringLiteral("to"));
    QStringList sources;
    for (int i = 0; i < count; ++i) {
        const QString source = pc.filePath(QStringLiteral("add/f%1.txt").arg(i, 4, 10, QLatin1Char('0')));
        QVERIFY(TestSupport::writeFile(source, TestSupport::pseudoRandomBytes(3000, quint32(i))));
        if (work != QLatin1String("add"))
            from->addFile(source)->encrypt(source);
    }
    QCOMPARE(v->save(), 0);
    // The drive's box stays open until the user's OK, whatever comes meanwhile
    // (the drive watcher's own look at the removal).
    bool boxClosedUnderneath = false;
    auto driveBox = [&](QDialog *d) {
        QObject::connect(d, &QDialog::finished, [&] { boxClosedUnderneath = true; });
        for (int i = 0; i < 6000 && !w->driveWatcher()->drives().isEmpty(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        return int(QMessageBox::Ok);
    };
    auto childCount = [](VYRItem *c) {
        auto *container = qobject_cast<VYRItemContainer *>(c);
        return container ? container->getChildren().size() : 0;
    };

    if (work != QLatin1String("move") && work != QLatin1String("delete"))
        f->presenter()->answer(driveBox);
    if (work == QLatin1String("extract")) {
        const QString out = m_drive + QStringLiteral("out");
        QVERIFY(QDir().mkpath(out));
        duringWork([out] { return QDir(out + QStringLiteral("/from")).count() > 3; }, [this] { pull(); },
                   [&] { w->decryptItems({from}, out); });
    } else if (work == QLatin1String("add")) {
        duringWork([&] { return childCount(v->childByName(QStringLiteral("add"))) > 1; }, [this] { pull(); },
                   [&] { w->encryptItems(QStringLiteral("Flash Drive"), {pc.filePath(QStringLiteral("add"))}); });
    } else {
        w->updateView(from);
        QTreeView *view = w->form()->treeView;
        view->setFocus();
        view->selectAll();
        if (work == QLatin1String("move")) {
            f->presenter()->accept([](QDialog *d) {
                auto *tree = d->findChild<QTreeWidget *>();
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String("Flash Drive/to"))
                        tree->setCurrentItem(*it);
            });
            f->presenter()->answer(driveBox);
            duringWork([] { return true; }, [this] { pull(); }, [&] { w->on_actionMoveItem_triggered(); });
        } else {
            // pulled as the delete is confirmed
            f->presenter()->onAsk = [this](const ScriptedPresenter::Asked &a) {
                if (a.text.contains(QLatin1String("delete")))
                    pull();
            };
            f->presenter()->accept();
            f->presenter()->answer(driveBox);
            w->on_actionDeleteItem_triggered();
            f->presenter()->onAsk = nullptr;
        }
    }
    // the drive watcher's look at the mount table may come after the work
    QTRY_VERIFY_WITH_TIMEOUT(boxTexts().contains(ownDriveText()), 60000);
    const QStringList texts = boxTexts();
    QVERIFY(!boxClosedUnderneath);
    QCOMPARE(texts.filter(QStringLiteral("could not be saved")), QStringList());
    QCOMPARE(texts.filter(QStringLiteral("Selected files are extracted")), QStringList());
    QCOMPARE(texts.filter(QStringLiteral("Cannot open file")), QStringList());
    QCOMPARE(texts.filter(QStringLiteral("has been removed")), QStringList{ownDriveText()});
    QVERIFY(!w->isVisible());
}

// Another program deletes the folder the files are extracted into: a
// failed write, said as the extraction says it, never a success.
void TestDrivePulled::extractionTargetDeleted()
{
    QVERIFY(f->firstStart() == 0);
    MainWindow *w = f->window();
    f->presenter()->asked.clear();
    VYRVault *v = firstVault();
    TestSupport::TempFolder pc;
    VYRFolder *docs = v->addFolder(QStringLiteral("docs"));
    for (int i = 0; i < 400; ++i) {
        const QString source = pc.filePath(QStringLiteral("src/f%1.txt").arg(i, 4, 10, QLatin1Char('0')));
        QVERIFY(TestSupport::writeFile(source, TestSupport::pseudoRandomBytes(3000, quint32(i))));
        docs->addFile(source)->encrypt(source);
    }
    QCOMPARE(v->save(), 0);
    const QString out = pc.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    f->presenter()->clickButton(QStringLiteral("OK"));
    bool result = true;
    duringWork([out] { return QDir(out + QStringLiteral("/docs")).count() > 5; },
               [out] {
                   // files still being made in it fail a removal now and then
                   for (int i = 0; i < 100 && QFileInfo::exists(out); ++i)
                       QDir(out).removeRecursively();
                   QVERIFY(!QFileInfo::exists(out));
               },
               [&] { result = w->decryptItems({docs}, out); });
    QVERIFY(!result);
    const QStringList texts = boxTexts();
    QCOMPARE(texts.filter(QStringLiteral("Selected files are extracted")), QStringList());
    QVERIFY2(texts.filter(QStringLiteral("Cannot open file for write ")).size() == 1,
             qPrintable(texts.join(QStringLiteral(" | "))));
    // nothing was made again where the folder was
    QVERIFY(!QFileInfo::exists(out));
}

int main(int argc, char **argv)
{
    g_unavailable = PrivateMounts::enter();
    QApplication app(argc, argv);
    TestDrivePulled t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_drivepulled.moc"
