/*
 * Drives the options dialog through its widgets and setters and then compares three places: the
 * settings file on disk, the program's global values such as mountType and numberOfBackups, and
 * the signals sent. Before each test, init() gives the settings store a fresh file and puts the
 * globals back to known values, since saving changes both. Most settings reach the file only
 * through saveSettings(), while a few controls write as soon as they are clicked. Values that have
 * their own global are expected in the file only when they differ from it.
 */
#include "optionsdialog.h"

#include "programdialogsupport.h"
#include "programvalues.h"
#include "testsupport.h"
#include "vyrlogging.h"
#include "vyrsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace ProgramDialogSupport;

// The trailing space belongs to the value: the style sheets are compared as exact strings, and one
// button in form() is expected without it.
static const QString kButtonStyle =
    "QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} ";

// Holds one temporary folder per test; the settings store and the global values are shared by the
// whole process and are therefore reset in init().
class TestOptionsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void form();
    void tabOrderFollowsTabs();
    void settersAndGetters();
    void encryptMethod_data();
    void encryptMethod();
    void encryptMethodNoneLogs();
    void acceptWithoutChange();
    void cancelWritesNothing();
    void mountTypeChange();
    void backupCount_data();
    void backupCount();
    void backupLocationChange();
    void resetConfirmActsAtOnce();
    void vaultPasswordBoxActsAtOnce();
    void rememberedPasswordResetActsAtOnce();
    void retentionBoxEnablesCount();
    void userActivity();
    void resetRequestedOnSave();
    void saveWithoutOwnFileName();

private:
    // Fills the dialog the way the main window does, from stored defaults.
    void fill(OptionsDialog &dialog);
    // The folder part must match the one that init() creates, or the store would have no directory
    // to write the file into.
    QString configPath() const { return m_dir->filePath("VYRQuillbox Settings/config.dat"); }
    // Returns null without a warning when the name or type does not match, so the loops in form()
    // check the pointer and report the name themselves.
    template <typename T> T *child(QWidget &w, const char *name)
    {
        return w.findChild<T *>(QString::fromLatin1(name));
    }

    // Resetting this pointer in init() deletes the previous test's folder object before the next
    // test begins.
    QScopedPointer<TestSupport::TempFolder> m_dir;
};

void TestOptionsDialog::initTestCase()
{
    // Qt builds the application data path from this name, and backupFolderForLocation(0) is
    // expected to lie below that path, so the name is set before the first test runs.
    QCoreApplication::setApplicationName("VYR Quillbox lite");
}

// Runs before each test, and for each data row. The folder has to exist before the store is
// pointed into it, and the globals are put back because a save in an earlier test may have changed
// them.
void TestOptionsDialog::init()
{
    m_dir.reset(new TestSupport::TempFolder);
    QDir().mkpath(m_dir->filePath("VYRQuillbox Settings"));
    resetSettings(configPath());
    backupLocation = 0;
    // Kept in step with backupLocation, as a save that changes the location updates both.
    backupRoot = backupFolderForLocation(0);
    retentionBackup = false;
    numberOfBackups = 5;
    mountType = 0;
}

// Location, retention, backup count and mount type come from the globals, so right after this call
// the dialog agrees with them and a save sees no change there.
void TestOptionsDialog::fill(OptionsDialog &dialog)
{
    dialog.setPasswordExpireDays(30);
    dialog.setTimeoutMinutes(10);
    // Tests that click the reset button have to enable it again after this call.
    dialog.setResetConfirmEnabled(false);
    dialog.setSettingsFileName(configPath());
    dialog.setStartOnLogin(0);
    dialog.setAES256Checked(true);
    dialog.setBackupLocation(backupLocation);
    dialog.setRetentionBackup(retentionBackup);
    dialog.setNumberOfBackupsEnabled(retentionBackup);
    dialog.setNumberOfBackups(numberOfBackups);
    dialog.setMountType(mountType);
}

