/*
 * Builds temporary folders of files, links and pipes, lists them through the model and compares
 * rows, texts and order with fixed lists or with QDir. setRootPath() reads a folder, or the drives
 * for an empty path, and sort() reorders it; both have finished when they return. Later changes on
 * disk arrive through a QFileSystemWatcher and the event loop, so those tests wait with QTRY. The
 * mount table is shared by the process, and the test that replaces it puts the system's back.
 */
#include "localfilesystemmodel.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using TestSupport::TempFolder;

// Lets a test table carry lists of volumes in a column, which are stored as QVariant.
Q_DECLARE_METATYPE(LocalFileSystemModel::Volume)

namespace {

// The values of one column in the order shown, so that a single comparison checks both which rows
// exist and how they are sorted.
QStringList column(const QAbstractItemModel &model, int col, int role = Qt::DisplayRole)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, col).data(role).toString();
    return out;
}

// The first row whose name matches exactly, case included, or -1 if it is not listed.
int rowOf(const QAbstractItemModel &model, const QString &name)
{
    return column(model, 0).indexOf(name);
}

QString cell(const QAbstractItemModel &model, const QString &name, int col)
{
    const int r = rowOf(model, name);
    // An empty text is an expected result for some cells, so a row that is not there gets a text
    // of its own and cannot pass for one.
    return r < 0 ? QStringLiteral("<missing>") : model.index(r, col).data().toString();
}

void setMTime(const QString &path, const QDateTime &t)
{
    // folders too, which QFile cannot open
    struct timeval times[2];
    // Sets access and modification time alike, in whole seconds, which is why the tests use times
    // without milliseconds.
    times[0].tv_sec = times[1].tv_sec = time_t(t.toSecsSinceEpoch());
    times[0].tv_usec = times[1].tv_usec = 0;
    // A failed check in a helper marks the test as failed but returns just from the helper; the
    // calling test goes on.
    QCOMPARE(utimes(QFile::encodeName(path).constData(), times), 0);
}

// The watcher is a child of the object given to the model's constructor, not of the model, so it
// is looked for there. Null once it is gone.
QFileSystemWatcher *watcherOf(QObject &owner)
{
    return owner.findChild<QFileSystemWatcher *>();
}

} // namespace

class TestLocalFileSystemModel : public QObject
{
    Q_OBJECT
private slots:
    void passesModelTester();
    void rootPathGetsSlashAndRelists();
    void changingFolderMovesWatcher();
    void missingFolderListsNothing();
    void sizeAndTypeTexts_data();
    void sizeAndTypeTexts();
    void datesAndTooltips();
    void hiddenLeftOutSystemShown();
    void sortsLikeQDir_data();
    void sortsLikeQDir();
    void sameOrderAsQDirOnMixedFolder_data();
    void sameOrderAsQDirOnMixedFolder();
    void createdColumnSortsByModificationTime();
    void everyRowHasAnIcon();
    void headersAndIndexes();
    void fileInfoOfRows();
    void computerPageListsMountedVolumes();
    void driveRootsKeepTheRoot_data();
    void driveRootsKeepTheRoot();
    void externalChangeIsListedInCurrentSort();
    void burstOfChangesListsOnce();
    void removedFolderEmptiesListing();
    void watcherOwnerMayGoFirst();
    void treeViewShowsModel();
};

