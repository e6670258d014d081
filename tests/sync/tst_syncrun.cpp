// The run, end to end on real temporary folders and vaults.

#include "syncfixture.h"
#include "targettree.h"
#include "vyrexception.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace SyncFixture;

namespace {

struct Run
{
    int result = -1;
    QList<QVariantList> removes;
    QStringList lines;
    QList<int> progress;
};

Run run(World &w, VYRSync &sync)
{
    QSignalSpy removes(&sync, &VYRSync::syncItemRemove);
    QSignalSpy lines(w.vault, &VYRVault::itemSyncProgress);
    QSignalSpy progress(&sync, &VYRSync::syncProgress);
    Run r;
    r.result = sync.syncFolders(w.vault);
    for (const QVariantList &l : removes)
        r.removes.append(l);
    for (const QVariantList &l : lines)
        r.lines.append(l.first().toString());
    for (const QVariantList &l : progress)
        r.progress.append(l.first().toInt());
    return r;
}

uint scanTotal(World &w)
{
    VYRSync sync;
    if (sync.scanVault(w.vault) != 0)
        return 0xdead;
    return VYRSync::syncScanResult(w.vault).total;
}

QStringList strings(const QVariant &v)
{
    return v.toStringList();
}

// The paths of a tree that carry a conflict mark.
QStringList conflictCopies(const QStringList &tree)
{
    QStringList out;
    for (const QString &p : tree) {
        if (p.contains(QStringLiteral(" (conflict ")))
            out.append(p);
    }
    return out;
}

} // namespace

class TestSyncRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<VYRVault *>("VYRVault*"); }
    void noPeers();
    void bothDirectionsNested();
    void nothingToDo();
    void onlyEmptyFolders();
    void newerInVaultKeepsTime();
    void vaultFolderGoneRemovesPeer();
    void pcFolderMissing();
    void pcFolderMissingAfterAPeerDone();
    void deletionsAreProposedContentsFirst();
    void failedCopyStaysOutOfState();
    void newFileInFolderDeletedInVault();
    void linksAreNeverWrittenThrough();
    void linkAfterTheCheckIsNotFollowed();
    void refusedNamesAreSkipped();
    void undecodableNamesAreBlocked();
    void storedPeerRefusedBeforeRun_data();
    void storedPeerRefusedBeforeRun();
    void cancelStopsOnlyThisRun();
    void peersOfAVaultHandedOverOnce();
    void changedOnBothSidesKeepsBoth_data();
    void changedOnBothSidesKeepsBoth();
    void changeWinsOverDeletion_data();
    void changeWinsOverDeletion();
    void sameSizeAndTimeComparesContents_data();
    void sameSizeAndTimeComparesContents();
    void stateWrittenOnlyOnceTheVaultIsSaved();
    void conflictNameAtAFixedTime_data();
    void conflictNameAtAFixedTime();
};

void TestSyncRun::noPeers()
{
    World w;
    VYRSync sync;
    const Run r = run(w, sync);
    QCOMPARE(r.result, 0);
    QCOMPARE(r.lines, (QStringList{"Starting...", "No synchronization peers defined.", "Done"}));
    QVERIFY(r.removes.isEmpty());
    QSignalSpy done(w.vault, &VYRVault::syncDone);
    QCOMPARE(sync.syncFolders(w.vault), 0);
    QCOMPARE(done.count(), 1); // the vault is done without anything to confirm
}

void TestSyncRun::bothDirectionsNested()
{
    World w;
    QVERIFY(w.vaultFile(QStringLiteral("Letters/2017/a.txt"), "vault a", stamp(1, 123)));
    QVERIFY(w.vaultFile(QStringLiteral("Letters/b.txt"), TestSupport::pseudoRandomBytes(200000, 3), stamp(2, 7)));
    w.vaultFolder(QStringLiteral("Empty/Deeper"));
    QVERIFY(w.pcFile(QStringLiteral("Photos/2020/p.jpg"), TestSupport::pseudoRandomBytes(70000, 5), stamp(3, 456)));
    QVERIFY(w.pcFile(QStringLiteral("top.txt"), "", stamp(4, 999)));
    QDir().mkpath(w.pcPath(QStringLiteral("PcEmpty")));
    QCOMPARE(w.addPeer(), 0);

    VYRSync sync;
    const Run r = run(w, sync);
    QCOMPARE(r.result, 0);
    QCOMPARE(r.removes.size(), 1);
    QVERIFY(strings(r.removes[0][2]).isEmpty());
    QVERIFY(strings(r.removes[0][3]).isEmpty());
    QCOMPARE(r.removes[0][1].toLongLong(), qint64(7 + 200000 + 70000));
    QVERIFY(!r.progress.isEmpty());
    QCOMPARE(r.progress.last(), 100);

    const QStringList expected{"Empty/", "Empty/Deeper/", "Letters/", "Letters/2017/", "Letters/2017/a.txt",
                               "Letters/b.txt", "PcEmpty/", "Photos/", "Photos/2020/", "Photos/2020/p.jpg", "top.txt"};
    QCOMPARE(w.pcTree(), expected);
    QCOMPARE(w.vaultTree(), expected);
    QCOMPARE(TestSupport::readFile(w.pcPath(QStringLiteral("Letters/b.txt"))), TestSupport::pseudoRandomBytes(200000, 3));
    QCOMPARE(w.vaultContent(QStringLiteral("Photos/2020/p.jpg")), TestSupport::pseudoRandomBytes(70000, 5));
    QCOMPARE(w.vaultContent(QStringLiteral("top.txt")), QByteArray());
    // Times to the millisecond both ways.
    QCOMPARE(QFileInfo(w.pcPath(QStringLiteral("Letters/2017/a.txt"))).lastModified().toUTC(), stamp(1, 123));
    QCOMPARE(w.item(QStringLiteral("Photos/2020/p.jpg"))->getDateModified().toUTC(), stamp(3, 456));
    // Every path is in the new state, and a scan right after finds nothing.
    QStringList state = expected;
    for (QString &s : state) {
        if (s.endsWith(QLatin1Char('/')))
            s.chop(1);
    }
    QCOMPARE(w.stateKeys(), state);
    QCOMPARE(scanTotal(w), 0u);
    QCOMPARE(run(w, sync).removes[0][1].toLongLong(), 0);
}

