/*
 * Checks the on-screen keypad from the outside, by clicking its child widgets and comparing
 * labels, typed text and the settings file. Most checks on the keys go through a few helpers:
 * labelsOf() takes a snapshot of a layout, layoutFault() tells whether a layout is complete, and
 * keyFor() finds the key that now carries a character. Because a click gives the keys new labels,
 * a key has to be looked up again before each use. Each test starts with a fresh settings file,
 * since keypads store their slider position when they are destroyed.
 */
#include "dialogtesthelpers.h"
#include "pushbutton.h"
#include "testsupport.h"
#include "vir_keypad_dialog.h"
#include "vyrsettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <memory>

class TestKeypad : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before every test function, unlike initTestCase(), which runs once.
    void init();
    void form();
    void keysAndTheirPlaces_data();
    void keysAndTheirPlaces();
    void openingShowsEveryCharacter();
    void everyActionKeepsEveryCharacter_data();
    void everyActionKeepsEveryCharacter();
    void shiftTurnsLettersUpperCase();
    void ampersandTypesOneAmpersand();
    void backspaceOnEmptyStillShuffles();
    void resetEmpties();
    void layoutsAreNotRepeated();
    void pointingHidesTheLabel();
    void keyboardClickWhilePointedAt();
    void showPlainText();
    void fieldIsReadOnly();
    void activityIsReported();
    void sliderIsRemembered();
    void unwritableSettingsAreReported();

private:
    TestSupport::TempFolder m_folder;
    // Path of the settings file of the current test, set by init(); the slider tests read that
    // file directly.
    QString m_config;
};

namespace {

// Joins the labels of all three blocks in key order. Two snapshots are equal only if each key kept
// its label, which is how the tests notice a new layout. Two keys labelled "a" and "&&" add
// "a|&&|".
QString labelsOf(const Vir_KeyPad_Dialog &pad)
{
    QString all;
    for (int block = 0; block < 3; ++block) {
        for (PushButton *key : pad.keys(block))
            all += key->label() + QLatin1Char('|');
    }
    return all;
}

// The characters a block must offer: 0 is digits, 1 letters, anything else the special characters.
// Shift matters for the letters alone.
QString charactersOf(int block, bool shift)
{
    return block == 0 ? Vir_KeyPad_Dialog::digits()
           : block == 1 ? Vir_KeyPad_Dialog::letters(shift)
                        : Vir_KeyPad_Dialog::specialCharacters();
}

// Every key carries one character of its block; every character of the
// block is on some key. Returns an empty text when that holds.
QString layoutFault(const Vir_KeyPad_Dialog &pad, bool shift)
{
    // Keys per block, 78 in all. A block may have more keys than characters, so repeated
    // characters are allowed below.
    static const int counts[] = {18, 42, 18};
    for (int block = 0; block < 3; ++block) {
        const QString chars = charactersOf(block, shift);
        const QList<PushButton *> keys = pad.keys(block);
        if (keys.size() != counts[block])
            return QStringLiteral("block %1 has %2 keys").arg(block).arg(keys.size());
        QString seen;
        for (PushButton *key : keys) {
            const QString label = key->label();
            // A single "&" in button text marks a shortcut letter, so the key that types "&" is
            // labelled "&&". It is turned back into one character before the comparison.
            const QString expected = label == QLatin1String("&&") ? QStringLiteral("&") : label;
            if (expected.size() != 1 || !chars.contains(expected))
                return QStringLiteral("block %1 has a key labelled \"%2\"").arg(block).arg(label);
            // Gathers each character once, however many keys show it.
            if (!seen.contains(expected))
                seen += expected;
        }
        // Whatever is in seen was found in chars, so equal lengths mean that no character is
        // missing. Too few distinct labels is the fault reported here.
        if (seen.size() != chars.size())
            return QStringLiteral("block %1 shows only \"%2\"").arg(block).arg(seen);
    }
    // Callers compare the result with an empty text through QCOMPARE, so that a failure prints the
    // fault itself.
    return QString();
}

// Returns the first key whose label starts with c, or null. Looking at the first character lets
// '&' find the key labelled "&&". The pointer stays usable after a click, but the key may then
// carry another character.
PushButton *keyFor(const Vir_KeyPad_Dialog &pad, QChar c)
{
    for (int block = 0; block < 3; ++block) {
        for (PushButton *key : pad.keys(block)) {
            if (key->label().at(0) == c)
                return key;
        }
    }
    return nullptr;
}

// Finds a child by its exact object name and type, and gives null if either does not match. Names
// are used as the form has them, "brnReset" included.
template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

} // namespace

