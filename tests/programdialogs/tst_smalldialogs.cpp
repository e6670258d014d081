/*
 * Checks the program's small dialogs, and a button made of an icon and three text lines, against
 * fixed texts, sizes, styles and results. The tests reach widgets by object name through child(),
 * so those names are part of what is tested. Where a test calls exec(), a zero timer set
 * beforehand presses the button that ends it; elsewhere the dialog is shown or only built, and
 * then worked on directly. init() sets up a new folder and settings path before a test runs, which
 * confirmFlow() needs to tell what that one run has stored.
 */
#include "aboutdialog.h"
#include "confirmfiledeletedialog.h"
#include "multilinebutton.h"
#include "vyrbrowsefolderdialog.h"

#include "programdialogsupport.h"
#include "testsupport.h"
#include "vyrfile.h"
#include "vyritemcontainer.h"
#include "vyrsettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace ProgramDialogSupport;

// Compared as a whole string with styleSheet(), so a changed space or order of properties in a
// dialog fails the test even when it would look the same.
static const QString kSmallButtonStyle =
    "QPushButton { min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;}";

// QtTest calls the private slots by itself. A slot ending in _data is no test of its own: it fills
// the table for the slot of the same name without the ending.
class TestSmallDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void aboutForm();
    void aboutLanguageChange();

    void confirmForm();
    void confirmFlow_data();
    void confirmFlow();

    void browseForm();
    void browseVaultWithoutFolders();
    void browseFoldersInChildOrder();

    void multiLineButton();
    void multiLineButtonNullIcon();

private:
    QString configPath() const { return m_dir->filePath("config.dat"); }
    // Owns the folder that configPath() points into. reset() in init() builds the new folder
    // before it deletes the old one, so the two exist side by side for a moment.
    QScopedPointer<TestSupport::TempFolder> m_dir;
};

// findChild searches the whole widget tree below w, so nested widgets are found too. The result is
// null when no child has both this name and type T.
template <typename T> static T *child(QWidget &w, const char *name)
{
    return w.findChild<T *>(QString::fromLatin1(name));
}

// QtTest runs this before each test function and again before each data row, so the four rows of
// confirmFlow() do not see each other's settings.
void TestSmallDialogs::init()
{
    m_dir.reset(new TestSupport::TempFolder);
    resetSettings(configPath());
}

