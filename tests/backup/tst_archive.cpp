/*
 * Checks which data files a vault scan counts as due for archiving and how an earlier version of a
 * file is listed and put back. The scan tests lay out files with chosen sizes and ages, then read
 * the count from the vault's signal and the result code from the call. They cover two schemes,
 * revisions named by time beside the data file and numbered copies in an archive folder below the
 * backup root. The restore tests write revisions next to a real data file, open the dialog on that
 * item and compare bytes, size and date afterwards.
 */
#include "backupfixture.h"
#include "fileutils.h"
#include "programvalues.h"
#include "restoteitemdialog.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrarchive.h"

#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using namespace TestSupport;

namespace {

// H1 and H2 share the folder "ab" and H3 lies in "cd", matching the first two digits of their
// names as the tests lay them out.
const QString H1 = QStringLiteral("ab000000000000000000000000000001");
const QString H2 = QStringLiteral("ab000000000000000000000000000002");
const QString H3 = QStringLiteral("cd000000000000000000000000000003");

// Builds a revision's file name: the data file's name, "n", then the time in milliseconds as 16
// hex digits with leading zeros. For 1000 the ending is "n00000000000003e8".
QString rev(const QString &hex, qint64 ms)
{
    return hex + QLatin1Char('n') + QStringLiteral("%1").arg(ms, 16, 16, QLatin1Char('0'));
}

// name|size|age in seconds (0 = base time)
struct FileRow
{
    QString name;
    int size;
    int age;
};

// Creates the files below folder, with their subfolders. A failed check in here leaves only this
// helper, so the calling test is marked as failed but runs on.
void makeFiles(const QString &folder, const QList<FileRow> &files, const QDateTime &base)
{
    for (const FileRow &s : files) {
        const QString p = folder + QLatin1Char('/') + s.name;
        QDir().mkpath(QFileInfo(p).absolutePath());
        QVERIFY(writeFile(p, QByteArray(s.size, 'x')));
        // The time is set after writing, because writing would replace it with the current time. A
        // greater age gives an earlier time.
        QCOMPARE(FileUtils::setModificationTime(p, base.addSecs(-s.age)), 0);
    }
}

// Runs a scan and returns the last count the vault signalled. The value -1 means that no signal
// came, which keeps a refused scan apart from one that found 0 files.
int scanCount(VYRVault *v, const QString &root, int *result)
{
    QSignalSpy spy(v, &VYRVault::itemArchiveScan);
    *result = VYRArchive::archiveVault(v, root, true);
    return spy.isEmpty() ? -1 : spy.last().at(0).toInt();
}

} // namespace

// Needed for QTest to carry a list of rows through a data column and back out with QFETCH.
Q_DECLARE_METATYPE(QList<FileRow>)

class TestArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QList<FileRow>>(); }
    void timeStamped_data();
    void timeStamped();
    void numbered();
    void listFolderEntries();
    void revisionsListed();
    void restoreRevisionByteForByte();
    void olderRevisionKeepsDate();
    void shortRevisionReplacesNothing();
    void clickResetsBar();
    void noRevisions();
};

