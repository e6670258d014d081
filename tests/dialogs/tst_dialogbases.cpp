/*
 * Puts five dialog classes through one set of table-driven checks: which events raise
 * userAction(), whether Escape still reaches Qt, and whether a lock signal closes an open dialog.
 * Further tests look at the message box, input dialog and file dialog one at a time. The shared
 * checks name a dialog by text, and make() turns that text into an object, so the tables and
 * make() have to agree. initTestCase() must succeed first, because it points the settings store at
 * a temporary folder and writes the files that the file dialog lists.
 */
#include "dialogtesthelpers.h"
#include "testsupport.h"
#include "vir_keypad_dialog.h"
#include "vyrdialog.h"
#include "vyrfiledialog.h"
#include "vyrinputdialog.h"
#include "vyrmessagebox.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

#include <memory>

// Stands in for the main window's lock signal.
class Locker : public QObject
{
    Q_OBJECT
signals:
    // Has no arguments, so the string-based connect in appLockedRejects() can join it to reject(),
    // which takes none either.
    void appLocked();
};

// Qt Test runs the private slots in the order they are declared and pairs each name_data() with
// name(). m_folder is filled once and shared, so a test that adds or removes something under
// "files" would disturb the file dialog tests.
class TestDialogBases : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void countedEvents_data();
    void countedEvents();
    void eventsReachTheBase_data();
    void eventsReachTheBase();
    void onUserActionEmits_data();
    void onUserActionEmits();
    void appLockedRejects_data();
    void appLockedRejects();
    void messageBoxTakesItsArguments();
    void inputDialogTextMode();
    void inputDialogNumberModes_data();
    void inputDialogNumberModes();
    void inputDialogOtherModeIsText();
    void fileDialogSetUp();
    void fileDialogEmptySelectionStaysOpen();
    void fileDialogReturnsFilesAndFolders();

private:
    // The caller owns the returned dialog; the tests put it straight into a unique_ptr.
    QDialog *make(const QString &kind);
    TestSupport::TempFolder m_folder;
};

void TestDialogBases::initTestCase()
{
    // A failed check in initTestCase() makes Qt Test skip the remaining test functions, so none of
    // them runs without the folder.
    QVERIFY(m_folder.isValid());
    // The keypad writes its slider position when it goes.
    DialogTest::useFreshSettings(m_folder.path());
    // The top of "files" ends up with three entries: a.txt, b.txt and sub.
    // fileDialogReturnsFilesAndFolders() waits for exactly that number; c.txt lies one level down
    // and does not count.
    QVERIFY(m_folder.writeFile(QStringLiteral("files/a.txt"), "a"));
    QVERIFY(m_folder.writeFile(QStringLiteral("files/b.txt"), "bb"));
    QVERIFY(m_folder.writeFile(QStringLiteral("files/sub/c.txt"), "ccc"));
}

// Builds each kind without a parent and with fixed arguments. A new kind needs a branch here as
// well as an entry in the tables that should cover it.
QDialog *TestDialogBases::make(const QString &kind)
{
    if (kind == QLatin1String("VYRDialog"))
        return new VYRDialog(nullptr);
    if (kind == QLatin1String("VYRFileDialog"))
        return new VYRFileDialog(nullptr, QStringLiteral("Pick"), m_folder.filePath(QStringLiteral("files")));
    if (kind == QLatin1String("VYRInputDialog"))
        return new VYRInputDialog(nullptr, QStringLiteral("Title"), QStringLiteral("Name:"), 0);
    // Ok is the single button on purpose: eventsReachTheBase() expects Escape to click it and
    // return its value.
    if (kind == QLatin1String("VYRMessageBox"))
        return new VYRMessageBox(QMessageBox::Information, QStringLiteral("Title"), QStringLiteral("Text"),
                                 QMessageBox::Ok);
    if (kind == QLatin1String("Vir_KeyPad_Dialog"))
        return new Vir_KeyPad_Dialog(nullptr);
    // A misspelt kind ends here, and the tests use the pointer without checking it, so names must
    // match exactly, including upper and lower case.
    return nullptr;
}

