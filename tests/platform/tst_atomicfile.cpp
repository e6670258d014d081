#include "atomicfile.h"
#include "platformfiles.h"
#include "recordingsteps.h"
#include "testsupport.h"

#include <QDir>
#include <QtTest>

#include <sys/vfs.h>

class TestAtomicFile : public QObject
{
    Q_OBJECT
private slots:
    void writeOrder_data();
    void writeOrder();
    void refusedFolderFlush_data();
    void refusedFolderFlush();
};

void TestAtomicFile::writeOrder_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("content");
    QTest::newRow("every step done") << QString() << true << QStringLiteral("new");
    QTest::newRow("the temporary's flush fails") << QStringLiteral("syncFile") << false << QStringLiteral("old");
    QTest::newRow("the rename fails") << QStringLiteral("rename") << false << QStringLiteral("old");
    // in place, but a power cut may bring the old file back: the caller writes again
    QTest::newRow("the folder's flush fails") << QStringLiteral("syncFolder") << false << QStringLiteral("new");
}

// The temporary written whole and flushed, renamed over the target, the
// folder flushed; a failure before the rename leaves the old file.
void TestAtomicFile::writeOrder()
{
    QFETCH(QString, failing);
    QFETCH(bool, written);
    QFETCH(QString, content);
    TestSupport::TempFolder tmp;
    const QString target = tmp.filePath(QStringLiteral("settings.dat"));
    QVERIFY(TestSupport::writeFile(target, "old"));

    RecordingSteps steps(tmp.path());
    steps.failing = failing;
    QByteArray atFlush;
    steps.onStep = [&](const QString &note) {
        if (note.startsWith(QLatin1String("syncFile ")))
            atFlush = TestSupport::readFile(tmp.filePath(note.mid(9)));
    };
    QString error;
    QCOMPARE(AtomicFile::write(target, "new", steps, &error), written);
    QCOMPARE(error.isEmpty(), written);

    QCOMPARE(steps.log.size(), failing == QLatin1String("syncFile") ? 1 : failing == QLatin1String("rename") ? 2 : 3);
    const QString temporary = steps.log.at(0).mid(9, steps.log.at(0).indexOf(QLatin1Char(' '), 9) - 9).section(QLatin1Char(' '), 0, 0);
    QVERIFY2(AtomicFile::isTemporaryNameFor(temporary, QStringLiteral("settings.dat")), qPrintable(temporary));
    QCOMPARE(atFlush, QByteArray("new"));
    const QStringList expected{QStringLiteral("syncFile ") + temporary,
                               QStringLiteral("rename %1 settings.dat").arg(temporary),
                               QStringLiteral("syncFolder .")};
    for (int i = 0; i < steps.log.size(); ++i)
        QCOMPARE(steps.log.at(i).section(QLatin1String(" FAILED"), 0, 0), expected.at(i));
    QCOMPARE(TestSupport::readFile(target), content.toUtf8());
    // nothing left beside it
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("settings.dat")});
}

void TestAtomicFile::refusedFolderFlush_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("done");
    // procfs has no flush of its folders (EINVAL), as some FUSE file systems
    QTest::newRow("refused by the file system") << QStringLiteral("/proc") << true;
    QTest::newRow("a folder that is not there") << QStringLiteral("/nonexistent-folder-of-the-test") << false;
    QTest::newRow("below a folder that is not there") << QStringLiteral("/nonexistent-folder-of-the-test/x") << false;
    QTest::newRow("a file, not a folder") << QCoreApplication::applicationFilePath() << false;
}

// A folder flush the file system refuses counts as done, one that fails
// does not: the index commit and AtomicFile share the rule.
void TestAtomicFile::refusedFolderFlush()
{
    QFETCH(QString, folder);
    QFETCH(bool, done);
    struct statfs fs;
    if (done && (::statfs("/proc", &fs) != 0 || fs.f_type != 0x9fa0))
        QSKIP("no procfs at /proc");
    QCOMPARE(PlatformFiles::syncFolder(folder), done);
    QCOMPARE(FileSteps::platform().syncFolder(folder), done);
}

QTEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
