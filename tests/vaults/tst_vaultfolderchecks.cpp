/*
 * Checks VaultFolderChecks against a real directory tree: whether a folder can take a new vault,
 * whether a folder can be the other side of a sync, and whether one path is the same as or below
 * another. initTestCase() builds the tree once and the tests then just hand paths to the checks,
 * so they do not depend on each other's order. Folder names in the tables are relative to the
 * temporary folder and made absolute by d(), while the sameOrBelow rows are plain path text that
 * need not exist.
 */
#include "vaultfolderchecks.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using TestSupport::TempFolder;

// Layout below a temporary folder:
//   drive/VYRQuillbox Settings/config.dat   the settings folder
//   drive/VYRQuillbox/index.dat ...         a listed vault
//   drive/Loose/keychain.dat                a vault folder not listed
//   drive/Docs/readme.txt                   a folder that is not empty
//   drive/Empty/                            an empty folder
//   link -> drive                           another name for the drive
class TestVaultFolderChecks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newVault_data();
    void newVault();
    void newVaultNamesTheOtherVault();
    void syncPeer_data();
    void syncPeer();
    void sameOrBelow_data();
    void sameOrBelow();

private:
    // Joins without tidying, so a trailing slash in a row, as in "link/VYRQuillbox/", reaches the
    // check as written.
    QString d(const QString &rel) const { return m_tmp.path() + QLatin1Char('/') + rel; }
    TempFolder m_tmp;
};

void TestVaultFolderChecks::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    QVERIFY(m_tmp.writeFile("drive/VYRQuillbox Settings/config.dat", "x"));
    for (const char *f : {"index.dat", "version.dat", "keychain.dat"})
        QVERIFY(m_tmp.writeFile(QStringLiteral("drive/VYRQuillbox/") + QLatin1String(f), "x"));
    QVERIFY(m_tmp.writeFile("drive/VYRQuillbox/idx/ab.idx", "x"));
    QVERIFY(m_tmp.writeFile("drive/Loose/keychain.dat", "x"));
    QVERIFY(m_tmp.writeFile("drive/Docs/readme.txt", "x"));
    QVERIFY(m_tmp.writeFile("drive/Hidden/.profile", "x"));
    QVERIFY(QDir().mkpath(d("drive/Empty")));
    // The link points at the absolute path of the drive folder. It gives the same folders a second
    // spelling that a comparison of names alone would miss.
    QVERIFY(QFile::link(d("drive"), d("link")));
}

void TestVaultFolderChecks::newVault_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("result");
    QTest::newRow("new folder") << "drive/New Vault" << int(VaultFolderChecks::NewVaultFine);
    // Neither "a" nor "a/b" exists, so the check has to cope with a path whose parent is missing
    // too.
    QTest::newRow("new folder two levels down") << "drive/a/b" << int(VaultFolderChecks::NewVaultFine);
    QTest::newRow("empty folder") << "drive/Empty" << int(VaultFolderChecks::NewVaultFine);
    QTest::newRow("settings folder") << "drive/VYRQuillbox Settings" << int(VaultFolderChecks::NewVaultInSettings);
    QTest::newRow("below the settings folder") << "drive/VYRQuillbox Settings/v" << int(VaultFolderChecks::NewVaultInSettings);
    QTest::newRow("settings through a link") << "link/VYRQuillbox Settings" << int(VaultFolderChecks::NewVaultInSettings);
    QTest::newRow("listed vault") << "drive/VYRQuillbox" << int(VaultFolderChecks::NewVaultInOtherVault);
    // This folder also holds a file, so the row fixes the order of the answers: lying in a listed
    // vault is reported ahead of not being empty.
    QTest::newRow("inside a listed vault") << "drive/VYRQuillbox/idx" << int(VaultFolderChecks::NewVaultInOtherVault);
    QTest::newRow("listed vault through a link") << "link/VYRQuillbox/" << int(VaultFolderChecks::NewVaultInOtherVault);
    // One keychain.dat is enough for a folder to count as a vault, and that answer is given
    // instead of the plainer "not empty".
    QTest::newRow("unlisted vault folder") << "drive/Loose" << int(VaultFolderChecks::NewVaultHoldsVault);
    QTest::newRow("not empty") << "drive/Docs" << int(VaultFolderChecks::NewVaultNotEmpty);
    QTest::newRow("only a hidden file") << "drive/Hidden" << int(VaultFolderChecks::NewVaultNotEmpty);
    // The drive root contains the settings folder and a vault but is neither of them nor below
    // them, so what is reported is that it is not empty.
    QTest::newRow("drive root") << "drive" << int(VaultFolderChecks::NewVaultNotEmpty);
    // "VYRQuillbox2" begins with the listed vault's name but is a sibling of it; comparing string
    // prefixes without the separator would refuse it.
    QTest::newRow("name that starts like a vault") << "drive/VYRQuillbox2" << int(VaultFolderChecks::NewVaultFine);
}

