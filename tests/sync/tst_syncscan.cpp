// The scan: what it proposes for vault, PC folder and state.

#include "syncfixture.h"
#include "vyrhash.h"

#include <QSignalSpy>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>

using namespace SyncFixture;

namespace {

// An item without content: enough for what the scan reads.
VYRFile *emptyItem(World &w, const QString &rel, qint64 size, const QDateTime &t)
{
    // For "D/x" the cut is 1, giving parent "D" and name "x". Without a slash it is -1, so the
    // parent is the empty path and mid(0) keeps the whole name.
    const int cut = rel.lastIndexOf(QLatin1Char('/'));
    VYRItemContainer *parent = w.vaultFolder(cut < 0 ? QString() : rel.left(cut));
    VYRFile *f = parent->addEmptyFile();
    f->setName_imp(rel.mid(cut + 1));
    f->setSize(size);
    f->takeSourceDates(t, t);
    return f;
}

// "a.txt@10.5:3" = a file, 10.5 s after the stamp, 3 bytes; "F/" = a folder.
void build(World &w, const QString &layout, bool vaultSide)
{
    // Empty parts are skipped, so an empty layout builds nothing. A failing QVERIFY below leaves
    // only this helper; the calling test goes on with its next line.
    for (const QString &one : layout.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (one.endsWith(QLatin1Char('/'))) {
            const QString rel = one.left(one.size() - 1);
            if (vaultSide)
                w.vaultFolder(rel);
            else
                QDir().mkpath(w.pcPath(rel));
            continue;
        }
        const QString rel = one.section(QLatin1Char('@'), 0, 0);
        const QString rest = one.section(QLatin1Char('@'), 1);
        const double secs = rest.section(QLatin1Char(':'), 0, 0).toDouble();
        const int size = rest.contains(QLatin1Char(':')) ? rest.section(QLatin1Char(':'), 1).toInt() : 4;
        const QDateTime t = stamp(0, 0).addMSecs(qint64(secs * 1000));
        if (vaultSide)
            emptyItem(w, rel, size, t);
        else
            QVERIFY(w.pcFile(rel, QByteArray(size, 'x'), t));
    }
}

// Records the paths as known from the last run. The value 0 is no real pair of hashes, so rows
// using this depend on which paths are listed; the hash pairs are tested through stateValue()
// further down.
void writeState(World &w, const QString &layout)
{
    SyncDBList s;
    for (const QString &p : layout.split(QLatin1Char(','), Qt::SkipEmptyParts))
        s.insert(p, 0);
    QCOMPARE(VYRSync::writeSyncDBList(w.statePath(), w.vault, s), 0);
}

// The keys are sorted so that an expected list can be written as one string, whatever the order in
// which the scan found the entries.
QString joined(const SyncEntryList &l)
{
    return sortedKeys(l).join(QLatin1Char(','));
}

// The vault saved and opened again in root, paired with the PC folder: its
// folders are unloaded, with their hashes from the index. Null on failure.
VYRVault *reopened(World &w, VYRFileSystem *root)
{
    // The save has to come first, because the second vault object is read from the files on disk
    // and would otherwise lack the items just added.
    if (w.vault->save() != 0)
        return nullptr;
    int lr = 0;
    VYRVault *v = VaultFixture::openVault(root, w.vault->getPhysicalPath(), VaultFixture::testKey(), &lr, 1);
    if (!v || lr != 0 || VYRSync().addSyncPeer(v, Utils::getHostName(), w.pc, QStringLiteral("/")) != 0)
        return nullptr;
    return v;
}

} // namespace

