/*
 * Checks PlatformFiles against real files, links, FIFOs and folders, with each test working in a
 * TempFolder of its own. The _data slots fill tables of cases, and QtTest runs the slot of the
 * same name once per row. A test builds one state on disk, makes the call, then compares the
 * returned value and, where a refusal could do damage, what the disk still holds. lastError() is
 * read straight after the failing call it belongs to. The last test changes environment variables
 * of the whole process and puts them back before it compares results.
 */
#include "randomname.h"
#include "platformfiles.h"
#include "testsupport.h"
#include "unusablefiles.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using TestSupport::readFile;
using TestSupport::TempFolder;
using TestSupport::writeFile;

class TestPlatformFiles : public QObject
{
    Q_OBJECT
private slots:
    void overwrite_data();
    void overwrite();
    void overwriteRefuses();
    void openRegularFile_data();
    void openRegularFile();
    void times();
    void renameOver();
    void volume();
    void mountPoints();
    void programFile_data();
    void programFile();
    void privateFolder_data();
    void privateFolder();
    void privateFolderReplaced_data();
    void privateFolderReplaced();
    void privateTempBaseReplaced();
};

// The lengths put the end of the file at different places in the pattern: before its end, exactly
// on it, and inside a later repetition.
void TestPlatformFiles::overwrite_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pattern");
    // An empty file is a success with 0 bytes written, to be told apart from the -1 of a refusal.
    QTest::newRow("empty file") << 0 << 4096;
    QTest::newRow("shorter than the pattern") << 100 << 4096;
    QTest::newRow("exact pattern") << 4096 << 4096;
    // 10000 bytes take the pattern twice, 8192 bytes, and then its first 1808 bytes.
    QTest::newRow("10000") << 10000 << 4096;
    // 1000 is 142 times 7 plus 6, so the last repetition is cut one byte short.
    QTest::newRow("odd pattern") << 1000 << 7;
}

// The call returns the number of bytes overwritten. The file keeps its length, and byte i becomes
// byte i % pattern of the fill.
void TestPlatformFiles::overwrite()
{
    QFETCH(int, length);
    QFETCH(int, pattern);
    TempFolder tmp;
    const QString path = tmp.filePath("f");
    // Capital A does not occur in the fill of small letters, so a byte that was skipped shows up.
    QVERIFY(writeFile(path, QByteArray(length, 'A')));
    QByteArray fill(pattern, Qt::Uninitialized);
    // 26 does not divide 4096, so a pattern restarted wrongly is visible: byte 4095 is 'n', and
    // byte 4096 must be 'a' again, where a run of letters simply carried on would give 'o'.
    for (int i = 0; i < pattern; ++i)
        fill[i] = char('a' + i % 26);
    QCOMPARE(PlatformFiles::overwrite(path, fill), qint64(length));
    const QByteArray after = readFile(path);
    // Must come before the loop, which reads after.at(i) up to length. It also catches a short
    // file that grew to the size of the pattern.
    QCOMPARE(after.size(), length);
    for (int i = 0; i < length; ++i) {
        if (after.at(i) != fill.at(i % pattern))
            QFAIL(qPrintable(QStringLiteral("byte %1").arg(i)));
    }
}

// Every refusal here is -1: a link, a folder, a missing file, a FIFO and an empty pattern.
void TestPlatformFiles::overwriteRefuses()
{
    TempFolder tmp;
    QVERIFY(writeFile(tmp.filePath("target"), "keep"));
    QVERIFY(QFile::link(tmp.filePath("target"), tmp.filePath("link")));
    // The fill is as long as "keep", so a write that went through the link would leave the size
    // alone; only the content compared next gives it away.
    QCOMPARE(PlatformFiles::overwrite(tmp.filePath("link"), "xxxx"), qint64(-1));
    QCOMPARE(readFile(tmp.filePath("target")), QByteArray("keep"));
    QCOMPARE(PlatformFiles::overwrite(tmp.path(), "xxxx"), qint64(-1));
    QCOMPARE(PlatformFiles::overwrite(tmp.filePath("missing"), "xxxx"), qint64(-1));
    // The refusal must not create the file as a side effect of opening it.
    QVERIFY(!QFileInfo::exists(tmp.filePath("missing")));
    // Nobody reads from this FIFO, so an ordinary blocking open for writing would hang the test
    // instead of returning -1.
    QCOMPARE(::mkfifo(QFile::encodeName(tmp.filePath("fifo")).constData(), 0600), 0);
    QCOMPARE(PlatformFiles::overwrite(tmp.filePath("fifo"), "xxxx"), qint64(-1));
    // There is nothing to repeat in an empty pattern, so it is refused even though the target is
    // an ordinary file.
    QCOMPARE(PlatformFiles::overwrite(tmp.filePath("target"), QByteArray()), qint64(-1));
}

