// The export data object and its plain copies: what file managers read,
// when the copies are made, what a move away removes and what never does.

#include "exportfixture.h"
#include "itemtransfer.h"
#include "vyrexportdata.h"
#include "vyrplaincopies.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

// Runs the export classes against a fresh fixture vault, with plain file operations standing in
// for a file manager. A set of plain copies is built from selected items, make() writes the
// decrypted tree into a folder of its own, and the export data offers the resulting URLs next to
// the program's item paths. When a copy is found to have arrived elsewhere, copiesArrived carries
// its index in tops(), and removeExported() takes such indexes to delete the items from the vault.
// Cuts are armed by make(), drags by arm(), and until then nothing is reported.
Q_DECLARE_METATYPE(VYRPlainCopies::Kind)

class TestExportData : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copiesKeepTreeContentAndTimes();
    void formatsByMode_data();
    void formatsByMode();
    void dragDecryptsAtTheFirstUrlRequest();
    void cutRemovesOnlyTheItemWhoseCopyMovedAway();
    void removalKeepsWhatChangedSinceTheCopy();
    void ownWipeIsNeverAMove();
    void dragReportsMovesOnlyOnceArmed();
    void aVaultIsNeverRemoved();
    void sameNamesGetTheirOwnUrls();
    void manyFilesOnSeveralThreads_data();
    void manyFilesOnSeveralThreads();
    void stoppedMakeLeavesNothing_data();
    void stoppedMakeLeavesNothing();
    void itemsReloadedMeanwhileAreFoundByPath_data();
    void itemsReloadedMeanwhileAreFoundByPath();
    void clipboardRelease();
    void watcherSeesAMoveAway();
    void deletionIsNeverAnArrival_data();
    void deletionIsNeverAnArrival();
    void dragArrivesWhenEveryFileWasRead();
    void releaseWaitsWhileTheCopiesAreRead();

private:
    // Built anew in init() and dropped in cleanup(), so no test sees vault changes made by another
    // one.
    std::unique_ptr<ExportFixture> fx;
    // Lies in the same temporary folder as the copies, so moving there is a plain rename and not a
    // copy followed by a delete.
    QString outside() const { return fx->tmp.filePath("fm"); }
    // Plays the file manager's move: the copy keeps its name and only its folder changes.
    // QDir::rename does not replace an existing file, so two copies of one name cannot both be
    // moved in a single test.
    bool moveAway(const QString &copy)
    {
        // The rename does not create its target folder; repeating mkpath on an existing folder is
        // harmless.
        QDir().mkpath(outside());
        return QDir().rename(copy, outside() + "/" + QFileInfo(copy).fileName());
    }
};

// Qt Test calls this before each test function and again for each data row.
void TestExportData::init()
{
    fx.reset(new ExportFixture);
    // A failure here makes Qt Test skip the test function, so the tests can use the vault without
    // checking it.
    QVERIFY(fx->vault);
}

void TestExportData::cleanup()
{
    // Must come before the fixture goes: a set left on the clipboard outlives its test function,
    // and wiping it works on files in the fixture's temporary folder.
    VYRExportData::setClipboard(nullptr);
    fx.reset();
}

