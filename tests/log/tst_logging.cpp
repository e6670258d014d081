/*
 * Writes log lines through the logger and reads them back from captured standard output or from a
 * log file. A line is complete once the statement's stream object is gone, so a capture starts
 * before the statement and finishes after it. Level, file name and file logging are static state
 * that outlives a test. Qt Test runs the slots in the order of declaration, and the first file
 * test relies on no earlier one having switched file logging on.
 */
#include "vyrlogging.h"
#include "streamcapture.h"
#include "testsupport.h"

#include <QtTest>
#include <QTemporaryDir>

#include <cstdio>

class TestLogging : public QObject
{
    Q_OBJECT
private slots:
    void lineFormat();
    void emptyStatementWritesNothing();
    void levelFilter();
    void sourceFileName_data();
    void sourceFileName();
    void levelLetters();
    void fileLoggingAppendsUtf8Lf();
    void longMessageBecomesSeveralLines();
    void concurrentLinesDoNotInterleave();
    void logFileIsTheOwnersAlone_data();
    void logFileIsTheOwnersAlone();
};

void TestLogging::lineFormat()
{
    VYRLogger::setLogLevel(VYRLogger::Info);
    TestSupport::StreamCapture cap(stdout);
    const QTime before = QTime::currentTime();
    VYRLogger::log(VYRLogger::Error, "dir\\sub\\vyrvault.cpp", 42, "f") << "value" << QStringLiteral("a\"b") << 7 << true;
    const QTime after = QTime::currentTime();
    // The time takes 12 characters, as in "hh:mm:ss.zzz", so left(12) is the time and mid(12)
    // starts at the blank before the level letter.
    const QByteArray out = cap.finish();
    // the local time of the line to the millisecond, then the rest exactly
    const QTime at = QTime::fromString(QString::fromLatin1(out.left(12)), QStringLiteral("hh:mm:ss.zzz"));
    QVERIFY2(at.isValid(), out.constData());
    if (before <= after) // not across midnight
        QVERIFY2(before <= at && at <= after, out.constData());
    // A C string is written bare, while a QString gets quotes and its inner quote a backslash. A
    // blank follows each value, the last one too.
    QCOMPARE(out.mid(12), QByteArray(" E vyrvault.cpp 42 value \"a\\\"b\" 7 true \n"));
}

void TestLogging::emptyStatementWritesNothing()
{
    // The level would let an error through, so it is the lack of a value that keeps the line away.
    TestSupport::StreamCapture cap(stdout);
    { VYR_ERROR; }
    QCOMPARE(cap.finish(), QByteArray());
}

void TestLogging::levelFilter()
{
    VYRLogger::setLogLevel(VYRLogger::Info);
    TestSupport::StreamCapture cap(stdout);
    VYR_DEBUG << "hidden";
    VYRLogger::setLogLevel(VYRLogger::Debug);
    VYR_DEBUG << "shown";
    // Put back before the checks, because a failed check leaves the function at once and later
    // tests would run at Debug.
    VYRLogger::setLogLevel(VYRLogger::Info);
    const QByteArray out = cap.finish();
    QVERIFY(!out.contains("hidden"));
    QVERIFY(out.contains(" D tst_logging.cpp "));
    QVERIFY(out.contains("shown"));
}

void TestLogging::sourceFileName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "main.cpp" << "main.cpp";
    QTest::newRow("backslashes") << "..\\shared\\vyritem.cpp" << "vyritem.cpp";
    QTest::newRow("slashes") << "/build/src/vault/vyritem.cpp" << "vyritem.cpp";
    QTest::newRow("empty") << "" << "";
}

void TestLogging::sourceFileName()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QCOMPARE(VYRLogger::sourceFileName(file.toUtf8().constData()), name);
}

void TestLogging::levelLetters()
{
    QCOMPARE(QString(VYRLogger::levelLetter(0)) + VYRLogger::levelLetter(1) + VYRLogger::levelLetter(2)
                 + VYRLogger::levelLetter(3) + VYRLogger::levelLetter(4) + VYRLogger::levelLetter(5),
             QStringLiteral("TDIWEF"));
    // Numbers just outside 0 to 5 give the null character on both sides.
    QCOMPARE(VYRLogger::levelLetter(6), QChar(0));
    QCOMPARE(VYRLogger::levelLetter(-1), QChar(0));
}

