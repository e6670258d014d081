/*
 * Exercises a freshly built MainWindow: its starting page, its actions and menus, what its message
 * boxes return, and its deletion with progress dialogs still open; one test takes LockGeneration
 * alone. Each test builds its own window or counter, so none relies on another having run. The
 * message box tests install a ScriptedPresenter and queue the answers first, because the call that
 * shows a box returns only once it is answered or closed. They then check the returned value and
 * what the presenter recorded.
 */
#include "lockgeneration.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "scriptedpresenter.h"
#include "vyrprogressdialog.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

// The window's frame: the form as built, the message boxes and the lock counter.
class TestMainWindowFrame : public QObject
{
    Q_OBJECT

private slots:
    void newWindowShowsLoginPage();
    void everyActionHasItsSlot();
    void fileMenuLayout();
    void columnActionsHaveTexts();
    void showMessageReturnsPosition();
    void boxesClosedByLock_data();
    void boxesClosedByLock();
    void standardMessageLabelsYesNo();
    void lockGenerationTickets();
    void windowGoesWithOpenProgressDialogs();
};

void TestMainWindowFrame::newWindowShowsLoginPage()
{
    MainWindow w;
    QCOMPARE(w.form()->centralStackedWidget->currentIndex(), 0);
    QVERIFY(w.isLocked());
    // The window is never shown, so isVisible() would be false for all its children; isHidden()
    // tells the ones hidden on purpose.
    QVERIFY(w.form()->passwordHint->isHidden());
    QVERIFY(w.form()->dirView->isHidden());
    QVERIFY(w.form()->lblStatusIcon->isHidden());
    QCOMPARE(w.form()->cboLanguage->count(), 10);
    QCOMPARE(w.form()->cboLanguage->itemText(1), QStringLiteral("Deutsch"));
    QVERIFY(w.form()->actionDetails->isChecked());
    QVERIFY(!w.form()->actionSynchronize->isEnabled());
    QVERIFY(!w.form()->actionArchive->isEnabled());
    QCOMPARE(w.windowTitle(), QString::fromUtf8("VYR Quillbox\u2122 lite"));
}

// Slots connect by object name: every on_<name>_<signal> slot must find its object.
void TestMainWindowFrame::everyActionHasItsSlot()
{
    MainWindow w;
    const QMetaObject *mo = w.metaObject();
    // Starting at methodOffset() skips inherited methods, so only slots MainWindow itself declares
    // are checked.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Slot)
            continue;
        const QString name = QString::fromLatin1(m.name());
        if (!name.startsWith(QLatin1String("on_")))
            continue;
        // Cutting at the last underscore keeps those inside object names: in
        // on_actionAdd_Files_triggered it sits at index 18, so 15 characters from index 3 give
        // actionAdd_Files.
        const QString object = name.mid(3, name.lastIndexOf(QLatin1Char('_')) - 3);
        // Qt merely prints a warning when such a slot has no object, so a renamed action would
        // otherwise go dead unnoticed.
        QVERIFY2(w.findChild<QObject *>(object), qPrintable(name));
    }
}

void TestMainWindowFrame::fileMenuLayout()
{
    MainWindow w;
    const QList<QAction *> a = w.form()->menuFile->actions();
    // Separators are actions too and take up an index. Checking the size first keeps a[6] in
    // range.
    QCOMPARE(a.size(), 7);
    QCOMPARE(a[0]->menu(), w.form()->menuNew);
    QVERIFY(a[1]->isSeparator());
    QCOMPARE(a[2], w.form()->actionAdd_Files);
    QCOMPARE(a[3], w.form()->actionDecrypt_File);
    QVERIFY(a[4]->isSeparator());
    QCOMPARE(a[5], w.form()->actionLock);
    QCOMPARE(a[6], w.form()->actionExit);
    QStringList bar;
    for (QAction *m : w.form()->menuBar->actions())
        bar << m->text();
    QCOMPARE(bar, QStringList({"File", "Edit", "View", "Tools", "Help"}));
}

