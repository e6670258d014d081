/*
 * Drives the create-password and change-password dialogs through their real widgets and compares
 * what a user would see: the OK button, the mismatch message, the rule colours and the strength
 * bar. makeForm() builds either dialog from a "kind" string and finds the shared widgets by object
 * name, so one test body serves both through data rows. Dialogs that block in exec(), the warning
 * box and the keypad are handled by callbacks given to DialogTest::onNextModal() before the call
 * that opens them. init() gives each run its own settings, and the last test reads the settings
 * file back.
 */
#include "changepassworddialog.h"
#include "dialogtesthelpers.h"
#include "pushbutton.h"
#include "testsupport.h"
#include "vir_keypad_dialog.h"
#include "vyrstrengthbar.h"
#include "xovuzicreatepassworddialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <memory>

// Stands in for the main window: its title heads warnings, its
// appLocked() closes what is open.
class FakeMainWindow : public QWidget
{
    Q_OBJECT
public:
    FakeMainWindow() { setWindowTitle(QStringLiteral("VYR Quillbox lite")); }
signals:
    // Tests emit this by hand. The link to a dialog's reject() is made by the test itself, in the
    // role of the caller.
    void appLocked();
};

namespace {

// The order here is the index for PasswordForm::boxes, for the masks given to setBoxes() and for
// the letters of colours(). In "1110" the first three rules are on and the special-character rule
// is off, and in "brbb" the upper/lower case rule is the red one. Reordering the names would
// change the meaning of each such string below.
const char *const RuleBoxes[] = {"chk6Character", "chkUpperLower", "chkNumeric", "chkSpecialCharacter"};

// The widgets that both password dialogs share, found by object name.
struct PasswordForm
{
    // Members are destroyed in reverse order, so the dialog goes before the main window it was
    // built with. If the two lines were swapped, a window that is the dialog's Qt parent would
    // delete it first, and the unique_ptr would then delete it a second time. The pointer stays
    // null for the create dialog.
    std::unique_ptr<FakeMainWindow> mainWindow;
    std::unique_ptr<QDialog> dialog;
    // The raw pointers below are borrowed: the widgets belong to the dialog and die with it. A
    // name that is not found leaves a null pointer, which startsDisabled() checks for the main
    // ones.
    QLineEdit *password = nullptr;
    QLineEdit *rePassword = nullptr;
    QLabel *match = nullptr;
    VYRStrengthBar *bar = nullptr;
    QCheckBox *boxes[4] = {};
    QAbstractButton *ok = nullptr;

    // The cast gives null for the other class, so the kind follows from the object itself and need
    // not be stored.
    bool isCreate() const { return qobject_cast<XOVuziCreatePasswordDialog *>(dialog.get()); }
    // One letter per rule box in the order of RuleBoxes: r for red, b for black. A colour that is
    // neither becomes '?', so a palette that was set wrongly shows up in the failed comparison
    // instead of passing for black.
    QString colours() const
    {
        QString s;
        for (QCheckBox *box : boxes) {
            const QColor c = box->palette().color(QPalette::WindowText);
            s += c == QColor(Qt::red) ? QLatin1Char('r') : c == QColor(Qt::black) ? QLatin1Char('b') : QLatin1Char('?');
        }
        return s;
    }
    // The mask needs at least four characters, since at() must not be given an index past the end.
    // Only '1' checks a box, and boxes that already have the wanted state emit no toggled()
    // signal.
    void setBoxes(const QString &mask)
    {
        for (int i = 0; i < 4; ++i)
            boxes[i]->setChecked(mask.at(i) == QLatin1Char('1'));
    }
};

// "create" gives the create dialog, and a different string gives the change dialog. The two differ
// in how OK is reached: one has a plain button named btnOK, the other the standard Ok button of a
// button box. The remaining widgets carry the same object names in both.
PasswordForm makeForm(const QString &kind)
{
    PasswordForm f;
    if (kind == QLatin1String("create")) {
        f.dialog.reset(new XOVuziCreatePasswordDialog(nullptr));
        // The dialogs start without a title, as createForm() and changeForm() check, so the
        // caller's part is played here. The keypad and warning tests expect this text again in the
        // titles they compare.
        f.dialog->setWindowTitle(QStringLiteral("VYR Quillbox lite - Create password"));
        f.ok = f.dialog->findChild<QPushButton *>(QStringLiteral("btnOK"));
    } else {
        // The window has to exist before the dialog that takes it as an argument.
        f.mainWindow.reset(new FakeMainWindow);
        f.dialog.reset(new ChangePasswordDialog(f.mainWindow.get()));
        f.dialog->setWindowTitle(QStringLiteral("VYR Quillbox lite - Change password"));
        f.ok = f.dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    }
    f.password = f.dialog->findChild<QLineEdit *>(QStringLiteral("lnePassword"));
    f.rePassword = f.dialog->findChild<QLineEdit *>(QStringLiteral("lneRePassword"));
    f.match = f.dialog->findChild<QLabel *>(QStringLiteral("lblPasswordMatch"));
    f.bar = f.dialog->findChild<VYRStrengthBar *>(QStringLiteral("strengthBar"));
    for (int i = 0; i < 4; ++i)
        f.boxes[i] = f.dialog->findChild<QCheckBox *>(QString::fromLatin1(RuleBoxes[i]));
    return f;
}

// Each test that uses these rows runs twice, and QFETCH(QString, kind) hands the value on to
// makeForm().
void addKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("create") << QStringLiteral("create");
    QTest::newRow("change") << QStringLiteral("change");
}

// Clicks the keys that type text on an open keypad; Shift as needed.
void typeOnKeypad(Vir_KeyPad_Dialog *pad, const QString &text)
{
    QPushButton *shift = pad->findChild<QPushButton *>(QStringLiteral("btnShift"));
    // Follows the state of Shift on the assumption that the keypad opens in lower case. Shift is
    // treated as a lock: it is clicked only when a letter needs the other case, and digits or
    // signs leave it alone. "Xabc12?" becomes Shift, X, Shift, a, b, c, 1, 2, ?.
    bool upper = false;
    for (const QChar c : text) {
        if (c.isLetter() && c.isUpper() != upper) {
            QTest::mouseClick(shift, Qt::LeftButton);
            upper = !upper;
        }
        PushButton *key = nullptr;
        // The search runs after the Shift click, because it compares the label a key has at that
        // moment. Only the first character of the label counts, and the first match over the three
        // blocks wins.
        for (int block = 0; block < 3 && !key; ++block) {
            for (PushButton *k : pad->keys(block)) {
                if (k->label().at(0) == c) {
                    key = k;
                    break;
                }
            }
        }
        // A character without a key ends the typing quietly, so the text stays short and the
        // caller's comparison of the field shows it.
        if (!key)
            return;
        QTest::mouseClick(key, Qt::LeftButton);
    }
}