// Looks at a dialog that fill() has not touched, so the values checked here are the ones the form
// itself starts with.
void TestOptionsDialog::form()
{
    OptionsDialog dialog;
    QCOMPARE(dialog.objectName(), QString("OptionsDialog"));
    // the form's size, or more where the tabs and texts need it; no tab scrolls
    QVERIFY(dialog.width() >= 400 && dialog.height() >= 333);
    // expandedTo() takes the larger value per dimension: a minimum of 420 x 300 would give an
    // expected size of 420 x 333.
    QCOMPARE(dialog.size(), dialog.minimumSize().expandedTo(QSize(400, 333)));
    QVERIFY(!child<QTabWidget>(dialog, "tabWidget")->usesScrollButtons());
    QVERIFY(dialog.windowTitle().isEmpty());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));

    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->currentIndex(), 0);
    const QStringList tabNames{"tab_timeouts", "tab_encryption", "tab_locations", "tab_startup"};
    const QStringList tabTexts{"Timeouts", "Encryption", "Locations", "Advanced"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), tabNames[i]);
        QCOMPARE(tabs->tabText(i), tabTexts[i]);
        QVERIFY(!tabs->tabIcon(i).isNull());
        // An icon made from a missing file is not null by itself; asking it for a pixmap shows
        // whether an image is really there.
        QVERIFY(!tabs->tabIcon(i).pixmap(16).isNull());
    }

    const QList<QPair<const char *, const char *>> groups{
        {"groupBox_2", "Password expiration"}, {"groupBox", "Application timeout"},
        {"gbConfirmation", "Confirmation"},    {"groupBox_3", "Encryption"},
        {"MountOptions", "Mount options"},     {"groupBox_5", "Backup retention"},
        {"BackupOptoins", "Backup options"},   {"groupBox_8", "Advanced"},
        {"gbAutoLogin", "Auto Login"},         {"gbAutoStart", "Auto Start"}};
    for (const auto &g : groups) {
        auto *box = child<QGroupBox>(dialog, g.first);
        // The second argument puts the object name into the failure message, which a loop needs to
        // tell its entries apart.
        QVERIFY2(box, g.first);
        QCOMPARE(box->title(), QString(g.second));
    }
    const QList<QPair<const char *, const char *>> labels{
        {"label_2", "Expiration in days:"}, {"label", "Timeout in minutes:"},
        {"label_3", "File delete confirmation"}, {"label_4", "Preferred encryption method:"},
        {"label_7", "Mount location"}, {"label_11", "Keep number of backups:"},
        {"label_5", "Backup location"}};
    for (const auto &l : labels) {
        auto *label = child<QLabel>(dialog, l.first);
        QVERIFY2(label, l.first);
        QCOMPARE(label->text(), QString(l.second));
    }
    // the labels sit in their groups
    QCOMPARE(child<QLabel>(dialog, "label_2")->parent(), child<QGroupBox>(dialog, "groupBox_2"));
    // The parent decides which group a widget is shown in and is hidden or disabled with.
    QCOMPARE(child<QSpinBox>(dialog, "spinBoxNumOfBackup")->parent(), child<QGroupBox>(dialog, "groupBox_5"));
    QCOMPARE(child<QGroupBox>(dialog, "BackupOptoins")->parentWidget(), tabs->widget(2));

    auto *expire = child<QSpinBox>(dialog, "spinBoxPasswordExpire");
    QCOMPARE(expire->minimum(), 0);
    QCOMPARE(expire->maximum(), 999);
    QCOMPARE(expire->value(), 0);
    QCOMPARE(expire->toolTip(), QString("0 = Timeout Disabled"));
    auto *timeout = child<QSpinBox>(dialog, "spinBoxTimeout");
    QCOMPARE(timeout->minimum(), 0);
    QCOMPARE(timeout->maximum(), 120);
    QCOMPARE(timeout->value(), 10);
    QCOMPARE(timeout->toolTip(), QString("0 = Timeout Disabled"));
    auto *count = child<QSpinBox>(dialog, "spinBoxNumOfBackup");
    QCOMPARE(count->minimum(), 1);
    QCOMPARE(count->maximum(), 20);

    const QList<QPair<const char *, const char *>> radios{
        {"radAES128", "AES 128 bit"}, {"radAES256", "AES 256 bit"},
        {"radAES512", "AES 512 bit"}, {"radAES1024", "AES 1024 bit"}};
    for (const auto &r : radios) {
        auto *radio = child<QRadioButton>(dialog, r.first);
        QVERIFY2(radio, r.first);
        QCOMPARE(radio->text(), QString(r.second));
        // No method is selected at first; encryptMethodNoneLogs() relies on this state.
        QVERIFY(!radio->isChecked());
    }

    auto *mount = child<QComboBox>(dialog, "cboMountType");
    QCOMPARE(mount->count(), 3);
    QCOMPARE(mount->itemText(0), QString("Drive Letter"));
    QCOMPARE(mount->itemText(1), QString("Favorites Folder"));
    QCOMPARE(mount->itemText(2), QString("None"));
    auto *location = child<QComboBox>(dialog, "cboBackupLocation");
    QCOMPARE(location->count(), 2);
    QCOMPARE(location->itemText(0), QString("Application Data"));
    QCOMPARE(location->itemText(1), QString("My Documents"));
    // The tool tip shows the folder that belongs to the selected location, here the first entry.
    QCOMPARE(child<QGroupBox>(dialog, "BackupOptoins")->toolTip(), backupFolderForLocation(0));

    QCOMPARE(child<QCheckBox>(dialog, "chkRetention")->text(), QString("Enable automatic backup retention"));
    auto *vaultPassword = child<QCheckBox>(dialog, "cbPassword");
    QCOMPARE(vaultPassword->text(), QString("Enable separate vault password option"));
    QCOMPARE(vaultPassword->toolTip(),
             QString("Enabeling this option allows the user to change the password of an individual vault."));
    auto *startOnLogin = child<QCheckBox>(dialog, "checkBox");
    QCOMPARE(startOnLogin->text(), QString("Start on Login"));
    QCOMPARE(startOnLogin->toolTip(), QString("When selected, the application will start each time you login"));

    auto *forget = child<QPushButton>(dialog, "pushButton");
    QCOMPARE(forget->text(), QString("reset remembered password"));
    QCOMPARE(forget->toolTip(), QString("This button erases the remembered password that is offered on the login screen"));
    // Cutting the last character removes the trailing space of kButtonStyle, which this button's
    // style does not have.
    QCOMPARE(forget->styleSheet(), kButtonStyle.left(kButtonStyle.size() - 1));
    auto *reset = child<QPushButton>(dialog, "btnResetConfirm");
    QCOMPARE(reset->text(), QString("Restore to default"));
    QCOMPARE(reset->styleSheet(), kButtonStyle);
    auto *ok = child<QPushButton>(dialog, "btnOk");
    QCOMPARE(ok->text(), QString("OK"));
    QVERIFY(ok->autoDefault());
    QCOMPARE(ok->styleSheet(), kButtonStyle);
    auto *cancel = child<QPushButton>(dialog, "btnCancel");
    QCOMPARE(cancel->text(), QString("Cancel"));
    QCOMPARE(cancel->styleSheet(), kButtonStyle);
}

