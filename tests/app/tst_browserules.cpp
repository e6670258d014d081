// The window-free rules of browsing: the status line, the command enabling
// rules and the plan of the item jobs.

#include "commandrules.h"
#include "jobplan.h"
#include "progresspacer.h"
#include "vaultfiles.h"
#include "vaultstatusline.h"
#include "vyritem.h"
#include "vyrcryptothread.h"
#include "vyrprogressdialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <thread>

namespace {
// 64 bits wide from the start: 2 * GiB is 2^31, which a 32-bit int cannot hold.
const qint64 GiB = qint64(1) << 30;

// One flag sets both canAddFolder and canAddFile, so these tests never tell the two apart. The
// defaults describe an ordinary loaded item that can be deleted.
ItemFacts facts(int type, bool canAdd, bool canDelete = true, bool loaded = true, bool pathEmpty = false)
{
    ItemFacts f;
    f.type = type;
    f.canAddFolder = canAdd;
    f.canAddFile = canAdd;
    f.canDelete = canDelete;
    f.loaded = loaded;
    f.pathEmpty = pathEmpty;
    return f;
}
// The vault list itself: it takes no files or folders, cannot be deleted and is the only one here
// with an empty path.
ItemFacts root() { return facts(VYRItemType::FileSystem, false, false, true, true); }
// A vault that is not loaded loses everything at once: adding, deleting and the loaded flag.
ItemFacts vault(bool loaded = true) { return facts(VYRItemType::Vault, loaded, loaded, loaded); }
ItemFacts folder() { return facts(VYRItemType::Folder, true); }
ItemFacts file() { return facts(VYRItemType::File, false); }
} // namespace

// The rule tests need no window: they pass plain facts and read the returned states or plans. The
// vault deletion tests work on real files in a temporary folder. The pacer tests at the end use a
// real dialog and read its labels.
class TestBrowseRules : public QObject
{
    Q_OBJECT
private slots:
    void statusLine_data();
    void statusLine();

    void shownContainer();
    void vaultClickNothingSelected();
    void vaultClickOneItem();
    void vaultClickSeveral();
    void pcClickRoutesKeys();
    void applySetsActionsAndWidgets();
    void rulesNameObjectsOfTheForm();

    void encryptOrder();
    void targetContainer();
    void extensionChange_data();
    void extensionChange();
    void singleEntryName_data();
    void singleEntryName();
    void moveSkips_data();
    void moveSkips();
    void protectedFolders();
    void ownSource();
    void vaultDeleteKeepsUserFiles();
    void vaultDeleteRemovesEmptyFolder();

    void pacerHoldsWithinInterval();
    void pacerRunsEventsOncePerInterval();
    void pacerTakesJobProgressFromItsThread();
};

void TestBrowseRules::statusLine_data()
{
    QTest::addColumn<qint64>("sizeOnDisk");
    QTest::addColumn<bool>("haveDisk");
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<qint64>("totalBytes");
    QTest::addColumn<QString>("second");

    // Adding 0.5 before the cut rounds to the nearest byte. The used share is 1 - 5.12 / 14.91 =
    // 0.6566, shown as 65.66%.
    const qint64 free = qint64(5.12 * GiB + 0.5), total = qint64(14.91 * GiB + 0.5);
    QTest::newRow("drive") << qint64(1000) << true << free << total
                           << "5.12 GB free on disk out of 14.91 GB (65.66% used)";
    // Without a total there is nothing to divide by: the sizes are left out and the share is given
    // as zero. The leading blank stays.
    QTest::newRow("no total") << qint64(1000) << true << qint64(0) << qint64(0) << " (0.00% used)";
    // A vault of size 0 shows 0.00%, although the same disk gives 65.66% in the first row.
    QTest::newRow("empty vault") << qint64(0) << true << free << total
                                 << "5.12 GB free on disk out of 14.91 GB (0.00% used)";
    const qint64 big = 2 * GiB;
    // big / 2000 is 1073741 bytes, or 0.05% of 2 GB. So small a share gets a third decimal, and
    // the free space still rounds to 2.00 GB.
    QTest::newRow("nearly empty drive") << qint64(1000) << true << big - big / 2000 << big
                                        << "2.00 GB free on disk out of 2.00 GB (0.050% used)";
    // When the drive gives no answer its numbers are ignored, even though they are filled in here.
    QTest::newRow("drive silent") << qint64(1000) << false << free << total << "";
}

