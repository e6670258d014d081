/*
 * Tests the password helpers and the strength bar with tables of sample passwords and expected
 * results. The first tests fix which characters count as digits, letters, symbols or non-ASCII;
 * the score and the four rules are then checked on whole passwords. The bar is tested apart from
 * the score function: it receives plain numbers from 0 to 10 and must show the matching label,
 * fill and colours. No state is shared between the tests.
 */
#include "passwordrules.h"
#include "vyrstrengthbar.h"

#include <QApplication>
#include <QLabel>
#include <QRegExp>
#include <QTest>

class TestPasswordRules : public QObject
{
    Q_OBJECT
private slots:
    void characterClasses_data();
    void characterClasses();
    void symbolsAreThoseOfThePattern();
    void strength_data();
    void strength();
    void barStartsEmpty();
    void barShowsScore_data();
    void barShowsScore();
    void textColour();
    void rules_data();
    void rules();
};

// One row may set several flags, as "aB3" does, or none, as the empty text does. The flags say
// whether the text contains such a character, not whether it consists of them.
void TestPasswordRules::characterClasses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digit");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("symbol");
    QTest::addColumn<bool>("nonAscii");
    QTest::newRow("empty") << QString() << false << false << false << false << false;
    QTest::newRow("digit") << "7" << true << false << false << false << false;
    QTest::newRow("lower") << "q" << false << true << false << false << false;
    QTest::newRow("upper") << "Q" << false << false << true << false << false;
    QTest::newRow("mixed") << "aB3" << true << true << true << false << false;
    // The hyphen, backslash and space count as no class at all; the lower case flag comes from the
    // letters around them.
    QTest::newRow("hyphen backslash space") << "a-\\ b" << false << true << false << false << false;
    QTest::newRow("brackets quotes backquote") << "[]\"'`" << false << false << false << false << false;
    QTest::newRow("comma") << "a,b" << false << true << false << true << false;
    QTest::newRow("full stop") << "a.b" << false << true << false << true << false;
    QTest::newRow("underscore") << "_" << false << false << false << true << false;
    QTest::newRow("ampersand") << "&" << false << false << false << true << false;
    QTest::newRow("braces") << "{}" << false << false << false << true << false;
    // Letters outside ASCII are neither lower nor upper case here, and a digit outside ASCII is no
    // digit. They set the nonAscii flag alone.
    QTest::newRow("letters above ASCII") << QString::fromUtf8("ÄÖÜäöüéß") << false << false << false << false << true;
    QTest::newRow("digit above ASCII") << QString::fromUtf8("٣") << false << false << false << false << true;
    // This row and the next mark the border: 127 is the last ASCII code and 128 the first above
    // it.
    QTest::newRow("DEL is ASCII") << QString(QChar(127)) << false << false << false << false << false;
    QTest::newRow("code unit 128") << QString(QChar(128)) << false << false << false << false << true;
}

void TestPasswordRules::characterClasses()
{
    QFETCH(QString, text);
    QFETCH(bool, digit);
    QFETCH(bool, lower);
    QFETCH(bool, upper);
    QFETCH(bool, symbol);
    QFETCH(bool, nonAscii);
    QCOMPARE(hasDigit(text), digit);
    QCOMPARE(hasLowerCase(text), lower);
    QCOMPARE(hasUpperCase(text), upper);
    QCOMPARE(hasSymbol(text), symbol);
    QCOMPARE(hasNonAscii(text), nonAscii);
}

// The special characters are exactly the members of the historical pattern,
// whose commas are class members and whose ",-," is a range of one comma.
void TestPasswordRules::symbolsAreThoseOfThePattern()
{
    // Inside the brackets "\\," is a regular expression's escaped comma, so the backslash is not a
    // member. The hyphen is not one either, as it only forms the range from comma to comma.
    const QRegExp pattern(QStringLiteral("(.*[;,:,-,_,=,+,\\,|,/,?,^,&,!,.,@,$,#,*,(,),%,~,<,>,{,}].*)"));
    QString found;
    // Covers the first 768 code units, well beyond ASCII, so that a symbol wrongly accepted above
    // 127 shows up too.
    for (ushort u = 0; u < 0x300; ++u) {
        // The braces are needed: with QChar(u) in parentheses this line would declare a function
        // named c instead of a string.
        const QString c(QChar{u});
        QCOMPARE(hasSymbol(c), pattern.indexIn(c) != -1);
        if (hasSymbol(c))
            found += c;
    }
    QCOMPARE(found.size(), 25);
    // The loop runs upwards, so the characters found are in code order, and the expected text must
    // be as well.
    QCOMPARE(found, QStringLiteral("!#$%&()*+,./:;<=>?@^_{|}~"));
}