// Tests share no World, so each can run alone and in any order. Functions ending in _data supply
// the rows for the test of the same name, which then runs once per row.
class TestSyncScan : public QObject
{
    Q_OBJECT
private slots:
    // QSignalSpy stores signal arguments as QVariant and queued connections copy them, so a
    // pointer type carried by a signal must be known to the meta type system before the first
    // test.
    void initTestCase() { qRegisterMetaType<VYRVault *>("VYRVault*"); }
    void outcomes_data();
    void outcomes();
    void contentsReadOnlyWhereASideChanged_data();
    void contentsReadOnlyWhereASideChanged();
    void noPeers();
    void otherHost();
    void missingPcFolder();
    void missingVaultFolder();
    void unreadableState();
    void subFolderPeer();
    void hashesMatch();
    void unchangedFolderIsNotLoaded();
    void unreadableFolderTakesNoPart();
    void pruneKeepsSiblingWithLongerName();
    void refusedNames();
    void linksAreNotFollowed();
    void cancelAffectsOnlyTheRunningScan();
    void timeOutsideRange();
};

void TestSyncScan::outcomes_data()
{
    // The first three columns are input, in the notation of build() and writeState(); the other
    // four are the expected lists as joined() prints them.
    QTest::addColumn<QString>("vault");
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("toDisk");
    QTest::addColumn<QString>("toVault");
    QTest::addColumn<QString>("delFromDisk");
    QTest::addColumn<QString>("delFromVault");

    QTest::newRow("new in vault") << "a.txt@0" << "" << "" << "a.txt" << "" << "" << "";
    QTest::newRow("new on PC") << "" << "a.txt@0" << "" << "" << "a.txt" << "" << "";
    // The state alone separates a deletion from a new file: the same vault file without a state
    // entry is copied to the PC in the first row, but here it is proposed for removal from the
    // vault.
    QTest::newRow("deleted on PC") << "a.txt@0" << "" << "a.txt" << "" << "" << "" << "a.txt";
    QTest::newRow("deleted in vault") << "" << "a.txt@0" << "a.txt" << "" << "" << "a.txt" << "";
    QTest::newRow("newer on PC") << "a.txt@0" << "a.txt@5" << "a.txt" << "" << "a.txt" << "" << "";
    QTest::newRow("newer in vault") << "a.txt@5" << "a.txt@0" << "" << "a.txt" << "" << "" << "";
    // Times 0.8 s apart count as equal, and the different sizes, 3 and 70 bytes, do not lead to a
    // copy on their own.
    QTest::newRow("under a second, other sizes") << "a.txt@0.1:3" << "a.txt@0.9:70" << "" << "" << "" << "" << "";
    QTest::newRow("same") << "a.txt@3" << "a.txt@3" << "a.txt" << "" << "" << "" << "";
    // A file and a folder of the same name exclude each other, so nothing is proposed. The next
    // row shows that a state entry does not turn this into a deletion either.
    QTest::newRow("file in vault, folder on PC") << "a@0" << "a/" << "" << "" << "" << "" << "";
    QTest::newRow("folder in vault, file on PC") << "a/" << "a@0" << "a" << "" << "" << "" << "";
    QTest::newRow("hidden PC file") << "" << ".hidden@0" << "" << "" << "" << "" << "";
    // New folders are listed themselves along with what they hold, not just their files. The next
    // row expects the same for deletions.
    QTest::newRow("nested new on PC") << "" << "D/,D/E/,D/E/x@0,D/y@1" << "" << "" << "D,D/E,D/E/x,D/y" << "" << "";
    QTest::newRow("nested deleted on PC")
        << "D/,D/x@0" << "" << "D,D/x" << "" << "" << "" << "D,D/x";
    // Names are matched without regard to letter case. Otherwise this row would give one deletion
    // and one new file.
    QTest::newRow("letter case differs") << "Doc.txt@0" << "doc.txt@0" << "Doc.txt" << "" << "" << "" << "";
    // Here "gone" is in the state but not on the PC, so it leaves the vault; "fresh" and "F/pc"
    // are unknown to the state, so they are new; "F/old" is 8 s later on the PC. "lost" is in the
    // state but on neither side, and yields nothing.
    QTest::newRow("mixed") << "keep@1,gone@1,new@1,F/,F/old@1" << "keep@1,fresh@1,F/,F/old@9,F/pc@1"
                           << "keep,gone,F,F/old,lost" << "new" << "F/old,F/pc,fresh" << "" << "gone";
}