void TestPlatformFiles::openRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("opens");
    // The columns are declared as int, and QtTest wants the streamed type to match the column, so
    // the option values are copied into ints first.
    const int plain = PlatformFiles::Plain;
    const int noFollow = PlatformFiles::NoFollow;
    QTest::newRow("regular file") << "file" << plain << true;
    QTest::newRow("link to a regular file") << "link" << plain << true;
    QTest::newRow("FIFO") << "fifo" << plain << false;
    QTest::newRow("device") << "device" << plain << false;
    QTest::newRow("folder") << "folder" << plain << false;
    // No branch of the test creates anything for this kind, so the path "entry" stays absent.
    QTest::newRow("missing") << "missing" << plain << false;
    QTest::newRow("regular file, no link") << "file" << noFollow << true;
    // The same link opens in the row with Plain; only the option turns it into a refusal.
    QTest::newRow("link to a regular file, no link") << "link" << noFollow << false;
    QTest::newRow("link to nothing, no link") << "dangling" << noFollow << false;
    QTest::newRow("FIFO, no link") << "fifo" << noFollow << false;
}

// Read-only through a QFile, never waiting on a FIFO or a device; with
// NoFollow never through a link.
void TestPlatformFiles::openRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(int, options);
    QFETCH(bool, opens);
    TempFolder tmp;
    QVERIFY(writeFile(tmp.filePath("target"), "content"));
    QString path = tmp.filePath("entry");
    if (kind == QLatin1String("file"))
        path = tmp.filePath("target");
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(tmp.filePath("target"), path));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(tmp.filePath("not there"), path));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");
    else if (kind == QLatin1String("folder"))
        path = tmp.path();
    // Has to exist before the open, since a blocked open would not come back to start it.
    // released() tells afterwards whether it had to step in.
    TestSupport::FifoWatchdog watchdog(path, 3000);
    QFile file;
    QString error;
    // No mode flag is added here, so the mode compared below has to be ReadOnly and nothing else.
    QCOMPARE(PlatformFiles::openRegularFile(file, path, &error, QIODevice::NotOpen, options), opens);
    QVERIFY2(!watchdog.released(), "the open waited on the FIFO");
    // A refusal leaves the QFile closed and gives a reason in error.
    if (!opens) {
        QVERIFY(!file.isOpen());
        QVERIFY(!error.isEmpty());
        return;
    }
    QCOMPARE(file.openMode(), QIODevice::ReadOnly);
    QCOMPARE(file.readAll(), QByteArray("content"));
}

// The access time comes first and the modification time second; the two values differ so that a
// swap is noticed.
void TestPlatformFiles::times()
{
    TempFolder tmp;
    const QString path = tmp.filePath("f");
    QVERIFY(writeFile(path, "x"));
    QVERIFY(PlatformFiles::setTimes(path, 1000000000, 1234567890));
    qint64 secs = 0;
    QVERIFY(PlatformFiles::modificationTime(path, &secs));
    QCOMPARE(secs, qint64(1234567890));
    // Nothing reads the content before this check. The access time is older than the modification
    // time, and in that state a read can move it forward on common mount settings.
    QCOMPARE(QFileInfo(path).lastRead().toSecsSinceEpoch(), qint64(1000000000));
    QVERIFY(!PlatformFiles::setTimes(tmp.filePath("missing"), 1, 1));
    QCOMPARE(PlatformFiles::lastError(), ENOENT);
    QVERIFY(!PlatformFiles::modificationTime(tmp.filePath("missing"), &secs));
}