void TestBrowseRules::statusLine()
{
    QFETCH(qint64, sizeOnDisk);
    QFETCH(bool, haveDisk);
    QFETCH(qint64, freeBytes);
    QFETCH(qint64, totalBytes);
    QFETCH(QString, second);
    // The line break belongs to the expected text in every row, so a silent drive leaves an empty
    // second line and not a single line.
    QCOMPARE(VaultStatusLine::text("MyVault", "AES256", sizeOnDisk, haveDisk, freeBytes, totalBytes),
             "MyVault, Vault Protection: AES256\n" + second);
}

void TestBrowseRules::shownContainer()
{
    // Inside a loaded vault, nothing selected, logged in, one step back.
    ActionStates s = CommandRules::shownContainer(vault(), {}, true, false, 1, 1);
    QVERIFY(s.isEnabled("actionAdd_Files"));
    QVERIFY(s.isEnabled("actionNew_Folder"));
    QVERIFY(s.isEnabled("actionMoveHome"));
    QVERIFY(s.isEnabled("actionMoveBack"));
    // The last two arguments decide Back and Forward: 1 and 1 give Back but no Forward, while 0
    // and 2 below turn Forward on.
    QVERIFY(!s.isEnabled("actionMoveForward"));
    QVERIFY(!s.isEnabled("actionDeleteItem"));
    // With nothing selected Delete is greyed out but stays in view; enabling and showing are two
    // separate settings.
    QVERIFY(s.isVisible("actionDeleteItem"));
    QVERIFY(!s.isEnabled("actionDecrypt_File"));

    // The vault list: nothing to add, Home off; logged out hides the backups.
    s = CommandRules::shownContainer(root(), {vault()}, false, true, 0, 2);
    QVERIFY(!s.isEnabled("actionAdd_Files"));
    QVERIFY(!s.isEnabled("actionNew_Folder"));
    QVERIFY(!s.isEnabled("actionMoveHome"));
    QVERIFY(s.isEnabled("actionRemove_Vault"));
    QVERIFY(s.isEnabled("actionRenameItem"));
    QVERIFY(!s.isEnabled("actionCopyItem")); // vaults are not copied
    // Paste does not follow the right to add: root() takes no files, yet Paste is on.
    QVERIFY(s.isEnabled("actionPasteItem"));
    QVERIFY(s.isEnabled("actionMoveForward"));
    QVERIFY(!s.isVisible("actionBackupVault"));
    QVERIFY(!s.isEnabled("actionLock"));

    // Two files: copy and move on, rename off.
    s = CommandRules::shownContainer(folder(), {file(), file()}, true, false, 0, 0);
    QVERIFY(s.isEnabled("actionCopyItem"));
    QVERIFY(s.isEnabled("actionMoveItem"));
    // Rename needs exactly one item, whereas copy, move and delete work on several.
    QVERIFY(!s.isEnabled("actionRenameItem"));
    QVERIFY(s.isEnabled("actionDeleteItem"));
}

void TestBrowseRules::vaultClickNothingSelected()
{
    CommandRules::VaultClick c = CommandRules::vaultClick(vault(), {}, false, false);
    QVERIFY(c.states.isEnabled("actionAdd_Files"));
    QVERIFY(c.states.isEnabled("actionNew_Folder"));
    QVERIFY(c.states.isEnabled("actionVaultProperty"));
    QVERIFY(c.states.isVisible("lblStatusText"));
    // The keys of the PC pane are taken away only once something is selected in the vault pane.
    QVERIFY(!c.removeLocalActions);

    c = CommandRules::vaultClick(root(), {}, false, false);
    QVERIFY(!c.states.isEnabled("actionAdd_Files"));
    QVERIFY(!c.states.isEnabled("actionNew_Folder"));
    QVERIFY(!c.states.isVisible("lblStatusText"));
    // hasVisible() tells whether the rules set the visibility at all, whichever way; isVisible()
    // gives the value. An object that was not set keeps its state when the rules are applied.
    QVERIFY(c.states.hasVisible("lblStatusIcon"));
}

