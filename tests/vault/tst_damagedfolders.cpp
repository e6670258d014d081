// Damaged folder indexes: "Recover later" hides them in memory only, and a
// data file that another index entry still names outlives a delete.

#include "filework.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "fileutils.h"
#include "vyrexception.h"

#include <QDirIterator>
#include <QPointer>
#include <QThreadPool>
#include <QtTest>

using namespace VaultFixture;

namespace {

QStringList storedNames(const QString &index)
{
    QStringList names = indexNames(index, 2);
    names.sort();
    return names;
}

VYRFile *addDataFile(VYRItemContainer *parent, const QString &name)
{
    VYRFile *f = parent->addEmptyFile();
    f->setName_imp(name);
    if (!TestSupport::writeFile(f->getFullPhysicalFileName(), QByteArray(600, 'd')))
        return nullptr;
    return f;
}

VYRItemContainer *folder(VYRVault *v, const QString &path)
{
    return qobject_cast<VYRItemContainer *>(v->findItem(path));
}

} // namespace

class TestDamagedFolders : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QThreadPool::globalInstance()->waitForDone(); }
    void recoverLaterHidesInMemoryOnly_data();
    void recoverLaterHidesInMemoryOnly();
    void sharedDataFileKept_data();
    void sharedDataFileKept();
};

void TestDamagedFolders::recoverLaterHidesInMemoryOnly_data()
{
    QTest::addColumn<bool>("loadedFirst");
    QTest::newRow("damaged at its first load") << false;
    QTest::newRow("damaged on disk while loaded") << true;
}

// The folder leaves the tree, nothing is marked modified and nothing is
// freed; a later save of its parent still lists it, so it is back at the
// next load with its files.
void TestDamagedFolders::recoverLaterHidesInMemoryOnly()
{
    QFETCH(bool, loadedFirst);
    TestSupport::TempFolder tmp;
    const QString path = tmp.path() + QStringLiteral("/V");
    QString hurtIndex;
    {
        VYRFileSystem root;
        VYRVault *v = createVault(&root, path, QStringLiteral("V"), testKey(), 2);
        QVERIFY(v);
        VYRItemContainer *parent = v->addFolder(QStringLiteral("Parent"));
        VYRItemContainer *hurt = parent->addFolder(QStringLiteral("Hurt"));
        QVERIFY(addDataFile(hurt, QStringLiteral("one.txt")));
        QVERIFY(addDataFile(hurt->addFolder(QStringLiteral("Deep")), QStringLiteral("two.txt")));
        QCOMPARE(v->save(), 0);
        hurtIndex = hurt->getIndexFilePhysicalName(false);
    }
    if (!loadedFirst)
        QVERIFY(damageIndex(hurtIndex));
    VYRFileSystem root;
    int r = -1;
    VYRVault *v = openVault(&root, path, testKey(), &r, 2);
    QCOMPARE(r, 0);
    VYRItemContainer *parent = folder(v, QStringLiteral("/Parent"));
    QVERIFY(parent);
    QPointer<VYRItemContainer> hurt = folder(v, QStringLiteral("/Parent/Hurt"));
    QVERIFY(hurt);
    if (loadedFirst) {
        QCOMPARE(hurt->load(), 0);
        QVERIFY(damageIndex(hurtIndex));
        QVERIFY(FileUtils::setModificationTime(hurtIndex, hurt->getIndexTime().addSecs(5)) == 0);
        v->indexFileChanged(QFileInfo(hurtIndex).absolutePath());
    } else {
        QCOMPARE(hurt->load(), 1);
    }
    QCOMPARE(v->getDamagedIndexPaths(), QStringList{hurtIndex});
    QCOMPARE(v->damagedFolders(), QList<VYRItemContainer *>{hurt.data()});
    QVERIFY(!parent->isModified());
    const QByteArray damaged = TestSupport::readFile(hurtIndex);

    v->dropDamagedContainers();
    QVERIFY(v->getDamagedIndexPaths().isEmpty());
    QVERIFY(!v->findItem(QStringLiteral("/Parent/Hurt")));
    QCOMPARE(parent->getChildCount(), 0);
    QVERIFY(hurt); // a view may still point at it
    QVERIFY(!parent->isModified());
    QVERIFY(!v->isModified());

    // The parent written for a change of its own still lists the folder.
    parent->addFolder(QStringLiteral("New"));
    QCOMPARE(v->save(), 0);
    QCOMPARE(storedNames(parent->getIndexFilePhysicalName(false)),
             QStringList({QStringLiteral("Hurt"), QStringLiteral("New")}));
    QCOMPARE(TestSupport::readFile(hurtIndex), damaged);
    QThreadPool::globalInstance()->waitForDone();

    VYRFileSystem again;
    VYRVault *reopened = openVault(&again, path, testKey(), &r, 2);
    QCOMPARE(r, 0);
    QVERIFY(folder(reopened, QStringLiteral("/Parent/New")));
    auto *back = folder(reopened, QStringLiteral("/Parent/Hurt"));
    QVERIFY(back);
    QCOMPARE(back->load(), 1); // still damaged, still there to repair
    // its data files stay on disk
    int dataFiles = 0;
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        dataFiles += it.next().contains(QStringLiteral("/idx/")) || it.fileName().contains('.') ? 0 : 1;
    QCOMPARE(dataFiles, 2);
}

