#ifndef PUSHBUTTON_H
#define PUSHBUTTON_H

#include <QPushButton>

// A key of the virtual keypad: hides its label while the mouse pointer
// rests on it, so that someone looking over the user's shoulder cannot see
// which key is clicked.
class PushButton : public QPushButton
{
public:
    PushButton(const QString &text, QWidget *parent = nullptr);

    // The key's label, also while it is hidden.
    QString label() const;
    // Changes the label; a hidden label stays hidden.
    void setLabel(const QString &label);

protected:
    bool event(QEvent *e) override;

private:
    QString m_hiddenLabel;
};

#endif // PUSHBUTTON_H
