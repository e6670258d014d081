// Every screen of vyrscreens in one language (-lang CODE, English without):
// no text of a button, tab, check box or radio button, no placeholder of an
// empty line edit and no label that neither wraps nor elides is wider or
// taller than its room, or cut by the widgets around it.

#include "qttranslation.h"
#include "screens.h"
#include "textfit.h"

#include <QApplication>
#include <QtTest>

#include <memory>

class TestTextFit : public QObject
{
    Q_OBJECT
public:
    explicit TestTextFit(const QString &language) : language(language) {}

private slots:
    void initTestCase()
    {
        QVERIFY2(Screens::setLanguage(language), qPrintable(language));
        QVERIFY(!Screens::all().isEmpty());
    }

    // The screens show Qt's own texts in the language as the program does,
    // so that the file dialogs' and boxes' texts are measured too.
    void qtTextsInTheLanguage()
    {
        if (QtTranslation::fileFor(language).isEmpty())
            QSKIP("Qt has no translation of this language here");
        QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QLatin1String("Look in:"));
    }

    void screenFits_data()
    {
        QTest::addColumn<int>("index");
        int i = 0;
        for (const Screens::Screen &s : Screens::all())
            QTest::newRow(qPrintable(s.name)) << i++;
    }

    void screenFits()
    {
        QFETCH(int, index);
        const Screens::Screen screen = Screens::all().at(index);
        Screens::restoreLayoutDirection();
        std::unique_ptr<QWidget> w(screen.factory());
        QVERIFY(w);
        w->show();
        Screens::settle(10 + screen.settleMs);
        const QStringList faults = TextFit::faults(w.get());
        QVERIFY2(faults.isEmpty(), qPrintable(language + QStringLiteral(":\n") + faults.join(QLatin1Char('\n'))));
    }

private:
    const QString language;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Screens::prepareApplication();
    QStringList args = QApplication::arguments();
    QString language = QStringLiteral("en_US");
    const int at = args.indexOf(QStringLiteral("-lang"));
    if (at > 0 && at + 1 < args.size()) {
        language = args.at(at + 1);
        args.erase(args.begin() + at, args.begin() + at + 2);
    }
    TestTextFit test(language);
    return QTest::qExec(&test, args);
}

#include "tst_textfit.moc"