void TestOptionsDialog::tabOrderFollowsTabs()
{
    OptionsDialog dialog;
    // Listed tab page by tab page, with OK and Cancel last. A widget that the focus chain does not
    // reach would be missing from the result and fail the comparison.
    const QStringList expected{"tabWidget",       "spinBoxPasswordExpire", "spinBoxTimeout",
                               "btnResetConfirm", "radAES128",             "radAES256",
                               "radAES512",       "radAES1024",            "cboMountType",
                               "chkRetention",    "spinBoxNumOfBackup",    "cboBackupLocation",
                               "cbPassword",      "pushButton",            "checkBox",
                               "btnOk",           "btnCancel"};
    QStringList order = tabOrder(&dialog, expected);
    // the chain is a ring; start it at the tab widget
    const int start = order.indexOf("tabWidget");
    // Without the tab widget the index would be -1 and the rotation below would make no sense.
    QVERIFY(start >= 0);
    // Rotates the list: with btnOk, btnCancel, tabWidget and so on, start is 2, so the part from
    // tabWidget comes first and the two buttons move to the end.
    order = order.mid(start) + order.mid(0, start);
    QCOMPARE(order, expected);
}

void TestOptionsDialog::settersAndGetters()
{
    OptionsDialog dialog;
    dialog.setPasswordExpireDays(45);
    dialog.setTimeoutMinutes(0);
    QCOMPARE(dialog.getPasswordExpireDays(), 45);
    QCOMPARE(dialog.getTimeoutMinutes(), 0);
    // The spin box limits the value to its maximum, so 5000 is read back as 999.
    dialog.setPasswordExpireDays(5000); // beyond the range
    QCOMPARE(dialog.getPasswordExpireDays(), 999);

    dialog.setResetConfirmEnabled(false);
    QVERIFY(!child<QPushButton>(dialog, "btnResetConfirm")->isEnabled());
    dialog.setResetConfirmEnabled(true);
    QVERIFY(child<QPushButton>(dialog, "btnResetConfirm")->isEnabled());
    // The state is passed as a number, and 2 is the value of Qt::Checked.
    dialog.setStartOnLogin(2);
    QCOMPARE(child<QCheckBox>(dialog, "checkBox")->checkState(), Qt::Checked);
    // The three other methods are switched off one by one to show that AES 256 stays available and
    // that no setter touches a neighbour.
    dialog.setAES128Enabled(false);
    dialog.setAES512Enabled(false);
    dialog.setAES1024Enabled(false);
    QVERIFY(!child<QRadioButton>(dialog, "radAES128")->isEnabled());
    QVERIFY(child<QRadioButton>(dialog, "radAES256")->isEnabled());
    QVERIFY(!child<QRadioButton>(dialog, "radAES512")->isEnabled());
    QVERIFY(!child<QRadioButton>(dialog, "radAES1024")->isEnabled());
    dialog.setBackupLocation(1);
    QCOMPARE(child<QComboBox>(dialog, "cboBackupLocation")->currentIndex(), 1);
    dialog.setRetentionBackup(true);
    QVERIFY(child<QCheckBox>(dialog, "chkRetention")->isChecked());
    dialog.setNumberOfBackupsEnabled(false);
    QVERIFY(!child<QSpinBox>(dialog, "spinBoxNumOfBackup")->isEnabled());
    dialog.setNumberOfBackups(7);
    QCOMPARE(child<QSpinBox>(dialog, "spinBoxNumOfBackup")->value(), 7);
    dialog.setMountType(2);
    QCOMPARE(child<QComboBox>(dialog, "cboMountType")->currentIndex(), 2);
}

