#include "filework.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "scriptedpresenter.h"
#include "vaulttasks.h"
#include "vyrciphers.h"
#include "vyrexportdata.h"
#include "vyrfilesystem.h"
#include "vyrfilewatcher.h"
#include "vyrkeychain.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

// What a lock leaves in the process: a child runs the program's login and
// lock, the test reads the child's memory through /proc.

namespace {

const char *const ChildSwitch = "--lock-child";
// How long the locked child's event loop runs before the second scan: past
// every delay of the work a lock leaves (the plain copies' quiet wait the
// longest, 2 s).
const int laterMs = 3000;
// Ten runs show a leak that one run in two shows. The sanitizer build, there
// for memory faults, scans a child many times its size in a run: one.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VYR_SCAN_UNDER_ASAN
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VYR_SCAN_UNDER_ASAN)
const int repeatedRuns = 1;
#else
const int repeatedRuns = 10;
#endif
// Made at run time and handed over on standard input: the child is this
// same program, so a password written here would be found in its image.
QString makePassword()
{
    return QStringLiteral("Wisp#Lantern-%1-Qu").arg(QRandomGenerator::global()->bounded(100000000, 999999999));
}

QString childDrive(const QString &home)
{
    return home + QStringLiteral("/data/Orvelle/VYRQuillbox lite");
}

void prepareChildProcess(const QString &home)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("VYRQuillbox lite"));
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    MainWindow::tempFolderRoot = home + QStringLiteral("/copies");
}

// One line of standard input, read without a stream buffer that would keep
// it: the password comes this way and must not stay in the test's own memory.
std::string waitForLine()
{
    std::string line;
    line.reserve(128); // one buffer, never moved while the line grows
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n')
        line += c;
    c = 0;
    return line;
}

// The password from standard input; the line's own buffer is wiped.
QString readPassword()
{
    std::string line = waitForLine();
    const QString password = QString::fromLatin1(line.data(), int(line.size()));
    std::fill(line.begin(), line.end(), '\0');
    return password;
}

void settle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(10);
    }
}

// The row of a name in the view's model, below parent.
QModelIndex rowOf(QAbstractItemView *view, const QString &name, const QModelIndex &parent = QModelIndex())
{
    QAbstractItemModel *m = view->model();
    for (int r = 0; r < m->rowCount(parent); ++r)
        if (m->index(r, 0, parent).data().toString() == name)
            return m->index(r, 0, parent);
    return QModelIndex();
}

