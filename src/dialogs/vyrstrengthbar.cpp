/*
 * Scores a password from 0 to 10 by its length and the kinds of characters in it, and paints a
 * score as a labelled, coloured bar. The character tests feed passwordStrength, whose result a
 * caller hands to setStrength; the bar never sees the password itself. Scores pass through
 * clampScore before they index Stops or Labels, so both tables need exactly ten entries, 0 to 9.
 */
#include "vyrstrengthbar.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace {

const char16_t SymbolChars[] = u";,:_=+|/?^&!.@$#*()%~<>{}";

// Both ends are included, and an empty text gives false.
bool hasInRange(const QString &text, char16_t first, char16_t last)
{
    for (const QChar c : text) {
        if (c.unicode() >= first && c.unicode() <= last)
            return true;
    }
    return false;
}

const char *const Stops[] = {
    "stop: 0 #FF0000, stop: 1.0 #FF2000",
    "stop: 0 #FF0000, stop: 1.0 #FF2000",
    "stop: 0 #FF0000, stop: 0.5 #FF2000, stop: 1.0 #FF5600",
    "stop: 0 #FF0000, stop: 0.33 #FF2000, stop: 0.66 #FF5600, stop: 1.0 #FF9D00",
    "stop: 0.25 #FF2000, stop: 0.5 #FF5600, stop: 0.75 #FF9D00, stop: 1.0 #FFD800",
    "stop: 0.2 #FF2000, stop: 0.4 #FF5600, stop: 0.6 #FF9D00, stop: 0.8 #FFD800, stop: 1.0 #FFFB00",
    "stop: 0.16 #FF2000, stop: 0.32 #FF5600, stop: 0.48 #FF9D00, stop: 0.64 #FFD800, stop: 0.8 #FFFB00, "
    "stop: 1.0 #DCFF00",
    "stop: 0.145 #FF2000, stop: 0.29 #FF5600, stop: 0.435 #FF9D00, stop: 0.58 #FFD800, stop: 0.725 #FFFB00, "
    "stop: 0.87 #DCFF00, stop: 1.0 #A5E200",
    "stop: 0.125 #FF2000, stop: 0.25 #FF5600, stop: 0.375 #FF9D00, stop: 0.5 #FFD800, stop: 0.625 #FFFB00, "
    "stop: 0.750 #DCFF00, stop: 0.875 #A5E200, stop: 1.0 #67BF00",
    "stop: 0.1 #FF2000, stop: 0.2 #FF5600, stop: 0.3 #FF9D00, stop: 0.4 #FFD800, stop: 0.5 #FFFB00, "
    "stop: 0.6 #DCFF00, stop: 0.7 #A5E200, stop: 0.8 #67BF00, stop: 0.9 #2D9A00, stop: 1.0 #058200",
};

// The texts are only marked for translation here; setStrength looks them up at run time, so its
// context must stay "MainWindowClass" as well.
const char *const Labels[] = {
    "", QT_TRANSLATE_NOOP("MainWindowClass", "Weak"), QT_TRANSLATE_NOOP("MainWindowClass", "Weak"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Weak"), QT_TRANSLATE_NOOP("MainWindowClass", "Fair"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Fair"), QT_TRANSLATE_NOOP("MainWindowClass", "Good"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Good"), QT_TRANSLATE_NOOP("MainWindowClass", "Good"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Excellent"),
};

int clampScore(int score)
{
    return qBound(0, score, 9); // 9 and 10 look the same
}

} // namespace

bool hasDigit(const QString &text)
{
    return hasInRange(text, u'0', u'9');
}

bool hasLowerCase(const QString &text)
{
    return hasInRange(text, u'a', u'z');
}

bool hasUpperCase(const QString &text)
{
    return hasInRange(text, u'A', u'Z');
}

bool hasSymbol(const QString &text)
{
    for (const QChar c : text) {
        for (const char16_t s : SymbolChars) {
            // The array of a string literal ends with a zero, which must not count as a symbol: a
            // NUL in the text would match it.
            if (s != 0 && c.unicode() == s)
                return true;
        }
    }
    return false;
}

bool hasNonAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 127)
            return true;
    }
    return false;
}

// Length gives the base: 1 for up to three characters, one more for each of the next three, and 5
// from seven on. "Abc123" gets 1 + 3 for length, 2 for mixed case and 1 for digits with letters,
// so 7. The highest sum is 5 + 2 + 1 + 1 + 1 = 10.
int passwordStrength(const QString &text)
{
    const int length = text.size();
    int score = 0;
    if (length > 6) {
        score = 5;
    } else {
        if (length > 0)
            score = 1;
        if (length > 3)
            score += length - 3;
    }
    const bool lower = hasLowerCase(text);
    const bool upper = hasUpperCase(text);
    if (lower && upper)
        score += 2;
    // Digits earn a point only next to ASCII letters: "12345678" stays at 5 + 1 = 6.
    if (hasDigit(text) && (lower || upper))
        score += 1;
    if (hasSymbol(text))
        score += 1;
    if (length >= 8)
        score += 1;
    return score;
}

void setTextColor(QWidget *widget, const QColor &colour)
{
    // Starts from the application's palette, so colours set on the widget's own palette before are
    // dropped.
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(colour, Qt::SolidPattern));
    widget->setPalette(palette);
}

VYRStrengthBar::VYRStrengthBar(QWidget *parent)
    : QProgressBar(parent)
{
    setAlignment(Qt::AlignCenter);
    // An empty format keeps the default percentage off the bar.
    setFormat(QString());
    setValue(0);
    setStyleSheet(styleSheetFor(0));
}

QString VYRStrengthBar::styleSheetFor(int score)
{
    return QStringLiteral("QProgressBar { border: 1px solid lightgray; border-radius: 0px; } "
                          "QProgressBar::chunk:horizontal { background: qlineargradient(x1: 0, y1: 0, "
                          "x2: 1, y2: 0, ")
           + QLatin1String(Stops[clampScore(score)]) + QStringLiteral("); }");
}

void VYRStrengthBar::setStrength(int score)
{
    const int s = clampScore(score);
    setFormat(s == 0 ? QString() : QCoreApplication::translate("MainWindowClass", Labels[s]));
    // The step from 8 to 9 goes from 80 to 100, so the top score fills the bar.
    setValue(s == 9 ? 100 : s * 10);
    setStyleSheet(styleSheetFor(s));
}