void TestSmallDialogs::aboutForm()
{
    AboutDialog dialog;
    QCOMPARE(dialog.objectName(), QString("AboutDialog"));
    // the form's fixed size, or more where the texts need it
    QCOMPARE(dialog.size(), dialog.minimumSize());
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(dialog.maximumSize(), dialog.minimumSize());
    QVERIFY(dialog.minimumWidth() >= 300 && dialog.minimumHeight() >= 429);
    QVERIFY(dialog.isModal());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.windowTitle().isEmpty());

    auto *image = child<QLabel>(dialog, "lblImage");
    // The ReturnByValue overload hands back a pixmap object, null when the label has none, so no
    // pointer has to be checked.
    QVERIFY(image && !image->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(image->styleSheet(), QString("background-color: rgb(255, 255, 255);"));
    QCOMPARE(child<QLabel>(dialog, "lblVersion")->text(), QString("VYR Quillbox lite 6.2.9W"));
    QCOMPARE(child<QLabel>(dialog, "lbReleaseDate")->text(), QString("Date: 20/03/2018"));
    const QString sla = child<QLabel>(dialog, "lblSLA")->text();
    QCOMPARE(sla, QString("<a href=\"%1\">Software License Agreement<a>").arg(AboutDialog::termsUrl));
    QVERIFY(QUrl(AboutDialog::termsUrl).path() == "/quillbox/terms");
    QCOMPARE(QUrl(AboutDialog::termsUrl).scheme(), QString("https"));
    const QString url = child<QLabel>(dialog, "lblURL")->text();
    QVERIFY(url.startsWith(QString("<a href=\"%1\">").arg(AboutDialog::webSiteUrl)));
    QVERIFY(url.contains(QUrl(AboutDialog::webSiteUrl).host()));
    QVERIFY(url.endsWith("<a>"));

    // %1 takes the bottom padding, the one thing that differs between these labels: text.arg(2)
    // ends in "padding-bottom:2px;" for three of them, text.arg(4) in "padding-bottom:4px;" for
    // the web address.
    const QString text = "background-color: rgb(255, 255, 255);color: rgb(127, 127, 127);padding-top:2px; padding-bottom:%1px;";
    for (const char *name : {"lblVersion", "lbReleaseDate", "lblSLA"})
        QCOMPARE(child<QLabel>(dialog, name)->styleSheet(), text.arg(2));
    QCOMPARE(child<QLabel>(dialog, "lblURL")->styleSheet(), text.arg(4));

    // the empty label stands right above the version
    auto *layout = dialog.layout();
    // The position counts items of the dialog's own layout, so the label has to sit directly in it
    // and not in a nested one. For a spacer or nested layout at the place before, widget() is
    // null, the cast stays null and the check below fails.
    const int version = layout->indexOf(child<QLabel>(dialog, "lblVersion"));
    auto *above = qobject_cast<QLabel *>(layout->itemAt(version - 1)->widget());
    QVERIFY(above && above->text().isEmpty());

    auto *buttons = child<QDialogButtonBox>(dialog, "buttonBox");
    QCOMPARE(buttons->buttons().size(), 1);
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QString("OK"));
    QCOMPARE(buttons->styleSheet(), kSmallButtonStyle);
    // exec() blocks until the dialog ends, so the click has to be queued first; it runs as soon as
    // exec() starts its event loop. Capturing by reference is fine because exec() returns before
    // the locals go out of scope.
    QTimer::singleShot(0, &dialog, [&] { buttons->button(QDialogButtonBox::Ok)->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

// No translator is installed, so setting the texts again has to give the same strings. A handler
// that put the link markup around the label's current text, instead of the source text, would nest
// it a second time and fail here.
void TestSmallDialogs::aboutLanguageChange()
{
    AboutDialog dialog;
    const QString sla = child<QLabel>(dialog, "lblSLA")->text();
    const QString url = child<QLabel>(dialog, "lblURL")->text();
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the labels can be compared without running the event loop.
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(child<QLabel>(dialog, "lblSLA")->text(), sla); // wrapped once, not twice
    QCOMPARE(child<QLabel>(dialog, "lblURL")->text(), url);
    QCOMPARE(child<QLabel>(dialog, "lblVersion")->text(), QString("VYR Quillbox lite 6.2.9W"));
}

void TestSmallDialogs::confirmForm()
{
    ConfirmFileDeleteDialog dialog;
    QCOMPARE(dialog.objectName(), QString("ConfirmFileDeleteDialog"));
    QCOMPARE(dialog.size(), QSize(268, 128));
    QVERIFY(dialog.windowTitle().isEmpty());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(child<QLabel>(dialog, "label")->text(), QString("Are you sure you want to delete the file?"));
    auto *box = child<QCheckBox>(dialog, "chkDoNotAsk");
    // The apostrophe is the typographic U+2019; a plain ' would not match. fromUtf8 relies on the
    // compiler storing the literal as UTF-8.
    QCOMPARE(box->text(), QString::fromUtf8("Don\u2019t ask this question again."));
    QVERIFY(!box->isChecked());
    QVERIFY(!dialog.doNotAsk());
    auto *yes = child<QPushButton>(dialog, "btnYes");
    auto *no = child<QPushButton>(dialog, "btnNo");
    QCOMPARE(yes->text(), QString("Yes"));
    QCOMPARE(no->text(), QString("No"));
    QCOMPARE(yes->styleSheet(), kSmallButtonStyle);
    QCOMPARE(no->styleSheet(), kSmallButtonStyle);
    // Yes and No follow the check box, on a row of their own after a spacer
    QCOMPARE(tabOrder(&dialog, {"chkDoNotAsk", "btnYes", "btnNo"}).mid(0, 3),
             QStringList({"chkDoNotAsk", "btnYes", "btnNo"}));
    // The layout places the buttons when the dialog is shown. Before that the geometries are only
    // defaults and the comparisons below would say nothing.
    dialog.show();
    QVERIFY(yes->geometry().left() < no->geometry().left());
    QVERIFY(child<QCheckBox>(dialog, "chkDoNotAsk")->geometry().bottom() < yes->geometry().top());
}

// The four rows are the full table of two yes/no inputs. Only the first, ticked and confirmed, is
// expected to leave something in the settings.
void TestSmallDialogs::confirmFlow_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("yes, ticked") << true << true;
    QTest::newRow("yes") << false << true;
    QTest::newRow("no, ticked") << true << false;
    QTest::newRow("no") << false << false;
}

// What the main window does around the dialog.
void TestSmallDialogs::confirmFlow()
{
    QFETCH(bool, tick);
    QFETCH(bool, confirm);
    ConfirmFileDeleteDialog dialog;
    QSignalSpy activity(&dialog, &VYRDialog::userAction);
    // Runs inside exec(). The tick has to come first, since either button closes the dialog.
    QTimer::singleShot(0, &dialog, [&] {
        if (tick)
            QTest::mouseClick(child<QCheckBox>(dialog, "chkDoNotAsk"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(dialog, confirm ? "btnYes" : "btnNo"), Qt::LeftButton);
    });
    const int result = dialog.exec();
    QCOMPARE(result, int(confirm ? QDialog::Accepted : QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    // The tick can still be read after the dialog has closed, and it is reported for No as well as
    // for Yes.
    QCOMPARE(dialog.doNotAsk(), tick);
    // The caller decides about saving. For "no, ticked" doNotAsk() is true but the result is
    // Rejected, so nothing may be written.
    if (result == QDialog::Accepted && dialog.doNotAsk())
        dialog.saveDoNotAsk();
    const QMap<QString, QVariant> stored = settingsOnDisk(configPath());
    if (tick && confirm) {
        // Comparing the whole key list also catches any further setting written along the way.
        QCOMPARE(stored.keys(), QStringList("Settings/DoNotAsk"));
        QCOMPARE(stored.value("Settings/DoNotAsk"), QVariant(true));
    } else {
        QVERIFY(stored.isEmpty());
    }
}

void TestSmallDialogs::browseForm()
{
    VYRBrowseFolderDialog dialog;
    QCOMPARE(dialog.objectName(), QString("VYRBrowseFolderDialog"));
    // Minimum and maximum are the same, so the dialog is fixed at 392 x 303.
    QCOMPARE(dialog.minimumSize(), QSize(392, 303));
    QCOMPARE(dialog.maximumSize(), QSize(392, 303));
    QVERIFY(dialog.windowTitle().isEmpty());
    QCOMPARE(child<QLabel>(dialog, "label")->text(), QString("Select a target folder:"));
    auto *tree = child<QTreeWidget>(dialog, "folderTreeView");
    QVERIFY(tree);
    QCOMPARE(tree->columnCount(), 1);
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->font().family(), QString("MS Shell Dlg 2"));
    auto *buttons = child<QDialogButtonBox>(dialog, "buttonBox");
    QCOMPARE(buttons->buttons().size(), 2);
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QString("OK"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Cancel"));
    QCOMPARE(buttons->styleSheet(), kSmallButtonStyle);
    // With no folder selected there is no path to return, so OK has to start disabled.
    QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled());
    QCOMPARE(dialog.selectedPath(), QString());
    QTimer::singleShot(0, &dialog, [&] { buttons->button(QDialogButtonBox::Cancel)->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestSmallDialogs::browseVaultWithoutFolders()
{
    // The null parent makes this folder the root. It is declared before the dialog, which is given
    // its address, so it is destroyed after it.
    VYRFolder vault(nullptr, "MyVault");
    vault.setLoaded(true);
    vault.addEmptyFile_imp();
    VYRBrowseFolderDialog dialog;
    dialog.setContainer(&vault);
    // Shown because the mouse click below needs a row with a real position on screen.
    dialog.show();
    auto *tree = child<QTreeWidget>(dialog, "folderTreeView");
    auto *ok = child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *row = tree->topLevelItem(0);
    QCOMPARE(row->text(0), QString("MyVault"));
    QCOMPARE(row->childCount(), 0); // the file is not shown
    QVERIFY(!row->icon(0).isNull());
    QVERIFY(!ok->isEnabled());
    const QRect rect = tree->visualItemRect(row);
    // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not to
    // the tree widget itself.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.selectedPath(), QString("MyVault"));
    // The spy has to exist before the click. The dialog was opened with show(), so its outcome is
    // read from the signal and result() instead of a return value from exec().
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    ok->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Folders and files are mixed, and B is added before A and B2 before B1, so sorting by name would
// fail. Files must leave no gap either: A is the fourth child of the vault but row 1 under the
// root.
void TestSmallDialogs::browseFoldersInChildOrder()
{
    VYRFolder vault(nullptr, "V");
    vault.setLoaded(true);
    vault.addEmptyFile_imp();
    VYRFolder *b = vault.addFolder_imp("B");
    vault.addEmptyFile_imp();
    VYRFolder *a = vault.addFolder_imp("A");
    b->addEmptyFile_imp();
    VYRFolder *b2 = b->addFolder_imp("B2");
    b->addFolder_imp("B1");
    b2->addFolder_imp("deep");
    a->addEmptyFile_imp();

    VYRBrowseFolderDialog dialog;
    dialog.setContainer(&vault);
    auto *tree = child<QTreeWidget>(dialog, "folderTreeView");
    QTreeWidgetItem *root = tree->topLevelItem(0);
    QCOMPARE(root->childCount(), 2);
    QCOMPARE(root->child(0)->text(0), QString("B"));
    QCOMPARE(root->child(1)->text(0), QString("A"));
    QCOMPARE(root->child(0)->childCount(), 2);
    QCOMPARE(root->child(0)->child(0)->text(0), QString("B2"));
    QCOMPARE(root->child(0)->child(1)->text(0), QString("B1"));
    QCOMPARE(root->child(0)->child(0)->child(0)->text(0), QString("deep"));
    QCOMPARE(root->child(1)->childCount(), 0);
    // The row carries its full path, the names from the root down joined with "/". For "deep"
    // these are V, B, B2 and deep.
    QCOMPARE(root->child(0)->child(0)->child(0)->data(0, Qt::UserRole).toString(), QString("V/B/B2/deep"));
    QVERIFY(!root->child(1)->icon(0).isNull());

    auto *ok = child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
    // Selecting from code has to enable OK just as a click does, so the dialog need not be shown
    // here.
    tree->setCurrentItem(root->child(0)->child(1));
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.selectedPath(), QString("V/B/B1"));
    // Clearing the current row has to take back both the path and the enabled OK button.
    tree->setCurrentItem(nullptr);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(dialog.selectedPath(), QString());
}

void TestSmallDialogs::multiLineButton()
{
    QIcon icon;
    QPixmap small(16, 16), large(32, 32);
    small.fill(Qt::red);
    large.fill(Qt::blue);
    // Two pixmaps of different sizes give the icon two available sizes, 16 x 16 and 32 x 32, on
    // which the size and ratio checked further down depend.
    icon.addPixmap(small);
    icon.addPixmap(large);
    MultiLineButton button(icon, "Vault");
    QVERIFY(button.isFlat());
    QCOMPARE(button.styleSheet(), QString("QPushButton:pressed{ background-color: transparent; }"));
    auto *grid = qobject_cast<QGridLayout *>(button.layout());
    QVERIFY(grid);
    QCOMPARE(grid->contentsMargins(), QMargins());
    // QGridLayout gives -1 here when horizontal and vertical spacing differ, so 0 covers both.
    QCOMPARE(grid->spacing(), 0);

    auto *iconLabel = child<QLabel>(button, "iconLabel");
    auto *top = child<QLabel>(button, "topLabel");
    auto *text = child<QLabel>(button, "textLabel");
    auto *note = child<QLabel>(button, "noteLabel");
    QVERIFY(iconLabel && top && text && note);
    int row, column, rowSpan, columnSpan;
    // The icon starts at row 0, column 0 and spans three rows, beside the three text lines in
    // column 1.
    grid->getItemPosition(grid->indexOf(iconLabel), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 3, 1}));
    const QList<QLabel *> lines{top, text, note};
    for (int i = 0; i < 3; ++i) {
        grid->getItemPosition(grid->indexOf(lines[i]), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column}), QList<int>({i, 1}));
        QCOMPARE(lines[i]->font().pointSize(), 8);
        QCOMPARE(lines[i]->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }

    QVERIFY(!iconLabel->isEnabled());
    const QPixmap pm = iconLabel->pixmap(Qt::ReturnByValue);
    // size() counts device pixels. With the ratio of 2.0 the 32 pixels take up 16 in the layout.
    QCOMPARE(pm.size(), QSize(32, 32)); // the last available size
    QCOMPARE(pm.devicePixelRatio(), 2.0); // one per available size

    QCOMPARE(top->styleSheet(), QString("color:white;"));
    QVERIFY(top->font().italic() && !top->font().bold());
    QVERIFY(top->text().isEmpty());
    QCOMPARE(text->styleSheet(), QString("color:white;"));
    QVERIFY(text->font().bold());
    QCOMPARE(text->text(), QString("Vault"));
    QCOMPARE(note->styleSheet(), QString("color:red;"));
    QVERIFY(note->font().italic() && !note->font().bold());

    button.setNote(QString());
    QVERIFY(note->text().isEmpty());
    button.setNote("not connected");
    QCOMPARE(note->text(), QString("not connected"));
    button.setText("Other vault");
    QCOMPARE(text->text(), QString("Other vault"));
    QPushButton &plain = button;
    // QAbstractButton::setText() is not virtual, so a call through the QPushButton reference would
    // miss textLabel. The cast back picks the version of MultiLineButton.
    static_cast<MultiLineButton &>(plain).setText("Third");
    QCOMPARE(text->text(), QString("Third"));
}

// A null icon has no available sizes, so there is no last size to take. The button still has to be
// built, with an empty picture and its text in place.
void TestSmallDialogs::multiLineButtonNullIcon()
{
    MultiLineButton button(QIcon(), "Vault");
    auto *iconLabel = child<QLabel>(button, "iconLabel");
    QVERIFY(iconLabel->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(child<QLabel>(button, "textLabel")->text(), QString("Vault"));
}

// Supplies main() with the QApplication that widgets need. The .moc include below is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSmallDialogs)
#include "tst_smalldialogs.moc"