// Pairs each radio button with the number stored for it. These numbers end up in settings files,
// so changing one would give existing files another meaning.
void TestOptionsDialog::encryptMethod_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("id");
    QTest::newRow("128") << "radAES128" << 1;
    QTest::newRow("256") << "radAES256" << 2;
    QTest::newRow("512") << "radAES512" << 3;
    QTest::newRow("1024") << "radAES1024" << 4;
}

void TestOptionsDialog::encryptMethod()
{
    QFETCH(QString, radio);
    QFETCH(int, id);
    OptionsDialog dialog;
    dialog.setSettingsFileName(configPath());
    // Each row goes through its own setter, so a setter wired to the wrong button shows up as a
    // wrong id.
    if (radio == "radAES128")
        dialog.setAES128Checked(true);
    else if (radio == "radAES256")
        dialog.setAES256Checked(true);
    else if (radio == "radAES512")
        dialog.setAES512Checked(true);
    else
        dialog.setAES1024Checked(true);
    QCOMPARE(dialog.getEncryptMethod(), id);
    dialog.saveSettings(false);
    // The id is read from the file, which proves that the save reached the disk and not just the
    // store in memory.
    QCOMPARE(settingsOnDisk(configPath()).value("Settings/encryptionMethod"), QVariant(id));
}

void TestOptionsDialog::encryptMethodNoneLogs()
{
    const QString logPath = m_dir->filePath("test.log");
    // The log goes into the test's own folder, so the text read below cannot come from an earlier
    // test.
    VYRLogger::setLogFileName(logPath);
    VYRLogger::enableFileLogging();
    OptionsDialog dialog;
    dialog.setSettingsFileName(configPath());
    // With no button selected the result is 1, the same as for AES 128, so the log entry is what
    // tells the two cases apart.
    QCOMPARE(dialog.getEncryptMethod(), 1);
    const QString log = QString::fromUtf8(TestSupport::readFile(logPath));
    // Passing the log as the message prints its whole content if the expected entry is not found.
    QVERIFY2(log.contains(" E optionsdialog.cpp "), qPrintable(log));
    QVERIFY(log.contains("No encryption method selected, defaulting to AES128"));
    // and nothing is stored for it
    dialog.saveSettings(false);
    QVERIFY(!settingsOnDisk(configPath()).contains("Settings/encryptionMethod"));
}

