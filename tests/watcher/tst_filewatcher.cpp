/*
 * Runs VYRFileWatcher on real files and a real vault: a decrypted copy is changed the way an
 * editor would change it, and the item must take the new content back. init() builds a fresh
 * vault, item and watcher for each test, openCopy() puts a decrypted copy under watch, and
 * content() decrypts the item again to show what arrived. The watcher reacts from the event loop,
 * so waits for it use the QTRY_ macros, which keep the loop turning. Take-backs are counted by a
 * log line, and failures are gathered from the watcher's signal.
 */
#include "fileutils.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrfilewatcher.h"
#include "vyrlogging.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

// Counts how often a text was logged since this object was made. The start is the log's size in
// bytes, so the cut is made on the raw bytes before they are decoded.
class LogWatch
{
public:
    LogWatch() : m_start(QFileInfo(VYRLogger::logFileName()).size()) {}
    int count(const QString &line) const
    {
        return QString::fromUtf8(readFile(VYRLogger::logFileName()).mid(int(m_start))).count(line);
    }

private:
    qint64 m_start;
};

// Remembers every failure the watcher reports.
class FailureCatcher : public QObject
{
public:
    explicit FailureCatcher(VYRFileWatcher *watcher)
    {
        // With this as context the connection ends with the catcher, so a watcher that outlives it
        // does not call into a dead object.
        connect(watcher, &VYRFileWatcher::takeBackFailed, this, [this](const QString &text) { seen.append(text); });
    }
    QStringList seen;
};

// Truncating and writing keeps the inode, so a watch on the file survives. The file is closed when
// f goes out of scope, before the caller carries on.
bool writeInPlace(const QString &path, const QByteArray &content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(content) == content.size();
}

// What an editor does that writes a new file and renames it over the old.
bool writeAndRename(const QString &path, const QByteArray &content)
{
    // The new file lies beside the copy, so the rename stays within one file system. std::rename
    // replaces an existing target, which QFile::rename refuses to do.
    const QString tmp = path + QStringLiteral(".new~");
    return writeFile(tmp, content) && std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) == 0;
}

// Another program saving the copy in place, as vim with backupcopy=yes or
// featherpad do: truncates it, waits, then writes the new content (in two
// halves when midPauseMs is not negative), on a thread of its own.
class InPlaceSaver
{
public:
    InPlaceSaver(const QString &path, const QByteArray &content, int pauseMs, int midPauseMs, bool reopen)
        : m_thread([=] { save(QFile::encodeName(path), content, pauseMs, midPauseMs, reopen); })
    {
    }
    // Joining here means the path and content are no longer in use once the saver is gone, even
    // when a check fails early and leaves the scope.
    ~InPlaceSaver() { m_thread.join(); }
    // Ask this before isOk(): the thread stores m_ok first and m_done last, so the result is final
    // once this is true.
    bool isDone() const { return m_done; }
    bool isOk() const { return m_ok; }

private:
    void save(const QByteArray &path, const QByteArray &content, int pauseMs, int midPauseMs, bool reopen)
    {
        // Without O_CREAT the copy must exist already; a missing one makes the save fail instead
        // of creating a new file.
        int fd = ::open(path.constData(), O_WRONLY | O_TRUNC);
        bool ok = fd >= 0;
        if (ok && reopen) {
            // Truncated by a call of its own, then opened again for the write.
            ::close(fd);
            fd = -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        if (ok && reopen)
            ok = (fd = ::open(path.constData(), O_WRONLY)) >= 0;
        // A negative pause writes everything in one go. Otherwise 21000 bytes go out as 10500, a
        // pause with the file still open, and the other 10500.
        const int half = midPauseMs < 0 ? content.size() : content.size() / 2;
        ok = ok && ::write(fd, content.constData(), size_t(half)) == half;
        if (midPauseMs >= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(midPauseMs));
            const int rest = content.size() - half;
            ok = ok && ::write(fd, content.constData() + half, size_t(rest)) == rest;
        }
        // The descriptor is closed even after a failed write, and a failing close also makes the
        // save count as failed.
        if (fd >= 0)
            ok = ::close(fd) == 0 && ok;
        m_ok = ok;
        m_done = true;
    }