void TestArchive::timeStamped_data()
{
    QTest::addColumn<QList<FileRow>>("files");
    QTest::addColumn<int>("count");
    QTest::newRow("no revisions: data files only") << QList<FileRow>{{"ab/" + H1, 600, 0}, {"ab/" + H2, 600, 0}, {"cd/" + H3, 600, 0}} << 3;
    // The data file has age 0 and its latest revision age 50, so the file has changed since and
    // counts.
    QTest::newRow("newer than its latest revision")
        << QList<FileRow>{{"ab/" + H1, 600, 0}, {"ab/" + rev(H1, 1000), 600, 100}, {"ab/" + rev(H1, 2000), 600, 50}} << 1;
    // Revision 2000 decides: its file is 10 seconds newer than the data file, so nothing is due.
    // Measured against revision 1000, which is 90 seconds older than the data file, the file would
    // count.
    QTest::newRow("latest by revision time, not file time")
        << QList<FileRow>{{"ab/" + H1, 600, 10}, {"ab/" + rev(H1, 1000), 600, 100}, {"ab/" + rev(H1, 2000), 600, 0}} << 0;
    // The revision is newer here, yet 700 bytes against 600 is enough to count the file.
    QTest::newRow("other size") << QList<FileRow>{{"ab/" + H1, 700, 10}, {"ab/" + rev(H1, 1000), 600, 0}} << 1;
    QTest::newRow("same second, same size") << QList<FileRow>{{"ab/" + H1, 600, 0}, {"ab/" + rev(H1, 1000), 600, 0}} << 0;
    // With the data file missing, two revisions count once together, while the single revision in
    // the next row does not count.
    QTest::newRow("gone with two revisions")
        << QList<FileRow>{{"ab/" + rev(H1, 1000), 600, 0}, {"ab/" + rev(H1, 2000), 600, 0}} << 1;
    QTest::newRow("gone with one revision") << QList<FileRow>{{"ab/" + rev(H1, 1000), 600, 0}} << 0;
    // None of these is a plain data file in its two-digit folder: one lies below idx, two carry
    // suffixes and two are at the top of the vault.
    QTest::newRow("idx, suffixes and top files never count")
        << QList<FileRow>{{"idx/ab/" + H1, 600, 0}, {"ab/" + H2 + ".dat", 600, 0}, {"index.dat", 10, 0},
                       {"ab/" + H1 + ".1", 600, 0}, {"vault.ico", 5, 0}} << 0;
}

void TestArchive::timeStamped()
{
    QFETCH(QList<FileRow>, files);
    QFETCH(int, count);
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey(), 1, 3);
    QVERIFY(v);
    // One base time serves the whole list, so the differences between ages are exact however long
    // the writing takes.
    makeFiles(v->getPhysicalPath(), files, QDateTime::currentDateTime().addSecs(-1000));
    int r = -1;
    QCOMPARE(scanCount(v, tmp.filePath("backup"), &r), count);
    QCOMPARE(r, 0);
    // A scan of this scheme must leave the backup root uncreated.
    QVERIFY(!QFileInfo::exists(tmp.filePath("backup")));
}

void TestArchive::numbered()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey(), 1, 2);
    QVERIFY(v);
    // Vault and archive get their times from the same base, so that equal ages mean equal times
    // and H1 counts as up to date.
    const QDateTime base = QDateTime::currentDateTime().addSecs(-1000);
    makeFiles(v->getPhysicalPath(), {{"ab/" + H1, 600, 0}, {"ab/" + H2, 600, 0}, {"cd/" + H3, 600, 0}}, base);
    int r = -1;
    // No folder for the vault under the backup root: nothing reported.
    QCOMPARE(scanCount(v, tmp.filePath("backup"), &r), -1);
    QCOMPARE(r, 1);
    const QString vb = tmp.filePath("backup") + "/" + v->getId().toString();
    QVERIFY(QDir().mkpath(vb));
    // The first scan makes the empty archive and counts every data file and folder.
    QCOMPARE(scanCount(v, tmp.filePath("backup"), &r), 5);
    QVERIFY(QFileInfo(vb + "/archive").isDir());
    // Archived copies: H1 up to date, H2 older than the vault's, a copy of a
    // file gone from the vault, and the folders.
    makeFiles(vb + "/archive", {{"ab/" + H1, 600, 0}, {"ab/" + H2, 600, 20},
                                {"ef/ef000000000000000000000000000004", 600, 0}, {"ab/" + H1 + ".1", 600, 0}}, base);
    // With "cd" present in the archive, H3 is the only thing missing there; without it the folder
    // would be absent as well.
    QVERIFY(QDir().mkpath(vb + "/archive/cd"));
    // H2 differs by 20 seconds, H3 has no copy and the copy in "ef" has no data file. The older
    // copy "ab/" H1 ".1" adds nothing.
    QCOMPARE(scanCount(v, tmp.filePath("backup"), &r), 1 /*H2*/ + 1 /*H3*/ + 1 /*gone*/);
    QCOMPARE(r, 0);
    v->setLoaded(false);
    // A vault that is not loaded is refused with 2 and without a signal; a null vault gives 1.
    QCOMPARE(scanCount(v, tmp.filePath("backup"), &r), -1);
    QCOMPARE(r, 2);
    QCOMPARE(VYRArchive::archiveVault(nullptr, tmp.path(), true), 1);
}

