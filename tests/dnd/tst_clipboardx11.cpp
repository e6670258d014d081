// The program's clipboard as a file manager sees it from another process,
// and a file manager's clipboard as the program reads it: xclip on a real
// X server (run by xvfbtest.sh).

#include "exportfixture.h"
#include "itemtransfer.h"
#include "keypresstime.h"
#include "vyrexportdata.h"
#include "vyrplaincopies.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// Checks the clipboard in both directions across the X selection: two tests stage copies of vault
// items, offer them through VYRExportData and read them back with xclip, and one lets xclip own
// the clipboard and asks the program what it sees. Each data row starts with a fresh
// ExportFixture, whose plain map holds the expected contents. When the program offers, the order
// is fixed: make the VYRPlainCopies set, then hand it to setClipboard(), then read. The reads go
// through xclipOut(), because the offer is answered from this process's own event loop.
class TestClipboardX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fileManagerReadsPlainCopies_data();
    void fileManagerReadsPlainCopies();
    void fileManagerClipboardIsNotTheProgramsOwn();
    void lastCopyInEveryFormat_data();
    void lastCopyInEveryFormat();

private:
    // xclip's output; the event loop runs meanwhile, since it is this
    // process that answers xclip's requests.
    QByteArray xclipOut(const QString &target)
    {
        QProcess p;
        // The spy exists before the start, so an early end is not missed. The cast picks the
        // overload of finished() that carries the exit status.
        QSignalSpy done(&p, static_cast<void (QProcess::*)(int, QProcess::ExitStatus)>(&QProcess::finished));
        p.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", target, "-o"});
        // The state is tested first, because a process that has already ended emits no further
        // signal and done.wait() would sit out its 60 seconds. A failure returns a text rather
        // than nothing, since empty output is a valid answer for a format that is not offered.
        if (!p.waitForStarted() || (p.state() != QProcess::NotRunning && !done.wait(60000)))
            return QByteArray("xclip did not finish");
        return p.readAllStandardOutput();
    }

    std::unique_ptr<ExportFixture> fx;
    KeyPressTime keys;
};

void TestClipboardX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run through xvfbtest.sh)");
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        QSKIP("xclip is not installed");
}

void TestClipboardX11::init()
{
    fx.reset(new ExportFixture);
    QVERIFY(fx->vault);
}

void TestClipboardX11::cleanup()
{
    // The clipboard is emptied while the fixture still exists, as the offered copies were made
    // from its items.
    VYRExportData::setClipboard(nullptr);
    fx.reset();
}

void TestClipboardX11::fileManagerReadsPlainCopies_data()
{
    QTest::addColumn<bool>("cut");
    QTest::newRow("copy") << false;
    QTest::newRow("cut") << true;
}

void TestClipboardX11::fileManagerReadsPlainCopies()
{
    QFETCH(bool, cut);
    const VYRPlainCopies::Kind kind = cut ? VYRPlainCopies::Cut : VYRPlainCopies::Copy;
    const QStringList paths{"V/a.txt", "V/F"};
    auto *set = new VYRPlainCopies(kind, fx->items(paths), this);
    QVERIFY(set->make());
    keys.press();
    VYRExportData::setClipboard(new VYRExportData(kind, paths, set));

    const QList<QByteArray> targets = xclipOut("TARGETS").split('\n');
    QVERIFY2(targets.contains("text/uri-list"), targets.join(' ').constData());
    QVERIFY(targets.contains("x-special/gnome-copied-files"));
    // The format's mere presence marks a cut, so a copy must not list it at all.
    QCOMPARE(targets.contains("application/x-kde-cutselection"), cut);

    const QList<QByteArray> lines = xclipOut("x-special/gnome-copied-files").split('\n');
    QCOMPARE(lines.value(0), cut ? QByteArray("cut") : QByteArray("copy"));
    // One verb and two URLs. A newline at the end would make split() return a fourth, empty
    // element. The check also guards the at(1) and at(2) below, since a failed QCOMPARE leaves the
    // test.
    QCOMPARE(lines.size(), 3);
    const QString a = QUrl::fromEncoded(lines.at(1)).toLocalFile();
    const QString f = QUrl::fromEncoded(lines.at(2)).toLocalFile();
    QCOMPARE(QFileInfo(a).fileName(), QString("a.txt"));
    QCOMPARE(TestSupport::readFile(a), fx->plain.value("V/a.txt"));
    // Only the folder itself is named on the clipboard; its files are reached through that one
    // path, down to the nested G.
    QCOMPARE(TestSupport::readFile(f + "/b.bin"), fx->plain.value("V/F/b.bin"));
    QCOMPARE(TestSupport::readFile(f + "/G/c.txt"), fx->plain.value("V/F/G/c.txt"));
    // The copy keeps the item's own modification date. Whole seconds are compared, so a lost
    // fraction does not fail the test.
    QCOMPARE(QFileInfo(a).lastModified().toSecsSinceEpoch(),
             fx->item("V/a.txt")->getDateModified().toSecsSinceEpoch());
    if (cut)
        QCOMPARE(xclipOut("application/x-kde-cutselection"), QByteArray("1"));

    const QList<QByteArray> uris = xclipOut("text/uri-list").split('\n');
    // Lines of a uri-list end in CR LF, and splitting at the newline leaves the CR for trimmed()
    // to drop.
    QCOMPARE(uris.value(0).trimmed(), lines.at(1));
}

