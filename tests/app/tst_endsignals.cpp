#include "childwindow.h"
#include "endsignals.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "scriptedpresenter.h"
#include "testsupport.h"
#include "vyrexportdata.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfilewatcher.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

// The end of the program asked from outside: a child process runs the
// program's window (started as main() starts it) and gets a real signal
// from the test; a second child logs in afterwards and extracts the vault.

using namespace ChildWindow;

namespace {

const char *const ChildSwitch = "--end-child";
const int AddedFiles = 300;

void fakeOpen(const QString &, QObject *, std::function<void(bool)> done)
{
    done(true);
}

QString addSource(const QString &home, int i)
{
    return home + QStringLiteral("/pc/add/f%1.bin").arg(i, 4, 10, QLatin1Char('0'));
}

QByteArray addContent(int i)
{
    return TestSupport::pseudoRandomBytes(20000 + i, quint32(i + 1));
}

// The items in the added folder, the one under way included.
int addedSoFar()
{
    auto *c = qobject_cast<VYRItemContainer *>(firstVault()->childByName(QStringLiteral("add")));
    return c ? c->getChildren().size() : 0;
}

// Two files open for editing and two items on the clipboard, then the
// event loop; the test edits one copy and sends the signal.
void prepareCopies(MainWindow &w, const QString &home)
{
    VYRVault *v = firstVault();
    for (const char *name : {"letter.txt", "notes.txt", "a.txt", "b.txt"}) {
        const QString source = home + QStringLiteral("/pc/") + QLatin1String(name);
        TestSupport::writeFile(source, QByteArray("as added: ") + name);
        v->addFile(source)->encrypt(source);
    }
    v->save();
    MainWindow::openExternally = &fakeOpen;
    QStringList edits;
    for (const char *name : {"letter.txt", "notes.txt"}) {
        VYRItem *item = v->childByName(QLatin1String(name));
        w.openFileInEditor(item);
        edits << w.editCopyPath(item);
    }
    w.updateView(v);
    QTreeView *view = w.form()->treeView;
    view->setFocus();
    view->clearSelection();
    QAbstractItemModel *m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString name = m->index(r, 0).data().toString();
        if (name == QLatin1String("a.txt") || name == QLatin1String("b.txt"))
            view->selectionModel()->select(m->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    w.on_actionCopyItem_triggered();
    VYRExportData *own = VYRExportData::onClipboard();
    QStringList clipboard;
    for (const QUrl &url : own ? own->urls() : QList<QUrl>())
        clipboard << url.toLocalFile();
    say(QStringLiteral("EDIT %1").arg(edits.value(0)));
    say(QStringLiteral("READY %1 %2").arg(edits.size()).arg(clipboard.size()));
}

// An add of many files runs; once the first is in, the test is told and
// sends the signal while the add goes on.
void startAdd(MainWindow &w, const QString &home)
{
    for (int i = 0; i < AddedFiles; ++i)
        TestSupport::writeFile(addSource(home, i), addContent(i));
    auto *watch = new QTimer(&w);
    QObject::connect(watch, &QTimer::timeout, watch, [watch] {
        const int added = addedSoFar();
        if (added < 2)
            return;
        watch->stop();
        say(QStringLiteral("ADDING %1").arg(added));
        // the signal comes while this file's add is still under way
        readLine();
    });
    watch->start(0);
    // the window's handling of the signal runs first
    QObject::connect(w.findChild<EndSignals *>(), &EndSignals::endRequested, &w,
                     [] { say(QStringLiteral("ENDING %1").arg(addedSoFar())); });
    QTimer::singleShot(0, &w, [&w, home] {
        const bool all = w.encryptItems(QStringLiteral("Flash Drive"), {home + QStringLiteral("/pc/add")});
        say(QStringLiteral("ADD-RETURNED %1 %2").arg(all).arg(addedSoFar()));
    });
}

// "run <home> <copies|add>": the first start, the scenario, the event loop
// until the end; the window shuts down as main()'s does.
// "check <home>": logs in and extracts the whole vault to <home>/out.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    const QString home = QString::fromLocal8Bit(argv[3]);
    prepare(home);
    MainWindow w;
    auto *presenter = new ScriptedPresenter;
    w.setPresenter(presenter);
    if (mode == QLatin1String("check")) {
        if (!login(w))
            return 3;
        VYRVault *v = firstVault();
        QDir().mkpath(home + QStringLiteral("/out"));
        w.decryptItems(v->getChildren(), home + QStringLiteral("/out"));
        say(QStringLiteral("CHECKED"));
        return 0;
    }
    w.followEndRequests();
    WindowFixture::acceptAgreement(presenter);
    WindowFixture::givePassword(presenter, WindowFixture::defaultPassword());
    if (w.init() != 0 || !firstVault())
        return 2;
    w.show();
    if (QString::fromLocal8Bit(argv[4]) == QLatin1String("add"))
        startAdd(w, home);
    else
        prepareCopies(w, home);
    return app.exec();
}

// The plain files left below a folder (the copies' root).
QStringList filesBelow(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(folder.size() + 1);
    return out;
}

} // namespace

class TestEndSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalEndsAsExit_data();
    void signalEndsAsExit();
    void signalDuringAddKeepsWhatWasAdded();
    void unattendedEndAsksNothing();

private:
    // Starts the child; the process runs until it is waited for.
    void startChild(QProcess &child, const QStringList &args);
    // Logs in on the home in a new child and extracts the vault to home/out.
    bool check(const QString &home);
};