void TestKeypad::init()
{
    QVERIFY(m_folder.isValid());
    // Removes the old file and reads the store again, so a slider position saved by the previous
    // test cannot become the starting value of this one.
    m_config = DialogTest::useFreshSettings(m_folder.path());
}

void TestKeypad::form()
{
    Vir_KeyPad_Dialog pad;
    QCOMPARE(pad.objectName(), QStringLiteral("Vir_KeyPad_Dialog"));
    QCOMPARE(pad.windowTitle(), QStringLiteral("Virtual Keypad"));
    // the form's fixed size, or more where the texts need it
    QCOMPARE(pad.maximumSize(), pad.minimumSize());
    QVERIFY(pad.minimumWidth() >= 599 && pad.minimumHeight() >= 248);
    QVERIFY(!(pad.windowFlags() & Qt::WindowContextHelpButtonHint));

    QLineEdit *field = child<QLineEdit>(&pad, "lineEdit");
    QVERIFY(field);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QVERIFY(field->isReadOnly());
    QCOMPARE(child<QCheckBox>(&pad, "checkBox")->text(), QStringLiteral("Show Plain Text"));
    QCOMPARE(child<QLabel>(&pad, "label")->text(), QStringLiteral("Security Level"));
    QCOMPARE(child<QLabel>(&pad, "label_2")->text(), QStringLiteral("High"));
    QCOMPARE(child<QLabel>(&pad, "label_3")->text(), QStringLiteral("Default"));
    QCOMPARE(child<QLabel>(&pad, "label_4")->text(), QStringLiteral("Low"));

    QSlider *slider = child<QSlider>(&pad, "slide_SecureLevel");
    QVERIFY(slider);
    QCOMPARE(slider->orientation(), Qt::Vertical);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 2);
    QCOMPARE(slider->pageStep(), 1);
    QCOMPARE(slider->tickPosition(), QSlider::TicksRight);
    QCOMPARE(slider->tickInterval(), 1);
    // On a vertical slider that is not inverted, the maximum is at the top: 2 above, 1 in the
    // middle, 0 at the bottom.
    QVERIFY(!slider->invertedAppearance());

    QDialogButtonBox *box = child<QDialogButtonBox>(&pad, "buttonBox");
    QVERIFY(box);
    QCOMPARE(box->orientation(), Qt::Vertical);
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Enter"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    // The button box and the three separate buttons must carry exactly this text as their style
    // sheet, so even a changed space fails the test.
    const QString style = QStringLiteral(
        "QPushButton { min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;}");
    QCOMPARE(box->styleSheet(), style);
    const QList<QPair<const char *, const char *>> buttons = {
        {"btnBackSpace", "<--"}, {"btnShift", "Shift"}, {"brnReset", "Reset"}};
    for (const auto &b : buttons) {
        QPushButton *button = child<QPushButton>(&pad, b.first);
        QVERIFY2(button, b.first);
        QCOMPARE(button->text(), QString::fromLatin1(b.second));
        QCOMPARE(button->styleSheet(), style);
    }
    for (const char *frame : {"num_frame", "char_frame", "special_char_frame"}) {
        QFrame *f = child<QFrame>(&pad, frame);
        QVERIFY2(f, frame);
        QCOMPARE(f->frameShape(), QFrame::StyledPanel);
        QCOMPARE(f->frameShadow(), QFrame::Raised);
    }
}