    std::atomic<bool> m_done{false};
    std::atomic<bool> m_ok{false};
    // Declared last because members are initialised in this order: the thread starts in the
    // constructor and sets the two flags above, which must exist by then.
    std::thread m_thread;
};

// Returns 0 when the file cannot be read by stat, so a vanished copy compares unequal to its
// former inode.
ino_t inodeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class TestFileWatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedCopyTakenBack_data();
    void savedCopyTakenBack();
    void unchangedNotificationDoesNothing();
    void secondSaveWithinTheSameSecond();
    void renamedOverWithTheSameTime();
    void inPlaceSaveTakenOnceSettled_data();
    void inPlaceSaveTakenOnceSettled();
    void takeBackSettledBeforeTheWipe_data();
    void takeBackSettledBeforeTheWipe();
    void addTwiceKeepsFirst();
    void removeFileKeepsCopy();
    void removeAllWipesCopiesAndEmptyFolders();
    void copyOutsideTheRootRefused();
    void itemReloadedOrDeleted();
    void replacedItemFollowedAfterReload();
    void failureShownAndWatchKept();

private:
    // Decrypts the item to a copy below the temporary root as the main
    // window does, and hands it to the watcher.
    QString openCopy(VYRFile *file, QString folder = QString());
    QByteArray content(VYRFile *file);

    // Lives as long as the test object, unlike m_tmp, since the log set up in initTestCase() is
    // written throughout the run.
    QTemporaryDir m_logDir;
    std::unique_ptr<TempFolder> m_tmp;
    std::unique_ptr<VYRFileSystem> m_root;
    std::unique_ptr<VYRFileWatcher> m_watcher;
    // Plain pointers into the tree under m_root. m_file goes stale as soon as the vault is
    // unloaded, so tests that reload look the item up again.
    VYRVault *m_vault = nullptr;
    VYRFile *m_file = nullptr;
    QString m_tempRoot;
    int m_outputs = 0;
};

void TestFileWatcher::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    // Several tests count lines in this log, so it is a file of the run's own and logging is
    // turned up to Debug.
    VYRLogger::setLogFileName(m_logDir.filePath(QStringLiteral("test.log")));
    VYRLogger::setLogLevel(VYRLogger::Debug);
    VYRLogger::enableFileLogging();
}

void TestFileWatcher::init()
{
    m_tmp.reset(new TempFolder);
    m_tempRoot = m_tmp->filePath(QStringLiteral("tmp/VYR Quillbox lite"));
    // Has to come before openCopy() asks for a new folder below this root, and the watcher is
    // given the same root further down, since it refuses copies from elsewhere.
    QVERIFY(FileUtils::setTempPath(m_tempRoot));
    m_root.reset(new VYRFileSystem);
    m_vault = VaultFixture::createVault(m_root.get(), m_tmp->filePath(QStringLiteral("vault")),
                                        QStringLiteral("v"), VaultFixture::testKey());
    QVERIFY(m_vault);
    const QString source = m_tmp->filePath(QStringLiteral("pc/Notes.txt"));
    QVERIFY(m_tmp->writeFile(QStringLiteral("pc/Notes.txt"), "the original text\n"));
    // An item last changed long ago, as most are.
    QCOMPARE(FileUtils::setModificationTime(source, QDateTime(QDate(2021, 3, 4), QTime(10, 0))), 0);
    m_file = m_vault->addFolder(QStringLiteral("docs"))->addFile(source);
    m_file->encrypt(source);
    // Saved here so that the vault starts out unmodified; a later isModified() then speaks for the
    // watcher's own work.
    QCOMPARE(m_vault->save(), 0);
    m_watcher.reset(new VYRFileWatcher);
    m_watcher->setTempPath(m_tempRoot);
}

void TestFileWatcher::cleanup()
{
    // The watcher goes first because it follows items of the tree, then the tree, and last the
    // folder that holds the files of both.
    m_watcher.reset();
    m_root.reset();
    m_tmp.reset();
}

// Returns the path of the new copy. Without a folder each copy gets a temporary folder of its own,
// so the same item can be open more than once.
QString TestFileWatcher::openCopy(VYRFile *file, QString folder)
{
    if (folder.isEmpty())
        folder = FileUtils::newTempFolder();
    const QString copy = folder + QLatin1Char('/') + file->getName();
    file->decrypt(copy);
    // Set before the watch begins, so that the copy carries the item's time and a notification
    // without a real change can be told from a save.
    FileUtils::setModificationTime(copy, file->getDateModified());
    m_watcher->addFile(copy, file);
    return copy;
}

