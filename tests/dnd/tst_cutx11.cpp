// A cut of vault items read from the real X clipboard by another program
// (dndpeer): what it does with the staged copies decides whether the items
// leave the vault. Runs under xvfbtest.sh.

#include "browsefixture.h"
#include "fileutils.h"
#include "keypresstime.h"
#include "peerprocess.h"
#include "testsupport.h"
#include "vyrexportdata.h"
#include "vyrplaincopies.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>

namespace {
VYRItem *at(const QString &path)
{
    return VYRFileSystem::instance()->getItemByPath(path);
}
} // namespace

class TestCutX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void anotherProgramTakesTheCut_data();
    void anotherProgramTakesTheCut();
    void abandonedCutIsWipedAndUnwatched();
    void secondCopyOffersOnlyItsOwn_data();
    void secondCopyOffersOnlyItsOwn();

private:
    void cut(const QStringList &names);
    // dndpeer reads the clipboard and does WHAT with the copies; its report.
    QJsonObject readClipboard(const QString &take, bool clear);
    QString outside() const { return f->dir.path() + "/fm"; }

    std::unique_ptr<BrowseWindow> f;
    QHash<QString, QByteArray> plain;
    KeyPressTime keys;
};

void TestCutX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run through xvfbtest.sh)");
}

void TestCutX11::init()
{
    f.reset(new BrowseWindow);
    FileUtils::setTempPath(tempPath);
    VYRVault *v = f->addVault("V");
    QVERIFY(v);
    plain = {{"V/a.txt", TestSupport::pseudoRandomBytes(4000, 5)}, {"V/F/c.txt", QByteArray("c in F")}};
    for (const QString &p : plain.keys()) {
        VYRItemContainer *c = v;
        if (p.count('/') == 2)
            c = v->addFolder(p.section('/', 1, 1));
        const QString src = f->dir.path() + "/src/" + p;
        QDir().mkpath(QFileInfo(src).absolutePath());
        QVERIFY(TestSupport::writeFile(src, plain.value(p)));
        c->addFile(src)->encrypt(src);
    }
    v->save();
    f->window->show();
    f->window->updateView(v);
    f->ui()->actionDetails->trigger();
}

void TestCutX11::cleanup()
{
    VYRExportData::setClipboard(nullptr);
    f.reset();
}

void TestCutX11::cut(const QStringList &names)
{
    QTreeView *view = f->ui()->treeView;
    view->setFocus();
    f->select(view, names);
    keys.press();
    f->window->on_actionCutItem_triggered();
    QVERIFY(VYRExportData::onClipboard());
}

QJsonObject TestCutX11::readClipboard(const QString &take, bool clear)
{
    const QString report = f->dir.path() + "/report.json";
    QFile::remove(report);
    Peer::Process reader;
    QStringList args{"read", "--out", report, "--take", take};
    if (clear)
        args << "--clear";
    if (!reader.start(args, "read") || !reader.waitForExit())
        return QJsonObject();
    return Peer::readReport(report);
}

void TestCutX11::anotherProgramTakesTheCut_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("take");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("removed");
    // A file manager's paste on the same file system: a rename out of the
    // staging folder, then it clears the clipboard.
    QTest::newRow("file renamed away") << "a.txt" << "rename" << true << true;
    QTest::newRow("folder renamed away") << "F" << "rename" << true << true;
    QTest::newRow("renamed away, clipboard kept") << "a.txt" << "rename" << false << true;
    // A deletion is no arrival anywhere.
    QTest::newRow("deleted unread") << "a.txt" << "delete" << false << false;
    QTest::newRow("deleted unread, clipboard cleared") << "F" << "delete" << true << false;
    QTest::newRow("rm") << "a.txt" << "rm" << false << false;
    // Read, written elsewhere and deleted (another file system): that the
    // copy arrived cannot be told from a read and a delete, so it stays.
    QTest::newRow("copied across and deleted") << "a.txt" << "move" << true << false;
}

void TestCutX11::anotherProgramTakesTheCut()
{
    QFETCH(QString, item);
    QFETCH(QString, take);
    QFETCH(bool, clear);
    QFETCH(bool, removed);
    cut({item});
    const QString how = take == "rm" ? QString("none") : take;
    const QJsonObject report = readClipboard(how == "rename" || how == "move" ? how + ":" + outside() : how, clear);
    QVERIFY(!report.isEmpty());
    QVERIFY2(report.value("errors").toArray().isEmpty(), QJsonDocument(report).toJson().constData());
    const QByteArray gnome = QByteArray::fromBase64(
        report.value("data").toObject().value("x-special/gnome-copied-files").toString().toLatin1());
    QVERIFY(gnome.startsWith("cut\nfile://"));
    const QJsonArray urls = report.value("urls").toArray();
    QCOMPARE(urls.size(), 1);
    const QString copy = QUrl::fromEncoded(urls.at(0).toString().toLatin1()).toLocalFile();
    QVERIFY(copy.startsWith(tempPath + "/"));
    if (take == "rm")
        QCOMPARE(QProcess::execute("rm", {"-rf", copy}), 0);
    QVERIFY(!QFileInfo::exists(copy));

    const QString path = "V/" + item;
    if (removed) {
        QTRY_VERIFY_WITH_TIMEOUT(!at(path), 10000);
        for (auto it = plain.cbegin(); it != plain.cend(); ++it) {
            if (it.key() == path || it.key().startsWith(path + '/'))
                QCOMPARE(TestSupport::readFile(outside() + "/" + it.key().mid(2)), it.value());
        }
        // Done: nothing left on the clipboard to paste again.
        QTRY_VERIFY(!VYRExportData::onClipboard());
    } else {
        QTest::qWait(700);
        QVERIFY(at(path));
        for (auto it = plain.cbegin(); it != plain.cend(); ++it)
            QVERIFY(at(it.key()));
    }
    QVERIFY(at("V"));
}