void TestExportData::copiesKeepTreeContentAndTimes()
{
    // The three shapes a selection can have: a single file, a folder with nested content and an
    // empty folder.
    VYRPlainCopies set(VYRPlainCopies::Copy, fx->items({"V/a.txt", "V/F", "V/E"}));
    QVERIFY(set.make());
    QVERIFY(set.errors().isEmpty());
    // The slash is part of the prefix, so a sibling whose name merely begins with "temp" would not
    // pass.
    QVERIFY(set.folder().startsWith(fx->tmp.filePath("temp") + "/"));
    const QList<QUrl> urls = set.urls();
    QCOMPARE(urls.size(), 3); // one per selected item
    QCOMPARE(urls.at(0), QUrl::fromLocalFile(set.folder() + "/a.txt"));
    QCOMPARE(urls.at(1), QUrl::fromLocalFile(set.folder() + "/F"));
    QCOMPARE(urls.at(2), QUrl::fromLocalFile(set.folder() + "/E"));

    for (const QString &p : {QString("V/a.txt"), QString("V/F/b.bin"), QString("V/F/G/c.txt")}) {
        // mid(1) cuts off the vault name "V" and leaves the slash: "V/F/b.bin" becomes "/F/b.bin"
        // below the set's folder.
        const QString copy = set.folder() + p.mid(1);
        QCOMPARE(TestSupport::readFile(copy), fx->plain.value(p));
        // Compared in whole seconds, so a file system that stores coarser times than the vault
        // does not fail the test.
        QCOMPARE(QFileInfo(copy).lastModified().toSecsSinceEpoch(), fx->item(p)->getDateModified().toSecsSinceEpoch());
    }
    // Writing a child changes its folder's modification time, so these dates hold only if make()
    // sets them after the content is in place.
    for (const QString &p : {QString("V/F"), QString("V/F/G"), QString("V/E")}) {
        const QString copy = set.folder() + p.mid(1);
        QVERIFY(QFileInfo(copy).isDir());
        QCOMPARE(QFileInfo(copy).lastModified().toSecsSinceEpoch(), fx->item(p)->getDateModified().toSecsSinceEpoch());
    }
    // Private, as the decrypted copies for editing are.
    QCOMPARE(QFileInfo(set.folder()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

void TestExportData::formatsByMode_data()
{
    // A column of this type needs the metatype declaration at the top of the file.
    QTest::addColumn<VYRPlainCopies::Kind>("mode");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QByteArray>("gnome");
    QTest::newRow("copy") << VYRPlainCopies::Copy
                          << QStringList{"text/uri-list", "x-special/gnome-copied-files",
                                         "application/x-qt-windows-mime;value='Copy'"}
                          << QByteArray("copy");
    QTest::newRow("cut") << VYRPlainCopies::Cut
                         << QStringList{"text/uri-list", "x-special/gnome-copied-files",
                                        "application/x-kde-cutselection", "application/x-qt-windows-mime;value='Cut'"}
                         << QByteArray("cut");
    // The empty last column tells the test that a drag has no GNOME content to compare. The item
    // format takes the place of the cut and copy formats.
    QTest::newRow("drag") << VYRPlainCopies::Drag << QStringList{"text/uri-list", "application/x-vyritem"}
                          << QByteArray();
}

void TestExportData::formatsByMode()
{
    QFETCH(VYRPlainCopies::Kind, mode);
    QFETCH(QStringList, formats);
    QFETCH(QByteArray, gnome);
    const QStringList paths{"V/a.txt", "V/F"};
    auto *set = new VYRPlainCopies(mode, fx->items(paths), this);
    // Copies for the clipboard are made beforehand. A drag skips make() here, so that the urls()
    // call below has to trigger it.
    QVERIFY(mode == VYRPlainCopies::Drag || set->make());
    VYRExportData data(mode, paths, set);
    QCOMPARE(data.formats(), formats);
    for (const QString &f : formats)
        QVERIFY(data.hasFormat(f));
    // Picks a format that must be missing in this mode: the cut format for a copy, the copy format
    // for a cut or a drag.
    QVERIFY(!data.hasFormat(mode == VYRPlainCopies::Copy ? ItemTransfer::CutFormat : ItemTransfer::CopyFormat));

    const QList<QUrl> urls = data.urls(); // a drag makes its copies here
    // Has to be read after urls(), as a drag's set has an empty folder() until its copies are
    // made.
    const QList<QUrl> expected{QUrl::fromLocalFile(set->folder() + "/a.txt"), QUrl::fromLocalFile(set->folder() + "/F")};
    QCOMPARE(urls, expected);
    // In a URI list each entry ends with CRLF, the last one included.
    QCOMPARE(data.data("text/uri-list"), expected.at(0).toEncoded() + "\r\n" + expected.at(1).toEncoded() + "\r\n");
    // Here the verb comes first and single line feeds only separate the entries, so nothing
    // follows the last URL: "cut", the URL of a.txt, the URL of F.
    if (!gnome.isEmpty())
        QCOMPARE(data.data("x-special/gnome-copied-files"),
                 gnome + "\n" + expected.at(0).toEncoded() + "\n" + expected.at(1).toEncoded());
    // data() gives an empty array for a format that is not offered, so one comparison covers all
    // three modes.
    QCOMPARE(data.data("application/x-kde-cutselection"),
             mode == VYRPlainCopies::Cut ? QByteArray("1") : QByteArray());
    QCOMPARE(ItemTransfer::decodePaths(data.data(data.itemFormat())), paths);
    QCOMPARE(ItemTransfer::isFileManagerCut(&data), mode == VYRPlainCopies::Cut);
}

// Decrypting is put off until somebody asks for the URLs, so a drag that stays inside the program
// writes no plain file to disk.
void TestExportData::dragDecryptsAtTheFirstUrlRequest()
{
    auto *set = new VYRPlainCopies(VYRPlainCopies::Drag, fx->items({"V/F"}), this);
    VYRExportData data(VYRPlainCopies::Drag, {"V/F"}, set);
    // The program's own views test the formats and read the item paths: no copy.
    QVERIFY(data.hasUrls());
    QVERIFY(data.hasFormat(ItemTransfer::ItemFormat));
    QCOMPARE(ItemTransfer::decodePaths(data.data(ItemTransfer::ItemFormat)), QStringList{"V/F"});
    // Testing for URLs and reading the item paths must both leave the set untouched, down to
    // having no folder yet.
    QVERIFY(!set->isMade());
    QVERIFY(set->folder().isEmpty());
    // A file manager asks for the URLs at the drop.
    const QList<QUrl> urls = data.urls();
    QVERIFY(set->isMade());
    QCOMPARE(urls, QList<QUrl>{QUrl::fromLocalFile(set->folder() + "/F")});
    QCOMPARE(TestSupport::readFile(set->folder() + "/F/G/c.txt"), QByteArray("c"));
    // Made once.
    const QString folder = set->folder();
    // A target may ask more than once. The second answer has to name the same files, not a second
    // decrypted tree.
    QCOMPARE(data.urls(), urls);
    QCOMPARE(set->folder(), folder);
    // The drag's data going away leaves its copies to the view.
    QVERIFY(QFileInfo::exists(folder));
}

void TestExportData::cutRemovesOnlyTheItemWhoseCopyMovedAway()
{
    // Two of the three items are called a.txt, so a removal that went by name would be noticed.
    // The order here gives the indexes 0, 1 and 2 used below.
    VYRPlainCopies set(VYRPlainCopies::Cut, fx->items({"V/a.txt", "V/F", "V/Other/a.txt"}));
    QSignalSpy moved(&set, &VYRPlainCopies::copiesArrived);
    QVERIFY(set.make());
    // A cut needs no arm() call; make() alone leaves it ready to report.
    QVERIFY(set.isArmed());
    const QString folderCopy = set.tops().at(1).copyPath;
    QVERIFY(moveAway(folderCopy));
    // Checks at once instead of waiting for the file-system watch, which keeps the test
    // independent of its timing.
    set.checkCopies();
    QCOMPARE(moved.count(), 1);
    // takeFirst() also empties the spy, so the next count starts from 0 again.
    QCOMPARE(moved.takeFirst().at(0).value<QList<int>>(), QList<int>{1});
    set.checkCopies(); // reported once
    QCOMPARE(moved.count(), 0);

    // Returns the containers whose content changed. F was a direct child of the vault, so the
    // vault is among them.
    const QList<VYRItemContainer *> changed = set.removeExported({1});
    QVERIFY(changed.contains(fx->vault));
    QVERIFY(!fx->item("V/F"));
    QVERIFY(fx->item("V/a.txt"));
    QVERIFY(fx->item("V/Other/a.txt"));
    QVERIFY(fx->item("V/E"));
    // Two copies are still in place; a set is spent only when none is left to wait for.
    QVERIFY(!set.isSpent());
    // The moved copy is the file manager's now, whole.
    QCOMPARE(TestSupport::readFile(outside() + "/F/G/c.txt"), QByteArray("c"));
}

// Removal works item by item, not by whole subtree: what was added or altered after the copy was
// made has no counterpart in the moved copy, so deleting it would lose data.
void TestExportData::removalKeepsWhatChangedSinceTheCopy()
{
    VYRPlainCopies set(VYRPlainCopies::Cut, fx->items({"V/F"}));
    QVERIFY(set.make());
    // After the cut: a new file in F/G, and b.bin changes.
    fx->addFile(static_cast<VYRItemContainer *>(fx->item("V/F/G")), "new.txt", "new");
    // A full day ahead, so the date differs from the copied one at any time resolution.
    fx->item("V/F/b.bin")->setDateModified(QDateTime::currentDateTime().addDays(1));
    QVERIFY(moveAway(set.tops().at(0).copyPath));
    set.checkCopies();
    set.removeExported({0});
    // The only file that is the same as when it was copied, so it alone goes. G then still holds
    // new.txt and F still holds G and b.bin, which keeps both folders.
    QVERIFY(!fx->item("V/F/G/c.txt"));
    QVERIFY(fx->item("V/F/G/new.txt"));
    QVERIFY(fx->item("V/F/b.bin"));
    QVERIFY(fx->item("V/F/G")); // not empty
    QVERIFY(fx->item("V/F"));
}

void TestExportData::ownWipeIsNeverAMove()
{
    // On the heap because it is deleted by hand below; the parent frees it if a failed check
    // returns early.
    auto *set = new VYRPlainCopies(VYRPlainCopies::Cut, fx->items({"V/a.txt", "V/F"}), this);
    QSignalSpy moved(set, &VYRPlainCopies::copiesArrived);
    QVERIFY(set->make());
    const QString folder = set->folder();
    // After this the copies are missing, just as after a move. The check that follows must still
    // report nothing, or the program's own clean-up would delete the vault items.
    set->wipe();
    set->checkCopies();
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(set->isSpent());
    QVERIFY(set->urls().isEmpty());
    QCOMPARE(moved.count(), 0);
    QVERIFY(fx->item("V/a.txt"));
    QVERIFY(fx->item("V/F/G/c.txt"));
    // Deleting the set (exit) wipes too.
    auto *other = new VYRPlainCopies(VYRPlainCopies::Cut, fx->items({"V/a.txt"}), this);
    QVERIFY(other->make());
    // Noted before the delete, since the set cannot be asked for it afterwards.
    const QString otherFolder = other->folder();
    delete other;
    QVERIFY(!QFileInfo::exists(otherFolder));
    delete set;
}

// Moved files alone do not settle a drag: the set holds back its report until the drag's result is
// known through arm().
void TestExportData::dragReportsMovesOnlyOnceArmed()
{
    VYRPlainCopies set(VYRPlainCopies::Drag, fx->items({"V/a.txt", "V/F/b.bin"}));
    QSignalSpy moved(&set, &VYRPlainCopies::copiesArrived);
    QVERIFY(set.make());
    QVERIFY(!set.isArmed());
    // The file manager moves before QDrag::exec has returned.
    QVERIFY(moveAway(set.tops().at(1).copyPath));
    // The copy has already left, yet an unarmed set stays silent. The move is not forgotten, as
    // arm() shows next.
    set.checkCopies();
    QCOMPARE(moved.count(), 0);
    // Reports the earlier move by itself, with no further checkCopies() in between.
    set.arm(); // exec reported a move
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.takeFirst().at(0).value<QList<int>>(), QList<int>{1});
    QVERIFY(moveAway(set.tops().at(0).copyPath));
    set.checkCopies();
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.takeFirst().at(0).value<QList<int>>(), QList<int>{0});
    // Both copies have now been reported, one by arm() and one by the check, so nothing is left to
    // wait for.
    QVERIFY(set.isSpent());
}

// The vault's arrival is reported like that of any other item; the refusal to delete it sits in
// removeExported().
void TestExportData::aVaultIsNeverRemoved()
{
    VYRPlainCopies set(VYRPlainCopies::Cut, fx->items({"V"}));
    QSignalSpy moved(&set, &VYRPlainCopies::copiesArrived);
    QVERIFY(set.make());
    QCOMPARE(TestSupport::readFile(set.folder() + "/V/F/b.bin"), fx->plain.value("V/F/b.bin"));
    QVERIFY(moveAway(set.tops().at(0).copyPath));
    set.checkCopies();
    QCOMPARE(moved.count(), 1);
    // An empty result means that no container changed, even though index 0 was reported as
    // arrived.
    QVERIFY(set.removeExported({0}).isEmpty());
    QVERIFY(fx->item("V/a.txt"));
    QVERIFY(fx->item("V/F/G/c.txt"));
    QCOMPARE(VYRFileSystem::instance()->getChildCount(), 1);
}

// Equal names from different folders must neither overwrite each other nor be renamed, since the
// receiver keeps the name it is given.
void TestExportData::sameNamesGetTheirOwnUrls()
{
    VYRPlainCopies set(VYRPlainCopies::Cut, fx->items({"V/a.txt", "V/Other/a.txt"}));
    QVERIFY(set.make());
    const QList<QUrl> urls = set.urls();
    QCOMPARE(urls.size(), 2);
    QVERIFY(urls.at(0) != urls.at(1));
    // The second copy is still called a.txt, so the two URLs differ in their folder and not in the
    // file name.
    QCOMPARE(QFileInfo(urls.at(1).toLocalFile()).fileName(), QString("a.txt"));
    QCOMPARE(TestSupport::readFile(urls.at(0).toLocalFile()), fx->plain.value("V/a.txt"));
    QCOMPARE(TestSupport::readFile(urls.at(1).toLocalFile()), QByteArray("the other a"));
    // Paired by copy, not by name or position.
    QSignalSpy moved(&set, &VYRPlainCopies::copiesArrived);
    QVERIFY(moveAway(urls.at(1).toLocalFile()));
    set.checkCopies();
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.takeFirst().at(0).value<QList<int>>(), QList<int>{1});
    set.removeExported({1});
    QVERIFY(fx->item("V/a.txt"));
    QVERIFY(!fx->item("V/Other/a.txt"));
}

