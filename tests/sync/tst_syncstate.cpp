// Sync peers in "synclist.dat" and the per-peer state files.

#include "syncfixture.h"
#include "vyrcryptofile.h"

#include <QDataStream>
#include <QThreadPool>
#include <QtEndian>
#include <QtTest>

using namespace SyncFixture;

namespace {

// Gives the most significant byte first whatever the host's byte order, so be32(2) is 00 00 00 02.
// The explicit length of 4 matters: without it the array would end at the first zero byte.
QByteArray be32(quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    return QByteArray(b, 4);
}

// A string as the files hold it: byte length, then UTF-16 big-endian.
QByteArray str(const QString &s)
{
    // size() counts UTF-16 units, not characters or UTF-8 bytes, so doubling it gives the byte
    // length. "pc2" becomes 00 00 00 06, then 00 70 00 63 00 32; an "ö" takes two bytes like any
    // other letter here.
    QByteArray out = be32(quint32(s.size() * 2));
    for (QChar c : s) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xff));
    }
    return out;
}

// The digits of both ids appear again, without braces and dashes, in expectedListPayload(); those
// of PeerA also in stateFileName() and in the name of the committed state fixture. Changing one
// means changing them all.
const QUuid PeerA(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));
const QUuid PeerB(QStringLiteral("{a0b1c2d3-e4f5-4607-8819-2a3b4c5d6e7f}"));

// Order counts: the payload below lists the peers in this order and listFixtureBytes() compares
// them by index. The second peer brings a non-ASCII path and the vault's root folder.
QList<SyncPeer> fixturePeers()
{
    return {SyncPeer{PeerA, QStringLiteral("HOST-A"), QStringLiteral("/home/anna/Letters"), QStringLiteral("/Letters")},
            SyncPeer{PeerB, QStringLiteral("pc2"), QString::fromUtf8("C:/Users/Bö/Fotos"), QStringLiteral("/")}};
}

// The payload of the fixture list, byte by byte.
QByteArray expectedListPayload()
{
    // Number of peers first, then for each the 16 id bytes, host, local folder and vault folder.
    // That makes 4 + 92 + 70 = 166 bytes; the first peer's 92 are 16 for the id, 16 for the host,
    // 40 and 20 for the folders.
    QByteArray b = be32(2);
    b += QByteArray::fromHex("00112233445566778899aabbccddeeff") + str(QStringLiteral("HOST-A"))
        + str(QStringLiteral("/home/anna/Letters")) + str(QStringLiteral("/Letters"));
    b += QByteArray::fromHex("a0b1c2d3e4f5460788192a3b4c5d6e7f") + str(QStringLiteral("pc2"))
        + str(QString::fromUtf8("C:/Users/Bö/Fotos")) + str(QStringLiteral("/"));
    return b;
}

QByteArray expectedStatePayload()
{
    // Number of entries, then the path and its 32-bit value, 0 as inserted by generateFixtures().
    // 4 + 40 + 4 gives 48 bytes.
    return be32(1) + str(QStringLiteral("Letters/2017/a.txt")) + be32(0);
}

// Deciphers a file of the sync kind: the 12 clear header bytes and the payload.
bool decipher(const QString &path, QByteArray *head, QByteArray *payload)
{
    // The file is read twice: raw for the clear header, then through VYRCryptoFile for the
    // deciphered rest. If the open fails, head is filled already but payload is left as it was, so
    // callers must check the result before using either.
    const QByteArray raw = TestSupport::readFile(path);
    if (raw.size() < 24)
        return false;
    *head = raw.left(12);
    VYRCryptoFile f(path);
    // open() takes the key by non-const pointer, hence a local variable. What it stores in cipher
    // and tag is not looked at, because the callers compare the raw header with clearHeader().
    VYRKey key = VaultFixture::testKey();
    int cipher = 0;
    quint32 tag = 0;
    if (f.open(QIODevice::ReadOnly, &cipher, &key, &tag) != 0)
        return false;
    *payload = f.readAll();
    return true;
}