QByteArray TestFileWatcher::content(VYRFile *file)
{
    // A new number for each call keeps repeated polls by QTRY_COMPARE from reading an earlier
    // result. The folder lies outside the temporary root, away from the watched copies.
    const QString out = m_tmp->filePath(QStringLiteral("out/%1").arg(++m_outputs));
    QDir().mkpath(FileUtils::getDirPath(out));
    file->decrypt(out);
    return readFile(out);
}

void TestFileWatcher::savedCopyTakenBack_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("written in place") << 0;
    QTest::newRow("new file renamed over the copy") << 1;
    QTest::newRow("deleted, re-created later") << 2;
}

void TestFileWatcher::savedCopyTakenBack()
{
    QFETCH(int, style);
    const QString copy = openCopy(m_file);
    QVERIFY(m_watcher->contains(copy));
    const QByteArray edited = TestSupport::pseudoRandomBytes(70000, 3);
    switch (style) {
    case 0:
        QVERIFY(writeInPlace(copy, edited));
        break;
    case 1:
        QVERIFY(writeAndRename(copy, edited));
        break;
    case 2:
        QVERIFY(QFile::remove(copy));
        // Fires while QTRY_COMPARE below runs the event loop, so for about 350 ms the watched path
        // does not exist. The lambda holds its own copies of path and content.
        QTimer::singleShot(350, this, [copy, edited]() { writeFile(copy, edited); });
        break;
    }
    QTRY_COMPARE(content(m_file), edited);
    QTRY_VERIFY(!m_vault->isModified()); // saved at once
    // Compared in whole seconds, so the check does not depend on how finely the item keeps its
    // time.
    QCOMPARE(m_file->getDateModified().toSecsSinceEpoch(), QFileInfo(copy).lastModified().toSecsSinceEpoch());
    QCOMPARE(m_file->getSize(), qint64(edited.size()));

    // The path is still followed, whatever the first save did to it.
    QVERIFY(m_watcher->contains(copy));
    const QByteArray again = "and once more, in place\n";
    QVERIFY(writeInPlace(copy, again));
    QTRY_COMPARE(content(m_file), again);
    const QByteArray renamed = "and by rename\n";
    QVERIFY(writeAndRename(copy, renamed));
    QTRY_COMPARE(content(m_file), renamed);

    // The vault index on disk knows the new size.
    VYRFileSystem other;
    int loaded = -1;
    // A second tree reads the index from disk, so a size that was updated just in memory would not
    // pass.
    VYRVault *reread = VaultFixture::openVault(&other, m_vault->getPhysicalPath(), VaultFixture::testKey(), &loaded);
    QCOMPARE(loaded, 0);
    VYRItem *item = reread->findItem(QStringLiteral("/docs/Notes.txt"));
    QVERIFY(item);
    QCOMPARE(item->getSize_imp(), qint64(renamed.size()));
}

void TestFileWatcher::unchangedNotificationDoesNothing()
{
    const QString copy = openCopy(m_file);
    const QString data = m_file->getFullPhysicalFileName();
    const QByteArray before = readFile(data);
    const LogWatch log;
    // Called directly, as a notification for a file nobody changed. The data file must stay the
    // same byte for byte, since encrypting again would be wasted work.
    m_watcher->on_fileChanged(copy);
    QCOMPARE(log.count(QStringLiteral("setting mod time")), 0);
    QCOMPARE(readFile(data), before);

    QVERIFY(writeInPlace(copy, "changed\n"));
    QTRY_COMPARE(content(m_file), QByteArray("changed\n"));
    QCOMPARE(log.count(QStringLiteral("setting mod time")), 1);
    const QByteArray after = readFile(data);
    // The same after a real save: the first take-back must have left copy and item in agreement,
    // or this call would take the content in again.
    m_watcher->on_fileChanged(copy);
    QCOMPARE(log.count(QStringLiteral("setting mod time")), 1);
    QCOMPARE(readFile(data), after);
}

