// A file manager's clipboard pasted into a vault through a real X server:
// xclip in another process owns the clipboard (run by xvfbtest.sh), and the
// missing-file box is closed by real X input (keys through XTEST, the close
// button as the window manager's WM_DELETE_WINDOW message).

#include "pastetarget.h"
#include "itemtransfer.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {
// What a window manager sends when the close button is clicked; defined
// below the rest, away from Xlib's macros.
bool sendCloseButton(unsigned long window);
} // namespace

class TestPasteX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gnomeListOnly_data();
    void gnomeListOnly();
    void relativeEntryLeftOut_data();
    void relativeEntryLeftOut();
    void missingBoxClosedByX_data();
    void missingBoxClosedByX();

private:
    // xclip offers bytes under one target until another owner takes over.
    void offer(const QString &target, const QByteArray &bytes);
    VYRItem *at(const QString &path) const { return VYRFileSystem::instance()->getItemByPath(path); }
    QByteArray url(const QString &name) const { return QUrl::fromLocalFile(pc + "/" + name).toEncoded(); }

    std::unique_ptr<BrowseWindow> f;
    std::unique_ptr<QProcess> owner;
    QString pc;
    QString oldCwd;
};

void TestPasteX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run through xvfbtest.sh)");
    for (const char *tool : {"xclip", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP("xclip and xdotool are needed");
}

void TestPasteX11::init()
{
    f.reset(new BrowseWindow);
    QVERIFY(PasteTarget::open(*f));
    pc = f->makeTree("pc", {"a.txt", "b.txt", ".dot", "cwd/r2.txt"});
    QVERIFY(!pc.isEmpty());
    oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(pc + "/cwd"));
}

void TestPasteX11::cleanup()
{
    QDir::setCurrent(oldCwd);
    if (owner) {
        owner->kill();
        owner->waitForFinished();
        owner.reset();
    }
    f.reset();
}

void TestPasteX11::offer(const QString &target, const QByteArray &bytes)
{
    if (owner) {
        owner->kill();
        owner->waitForFinished();
    }
    owner.reset(new QProcess);
    owner->start(QStringLiteral("xclip"), {"-quiet", "-selection", "clipboard", "-t", target, "-i"});
    QVERIFY(owner->waitForStarted());
    owner->write(bytes);
    owner->closeWriteChannel();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::clipboard()->mimeData()->hasFormat(target), 20000);
}


void TestPasteX11::gnomeListOnly_data()
{
    QTest::addColumn<bool>("cut");
    QTest::newRow("copy") << false;
    QTest::newRow("cut") << true;
}

void TestPasteX11::gnomeListOnly()
{
    QFETCH(bool, cut);
    // Text alone is nothing to paste.
    offer("text/plain", "file://" + pc.toUtf8() + "/a.txt");
    if (QTest::currentTestFailed())
        return;
    PasteTarget::select(*f);
    QVERIFY(!f->ui()->actionPasteItem->isEnabled());

    offer(ItemTransfer::GnomeCopiedFiles,
          QByteArray(cut ? "cut" : "copy") + "\n" + url("a.txt") + "\n" + url(".dot") + "\n" + url("b.txt"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!QApplication::clipboard()->mimeData()->hasUrls()); // no text/uri-list on offer
    PasteTarget::select(*f);
    QVERIFY(f->ui()->actionPasteItem->isEnabled());
    if (cut)
        f->presenter->accept(); // the delete confirmation
    f->window->on_actionPasteItem_triggered();
    QCOMPARE(f->presenter->unanswered, 0);
    QCOMPARE(f->presenter->pending(), 0);
    QVERIFY(at("V/F/a.txt"));
    QVERIFY(at("V/F/.dot"));
    QVERIFY(at("V/F/b.txt"));
    // The cut line moves the files, nothing more; a copy keeps them.
    QCOMPARE(QFileInfo::exists(pc + "/a.txt"), !cut);
    QCOMPARE(QFileInfo::exists(pc + "/.dot"), !cut);
    QVERIFY(QFileInfo::exists(pc + "/cwd/r2.txt"));
}

void TestPasteX11::relativeEntryLeftOut_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("uri-list") << ItemTransfer::UriListFormat;
    QTest::newRow("gnome") << ItemTransfer::GnomeCopiedFiles;
}

void TestPasteX11::relativeEntryLeftOut()
{
    QFETCH(QString, target);
    const QByteArray list = "file:r2.txt\r\n" + url("a.txt") + "\r\nsmb://server/share/x.doc\r\n";
    offer(target, target == ItemTransfer::UriListFormat ? list : "copy\r\n" + list);
    if (QTest::currentTestFailed())
        return;
    PasteTarget::select(*f);
    QVERIFY(f->ui()->actionPasteItem->isEnabled());
    f->presenter->clickButton("OK");
    f->window->on_actionPasteItem_triggered();
    QCOMPARE(f->presenter->unanswered, 0);
    QCOMPARE(f->askedTexts().size(), 1);
    QVERIFY(f->askedTexts().at(0).contains("file:r2.txt\nsmb://server/share/x.doc"));
    QVERIFY(at("V/F/a.txt"));
    QVERIFY(!at("V/F/r2.txt"));
}

void TestPasteX11::missingBoxClosedByX_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close button") << "close";
    QTest::newRow("Return") << "Return";
}

void TestPasteX11::missingBoxClosedByX()
{
    QFETCH(QString, how);
    f->window->setPresenter(nullptr); // the box runs its real exec()
    f->presenter = nullptr;
    offer(ItemTransfer::UriListFormat, url("a.txt") + "\r\n" + url("gone.txt") + "\r\n" + url("b.txt") + "\r\n");
    if (QTest::currentTestFailed())
        return;
    PasteTarget::select(*f);
    QVERIFY(f->ui()->actionPasteItem->isEnabled());

    QStringList texts;
    {
        // Real X input from outside: keys through XTEST, the close button as
        // the window manager's message.
        BoxCloser closer([how](QMessageBox *box) {
            const QString id = QString::number(box->winId());
            if (how == "close") {
                sendCloseButton(box->winId());
            } else {
                QProcess::execute("xdotool", {"windowfocus", "--sync", id});
                QProcess::execute("xdotool", {"key", "--clearmodifiers", how});
            }
        }, 100);
        f->window->on_actionPasteItem_triggered();
        texts = closer.texts;
    }
    QCOMPARE(texts.size(), 1);
    // missing from the start: named in the one message
    QVERIFY2(texts.at(0).contains("were left out:\n" + pc + "/gone.txt"), qPrintable(texts.at(0)));
    QVERIFY(at("V/F/a.txt"));
    QVERIFY(at("V/F/b.txt"));
    QVERIFY(QFileInfo::exists(pc + "/a.txt"));
}

QTEST_MAIN(TestPasteX11)
#include "tst_pastex11.moc"

#include <X11/Xlib.h>

namespace {
bool sendCloseButton(unsigned long window)
{
    // A client of its own, as the window manager is.
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &e) != 0;
    XCloseDisplay(display);
    return sent;
}
} // namespace
