// The formats, URL lists, "into itself" tests and the removal of moved PC
// sources that drags, drops and the clipboard share.

#include "itemtransfer.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>

// Checks the ItemTransfer helpers one at a time, mostly on hand-made bytes, URLs and path strings,
// without a vault. The first tests cover how item paths are packed into one clipboard or drag
// format and when they are accepted back. The next ones sort incoming URLs, recognise a file
// manager's cut and compare sources with a target folder. The last one works on real files: a
// listing taken before the import limits what may be deleted after it, and whatever cannot go is
// returned.
class TestItemTransfer : public QObject
{
    Q_OBJECT
private slots:
    void encodingKeepsTheFormat();
    void decodingReadsEitherOrderAndDropsEmptyPaths();
    void internalPathsOnlyFromTheProgram();
    void localSourcesKeepLocalFilesOnly();
    void fileManagerCut_data();
    void fileManagerCut();
    void firstSourceAbove_data();
    void firstSourceAbove();
    void sourcesAlreadyInTheTarget();
    void removeStoredDeletesOnlyWhatWasListed();
};

void TestItemTransfer::encodingKeepsTheFormat()
{
    // Covers a character outside ASCII and one outside the 16-bit range, which takes two code
    // units.
    const QStringList paths{QStringLiteral("V/a"), QStringLiteral("V/F\u00e9/\U0001F600")};
    const QByteArray bytes = ItemTransfer::encodePaths(paths);
    QByteArray expected("\xff\xfe", 2);
    for (const QChar c : QStringLiteral("V/a|V/F\u00e9/\U0001F600")) {
        // Low byte first for each UTF-16 unit: "V" gives 56 00, and the emoji, stored as D83D
        // DE00, gives 3D D8 00 DE.
        expected.append(char(c.unicode() & 0xff));
        expected.append(char(c.unicode() >> 8));
    }
    QCOMPARE(bytes, expected); // BOM FF FE, little-endian, no terminator
    QCOMPARE(ItemTransfer::decodePaths(bytes), paths);
}

void TestItemTransfer::decodingReadsEitherOrderAndDropsEmptyPaths()
{
    // Big-endian with its BOM, as the codec reads it.
    QByteArray be("\xfe\xff", 2);
    for (const QChar c : QStringLiteral("A/b||C")) {
        // The same units with the high byte first, so "A" becomes 00 41; the BOM alone tells the
        // decoder which order to use.
        be.append(char(c.unicode() >> 8));
        be.append(char(c.unicode() & 0xff));
    }
    // The doubled separator yields an empty middle entry, which is dropped without disturbing its
    // neighbours.
    QCOMPARE(ItemTransfer::decodePaths(be), (QStringList{"A/b", "C"}));
    // An empty path would name the file-system root.
    QVERIFY(ItemTransfer::decodePaths(ItemTransfer::encodePaths({QString()})).isEmpty());
    // No bytes at all, not even a BOM, must give an empty list.
    QVERIFY(ItemTransfer::decodePaths(QByteArray()).isEmpty());
    // The separator at the end of "x|" splits off an empty second path, which is dropped as well.
    QCOMPARE(ItemTransfer::decodePaths(ItemTransfer::encodePaths({"x|"})), QStringList{"x"});
}

void TestItemTransfer::internalPathsOnlyFromTheProgram()
{
    QMimeData data;
    data.setData(ItemTransfer::ItemFormat, ItemTransfer::encodePaths({"V/a", "V/b"}));
    QCOMPARE(ItemTransfer::internalPaths(&data, ItemTransfer::ItemFormat, true), (QStringList{"V/a", "V/b"}));
    // The same data gives nothing once the last argument is false: carrying the right format is
    // not enough to be accepted as the program's own.
    QVERIFY(ItemTransfer::internalPaths(&data, ItemTransfer::ItemFormat, false).isEmpty());
    // The formats are not interchangeable; paths stored for a drag are not found under the copy
    // format.
    QVERIFY(ItemTransfer::internalPaths(&data, ItemTransfer::CopyFormat, true).isEmpty());
    QVERIFY(ItemTransfer::internalPaths(nullptr, ItemTransfer::ItemFormat, true).isEmpty());
}