void TestExportData::manyFilesOnSeveralThreads_data()
{
    QTest::addColumn<bool>("withProgress");
    QTest::newRow("a drag: no progress") << false;
    QTest::newRow("the clipboard: a progress") << true;
}

// Enough files to spread over threads, checked for copies landing under the wrong name, for single
// failures and for the order of the progress calls.
void TestExportData::manyFilesOnSeveralThreads()
{
    QFETCH(bool, withProgress);
    VYRFolder *m = fx->vault->addFolder(QStringLiteral("M"));
    QStringList gone;
    for (int i = 0; i < 300; ++i) {
        // The arguments differ for each i, so that content swapped between two files shows up in
        // the comparison below.
        VYRFile *f = fx->addFile(m, QString("f%1.bin").arg(i), TestSupport::pseudoRandomBytes(100 + 37 * i, 100 + i));
        QVERIFY(f);
        // Two data files lost in the middle: those two fail, the rest arrive.
        if (i == 41 || i == 257) {
            // Removes only the encrypted data while the item stays in the tree, so the failure
            // comes from reading the file and not from finding the item.
            QVERIFY(QFile::remove(f->getFullPhysicalFileName()));
            gone << f->getFullPath();
        }
    }
    VYRPlainCopies set(VYRPlainCopies::Copy, fx->items({"V/M", "V/a.txt"}));
    QList<int> done;
    bool totalsRight = true;
    const bool made = withProgress ? set.make([&](int d, int total, const QString &) {
        done << d;
        // Collected in a flag because QVERIFY returns without a value, which does not fit a lambda
        // returning bool. The total is the 300 files in M plus a.txt.
        totalsRight = totalsRight && total == 301;
        return true;
    })
                                   : set.make();
    // Single failures go to errors() and do not make the whole run fail.
    QVERIFY(made);
    QCOMPARE(set.errors().size(), 2);
    QCOMPARE(set.urls(), (QList<QUrl>{QUrl::fromLocalFile(set.folder() + "/M"),
                                      QUrl::fromLocalFile(set.folder() + "/a.txt")}));
    QCOMPARE(TestSupport::readFile(set.folder() + "/a.txt"), fx->plain.value("V/a.txt"));
    for (int i = 0; i < 300; ++i) {
        const QString p = QString("V/M/f%1.bin").arg(i);
        const QString copy = set.folder() + p.mid(1);
        if (gone.contains(p)) {
            // A failed file must not leave an empty or partial copy that could be taken for the
            // real one.
            QVERIFY2(!QFileInfo::exists(copy), qPrintable(p));
            continue;
        }
        QCOMPARE(TestSupport::readFile(copy), fx->plain.value(p));
        QCOMPARE(QFileInfo(copy).lastModified().toSecsSinceEpoch(), fx->item(p)->getDateModified().toSecsSinceEpoch());
    }
    // 300 files less the two that failed, and no stray temporary files beside them.
    QCOMPARE(QDir(set.folder() + "/M").entryList(QDir::Files).size(), 298);
    if (withProgress) {
        QVERIFY(totalsRight);
        QVERIFY(done.size() >= 3); // batches, then the end
        QCOMPARE(done.first(), 0);
        // Failed files count as done too: 299 copied plus 2 failed make 301.
        QCOMPARE(done.last(), 301);
        // Threads finish in any order, but the reported count must not go back; equal neighbours
        // are allowed.
        QVERIFY(std::is_sorted(done.begin(), done.end()));
    }
}