void TestSyncScan::outcomes()
{
    QFETCH(QString, vault);
    QFETCH(QString, disk);
    QFETCH(QString, state);
    World w;
    QCOMPARE(w.addPeer(), 0);
    build(w, vault, true);
    build(w, disk, false);
    writeState(w, state);
    VYRSync sync;
    // The spy must exist before the scan, since it records only signals sent after its creation.
    QSignalSpy scanned(w.vault, &VYRVault::itemSyncScan);
    QCOMPARE(sync.scanVault(w.vault), 0);
    QCOMPARE(scanned.count(), 1);
    const SyncScanResult r = VYRSync::syncScanResult(w.vault);
    QTEST(joined(r.toDisk), "toDisk");
    QTEST(joined(r.toVault), "toVault");
    QTEST(joined(r.delFromDisk), "delFromDisk");
    QTEST(joined(r.delFromVault), "delFromVault");
    // The total is the sum of the four proposal lists; for the row "mixed" that is 1 + 3 + 0 + 1 =
    // 5. The signal and the pending count of the vault must carry the same number.
    QCOMPARE(int(r.total), r.toDisk.size() + r.toVault.size() + r.delFromDisk.size() + r.delFromVault.size());
    QCOMPARE(scanned.first().first().toUInt(), r.total);
    QCOMPARE(w.vault->getSyncPendingCount(), r.total);
}

// Equal size and time: the contents are read only where the state says a
// side changed since the last run, never for a file both sides kept.
void TestSyncScan::contentsReadOnlyWhereASideChanged_data()
{
    QTest::addColumn<int>("seenVault"); // seconds of the time the last run saw in the vault
    QTest::addColumn<int>("seenPc");
    QTest::addColumn<bool>("inState");
    QTest::addColumn<bool>("differ");   // what the contents say
    QTest::addColumn<int>("reads");
    QTest::addColumn<QString>("conflicts");
    // Both sides stand at 10 s in every row, so a seen time of 10 means unchanged and 5 means
    // changed. Without a state entry there is nothing to compare with, and the contents stay
    // unread although they differ.
    QTest::newRow("unchanged since") << 10 << 10 << true << true << 0 << "";
    QTest::newRow("never synchronised") << 10 << 10 << false << true << 0 << "";
    QTest::newRow("both changed, contents differ") << 5 << 5 << true << true << 1 << "a.txt";
    QTest::newRow("both changed, contents alike") << 5 << 5 << true << false << 1 << "";
    QTest::newRow("the vault changed, contents differ") << 5 << 10 << true << true << 1 << "a.txt";
    QTest::newRow("the PC changed, contents differ") << 10 << 5 << true << true << 1 << "a.txt";
}

void TestSyncScan::contentsReadOnlyWhereASideChanged()
{
    QFETCH(int, seenVault);
    QFETCH(int, seenPc);
    QFETCH(bool, inState);
    QFETCH(bool, differ);
    const QString name = QStringLiteral("a.txt");
    // The hash is made from name, size and time. Name and size are fixed here, so the seconds
    // alone decide whether two entries have the same hash.
    auto entry = [&](int secs) {
        SyncEntry e;
        e.path = name;
        e.size = 4;
        e.modified = stamp(secs, 0);
        e.hash = VYRHash::item(name, e.size, e.modified);
        return e;
    };
    SyncEntryList vaultList;
    vaultList.insert(name, entry(10));
    SyncDiskList disk;
    disk.insert(entry(10));
    SyncDBList state;
    // The state value combines the hashes of both sides, the vault's first. Swapping them would
    // exchange the meaning of the last two rows.
    if (inState)
        state.insert(name, VYRSync::stateValue(entry(seenVault).hash, entry(seenPc).hash));
    int reads = 0;
    SyncScanResult r;
    // compare() is called directly on lists made by hand, with a callback in place of reading
    // files. That makes each content check countable and its answer free to choose.
    QVERIFY(VYRSync::compare(vaultList, disk, state, &r, {}, [&](const SyncEntry &, const SyncEntry &) {
        ++reads;
        return differ;
    }));
    QTEST(reads, "reads");
    QTEST(joined(r.conflicts), "conflicts");
    // A conflict is only reported: with equal times neither side is newer, so no copy or deletion
    // may be proposed.
    QCOMPARE(r.toDisk.size() + r.toVault.size() + r.delFromDisk.size() + r.delFromVault.size(), 0);
}

