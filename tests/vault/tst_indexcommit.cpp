#include "filework.h"
#include "recordingsteps.h"
#include "testsupport.h"
#include "vaultfixture.h"

#include <QDirIterator>
#include <QHash>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace VaultFixture;

namespace {
const QString Journal = QStringLiteral(".pending-indexes");

void drainPool()
{
    QThreadPool::globalInstance()->waitForDone();
    FileWork::waitForDone();
}

// Temporaries left in the vault folder (its own and the index folder's).
QStringList temporariesIn(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (p.contains(QLatin1String(".tmp-")))
            found << p;
    }
    return found;
}

// A rename that puts an index in place (not the journal's).
bool isIndexRename(const QString &note)
{
    const QStringList parts = note.split(QLatin1Char(' '));
    return parts.size() >= 3 && parts.at(0) == QLatin1String("rename")
        && (parts.at(2) == QLatin1String("index.dat") || parts.at(2).startsWith(QLatin1String("idx/")));
}
} // namespace

class TestIndexCommit : public QObject
{
    Q_OBJECT
private slots:
    void commitOrder_data();
    void commitOrder();
};

void TestIndexCommit::commitOrder_data()
{
    // changes: where new files go ("top" the vault's top level, "A", "B");
    // failing: the operation that fails ({A} the folder index of A, {data}
    // A's first new data file); afterRenames: only once an index was renamed.
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("afterRenames");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("journalKept");

    const QStringList top{QStringLiteral("top")};
    const QStringList a{QStringLiteral("A")};
    const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
    QStringList many;
    for (int i = 0; i < 10; ++i)
        many << QStringLiteral("A");

    QTest::newRow("the top level alone: no journal") << top << QString() << false << 0 << false;
    QTest::newRow("one folder and the top") << a << QString() << false << 0 << false;
    QTest::newRow("two folders and the top") << ab << QString() << false << 0 << false;
    QTest::newRow("many new files: the file system flushed") << many << QString() << false << 0 << false;
    QTest::newRow("a new data file's flush fails") << ab << QStringLiteral("syncFile {data}") << false << 1 << false;
    QTest::newRow("a temporary index's flush fails") << ab << QStringLiteral("syncFile idx/.{A}") << false << 1
                                                     << false;
    QTest::newRow("the journal's flush fails") << ab << QStringLiteral("syncFile ..pending-indexes") << false << 1
                                               << false;
    QTest::newRow("the journal's rename fails") << ab << QStringLiteral("rename ..pending-indexes") << false << 1
                                                << false;
    QTest::newRow("a folder index's rename fails") << ab << QStringLiteral("rename idx/.{A}") << false << 1 << false;
    QTest::newRow("the top's rename fails") << ab << QStringLiteral("rename .index.dat") << false << 1 << false;
    QTest::newRow("the index folder's flush fails") << ab << QStringLiteral("syncFolder idx") << true << 1 << true;
    QTest::newRow("the vault folder's flush fails") << ab << QStringLiteral("syncFolder .") << true << 1 << true;
    QTest::newRow("the vault folder's flush fails, no journal") << top << QStringLiteral("syncFolder .") << true << 1
                                                                << false;
}