// Three little-endian fields of four bytes: magic, tag, cipher. The payload is big-endian, so
// be32() would not do here. clearHeader(1, 4) ends in 01 00 00 00 04 00 00 00.
QByteArray clearHeader(quint32 tag, qint32 cipher)
{
    char b[12];
    qToLittleEndian<quint32>(VYRCryptoFile::Magic, b);
    qToLittleEndian<quint32>(tag, b + 4);
    qToLittleEndian<qint32>(cipher, b + 8);
    return QByteArray(b, 12);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and takes the rows of a test
// from the slot with the same name plus "_data". The class has no members; each test that needs a
// vault makes its own World, so no test depends on what another left in one.
class TestSyncState : public QObject
{
    Q_OBJECT
private slots:
    // Stays first, so that a run which writes the fixtures has them in place before the tests that
    // read them.
    void generateFixtures();
    void listFixtureBytes();
    void stateFixtureBytes();
    void oldPlainState();
    void noListFile();
    void addAndDelete();
    void peersThatDiffer_data();
    void peersThatDiffer();
    void refusedPeerFolders_data();
    void refusedPeerFolders();
    void unreadableList();
    void stateRoundTrip();
    void stateFailures_data();
    void stateFailures();
    void stateFileName();
    void writeFailureKeepsOldFile();
};

// Run with VYR_WRITE_SYNC_FIXTURES=1 once to make the committed fixtures.
void TestSyncState::generateFixtures()
{
    // True for an unset variable and for one set to nothing; any other value, even 0, makes the
    // fixtures.
    if (qEnvironmentVariableIsEmpty("VYR_WRITE_SYNC_FIXTURES"))
        QSKIP("fixtures are committed");
    // listFixtureBytes() and stateFixtureBytes() use the same 4 for their World and expect it in
    // the cipher field of the header.
    World w(4);
    QCOMPARE(VYRSync::writeSyncList(fixturePeers(), w.vault), 0);
    // QFile::copy() does not overwrite, so an existing synclist.dat must be deleted before the
    // fixtures are made again.
    QVERIFY(QFile::copy(w.vault->getSyncListFileName(), TestSupport::dataPath("sync/synclist.dat")));
    SyncDBList state;
    state.insert(QStringLiteral("Letters/2017/a.txt"), 0);
    const QString name = VYRSync::syncStateFileName(PeerA);
    QCOMPARE(VYRSync::writeSyncDBList(TestSupport::dataPath("sync/") + name, w.vault, state), 0);
    QByteArray plain;
    // QDataStream writes integers big-endian and a QString as byte length plus UTF-16 big-endian,
    // the same layout as be32() and str(). This file differs from the enciphered ones in having no
    // header and being in clear.
    QDataStream out(&plain, QIODevice::WriteOnly);
    out << quint32(3) << QStringLiteral("a.txt") << quint32(0) << QStringLiteral("Docs") << quint32(0)
        << QStringLiteral("Docs/b.txt") << quint32(0);
    QVERIFY(TestSupport::writeFile(TestSupport::dataPath("sync/old-plain.sync"), plain));
}

void TestSyncState::listFixtureBytes()
{
    // The committed file reads back as the two peers ...
    World w(4);
    QVERIFY(QFile::copy(TestSupport::dataPath("sync/synclist.dat"), w.vault->getSyncListFileName()));
    QList<SyncPeer> read;
    QCOMPARE(VYRSync::readSyncList(read, w.vault), 0);
    QCOMPARE(read.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(read[i].id, fixturePeers()[i].id);
        QCOMPARE(read[i].host, fixturePeers()[i].host);
        QCOMPARE(read[i].localFolder, fixturePeers()[i].localFolder);
        QCOMPARE(read[i].vaultFolder, fixturePeers()[i].vaultFolder);
    }
    // ... its payload is the layout byte for byte, and so is what we write.
    QByteArray head, payload;
    // From here the raw layout is checked: reading back alone would not notice a reader and a
    // writer that had changed together. Comparing as hex keeps a failure message readable.
    QVERIFY(decipher(TestSupport::dataPath("sync/synclist.dat"), &head, &payload));
    QCOMPARE(head, clearHeader(1, 4));
    QCOMPARE(payload.toHex(), expectedListPayload().toHex());
    QCOMPARE(VYRSync::writeSyncList(fixturePeers(), w.vault), 0);
    QVERIFY(decipher(w.vault->getSyncListFileName(), &head, &payload));
    QCOMPARE(head, clearHeader(1, 4));
    QCOMPARE(payload.toHex(), expectedListPayload().toHex());
    // Of the raw files only the sizes are compared; their contents were compared after
    // deciphering.
    QCOMPARE(QFileInfo(w.vault->getSyncListFileName()).size(),
             QFileInfo(TestSupport::dataPath("sync/synclist.dat")).size());
}

void TestSyncState::stateFixtureBytes()
{
    World w(4);
    // The name comes from the same call that generateFixtures() used, so a changed naming rule
    // shows up here as an entry that is not found.
    const QString fixture = TestSupport::dataPath("sync/") + VYRSync::syncStateFileName(PeerA);
    SyncDBList state;
    QCOMPARE(VYRSync::readSyncDBList(fixture, w.vault, &state), 0);
    QCOMPARE(state.keys(), QStringList{QStringLiteral("Letters/2017/a.txt")});
    QByteArray head, payload;
    QVERIFY(decipher(fixture, &head, &payload));
    QCOMPARE(head, clearHeader(1, 4));
    QCOMPARE(payload.toHex(), expectedStatePayload().toHex());
    const QString mine = w.vault->getPhysicalPath() + QStringLiteral("/x.sync");
    QCOMPARE(VYRSync::writeSyncDBList(mine, w.vault, state), 0);
    QVERIFY(decipher(mine, &head, &payload));
    QCOMPARE(head, clearHeader(1, 4));
    QCOMPARE(payload.toHex(), expectedStatePayload().toHex());
}

void TestSyncState::oldPlainState()
{
    World w;
    SyncDBList state;
    // A state file without the clear header must still be read, with result 0.
    QCOMPARE(VYRSync::readSyncDBList(TestSupport::dataPath("sync/old-plain.sync"), w.vault, &state), 0);
    QStringList keys = state.keys();
    // Sorted so that the check does not hang on the order keys() gives. Upper case sorts before
    // lower case, which puts "a.txt" last.
    keys.sort();
    QCOMPARE(keys, (QStringList{QStringLiteral("Docs"), QStringLiteral("Docs/b.txt"), QStringLiteral("a.txt")}));
}

void TestSyncState::noListFile()
{
    World w;
    // Starts with one empty peer to show that reading clears the list even when there is no file.
    QList<SyncPeer> list{SyncPeer()};
    QCOMPARE(VYRSync::readSyncList(list, w.vault), 0);
    QVERIFY(list.isEmpty());
    // Reading must not create the file; the add below does that.
    QVERIFY(!QFileInfo::exists(w.vault->getSyncListFileName()));
    QCOMPARE(VYRSync().addSyncPeer(w.vault, QStringLiteral("h"), QStringLiteral("/a"), QStringLiteral("/")), 0);
    QCOMPARE(VYRSync::readSyncList(list, w.vault), 0);
    QCOMPARE(list.size(), 1);
    QVERIFY(!list[0].id.isNull());
}

void TestSyncState::addAndDelete()
{
    World w;
    QCOMPARE(VYRSync().addSyncPeer(w.vault, QStringLiteral("h"), QStringLiteral("/a"), QStringLiteral("/F")), 0);
    // The same host, local folder and vault folder a second time gives 2, and peer(1) with its
    // null id shows that no second entry was made.
    QCOMPARE(VYRSync().addSyncPeer(w.vault, QStringLiteral("h"), QStringLiteral("/a"), QStringLiteral("/F")), 2);
    QCOMPARE(w.peer(1).id, QUuid());
    // Fetched while the peer is still in the list; after the delete there is no entry 0 to go by.
    const QString state = w.statePath(0);
    SyncDBList s;
    s.insert(QStringLiteral("x"), 0);
    QCOMPARE(VYRSync::writeSyncDBList(state, w.vault, s), 0);
    const QByteArray before = TestSupport::readFile(w.vault->getSyncListFileName());
    // One differing field, here the local folder, is enough for "no such peer", result 2.
    QCOMPARE(VYRSync::delSyncPeer(w.vault, QStringLiteral("h"), QStringLiteral("/b"), QStringLiteral("/F")), 2);
    QCOMPARE(TestSupport::readFile(w.vault->getSyncListFileName()), before); // nothing written
    QCOMPARE(VYRSync::delSyncPeer(w.vault, QStringLiteral("h"), QStringLiteral("/a"), QStringLiteral("/F")), 0);
    QList<SyncPeer> list;
    QCOMPARE(VYRSync::readSyncList(list, w.vault), 0);
    QVERIFY(list.isEmpty());
    // The state file may disappear after delSyncPeer() has returned, so the test first lets the
    // global pool finish and then polls instead of checking once.
    QThreadPool::globalInstance()->waitForDone();
    QTRY_VERIFY(!QFileInfo::exists(state));
}

void TestSyncState::peersThatDiffer_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("vaultFolder");
    // Each row departs from the first peer ("h", "/a", "/F") in a single field. The three case
    // rows fix that host, local folder and vault folder are all compared case-sensitively.
    QTest::newRow("other vault folder") << "h" << "/a" << "/G";
    QTest::newRow("other host") << "h2" << "/a" << "/F";
    QTest::newRow("host case") << "H" << "/a" << "/F";
    QTest::newRow("local case") << "h" << "/A" << "/F";
    QTest::newRow("vault folder case") << "h" << "/a" << "/f";
}