void TestVaultFolderChecks::newVault()
{
    QFETCH(QString, folder);
    QFETCH(int, result);
    // An absent drive's vault has no folder: an empty entry matches nothing.
    const QStringList others{QString(), d("drive/VYRQuillbox")};
    QCOMPARE(int(VaultFolderChecks::checkNewVaultFolder(d(folder), d("drive/VYRQuillbox Settings"), others)), result);
}

void TestVaultFolderChecks::newVaultNamesTheOtherVault()
{
    int index = -1;
    // The first folder does not contain the candidate and the second does, so the index must come
    // back as 1. It starts at -1 so that a value left untouched would show.
    const QStringList others{d("drive/Docs/other"), d("drive/VYRQuillbox")};
    QCOMPARE(VaultFolderChecks::checkNewVaultFolder(d("drive/VYRQuillbox/x"), d("drive/S"), others, &index),
             VaultFolderChecks::NewVaultInOtherVault);
    QCOMPARE(index, 1);
}

void TestVaultFolderChecks::syncPeer_data()
{
    QTest::addColumn<QString>("pc");
    QTest::addColumn<int>("result");
    QTest::newRow("unrelated folder") << "drive/Docs" << int(VaultFolderChecks::SyncPeerFine);
    QTest::newRow("new folder") << "pc/new" << int(VaultFolderChecks::SyncPeerFine);
    QTest::newRow("drive root holds the vault") << "drive" << int(VaultFolderChecks::SyncPeerHoldsVault);
    QTest::newRow("drive root through a link") << "link" << int(VaultFolderChecks::SyncPeerHoldsVault);
    QTest::newRow("file-system root") << "/" << int(VaultFolderChecks::SyncPeerHoldsVault);
    // The vault folder itself counts as holding the vault; "inside" is kept for folders strictly
    // below it, as in the next row.
    QTest::newRow("the vault folder itself") << "drive/VYRQuillbox" << int(VaultFolderChecks::SyncPeerHoldsVault);
    QTest::newRow("inside the vault folder") << "drive/VYRQuillbox/idx" << int(VaultFolderChecks::SyncPeerInsideVault);
    QTest::newRow("the settings folder") << "drive/VYRQuillbox Settings" << int(VaultFolderChecks::SyncPeerSettings);
    QTest::newRow("inside the settings folder") << "drive/VYRQuillbox Settings/x" << int(VaultFolderChecks::SyncPeerSettings);
}

void TestVaultFolderChecks::syncPeer()
{
    QFETCH(QString, pc);
    QFETCH(int, result);
    // The row for the file-system root is absolute already; sent through d() it would become the
    // temporary folder.
    const QString path = pc.startsWith('/') ? pc : d(pc);
    QCOMPARE(int(VaultFolderChecks::checkSyncPeer(path, d("drive/VYRQuillbox"), d("drive/VYRQuillbox Settings"))),
             result);
}

void TestVaultFolderChecks::sameOrBelow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("below");
    QTest::newRow("same") << "/a/b" << "/a/b" << true;
    QTest::newRow("trailing slash") << "/a/b/" << "/a/b" << true;
    QTest::newRow("below") << "/a/b/c" << "/a/b" << true;
    QTest::newRow("name prefix only") << "/a/bc" << "/a/b" << false;
    QTest::newRow("above") << "/a" << "/a/b" << false;
    // Resolved, this is /a/c, which lies beside /a/b although the text starts with it.
    QTest::newRow("dot dot") << "/a/b/../c" << "/a/b" << false;
    QTest::newRow("root holds all") << "/x" << "/" << true;
    // An empty folder holds nothing, not even an absolute path. The empty entry in newVault()'s
    // list of other vaults needs the same answer.
    QTest::newRow("empty folder") << "/x" << "" << false;
}

void TestVaultFolderChecks::sameOrBelow()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(bool, below);
    QCOMPARE(VaultFolderChecks::isSameOrBelow(path, folder), below);
}

QTEST_GUILESS_MAIN(TestVaultFolderChecks)
#include "tst_vaultfolderchecks.moc"
