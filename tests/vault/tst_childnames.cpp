// Lookups of a child by name in long folders (answered from an index of
// the names) against a walk over the list, after each kind of change.

#include "childlist.h"
#include "vaultfixture.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyrvault.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace VaultFixture;

namespace {
// The lookup as a walk: the exact name, else the first equal but for case.
VYRItem *walked(VYRItemContainer *c, const QString &name)
{
    // Remembers the first match that differs in case but keeps walking, since an exact match
    // further down wins. With "Case.txt" before "CASE.TXT", "CASE.TXT" gives the second and
    // "case.txt" the first.
    VYRItem *folded = nullptr;
    for (VYRItem *i : c->getChildren()) {
        if (i->getName() == name)
            return i;
        if (!folded && i->getName().compare(name, Qt::CaseInsensitive) == 0)
            folded = i;
    }
    return folded;
}

QString describe(VYRItem *i)
{
    return i ? i->getName() : QStringLiteral("(none)");
}
} // namespace

class TestChildNames : public QObject
{
    Q_OBJECT

private slots:
    void foldedKeys_data();
    void foldedKeys();
    void lookupsFollowChanges_data();
    void lookupsFollowChanges();
    void lookupsUnderReadLocksAtOnce();
};

void TestChildNames::foldedKeys_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("ascii case") << "Report.TXT" << "report.txt";
    QTest::newRow("ascii differs") << "report1" << "report2";
    QTest::newRow("signs next to letters") << "a@[" << "A`{"; // 0x40/0x60, 0x5B/0x7B are no case pair
    QTest::newRow("umlauts") << QString::fromUtf8("ÄRGER.doc") << QString::fromUtf8("ärger.DOC");
    // The Kelvin sign folds to a plain "k", so a non-ASCII name can equal an ASCII one; a shortcut
    // for ASCII names must still give the same key.
    QTest::newRow("kelvin sign") << QString::fromUtf8("\u212A.txt") << "k.txt";
    // Folding here maps one character to one character, so the sharp s does not become "ss" and
    // the names stay different.
    QTest::newRow("sharp s") << QString::fromUtf8("stra\u00DFe") << "strasse";
    // Capital, small and final sigma all fold to the small one, so both names come to the same two
    // characters.
    QTest::newRow("greek sigma") << QString::fromUtf8("\u03A3\u03C3") << QString::fromUtf8("\u03C3\u03C2");
    // These letters lie outside the 16-bit range and are stored as surrogate pairs; folding each
    // half alone would miss that they are a case pair.
    QTest::newRow("deseret pair") << QString::fromUtf8("\U00010400x") << QString::fromUtf8("\U00010428X");
    QTest::newRow("lone surrogate") << QString(QChar(0xD801)) << QString(QChar(0xDC00));
    QTest::newRow("other length") << "ab" << "abc";
}

// Equal keys exactly where the program's comparison finds names equal.
void TestChildNames::foldedKeys()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    // The expected result is computed by QString's own comparison, not written into the rows, so
    // the keys are held to what the walk also uses.
    const bool equal = a.compare(b, Qt::CaseInsensitive) == 0;
    QCOMPARE(ChildList::foldedKey(a) == ChildList::foldedKey(b), equal);
    // Folding a key again must change nothing, so a name that is already folded is its own key.
    QCOMPARE(ChildList::foldedKey(a), ChildList::foldedKey(ChildList::foldedKey(a)));
}

enum Change { Add, Remove, Rename, RenameInPlace, MoveOut, MoveIn, MoveReplacing, Reload, Sort, Hide, ClearAndRefill };
// QTest keeps column values by their meta type, so addColumn() and QFETCH need the enum declared
// as one.
Q_DECLARE_METATYPE(Change)

void TestChildNames::lookupsFollowChanges_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("add") << Add;
    QTest::newRow("remove") << Remove;
    QTest::newRow("rename") << Rename;
    QTest::newRow("name set on the item") << RenameInPlace;
    QTest::newRow("move out") << MoveOut;
    QTest::newRow("move in") << MoveIn;
    QTest::newRow("move over a file of the name") << MoveReplacing;
    QTest::newRow("reload") << Reload;
    QTest::newRow("sort") << Sort;
    QTest::newRow("hidden folder") << Hide;
    QTest::newRow("cleared and refilled") << ClearAndRefill;
}

