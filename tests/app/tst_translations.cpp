/*
 * Compares the committed .ts files with freshly extracted source texts, loads and installs each
 * compiled translation, and checks which Qt translation file is picked for a language code. The
 * last two tests switch the language of a running program and read back Qt's own dialog text and
 * the splash screen. messages() reduces a .ts file to a set, so two files compare without regard
 * to the order of their entries. Installed translators belong to the whole application, so each
 * test that installs one ends by removing it or by going back to English.
 */
#include "appresources.h"
#include "appvalues.h"
#include "languagetable.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "qttranslation.h"
#include "splashscreen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// The translation files: every source text of the sources and forms is in
// each .ts file, and every built file loads and installs.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextInEveryFile();
    void everyFileLoadsAndInstalls();
    void qtFileFound_data();
    void qtFileFound();
    void qtTextsFollowTheLanguageBox();
    void splashTextFollowsTheLanguage();
};

static QString sourceDir()
{
    // cleanPath() folds the dots as text: a data folder of /a/tests/data would give /a.
    return QDir::cleanPath(QStringLiteral(VYR_TEST_DATA) + QStringLiteral("/../.."));
}

// "context|source" of every message of a .ts file
static QSet<QString> messages(const QString &path)
{
    QSet<QString> out;
    QFile file(path);
    // An unreadable committed file yields an empty set, so the caller reports its texts as
    // missing.
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString context;
    // atEnd() is also true after an XML error, so a damaged file ends the loop with what was read
    // so far. The name of a context stands before its messages, so the last one read holds for the
    // sources that follow. The same source in two contexts makes two entries.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            out.insert(context + QLatin1Char('|') + xml.readElementText());
    }
    return out;
}

void TestTranslations::everyTextInEveryFile()
{
    if (QStandardPaths::findExecutable("lupdate").isEmpty()
        && !QFile::exists(QStringLiteral("/usr/lib/qt5/bin/lupdate")))
        QSKIP("lupdate is not installed");
    const QDir translations(sourceDir() + QStringLiteral("/translations"));
    const QStringList files = translations.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // Without a fixed count, a wrong folder would give an empty list and the loops below would
    // pass having compared nothing. A new language raises this number.
    QCOMPARE(files.size(), 13);
    // The script updates this copy, so the test leaves the source tree as it is.
    QTemporaryDir copy;
    for (const QString &f : files)
        QVERIFY(QFile::copy(translations.filePath(f), copy.filePath(f)));
    QProcess update;
    update.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    update.start(QStringLiteral("sh"), {sourceDir() + QStringLiteral("/scripts/update-translations.sh"), copy.path()});
    QVERIFY(update.waitForFinished(120000));
    QCOMPARE(update.exitCode(), 0);
    for (const QString &f : files) {
        const QSet<QString> committed = messages(translations.filePath(f));
        // Only texts the update added count: {A|x, A|y} less a committed {A|x, A|z} leaves A|y,
        // and the surplus A|z is no failure. Sorting makes the message stable, as a QSet has no
        // fixed order.
        QStringList missing = (messages(copy.filePath(f)) - committed).values();
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(f + QStringLiteral(" lacks: ") + missing.mid(0, 5).join(QStringLiteral("; "))
                                               + QStringLiteral(" (run scripts/update-translations.sh)")));
    }
}

void TestTranslations::everyFileLoadsAndInstalls()
{
    initAppResources();
    for (const QString &code : LanguageTable::translatedCodes()) {
        QTranslator t;
        QVERIFY2(QFile::exists(LanguageTable::resourcePath(code)), qPrintable(code));
        QVERIFY2(t.load(LanguageTable::resourcePath(code)), qPrintable(code));
        QVERIFY2(QCoreApplication::installTranslator(&t), qPrintable(code));
        // Taken out before the next round, so that one language is never installed on top of
        // another.
        QCoreApplication::removeTranslator(&t);
    }
}