void TestSyncRun::nothingToDo()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    VYRSync sync;
    const Run r = run(w, sync);
    QCOMPARE(r.removes.size(), 1);
    QCOMPARE(r.removes[0][1].toLongLong(), 0);
    QVERIFY(QFileInfo::exists(w.statePath()));
    QVERIFY(r.progress.isEmpty());
}

void TestSyncRun::onlyEmptyFolders()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    w.vaultFolder(QStringLiteral("A/B"));
    QDir().mkpath(w.pcPath(QStringLiteral("C/D")));
    VYRSync sync;
    const Run r = run(w, sync);
    QVERIFY(r.progress.isEmpty());
    QCOMPARE(w.pcTree(), (QStringList{"A/", "A/B/", "C/", "C/D/"}));
    QCOMPARE(w.vaultTree(), (QStringList{"A/", "A/B/", "C/", "C/D/"}));
}

void TestSyncRun::newerInVaultKeepsTime()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    QVERIFY(w.pcFile(QStringLiteral("n.txt"), "old", stamp(0, 10)));
    QVERIFY(w.vaultFile(QStringLiteral("n.txt"), "new content", stamp(100, 20)));
    VYRSync sync;
    QCOMPARE(run(w, sync).result, 0);
    QCOMPARE(TestSupport::readFile(w.pcPath(QStringLiteral("n.txt"))), QByteArray("new content"));
    QCOMPARE(QFileInfo(w.pcPath(QStringLiteral("n.txt"))).lastModified().toUTC(), stamp(100, 20));
    QCOMPARE(scanTotal(w), 0u);
    // And newer on the PC goes the other way.
    QVERIFY(w.pcFile(QStringLiteral("n.txt"), "newest", stamp(200, 30)));
    QCOMPARE(run(w, sync).result, 0);
    QCOMPARE(w.vaultContent(QStringLiteral("n.txt")), QByteArray("newest"));
    QCOMPARE(scanTotal(w), 0u);
}

void TestSyncRun::vaultFolderGoneRemovesPeer()
{
    World w;
    QCOMPARE(w.addPeer(QStringLiteral("/Gone")), 0);
    const QString gonePeerState = w.statePath();
    QVERIFY(TestSupport::writeFile(gonePeerState, "x"));
    QCOMPARE(w.addPeer(QStringLiteral("/")), 0);
    QVERIFY(w.pcFile(QStringLiteral("a"), "a"));
    VYRSync sync;
    const Run r = run(w, sync);
    QCOMPARE(r.result, 0);
    QList<SyncPeer> list;
    VYRSync::readSyncList(list, w.vault);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].vaultFolder, QStringLiteral("/"));
    QCOMPARE(w.vaultTree(), QStringList{"a"}); // the next peer was handled
    QTRY_VERIFY(!QFileInfo::exists(gonePeerState));
}

void TestSyncRun::pcFolderMissing()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    QVERIFY(QDir(w.pc).removeRecursively());
    VYRSync sync;
    QSignalSpy done(w.vault, &VYRVault::syncDone);
    const Run r = run(w, sync);
    QCOMPARE(r.result, 1);
    QCOMPARE(r.lines.mid(r.lines.size() - 2), (QStringList{"Sync failed: the peer does not exist", "Done"}));
    QVERIFY(r.removes.isEmpty());
    QCOMPARE(done.count(), 0); // a failed run is not done: no success for the window to report
}