void TestBrowseRules::vaultClickOneItem()
{
    // A file inside a folder: extract and delete on, new folder follows the folder.
    CommandRules::VaultClick c = CommandRules::vaultClick(folder(), {file()}, false, true);
    QVERIFY(c.states.isEnabled("actionDecrypt_File"));
    QVERIFY(c.states.isEnabled("actionDeleteItem"));
    // Comes from the folder being shown and not from the selected file, whose own facts forbid
    // adding.
    QVERIFY(c.states.isEnabled("actionNew_Folder"));
    QVERIFY(c.states.isEnabled("actionAdd_Files"));
    QVERIFY(c.states.isEnabled("actionRenameItem"));
    QVERIFY(!c.states.isEnabled("actionRemove_Folder"));
    QVERIFY(!c.states.isEnabled("actionVaultProperty"));
    QVERIFY(c.states.isEnabled("actionPasteItem"));
    QVERIFY(c.removeLocalActions);
    QVERIFY(!c.vaultSelected);
    // The PC pane's keys are off: F2 and Delete reach the vault actions.
    QVERIFY(!c.states.isEnabled("actionLocalDeleteItem"));
    // hasEnabled() is asked here because the rule has to name the action: leaving it unset would
    // keep the state of an earlier click.
    QVERIFY(c.states.hasEnabled("actionLocalRenameItem"));

    // A loaded vault at the vault list.
    c = CommandRules::vaultClick(root(), {vault()}, false, false);
    QVERIFY(!c.states.isVisible("actionDeleteItem"));
    // Delete is hidden by an explicit setting and not just left out; a vault has
    // actionRemove_Vault instead.
    QVERIFY(c.states.hasVisible("actionDeleteItem"));
    QVERIFY(c.states.isVisible("actionOpenInExplorer"));
    // Shown but greyed out: the vault is the right kind of item, yet opening it is not possible in
    // this state.
    QVERIFY(!c.states.isEnabled("actionOpenInExplorer"));
    QVERIFY(c.states.isEnabled("actionRemove_Vault"));
    QVERIFY(c.states.isEnabled("actionRenameItem"));
    QVERIFY(c.states.isVisible("lblStatusText"));
    QVERIFY(c.vaultSelected);
    QVERIFY(!c.states.isEnabled("actionDecrypt_File"));

    // A vault that is not loaded cannot be renamed nor take files.
    c = CommandRules::vaultClick(root(), {vault(false)}, false, false);
    QVERIFY(!c.states.isEnabled("actionRenameItem"));
    QVERIFY(!c.states.isEnabled("actionAdd_Files"));

    // A folder: remove folder and properties on.
    c = CommandRules::vaultClick(vault(), {folder()}, false, false);
    QVERIFY(c.states.isEnabled("actionRemove_Folder"));
    QVERIFY(c.states.isEnabled("actionVaultProperty"));
}

void TestBrowseRules::vaultClickSeveral()
{
    CommandRules::VaultClick c = CommandRules::vaultClick(vault(), {file(), folder()}, false, false);
    QVERIFY(c.states.isEnabled("actionDecrypt_File"));
    QVERIFY(c.states.isEnabled("actionDeleteItem"));
    // The shown vault could take both a folder and files, but with several items selected there is
    // no single target.
    QVERIFY(!c.states.isEnabled("actionNew_Folder"));
    QVERIFY(!c.states.isEnabled("actionAdd_Files"));
    QVERIFY(!c.states.isEnabled("actionRenameItem"));

    // Search results with a vault among them: nothing to extract; two files can.
    c = CommandRules::vaultClick(root(), {vault(), file()}, true, false);
    // The third argument marks the list as search results. One vault among them is enough to
    // switch extraction off for the whole selection.
    QVERIFY(!c.states.isEnabled("actionDecrypt_File"));
    c = CommandRules::vaultClick(root(), {file(), file()}, true, false);
    QVERIFY(c.states.isEnabled("actionDecrypt_File"));
    // At the vault list without a search, several vaults extract nothing.
    c = CommandRules::vaultClick(root(), {vault(), vault()}, false, false);
    // The same container as in the search above, but now the selection holds only vaults.
    QVERIFY(!c.states.isEnabled("actionDecrypt_File"));
}