void TestExportData::stoppedMakeLeavesNothing_data()
{
    QTest::addColumn<int>("stopAtCall");
    QTest::newRow("before the first file") << 1;
    QTest::newRow("after the first files") << 2;
}

void TestExportData::stoppedMakeLeavesNothing()
{
    QFETCH(int, stopAtCall);
    VYRPlainCopies set(VYRPlainCopies::Copy, fx->items({"V/a.txt", "V/F"}));
    QStringList asked;
    // Returning false stops the run. With stopAtCall 2 the first call sees 1 < 2 and goes on, the
    // second sees 2 < 2 and stops.
    QVERIFY(!set.make([&](int done, int total, const QString &path) {
        asked << QString("%1/%2 %3").arg(done).arg(total).arg(path);
        return asked.size() < stopAtCall;
    }));
    // Once refused, the callback is not called again.
    QCOMPARE(asked.size(), stopAtCall);
    // Only files are counted: a.txt, F/b.bin and F/G/c.txt make 3, the folders F and G add
    // nothing.
    QCOMPARE(asked.first(), QString("0/3 V/a.txt"));
    // What was made before the stop is gone again.
    QVERIFY(set.urls().isEmpty());
    QVERIFY(!QFileInfo::exists(set.folder()));
    QVERIFY(!set.make()); // the first result stays
}

