/*
 * Exercises the path, disk, host name, mouse and delay helpers of Utils against temporary folders,
 * the running system and small tables. A slot whose name ends in _data fills rows, and Qt Test
 * then runs the slot of the same name once per row. For tree expansion, makeTree builds the files,
 * expandDirTree turns them into entries, and describe flattens those to text that is compared with
 * the row. The mouse test is the one that swaps in a fake source, which reads a variable shared
 * within this file.
 */
#include "fileutils.h"
#include "utils.h"
#include "windowsutils.h"
#include "testsupport.h"

#include <QHostInfo>
#include <QtTest>

#include <sys/stat.h>

using TestSupport::TempFolder;

// Qt Test calls private slots through the meta object, so a helper declared among them would run
// as a test of its own.
class TestUtils : public QObject
{
    Q_OBJECT
private slots:
    void expandDirTree_data();
    void expandDirTree();
    void expandDirTreeDriveRoot();
    void expandDirTreeSymlinkLoop();
    void diskSpace();
    void diskSpaceFailureLeavesOutput();
    void shortHostName_data();
    void shortHostName();
    void hostName();
    void isNetworkPath_data();
    void isNetworkPath();
    void mouseButtons();
    void delayKeepsEventsRunning();
    void delayInPoolThread();
};

namespace {
// The fixture tree of the expansion tests, below root/Photos:
//   .hidden, .hidden dir/ (.inner, plain), b.jpg, A.jpg, 2017/ (c.jpg, .secret, a FIFO, a link to nothing),
//   empty/, link-to-other -> ../other, link-to-file -> ../other/o.txt
void makeTree(const TempFolder &tmp)
{
    // Sizes act as markers in the expected text: A.jpg is 10 bytes, b.jpg 20, c.jpg 30 and o.txt
    // 7, so a mixed-up entry shows. Changing a length here means changing the rows too.
    tmp.writeFile("Photos/.hidden", "h");
    tmp.writeFile("Photos/.hidden dir/.inner", "in");
    tmp.writeFile("Photos/.hidden dir/plain", "pl");
    tmp.writeFile("Photos/b.jpg", QByteArray(20, 'b'));
    tmp.writeFile("Photos/A.jpg", QByteArray(10, 'a'));
    tmp.writeFile("Photos/2017/c.jpg", QByteArray(30, 'c'));
    tmp.writeFile("Photos/2017/.secret", "s");
    // Holds no file, so it has to be made explicitly.
    QDir().mkpath(tmp.filePath("Photos/empty"));
    tmp.writeFile("other/o.txt", QByteArray(7, 'o'));
    QFile::link(tmp.filePath("other"), tmp.filePath("Photos/link-to-other"));
    QFile::link(tmp.filePath("other/o.txt"), tmp.filePath("Photos/link-to-file"));
    ::mkfifo(QFile::encodeName(tmp.filePath("Photos/2017/pipe")).constData(), 0600);
    QFile::link(tmp.filePath("nothing"), tmp.filePath("Photos/2017/dangling"));
}

// Gives one "path|relative|d or f|size" line per entry, with the root cut to "~" so that the text
// doesn't depend on where the temporary folder lies: b.jpg becomes
// "~/Photos/b.jpg|/Photos/b.jpg|f|20". Nothing is sorted here, so a comparison also checks the
// order of the entries.
QString describe(const QList<VYRFileSystemEntry> &entries, const QString &root)
{
    QStringList out;
    for (const VYRFileSystemEntry &e : entries) {
        QString path = e.path;
        if (path.startsWith(root))
            path = QStringLiteral("~") + path.mid(root.size());
        out << QStringLiteral("%1|%2|%3|%4").arg(path, e.relativePath, e.isDir ? QStringLiteral("d") : QStringLiteral("f"))
                   .arg(e.size);
    }
    return out.join(QLatin1Char('\n'));
}
} // namespace

