/*
 * Builds three blocks of on-screen keys and appends the character of a clicked key to a line edit.
 * The keys are created once, with fixed places and ids, in the constructor; afterwards only their
 * labels move, dealt out anew by shuffleKeys() after each click, shift, backspace and reset. A
 * click is read from the key's label first and the shuffle follows, since the shuffle replaces
 * that label. enterInto() wraps the whole life of a keypad: create, run modally, copy the text,
 * store the slider position, delete.
 */
#include "vir_keypad_dialog.h"
#include "textroom.h"
#include "ui_vir_keypad_dialog.h"

#include "keeptitle.h"
#include "pushbutton.h"
#include "vyrdialog.h"
#include "vyrlogging.h"
#include "vyrsettings.h"

#include <QButtonGroup>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>

namespace {

// Each count must be at least the size of the block's character set, because layOut() gives every
// character a free key first: 10 digits on 18 keys, 26 letters on 42, 12 special characters on 18.
// With fewer keys the list of free places would run out.
const int DigitKeys = 18;
const int LetterKeys = 42;
const int SpecialKeys = 18;

// Ids run from 0 without gaps; layOut() and keys() look the keys up by them. The 34 pixel pitch
// leaves 4 pixels between keys of 30: with 7 columns, id 10 lands in column 3 of row 1, at (102,
// 34).
void makeKeys(QButtonGroup *group, int count, int columns, QWidget *frame)
{
    for (int id = 0; id < count; ++id) {
        auto *key = new PushButton(QString::number(id), frame);
        key->setFixedSize(30, 30);
        key->move((id % columns) * 34, (id / columns) * 34);
        group->addButton(key, id);
    }
}

QString keyLabel(QChar c)
{
    // A push button shows a single ampersand for "&&".
    return c == QLatin1Char('&') ? QStringLiteral("&&") : QString(c);
}

// Every character of the set on a key of its own at a random place, the
// remaining keys random repeats. The layout must not be predictable, so the
// system's generator is used.
void layOut(QButtonGroup *group, int count, const QString &chars)
{
    QRandomGenerator *random = QRandomGenerator::system();
    QList<int> free;
    for (int id = 0; id < count; ++id)
        free.append(id);
    // takeAt() removes the place it draws, so no two characters compete for one key. For the
    // digits, 10 of the 18 places go this way and the 8 left in free get random repeats.
    QVector<QString> labels(count);
    for (const QChar c : chars)
        labels[free.takeAt(int(random->bounded(quint32(free.size()))))] = keyLabel(c);
    for (const int id : qAsConst(free))
        labels[id] = keyLabel(chars.at(int(random->bounded(quint32(chars.size())))));
    // The cast holds because makeKeys() puts nothing but PushButton objects into the groups.
    for (int id = 0; id < count; ++id)
        static_cast<PushButton *>(group->button(id))->setLabel(labels.at(id));
}

} // namespace

Vir_KeyPad_Dialog::Vir_KeyPad_Dialog(QWidget *parent)
    : QDialog(parent, Qt::WindowFlags()), ui(new Ui::Vir_KeyPad_Dialog)
{
    ui->setupUi(this);
    retranslate();
    // Has to be set before the first shuffleKeys(), which picks the letter case from it.
    m_shift = false;

    m_digitKeys = new QButtonGroup(ui->num_frame);
    m_letterKeys = new QButtonGroup(ui->char_frame);
    m_specialKeys = new QButtonGroup(ui->special_char_frame);
    makeKeys(m_digitKeys, DigitKeys, 3, ui->num_frame);
    makeKeys(m_letterKeys, LetterKeys, 7, ui->char_frame);
    makeKeys(m_specialKeys, SpecialKeys, 3, ui->special_char_frame);
    for (QButtonGroup *group : {m_digitKeys, m_letterKeys, m_specialKeys})
        connect(group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
                &Vir_KeyPad_Dialog::on_buttonClicked);

    shuffleKeys();

    VYRSettings *settings = VYRSettings::instance();
    settings->beginGroup(QStringLiteral("Settings"));
    // Without a stored value the slider starts at 1.
    ui->slide_SecureLevel->setValue(settings->value(QStringLiteral("Vkey"), 1).toInt());
    settings->endGroup();

    emit userAction();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TextRoom::growToLayout(this);
}

Vir_KeyPad_Dialog::~Vir_KeyPad_Dialog()
{
    // Comes before ui is deleted, since saving reads the slider. A save that was already tried,
    // even one that failed, is not repeated here.
    if (!m_levelSaved && !saveSecureLevel())
        VYR_ERROR << "the keypad's security level could not be saved";
    // The groups are children of the frames; deleting them here takes them out of their parents,
    // so they are not deleted a second time with the widgets.
    delete m_digitKeys;
    delete m_letterKeys;
    delete m_specialKeys;
    delete ui;
}

QString Vir_KeyPad_Dialog::text() const
{
    return ui->lineEdit->text();
}