void TestBrowseRules::pcClickRoutesKeys()
{
    // The first two arguments are the number of selected rows and whether the pane shows the
    // drives. The third decides about New Folder when no row is selected.
    CommandRules::PcClick c = CommandRules::pcClick(1, false, true);
    QVERIFY(c.addLocalActions);
    QVERIFY(c.states.isEnabled("actionLocalDeleteItem"));
    QVERIFY(c.states.isEnabled("actionLocalRenameItem"));
    // The mirror image of vaultClick(): the vault's Delete and Rename go off as the local ones
    // come on, so a key shared by both panes reaches only one action.
    QVERIFY(!c.states.isEnabled("actionDeleteItem"));
    QVERIFY(!c.states.isEnabled("actionRenameItem"));
    // Either way is accepted here, unset or off; it must only not be switched on.
    QVERIFY(!c.states.hasEnabled("actionNew_Folder") || !c.states.isEnabled("actionNew_Folder"));

    c = CommandRules::pcClick(3, false, true);
    QVERIFY(!c.addLocalActions);
    QVERIFY(!c.states.isEnabled("actionLocalRenameItem"));
    // For several rows the rules do not touch local Delete at all, whereas local Rename is
    // switched off explicitly.
    QVERIFY(!c.states.hasEnabled("actionLocalDeleteItem"));

    c = CommandRules::pcClick(0, false, true);
    QVERIFY(c.states.isEnabled("actionNew_Folder"));
    c = CommandRules::pcClick(0, false, false);
    QVERIFY(!c.states.isEnabled("actionNew_Folder"));

    c = CommandRules::pcClick(1, true, true);
    // Drives can be neither deleted nor renamed, so both actions vanish instead of being greyed
    // out.
    QVERIFY(!c.states.isVisible("actionLocalDeleteItem"));
    QVERIFY(!c.states.isVisible("actionLocalRenameItem"));
}

void TestBrowseRules::applySetsActionsAndWidgets()
{
    QWidget w;
    auto *a = new QAction(&w);
    a->setObjectName("actionAdd_Files");
    auto *label = new QLabel(&w);
    label->setObjectName("lblStatusText");
    // A child of a window that is not shown is never visible, so without this the last check would
    // pass even if apply() did nothing.
    w.show();
    ActionStates s;
    s.enable("actionAdd_Files", false);
    s.enable("actionAdd_Files", true); // the later setting wins
    s.show("lblStatusText", false);
    // A name without an object has to be passed over, without a crash and without stopping the
    // other settings.
    s.enable("actionNotThere", true);
    s.apply(&w);
    QVERIFY(a->isEnabled());
    // No visibility was set for the action, so apply() must leave it as it was.
    QVERIFY(a->isVisible());
    QVERIFY(!label->isVisible());
}

