/*
 * Judges the window by measurement, without stored reference pictures: icons against their own
 * mirror images, controls against the room their texts need, text colours by contrast with their
 * ground, and the window's size against the screen. The helpers turn icons, pictures and colours
 * into comparable values. Each test sets a direction, language or palette and reads the result
 * from a MainWindow of its own. Direction and palette belong to the whole application, so
 * cleanup() restores the one and DarkTheme's destructor the other.
 */
#include "directionicons.h"
#include "languagetable.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "textroom.h"

#include <QScreen>
#include <QtTest>

#include <cmath>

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
    void textReadsOnFixedBackgrounds_data();
    void textReadsOnFixedBackgrounds();
    void paneTitleDrawnDarkInDarkTheme();
    void startsWithinASmallScreen();
};

namespace {

// A dark desktop theme: light text on dark ground.
struct DarkTheme
{
    // Set before the constructor's body runs, so it holds the palette from before the change.
    QPalette saved = QApplication::palette();
    DarkTheme()
    {
        // This constructor works out the remaining roles from the one colour. The roles the tests
        // depend on are then set one by one.
        QPalette p(QColor(53, 53, 53));
        p.setColor(QPalette::Window, QColor(53, 53, 53));
        p.setColor(QPalette::WindowText, QColor(238, 238, 238));
        p.setColor(QPalette::Base, QColor(35, 35, 35));
        p.setColor(QPalette::Text, QColor(238, 238, 238));
        p.setColor(QPalette::Button, QColor(53, 53, 53));
        p.setColor(QPalette::ButtonText, QColor(238, 238, 238));
        QApplication::setPalette(p);
    }
    // Runs on an early return too, so a failed check does not leave later tests in the dark theme.
    ~DarkTheme() { QApplication::setPalette(saved); }
};

double luminance(const QColor &c)
{
    // Undoes the sRGB curve of a channel from 0 to 1, with a straight line for the darkest values.
    // The weights below add up to 1, so black gives 0 and white gives 1.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is at least 1. Black on white gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor averageOf(const QString &picture)
{
    const QImage image = QImage(picture).convertToFormat(QImage::Format_RGB32);
    // Smooth scaling to a single pixel blends the whole picture into one colour.
    return image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
}

QImage picture(const QIcon &icon)
{
    // One size and one format for all, so that comparing two images compares their pixels.
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

void TestWindowLooks::cleanup()
{
    // Done here and not only in the test, since a failed check returns before the test's own
    // reset.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestWindowLooks::directionIconsMirroredRightToLeft()
{
    MainWindow w;
    MainWindowForm *ui = w.form();
    // Taken while the direction is left to right, as the reference for the rest of the test.
    const QImage back = picture(ui->actionMoveBack->icon());
    const QImage forward = picture(ui->actionMoveForward->icon());
    const QImage home = picture(ui->actionMoveHome->icon());
    // An empty or symmetric picture would equal its own mirror image, and the checks below would
    // then prove nothing.
    QVERIFY(!back.isNull());
    QVERIFY(back != back.mirrored(true, false)); // the arrow has a direction

    // The window already exists, so its icons have to follow the change without being built again.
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
    // Shows that the language took effect. Otherwise the width would be measured on the English
    // text.
    QVERIFY(placeholder != QLatin1String("Enter Your Password"));
    // The field takes the larger of the two: a text that needs 210 pixels gives 210, one that
    // needs 120 gives 150.
    QCOMPARE(ui->ledPassword->width(), qMax(150, TextRoom::lineEditWidth(ui->ledPassword, placeholder)));
    QCOMPARE(ui->qSearchLed->width(),
             qMax(150, TextRoom::lineEditWidth(ui->qSearchLed, ui->qSearchLed->placeholderText())));
}

void TestWindowLooks::minimumKeepsBothPagesWhole()
{
    MainWindow w;
    MainWindowForm *ui = w.form();
    w.installTranslator(LanguageTable::resourcePath(QStringLiteral("de_DE")));
    // The smallest size allowed is the hardest case: if everything fits here, it fits in a larger
    // window.
    w.resize(w.minimumSize());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.minimumWidth() >= 640 && w.minimumHeight() >= 240);
    // each page gets at least what its layout needs
    for (QWidget *page : {static_cast<QWidget *>(ui->loginScreenWidget), static_cast<QWidget *>(ui->viewScreenFrame)}) {
        // Only one page shows at a time, but the stack has to hold either of them, so both are
        // measured.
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

void TestWindowLooks::textReadsOnFixedBackgrounds_data()
{
    QTest::addColumn<QString>("what");
    for (const char *what : {"vault pane title", "PC pane title", "status line", "status message", "Computer",
                             "Desktop", "Documents", "vault list", "vault list disabled"})
        QTest::newRow(what) << QString(what);
}

void TestWindowLooks::textReadsOnFixedBackgrounds()
{
    QFETCH(QString, what);
    // Stands before the window, so the window is built under the dark palette and destroyed before
    // the old one returns.
    DarkTheme dark;
    MainWindow w;
    w.wireViews();
    MainWindowForm *ui = w.form();
    const QColor header = averageOf(QStringLiteral(":/res/header_bg.png"));
    const QColor footer = averageOf(QStringLiteral(":/res/footer_bg.png"));
    const QColor page = ui->viewScreenFrame->palette().color(QPalette::Window);
    // The page stays white in a dark theme, so its texts may not take their colour from the theme.
    QCOMPARE(page, QColor(Qt::white));
    QWidget *widget = nullptr;
    QPalette::ColorRole role = QPalette::WindowText;
    QPalette::ColorGroup group = QPalette::Active;
    QColor ground;
    if (what == "vault pane title") {
        widget = ui->lblVaultPaneTitle;
        ground = header;
    } else if (what == "PC pane title") {
        widget = ui->lblComputerPaneTitle;
        ground = header;
    } else if (what == "status line") {
        widget = ui->lblStatusText;
        ground = footer;
    } else if (what == "status message") {
        widget = ui->statusBar;
        ground = footer;
    } else if (what.startsWith("vault list")) {
        widget = ui->listView;
        role = QPalette::Text;
        ground = ui->listView->viewport()->palette().color(QPalette::Base);
        QCOMPARE(ground, QColor(Qt::white));
        if (what.endsWith("disabled"))
            group = QPalette::Disabled;
    } else {
        // The three names left over are the tool buttons, whose text uses the button role.
        widget = what == "Computer" ? ui->toolButtonComputer : what == "Desktop" ? ui->toolButtonDesktop
                                                                                 : ui->toolButtonDocuments;
        role = QPalette::ButtonText;
        ground = page;
        // and on the panel under the pointer
        QVERIFY(contrast(widget->palette().color(role), widget->palette().color(QPalette::Button)) >= 4.5);
    }
    const QColor text = widget->palette().color(group, role);
    // The theme's own text colour, 238 in each channel, reaches only about 1.16 on white and would
    // fail. Disabled text is allowed the lower bound.
    QVERIFY2(contrast(text, ground) >= (group == QPalette::Disabled ? 3.0 : 4.5),
             qPrintable(QString("%1 on %2").arg(text.name(), ground.name())));
}

void TestWindowLooks::paneTitleDrawnDarkInDarkTheme()
{
    DarkTheme dark;
    MainWindow w;
    MainWindowForm *ui = w.form();
    ui->centralStackedWidget->setCurrentIndex(1);
    w.resize(900, 580);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // the title's letters are drawn: some pixels far darker than the picture
    QWidget *header = ui->comViewHeaderFrame;
    // Grabs just the title's rectangle, so that other dark parts of the header cannot pass for its
    // letters.
    const QImage shot = header->grab(QRect(ui->lblComputerPaneTitle->mapTo(header, QPoint()),
                                           ui->lblComputerPaneTitle->size()))
                            .toImage();
    // Starts at white, so an empty grab fails as well.
    int darkest = 255;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            darkest = qMin(darkest, qGray(shot.pixel(x, y)));
    QVERIFY2(darkest < 80, qPrintable(QString::number(darkest)));
}

void TestWindowLooks::startsWithinASmallScreen()
{
    MainWindow w;
    QCOMPARE(w.size(), QSize(900, 580));
    const QSize room = w.screen()->availableSize();
    // the offscreen screen is narrower than the form's window, not lower
    QVERIFY2(room.width() < 900 && room.height() >= 580, qPrintable(QString("%1x%2").arg(room.width()).arg(room.height())));
    w.fitToScreen();
    QCOMPARE(w.size(), QSize(room.width(), 580));
}

QTEST_MAIN(TestWindowLooks)
#include "tst_windowlooks.moc"