// Each block has six rows of keys: 18 keys in 3 columns, or 42 keys in 7.
void TestKeypad::keysAndTheirPlaces_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::newRow("digits") << 0 << "num_frame" << 18 << 3;
    QTest::newRow("letters") << 1 << "char_frame" << 42 << 7;
    QTest::newRow("special") << 2 << "special_char_frame" << 18 << 3;
}

void TestKeypad::keysAndTheirPlaces()
{
    QFETCH(int, block);
    QFETCH(QString, frame);
    QFETCH(int, count);
    QFETCH(int, columns);
    Vir_KeyPad_Dialog pad;
    const QList<PushButton *> keys = pad.keys(block);
    QCOMPARE(keys.size(), count);
    for (int id = 0; id < count; ++id) {
        PushButton *key = keys.at(id);
        QCOMPARE(key->parentWidget()->objectName(), frame);
        QCOMPARE(key->size(), QSize(30, 30));
        QCOMPARE(key->minimumSize(), QSize(30, 30));
        QCOMPARE(key->maximumSize(), QSize(30, 30));
        // Keys fill the frame row by row, 34 pixels apart: 30 for the key and 4 for the gap.
        // Letter key 10 is in column 10 % 7 = 3 and row 10 / 7 = 1, so it sits at (102, 34) inside
        // its frame. The dialog is never shown here, so the places must be right once it is
        // constructed.
        QCOMPARE(key->pos(), QPoint((id % columns) * 34, (id / columns) * 34));
    }
}

void TestKeypad::openingShowsEveryCharacter()
{
    Vir_KeyPad_Dialog pad;
    QCOMPARE(layoutFault(pad, false), QString());
    QVERIFY(keyFor(pad, QLatin1Char(' '))); // the space key
    QCOMPARE(pad.text(), QString());
}

// Four rows repeat one action each; "mixed" runs them in turn, to catch actions that spoil each
// other's state.
void TestKeypad::everyActionKeepsEveryCharacter_data()
{
    QTest::addColumn<QString>("action");
    for (const char *a : {"key", "shift", "backspace", "reset", "mixed"})
        QTest::newRow(a) << QString::fromLatin1(a);
}

// After each action the keys are laid out anew, and still every character
// of each block is on a key.
void TestKeypad::everyActionKeepsEveryCharacter()
{
    QFETCH(QString, action);
    Vir_KeyPad_Dialog pad;
    pad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pad));
    QPushButton *shift = child<QPushButton>(&pad, "btnShift");
    QPushButton *backspace = child<QPushButton>(&pad, "btnBackSpace");
    QPushButton *reset = child<QPushButton>(&pad, "brnReset");
    // upper and typed are the test's own record of what the keypad should hold; they are compared
    // with it after each step.
    bool upper = false;
    QString typed;
    // Shift comes twice in these nine steps, so a full round ends in lower case again. The reset
    // falls between the two shifts and therefore happens in upper case.
    const QStringList mixed = {"key", "shift", "key", "backspace", "key", "key", "reset", "key", "shift"};
    for (int i = 0; i < 40; ++i) {
        const QString step = action == QLatin1String("mixed") ? mixed.at(i % mixed.size()) : action;
        const QString before = labelsOf(pad);
        if (step == QLatin1String("key")) {
            // Walks through the blocks in turn and spreads the clicks over their keys. At i = 4 it
            // takes block 1 and key 28 % 42 = 28; at i = 5 it takes block 2 and key 35 % 18 = 17.
            const QList<PushButton *> keys = pad.keys(i % 3);
            PushButton *key = keys.at((i * 7) % keys.size());
            // Has to be read before the click, which gives the key a new label. The first
            // character alone turns "&&" into the "&" that is typed.
            typed += key->label().at(0);
            QTest::mouseClick(key, Qt::LeftButton);
        } else if (step == QLatin1String("shift")) {
            QTest::mouseClick(shift, Qt::LeftButton);
            upper = !upper;
        } else if (step == QLatin1String("backspace")) {
            QTest::mouseClick(backspace, Qt::LeftButton);
            // chop() on an empty string does nothing, which matches a backspace with no text left.
            // The "backspace" row relies on this for all 40 steps.
            typed.chop(1);
        } else {
            // Reset empties the text but must leave the shift state alone, so upper is not touched
            // here.
            QTest::mouseClick(reset, Qt::LeftButton);
            typed.clear();
        }
        QCOMPARE(layoutFault(pad, upper), QString());
        // With 78 shuffled keys, the same layout twice in a row by chance is too unlikely to
        // matter.
        QVERIFY2(labelsOf(pad) != before, "the keys were not laid out again");
        QCOMPARE(pad.text(), typed);
    }
}