void TestSyncState::peersThatDiffer()
{
    QFETCH(QString, host);
    QFETCH(QString, local);
    QFETCH(QString, vaultFolder);
    World w;
    QCOMPARE(VYRSync().addSyncPeer(w.vault, QStringLiteral("h"), QStringLiteral("/a"), QStringLiteral("/F")), 0);
    QCOMPARE(VYRSync().addSyncPeer(w.vault, host, local, vaultFolder), 0);
    QList<SyncPeer> list;
    VYRSync::readSyncList(list, w.vault);
    QCOMPARE(list.size(), 2);
    // State files are named after the id, so equal ids would make two peers share one file.
    QVERIFY(list[0].id != list[1].id);
}

// The folder checks themselves are tested with VaultFolderChecks; here the
// engine's add: the vault's folder from the vault, the settings folder from
// the engine.
void TestSyncState::refusedPeerFolders_data()
{
    // Paths below the vault's and the PC's temporary folders: "vault/..." and "pc/...".
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("result");
    QTest::newRow("the vault folder") << "vault/v" << int(VYRSync::PeerRefused);
    QTest::newRow("inside the vault") << "vault/v/inner" << int(VYRSync::PeerRefused);
    QTest::newRow("the settings folder") << "pc/settings" << int(VYRSync::PeerRefused);
    QTest::newRow("a folder holding the settings") << "pc" << int(VYRSync::PeerRefused);
    // Sharing a parent with the settings folder is no ground for refusal; containing it, as "pc"
    // does, is.
    QTest::newRow("beside the settings") << "pc/pc" << int(VYRSync::PeerAdded);
}