// By these rows, length gives 1 point up to three characters and one more for each from the fourth
// to the eighth: "abcdefgh" has 6. "Abcdef1," reaches 10: 6 for length, 2 for both cases, 1 for a
// digit beside letters, 1 for the comma.
void TestPasswordRules::strength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("score");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("one lower") << "a" << 1;
    QTest::newRow("three lower") << "abc" << 1;
    QTest::newRow("three digits") << "123" << 1;
    // Three characters give 1 and the digit beside letters gives 1, so the two cases together
    // bring the other 2.
    QTest::newRow("lower upper digit") << "aB1" << 4;
    QTest::newRow("four") << "abcd" << 2;
    QTest::newRow("five") << "abcde" << 3;
    QTest::newRow("six") << "abcdef" << 4;
    QTest::newRow("seven lower") << "abcdefg" << 5;
    QTest::newRow("eight lower") << "abcdefgh" << 6;
    QTest::newRow("seven digits") << "1234567" << 5;
    QTest::newRow("digit with a letter") << "123456a" << 6;
    QTest::newRow("score 9") << "Abcdef1x" << 9;
    QTest::newRow("score 10") << "Abcdef1," << 10;
    QTest::newRow("hyphens earn nothing") << "ab-\\ cd" << 5;
    QTest::newRow("comma earns one") << "ab,cd" << 4;
    // Seven characters give 5. The digit earns nothing extra, since the letters beside it are not
    // ASCII.
    QTest::newRow("letters above ASCII") << QString::fromUtf8("ÄÖÜäöü1") << 5;
    // Sixteen characters of all kinds score no more than the eight of "Abcdef1,", so 10 is the top
    // value the bar has to handle.
    QTest::newRow("long all kinds") << "Aa1;Aa1;Aa1;Aa1;" << 10;
}

void TestPasswordRules::strength()
{
    QFETCH(QString, text);
    QFETCH(int, score);
    QCOMPARE(passwordStrength(text), score);
}

// Wraps the colour stops in the complete style sheet. The tests compare it as text, so spacing and
// the way numbers are written count: "0.750" in the row for 8 is not the same as "0.75".
static QString barStyle(const QString &stops)
{
    return "QProgressBar { border: 1px solid lightgray; border-radius: 0px; } QProgressBar::chunk:horizontal "
           "{ background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, " + stops + "); }";
}

void TestPasswordRules::barStartsEmpty()
{
    VYRStrengthBar bar;
    QCOMPARE(bar.alignment(), Qt::AlignCenter);
    // An empty format replaces Qt's default, which would print a percentage on the bar.
    QCOMPARE(bar.format(), QString());
    QCOMPARE(bar.value(), 0);
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(bar.maximum(), 100);
    QCOMPARE(bar.styleSheet(), barStyle("stop: 0 #FF0000, stop: 1.0 #FF2000"));
}

// The fill is ten times the score up to 8. A score of 9 already fills the bar, so it looks the
// same as 10. The labels change at 1, 4, 6 and 9.
void TestPasswordRules::barShowsScore_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("stops");
    // Has the same colours as score 1 but no label and no fill.
    QTest::newRow("0") << 0 << "" << 0 << "stop: 0 #FF0000, stop: 1.0 #FF2000";
    QTest::newRow("1") << 1 << "Weak" << 10 << "stop: 0 #FF0000, stop: 1.0 #FF2000";
    QTest::newRow("2") << 2 << "Weak" << 20 << "stop: 0 #FF0000, stop: 0.5 #FF2000, stop: 1.0 #FF5600";
    QTest::newRow("3") << 3 << "Weak" << 30
                       << "stop: 0 #FF0000, stop: 0.33 #FF2000, stop: 0.66 #FF5600, stop: 1.0 #FF9D00";
    QTest::newRow("4") << 4 << "Fair" << 40
                       << "stop: 0.25 #FF2000, stop: 0.5 #FF5600, stop: 0.75 #FF9D00, stop: 1.0 #FFD800";
    QTest::newRow("5") << 5 << "Fair" << 50
                       << "stop: 0.2 #FF2000, stop: 0.4 #FF5600, stop: 0.6 #FF9D00, stop: 0.8 #FFD800, stop: 1.0 #FFFB00";
    QTest::newRow("6") << 6 << "Good" << 60
                       << "stop: 0.16 #FF2000, stop: 0.32 #FF5600, stop: 0.48 #FF9D00, stop: 0.64 #FFD800, "
                          "stop: 0.8 #FFFB00, stop: 1.0 #DCFF00";
    QTest::newRow("7") << 7 << "Good" << 70
                       << "stop: 0.145 #FF2000, stop: 0.29 #FF5600, stop: 0.435 #FF9D00, stop: 0.58 #FFD800, "
                          "stop: 0.725 #FFFB00, stop: 0.87 #DCFF00, stop: 1.0 #A5E200";
    QTest::newRow("8") << 8 << "Good" << 80
                       << "stop: 0.125 #FF2000, stop: 0.25 #FF5600, stop: 0.375 #FF9D00, stop: 0.5 #FFD800, "
                          "stop: 0.625 #FFFB00, stop: 0.750 #DCFF00, stop: 0.875 #A5E200, stop: 1.0 #67BF00";
    const QString best = "stop: 0.1 #FF2000, stop: 0.2 #FF5600, stop: 0.3 #FF9D00, stop: 0.4 #FFD800, "
                         "stop: 0.5 #FFFB00, stop: 0.6 #DCFF00, stop: 0.7 #A5E200, stop: 0.8 #67BF00, "
                         "stop: 0.9 #2D9A00, stop: 1.0 #058200";
    QTest::newRow("9") << 9 << "Excellent" << 100 << best;
    QTest::newRow("10") << 10 << "Excellent" << 100 << best;
}