// Used by the tables that cover all five dialogs. The other tables spell out their own shorter
// lists, so adding a name here does not extend those.
static const char *const Kinds[] = {"VYRDialog", "VYRFileDialog", "VYRInputDialog", "VYRMessageBox",
                                    "Vir_KeyPad_Dialog"};

// Builds an event of the C++ class that belongs to its type. Qt's handlers cast by type, so a bare
// QEvent marked MouseButtonPress would be read as a QMouseEvent that it is not. The caller owns
// the result.
static QEvent *makeEvent(QEvent::Type type)
{
    const QPointF at(5, 5);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return new QMouseEvent(type, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A plain move has no button held, unlike a press; passing LeftButton here would describe a
    // drag.
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseMove:
        return new QMouseEvent(type, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return new QKeyEvent(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    case QEvent::Wheel:
        // An angle delta of 120 is one notch of an ordinary wheel, as Qt counts in eighths of a
        // degree and a notch is 15 degrees.
        return new QWheelEvent(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
    // Types without a class of their own, such as EnterWhatsThisMode, need no more than the type.
    default:
        return new QEvent(type);
    }
}

// Crosses the five kinds with twelve event types, giving 60 rows. Presses, double clicks and keys
// count as activity; releases of a mouse button, moves and the wheel do not. The event number in
// the row name tells which type failed.
void TestDialogBases::countedEvents_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("counted");
    const QList<QPair<int, bool>> types = {
        {QEvent::MouseButtonPress, true},
        {QEvent::MouseButtonDblClick, true},
        {QEvent::KeyPress, true},
        {QEvent::KeyRelease, true},
        {QEvent::EnterWhatsThisMode, true},
        {QEvent::NonClientAreaMouseButtonPress, true}, // a click in the title bar
        {QEvent::NonClientAreaMouseButtonDblClick, true},
        {QEvent::MouseButtonRelease, false},
        {QEvent::MouseMove, false},
        {QEvent::Wheel, false},
        {QEvent::NonClientAreaMouseMove, false},
        {QEvent::NonClientAreaMouseButtonRelease, false},
    };
    for (const char *kind : Kinds) {
        for (const auto &t : types)
            QTest::addRow("%s %d", kind, t.first) << QString::fromLatin1(kind) << t.first << t.second;
    }
}

void TestDialogBases::countedEvents()
{
    QFETCH(QString, kind);
    QFETCH(int, type);
    QFETCH(bool, counted);
    std::unique_ptr<QDialog> dialog(make(kind));
    // QDialog does not declare userAction(), so the signal has to be looked up by its text at run
    // time through the object's own meta-object.
    QSignalSpy spy(dialog.get(), SIGNAL(userAction()));
    std::unique_ptr<QEvent> event(makeEvent(QEvent::Type(type)));
    // sendEvent() delivers before it returns, so the spy can be read at once without running an
    // event loop.
    QApplication::sendEvent(dialog.get(), event.get());
    // The count is exact: an event reported twice fails just like one that is missed.
    QCOMPARE(spy.count(), counted ? 1 : 0);
}

// The expected result differs by kind: the first four are rejected by Escape, while the message
// box reports the value of the button that was clicked.
void TestDialogBases::eventsReachTheBase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    for (const char *kind : {"VYRDialog", "VYRFileDialog", "VYRInputDialog", "Vir_KeyPad_Dialog"})
        QTest::newRow(kind) << QString::fromLatin1(kind) << int(QDialog::Rejected);
    // A message box's Escape clicks its only button.
    QTest::newRow("VYRMessageBox") << QStringLiteral("VYRMessageBox") << int(QMessageBox::Ok);
}

// A counted key press is still handled by Qt: Escape closes the dialog.
void TestDialogBases::eventsReachTheBase()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    std::unique_ptr<QDialog> dialog(make(kind));
    dialog->show();
    // The dialog has to be visible first; otherwise the later check that it is hidden would pass
    // without Escape having done anything.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QSignalSpy spy(dialog.get(), SIGNAL(userAction()));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &escape);
    // Just a lower bound, so that further events counted while the dialog closes do not fail the
    // row.
    QVERIFY(spy.count() >= 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), result);
}

