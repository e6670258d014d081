#ifndef TEXTFIT_H
#define TEXTFIT_H

#include <QStringList>

class QWidget;

// Finds the texts that their widgets cut: the text of each shown button,
// tab, check box and radio button, the placeholder of each empty line edit
// and the text of each label that neither wraps nor elides (a label that
// shortens its text on purpose has the property "elides"), measured with
// the widget's font, against the room that the widget's style leaves for
// it, and against the part of the widget that its parents leave on screen
// (a scroll area's contents count as shown: the user scrolls to them); and
// the columns of the window's details views against their widest shown cells.
namespace TextFit {

// One line per cut text: the widget's path below `window`, the text and
// what it needs against what it has.
QStringList faults(QWidget *window);

} // namespace TextFit

#endif // TEXTFIT_H