// A peer handled before one whose PC folder is missing keeps its last state:
// the deletions the failed run did not hand over are proposed again.
void TestSyncRun::pcFolderMissingAfterAPeerDone()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    QVERIFY(w.vaultFile(QStringLiteral("x.txt"), "x"));
    VYRSync sync;
    QCOMPARE(sync.syncFolders(w.vault), 0);
    QVERIFY(QFile::remove(w.pcPath(QStringLiteral("x.txt"))));
    QVERIFY(w.vaultFile(QStringLiteral("y.txt"), "y"));
    const QString gone = w.pcDir.path() + QStringLiteral("/gone");
    QVERIFY(QDir().mkpath(gone));
    QCOMPARE(VYRSync().addSyncPeer(w.vault, Utils::getHostName(), gone, QStringLiteral("/")), 0);
    QVERIFY(QDir(gone).removeRecursively());
    const QByteArray lastState = TestSupport::readFile(w.statePath());

    QSignalSpy done(w.vault, &VYRVault::syncDone);
    const Run r = run(w, sync);
    QCOMPARE(r.result, 1);
    QVERIFY(r.lines.contains(QStringLiteral("Sync failed: the peer does not exist")));
    QVERIFY(r.removes.isEmpty());
    QCOMPARE(done.count(), 0);
    QCOMPARE(TestSupport::readFile(w.pcPath(QStringLiteral("y.txt"))), QByteArray("y")); // the first peer ran
    QCOMPARE(TestSupport::readFile(w.statePath()), lastState);
    VYRSync().scanVault(w.vault);
    QCOMPARE(sortedKeys(VYRSync::syncScanResult(w.vault).delFromVault), QStringList{"x.txt"});
}

void TestSyncRun::deletionsAreProposedContentsFirst()
{
    World w;
    QCOMPARE(w.addPeer(QStringLiteral("/Box")), 0);
    QVERIFY(w.vaultFile(QStringLiteral("Box/F/G/x.txt"), "x"));
    QVERIFY(w.vaultFile(QStringLiteral("Box/F/y.txt"), "y"));
    QVERIFY(w.vaultFile(QStringLiteral("Box/keep.txt"), "k"));
    QVERIFY(w.pcFile(QStringLiteral("pconly.txt"), "p"));
    VYRSync sync;
    QCOMPARE(run(w, sync).result, 0);
    // Gone on the PC: proposed for deletion in the vault; gone in the vault: on the PC.
    QVERIFY(QDir(w.pcPath(QStringLiteral("F"))).removeRecursively());
    QVERIFY(qobject_cast<VYRItemContainer *>(w.item(QStringLiteral("Box")))->removeItem(QStringLiteral("pconly.txt")));
    const Run r = run(w, sync);
    QCOMPARE(r.removes.size(), 1);
    const QStringList fromVault = strings(r.removes[0][2]);
    QCOMPARE(fromVault.size(), 4);
    QCOMPARE(fromVault.last(), QStringLiteral("/Box/F"));
    QVERIFY(fromVault.indexOf(QStringLiteral("/Box/F/G/x.txt")) < fromVault.indexOf(QStringLiteral("/Box/F/G")));
    QCOMPARE(strings(r.removes[0][3]), QStringList{w.pcPath(QStringLiteral("pconly.txt"))});
    // The run itself deleted nothing, and the proposed paths left the state.
    QVERIFY(w.item(QStringLiteral("Box/F/G/x.txt")));
    QVERIFY(QFileInfo::exists(w.pcPath(QStringLiteral("pconly.txt"))));
    QCOMPARE(w.stateKeys(), QStringList{"keep.txt"});
}

void TestSyncRun::failedCopyStaysOutOfState()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    // The data file of an item is missing: the copy to the PC fails.
    VYRFile *broken = w.vaultFile(QStringLiteral("broken.txt"), "b");
    QVERIFY(QFile::remove(broken->getFullPhysicalFileName()));
    // A vault file below a name that is a file on the PC cannot be written.
    QVERIFY(w.vaultFile(QStringLiteral("D/x.txt"), "x"));
    QVERIFY(w.pcFile(QStringLiteral("D"), "a file"));
    QVERIFY(w.vaultFile(QStringLiteral("fine.txt"), "f"));
    VYRSync sync;
    const Run r = run(w, sync);
    QCOMPARE(r.result, 0); // the run goes on
    QCOMPARE(TestSupport::readFile(w.pcPath(QStringLiteral("fine.txt"))), QByteArray("f"));
    QVERIFY(!w.stateKeys().contains(QStringLiteral("broken.txt")));
    QVERIFY(!w.stateKeys().contains(QStringLiteral("D/x.txt")));
    QVERIFY(w.stateKeys().contains(QStringLiteral("fine.txt")));
    // The next scan copies again; it never proposes deleting the only copy.
    VYRSync again;
    QCOMPARE(again.scanVault(w.vault), 0);
    const SyncScanResult s = VYRSync::syncScanResult(w.vault);
    QVERIFY(s.delFromVault.isEmpty());
    QCOMPARE(sortedKeys(s.toDisk), (QStringList{"D/x.txt", "broken.txt"}));
}

void TestSyncRun::newFileInFolderDeletedInVault()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    QVERIFY(w.pcFile(QStringLiteral("F/a.txt"), "a"));
    VYRSync sync;
    QCOMPARE(run(w, sync).result, 0);
    QVERIFY(w.vault->removeItem(QStringLiteral("F")));
    QVERIFY(w.pcFile(QStringLiteral("F/new.txt"), "new"));
    const Run r = run(w, sync);
    // The new file goes into a folder made again, and stays out of the deletions.
    QCOMPARE(w.vaultContent(QStringLiteral("F/new.txt")), QByteArray("new"));
    const QStringList fromDisk = strings(r.removes[0][3]);
    QCOMPARE(fromDisk, (QStringList{w.pcPath(QStringLiteral("F/a.txt")), w.pcPath(QStringLiteral("F"))}));
    QVERIFY(w.stateKeys().contains(QStringLiteral("F/new.txt")));
}

