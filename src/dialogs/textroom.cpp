/*
 * Fits widgets to their texts and layouts, and shortens a text where the width is given.
 * growToLayout() first raises the minimums of buttons and labels, then sizes the widget itself; an
 * event filter runs it again at each layout request, and another one repeats the shortening. What
 * must outlast a call, such as the form's first sizes and the whole text, is kept in dynamic
 * properties on the widgets.
 */
#include "textroom.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

namespace {
const char *const floorProperty = "textRoomFloor";
const char *const fixedProperty = "textRoomFixed";
const char *const fullTextProperty = "textRoomFullText";

void showElided(QLabel *label)
{
    // Starts from the stored whole text, since the label may already hold a shortened one that
    // could not grow back.
    const QString text = label->property(fullTextProperty).toString();
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->contentsRect().width()));
}

// Fits the widget to its layout again whenever the layout changes.
class Grower : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            TextRoom::growToLayout(static_cast<QWidget *>(watched));
        return false;
    }
};

// Shortens the label's text again whenever it is shown or resized.
class Elider : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            showElided(static_cast<QLabel *>(watched));
        return false;
    }
};
} // namespace

int TextRoom::lineEditWidth(const QLineEdit *edit, const QString &text)
{
    // as QLineEdit::sizeHint, with the text in place of its 17 "x"
    const QFontMetrics fm = edit->fontMetrics();
    const QMargins tm = edit->textMargins();
    const QMargins cm = edit->contentsMargins();
    // A text 100 pixels wide with no margins gives 100 + 1 + 4 = 105 here, before the style adds
    // its frame.
    const int w = fm.horizontalAdvance(text) + 1 + 2 * 2 + tm.left() + tm.right() + cm.left() + cm.right();
    const int h = qMax(fm.height(), 14) + 2 * 1 + tm.top() + tm.bottom() + cm.top() + cm.bottom();
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->contentsRect();
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    opt.features = QStyleOptionFrame::None;
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, h), edit).width();
}

void TextRoom::fitPlaceholder(QLineEdit *edit, int width)
{
    edit->setFixedWidth(qMax(width, lineEditWidth(edit, edit->placeholderText())));
}

namespace {
// A button's or label's size that the form sets is a minimum too: the
// widget grows to its text (fixed sizes, like the keypad's keys, stay).
void growTextWidgets(QWidget *window)
{
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        const bool button = qobject_cast<QAbstractButton *>(w);
        if (!button && !qobject_cast<QLabel *>(w))
            continue;
        if (!w->property(floorProperty).isValid()) {
            // Asked only before a floor is recorded: later the minimum may have been raised to the
            // maximum, which would look like a fixed size.
            if (w->minimumSize().isNull() || w->minimumSize() == w->maximumSize())
                continue;
            w->setProperty(floorProperty, w->minimumSize());
        }
        const QSize text = button ? w->sizeHint() : w->minimumSizeHint();
        // A floor of 80x24, a text of 110x20 and a maximum of 100x50 give 100x24.
        const QSize needed = w->property(floorProperty).toSize().expandedTo(text).boundedTo(w->maximumSize());
        if (w->minimumSize() != needed)
            w->setMinimumSize(needed);
    }
}
} // namespace

void TextRoom::growToLayout(QWidget *widget)
{
    growTextWidgets(widget);
    // The form's sizes are read once, before the code below changes them; read again later, the
    // floor would creep up and never come down after a long text.
    if (!widget->property(floorProperty).isValid()) {
        widget->setProperty(floorProperty, widget->minimumSize());
        widget->setProperty(fixedProperty, widget->isWindow() && widget->minimumSize() == widget->maximumSize());
        widget->installEventFilter(new Grower(widget));
    }
    QSize needed = widget->property(floorProperty).toSize();
    if (QLayout *layout = widget->layout())
        needed = needed.expandedTo(layout->totalMinimumSize());
    if (widget->property(fixedProperty).toBool()) {
        // Sizes are set only when they differ, so that the layout requests a change causes die out
        // instead of calling this again and again.
        if (widget->minimumSize() != needed || widget->maximumSize() != needed)
            widget->setFixedSize(needed);
        return;
    }
    if (widget->minimumSize() != needed)
        widget->setMinimumSize(needed);
    if (widget->isWindow())
        widget->resize(widget->size().expandedTo(needed));
}

void TextRoom::setElidedText(QLabel *label, const QString &text)
{
    if (!label->property("elides").toBool()) {
        label->setProperty("elides", true);
        // Ignored keeps the text's own width out of the layout, so a long path does not widen the
        // dialog.
        label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
        label->installEventFilter(new Elider(label));
    }
    label->setProperty(fullTextProperty, text);
    // A hidden label may not have its final width yet; the Elider shortens the text at the Show
    // event.
    if (label->isVisible())
        showElided(label);
    else
        label->setText(text);
}