void TestItemTransfer::localSourcesKeepLocalFilesOnly()
{
    const QList<QUrl> urls{QUrl(QStringLiteral("file:///home/u/My%20File.txt")),
                           QUrl(QStringLiteral("smb://server/share/x.doc")),
                           QUrl(QStringLiteral("file:///home/u/folder/")),
                           QUrl(QStringLiteral("sftp://host/etc/passwd")),
                           QUrl(QStringLiteral("file:///"))};
    // Splits the list in two and keeps the order within each part, so the caller can name what it
    // could not take.
    const ItemTransfer::Sources s = ItemTransfer::localSources(urls);
    // Percent escapes are decoded and a trailing slash is cut, except for the root, where cutting
    // it would leave an empty path.
    QCOMPARE(s.paths, (QStringList{"/home/u/My File.txt", "/home/u/folder", "/"}));
    QCOMPARE(s.foreign, (QStringList{"smb://server/share/x.doc", "sftp://host/etc/passwd"}));
}

void TestItemTransfer::fileManagerCut_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("cut");
    QTest::newRow("gnome cut") << ItemTransfer::GnomeCopiedFiles << QByteArray("cut\nfile:///a\nfile:///b") << true;
    // The carriage return must not become part of the verb, or "cut" would not be recognised.
    QTest::newRow("gnome cut, CRLF") << ItemTransfer::GnomeCopiedFiles << QByteArray("cut\r\nfile:///a") << true;
    QTest::newRow("gnome copy") << ItemTransfer::GnomeCopiedFiles << QByteArray("copy\nfile:///a") << false;
    // Only the first line decides; a file called "cut" further down must not turn a copy into a
    // move.
    QTest::newRow("gnome, cut as a file name") << ItemTransfer::GnomeCopiedFiles << QByteArray("copy\nfile:///cut") << false;
    QTest::newRow("kde cut") << ItemTransfer::KdeCutSelection << QByteArray("1") << true;
    QTest::newRow("kde not cut") << ItemTransfer::KdeCutSelection << QByteArray("0") << false;
    // A plain URL list says nothing about moving, so it counts as a copy and the sources stay.
    QTest::newRow("urls alone") << ItemTransfer::UriListFormat << QByteArray("file:///a\r\n") << false;
}

void TestItemTransfer::fileManagerCut()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, content);
    QFETCH(bool, cut);
    QMimeData data;
    data.setData(format, content);
    QCOMPARE(ItemTransfer::isFileManagerCut(&data), cut);
}

// The result is the index of the first source that is the target itself or a folder above it, and
// -1 if there is none.
void TestItemTransfer::firstSourceAbove_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("index");
    QTest::newRow("onto itself") << QStringList{"/x/a"} << "/x/a" << 0;
    QTest::newRow("into its sub-folder") << QStringList{"/x/a"} << "/x/a/b/c" << 0;
    // "/x/doc" begins "/x/documents" as a string, but the next character is "u" and not a slash,
    // so it is not a folder above it.
    QTest::newRow("prefix of a sibling") << QStringList{"/x/doc"} << "/x/documents" << -1;
    QTest::newRow("sibling ab beside a") << QStringList{"/x/a"} << "/x/ab" << -1;
    // Moving something into its own parent is not a move into itself, so only the other direction
    // counts.
    QTest::newRow("parent") << QStringList{"/x/a/b"} << "/x/a" << -1;
    QTest::newRow("second source checked") << QStringList{"/x/b", "/x/a"} << "/x/a/sub" << 1;
    QTest::newRow("trailing slash on the source") << QStringList{"/x/a/"} << "/x/a/sub" << 0;
    QTest::newRow("trailing slash on the target") << QStringList{"/x/a"} << "/x/a/" << 0;
    // The root already ends with its slash; a comparison that added another would look for "//"
    // and miss it.
    QTest::newRow("root folder") << QStringList{"/"} << "/home" << 0;
    QTest::newRow("vault paths") << QStringList{"V/F", "V/G"} << "V/G/H" << 1;
    QTest::newRow("vault path prefix") << QStringList{"V/F"} << "V/F2" << -1;
    // An empty path must not pass for a folder above everything.
    QTest::newRow("empty source") << QStringList{QString()} << "V" << -1;
}

void TestItemTransfer::firstSourceAbove()
{
    QFETCH(QStringList, sources);
    QFETCH(QString, target);
    QFETCH(int, index);
    QCOMPARE(ItemTransfer::firstSourceAbove(sources, target), index);
}

