#ifndef SPLASHSCREEN_H
#define SPLASHSCREEN_H

#include <QSplashScreen>

// The start-up picture with "Starting..." in the program's language: drawn
// on the picture, not part of it, and drawn again when the language changes
// (the window installs the saved one while the picture is still shown).
class SplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    SplashScreen();

    static QString startingText();

protected:
    void drawContents(QPainter *painter) override;
    void changeEvent(QEvent *event) override;
};

#endif // SPLASHSCREEN_H
