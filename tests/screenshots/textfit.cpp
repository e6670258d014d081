/*
 * Walks the shown widgets of one window and compares the size each text needs with the rectangle
 * the widget's style gives it. Each handler in Checker rebuilds the style option for its kind of
 * widget, asks the style for the contents rectangle and passes both to check(), which tests size
 * first and position second. Tree columns and scrolling tab bars skip check() and write their
 * faults directly. All faults gather in one list, in the order the widgets are visited. Sizes come
 * from live geometry, so the window has to be shown and laid out before the call.
 */
#include "textfit.h"

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QTreeView>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>

namespace TextFit {
namespace {

// Climbs from `w` and puts each name in front, so the path reads from the outermost widget down. A
// widget without an object name appears by its class name. If `top` is not among the parents, the
// climb ends at the widget without a parent.
QString pathOf(const QWidget *w, const QWidget *top)
{
    QStringList parts;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
        if (p == top)
            break;
    }
    return parts.join(QLatin1Char('/'));
}

// The part of `w` that its parents leave on screen, in w's coordinates.
QRect shownRect(const QWidget *w)
{
    QRect shown = w->rect();
    QPoint origin; // of w, in the coordinates of the parent reached
    for (const QWidget *c = w; !c->isWindow() && c->parentWidget(); c = c->parentWidget()) {
        const QWidget *p = c->parentWidget();
        const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        // Stops before the viewport clips anything, so neither the viewport nor the widgets around
        // the scroll area narrow the result.
        if (area && area->viewport() == p)
            break;
        // The origin has to move before the clip: shifting the parent's rectangle by -origin
        // expresses it in w's coordinates. With `w` 100 wide at x 50 in a parent 120 wide, the
        // parent spans -50 to 70, which leaves 70 of w's 100 pixels.
        origin += c->pos();
        shown &= p->rect().translated(-origin);
    }
    return shown;
}

// Icon and text side by side with 4 pixels between them: a 60x14 text and a 16x16 icon need 80x16.
// The icon counts with its actual size, which can be smaller than the size asked for.
QSize besideIcon(const QSize &text, const QIcon &icon, const QSize &iconSize)
{
    if (icon.isNull())
        return text;
    const QSize i = icon.actualSize(iconSize);
    return QSize(text.width() + i.width() + 4, qMax(text.height(), i.height()));
}

// Fills the option from outside because the buttons' own initStyleOption() is protected. Callers
// add the features that belong to one kind of button afterwards.
void initButton(QStyleOptionButton &opt, const QAbstractButton *b)
{
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
}

class Checker
{
public:
    explicit Checker(QWidget *top) : top(top) {}

    // The first matching type wins, and a widget of no listed type passes unchecked. The tree view
    // is matched by class name, so this code doesn't need that class's header; other tree views
    // are left alone.
    void widget(QWidget *w)
    {
        if (auto *b = qobject_cast<QPushButton *>(w))
            pushButton(b);
        else if (auto *c = qobject_cast<QCheckBox *>(w))
            indicatorButton(c, QStyle::SE_CheckBoxContents);
        else if (auto *r = qobject_cast<QRadioButton *>(w))
            indicatorButton(r, QStyle::SE_RadioButtonContents);
        else if (auto *t = qobject_cast<QToolButton *>(w))
            toolButton(t);
        else if (auto *bar = qobject_cast<QTabBar *>(w))
            tabBar(bar);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            placeholder(e);
        else if (auto *l = qobject_cast<QLabel *>(w))
            label(l);
        else if (auto *v = qobject_cast<QTreeView *>(w); v && v->inherits("VYRTreeView"))
            columns(v);
    }

