/*
 * Checks how the updater reads its arguments, replaces the program's entries on a drive and waits
 * for a running program to end. Parsing and replacing are called directly on temporary folders
 * that play the drive and the package. The waiting needs separate processes: a copy of the
 * updater, and this same test binary started with "--hold-lock", which main() turns into the
 * lock's holder before QTest sees the arguments. Test and holder speak one line each way over
 * pipes: "locked" says the lock is taken, and a line sent back releases it.
 */
#include "testsupport.h"
#include "updateinstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTextStream>
#include <QtTest>

// The updater on a temporary drive: it waits while another process holds
// the drive's lock, then replaces the program and starts it.
class TestUpdater : public QObject
{
    Q_OBJECT
private slots:
    // QTest finds this by its _data suffix and runs arguments() once for each row added here.
    void arguments_data();
    void arguments();
    void replaceKeepsSettingsAndVault();
    void failedReplaceRollsBack();
    void waitsForTheLock();
};

void TestUpdater::arguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("logging");
    const QString root = QDir::tempPath() + QLatin1Char('/');
    QTest::newRow("root") << QStringList{root} << true << false;
    // The option is the string "-dd " with its trailing space, the same one that arguments() of
    // UpdateInstaller has to produce.
    QTest::newRow("logging") << QStringList{QStringLiteral("-dd "), root} << true << true;
    QTest::newRow("none") << QStringList{} << false << false;
    QTest::newRow("relative") << QStringList{QStringLiteral("stick")} << false << false;
    QTest::newRow("missing folder") << QStringList{root + QStringLiteral("no/such/folder")} << false << false;
    QTest::newRow("extra") << QStringList{root, root} << false << false;
}

void TestUpdater::arguments()
{
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    QFETCH(bool, logging);
    bool fileLogging = false;
    QString root;
    QCOMPARE(UpdateInstaller::parseArguments(args, &fileLogging, &root), ok);
    // A refused row checks the return value only, so nothing is demanded of the two outputs after
    // a failure.
    if (ok) {
        QCOMPARE(fileLogging, logging);
        QVERIFY(root.endsWith(QLatin1Char('/')));
    }
    // The list stands in parentheses because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    QCOMPARE(UpdateInstaller::arguments(true, QStringLiteral("/m/")), (QStringList{QStringLiteral("-dd "), QStringLiteral("/m/")}));
}

void TestUpdater::replaceKeepsSettingsAndVault()
{
    TestSupport::TempFolder drive, pkg;
    const QString root = drive.path() + QLatin1Char('/');
    QVERIFY(drive.writeFile(QStringLiteral("hollowkey"), "old program"));
    QVERIFY(drive.writeFile(QStringLiteral("VYRQuillbox Settings/config.dat"), "settings"));
    QVERIFY(drive.writeFile(QStringLiteral("VYRQuillbox/index.dat"), "vault"));
    QVERIFY(pkg.writeFile(QStringLiteral("hollowkey"), "new program"));
    // The package carries the same path as the drive's vault file but other bytes, so a copy over
    // it would show as changed content further down.
    QVERIFY(pkg.writeFile(QStringLiteral("VYRQuillbox/index.dat"), "never copied"));
    // The program's folder is replaced as a whole: nothing of the old one stays.
    QVERIFY(drive.writeFile(QStringLiteral("VYRQuillbox_vuzi.app/vyrquillbox"), "old"));
    QVERIFY(drive.writeFile(QStringLiteral("VYRQuillbox_vuzi.app/lib/libold.so.1"), "old lib"));
    QVERIFY(pkg.writeFile(QStringLiteral("VYRQuillbox_vuzi.app/vyrquillbox"), "new"));
    QVERIFY(pkg.writeFile(QStringLiteral("VYRQuillbox_vuzi.app/plugins/platforms/libqxcb.so"), "plugin"));
    QString why;
    QVERIFY2(UpdateInstaller::replaceEntries(pkg.path(), root, &why), qPrintable(why));
    QCOMPARE(TestSupport::readFile(root + QStringLiteral("VYRQuillbox_vuzi.app/vyrquillbox")), QByteArray("new"));
    QVERIFY(QFileInfo(root + QStringLiteral("VYRQuillbox_vuzi.app/vyrquillbox")).permissions() & QFileDevice::ExeOwner);
    QCOMPARE(TestSupport::readFile(root + QStringLiteral("VYRQuillbox_vuzi.app/plugins/platforms/libqxcb.so")),
             QByteArray("plugin"));
    // The old folder alone had lib, so merging the new files into it instead of replacing it would
    // fail here.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("VYRQuillbox_vuzi.app/lib")));
    QCOMPARE(TestSupport::readFile(root + QStringLiteral("hollowkey")), QByteArray("new program"));
    QVERIFY(QFileInfo(root + QStringLiteral("hollowkey")).permissions() & QFileDevice::ExeOwner);
    QCOMPARE(TestSupport::readFile(root + QStringLiteral("VYRQuillbox/index.dat")), QByteArray("vault"));
    QCOMPARE(TestSupport::readFile(root + QStringLiteral("VYRQuillbox Settings/config.dat")), QByteArray("settings"));
    // The whole root is listed, hidden entries included, so a temporary or backup entry left
    // behind by the replacing also fails the test.
    QStringList entries = QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // This sort goes by character code: the space comes before the underscore, and capitals come
    // before "hollowkey".
    entries.sort();
    QCOMPARE(entries, (QStringList{QStringLiteral("VYRQuillbox"), QStringLiteral("VYRQuillbox Settings"),
                                   QStringLiteral("VYRQuillbox_vuzi.app"), QStringLiteral("hollowkey")}));
}