bool Vir_KeyPad_Dialog::saveSecureLevel()
{
    // Set before the outcome is known: after a failed write the caller has the result and the
    // destructor stays quiet.
    m_levelSaved = true;
    VYRSettings *settings = VYRSettings::instance();
    settings->beginGroup(QStringLiteral("Settings"));
    settings->setValue(QStringLiteral("Vkey"), ui->slide_SecureLevel->value());
    settings->endGroup();
    return settings->write() == 0;
}

QString Vir_KeyPad_Dialog::levelNotSavedText()
{
    return tr("The keyboard setting could not be saved: the settings file cannot be written.");
}

void Vir_KeyPad_Dialog::enterInto(QLineEdit *field, QWidget *dialog,
                                  const std::function<void(Vir_KeyPad_Dialog *)> &prepare)
{
    auto *keypad = new Vir_KeyPad_Dialog(dialog);
    keypad->setWindowTitle(dialog->windowTitle()
                           + QCoreApplication::translate("MainWindowClass", " - Virtual Keyboard"));
    if (prepare)
        prepare(keypad);
    // exec() blocks until the keypad closes; on Cancel the field keeps its old text.
    if (keypad->exec() == QDialog::Accepted)
        field->setText(keypad->text());
    // The level is stored after Cancel too. Calling this here, rather than leaving it to the
    // destructor, yields a result that can still be shown to the user once the keypad is gone.
    const bool saved = keypad->saveSecureLevel();
    delete keypad;
    if (!saved) {
        QMessageBox box(QMessageBox::Warning, dialog->windowTitle(), levelNotSavedText(), QMessageBox::Ok, dialog);
        box.exec();
    }
}

QList<PushButton *> Vir_KeyPad_Dialog::keys(int block) const
{
    // Any block number other than 0 and 1 selects the special characters.
    const QButtonGroup *group = block == 0 ? m_digitKeys : block == 1 ? m_letterKeys : m_specialKeys;
    QList<PushButton *> result;
    // Going by id keeps the position in the result equal to the key's id.
    for (int id = 0; id < group->buttons().size(); ++id)
        result.append(static_cast<PushButton *>(group->button(id)));
    return result;
}

QString Vir_KeyPad_Dialog::digits()
{
    return QStringLiteral("0123456789");
}

QString Vir_KeyPad_Dialog::letters(bool upper)
{
    return upper ? QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
                 : QStringLiteral("abcdefghijklmnopqrstuvwxyz");
}

QString Vir_KeyPad_Dialog::specialCharacters()
{
    return QStringLiteral("*+- $!.#%&/?");
}

void Vir_KeyPad_Dialog::retranslate()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Enter"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

void Vir_KeyPad_Dialog::shuffleKeys()
{
    layOut(m_digitKeys, DigitKeys, digits());
    layOut(m_letterKeys, LetterKeys, letters(m_shift));
    layOut(m_specialKeys, SpecialKeys, specialCharacters());
    // Every path that shuffles thereby counts as user activity, so the click handlers need not
    // emit this themselves.
    emit userAction();
}

bool Vir_KeyPad_Dialog::event(QEvent *e)
{
    if (isUserActivityEvent(e))
        emit userAction();
    return QDialog::event(e);
}

void Vir_KeyPad_Dialog::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        retranslateKeepingTitle(ui, this);
        retranslate();
    }
}

void Vir_KeyPad_Dialog::done(int r)
{
    QDialog::done(r);
}

void Vir_KeyPad_Dialog::on_slide_SecureLevel_valueChanged(int)
{
    emit userAction();
}

void Vir_KeyPad_Dialog::on_brnReset_clicked()
{
    ui->lineEdit->clear();
    shuffleKeys();
}

void Vir_KeyPad_Dialog::on_btnShift_clicked()
{
    // Shift stays on until it is clicked again; a typed letter does not release it.
    m_shift = !m_shift;
    shuffleKeys();
}

void Vir_KeyPad_Dialog::on_btnBackSpace_clicked()
{
    QString text = ui->lineEdit->text();
    // Removes from the end wherever the cursor is; on an empty text it does nothing.
    text.chop(1);
    ui->lineEdit->setText(text);
    shuffleKeys();
}

void Vir_KeyPad_Dialog::on_checkBox_stateChanged(int state)
{
    ui->lineEdit->setEchoMode(state == Qt::Unchecked ? QLineEdit::Password : QLineEdit::Normal);
    emit userAction();
}

// Taking only the first character of the label turns the doubled ampersand from keyLabel() back
// into one.
void Vir_KeyPad_Dialog::on_buttonClicked(QAbstractButton *button)
{
    // The label, not the shown text: a key clicked from the keyboard while
    // the pointer rests on it shows no text.
    const QString label = static_cast<PushButton *>(button)->label();
    if (!label.isEmpty())
        ui->lineEdit->setText(ui->lineEdit->text() + label.at(0));
    shuffleKeys();
}
