// A damaged vault through the window: the prompt's answers with the views
// repainted, the repair, and the next start of the program.

#include "commandfixture.h"
#include "fileutils.h"
#include "mainwindowform.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrfilesystem.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <cstdio>

namespace {

const char *const fixturePassword = "fixture password";
const char *const damageText = "vault damage detected";

// Damages a folder index as another program's write would: a new file
// put in place, dated later.
bool damageIndex(const QString &index, const QDateTime &after)
{
    const QString next = index + QStringLiteral(".new");
    return QFile::copy(index, next) && VaultFixture::damageIndex(next)
           && FileUtils::setModificationTime(next, after.addSecs(5)) == 0
           && ::rename(QFile::encodeName(next).constData(), QFile::encodeName(index).constData()) == 0;
}

QStringList names(VYRItemContainer *c)
{
    QStringList out;
    if (!c)
        return {QStringLiteral("<none>")};
    for (VYRItem *i : c->getChildren())
        out << i->getName();
    out.sort();
    return out;
}

// The repair's "Repair completed successfully." is a box of its own.
struct InfoBoxCloser
{
    QStringList texts;
    int repairs() const
    {
        int n = 0;
        for (const QString &t : texts)
            n += t.startsWith(QLatin1String("Repair completed successfully.\n")) ? 1 : 0;
        return n;
    }
    QTimer timer;
    InfoBoxCloser()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (box && box->isVisible() && box->icon() == QMessageBox::Information) {
                    texts << box->text();
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        timer.start();
    }
};

} // namespace

class TestDamagedVault : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recoverNowThenLaterWhileShown();
    void repairHoldsAtNextStart();

private:
    VYRVault *vault() const
    {
        return qobject_cast<VYRVault *>(VYRFileSystem::instance()->childByName(QStringLiteral("Damaged")));
    }
    int prompts() const
    {
        int n = 0;
        for (const QString &t : c.boxTexts())
            n += t.contains(QLatin1String(damageText)) ? 1 : 0;
        return n;
    }
    QModelIndex row(const QString &name) const
    {
        QAbstractItemModel *m = c.window->window()->form()->treeView->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, 0).data().toString() == name)
                return m->index(r, 0);
        }
        return QModelIndex();
    }
    // Paints the window and both views now, as the screen would.
    void repaintAll()
    {
        MainWindow *w = c.window->window();
        w->repaint();
        w->form()->treeView->viewport()->repaint();
        w->form()->listView->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    CommandFixture c;
};

void TestDamagedVault::init()
{
    QVERIFY(c.start());
}

void TestDamagedVault::cleanup()
{
    c.stop();
}