// Unlike QFile::rename(), which refuses an existing destination, this call replaces it.
void TestPlatformFiles::renameOver()
{
    TempFolder tmp;
    QVERIFY(writeFile(tmp.filePath("a"), "new"));
    QVERIFY(writeFile(tmp.filePath("b"), "old"));
    QVERIFY(PlatformFiles::renameOver(tmp.filePath("a"), tmp.filePath("b")));
    QCOMPARE(readFile(tmp.filePath("b")), QByteArray("new"));
    QVERIFY(!QFileInfo::exists(tmp.filePath("a")));
    // The source is gone after the first rename, so this one fails. The target must still hold
    // "new": it may not be removed before the rename has worked.
    QVERIFY(!PlatformFiles::renameOver(tmp.filePath("a"), tmp.filePath("b")));
    QCOMPARE(PlatformFiles::lastError(), ENOENT);
    QCOMPARE(readFile(tmp.filePath("b")), QByteArray("new"));
}

void TestPlatformFiles::mountPoints()
{
    TempFolder tmp;
    QVERIFY(PlatformFiles::isMountPoint(QStringLiteral("/")));
    QVERIFY(PlatformFiles::isMountPoint(QStringLiteral("/proc")));
    // A trailing slash must not change the answer.
    QVERIFY(PlatformFiles::isMountPoint(QStringLiteral("/proc/")));
    QVERIFY(!PlatformFiles::isMountPoint(tmp.path()));
    // A missing path is answered with false, just like an ordinary folder or file.
    QVERIFY(!PlatformFiles::isMountPoint(tmp.filePath(QStringLiteral("missing"))));
    QVERIFY(writeFile(tmp.filePath(QStringLiteral("f")), "x"));
    QVERIFY(!PlatformFiles::isMountPoint(tmp.filePath(QStringLiteral("f"))));
}

void TestPlatformFiles::programFile_data()
{
    // "~" is a temporary folder holding the file "prog".
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("argv0");
    QTest::addColumn<QString>("program");
    // The executable is not a loader, so it is the answer and the bare name in argv[0] is not
    // used.
    QTest::newRow("started itself") << "/opt/q/vyrquillbox" << "vyrquillbox" << "/opt/q/vyrquillbox";
    QTest::newRow("through the loader") << "/usr/lib/x86_64-linux-gnu/ld-linux-x86-64.so.2" << "~/prog" << "~/prog";
    // The path is cleaned as well: "./" and "sub/.." drop out and leave "~/prog".
    QTest::newRow("loader, argv[0] tidied") << "/lib/ld-linux-aarch64.so.1" << "~/./sub/../prog" << "~/prog";
    // argv[0] names no existing file, so the loader's own path is all that can be returned.
    QTest::newRow("loader, no such argv[0]") << "/lib64/ld-linux-x86-64.so.2" << "~/gone"
                                            << "/lib64/ld-linux-x86-64.so.2";
    // Only a folder is called "ld" here. The executable is kept although argv[0] names an existing
    // file, so a match anywhere in the path would be wrong.
    QTest::newRow("a program named like the loader's path") << "/opt/ld/prog" << "~/prog" << "/opt/ld/prog";
}

void TestPlatformFiles::programFile()
{
    QFETCH(QString, executable);
    QFETCH(QString, argv0);
    QFETCH(QString, program);
    TempFolder tmp;
    QVERIFY(writeFile(tmp.filePath(QStringLiteral("prog")), "x"));
    // The folder "sub" exists so that "sub/.." is also valid for the file system, not just as
    // text.
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("sub"))));
    // The temporary path is known only at run time. The executable column needs no replacement, as
    // no row uses "~" in it.
    argv0.replace(QLatin1Char('~'), tmp.path());
    program.replace(QLatin1Char('~'), tmp.path());
    QCOMPARE(PlatformFiles::programFile(executable, argv0), program);
}

void TestPlatformFiles::volume()
{
    TempFolder tmp;
    QString root;
    // None of a, b and c exists. The call climbs to the nearest folder that does, so the root
    // expected here is the temporary folder and not the mount point above it.
    QVERIFY(PlatformFiles::volumeRoot(tmp.path() + QStringLiteral("/a/b/c"), &root));
    QCOMPARE(root, QFileInfo(tmp.path()).absoluteFilePath());
    QVERIFY(!PlatformFiles::volumeRoot(QString(), &root));
    QByteArray name;
    // Starts as true, so that the check for false proves the call has set it. The -1 values below
    // serve the same purpose.
    bool fat = true;
    QVERIFY(PlatformFiles::fileSystemName(root, &name, &fat));
    QVERIFY(!fat);
    QVERIFY(!name.isEmpty());
    qint64 available = -1, total = -1;
    QVERIFY(PlatformFiles::diskSpace(root, &available, &total));
    QVERIFY(total > 0 && available >= 0 && available <= total);
    // Other writers on the same disk move the figure between the two reads.
    qint64 systemAvailable = -1, systemTotal = -1;
    QVERIFY(TestSupport::systemVolumeBytes(root, &systemAvailable, &systemTotal));
    QCOMPARE(total, systemTotal);
    // The totals must agree exactly, while the free space may differ by less than 256 MiB,
    // 268435456 bytes.
    QVERIFY(qAbs(available - systemAvailable) < 256LL * 1024 * 1024);
    QVERIFY(!PlatformFiles::diskSpace(tmp.filePath("missing"), &available, &total));
}

