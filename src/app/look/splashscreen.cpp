#include "splashscreen.h"

#include <QEvent>
#include <QPainter>

namespace {
// Below the product's name on the picture, in its light grey.
const QRect textRoom(180, 232, 290, 20);
const QColor textColour(200, 212, 224);
} // namespace

SplashScreen::SplashScreen() : QSplashScreen(QPixmap(QStringLiteral(":/res/brindle_splash.png")))
{
}

QString SplashScreen::startingText()
{
    return tr("Starting...");
}

void SplashScreen::drawContents(QPainter *painter)
{
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(textColour);
    // The picture is the same in every language; the text keeps its place,
    // read in its own direction (the dots after an Arabic word on its left).
    const QString text = startingText();
    painter->setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter->drawText(textRoom, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, textRoom.width()));
}

void SplashScreen::changeEvent(QEvent *event)
{
    QSplashScreen::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        repaint();
}