void TestSyncRun::linksAreNeverWrittenThrough()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    TestSupport::TempFolder outside;
    QVERIFY(outside.writeFile(QStringLiteral("target.txt"), "outside"));
    QVERIFY(QFile::link(outside.path(), w.pcPath(QStringLiteral("linkdir"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("target.txt")), w.pcPath(QStringLiteral("link.txt"))));
    QVERIFY(w.vaultFile(QStringLiteral("linkdir/target.txt"), "through the link"));
    QVERIFY(w.vaultFile(QStringLiteral("linkdir/new.txt"), "new"));
    QVERIFY(w.vaultFile(QStringLiteral("link.txt"), "over the link", stamp(50)));
    VYRSync sync;
    const Run r = run(w, sync);
    QCOMPARE(r.result, 0);
    QCOMPARE(TestSupport::readFile(outside.filePath(QStringLiteral("target.txt"))), QByteArray("outside"));
    QVERIFY(!QFileInfo::exists(outside.filePath(QStringLiteral("new.txt"))));
    QVERIFY(QFileInfo(w.pcPath(QStringLiteral("link.txt"))).isSymLink());
    QVERIFY(QFileInfo(w.pcPath(QStringLiteral("linkdir"))).isSymLink());
    // The links are not copied into the vault either, nor proposed for deletion.
    QCOMPARE(w.vaultContent(QStringLiteral("link.txt")), QByteArray("over the link"));
    QVERIFY(strings(r.removes[0][2]).isEmpty());
    QVERIFY(strings(r.removes[0][3]).isEmpty());
}

// A link that appears below the peer's folder after the run looked at the
// path: the copy is made from the peer's folder down and stops at it.
void TestSyncRun::linkAfterTheCheckIsNotFollowed()
{
    World w;
    TestSupport::TempFolder outside;
    QVERIFY(w.vaultFile(QStringLiteral("F/a.txt"), "secret", stamp(7)));
    QVERIFY(QFile::link(outside.path(), w.pcPath(QStringLiteral("F"))));
    TargetTree tree;
    tree.setRoot(w.pc);
    QString message;
    try {
        VYRSync::decryptVaultItem(w.vault, QStringLiteral("/F/a.txt"), tree, QStringLiteral("F/a.txt"));
    } catch (const VYRException &e) {
        message = QString::fromUtf8(e.what());
    }
    QCOMPARE(message, w.pcPath(QStringLiteral("F")) + QStringLiteral(" is a link. Nothing is extracted through a link."));
    QVERIFY(QDir(outside.path()).isEmpty());

    // Without the link the folder is made and the copy carries the item's date.
    QVERIFY(QFile::remove(w.pcPath(QStringLiteral("F"))));
    QCOMPARE(VYRSync::decryptVaultItem(w.vault, QStringLiteral("/F/a.txt"), tree, QStringLiteral("F/a.txt")), 0);
    QCOMPARE(TestSupport::readFile(w.pcPath(QStringLiteral("F/a.txt"))), QByteArray("secret"));
    QCOMPARE(QFileInfo(w.pcPath(QStringLiteral("F/a.txt"))).lastModified(), stamp(7));
}

void TestSyncRun::refusedNamesAreSkipped()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    QVERIFY(w.pcFile(QStringLiteral("a:b.txt"), "colon"));
    QVERIFY(w.pcFile(QStringLiteral("Same.txt"), "1"));
    QVERIFY(w.pcFile(QStringLiteral("same.TXT"), "2"));
    QVERIFY(w.pcFile(QStringLiteral("good.txt"), "g"));
    VYRFile *dots = w.vaultFile(QStringLiteral("placeholder"), "p");
    dots->setName_imp(QStringLiteral(".."));
    VYRSync sync;
    const Run r = run(w, sync);
    QCOMPARE(r.result, 0);
    QCOMPARE(w.vaultTree(), (QStringList{"..", "good.txt"}));
    QCOMPARE(w.pcTree(), (QStringList{"Same.txt", "a:b.txt", "good.txt", "same.TXT"}));
    QVERIFY(r.lines.contains(QStringLiteral("Skipped a:b.txt: name not allowed in a vault")));
    QVERIFY(r.lines.contains(QStringLiteral("Skipped Same.txt: name differs from another only in letter case")));
    QVERIFY(!QFileInfo::exists(w.pcDir.path() + QStringLiteral("/placeholder")));
}