void TestDialogBases::onUserActionEmits_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"VYRDialog", "VYRFileDialog", "VYRInputDialog", "VYRMessageBox"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestDialogBases::onUserActionEmits()
{
    QFETCH(QString, kind);
    std::unique_ptr<QDialog> dialog(make(kind));
    QSignalSpy spy(dialog.get(), SIGNAL(userAction()));
    // invokeMethod() returns false when no slot of that name can be called, so this line also
    // checks that On_UserAction is known to the meta-object system. In the same thread the call is
    // direct, and the signal has been emitted by the next line.
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "On_UserAction"));
    QCOMPARE(spy.count(), 1);
}

void TestDialogBases::appLockedRejects_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : Kinds)
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Locking closes an open dialog; exec() returns Rejected.
void TestDialogBases::appLockedRejects()
{
    QFETCH(QString, kind);
    std::unique_ptr<QDialog> dialog(make(kind));
    Locker locker;
    // reject() is a virtual slot, so a dialog that overrides it is closed through its override.
    QObject::connect(&locker, SIGNAL(appLocked()), dialog.get(), SLOT(reject()));
    bool wasOpen = false;
    // Must be set up before exec(), which does not return until the dialog closes. Capturing by
    // reference works because exec() keeps this function's locals alive while the action runs.
    DialogTest::onNextModal([&](QWidget *w) {
        wasOpen = (w == dialog.get());
        emit locker.appLocked();
    });
    const int result = dialog->exec();
    // Shows that the lock signal met this very dialog while it was open, and that exec() did not
    // return for some other reason.
    QVERIFY(wasOpen);
    // Holds for the message box too: locking yields Rejected, whereas Escape yields the Ok button.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dialog->isVisible());
}

void TestDialogBases::messageBoxTakesItsArguments()
{
    // Declared before the box so that the box is destroyed first. In the opposite order the parent
    // would try to delete a child that lives on the stack.
    QWidget parent;
    const Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
    VYRMessageBox box(QMessageBox::Warning, QStringLiteral("VYR Quillbox lite"), QStringLiteral("Disk full"),
                      QMessageBox::Yes | QMessageBox::No, &parent, flags);
    QCOMPARE(box.icon(), QMessageBox::Warning);
    QCOMPARE(box.windowTitle(), QStringLiteral("VYR Quillbox lite"));
    QCOMPARE(box.text(), QStringLiteral("Disk full"));
    QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.parentWidget(), &parent);
    // Tests the one bit instead of comparing all flags, since Qt may add window hints of its own.
    QVERIFY(box.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
}

// Finds the button through the dialog's button box and gives null if there is no box. The tests
// call it after show(), by which time QInputDialog has built its widgets.
static QPushButton *okButton(QInputDialog *dialog)
{
    QDialogButtonBox *box = dialog->findChild<QDialogButtonBox *>();
    return box ? box->button(QDialogButtonBox::Ok) : nullptr;
}

void TestDialogBases::inputDialogTextMode()
{
    VYRInputDialog dialog(nullptr, QStringLiteral("Rename"), QStringLiteral("New name:"), 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rename"));
    QCOMPARE(dialog.labelText(), QStringLiteral("New name:"));
    QCOMPARE(dialog.inputMode(), QInputDialog::TextInput);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *ok = okButton(&dialog);
    QVERIFY(ok);
    QLineEdit *edit = dialog.findChild<QLineEdit *>();
    QVERIFY(edit);

    // Enter-nothing is refused: with an empty text the OK button is off from the start, and it
    // goes off again when the last character is deleted.
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(edit, Qt::Key_X);
    QVERIFY(ok->isEnabled());
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(edit, QStringLiteral("  "));
    QVERIFY(ok->isEnabled()); // blanks are characters too
    // Changes the text from code, without a key press, so the button has to follow the value
    // itself and not just typing.
    dialog.setTextValue(QString());
    QVERIFY(!ok->isEnabled());
}

// The numbers are those of QInputDialog::InputMode: 1 is IntInput and 2 is DoubleInput.
void TestDialogBases::inputDialogNumberModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::newRow("integer") << 1 << QStringLiteral("42");
    QTest::newRow("double") << 2 << QStringLiteral("3");
}