    QStringList faults;

private:
    // Reports at most one fault per call: a text too big for its room returns before its position
    // is tested. `room` has to be in w's coordinates, since it is later compared with shownRect().
    // An exact fit passes.
    void check(const QWidget *w, const QString &what, const QString &text, const QSize &needed, const QRect &room,
               Qt::Alignment alignment)
    {
        const QString name = QStringLiteral("%1%2 \"%3\"").arg(pathOf(w, top), what, text.left(60));
        if (needed.width() > room.width() || needed.height() > room.height()) {
            faults << QStringLiteral("%1 needs %2x%3, has %4x%5 (the widget %6x%7, its hint %8x%9)")
                          .arg(name)
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(room.width())
                          .arg(room.height())
                          .arg(w->width())
                          .arg(w->height())
                          .arg(w->sizeHint().width())
                          .arg(w->sizeHint().height());
            return;
        }
        // Places the text where the widget would draw it, mirrored for right-to-left layouts. A
        // 40x14 text centred in a 100x20 room at 0,0 lands at 30,3. Only this rectangle must be on
        // screen, so a parent may cut empty margins without a fault.
        const QRect at = QStyle::alignedRect(w->layoutDirection(), alignment, needed, room);
        const QRect shown = shownRect(w);
        if (!shown.contains(at))
            faults << QStringLiteral("%1 is cut by its parents: the text at %2,%3 %4x%5, shown %6,%7 %8x%9")
                          .arg(name)
                          .arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height())
                          .arg(shown.x())
                          .arg(shown.y())
                          .arg(shown.width())
                          .arg(shown.height());
    }