void TestItemTransfer::sourcesAlreadyInTheTarget()
{
    const QStringList sources{"/x/a.txt", "/y/b.txt", "/x/sub/c.txt"};
    // a.txt lies directly in /x, so moving it there would change nothing. c.txt is one level
    // deeper, so it stays in the list.
    QCOMPARE(ItemTransfer::notDirectlyIn(sources, "/x"), (QStringList{"/y/b.txt", "/x/sub/c.txt"}));
    // A trailing slash on the target must not change the answer.
    QCOMPARE(ItemTransfer::notDirectlyIn(sources, "/x/"), (QStringList{"/y/b.txt", "/x/sub/c.txt"}));
    QVERIFY(ItemTransfer::notDirectlyIn({"/x/a.txt"}, "/x").isEmpty());
}

// Stands for a move from the PC into the vault: the sources may go only as far as they were
// listed, whatever happened to them since.
void TestItemTransfer::removeStoredDeletesOnlyWhatWasListed()
{
    TestSupport::TempFolder tmp;
    QVERIFY(tmp.writeFile("src/top.txt", "top"));
    QVERIFY(tmp.writeFile("src/A/one.txt", "one"));
    QVERIFY(tmp.writeFile("src/A/B/two.txt", "two"));
    QVERIFY(tmp.writeFile("src/A/.hidden", "stored too"));
    QVERIFY(tmp.writeFile("src/.dot dir/.x", "stored too"));
    QVERIFY(tmp.writeFile("src/C/D/three.txt", "three"));
    QVERIFY(tmp.writeFile("src/changed.txt", "before"));
    QVERIFY(QDir().mkpath(tmp.filePath("src/Empty")));
    // Only the top entries are named; the listing has to go down into A and C by itself.
    const QStringList sources{tmp.filePath("src/top.txt"), tmp.filePath("src/A"), tmp.filePath("src/C"),
                              tmp.filePath("src/changed.txt"), tmp.filePath("src/Empty"),
                              tmp.filePath("src/.dot dir")};

    // Taken before the changes below, as it is the record that removeStored() compares the disk
    // with.
    const QList<ItemTransfer::SourceEntry> snapshot = ItemTransfer::snapshotSources(sources);
    // Meanwhile a file is added and another changes.
    QVERIFY(tmp.writeFile("src/C/D/new.txt", "added after the listing"));
    // A different length as well as a new time, so the change shows even if both writes fall into
    // the same clock tick.
    QVERIFY(tmp.writeFile("src/changed.txt", "after, longer"));

    const QStringList stayed = ItemTransfer::removeStored(snapshot);
    // Plain paths from here: filePath() makes the folders it names.
    const QString src = tmp.path() + "/src";
    // Dot-names are stored like any other name, so they go too.
    QVERIFY(!QFileInfo::exists(src + "/A"));
    QVERIFY(!QFileInfo::exists(src + "/.dot dir"));
    QVERIFY(!QFileInfo::exists(tmp.filePath("src/top.txt")));
    // Comes after the test for A itself, because filePath() can make that folder again.
    QVERIFY(!QFileInfo::exists(tmp.filePath("src/A/one.txt")));
    QVERIFY(!QFileInfo::exists(tmp.filePath("src/A/B")));
    QVERIFY(!QFileInfo::exists(tmp.filePath("src/C/D/three.txt")));
    QVERIFY(!QFileInfo::exists(tmp.filePath("src/Empty")));
    // Not stored, so not deleted; their folders stay.
    QCOMPARE(TestSupport::readFile(tmp.filePath("src/C/D/new.txt")), QByteArray("added after the listing"));
    QCOMPARE(TestSupport::readFile(tmp.filePath("src/changed.txt")), QByteArray("after, longer"));
    // The changed file, D because it still holds new.txt, and C because it still holds D. new.txt
    // is not reported, as it was never in the listing.
    QCOMPARE(stayed.size(), 3);
    QVERIFY(stayed.contains(tmp.filePath("src/changed.txt")));
    QVERIFY(stayed.contains(tmp.filePath("src/C/D")));
    QVERIFY(stayed.contains(tmp.filePath("src/C")));
}

QTEST_MAIN(TestItemTransfer)
#include "tst_itemtransfer.moc"