void TestLogging::fileLoggingAppendsUtf8Lf()
{
    QVERIFY(!VYRLogger::isFileLogging());
    VYRLogger::enableFileLogging(); // no name yet: nothing happens
    QVERIFY(!VYRLogger::isFileLogging());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VYRQuillbox lite.log"));
    QFile pre(path);
    QVERIFY(pre.open(QIODevice::WriteOnly));
    // This content must survive: the logger has to append and not truncate.
    pre.write("earlier line\n");
    pre.close();

    VYRLogger::setLogFileName(path);
    VYRLogger::enableFileLogging();
    QVERIFY(VYRLogger::isFileLogging());
    TestSupport::StreamCapture cap(stdout);
    VYR_INFO << QStringLiteral("Gr\u00fc\u00dfe\nzwei Zeilen");
    cap.finish();

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    QVERIFY(content.startsWith("earlier line\n"));
    // In UTF-8 the two German letters take two bytes each, so a log written as Latin-1 would not
    // contain this word.
    QVERIFY(content.contains(QStringLiteral("Gr\u00fc\u00dfe\\nzwei Zeilen").toUtf8())
            || content.contains(QStringLiteral("Gr\u00fc\u00dfe").toUtf8()));
    QVERIFY(!content.contains('\r'));
    QVERIFY(content.endsWith("\n"));
}

void TestLogging::longMessageBecomesSeveralLines()
{
    VYRLogger::setLogLevel(VYRLogger::Info);
    TestSupport::StreamCapture cap(stdout);
    {
        // The named stream keeps one statement open over 40 chunks; the closing brace ends it
        // before the capture is finished.
        VYRLogStream s = VYR_LOG(VYRLogger::Info);
        const QByteArray chunk(1000, 'x');
        for (int i = 0; i < 40; ++i)
            s << chunk.constData();
    }
    const QByteArray out = cap.finish();
    const QList<QByteArray> lines = out.split('\n');
    int logLines = 0;
    for (const QByteArray &l : lines)
        if (l.contains(" I tst_logging.cpp "))
            ++logLines;
    QVERIFY(logLines >= 2);
    // 40 chunks of 1000 make 40000. Neither the time, the level letter nor the source name has an
    // x, so the count shows that splitting loses and repeats nothing.
    QCOMPARE(out.count('x'), 40000);
}

void TestLogging::concurrentLinesDoNotInterleave()
{
    TestSupport::StreamCapture cap(stdout);
    QList<QThread *> threads;
    for (int t = 0; t < 4; ++t) {
        // The number is captured by value, as the loop variable is gone while the threads run. The
        // QByteArray temporary lives to the end of its statement, so its pointer stays valid.
        threads << QThread::create([t] {
            for (int i = 0; i < 200; ++i)
                VYR_INFO << "thread" << t << "line" << i << QByteArray(100, char('a' + t)).constData();
        });
        threads.last()->start();
    }
    for (QThread *t : threads) {
        // Waiting for the threads before the capture finishes makes sure that their last lines are
        // in it.
        t->wait();
        delete t;
    }
    const QByteArray out = cap.finish();
    int n = 0;
    // One letter and 99 repeats of it: a piece of another thread's line inside would break the
    // run. Thread 2 writes c, since 'a' + 2 is 'c', which ties the letter to the number.
    const QRegularExpression re(QStringLiteral("^\\S+ I tst_logging.cpp \\d+ thread (\\d) line \\d+ ([a-d])\\2{99} $"));
    for (const QByteArray &l : out.split('\n')) {
        if (l.isEmpty())
            continue;
        const auto m = re.match(QString::fromUtf8(l));
        QVERIFY2(m.hasMatch(), l.constData());
        QCOMPARE(m.captured(2).at(0).unicode() - 'a', m.captured(1).toInt());
        ++n;
    }
    // 4 threads with 200 lines each.
    QCOMPARE(n, 800);
}

// It names every item and its data file: the owner's alone, whether it is
// new or was left readable by an earlier version.
void TestLogging::logFileIsTheOwnersAlone_data()
{
    QTest::addColumn<bool>("existed");
    QTest::newRow("new log") << false;
    QTest::newRow("earlier readable log") << true;
}

void TestLogging::logFileIsTheOwnersAlone()
{
    QFETCH(bool, existed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VYRQuillbox lite.log"));
    if (existed) {
        QFile pre(path);
        QVERIFY(pre.open(QIODevice::WriteOnly));
        pre.write("earlier line\n");
        pre.close();
        // Set by hand to 0644, so the starting mode does not depend on the umask of the process.
        QVERIFY(pre.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                   | QFileDevice::ReadOther));
    }
    VYRLogger::setLogFileName(path);
    VYRLogger::enableFileLogging();
    {
        TestSupport::StreamCapture cap(stdout);
        VYR_INFO << "a line naming /Vault/secret.txt";
        cap.finish();
    }
    // Read and write for the owner and nothing else: a new file must be created that way and the
    // readable one tightened.
    QCOMPARE(TestSupport::modeOf(path), 0600);
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