// The order that keeps a vault whole when the power goes mid-save: the new
// data and every temporary index durable before the first rename, the
// journal before the renames when more than one index moves, "index.dat"
// last and only after every folder index, the journal removed only after
// the folders are flushed; any failure keeps the old indexes (or, once they
// are in place, the changes marked for the next save).
void TestIndexCommit::commitOrder()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, failing);
    QFETCH(bool, afterRenames);
    QFETCH(int, result);
    QFETCH(bool, journalKept);

    TestSupport::TempFolder tmp;
    VYRFileSystem root;
    const QString folder = tmp.path() + QStringLiteral("/V");
    VYRVault *v = createVault(&root, folder, QStringLiteral("V"), testKey());
    QVERIFY(v);
    QHash<QString, VYRItemContainer *> folders{{QStringLiteral("top"), v},
                                               {QStringLiteral("A"), v->addFolder(QStringLiteral("A"))},
                                               {QStringLiteral("B"), v->addFolder(QStringLiteral("B"))}};
    int n = 0;
    auto addFile = [&](VYRItemContainer *to) {
        const QString source = tmp.filePath(QStringLiteral("src/file %1.txt").arg(++n));
        if (!TestSupport::writeFile(source, QByteArray("content ") + QByteArray::number(n)))
            return QString();
        VYRFile *f = to->addFile(source);
        f->encrypt(source);
        return f->getFullPhysicalFileName();
    };
    QVERIFY(!addFile(folders.value(QStringLiteral("A"))).isEmpty());
    QVERIFY(!addFile(folders.value(QStringLiteral("B"))).isEmpty());
    QCOMPARE(v->save(), 0);
    drainPool();

    RecordingSteps steps(folder);
    QStringList newData;
    QStringList changed;
    for (const QString &c : qAsConst(changes)) {
        const QString data = addFile(folders.value(c));
        QVERIFY(!data.isEmpty());
        newData << steps.relative(data);
        changed << c;
    }
    changed.removeDuplicates();
    const QString aIndex = folders.value(QStringLiteral("A"))->getIndexFilePhysicalName(true);
    const QString aId = QFileInfo(aIndex).fileName();
    failing.replace(QLatin1String("{A}"), aId).replace(QLatin1String("{data}"), newData.value(0));
    const QHash<QString, QByteArray> before{
        {QStringLiteral("index.dat"), TestSupport::readFile(v->getIndexFileName())},
        {QStringLiteral("A"), TestSupport::readFile(aIndex)},
        {QStringLiteral("B"), TestSupport::readFile(folders.value(QStringLiteral("B"))->getIndexFilePhysicalName(true))}};

    steps.failing = failing;
    steps.failFrom = [&steps, afterRenames] {
        return !afterRenames || std::any_of(steps.log.cbegin(), steps.log.cend(), isIndexRename);
    };
    // whether the journal was on the disk at each folder flush after the first rename
    QList<bool> journalAtFolderFlush;
    steps.onStep = [&](const QString &note) {
        if (note.startsWith(QLatin1String("syncFolder"))
            && std::any_of(steps.log.cbegin(), steps.log.cend(), isIndexRename))
            journalAtFolderFlush << QFileInfo::exists(folder + QLatin1Char('/') + Journal);
    };
    v->indexCommit().setSteps(&steps);
    const int r = v->save();
    v->indexCommit().setSteps(nullptr);
    const QString log = steps.log.join(QLatin1String("\n  "));
    QVERIFY2(r == result, qPrintable(QStringLiteral("save returned %1:\n  %2").arg(r).arg(log)));

    QList<int> renames;
    for (int i = 0; i < steps.log.size(); ++i) {
        if (isIndexRename(steps.log.at(i)))
            renames << i;
    }
    const int first = renames.value(0, steps.log.size());
    const bool fileSystem = steps.find(QStringLiteral("syncFileSystem")) >= 0
        && steps.find(QStringLiteral("syncFileSystem")) < first;
    // every new data file, its folder and that folder's entry, and every
    // temporary index, durable before the first rename
    if (!renames.isEmpty()) {
        QStringList durable;
        for (const QString &d : qAsConst(newData)) {
            const QString dir = d.left(d.lastIndexOf(QLatin1Char('/')));
            durable << QStringLiteral("syncFile ") + d << QStringLiteral("syncFolder ") + dir
                    << QStringLiteral("syncFolder ") + (dir.contains(QLatin1Char('/')) ? dir.left(dir.lastIndexOf(QLatin1Char('/'))) : QStringLiteral("."));
        }
        for (int i : qAsConst(renames))
            durable << QStringLiteral("syncFile ") + steps.log.at(i).section(QLatin1Char(' '), 1, 1);
        for (const QString &d : qAsConst(durable)) {
            const int at = steps.log.indexOf(d);
            QVERIFY2(fileSystem || (at >= 0 && at < first),
                     qPrintable(QStringLiteral("%1 not before the first rename:\n  %2").arg(d, log)));
        }
    }
    // "index.dat" last, and only after every folder index went into place
    const int top = steps.find(QStringLiteral("rename .index.dat"));
    if (top >= 0) {
        QCOMPARE(renames.last(), top);
        for (int i : qAsConst(renames)) {
            QVERIFY2(i == top || !steps.log.at(i).endsWith(QLatin1String("FAILED")), qPrintable(log));
        }
        QCOMPARE(renames.size(), changed.contains(QStringLiteral("top")) ? changed.size() : changed.size() + 1);
    }
    // the journal, written and durable before the first rename when more than one index moves
    const bool moves = !changed.isEmpty() && changed != QStringList{QStringLiteral("top")};
    const int journalSync = steps.find(QStringLiteral("syncFile ..pending-indexes.tmp-"));
    const int journalRename = steps.find(QStringLiteral("rename ..pending-indexes.tmp-"));
    if (moves && !renames.isEmpty()) {
        QVERIFY2(journalSync >= 0 && journalSync < journalRename, qPrintable(log));
        QVERIFY2(steps.log.at(journalRename).endsWith(QLatin1String(" .pending-indexes")), qPrintable(log));
        const int rootSync = steps.find(QStringLiteral("syncFolder ."), journalRename);
        QVERIFY2(rootSync > journalRename && rootSync < first, qPrintable(log));
        // and there at every folder flush after the renames
        QVERIFY(!journalAtFolderFlush.isEmpty());
        QVERIFY2(!journalAtFolderFlush.contains(false), qPrintable(log));
    } else if (!moves) {
        QVERIFY2(!log.contains(QLatin1String("pending-indexes")), qPrintable(log));
    }
    QCOMPARE(QFileInfo::exists(folder + QLatin1Char('/') + Journal), journalKept);
    QVERIFY2(temporariesIn(folder).isEmpty(), qPrintable(temporariesIn(folder).join(QLatin1Char(' '))));

    if (result == 0) {
        QVERIFY(!v->isModified());
        for (VYRItemContainer *c : qAsConst(folders))
            QVERIFY(!c->isModified());
    } else {
        // failed: the vault is saved again, with every change that may not be durable
        QVERIFY(v->isModified());
        const bool placed = top >= 0 && !steps.log.at(top).endsWith(QLatin1String("FAILED"));
        if (!placed)
            QCOMPARE(TestSupport::readFile(v->getIndexFileName()), before.value(QStringLiteral("index.dat")));
        for (const QString &c : qAsConst(changed)) {
            if (c == QLatin1String("top"))
                continue;
            const QString index = folders.value(c)->getIndexFilePhysicalName(true);
            const int rename = steps.find(QStringLiteral("rename idx/.") + QFileInfo(index).fileName());
            const bool inPlace = rename >= 0 && !steps.log.at(rename).endsWith(QLatin1String("FAILED"));
            if (!inPlace) {
                QVERIFY2(folders.value(c)->isModified(), qPrintable(c));
                QCOMPARE(TestSupport::readFile(index), before.value(c));
            } else if (afterRenames) {
                QVERIFY2(folders.value(c)->isModified(), qPrintable(c));
            }
        }
        QCOMPARE(v->save(), 0);
        QVERIFY(!QFileInfo::exists(folder + QLatin1Char('/') + Journal));
    }
    drainPool();
    // what the disk holds now lists every file, each with its data
    VYRFileSystem other;
    int loaded = -1;
    VYRVault *w = openVault(&other, folder, testKey(), &loaded);
    QCOMPARE(loaded, 0);
    loadAll(w);
    int files = 0;
    std::function<void(VYRItemContainer *)> count = [&](VYRItemContainer *c) {
        for (VYRItem *i : c->getChildren()) {
            if (auto *sub = qobject_cast<VYRItemContainer *>(i)) {
                count(sub);
            } else {
                ++files;
                QVERIFY(QFileInfo::exists(static_cast<VYRFile *>(i)->getFullPhysicalFileName()));
            }
        }
    };
    count(w);
    QCOMPARE(files, 2 + changes.size());
    drainPool();
}

QTEST_MAIN(TestIndexCommit)
#include "tst_indexcommit.moc"