void TestSyncRun::undecodableNamesAreBlocked()
{
#ifndef Q_OS_UNIX
    QSKIP("names are bytes only on Unix");
#else
    World w;
    QCOMPARE(w.addPeer(), 0);
    const QByteArray pc = QFile::encodeName(w.pc);
    // "bad\xff.txt" and a folder "dir\xfe" holding a file: not valid UTF-8.
    const QByteArray badFile = pc + "/bad\xff.txt";
    const QByteArray badDir = pc + "/dir\xfe";
    // Qt cannot name them, so removing the test's folder would leave them:
    // they go by their bytes.
    struct Unnamed
    {
        QByteArray file, dir;
        ~Unnamed()
        {
            ::unlink(file.constData());
            ::unlink((dir + "/inner.txt").constData());
            ::rmdir(dir.constData());
        }
    } unnamed{badFile, badDir};
    int fd = ::open(badFile.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "raw", 3), ssize_t(3));
    ::close(fd);
    QCOMPARE(::mkdir(badDir.constData(), 0700), 0);
    fd = ::open((badDir + "/inner.txt").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    QVERIFY(w.pcFile(QStringLiteral("good.txt"), "g"));
    // A vault item spelt as the listing shows the bad file: it stays where it is.
    const QString shown = QStringLiteral("bad") + QChar(QChar::ReplacementCharacter) + QStringLiteral(".txt");
    QVERIFY(w.vaultFile(shown, "vault copy"));
    VYRSync sync;
    const Run r = run(w, sync);
    QCOMPARE(r.result, 0);
    QVERIFY2(r.lines.contains(QStringLiteral("Skipped %1: name is not valid UTF-8").arg(shown)),
             qPrintable(r.lines.join(QLatin1Char('\n'))));
    const QString shownDir = QStringLiteral("dir") + QChar(QChar::ReplacementCharacter);
    QVERIFY(r.lines.contains(QStringLiteral("Skipped %1: name is not valid UTF-8").arg(shownDir)));
    QCOMPARE(w.vaultTree(), (QStringList{shown, "good.txt"}));
    QCOMPARE(w.vaultContent(shown), QByteArray("vault copy"));
    // Neither written out under the shown name nor touched.
    QVERIFY(!QFileInfo::exists(w.pcPath(shown)));
    struct stat st;
    QCOMPARE(::stat(badFile.constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(3));
    QVERIFY(r.removes.size() == 1 && strings(r.removes[0][2]).isEmpty() && strings(r.removes[0][3]).isEmpty());
#endif
}

void TestSyncRun::storedPeerRefusedBeforeRun_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("the vault folder") << "vault";
    QTest::newRow("a folder holding the vault") << "above vault";
    QTest::newRow("inside the vault") << "inside vault";
    QTest::newRow("the settings folder") << "settings";
    QTest::newRow("a folder holding the settings") << "above settings";
}

void TestSyncRun::storedPeerRefusedBeforeRun()
{
    QFETCH(QString, which);
    World w;
    const QString vaultFolder = w.vault->getPhysicalPath();
    const QString settings = w.pcDir.path() + QStringLiteral("/settings");
    QVERIFY(TestSupport::writeFile(settings + QStringLiteral("/config.dat"), "settings"));
    QVERIFY(QDir().mkpath(vaultFolder + QStringLiteral("/inner")));
    const QString local = which == "vault" ? vaultFolder
        : which == "above vault" ? w.vaultDir.path()
        : which == "inside vault" ? vaultFolder + QStringLiteral("/inner")
        : which == "settings" ? settings
        : w.pcDir.path();
    QVERIFY(w.vaultFile(QStringLiteral("a.txt"), "a"));
    // Stored as an older program would have stored it, after a fine peer
    // (the scan result kept is that of the last peer scanned).
    const QString host = Utils::getHostName();
    const QString fine = w.vaultDir.path() + QStringLiteral("/fine");
    QVERIFY(QDir().mkpath(fine));
    QList<SyncPeer> peers{SyncPeer{QUuid::createUuid(), host, fine, QStringLiteral("/")},
                          SyncPeer{QUuid::createUuid(), host, local, QStringLiteral("/")}};
    QCOMPARE(VYRSync::writeSyncList(peers, w.vault), 0);
    const QStringList before = w.vaultTree();

    VYRSync sync(settings);
    // The scan leaves the refused peer out too.
    QCOMPARE(sync.scanVault(w.vault), 0);
    QCOMPARE(VYRSync::syncScanResult(w.vault).toVault.size(), 0);
    const Run r = run(w, sync);
    QCOMPARE(r.result, 0);
    const QString line = QStringLiteral("The folder %1 is not synchronised: it holds the vault's own folder or the "
                                        "program's settings folder, or lies inside one of them.")
                             .arg(local);
    QVERIFY2(r.lines.contains(line), qPrintable(r.lines.join(QLatin1Char('\n'))));
    QCOMPARE(w.vaultTree(), before);
    QVERIFY(!QFileInfo::exists(settings + QStringLiteral("/a.txt")));
    QVERIFY(!QFileInfo::exists(vaultFolder + QStringLiteral("/a.txt")));
    QVERIFY(QFileInfo::exists(fine + QStringLiteral("/a.txt"))); // the next peer ran
    QList<SyncPeer> after;
    QCOMPARE(VYRSync::readSyncList(after, w.vault), 0);
    QCOMPARE(after.size(), 2); // kept, for the user to remove
    QCOMPARE(after.at(1).localFolder, local);
}