void TestSyncScan::noPeers()
{
    World w;
    VYRSync sync;
    QSignalSpy scanned(w.vault, &VYRVault::itemSyncScan);
    QSignalSpy lines(w.vault, &VYRVault::itemSyncProgress);
    // Without peers the scan still succeeds and announces a result of 0, so a listener hears that
    // it has ended; no progress line is sent.
    QCOMPARE(sync.scanVault(w.vault), 0);
    QCOMPARE(scanned.count(), 1);
    QCOMPARE(scanned.first().first().toUInt(), 0u);
    QCOMPARE(lines.count(), 0);
}

void TestSyncScan::otherHost()
{
    World w;
    // The peer belongs to another host name, so it is passed over. The file on the PC would give a
    // proposal if the host were ignored, and unlike the case without peers no result is announced.
    QCOMPARE(w.addPeer(QStringLiteral("/"), Utils::getHostName() + QStringLiteral("-other")), 0);
    build(w, "a.txt@0", false);
    VYRSync sync;
    QSignalSpy scanned(w.vault, &VYRVault::itemSyncScan);
    QSignalSpy lines(w.vault, &VYRVault::itemSyncProgress);
    QCOMPARE(sync.scanVault(w.vault), 0);
    QCOMPARE(scanned.count(), 0);
    QCOMPARE(lines.count(), 0);
}

void TestSyncScan::missingPcFolder()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    const QString second = w.pcDir.path() + QStringLiteral("/second");
    QDir().mkpath(second);
    QCOMPARE(VYRSync().addSyncPeer(w.vault, Utils::getHostName(), second, QStringLiteral("/")), 0);
    // The folder is removed after both peers are added. The second peer stays valid, which shows
    // that a missing folder ends the whole scan with 1 instead of moving on to the next peer.
    QVERIFY(QDir(w.pc).removeRecursively());
    VYRSync sync;
    QSignalSpy scanned(w.vault, &VYRVault::itemSyncScan);
    QSignalSpy lines(w.vault, &VYRVault::itemSyncProgress);
    QCOMPARE(sync.scanVault(w.vault), 1);
    QCOMPARE(scanned.count(), 0); // the second peer was not scanned
    QCOMPARE(lines.last().first().toString(), QStringLiteral("Sync failed: the peer does not exist"));
}

void TestSyncScan::missingVaultFolder()
{
    World w;
    QCOMPARE(w.addPeer(QStringLiteral("/Gone")), 0);
    VYRSync sync;
    QSignalSpy scanned(w.vault, &VYRVault::itemSyncScan);
    // A missing vault folder is not an error for the scan, which returns 0 where a missing PC
    // folder gives 1; it just announces no result.
    QCOMPARE(sync.scanVault(w.vault), 0);
    QCOMPARE(scanned.count(), 0);
    QList<SyncPeer> list;
    VYRSync::readSyncList(list, w.vault);
    QCOMPARE(list.size(), 1); // the scan changes nothing
}

void TestSyncScan::unreadableState()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    QVERIFY(TestSupport::writeFile(w.statePath(), QByteArray::fromHex("d2c3b4a1")));
    VYRSync sync;
    QSignalSpy scanned(w.vault, &VYRVault::itemSyncScan);
    QSignalSpy lines(w.vault, &VYRVault::itemSyncProgress);
    // An unreadable state must not pass for an empty one, because deleted files would then look
    // new and be copied back. The return value is still 0; the failure shows in the progress line
    // and in the absent result signal.
    QCOMPARE(sync.scanVault(w.vault), 0);
    QCOMPARE(scanned.count(), 0);
    QCOMPARE(lines.last().first().toString(), QStringLiteral("Failed to read sync state file"));
}