// Every action name the rules enable, disable or show is an action of the
// main window's form: a misspelt name would be passed over in silence by
// apply().
void TestBrowseRules::rulesNameObjectsOfTheForm()
{
    QFile form(QStringLiteral(VYR_TEST_DATA "/../../forms/mainwindow.ui"));
    QVERIFY(form.open(QIODevice::ReadOnly));
    QSet<QString> actions;
    QXmlStreamReader xml(&form);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        // Only <action> elements define an action. The <addaction> elements of menus and toolbars
        // merely refer to one, so a name found only there does not count.
        if (xml.name() == QLatin1String("action"))
            actions.insert(name);
    }
    // atEnd() is also true after a parse error, so without this check a broken form would look
    // like one with few actions.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(!actions.isEmpty());

    QSet<QString> named;
    auto take = [&](const ActionStates &s) {
        for (const QString &n : s.names())
            named.insert(n);
    };
    // Names appear only in the branch that sets them, so the rules are called for every mix of
    // these containers and selections, and the names are gathered in one set.
    const QList<ItemFacts> shownOnes{root(), vault(), vault(false), folder()};
    const QList<QList<ItemFacts>> selections{{}, {file()}, {folder()}, {vault()}, {root()}, {file(), folder()}};
    for (const ItemFacts &shown : shownOnes) {
        for (const QList<ItemFacts> &selection : selections) {
            for (bool on : {false, true}) {
                take(CommandRules::shownContainer(shown, selection, on, on, on ? 1 : 0, 2));
                take(CommandRules::vaultClick(shown, selection, on, on).states);
                // Together with the call above, this covers all four combinations of the two flags
                // over both rounds of the loop.
                take(CommandRules::vaultClick(shown, selection, !on, on).states);
            }
        }
    }
    for (int rows = 0; rows < 3; ++rows) {
        for (bool drives : {false, true}) {
            take(CommandRules::pcClick(rows, drives, true).states);
            take(CommandRules::pcClick(rows, drives, false).states);
        }
    }
    for (const QString &n : CommandRules::searchDisabled())
        named.insert(n);
    // Guards the loop below, which would pass without checking anything if the rules had returned
    // no names.
    QVERIFY(named.size() > 10);
    // (the status labels are made in code, not in the form)
    for (const QString &n : qAsConst(named)) {
        if (n.startsWith(QLatin1String("action")))
            QVERIFY2(actions.contains(n), qPrintable(n + QLatin1String(" is no action of the form")));
    }
}

void TestBrowseRules::encryptOrder()
{
    // A holds B/c.txt and d.txt: folders first, shorter first; then files
    // by decreasing relative path.
    QList<VYRFileSystemEntry> list{
        {"/p/A", "/A", true, 0},
        {"/p/A/B", "/A/B", true, 0},
        {"/p/A/B/c.txt", "/A/B/c.txt", false, 3},
        {"/p/A/d.txt", "/A/d.txt", false, 4},
        {"/p/e.txt", "/e.txt", false, 1},
        {"/p/Z", "/Z", true, 0},
    };
    // A parent's path is shorter than that of a folder inside it, so /A is there before /A/B.
    // Among the files "e" sorts above "A", and within /A "d" sorts above "B", which gives /e.txt,
    // /A/d.txt, /A/B/c.txt when decreasing.
    JobPlan::sortForEncrypt(list);
    QStringList order;
    for (const VYRFileSystemEntry &e : qAsConst(list))
        order << e.relativePath;
    QCOMPARE(order, QStringList({"/A", "/Z", "/A/B", "/e.txt", "/A/d.txt", "/A/B/c.txt"}));
}

void TestBrowseRules::targetContainer()
{
    QCOMPARE(JobPlan::targetContainerPath("V/F", "/a.txt"), QString("V/F"));
    // The last part of the relative path is the entry itself and is dropped: "/A/B/c.txt" leaves
    // "/A/B", which is added to "V". With "/A" nothing is left, so the folder goes straight into
    // "V".
    QCOMPARE(JobPlan::targetContainerPath("V", "/A/B/c.txt"), QString("V/A/B"));
    QCOMPARE(JobPlan::targetContainerPath("V", "/A"), QString("V"));
}

void TestBrowseRules::extensionChange_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("changed");
    // Only the part after the last dot counts: "doc" on both sides, although v1 became v2.
    QTest::newRow("inner dot only") << "report.v1.doc" << "report.v2.doc" << false;
    QTest::newRow("last part") << "report.v1.doc" << "report.v1.txt" << true;
    QTest::newRow("case counts") << "a.txt" << "a.TXT" << true;
    QTest::newRow("name only") << "a.txt" << "b.txt" << false;
    // A name without a dot has no extension, so gaining one counts as a change.
    QTest::newRow("dot added") << "readme" << "readme.md" << true;
    QTest::newRow("no dots") << "readme" << "notes" << false;
}

