#ifndef TEXTROOM_H
#define TEXTROOM_H

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Sizes that the forms fix, kept as minimums: widgets grow to texts that
// need more room (longer translations, larger fonts).
class TextRoom
{
public:
    // The width at which `edit` shows `text` whole (frame and margins included).
    static int lineEditWidth(const QLineEdit *edit, const QString &text);
    // Fixes `edit`'s width to `width`, or to more when its placeholder needs it.
    static void fitPlaceholder(QLineEdit *edit, int width);
    // Raises `widget`'s minimum size to what its layout needs, the form's
    // minimum being the floor, now and whenever its layout changes (texts
    // set or translated). A window whose form fixed its size keeps a fixed
    // size, the larger of the two; any other window grows to its minimum.
    static void growToLayout(QWidget *widget);
    // Shows `text` (a path of any length) in `label` shortened in the middle
    // to the width the label is given, again at each resize (the caller puts
    // the whole text in the tool tip); the label asks for no width of its own
    // and has the property "elides". Until it is shown it holds the whole text.
    static void setElidedText(QLabel *label, const QString &text);};

#endif // TEXTROOM_H
