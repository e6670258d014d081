/*
 * Checks the file helpers against real files in temporary folders: names and ids, size texts,
 * copying, replacing, wiping, removing and the private folder for temporary files. The name tests
 * are tables of input and expected output. The file tests set up a small tree, make one call and
 * look both at its result and at what is left on disk, often at a second file that must not have
 * changed. Links and pipes are planted where a helper could follow them or hang. The temp root is
 * shared by the whole process, so it is put back after every test.
 */
#include "fileutils.h"
#include "filework.h"
#include "platformfiles.h"
#include "testsupport.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using TestSupport::readFile;
using TestSupport::TempFolder;
using TestSupport::writeFile;

// The slots are grouped by kind: plain text functions first, then copying, file facts, wiping and
// removing, and last the temp root. Those that touch files work in a TempFolder of their own and
// need no order among them.
class TestFileUtils : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void physicalNames_data();
    void physicalNames();
    void hexToUuidRejects_data();
    void hexToUuidRejects();
    void sizeToText_data();
    void sizeToText();
    void isValidFileName_data();
    void isValidFileName();
    void nameParts_data();
    void nameParts();

    void copyFileReplacesTarget();
    void copyFileFailureKeepsTarget();
    void copyFileOntoItself();
    void replaceFile();
    void replaceFileMissingSourceKeepsTarget();

    void sizes();
    void modificationTime();
    void fileSystemType();
    void isWritable();
    void mkpath();

    void wipeOverwritesInPlace();
    void wipeNeverFollowsLinks_data();
    void wipeNeverFollowsLinks();
    void wipeSkipsPipe();
    void removeFileKinds();
    void removeDirLeavesLinkedFolder();
    void removeDirWipesEverything();
    void removeDirWipesTreeWithOneSync_data();
    void removeDirWipesTreeWithOneSync();
    void removeDelayed();

    void tempPathIsPrivate();
    void tempPathRefusesLink();
    void tempPathTightensOwnFolder();
    void newTempFolder();
    void privateTempBaseFromRuntimeDir();
};

// Runs after a failed test too. Without it, the next test would find a temp root that had been
// deleted together with its TempFolder.
void TestFileUtils::cleanup()
{
    // Tests point the root into folders that go with them.
    FileUtils::setTempPath(FileUtils::privateTempBase());
}

void TestFileUtils::physicalNames_data()
{
    QTest::addColumn<QUuid>("id");
    QTest::addColumn<QString>("hex");
    // The id is given in mixed case, and the expected text is all lower case.
    QTest::newRow("fixed") << QUuid(QStringLiteral("{0123abcd-4567-89ef-ABCD-0f1e2d3c4b5a}"))
                           << QStringLiteral("0123abcd456789efabcd0f1e2d3c4b5a");
    // The null id has a regular text of 32 zeros. Read back it gives a null id, the same value
    // that hexToUuid returns for text it refuses.
    QTest::newRow("null") << QUuid() << QStringLiteral("00000000000000000000000000000000");
    QTest::newRow("all f") << QUuid(QStringLiteral("{ffffffff-ffff-ffff-ffff-ffffffffffff}"))
                           << QStringLiteral("ffffffffffffffffffffffffffffffff");
    for (int i = 0; i < 4; ++i) {
        const QUuid id = QUuid::createUuid();
        // The expected text is made another way, by taking the braces and dashes out of Qt's own
        // form, so the test does not repeat the code it checks.
        QTest::newRow(qPrintable(QStringLiteral("random %1").arg(i)))
            << id << id.toString().remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
    }
}

void TestFileUtils::physicalNames()
{
    QFETCH(QUuid, id);
    QFETCH(QString, hex);
    const QString text = FileUtils::uuidToHex(id);
    QCOMPARE(text, hex);
    // 16 bytes with two digits each. The length matters because file names in a vault are made
    // from this text.
    QCOMPARE(text.size(), 32);
    QCOMPARE(text, text.toLower());
    QCOMPARE(FileUtils::hexToUuid(text), id);
    // Written in lower case, but read in either case.
    QCOMPARE(FileUtils::hexToUuid(text.toUpper()), id);
}

