/*
 * Keeps the state behind a password form's OK button: one flag per rule, one for the match and one
 * for ASCII-only text. attach() must come first, as it stores the widgets and connects their
 * signals; from then on a change updates the flags it concerns and ends in updateOkButton().
 * Ticking a rule or editing the password runs the full check, while the retyped field affects only
 * the match.
 */
#include "passwordrules.h"

#include "vyrstrengthbar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

void PasswordRules::attach(const Widgets &widgets, QWidget *dialog,
                           std::function<QString()> warningTitle)
{
    m_w = widgets;
    m_dialog = dialog;
    m_warningTitle = std::move(warningTitle);
    // With dialog as context the connections end when it is destroyed, but the lambdas hold this,
    // so the object must live as long as the dialog's fields can signal.
    QObject::connect(m_w.password, &QLineEdit::textChanged, dialog, [this] { passwordChanged(); });
    QObject::connect(m_w.rePassword, &QLineEdit::textChanged, dialog, [this] { rePasswordChanged(); });
    for (int r = Length; r <= Special; ++r) {
        QObject::connect(m_w.ruleBoxes[r], &QCheckBox::stateChanged, dialog,
                         [this, r](int state) { ruleBoxChanged(Rule(r), state); });
    }
}

QString PasswordRules::characterAt(const QString &text, int i)
{
    if (i < 0 || i >= text.size())
        return QString();
    // a character outside the basic plane is two QChars
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
    // An emoji such as U+1F600 comes back whole as two QChars, a plain letter as one.
    return text.mid(i, pair ? 2 : 1);
}

QString PasswordRules::firstNonAscii(const QString &password)
{
    for (int i = 0; i < password.size(); ++i)
        if (password.at(i).unicode() > 127)
            return characterAt(password, i);
    return QString();
}

QString PasswordRules::refusedCharacterText(const QString &character)
{
    // For code 233 the hexadecimal E9 is padded to 00E9 and shown as U+00E9; an empty text gives
    // U+0000.
    const uint code = character.isEmpty() ? 0u : character.toUcs4().value(0);
    return QCoreApplication::translate("MainWindowClass", "The character \"%1\" (U+%2) cannot be used in a password.")
        .arg(character, QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

bool PasswordRules::isMet(Rule rule, const QString &password)
{
    switch (rule) {
    case Length:
        return password.size() >= 7;
    case Case:
        return hasLowerCase(password) && hasUpperCase(password);
    case Numeric:
        // A digit alone is not enough: "1234567" fails and "1a" passes.
        return hasDigit(password) && (hasLowerCase(password) || hasUpperCase(password));
    case Special:
        return hasSymbol(password);
    }
    return false;
}

bool PasswordRules::allMet() const
{
    return m_ruleMet[Length] && m_ruleMet[Case] && m_ruleMet[Numeric] && m_ruleMet[Special]
           && m_match && m_english;
}

void PasswordRules::updateOkButton()
{
    m_w.okButton->setEnabled(allMet());
}

void PasswordRules::setMatch(bool match, bool showMismatch)
{
    m_match = match;
    m_w.matchLabel->setText(showMismatch
                                ? QCoreApplication::translate("MainWindowClass", "Passwords do not match")
                                : QString());
}

void PasswordRules::passwordChanged()
{
    const QString password = m_w.password->text();
    const QString rePassword = m_w.rePassword->text();

    m_w.strengthBar->setStrength(passwordStrength(password));

    for (int r = Length; r <= Special; ++r) {
        QCheckBox *box = m_w.ruleBoxes[r];
        // An unticked rule is met whatever the text, and its flag must still be set because
        // allMet() reads all four.
        const bool met = !box->isChecked() || isMet(Rule(r), password);
        m_ruleMet[r] = met;
        setTextColor(box, met ? Qt::black : Qt::red);
    }

    if (!password.isEmpty() && password == rePassword) {
        setMatch(true, false);
    } else if (password.isEmpty()) {
        // Nothing typed yet: no complaints.
        setMatch(false, false);
        // Only the colours are reset: a ticked rule that the empty text fails keeps its false
        // flag, and m_match keeps OK disabled.
        for (QCheckBox *box : m_w.ruleBoxes)
            setTextColor(box, Qt::black);
    } else {
        setMatch(false, !rePassword.isEmpty());
    }

    m_english = !hasNonAscii(password);
    updateOkButton();

    if (!m_english) {
        const QString refused = firstNonAscii(password);
        // Runs this check again for the empty field before the warning.
        m_w.password->clear();
        QMessageBox box(QMessageBox::Warning, m_warningTitle ? m_warningTitle() : QString(),
                        QCoreApplication::translate("MainWindowClass", "Please use English characters"),
                        QMessageBox::Ok, m_dialog);
        box.setInformativeText(refusedCharacterText(refused));
        box.exec();
    }
}

void PasswordRules::rePasswordChanged()
{
    const QString password = m_w.password->text();
    const QString rePassword = m_w.rePassword->text();
    if (!password.isEmpty() && password == rePassword)
        setMatch(true, false);
    else
        setMatch(false, !rePassword.isEmpty());
    updateOkButton();
}

void PasswordRules::ruleBoxChanged(Rule rule, int state)
{
    if (state == Qt::Unchecked) {
        // Unticking needs no look at the password, so setting this one flag is enough; ticking
        // needs the text tested again.
        m_ruleMet[rule] = true;
        setTextColor(m_w.ruleBoxes[rule], Qt::black);
    } else {
        passwordChanged();
    }
    updateOkButton();
}