void TestOptionsDialog::acceptWithoutChange()
{
    MessageBoxCloser boxes;
    OptionsDialog dialog;
    fill(dialog);
    // Queued before exec() because that call blocks; the click is delivered once the dialog's
    // event loop runs.
    QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The test calls this itself after exec() has returned, so the dialog's values must outlive
    // its closing.
    dialog.saveSettings(false);
    const QMap<QString, QVariant> stored = settingsOnDisk(configPath());
    // The map sorts its keys with capitals before small letters, hence encryptionMethod comes
    // last. MountType, BackupLocation and NumberOfBackups are absent because they still equal
    // their globals.
    QCOMPARE(stored.keys(), QStringList({"Settings/DayOfChangePasswordRemind", "Settings/MinuteOfTimeOut",
                                         "Settings/RetentionBackup", "Settings/StartOnLogin",
                                         "Settings/encryptionMethod"}));
    QCOMPARE(stored.value("Settings/encryptionMethod"), QVariant(2));
    QCOMPARE(stored.value("Settings/DayOfChangePasswordRemind"), QVariant(30));
    QCOMPARE(stored.value("Settings/MinuteOfTimeOut"), QVariant(10));
    QCOMPARE(stored.value("Settings/RetentionBackup"), QVariant(false));
    QCOMPARE(stored.value("Settings/StartOnLogin"), QVariant(0));
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(VYRSettings::instance()->fileName(), configPath());
}

void TestOptionsDialog::cancelWritesNothing()
{
    MessageBoxCloser boxes;
    OptionsDialog dialog;
    fill(dialog);
    // Both edits would show up in the file if cancelling saved them, and the mount type would also
    // change its global.
    child<QComboBox>(dialog, "cboMountType")->setCurrentIndex(1);
    child<QSpinBox>(dialog, "spinBoxTimeout")->setValue(50);
    QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(child<QPushButton>(dialog, "btnCancel"), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // The closer looks for boxes every 5 ms, so this wait lets it catch one that appears after the
    // dialog has closed.
    QTest::qWait(20);
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(!QFile::exists(configPath()));
    QCOMPARE(mountType, 0);
}

void TestOptionsDialog::mountTypeChange()
{
    // Saving a new mount type opens a message box; without the closer the save would wait for an
    // answer that nobody gives.
    MessageBoxCloser boxes;
    OptionsDialog dialog;
    fill(dialog);
    child<QComboBox>(dialog, "cboMountType")->setCurrentIndex(2);
    dialog.saveSettings(false);
    // Checked straight after the save without running events, so the box must have been shown and
    // answered inside saveSettings().
    QCOMPARE(boxes.texts, QStringList("You will need to restart the application for these changes to take effect"));
    // The trade mark sign is written as an escape and decoded from UTF-8, which keeps the source
    // file plain ASCII.
    QCOMPARE(boxes.titles, QStringList(QString::fromUtf8("VYR Quillbox\u2122 lite")));
    QCOMPARE(mountType, 2);
    QCOMPARE(settingsOnDisk(configPath()).value("Settings/MountType"), QVariant(2));
    // saving again without a change asks nothing more
    dialog.saveSettings(false);
    // mountType is now 2 like the combo box, so the second save finds no difference and the count
    // stays at 1.
    QCOMPARE(boxes.texts.size(), 1);
}

// init() sets numberOfBackups to 5. The count is written only if retention is on and the value
// differs: 9 with retention off is dropped, 9 with it on is stored, and 5 with it on is no change.
void TestOptionsDialog::backupCount_data()
{
    QTest::addColumn<bool>("retention");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("written");
    QTest::newRow("off, changed") << false << 9 << false;
    QTest::newRow("on, changed") << true << 9 << true;
    QTest::newRow("on, unchanged") << true << 5 << false;
}

void TestOptionsDialog::backupCount()
{
    QFETCH(bool, retention);
    QFETCH(int, value);
    QFETCH(bool, written);
    OptionsDialog dialog;
    fill(dialog);
    dialog.show();
    auto *box = child<QCheckBox>(dialog, "chkRetention");
    if (retention)
        QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->isChecked(), retention);
    child<QSpinBox>(dialog, "spinBoxNumOfBackup")->setValue(value);
    dialog.saveSettings(false);
    const QMap<QString, QVariant> stored = settingsOnDisk(configPath());
    QCOMPARE(stored.contains("Settings/NumberOfBackups"), written);
    // In the row "off, changed" the spin box shows 9 but the global stays at 5, so a count that
    // was not stored does not take effect in the running program either.
    QCOMPARE(numberOfBackups, written ? value : 5);
    QCOMPARE(retentionBackup, retention);
    // The retention switch itself is stored in all three rows, unlike the count.
    QCOMPARE(stored.value("Settings/RetentionBackup"), QVariant(retention));
    if (written)
        QCOMPARE(stored.value("Settings/NumberOfBackups"), QVariant(value));
}