void clickKeypadEnter(QWidget *pad)
{
    // The key that enters the text is the Ok button of the keypad's button box, whatever its label
    // says.
    pad->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// Lets a tooltip be compared by its words, without the markup. QTextDocument turns the paragraphs
// of the HTML into lines separated by a newline.
QString plainText(const QString &richText)
{
    QTextDocument doc;
    doc.setHtml(richText);
    return doc.toPlainText();
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration. A slot with the same
// name plus _data is called first to supply the rows, and init() runs before each test and each
// row.
class TestPasswordDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();

    // the shared rule check, through both dialogs
    void startsDisabled_data() { addKinds(); }
    void startsDisabled();
    void ruleCheck_data();
    void ruleCheck();
    void emptyNewPasswordSilencesTheMismatch_data() { addKinds(); }
    void emptyNewPasswordSilencesTheMismatch();
    void nonAsciiIsRefused_data() { addKinds(); }
    void nonAsciiIsRefused();
    void ruleBoxToggles_data() { addKinds(); }
    void ruleBoxToggles();
    void keypadEntryEqualsTyping_data() { addKinds(); }
    void keypadEntryEqualsTyping();
    void languageChange_data() { addKinds(); }
    void languageChange();

    // create-password dialog
    void createForm();
    void createAccepts();
    void createCancel();

    // change-password dialog
    void changeForm();
    void changeOkIgnoresCurrentPassword();
    void changeAcceptsSamePasswordAndRunsAgain();
    void changeReportsActivity_data();
    void changeReportsActivity();
    void changeKeypadFollowsTheLock();
    void changeKeypadEntersCurrentPassword();
    void changeSavesOnlyTheHint_data();
    void changeSavesOnlyTheHint();

private:
    // The test object lives for the whole run, so one folder serves every test, and init() sets up
    // the settings inside it anew.
    TestSupport::TempFolder m_folder;
    // Path of the settings file in use, as init() received it. Tests look there to see whether a
    // dialog wrote something and what it wrote.
    QString m_config;
};

void TestPasswordDialogs::init()
{
    // When a QVERIFY fails in init(), Qt Test skips the test function it was meant to prepare, so
    // no dialog works with settings outside the temporary folder.
    QVERIFY(m_folder.isValid());
    m_config = DialogTest::useFreshSettings(m_folder.path());
}

void TestPasswordDialogs::startsDisabled()
{
    QFETCH(QString, kind);
    PasswordForm f = makeForm(kind);
    // Checked before use, so a renamed widget gives a plain failure here and not a crash on a null
    // pointer.
    QVERIFY(f.password && f.rePassword && f.match && f.bar && f.ok);
    QVERIFY(!f.ok->isEnabled());
    // The starting state corresponds to the mask "1110": three rules are on and the
    // special-character rule must be asked for. Tests that never call setBoxes() depend on it,
    // which is why their special rule stays black until box 3 is checked.
    QVERIFY(f.boxes[0]->isChecked());
    QVERIFY(f.boxes[1]->isChecked());
    QVERIFY(f.boxes[2]->isChecked());
    QVERIFY(!f.boxes[3]->isChecked());
    QCOMPARE(f.bar->value(), 0);
    QCOMPARE(f.bar->format(), QString());
    QCOMPARE(f.match->text(), QString());
    QCOMPARE(f.match->styleSheet(), QStringLiteral("QLabel { color : red; }"));
    QVERIFY(!(f.dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
}

void TestPasswordDialogs::ruleCheck_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("boxes"); // checked rule boxes: length, case, numeric, special
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("colours"); // of the rule texts: black or red
    // The raw rating, not the bar's value. ruleCheck() converts it.
    QTest::addColumn<int>("score");
    // Plain C strings keep the table below readable. They are turned into QString only when the
    // rows are added.
    struct Row
    {
        const char *name, *boxes, *password, *retyped;
        bool ok;
        const char *message, *colours;
        int score;
    };
    // Neighbouring rows differ in little, so each pins one border. "Abcdef1" has seven characters
    // and passes "more than 6", while "Abcde1" has six and gives "rbbb". "1234567" turns the case
    // rule and the numeric rule red, so digits without letters do not satisfy the latter. A comma
    // counts as special and a hyphen does not. With the mask "0000" even two blanks are accepted,
    // but the two fields must still match. An empty retyped field keeps OK disabled without a
    // message.
    const Row rows[] = {
        {"seven, both cases and a digit", "1110", "Abcdef1", "Abcdef1", true, "", "bbbb", 8},
        {"special rule waived", "1110", "Abcdefg1", "Abcdefg1", true, "", "bbbb", 9},
        {"special rule enforced", "1111", "Abcdef1", "Abcdef1", false, "", "bbbr", 8},
        {"special rule met by a comma", "1111", "Abcdef1,", "Abcdef1,", true, "", "bbbb", 10},
        {"hyphen is not special", "1111", "Abc-ef1", "Abc-ef1", false, "", "bbbr", 8},
        {"retyped differs", "1110", "Abcdef1", "Abcdef2", false, "Passwords do not match", "bbbb", 8},
        {"retyped differs in case", "1110", "Abcdef1", "abcdef1", false, "Passwords do not match", "bbbb", 8},
        {"retyped empty", "1110", "Abcdef1", "", false, "", "bbbb", 8},
        {"six characters", "1110", "Abcde1", "Abcde1", false, "", "rbbb", 7},
        {"lower case only", "1110", "abcdef1", "abcdef1", false, "", "brbb", 6},
        {"digits only", "1110", "1234567", "1234567", false, "", "brrb", 5},
        {"no rules, one character", "0000", "a", "a", true, "", "bbbb", 1},
        {"no rules, blanks", "0000", "  ", "  ", true, "", "bbbb", 1},
        {"no rules, still must match", "0000", "a", "b", false, "Passwords do not match", "bbbb", 1},
        {"length rule alone", "1000", "abcdefg", "abcdefg", true, "", "bbbb", 5},
    };
    // Crosses the two dialogs with the 15 rows, which makes 30 runs. The kind is part of the row
    // name, so a failure tells which dialog broke.
    for (const char *kind : {"create", "change"}) {
        for (const Row &r : rows) {
            QTest::addRow("%s: %s", kind, r.name)
                << QString::fromLatin1(kind) << QString::fromLatin1(r.boxes) << QString::fromLatin1(r.password)
                << QString::fromLatin1(r.retyped) << r.ok << QString::fromLatin1(r.message)
                << QString::fromLatin1(r.colours) << r.score;
        }
    }
}

// Typing the password and then the retyped one, as a user does.
void TestPasswordDialogs::ruleCheck()
{
    QFETCH(QString, kind);
    QFETCH(QString, boxes);
    QFETCH(QString, password);
    QFETCH(QString, retyped);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(QString, colours);
    QFETCH(int, score);
    PasswordForm f = makeForm(kind);
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    // The rules are set before typing, so the first check of the password already uses them. The
    // second half of the test covers the opposite order.
    f.setBoxes(boxes);
    // keyClicks() sends one key at a time, so the check runs on each unfinished text too. Only the
    // state after the last key is compared. An empty retyped text sends no key, and that field
    // then never reports a change.
    QTest::keyClicks(f.password, password);
    QTest::keyClicks(f.rePassword, retyped);
    QCOMPARE(f.ok->isEnabled(), ok);
    QCOMPARE(f.match->text(), message);
    QCOMPARE(f.colours(), colours);
    // The bar shows ten per point up to 8, and from 9 on it is full: 8 gives 80, while 9 and 10
    // both give 100. A value of 90 is therefore not expected.
    QCOMPARE(f.bar->value(), score >= 9 ? 100 : score * 10);

    // Ticking the boxes in another order gives the same answer.
    f.setBoxes(QStringLiteral("0000"));
    // Going through "0000" makes each box of the mask toggle again, and each toggle has to rate
    // the text that is already there. The result must not depend on the toggles before it.
    f.setBoxes(boxes);
    QCOMPARE(f.ok->isEnabled(), ok);
    QCOMPARE(f.colours(), colours);
}

void TestPasswordDialogs::emptyNewPasswordSilencesTheMismatch()
{
    QFETCH(QString, kind);
    PasswordForm f = makeForm(kind);
    // Only the retyped field is filled, so the message comes from comparing "abc" with an empty
    // password.
    f.rePassword->setText(QStringLiteral("abc"));
    QCOMPARE(f.match->text(), QStringLiteral("Passwords do not match"));
    f.password->setText(QStringLiteral("x"));
    // "x" is too short, has one case only and has no digit, so the three checked rules turn red.
    // The special rule is not checked and stays black.
    QCOMPARE(f.colours(), QStringLiteral("rrrb"));
    // An empty password is not rated: the colours return to black and the message goes, although
    // "abc" is still in the other field. OK must stay disabled all the same.
    f.password->clear();
    QCOMPARE(f.match->text(), QString());
    QCOMPARE(f.colours(), QStringLiteral("bbbb"));
    QVERIFY(!f.ok->isEnabled());
    QCOMPARE(f.bar->format(), QString());
    // A change of the retyped field still complains.
    f.rePassword->setText(QStringLiteral("abcd"));
    QCOMPARE(f.match->text(), QStringLiteral("Passwords do not match"));
}

void TestPasswordDialogs::nonAsciiIsRefused()
{
    QFETCH(QString, kind);
    PasswordForm f = makeForm(kind);
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    const QString word = QString::fromUtf8("Abcdéf1");
    // Filled first, to show later that a refused password empties only its own field and leaves
    // this one as it is.
    f.rePassword->setText(word);

    // Collects two entries per warning: title and text joined by '|', then the informative text.
    // The comparison after setText() thus also fails when no warning came or when it came twice.
    QStringList warnings;
    std::function<void(QWidget *)> close;
    close = [&](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            warnings << box->windowTitle() + QLatin1Char('|') + box->text();
            // it says which character
            warnings << box->informativeText();
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box->parentWidget(), f.dialog.get());
            box->button(QMessageBox::Ok)->click();
        }
    };
    // Has to be set up before setText(), because the warning opens inside that call and setText()
    // returns only after the box has been closed.
    DialogTest::onNextModal(close);
    f.password->setText(word); // as a paste does
    // The create dialog heads the warning with its own title, the change dialog with that of the
    // main window, which FakeMainWindow sets.
    const QString title = kind == QLatin1String("create") ? QStringLiteral("VYR Quillbox lite - Create password")
                                                          : QStringLiteral("VYR Quillbox lite");
    QCOMPARE(warnings, QStringList({title + QStringLiteral("|Please use English characters"),
                                    QString::fromUtf8("The character \"é\" (U+00E9) cannot be used in a password.")}));
    // By now the refused text is gone and the form is back in its empty state, with black rules,
    // no message and the bar at 0, even though the retyped field still holds the word.
    QCOMPARE(f.password->text(), QString());
    QCOMPARE(f.rePassword->text(), word);
    QVERIFY(!f.ok->isEnabled());
    QCOMPARE(f.match->text(), QString());
    QCOMPARE(f.colours(), QStringLiteral("bbbb"));
    QCOMPARE(f.bar->value(), 0);
}

