#ifndef VYRSTRENGTHBAR_H
#define VYRSTRENGTHBAR_H

#include <QProgressBar>

class QColor;

// Character classes of a password, on its UTF-16 code units, case-sensitive.
bool hasDigit(const QString &text);     // 0-9
bool hasLowerCase(const QString &text); // a-z
bool hasUpperCase(const QString &text); // A-Z
// One of the 25 special characters ; , : _ = + | / ? ^ & ! . @ $ # * ( ) % ~ < > { }
bool hasSymbol(const QString &text);
bool hasNonAscii(const QString &text);  // a code unit above 127

// 0 (empty) to 10.
int passwordStrength(const QString &text);

// Gives the widget the application's palette with this window-text colour.
void setTextColor(QWidget *widget, const QColor &colour);

// A progress bar that shows a password's strength score as a label and a
// red-to-green gradient.
class VYRStrengthBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit VYRStrengthBar(QWidget *parent = nullptr);

    void setStrength(int score);

    // The bar's style sheet for a score.
    static QString styleSheetFor(int score);
};

#endif // VYRSTRENGTHBAR_H