void TestSyncScan::subFolderPeer()
{
    World w;
    // Built before the peer is added, so that its vault folder exists. "top.txt" lies outside that
    // folder and must not appear, and results are relative to it: "a.jpg", not
    // "Photos/2017/a.jpg".
    build(w, "Photos/2017/a.jpg@0,top.txt@0", true);
    build(w, "b.jpg@0", false);
    QCOMPARE(w.addPeer(QStringLiteral("/Photos/2017")), 0);
    VYRSync sync;
    QCOMPARE(sync.scanVault(w.vault), 0);
    const SyncScanResult r = VYRSync::syncScanResult(w.vault);
    QCOMPARE(joined(r.toDisk), QStringLiteral("a.jpg"));
    QCOMPARE(joined(r.toVault), QStringLiteral("b.jpg"));
}

void TestSyncScan::hashesMatch()
{
    // A PC folder and its vault twin give the same hash.
    World w;
    // The time has a millisecond part, and the second file has an upper case ending and no bytes,
    // so the hashes must agree on these details as well.
    const QDateTime t = stamp(7, 321);
    emptyItem(w, QStringLiteral("Doc/Sub/x.txt"), 5, t);
    emptyItem(w, QStringLiteral("Doc/y.TXT"), 0, t.addSecs(1));
    QVERIFY(w.pcFile(QStringLiteral("Doc/Sub/x.txt"), "12345", t));
    QVERIFY(w.pcFile(QStringLiteral("Doc/y.TXT"), "", t.addSecs(1)));
    SyncDiskList disk;
    QCOMPARE(VYRSync::getFolderInfo(w.pc, &disk), 0);
    auto *doc = qobject_cast<VYRItemContainer *>(w.item(QStringLiteral("Doc")));
    doc->computeHash();
    QCOMPARE(disk.find(QStringLiteral("Doc"))->hash, doc->getHash());
    QCOMPARE(disk.find(QStringLiteral("Doc/Sub/x.txt"))->hash, w.item(QStringLiteral("Doc/Sub/x.txt"))->getHash());
    QCOMPARE(disk.find(QStringLiteral("Doc/Sub/x.txt"))->size, 5);
    QVERIFY(disk.find(QStringLiteral("Doc/Sub"))->isFolder);
}

void TestSyncScan::unchangedFolderIsNotLoaded()
{
    World w;
    const QDateTime t = stamp(0, 500);
    for (int f = 0; f < 4; ++f) {
        for (int i = 0; i < 3; ++i) {
            const QString rel = QStringLiteral("F%1/G/f%2.txt").arg(f).arg(i);
            emptyItem(w, rel, 3, t.addSecs(i));
            QVERIFY(w.pcFile(rel, "abc", t.addSecs(i)));
        }
    }
    // Reopen: the folders are now unloaded, with their hashes from the index.
    VYRFileSystem root;
    VYRVault *v = reopened(w, &root);
    QVERIFY(v);
    // One file changed on the PC: only its folders are loaded.
    QVERIFY(w.pcFile(QStringLiteral("F2/G/f1.txt"), "abcd", t.addSecs(30)));
    VYRSync sync;
    QCOMPARE(sync.scanVault(v), 0);
    // The two are F2 and F2/G. The other six folders have the same hash as their PC twins, so the
    // scan need not open them.
    QCOMPARE(VaultFixture::loadedFolders(v), 2);
    const SyncScanResult r = VYRSync::syncScanResult(v);
    QCOMPARE(joined(r.toVault), QStringLiteral("F2/G/f1.txt"));
    QCOMPARE(r.total, 1u);
}