void TestPasswordDialogs::ruleBoxToggles()
{
    QFETCH(QString, kind);
    PasswordForm f = makeForm(kind);
    // "abcdef1" has seven characters and a digit but no capital, so the case rule alone decides
    // whether OK is enabled. Switching that box off and on must change colour and button at once,
    // without a change of the text.
    f.password->setText(QStringLiteral("abcdef1"));
    f.rePassword->setText(QStringLiteral("abcdef1"));
    QCOMPARE(f.colours(), QStringLiteral("brbb"));
    QVERIFY(!f.ok->isEnabled());
    f.boxes[1]->setChecked(false);
    QCOMPARE(f.colours(), QStringLiteral("bbbb"));
    QVERIFY(f.ok->isEnabled());
    f.boxes[1]->setChecked(true);
    QCOMPARE(f.colours(), QStringLiteral("brbb"));
    QVERIFY(!f.ok->isEnabled());
    // Checking the special rule re-rates the password and may turn it red.
    f.boxes[1]->setChecked(false);
    // With the case rule off, the text passes until this box is checked. It has no special
    // character, so only the fourth letter turns red.
    f.boxes[3]->setChecked(true);
    QCOMPARE(f.colours(), QStringLiteral("bbbr"));
    QVERIFY(!f.ok->isEnabled());
}

