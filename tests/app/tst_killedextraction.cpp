/*
 * Checks what becomes of an extraction's temporaries and its journal after a kill. The program
 * plays two parts: started plainly it runs the tests, and started with the child switch it opens a
 * window of its own, either to extract and kill itself or to log in. SIGKILL ends a whole process,
 * so the killed part cannot run inside the test. Parent and child share the home folder on disk,
 * and the parent judges by the files there, the exit state and a word the child prints.
 */
#include "atomicfile.h"
#include "childwindow.h"
#include "extractionjournal.h"
#include "mainwindow.h"
#include "scriptedpresenter.h"
#include "testsupport.h"
#include "vyrfile.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <unistd.h>

// The hidden plain temporaries of an extraction: a child process extracts
// and is killed in the middle, a later login removes what it left; a new
// extraction removes the stale temporaries of its own targets.

using namespace ChildWindow;

namespace {

// main() looks for it as the first argument.
const char *const ChildSwitch = "--extraction-child";
// 48 MiB, or 50331648 bytes: writing has to last long enough for the kill to fall before the file
// is complete.
const int BigSize = 48 * 1024 * 1024;

QByteArray bigContent()
{
    return TestSupport::pseudoRandomBytes(BigSize, 7);
}

// The temporaries of that target name in the folder.
QStringList temporariesOf(const QString &folder, const QString &name)
{
    QStringList out;
    // Hidden entries are asked for because the temporaries' names begin with a dot. Folders are
    // not listed, so one with a matching name is not counted.
    for (const QString &entry : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (AtomicFile::isTemporaryNameFor(entry, name))
            out << entry;
    return out;
}

// Returns full paths, so that a caller can read the journals directly.
QStringList journalsIn(const QString &settings)
{
    QStringList out;
    for (const QString &entry : QDir(settings).entryList(QDir::Files | QDir::Hidden))
        if (ExtractionJournal::isJournalName(entry))
            out << settings + QLatin1Char('/') + entry;
    return out;
}

// "extract <home> <folder>": the first start, a large file added, its
// extraction into the folder; once its temporary is there the process
// kills itself, in the middle of the file.
// "login <home>": a later start and the login.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    // main() has made sure that the mode and the home folder are there. The target folder,
    // argv[4], belongs to "extract" alone and is read only after the login mode has returned.
    const QString mode = QString::fromLocal8Bit(argv[2]);
    const QString home = QString::fromLocal8Bit(argv[3]);
    prepare(home);
    MainWindow w;
    auto *presenter = new ScriptedPresenter;
    w.setPresenter(presenter);
    if (mode == QLatin1String("login")) {
        if (!login(w))
            return 3;
        say(QStringLiteral("LOGGED-IN"));
        return 0;
    }
    WindowFixture::acceptAgreement(presenter);
    WindowFixture::givePassword(presenter, WindowFixture::defaultPassword());
    if (w.init() != 0 || !firstVault())
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[4]);
    const QString source = home + QStringLiteral("/pc/big.bin");
    TestSupport::writeFile(source, bigContent());
    VYRVault *v = firstVault();
    v->addFile(source)->encrypt(source);
    v->save();
    QTimer watch;
    // Kills only while the temporary exists and the finished name does not, which is the time
    // before the file takes its final name. SIGKILL runs no destructors, so nothing is tidied up.
    QObject::connect(&watch, &QTimer::timeout, [folder] {
        if (!temporariesOf(folder, QStringLiteral("big.bin")).isEmpty()
            && !QFileInfo::exists(folder + QStringLiteral("/big.bin")))
            ::kill(::getpid(), SIGKILL);
    });
    // With interval 0 the check runs on each turn of the event loop, so it depends on
    // decryptItems() letting events through while it writes.
    watch.start(0);
    w.decryptItems({v->childByName(QStringLiteral("big.bin"))}, folder);
    say(QStringLiteral("EXTRACTED"));
    // Reached only if the kill never came. The parent expects a crash, so this ordinary exit fails
    // its test; 2 stands for a failed first start and 3 for a failed login.
    return 4;
}

} // namespace

class TestKilledExtraction : public QObject
{
    Q_OBJECT

private slots:
    void loginRemovesWhatAKilledOneLeft();
    void extractionRemovesItsOwnStaleTemporaries_data();
    void extractionRemovesItsOwnStaleTemporaries();
};