void TestUtils::expandDirTree_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("expected");
    // Hidden entries are expected, each folder comes before its contents, and the FIFO and the
    // dangling link are absent. A link to a file carries its target's size, 7, while a link to a
    // folder counts as a file.
    QTest::newRow("folder")
        << QStringList{QStringLiteral("Photos")}
        << QStringLiteral("~/Photos|/Photos|d|0\n"
                          "~/Photos/.hidden|/Photos/.hidden|f|1\n"
                          "~/Photos/.hidden dir|/Photos/.hidden dir|d|0\n"
                          "~/Photos/.hidden dir/.inner|/Photos/.hidden dir/.inner|f|2\n"
                          "~/Photos/.hidden dir/plain|/Photos/.hidden dir/plain|f|2\n"
                          "~/Photos/2017|/Photos/2017|d|0\n"
                          "~/Photos/2017/.secret|/Photos/2017/.secret|f|1\n"
                          "~/Photos/2017/c.jpg|/Photos/2017/c.jpg|f|30\n"
                          "~/Photos/A.jpg|/Photos/A.jpg|f|10\n"
                          "~/Photos/b.jpg|/Photos/b.jpg|f|20\n"
                          "~/Photos/empty|/Photos/empty|d|0\n"
                          "~/Photos/link-to-file|/Photos/link-to-file|f|7\n"
                          "~/Photos/link-to-other|/Photos/link-to-other|f|4096");
    // Relative paths start at the last name of the input, so "Photos/2017/" gives "/2017" despite
    // its slash. The inputs "." and "Photos/.." add no entries, yet the call must still succeed.
    QTest::newRow("trailing slash and files")
        << QStringList{QStringLiteral("Photos/2017/"), QStringLiteral("Photos/A.jpg"), QStringLiteral("."),
                       QStringLiteral("Photos/..")}
        << QStringLiteral("~/Photos/2017|/2017|d|0\n"
                          "~/Photos/2017/.secret|/2017/.secret|f|1\n"
                          "~/Photos/2017/c.jpg|/2017/c.jpg|f|30\n"
                          "~/Photos/A.jpg|/A.jpg|f|10");
    QTest::newRow("a chosen dot-folder")
        << QStringList{QStringLiteral("Photos/.hidden dir")}
        << QStringLiteral("~/Photos/.hidden dir|/.hidden dir|d|0\n"
                          "~/Photos/.hidden dir/.inner|/.hidden dir/.inner|f|2\n"
                          "~/Photos/.hidden dir/plain|/.hidden dir/plain|f|2");
    QTest::newRow("a link is never entered")
        << QStringList{QStringLiteral("Photos/link-to-other")}
        << QStringLiteral("~/Photos/link-to-other|/link-to-other|f|4096");
}

void TestUtils::expandDirTree()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, expected);
    TempFolder tmp;
    makeTree(tmp);
    QStringList paths;
    // "." is passed as it stands, to test the bare name; the other inputs become absolute paths
    // below the temporary folder.
    for (const QString &in : qAsConst(inputs))
        paths << (in == QLatin1String(".") ? in : tmp.path() + QLatin1Char('/') + in);
    QList<VYRFileSystemEntry> out;
    out.append(VYRFileSystemEntry(QStringLiteral("kept"), QStringLiteral("/kept"), false, 1));
    QVERIFY(Utils::expandDirTree(paths, out));
    QCOMPARE(out.takeFirst().path, QStringLiteral("kept")); // appended to, never cleared
    // The size of a link to a folder is whatever the file system says of a
    // folder; normalise it so the table stays readable.
    for (VYRFileSystemEntry &e : out) {
        // QFileInfo::isDir follows links, so this matches link-to-other but not link-to-file,
        // whose 7 bytes stay under test.
        if (!e.isDir && QFileInfo(e.path).isSymLink() && QFileInfo(e.path).isDir())
            e.size = 4096;
    }
    QCOMPARE(describe(out, tmp.path()), expected);
}

void TestUtils::expandDirTreeDriveRoot()
{
    QList<VYRFileSystemEntry> out;
    QVERIFY(!Utils::expandDirTree({QStringLiteral("/")}, out));
    QVERIFY(out.isEmpty());
}

void TestUtils::expandDirTreeSymlinkLoop()
{
    TempFolder tmp;
    tmp.writeFile("top/f.txt", "x");
    // The link points back to its own parent, so an expansion that entered it would find
    // top/self/self and so on.
    QVERIFY(QFile::link(tmp.filePath("top"), tmp.filePath("top/self")));
    QList<VYRFileSystemEntry> out;
    QVERIFY(Utils::expandDirTree({tmp.filePath("top")}, out));
    // The folder, f.txt and the link itself, in that order.
    QCOMPARE(out.size(), 3);
    QCOMPARE(out.at(2).relativePath, QStringLiteral("/top/self"));
    QVERIFY(!out.at(2).isDir);
}