void TestFileWatcher::secondSaveWithinTheSameSecond()
{
    const QString copy = openCopy(m_file);
    QVERIFY(writeInPlace(copy, "first save\n"));
    QTRY_COMPARE(content(m_file), QByteArray("first save\n"));
    // Same size, and a time within the same whole second as the item's.
    const QDateTime itemTime = m_file->getDateModified();
    const QDateTime second = QDateTime::fromSecsSinceEpoch(itemTime.toSecsSinceEpoch());
    // For an item time of 12.345 s the second is 12.000 and the copy gets 12.999; if the item is
    // at 12.999 already, it gets 12.998. The times differ, yet agree in whole seconds, and both
    // texts are 11 bytes long.
    const QDateTime sameSecond = second.addMSecs(itemTime == second.addMSecs(999) ? 998 : 999);
    QVERIFY(writeInPlace(copy, "other save\n"));
    QFile f(copy);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(sameSecond, QFileDevice::FileModificationTime));
    f.close();
    QTRY_COMPARE(content(m_file), QByteArray("other save\n"));
}

void TestFileWatcher::renamedOverWithTheSameTime()
{
    // An editor that keeps the time and the size: only the lost watch tells.
    const QString copy = openCopy(m_file);
    const QDateTime time = QFileInfo(copy).lastModified();
    const QString tmp = copy + QStringLiteral(".new~");
    // 18 bytes like the original text, so neither size nor time gives the change away.
    QVERIFY(writeFile(tmp, "THE ORIGINAL TEXT\n"));
    QFile f(tmp);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
    f.close();
    QCOMPARE(std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(copy).constData()), 0);
    QTRY_COMPARE(content(m_file), QByteArray("THE ORIGINAL TEXT\n"));
    QVERIFY(writeInPlace(copy, "still followed\n"));
    QTRY_COMPARE(content(m_file), QByteArray("still followed\n"));
}

void TestFileWatcher::inPlaceSaveTakenOnceSettled_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("pauseMs");    // between the truncation and the write
    QTest::addColumn<int>("midPauseMs"); // between the write's two halves; -1 none
    QTest::addColumn<bool>("reopen");    // the truncation closes the copy first
    QTest::newRow("truncated and written at once") << "writer" << 0 << -1 << false;
    QTest::newRow("5 ms between truncation and write") << "writer" << 5 << -1 << false;
    QTest::newRow("20 ms between truncation and write") << "writer" << 20 << -1 << false;
    QTest::newRow("truncated, closed, written 20 ms later") << "writer" << 20 << -1 << true;
    // Half the content lies on disk for twice the quiet time while the file is still open, so
    // waiting for silence alone would take back a half-written copy.
    QTest::newRow("open for writing longer than the quiet time") << "writer" << 10 << 2 * VYRFileWatcher::QuietMs
                                                                 << false;
    QTest::newRow("vim -es in place") << "vim" << 0 << -1 << false;
}