void TestDialogBases::inputDialogNumberModes()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    VYRInputDialog dialog(nullptr, QStringLiteral("Backups"), QStringLiteral("Number:"), mode);
    QCOMPARE(int(dialog.inputMode()), mode);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *ok = okButton(&dialog);
    QVERIFY(ok);
    // A spin box starts with a number in it, so the rule about empty text must not disable OK
    // here.
    QVERIFY(ok->isEnabled());
    // The common base class of QSpinBox and QDoubleSpinBox, so one lookup serves both rows.
    QAbstractSpinBox *spin = dialog.findChild<QAbstractSpinBox *>();
    QVERIFY(spin);
    // With the old number selected, the typed digits replace it instead of being added to it.
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    QVERIFY(ok->isEnabled());
}

void TestDialogBases::inputDialogOtherModeIsText()
{
    // 7 matches no QInputDialog mode; the dialog must fall back to text, including the disabled OK
    // button for an empty value.
    VYRInputDialog dialog(nullptr, QString(), QString(), 7);
    QCOMPARE(dialog.inputMode(), QInputDialog::TextInput);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(okButton(&dialog));
    QVERIFY(!okButton(&dialog)->isEnabled());
}

void TestDialogBases::fileDialogSetUp()
{
    VYRFileDialog dialog(nullptr, QStringLiteral("Please choose"), m_folder.path());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Please choose"));
    // The views looked up below are child widgets of Qt's own file dialog; a native dialog would
    // have none to find or configure.
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
    // Looked up by object name because the side bar of Qt's dialog is a QListView as well.
    QListView *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    QTreeView *tree = dialog.findChild<QTreeView *>();
    QVERIFY(list);
    QVERIFY(tree);
    QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
}

void TestDialogBases::fileDialogEmptySelectionStaysOpen()
{
    VYRFileDialog dialog(nullptr, QStringLiteral("Pick"), m_folder.filePath(QStringLiteral("files")));
    QSignalSpy selected(&dialog, &QFileDialog::filesSelected);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Called directly, as nothing is selected. The dialog must ignore the call: it stays visible
    // and emits neither signal.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(selected.count(), 0);
    QCOMPARE(accepted.count(), 0);
}

void TestDialogBases::fileDialogReturnsFilesAndFolders()
{
    const QString folder = m_folder.filePath(QStringLiteral("files"));
    VYRFileDialog dialog(nullptr, QStringLiteral("Pick"), folder);
    QSignalSpy selected(&dialog, &QFileDialog::filesSelected);
    QListView *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    QVERIFY(list);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The file system model reads folders in a background thread, so the rows arrive some time
    // after the dialog is shown. Selecting earlier could miss entries.
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 3);
    list->selectAll();
    dialog.accept();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(selected.count(), 1);
    // The first argument of the first emission: one list that holds all the chosen paths.
    QStringList paths = selected.at(0).at(0).toStringList();
    // The order of the selection is not part of the check. Once sorted, the paths match the
    // expected list, which is written alphabetically.
    paths.sort();
    const QDir dir(folder);
    QCOMPARE(paths, QStringList({dir.filePath(QStringLiteral("a.txt")), dir.filePath(QStringLiteral("b.txt")),
                                 dir.filePath(QStringLiteral("sub"))}));
    // The folder was returned, not entered.
    QCOMPARE(QDir(dialog.directory()).absolutePath(), dir.absolutePath());
}

QTEST_MAIN(TestDialogBases)
#include "tst_dialogbases.moc"