void TestBrowseRules::extensionChange()
{
    QFETCH(QString, oldName);
    QFETCH(QString, newName);
    QFETCH(bool, changed);
    QCOMPARE(JobPlan::extensionChanged(oldName, newName), changed);
}

void TestBrowseRules::singleEntryName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("single");
    QTest::newRow("plain") << "a.txt" << true;
    // Blanks and dots at the ends are allowed; only the exact names "." and ".." are refused.
    QTest::newRow("blanks and dots") << " ..a. " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("slash") << "sub/a.txt" << false;
    QTest::newRow("parent") << "../a.txt" << false;
    // Built with QChar(0), because a plain literal would end at the zero character and arrive as
    // "a".
    QTest::newRow("nul") << QString("a") + QChar(0) + "b" << false;
}

void TestBrowseRules::singleEntryName()
{
    QFETCH(QString, name);
    QFETCH(bool, single);
    QCOMPARE(JobPlan::isSingleEntryName(name), single);
}

void TestBrowseRules::moveSkips_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("skipped");
    // A move is skipped when the target is the item itself, lies below it, or is the container
    // that already holds it.
    QTest::newRow("into itself") << "V/A" << "V/A" << true;
    QTest::newRow("below itself") << "V/A" << "V/A/B" << true;
    QTest::newRow("where it is") << "V/A" << "V" << true;
    // "V/AB" begins with the text "V/A" but does not lie inside it; the comparison has to stop at
    // a slash.
    QTest::newRow("sibling with prefix") << "V/A" << "V/AB" << false;
    QTest::newRow("case counts") << "V/A" << "V/a" << false;
    QTest::newRow("elsewhere") << "V/A/x.txt" << "V/C" << false;
}

void TestBrowseRules::moveSkips()
{
    QFETCH(QString, item);
    QFETCH(QString, target);
    QFETCH(bool, skipped);
    QCOMPARE(JobPlan::skipsMove(item, target), skipped);
}

void TestBrowseRules::protectedFolders()
{
    QTemporaryDir tmp;
    const QString vault = tmp.path() + "/Vault";
    const QString settings = tmp.path() + "/Settings";
    // Shares its first letters with the protected "Vault" but lies beside it, so a comparison of
    // plain prefixes would refuse it wrongly.
    const QString other = tmp.path() + "/Vaultish";
    QDir().mkpath(vault + "/ab");
    QDir().mkpath(settings);
    QDir().mkpath(other);
    QFile::link(vault, tmp.path() + "/link");
    const QStringList prot{vault, settings};

    QCOMPARE(JobPlan::refusedSource({other}, prot), QString());
    // The answer is the refused source as it was passed in, and an empty string when all are
    // accepted.
    QCOMPARE(JobPlan::refusedSource({other, vault + "/ab"}, prot), vault + "/ab"); // inside
    QCOMPARE(JobPlan::refusedSource({tmp.path()}, prot), tmp.path());               // holds one
    QCOMPARE(JobPlan::refusedSource({settings}, prot), settings);                   // is one
    // The link is followed for the decision, but the path returned is the link's own, as the user
    // chose it.
    QCOMPARE(JobPlan::refusedSource({tmp.path() + "/link"}, prot), tmp.path() + "/link");

    // Here the answer is the protected folder and not the destination that was asked about.
    QCOMPARE(JobPlan::refusedDestination(vault + "/ab", prot), vault);
    QCOMPARE(JobPlan::refusedDestination(other, prot), QString());
    // A folder that holds protected ones is accepted as a destination, though it is refused as a
    // source above: new files beside the vault do not touch it, whereas taking the folder would
    // take the vault along.
    QCOMPARE(JobPlan::refusedDestination(tmp.path(), prot), QString());
}

void TestBrowseRules::ownSource()
{
    QTemporaryDir tmp;
    // The doubled slash names the same file, so the two paths must be compared in cleaned form and
    // not letter by letter.
    QVERIFY(JobPlan::isOwnSource({tmp.path() + "/a.txt", tmp.path() + "//a.txt", false, 1}));
    QVERIFY(!JobPlan::isOwnSource({tmp.path() + "/a.txt", tmp.path() + "/b/a.txt", false, 1}));
}