void TestEndSignals::startChild(QProcess &child, const QStringList &args)
{
    QVERIFY(ChildWindow::start(child, ChildSwitch, args));
}

bool TestEndSignals::check(const QString &home)
{
    QProcess child;
    startChild(child, {QStringLiteral("check"), home});
    child.waitForFinished(120000);
    const bool checked = child.readAllStandardOutput().contains("CHECKED");
    return checked && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

void TestEndSignals::signalEndsAsExit_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM (logout, shutdown, kill)") << int(SIGTERM);
    QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
}

// Copies open for editing and on the clipboard: the signal ends the
// program as Exit does, the settled edit in the vault, no copy left.
void TestEndSignals::signalEndsAsExit()
{
    QFETCH(int, number);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess child;
    startChild(child, {QStringLiteral("run"), home.path(), QStringLiteral("copies")});
    auto kill = qScopeGuard([&child] {
        child.kill();
        child.waitForFinished();
    });
    const QString edit = waitForWord(child, "EDIT ").mid(5);
    const QString ready = waitForWord(child, "READY ");
    QVERIFY2(!ready.isEmpty(), child.readAllStandardError().constData());
    QCOMPARE(ready, QStringLiteral("READY 2 2"));
    const QString copies = home.path() + QStringLiteral("/copies");
    QCOMPARE(filesBelow(copies).filter(QStringLiteral(".txt")).size(), 4);

    // the editor saved, then the end came
    const QByteArray edited = "as saved in the editor before the logout";
    QVERIFY(TestSupport::writeFile(edit, edited));
    QCOMPARE(::kill(pid_t(child.processId()), number), 0);
    QVERIFY(child.waitForFinished(120000));
    kill.dismiss();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(filesBelow(copies), QStringList());
    const QString settings = settingsFolder(home.path());
    QVERIFY(QFileInfo::exists(settings + QStringLiteral("/config.dat")));
    QVERIFY(!QFileInfo::exists(settings + QStringLiteral("/lock")));

    QVERIFY(check(home.path()));
    QCOMPARE(TestSupport::readFile(home.path() + QStringLiteral("/out/letter.txt")), edited);
    QCOMPARE(TestSupport::readFile(home.path() + QStringLiteral("/out/notes.txt")), QByteArray("as added: notes.txt"));
    QCOMPARE(TestSupport::readFile(home.path() + QStringLiteral("/out/a.txt")), QByteArray("as added: a.txt"));
}

// The add stops at its next file; what it added is in the vault, whole.
void TestEndSignals::signalDuringAddKeepsWhatWasAdded()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess child;
    startChild(child, {QStringLiteral("run"), home.path(), QStringLiteral("add")});
    auto kill = qScopeGuard([&child] {
        child.kill();
        child.waitForFinished();
    });
    const QString adding = waitForWord(child, "ADDING ");
    QVERIFY2(!adding.isEmpty(), child.readAllStandardError().constData());
    const int atSignal = adding.mid(7).toInt();
    QCOMPARE(::kill(pid_t(child.processId()), SIGTERM), 0);
    child.write("sent\n");
    const int atEnd = waitForWord(child, "ENDING ").mid(7).toInt();
    const QStringList returned = waitForWord(child, "ADD-RETURNED ").split(QLatin1Char(' '));
    QVERIFY(child.waitForFinished(120000));
    kill.dismiss();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(returned.value(1), QStringLiteral("0"));
    // The counts hold the file under way: cancelled, it is not kept. The
    // add stopped at the file under way when the end came, or the next one.
    const int kept = returned.value(2).toInt();
    QVERIFY2(kept >= atSignal - 1 && kept <= atEnd + 1 && kept < AddedFiles,
             qPrintable(QStringLiteral("%1 kept, %2 at the signal, %3 at the end").arg(kept).arg(atSignal).arg(atEnd)));

    QVERIFY(check(home.path()));
    const QStringList out = QDir(home.path() + QStringLiteral("/out/add")).entryList(QDir::Files, QDir::Name);
    // everything the add kept was saved
    QCOMPARE(out.size(), kept);
    for (const QString &name : out) {
        const int i = name.mid(1, 4).toInt();
        QCOMPARE(TestSupport::readFile(home.path() + QStringLiteral("/out/add/") + name), addContent(i));
    }
}

// Nobody answers a box once the end is asked for: the shutdown's own boxes
// (a vault that cannot be saved) would wait for ever.
void TestEndSignals::unattendedEndAsksNothing()
{
    WindowFixture f;
    QCOMPARE(f.firstStart(), 0);
    MainWindow *w = f.window();
    f.presenter()->asked.clear();
    w->endUnattended(QStringLiteral("test"));
    QVERIFY(w->isEndingUnattended());
    const int answer = w->showMessage(QMessageBox::Question, w->windowTitle(), QStringLiteral("Replace?"),
                                      {QStringLiteral("Yes"), QStringLiteral("No")}, 1);
    QCOMPARE(answer, 1);
    QCOMPARE(w->showStandardMessage(QMessageBox::Warning, w->windowTitle(), QStringLiteral("Quit anyway?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
             0);
    w->showWarning(w->windowTitle(), QStringLiteral("not saved"));
    QVERIFY(w->close());
    QCOMPARE(f.presenter()->asked.size(), 0);
    // the end left every event loop
    QVERIFY(TestSupport::clearQuitRequest());
}

int main(int argc, char **argv)
{
    if (argc >= 4 && qstrcmp(argv[1], ChildSwitch) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestEndSignals test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endsignals.moc"