void TestTranslations::qtFileFound_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("beside");  // in the folder beside the program
    QTest::addColumn<QString>("expected"); // file name, empty for none
    QTest::newRow("language file") << "de_DE" << "" << "qtbase_de.qm";
    QTest::newRow("country file") << "zh_TW" << "" << "qtbase_zh_TW.qm";
    QTest::newRow("another country's") << "pt_PT" << "" << "qtbase_pt_BR.qm";
    QTest::newRow("right to left") << "ar_AR" << "" << "qtbase_ar.qm";
    QTest::newRow("none for the language") << "tk_TK" << "" << "";
    QTest::newRow("none for English") << "en_US" << "" << "";
    QTest::newRow("beside the program first") << "de_DE" << "qtbase_de.qm" << "beside/qtbase_de.qm";
}

void TestTranslations::qtFileFound()
{
    QFETCH(QString, code);
    QFETCH(QString, beside);
    QFETCH(QString, expected);
    const QString qt = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // Without Qt's files the rows that expect none would pass for the wrong reason.
    QVERIFY2(QFile::exists(qt + "/qtbase_de.qm"), "Qt's translations (qttranslations5-l10n) are missing");
    QTemporaryDir dir;
    const QString besideFolder = dir.filePath("beside");
    QVERIFY(QDir().mkpath(besideFolder));
    if (!beside.isEmpty())
        QVERIFY(QFile::copy(qt + "/" + beside, besideFolder + "/" + beside));
    // The list is in order of search. When the row copies nothing, the first folder exists but is
    // empty and the search goes on to Qt's.
    const QString found = QtTranslation::fileFor(code, {besideFolder, qt});
    if (expected.isEmpty())
        QCOMPARE(found, QString());
    else if (expected.startsWith("beside/"))
        QCOMPARE(found, dir.filePath(expected));
    else
        QCOMPARE(found, qt + "/" + expected);
    // the program's own folders hold the second place
    QCOMPARE(QtTranslation::folders().last(), qt);
    QCOMPARE(QtTranslation::folders().first(), QCoreApplication::applicationDirPath() + "/translations");
}

void TestTranslations::qtTextsFollowTheLanguageBox()
{
    initAppResources();
    // Looks the text up anew at each call. Its context is Qt's file dialog, so the answer shows
    // whether Qt's translation is installed, not just the program's.
    auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    QCOMPARE(lookIn(), QStringLiteral("Look in:"));
    MainWindow w;
    w.languageCodes = LanguageTable::codes(); // as start-up takes them
    QComboBox *box = w.form()->cboLanguage;
    box->setCurrentIndex(1); // Deutsch
    QCOMPARE(lookIn(), QStringLiteral("Suchen in:"));
    box->setCurrentIndex(4); // Français
    QVERIFY2(lookIn() != QLatin1String("Look in:") && lookIn() != QLatin1String("Suchen in:"), qPrintable(lookIn()));
    box->setCurrentIndex(2); // English
    // Qt has no file for English, so the source text returns only if the earlier language was
    // removed.
    QCOMPARE(lookIn(), QStringLiteral("Look in:"));
    box->setCurrentIndex(6); // 日本語
    QVERIFY(lookIn() != QLatin1String("Look in:"));
    box->setCurrentIndex(2);
    QCOMPARE(lookIn(), QStringLiteral("Look in:"));
}

QTEST_MAIN(TestTranslations)

// The start-up picture's text is the program's, in its language, and the
// picture shown follows a language installed while it is up.
void TestTranslations::splashTextFollowsTheLanguage()
{
    initAppResources();
    SplashScreen splash;
    splash.show();
    QVERIFY(!splash.pixmap().isNull());
    const QImage english = splash.grab().toImage();
    QCOMPARE(SplashScreen::startingText(), QStringLiteral("Starting..."));
    QTranslator german;
    QVERIFY(german.load(LanguageTable::resourcePath(QStringLiteral("de_DE"))));
    QVERIFY(QCoreApplication::installTranslator(&german));
    QCOMPARE(SplashScreen::startingText(), QStringLiteral("Wird gestartet..."));
    // Widgets receive the language change as a posted event, so the splash can redraw only after
    // events have run.
    QCoreApplication::processEvents();
    QVERIFY(splash.grab().toImage() != english);
    QCoreApplication::removeTranslator(&german);
}

#include "tst_translations.moc"
