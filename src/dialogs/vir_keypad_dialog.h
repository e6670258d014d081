#ifndef VIR_KEYPAD_DIALOG_H
#define VIR_KEYPAD_DIALOG_H

#include <QDialog>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class PushButton;

namespace Ui {
class Vir_KeyPad_Dialog;
}

// Enters a password by clicking keys whose places change after every click.
// The caller reads text() when the keypad was accepted.
class Vir_KeyPad_Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Vir_KeyPad_Dialog(QWidget *parent = nullptr);
    ~Vir_KeyPad_Dialog() override;

    QString text() const;
    // Stores the position of the security slider in the settings file (also
    // done on destruction when not called); false when the file could not
    // be written.
    bool saveSecureLevel();
    // What the user is told when that failed.
    static QString levelNotSavedText();

    // Runs a keypad over dialog, titled after it, and puts what was entered
    // into field when it is accepted. prepare, when given, sees the keypad
    // before it is shown.
    static void enterInto(QLineEdit *field, QWidget *dialog,
                          const std::function<void(Vir_KeyPad_Dialog *)> &prepare = {});

    // The keys of a block (0 digits, 1 letters, 2 special characters), by id.
    QList<PushButton *> keys(int block) const;

    // The characters of each block.
    static QString digits();
    static QString letters(bool upper);
    static QString specialCharacters();

signals:
    void userAction();

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;

public slots:
    void done(int r) override;

private slots:
    void on_slide_SecureLevel_valueChanged(int value);
    void on_brnReset_clicked();
    void on_btnShift_clicked();
    void on_btnBackSpace_clicked();
    void on_checkBox_stateChanged(int state);

private:
    // Connected to the key groups, not by name.
    void on_buttonClicked(QAbstractButton *button);
    void retranslate();
    void shuffleKeys();

    Ui::Vir_KeyPad_Dialog *ui;
    QButtonGroup *m_digitKeys;
    QButtonGroup *m_letterKeys;
    QButtonGroup *m_specialKeys;
    bool m_shift;
    bool m_levelSaved = false;
};

#endif // VIR_KEYPAD_DIALOG_H