void TestChildNames::lookupsFollowChanges()
{
    QFETCH(Change, change);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VYRFileSystem root;
    VYRVault *v = createVault(&root, dir.path() + QStringLiteral("/v"), QStringLiteral("V"), testKey());
    QVERIFY(v);
    VYRFolder *f = v->addFolder(QStringLiteral("F"));
    VYRFolder *other = v->addFolder(QStringLiteral("Other"));
    // The name is set after the file has joined the folder, so once the index exists it has to
    // follow setName_imp() on listed items too.
    auto addNamed = [](VYRItemContainer *c, const QString &name) {
        VYRFile *x = c->addEmptyFile();
        x->setName_imp(name);
        return x;
    };
    // Long enough for the index; siblings equal but for case, a non-ASCII one.
    const int n = ChildList::IndexedFrom + 8;
    for (int i = 0; i < n; ++i)
        addNamed(f, QStringLiteral("file%1.txt").arg(i));
    // For "case.txt" neither of these two is exact, so the answer depends on which comes first in
    // the list.
    addNamed(f, QStringLiteral("Case.txt"));
    addNamed(f, QStringLiteral("CASE.TXT"));
    addNamed(f, QString::fromUtf8("Ärger.doc"));
    VYRFolder *sub = f->addFolder(QStringLiteral("Sub"));
    addNamed(other, QStringLiteral("incoming.txt"));
    addNamed(other, QStringLiteral("FILE3.TXT")); // replaces file3.txt when moved in
    QCOMPARE(v->save(), 0);

    // Names that a change may bring in are asked for as well, along with one that only the "add"
    // row creates, as a folder.
    QStringList asked{QStringLiteral("incoming.txt"), QStringLiteral("file1.txt"), QStringLiteral("file3.txt"),
                      QStringLiteral("renamed.TXT"), QStringLiteral("case.txt"), QStringLiteral("nothing")};
    // Collected before the change, so names that vanish are still asked for afterwards and a stale
    // index entry would be found.
    for (VYRItem *i : f->getChildren())
        asked << i->getName();
    // the index is built here, before the change
    QVERIFY(f->childByName(QStringLiteral("FILE1.txt")));

    // Owns an item once removeChild() has unlisted it. Being declared after root, it is destroyed
    // before the tree.
    std::unique_ptr<VYRItem> removed; // what the change took out of the list
    switch (change) {
    case Add:
        addNamed(f, QStringLiteral("Renamed.txt"));
        f->addFolder(QStringLiteral("Nothing"));
        break;
    case Remove:
        QVERIFY(f->removeItem(QStringLiteral("file1.txt")));
        // Two siblings share this name's folded form; when one goes, lookups must still lead to
        // the other.
        QVERIFY(f->removeItem(QStringLiteral("case.txt")));
        break;
    case Rename:
        f->renameItem(QStringLiteral("file1.txt"), QStringLiteral("Renamed.txt"));
        break;
    case RenameInPlace:
        f->childByName(QStringLiteral("file1.txt"))->setName_imp(QStringLiteral("renamed.txt"));
        // an item no longer listed keeps out of the index when renamed
        removed.reset(f->childByName(QStringLiteral("file3.txt")));
        f->removeChild(removed.get());
        // The new name collides with a listed file. The walk cannot see the unlisted item, so the
        // index must not return it either.
        removed->setName_imp(QStringLiteral("Case.txt"));
        break;
    case MoveOut:
        QVERIFY(root.moveItem(f->childByName(QStringLiteral("file1.txt")), other));
        // After this, "CASE.TXT" has no exact match left in the folder and must fall back to
        // "Case.txt".
        QVERIFY(root.moveItem(f->childByName(QStringLiteral("CASE.TXT")), other));
        break;
    case MoveIn:
        QVERIFY(root.moveItem(other->childByName(QStringLiteral("incoming.txt")), f));
        break;
    case MoveReplacing:
        QVERIFY(root.moveItem(other->childByName(QStringLiteral("FILE3.TXT")), f));
        break;
    case Reload:
        // what the index file lists comes back: the removed file, and the
        // renamed one under its old name
        removed.reset(f->childByName(QStringLiteral("file1.txt")));
        f->removeChild(removed.get());
        f->childByName(QStringLiteral("file3.txt"))->setName_imp(QStringLiteral("renamed.txt"));
        QCOMPARE(f->load(), 0);
        break;
    case Sort:
        // Sorting may swap "Case.txt" and "CASE.TXT", and with them the item that "case.txt" has
        // to find.
        f->sortChildren(0, 1);
        break;
    case Hide:
        f->hideChild_imp(sub);
        break;
    case ClearAndRefill:
        f->clearChildren();
        // The new names differ in case from the old ones, so "file1.txt" must now reach
        // "File1.TXT" through folding, not an item from before the clearing.
        for (int i = 0; i < n; ++i)
            addNamed(f, QStringLiteral("File%1.TXT").arg(i));
        break;
    }

    // In a shorter folder the lookups would not use the index, and the comparison below would
    // prove nothing about it.
    QVERIFY(f->getChildCount() >= ChildList::IndexedFrom);
    for (const QString &name : qAsConst(asked)) {
        for (const QString &variant : {name, name.toUpper(), name.toLower()}) {
            // Items are compared as pointers, since names alone would not show an entry that
            // points to an unlisted item of the same name.
            VYRItem *expected = walked(f, variant);
            VYRItem *found = f->childByName(variant);
            QVERIFY2(found == expected, qPrintable(QStringLiteral("%1: %2, the walk finds %3")
                                                       .arg(variant, describe(found), describe(expected))));
            // A name comes back unchanged exactly when no child has it, differences in case
            // included.
            QCOMPARE(f->uniqueName(variant) == variant, expected == nullptr);
        }
    }
}