// Each save is taken back once, with what was saved: never the truncated
// copy, nor half of a write, and every later save again.
void TestFileWatcher::inPlaceSaveTakenOnceSettled()
{
    QFETCH(QString, editor);
    QFETCH(int, pauseMs);
    QFETCH(int, midPauseMs);
    QFETCH(bool, reopen);
    const QString vim = QStandardPaths::findExecutable(QStringLiteral("vim"));
    if (editor == QLatin1String("vim") && vim.isEmpty())
        QSKIP("vim is not installed here");
    const QString copy = openCopy(m_file);
    // Kept to prove that the saves really were made in place; a rename would bring a new inode and
    // test a different path.
    const ino_t inode = inodeOf(copy);
    const LogWatch log;
    for (int save = 1; save <= 3; ++save) {
        QByteArray saved;
        if (editor == QLatin1String("vim")) {
            const QString line = QStringLiteral("save %1 by vim").arg(save);
            saved = line.toUtf8() + '\n';
            QProcess p;
            // Vim runs without a vimrc, viminfo or swap file, so settings on the machine do not
            // matter. It deletes all lines, sets the first one and writes, which adds the newline
            // expected in saved.
            p.start(vim, {QStringLiteral("-es"), QStringLiteral("-N"), QStringLiteral("-u"), QStringLiteral("NONE"),
                          QStringLiteral("-i"), QStringLiteral("NONE"), QStringLiteral("-n"), QStringLiteral("-c"),
                          QStringLiteral("set backupcopy=yes"), QStringLiteral("-c"), QStringLiteral("%d"),
                          QStringLiteral("-c"), QStringLiteral("call setline(1, '%1')").arg(line),
                          QStringLiteral("-c"), QStringLiteral("wq"), copy});
            // Polling instead of blocking in waitForFinished() keeps the event loop running, so
            // the watcher gets its notifications while vim is in the middle of the save.
            QTRY_COMPARE_WITH_TIMEOUT(p.state(), QProcess::NotRunning, 20000);
            QCOMPARE(p.exitCode(), 0);
        } else {
            // The three saves are 21000, 22000 and 23000 bytes with different seeds, so an item
            // left at an earlier save cannot match.
            saved = TestSupport::pseudoRandomBytes(20000 + save * 1000, quint32(save));
            InPlaceSaver saver(copy, saved, pauseMs, midPauseMs, reopen);
            QTRY_VERIFY_WITH_TIMEOUT(saver.isDone(), 10000);
            QVERIFY(saver.isOk());
        }
        QCOMPARE(readFile(copy), saved);
        QCOMPARE(inodeOf(copy), inode); // saved in place, not by a rename
        // The count must reach the number of the current save exactly. Two take-backs for one
        // save, such as one of the truncated copy, would carry it past that.
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("setting mod time")), save, 5000);
        QCOMPARE(content(m_file), saved);
        QCOMPARE(m_file->getSize(), qint64(saved.size()));
    }
    // Nothing taken back later either.
    QTest::qWait(VYRFileWatcher::QuietMs + 200);
    QCOMPARE(log.count(QStringLiteral("setting mod time")), 3);
    QVERIFY(m_watcher->contains(copy));
}

void TestFileWatcher::takeBackSettledBeforeTheWipe_data()
{
    QTest::addColumn<int>("quietMs"); // since the copy was saved; -1 still open
    QTest::addColumn<bool>("taken");
    QTest::newRow("settled, not yet taken back") << VYRFileWatcher::QuietMs + 50 << true;
    QTest::newRow("saved just before") << 0 << true;
    QTest::newRow("still open for writing") << -1 << false;
}

// What the lock does before it wipes the copies: a saved copy is taken back
// at once, without the event loop; one still being written is not read.
void TestFileWatcher::takeBackSettledBeforeTheWipe()
{
    // Also selects how the save ends: -1 leaves the descriptor open across the wipe, 0 closes it
    // right before, and a positive value closes it and then lets that many milliseconds pass.
    QFETCH(int, quietMs);
    QFETCH(bool, taken);
    const QString copy = openCopy(m_file);
    const QByteArray saved = "saved before the lock\n";
    const QByteArray native = QFile::encodeName(copy);
    const int fd = ::open(native.constData(), O_WRONLY | O_TRUNC);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, saved.constData(), size_t(saved.size())), ssize_t(saved.size()));
    if (quietMs >= 0)
        QCOMPARE(::close(fd), 0);
    if (quietMs > 0)
        QThread::msleep(ulong(quietMs)); // no event loop: nothing noticed yet
    // The order matters: removeAll() wipes the copy, so an edit not taken back by then is lost.
    m_watcher->takeBackSettled();
    m_watcher->removeAll();
    // The descriptor of the unfinished save is still ours, and is closed once the wipe has been
    // seen to work with a writer present.
    if (quietMs < 0)
        ::close(fd);
    QVERIFY(!QFileInfo::exists(copy));
    // For the copy still open the item keeps its original text, although the complete new content
    // was already on disk.
    QCOMPARE(content(m_file), taken ? saved : QByteArray("the original text\n"));
    QCOMPARE(m_vault->isModified(), false);
}

void TestFileWatcher::addTwiceKeepsFirst()
{
    // A second item made from the same source, so just the later edit can tell which of the two
    // the copy belongs to.
    VYRFile *other = m_vault->addFile(m_tmp->filePath(QStringLiteral("pc/Notes.txt")));
    other->encrypt(m_tmp->filePath(QStringLiteral("pc/Notes.txt")));
    const QString copy = openCopy(m_file);
    const LogWatch log;
    m_watcher->addFile(copy, other);
    QCOMPARE(log.count(QStringLiteral("file already monitored")), 1);
    QVERIFY(writeInPlace(copy, "for the first item\n"));
    QTRY_COMPARE(content(m_file), QByteArray("for the first item\n"));
    QCOMPARE(content(other), QByteArray("the original text\n"));
}