void TestFileUtils::hexToUuidRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("31 digits") << QStringLiteral("0123abcd456789efabcd0f1e2d3c4b5");
    QTest::newRow("33 digits") << QStringLiteral("0123abcd456789efabcd0f1e2d3c4b5a0");
    // The right length, with one wrong letter at the end. It fails only if every digit is checked.
    QTest::newRow("not hex") << QStringLiteral("0123abcd456789efabcd0f1e2d3c4b5g");
    QTest::newRow("braced form") << QStringLiteral("{0123abcd-4567-89ef-abcd-0f1e2d3c4b5a}");
    QTest::newRow("dashed form") << QStringLiteral("0123abcd-4567-89ef-abcd-0f1e2d3c4b5a");
    // With the blank the text has 33 characters. Cutting it to 32 leaves the blank as the only
    // thing wrong, so the length check cannot hide it.
    QTest::newRow("blanks") << QStringLiteral("0123abcd 456789efabcd0f1e2d3c4b5a").left(32);
    // The ids become parts of paths, so text that looks like a path must not turn into an id.
    QTest::newRow("path part") << QStringLiteral("../../etc/passwd0000000000000000");
}

void TestFileUtils::hexToUuidRejects()
{
    QFETCH(QString, text);
    QVERIFY(FileUtils::hexToUuid(text).isNull());
}

void TestFileUtils::sizeToText_data()
{
    // The unit changes only above the limit: 1048576 bytes are still "1024.00 KB" and one more
    // gives "1.00 MB". From 1 to 1024 bytes the text is "1 KB" without decimals, so a small file
    // never shows as empty.
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0 KB";
    QTest::newRow("1") << qint64(1) << "1 KB";
    QTest::newRow("1024") << qint64(1024) << "1 KB";
    QTest::newRow("1025") << qint64(1025) << "1.00 KB";
    QTest::newRow("1536") << qint64(1536) << "1.50 KB";
    QTest::newRow("1048576") << qint64(1048576) << "1024.00 KB";
    QTest::newRow("1048577") << qint64(1048577) << "1.00 MB";
    QTest::newRow("1073741824") << qint64(1073741824) << "1024.00 MB";
    QTest::newRow("1073741825") << qint64(1073741825) << "1.00 GB";
    // GB is the largest unit. 5 TiB is 5 * 1024 GB and stays "5120.00 GB".
    QTest::newRow("5 TiB") << qint64(5) * 1024 * 1073741824 << "5120.00 GB";
    // Taken as unsigned: a negative size is a huge one, never a negative text.
    QTest::newRow("-1") << qint64(-1) << "17179869184.00 GB";
}

// For the row -1 the 64 bits read as unsigned are 2^64 - 1. Divided by 2^30 this rounds to 2^34,
// which is the 17179869184.00 expected.
void TestFileUtils::sizeToText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FileUtils::sizeToText(bytes), text);
}

void TestFileUtils::isValidFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "report.docx" << true;
    QTest::newRow("blank inside") << "my file.txt" << true;
    QTest::newRow("unicode") << QString::fromUtf8("r\xc3\xa9sum\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac.pdf") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("one dot") << "." << false;
    QTest::newRow("two dots") << ".." << false;
    // Not only "." and ".." are refused, but a longer name made of nothing but dots as well.
    QTest::newRow("dots only") << "....." << false;
    // A leading dot alone does no harm as long as something else follows.
    QTest::newRow("hidden") << ".bashrc" << true;
    QTest::newRow("255") << QString(255, QLatin1Char('a')) << true;
    QTest::newRow("256") << QString(256, QLatin1Char('a')) << false;
    // Here the whole name has 256 characters and still passes, while 256 letters without a dot do
    // not. The limit is therefore not simply on the full length.
    QTest::newRow("256 with a dot") << QString(255, QLatin1Char('a')) + QLatin1Char('.') << true;
    // Nine characters, each tested in a row of its own, so a failure names the one that slipped
    // through. They are refused on every platform, as a name may later be used on another one.
    const QString forbidden = QStringLiteral("/\\:*?<>|\"");
    for (const QChar c : forbidden)
        QTest::newRow(qPrintable(QStringLiteral("with %1").arg(c))) << QStringLiteral("a%1b").arg(c) << false;
    QTest::newRow("traversal") << "../x" << false;
}

void TestFileUtils::isValidFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(FileUtils::isValidFileName(name), valid);
}