void TestUpdater::failedReplaceRollsBack()
{
    TestSupport::TempFolder drive, pkg;
    const QString root = drive.path() + QLatin1Char('/');
    QVERIFY(drive.writeFile(QStringLiteral("hollowkey"), "old program"));
    // "hollowkey.exe" cannot be put in place: a folder holds its name.
    QVERIFY(QDir().mkpath(root + QStringLiteral("hollowkey.exe/inside")));
    QVERIFY(pkg.writeFile(QStringLiteral("hollowkey"), "new program"));
    QVERIFY(pkg.writeFile(QStringLiteral("hollowkey.exe"), "new exe"));
    // A second entry that could be replaced without trouble; it must be old again too, whatever
    // order the entries are handled in.
    QVERIFY(drive.writeFile(QStringLiteral("VYRQuillbox_vuzi.app/vyrquillbox"), "old"));
    QVERIFY(pkg.writeFile(QStringLiteral("VYRQuillbox_vuzi.app/vyrquillbox"), "new"));
    QString why;
    QVERIFY(!UpdateInstaller::replaceEntries(pkg.path(), root, &why));
    QCOMPARE(TestSupport::readFile(root + QStringLiteral("hollowkey")), QByteArray("old program"));
    QVERIFY(QFileInfo(root + QStringLiteral("hollowkey.exe/inside")).isDir());
    QCOMPARE(TestSupport::readFile(root + QStringLiteral("VYRQuillbox_vuzi.app/vyrquillbox")), QByteArray("old"));
    // Without sort() the list keeps QDir's default order, by name ignoring case, so here
    // "hollowkey" comes before "VYRQuillbox_vuzi.app".
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("hollowkey"), QStringLiteral("hollowkey.exe"),
                          QStringLiteral("VYRQuillbox_vuzi.app")}));
}

void TestUpdater::waitsForTheLock()
{
    TestSupport::TempFolder drive, pkg;
    const QString root = drive.path() + QLatin1Char('/');
    QVERIFY(drive.writeFile(QStringLiteral("hollowkey"), "old program"));
    // QLockFile does not create folders, so the holder could not take its lock without this one.
    QVERIFY(QDir().mkpath(root + QStringLiteral("VYRQuillbox Settings")));
    const QString started = drive.filePath(QStringLiteral("started.txt"));
    // The new program is a script that writes the path it was started by. It writes to a ".part"
    // file and renames it, so started.txt is complete as soon as it exists and the polling below
    // cannot read half a line.
    QVERIFY(pkg.writeFile(QStringLiteral("hollowkey"),
                          "#!/bin/sh\necho \"$0\" > '" + started.toUtf8() + ".part'\nmv '" + started.toUtf8() + ".part' '"
                              + started.toUtf8() + "'\n"));
    const QString updater = pkg.filePath(QStringLiteral("vyrquillboxliteupgrade.exe"));
    QVERIFY(QFile::copy(QStringLiteral(VYR_UPDATER), updater));

    // The old program: a child process holding the drive's lock.
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--hold-lock"), root + QStringLiteral("VYRQuillbox Settings/lock")});
    // The updater may start only after "locked" has arrived; otherwise it could find the lock free
    // and never wait.
    QVERIFY(holder.waitForReadyRead(20000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

    QProcess up;
    up.start(updater, {root});
    QVERIFY(up.waitForReadyRead(20000));
    QCOMPARE(up.readLine().trimmed(), QByteArray("waiting for the program to end"));
    // Read while the holder still has the lock: the updater has announced its waiting and must not
    // have touched the program yet.
    QCOMPARE(TestSupport::readFile(root + QStringLiteral("hollowkey")), QByteArray("old program"));

    holder.write("go\n");
    QVERIFY(holder.waitForFinished(20000));
    QVERIFY(up.waitForFinished(20000));
    QCOMPARE(up.exitCode(), int(UpdateInstaller::Ok));
    QVERIFY(TestSupport::readFile(root + QStringLiteral("hollowkey")).startsWith("#!/bin/sh"));
    // The started script runs on its own and may write its file after the updater has exited,
    // hence the polling.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 20000);
    QCOMPARE(TestSupport::readFile(started).trimmed(), (root + QStringLiteral("hollowkey")).toUtf8());
    // The settings folder holds no lock afterwards.
    QCOMPARE(QDir(root + QStringLiteral("VYRQuillbox Settings")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

int main(int argc, char *argv[])
{
    // This branch has to come before qExec(), which would try to read "--hold-lock" as an option
    // of its own.
    if (argc == 3 && qstrcmp(argv[1], "--hold-lock") == 0) {
        QCoreApplication app(argc, argv);
        QLockFile lock(QString::fromLocal8Bit(argv[2]));
        // On failure nothing is printed, so the parent's check for "locked" fails instead of going
        // on without a lock.
        if (!lock.tryLock(10000))
            return 1;
        QTextStream out(stdout);
        // Qt::endl also flushes; a plain newline could stay in the buffer while this process
        // blocks in readLine(), and the parent would time out.
        out << "locked" << Qt::endl;
        QTextStream in(stdin);
        // Blocks until the parent sends a line. It also returns at the end of input, so the holder
        // does not outlive a test that died.
        in.readLine();
        lock.unlock();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestUpdater t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_updater.moc"
