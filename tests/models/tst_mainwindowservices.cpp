/*
 * Checks the services that a main window offers its dialogs: being found behind a parent widget,
 * tying a dialog to the idle lock, and showing standard messages. FakeMainWindow plays the main
 * window; it counts timer restarts in timeOutRestarts, records messages and hands out the answers
 * queued in it. The tests go through the static functions or a MainWindowServices pointer, as a
 * dialog would, and then read the counters back from the fake.
 */
#include "fakemainwindow.h"
#include "mainwindowservices.h"
#include "vyrdialog.h"
#include "vyrmessagebox.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestMainWindowServices : public QObject
{
    Q_OBJECT

private slots:
    void foundBehindAParent();
    void tiedDialogRestartsTimerAndClosesOnLock();
    void tieRefusesWhatCannotBeTied();
    void messagesAreRecordedAndAnswered();
};

void TestMainWindowServices::foundBehindAParent()
{
    FakeMainWindow window;
    QWidget plain;
    QCOMPARE(MainWindowServices::of(&window), static_cast<MainWindowServices *>(&window));
    QVERIFY(!MainWindowServices::of(&plain));
    QVERIFY(!MainWindowServices::of(nullptr));
    VYRDialog dialog(&window);
    QCOMPARE(MainWindowServices::of(dialog.parentWidget()), static_cast<MainWindowServices *>(&window));
    QCOMPARE(dialog.parentWidget()->windowTitle(), QStringLiteral("VYR Quillbox lite"));
}

void TestMainWindowServices::tiedDialogRestartsTimerAndClosesOnLock()
{
    FakeMainWindow window;
    VYRDialog dialog(&window);
    QVERIFY(MainWindowServices::tieToIdleLock(&window, &dialog));
    QSignalSpy activity(&dialog, SIGNAL(userAction()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Shift);
    // One key click may emit userAction() more than once, so the restarts are compared with the
    // spy's count and not with a fixed number.
    QVERIFY(activity.count() > 0);
    QCOMPARE(window.timeOutRestarts, activity.count());

    // the lock closes a modal run as rejected
    QTimer::singleShot(0, &window, &FakeMainWindow::lock);
    // The zero timer was queued before exec() and fires inside its event loop. Without it the
    // modal run would wait for a user.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    VYRMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"));
    QVERIFY(MainWindowServices::tieToIdleLock(&window, &box));
    QTimer::singleShot(0, &window, &FakeMainWindow::lock);
    box.exec();
    QVERIFY(!box.isVisible());
}

void TestMainWindowServices::tieRefusesWhatCannotBeTied()
{
    FakeMainWindow window;
    VYRDialog dialog;
    QObject notADialog;
    QVERIFY(!MainWindowServices::tieToIdleLock(nullptr, &dialog));
    QVERIFY(!MainWindowServices::tieToIdleLock(&window, nullptr));
    // Both warnings come from connecting by name to an object without that signal or slot. They
    // must be announced before the call, and the test fails if either does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such signal")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such slot")));
    QVERIFY(!MainWindowServices::tieToIdleLock(&window, &notADialog));
}

void TestMainWindowServices::messagesAreRecordedAndAnswered()
{
    FakeMainWindow window;
    MainWindowServices *services = &window;
    window.answers << QMessageBox::Yes;
    QCOMPARE(services->showStandardMessage(QMessageBox::Question, QStringLiteral("title"), QStringLiteral("Upgrade?"),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
             int(QMessageBox::Yes));
    // The single queued answer was used up by the first question, so this one gets its default
    // button, No.
    QCOMPARE(services->showStandardMessage(QMessageBox::Question, QStringLiteral("title"), QStringLiteral("Again?"),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
             int(QMessageBox::No));
    QCOMPARE(window.messages.size(), 2);
    QCOMPARE(window.messages.at(0).text, QStringLiteral("Upgrade?"));
    QCOMPARE(window.messages.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(window.messages.at(1).defaultButton, QMessageBox::No);
    QCOMPARE(window.timeOutRestarts, 2);
}

QTEST_MAIN(TestMainWindowServices)
#include "tst_mainwindowservices.moc"