void TestSyncRun::cancelStopsOnlyThisRun()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    for (int i = 0; i < 5; ++i)
        QVERIFY(w.pcFile(QStringLiteral("f%1.txt").arg(i), "abc"));
    VYRSync sync;
    auto c = connect(&sync, &VYRSync::syncProgress, &sync, &VYRSync::Cancel, Qt::DirectConnection);
    Run r = run(w, sync);
    disconnect(c);
    QCOMPARE(r.result, 1);
    QVERIFY(r.removes.isEmpty());
    QVERIFY(!QFileInfo::exists(w.statePath()));
    r = run(w, sync);
    QCOMPARE(r.result, 0);
    QCOMPARE(w.vaultTree().size(), 5);
    QCOMPARE(scanTotal(w), 0u);
}

void TestSyncRun::peersOfAVaultHandedOverOnce()
{
    World w;
    const QString second = w.pcDir.path() + QStringLiteral("/second");
    QDir().mkpath(second);
    QVERIFY(w.vaultFile(QStringLiteral("A/a.txt"), "a"));
    QVERIFY(w.vaultFile(QStringLiteral("B/b.txt"), "b"));
    QCOMPARE(w.addPeer(QStringLiteral("/A")), 0);
    QCOMPARE(VYRSync().addSyncPeer(w.vault, Utils::getHostName(), second, QStringLiteral("/B")), 0);
    QCOMPARE(VYRSync().addSyncPeer(w.vault, QStringLiteral("elsewhere"), second, QStringLiteral("/B")), 0);
    VYRSync sync;
    QCOMPARE(run(w, sync).removes.size(), 1);
    QVERIFY(QFile::remove(w.pcPath("a.txt")));
    QVERIFY(QFile::remove(second + QStringLiteral("/b.txt")));
    QSignalSpy done(w.vault, &VYRVault::syncDone);
    const Run r = run(w, sync);
    QCOMPARE(r.removes.size(), 1);
    QCOMPARE(strings(r.removes[0][2]), (QStringList{"/A/a.txt", "/B/b.txt"}));
    QCOMPARE(r.removes[0][1].toLongLong(), 2);
    QCOMPARE(done.count(), 0); // that comes with the confirmation
}

// A file changed on both sides since the last run is not overwritten: the
// later change keeps the name on both sides, the other is kept beside it on
// both sides. The hashes tell, so edits within one second count too.
void TestSyncRun::changedOnBothSidesKeepsBoth_data()
{
    QTest::addColumn<QDateTime>("vaultTime");
    QTest::addColumn<QDateTime>("pcTime");
    QTest::addColumn<bool>("pcKeepsName");
    QTest::newRow("later in the vault") << stamp(300, 100) << stamp(200, 100) << false;
    QTest::newRow("later on the PC") << stamp(200, 100) << stamp(300, 100) << true;
    QTest::newRow("same second, PC later") << stamp(300, 100) << stamp(300, 900) << true;
    QTest::newRow("same second, vault later") << stamp(300, 800) << stamp(300, 200) << false;
}

void TestSyncRun::changedOnBothSidesKeepsBoth()
{
    QFETCH(QDateTime, vaultTime);
    QFETCH(QDateTime, pcTime);
    QFETCH(bool, pcKeepsName);
    World w;
    QCOMPARE(w.addPeer(), 0);
    QVERIFY(w.pcFile(QStringLiteral("Notes/n.txt"), "as synchronised", stamp(0, 10)));
    VYRSync sync;
    QCOMPARE(run(w, sync).result, 0);
    QCOMPARE(w.vaultContent(QStringLiteral("Notes/n.txt")), QByteArray("as synchronised"));

    QVERIFY(w.vaultFile(QStringLiteral("Notes/n.txt"), "edited in the vault", vaultTime));
    QVERIFY(w.pcFile(QStringLiteral("Notes/n.txt"), "edited on the PC", pcTime));
    QCOMPARE(scanTotal(w), 1u);
    QSignalSpy kept(&sync, &VYRSync::syncKeptTwice);
    const QDateTime before = QDateTime::currentDateTime();
    const Run r = run(w, sync);
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(r.result, 0);
    QCOMPARE(kept.count(), 1);
    QCOMPARE(strings(kept[0][1]), QStringList{"/Notes/n.txt"});
    QCOMPARE(r.removes.size(), 1);
    QVERIFY(strings(r.removes[0][2]).isEmpty());
    QVERIFY(strings(r.removes[0][3]).isEmpty());

    const QStringList copies = conflictCopies(w.pcTree());
    QCOMPARE(copies.size(), 1);
    // named after the run's time, to the minute
    const QStringList names{QStringLiteral("Notes/") + VYRSync::conflictName(QStringLiteral("n.txt"), before),
                            QStringLiteral("Notes/") + VYRSync::conflictName(QStringLiteral("n.txt"), after)};
    QVERIFY2(names.contains(copies.first()), qPrintable(copies.first() + QLatin1String(" not ") + names.join(QLatin1String(", "))));
    QCOMPARE(w.vaultTree(), w.pcTree());
    const QByteArray named = pcKeepsName ? "edited on the PC" : "edited in the vault";
    const QByteArray beside = pcKeepsName ? "edited in the vault" : "edited on the PC";
    QCOMPARE(TestSupport::readFile(w.pcPath(QStringLiteral("Notes/n.txt"))), named);
    QCOMPARE(w.vaultContent(QStringLiteral("Notes/n.txt")), named);
    QCOMPARE(TestSupport::readFile(w.pcPath(copies.first())), beside);
    QCOMPARE(w.vaultContent(copies.first()), beside);

    // Settled: nothing left to do, nothing kept twice again.
    QCOMPARE(scanTotal(w), 0u);
    QSignalSpy again(&sync, &VYRSync::syncKeptTwice);
    QCOMPARE(run(w, sync).removes[0][1].toLongLong(), 0);
    QCOMPARE(again.count(), 0);
    // An edit on one side alone is copied over as before.
    QVERIFY(w.pcFile(QStringLiteral("Notes/n.txt"), "once more on the PC", stamp(400, 5)));
    QCOMPARE(run(w, sync).result, 0);
    QCOMPARE(w.vaultContent(QStringLiteral("Notes/n.txt")), QByteArray("once more on the PC"));
    QCOMPARE(again.count(), 0);
    QCOMPARE(conflictCopies(w.vaultTree()).size(), 1);
}

