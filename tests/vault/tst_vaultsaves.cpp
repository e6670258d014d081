#include "testsupport.h"
#include "vaultfixture.h"
#include "vaultsaves.h"

#include <QtTest>

#include <memory>

// One failure rule for every save of the changed vaults: a vault whose
// save failed keeps its tree and its changes marked (its heartbeat tries
// again) and is named; the caller's next step runs for the others only.
class TestVaultSaves : public QObject
{
    Q_OBJECT
private slots:
    void failedSaveStaysLoadedAndMarked();
};

void TestVaultSaves::failedSaveStaysLoadedAndMarked()
{
    TestSupport::TempFolder tmp;
    std::unique_ptr<VYRFileSystem> root(new VYRFileSystem);
    const VYRKey key = VaultFixture::testKey();
    VYRVault *failing = VaultFixture::createVault(root.get(), tmp.filePath("a"), "A", key);
    VYRVault *changed = VaultFixture::createVault(root.get(), tmp.filePath("b"), "B", key);
    VYRVault *clean = VaultFixture::createVault(root.get(), tmp.filePath("c"), "C", key);
    VYRVault *unloaded = VaultFixture::createVault(root.get(), tmp.filePath("d"), "D", key);
    QVERIFY(failing && changed && clean && unloaded);
    failing->addFolder("lost if not saved");
    changed->addFolder("saved");
    unloaded->unload();
    // The vault's folder cannot take its index: a file stands in its place.
    QVERIFY(QDir().rename(tmp.filePath("a"), tmp.filePath("a.aside")));
    QVERIFY(TestSupport::writeFile(tmp.filePath("a"), "in the way"));

    QStringList then;
    auto unload = [&then](VYRVault *v) {
        then << v->getName();
        v->unload();
    };
    QList<VaultSaves::Failure> failures = VaultSaves::saveChanged(root.get(), unload);
    QCOMPARE(VaultSaves::names(failures), QStringList{"A"});
    QVERIFY(failures.first().error.isEmpty());
    QCOMPARE(then, (QStringList{"B", "C"}));
    QVERIFY(failing->isLoaded());
    QVERIFY(failing->isModified());
    QVERIFY(failing->childByName("lost if not saved"));
    QCOMPARE(changed->load(), 0);
    QVERIFY(changed->childByName("saved"));

    // Once the folder is back, the next save takes the changes.
    QVERIFY(QFile::remove(tmp.filePath("a")));
    QVERIFY(QDir().rename(tmp.filePath("a.aside"), tmp.filePath("a")));
    then.clear();
    failures = VaultSaves::saveChanged(root.get(), unload);
    QVERIFY(failures.isEmpty());
    QCOMPARE(then, (QStringList{"A", "B"}));
    QCOMPARE(failing->load(), 0);
    QVERIFY(failing->childByName("lost if not saved"));
}

QTEST_MAIN(TestVaultSaves)
#include "tst_vaultsaves.moc"