// What a user does with a file while logged in: the vault entered, the
// file added from the PC and extracted to it again, copied to the clipboard
// (the plain copy made for a file manager), another selection (the paste
// rule looks at the clipboard's key), and the file opened for editing (an
// editor that only takes the path). 0, or the step that failed.
int useFiles(MainWindow *window, const QString &pcFile)
{
    QTreeView *tree = window->form()->treeView;
    VYRVault *vault = qobject_cast<VYRVault *>(VYRFileSystem::instance()->getChildren().value(0));
    if (!vault)
        return 10;
    const QModelIndex vaultRow = rowOf(tree, vault->getName());
    if (!vaultRow.isValid())
        return 11;
    window->on_treeView_doubleClicked(vaultRow);
    settle();
    if (!window->encryptItems(vault->getPath(), {pcFile}))
        return 12;
    window->updateView(vault);
    settle();
    const QModelIndex fileRow = rowOf(tree, QFileInfo(pcFile).fileName());
    if (!fileRow.isValid())
        return 13;
    VYRItem *item = vault->childByName(QFileInfo(pcFile).fileName());
    const QString extracted = QFileInfo(pcFile).absolutePath() + QStringLiteral("/extracted");
    if (!item || !QDir().mkpath(extracted) || !window->decryptItems({item}, extracted))
        return 14;
    settle();
    tree->setFocus();
    tree->selectionModel()->select(fileRow, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tree->selectionModel()->setCurrentIndex(fileRow, QItemSelectionModel::NoUpdate);
    window->on_actionCopyItem_triggered();
    settle();
    if (!VYRExportData::onClipboard() || VYRExportData::onClipboard()->urls().isEmpty())
        return 15;
    tree->selectionModel()->clearSelection();
    settle();
    item = vault->childByName(QFileInfo(pcFile).fileName());
    if (!item)
        return 16;
    MainWindow::openExternally = [](const QString &path, QObject *, std::function<void(bool)> done) {
        done(QFileInfo::exists(path));
    };
    window->openFileInEditor(item);
    settle();
    if (!window->fileWatcher || !window->fileWatcher->contains(window->editCopyPath(item)))
        return 17;
    return 0;
}

// Until the work a lock leaves behind has run: the background tasks (the
// search index emptied), the file work (wipes, removals), deferred deletes.
void letLockFinish()
{
    settle();
    for (int i = 0; i < 6000 && VaultTasks::instance()->count(nullptr) > 0; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    FileWork::waitForDone();
    settle();
}

// "setup": the first start (agreement, password) and the end of the program.
// "login": a later start, the password typed and Return, then on the
// parent's word a lock; each step is answered on standard output.
// "files": a login that also uses the PC file given as the fourth argument
// (useFiles()) before the lock; on the parent's word "later" the event loop
// runs on for a while after the lock.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    const QString home = QString::fromLocal8Bit(argv[3]);
    const QString pcFile = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    prepareChildProcess(home);
    QString password = readPassword();
    auto *window = new MainWindow;
    auto *presenter = new ScriptedPresenter;
    window->setPresenter(presenter);
    if (mode == QLatin1String("setup")) {
        WindowFixture::acceptAgreement(presenter);
        WindowFixture::givePassword(presenter, password);
        const int r = window->init();
        window->close();
        delete window;
        return r;
    }
    if (window->init() != 0)
        return 2;
    QLineEdit *field = window->form()->ledPassword;
    QTest::keyClicks(field, password);
    // the test's own copy goes before the program's are looked for
    VYRCrypto::wipeText(&password);
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    if (window->form()->centralStackedWidget->currentIndex() != 1)
        return 3;
    if (mode == QLatin1String("files")) {
        if (const int r = useFiles(window, pcFile))
            return r;
    }
    std::printf("LOGGED-IN\n");
    std::fflush(stdout);
    if (waitForLine() != "lock")
        return 4;
    window->form()->actionLock->trigger();
    letLockFinish();
    std::printf("LOCKED\n");
    std::fflush(stdout);
    if (waitForLine() == "later") {
        // what timers and queued work do later, the password reminder and
        // the retries among them: the loop runs for a while as after a lock
        QElapsedTimer idle;
        idle.start();
        while (!idle.hasExpired(laterMs))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        letLockFinish();
        std::printf("LATER\n");
        std::fflush(stdout);
        waitForLine();
    }
    std::_Exit(0); // the scan is over; no shutdown needed
}

// Every readable mapping of the process, scanned for each needle.
QStringList foundIn(qint64 pid, const QList<QPair<QString, QByteArray>> &needles)
{
    QStringList found;
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("maps not readable")};
    const int mem = ::open(QStringLiteral("/proc/%1/mem").arg(pid).toLocal8Bit().constData(), O_RDONLY);
    if (mem < 0)
        return {QStringLiteral("mem not readable")};
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2 || !parts[1].startsWith('r'))
            continue;
        if (line.contains("[vvar]") || line.contains("[vsyscall]"))
            continue;
        const QList<QByteArray> range = parts[0].split('-');
        const quint64 from = range.value(0).toULongLong(nullptr, 16);
        const quint64 to = range.value(1).toULongLong(nullptr, 16);
        QByteArray region(int(qMin<quint64>(to - from, 1u << 30)), '\0');
        const ssize_t n = ::pread(mem, region.data(), size_t(region.size()), off_t(from));
        if (n <= 0)
            continue;
        region.truncate(int(n));
        for (const auto &needle : needles)
            if (region.contains(needle.second) && !found.contains(needle.first))
                found << needle.first + QStringLiteral(" in ") + QString::fromLatin1(line.simplified());
    }
    ::close(mem);
    return found;
}