void TestExportData::itemsReloadedMeanwhileAreFoundByPath_data()
{
    QTest::addColumn<bool>("walking");
    QTest::newRow("old items freed") << false;
    // A walk (the search build) keeps the old objects allocated, detached.
    QTest::newRow("old items kept by a walk") << true;
}

void TestExportData::itemsReloadedMeanwhileAreFoundByPath()
{
    QFETCH(bool, walking);
    VYRPlainCopies set(VYRPlainCopies::Drag, fx->items({"V/F", "V/a.txt"}));
    // Becomes null when the object is deleted, which tells the two rows apart further down.
    QPointer<VYRItem> old = fx->item("V/a.txt");
    // The tree is read again (as after a lock and a new login): new objects, same ids.
    QCOMPARE(fx->vault->save(), 0);
    {
        // Spans the reload and make(), so the old objects are still allocated while the set looks
        // for its items. The other row holds no guard.
        std::unique_ptr<VYRItemContainer::WalkGuard> walk(walking ? new VYRItemContainer::WalkGuard : nullptr);
        fx->vault->unload();
        QCOMPARE(fx->vault->load(), 0);
        VaultFixture::loadAll(fx->vault);
        // With the guard the old item is alive but no longer part of the tree, so a pointer that
        // is not null does not prove that the item is current.
        QCOMPARE(bool(old), walking);
        QVERIFY(set.make());
    }
    QVERIFY(set.errors().isEmpty());
    QCOMPARE(TestSupport::readFile(set.folder() + "/F/b.bin"), fx->plain.value("V/F/b.bin"));
    QCOMPARE(set.urls().size(), 2);
    // An item gone meanwhile gets no copy and no URL; the others go on.
    VYRPlainCopies later(VYRPlainCopies::Copy, fx->items({"V/a.txt", "V/E"}));
    // Done after the set was built and before make(), so the set knows a path that no longer leads
    // to an item.
    fx->vault->removeItem("a.txt");
    QVERIFY(later.make());
    QCOMPARE(later.errors().size(), 1);
    QCOMPARE(later.urls(), QList<QUrl>{QUrl::fromLocalFile(later.folder() + "/E")});
}

