// Vault items dragged out of the real main window with the real X pointer
// onto another program's window (dndpeer): what that program receives and
// reads, and what leaves the vault. Runs under xvfbtest.sh.

#include "browsefixture.h"
#include "fileutils.h"
#include "filework.h"
#include "peerprocess.h"
#include "testsupport.h"
#include "vyrexception.h"
#include "vyrexportdata.h"
#include "vyrplaincopies.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QTimer>
#include <QTreeView>

namespace {
// Drives drags with xdotool from the main window to a dndpeer window and compares three things:
// the peer's JSON report, the files on disk and the items still in the vault. init() builds a new
// vault and shows the window, showIn() picks the view, and dragOut() performs the drag and returns
// the report. The tests then let the event loop run, because removals and wipes can follow after
// the drop. The plain map is the reference for the small files' contents, keyed by item path.
VYRItem *at(const QString &path)
{
    return VYRFileSystem::instance()->getItemByPath(path);
}

// The source file goes into a folder named by the hash of the container's path, so equal names in
// different containers do not overwrite each other. It has to exist before encrypt() reads it.
void addFile(BrowseWindow &f, VYRItemContainer *c, const QString &name, const QByteArray &content)
{
    const QString src = f.dir.path() + "/src/" + QString::number(qHash(c->getFullPath())) + "/" + name;
    QDir().mkpath(QFileInfo(src).absolutePath());
    TestSupport::writeFile(src, content);
    c->addFile(src)->encrypt(src);
}

// The main window is 680 wide and starts at 0, so a target at x = 720 leaves a gap of 40 and
// neither window covers the other. The drop point works out as (820, 220).
const QPoint targetAt(720, 120);
const QPoint targetCenter = targetAt + QPoint(100, 100);
} // namespace

class TestDragOutX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dropOnAnotherProgram_data();
    void dropOnAnotherProgram();
    void copiesLastUntilTheNextDragOrTheLock();
    void largeCopyKeepsTheWindowAnswering_data();
    void largeCopyKeepsTheWindowAnswering();
    void vaultsAreNotDraggedFromTheVaultList();

private:
    // V: a.txt, b.txt, F/c.txt, F/G/d.txt
    void makeVault();
    QAbstractItemView *showIn(const QString &view, VYRItemContainer *shown);
    QPoint rowOf(QAbstractItemView *view, const QString &name);
    // A drag of the row onto a dndpeer target; its report (empty when
    // nothing was dropped within the wait).
    QJsonObject dragOut(QAbstractItemView *view, const QString &name, const QString &action, const QString &take,
                        int waitMs = 30000);

    // Rebuilt for every data row, since a row may remove items from the vault.
    std::unique_ptr<BrowseWindow> f;
    QHash<QString, QByteArray> plain; // item path -> content
};

void TestDragOutX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run through xvfbtest.sh)");
    if (!Peer::hasXdotool())
        QSKIP("xdotool is not installed");
}

void TestDragOutX11::init()
{
    f.reset(new BrowseWindow);
    FileUtils::setTempPath(tempPath);
    makeVault();
    f->window->setGeometry(0, 0, 680, 560);
    f->window->show();
    // The drag uses real screen positions, so the window must be on the screen before a row's
    // place is computed.
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
}

void TestDragOutX11::cleanup()
{
    VYRExportData::setClipboard(nullptr);
    f.reset();
    plain.clear();
}

void TestDragOutX11::makeVault()
{
    VYRVault *v = f->addVault("V");
    QVERIFY(v);
    // The set covers a file of several kilobytes, a short one, a larger one in a folder and an
    // empty one two folders down, so a folder drag also has to carry a file of zero length.
    plain = {{"V/a.txt", TestSupport::pseudoRandomBytes(5000, 1)},
             {"V/b.txt", QByteArray("beta")},
             {"V/F/c.txt", TestSupport::pseudoRandomBytes(70000, 3)},
             {"V/F/G/d.txt", QByteArray()}};
    addFile(*f, v, "a.txt", plain.value("V/a.txt"));
    addFile(*f, v, "b.txt", plain.value("V/b.txt"));
    VYRFolder *folder = v->addFolder("F");
    addFile(*f, folder, "c.txt", plain.value("V/F/c.txt"));
    addFile(*f, folder->addFolder("G"), "d.txt", plain.value("V/F/G/d.txt"));
    v->save();
}