// The password entered on the keypad and the retyped one typed: the same
// as typing both.
void TestPasswordDialogs::keypadEntryEqualsTyping()
{
    QFETCH(QString, kind);
    PasswordForm f = makeForm(kind);
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    // Has a capital, small letters, digits and a special sign, so the keypad's Shift is used in
    // both directions and the bar reaches its top rating.
    const QString word = QStringLiteral("Xabc12?");
    QString keypadTitle;
    // The keypad is modal and blocks inside the mouse click further down, so what is to happen on
    // it must be registered first. Its title is copied out because the comparison comes after it
    // has closed.
    DialogTest::onNextModal([&](QWidget *w) {
        auto *pad = qobject_cast<Vir_KeyPad_Dialog *>(w);
        if (!pad)
            return;
        keypadTitle = pad->windowTitle();
        typeOnKeypad(pad, word);
        clickKeypadEnter(pad);
    });
    // The change dialog uses btnVK1 for the current password, so its buttons for the new and the
    // retyped one are numbered one higher than in the create dialog.
    QToolButton *vk = f.dialog->findChild<QToolButton *>(f.isCreate() ? QStringLiteral("btnVK1")
                                                                      : QStringLiteral("btnVK2"));
    QTest::mouseClick(vk, Qt::LeftButton);
    QCOMPARE(keypadTitle, f.dialog->windowTitle() + QStringLiteral(" - Virtual Keyboard"));
    QCOMPARE(f.password->text(), word);
    // Typed by keyboard, so OK is enabled only if the keypad delivered exactly the same
    // characters.
    QTest::keyClicks(f.rePassword, word);
    QVERIFY(f.ok->isEnabled());
    QCOMPARE(f.bar->format(), QStringLiteral("Excellent"));

    // The retyped field from the keypad too; Cancel leaves it as it was.
    DialogTest::onNextModal([](QWidget *w) {
        if (auto *pad = qobject_cast<Vir_KeyPad_Dialog *>(w)) {
            typeOnKeypad(pad, QStringLiteral("zz"));
            pad->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        }
    });
    // The retyped field has its own button, again one number higher in the change dialog. After
    // Cancel the "zz" must be lost, and OK must stay enabled because the two fields still match.
    vk = f.dialog->findChild<QToolButton *>(f.isCreate() ? QStringLiteral("btnVK2") : QStringLiteral("btnVK3"));
    QTest::mouseClick(vk, Qt::LeftButton);
    QCOMPARE(f.rePassword->text(), word);
    QVERIFY(f.ok->isEnabled());
}

// The form's texts again: the retyped password, the hint and the message
// are emptied, the password and the caller's title stay.
void TestPasswordDialogs::languageChange()
{
    QFETCH(QString, kind);
    PasswordForm f = makeForm(kind);
    // The same field is spelled with a capital P in the create dialog and a small p in the other,
    // and findChild() is case-sensitive.
    QLineEdit *hint = f.dialog->findChild<QLineEdit *>(f.isCreate() ? QStringLiteral("PasswordHint")
                                                                    : QStringLiteral("passwordHint"));
    f.password->setText(QStringLiteral("Abcdef1"));
    // Differs from the password on purpose, so that there is a mismatch message for the language
    // change to remove.
    f.rePassword->setText(QStringLiteral("Abcdef2"));
    hint->setText(QStringLiteral("water"));
    const QString title = f.dialog->windowTitle();
    // Sent straight to the dialog, with no translator installed. The texts therefore come out in
    // the source language again, and the test sees only what setting them anew does to the fields.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(f.dialog.get(), &change);
    QCOMPARE(f.dialog->windowTitle(), title);
    QCOMPARE(f.password->text(), QStringLiteral("Abcdef1"));
    QCOMPARE(f.rePassword->text(), QString());
    QCOMPARE(hint->text(), QString());
    QCOMPARE(f.match->text(), QString());
    QVERIFY(!f.ok->isEnabled());
    QCOMPARE(f.ok->text(), QStringLiteral("OK"));
}

