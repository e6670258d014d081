/*
 * Lets the program's helpers make their folders and settings inside temporary folders and then
 * looks at what is left. Environment variables steer Qt and the helpers there, and since those
 * belong to the whole process, guards set them again at the end. The clean-up under test happens
 * when an object is destroyed or released, so the order is make, use, let go, and only then check.
 */
#include "instancetempfolder.h"
#include "qtruntimefolder.h"
#include "startupoptions.h"
#include "testsupport.h"

#include <QDir>
#include <QFileDialog>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// What a program that travels makes on the PC goes again: Qt's settings
// are kept with the program's, the folders it made for its run go at exit.
class TestPcTraces : public QObject
{
    Q_OBJECT

private slots:
    void qtRuntimeFolderGoesWhenMadeForTheRun_data();
    void qtRuntimeFolderGoesWhenMadeForTheRun();
    void lastInstanceTakesTheCopiesRootAway();
    void fileDialogHistoryGoesWithTheProgram();
};

// The folder goes in one case out of four: the run made it itself and it is empty at the end. One
// that was there before, one with a file in it and one outside the fallback path all stay.
void TestPcTraces::qtRuntimeFolderGoesWhenMadeForTheRun_data()
{
    QTest::addColumn<bool>("runtimeGiven");
    QTest::addColumn<bool>("thereBefore");
    QTest::addColumn<bool>("holdsAFile");
    QTest::addColumn<bool>("gone");
    QTest::newRow("made for the run") << false << false << false << true;
    QTest::newRow("there before") << false << true << false << false;
    QTest::newRow("something else uses it") << false << false << true << false;
    QTest::newRow("the session gives one") << true << false << false << false;
}

void TestPcTraces::qtRuntimeFolderGoesWhenMadeForTheRun()
{
    QFETCH(bool, runtimeGiven);
    QFETCH(bool, thereBefore);
    QFETCH(bool, holdsAFile);
    QFETCH(bool, gone);
    TestSupport::TempFolder tmp, runtime;
    const QByteArray oldTmp = qgetenv("TMPDIR"), oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    auto restore = qScopeGuard([oldTmp, oldRuntime] {
        qputenv("TMPDIR", oldTmp);
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
    });
    // Moves the fallback folder into the test's own folder, away from the one a real session may
    // be using.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    if (runtimeGiven)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    else
        qunsetenv("XDG_RUNTIME_DIR");
    const QString expected = QtRuntimeFolder::fallbackPath();
    // A fallback path exists only when the session gives no runtime folder; otherwise it is empty.
    QCOMPARE(expected.isEmpty(), runtimeGiven);
    // With a runtime folder given there is no fallback, so this row makes a folder of its own to
    // show that it is left alone.
    const QString path = runtimeGiven ? tmp.path() + QStringLiteral("/runtime-x") : expected;
    if (thereBefore)
        QVERIFY(::mkdir(QFile::encodeName(path).constData(), 0700) == 0);
    {
        // The constructor stands for the start of the program and the end of this block for its
        // exit, so the check has to come after the block.
        const QtRuntimeFolder folder;
        if (!runtimeGiven) {
            // Asking Qt for this location also creates the folder if it is missing, and the answer
            // must match fallbackPath(), or the wrong folder would be cleaned up.
            QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), path);
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        QVERIFY(QFileInfo(path).isDir());
        if (holdsAFile)
            QVERIFY(TestSupport::writeFile(path + QStringLiteral("/socket"), "x"));
    }
    QCOMPARE(!QFileInfo::exists(path), gone);
}

void TestPcTraces::lastInstanceTakesTheCopiesRootAway()
{
    TestSupport::TempFolder tmp;
    // the per-user base the program makes where no runtime folder is given
    const QString base = tmp.path() + QStringLiteral("/vyrquillbox-") + QString::number(::getuid());
    const QString root = base + QStringLiteral("/VYR Quillbox lite");
    // Both instances share one root. It has to survive the first release, since the other still
    // uses it, and go with the second together with base, but not the folder above.
    auto a = std::make_unique<InstanceTempFolder>(root);
    auto b = std::make_unique<InstanceTempFolder>(root);
    QVERIFY(a->create());
    QVERIFY(b->create());
    a->release();
    QVERIFY(QFileInfo(root).isDir());
    b->release();
    QVERIFY(!QFileInfo::exists(root));
    QVERIFY(!QFileInfo::exists(base));
    QVERIFY(QFileInfo(tmp.path()).isDir());

    // a root that holds what is not the program's stays, with it
    InstanceTempFolder c(root);
    QVERIFY(c.create());
    // The foreign file lies in base, one level above root, so root still goes and only base stays.
    QVERIFY(TestSupport::writeFile(base + QStringLiteral("/other.txt"), "someone's"));
    c.release();
    QVERIFY(!QFileInfo::exists(root));
    QCOMPARE(TestSupport::readFile(base + QStringLiteral("/other.txt")), QByteArray("someone's"));
}

void TestPcTraces::fileDialogHistoryGoesWithTheProgram()
{
    TestSupport::TempFolder home, stick;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    auto restore = qScopeGuard([oldConfig] {
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromLocal8Bit(oldConfig));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromLocal8Bit(oldConfig));
    });
    // Points Qt's usual place for settings at an empty folder, where any file left behind is found
    // by the last check.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString settings = stick.path() + QStringLiteral("/VYRQuillbox Settings");
    QVERIFY(QDir().mkpath(settings));
    // Has to come before the dialog, which would otherwise use the folder set above.
    ProgramDrive::keepQtSettingsIn(settings);
    {
        // Qt's own dialog, as the add and the extraction use it
        QFileDialog dialog(nullptr, QStringLiteral("Select Files to Encrypt"), home.path());
        // A native dialog of the desktop would not go through Qt's own history in QtProject.conf.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        // Fires once exec() runs its event loop; without it the dialog would wait for a user.
        QTimer::singleShot(0, &dialog, &QDialog::reject);
        dialog.exec();
    }
    // QFileDialog saves its history when it is destroyed, so the file is looked for after the
    // block has ended.
    QVERIFY(QFileInfo(settings + QStringLiteral("/QtProject.conf")).isFile());
    QVERIFY(TestSupport::filesBelow(home.path()).isEmpty());
}

QTEST_MAIN(TestPcTraces)
#include "tst_pctraces.moc"