void TestArchive::listFolderEntries()
{
    TempFolder tmp;
    QMultiHash<QString, ArchiveEntry> out;
    // listFolder() returns a true value on failure, here for a folder that does not exist, and a
    // false one on success.
    QVERIFY(VYRArchive::listFolder(tmp.filePath("none"), &out));
    // Cutting at 40 keeps 32 digits of the name, the "n" and 7 of the 16 time digits, which is too
    // short for a revision name.
    makeFiles(tmp.filePath("f"), {{"ab/" + H1, 600, 0}, {"ab/" + rev(H1, 0x1234), 612, 0}, {"ab/" + rev(H1, 0).left(40), 1, 0},
                                  {"ab/.hidden", 1, 0}},
              QDateTime::currentDateTime());
    QVERIFY(!VYRArchive::listFolder(tmp.filePath("f"), &out));
    QCOMPARE(out.values("ab").size(), 1);
    QVERIFY(out.value("ab").isFolder);
    const QList<ArchiveEntry> entries = out.values("ab/" + H1);
    // The data file, its revision and the cut name share one key, the path of the data file, which
    // is why the result is a multi-hash.
    QCOMPARE(entries.size(), 3);
    int revisions = 0;
    for (const ArchiveEntry &e : entries) {
        if (e.isRevision()) {
            ++revisions;
            QCOMPARE(e.revisionTime.toMSecsSinceEpoch(), qint64(0x1234));
            QCOMPARE(e.size, qint64(612));
        }
    }
    QCOMPARE(revisions, 1); // the cut name has no digits: it counts as a data file
}

void TestArchive::revisionsListed()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey(), 1, 3);
    QVERIFY(v);
    VYRFile *f = BackupFixture::addFile(v, "/doc.txt", "current");
    const QString data = f->getFullPhysicalFileName();
    const QString hex = QFileInfo(data).fileName();
    // Dropping the last 32 characters leaves the folder, since a data file's name is 32 characters
    // long.
    QVERIFY(writeFile(data.left(data.size() - 32) + rev(hex, 1000), QByteArray(700, 'a')));
    QVERIFY(writeFile(data.left(data.size() - 32) + rev(hex, 3000), QByteArray(800, 'b')));
    // A neighbour in the same folder that belongs to another item; it must not turn up in the
    // list.
    QVERIFY(writeFile(data.left(data.size() - 32) + "ffffffffffffffffffffffffffffffff", "other item"));
    const QString saved = backupRoot;
    // The dialog finds numbered copies through the global backupRoot. It is pointed at the test's
    // folder for setItem() and put back right after.
    backupRoot = tmp.filePath("backup");
    const QString arch = backupRoot + "/" + v->getId().toString() + "/archive/" + hex.left(2) + "/";
    // Written as 2, 0, 1 so that the expected order cannot come from the order of creation.
    QVERIFY(writeFile(arch + hex + ".2", "two"));
    QVERIFY(writeFile(arch + hex, "zero"));
    QVERIFY(writeFile(arch + hex + ".1", "one"));
    QPointer<RestoteItemDialog> d = new RestoteItemDialog(nullptr);
    d->setItem(v, f);
    backupRoot = saved;
    auto *list = d->findChild<QTreeWidget *>("treeItemList");
    QStringList rows, paths;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        rows << list->topLevelItem(i)->text(0);
        paths << QFileInfo(list->topLevelItem(i)->data(0, Qt::UserRole).toString()).fileName();
    }
    QCOMPARE(rows, (QStringList{"doc.txt (Revision 0) ", "doc.txt (Revision 1) ", "doc.txt (Revision 2) ",
                                "doc.txt (Revision 3) ", "doc.txt (Revision 4) "}));
    // Revisions beside the data file come first, newest first, then the archive copies from the
    // unnumbered one upwards. The revision numbers in the rows are just positions in this list.
    QCOMPARE(paths, (QStringList{rev(hex, 3000), rev(hex, 1000), hex, hex + ".1", hex + ".2"}));
    // The first row's size is held as a number besides the readable text. 800 belongs to revision
    // 3000, which confirms that path and size come from the same file.
    QCOMPARE(list->topLevelItem(0)->data(1, Qt::UserRole).toLongLong(), qint64(800));
    QCOMPARE(list->topLevelItem(0)->text(1), FileUtils::sizeToText(800));
    QVERIFY(d->findChild<QPushButton *>("btnRestore")->isEnabled());
    QCOMPARE(d->windowTitle(), QStringLiteral("VYR Quillbox\u2122 lite - Restore Previous Version"));
    delete d;
}