// What the two-pass keystream of a data file lays out per block: its IV
// XORed with the vault key's bytes 16-23, then the block number XORed
// with the low bits of bytes 24-31 (here the first block's). Key material
// as good as the key's own bytes, the IV being in the file. Empty when the
// vault holds no data file.
QByteArray keystreamPattern(const QString &vaultFolder, const QByteArray &key)
{
    QDirIterator it(vaultFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().size() != 32 || it.fileInfo().size() <= 512)
            continue;
        QFile data(path);
        if (!data.open(QIODevice::ReadOnly))
            continue;
        const QByteArray iv = data.read(8);
        QByteArray row(16, '\0');
        for (int i = 0; i < 8; ++i)
            row[i] = char(iv.at(i) ^ key.at(16 + i));
        const quint64 mask = qFromBigEndian<quint64>(reinterpret_cast<const uchar *>(key.constData()) + 24);
        qToBigEndian<quint64>(mask & 511, reinterpret_cast<uchar *>(row.data()) + 8);
        return row;
    }
    return QByteArray();
}

// Reads the child's output (its log lines too) until a line is the word.
bool waitForWord(QProcess &child, const QByteArray &word)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        while (child.canReadLine())
            if (child.readLine().trimmed() == word)
                return true;
        if (child.state() != QProcess::Running)
            return false;
        child.waitForReadyRead(1000);
    }
    return false;
}

} // namespace

class TestProcessMemory : public QObject
{
    Q_OBJECT

private slots:
    void lockLeavesNoSecret_data();
    void lockLeavesNoSecret();
    void programKeepsItsMemoryPrivate();
};

void TestProcessMemory::lockLeavesNoSecret_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("runs");
    QTest::newRow("login and lock") << QStringLiteral("login") << 1;
    QTest::newRow("a file extracted, copied to the clipboard and opened for editing")
        << QStringLiteral("files") << repeatedRuns;
}

void TestProcessMemory::lockLeavesNoSecret()
{
    QFETCH(QString, mode);
    QFETCH(int, runs);
    const QString self = QCoreApplication::applicationFilePath();
    for (int run = 1; run <= runs; ++run) {
        const QByteArray where = "run " + QByteArray::number(run) + ": ";
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString Password = makePassword();

        QProcess setup;
        setup.start(self, {QString::fromLatin1(ChildSwitch), QStringLiteral("setup"), home.path()});
        QVERIFY(setup.waitForStarted());
        setup.write(Password.toLatin1() + '\n');
        QVERIFY(setup.waitForFinished(60000));
        QCOMPARE(setup.exitCode(), 0);

        // A file of the PC made here: its text is only in the child through
        // the program's own reads. Longer than one piece of the jobs.
        const QByteArray line =
            "Ledger entry " + QByteArray::number(QRandomGenerator::global()->bounded(100000000, 999999999)) + " paid\n";
        const QString pcFile = home.path() + QStringLiteral("/ledger.txt");
        {
            QFile out(pcFile);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(out.write(line.repeated(200 * 1024 / line.size())) > 0);
        }

        // what must go: the password key, the vault key, the typed password, the file's text
        const VYRKey pk(Password);
        VYRKeyChain chain(childDrive(home.path()) + QStringLiteral("/VYRQuillbox/keychain.dat"));
        VYRKey vaultKey;
        QCOMPARE(chain.getKey(QString(), vaultKey), 0);
        QCOMPARE(vaultKey.bytes.size(), 128);
        QCOMPARE(VYRCrypto::decryptKey(&vaultKey.bytes, pk), 0);
        const QByteArray utf16(reinterpret_cast<const char *>(Password.utf16()), Password.size() * 2);
        const QString hex = QString::fromLatin1(vaultKey.bytes.toHex());
        const QByteArray hexUtf16(reinterpret_cast<const char *>(hex.utf16()), hex.size() * 2);
        QList<QPair<QString, QByteArray>> needles{
            {QStringLiteral("password key"), pk.bytes},
            {QStringLiteral("password key's AES key"), pk.bytes.left(16)},
            {QStringLiteral("vault key"), vaultKey.bytes},
            {QStringLiteral("vault key's AES key"), vaultKey.bytes.left(16)},
            {QStringLiteral("hex of the vault key"), hex.toLatin1()},
            {QStringLiteral("hex of the vault key (UTF-16)"), hexUtf16},
            {QStringLiteral("password (UTF-16)"), utf16},
            {QStringLiteral("password (Latin-1)"), Password.toLatin1()},
        };
        if (mode == QLatin1String("files"))
            needles.append({QStringLiteral("the file's text"), line.trimmed()});

        QProcess child;
        child.start(self, {QString::fromLatin1(ChildSwitch), mode, home.path(), pcFile});
        QVERIFY(child.waitForStarted());
        child.write(Password.toLatin1() + '\n');
        auto cleanup = qScopeGuard([&child] {
            child.kill();
            child.waitForFinished();
        });
        QVERIFY2(waitForWord(child, "LOGGED-IN"),
                 (where + "exit " + QByteArray::number(child.exitCode()) + " " + child.readAllStandardError()).constData());

        // the scan finds them while logged in: it sees what it looks for
        const QStringList before = foundIn(child.processId(), needles);
        QVERIFY2(before.filter(QStringLiteral("vault key in")).size() == 1, qPrintable(where + before.join('\n')));
        QVERIFY2(before.filter(QStringLiteral("password key in")).size() == 1, qPrintable(where + before.join('\n')));

        if (mode == QLatin1String("files")) {
            // the vault's cipher is AES256: two passes
            const QByteArray pattern =
                keystreamPattern(childDrive(home.path()) + QStringLiteral("/VYRQuillbox"), vaultKey.bytes);
            QVERIFY2(!pattern.isEmpty(), where.constData());
            needles.append({QStringLiteral("keystream pattern of the vault key"), pattern});
        }

        child.write("lock\n");
        QVERIFY(waitForWord(child, "LOCKED"));
        const QStringList after = foundIn(child.processId(), needles);
        QVERIFY2(after.isEmpty(), qPrintable(where + "after the lock:\n" + after.join('\n')));
        child.write("later\n");
        QVERIFY(waitForWord(child, "LATER"));
        const QStringList later = foundIn(child.processId(), needles);
        QVERIFY2(later.isEmpty(), qPrintable(where + "a while after the lock:\n" + later.join('\n')));
        child.write("quit\n");
    }
}