// A file deleted on one side and changed on the other since the last run
// comes back from the side that changed it (its folder made again, when that
// went too: proposed, it is never deleted while it holds something); what
// was deleted and not changed is proposed for deletion as before.
void TestSyncRun::changeWinsOverDeletion_data()
{
    QTest::addColumn<bool>("onPc");    // deleted on the PC, else in the vault
    QTest::addColumn<bool>("folder");  // the whole folder "Notes" deleted
    QTest::addColumn<bool>("changed"); // n.txt changed on the other side
    QTest::addColumn<QStringList>("proposed");
    QTest::newRow("deleted on the PC, changed in the vault") << true << false << true << QStringList();
    QTest::newRow("deleted in the vault, changed on the PC") << false << false << true << QStringList();
    QTest::newRow("deleted on the PC, unchanged") << true << false << false << QStringList{"Notes/n.txt"};
    QTest::newRow("deleted in the vault, unchanged") << false << false << false << QStringList{"Notes/n.txt"};
    QTest::newRow("folder deleted on the PC, changed in the vault")
        << true << true << true << QStringList{"Notes/other.txt", "Notes"};
    QTest::newRow("folder deleted in the vault, changed on the PC")
        << false << true << true << QStringList{"Notes/other.txt", "Notes"};
}

void TestSyncRun::changeWinsOverDeletion()
{
    QFETCH(bool, onPc);
    QFETCH(bool, folder);
    QFETCH(bool, changed);
    QFETCH(QStringList, proposed);
    World w;
    QCOMPARE(w.addPeer(), 0);
    QVERIFY(w.pcFile(QStringLiteral("Notes/n.txt"), "as synchronised", stamp(0, 10)));
    QVERIFY(w.pcFile(QStringLiteral("Notes/other.txt"), "other", stamp(0, 20)));
    VYRSync sync;
    QCOMPARE(run(w, sync).result, 0);
    QCOMPARE(w.vaultContent(QStringLiteral("Notes/n.txt")), QByteArray("as synchronised"));

    const QByteArray edit = onPc ? "edited in the vault" : "edited on the PC";
    if (onPc) {
        if (folder)
            QVERIFY(QDir(w.pcPath(QStringLiteral("Notes"))).removeRecursively());
        else
            QVERIFY(QFile::remove(w.pcPath(QStringLiteral("Notes/n.txt"))));
        if (changed)
            QVERIFY(w.vaultFile(QStringLiteral("Notes/n.txt"), edit, stamp(100, 5)));
    } else {
        if (folder)
            QVERIFY(w.vault->removeItem(QStringLiteral("Notes")));
        else
            QVERIFY(w.vaultFolder(QStringLiteral("Notes"))->removeItem(QStringLiteral("n.txt")));
        if (changed)
            QVERIFY(w.pcFile(QStringLiteral("Notes/n.txt"), edit, stamp(100, 5)));
    }
    const Run r = run(w, sync);
    QCOMPARE(r.result, 0);
    QCOMPARE(r.removes.size(), 1);
    QStringList fromVault;
    QStringList fromDisk;
    for (const QString &p : proposed)
        (onPc ? fromVault : fromDisk) << (onPc ? QStringLiteral("/") + p : w.pcPath(p));
    QCOMPARE(strings(r.removes[0][2]), fromVault);
    QCOMPARE(strings(r.removes[0][3]), fromDisk);
    if (changed) {
        QCOMPARE(TestSupport::readFile(w.pcPath(QStringLiteral("Notes/n.txt"))), edit);
        QCOMPARE(w.vaultContent(QStringLiteral("Notes/n.txt")), edit);
    }
    // Settled: what was copied back is not proposed again (what was not
    // deleted is copied back by the next run).
    QCOMPARE(scanTotal(w), uint(proposed.filter(".txt").size()));
}

