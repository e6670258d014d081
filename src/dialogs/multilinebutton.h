#ifndef MULTILINEBUTTON_H
#define MULTILINEBUTTON_H

#include <QIcon>
#include <QPushButton>

class QGridLayout;
class QLabel;

// A flat push button showing an icon beside three lines: a top line, the
// button's text in bold and a red note.
class MultiLineButton : public QPushButton
{
    Q_OBJECT
public:
    MultiLineButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

    // Replaces the second line (QPushButton's own text stays unused).
    virtual void setText(const QString &text);
    void setNote(const QString &note);
    // QPushButton's sizes know only its own (unused) text: these hold the lines.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QGridLayout *gridLayout;
    QLabel *iconLabel;
    QLabel *topLabel;
    QLabel *textLabel;
    QLabel *noteLabel;
};

#endif // MULTILINEBUTTON_H