void TestSyncState::refusedPeerFolders()
{
    QFETCH(QString, folder);
    QFETCH(int, result);
    World w;
    const QString settings = w.pcDir.path() + QStringLiteral("/settings");
    QVERIFY(QDir().mkpath(settings));
    QVERIFY(QDir().mkpath(w.vault->getPhysicalPath() + QStringLiteral("/inner")));
    // The part before the slash picks the base folder and the rest is appended. "vault/v/inner"
    // has its slash at 5 and gives the vault's temporary folder plus "/v/inner"; "pc" has none and
    // gives the base itself.
    const QString base = folder.startsWith(QLatin1String("vault")) ? w.vaultDir.path() : w.pcDir.path();
    const int slash = folder.indexOf(QLatin1Char('/'));
    const QString local = slash < 0 ? base : base + folder.mid(slash);
    const VYRSync sync(settings);
    QString refusal;
    QCOMPARE(sync.addSyncPeer(w.vault, Utils::getHostName(), local, QStringLiteral("/"), &refusal), result);
    QList<SyncPeer> list;
    QCOMPARE(VYRSync::readSyncList(list, w.vault), 0);
    // A refused folder must leave no entry behind, not just return an error.
    QCOMPARE(list.size(), result == VYRSync::PeerAdded ? 1 : 0);
    QCOMPARE(refusal.isEmpty(), result == VYRSync::PeerAdded);
    // The check alone gives the same text as the add. For the accepted row it stays empty although
    // the peer is in the list by now.
    QCOMPARE(sync.peerRefusal(w.vault, local), refusal);
}