void TestKeypad::shiftTurnsLettersUpperCase()
{
    Vir_KeyPad_Dialog pad;
    QPushButton *shift = child<QPushButton>(&pad, "btnShift");
    QTest::mouseClick(shift, Qt::LeftButton);
    QCOMPARE(layoutFault(pad, true), QString());
    // Looked up after the shift, because upper case letters are on no key before it.
    PushButton *a = keyFor(pad, QLatin1Char('A'));
    QVERIFY(a);
    QTest::mouseClick(a, Qt::LeftButton);
    QCOMPARE(pad.text(), QStringLiteral("A"));
    // Shift stays on until it is clicked again. The "A" already typed must not change with the
    // labels.
    QTest::mouseClick(shift, Qt::LeftButton);
    QCOMPARE(layoutFault(pad, false), QString());
    QTest::mouseClick(keyFor(pad, QLatin1Char('a')), Qt::LeftButton);
    QCOMPARE(pad.text(), QStringLiteral("Aa"));
}

void TestKeypad::ampersandTypesOneAmpersand()
{
    Vir_KeyPad_Dialog pad;
    PushButton *amp = keyFor(pad, QLatin1Char('&'));
    QVERIFY(amp);
    // The label has two characters, yet the click must type one; the text is compared below to
    // prove it.
    QCOMPARE(amp->label(), QStringLiteral("&&"));
    QTest::mouseClick(amp, Qt::LeftButton);
    QTest::mouseClick(keyFor(pad, QLatin1Char(' ')), Qt::LeftButton);
    QCOMPARE(pad.text(), QStringLiteral("& "));
}

void TestKeypad::backspaceOnEmptyStillShuffles()
{
    Vir_KeyPad_Dialog pad;
    QSignalSpy spy(&pad, &Vir_KeyPad_Dialog::userAction);
    const QString before = labelsOf(pad);
    QTest::mouseClick(child<QPushButton>(&pad, "btnBackSpace"), Qt::LeftButton);
    QCOMPARE(pad.text(), QString());
    // There is nothing to delete, but the keys must still move and the click must still count as
    // activity.
    QVERIFY(labelsOf(pad) != before);
    QVERIFY(spy.count() >= 1);
}

void TestKeypad::resetEmpties()
{
    Vir_KeyPad_Dialog pad;
    // One character from each block. keyFor() is called inside the loop because each click moves
    // the characters to other keys.
    for (QChar c : QStringLiteral("x1?"))
        QTest::mouseClick(keyFor(pad, c), Qt::LeftButton);
    QCOMPARE(pad.text(), QStringLiteral("x1?"));
    QTest::mouseClick(child<QPushButton>(&pad, "btnBackSpace"), Qt::LeftButton);
    QCOMPARE(pad.text(), QStringLiteral("x1"));
    QTest::mouseClick(child<QPushButton>(&pad, "brnReset"), Qt::LeftButton);
    QCOMPARE(pad.text(), QString());
}