void TestDamagedFolders::sharedDataFileKept_data()
{
    QTest::addColumn<QString>("answer"); // what is done with the refused folder
    QTest::addColumn<bool>("kept");
    QTest::newRow("refused, left as it is") << "none" << true;
    QTest::newRow("refused, recover later") << "later" << true;
    QTest::newRow("refused, removed with its files") << "remove" << false;
    // B not read before the delete: the delete reads it
    QTest::newRow("refused, not read before the delete") << "unloaded" << true;
}

// Folder B's index repeats the id of A/x.txt: B is refused as damaged, and
// deleting x.txt keeps the data file that B's index still names.
void TestDamagedFolders::sharedDataFileKept()
{
    QFETCH(QString, answer);
    QFETCH(bool, kept);
    TestSupport::TempFolder tmp;
    const QString path = tmp.path() + QStringLiteral("/V");
    QString shared, single;
    {
        VYRFileSystem root;
        VYRVault *v = createVault(&root, path, QStringLiteral("V"), testKey(), 2);
        QVERIFY(v);
        VYRItemContainer *a = v->addFolder(QStringLiteral("A"));
        VYRFile *x = addDataFile(a, QStringLiteral("x.txt"));
        VYRFile *z = addDataFile(a, QStringLiteral("z.txt"));
        QVERIFY(x && z);
        VYRItemContainer *b = v->addFolder(QStringLiteral("B"));
        VYRFile *y = b->addEmptyFile();
        y->setName_imp(QStringLiteral("y.txt"));
        y->setId(x->getId());
        QCOMPARE(v->save(), 0);
        shared = x->getFullPhysicalFileName();
        single = z->getFullPhysicalFileName();
    }
    VYRFileSystem root;
    int r = -1;
    VYRVault *v = openVault(&root, path, testKey(), &r, 2);
    QCOMPARE(r, 0);
    VYRItemContainer *a = folder(v, QStringLiteral("/A"));
    QCOMPARE(a->load(), 0);
    if (answer != QLatin1String("unloaded")) {
        auto *b = folder(v, QStringLiteral("/B"));
        QVERIFY_EXCEPTION_THROWN(b->load(), VYRException);
        QCOMPARE(v->damagedFolders(), QList<VYRItemContainer *>{b});
    }
    if (answer == QLatin1String("later"))
        v->dropDamagedContainers();
    else if (answer == QLatin1String("remove"))
        v->removeDamagedContainers();
    QCOMPARE(v->save(), 0);
    QThreadPool::globalInstance()->waitForDone();

    QVERIFY(a->removeItem(QStringLiteral("z.txt")));
    QVERIFY(a->removeItem(QStringLiteral("x.txt")));
    QCOMPARE(v->save(), 0);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(FileWork::waitForDone(10000)); // removed in the background after the save
    QVERIFY(!QFileInfo::exists(single));
    QCOMPARE(QFileInfo::exists(shared), kept);
}

QTEST_MAIN(TestDamagedFolders)
#include "tst_damagedfolders.moc"