void TestSyncState::unreadableList()
{
    World w;
    QVERIFY(TestSupport::writeFile(w.vault->getSyncListFileName(), QByteArray("garbage that is no list")));
    QList<SyncPeer> list;
    QCOMPARE(VYRSync::readSyncList(list, w.vault), 1);
    // 1 for a list that cannot be read, as against 2 for a peer that is not in it.
    QCOMPARE(VYRSync::delSyncPeer(w.vault, QStringLiteral("h"), QStringLiteral("/a"), QStringLiteral("/")), 1);
    // Adding replaces it with a list of the new peer only.
    QCOMPARE(VYRSync().addSyncPeer(w.vault, QStringLiteral("h"), QStringLiteral("/a"), QStringLiteral("/")), 0);
    QCOMPARE(VYRSync::readSyncList(list, w.vault), 0);
    QCOMPARE(list.size(), 1);

    // A list cut short reads as empty, with result 0.
    const QByteArray whole = TestSupport::readFile(w.vault->getSyncListFileName());
    // Three bytes off the end leave the header whole, so the file still opens, unlike the garbage
    // above with its result 1. No half-read peers may come back.
    QVERIFY(TestSupport::writeFile(w.vault->getSyncListFileName(), whole.left(whole.size() - 3)));
    QCOMPARE(VYRSync::readSyncList(list, w.vault), 0);
    QVERIFY(list.isEmpty());
}

void TestSyncState::stateRoundTrip()
{
    World w;
    SyncDBList s;
    // The running number keeps all 500 keys distinct, i % 7 spreads them over seven folders, and
    // the accented letter tests characters beyond ASCII.
    for (int i = 0; i < 500; ++i)
        s.insert(QStringLiteral("Folder %1/file \u00e9 %2.txt").arg(i % 7).arg(i), 0);
    const QString path = w.vault->getPhysicalPath() + QStringLiteral("/r.sync");
    QCOMPARE(VYRSync::writeSyncDBList(path, w.vault, s), 0);
    SyncDBList back;
    // An entry that was there before must not survive the read.
    back.insert(QStringLiteral("stale"), 0);
    QCOMPARE(VYRSync::readSyncDBList(path, w.vault, &back), 0);
    QStringList a = s.keys(), b = back.keys();
    a.sort();
    b.sort();
    QCOMPARE(b, a);
    // Nothing is left in clear.
    QVERIFY(!TestSupport::readFile(path).contains(QByteArray("\0F\0o\0l\0d\0e\0r", 12)));
}

