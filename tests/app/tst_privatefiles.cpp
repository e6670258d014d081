/*
 * Checks the modes of what the program writes, by running its real operations and then walking the
 * resulting folders. Settings, vault and backups must be 0700 for folders and 0600 for files,
 * while an extracted file gets the mode the umask allows. The last test points the temporary and
 * runtime folders elsewhere to see which of them a start cleans. The fixture is new for each test,
 * but the folder that plays the user's PC is shared by all of them.
 */
#include "backup.h"
#include "mainwindowform.h"
#include "packagedownload.h"
#include "programvalues.h"
#include "restorewizard.h"
#include "testsupport.h"
#include "vyrfilesystem.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <sys/stat.h>

// What the program keeps for itself is its user's alone; the files it hands
// out keep the usual modes. And the start-up clean-up stays in the user's
// private folder.
class TestPrivateFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void programFilesAreTheOwnersAlone();
    void backupAndRestoreAreTheOwnersAlone();
    void extractedFilesKeepTheirModes();
    void startUpCleansOnlyThePrivateUpdateFolder();

private:
    // Every file and folder below root (root too) whose mode is not the
    // owner's alone, with its mode.
    static QStringList notPrivate(const QString &root)
    {
        QStringList wrong;
        // The iterator below does not return the root itself, so its mode is looked at separately.
        const int rootMode = TestSupport::modeOf(root);
        if (rootMode != 0700)
            wrong << QStringLiteral("%1 %2").arg(root).arg(rootMode, 0, 8);
        // Without the Hidden flag, files whose names start with a dot would be passed over.
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const int mode = TestSupport::modeOf(path);
            // Folders need the execute bit to be entered, files must not have it. A file with mode
            // 0644 is listed as its path followed by "644", as modes are written in octal.
            if (mode != (it.fileInfo().isDir() ? 0700 : 0600))
                wrong << QStringLiteral("%1 %2").arg(path).arg(mode, 0, 8);
        }
        return wrong;
    }
    VYRVault *firstVault() const
    {
        // Looked up at each call and not kept, since a restore may put another object in the list.
        // Null when the list is empty or its first entry is no vault.
        return qobject_cast<VYRVault *>(VYRFileSystem::instance()->getChildren().value(0));
    }
    std::unique_ptr<WindowFixture> f;
    // Lives as long as the test object, so files made by one test are still there for the next;
    // the tests use different names.
    QTemporaryDir m_pc;
};

void TestPrivateFiles::init()
{
    f = std::make_unique<WindowFixture>();
    QCOMPARE(f->firstStart(), 0);
}

void TestPrivateFiles::cleanup()
{
    f.reset();
}