namespace {

// One expected widget. A null text means that the text is not compared, as for the strength bar
// and the button box, while "" demands an empty one.
struct Expected
{
    const char *name, *className, *text;
};

// Works for both dialogs. A failed check inside a helper like this one marks the test as failed
// but returns only from the helper, so the calling test goes on.
void checkWidgets(QDialog *dialog, const QList<Expected> &widgets)
{
    for (const Expected &e : widgets) {
        QWidget *w = dialog->findChild<QWidget *>(QString::fromLatin1(e.name));
        QVERIFY2(w, e.name);
        // Compares the exact class name, so a subclass or a replaced widget type is noticed too,
        // which a qobject_cast would let pass.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), QString::fromLatin1(e.className));
        if (!e.text)
            continue;
        // Stays empty for a widget that is not a label, button or line edit, so such an entry
        // needs a null text in the table.
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            text = edit->text();
        QCOMPARE(text, QString::fromUtf8(e.text));
    }
}

// The order in which Tab visits the widgets that take focus by Tab.
void checkTabOrder(QDialog *dialog, const QStringList &names)
{
    QWidget *w = dialog->findChild<QWidget *>(names.first());
    QVERIFY(w);
    QStringList visited;
    // The focus chain is a ring, so following it never ends by itself. The loop stops once as many
    // names are collected as expected, or after 200 steps if some widget never turns up. Widgets
    // that come after the last expected name are not looked at.
    for (int i = 0; i < 200 && visited.size() < names.size(); ++i, w = w->nextInFocusChain()) {
        // isVisibleTo() tells whether a widget would be seen if the dialog were shown. isVisible()
        // would be false throughout, as the form tests never show the dialog. Widgets without a
        // name are passed over, since the list could not mention them.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog) && !w->objectName().isEmpty())
            visited << w->objectName();
    }
    QCOMPARE(visited, names);
}

// Checks where a widget sits in the dialog's top-level grid: first row and column, then how many
// of each it covers. A widget inside a nested layout has the index -1 here and fails by name.
void checkCell(QDialog *dialog, const char *name, int row, int column, int rowSpan, int columnSpan)
{
    auto *grid = qobject_cast<QGridLayout *>(dialog->layout());
    QVERIFY(grid);
    QWidget *w = dialog->findChild<QWidget *>(QString::fromLatin1(name));
    QVERIFY2(w, name);
    const int index = grid->indexOf(w);
    QVERIFY2(index >= 0, name);
    int r, c, rs, cs;
    grid->getItemPosition(index, &r, &c, &rs, &cs);
    QCOMPARE(QList<int>({r, c, rs, cs}), QList<int>({row, column, rowSpan, columnSpan}));
}

// The style sheets are compared as whole strings, so the double blanks and the blank at the end
// count.
const char *const ButtonStyle =
    "QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} ";

void checkHintTooltip(QWidget *label)
{
    const QString tip = label->toolTip();
    // Qt shows a tooltip as formatted text only if this guess says so. Otherwise the user would
    // see the tags.
    QVERIFY(Qt::mightBeRichText(tip));
    QVERIFY(tip.contains(QStringLiteral("font-family:'MS Shell Dlg 2'; font-size:8.25pt")));
    QCOMPARE(tip.count(QStringLiteral("font-size:10pt")), 4);
    // Compares the bare words, including the blank before each line break and the one at the end.
    QCOMPARE(plainText(tip),
             QStringLiteral("You can type a password hint here, to help you remember your password. \n"
                            "Try to pick a word or phrase that is clear enough to remind you, but vague \n"
                            "enough that nobody can guess your password. \n"
                            "(example: password: \"riverDelta\" hint: \"water\") "));
}

} // namespace

void TestPasswordDialogs::createForm()
{
    XOVuziCreatePasswordDialog dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("XOVuziCreatePasswordDialog"));
    QCOMPARE(dialog.windowTitle(), QString());
    // the form's fixed size, or more where the texts need it
    QCOMPARE(dialog.maximumSize(), dialog.minimumSize());
    // Only a lower limit is tested, because larger fonts may need more room. That the size is
    // fixed follows from the equal minimum and maximum above.
    QVERIFY(dialog.minimumWidth() >= 530 && dialog.minimumHeight() >= 417);
    QCOMPARE(dialog.layout()->objectName(), QStringLiteral("gridLayout"));
    QCOMPARE(dialog.layout()->contentsMargins(), QMargins(20, 20, 20, 20));
    // The "&&" in the text of the special-character box is Qt's way to write one visible
    // ampersand, since a single one would mark a shortcut key.
    checkWidgets(&dialog, {
        {"label_6", "QLabel", "Create Password"},
        {"lblpwd", "QLabel", "Create your password:"},
        {"lnePassword", "QLineEdit", ""},
        {"btnVK1", "QToolButton", ""},
        {"label", "QLabel", ""},
        {"lblPasswordMatch", "QLabel", ""},
        {"label_14", "QLabel", "Confirm your password:"},
        {"lneRePassword", "QLineEdit", ""},
        {"btnVK2", "QToolButton", ""},
        {"label_17", "QLabel", "Password Hint: (optional)"},
        {"PasswordHint", "QLineEdit", ""},
        {"label_2", "QLabel", ""},
        {"label_15", "QLabel", "Password Strength:"},
        {"strengthBar", "VYRStrengthBar", nullptr},
        {"label_16", "QLabel", "Password Recommendations:"},
        {"chk6Character", "QCheckBox", "Use more than 6 characters"},
        {"chkUpperLower", "QCheckBox", "Use upper- and lower case characters"},
        {"chkNumeric", "QCheckBox", "Use numeric and alpha numeric characters"},
        {"chkSpecialCharacter", "QCheckBox", "Use special characters (#, $, !, %, &&, ^, *)"},
        {"btnOK", "QPushButton", "OK"},
        {"btnCancel", "QPushButton", "Cancel"},
    });
    checkCell(&dialog, "label_6", 0, 0, 1, 1);
    checkCell(&dialog, "btnVK1", 2, 1, 2, 1);
    // The picture covers rows 2 to 10 and columns 2 and 3, beside the entry fields.
    checkCell(&dialog, "label", 2, 2, 9, 2);
    checkCell(&dialog, "strengthBar", 9, 0, 1, 1);
    checkCell(&dialog, "chk6Character", 13, 0, 1, 4);
    checkCell(&dialog, "chkSpecialCharacter", 16, 0, 1, 4);
    checkCell(&dialog, "btnOK", 17, 2, 1, 1);
    checkCell(&dialog, "btnCancel", 17, 3, 1, 1);
    // The keypad buttons come after the fields and check boxes, and btnVK2 is reached between OK
    // and Cancel. The list records that order as it is, so moving a widget or changing its focus
    // policy means changing the list.
    checkTabOrder(&dialog, {"lnePassword", "lneRePassword", "PasswordHint", "chk6Character", "chkUpperLower",
                            "chkNumeric", "chkSpecialCharacter", "btnOK", "btnVK2", "btnCancel", "btnVK1"});

    auto *label_6 = dialog.findChild<QLabel *>(QStringLiteral("label_6"));
    QCOMPARE(label_6->font().pointSize(), 12);
    QVERIFY(label_6->font().bold());
    auto *keys = dialog.findChild<QLabel *>(QStringLiteral("label"));
    // pixmap() gives a pointer here that is null when the label has no picture, so it is tested
    // before it is used.
    QVERIFY(keys->pixmap() && !keys->pixmap()->isNull());
    QVERIFY(keys->hasScaledContents());
    QCOMPARE(keys->minimumSize(), QSize(191, 181));
    QCOMPARE(keys->maximumSize(), QSize(191, 181));
    auto *help = dialog.findChild<QLabel *>(QStringLiteral("label_2"));
    QVERIFY(help->pixmap() && !help->pixmap()->isNull());
    checkHintTooltip(help);
    for (const char *name : {"btnVK1", "btnVK2"}) {
        auto *vk = dialog.findChild<QToolButton *>(QString::fromLatin1(name));
        QVERIFY(!vk->icon().isNull());
        QCOMPARE(vk->iconSize(), QSize(22, 22));
        QVERIFY(vk->autoRaise());
    }
    for (const char *name : {"btnOK", "btnCancel"})
        QCOMPARE(dialog.findChild<QPushButton *>(QString::fromLatin1(name))->styleSheet(), QString::fromLatin1(ButtonStyle));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lnePassword"))->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lneRePassword"))->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("PasswordHint"))->echoMode(), QLineEdit::Normal);
    // The member is filled when the dialog is accepted, as the next two tests show, so it has to
    // be empty in a new dialog.
    QVERIFY(dialog.password.isEmpty());
}

