#include "jobdriver.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrcryptothread.h"
#include "vyrexception.h"
#include "vyrpathwalk.h"
#include "vyrsync.h"

#include <QSemaphore>
#include <QtConcurrent>
#include <QtTest>

#include <memory>

// Every lookup by path walks the tree the same way; what differs is how
// each splits its path. One table of each caller's rules, over one tree:
//   vault V: Docs/ (a.txt, Sub/ (b.txt)), f.txt
// and, in some rows, a second vault named "Vaults" holding Docs/.
// Expected: the found item's tree path ("" the root), "<null>", or
// "<code N>" for a VYRException.
class TestPathWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void callers_data();
    void callers();
    void lockedWalkWaitsForTheItem();
    void jobTargetsByTreePath_data();
    void jobTargetsByTreePath();

private:
    QString lookup(const QString &caller, const QString &path);

    TestSupport::TempFolder m_tmp;
    VYRVault *m_vault = nullptr;
};

void TestPathWalk::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    m_vault = VaultFixture::createVault(VYRFileSystem::instance(), m_tmp.filePath("V"), "V", VaultFixture::testKey());
    QVERIFY(m_vault);
    VYRFolder *docs = m_vault->addFolder("Docs");
    QVERIFY(m_tmp.writeFile("pc/a.txt", "a") && m_tmp.writeFile("pc/b.txt", "b") && m_tmp.writeFile("pc/f.txt", "f"));
    QVERIFY(docs->addFile(m_tmp.filePath("pc/a.txt")));
    QVERIFY(docs->addFolder("Sub")->addFile(m_tmp.filePath("pc/b.txt")));
    QVERIFY(m_vault->addFile(m_tmp.filePath("pc/f.txt")));
}

void TestPathWalk::cleanupTestCase()
{
    VYRFileSystem::instance()->clearChildren();
}

QString TestPathWalk::lookup(const QString &caller, const QString &path)
{
    VYRItem *found = nullptr;
    try {
        if (caller == "getItem") {
            VYRItemTryLocker *locker = nullptr;
            found = m_vault->getItem(&locker, path, false, 1000, false);
            if (bool(found) != bool(locker))
                return "<locker does not match>";
            delete locker;
        } else if (caller == "getContainerByPath") {
            VYRItemTryLocker lock(m_vault, false);
            found = m_vault->getContainerByPath(path);
        } else if (caller == "findItem") {
            found = m_vault->findItem(path);
        } else if (caller == "findContainerByPath") {
            found = m_vault->findContainerByPath(path);
        } else if (caller == "getVaultItem") {
            VYRItemTryLocker lock(m_vault, true);
            found = VYRSync::getVaultItem(m_vault, path);
        } else if (caller == "getVaultFolder") {
            VYRItemTryLocker lock(m_vault, true);
            found = VYRSync::getVaultFolder(m_vault, path);
        } else if (caller == "getItemByPath") {
            found = VYRFileSystem::instance()->getItemByPath(path);
        } else {
            return "<unknown caller>";
        }
    } catch (const VYRException &e) {
        return QStringLiteral("<code %1>").arg(e.code());
    }
    return found ? found->getFullPath_imp() : QStringLiteral("<null>");
}

void TestPathWalk::callers_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("vaultNamedVaults");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *caller, const char *path, const char *expected, bool vaults = false) {
        QTest::addRow("%s(\"%s\")%s", caller, path, vaults ? " with a vault Vaults" : "")
            << QString(caller) << QString(path) << vaults << QString(expected);
    };
    // the vault's path walk: "/" is the vault; inner parts are folders
    row("getItem", "/", "V");
    row("getItem", "/Docs/a.txt", "V/Docs/a.txt");
    row("getItem", "/docs/A.TXT", "V/Docs/a.txt");
    row("getItem", "/Docs/Sub", "V/Docs/Sub");
    row("getItem", "/f.txt/x", "<null>");
    row("getItem", "/Nope", "<null>");
    row("getItem", "/Docs/", "<null>");
    row("getItem", "Docs", "<code 10>");
    row("getItem", "", "<code 10>");
    // one trailing "/" goes; no part after the first is the vault
    row("getContainerByPath", "/", "V");
    row("getContainerByPath", "", "V");
    row("getContainerByPath", "Docs", "V");
    row("getContainerByPath", "/Docs/", "V/Docs");
    row("getContainerByPath", "/Docs/Sub", "V/Docs/Sub");
    row("getContainerByPath", "/Docs/a.txt", "<null>");
    row("getContainerByPath", "/Nope", "<null>");
    // below a container: the leading "/" is optional
    row("findItem", "/", "V");
    row("findItem", "", "V");
    row("findItem", "Docs/a.txt", "V/Docs/a.txt");
    row("findItem", "/DOCS/sub/B.txt", "V/Docs/Sub/b.txt");
    row("findItem", "/f.txt/x", "<null>");
    row("findItem", "/Docs/", "<null>");
    // folders only, one trailing "/" dropped
    row("findContainerByPath", "/", "V");
    row("findContainerByPath", "/Docs/", "V/Docs");
    row("findContainerByPath", "Docs/Sub", "V/Docs/Sub");
    row("findContainerByPath", "/Docs/a.txt", "<null>");
    row("findContainerByPath", "/f.txt", "<null>");
    // synchronisation's item: "/" the vault, nothing after the first part none
    row("getVaultItem", "/", "V");
    row("getVaultItem", "/Docs/a.txt", "V/Docs/a.txt");
    row("getVaultItem", "/Docs/Sub", "V/Docs/Sub");
    row("getVaultItem", "/f.txt/x", "<null>");
    row("getVaultItem", "", "<null>");
    row("getVaultItem", "Docs", "<null>");
    // synchronisation's folder: any one-character path is the vault
    row("getVaultFolder", "/", "V");
    row("getVaultFolder", "x", "V");
    row("getVaultFolder", "", "V");
    row("getVaultFolder", "/Docs/", "V/Docs");
    row("getVaultFolder", "/docs/SUB", "V/Docs/Sub");
    row("getVaultFolder", "/Docs/a.txt", "<null>");
    row("getVaultFolder", "/Nope/", "<null>");
    // tree paths from the root: a leading "Vaults" is skipped unless a vault bears it
    row("getItemByPath", "", "");
    row("getItemByPath", "V", "V");
    row("getItemByPath", "v/DOCS/a.txt", "V/Docs/a.txt");
    row("getItemByPath", "Vaults/V/Docs/a.txt", "V/Docs/a.txt");
    row("getItemByPath", "Vaults", "");
    row("getItemByPath", "vaults/V", "<null>");
    row("getItemByPath", "V/f.txt/x", "<null>");
    row("getItemByPath", "Nope", "<null>");
    row("getItemByPath", "Vaults/Docs", "Vaults/Docs", true);
    row("getItemByPath", "Vaults/V", "<null>", true);
    row("getItemByPath", "Vaults", "Vaults", true);
}

