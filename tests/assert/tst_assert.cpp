/*
 * Checks how a failed assertion is reported: the line on stderr, the report address with its
 * encoded fields, the question to the user and the sending that may follow. ProblemReport keeps
 * its host, language and user interface in static state, so init() resets them before each test
 * and cleanup() drops pointers to objects that lived on a test's stack. Most of the user interface
 * is replaced by a recording fake, while two tests drive the real widgets. Network cases use ports
 * of the local machine, either listened on to prove that nothing arrives or closed to force an
 * error.
 */
#include "vyrassert.h"
#include "vyrassertui.h"
#include "streamcapture.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <cstdio>

namespace {

// Stands in for the dialogs and writes down the order of the calls, so a test can compare the
// whole sequence at once.
class FakeUi : public AssertUi
{
public:
    bool answer = false;
    QStringList calls;
    QString askedTitle, askedText, resultTitle, resultText;
    // Steps are counted apart from calls because their number depends on how long a request takes,
    // which would make the recorded sequence vary.
    int steps = 0;

    bool askToReport(const QString &title, const QString &text) override
    {
        calls << QStringLiteral("ask");
        askedTitle = title;
        askedText = text;
        return answer;
    }
    void sendingStarted(const QString &label) override { calls << QStringLiteral("start:") + label; }
    void sendingStep() override { ++steps; }
    void sendingFinished() override { calls << QStringLiteral("finish"); }
    void showResult(const QString &title, const QString &text) override
    {
        calls << QStringLiteral("result");
        resultTitle = title;
        resultText = text;
    }
};

// The values as a form-decoding server (PHP) sees them: "+" is a blank.
QMap<QString, QString> serverValues(const QUrl &url)
{
    QMap<QString, QString> values;
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray &pair : query.split('&')) {
        const int eq = pair.indexOf('=');
        QByteArray value = pair.mid(eq + 1);
        // Blanks are put in before percent-decoding. In "i%20%2B%201" the real plus is still "%2B"
        // at this point and survives as "i + 1"; in the other order it would turn into a blank.
        value.replace('+', ' ');
        values.insert(QString::fromLatin1(pair.left(eq)), QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return values;
}

// Listening without a port number lets the system pick a free one. The probe closes when it goes
// out of scope, so the returned port has no listener behind it.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

class TestAssert : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void errorStreamLine();
    void reportUrl_data();
    void reportUrl();
    void reportUrlFields();
    void languageDefault();
    void messageText();
    void cancelSendsNothing();
    void unreachableServerShowsError();
    void messageBoxAndCancel();
    void progressDialogShape();
};

void TestAssert::init()
{
    ProblemReport::setHost(QStringLiteral("support.orvelle.example"));
    // An empty language is the state languageDefault() relies on to see "default" in the address.
    ProblemReport::setLanguage(QString());
    ProblemReport::setUi(nullptr);
}

void TestAssert::cleanup()
{
    // A test's FakeUi is destroyed when the test function returns, also after a failed check, so
    // the static pointer must not stay behind.
    ProblemReport::setUi(nullptr);
    // Undoes AssertMessageBoxUi::install(), so that messageBoxAndCancel() does not leave real
    // message boxes switched on for later tests.
    ProblemReport::setDefaultUi(nullptr);
}

void TestAssert::errorStreamLine()
{
    // The fake declines by default, which keeps this test away from the network.
    FakeUi ui;
    ProblemReport::setUi(&ui);
    TestSupport::StreamCapture cap(stderr);
    const int rc = assertFailed("/build/src/models/vyrtreemodel.cpp", 42, "VYRFileSystemTreeModel::index", "item != nullptr");
    const QByteArray err = cap.finish();
    QCOMPARE(rc, 0);
    // The exact comparison also fixes that the line ends without a newline and keeps the full
    // source path, whereas the report address carries just the file name.
    QCOMPARE(err, QByteArray("Assertion failed at /build/src/models/vyrtreemodel.cpp:42 inside "
                             "VYRFileSystemTreeModel::index Condition: item != nullptr"));
}

void TestAssert::reportUrl_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QByteArray>("encodedCondition");
    // Blanks are expected as "%20" and not "+", and "=" as "%3D", so that neither can be mistaken
    // for query syntax.
    QTest::newRow("blank") << "a == b" << "f" << QByteArray("a%20%3D%3D%20b");
    QTest::newRow("plus") << "i + 1 < n" << "f" << QByteArray("i%20%2B%201%20%3C%20n");
    QTest::newRow("ampersand and equals") << "a && b == c" << "operator&=" << QByteArray("a%20%26%26%20b%20%3D%3D%20c");
    QTest::newRow("hash and percent") << "x % 2 #1" << "f(int)" << QByteArray("x%20%25%202%20%231");
    // The a-umlaut is one character but two bytes in UTF-8, hence "%C3%A4".
    QTest::newRow("non-ASCII") << QStringLiteral("n\u00e4me != \"\"") << "f" << QByteArray("n%C3%A4me%20%21%3D%20%22%22");
}

