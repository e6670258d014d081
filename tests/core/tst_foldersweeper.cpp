#include "foldersweeper.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <unistd.h>

using namespace TestSupport;

namespace {
// A second name for a file's bytes, outside the swept folder.
bool linkOut(const QString &file, const QString &link)
{
    QFile::remove(link);
    return ::link(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()) == 0;
}
// Hidden entries too (QDir::isEmpty leaves them out).
bool isEmpty(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}
} // namespace

// The folder of decrypted copies while the program is locked.
class TestFolderSweeper : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheFolderEmpty_data();
    void keepsTheFolderEmpty();
    void stoppedLeavesWritesAlone();
};

void TestFolderSweeper::keepsTheFolderEmpty_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("a file in the folder") << "doc.odt";
    QTest::newRow("a hidden file") << ".~lock.doc.odt#";
    QTest::newRow("a file in new folders") << "{vault}/Vault/docs/doc.odt";
}

void TestFolderSweeper::keepsTheFolderEmpty()
{
    QFETCH(QString, relative);
    TempFolder tmp;
    const QString folder = tmp.filePath("copies");
    QVERIFY(QDir().mkpath(folder));
    // What was there already goes at the start, overwritten.
    QVERIFY(tmp.writeFile("copies/old/left.txt", "left over"));
    QVERIFY(linkOut(folder + "/old/left.txt", tmp.filePath("old-link")));
    FolderSweeper sweeper;
    sweeper.start(folder);
    QVERIFY(sweeper.isActive());
    QVERIFY(isEmpty(folder));
    QVERIFY(readFile(tmp.filePath("old-link")) != "left over");

    // Written later, twice over (an editor saving again): gone each time,
    // overwritten first.
    const QByteArray secret = "plain text of a vault file";
    for (int round = 0; round < 2; ++round) {
        QVERIFY(tmp.writeFile("copies/" + relative, secret));
        QVERIFY(linkOut(folder + "/" + relative, tmp.filePath("link")));
        QTRY_VERIFY_WITH_TIMEOUT(isEmpty(folder), 60000);
        QCOMPARE(readFile(tmp.filePath("link")).size(), secret.size());
        QVERIFY(readFile(tmp.filePath("link")) != secret);
    }
    QVERIFY(QFileInfo(folder).isDir());
}

void TestFolderSweeper::stoppedLeavesWritesAlone()
{
    TempFolder tmp;
    const QString folder = tmp.filePath("copies");
    QVERIFY(QDir().mkpath(folder));
    FolderSweeper sweeper;
    sweeper.start(folder);
    sweeper.stop();
    QVERIFY(!sweeper.isActive());
    QVERIFY(tmp.writeFile("copies/made after the login.txt", "a copy"));
    QTest::qWait(3 * FolderSweeper::IntervalMs);
    QVERIFY(QFileInfo::exists(folder + "/made after the login.txt"));
}

QTEST_MAIN(TestFolderSweeper)
#include "tst_foldersweeper.moc"