void TestSyncState::stateFailures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    // Kind 0 writes no file at all. A missing state file is not an error: it reads as an empty
    // state with result 0.
    QTest::newRow("missing file") << 0 << 0;
    QTest::newRow("other key") << 1 << 4;
    QTest::newRow("short header") << 2 << 2;
    // A damaged payload also gives 0, so callers cannot tell it from an empty state by the result.
    QTest::newRow("damaged payload") << 3 << 0;
}

void TestSyncState::stateFailures()
{
    QFETCH(int, kind);
    QFETCH(int, result);
    World w;
    const QString path = w.vault->getPhysicalPath() + QStringLiteral("/f.sync");
    SyncDBList s;
    s.insert(QStringLiteral("a"), 0);
    s.insert(QStringLiteral("b"), 0);
    if (kind == 1) {
        TestSupport::TempFolder other;
        VYRFileSystem root;
        // 256 hex digits make a key of 128 bytes. The file is written with it through v2 but read
        // through w.vault, whose key is another.
        VYRKey k = VYRKey::fromHex(QString(256, QLatin1Char('7')));
        k.prepareSchedule();
        VYRVault *v2 = VaultFixture::createVault(&root, other.path() + QStringLiteral("/v"), QStringLiteral("W"), k, 1);
        QVERIFY(v2);
        QCOMPARE(VYRSync::writeSyncDBList(path, v2, s), 0);
    } else if (kind == 2) {
        // Four bytes, a third of the 12-byte header.
        QVERIFY(TestSupport::writeFile(path, QByteArray::fromHex("d2c3b4a1")));
    } else if (kind == 3) {
        QCOMPARE(VYRSync::writeSyncDBList(path, w.vault, s), 0);
        const QByteArray whole = TestSupport::readFile(path);
        QVERIFY(TestSupport::writeFile(path, whole.left(whole.size() - 2)));
    }
    SyncDBList state;
    // Whatever the result, the old entry must be gone afterwards.
    state.insert(QStringLiteral("stale"), 0);
    QCOMPARE(VYRSync::readSyncDBList(path, w.vault, &state), result);
    QVERIFY(state.isEmpty());
}

void TestSyncState::stateFileName()
{
    QCOMPARE(VYRSync::syncStateFileName(PeerA), QStringLiteral("00112233445566778899aabbccddeeff.sync"));
}

void TestSyncState::writeFailureKeepsOldFile()
{
    World w;
    QCOMPARE(w.addPeer(), 0);
    const QByteArray before = TestSupport::readFile(w.vault->getSyncListFileName());
    // A vault key too short for its cipher cannot write anything.
    TestSupport::TempFolder other;
    VYRFileSystem root;
    // Points at the same folder as w.vault, so that a failing write aims at the real list file.
    // The key is a single byte.
    VYRVault *bad = root.addVault(QStringLiteral("B"), w.vault->getPhysicalPath(), 4, VYRKey::fromHex(QStringLiteral("00")));
    QCOMPARE(VYRSync::writeSyncList({}, bad), 1);
    // 3 is the add's own result for a list that could not be written; writeSyncList() itself gives
    // 1.
    QCOMPARE(VYRSync().addSyncPeer(bad, QStringLiteral("h"), QStringLiteral("/x"), QStringLiteral("/")), 3);
    QCOMPARE(TestSupport::readFile(w.vault->getSyncListFileName()), before);
    QVERIFY(VYRSync::writeSyncDBList(w.statePath(), bad, SyncDBList()) != 0);
    QVERIFY(!QFileInfo::exists(w.statePath()));
    // A failed write must not leave temporary files either. Hidden files are included, since a dot
    // at the start of the name would otherwise keep them out of the listing.
    const QStringList left = QDir(w.vault->getPhysicalPath()).entryList(QStringList{QStringLiteral("*.tmp*")}, QDir::Files | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

// Runs with a QCoreApplication only, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSyncState)
#include "tst_syncstate.moc"