void TestUtils::diskSpace()
{
    TempFolder tmp;
    // Starting at -1 makes a call that reports success without writing a value fail the range
    // checks below.
    qint64 available = -1;
    qint64 total = -1;
    QVERIFY(Utils::getFreeDisk(tmp.path(), available));
    QVERIFY(Utils::getTotalDisk(tmp.path(), total));
    QVERIFY(total > 0);
    QVERIFY(available >= 0);
    QVERIFY(available <= total);
    qint64 systemAvailable = -1, systemTotal = -1;
    QVERIFY(TestSupport::systemVolumeBytes(tmp.path(), &systemAvailable, &systemTotal));
    // Only the total is compared: free space can change between the two queries when anything else
    // writes to the volume.
    QCOMPARE(total, systemTotal);
    // A folder not yet made lies on its parent's volume.
    qint64 later = -1;
    QVERIFY(Utils::getTotalDisk(tmp.path() + QStringLiteral("/not/yet"), later));
    QCOMPARE(later, total);
}

void TestUtils::diskSpaceFailureLeavesOutput()
{
    // An arbitrary marker, which a failed call must leave untouched.
    qint64 bytes = 12345;
    QVERIFY(!Utils::getFreeDisk(QString(), bytes));
    QCOMPARE(bytes, qint64(12345));
    QVERIFY(!Utils::getTotalDisk(QString(), bytes));
    QCOMPARE(bytes, qint64(12345));
}

void TestUtils::shortHostName_data()
{
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fqdn") << "desk7.example.org" << "desk7";
    QTest::newRow("no dot") << "desk7" << "desk7";
    // Cutting at the first dot would leave an empty name here, so the whole string is expected
    // back.
    QTest::newRow("leading dot") << ".hidden.local" << ".hidden.local";
    QTest::newRow("trailing dot") << "desk7." << "desk7";
    QTest::newRow("empty") << "" << "";
}

void TestUtils::shortHostName()
{
    QFETCH(QString, full);
    QFETCH(QString, expected);
    QCOMPARE(Utils::shortHostName(full), expected);
}

void TestUtils::hostName()
{
    const QString name = Utils::getHostName();
    QVERIFY(!name.isEmpty());
    QCOMPARE(name, Utils::shortHostName(QHostInfo::localHostName()));
}

void TestUtils::isNetworkPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("network");
    // Two slashes alone name no server; one character after them is enough, as in "//s".
    QTest::newRow("only slashes") << "//" << false;
    QTest::newRow("server") << "//server/share" << true;
    QTest::newRow("short server") << "//s" << true;
    // Unescaped, this is \\server\share; only the forward-slash form counts as a network path.
    QTest::newRow("backslashes") << "\\\\server\\share" << false;
    QTest::newRow("local") << "/home/user" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUtils::isNetworkPath()
{
    QFETCH(QString, path);
    QFETCH(bool, network);
    QCOMPARE(Utils::isNetworkPath(path), network);
}

namespace {
// fakeButtons takes no arguments, so the test hands it the state to report through this variable.
Qt::MouseButtons s_buttons = Qt::NoButton;
Qt::MouseButtons fakeButtons()
{
    return s_buttons;
}
} // namespace

void TestUtils::mouseButtons()
{
    WindowsUtils::setMouseButtonsSource(fakeButtons);
    s_buttons = Qt::LeftButton;
    QCOMPARE(Utils::getMouseButtons(), Qt::MouseButtons(Qt::LeftButton));
    s_buttons = Qt::NoButton;
    QCOMPARE(Utils::getMouseButtons(), Qt::MouseButtons(Qt::NoButton));
    // Drops the fake, so that later callers no longer read s_buttons.
    WindowsUtils::setMouseButtonsSource(nullptr);
}

void TestUtils::delayKeepsEventsRunning()
{
    int fired = 0;
    QTimer timer;
    timer.setInterval(5);
    // The timer lives in this thread and can tick only if delay processes events while it waits.
    // Up to about 24 ticks fit into 120 ms; asking for two leaves room for a busy machine.
    connect(&timer, &QTimer::timeout, this, [&fired] { ++fired; });
    timer.start();
    QElapsedTimer clock;
    clock.start();
    Utils::delay(120);
    QVERIFY(clock.elapsed() >= 120);
    QVERIFY(fired >= 2);
}

void TestUtils::delayInPoolThread()
{
    QElapsedTimer clock;
    clock.start();
    QThreadPool::globalInstance()->start([] { Utils::delay(30); });
    // Blocks until the task has ended, so the elapsed time, counted from before it was queued,
    // includes the whole delay.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(clock.elapsed() >= 30);
}

// The class is declared in a .cpp file, so the moc output has to be included below for its meta
// object to be defined.
QTEST_MAIN(TestUtils)
#include "tst_utils.moc"