// The list and icon modes share one widget, so they differ only in the action triggered. A name
// other than "details" or "list" gives the icons.
QAbstractItemView *TestDragOutX11::showIn(const QString &view, VYRItemContainer *shown)
{
    f->window->updateView(shown);
    if (view == "details") {
        f->ui()->actionDetails->trigger();
        return f->ui()->treeView;
    }
    (view == "list" ? f->ui()->actionList : f->ui()->actionThumbnail)->trigger();
    return f->ui()->listView;
}

// Scrolling comes first because visualRect() is relative to the viewport and changes with the
// scroll position; the short wait lets the view settle before the point is taken.
QPoint TestDragOutX11::rowOf(QAbstractItemView *view, const QString &name)
{
    const QModelIndex index = f->indexOf(name);
    view->scrollTo(index);
    QTest::qWait(50);
    return view->viewport()->mapToGlobal(view->visualRect(index).center());
}

QJsonObject TestDragOutX11::dragOut(QAbstractItemView *view, const QString &name, const QString &action,
                                   const QString &take, int waitMs)
{
    const QString report = f->dir.path() + "/report.json";
    // A test may drag twice with the same path, and a report left from the first drag must not
    // pass for the second one's.
    QFile::remove(report);
    Peer::Process target;
    if (!target.start({"target", "--out", report, "--action", action, "--take", take, "--title", "dndpeer target",
                       "--at", QString("%1,%2").arg(targetAt.x()).arg(targetAt.y())})
        || !Peer::Process::waitForWindow("dndpeer target")) {
        qWarning("dndpeer did not start");
        return QJsonObject();
    }
    const QPoint from = rowOf(view, name);
    // Each step runs only if the one before succeeded, and the report is read only after the peer
    // has printed "dropped". A failed start, a failed drag and a missing drop all return the same
    // empty object.
    if (!from.x() || !Peer::dragWithMouse(from, targetCenter) || !target.waitForLine("dropped", waitMs))
        return QJsonObject();
    return Peer::readReport(report);
}

void TestDragOutX11::dropOnAnotherProgram_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("take");
    QTest::addColumn<bool>("removed");
    // The target reads the copy: a copy keeps the item, a move takes it.
    QTest::newRow("details copy") << "details" << "V/a.txt" << "copy" << "read" << false;
    QTest::newRow("details move") << "details" << "V/a.txt" << "move" << "read" << true;
    // The part after the colon is a folder name, which the test turns into a full path inside the
    // fixture's directory.
    QTest::newRow("details move renamed away") << "details" << "V/b.txt" << "move" << "rename:fm" << true;
    // Told to copy, the target moved the copy (a file manager's own menu).
    QTest::newRow("details copy renamed away") << "details" << "V/b.txt" << "copy" << "rename:fm" << true;
    QTest::newRow("list copy folder renamed away") << "list" << "V/F" << "copy" << "rename:fm" << true;
    // A copy that merely vanished, unread, never counts.
    QTest::newRow("details move deleted unread") << "details" << "V/a.txt" << "move" << "delete" << false;
    QTest::newRow("list copy folder") << "list" << "V/F" << "copy" << "read" << false;
    QTest::newRow("list move folder") << "list" << "V/F" << "move" << "read" << true;
    QTest::newRow("icons copy") << "icons" << "V/b.txt" << "copy" << "read" << false;
    QTest::newRow("icons move") << "icons" << "V/b.txt" << "move" << "move:fm" << true;
}