void TestCutX11::abandonedCutIsWipedAndUnwatched()
{
    cut({"a.txt", "F"});
    const QString folder = VYRExportData::onClipboard()->copies()->folder();
    QVERIFY(QFileInfo::exists(folder + "/a.txt"));
    // Another program takes the clipboard.
    Peer::Process owner;
    QVERIFY(owner.start({"own", "--format", "text/plain", "--data", "someone else's"}, "owned"));
    QTRY_VERIFY_WITH_TIMEOUT(!VYRExportData::onClipboard(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(folder), 10000);
    // The program copies something else; nothing of the cut comes back.
    f->select(f->ui()->treeView, {"F"});
    keys.press();
    f->window->on_actionCopyItem_triggered();
    QVERIFY(owner.waitForLine("lost"));
    QTest::qWait(300);
    QVERIFY(at("V/a.txt"));
    QVERIFY(at("V/F/c.txt"));
    QCOMPARE(f->presenter->unanswered, 0);
}

void TestCutX11::secondCopyOffersOnlyItsOwn_data()
{
    QTest::addColumn<bool>("firstCut");
    QTest::addColumn<bool>("secondCut");
    QTest::newRow("copy, then copy") << false << false;
    QTest::newRow("cut, then copy") << true << false;
    QTest::newRow("copy, then cut") << false << true;
}

// Ctrl+C on one folder, then on another: a file manager that reads the
// clipboard (xclip, another process) while the second folder's copies are
// made, or after, never gets the first folder in any format.
void TestCutX11::secondCopyOffersOnlyItsOwn()
{
    QFETCH(bool, firstCut);
    QFETCH(bool, secondCut);
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        QSKIP("xclip is not installed");
    // The event loop runs meanwhile: this process answers xclip.
    auto xclipOut = [](const QString &target) {
        QProcess p;
        QSignalSpy done(&p, static_cast<void (QProcess::*)(int, QProcess::ExitStatus)>(&QProcess::finished));
        p.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", target, "-o"});
        if (!p.waitForStarted() || (p.state() != QProcess::NotRunning && !done.wait(60000)))
            return QByteArray("xclip did not finish");
        return p.readAllStandardOutput();
    };
    const QStringList formats{"x-special/gnome-copied-files", "text/uri-list", "text/plain"};
    auto offered = [&] {
        QByteArray all;
        for (const QString &format : formats)
            all += xclipOut(format) + '\n';
        return all;
    };
    // A second folder whose copies take several batches.
    auto *v = static_cast<VYRVault *>(at("V"));
    VYRFolder *g = v->addFolder("G");
    for (int i = 0; i < 24; ++i) {
        const QString src = f->dir.path() + "/src/G/" + QString::number(i) + ".txt";
        QDir().mkpath(QFileInfo(src).absolutePath());
        QVERIFY(TestSupport::writeFile(src, TestSupport::pseudoRandomBytes(3000, quint32(i))));
        g->addFile(src)->encrypt(src);
    }
    v->save();
    f->window->updateView(v);
    QTreeView *view = f->ui()->treeView;
    view->setFocus();

    f->select(view, {"F"});
    keys.press();
    firstCut ? f->window->on_actionCutItem_triggered() : f->window->on_actionCopyItem_triggered();
    QVERIFY(xclipOut("x-special/gnome-copied-files").endsWith("/F"));

    keys.press();
    QByteArray during = "not read";
    QTimer::singleShot(0, [&] { during = offered(); });
    f->select(view, {"G"});
    secondCut ? f->window->on_actionCutItem_triggered() : f->window->on_actionCopyItem_triggered();
    QVERIFY(during != "not read");
    QVERIFY2(!during.contains("/F\n"), during.constData());

    const QList<QByteArray> gnome = xclipOut("x-special/gnome-copied-files").split('\n');
    QCOMPARE(gnome.value(0), secondCut ? QByteArray("cut") : QByteArray("copy"));
    QCOMPARE(gnome.size(), 2);
    QVERIFY2(gnome.at(1).endsWith("/G"), gnome.at(1).constData());
    QCOMPARE(xclipOut("text/uri-list").trimmed(), gnome.at(1));
    QCOMPARE(xclipOut("application/x-kde-cutselection"), secondCut ? QByteArray("1") : QByteArray());
    QVERIFY(at("V/F") && at("V/G"));
}

QTEST_MAIN(TestCutX11)
#include "tst_cutx11.moc"