void TestFileWatcher::removeFileKeepsCopy()
{
    const QString copy = openCopy(m_file);
    m_watcher->removeFile(copy);
    QVERIFY(!m_watcher->contains(copy));
    QVERIFY(QFileInfo::exists(copy));
    QVERIFY(writeInPlace(copy, "not watched\n"));
    // Even a notification handed in by hand is ignored once the path has left the list, so the
    // edit does not reach the item.
    m_watcher->on_fileChanged(copy);
    QCOMPARE(content(m_file), QByteArray("the original text\n"));
    const LogWatch log;
    // Removing a path twice does no harm beyond a line in the log.
    m_watcher->removeFile(copy);
    QCOMPARE(log.count(QStringLiteral("file not found in watchlist")), 1);
    // Opened again: watched again.
    m_watcher->addFile(copy, m_file);
    QVERIFY(m_watcher->contains(copy));
}

void TestFileWatcher::removeAllWipesCopiesAndEmptyFolders()
{
    const QString a = openCopy(m_file);
    // A copy two levels below the root, so the wipe has to clear the emptied parent folder as
    // well.
    const QString nested = FileUtils::newTempFolder() + QStringLiteral("/deeper");
    QVERIFY(QDir().mkpath(nested));
    const QString b = openCopy(m_file, nested);
    // An editor's hidden leftover beside a copy goes with the folder.
    QVERIFY(writeFile(FileUtils::getDirPath(a) + QStringLiteral("/.~lock.Notes.txt#"), "lock"));
    // A second name for a copy's bytes shows whether they were overwritten.
    const QString link = m_tmp->filePath(QStringLiteral("link"));
    // A hard link keeps the inode alive after the copy is deleted, which leaves its last bytes
    // readable here.
    QCOMPARE(::link(QFile::encodeName(b).constData(), QFile::encodeName(link).constData()), 0);
    QCOMPARE(readFile(link), QByteArray("the original text\n"));

    m_watcher->removeAll();
    QVERIFY(!QFileInfo::exists(a));
    QVERIFY(!QFileInfo::exists(b));
    QVERIFY(!m_watcher->contains(a));
    QVERIFY(!m_watcher->contains(b));
    // Still 18 bytes but with other content: the bytes were overwritten in place before the
    // deletion, not just cut off.
    QCOMPARE(readFile(link).size(), 18);
    QVERIFY(readFile(link) != QByteArray("the original text\n"));
    // The emptied root goes too, but its parent "tmp" stays, so the clearing stops at the root.
    QVERIFY(!QFileInfo::exists(m_tempRoot));
    QVERIFY(QFileInfo::exists(m_tmp->filePath(QStringLiteral("tmp"))));

    // A folder that holds something else survives, and so does the root.
    QVERIFY(FileUtils::setTempPath(m_tempRoot));
    const QString c = openCopy(m_file);
    const QString keep = FileUtils::getDirPath(c) + QStringLiteral("/other.txt");
    QVERIFY(writeFile(keep, "not ours"));
    m_watcher->removeAll();
    QVERIFY(!QFileInfo::exists(c));
    QVERIFY(QFileInfo::exists(keep));
    QVERIFY(QFileInfo::exists(m_tempRoot));
}

void TestFileWatcher::copyOutsideTheRootRefused()
{
    const QString mine = m_tmp->filePath(QStringLiteral("pc/Notes.txt"));
    m_watcher->addFile(mine, m_file);
    QVERIFY(!m_watcher->contains(mine));
    // This starts with the root's path but resolves to tmp/x.txt beside it, so the path has to be
    // resolved before it is compared.
    m_watcher->addFile(m_tempRoot + QStringLiteral("/../x.txt"), m_file);
    QVERIFY(!m_watcher->contains(m_tmp->filePath(QStringLiteral("tmp/x.txt"))));
    // A refused file must not be wiped either; this one stands for a document of the user's own.
    m_watcher->removeAll();
    QCOMPARE(readFile(mine), QByteArray("the original text\n"));
}