// Creates missing parent folders too, so callers can pass nested paths. A failing QVERIFY leaves
// only this function.
static void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

void TestBrowseRules::vaultDeleteKeepsUserFiles()
{
    QTemporaryDir tmp;
    const QString v = tmp.path() + "/V";
    // Begins with "01", so "01/" + id is a data file in its matching folder, while "zz/" + id
    // among the user's files has the right name in the wrong place.
    const QString id = "0123456789abcdef0123456789abcdef";
    const QStringList own{"version.dat", "index.dat", "keychain.dat", "synclist.dat", "vault.ico", "desktop.ini",
                          id + ".sync", ".index.dat.tmp-1234", ".pending-indexes",
                          "..pending-indexes.tmp-0123456789ab", "idx/" + id + ".idx", "01/" + id};
    // Near misses: a foreign file inside a data folder, a foreign folder, and a vault file's name
    // with something added. Each must stay.
    const QStringList users{"notes.txt", "01/holiday.jpg", "photos/a.jpg", "zz/" + id, "index.dat.bak"};
    for (const QString &f : own + users)
        touch(v + "/" + f);
    // Leaving the user's files behind counts as success.
    QVERIFY(VaultFiles::removeVault(v));
    for (const QString &f : own)
        QVERIFY2(!QFileInfo::exists(v + "/" + f), qPrintable(f));
    for (const QString &f : users)
        QVERIFY2(QFileInfo::exists(v + "/" + f), qPrintable(f));
    // This folder held nothing but an index, so it goes as well; 01 has to stay for the picture in
    // it.
    QVERIFY(!QFileInfo::exists(v + "/idx"));
}

void TestBrowseRules::vaultDeleteRemovesEmptyFolder()
{
    QTemporaryDir tmp;
    const QString v = tmp.path() + "/V";
    touch(v + "/version.dat");
    touch(v + "/ab/abababababababababababababababab");
    QVERIFY(VaultFiles::removeVault(v));
    // With no foreign file left, the vault's folder itself is removed too.
    QVERIFY(!QFileInfo::exists(v));
    QVERIFY(VaultFiles::removeVault(v)); // a missing folder is no failure
}

namespace {
QString labelText(const QWidget &w, const char *name)
{
    auto *l = w.findChild<QLabel *>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<none>");
}
} // namespace

void TestBrowseRules::pacerHoldsWithinInterval()
{
    // The dialog gets the address of this list, so the list is declared first and destroyed last.
    QList<QWidget *> open;
    auto dialog = std::make_unique<VYRProgressDialog>(nullptr, &open);
    dialog->setMultipleFiles(true);
    dialog->setTotalSize(300);
    dialog->setRemainingSize(300);
    dialog->show();
    // An hour: nothing but flush() ends the interval in this test.
    ProgressPacer pacer(dialog.get(), 3600 * 1000);
    pacer.setLabels(QStringLiteral("Encrypting..."), QStringLiteral("a.txt"));
    QCOMPARE(labelText(*dialog, "lblFileName"), QStringLiteral("a.txt")); // the first at once
    pacer.setLabels(QStringLiteral("Encrypting..."), QStringLiteral("b.txt"));
    pacer.progress(42);
    pacer.setLabels(QStringLiteral("Encrypting..."), QStringLiteral("c.txt"));
    QCOMPARE(labelText(*dialog, "lblFileName"), QStringLiteral("a.txt"));
    // The 42 is being held back, so the label has never been written.
    QCOMPARE(labelText(*dialog, "lblFilePercent"), QString());
    pacer.flush(); // the latest of each
    QCOMPARE(labelText(*dialog, "lblFileName"), QStringLiteral("c.txt"));
    QCOMPARE(labelText(*dialog, "lblFilePercent"), QStringLiteral(" (42%)"));
    // Zero is a value like the others and must not be taken for "nothing held".
    pacer.setFileProgress(0);
    pacer.flush();
    QCOMPARE(labelText(*dialog, "lblFilePercent"), QStringLiteral(" (0%)"));
    pacer.flush(); // nothing held: nothing changes
    QCOMPARE(labelText(*dialog, "lblFileName"), QStringLiteral("c.txt"));

    // Without an interval every value goes through at once.
    ProgressPacer direct(dialog.get(), 0);
    direct.progress(7);
    QCOMPARE(labelText(*dialog, "lblFilePercent"), QStringLiteral(" (7%)"));
    direct.setLabels(QStringLiteral("Decrypting..."), QStringLiteral("d.txt"));
    QCOMPARE(labelText(*dialog, "lblInformation"), QStringLiteral("Decrypting..."));

    // A dialog that went first is left alone.
    pacer.setLabels(QStringLiteral("Encrypting..."), QStringLiteral("e.txt"));
    // The labels set just before are still held, so flush() has something to write and must notice
    // that its target is gone.
    dialog.reset();
    pacer.flush();
}