// A vault folder whose index cannot be read is left out with its PC twin:
// nothing of the twin is proposed for deletion nor copied into the vault.
void TestSyncScan::unreadableFolderTakesNoPart()
{
    World w;
    const QDateTime t = stamp(0, 500);
    for (const QString &rel : {QStringLiteral("F/a.txt"), QStringLiteral("F/G/b.txt"), QStringLiteral("c.txt")}) {
        emptyItem(w, rel, 3, t);
        QVERIFY(w.pcFile(rel, "abc", t));
    }
    VYRFileSystem root;
    VYRVault *v = reopened(w, &root);
    QVERIFY(v);
    QList<SyncPeer> peers;
    QCOMPARE(VYRSync::readSyncList(peers, v), 0);
    SyncDBList last;
    // All paths are known to the state, so if the unreadable F were taken for empty, its files on
    // the PC would look deleted in the vault and be proposed for removal.
    for (const char *p : {"F", "F/a.txt", "F/G", "F/G/b.txt", "c.txt"})
        last.insert(QString::fromLatin1(p), 0);
    QCOMPARE(VYRSync::writeSyncDBList(v->fileInVault(VYRSync::syncStateFileName(peers.first().id)), v, last), 0);
    auto *f = qobject_cast<VYRItemContainer *>(v->childByName(QStringLiteral("F")));
    // The folder must still be unloaded here: once its index is in memory, damage to the file
    // would no longer reach the scan.
    QVERIFY(f && !f->isLoaded());
    QVERIFY(VaultFixture::damageIndex(f->getIndexFilePhysicalName(false)));
    // Changed on the PC, so that the folder is not left out as unchanged.
    QVERIFY(w.pcFile(QStringLiteral("F/a.txt"), "abcd", t.addSecs(30)));
    QVERIFY(w.pcFile(QStringLiteral("F/new.txt"), "n", t));

    VYRSync sync;
    QCOMPARE(sync.scanVault(v), 0);
    const SyncScanResult r = VYRSync::syncScanResult(v);
    QCOMPARE(joined(r.delFromDisk), QString());
    QCOMPARE(joined(r.toVault), QString());
    QCOMPARE(r.total, 0u);
}

void TestSyncScan::pruneKeepsSiblingWithLongerName()
{
    SyncDiskList d;
    for (const char *p : {"Doc", "Doc/a", "Doc/b/c", "Docs", "Docs/a", "Doc-x", "doc0", "DOC/z"}) {
        SyncEntry e;
        e.path = QString::fromLatin1(p);
        d.insert(e);
    }
    // The four are Doc, Doc/a, Doc/b/c and DOC/z: the name itself or the name followed by a slash,
    // in any letter case. A bare prefix test would also take Docs, and in character order "Doc-x"
    // comes between "Doc" and "Doc/a", as '-' precedes '/'.
    QCOMPARE(d.removeTree(QStringLiteral("doc")), 4);
    QStringList left = d.entries().keys();
    left.sort();
    QCOMPARE(left, (QStringList{"Doc-x", "Docs", "Docs/a", "doc0"}));
}

void TestSyncScan::refusedNames()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    // Two names differing only in case would meet in one vault item, so neither is proposed. This
    // needs a file system that keeps both.
    build(w, "ok.txt@0,Clash.txt@0,clash.TXT@0", false);
    QVERIFY(w.pcFile(QStringLiteral("what?.txt"), "x"));
    QVERIFY(w.pcFile(QStringLiteral("a:b"), "x"));
    QVERIFY(w.pcFile(QStringLiteral("D/star*"), "x"));
    // A vault item whose name cannot be a PC name.
    VYRFile *bad = emptyItem(w, QStringLiteral("placeholder"), 1, stamp(0));
    // The name is changed after the item is in place. As a PC path ".." would lead out of the
    // synchronised folder, so it must not reach toDisk.
    bad->setName_imp(QStringLiteral(".."));
    VYRSync sync;
    QCOMPARE(sync.scanVault(w.vault), 0);
    const SyncScanResult r = VYRSync::syncScanResult(w.vault);
    // D is still proposed although its only file is refused: a bad name rules out the file, not
    // the folder around it.
    QCOMPARE(joined(r.toVault), QStringLiteral("D,ok.txt"));
    QCOMPARE(joined(r.toDisk), QString());
}