void TestAssert::reportUrl()
{
    QFETCH(QString, condition);
    QFETCH(QString, function);
    QFETCH(QByteArray, encodedCondition);
    const QByteArray cond = condition.toUtf8();
    const QByteArray fn = function.toUtf8();
    const QUrl url = ProblemReport::url("/home/builder/src/vyr/vyrtreemodel.cpp", 7, fn.constData(), cond.constData());
    QVERIFY(url.isValid());
    const QByteArray raw = url.toEncoded();
    // The "&" on both sides proves that the encoded value is complete, with nothing cut off or
    // added. It works because condition is neither the first nor the last key.
    QVERIFY2(raw.contains("&condition=" + encodedCondition + "&"), raw.constData());
    const QMap<QString, QString> v = serverValues(url);
    QCOMPARE(v.value(QStringLiteral("condition")), condition);
    QCOMPARE(v.value(QStringLiteral("function")), function);
    // Eight is the number of keys listed in reportUrlFields(). An unescaped "&" in "a && b == c"
    // or "operator&=" would split off further pairs and raise it.
    QCOMPARE(v.size(), 8);
}

void TestAssert::reportUrlFields()
{
    ProblemReport::setLanguage(QStringLiteral("de_DE"));
    const QUrl url = ProblemReport::url("/home/builder/src/vyr/vyrtreemodel.cpp", 1234, "f", "c");
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.host(), QStringLiteral("support.orvelle.example"));
    QCOMPARE(url.path(), QStringLiteral("/software/reportproblem.php"));
    // Keys in this order, nothing else.
    QStringList keys;
    // queryItems() keeps the order of the address, while the map from serverValues() is sorted by
    // key and could not show it.
    for (const auto &item : QUrlQuery(url).queryItems())
        keys << item.first;
    QCOMPARE(keys, (QStringList{QStringLiteral("app"), QStringLiteral("ver"), QStringLiteral("os"), QStringLiteral("lang"),
                                QStringLiteral("condition"), QStringLiteral("sourceFile"), QStringLiteral("line"),
                                QStringLiteral("function")}));
    const QMap<QString, QString> v = serverValues(url);
    QCOMPARE(v.value(QStringLiteral("app")), QStringLiteral("tst_assert"));
    QVERIFY(v.value(QStringLiteral("ver")).endsWith(QLatin1Char('L')));
    QCOMPARE(v.value(QStringLiteral("os")), QStringLiteral("linux"));
    QCOMPARE(v.value(QStringLiteral("lang")), QStringLiteral("de_DE"));
    // The build machine's folders are not sent.
    QCOMPARE(v.value(QStringLiteral("sourceFile")), QStringLiteral("vyrtreemodel.cpp"));
    QVERIFY(!url.toEncoded().contains("builder"));
    QCOMPARE(v.value(QStringLiteral("line")), QStringLiteral("1234"));
    // A path with backslashes must be shortened too, although the test expects "linux" as the
    // system and backslash is no folder separator there.
    QCOMPARE(serverValues(ProblemReport::url("C:\\work\\src\\x.cpp", 1, "f", "c")).value(QStringLiteral("sourceFile")),
             QStringLiteral("x.cpp"));

    // The host setting may carry a port, which has to end up in the port of the address and not in
    // its host name. The tests with a local server depend on this.
    ProblemReport::setHost(QStringLiteral("127.0.0.1:4443"));
    const QUrl local = ProblemReport::url("x.cpp", 1, "f", "c");
    QCOMPARE(local.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(local.port(), 4443);
}

void TestAssert::languageDefault()
{
    // init() has set an empty language, and the field is then sent as "default" instead of staying
    // empty.
    QCOMPARE(serverValues(ProblemReport::url("x.cpp", 1, "f", "c")).value(QStringLiteral("lang")), QStringLiteral("default"));
}

void TestAssert::messageText()
{
    const QString text = ProblemReport::messageText("/build/src/vyrtreemodel.cpp", 42, "VYRFileSystemTreeModel::index", "row < 0");
    QVERIFY(text.startsWith(QStringLiteral("A problem occured during the execution of this application.\n"
                                           "Please click Ok to report this problem or Cancel to quit.\n\n")));
    QVERIFY(text.contains(ProblemReport::supportAddress()));
    // The tail is compared as a block: file name without folders, line in brackets, function,
    // condition, each on its own line and nothing after them.
    QVERIFY2(text.endsWith(QStringLiteral("\n\nProblem data:\nvyrtreemodel.cpp (42)\nVYRFileSystemTreeModel::index\nrow < 0")),
             qPrintable(text));
}

void TestAssert::cancelSendsNothing()
{
    // A real listener makes the check meaningful: had a report been sent, its connection would
    // wait here.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    ProblemReport::setHost(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
    FakeUi ui;
    ui.answer = false;
    ProblemReport::setUi(&ui);
    TestSupport::StreamCapture cap(stderr);
    QCOMPARE(assertFailed("a.cpp", 1, "f", "c"), 0);
    cap.finish();
    // A single "ask" means that neither the progress display nor a result was shown after the
    // refusal.
    QCOMPARE(ui.calls, QStringList{QStringLiteral("ask")});
    QCOMPARE(ui.askedTitle, QStringLiteral("A problem occured"));
    // Runs the event loop for a moment so that a connection under way could still arrive; checking
    // at once would pass even if one had been started.
    QTest::qWait(50);
    QVERIFY(!server.hasPendingConnections());
}

