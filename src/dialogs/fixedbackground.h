#ifndef FIXEDBACKGROUND_H
#define FIXEDBACKGROUND_H

#include <QPalette>

class QWidget;

// Text over a background that the program fixes (a white page, a light
// picture, a coloured row) takes a colour that reads on it: from the
// desktop's palette, a dark theme's light text vanished there.
namespace FixedBackground {

// The dark text of a light background for the roles given, in every colour
// group; the disabled group a paler one.
QPalette withDarkText(QPalette palette, std::initializer_list<QPalette::ColorRole> roles);

// The same, set on a widget; its children inherit what they do not set.
void setDarkText(QWidget *widget, std::initializer_list<QPalette::ColorRole> roles);

// The dark text colour itself (for items that carry their own colours).
QColor darkText();

} // namespace FixedBackground

#endif // FIXEDBACKGROUND_H