// Both sides changed to the same size and time (a copy that keeps times)
// since the last run: the contents decide. Different ones are kept both;
// the same ones are left as they are, and the next run reads neither.
void TestSyncRun::sameSizeAndTimeComparesContents_data()
{
    QTest::addColumn<QByteArray>("inVault");
    QTest::addColumn<QByteArray>("onPc");
    QTest::newRow("different contents") << QByteArray("vault edit") << QByteArray("a PC edit!");
    QTest::newRow("the same contents") << QByteArray("both edits") << QByteArray("both edits");
}

void TestSyncRun::sameSizeAndTimeComparesContents()
{
    QFETCH(QByteArray, inVault);
    QFETCH(QByteArray, onPc);
    World w;
    QCOMPARE(w.addPeer(), 0);
    QVERIFY(w.pcFile(QStringLiteral("n.txt"), "as synchronised", stamp(0, 10)));
    VYRSync sync;
    QCOMPARE(run(w, sync).result, 0);

    QVERIFY(w.vaultFile(QStringLiteral("n.txt"), inVault, stamp(50, 0)));
    QVERIFY(w.pcFile(QStringLiteral("n.txt"), onPc, stamp(50, 0)));
    const bool differ = inVault != onPc;
    QCOMPARE(scanTotal(w), differ ? 1u : 0u);
    QSignalSpy kept(&sync, &VYRSync::syncKeptTwice);
    const Run r = run(w, sync);
    QCOMPARE(r.result, 0);
    QCOMPARE(kept.count(), differ ? 1 : 0);
    const QStringList copies = conflictCopies(w.pcTree());
    QCOMPARE(copies.size(), differ ? 1 : 0);
    QCOMPARE(w.vaultTree(), w.pcTree());
    QCOMPARE(TestSupport::readFile(w.pcPath(QStringLiteral("n.txt"))), w.vaultContent(QStringLiteral("n.txt")));
    if (differ) {
        QCOMPARE(QSet<QByteArray>({TestSupport::readFile(w.pcPath(QStringLiteral("n.txt"))),
                                   TestSupport::readFile(w.pcPath(copies.first()))}),
                 QSet<QByteArray>({inVault, onPc}));
        QCOMPARE(w.vaultContent(copies.first()), TestSupport::readFile(w.pcPath(copies.first())));
    }
    QCOMPARE(scanTotal(w), 0u);
}

// The run saves the vault before it writes its state: a vault reloaded from
// its folder right after a run (a kill after the completion) holds every
// file the state names, and the next run proposes no deletion.
void TestSyncRun::stateWrittenOnlyOnceTheVaultIsSaved()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    QCOMPARE(w.vault->save(), 0);
    for (int i = 0; i < 30; ++i)
        QVERIFY(w.pcFile(QStringLiteral("F%1/f%2.txt").arg(i % 3).arg(i), QByteArray::number(i), stamp(i)));
    VYRSync sync;
    const Run first = run(w, sync);
    QCOMPARE(first.result, 0);

    // what a new start finds on the drive
    const QString folder = w.vault->getPhysicalPath();
    w.root.reset(new VYRFileSystem);
    int opened = -1;
    w.vault = VaultFixture::openVault(w.root.get(), folder, VaultFixture::testKey(), &opened);
    QCOMPARE(opened, 0);
    QCOMPARE(w.vaultTree(), w.pcTree());
    const Run again = run(w, sync);
    QCOMPARE(again.result, 0);
    QCOMPARE(again.removes.size(), 1);
    QCOMPARE(strings(again.removes[0][2]), QStringList());
    QCOMPARE(strings(again.removes[0][3]), QStringList());
    QCOMPARE(w.pcTree().size(), 33);
}

void TestSyncRun::conflictNameAtAFixedTime_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // minutes (06) other than the month (03), hours (05) other than both
    QTest::newRow("with an extension") << "n.txt" << 1 << "n (conflict 2026-03-04 05-06).txt";
    QTest::newRow("without one") << "README" << 1 << "README (conflict 2026-03-04 05-06)";
    QTest::newRow("a dot-file") << ".profile" << 1 << ".profile (conflict 2026-03-04 05-06)";
    QTest::newRow("two dots: the last one") << "a.tar.gz" << 1 << "a.tar (conflict 2026-03-04 05-06).gz";
    QTest::newRow("the second in the same minute") << "n.txt" << 2 << "n (conflict 2026-03-04 05-06 2).txt";
    QTest::newRow("the tenth") << "README" << 10 << "README (conflict 2026-03-04 05-06 10)";
}

// The name of the copy kept beside a file changed on both sides, from the
// file's name and the run's local time to the minute.
void TestSyncRun::conflictNameAtAFixedTime()
{
    QFETCH(QString, name);
    QFETCH(int, n);
    QFETCH(QString, expected);
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 59, 999));
    QCOMPARE(VYRSync::conflictName(name, when, n), expected);
}

QTEST_GUILESS_MAIN(TestSyncRun)
#include "tst_syncrun.moc"