void TestDragOutX11::dropOnAnotherProgram()
{
    QFETCH(QString, view);
    QFETCH(QString, item);
    QFETCH(QString, action);
    QFETCH(QString, take);
    QFETCH(bool, removed);
    QString question;
    // the removal's confirmation, if asked
    f->presenter->accept([&question](QDialog *d) {
        if (auto *l = d->findChild<QLabel *>("label"))
            question = l->text();
    });
    const QString parent = item.section('/', 0, -2);
    QAbstractItemView *v = showIn(view, static_cast<VYRItemContainer *>(at(parent)));
    const QString name = item.section('/', -1);
    QVERIFY2(f->indexOf(name).isValid(), qPrintable(name));
    // "rename:fm" becomes "rename:", the fixture's directory and "/fm"; a take without a colon,
    // such as "read", stays as it is.
    if (take.contains(':'))
        take = take.section(':', 0, 0) + ':' + f->dir.path() + '/' + take.section(':', 1);

    const QJsonObject report = dragOut(v, name, action, take);
    QVERIFY(!report.isEmpty());
    QVERIFY2(report.value("errors").toArray().isEmpty(), QJsonDocument(report).toJson().constData());
    QVERIFY(report.value("formats").toArray().contains("text/uri-list"));
    QCOMPARE(report.value("action").toString(), action);
    const QJsonArray urls = report.value("urls").toArray();
    QCOMPARE(urls.size(), 1);
    const QUrl url = QUrl::fromEncoded(urls.at(0).toString().toLatin1());
    QVERIFY(url.isLocalFile());
    QCOMPARE(QFileInfo(url.toLocalFile()).fileName(), name);
    // The URL points at a staged copy below the temporary path.
    QVERIFY(url.toLocalFile().startsWith(tempPath + "/"));

    // Every file below the item, with its bytes, as the target read it.
    const QString prefix = parent + '/';
    QStringList expected;
    for (auto it = plain.cbegin(); it != plain.cend(); ++it) {
        // The slash keeps a sibling whose name merely begins alike from matching. For the item V/F
        // the prefix is "V/", and the result is F/c.txt and F/G/d.txt.
        if (it.key() == item || it.key().startsWith(item + '/'))
            expected << it.key().mid(prefix.size());
    }
    // A QHash has no fixed order, while QJsonObject::keys() is sorted, so the lists can be
    // compared only after this.
    expected.sort();
    const QJsonObject files = report.value("files").toObject();
    const bool reads = !take.startsWith("delete") && !take.startsWith("rename");
    if (reads) {
        // Comparing the whole key list also catches a file that the target got but should not
        // have.
        QCOMPARE(files.keys(), expected);
        for (const QString &k : expected)
            QCOMPARE(QByteArray::fromBase64(files.value(k).toString().toLatin1()), plain.value(prefix + k));
    }
    if (take.startsWith("rename") || take.startsWith("move")) {
        for (const QString &k : expected)
            QCOMPARE(TestSupport::readFile(f->dir.path() + "/fm/" + k), plain.value(prefix + k));
    }

    // The watch reports what the other program did.
    if (removed) {
        // The removal happens from the event loop some time after the drop, so it is polled for.
        QTRY_VERIFY_WITH_TIMEOUT(!at(item), 10000);
        for (const QString &k : expected)
            QVERIFY(!at(prefix + k));
        // One question for the whole drag, even when a folder takes several files with it.
        QCOMPARE(f->presenter->asked.size(), 1);
        QCOMPARE(f->presenter->asked.at(0).className, QStringLiteral("ConfirmFileDeleteDialog"));
        // the question names what it removes
        QCOMPARE(question, "Are you sure you want to delete the file?\n\n" + item);
    } else {
        // That nothing happens cannot be waited for, so the event loop gets 700 ms in which a
        // wrong removal would show.
        QTest::qWait(700);
        for (const QString &k : expected)
            QVERIFY2(at(prefix + k), qPrintable(k));
    }
    QVERIFY(at("V"));
}

void TestDragOutX11::copiesLastUntilTheNextDragOrTheLock()
{
    QAbstractItemView *v = showIn("details", static_cast<VYRItemContainer *>(at("V")));
    // With "none" the peer leaves the copy alone, so the test can read it itself afterwards.
    QJsonObject report = dragOut(v, "a.txt", "copy", "none");
    QVERIFY(!report.isEmpty());
    const QString first = QUrl::fromEncoded(report.value("urls").toArray().at(0).toString().toLatin1()).toLocalFile();
    // Still there for a target that reads after it answered.
    QTest::qWait(300);
    QCOMPARE(TestSupport::readFile(first), plain.value("V/a.txt"));

    report = dragOut(v, "b.txt", "copy", "none");
    const QString second = QUrl::fromEncoded(report.value("urls").toArray().at(0).toString().toLatin1()).toLocalFile();
    QCOMPARE(TestSupport::readFile(second), plain.value("V/b.txt"));
    // The earlier copy may go a little after the new drag, so this check polls. The one after the
    // lock does not: that copy must be gone when the lock action returns.
    QTRY_VERIFY(!QFileInfo::exists(first));

    f->window->on_actionLock_triggered();
    QVERIFY(!QFileInfo::exists(second));
    // the lock wiped the vault's key; a login hands it back
    static_cast<VYRVault *>(at("V"))->setKey(VaultFixture::testKey());
    QVERIFY(at("V/a.txt"));
}

void TestDragOutX11::largeCopyKeepsTheWindowAnswering_data()
{
    QTest::addColumn<QString>("during");
    QTest::newRow("answers") << "";
    // The lock wipes the set the workers are writing: nothing plain stays.
    QTest::newRow("lock during the copy") << "lock";
    // The drive goes: the data file ends early. No half file is offered.
    QTest::newRow("data file cut during the copy") << "cut";
}