// The path: the folder's index is damaged, "Recover now" repairs it
// (and is not asked again), the index is damaged again while the folder is
// shown, "Recover later" moves the views to its parent, nothing is written
// without the folder, and the next start still lists it.
void TestDamagedVault::recoverNowThenLaterWhileShown()
{
    const QString folder = c.pc().filePath(QStringLiteral("Damaged"));
    QVERIFY(VaultFixture::copyFolder(TestSupport::dataPath(QStringLiteral("vault/damaged")), folder));
    MainWindow *w = c.window->window();
    w->resize(1000, 700);
    w->show();
    InfoBoxCloser infoBoxes;
    ScriptedPresenter *p = c.window->presenter();
    p->answerValue(folder);
    p->accept([](QDialog *d) { static_cast<QInputDialog *>(d)->setTextValue(QLatin1String(fixturePassword)); });
    p->clickButton(QStringLiteral(" Recover now "));
    w->on_actionAdd_Existing_Vault_triggered();
    VYRVault *v = vault();
    QVERIFY(v);
    QVERIFY(v->isLoaded());

    // The first read of the folder finds its index damaged; the repair
    // rebuilds it from the data files.
    QTRY_COMPARE_WITH_TIMEOUT(prompts(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(infoBoxes.repairs() == 1, 10000);
    QCOMPARE(p->pending(), 0);
    QPointer<VYRItemContainer> hurt = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/Parent/Hurt")));
    QVERIFY(hurt);
    QCOMPARE(names(hurt), QStringList({QStringLiteral("Deep"), QStringLiteral("one.txt"), QStringLiteral("two.txt")}));
    QVERIFY(v->getDamagedIndexPaths().isEmpty());
    QTest::qWait(400); // many heartbeats: the repaired index is not asked about again
    QCOMPARE(prompts(), 1);

    // Open the vault, its folder Parent and then Hurt.
    w->updateView(VYRFileSystem::instance());
    w->on_treeView_doubleClicked(row(QStringLiteral("Damaged")));
    w->on_treeView_doubleClicked(row(QStringLiteral("Parent")));
    auto *parent = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/Parent")));
    QVERIFY(parent);
    QCOMPARE(w->shownContainer(), parent);
    w->on_treeView_doubleClicked(row(QStringLiteral("Hurt")));
    QCOMPARE(w->shownContainer(), hurt.data());
    repaintAll();
    QTRY_VERIFY_WITH_TIMEOUT(!v->isModified() && !v->isSaving(), 10000);
    const QString parentIndex = parent->getIndexFilePhysicalName(false);
    const QByteArray parentBefore = TestSupport::readFile(parentIndex);

    // Damaged again while it is shown: "Recover later".
    p->clickButton(QStringLiteral(" Recover later "));
    QVERIFY(damageIndex(hurt->getIndexFilePhysicalName(false), hurt->getIndexTime()));
    QTRY_COMPARE_WITH_TIMEOUT(prompts(), 2, 10000);
    QCOMPARE(p->pending(), 0);
    QCOMPARE(w->shownContainer(), parent);
    repaintAll();
    QVERIFY(hurt); // hidden, not freed
    QCOMPARE(names(parent), QStringList{QStringLiteral("note.txt")});
    QVERIFY(!parent->isModified());
    w->on_actionMoveBack_triggered();
    repaintAll();
    w->on_actionMoveBack_triggered();
    repaintAll();
    QTest::qWait(300);
    QCOMPARE(prompts(), 2);
    QVERIFY(!v->isModified());
    QCOMPARE(TestSupport::readFile(parentIndex), parentBefore);

    // The next start lists the folder again, with its files after a repair.
    QCOMPARE(c.window->start(), 0);
    p = c.window->presenter();
    p->clickButton(QStringLiteral(" Recover now "));
    QVERIFY(c.window->login(WindowFixture::defaultPassword()));
    v = vault();
    QVERIFY(v);
    QTRY_VERIFY_WITH_TIMEOUT(v->isLoaded(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(p->pending(), 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(infoBoxes.repairs() == 2, 10000);
    auto *again = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/Parent/Hurt")));
    QVERIFY(again);
    QCOMPARE(names(again), QStringList({QStringLiteral("Deep"), QStringLiteral("one.txt"), QStringLiteral("two.txt")}));
    QCOMPARE(names(qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/Parent/Hurt/Deep")))),
             QStringList{QStringLiteral("three.txt")});
}

// An index damaged on disk while its folder is loaded: "Recover now" writes
// it anew (the tree in memory is whole), the box says what could not be
// recovered, and the next start finds the folder and asks nothing.
void TestDamagedVault::repairHoldsAtNextStart()
{
    const QString folder = c.pc().filePath(QStringLiteral("Damaged"));
    QVERIFY(VaultFixture::copyFolder(TestSupport::dataPath(QStringLiteral("vault/damaged")), folder));
    MainWindow *w = c.window->window();
    InfoBoxCloser infoBoxes;
    ScriptedPresenter *p = c.window->presenter();
    p->answerValue(folder);
    p->accept([](QDialog *d) { static_cast<QInputDialog *>(d)->setTextValue(QLatin1String(fixturePassword)); });
    p->clickButton(QStringLiteral(" Recover now "));
    w->on_actionAdd_Existing_Vault_triggered();
    VYRVault *v = vault();
    QVERIFY(v);
    // the fixture's own damage first: Hurt is rebuilt from its data files,
    // its sub-folder Deep from its own index (which keeps three.txt's record)
    QTRY_COMPARE_WITH_TIMEOUT(infoBoxes.texts.size(), 1, 10000);
    QCOMPARE(infoBoxes.texts.first(),
             QStringLiteral("Repair completed successfully.\n"
                            "Could not be recovered: 0 names, 3 modification times, 0 empty folders."));
    auto *hurt = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/Parent/Hurt")));
    QVERIFY(hurt);
    QTRY_VERIFY_WITH_TIMEOUT(!v->isModified() && !v->isSaving(), 10000);

    // damaged again while loaded: nothing to add back, the index is rewritten
    p->clickButton(QStringLiteral(" Recover now "));
    const QString index = hurt->getIndexFilePhysicalName(false);
    QVERIFY(damageIndex(index, hurt->getIndexTime()));
    QTRY_COMPARE_WITH_TIMEOUT(prompts(), 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(infoBoxes.texts.size(), 2, 10000);
    QCOMPARE(infoBoxes.texts.last(),
             QStringLiteral("Repair completed successfully.\n"
                            "Could not be recovered: 0 names, 0 modification times, 0 empty folders."));
    QTRY_VERIFY_WITH_TIMEOUT(!v->isModified() && !v->isSaving(), 10000);

    QCOMPARE(c.window->start(), 0);
    p = c.window->presenter();
    QVERIFY(c.window->login(WindowFixture::defaultPassword()));
    v = vault();
    QVERIFY(v);
    QTRY_VERIFY_WITH_TIMEOUT(v->isLoaded(), 10000);
    hurt = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/Parent/Hurt")));
    QVERIFY(hurt);
    QCOMPARE(hurt->load(), 0);
    QCOMPARE(names(hurt), QStringList({QStringLiteral("Deep"), QStringLiteral("one.txt"), QStringLiteral("two.txt")}));
    QTest::qWait(300);
    QCOMPARE(prompts(), 0);
    QVERIFY(v->getDamagedIndexPaths().isEmpty());
}

QTEST_MAIN(TestDamagedVault)
#include "tst_damagedvault.moc"
