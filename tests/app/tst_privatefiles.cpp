#include "mainwindowform.h"
#include "packagedownload.h"
#include "testsupport.h"
#include "vyrfilesystem.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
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
    void extractedFilesKeepTheirModes();
    void startUpCleansOnlyThePrivateUpdateFolder();

private:
    // Every file and folder below root (root too) whose mode is not the
    // owner's alone, with its mode.
    static QStringList notPrivate(const QString &root)
    {
        QStringList wrong;
        const int rootMode = TestSupport::modeOf(root);
        if (rootMode != 0700)
            wrong << QStringLiteral("%1 %2").arg(root).arg(rootMode, 0, 8);
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const int mode = TestSupport::modeOf(path);
            if (mode != (it.fileInfo().isDir() ? 0700 : 0600))
                wrong << QStringLiteral("%1 %2").arg(path).arg(mode, 0, 8);
        }
        return wrong;
    }
    VYRVault *firstVault() const
    {
        return qobject_cast<VYRVault *>(VYRFileSystem::instance()->getChildren().value(0));
    }
    std::unique_ptr<WindowFixture> f;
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
    QVERIFY(QFile::exists(f->settingsPath() + QStringLiteral("/config.dat")));
    QVERIFY(QFile::exists(f->settingsPath() + QStringLiteral("/filesystem.dat")));
    QVERIFY(QFile::exists(f->settingsPath() + QStringLiteral("/lock")));
    QVERIFY(QFile::exists(f->vaultPath() + QStringLiteral("/keychain.dat")));
    QVERIFY(QFile::exists(f->vaultPath() + QStringLiteral("/index.dat")));

    QStringList wrong = notPrivate(f->settingsPath()) + notPrivate(f->vaultPath());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));

    // a later start keeps it so (the lock file is taken again, the settings
    // rewritten)
    QCOMPARE(f->start(), 0);
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    wrong = notPrivate(f->settingsPath()) + notPrivate(f->vaultPath());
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
    const mode_t mask = ::umask(0);
    ::umask(mask);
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
    QCOMPARE(QDir::tempPath(), shared.path());
    const QString foreign = shared.filePath(QStringLiteral("vuziUpdater/someone else's.txt"));
    QVERIFY(TestSupport::writeFile(foreign, "not ours"));
    const QString work = PackageDownload::defaultWorkFolder();
    QVERIFY(!work.isEmpty());
    QVERIFY(!work.startsWith(shared.path()));
    const QString leftover = work + QStringLiteral("/package/left over.bin");
    QVERIFY(TestSupport::writeFile(leftover, "an old update"));

    QCOMPARE(f->start(), 0);
    QVERIFY(QFile::exists(foreign));
    QVERIFY(!QFileInfo::exists(work));
}

QTEST_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