void TestOptionsDialog::backupLocationChange()
{
    OptionsDialog dialog;
    fill(dialog);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + "/VYR Quillbox lite/Backup";
    QCOMPARE(backupFolderForLocation(1), documents);
    QCOMPARE(backupFolderForLocation(0),
             QStandardPaths::writableLocation(QStandardPaths::DataLocation) + "/Backup");
    // A number outside the two known locations gives an empty string instead of a default folder.
    QCOMPARE(backupFolderForLocation(2), QString());
    child<QComboBox>(dialog, "cboBackupLocation")->setCurrentIndex(1);
    // The tool tip follows the selection at once, before anything is saved.
    QCOMPARE(child<QGroupBox>(dialog, "BackupOptoins")->toolTip(), documents);
    dialog.saveSettings(false);
    // The save updates the number and the folder together; code that uses backupRoot would
    // otherwise still work with the old place.
    QCOMPARE(backupLocation, 1);
    QCOMPARE(backupRoot, documents);
    QCOMPARE(settingsOnDisk(configPath()).value("Settings/BackupLocation"), QVariant(1));
    child<QComboBox>(dialog, "cboBackupLocation")->setCurrentIndex(0);
    // Going back to the first entry restores its folder in the tool tip, without another save.
    QCOMPARE(child<QGroupBox>(dialog, "BackupOptoins")->toolTip(), backupFolderForLocation(0));
}

void TestOptionsDialog::resetConfirmActsAtOnce()
{
    // "DoNotAsk" was set by the delete confirmation earlier
    VYRSettings *settings = VYRSettings::instance();
    settings->beginGroup("Settings");
    settings->setValue("DoNotAsk", true);
    settings->endGroup();
    // A result of 0 stands for success; the old value has to be on disk before the dialog can be
    // seen to replace it.
    QCOMPARE(settings->write(), 0);

    OptionsDialog dialog;
    fill(dialog);
    // fill() has disabled the button, and a disabled button ignores clicks.
    dialog.setResetConfirmEnabled(true);
    QSignalSpy reset(&dialog, &OptionsDialog::saveReset);
    auto *button = child<QPushButton>(dialog, "btnResetConfirm");
    // Both clicks are made in one queued step: the reset first, then Cancel, which shows that
    // cancelling does not undo the reset.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(reset.count(), 1);
    QVERIFY(!button->isEnabled());
    const QMap<QString, QVariant> stored = settingsOnDisk(configPath());
    // The single key proves that the button stored its own value and did not save the other fields
    // that fill() had set.
    QCOMPARE(stored.keys(), QStringList("Settings/DoNotAsk"));
    QCOMPARE(stored.value("Settings/DoNotAsk"), QVariant(false));
}