void TestArchive::restoreRevisionByteForByte()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey(), 2, 3);
    QVERIFY(v);
    VYRFile *f = BackupFixture::addFile(v, "/doc.txt", "current");
    const QString data = f->getFullPhysicalFileName();
    // A revision: the data file as it was, with other content (over several chunks).
    const QByteArray old = pseudoRandomBytes(200000, 9);
    QVERIFY(writeFile(tmp.filePath("old.txt"), old));
    VYRKey key = v->key();
    const QString revision = data + QStringLiteral("n%1").arg(QDateTime::currentMSecsSinceEpoch(), 16, 16, QLatin1Char('0'));
    // The revision is enciphered with the item's own vault path, cipher and key, so it can be
    // deciphered once it stands in place of the data file.
    FileCipher::encryptFile(tmp.filePath("old.txt"), revision, f->getVaultPath(), v->getCipherId(), &key);
    const QByteArray revisionBytes = readFile(revision);
    // The revision is dated tomorrow and the item yesterday, so the later date must win and the
    // item takes over the revision's.
    const QDateTime newer = QDateTime::currentDateTime().addDays(1);
    QCOMPARE(FileUtils::setModificationTime(revision, newer), 0);
    f->setDateModified(QDateTime::currentDateTime().addDays(-1));
    QPointer<RestoteItemDialog> d = new RestoteItemDialog(nullptr);
    d->setItem(v, f);
    d->show();
    d->on_btnRestore_clicked();
    // The restore copies the enciphered bytes as they are; the check of the plain content further
    // down shows that they still decipher.
    QCOMPARE(readFile(data), revisionBytes);
    QCOMPARE(TestSupport::modeOf(data), 0600); // a data file of the vault, as every other
    QCOMPARE(BackupFixture::plainContent(v, f), old);
    // The item's size is that of the plain content, 512 bytes less than the enciphered file:
    // 200512 on disk gives 200000.
    QCOMPARE(f->getSize_imp(), qint64(revisionBytes.size() - 512));
    // Compared in whole seconds, since file times may not keep the milliseconds.
    QCOMPARE(f->getDateModified().toSecsSinceEpoch(), newer.toSecsSinceEpoch());
    // The dialog goes away only once the event loop runs, so the check is repeated until the
    // QPointer turns null.
    QTRY_VERIFY(d.isNull()); // closed and deleted
    QVERIFY(QFileInfo::exists(revision));
    // The saved index holds the new size.
    VYRFileSystem root2;
    int lr = -1;
    // Opening the vault again through a second root reads the index from disk and not the item
    // still in memory.
    VYRVault *again = VaultFixture::openVault(&root2, v->getPhysicalPath(), v->key(), &lr, 2);
    QCOMPARE(lr, 0);
    QCOMPARE(again->findItem("/doc.txt")->getSize_imp(), qint64(old.size()));
}

