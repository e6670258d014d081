/*
 * Sets chosen palette roles to fixed dark colours, so that text in them no longer follows the
 * system theme.
 */
#include "fixedbackground.h"

#include <QWidget>

namespace FixedBackground {

QColor darkText()
{
    return QColor(0, 0, 0);
}

QPalette withDarkText(QPalette palette, std::initializer_list<QPalette::ColorRole> roles)
{
    for (const QPalette::ColorRole role : roles) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, darkText());
        // Grey instead of black, so a disabled widget can still be told from an enabled one.
        palette.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    }
    return palette;
}

void setDarkText(QWidget *widget, std::initializer_list<QPalette::ColorRole> roles)
{
    // Starts from the widget's own palette, so roles not listed keep their colours.
    widget->setPalette(withDarkText(widget->palette(), roles));
}

} // namespace FixedBackground