// A folder of our own that is open to others is usable because the call tightens it; a link or a
// file in its place is refused.
void TestPlatformFiles::privateFolder_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("usable");
    QTest::newRow("new with parents") << "none" << true;
    QTest::newRow("existing private") << "private" << true;
    QTest::newRow("existing open") << "open" << true;
    QTest::newRow("link to a folder") << "link" << false;
    QTest::newRow("dangling link") << "dangling" << false;
    QTest::newRow("a file") << "file" << false;
}

void TestPlatformFiles::privateFolder()
{
    QFETCH(QString, setup);
    QFETCH(bool, usable);
    TempFolder tmp;
    const QString path = tmp.path() + QStringLiteral("/p/q/priv");
    QDir().mkpath(tmp.path() + QStringLiteral("/p/q"));
    QDir().mkpath(tmp.filePath("elsewhere"));
    const QByteArray native = QFile::encodeName(path);
    struct stat elsewhere;
    // The mode is noted beforehand because chmod follows links: a call that tightened the link
    // would change this folder.
    QCOMPARE(::stat(QFile::encodeName(tmp.filePath("elsewhere")).constData(), &elsewhere), 0);
    if (setup == QLatin1String("private")) {
        QCOMPARE(::mkdir(native.constData(), 0700), 0);
    } else if (setup == QLatin1String("open")) {
        QCOMPARE(::mkdir(native.constData(), 0700), 0);
        // The mode given to mkdir is cut by the umask, so chmod is needed to get 0777 for certain.
        QCOMPARE(::chmod(native.constData(), 0777), 0);
    } else if (setup == QLatin1String("link")) {
        QVERIFY(QFile::link(tmp.filePath("elsewhere"), path));
    } else if (setup == QLatin1String("dangling")) {
        QVERIFY(QFile::link(tmp.filePath("nowhere"), path));
    } else if (setup == QLatin1String("file")) {
        QVERIFY(writeFile(path, "x"));
    } else {
        // For "none" the parents made above are removed too, which leaves makePrivateFolder to
        // create p and q as well as the last folder.
        QDir(tmp.path()).removeRecursively();
        QDir().mkpath(tmp.path());
    }
    QString why;
    QCOMPARE(PlatformFiles::makePrivateFolder(path, &why), usable);
    QCOMPARE(why.isEmpty(), usable);
    struct stat st;
    // lstat looks at the entry itself. With stat a link to a folder would pass for a folder, and a
    // dangling link would fail.
    QCOMPARE(::lstat(native.constData(), &st), 0);
    if (usable) {
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
        QCOMPARE(st.st_uid, ::geteuid());
    } else {
        // Whatever stood there is left alone.
        QVERIFY(!S_ISDIR(st.st_mode));
        struct stat other;
        QCOMPARE(::stat(QFile::encodeName(tmp.filePath("elsewhere")).constData(), &other), 0);
        QCOMPARE(other.st_mode, elsewhere.st_mode);
    }
}

namespace {
// Another user's id: as root the test can hand a folder to it.
const uid_t kOtherUser = 4242;

// When lstat fails, the zeroed struct is returned; its mode is no folder, so the S_ISDIR checks
// fail for a missing path.
struct stat lstatOf(const QString &path)
{
    struct stat st = {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}
} // namespace

void TestPlatformFiles::privateFolderReplaced_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("another user's folder") << "other";
    QTest::newRow("another user's open folder") << "other open";
    QTest::newRow("link to a folder") << "link";
    QTest::newRow("a file") << "file";
}