// Covers the ways the clipboard can lose the program's data: another owner, a clear, and a
// replacement by the program itself.
void TestExportData::clipboardRelease()
{
    QClipboard *clipboard = QApplication::clipboard();
    auto *copySet = new VYRPlainCopies(VYRPlainCopies::Copy, fx->items({"V/a.txt"}), this);
    QVERIFY(copySet->make());
    auto *copyData = new VYRExportData(VYRPlainCopies::Copy, {"V/a.txt"}, copySet);
    VYRExportData::setClipboard(copyData);
    QCOMPARE(VYRExportData::onClipboard(), copyData);
    QCOMPARE(ItemTransfer::internalPaths(clipboard->mimeData(), ItemTransfer::CopyFormat, true), QStringList{"V/a.txt"});

    // Another client takes the clipboard: a copy's plain files go.
    QPointer<VYRPlainCopies> watchCopy(copySet);
    // The set deletes itself later, so its folder is noted while it still exists.
    const QString copyFolder = copySet->folder();
    clipboard->setText(QStringLiteral("someone else"));
    QVERIFY(!VYRExportData::onClipboard());
    // The clean-up may run from the event loop, so this polls instead of testing once.
    QTRY_VERIFY(!QFileInfo::exists(copyFolder));
    QTRY_VERIFY(!watchCopy); // deleted later

    // So does a cut's, and it is no longer watched; what a file manager
    // renamed away before it cleared the clipboard still counts.
    QPointer<VYRPlainCopies> cutSet = new VYRPlainCopies(VYRPlainCopies::Cut, fx->items({"V/F", "V/a.txt"}), this);
    QVERIFY(cutSet->make());
    VYRExportData::setClipboard(new VYRExportData(VYRPlainCopies::Cut, {"V/F", "V/a.txt"}, cutSet));
    QSignalSpy moved(cutSet.data(), &VYRPlainCopies::copiesArrived);
    const QString cutFolder = cutSet->folder();
    QVERIFY(moveAway(cutSet->tops().at(0).copyPath));
    clipboard->clear();
    QTRY_VERIFY(!cutSet);
    QVERIFY(!QFileInfo::exists(cutFolder));
    // One report for the folder that was moved before the clear. The copy of a.txt, wiped by the
    // release, is not in it.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.takeFirst().at(0).value<QList<int>>(), QList<int>{0});

    // The program's own replacement wipes even a cut.
    auto *cut2 = new VYRPlainCopies(VYRPlainCopies::Cut, fx->items({"V/a.txt"}), this);
    QVERIFY(cut2->make());
    VYRExportData::setClipboard(new VYRExportData(VYRPlainCopies::Cut, {"V/a.txt"}, cut2));
    QSignalSpy moved2(cut2, &VYRPlainCopies::copiesArrived);
    VYRExportData::setClipboard(nullptr);
    // Tested without running the event loop: the program's own replacement wipes at once, not
    // after a delay.
    QVERIFY(cut2->isWiped());
    QCOMPARE(moved2.count(), 0);
    QVERIFY(fx->item("V/a.txt"));
}