void TestLocalFileSystemModel::passesModelTester()
{
    TempFolder dir;
    QVERIFY(dir.writeFile("b.txt", "hello"));
    QVERIFY(dir.writeFile("A.doc", QByteArray(3000, 'x')));
    QVERIFY(dir.writeFile("sub/inner.txt", "x"));
    QVERIFY(QDir(dir.path()).mkdir("empty"));

    LocalFileSystemModel model;
    // Attached before the first listing, so that it follows the resets and sorts below and reports
    // inconsistent signals or indexes.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRootPath(dir.path());
    // Two files and two folders; inner.txt lies one level down and is not listed.
    QCOMPARE(model.rowCount(), 4);
    // Column 5 is one past the last, so a sort by a column that does not exist is covered too.
    for (int c = 0; c < 6; ++c)
        model.sort(c, c % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    model.setRootPath(dir.path() + "/sub");
    QCOMPARE(model.rowCount(), 1);
    model.setRootPath(QString());
    model.setRootPath(dir.path() + "/missing");
    QCOMPARE(model.rowCount(), 0);
    model.setRootPath(dir.path());
    QVERIFY(dir.writeFile("c.txt", "new"));
    // The new file is noticed by the watcher, with no call to the model.
    QTRY_COMPARE(model.rowCount(), 5);
}

void TestLocalFileSystemModel::rootPathGetsSlashAndRelists()
{
    TempFolder dir;
    QVERIFY(dir.writeFile("one.txt", "1"));
    QObject owner;
    LocalFileSystemModel model(&owner);
    QFileSystemWatcher *watcher = watcherOf(owner);
    QVERIFY(watcher);
    // Nothing is watched until a folder has been set.
    QVERIFY(watcher->directories().isEmpty());

    model.setRootPath(dir.path());
    QCOMPARE(column(model, 0), QStringList{"one.txt"});
    const QStringList watched{dir.path() + "/"};
    QCOMPARE(watcher->directories(), watched);

    // the stored form: the watcher stays as it is, the folder is read again
    QVERIFY(dir.writeFile("two.txt", "2"));
    // Created after the first listing, so it counts the second alone. No events are processed in
    // between, so the watcher's notice of two.txt cannot add a reset.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setRootPath(dir.path() + "/");
    QCOMPARE(resets.count(), 1);
    QCOMPARE(watcher->directories(), watched);
    QCOMPARE(column(model, 0), (QStringList{"one.txt", "two.txt"}));
}

void TestLocalFileSystemModel::changingFolderMovesWatcher()
{
    TempFolder dir;
    QVERIFY(QDir(dir.path()).mkpath("x/y"));
    QObject owner;
    LocalFileSystemModel model(&owner);
    QFileSystemWatcher *watcher = watcherOf(owner);
    model.setRootPath(dir.path() + "/x");
    model.setRootPath(dir.path() + "/x/y/");
    // The earlier folder must be dropped from the watcher, or its changes would go on causing
    // listings.
    QCOMPARE(watcher->directories(), QStringList{dir.path() + "/x/y/"});
    // The empty path is the page of drives, which has no folder to watch.
    model.setRootPath(QString());
    QVERIFY(watcher->directories().isEmpty());
}

void TestLocalFileSystemModel::missingFolderListsNothing()
{
    TempFolder dir;
    QVERIFY(dir.writeFile("locked/secret.txt", "s"));
    LocalFileSystemModel model;
    model.setRootPath(dir.path() + "/does-not-exist");
    QCOMPARE(model.rowCount(), 0);

    // Root can read the folder whatever its mode, so the check below would fail for a reason that
    // is not the model's.
    if (geteuid() == 0)
        QSKIP("permissions do not bind root");
    const QString locked = dir.path() + "/locked";
    // Write permission alone: the folder exists but cannot be read, and lists as empty just as a
    // missing one does.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    model.setRootPath(locked);
    QCOMPARE(model.rowCount(), 0);
    // Given back so that the temporary folder can be removed with its content.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestLocalFileSystemModel::sizeAndTypeTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("sizeText");

    // The size texts follow whole division plus one, with 0 kept as 0: 1023 / 1024 + 1 = 1, 1024 /
    // 1024 + 1 = 2, and 5000 / 1024 + 1 = 5.
    QTest::newRow("empty file") << "file" << 0 << "File" << "0 KB";
    QTest::newRow("1 byte") << "file" << 1 << "File" << "1 KB";
    QTest::newRow("1023 bytes") << "file" << 1023 << "File" << "1 KB";
    QTest::newRow("1024 bytes") << "file" << 1024 << "File" << "2 KB";
    QTest::newRow("2048 bytes") << "file" << 2048 << "File" << "3 KB";
    QTest::newRow("folder") << "folder" << 0 << "Folder" << "";
    QTest::newRow("link to a file") << "filelink" << 5000 << "File" << "5 KB";
    QTest::newRow("link to a folder") << "dirlink" << 0 << "File" << "";
    QTest::newRow("dangling link") << "brokenlink" << 0 << "File" << "0 KB";
    // A pipe is neither file nor folder, so both texts stay empty.
    QTest::newRow("fifo") << "fifo" << 0 << "" << "";
}

void TestLocalFileSystemModel::sizeAndTypeTexts()
{
    QFETCH(QString, kind);
    QFETCH(int, size);
    QFETCH(QString, type);
    QFETCH(QString, sizeText);

    TempFolder dir;
    const QString entry = dir.path() + "/entry";
    if (kind == "file") {
        QVERIFY(TestSupport::writeFile(entry, QByteArray(size, 'a')));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("entry"));
    } else if (kind == "filelink") {
        // Targets go into a subfolder, so the name "entry" in the listed folder is the link
        // itself.
        QVERIFY(dir.writeFile("target/file", QByteArray(size, 'a')));
        QVERIFY(QFile::link(dir.path() + "/target/file", entry));
    } else if (kind == "dirlink") {
        QVERIFY(QDir(dir.path()).mkpath("target/dir"));
        QVERIFY(QFile::link(dir.path() + "/target/dir", entry));
    } else if (kind == "brokenlink") {
        QVERIFY(QFile::link(dir.path() + "/nowhere", entry));
    } else if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
    }

    LocalFileSystemModel model;
    model.setRootPath(dir.path());
    QVERIFY(rowOf(model, "entry") >= 0);
    QCOMPARE(cell(model, "entry", 1), type);
    // A folder's own size differs between file systems, so for a link to one just the unit is
    // checked.
    if (kind != "dirlink")
        QCOMPARE(cell(model, "entry", 4), sizeText);
    else // a link counts as a file; its size is what the target reports
        QVERIFY(cell(model, "entry", 4).endsWith(" KB"));
}