void TestPrivateFiles::programFilesAreTheOwnersAlone()
{
    // a file in the vault and a save: data file, its folder, the indexes
    const QString source = m_pc.filePath(QStringLiteral("note.txt"));
    QVERIFY(TestSupport::writeFile(source, "the user's note"));
    QVERIFY(f->window()->encryptItems(firstVault()->getPath(), {source}));
    QCOMPARE(firstVault()->save(), 0);
    // These checks come first because the walk reports only what it finds: a missing file would
    // otherwise pass as private.
    QVERIFY(QFile::exists(f->settingsPath() + QStringLiteral("/config.dat")));
    QVERIFY(QFile::exists(f->settingsPath() + QStringLiteral("/filesystem.dat")));
    QVERIFY(QFile::exists(f->settingsPath() + QStringLiteral("/lock")));
    QVERIFY(QFile::exists(f->vaultPath() + QStringLiteral("/keychain.dat")));
    QVERIFY(QFile::exists(f->vaultPath() + QStringLiteral("/index.dat")));

    QStringList wrong = notPrivate(f->settingsPath()) + notPrivate(f->vaultPath());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    // the data folder around them shows their names
    const QString dataFolder = QDir::cleanPath(f->drive());
    QCOMPARE(QString::number(TestSupport::modeOf(dataFolder), 8), QStringLiteral("700"));

    // a later start keeps it so (the lock file is taken again, the settings
    // rewritten), and makes a data folder opened by an older version private
    QVERIFY(QFile::setPermissions(dataFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QCOMPARE(f->start(), 0);
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    wrong = notPrivate(f->settingsPath()) + notPrivate(f->vaultPath());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    QCOMPARE(QString::number(TestSupport::modeOf(dataFolder), 8), QStringLiteral("700"));
}

// A backup, and a restore of it over the vault: the backup's folders and
// files and the vault's restored files.
void TestPrivateFiles::backupAndRestoreAreTheOwnersAlone()
{
    // The backup root is a global. The guard puts it back even when a failed check leaves the
    // function early.
    const QString oldRoot = backupRoot;
    backupRoot = m_pc.filePath(QStringLiteral("backups"));
    auto restoreRoot = qScopeGuard([oldRoot] { backupRoot = oldRoot; });
    for (const char *name : {"in/one.txt", "in/Sub/two.txt"}) {
        const QString source = m_pc.filePath(QString::fromLatin1(name));
        QVERIFY(TestSupport::writeFile(source, QByteArray("the user's ") + name));
    }
    MainWindow *w = f->window();
    QVERIFY(w->encryptItems(firstVault()->getPath(), {m_pc.filePath(QStringLiteral("in/one.txt")),
                                                      m_pc.filePath(QStringLiteral("in/Sub"))}));
    QCOMPARE(firstVault()->save(), 0);
    f->presenter()->clickStandard(QMessageBox::Ok);
    w->backupVault(firstVault());
    QCOMPARE(f->presenter()->asked.last().text, QStringLiteral("Backup completed successfully."));
    const QString backups = Backup::vaultBackupFolder(backupRoot, firstVault()->getId());
    // Exactly one backup, so the wizard's list further down can have only one row to choose.
    QCOMPARE(QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    QStringList wrong = notPrivate(backupRoot);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));

    // a change after the backup, which the restore takes back
    firstVault()->addFolder(QStringLiteral("later"));
    // Saved, so that the added folder is on disk as well and its absence later can only come from
    // the restore.
    QCOMPARE(firstVault()->save(), 0);
    // The pointer turns null if the wizard is deleted elsewhere, and deleting null does nothing,
    // so the guard cannot delete it twice.
    QPointer<RestoreWizard> wizard = new RestoreWizard(nullptr);
    auto closeWizard = qScopeGuard([&wizard] { delete wizard; });
    wizard->loadVaultList();
    wizard->findChild<QComboBox *>(QStringLiteral("cboListVault"))->setCurrentIndex(1);
    wizard->findChild<QAbstractButton *>(QStringLiteral("btnIntroNext"))->click();
    auto *list = wizard->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"));
    QCOMPARE(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0));
    // Making a row current is not a click. The click's handler is therefore called directly,
    // before the button that depends on the choice.
    wizard->restoreItemClicked(list->topLevelItem(0), 0);
    wizard->findChild<QAbstractButton *>(QStringLiteral("btnRestoreSelectedItem"))->click();
    wizard->findChild<QAbstractButton *>(QStringLiteral("btnRestore"))->click();
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::DonePage));
    QVERIFY(firstVault());
    // The folder added after the backup is gone and the backed-up one is there, so the modes
    // checked next are those of restored files.
    QVERIFY(!firstVault()->childByName(QStringLiteral("later")));
    QVERIFY(firstVault()->childByName(QStringLiteral("Sub")));

    // All three roots are walked again, since the restore writes into the vault and may touch the
    // settings and backups as well.
    wrong = notPrivate(f->vaultPath()) + notPrivate(f->settingsPath()) + notPrivate(backupRoot);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void TestPrivateFiles::extractedFilesKeepTheirModes()
{
    const QString source = m_pc.filePath(QStringLiteral("in/report.txt"));
    QVERIFY(TestSupport::writeFile(source, "a report"));
    QVERIFY(f->window()->encryptItems(firstVault()->getPath(), {source}));
    const QString out = m_pc.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    VYRItem *item = VYRFileSystem::instance()->getItemByPath(firstVault()->getPath() + QStringLiteral("/report.txt"));
    QVERIFY(item);
    QVERIFY(f->window()->decryptItems({item}, out));
    const QString extracted = out + QStringLiteral("/report.txt");
    QVERIFY(QFile::exists(extracted));
    // The umask can only be read by setting it, so it is set to 0 for a moment and put straight
    // back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 0022, for example, 0666 becomes 0644. A file left at 0600 would fail here,
    // as the user's own files are not to be locked down.
    QCOMPARE(TestSupport::modeOf(extracted), int(0666 & ~mask));
}

void TestPrivateFiles::startUpCleansOnlyThePrivateUpdateFolder()
{
    // the shared temporary folder, as another user could fill it
    QTemporaryDir shared, runtime;
    const QByteArray oldTmp = qgetenv("TMPDIR"), oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    auto restore = qScopeGuard([oldTmp, oldRuntime] {
        qputenv("TMPDIR", oldTmp);
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
    });
    // Makes sure that Qt follows the changed variable; otherwise the foreign file would lie
    // outside the folder the program sees as temporary.
    QCOMPARE(QDir::tempPath(), shared.path());
    const QString foreign = shared.filePath(QStringLiteral("vuziUpdater/someone else's.txt"));
    QVERIFY(TestSupport::writeFile(foreign, "not ours"));
    // Asked for only after the variables are set, because the answer must lie outside the shared
    // folder and has to be the one the start below will use.
    const QString work = PackageDownload::defaultWorkFolder();
    QVERIFY(!work.isEmpty());
    QVERIFY(!work.startsWith(shared.path()));
    const QString leftover = work + QStringLiteral("/package/left over.bin");
    QVERIFY(TestSupport::writeFile(leftover, "an old update"));

    QCOMPARE(f->start(), 0);
    // Both halves matter: the stranger's file in the shared folder survives, while the private
    // work folder goes with everything in it.
    QVERIFY(QFile::exists(foreign));
    QVERIFY(!QFileInfo::exists(work));
}

QTEST_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
