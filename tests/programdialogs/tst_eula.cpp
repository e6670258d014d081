/*
 * Checks the licence dialog through its child widgets, which are found by object name, so renaming
 * one in the form breaks these tests. Each test builds its own dialog and shares no state with the
 * others. The tests cover the fixed look of the form, the rule that Next accepts only with the box
 * ticked, the ways of closing that must reject, and the order of the passages in the visible text.
 */
#include "eula.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

class TestEula : public QObject
{
    Q_OBJECT
private slots:
    void form();
    void nextNeedsTickedBox();
    void tickingTogglesBalloon();
    void closingRejectsEvenWhenTicked();
    void visibleTextEndsWithNotices();
};

// Finds a descendant by type and object name. A miss gives null and a warning with the name,
// because a plain QVERIFY on the pointer would not say which widget is absent.
template <typename T> static T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qWarning("missing child %s", name);
    return c;
}

void TestEula::form()
{
    eula dialog;
    QCOMPARE(dialog.objectName(), QString("eula"));
    QVERIFY(dialog.windowTitle().isEmpty());
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), QSize(787, 378));
    QCOMPARE(dialog.maximumSize(), QSize(787, 378));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    for (const char *name : {"gridLayout", "verticalLayout", "horizontalLayout", "horizontalLayout_2",
                             "horizontalLayout_3"})
        QVERIFY2(dialog.findChild<QLayout *>(name), name);
    auto *frame = child<QFrame>(dialog, "frame");
    QVERIFY(frame);
    QCOMPARE(frame->styleSheet(), QString("background-image: url(:/res/top_bar.png);border:none"));
    auto *title = child<QLabel>(dialog, "label_4");
    QVERIFY(title);
    QCOMPARE(title->text(), QString("End Users License Agreement"));
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().pointSize(), 11);
    auto *icon = child<QLabel>(dialog, "label_6");
    auto *logo = child<QLabel>(dialog, "label");
    QVERIFY(icon && logo);
    QVERIFY(icon->text().isEmpty() && logo->text().isEmpty());
    // The ReturnByValue argument picks the QLabel overload that returns a pixmap instead of a
    // pointer. A null pixmap here would mean that the image did not load.
    QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(logo->minimumHeight(), 42);
    QCOMPARE(logo->maximumHeight(), 44);

    auto *box = child<QCheckBox>(dialog, "checkBox");
    auto *next = child<QPushButton>(dialog, "btnNext");
    QVERIFY(box && next);
    QCOMPARE(box->text(), QString("I accept the license terms"));
    QVERIFY(!box->isChecked());
    QCOMPARE(next->text(), QString("Next"));
    QCOMPARE(next->maximumWidth(), 130);
    QVERIFY(next->isFlat());
    QVERIFY(next->autoRepeat());
    QVERIFY(next->font().bold());
    QCOMPARE(next->font().pointSize(), 11);
    QCOMPARE(next->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(next->styleSheet(),
             QString("background-color: transparent;border:none;\ncolor: white;\n"
                     "border-image: url(:/res/grayballon.png);\n"
                     "min-width:34px; padding-left:20px; padding-right:20px; padding-top:10px; "
                     "padding-bottom:10px;"));
    // All three browsers must exist with the same settings, although visibleTextEndsWithNotices()
    // expects just the first to be visible.
    for (const char *name : {"txtEulaQuillbox", "txtEulaHollowkey", "tbOpenSSL"}) {
        auto *text = child<QTextBrowser>(dialog, name);
        QVERIFY2(text, name);
        QVERIFY(!text->acceptDrops());
        QVERIFY(text->openExternalLinks());
    }
}

void TestEula::nextNeedsTickedBox()
{
    eula dialog;
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    auto *next = child<QPushButton>(dialog, "btnNext");
    auto *box = child<QCheckBox>(dialog, "checkBox");
    // The button is enabled even without the tick, so this click does reach it; the dialog has to
    // ignore it and stay open.
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.isVisible());
    box->setChecked(true);
    QCOMPARE(accepted.count(), 0); // ticking alone does not accept
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestEula::tickingTogglesBalloon()
{
    eula dialog;
    auto *box = child<QCheckBox>(dialog, "checkBox");
    auto *next = child<QPushButton>(dialog, "btnNext");
    const QString gray = next->styleSheet();
    box->setChecked(true);
    // The expected style is derived from the gray one by swapping the image path, so a change to
    // padding or colour on ticking would fail the comparison too.
    QString green = gray;
    green.replace(":/res/grayballon.png", ":/res/greenballon2.png");
    QCOMPARE(next->styleSheet(), green);
    QVERIFY(next->isEnabled());
    box->setChecked(false);
    QCOMPARE(next->styleSheet(), gray);
    QVERIFY(next->isEnabled());
}

void TestEula::closingRejectsEvenWhenTicked()
{
    eula dialog;
    child<QCheckBox>(dialog, "checkBox")->setChecked(true);
    // exec() blocks, so the key press is queued first with a zero timer and runs once the dialog's
    // event loop has started.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // A fresh dialog repeats the check for close(), the other way out besides Escape; the ticked
    // box must not turn either into an acceptance.
    eula second;
    child<QCheckBox>(second, "checkBox")->setChecked(true);
    QTimer::singleShot(0, &second, [&second] { second.close(); });
    QCOMPARE(second.exec(), int(QDialog::Rejected));
}

void TestEula::visibleTextEndsWithNotices()
{
    eula dialog;
    dialog.show();
    auto *shown = child<QTextBrowser>(dialog, "txtEulaQuillbox");
    QVERIFY(shown->isVisible());
    QVERIFY(!child<QTextBrowser>(dialog, "txtEulaHollowkey")->isVisible());
    QVERIFY(!child<QTextBrowser>(dialog, "tbOpenSSL")->isVisible());
    const QString text = shown->toPlainText();
    // indexOf() gives -1 for a missing passage. Since agreement must be at least 0 and each later
    // position is compared with an earlier one, the checks below prove presence as well as order.
    const int agreement = text.indexOf("END USER LICENSE AGREEMENT FOR VYR QUILLBOX LITE");
    const int general = text.indexOf("10. GENERAL");
    const int updates = text.indexOf("periodically contacts a server on the Internet");
    const int openssl = text.indexOf("OpenSSL 3");
    const int apache = text.indexOf("Apache License");
    const int lastClause = text.indexOf("END OF TERMS AND CONDITIONS");
    QVERIFY(agreement >= 0);
    // These headings need only follow the title; their order among themselves is not checked.
    for (const char *section : {"1. SOFTWARE LICENCE", "2. RESTRICTIONS", "3. DISCLAIMER OF WARRANTIES",
                                "4. LIMITATION OF LIABILITY", "5. RESTRICTED RIGHTS", "6. TRANSFER",
                                "7. TERMINATION", "8. HIGH-RISK ACTIVITIES", "9. OPEN-SOURCE SOFTWARE"})
        QVERIFY2(text.indexOf(section) > agreement, section);
    QVERIFY(general > agreement);
    QVERIFY(updates > general);
    QVERIFY(openssl > updates);
    QVERIFY(apache > openssl);
    QVERIFY(lastClause > apache);
    // the licence of the OpenSSL that is linked, not the old dual licence
    QVERIFY(!text.contains("SSLeay"));
    QVERIFY(!text.contains("product family"));
}

QTEST_MAIN(TestEula)
#include "tst_eula.moc"