void TestLocalFileSystemModel::datesAndTooltips()
{
    TempFolder dir;
    QVERIFY(dir.writeFile("dated.txt", "d"));
    const QDateTime when(QDate(2019, 5, 17), QTime(10, 30, 0));
    setMTime(dir.path() + "/dated.txt", when);

    LocalFileSystemModel model;
    model.setRootPath(dir.path());
    const QModelIndex name = model.index(0, 0);
    // The date columns hand out QDateTime values and not finished texts.
    QCOMPARE(model.index(0, 3).data().toDateTime(), when);
    const QDateTime created = model.index(0, 2).data().toDateTime();
    QVERIFY(created.isValid());
    // Some file systems record no birth time; the time of the last metadata change is then
    // expected in its place.
    QCOMPARE(created, QFileInfo(dir.path() + "/dated.txt").birthTime().isValid()
             ? QFileInfo(dir.path() + "/dated.txt").birthTime()
             : QFileInfo(dir.path() + "/dated.txt").metadataChangeTime());
    // The tooltip is the file name in each of the five columns, not the text of the cell.
    for (int c = 0; c < 5; ++c)
        QCOMPARE(model.index(0, c).data(Qt::ToolTipRole).toString(), QStringLiteral("dated.txt"));
    QVERIFY(!model.index(0, 5).isValid());
    QVERIFY(!name.data(Qt::EditRole).isValid());
    QVERIFY(!name.data(Qt::TextAlignmentRole).isValid());
    QVERIFY(!model.index(0, 1).data(Qt::DecorationRole).isValid());
    // Exactly these flags: rows can be selected, but not edited or dragged.
    QCOMPARE(model.flags(name), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void TestLocalFileSystemModel::hiddenLeftOutSystemShown()
{
    TempFolder dir;
    QVERIFY(dir.writeFile(".hidden", "h"));
    QVERIFY(QDir(dir.path()).mkdir(".hiddendir"));
    QVERIFY(dir.writeFile("visible", "v"));
    // QDir leaves out dangling links and pipes unless it is asked for system entries, so these two
    // show that the model asks.
    QVERIFY(QFile::link(dir.path() + "/gone", dir.path() + "/broken"));
    QCOMPARE(mkfifo(QFile::encodeName(dir.path() + "/pipe").constData(), 0600), 0);

    LocalFileSystemModel model;
    model.setRootPath(dir.path());
    QStringList names = column(model, 0);
    // Sorted here, as this check is about which names are listed and not about their order.
    names.sort();
    QCOMPARE(names, (QStringList{"broken", "pipe", "visible"}));

    // the dangling link has no time: the newest first, it last
    setMTime(dir.path() + "/visible", QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    setMTime(dir.path() + "/pipe", QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
    model.sort(3, Qt::AscendingOrder);
    QCOMPARE(column(model, 0), (QStringList{"pipe", "visible", "broken"}));
}

void TestLocalFileSystemModel::sortsLikeQDir_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");

    // folders Zeta, alpha; files b.TXT (3000 B), a.doc (10 B), C.bin (20000 B)
    // modified: C.bin oldest, then a.doc, then b.TXT; folders older still
    QTest::newRow("name asc") << 0 << int(Qt::AscendingOrder)
                              << QStringList{"alpha", "Zeta", "a.doc", "b.TXT", "C.bin"};
    // Descending is the ascending list read backwards, folders included, so these move to the end.
    QTest::newRow("name desc") << 0 << int(Qt::DescendingOrder)
                               << QStringList{"C.bin", "b.TXT", "a.doc", "Zeta", "alpha"};
    // By suffix without regard to case: bin, doc, txt. Folders still come first.
    QTest::newRow("type asc") << 1 << int(Qt::AscendingOrder)
                              << QStringList{"alpha", "Zeta", "C.bin", "a.doc", "b.TXT"};
    // Ascending by size means the largest first, as in QDir: 20000, 3000, 10.
    QTest::newRow("size asc") << 4 << int(Qt::AscendingOrder)
                              << QStringList{"alpha", "Zeta", "C.bin", "b.TXT", "a.doc"};
    QTest::newRow("size desc") << 4 << int(Qt::DescendingOrder)
                               << QStringList{"a.doc", "b.TXT", "C.bin", "Zeta", "alpha"};
    // Ascending by date means the newest first: b.TXT at 12:02, a.doc at 12:01, C.bin at 12:00.
    QTest::newRow("date asc") << 3 << int(Qt::AscendingOrder)
                              << QStringList{"Zeta", "alpha", "b.TXT", "a.doc", "C.bin"};
    // A column without an order of its own sorts by name.
    QTest::newRow("unknown column") << 9 << int(Qt::AscendingOrder)
                                    << QStringList{"alpha", "Zeta", "a.doc", "b.TXT", "C.bin"};
}

void TestLocalFileSystemModel::sortsLikeQDir()
{
    QFETCH(int, col);
    QFETCH(int, order);
    QFETCH(QStringList, expected);

    TempFolder dir;
    QVERIFY(QDir(dir.path()).mkdir("Zeta"));
    QVERIFY(QDir(dir.path()).mkdir("alpha"));
    QVERIFY(dir.writeFile("b.TXT", QByteArray(3000, 'b')));
    QVERIFY(dir.writeFile("a.doc", QByteArray(10, 'a')));
    QVERIFY(dir.writeFile("C.bin", QByteArray(20000, 'c')));
    const QDateTime base(QDate(2020, 1, 1), QTime(12, 0));
    // Times are set by hand, since entries made in quick succession may share one.
    setMTime(dir.path() + "/alpha", base.addDays(-2));
    setMTime(dir.path() + "/Zeta", base.addDays(-1));
    setMTime(dir.path() + "/C.bin", base);
    setMTime(dir.path() + "/a.doc", base.addSecs(60));
    setMTime(dir.path() + "/b.TXT", base.addSecs(120));

    LocalFileSystemModel model;
    model.setRootPath(dir.path());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.sort(col, Qt::SortOrder(order));
    // A sort is announced by a single reset.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(column(model, 0), expected);
    // the order is kept by the next listing
    model.setRootPath(dir.path());
    QCOMPARE(column(model, 0), expected);
}

void TestLocalFileSystemModel::sameOrderAsQDirOnMixedFolder_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("flags");
    // QDir applies Reversed within the folders and within the files, so placing the folders last
    // has to be asked for separately.
    const int asc = int(QDir::DirsFirst | QDir::IgnoreCase);
    const int desc = int(QDir::DirsLast | QDir::Reversed | QDir::IgnoreCase);
    // Created and date both map to QDir::Time, the modification time, as QDir has no order by
    // creation.
    const struct { const char *name; int col; int by; } cols[] = {
        {"name", 0, int(QDir::Name)}, {"type", 1, int(QDir::Type)}, {"created", 2, int(QDir::Time)},
        {"date", 3, int(QDir::Time)}, {"size", 4, int(QDir::Size)},
    };
    for (const auto &c : cols) {
        QTest::newRow(qPrintable(QString("%1 asc").arg(c.name))) << c.col << int(Qt::AscendingOrder) << (asc | c.by);
        QTest::newRow(qPrintable(QString("%1 desc").arg(c.name))) << c.col << int(Qt::DescendingOrder) << (desc | c.by);
    }
}

void TestLocalFileSystemModel::sameOrderAsQDirOnMixedFolder()
{
    QFETCH(int, col);
    QFETCH(int, order);
    QFETCH(int, flags);

    // names in mixed case with shared suffixes, sizes and times, so that the
    // ties fall back to the name as in QDir
    TempFolder dir;
    const QStringList suffixes{"txt", "TXT", "doc", "", "tar.gz", "Png"};
    const QDateTime base(QDate(2022, 6, 1), QTime(9, 0));
    quint32 x = 12345;
    QString firstDir;
    for (int i = 0; i < 120; ++i) {
        // A simple generator with a fixed seed gives the same folder in each run. The 32-bit value
        // is meant to wrap around.
        x = x * 1103515245u + 12345u;
        const QString suffix = suffixes[int(x >> 8) % suffixes.size()];
        // The number i makes the names differ even when case is ignored: 0 starts with A0, 1 with
        // b1. Ties in type, size or time can therefore be settled by the name.
        const QString name = QString("%1%2%3").arg(QChar(i % 2 ? 'a' + (i % 26) : 'A' + (i % 26)))
                .arg(i).arg(suffix.isEmpty() ? QString() : "." + suffix);
        const QString path = dir.path() + "/" + name;
        // Every ninth entry is a folder: 0, 9 and so on up to 117, which makes 14.
        if (i % 9 == 0) {
            QVERIFY(QDir(dir.path()).mkdir(name));
            if (firstDir.isEmpty())
                firstDir = path;
        } else {
            // Five sizes, 0 to 2800 in steps of 700, so that many files share one.
            QVERIFY(TestSupport::writeFile(path, QByteArray(int(x >> 4) % 5 * 700, 'z')));
        }
        // One of four times an hour apart, set last because writing the content would change it
        // again.
        setMTime(path, base.addSecs(int(x >> 12) % 4 * 3600));
    }
    QVERIFY(QFile::link(firstDir, dir.path() + "/linkToDir"));
    // a dangling link has no time, and QDir's time order is no order then
    const bool byTime = col == 2 || col == 3;
    if (!byTime)
        QVERIFY(QFile::link(dir.path() + "/nowhere", dir.path() + "/brokenLink"));

    LocalFileSystemModel model;
    model.setRootPath(dir.path());
    model.sort(col, Qt::SortOrder(order));
    QStringList expected;
    // Hidden entries are not asked for, which matches what the model shows.
    const QFileInfoList byQDir = QDir(dir.path()).entryInfoList(
            QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::SortFlags(flags));
    for (const QFileInfo &info : byQDir)
        expected << info.fileName();
    // 120 entries and linkToDir make 121, and brokenLink makes 122. This makes sure that the
    // comparison below is not between two short lists.
    QCOMPARE(expected.size(), byTime ? 121 : 122);
    QCOMPARE(column(model, 0), expected);
}

void TestLocalFileSystemModel::createdColumnSortsByModificationTime()
{
    TempFolder dir;
    // made in one order, modified in the reverse one
    const QStringList names{"first", "second", "third"};
    for (const QString &n : names)
        QVERIFY(dir.writeFile(n, "x"));
    const QDateTime base(QDate(2021, 3, 3), QTime(8, 0));
    // "first" gets the newest time although it was made first, so an order by real creation time
    // would come out the other way round.
    for (int i = 0; i < names.size(); ++i)
        setMTime(dir.path() + "/" + names[i], base.addSecs(-60 * i));

    LocalFileSystemModel model;
    model.setRootPath(dir.path());
    for (int order : {int(Qt::AscendingOrder), int(Qt::DescendingOrder)}) {
        model.sort(3, Qt::SortOrder(order));
        const QStringList byModified = column(model, 0);
        model.sort(2, Qt::SortOrder(order));
        QCOMPARE(column(model, 0), byModified);
    }
    model.sort(2, Qt::AscendingOrder);
    // Newest first: 8:00, 7:59, 7:58.
    QCOMPARE(column(model, 0), names);
}

void TestLocalFileSystemModel::everyRowHasAnIcon()
{
    TempFolder dir;
    for (const char *n : {"a.txt", "b.png", "c.pdf", "d.weird-suffix", "noext", "e.DOCX"})
        QVERIFY(dir.writeFile(n, "x"));
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QVERIFY(QFile::link(dir.path() + "/gone", dir.path() + "/broken"));

    LocalFileSystemModel model;
    model.setRootPath(dir.path());
    // Six files, a folder and the dangling link.
    QCOMPARE(model.rowCount(), 8);
    for (int r = 0; r < model.rowCount(); ++r) {
        const QVariant v = model.index(r, 0).data(Qt::DecorationRole);
        QVERIFY2(v.canConvert<QIcon>(), qPrintable(model.index(r, 0).data().toString()));
        const QIcon icon = v.value<QIcon>();
        // The pixmap is asked for too, because an icon that is not null may still draw nothing.
        QVERIFY2(!icon.isNull() && !icon.pixmap(16, 16).isNull(),
                 qPrintable(model.index(r, 0).data().toString()));
    }
    // file types are told apart, with an icon theme or without one
    const auto image = [&](const QString &name) {
        return model.index(rowOf(model, name), 0).data(Qt::DecorationRole).value<QIcon>()
                .pixmap(16, 16).toImage();
    };
    QVERIFY(image("a.txt") != image("b.png"));
    QVERIFY(image("a.txt") != image("folder"));
    QCOMPARE(image("e.DOCX"), image("e.DOCX"));

    model.setRootPath(QString());
    // The system's own mounts are listed here. The root is kept even for an empty table, so there
    // is at least one row.
    QVERIFY(model.rowCount() > 0);
    for (int r = 0; r < model.rowCount(); ++r)
        QVERIFY(!model.index(r, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
}

void TestLocalFileSystemModel::headersAndIndexes()
{
    TempFolder dir;
    QVERIFY(dir.writeFile("a", "1"));
    QVERIFY(dir.writeFile("b", "2"));
    LocalFileSystemModel model;
    model.setRootPath(dir.path());

    QCOMPARE(model.columnCount(), 5);
    QStringList headers;
    for (int s = 0; s < 5; ++s)
        headers << model.headerData(s, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Name", "Type", "Date Created", "Date", "Size"}));
    QVERIFY(!model.headerData(5, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(-1, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    const QModelIndex second = model.index(1, 4);
    QVERIFY(second.isValid());
    // The internal id is the row number.
    QCOMPARE(second.internalId(), quintptr(1));
    QVERIFY(!model.parent(second).isValid());
    // The list is flat: a valid index has no parent and no rows below it.
    QCOMPARE(model.rowCount(second), 0);
    QVERIFY(!model.index(2, 0).isValid());
    QVERIFY(!model.index(-1, 0).isValid());
    QVERIFY(!model.index(0, 5).isValid());
    QVERIFY(!model.index(0, 0, second).isValid());
}

void TestLocalFileSystemModel::fileInfoOfRows()
{
    TempFolder dir;
    QVERIFY(dir.writeFile("only.txt", "1"));
    LocalFileSystemModel model;
    model.setRootPath(dir.path());
    // An index in another column leads to the same file, as the row alone decides.
    QCOMPARE(model.fileInfo(model.index(0, 3)).absoluteFilePath(),
             QFileInfo(dir.path() + "/only.txt").absoluteFilePath());
    QVERIFY(model.fileInfo(QModelIndex()).filePath().isEmpty());

    // an index kept from a longer listing
    QVERIFY(dir.writeFile("other.txt", "2"));
    model.setRootPath(dir.path());
    // other.txt sorts after only.txt and is row 1. The model index is a plain value and keeps that
    // row after the next listing has just one.
    const QModelIndex stale = model.index(1, 0);
    QVERIFY(QFile::remove(dir.path() + "/other.txt"));
    model.setRootPath(dir.path());
    // The row must be checked against the present listing; reading the list at 1 would go past its
    // end.
    QVERIFY(model.fileInfo(stale).filePath().isEmpty());
    QVERIFY(!model.data(stale).isValid());
}

using Volumes = QList<LocalFileSystemModel::Volume>;

void TestLocalFileSystemModel::driveRootsKeepTheRoot_data()
{
    // "~" stands for a temporary folder with the folders "a", "B" and the file "f".
    QTest::addColumn<Volumes>("volumes");
    QTest::addColumn<QStringList>("roots");
    // The root is added even where the table does not name it.
    QTest::newRow("empty mount table") << Volumes{} << QStringList{"/"};
    QTest::newRow("chroot: only what was bound in")
        << Volumes{{"/proc", "proc"}, {"/sys", "sysfs"}, {"/dev", "devtmpfs"}} << QStringList{"/"};
    QTest::newRow("chroot with a data volume")
        << Volumes{{"/proc", "proc"}, {"~/B", "ext4"}} << QStringList{"/", "~/B"};
    // The repeated ~/a is listed once, the file ~/f and the tmpfs are left out, and ~/a comes
    // before ~/B because case is ignored.
    QTest::newRow("machine")
        << Volumes{{"/", "ext4"}, {"~/B", "vfat"}, {"~/a", "ext4"}, {"~/a", "ext4"}, {"~/f", "ext4"},
                   {"/run", "tmpfs"}}
        << QStringList{"/", "~/a", "~/B"};
}

void TestLocalFileSystemModel::driveRootsKeepTheRoot()
{
    QFETCH(Volumes, volumes);
    QFETCH(QStringList, roots);
    TempFolder dir;
    QVERIFY(QDir(dir.path()).mkdir("a") && QDir(dir.path()).mkdir("B") && dir.writeFile("f", "x"));
    // The folder's path is not known when the table is built, so it is filled in here. The entries
    // must exist on disk for the file to be told from the folders.
    for (LocalFileSystemModel::Volume &v : volumes)
        v.root.replace(QLatin1Char('~'), dir.path());
    for (QString &r : roots)
        r.replace(QLatin1Char('~'), dir.path());
    QCOMPARE(LocalFileSystemModel::driveRoots(volumes), roots);
    std::reverse(roots.begin(), roots.end());
    // Descending is the exact reverse, so "/" comes last.
    QCOMPARE(LocalFileSystemModel::driveRoots(volumes, Qt::DescendingOrder), roots);
}

void TestLocalFileSystemModel::computerPageListsMountedVolumes()
{
    // A mount table of the test's own: the machine's mounts are not the test's.
    TempFolder dir;
    for (const char *name : {"Data", "usb stick", "run"})
        QVERIFY(QDir(dir.path()).mkdir(name));
    QVERIFY(dir.writeFile("bound file", "x"));
    const QString data = dir.filePath("Data");
    const QString stick = dir.filePath("usb stick");
    // The fixed table holds for the whole process, not just for this model.
    MountedVolumes::setFixedTable({{"/", "ext4"}, {"/proc", "proc"}, {"/sys", "sysfs"}, {stick, "vfat"},
                                   {dir.filePath("run"), "tmpfs"}, {data, "ext4"}, {data, "ext4"},
                                   {dir.filePath("bound file"), "ext4"}});
    // The destructor runs on every way out, also when a failed check returns early. The model and
    // the tester are declared later and so are destroyed before the system's table comes back.
    struct Restore
    {
        ~Restore() { MountedVolumes::useSystemTable(); }
    } restore;

    LocalFileSystemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRootPath(QString());

    QStringList listed;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QFileInfo info = model.fileInfo(model.index(r, 0));
        listed << info.absoluteFilePath();
        // Drives have a type text but no dates and no size.
        QCOMPARE(model.index(r, 1).data().toString(), QStringLiteral("Drive"));
        QCOMPARE(model.index(r, 2).data().toString(), QString());
        QCOMPARE(model.index(r, 3).data().toString(), QString());
        QCOMPARE(model.index(r, 4).data().toString(), QString());
        QVERIFY(!model.index(r, 0).data().toString().isEmpty());
        QVERIFY(info.isDir());
    }
    // drives are listed by their paths, in the order asked for; kernel and
    // memory file systems, repeats and bound files are no drives
    QStringList sorted{"/", data, stick};
    // The temporary path differs from run to run, so the expected order is computed by the rule
    // that the model follows.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(listed, sorted);
    // QFileInfo gives an empty file name for "/", so the model has to show the path for it.
    QCOMPARE(model.index(int(listed.indexOf("/")), 0).data().toString(), QStringLiteral("/"));
    model.sort(0, Qt::DescendingOrder);
    QStringList reversed;
    for (int r = 0; r < model.rowCount(); ++r)
        reversed.prepend(model.fileInfo(model.index(r, 0)).absoluteFilePath());
    QCOMPARE(reversed, sorted);
}

void TestLocalFileSystemModel::externalChangeIsListedInCurrentSort()
{
    TempFolder dir;
    QVERIFY(dir.writeFile("b", QByteArray(100, 'b')));
    QVERIFY(dir.writeFile("d", QByteArray(5000, 'd')));
    LocalFileSystemModel model;
    model.setRootPath(dir.path());
    // QDir's size order: the largest first
    model.sort(4, Qt::AscendingOrder);
    QCOMPARE(column(model, 0), (QStringList{"d", "b"}));

    QVERIFY(dir.writeFile("c", QByteArray(2000, 'c')));
    // 2000 bytes belong between 5000 and 100: the listing caused by the watcher keeps the column
    // and direction chosen before.
    QTRY_COMPARE(column(model, 0), (QStringList{"d", "c", "b"}));
    QVERIFY(QFile::remove(dir.path() + "/d"));
    QTRY_COMPARE(column(model, 0), (QStringList{"c", "b"}));
}

void TestLocalFileSystemModel::burstOfChangesListsOnce()
{
    TempFolder dir;
    QVERIFY(dir.writeFile("a", "a"));
    LocalFileSystemModel model;
    model.setRootPath(dir.path());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    for (int i = 0; i < 200; ++i)
        model.on_directoryChanged(dir.path());
    QTRY_COMPARE(resets.count(), 1);
    // nothing else is waiting
    QTest::qWait(300);
    // The wait gives a second listing time to show up if one had been left pending.
    QCOMPARE(resets.count(), 1);

    // a listing asked for meanwhile covers the waiting change
    resets.clear();
    model.on_directoryChanged(dir.path());
    model.setRootPath(dir.path());
    // setRootPath() lists at once and cancels the waiting change. If that stayed, the count after
    // the pause would be 2.
    QCOMPARE(resets.count(), 1);
    QTest::qWait(300);
    QCOMPARE(resets.count(), 1);

    // hundreds of files written into the shown folder: far fewer listings,
    // and the last one has them all
    resets.clear();
    for (int i = 0; i < 300; ++i)
        QVERIFY(dir.writeFile(QString("burst%1.txt").arg(i, 3, 10, QLatin1Char('0')), "x"));
    // The 300 new files and "a".
    QTRY_COMPARE(model.rowCount(), 301);
    QTest::qWait(300);
    // How the system groups its notices depends on timing, so a small upper limit is checked and
    // not an exact count.
    QVERIFY2(resets.count() <= 5, qPrintable(QString::number(resets.count())));
}

void TestLocalFileSystemModel::removedFolderEmptiesListing()
{
    TempFolder dir;
    QVERIFY(dir.writeFile("shown/f1", "1"));
    QVERIFY(dir.writeFile("shown/f2", "2"));
    LocalFileSystemModel model;
    model.setRootPath(dir.path() + "/shown");
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(QDir(dir.path() + "/shown").removeRecursively());
    // The watched folder itself is gone here, and the model must then show no rows instead of the
    // old ones.
    QTRY_COMPARE(model.rowCount(), 0);
    // going elsewhere after that works as usual
    QVERIFY(dir.writeFile("other/g", "g"));
    model.setRootPath(dir.path() + "/other");
    QCOMPARE(model.rowCount(), 1);
}

void TestLocalFileSystemModel::watcherOwnerMayGoFirst()
{
    TempFolder dir;
    QVERIFY(dir.writeFile("x", "x"));
    {
        auto *owner = new QObject;
        auto *model = new LocalFileSystemModel(owner);
        model->setRootPath(dir.path());
        // The model is used and deleted after this, so the owner takes the watcher but not the
        // model.
        delete owner; // takes the watcher with it
        // Must list without touching the watcher, which no longer exists.
        model->setRootPath(dir.path() + "/");
        QCOMPARE(model->rowCount(), 1);
        delete model;
    }
    {
        QObject owner;
        auto *model = new LocalFileSystemModel(&owner);
        QVERIFY(watcherOf(owner));
        delete model;
        // In the other order the model removes its watcher from the owner, so nothing is left
        // behind that could call a deleted model.
        QVERIFY(!watcherOf(owner));
    }
}

void TestLocalFileSystemModel::treeViewShowsModel()
{
    TempFolder dir;
    QVERIFY(dir.writeFile("small", QByteArray(10, 's')));
    QVERIFY(dir.writeFile("large", QByteArray(9000, 'l')));
    LocalFileSystemModel model;
    model.setRootPath(dir.path());
    QTreeView view;
    view.setRootIsDecorated(false);
    // With sorting enabled the view passes a chosen column and direction on to the model's sort().
    view.setSortingEnabled(true);
    view.setModel(&model);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.sortByColumn(4, Qt::DescendingOrder);
    // Descending by size puts the smallest first, since ascending starts with the largest.
    QCOMPARE(column(model, 0), (QStringList{"small", "large"}));
    view.sortByColumn(4, Qt::AscendingOrder);
    QCOMPARE(column(model, 0), (QStringList{"large", "small"}));
    // The second row has a place in the view, so the view has followed the resets.
    QVERIFY(view.visualRect(model.index(1, 0)).isValid());
    QVERIFY(!view.grab().isNull());
}

// The tree view is a widget and needs the application object that this main function creates.
QTEST_MAIN(TestLocalFileSystemModel)
#include "tst_localfilesystemmodel.moc"