// The dialog gets no file name here, so the write goes to the file that init() set in the shared
// store.
void TestOptionsDialog::vaultPasswordBoxActsAtOnce()
{
    OptionsDialog dialog;
    dialog.show();
    auto *box = child<QCheckBox>(dialog, "cbPassword");
    QTest::mouseClick(box, Qt::LeftButton);
    QMap<QString, QVariant> stored = settingsOnDisk(configPath());
    QCOMPARE(stored.keys(), QStringList("Settings/vaultpassword"));
    QCOMPARE(stored.value("Settings/vaultpassword"), QVariant(true));
    QTest::mouseClick(box, Qt::LeftButton);
    // Unticking stores false and does not remove the key.
    QCOMPARE(settingsOnDisk(configPath()).value("Settings/vaultpassword"), QVariant(false));
}

void TestOptionsDialog::rememberedPasswordResetActsAtOnce()
{
    OptionsDialog dialog;
    dialog.show();
    auto *timeout = child<QSpinBox>(dialog, "spinBoxTimeout");
    // Disabled on purpose, so that the check below can see the click on the reset button enable it
    // again.
    timeout->setEnabled(false);
    auto *button = child<QPushButton>(dialog, "pushButton");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isEnabled());
    QVERIFY(timeout->isEnabled());
    const QMap<QString, QVariant> stored = settingsOnDisk(configPath());
    // Only the flag is written; the timeout and the other fields of the dialog stay out of the
    // file.
    QCOMPARE(stored.keys(), QStringList("Settings/PasswordSaved"));
    QCOMPARE(stored.value("Settings/PasswordSaved"), QVariant(false));
}

void TestOptionsDialog::retentionBoxEnablesCount()
{
    OptionsDialog dialog;
    fill(dialog);
    dialog.show();
    auto *box = child<QCheckBox>(dialog, "chkRetention");
    auto *count = child<QSpinBox>(dialog, "spinBoxNumOfBackup");
    // Retention is off after init(), and fill() passes that on to the spin box, so the count
    // starts disabled.
    QVERIFY(!count->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(count->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!count->isEnabled());
    // Ticking the box changes only the form; the file is first created by a save.
    QVERIFY(!QFile::exists(configPath()));
}

// The widget signals are emitted directly, so the test covers their connection to userAction
// without depending on focus or mouse handling.
void TestOptionsDialog::userActivity()
{
    OptionsDialog dialog;
    fill(dialog);
    dialog.setResetConfirmEnabled(true);
    dialog.show();
    QSignalSpy activity(&dialog, &VYRDialog::userAction);
    emit child<QSpinBox>(dialog, "spinBoxTimeout")->editingFinished();
    emit child<QSpinBox>(dialog, "spinBoxPasswordExpire")->editingFinished();
    // One report for each of the two signals; a doubled connection would raise the number.
    QCOMPARE(activity.count(), 2);
    for (const char *name : {"radAES128", "radAES256", "radAES512", "radAES1024"}) {
        // Clearing the spy in each round lets the count be exactly 1 per button, so one silent
        // button cannot be hidden by another that reports twice.
        activity.clear();
        emit child<QRadioButton>(dialog, name)->released();
        QCOMPARE(activity.count(), 1);
    }
    activity.clear();
    emit child<QPushButton>(dialog, "btnResetConfirm")->released();
    QCOMPARE(activity.count(), 1);
}

void TestOptionsDialog::resetRequestedOnSave()
{
    OptionsDialog dialog;
    fill(dialog);
    dialog.saveSettings(true);
    const QMap<QString, QVariant> stored = settingsOnDisk(configPath());
    QCOMPARE(stored.value("Settings/DoNotAsk"), QVariant(false));
    // The five keys that acceptWithoutChange() expects, plus DoNotAsk, make six.
    QCOMPARE(stored.size(), 6);
}

// Without a call to setSettingsFileName() the save must keep the store's current file name and
// write there, not replace it with an empty one.
void TestOptionsDialog::saveWithoutOwnFileName()
{
    OptionsDialog dialog;
    dialog.setTimeoutMinutes(3);
    dialog.saveSettings(false);
    QCOMPARE(VYRSettings::instance()->fileName(), configPath());
    QCOMPARE(settingsOnDisk(configPath()).value("Settings/MinuteOfTimeOut"), QVariant(3));
}

// Creates a QApplication, which widgets need, and then runs the private slots as tests in the
// order of their declaration.
QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