void TestDragOutX11::largeCopyKeepsTheWindowAnswering()
{
    QFETCH(QString, during);
    // Large enough that its decryption takes a while.
    const int size = 128 * 1024 * 1024;
    // Only the digest outlives the block below; the 128 MiB of content are released before the
    // drag starts.
    QByteArray sha;
    {
        const QByteArray content = TestSupport::pseudoRandomBytes(size, 11);
        sha = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
        auto *v = static_cast<VYRVault *>(at("V"));
        addFile(*f, v, "big.bin", content);
        v->save();
        // The path is built the same way as in addFile(), to remove the unencrypted source once it
        // has been encrypted.
        QFile::remove(f->dir.path() + "/src/" + QString::number(qHash(v->getFullPath())) + "/big.bin");
    }
    QAbstractItemView *view = showIn("details", static_cast<VYRItemContainer *>(at("V")));
    QVERIFY(f->indexOf("big.bin").isValid());
    const QString data = static_cast<VYRFile *>(at("V/big.bin"))->getFullPhysicalFileName();
    f->presenter->accept(); // the failure's box, if any

    // A timer of the window's thread that sees the copy half written.
    int ticksWhileWritten = 0;
    bool done = false;
    QTimer tick;
    tick.setInterval(20);
    connect(&tick, &QTimer::timeout, [&] {
        // The search is recursive because the staging folder below the temporary path has a name
        // of its own.
        QDirIterator it(tempPath, {"big.bin"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const qint64 written = QFileInfo(it.next()).size();
            // Only a size strictly between 0 and 134217728 proves that this timer fired in the
            // middle of the writing; an empty or complete file says nothing about that.
            if (written <= 0 || written >= size)
                continue;
            ++ticksWhileWritten;
            if (during.isEmpty() || done)
                continue;
            // Set before the action, so that a tick arriving while it runs could not start it
            // again.
            done = true;
            if (during == "lock") {
                f->window->on_actionLock_triggered();
            } else {
                QFile cut(data);
                // A failure here is recorded but leaves only the lambda; the drag itself goes on.
                QVERIFY(cut.resize(cut.size() / 2));
            }
        }
    });
    tick.start();
    // A limit for a hang only: how long the copy takes is the machine's
    // (bench_dragout measures it).
    const QJsonObject report = dragOut(view, "big.bin", "copy", "sha256", 900000);
    tick.stop();
    QVERIFY(!report.isEmpty());
    // A window thread blocked for the whole copy would never run the timer and leave the count at
    // 0.
    QVERIFY2(ticksWhileWritten > 0, "no event ran while the copy was written");
    if (during.isEmpty()) {
        QVERIFY2(report.value("errors").toArray().isEmpty(), QJsonDocument(report).toJson().constData());
        QCOMPARE(report.value("urls").toArray().size(), 1);
        QCOMPARE(report.value("files").toObject().value("big.bin").toString().toLatin1(), sha);
        QVERIFY(at("V/big.bin"));
        return;
    }
    // Without this a copy that was never disturbed would make the checks below meaningless.
    QVERIFY(done);
    // The target got no half file.
    QCOMPARE(report.value("urls").toArray().size(), 0);
    QVERIFY(report.value("files").toObject().isEmpty());
    if (during == "cut") {
        // told once the target has its answer
        QTRY_COMPARE(f->presenter->asked.size(), 1);
        QCOMPARE(f->presenter->asked.at(0).text, VYRException::messageForCode(VYRException::ReadError));
        QVERIFY(at("V/big.bin"));
        return;
    }
    // Nothing plain is left once the overwrite in the background is done.
    FileWork::waitForDone();
    // The search covers every staging folder, so a partly written copy would be found as well.
    QDirIterator left(tempPath, {"big.bin"}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY2(!left.hasNext(), qPrintable(left.hasNext() ? left.next() : QString()));
    static_cast<VYRVault *>(at("V"))->setKey(VaultFixture::testKey());
    QVERIFY(at("V/big.bin"));
}

void TestDragOutX11::vaultsAreNotDraggedFromTheVaultList()
{
    f->window->updateView(VYRFileSystem::instance());
    QAbstractItemView *v = f->ui()->listView;
    QVERIFY(v->isVisible());
    // The row must be there, or an empty report would show only that there was nothing to drag.
    QVERIFY(f->indexOf("V").isValid());
    // No drop is expected, so the wait is cut to 2 seconds from the default 30.
    QVERIFY(dragOut(v, "V", "copy", "read", 2000).isEmpty());
    // Nothing was staged for it.
    QCOMPARE(QDir(tempPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(at("V/a.txt"));
}

QTEST_MAIN(TestDragOutX11)
#include "tst_dragoutx11.moc"