void TestFileUtils::nameParts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::newRow("plain") << "/a/b/c.txt" << "c.txt" << "txt";
    // The extension starts at the first dot of the name, not the last: "a.tar.gz" gives "tar.gz".
    QTest::newRow("double") << "/a/b/a.tar.gz" << "a.tar.gz" << "tar.gz";
    QTest::newRow("no dot") << "/a/b/README" << "README" << "";
    // Only the part after the last slash is searched, so a dot in a folder's name does not count.
    QTest::newRow("dot in folder") << "/a.b/README" << "README" << "";
    // By the same rule a hidden file without any other dot is all extension.
    QTest::newRow("hidden") << "/a/.bashrc" << ".bashrc" << "bashrc";
    QTest::newRow("bare name") << "x.y" << "x.y" << "y";
    // Nothing follows the last slash, so both results are empty. The folder's name "b" is not used
    // instead.
    QTest::newRow("trailing slash") << "/a/b/" << "" << "";
}

void TestFileUtils::nameParts()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QCOMPARE(FileUtils::getFileName(path), name);
    QCOMPARE(FileUtils::getFileExtension(path), extension);
}

void TestFileUtils::copyFileReplacesTarget()
{
    TempFolder tmp;
    const QString from = tmp.filePath("from.bin");
    const QString to = tmp.filePath("to.bin");
    const QByteArray content = TestSupport::pseudoRandomBytes(200000, 7);
    QVERIFY(writeFile(from, content));
    // The old target is shorter and different, so a copy that did nothing or wrote only a part
    // would be seen.
    QVERIFY(writeFile(to, "old target"));
    QVERIFY(FileUtils::copyFile(from, to));
    QCOMPARE(readFile(to), content);
    QCOMPARE(readFile(from), content);
    // No temporary siblings left behind.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestFileUtils::copyFileFailureKeepsTarget()
{
    TempFolder tmp;
    const QString to = tmp.filePath("to.bin");
    QVERIFY(writeFile(to, "precious"));
    // The source is missing, so the copy fails. The target must still hold its old bytes, which it
    // would not if it were emptied before the source was opened.
    QVERIFY(!FileUtils::copyFile(tmp.filePath("missing.bin"), to));
    QCOMPARE(readFile(to), QByteArray("precious"));
    // Only the target itself is left; a failed copy must clean up whatever it began.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestFileUtils::copyFileOntoItself()
{
    TempFolder tmp;
    const QString path = tmp.filePath("same.bin");
    QVERIFY(writeFile(path, "keep me"));
    // Source and target are one file here. Opening it for writing in the plain way would empty it
    // before it was read, yet the call has to succeed and keep the content.
    QVERIFY(FileUtils::copyFile(path, path));
    QCOMPARE(readFile(path), QByteArray("keep me"));
}

void TestFileUtils::replaceFile()
{
    TempFolder tmp;
    const QString from = tmp.filePath("new.idx");
    const QString to = tmp.filePath("index.dat");
    QVERIFY(writeFile(from, "new content"));
    QVERIFY(writeFile(to, "old content"));
    // Unlike copyFile this moves: the target gets the new content and the source is gone
    // afterwards.
    QVERIFY(FileUtils::replaceFile(from, to));
    QCOMPARE(readFile(to), QByteArray("new content"));
    QVERIFY(!QFileInfo::exists(from));
    // Onto a missing target too.
    QVERIFY(writeFile(from, "again"));
    QVERIFY(FileUtils::replaceFile(from, tmp.filePath("fresh.dat")));
    QCOMPARE(readFile(tmp.filePath("fresh.dat")), QByteArray("again"));
}

void TestFileUtils::replaceFileMissingSourceKeepsTarget()
{
    TempFolder tmp;
    const QString to = tmp.filePath("index.dat");
    QVERIFY(writeFile(to, "old content"));
    // A missing source must be noticed before the target is given up, as the target may be the
    // only index there is.
    QVERIFY(!FileUtils::replaceFile(tmp.filePath("missing"), to));
    QCOMPARE(readFile(to), QByteArray("old content"));
}

void TestFileUtils::sizes()
{
    TempFolder tmp;
    // Only a.bin and b.bin count for "top": 1000 + 250 = 1250. The 4000 bytes of the hidden file
    // and the 77 behind the link are chosen so that counting them by mistake would show in the
    // sum.
    QVERIFY(tmp.writeFile("top/a.bin", QByteArray(1000, 'a')));
    QVERIFY(tmp.writeFile("top/sub/b.bin", QByteArray(250, 'b')));
    QVERIFY(tmp.writeFile("top/.hidden", QByteArray(4000, 'h')));
    QVERIFY(tmp.writeFile("other/c.bin", QByteArray(77, 'c')));
    QVERIFY(tmp.writeFile("loose.bin", QByteArray(5, 'l')));
    // A link to a folder is not followed.
    QVERIFY(QFile::link(tmp.filePath("other"), tmp.filePath("top/linked")));

    QCOMPARE(FileUtils::getFileSize(tmp.filePath("top/a.bin")), qint64(1000));
    // A folder has no file size of its own, and a missing path also gives 0 rather than an error.
    QCOMPARE(FileUtils::getFileSize(tmp.filePath("top")), qint64(0));
    QCOMPARE(FileUtils::getFileSize(tmp.filePath("nothing")), qint64(0));
    QCOMPARE(FileUtils::getDirSize(tmp.filePath("top")), qint64(1250));
    // 1250 for the folder and 5 for the loose file. The entries "." and "..", which a folder
    // listing may contain, and the missing path add nothing.
    QCOMPARE(FileUtils::getListSize({tmp.filePath("top"), tmp.filePath("loose.bin"), QStringLiteral("."),
                                     QStringLiteral(".."), tmp.filePath("gone")}),
             qint64(1255));
    QCOMPARE(FileUtils::getSize(tmp.filePath("loose.bin")), qint64(5));
    QCOMPARE(FileUtils::getDirPath(tmp.filePath("top/a.bin")), QFileInfo(tmp.filePath("top")).absoluteFilePath());

    QVERIFY(FileUtils::isRealDir(QFileInfo(tmp.filePath("top"))));
    // A link to a folder counts as a file here, never as a folder. Code that walks a tree by this
    // test removes or skips the link and does not go into its target.
    QVERIFY(!FileUtils::isRealDir(QFileInfo(tmp.filePath("top/linked"))));
    QVERIFY(FileUtils::isFileOrLink(QFileInfo(tmp.filePath("top/linked"))));
    QVERIFY(FileUtils::isFileOrLink(QFileInfo(tmp.filePath("loose.bin"))));
    QVERIFY(!FileUtils::isFileOrLink(QFileInfo(tmp.filePath("top"))));
}

void TestFileUtils::modificationTime()
{
    TempFolder tmp;
    const QString path = tmp.filePath("f.txt");
    QVERIFY(writeFile(path, "x"));
    // An even second also suits file systems such as FAT, which keep modification times in steps
    // of two seconds.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1500000000); // 2017, an even second
    QCOMPARE(FileUtils::setModificationTime(path, when), 0);
    QCOMPARE(FileUtils::getModificationTime(path).toSecsSinceEpoch(), when.toSecsSinceEpoch());
    // The call sets the time of last access together with the modification time.
    QCOMPARE(QFileInfo(path).lastRead().toSecsSinceEpoch(), when.toSecsSinceEpoch());
    QCOMPARE(FileUtils::setModificationTime(tmp.filePath("missing"), when), -1);
    // An invalid date is refused and not turned into some time the caller did not mean.
    QCOMPARE(FileUtils::setModificationTime(path, QDateTime()), -1);
    QVERIFY(FileUtils::getCreationTime(path).isValid());
}

void TestFileUtils::fileSystemType()
{
    TempFolder tmp;
    // A value that the function does not return by itself, so the checks can tell a flag that was
    // set from one that was left alone.
    int flag = -7;
    QCOMPARE(FileUtils::getFileSystemType(tmp.path(), &flag), 0);
    QCOMPARE(flag, 1); // the test folder is not on FAT
    flag = -7;
    // A vault folder that does not exist yet is on its parent's volume.
    QCOMPARE(FileUtils::getFileSystemType(tmp.path() + QStringLiteral("/not/yet"), &flag), 0);
    QCOMPARE(flag, 1);
    flag = -7;
    // An empty path gives the error 3, and the caller's flag keeps its value.
    QCOMPARE(FileUtils::getFileSystemType(QString(), &flag), 3);
    QCOMPARE(flag, -7);
}

void TestFileUtils::isWritable()
{
    TempFolder tmp;
    QVERIFY(FileUtils::isWritable(tmp.path()));
    // Testing a folder by writing into it would leave something behind if it were not cleaned up.
    // The folder must be as empty as before.
    QVERIFY(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(!FileUtils::isWritable(tmp.filePath("missing")));
    QVERIFY(writeFile(tmp.filePath("file"), "x"));
    // The question is whether files can be created inside, so a plain file gives false even though
    // it can be written to.
    QVERIFY(!FileUtils::isWritable(tmp.filePath("file")));
}

void TestFileUtils::mkpath()
{
    TempFolder tmp;
    QVERIFY(FileUtils::mkpath(tmp.filePath("a") + QStringLiteral("/b/c")));
    QVERIFY(QFileInfo(tmp.path() + QStringLiteral("/a/b/c")).isDir());
    // A folder that is already there counts as success, so callers need not check first.
    QVERIFY(FileUtils::mkpath(tmp.path() + QStringLiteral("/a/b/c")));
    QVERIFY(writeFile(tmp.filePath("plain"), "x"));
    // Something exists at the path, but it is a file. That must not pass for a folder.
    QVERIFY(!FileUtils::mkpath(tmp.filePath("plain")));
}

void TestFileUtils::wipeOverwritesInPlace()
{
    TempFolder tmp;
    const QString path = tmp.filePath("secret.txt");
    const QByteArray content(10000, char(0xff)); // 0xff never comes from the pattern
    QVERIFY(writeFile(path, content));
    // The inode number identifies the file on its volume. A wipe that wrote a new file and renamed
    // it would leave the old content in the freed blocks, and the number would change.
    const ino_t inode = [&] { struct stat st; ::stat(QFile::encodeName(path).constData(), &st); return st.st_ino; }();
    QVERIFY(FileUtils::wipe(path));
    const QByteArray after = readFile(path);
    // The length stays as it was. Wiping overwrites the content and does not cut the file.
    QCOMPARE(after.size(), 10000);
    QVERIFY(!after.contains(char(0xff)));
    // The second and third pieces repeat the one pattern.
    QCOMPARE(after.mid(4096, 4096), after.left(4096));
    // 10000 bytes are two pieces of 4096 and a rest of 1808, so the last piece is compared with
    // the start of the first.
    QCOMPARE(after.mid(8192), after.left(1808));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_ino, inode); // the same file, overwritten in place
    // A missing file is no failure.
    QVERIFY(FileUtils::wipe(tmp.filePath("missing")));
}

void TestFileUtils::wipeNeverFollowsLinks_data()
{
    QTest::addColumn<bool>("viaRemove");
    QTest::newRow("wipe") << false;
    QTest::newRow("removeFile with wipe") << true;
}

void TestFileUtils::wipeNeverFollowsLinks()
{
    // The same link is met in two ways: wipe leaves it in place, while removeFile takes away the
    // link itself. Neither may reach the file it points to.
    QFETCH(bool, viaRemove);
    TempFolder tmp;
    const QString target = tmp.filePath("elsewhere/important.doc");
    const QString link = tmp.filePath("copies/planted");
    QVERIFY(writeFile(target, "do not touch"));
    QVERIFY(QFile::link(target, link));
    if (viaRemove) {
        QVERIFY(FileUtils::removeFile(link, true));
        QVERIFY(!QFileInfo(link).isSymLink());
    } else {
        // Passing over a link counts as success, so a caller that wipes many files does not stop
        // here.
        QVERIFY(FileUtils::wipe(link));
        QVERIFY(QFileInfo(link).isSymLink());
    }
    QCOMPARE(readFile(target), QByteArray("do not touch"));
}

void TestFileUtils::wipeSkipsPipe()
{
    TempFolder tmp;
    const QString fifo = tmp.filePath("pipe");
    // Opening a pipe for writing normally waits until someone reads from it, and here nobody does.
    // A wipe that opened it without care would never return.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Must neither hang on opening nor write into it.
    QVERIFY(FileUtils::wipe(fifo));
    // Removing a tree with wiping meets the same pipe and must get past it as well.
    QVERIFY(FileUtils::removeDir(tmp.path(), true));
}

void TestFileUtils::removeFileKinds()
{
    TempFolder tmp;
    QVERIFY(writeFile(tmp.filePath("file"), "x"));
    QVERIFY(FileUtils::removeFile(tmp.filePath("file"), false));
    QVERIFY(!QFileInfo::exists(tmp.filePath("file")));

    QVERIFY(tmp.writeFile("folder/inner/x", "x"));
    QVERIFY(FileUtils::remove(tmp.filePath("folder"), false));
    QVERIFY(!QFileInfo::exists(tmp.filePath("folder")));

    // The target does not exist, so exists() is false for this link from the start. That is why
    // the check below asks isSymLink instead.
    QVERIFY(QFile::link(tmp.filePath("nowhere"), tmp.filePath("dangling")));
    QVERIFY(FileUtils::removeFile(tmp.filePath("dangling"), true));
    QVERIFY(!QFileInfo(tmp.filePath("dangling")).isSymLink());

    // Removing a missing file is a failure, whereas wiping a missing one is not.
    QVERIFY(!FileUtils::removeFile(tmp.filePath("missing"), false));

    QCOMPARE(::mkfifo(QFile::encodeName(tmp.filePath("fifo")).constData(), 0600), 0);
    QVERIFY(FileUtils::removeFile(tmp.filePath("fifo"), true));
    QVERIFY(!QFileInfo::exists(tmp.filePath("fifo")));
}

void TestFileUtils::removeDirLeavesLinkedFolder()
{
    TempFolder tmp;
    QVERIFY(tmp.writeFile("keep/a.txt", "a"));
    QVERIFY(tmp.writeFile("keep/sub/b.txt", "b"));
    QVERIFY(tmp.writeFile("gone/own.txt", "own"));
    // Links to a folder and to a file lie in the tree to be removed. Following either would wipe
    // or delete what is in "keep".
    QVERIFY(QFile::link(tmp.filePath("keep"), tmp.filePath("gone/link-to-keep")));
    QVERIFY(QFile::link(tmp.filePath("keep/a.txt"), tmp.filePath("gone/link-to-a")));
    QVERIFY(FileUtils::removeDir(tmp.filePath("gone"), true));
    QVERIFY(!QFileInfo::exists(tmp.filePath("gone")));
    QCOMPARE(readFile(tmp.filePath("keep/a.txt")), QByteArray("a"));
    QCOMPARE(readFile(tmp.filePath("keep/sub/b.txt")), QByteArray("b"));

    // A link given as the folder: only the link goes.
    QVERIFY(QFile::link(tmp.filePath("keep"), tmp.filePath("alias")));
    // With a link as the argument itself the rule is the same: "alias" goes and the folder behind
    // it keeps its files.
    QVERIFY(FileUtils::removeDir(tmp.filePath("alias"), true));
    QVERIFY(!QFileInfo(tmp.filePath("alias")).isSymLink());
    QCOMPARE(readFile(tmp.filePath("keep/sub/b.txt")), QByteArray("b"));
}

void TestFileUtils::removeDirWipesEverything()
{
    TempFolder tmp;
    // Hidden files and folders have to be found too. If they were missed, the folder would not be
    // empty and could not be removed.
    QVERIFY(tmp.writeFile("v/.hidden", "h"));
    QVERIFY(tmp.writeFile("v/.dotdir/x", "x"));
    QVERIFY(tmp.writeFile("v/a/b/c/deep.bin", QByteArray(9000, 'd')));
    QVERIFY(FileUtils::removeDir(tmp.filePath("v"), true));
    QVERIFY(!QFileInfo::exists(tmp.filePath("v")));
    // The folder is already gone, so a second call reports failure.
    QVERIFY(!FileUtils::removeDir(tmp.filePath("v"), false));
}

void TestFileUtils::removeDirWipesTreeWithOneSync_data()
{
    QTest::addColumn<int>("filesPerFolder");
    QTest::addColumn<int>("depth");
    QTest::newRow("one file") << 1 << 0;
    // Depth 3 gives the levels 0 to 3, four folders with 12 files each, 48 files in all. The
    // single file of the other row must lead to the same number of flushes.
    QTest::newRow("nested folders") << 12 << 3;
}

void TestFileUtils::removeDirWipesTreeWithOneSync()
{
    QFETCH(int, filesPerFolder);
    QFETCH(int, depth);
    TempFolder tmp;
    const QByteArray content(5000, char(0xff)); // 0xff never comes from the pattern
    QString folder = QStringLiteral("v");
    QString deepest;
    for (int level = 0; level <= depth; ++level) {
        for (int i = 0; i < filesPerFolder; ++i) {
            // Overwritten in each round, so after the loops it names the last file of the
            // innermost folder, the one reached last on the way down.
            deepest = folder + QStringLiteral("/copy%1.txt").arg(i);
            QVERIFY(tmp.writeFile(deepest, content));
        }
        folder += QStringLiteral("/sub");
    }
    // A second name outside shows what became of the file's data.
    const QString outsideName = tmp.filePath("second-name");
    // A hard link shares the data with the file inside the tree. Once the tree is gone, the data
    // can still be read by this name.
    QCOMPARE(::link(QFile::encodeName(tmp.filePath(deepest)).constData(), QFile::encodeName(outsideName).constData()), 0);
    QVERIFY(tmp.writeFile("elsewhere/target.doc", "do not touch"));
    QVERIFY(QFile::link(tmp.filePath("elsewhere/target.doc"), tmp.filePath("v/planted")));
    QVERIFY(QFile::link(tmp.filePath("elsewhere"), tmp.filePath("v/planted-folder")));
    // Link, linked folder and pipe are mixed in, so the single flush is shown for a tree that also
    // has entries to pass over.
    QCOMPARE(::mkfifo(QFile::encodeName(tmp.filePath("v/pipe")).constData(), 0600), 0);

    // The counter belongs to this thread and keeps growing, so only the difference counts. Flushes
    // made by other threads do not disturb it.
    const int syncsBefore = PlatformFiles::syncCallsOfThisThread();
    QVERIFY(FileUtils::removeDir(tmp.filePath("v"), true));
    // One flush of the file system for the whole folder, not one per file.
    QCOMPARE(PlatformFiles::syncCallsOfThisThread() - syncsBefore, 1);

    QVERIFY(!QFileInfo::exists(tmp.filePath("v")));
    QVERIFY(!QFileInfo(tmp.filePath("v")).isSymLink());
    QCOMPARE(readFile(tmp.filePath("elsewhere/target.doc")), QByteArray("do not touch"));
    const QByteArray after = readFile(outsideName);
    // Same length and none of the old bytes: the data was overwritten in place before the name was
    // removed, not just unlinked.
    QCOMPARE(after.size(), content.size());
    QVERIFY(!after.contains(char(0xff)));
}

void TestFileUtils::removeDelayed()
{
    TempFolder tmp;
    QVERIFY(tmp.writeFile("later/x", "x"));
    QVERIFY(writeFile(tmp.filePath("one"), "1"));
    QVERIFY(writeFile(tmp.filePath("two"), "2"));
    // Both calls only queue the work, so the files may still exist when they return.
    FileUtils::removeDelayed(tmp.filePath("later"), false);
    FileUtils::removeListDelayed({tmp.filePath("one"), tmp.filePath("two")}, true);
    // Waits at most ten seconds for the queued work. It also has to end before tmp goes out of
    // scope and removes the same folder.
    QVERIFY(FileWork::waitForDone(10000));
    QVERIFY(!QFileInfo::exists(tmp.filePath("later")));
    QVERIFY(!QFileInfo::exists(tmp.filePath("one")));
    QVERIFY(!QFileInfo::exists(tmp.filePath("two")));
}

namespace {
// Uses lstat, so a link shows as a link and not as the folder behind it. A failure gives 0, for
// which S_ISDIR is false. Check that first, because "0 & 077" is 0 as well and would pass for a
// private folder.
mode_t modeOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode;
}
} // namespace

void TestFileUtils::tempPathIsPrivate()
{
    const QString base = FileUtils::getTempPath();
    QVERIFY(!base.isEmpty());
    QVERIFY(S_ISDIR(modeOf(base)));
    // 077 covers all rights of the group and of others. None of them may be set.
    QCOMPARE(modeOf(base) & 077, mode_t(0));

    TempFolder tmp;
    // Neither this folder nor its parent "shared" exists yet. setTempPath has to make both, and
    // the root itself must end up with mode 0700.
    const QString root = tmp.path() + QStringLiteral("/shared/VYR Quillbox lite");
    QVERIFY(FileUtils::setTempPath(root));
    QCOMPARE(FileUtils::getTempPath(), root);
    QVERIFY(S_ISDIR(modeOf(root)));
    QCOMPARE(modeOf(root) & 0777, mode_t(0700));
}

void TestFileUtils::tempPathRefusesLink()
{
    TempFolder tmp;
    QVERIFY(QDir().mkpath(tmp.filePath("attacker")));
    const QString planted = tmp.path() + QStringLiteral("/VYR Quillbox lite");
    QVERIFY(QFile::link(tmp.filePath("attacker"), planted));
    // Kept to show that a refused path changes nothing: the earlier root stays in use.
    const QString before = FileUtils::getTempPath();
    QVERIFY(!FileUtils::setTempPath(planted));
    QCOMPARE(FileUtils::getTempPath(), before); // an unsafe root is never taken
    // New folders still go under the earlier root, so the refusal holds for later calls too.
    QVERIFY(!FileUtils::newTempFolder().startsWith(planted));
    // Nothing may have been created through the link, not even while the path was being checked.
    QVERIFY(QDir(tmp.filePath("attacker")).isEmpty());
    QVERIFY(writeFile(tmp.filePath("a file"), "x"));
    // A plain file in the place of the folder is refused as well.
    QVERIFY(!FileUtils::setTempPath(tmp.filePath("a file")));
}

void TestFileUtils::tempPathTightensOwnFolder()
{
    TempFolder tmp;
    const QString root = tmp.path() + QStringLiteral("/open");
    QVERIFY(QDir().mkpath(root));
    // The mode is set explicitly, because the rights of a newly made folder are cut by the umask
    // and might be tight already.
    QVERIFY(::chmod(QFile::encodeName(root).constData(), 0777) == 0);
    QVERIFY(FileUtils::setTempPath(root));
    // A folder of the user's own is not refused for being open to others. Its rights are reduced
    // to 0700 and it is then used.
    QCOMPARE(modeOf(root) & 0777, mode_t(0700));
}

void TestFileUtils::newTempFolder()
{
    TempFolder tmp;
    const QString root = tmp.path() + QStringLiteral("/root");
    QVERIFY(FileUtils::setTempPath(root));
    const QString a = FileUtils::newTempFolder();
    const QString b = FileUtils::newTempFolder();
    // Each call must give a folder of its own, so that two operations never share their temporary
    // files.
    QVERIFY(a != b);
    QCOMPARE(QFileInfo(a).absolutePath(), root);
    // The name has to read as an id, and the next check asks for the form with braces.
    QVERIFY(!QUuid(QFileInfo(a).fileName()).isNull());
    QVERIFY(QFileInfo(a).fileName().startsWith(QLatin1Char('{')));
    QVERIFY(S_ISDIR(modeOf(a)));
    // The folder is private by its own mode and does not lean on the rights of the root above it.
    QCOMPARE(modeOf(a) & 077, mode_t(0));
}

void TestFileUtils::privateTempBaseFromRuntimeDir()
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    // qgetenv returns an empty value both for a variable that is not set and for one set to
    // nothing. The flag is needed to restore the right state at the end.
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    TempFolder tmp;
    const QString runtime = tmp.filePath("run");
    QVERIFY(QDir().mkpath(runtime));
    // The mode is set by hand so that the folder is fit for use whatever the umask is.
    QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QCOMPARE(FileUtils::privateTempBase(), runtime);

    // A runtime folder that others can enter is not used.
    QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0777) == 0);
    const QString fallback = FileUtils::privateTempBase();
    QVERIFY(fallback != runtime);
    // The replacement lies under the system's temp folder, where others can write too, so its own
    // mode must be 0700.
    QVERIFY(fallback.startsWith(QDir::tempPath()));
    QCOMPARE(modeOf(fallback) & 0777, mode_t(0700));

    // The variable belongs to the whole process. cleanup calls privateTempBase right after this
    // test and must not see a folder that has just been deleted.
    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", saved);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

// Nothing here needs a window, so the tests run without a graphical application. The moc file is
// included for the Q_OBJECT class declared in this source file.
QTEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