// Two keypads opened in the same second do not show the same layout: the
// layout cannot be replayed from the clock.
void TestKeypad::layoutsAreNotRepeated()
{
    Vir_KeyPad_Dialog first;
    Vir_KeyPad_Dialog second;
    QVERIFY(labelsOf(first) != labelsOf(second));
}

void TestKeypad::pointingHidesTheLabel()
{
    Vir_KeyPad_Dialog pad;
    pad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pad));
    PushButton *key = keyFor(pad, QLatin1Char('q'));
    QVERIFY(key);
    // Sent by hand, so the test does not depend on where the real mouse pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(key, &enter);
    // text() is what the key shows, label() is what it stands for. Pointing at a key blanks the
    // first and must leave the second alone.
    QCOMPARE(key->text(), QString());
    QCOMPARE(key->label(), QStringLiteral("q"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(key, &leave);
    QCOMPARE(key->text(), QStringLiteral("q"));

    // Releasing the button shows the label before the click sees it.
    QApplication::sendEvent(key, &enter);
    QTest::mouseClick(key, Qt::LeftButton);
    QCOMPARE(pad.text(), QStringLiteral("q"));
    // After a mouse click the key shows a label again, although no Leave event was sent.
    QVERIFY(!key->text().isEmpty());
    QCOMPARE(layoutFault(pad, false), QString());
}

// A key clicked from the keyboard while the pointer rests on it types its
// own character, and the next layout is still whole.
void TestKeypad::keyboardClickWhilePointedAt()
{
    Vir_KeyPad_Dialog pad;
    pad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pad));
    PushButton *key = keyFor(pad, QLatin1Char('7'));
    QVERIFY(key);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(key, &enter);
    // click() sends no mouse events, so no button release brings the label back first. The
    // character typed must come from label(), as text() is empty at this moment.
    key->click();
    QCOMPARE(pad.text(), QStringLiteral("7"));
    QCOMPARE(key->text(), QString()); // still pointed at
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(key, &leave);
    // The key got its new label while it was blank. Leaving it must not bring back the character
    // from before the click, which could leave the block incomplete.
    QCOMPARE(layoutFault(pad, false), QString());
}

void TestKeypad::showPlainText()
{
    Vir_KeyPad_Dialog pad;
    QLineEdit *field = child<QLineEdit>(&pad, "lineEdit");
    QCheckBox *box = child<QCheckBox>(&pad, "checkBox");
    QSignalSpy spy(&pad, &Vir_KeyPad_Dialog::userAction);
    // setChecked() emits toggled() but not clicked(), so the field has to follow the state of the
    // box, however it was changed.
    box->setChecked(true);
    QCOMPARE(field->echoMode(), QLineEdit::Normal);
    // One report for each change of the box, neither none nor two.
    QCOMPARE(spy.count(), 1);
    box->setChecked(false);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QCOMPARE(spy.count(), 2);
}

void TestKeypad::fieldIsReadOnly()
{
    Vir_KeyPad_Dialog pad;
    pad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pad));
    QLineEdit *field = child<QLineEdit>(&pad, "lineEdit");
    field->setFocus();
    // Typing and pasting go straight to the focused field, so an empty result shows that the field
    // itself refuses them. Text is meant to come in through the keys.
    QTest::keyClicks(field, QStringLiteral("secret"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pad.text(), QString());
}

void TestKeypad::activityIsReported()
{
    Vir_KeyPad_Dialog pad;
    QSignalSpy spy(&pad, &Vir_KeyPad_Dialog::userAction);
    QTest::mouseClick(keyFor(pad, QLatin1Char('5')), Qt::LeftButton);
    QVERIFY(spy.count() >= 1);
    spy.clear();
    QTest::mouseClick(child<QPushButton>(&pad, "btnShift"), Qt::LeftButton);
    QVERIFY(spy.count() >= 1);
    spy.clear();
    // The slider starts at 1 with fresh settings, so 0 is a real change. Setting the value it
    // already has would emit nothing, and the count would stay at zero.
    child<QSlider>(&pad, "slide_SecureLevel")->setValue(0);
    QCOMPARE(spy.count(), 1);
}