void TestFileWatcher::itemReloadedOrDeleted()
{
    const QString copy = openCopy(m_file);
    // Reloaded from its index: the item is a new object now.
    m_vault->unload();
    QCOMPARE(m_vault->load(), 0);
    VYRItem *item = m_vault->findItem(QStringLiteral("/docs/Notes.txt"));
    QVERIFY(item);
    auto *reloaded = qobject_cast<VYRFile *>(item);
    QVERIFY(reloaded);
    QVERIFY(writeInPlace(copy, "after the reload\n"));
    QTRY_COMPARE(content(reloaded), QByteArray("after the reload\n"));

    // Deleted: reported, nothing written, the copy still watched.
    FailureCatcher failures(m_watcher.get());
    // The watch outlives the item: the next save has nowhere to go and must be reported once, not
    // dropped silently.
    qobject_cast<VYRItemContainer *>(m_vault->findItem(QStringLiteral("/docs")))->deleteChild(QStringLiteral("Notes.txt"));
    QVERIFY(writeInPlace(copy, "after the deletion\n"));
    QTRY_COMPARE(failures.seen.size(), 1);
    QVERIFY(failures.seen.first().contains(QStringLiteral("no longer exists")));
    QVERIFY(m_watcher->contains(copy));
}

// Replaced contents take a new data file and id; a copy opened before
// still belongs to the item once it is reloaded.
void TestFileWatcher::replacedItemFollowedAfterReload()
{
    const QString copy = openCopy(m_file);
    QVERIFY(m_tmp->writeFile(QStringLiteral("pc2/Notes.txt"), "added over it\n"));
    {
        // Held just around the change and released at the end of the block, before the vault is
        // saved and unloaded.
        VYRItemTryLocker lock(m_file, true, 20000);
        m_file->encrypt(m_tmp->filePath(QStringLiteral("pc2/Notes.txt")));
    }
    QCOMPARE(m_vault->save(), 0);
    m_vault->unload();
    QCOMPARE(m_vault->load(), 0);
    auto *reloaded = qobject_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/docs/Notes.txt")));
    QVERIFY(reloaded);
    QCOMPARE(content(reloaded), QByteArray("added over it\n"));
    FailureCatcher failures(m_watcher.get());
    QVERIFY(writeInPlace(copy, "edited after the reload\n"));
    QTRY_COMPARE(content(reloaded), QByteArray("edited after the reload\n"));
    // and again, through the id that taking it back gave it
    m_vault->unload();
    QCOMPARE(m_vault->load(), 0);
    reloaded = qobject_cast<VYRFile *>(m_vault->findItem(QStringLiteral("/docs/Notes.txt")));
    QVERIFY(reloaded);
    QVERIFY(writeAndRename(copy, "and edited once more\n"));
    QTRY_COMPARE(content(reloaded), QByteArray("and edited once more\n"));
    QCOMPARE(failures.seen, QStringList());
}

void TestFileWatcher::failureShownAndWatchKept()
{
    const QString copy = openCopy(m_file);
    // The data file's folder cannot be made: the vault folder is a file.
    const QString folder = m_vault->getPhysicalPath();
    const QString aside = folder + QStringLiteral(".aside");
    // Moves the whole vault away and puts a plain file in its place, so that writing the data file
    // fails without relying on permissions, which root would bypass.
    QVERIFY(QDir().rename(folder, aside));
    QVERIFY(writeFile(folder, "in the way"));
    FailureCatcher failures(m_watcher.get());
    QVERIFY(writeInPlace(copy, "while the vault is away\n"));
    QTRY_COMPARE(failures.seen.size(), 1);
    QVERIFY(!failures.seen.first().isEmpty());
    QVERIFY(m_watcher->contains(copy));
    // Not dated as if the new content were in.
    QCOMPARE(m_file->getDateModified().date(), QDate(2021, 3, 4));

    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(aside, folder));
    // No new addFile() is needed: the next save goes through on the watch that was kept, and the
    // number of failures stays at one.
    QVERIFY(writeInPlace(copy, "the vault is back\n"));
    QTRY_COMPARE(content(m_file), QByteArray("the vault is back\n"));
    QCOMPARE(failures.seen.size(), 1);
}

QTEST_MAIN(TestFileWatcher)
#include "tst_filewatcher.moc"