void TestExportData::watcherSeesAMoveAway()
{
    VYRPlainCopies set(VYRPlainCopies::Cut, fx->items({"V/a.txt", "V/F"}));
    QSignalSpy moved(&set, &VYRPlainCopies::copiesArrived);
    QVERIFY(set.make());
    QVERIFY(moveAway(set.tops().at(0).copyPath));
    // Delivered by the file-system watch, however long it takes.
    QVERIFY(moved.wait(30000));
    QCOMPARE(moved.takeFirst().at(0).value<QList<int>>(), QList<int>{0});
}

void TestExportData::deletionIsNeverAnArrival_data()
{
    QTest::addColumn<VYRPlainCopies::Kind>("kind");
    QTest::newRow("cut") << VYRPlainCopies::Cut;
    QTest::newRow("drag") << VYRPlainCopies::Drag;
}

void TestExportData::deletionIsNeverAnArrival()
{
    QFETCH(VYRPlainCopies::Kind, kind);
    VYRPlainCopies set(kind, fx->items({"V/a.txt", "V/F", "V/E"}));
    QSignalSpy arrived(&set, &VYRPlainCopies::copiesArrived);
    QVERIFY(set.make());
    // Needed for the drag row, so that its silence cannot come from being unarmed; a cut is armed
    // already.
    set.arm();
    // A file manager's Delete, a temporary-files cleaner.
    QVERIFY(QFile::remove(set.tops().at(0).copyPath));
    QVERIFY(QDir(set.tops().at(1).copyPath).removeRecursively());
    QVERIFY(QDir().rmdir(set.tops().at(2).copyPath));
    set.checkCopies();
    // Gives the file-system watch time to deliver its events, so both the direct check and the
    // watched path are covered.
    QTest::qWait(200);
    set.checkCopies();
    QCOMPARE(arrived.count(), 0);
    // Deleted copies do not count as arrived, so the set is not used up and the vault keeps its
    // items.
    QVERIFY(!set.isSpent());
    QVERIFY(fx->item("V/a.txt"));
    QVERIFY(fx->item("V/F/G/c.txt"));
}

