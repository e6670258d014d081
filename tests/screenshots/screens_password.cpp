// Screens of the password rating, the virtual keypad and the two password dialogs.

#include "screens.h"

#include "changepassworddialog.h"
#include "pushbutton.h"
#include "vir_keypad_dialog.h"
#include "vyrstrengthbar.h"
#include "xovuzicreatepassworddialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Puts the keypad, the strength bar and the password dialogs into chosen states by working their
// controls as a user would, with clicks, typed text and ticked boxes. The dialogs' own signal
// handlers therefore produce what the picture shows. The helpers find controls by object name and
// expect them to exist. Every callback starts from a new widget, so no input carries over.
const QString Title = QStringLiteral("VYR Quillbox lite");

template <typename T>
T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QString::fromLatin1(name));
}

void clickKeys(Vir_KeyPad_Dialog *pad, int count)
{
    // Takes the key lists in turn while the position keeps rising: a count of 5 clicks list 0 key
    // 0, list 1 key 1, list 2 key 2, list 0 key 3 and list 1 key 4. Each list must be long enough
    // for its highest position, since at() does not allow an index out of range.
    for (int i = 0; i < count; ++i)
        pad->keys(i % 3).at(i)->click();
}

// The name of the hint field is a parameter because the two dialogs spell it differently,
// "PasswordHint" and "passwordHint", and findChild compares names with case.
void fill(QWidget *dialog, const char *password, const char *retyped, const char *hint, const char *hintField)
{
    child<QLineEdit>(dialog, "lnePassword")->setText(QString::fromLatin1(password));
    child<QLineEdit>(dialog, "lneRePassword")->setText(QString::fromLatin1(retyped));
    child<QLineEdit>(dialog, hintField)->setText(QString::fromLatin1(hint));
}

Screens::Registrar keypad("keypad", [] {
    auto *pad = new Vir_KeyPad_Dialog;
    pad->setWindowTitle(Title + QStringLiteral(" - Virtual Keyboard"));
    clickKeys(pad, 5);
    return pad;
});

Screens::Registrar keypadShifted("keypad-shift-plain-text", [] {
    auto *pad = new Vir_KeyPad_Dialog;
    pad->setWindowTitle(Title + QStringLiteral(" - Virtual Keyboard"));
    clickKeys(pad, 4);
    // Shift comes after the four clicks, so those characters are entered with the unshifted keys.
    child<QPushButton>(pad, "btnShift")->click();
    child<QCheckBox>(pad, "checkBox")->setChecked(true);
    return pad;
});

Screens::Registrar strengthBars("strength-bars", [] {
    auto *w = new QWidget;
    w->setWindowTitle(QStringLiteral("Strength bar"));
    auto *form = new QFormLayout(w);
    // Both ends are included, which gives eleven rows, from 0 to 10.
    for (int score = 0; score <= 10; ++score) {
        auto *bar = new VYRStrengthBar;
        bar->setMinimumWidth(260);
        bar->setStrength(score);
        form->addRow(QStringLiteral("score %1").arg(score), bar);
    }
    return w;
});

Screens::Registrar createEmpty("create-password", [] {
    auto *d = new XOVuziCreatePasswordDialog;
    d->setWindowTitle(Title);
    return d;
});

Screens::Registrar createMismatch("create-password-mismatch", [] {
    auto *d = new XOVuziCreatePasswordDialog;
    d->setWindowTitle(Title);
    // The two entries differ in the last letter alone, and neither contains a special character
    // although the box for it is ticked next.
    fill(d, "abcdef", "abcdeg", "water", "PasswordHint");
    child<QCheckBox>(d, "chkSpecialCharacter")->setChecked(true);
    return d;
});

Screens::Registrar createReady("create-password-ready", [] {
    auto *d = new XOVuziCreatePasswordDialog;
    d->setWindowTitle(Title);
    // Both entries are equal, with 11 characters that mix lower case, upper case and a digit.
    fill(d, "riverDelta9", "riverDelta9", "water", "PasswordHint");
    return d;
});

Screens::Registrar changeEmpty("change-password", [] {
    auto *d = new ChangePasswordDialog;
    d->setWindowTitle(Title + QStringLiteral(" - Change password"));
    return d;
});

Screens::Registrar changeReady("change-password-ready", [] {
    auto *d = new ChangePasswordDialog;
    d->setWindowTitle(Title + QStringLiteral(" - Change password"));
    child<QLineEdit>(d, "lneCurPwd")->setText(QStringLiteral("old"));
    // Ticked before the passwords are filled in. The comma in the text is its one character that
    // is neither a letter nor a digit.
    child<QCheckBox>(d, "chkSpecialCharacter")->setChecked(true);
    fill(d, "Abcdef1,x", "Abcdef1,x", "", "passwordHint");
    return d;
});

} // namespace
