#ifndef PASSWORDRULES_H
#define PASSWORDRULES_H

#include <QString>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;
class VYRStrengthBar;

// The password rule check that both password dialogs run on every change
// of their password fields and rule boxes: rates the new password, ticks
// off the chosen rules in black or red, reports a retyped password that
// differs, refuses non-ASCII characters, and enables OK only when every
// rule holds.
class PasswordRules
{
public:
    enum Rule { Length, Case, Numeric, Special };

    struct Widgets
    {
        QLineEdit *password = nullptr;
        QLineEdit *rePassword = nullptr;
        QLabel *matchLabel = nullptr;
        VYRStrengthBar *strengthBar = nullptr;
        QCheckBox *ruleBoxes[4] = {};
        QAbstractButton *okButton = nullptr;
    };

    // The fields of a password form: both forms name them alike.
    template <class Form>
    static Widgets formWidgets(const Form *ui, QAbstractButton *okButton)
    {
        Widgets w;
        w.password = ui->lnePassword;
        w.rePassword = ui->lneRePassword;
        w.matchLabel = ui->lblPasswordMatch;
        w.strengthBar = ui->strengthBar;
        w.ruleBoxes[Length] = ui->chk6Character;
        w.ruleBoxes[Case] = ui->chkUpperLower;
        w.ruleBoxes[Numeric] = ui->chkNumeric;
        w.ruleBoxes[Special] = ui->chkSpecialCharacter;
        w.okButton = okButton;
        return w;
    }

    PasswordRules() = default;
    PasswordRules(const PasswordRules &) = delete;
    PasswordRules &operator=(const PasswordRules &) = delete;

    // Runs the check on every change of the password fields and rule
    // boxes, for as long as dialog lives. The warning about non-ASCII
    // characters is shown over dialog, titled with what warningTitle
    // returns at that moment.
    void attach(const Widgets &widgets, QWidget *dialog, std::function<QString()> warningTitle);

    void passwordChanged();
    void rePasswordChanged();
    void ruleBoxChanged(Rule rule, int state);

    // The character at i (one or two QChars); empty outside the text.
    static QString characterAt(const QString &text, int i);
    // The first character outside ASCII, empty when none.
    static QString firstNonAscii(const QString &password);
    // The warning's line that names the refused character.
    static QString refusedCharacterText(const QString &character);

    // Whether the rule holds for a password when it is enforced.
    static bool isMet(Rule rule, const QString &password);

    bool ruleMet(Rule rule) const { return m_ruleMet[rule]; }
    bool passwordsMatch() const { return m_match; }
    bool englishOnly() const { return m_english; }
    bool allMet() const;

private:
    void updateOkButton();
    void setMatch(bool match, bool showMismatch);

    Widgets m_w;
    QWidget *m_dialog = nullptr;
    std::function<QString()> m_warningTitle;
    bool m_ruleMet[4] = {false, false, false, false};
    bool m_match = false;
    bool m_english = false;
};

#endif // PASSWORDRULES_H