void TestExportData::dragArrivesWhenEveryFileWasRead()
{
    VYRPlainCopies drag(VYRPlainCopies::Drag, fx->items({"V/a.txt", "V/F"}));
    QSignalSpy arrived(&drag, &VYRPlainCopies::copiesArrived);
    QVERIFY(drag.make());
    drag.arm();
    QCOMPARE(TestSupport::readFile(drag.tops().at(0).copyPath), fx->plain.value("V/a.txt"));
    // The copy is still in its place; for an armed drag, having been read in full is enough.
    drag.checkCopies();
    QCOMPARE(arrived.count(), 1);
    QCOMPARE(arrived.takeFirst().at(0).value<QList<int>>(), QList<int>{0});
    // A folder: once every file below it was read.
    QCOMPARE(TestSupport::readFile(drag.tops().at(1).copyPath + "/b.bin"), fx->plain.value("V/F/b.bin"));
    drag.checkCopies();
    // One of the folder's two files has been read, so index 1 is still held back.
    QCOMPARE(arrived.count(), 0);
    QCOMPARE(TestSupport::readFile(drag.tops().at(1).copyPath + "/G/c.txt"), QByteArray("c"));
    drag.checkCopies();
    QCOMPARE(arrived.count(), 1);
    QCOMPARE(arrived.takeFirst().at(0).value<QList<int>>(), QList<int>{1});

    // For a cut a read proves nothing: a thumbnail, or a copy deleted afterwards.
    VYRPlainCopies cut(VYRPlainCopies::Cut, fx->items({"V/a.txt"}));
    QSignalSpy cutArrived(&cut, &VYRPlainCopies::copiesArrived);
    QVERIFY(cut.make());
    QCOMPARE(TestSupport::readFile(cut.tops().at(0).copyPath), fx->plain.value("V/a.txt"));
    QVERIFY(QFile::remove(cut.tops().at(0).copyPath));
    cut.checkCopies();
    QCOMPARE(cutArrived.count(), 0);
}

// Clearing the clipboard normally wipes a cut's copies soon after. A recent read has to delay
// that, or a paste in progress would lose files it has not reached yet.
void TestExportData::releaseWaitsWhileTheCopiesAreRead()
{
    QPointer<VYRPlainCopies> set = new VYRPlainCopies(VYRPlainCopies::Cut, fx->items({"V/a.txt", "V/F"}), this);
    QVERIFY(set->make());
    VYRExportData::setClipboard(new VYRExportData(VYRPlainCopies::Cut, {"V/a.txt", "V/F"}, set));
    const QString folder = set->folder();
    // A file manager is reading, and cleared the clipboard as it began.
    QCOMPARE(TestSupport::readFile(set->tops().at(0).copyPath), fx->plain.value("V/a.txt"));
    QApplication::clipboard()->clear();
    QTest::qWait(300);
    // b.bin was never read itself; reading a.txt protects the whole set.
    QVERIFY(QFileInfo::exists(folder + "/F/b.bin"));
    // The delay must end by itself. The limit is raised above the usual five seconds to leave room
    // for it.
    QTRY_VERIFY_WITH_TIMEOUT(!set, 10000);
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(fx->item("V/a.txt"));
}

// Supplies a main() with a QApplication, which the clipboard tests need. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestExportData)
#include "tst_exportdata.moc"
