#include "appvalues.h"
#include "mainwindow.h"
#include "scriptedpresenter.h"
#include "updateconfig.h"
#include "updateconfigdialog.h"
#include "vyrsettings.h"

#include <QRadioButton>
#include <QtTest>

// The window's update commands: the configuration stored on OK, and an
// installed copy that refuses to update.
class TestMainWindowUpdate : public QObject
{
    Q_OBJECT
private slots:
    void configurationStoredOnOk();
    void installedCopyRefusesUpdate();
};

void TestMainWindowUpdate::configurationStoredOnOk()
{
    MainWindow w;
    auto *presenter = new ScriptedPresenter;
    w.setPresenter(presenter);
    presenter->accept([](QDialog *d) {
        d->findChild<QRadioButton *>(QStringLiteral("radOneaMonth"))->setChecked(true);
        static_cast<UpdateConfigDialog *>(d)->on_btnApply_clicked();
    });
    w.on_actionCheckUpdate_triggered();
    QCOMPARE(presenter->asked.size(), 1);
    QVERIFY(presenter->asked.first().title.endsWith(QStringLiteral(" - Update Configuration")));
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    QCOMPARE(s->value(QStringLiteral("CheckUpdate")).toInt(), 3);
    QCOMPARE(s->value(QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());
    s->endGroup();

    // Cancel stores nothing.
    presenter->reject();
    s->beginGroup(QStringLiteral("Settings"));
    s->setValue(QStringLiteral("CheckUpdate"), 2);
    s->endGroup();
    w.on_actionCheckUpdate_triggered();
    s->beginGroup(QStringLiteral("Settings"));
    QCOMPARE(s->value(QStringLiteral("CheckUpdate")).toInt(), 2);
    s->endGroup();
}

void TestMainWindowUpdate::installedCopyRefusesUpdate()
{
    MainWindow w;
    auto *presenter = new ScriptedPresenter;
    w.setPresenter(presenter);
    mountPoint = QDir::homePath() + QStringLiteral("/.local/share/");
    updateUrl = QStringLiteral("https://127.0.0.1:1/p.bin");
    bool quit = false;
    w.setUpdateQuit([&quit] { quit = true; });
    presenter->clickButton(QStringLiteral("OK"));
    w.downloadAndInstallUpdate();
    QCOMPARE(presenter->asked.size(), 1);
    QVERIFY(presenter->asked.first().text.contains(QStringLiteral("cannot install an update")));
    QVERIFY(!quit);
}

QTEST_MAIN(TestMainWindowUpdate)
#include "tst_mainwindowupdate.moc"