void TestPasswordRules::barShowsScore()
{
    QFETCH(int, score);
    QFETCH(QString, label);
    QFETCH(int, value);
    QFETCH(QString, stops);
    VYRStrengthBar bar;
    // Leaves a label, a fill and colours behind, so the row for 0 shows that setStrength() clears
    // them and does not just keep a new bar's defaults.
    bar.setStrength(7); // something else first
    bar.setStrength(score);
    QCOMPARE(bar.format(), label);
    // text() is what the bar draws. The labels hold no % placeholders, so it must equal the
    // format.
    QCOMPARE(bar.text(), label);
    QCOMPARE(bar.value(), value);
    QCOMPARE(bar.styleSheet(), barStyle(stops));
}

void TestPasswordRules::textColour()
{
    QLabel label(QStringLiteral("rule"));
    setTextColor(&label, Qt::red);
    // A palette keeps separate colours for active, inactive and disabled widgets. Setting one
    // group alone would make the text change colour when its window loses focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(label.palette().color(group, QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(label.palette().brush(group, QPalette::WindowText).style(), Qt::SolidPattern);
    }
    // Only the text colour differs from the application's palette.
    QCOMPARE(label.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    // A second call must replace the first colour, so a rule can change back and forth as the
    // password is typed.
    setTextColor(&label, Qt::black);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::black));
}

// Each row tests one rule by itself, so a password may meet it and fail the others: "aB" meets
// Case although it is too short for Length. The rule is passed as an int and cast back in rules().
void TestPasswordRules::rules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("met");
    // The limit is exclusive: six characters fail and seven pass.
    QTest::newRow("six characters are not more than 6") << int(PasswordRules::Length) << "abcdef" << false;
    QTest::newRow("seven are") << int(PasswordRules::Length) << "abcdefg" << true;
    QTest::newRow("lower only") << int(PasswordRules::Case) << "abcdefg" << false;
    QTest::newRow("upper only") << int(PasswordRules::Case) << "ABCDEFG" << false;
    QTest::newRow("upper and lower") << int(PasswordRules::Case) << "aB" << true;
    QTest::newRow("case above ASCII") << int(PasswordRules::Case) << QString::fromUtf8("Éé") << false;
    // Numeric asks for a digit and a letter together, so digits alone fail just as letters alone
    // do. A letter of either case will do.
    QTest::newRow("digits alone") << int(PasswordRules::Numeric) << "1234567" << false;
    QTest::newRow("digit and lower") << int(PasswordRules::Numeric) << "a1" << true;
    QTest::newRow("digit and upper") << int(PasswordRules::Numeric) << "A1" << true;
    QTest::newRow("letters alone") << int(PasswordRules::Numeric) << "abc" << false;
    // Special follows the same symbol set as hasSymbol(), in which these three characters are
    // missing.
    QTest::newRow("hyphen backslash space") << int(PasswordRules::Special) << "a-b\\c d" << false;
    QTest::newRow("comma") << int(PasswordRules::Special) << "a,b" << true;
    QTest::newRow("full stop") << int(PasswordRules::Special) << "a.b" << true;
    QTest::newRow("underscore") << int(PasswordRules::Special) << "a_b" << true;
}

void TestPasswordRules::rules()
{
    QFETCH(int, rule);
    QFETCH(QString, password);
    QFETCH(bool, met);
    QCOMPARE(PasswordRules::isMet(PasswordRules::Rule(rule), password), met);
}

QTEST_MAIN(TestPasswordRules)
#include "tst_password.moc"
