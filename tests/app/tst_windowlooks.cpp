#include "directionicons.h"
#include "languagetable.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "textroom.h"

#include <QtTest>

// How the window looks in another language: the direction icons right to
// left, the login controls and the window's minimum grown to the texts.
class TestWindowLooks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void directionIconsMirroredRightToLeft();
    void loginControlsGrowToTheirTexts();
    void minimumKeepsBothPagesWhole();
};

namespace {
QImage picture(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

void TestWindowLooks::cleanup()
{
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestWindowLooks::directionIconsMirroredRightToLeft()
{
    MainWindow w;
    MainWindowForm *ui = w.form();
    const QImage back = picture(ui->actionMoveBack->icon());
    const QImage forward = picture(ui->actionMoveForward->icon());
    const QImage home = picture(ui->actionMoveHome->icon());
    QVERIFY(!back.isNull());
    QVERIFY(back != back.mirrored(true, false)); // the arrow has a direction

    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(picture(ui->actionMoveBack->icon()), back.mirrored(true, false));
    QCOMPARE(picture(ui->actionMoveForward->icon()), forward.mirrored(true, false));
    QCOMPARE(picture(ui->toolButtonMoveBack->icon()), back.mirrored(true, false));
    QCOMPARE(picture(ui->actionMoveHome->icon()), home); // no direction: as it was

    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(picture(ui->actionMoveBack->icon()), back);
    QCOMPARE(picture(ui->actionMoveForward->icon()), forward);
}

void TestWindowLooks::loginControlsGrowToTheirTexts()
{
    MainWindow w;
    MainWindowForm *ui = w.form();
    // the form's 80 and 150 pixels stay the least
    QVERIFY(ui->btnLogin->minimumWidth() >= 80);
    QVERIFY(ui->ledPassword->width() >= 150);
    QVERIFY(ui->qSearchLed->width() >= 150);

    w.installTranslator(LanguageTable::resourcePath(QStringLiteral("es_ES")));
    QCOMPARE(ui->btnLogin->text(), QString::fromUtf8("Iniciar sesi\u00f3n"));
    QVERIFY(ui->btnLogin->minimumWidth() >= ui->btnLogin->sizeHint().width());
    const QString placeholder = ui->ledPassword->placeholderText();
    QVERIFY(placeholder != QLatin1String("Enter Your Password"));
    QCOMPARE(ui->ledPassword->width(), qMax(150, TextRoom::lineEditWidth(ui->ledPassword, placeholder)));
    QCOMPARE(ui->qSearchLed->width(),
             qMax(150, TextRoom::lineEditWidth(ui->qSearchLed, ui->qSearchLed->placeholderText())));
}

void TestWindowLooks::minimumKeepsBothPagesWhole()
{
    MainWindow w;
    MainWindowForm *ui = w.form();
    w.installTranslator(LanguageTable::resourcePath(QStringLiteral("de_DE")));
    w.resize(w.minimumSize());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.minimumWidth() >= 640 && w.minimumHeight() >= 240);
    // each page gets at least what its layout needs
    for (QWidget *page : {static_cast<QWidget *>(ui->loginScreenWidget), static_cast<QWidget *>(ui->viewScreenFrame)}) {
        const QSize needed = page->layout()->totalMinimumSize();
        QVERIFY2(ui->centralStackedWidget->width() >= needed.width()
                     && ui->centralStackedWidget->height() >= needed.height(),
                 page->objectName().toLatin1());
    }
    const QRect page = ui->loginScreenWidget->rect();
    for (QWidget *control : {static_cast<QWidget *>(ui->cboLanguage), static_cast<QWidget *>(ui->ledPassword),
                             static_cast<QWidget *>(ui->btnLogin)})
        QVERIFY2(page.contains(QRect(control->mapTo(ui->loginScreenWidget, QPoint()), control->size())),
                 control->objectName().toLatin1());
}

QTEST_MAIN(TestWindowLooks)
#include "tst_windowlooks.moc"