void TestPathWalk::callers()
{
    QFETCH(QString, caller);
    QFETCH(QString, path);
    QFETCH(bool, vaultNamedVaults);
    QFETCH(QString, expected);
    VYRFileSystem *root = VYRFileSystem::instance();
    if (vaultNamedVaults) {
        const QString folder = m_tmp.filePath(QUuid::createUuid().toString(QUuid::Id128));
        VYRVault *other = VaultFixture::createVault(root, folder, "Vaults", VaultFixture::testKey());
        if (other)
            other->addFolder("Docs");
    }
    const QString found = lookup(caller, path);
    if (vaultNamedVaults)
        root->deleteChild("Vaults");
    QCOMPARE(root->getChildCount(), 1);
    QCOMPARE(found, expected);
}

// The vault's walk retries while another thread holds the item, and hands
// back a locker on it once it is free; it gives up after the time-out.
void TestPathWalk::lockedWalkWaitsForTheItem()
{
    VYRItem *a = m_vault->findItem("/Docs/a.txt");
    QVERIFY(a);
    QSemaphore held, release;
    QFuture<void> holder = QtConcurrent::run([&] {
        VYRItemTryLocker lock(a, true);
        held.release();
        release.acquire();
    });
    held.acquire();
    VYRItemTryLocker *locker = nullptr;
    bool timedOut = false;
    try {
        m_vault->getItem(&locker, "/Docs/a.txt", false, 100, false);
    } catch (const VYRException &e) {
        timedOut = e.code() == VYRException::ItemLocked;
    }
    QVERIFY(timedOut);
    QVERIFY(!locker);
    QTimer::singleShot(50, [&] { release.release(); });
    // The locker goes on the thread that took it.
    QFuture<bool> waiting = QtConcurrent::run([&] {
        VYRItemTryLocker *mine = nullptr;
        VYRItem *found = m_vault->getItem(&mine, "/Docs/a.txt", false, -1, false);
        const bool ok = found == a && mine && mine->isLocked();
        delete mine;
        return ok;
    });
    while (!waiting.isFinished())
        QTest::qWait(5);
    holder.waitForFinished();
    QVERIFY(waiting.result());
}

// The job finds its target container by tree path as the root does.
void TestPathWalk::jobTargetsByTreePath_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("result");
    QTest::newRow("vault folder") << "V/Docs" << 0;
    QTest::newRow("leading Vaults") << "Vaults/V/docs/Sub" << 0;
    QTest::newRow("the root") << "Vaults" << int(VYRException::DestinationMissing);
    QTest::newRow("empty: the root") << "" << int(VYRException::DestinationMissing);
    QTest::newRow("a file") << "V/f.txt" << int(VYRException::DestinationMissing);
    QTest::newRow("missing") << "V/Nope" << int(VYRException::DestinationMissing);
}

void TestPathWalk::jobTargetsByTreePath()
{
    QFETCH(QString, target);
    QFETCH(int, result);
    QVERIFY(m_tmp.writeFile("pc/new.txt", "new"));
    VYRCryptoThread job;
    QCOMPARE(JobDriver::addFile(job, m_tmp.filePath("pc/new.txt"), target, true), result);
    if (result == 0) {
        VYRItem *added = VYRFileSystem::instance()->getItemByPath(target + "/new.txt");
        QVERIFY(added);
        QCOMPARE(added->getType(), int(VYRItemType::File));
    }
}

QTEST_MAIN(TestPathWalk)
#include "tst_pathwalk.moc"