// The program itself, started as a user would: no core file, and another
// process of the same user cannot open its memory.
void TestProcessMemory::programKeepsItsMemoryPrivate()
{
    rlimit core{};
    QCOMPARE(::getrlimit(RLIMIT_CORE, &core), 0);
    if (core.rlim_max == 0)
        QSKIP("core files are off for this whole session: nothing to tell apart");
    // the program inherits a limit that allows core files
    const rlimit old = core;
    core.rlim_cur = core.rlim_max;
    QCOMPARE(::setrlimit(RLIMIT_CORE, &core), 0);
    auto restore = qScopeGuard([old] { ::setrlimit(RLIMIT_CORE, &old); });

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    // A process that is not dumpable has its /proc entries owned by root,
    // which only tells when it runs as another user: as root, the program
    // is started as "nobody".
    if (::geteuid() == 0) {
        QVERIFY(QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                        | QFileDevice::WriteOther | QFileDevice::ExeOther));
        program.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                  QStringLiteral("--clear-groups"), QStringLiteral(VYR_PROGRAM)});
    } else {
        program.start(QStringLiteral(VYR_PROGRAM), QStringList());
    }
    QVERIFY(program.waitForStarted());
    auto stop = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished();
    });
    const QString proc = QStringLiteral("/proc/%1/").arg(program.processId());
    auto coreLimit = [proc] {
        QFile file(proc + QStringLiteral("limits"));
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        for (const QByteArray &line : file.readAll().split('\n'))
            if (line.startsWith("Max core file size"))
                return line.simplified();
        return QByteArray();
    };
    auto owner = [proc]() -> qint64 {
        struct stat st;
        return ::stat(QFile::encodeName(proc + QStringLiteral("mem")).constData(), &st) == 0 ? qint64(st.st_uid) : -1;
    };
    // the limit is down once the program's start-up ran (setpriv before it
    // passes on the raised one)
    QTRY_VERIFY_WITH_TIMEOUT(coreLimit().startsWith("Max core file size 0 0 "), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(owner(), qint64(0), 10000);
    QVERIFY(program.state() == QProcess::Running);
}

int main(int argc, char **argv)
{
    if (argc >= 4 && qstrcmp(argv[1], ChildSwitch) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestProcessMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_processmemory.moc"