void TestMainWindowFrame::columnActionsHaveTexts()
{
    MainWindow w;
    QCOMPARE(w.form()->actionShowName->text(), QStringLiteral("Name"));
    QCOMPARE(w.form()->actionShowDateModified->text(), QStringLiteral("Date"));
    w.form()->retranslateUi(&w);
    QCOMPARE(w.form()->actionShowOriginalSize->text(), QStringLiteral("Size"));
}

void TestMainWindowFrame::showMessageReturnsPosition()
{
    MainWindow w;
    auto *p = new ScriptedPresenter;
    w.setPresenter(p);
    p->clickButton("C");
    // "C" is the third text, so its position counted from zero is 2.
    QCOMPARE(w.showMessage(QMessageBox::Question, "t", "pick", {"A", "B", "C"}), 2);
    QCOMPARE(p->asked.size(), 1);
    QCOMPARE(p->asked[0].buttons, QStringList({"A", "B", "C"}));
    // an empty queue closes the box unanswered
    QCOMPARE(w.showMessage(QMessageBox::Question, "t", "pick", {"A"}), -1);
    QCOMPARE(p->unanswered, 1);
}

void TestMainWindowFrame::boxesClosedByLock_data()
{
    QTest::addColumn<bool>("standard");
    QTest::newRow("standard buttons") << true;
    QTest::newRow("button texts") << false;
}

void TestMainWindowFrame::boxesClosedByLock()
{
    QFETCH(bool, standard);
    MainWindow w;
    auto *p = new ScriptedPresenter;
    w.setPresenter(p);
    // the lock arrives while the box waits; the answer queued behind it never runs
    p->onAsk = [&](const ScriptedPresenter::Asked &) { w.on_actionLock_triggered(); };
    p->answer([](QDialog *d) { return d->result(); });
    // A closed box reads differently in the two calls: 0 matches no standard button, but as a
    // position it would mean "A", so showMessage uses -1.
    if (standard)
        QCOMPARE(w.showStandardMessage(QMessageBox::Question, "t", "q", QMessageBox::Yes | QMessageBox::No,
                                       QMessageBox::Yes),
                 0);
    else
        QCOMPARE(w.showMessage(QMessageBox::Question, "t", "q", {"A", "B"}), -1);
}

void TestMainWindowFrame::standardMessageLabelsYesNo()
{
    MainWindow w;
    auto *p = new ScriptedPresenter;
    w.setPresenter(p);
    // The answer differs from the default button, Yes, so returning the default would fail the
    // test.
    p->clickStandard(QMessageBox::No);
    QCOMPARE(w.showStandardMessage(QMessageBox::Question, "t", "q", QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::Yes),
             int(QMessageBox::No));
    QVERIFY(p->asked[0].buttons.contains("Yes"));
    QVERIFY(p->asked[0].buttons.contains("No"));
}

void TestMainWindowFrame::lockGenerationTickets()
{
    LockGeneration g;
    const LockGeneration::Ticket before = g.ticket();
    QVERIFY(!before.locked());
    g.advance();
    QVERIFY(before.locked());
    const LockGeneration::Ticket after = g.ticket();
    QVERIFY(!after.locked());
    // The second advance shows that a ticket stays locked once the counter has moved past it,
    // rather than toggling.
    g.advance();
    QVERIFY(after.locked());
    QVERIFY(before.locked());
}

// Progress dialogs left open as children (an exit in the middle of a copy)
// give their place back while the window still holds its list.
void TestMainWindowFrame::windowGoesWithOpenProgressDialogs()
{
    auto *w = new MainWindow;
    QPointer<VYRProgressDialog> first = new VYRProgressDialog(w, &w->progressDialogs);
    QPointer<VYRProgressDialog> second = new VYRProgressDialog(w, &w->progressDialogs);
    w->progressDialogs << first << second;
    // Left to Qt, child widgets are deleted in the base class destructor, after MainWindow's own
    // members; dialogs holding the list's address have to go earlier. The QPointers turn null once
    // they are destroyed.
    delete w;
    QVERIFY(!first);
    QVERIFY(!second);
}

QTEST_MAIN(TestMainWindowFrame)
#include "tst_mainwindowframe.moc"