void TestKeypad::sliderIsRemembered()
{
    {
        // The inner scope matters: the position is written when the keypad is destroyed at the
        // closing brace, before the file is read below.
        Vir_KeyPad_Dialog pad;
        QSlider *slider = child<QSlider>(&pad, "slide_SecureLevel");
        QCOMPARE(slider->value(), 1); // nothing stored: Default
        slider->setValue(0);
    }
    // Reads the file itself and not the settings store, whose copy in memory could be right even
    // if nothing had been written.
    QMap<QString, QVariant> onDisk = DialogTest::settingsOnDisk(m_config);
    QCOMPARE(onDisk.keys(), QStringList({QStringLiteral("Settings/Vkey")}));
    // The stored type is checked as well, because toInt() would also accept the text "0".
    QCOMPARE(onDisk.value(QStringLiteral("Settings/Vkey")).userType(), int(QMetaType::Int));
    QCOMPARE(onDisk.value(QStringLiteral("Settings/Vkey")).toInt(), 0);

    // As the program starts again: the store is read back from the file.
    VYRSettings::instance()->read();
    {
        Vir_KeyPad_Dialog pad;
        QSlider *slider = child<QSlider>(&pad, "slide_SecureLevel");
        QCOMPARE(slider->value(), 0);
        // Moves to the other end, so that the last check cannot be met by the default 1 or by the
        // 0 stored before.
        slider->setValue(2);
    }
    VYRSettings::instance()->read();
    QCOMPARE(DialogTest::settingsOnDisk(m_config).value(QStringLiteral("Settings/Vkey")).toInt(), 2);
    Vir_KeyPad_Dialog pad;
    QCOMPARE(child<QSlider>(&pad, "slide_SecureLevel")->value(), 2);
}

// A file where the settings folder should be: the write fails, and the user
// who ran the keypad is told.
void TestKeypad::unwritableSettingsAreReported()
{
    // "blocker" is an ordinary file, so no folder of that name can be created and
    // "blocker/config.dat" cannot be opened for writing.
    QVERIFY(TestSupport::writeFile(m_folder.filePath(QStringLiteral("blocker")), "x"));
    VYRSettings::instance()->setFileName(m_folder.filePath(QStringLiteral("blocker/config.dat")));
    {
        Vir_KeyPad_Dialog pad;
        QVERIFY(!pad.saveSecureLevel());
    }
    QDialog owner;
    owner.setWindowTitle(QStringLiteral("Owner"));
    QLineEdit field;
    // The keypad is cancelled below, so this text must survive.
    field.setText(QStringLiteral("kept"));
    QString boxTitle;
    QString boxText;
    // Two modal windows follow each other inside enterInto(), and each needs its own watcher. The
    // second one is started from within the first, before Cancel is clicked, because the message
    // box may run its own loop inside that click. Passing pad as the window to ignore keeps the
    // second watcher from taking the keypad, still open, for the message box.
    DialogTest::onNextModal([&](QWidget *pad) {
        DialogTest::onNextModal([&](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                // Title and text are copied before the click, since the box may be gone once it is
                // closed.
                boxTitle = box->windowTitle();
                boxText = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        }, pad);
        pad->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    Vir_KeyPad_Dialog::enterInto(&field, &owner);
    // The warning carries the title of the owner window, not that of the keypad.
    QCOMPARE(boxTitle, QStringLiteral("Owner"));
    QCOMPARE(boxText, Vir_KeyPad_Dialog::levelNotSavedText());
    QCOMPARE(field.text(), QStringLiteral("kept"));

    // The store is shared by the whole program, so the usable path is put back. The last check
    // shows that saving works again after a failure.
    VYRSettings::instance()->setFileName(m_config);
    Vir_KeyPad_Dialog pad;
    QVERIFY(pad.saveSecureLevel());
}

QTEST_MAIN(TestKeypad)
#include "tst_keypad.moc"