void TestPasswordDialogs::createAccepts()
{
    XOVuziCreatePasswordDialog dialog(nullptr);
    // exec() does not return until the dialog closes, so the typing and the click on OK have to be
    // prepared beforehand. The check of w keeps the steps off a different modal window.
    DialogTest::onNextModal([&](QWidget *w) {
        if (w != &dialog)
            return;
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("lnePassword")), QStringLiteral("riverDelta9"));
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("lneRePassword")), QStringLiteral("riverDelta9"));
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("PasswordHint")), QStringLiteral("water"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.password, QStringLiteral("riverDelta9"));
    QCOMPARE(dialog.passwordHint(), QStringLiteral("water"));
    // It stores nothing itself; the caller keeps the hint.
    QVERIFY(!QFile::exists(m_config));
}

void TestPasswordDialogs::createCancel()
{
    XOVuziCreatePasswordDialog dialog(nullptr);
    DialogTest::onNextModal([&](QWidget *w) {
        if (w != &dialog)
            return;
        dialog.findChild<QLineEdit *>(QStringLiteral("lnePassword"))->setText(QStringLiteral("riverDelta9"));
        dialog.findChild<QLineEdit *>(QStringLiteral("lneRePassword"))->setText(QStringLiteral("riverDelta9"));
        dialog.findChild<QLineEdit *>(QStringLiteral("PasswordHint"))->setText(QStringLiteral("water"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // After Cancel the two results differ: the password member was never filled, while
    // passwordHint() still gives what is in the field. A caller must look at the result of exec()
    // before it uses the hint.
    QCOMPARE(dialog.password, QString());
    QCOMPARE(dialog.passwordHint(), QStringLiteral("water"));
}

void TestPasswordDialogs::changeForm()
{
    FakeMainWindow mainWindow;
    ChangePasswordDialog dialog(&mainWindow);
    QCOMPARE(dialog.objectName(), QStringLiteral("ChangePasswordDialog"));
    QCOMPARE(dialog.windowTitle(), QString());
    // the form's fixed size, or more where the texts need it
    QCOMPARE(dialog.maximumSize(), dialog.minimumSize());
    // Again a lower limit only, as texts in larger fonts may need more room.
    QVERIFY(dialog.minimumWidth() >= 550 && dialog.minimumHeight() >= 450);
    QCOMPARE(dialog.layout()->objectName(), QStringLiteral("gridLayout"));
    QCOMPARE(dialog.layout()->contentsMargins(), QMargins(20, 20, 20, 20));
    checkWidgets(&dialog, {
        {"label_7", "QLabel", "Change Password"},
        {"lblcurpwd", "QLabel", "Enter your current password:"},
        {"label_5", "QLabel", ""},
        {"lneCurPwd", "QLineEdit", ""},
        {"btnVK1", "QToolButton", ""},
        {"lblpwd", "QLabel", "Enter your new password:"},
        {"lnePassword", "QLineEdit", ""},
        {"btnVK2", "QToolButton", ""},
        {"lblPasswordMatch", "QLabel", ""},
        {"label", "QLabel", "Re-enter your new password:"},
        {"lneRePassword", "QLineEdit", ""},
        {"btnVK3", "QToolButton", ""},
        {"label_4", "QLabel", "Password Hint: (optional)"},
        {"passwordHint", "QLineEdit", ""},
        {"label_6", "QLabel", ""},
        {"label_2", "QLabel", "Password Strength:"},
        {"strengthBar", "VYRStrengthBar", nullptr},
        {"label_3", "QLabel", "Password Recommendations:"},
        {"chk6Character", "QCheckBox", "Use more than 6 characters"},
        {"chkUpperLower", "QCheckBox", "Use upper- and lower case characters"},
        {"chkNumeric", "QCheckBox", "Use numeric and alpha numeric characters"},
        {"chkSpecialCharacter", "QCheckBox", "Use special characters (#, $, !, %, &&, ^, *)"},
        {"buttonBox", "QDialogButtonBox", nullptr},
    });
    checkCell(&dialog, "label_5", 1, 2, 9, 1);
    checkCell(&dialog, "lneCurPwd", 2, 0, 1, 1);
    checkCell(&dialog, "btnVK2", 4, 1, 1, 1);
    checkCell(&dialog, "lblPasswordMatch", 5, 0, 1, 1);
    checkCell(&dialog, "label_6", 9, 1, 1, 1);
    checkCell(&dialog, "strengthBar", 11, 0, 1, 1);
    checkCell(&dialog, "chk6Character", 14, 0, 1, 3);
    checkCell(&dialog, "buttonBox", 18, 0, 1, 3);
    // Starts at the current password and ends with the three keypad buttons. The Ok and Cancel
    // buttons do not appear in the list by name.
    checkTabOrder(&dialog, {"lneCurPwd", "lnePassword", "lneRePassword", "passwordHint", "chk6Character",
                            "chkUpperLower", "chkNumeric", "chkSpecialCharacter", "btnVK1", "btnVK2", "btnVK3"});

    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    QCOMPARE(box->styleSheet(), QString::fromLatin1(ButtonStyle));
    QCOMPARE(box->minimumHeight(), 28);
    auto *match = dialog.findChild<QLabel *>(QStringLiteral("lblPasswordMatch"));
    // Minimum and maximum are equal, so the row keeps its height whether the message is there or
    // not.
    QCOMPARE(match->minimumHeight(), 14);
    QCOMPARE(match->maximumHeight(), 14);
    QCOMPARE(match->alignment(), Qt::AlignCenter);
    for (const char *name : {"btnVK1", "btnVK2", "btnVK3"}) {
        auto *vk = dialog.findChild<QToolButton *>(QString::fromLatin1(name));
        QCOMPARE(vk->toolTip(), QStringLiteral("Virtual keyboard"));
        QVERIFY(!vk->icon().isNull());
        QCOMPARE(vk->iconSize(), QSize(22, 22));
        QVERIFY(vk->autoRaise());
    }
    QCOMPARE(dialog.findChild<QToolButton *>(QStringLiteral("btnVK2"))->maximumHeight(), 18);
    for (const char *name : {"lneCurPwd", "lnePassword", "lneRePassword"}) {
        auto *edit = dialog.findChild<QLineEdit *>(QString::fromLatin1(name));
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(edit->minimumHeight(), 20);
    }
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("passwordHint"))->echoMode(), QLineEdit::Normal);
    auto *keys = dialog.findChild<QLabel *>(QStringLiteral("label_5"));
    QVERIFY(keys->pixmap() && !keys->pixmap()->isNull());
    QVERIFY(keys->hasScaledContents());
    auto *help = dialog.findChild<QLabel *>(QStringLiteral("label_6"));
    QVERIFY(help->pixmap() && !help->pixmap()->isNull());
    checkHintTooltip(help);
}

void TestPasswordDialogs::changeOkIgnoresCurrentPassword()
{
    FakeMainWindow mainWindow;
    ChangePasswordDialog dialog(&mainWindow);
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    // The current password may be weak, strong or empty: with no new password entered, OK has to
    // stay disabled each time. "Abcdef1" would pass the starting rules if it stood in the two
    // new-password fields.
    for (const char *text : {"x", "Abcdef1", "Abcdef1,Abcdef1", ""}) {
        dialog.findChild<QLineEdit *>(QStringLiteral("lneCurPwd"))->setText(QString::fromLatin1(text));
        QVERIFY(!ok->isEnabled());
    }
    QCOMPARE(dialog.findChild<VYRStrengthBar *>()->value(), 0);
}

// The main window runs the same dialog again while the current password is
// wrong: the texts stay between runs.
void TestPasswordDialogs::changeAcceptsSamePasswordAndRunsAgain()
{
    FakeMainWindow mainWindow;
    ChangePasswordDialog dialog(&mainWindow);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    DialogTest::onNextModal([&](QWidget *w) {
        if (w != &dialog)
            return;
        // The same text goes into the current, the new and the retyped field, and the dialog does
        // not object. "Same0ld" has seven characters, both cases and a digit, so it meets the
        // three rules that are on at the start.
        for (const char *name : {"lneCurPwd", "lnePassword", "lneRePassword"})
            dialog.findChild<QLineEdit *>(QString::fromLatin1(name))->setText(QStringLiteral("Same0ld"));
        dialog.findChild<QLineEdit *>(QStringLiteral("passwordHint"))->setText(QStringLiteral("water"));
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Asks for at least one signal and not for exactly one.
    QVERIFY(accepted.count() >= 1);
    QCOMPARE(dialog.currentPassword(), QStringLiteral("Same0ld"));
    QCOMPARE(dialog.newPassword(), QStringLiteral("Same0ld"));
    QCOMPARE(dialog.passwordHint(), QStringLiteral("water"));

    // A second callback for the second exec(), as each one is used for a single modal window. OK
    // must be enabled before anything is typed, which shows that the texts and the result of their
    // check outlived the first run.
    DialogTest::onNextModal([&](QWidget *w) {
        if (w != &dialog)
            return;
        QVERIFY(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Cancel does not empty the fields, so newPassword() still gives the earlier text. This
    // differs from the create dialog, whose password member is filled only on acceptance.
    QCOMPARE(dialog.newPassword(), QStringLiteral("Same0ld"));
}

void TestPasswordDialogs::changeReportsActivity_data()
{
    QTest::addColumn<QString>("field");
    // The values are the object names of the fields, handed to findChild() in the test.
    QTest::newRow("current") << "lneCurPwd";
    QTest::newRow("new") << "lnePassword";
    QTest::newRow("retyped") << "lneRePassword";
}

// The fields take their keys, so the dialog never sees them: their own
// signals report the activity.
void TestPasswordDialogs::changeReportsActivity()
{
    QFETCH(QString, field);
    FakeMainWindow mainWindow;
    ChangePasswordDialog dialog(&mainWindow);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit *edit = dialog.findChild<QLineEdit *>(field);
    QSignalSpy spy(&dialog, &VYRDialog::userAction);
    // One key changes the text and moves the cursor, so more than one signal may arrive, and only
    // a minimum is asked for.
    QTest::keyClick(edit, Qt::Key_A);
    QVERIFY(spy.count() >= 1);
    spy.clear();
    // The typed letter left the cursor at 1, so going to 0 is a real move. In an empty field the
    // cursor would already be at 0 and no signal would come.
    edit->setCursorPosition(0);
    QVERIFY(spy.count() >= 1);
    spy.clear();
    // Emitted directly, without moving the focus, so that no other signal of the field joins in
    // and the count can be exactly one.
    emit edit->editingFinished();
    QCOMPARE(spy.count(), 1);
}

// Locking while the keypad is open rejects the keypad and, through the
// caller's connection, the dialog.
void TestPasswordDialogs::changeKeypadFollowsTheLock()
{
    FakeMainWindow mainWindow;
    ChangePasswordDialog dialog(&mainWindow);
    // The dialog does not make this connection here; the caller does. The keypad gets none from
    // the test, so its rejection has to come about through the dialog.
    connect(&mainWindow, &FakeMainWindow::appLocked, &dialog, &QDialog::reject);
    // Neither Accepted nor Rejected has this value, so it remains if the keypad never reports an
    // end.
    int keypadResult = -1;
    int activityWhileOpen = 0;
    QSignalSpy activity(&dialog, &VYRDialog::userAction);
    // Two levels of modal windows: this callback runs inside the dialog's exec() and its last step
    // opens the keypad. The inner callback must be registered before that click, because the click
    // returns only when the keypad has closed.
    DialogTest::onNextModal([&](QWidget *w) {
        if (w != &dialog)
            return;
        DialogTest::onNextModal([&](QWidget *pad) {
            if (!qobject_cast<Vir_KeyPad_Dialog *>(pad))
                return;
            connect(static_cast<QDialog *>(pad), &QDialog::finished, [&](int r) { keypadResult = r; });
            // Drops what opening the dialog and clicking the keypad button reported, so the count
            // covers the three keys alone.
            activity.clear();
            typeOnKeypad(static_cast<Vir_KeyPad_Dialog *>(pad), QStringLiteral("abc"));
            // Read before the lock, since closing the windows might report activity too.
            activityWhileOpen = activity.count();
            emit mainWindow.appLocked();
        }, &dialog);
        QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("btnVK2")), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(keypadResult, int(QDialog::Rejected));
    QVERIFY(activityWhileOpen >= 3); // the keypad's activity counts for the dialog
    // The letters typed before the lock must not reach the field, because the keypad was rejected
    // and not entered.
    QCOMPARE(dialog.newPassword(), QString());
}

void TestPasswordDialogs::changeKeypadEntersCurrentPassword()
{
    FakeMainWindow mainWindow;
    ChangePasswordDialog dialog(&mainWindow);
    dialog.setWindowTitle(QStringLiteral("VYR Quillbox lite - Change password"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QString title;
    DialogTest::onNextModal([&](QWidget *w) {
        if (auto *pad = qobject_cast<Vir_KeyPad_Dialog *>(w)) {
            title = pad->windowTitle();
            // Contains a blank, so the key for it is used as well, and the capital at the start
            // needs Shift once on and once off.
            typeOnKeypad(pad, QStringLiteral("Old1 pw"));
            clickKeypadEnter(pad);
        }
    });
    QSignalSpy activity(&dialog, &VYRDialog::userAction);
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("btnVK1")), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("VYR Quillbox lite - Change password - Virtual Keyboard"));
    QCOMPARE(dialog.currentPassword(), QStringLiteral("Old1 pw"));
    QVERIFY(activity.count() >= 1);
    // Only the current password is filled, which alone never enables OK.
    QVERIFY(!dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
}

void TestPasswordDialogs::changeSavesOnlyTheHint_data()
{
    QTest::addColumn<QString>("hint");
    // The empty hint has its own row because it must be stored as a string too, not left out.
    QTest::newRow("empty") << QString();
    QTest::newRow("word") << "water";
}

// The hint goes to "config.dat" at once, an empty one as an empty text;
// no password is ever written.
void TestPasswordDialogs::changeSavesOnlyTheHint()
{
    QFETCH(QString, hint);
    FakeMainWindow mainWindow;
    ChangePasswordDialog dialog(&mainWindow);
    // Two different secrets, so the search through the file below can tell which one leaked. The
    // dialog is neither shown nor executed: savePasswordHint() works from the field.
    dialog.findChild<QLineEdit *>(QStringLiteral("lneCurPwd"))->setText(QStringLiteral("Current7secret"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lnePassword"))->setText(QStringLiteral("Newer7secret"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lneRePassword"))->setText(QStringLiteral("Newer7secret"));
    dialog.findChild<QLineEdit *>(QStringLiteral("passwordHint"))->setText(hint);
    dialog.savePasswordHint();

    const QMap<QString, QVariant> onDisk = DialogTest::settingsOnDisk(m_config);
    // The complete list of keys is compared, so an extra entry would fail the test even if it held
    // no password.
    QCOMPARE(onDisk.keys(), QStringList({QStringLiteral("Settings/passwordhint")}));
    const QVariant stored = onDisk.value(QStringLiteral("Settings/passwordhint"));
    // Checked by type, because toString() of a missing value is an empty string as well and would
    // pass for an empty hint.
    QCOMPARE(stored.userType(), int(QMetaType::QString));
    QCOMPARE(stored.toString(), hint);
    const QByteArray bytes = TestSupport::readFile(m_config);
    for (const char *secret : {"Current7secret", "Newer7secret"}) {
        const QString s = QString::fromLatin1(secret);
        // A text can lie in a file in several encodings, so each secret is looked for in three:
        // UTF-16 in the byte order of the machine, plain Latin-1, and UTF-16 with the high byte
        // first, which is how QDataStream writes a QString by default.
        QVERIFY(!bytes.contains(QByteArray(reinterpret_cast<const char *>(s.utf16()), s.size() * 2)));
        QVERIFY(!bytes.contains(secret));
        // The secrets are plain ASCII, so the high byte is 0 and the low byte is the character's
        // code: "C" becomes the bytes 00 43.
        QByteArray utf16be;
        for (const QChar c : s)
            utf16be.append(char(0)).append(char(c.unicode()));
        QVERIFY(!bytes.contains(utf16be));
    }

    // Written even when nothing changed.
    QFile::remove(m_config);
    // The hint in memory is the same as before, so a save that skipped unchanged values would
    // leave no file.
    QVERIFY(dialog.savePasswordHint());
    QVERIFY(QFile::exists(m_config));

    // A file where the settings folder should be: the failure is told.
    const QString blocker = QFileInfo(m_config).absolutePath() + QStringLiteral("/blocker");
    // A plain file takes the name that the next path uses as a folder. That folder cannot be
    // created, so writing fails without any change of access rights.
    QVERIFY(TestSupport::writeFile(blocker, "x"));
    VYRSettings::instance()->setFileName(blocker + QStringLiteral("/config.dat"));
    QVERIFY(!dialog.savePasswordHint());
    // The settings object is shared by the whole program, so the usual path is put back before the
    // blocking file is removed.
    VYRSettings::instance()->setFileName(m_config);
    QFile::remove(blocker);
}

// Creates the QApplication that the widgets need and runs the tests. The moc file is included
// below because the classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestPasswordDialogs)
#include "tst_passworddialogs.moc"