void TestAssert::unreachableServerShowsError()
{
    ProblemReport::setHost(QStringLiteral("127.0.0.1:%1").arg(closedPort()));
    FakeUi ui;
    ui.answer = true;
    ProblemReport::setUi(&ui);
    TestSupport::StreamCapture cap(stderr);
    QCOMPARE(assertFailed("a.cpp", 1, "f", "c"), 0);
    cap.finish();
    // The progress display must be finished before the result is shown, and "finish" must come on
    // failure as well.
    QCOMPARE(ui.calls, (QStringList{QStringLiteral("ask"), QStringLiteral("start:Sending Report. . ."),
                                    QStringLiteral("finish"), QStringLiteral("result")}));
    QCOMPARE(ui.resultTitle, QStringLiteral("Send Report"));
    QVERIFY2(ui.resultText.startsWith(QStringLiteral("Error sending report!\n")), qPrintable(ui.resultText));
    QVERIFY2(ui.resultText.endsWith(QStringLiteral(" (1)")), qPrintable(ui.resultText)); // connection refused
    // The length of both fixed parts together is the minimum, so anything longer proves that an
    // error description stands between them.
    QVERIFY(ui.resultText.length() > int(qstrlen("Error sending report!\n (1)")));
}

void TestAssert::messageBoxAndCancel()
{
    // The built-in message box: inspected and answered with Escape.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    ProblemReport::setHost(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
    // The layers below the widgets show nothing of their own.
    QVERIFY(ProblemReport::ui() == nullptr);
    AssertMessageBoxUi::install();
    QVERIFY(ProblemReport::ui() == AssertMessageBoxUi::defaultUi());
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QPushButton *defaultButton = nullptr;
    QAbstractButton *okButton = nullptr;
    // A deliberately non-null start value: the later check for nullptr can then pass only if the
    // timer callback really read the parent from the box.
    QWidget *parent = reinterpret_cast<QWidget *>(1);
    // assertFailed() blocks while its box is open. The timer is therefore set beforehand and fires
    // inside the box's own event loop, where the values are copied out, since the box is no longer
    // available afterwards.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        defaultButton = box->defaultButton();
        okButton = box->button(QMessageBox::Ok);
        parent = box->parentWidget();
        // Escape takes the Cancel way out, so the listening server must see no connection.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    TestSupport::StreamCapture cap(stderr);
    QCOMPARE(assertFailed("/x/vyrvaultproperty.cpp", 9, "VyrVaultProperty::init", "vault"), 0);
    cap.finish();
    QCOMPARE(title, QStringLiteral("A problem occured"));
    QVERIFY(text.endsWith(QStringLiteral("vyrvaultproperty.cpp (9)\nVyrVaultProperty::init\nvault")));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok | QMessageBox::Cancel));
    QVERIFY(defaultButton && static_cast<QAbstractButton *>(defaultButton) == okButton);
    QVERIFY(parent == nullptr);
    QTest::qWait(50);
    QVERIFY(!server.hasPendingConnections());
}

void TestAssert::progressDialogShape()
{
    AssertMessageBoxUi ui;
    ui.sendingStarted(QStringLiteral("Sending Report. . ."));
    // The dialog is not reachable through AssertMessageBoxUi, so it is looked up among the
    // top-level widgets. Requiring it to be visible also proves that it shows at once, without the
    // delay QProgressDialog has by default.
    auto dialogs = QApplication::topLevelWidgets();
    QProgressDialog *progress = nullptr;
    for (QWidget *w : dialogs)
        if (auto *p = qobject_cast<QProgressDialog *>(w))
            if (p->isVisible())
                progress = p;
    QVERIFY(progress);
    QCOMPARE(progress->labelText(), QStringLiteral("Sending Report. . ."));
    QCOMPARE(progress->size(), QSize(300, 80));
    QCOMPARE(progress->minimum(), 0);
    QCOMPARE(progress->maximum(), 100);
    QCOMPARE(progress->value(), 0);
    QVERIFY(progress->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(progress->windowFlags() & Qt::WindowCloseButtonHint));
    // Without a button, and without the close button in the title bar, the user is offered no way
    // to dismiss the dialog while a report is under way.
    QVERIFY(progress->findChildren<QPushButton *>().isEmpty());
    // 150 steps go past the maximum of 100 to show that the value stops there instead of wrapping
    // round or resetting.
    for (int i = 0; i < 150; ++i)
        ui.sendingStep();
    QCOMPARE(progress->value(), 100);
    QVERIFY(progress->isVisible()); // a long request keeps it up
    ui.sendingFinished();
    // A hidden dialog may still exist at this point, so visibility is checked and not existence.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QProgressDialog *>(w) || !w->isVisible());
}

// The widget tests need a QApplication, which QTEST_MAIN creates when the widgets module is in
// use.
QTEST_MAIN(TestAssert)
#include "tst_assert.moc"