// Readers share the container's lock: the first lookups build the index
// while others read it.
void TestChildNames::lookupsUnderReadLocksAtOnce()
{
    VYRFileSystem root;
    auto *f = new VYRFolder(&root, QStringLiteral("F"));
    root.addChild(f);
    // The folder is filled in memory and was not read from disk, so it is marked as loaded by
    // hand.
    f->setLoaded(true);
    QStringList names;
    for (int i = 0; i < 2000; ++i) {
        names << QStringLiteral("Name%1.dat").arg(i);
        f->addEmptyFile()->setName_imp(names.last());
    }
    for (int round = 0; round < 20; ++round) {
        f->sortChildren(0, round % 2); // the index is built anew each round
        // QTest's macros would only return from the thread's lambda, so the readers count their
        // misses and the main thread checks the sum.
        QAtomicInt wrong;
        QList<QThread *> readers;
        for (int t = 0; t < 4; ++t) {
            // t is copied because the loop goes on changing it; the other captures outlive the
            // threads, which are waited for within the round.
            readers << QThread::create([&, t] {
                VYRItemTryLocker locker(f, false, -1);
                // Reader 0 asks for 0, 3, 6 and so on, reader 1 for 1, 4, 7, reader 2 for 2, 5, 8.
                // Reader 3 starts at 3 and repeats reader 0's names, so each name is asked for and
                // some are looked up by two threads.
                for (int i = t; i < names.size(); i += 3) {
                    // "NAME17.DAT" is not the stored spelling "Name17.dat", so the match has to
                    // come through folding.
                    VYRItem *found = f->childByName(names.at(i).toUpper());
                    if (!found || found->getName_imp() != names.at(i))
                        wrong.ref();
                }
            });
            readers.last()->start();
        }
        for (QThread *r : qAsConst(readers)) {
            // The limit turns a deadlock between the readers into a failed test instead of a hang.
            QVERIFY(r->wait(60000));
            delete r;
        }
        QCOMPARE(wrong.loadRelaxed(), 0);
    }
}

QTEST_MAIN(TestChildNames)
#include "tst_childnames.moc"