    void pushButton(QPushButton *b)
    {
        if (b->text().isEmpty())
            return;
        QStyleOptionButton opt;
        initButton(opt, b);
        // The features matter to the measurement: a style can keep extra space for a default
        // button's frame, which shrinks the contents rectangle.
        if (b->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (b->menu())
            opt.features |= QStyleOptionButton::HasMenu;
        if (b->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (b->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        // TextShowMnemonic leaves the marker out of the width, so "&Open" is measured as "Open".
        const QSize needed = besideIcon(b->fontMetrics().size(Qt::TextShowMnemonic, b->text()), b->icon(), b->iconSize());
        check(b, QString(), b->text(), needed, room, Qt::AlignCenter);
    }

    // The contents rectangle already excludes the box or circle, so only the text and an optional
    // icon are measured against it.
    void indicatorButton(QAbstractButton *b, QStyle::SubElement contents)
    {
        if (b->text().isEmpty())
            return;
        QStyleOptionButton opt;
        initButton(opt, b);
        const QRect room = b->style()->subElementRect(contents, &opt, b);
        const QSize needed = besideIcon(b->fontMetrics().size(Qt::TextShowMnemonic, b->text()), b->icon(), b->iconSize());
        check(b, QString(), b->text(), needed, room, Qt::AlignLeft | Qt::AlignVCenter);
    }

    void toolButton(QToolButton *t)
    {
        Qt::ToolButtonStyle style = t->toolButtonStyle();
        if (style == Qt::ToolButtonFollowStyle)
            style = Qt::ToolButtonStyle(t->style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, t));
        const bool icon = !t->icon().isNull();
        // An icon-only button without an icon still draws its text, so it is skipped only when it
        // has an icon.
        if (t->text().isEmpty() || (icon && style == Qt::ToolButtonIconOnly))
            return;
        // the label's rectangle: the button less its frame
        const int frame = t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
        const QRect room = t->rect().adjusted(frame, frame, -frame, -frame);
        const QSize text = t->fontMetrics().size(Qt::TextShowMnemonic, t->text());
        const QSize pic = icon ? t->icon().actualSize(t->iconSize()) : QSize();
        QSize needed = text;
        Qt::Alignment alignment = Qt::AlignCenter;
        // the text's height only: the form may give an icon less room than its size
        if (icon && style == Qt::ToolButtonTextBesideIcon) {
            // A 16 pixel wide icon beside a 50x14 text needs 70x14.
            needed = QSize(pic.width() + 4 + text.width(), text.height());
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (icon && style == Qt::ToolButtonTextUnderIcon) {
            needed = QSize(qMax(pic.width(), text.width()), text.height());
        }
        check(t, QString(), t->text(), needed, room, alignment);
    }

    void tabBar(QTabBar *bar)
    {
        // The bar's scroll arrows are tool buttons directly below it, and they show only when the
        // tabs don't fit. The break gives one fault per bar, though there are two arrows; the tabs
        // are still checked one by one.
        for (QToolButton *scroll : bar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (scroll->isVisible()) {
                faults << QStringLiteral("%1 scrolls: its tabs are wider than the bar").arg(pathOf(bar, top));
                break;
            }
        }
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
                continue;
            QStyleOptionTab opt;
            opt.initFrom(bar);
            // Must follow initFrom(), which sets the rectangle to the whole bar. The tab's
            // rectangle is in the bar's coordinates, so the room fits what check() expects.
            opt.rect = bar->tabRect(i);
            opt.text = bar->tabText(i);
            opt.icon = bar->tabIcon(i);
            opt.iconSize = bar->iconSize();
            opt.shape = bar->shape();
            opt.documentMode = bar->documentMode();
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
            check(bar, QStringLiteral(" tab %1").arg(i), opt.text,
                  bar->fontMetrics().size(Qt::TextShowMnemonic, opt.text), room, Qt::AlignCenter);
        }
    }

    void placeholder(QLineEdit *e)
    {
        // A placeholder is drawn only while the line edit is empty.
        if (!e->text().isEmpty() || e->placeholderText().isEmpty())
            return;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->contentsRect();
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        if (e->isReadOnly())
            opt.state |= QStyle::State_ReadOnly;
        QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
        // the line edit keeps 2 pixels left and right, 1 above and below
        room.adjust(2, 1, -2, -1);
        check(e, QStringLiteral(" placeholder"), e->placeholderText(), e->fontMetrics().size(0, e->placeholderText()),
              room, Qt::AlignLeft | Qt::AlignVCenter);
    }

    void label(QLabel *l)
    {
        // A label without the "elides" property gives an invalid variant, which reads as false, so
        // it is measured.
        if (l->wordWrap() || l->property("elides").toBool() || l->text().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull() || l->movie())
            return;
        const int margin = l->margin();
        QRect room = l->contentsRect().adjusted(margin, margin, -margin, -margin);
        int indent = l->indent();
        // A negative indent means automatic: a framed label then keeps half the width of an "x"
        // free. With an "x" of 7 pixels that is 3, so a room of 100 becomes 97 for left or right
        // aligned text.
        if (indent < 0 && l->frameWidth() > 0)
            indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0 && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
            room.setWidth(room.width() - indent);
        QSize needed;
        const bool rich = l->textFormat() == Qt::RichText
                          || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            // The document's default margin would otherwise be added to the needed size on every
            // side.
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            // Layout sizes are fractional and are rounded up, so 80.2 needs 81 pixels.
            needed = QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
        } else {
            // Without a buddy the label draws "&" as a plain character, so it has to count in the
            // width.
            needed = l->fontMetrics().size(Qt::TextExpandTabs | (l->buddy() ? Qt::TextShowMnemonic : 0), l->text());
        }
        check(l, QString(), l->text(), needed, room, l->alignment());
    }

    // The cells of the window's details views: each shown column as wide as the
    // widest of its shown cells as the view's delegate draws them (the
    // stretching last column grows with the window and is left out).
    void columns(QTreeView *view)
    {
        QHeaderView *header = view->header();
        if (!view->model() || header->isHidden())
            return;
        // Searches from the visual end, since sections can be moved, and keeps the logical index.
        // With the visual order 0, 2, 1 and section 1 hidden, `last` is 2. It stays -1 if every
        // section is hidden.
        int last = -1;
        for (int v = header->count() - 1; v >= 0 && last < 0; --v) {
            if (!header->isSectionHidden(header->logicalIndex(v)))
                last = header->logicalIndex(v);
        }
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c) || (c == last && header->stretchLastSection()))
                continue;
            // QTreeView makes this method protected while the base class has it public, hence the
            // cast. The call is virtual and still reaches the view's own version.
            const int needed = static_cast<QAbstractItemView *>(view)->sizeHintForColumn(c);
            if (needed > header->sectionSize(c))
                faults << QStringLiteral("%1 column %2 \"%3\" needs %4, has %5")
                              .arg(pathOf(view, top))
                              .arg(c)
                              .arg(view->model()->headerData(c, Qt::Horizontal).toString())
                              .arg(needed)
                              .arg(header->sectionSize(c));
        }
    }

    QWidget *top;
};

} // namespace

QStringList faults(QWidget *window)
{
    Checker checker(window);
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren() doesn't return the window itself, which may be a checked widget too.
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        // isVisible() is also false below a hidden parent, so pages that aren't showing are left
        // out. The second test drops child dialogs, which are windows of their own. `window` has
        // to be a top-level widget: for an embedded one no widget would match and the list would
        // come back empty.
        if (w->isVisible() && w->window() == window)
            checker.widget(w);
    }
    return checker.faults;
}

} // namespace TextFit