// With something unusable at the wanted path, the call makes a folder beside it, named with "-"
// and six more characters, and finds that one again on the next call.
void TestPlatformFiles::privateFolderReplaced()
{
    QFETCH(QString, setup);
    // Only the two rows with a foreign owner need root; the link and the file are tested for any
    // user.
    if (::geteuid() != 0 && setup.startsWith(QLatin1String("other")))
        QSKIP("handing a folder to another user needs root");
    TempFolder tmp;
    const QString path = tmp.filePath("base");
    const QByteArray native = QFile::encodeName(path);
    QVERIFY(QDir().mkpath(tmp.filePath("elsewhere")));
    if (setup.startsWith(QLatin1String("other"))) {
        QCOMPARE(::mkdir(native.constData(), 0700), 0);
        if (setup == QLatin1String("other open"))
            QCOMPARE(::chmod(native.constData(), 0777), 0);
        QCOMPARE(::chown(native.constData(), kOtherUser, kOtherUser), 0);
    } else if (setup == QLatin1String("link")) {
        QVERIFY(QFile::link(tmp.filePath("elsewhere"), path));
    } else {
        QVERIFY(writeFile(path, "x"));
    }
    const struct stat before = lstatOf(path);
    // earlier replacements that are not safe either are passed over
    QVERIFY(QFile::link(tmp.filePath("elsewhere"), path + QStringLiteral("-aaaaaa")));
    // Our own folder, but with 0755 instead of 0700. It is passed over and not tightened, as the
    // check of its mode further down shows.
    QCOMPARE(::mkdir(QFile::encodeName(path + QStringLiteral("-bbbbbb")).constData(), 0755), 0);

    QString why;
    const QString fresh = PlatformFiles::privateFolderOrFresh(path, &why);
    QVERIFY2(!fresh.isEmpty(), qPrintable(why));
    QVERIFY2(RandomName::matches(fresh, path + QLatin1Char('-'), 6, RandomName::Portable), qPrintable(fresh));
    // Both planted names have the right form too, so the match above does not rule them out.
    QVERIFY(fresh != path + QStringLiteral("-aaaaaa") && fresh != path + QStringLiteral("-bbbbbb"));
    const struct stat st = lstatOf(fresh);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(st.st_mode & 0777, mode_t(0700));
    QCOMPARE(st.st_uid, ::geteuid());
    // the unsafe one is left as it was
    const struct stat after = lstatOf(path);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    // Nothing may have been created through either of the two links that lead here.
    QVERIFY(QDir(tmp.filePath("elsewhere")).isEmpty());
    QCOMPARE(lstatOf(path + QStringLiteral("-bbbbbb")).st_mode & 0777, mode_t(0755));
    // a later run takes the same replacement again
    QCOMPARE(PlatformFiles::privateFolderOrFresh(path), fresh);
    // and a usable folder is taken as it is
    QCOMPARE(PlatformFiles::privateFolderOrFresh(tmp.filePath("own")), tmp.filePath("own"));
}

void TestPlatformFiles::privateTempBaseReplaced()
{
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    // qgetenv returns an empty array both for an unset and for an empty variable, so whether it
    // was set is kept separately.
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    TempFolder tmp;
    qunsetenv("XDG_RUNTIME_DIR");
    // QDir::tempPath() reads TMPDIR, so this has to be set before the usual path is worked out.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString usual = QDir::tempPath() + QStringLiteral("/vyrquillbox-") + QString::number(PlatformFiles::userId());
    QVERIFY(QDir().mkpath(tmp.filePath("elsewhere")));
    // The link occupies the usual name, which forces the call to choose a replacement.
    QVERIFY(QFile::link(tmp.filePath("elsewhere"), usual));

    // Both results are taken first and compared only after the environment is restored, because a
    // failing comparison leaves the function at once.
    const QString base = PlatformFiles::privateTempBase();
    const QString again = PlatformFiles::privateTempBase();

    // No else is needed: the variable was unset above, which is already the state to return to.
    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    if (hadTmp)
        qputenv("TMPDIR", savedTmp);
    else
        qunsetenv("TMPDIR");
    QVERIFY2(RandomName::matches(base, usual + QLatin1Char('-'), 6, RandomName::Portable), qPrintable(base));
    QCOMPARE(again, base);
    QVERIFY(S_ISDIR(lstatOf(base).st_mode));
    QVERIFY(QFileInfo(usual).isSymLink());
}

// Creates only a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestPlatformFiles)
#include "tst_platformfiles.moc"