void TestKilledExtraction::loginRemovesWhatAKilledOneLeft()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.path() + QStringLiteral("/Documents");
    QVERIFY(QDir().mkpath(folder));
    // the user's own files, one of them named like a temporary of another file
    const QStringList own{QStringLiteral("letter.txt"), QStringLiteral(".letter.txt.tmp-0123456789ab"),
                          QStringLiteral(".big.bin.tmp-notours")};
    // Each file holds its own name as content, so the comparison at the end notices a swapped or
    // rewritten file. ".big.bin.tmp-notours" names the right target but lacks the twelve digits;
    // the letter's has them, but its target was not being extracted.
    for (const QString &name : own)
        QVERIFY(TestSupport::writeFile(folder + QLatin1Char('/') + name, name.toUtf8()));

    QProcess child;
    QVERIFY(ChildWindow::start(child, ChildSwitch, {QStringLiteral("extract"), home.path(), folder}));
    QVERIFY(child.waitForFinished(120000));
    // QProcess reports death by a signal as CrashExit, which tells the kill from the child's own
    // exit codes.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QStringList left = temporariesOf(folder, QStringLiteral("big.bin"));
    // Exactly one temporary and no finished file show that the kill fell in the middle. Without
    // this, the clean-up checked below would prove nothing.
    QCOMPARE(left.size(), 1);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/big.bin")));
    // the note names the target, enciphered
    const QStringList journals = journalsIn(settingsFolder(home.path()));
    QCOMPARE(journals.size(), 1);
    const QByteArray note = TestSupport::readFile(journals.first());
    QVERIFY(!note.isEmpty());
    QVERIFY(!note.contains("big.bin"));
    // The same name as UTF-16, the form QString holds: 7 characters of 2 bytes each make the 14.
    QVERIFY(!note.contains(QByteArray::fromRawData(reinterpret_cast<const char *>(u"big.bin"), 14)));

    QProcess login;
    // A new process on the same home folder, so it knows of the killed run only what is on disk.
    QVERIFY(ChildWindow::start(login, ChildSwitch, {QStringLiteral("login"), home.path()}));
    QVERIFY(!waitForWord(login, "LOGGED-IN").isEmpty());
    QVERIFY(login.waitForFinished(120000));
    QCOMPARE(login.exitCode(), 0);
    // Compared after the login process has ended, so its clean-up is not still under way.
    QCOMPARE(temporariesOf(folder, QStringLiteral("big.bin")), QStringList());
    QCOMPARE(journalsIn(settingsFolder(home.path())), QStringList());
    for (const QString &name : own)
        QCOMPARE(TestSupport::readFile(folder + QLatin1Char('/') + name), name.toUtf8());
}

void TestKilledExtraction::extractionRemovesItsOwnStaleTemporaries_data()
{
    // A prefix "folder:" or "link:" says what to make under the name after it; without one it is a
    // regular file.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    // The form that is removed: a dot, the target's name, ".tmp-" and twelve lower-case digits.
    // The rows below depart from it in the target, the digits, the ending or the kind of entry.
    QTest::newRow("of the extracted file") << ".a.txt.tmp-0123456789ab" << true;
    QTest::newRow("of a file not extracted now") << ".b.txt.tmp-0123456789ab" << false;
    QTest::newRow("upper-case digits") << ".a.txt.tmp-0123456789AB" << false;
    QTest::newRow("eleven digits") << ".a.txt.tmp-0123456789a" << false;
    QTest::newRow("another program's") << ".a.txt.swp" << false;
    QTest::newRow("a folder of that name") << "folder:.a.txt.tmp-0123456789ab" << false;
    QTest::newRow("a link of that name") << "link:.a.txt.tmp-0123456789ab" << false;
}

void TestKilledExtraction::extractionRemovesItsOwnStaleTemporaries()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    WindowFixture f;
    QCOMPARE(f.firstStart(), 0);
    MainWindow *w = f.window();
    QTemporaryDir pc;
    const QString source = pc.path() + QStringLiteral("/a.txt");
    QVERIFY(TestSupport::writeFile(source, "alpha"));
    VYRVault *v = firstVault();
    v->addFile(source)->encrypt(source);
    QCOMPARE(v->save(), 0);
    const QString folder = pc.path() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(folder));
    // The link row points here; a clean-up that followed the link would damage this file.
    const QString aside = pc.path() + QStringLiteral("/aside.txt");
    QVERIFY(TestSupport::writeFile(aside, "the user's"));
    QString path;
    if (name.startsWith(QLatin1String("folder:"))) {
        // Cuts the 7 characters of "folder:", leaving ".a.txt.tmp-0123456789ab"; the link branch
        // cuts 5 in the same way.
        path = folder + QLatin1Char('/') + name.mid(7);
        QVERIFY(QDir().mkpath(path));
    } else if (name.startsWith(QLatin1String("link:"))) {
        path = folder + QLatin1Char('/') + name.mid(5);
        QVERIFY(QFile::link(aside, path));
    } else {
        path = folder + QLatin1Char('/') + name;
        QVERIFY(TestSupport::writeFile(path, "left by a killed run"));
    }
    f.presenter()->clickButton(QStringLiteral("OK"));
    QVERIFY(w->decryptItems({v->childByName(QStringLiteral("a.txt"))}, folder));
    QCOMPARE(TestSupport::readFile(folder + QStringLiteral("/a.txt")), QByteArray("alpha"));
    // exists() follows a link and would call one with a lost target gone, so the link itself is
    // looked for as well.
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
    QCOMPARE(TestSupport::readFile(aside), QByteArray("the user's"));
    // the run's own note went at its end
    QCOMPARE(journalsIn(f.settingsPath()), QStringList());
}

int main(int argc, char **argv)
{
    // Four arguments are the program, the switch, the mode and the home folder. The branch comes
    // before the QApplication below because runChild() makes its own, and a process may have only
    // one.
    if (argc >= 4 && qstrcmp(argv[1], ChildSwitch) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestKilledExtraction test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedextraction.moc"