void TestClipboardX11::fileManagerClipboardIsNotTheProgramsOwn()
{
    QVERIFY(fx->tmp.writeFile("pc/My File.txt", "plain"));
    const QByteArray url = QUrl::fromLocalFile(fx->tmp.filePath("pc/My File.txt")).toEncoded();
    QClipboard *clipboard = QApplication::clipboard();

    // A file manager's cut, offered with the program's own format besides.
    QProcess gnome;
    // With -quiet xclip stays in the foreground instead of forking, so this QProcess remains the
    // clipboard's owner and kill() really ends the offer.
    gnome.start(QStringLiteral("xclip"), {"-quiet", "-selection", "clipboard", "-t", "x-special/gnome-copied-files", "-i"});
    QVERIFY(gnome.waitForStarted());
    gnome.write("cut\n" + url);
    // xclip reads its input to the end before it takes the selection, so without this the wait
    // below would time out.
    gnome.closeWriteChannel();
    QTRY_VERIFY_WITH_TIMEOUT(clipboard->mimeData()->hasFormat(ItemTransfer::GnomeCopiedFiles), 60000);
    QVERIFY(!VYRExportData::onClipboard());
    QVERIFY(ItemTransfer::isFileManagerCut(clipboard->mimeData()));
    gnome.kill();
    gnome.waitForFinished();

    QProcess forged;
    forged.start(QStringLiteral("xclip"), {"-quiet", "-selection", "clipboard", "-t", ItemTransfer::CopyFormat, "-i"});
    QVERIFY(forged.waitForStarted());
    // The payload is well formed and names a real item, so the refusal below can only come from
    // who owns the clipboard, not from a decoding error.
    forged.write(ItemTransfer::encodePaths({"V/a.txt"}));
    forged.closeWriteChannel();
    QTRY_VERIFY_WITH_TIMEOUT(clipboard->mimeData()->hasFormat(ItemTransfer::CopyFormat), 60000);
    // Any client can offer any format: only the program's own object counts.
    QVERIFY(!VYRExportData::onClipboard());
    QVERIFY(ItemTransfer::internalPaths(clipboard->mimeData(), ItemTransfer::CopyFormat,
                                        VYRExportData::onClipboard() != nullptr)
                .isEmpty());
    forged.kill();
    forged.waitForFinished();
}

void TestClipboardX11::lastCopyInEveryFormat_data()
{
    QTest::addColumn<bool>("firstCut");
    QTest::addColumn<bool>("secondCut");
    QTest::newRow("copy, then copy") << false << false;
    QTest::newRow("cut, then copy") << true << false;
    QTest::newRow("copy, then cut") << false << true;
}

// Two copies in a row, read by a file manager after each: every format
// it may read names the second, and the clipboard's time tells a reader
// that caches by it that the list changed.
void TestClipboardX11::lastCopyInEveryFormat()
{
    QFETCH(bool, firstCut);
    QFETCH(bool, secondCut);
    struct Offer
    {
        QByteArray gnome;
        QByteArray uris;
        QByteArray kde;
        QByteArray time;
    };
    // Each as a Ctrl+C comes, the second a moment after the first.
    auto copy = [this](const QString &path, bool cut) {
        keys.press();
        const VYRPlainCopies::Kind kind = cut ? VYRPlainCopies::Cut : VYRPlainCopies::Copy;
        auto *set = new VYRPlainCopies(kind, fx->items({path}), this);
        set->make();
        VYRExportData::setClipboard(new VYRExportData(kind, {path}, set));
        Offer o;
        o.gnome = xclipOut("x-special/gnome-copied-files");
        o.uris = xclipOut("text/uri-list");
        o.kde = xclipOut("application/x-kde-cutselection");
        // TIMESTAMP is the standard X target for the time at which the owner took the selection.
        o.time = xclipOut("TIMESTAMP");
        return o;
    };
    auto folderOf = [](const QByteArray &url) { return QFileInfo(QUrl::fromEncoded(url.trimmed()).toLocalFile()).fileName(); };
    const Offer first = copy("V/F", firstCut);
    QCOMPARE(folderOf(first.gnome.split('\n').value(1)), QString("F"));
    const Offer second = copy("V/Other", secondCut);
    const QList<QByteArray> gnome = second.gnome.split('\n');
    QCOMPARE(gnome.value(0), secondCut ? QByteArray("cut") : QByteArray("copy"));
    // The verb and a single URL: the first copy's folder was replaced, not added to.
    QCOMPARE(gnome.size(), 2);
    QCOMPARE(folderOf(gnome.at(1)), QString("Other"));
    QCOMPARE(folderOf(second.uris), QString("Other"));
    QCOMPARE(second.uris.trimmed(), gnome.at(1));
    // For a target that is not offered xclip writes nothing to its standard output, hence the
    // empty value after a copy.
    QCOMPARE(second.kde, secondCut ? QByteArray("1") : QByteArray());
    QCOMPARE(TestSupport::readFile(QUrl::fromEncoded(gnome.at(1)).toLocalFile() + "/a.txt"),
             fx->plain.value("V/Other/a.txt"));
    QVERIFY2(second.time != first.time, second.time.toHex().constData());
}

QTEST_MAIN(TestClipboardX11)
#include "tst_clipboardx11.moc"