void TestSyncScan::linksAreNotFollowed()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    TestSupport::TempFolder outside;
    QVERIFY(outside.writeFile(QStringLiteral("secret.txt"), "s"));
    QVERIFY(QFile::link(outside.path(), w.pcPath(QStringLiteral("linkdir"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("secret.txt")), w.pcPath(QStringLiteral("link.txt"))));
    // The vault has items under both link names. Copying them to the PC would write through the
    // links into the outside folder, so the links block these names on both sides.
    build(w, "linkdir/passwd@0,link.txt@9", true);
    // With a state entry, a link treated as an absent file would look like a deletion on the PC
    // and remove the vault item.
    writeState(w, "link.txt");
    VYRSync sync;
    QCOMPARE(sync.scanVault(w.vault), 0);
    const SyncScanResult r = VYRSync::syncScanResult(w.vault);
    QCOMPARE(r.total, 0u);
}

void TestSyncScan::cancelAffectsOnlyTheRunningScan()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    build(w, "a@0", false);
    VYRSync sync;
    VYRSync holder;
    // A run of another object holds the synchronisation mutex, stopped in
    // its first progress line until the gate opens.
    QMutex gate;
    std::atomic<bool> entered{false};
    std::atomic<bool> started{false};
    // The direct connection runs the lambda in the thread that sends the line, so the gate stops
    // the run itself. A queued one would block the test's own thread instead.
    auto c = connect(w.vault, &VYRVault::itemSyncProgress, w.vault, [&](const QString &) {
        entered = true;
        gate.lock();
        gate.unlock();
    }, Qt::DirectConnection);
    // Locked before the run starts; otherwise its first progress line would pass straight through
    // the gate.
    gate.lock();
    QFuture<int> blocker = QtConcurrent::run([&] { return holder.syncFolders(w.vault); });
    QTRY_VERIFY(entered.load());
    // A scan waiting for the mutex when Cancel() comes is stopped ...
    QFuture<int> waiting = QtConcurrent::run([&] {
        started = true;
        return sync.scanVault(w.vault);
    });
    QTRY_VERIFY(started.load());
    // The flag is set just before scanVault() is called, so the wait gives that call time to
    // arrive at the mutex.
    QTest::qWait(20);
    // Cancel() comes before the gate opens, while the other run still holds the mutex. In the
    // reverse order the waiting scan could run to its end and return 0.
    sync.Cancel();
    gate.unlock();
    QCOMPARE(waiting.result(), 1);
    QCOMPARE(blocker.result(), 0); // another object's run is not affected
    // The lambda refers to local variables and would be called again by progress lines of later
    // scans.
    disconnect(c);
    // ... and the next scan on the same object runs to its end.
    QSignalSpy scanned(w.vault, &VYRVault::itemSyncScan);
    QCOMPARE(sync.scanVault(w.vault), 0);
    QCOMPARE(scanned.count(), 1);
}

void TestSyncScan::timeOutsideRange()
{
    // The largest 32-bit value marks a time that cannot be stored: an invalid one, one before
    // 1970, or one too late. The year 2200 is about 7.26 billion seconds after 1970, beyond the
    // limit of about 4.29 billion.
    QCOMPARE(VYRSync::toTime32(QDateTime()), 4294967295u);
    QCOMPARE(VYRSync::toTime32(QDateTime(QDate(1960, 1, 1), QTime(0, 0), Qt::UTC)), 4294967295u);
    QCOMPARE(VYRSync::toTime32(QDateTime(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC)), 4294967295u);
    QCOMPARE(VYRSync::toTime32(QDateTime::fromSecsSinceEpoch(1234, Qt::UTC)), 1234u);
}

// Runs with a core application and no window system; its event loop serves QTRY_VERIFY and qWait.
// The moc output is included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSyncScan)
#include "tst_syncscan.moc"
