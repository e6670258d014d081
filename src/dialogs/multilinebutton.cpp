/*
 * Builds a button out of a grid of labels laid over an otherwise empty QPushButton. The icon spans
 * three rows in the first column and the lines stack in the second; the size hints take that grid
 * into account, and the setters write to the labels, not to the button's own text.
 */
#include "multilinebutton.h"

#include <QGridLayout>
#include <QLabel>

static QFont lineFont(bool bold, bool italic)
{
    QFont font;
    font.setPointSize(8);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

MultiLineButton::MultiLineButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(parent),
      gridLayout(new QGridLayout),
      iconLabel(new QLabel),
      topLabel(new QLabel),
      textLabel(new QLabel),
      noteLabel(new QLabel)
{
    iconLabel->setObjectName("iconLabel");
    topLabel->setObjectName("topLabel");
    textLabel->setObjectName("textLabel");
    noteLabel->setObjectName("noteLabel");
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);

    iconLabel->setEnabled(false);
    const QList<QSize> sizes = icon.availableSizes();
    // An icon without any size (a null icon) has no pixmap to show.
    if (!sizes.isEmpty()) {
        // The last listed size is used and drawn smaller by the number of sizes: with three sizes
        // and a last pixmap 96 pixels wide, the ratio 3 makes it 32 units wide.
        QPixmap pm = icon.pixmap(sizes.last());
        pm.setDevicePixelRatio(sizes.count());
        iconLabel->setPixmap(pm);
    }

    topLabel->setStyleSheet("color:white;");
    topLabel->setFont(lineFont(false, true));
    textLabel->setStyleSheet("color:white;");
    textLabel->setFont(lineFont(true, false));
    textLabel->setText(text);
    noteLabel->setStyleSheet("color:red;");
    noteLabel->setFont(lineFont(false, true));
    for (QLabel *label : {topLabel, textLabel, noteLabel})
        label->setSizePolicy(QSizePolicy::Expanding, label->sizePolicy().verticalPolicy());

    gridLayout->addWidget(iconLabel, 0, 0, 3, 1);
    gridLayout->addWidget(topLabel, 0, 1);
    gridLayout->addWidget(textLabel, 1, 1);
    gridLayout->addWidget(noteLabel, 2, 1);
    // The labels were created without a parent; installing the layout makes them children of the
    // button, which then deletes them.
    setLayout(gridLayout);

    setFlat(true);
    setStyleSheet("QPushButton:pressed{ background-color: transparent; }");
}

QSize MultiLineButton::sizeHint() const
{
    return QPushButton::sizeHint().expandedTo(gridLayout->totalSizeHint());
}

QSize MultiLineButton::minimumSizeHint() const
{
    return QPushButton::minimumSizeHint().expandedTo(gridLayout->totalMinimumSize());
}

void MultiLineButton::setText(const QString &text)
{
    textLabel->setText(text);
}

void MultiLineButton::setNote(const QString &note)
{
    noteLabel->setText(note);
}