void TestBrowseRules::pacerRunsEventsOncePerInterval()
{
    // A pacer without a dialog is allowed; it still spaces out the handling of events.
    ProgressPacer pacer(nullptr, 3600 * 1000);
    int delivered = 0;
    QObject target;
    // A queued call runs only when events are handled, so the counter shows whether the pacer
    // really handled them.
    QMetaObject::invokeMethod(&target, [&] { ++delivered; }, Qt::QueuedConnection);
    pacer.processEvents();
    QCOMPARE(delivered, 1);
    QMetaObject::invokeMethod(&target, [&] { ++delivered; }, Qt::QueuedConnection);
    pacer.processEvents(); // within the interval: left to the job's wait
    QCOMPARE(delivered, 1);
    // The second call was only put off, not lost: an ordinary pass over the events delivers it.
    QCoreApplication::processEvents();
    QCOMPARE(delivered, 2);
}

void TestBrowseRules::pacerTakesJobProgressFromItsThread()
{
    QList<QWidget *> open;
    auto dialog = std::make_unique<VYRProgressDialog>(nullptr, &open);
    dialog->setMultipleFiles(true);
    dialog->setTotalSize(300);
    dialog->setRemainingSize(300);
    dialog->show();
    // Never started: the test emits its signal from threads of its own, which stand in for the
    // running job.
    VYRCryptoThread job;
    {
        ProgressPacer pacer(dialog.get(), 3600 * 1000);
        pacer.follow(&job);
        pacer.setLabels(QStringLiteral("Decrypting..."), QStringLiteral("a.txt")); // ends the first interval
        // The job's thread only stores its percent; it shows with the next hand-over.
        std::thread([&job] { emit job.progress(42); }).join();
        // Delivers what is queued for this thread. The label must still be empty afterwards, which
        // shows that the percent is stored and not sent on as an event.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(labelText(*dialog, "lblFilePercent"), QString());
        pacer.flush();
        QCOMPARE(labelText(*dialog, "lblFilePercent"), QStringLiteral(" (42%)"));
        // The window's reset for the next file comes after what the job stored.
        std::thread([&job] { emit job.progress(100); }).join();
        // Set after the thread was joined, so it is surely the later value and replaces the stored
        // 100; otherwise the next file would begin at 100%.
        pacer.setFileProgress(0);
        pacer.flush();
        QCOMPARE(labelText(*dialog, "lblFilePercent"), QStringLiteral(" (0%)"));
        // Stored but never flushed; the pacer goes at the closing brace without handing it over.
        std::thread([&job] { emit job.progress(64); }).join();
    }
    // The job may report after the pacer went.
    std::thread([&job] { emit job.progress(80); }).join();
    // Still the 0 of the last flush: neither the 64 left in the pacer nor the 80 sent after its
    // end may reach the dialog.
    QCOMPARE(labelText(*dialog, "lblFilePercent"), QStringLiteral(" (0%)"));
}

QTEST_MAIN(TestBrowseRules)
#include "tst_browserules.moc"