void TestArchive::olderRevisionKeepsDate()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey(), 1, 3);
    QVERIFY(v);
    VYRFile *f = BackupFixture::addFile(v, "/doc.txt", "current");
    const QString revision = f->getFullPhysicalFileName() + rev(QString(), 5).mid(0);
    // These 600 bytes are no enciphered content. That is enough here, because restoring does not
    // decipher them.
    QVERIFY(writeFile(f->getFullPhysicalFileName() + "n0000000000000005", QByteArray(600, 'r')));
    QCOMPARE(FileUtils::setModificationTime(f->getFullPhysicalFileName() + "n0000000000000005",
                                            QDateTime::currentDateTime().addDays(-10)), 0);
    const QDateTime before = QDateTime::currentDateTime();
    f->setDateModified(before);
    QPointer<RestoteItemDialog> d = new RestoteItemDialog(nullptr);
    d->setItem(v, f);
    d->on_btnRestore_clicked();
    // The revision is ten days old and the item's date is later, so the date stays, while the size
    // still changes to 600 - 512 = 88.
    QCOMPARE(f->getDateModified(), before);
    QCOMPARE(f->getSize_imp(), qint64(88));
    Q_UNUSED(revision);
    // Works whether or not the dialog has already gone after the restore, since the QPointer is
    // null in that case.
    delete d;
}

void TestArchive::shortRevisionReplacesNothing()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey(), 1, 3);
    QVERIFY(v);
    VYRFile *f = BackupFixture::addFile(v, "/doc.txt", "current");
    const QString data = f->getFullPhysicalFileName();
    const QByteArray before = readFile(data);
    const qint64 size = f->getSize_imp();
    const QString revision = data + "n0000000000000005";
    // Large enough for the later cut to 70000 bytes to leave a real part to copy, so the shortage
    // shows up during the copy and not at its start.
    QVERIFY(writeFile(revision, QByteArray(150000, 'r')));
    QPointer<RestoteItemDialog> d = new RestoteItemDialog(nullptr);
    d->setItem(v, f);
    // The revision shrinks after it was listed: fewer bytes than its size said.
    QVERIFY(writeFile(revision, QByteArray(70000, 'r')));
    d->on_btnRestore_clicked();
    QCOMPARE(readFile(data), before);
    QCOMPARE(f->getSize_imp(), size);
    // After a failed restore the dialog stays open with its button enabled, so the user can try
    // again or choose another revision.
    QVERIFY(!d.isNull());
    QVERIFY(d->findChild<QPushButton *>("btnRestore")->isEnabled());
    // The two files are the data file and the revision. Hidden files are included so that a
    // leftover temporary copy would be noticed.
    QCOMPARE(QDir(QFileInfo(data).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary
    delete d;
}

void TestArchive::clickResetsBar()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey(), 1, 3);
    QVERIFY(v);
    VYRFile *f = BackupFixture::addFile(v, "/doc.txt", "current");
    QVERIFY(writeFile(f->getFullPhysicalFileName() + "n0000000000000005", QByteArray(600, 'r')));
    // A second revision gives the list a row 1 to click on.
    QVERIFY(writeFile(f->getFullPhysicalFileName() + "n0000000000000006", QByteArray(600, 'r')));
    QPointer<RestoteItemDialog> d = new RestoteItemDialog(nullptr);
    d->setItem(v, f);
    auto *bar = d->findChild<QProgressBar *>("progressBar");
    // Stands for the progress an earlier restore left; choosing another revision has to bring the
    // bar back to 0.
    bar->setValue(40);
    auto *list = d->findChild<QTreeWidget *>("treeItemList");
    d->restoreItemClicked(list->topLevelItem(1), 0);
    QCOMPARE(bar->value(), 0);
    delete d;
}

void TestArchive::noRevisions()
{
    TempFolder tmp;
    VYRFileSystem root;
    VYRVault *v = VaultFixture::createVault(&root, tmp.filePath("vault"), "V", VaultFixture::testKey(), 1, 3);
    QVERIFY(v);
    VYRFile *f = BackupFixture::addFile(v, "/doc.txt", "current");
    QPointer<RestoteItemDialog> d = new RestoteItemDialog(nullptr);
    d->setItem(v, f);
    // The current data file is not offered as a version of itself, so the list is empty and there
    // is nothing to restore.
    QCOMPARE(d->findChild<QTreeWidget *>("treeItemList")->topLevelItemCount(), 0);
    QVERIFY(!d->findChild<QPushButton *>("btnRestore")->isEnabled());
    delete d;
}

QTEST_MAIN(TestArchive)
#include "tst_archive.moc"
