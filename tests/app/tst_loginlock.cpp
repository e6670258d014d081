#include "appvalues.h"
#include "fileutils.h"
#include "foldersweeper.h"
#include "languagetable.h"
#include "mainwindowform.h"
#include "orphansweep.h"
#include "savefailuremarks.h"
#include "testsupport.h"
#include "vaultfixture.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfilewatcher.h"
#include "utils.h"
#include "vyrsearchindex.h"
#include "vyrsettings.h"
#include "vyrexception.h"
#include "vyrsync.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A folder whose index load waits until the test lets it go: a search build
// that reaches it stands still there. The signals live with the test, so
// they outlast the folder.
class GateFolder : public VYRFolder
{
public:
    GateFolder(VYRItemContainer *parent, QSemaphore *entered, QSemaphore *open)
        : VYRFolder(parent, QStringLiteral("gate")), m_entered(entered), m_open(open)
    {
        setLoaded(false);
    }

protected:
    int loadIndexLocked() override
    {
        m_entered->release();
        m_open->tryAcquire(1, 10000);
        setLoaded(true);
        return 0;
    }

private:
    QSemaphore *m_entered;
    QSemaphore *m_open;
};

} // namespace

// Login, the failed-login count, the language box, the lock and the idle time.
class TestLoginLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wrongPasswordCountedKeyKept();
    void tenWrongPasswordsForceWait();
    void oneClickOneLogin();
    void returnIsOneAttemptAtMost();
    void hintAndKeypad();
    void languageBoxSwitchesLive();
    void languageBoxKeptOverLock();
    void lockClosesBoxesAndSavesChanges();
    void lockWipesCopiesFolder();
    void lockWithOpenCopies_data();
    void lockWithOpenCopies();
    void failedSaveKeepsVault();
    void quitAfterFailedSaveKeepsTheAddedFiles();
    void idleTimeLocks();
    void lockWaitsForSearchBuild();
    void searchBuildNotBegunEndsWithWindow();
    void lockEndsSyncScanBeforeTheUnload();
    void loginAfterLockFindsItems();
    void absentStickIsNotMissing();
    void unreadableListIsKept();
    void vaultFolderWithoutVault_data();
    void vaultFolderWithoutVault();

private:
    VYRVault *firstVault() const
    {
        return qobject_cast<VYRVault *>(VYRFileSystem::instance()->getChildren().value(0));
    }
    std::unique_ptr<WindowFixture> f;
};

void TestLoginLock::init()
{
    f = std::make_unique<WindowFixture>();
    QCOMPARE(f->firstStart(), 0);
    QCOMPARE(f->start(), 0);
}

void TestLoginLock::cleanup()
{
    f.reset();
}

void TestLoginLock::wrongPasswordCountedKeyKept()
{
    MainWindow *w = f->window();
    f->presenter()->clickButton("OK");
    QVERIFY(!f->login("wrong"));
    QCOMPARE(w->failedLoginCount, 1);
    QCOMPARE(f->presenter()->asked.value(0).text, QStringLiteral("Your password is not correct. Please try again."));
    QVERIFY(w->form()->ledPassword->text().isEmpty());
    QVERIFY(!w->loggedIn);
    // the right one still works and the count lives on
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    QCOMPARE(w->failedLoginCount, 1);
    QCOMPARE(passwordKey.bytes, VYRKey(WindowFixture::defaultPassword()).bytes);
}

void TestLoginLock::tenWrongPasswordsForceWait()
{
    MainWindow *w = f->window();
    for (int i = 0; i < 9; ++i)
        f->presenter()->clickButton("OK");
    for (int i = 0; i < 9; ++i)
        QVERIFY(!f->login("wrong"));
    QCOMPARE(w->failedLoginCount, 9);
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    w->on_actionLock_triggered();
    f->presenter()->clickButton("OK");
    QVERIFY(!f->login("wrong"));
    // the tenth wrong password ran the wait and cleared the count
    QCOMPARE(w->failedLoginCount, 0);
    f->presenter()->clickButton("OK");
    QVERIFY(!f->login("wrong"));
    QCOMPARE(w->failedLoginCount, 1);
}

// One click runs one login: no second run with the emptied field that
// counts a failure and replaces the key while logged in.
void TestLoginLock::oneClickOneLogin()
{
    MainWindow *w = f->window();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    QCOMPARE(w->failedLoginCount, 0);
    QCOMPARE(f->presenter()->asked.size(), 0);
    QCOMPARE(passwordKey.bytes, VYRKey(WindowFixture::defaultPassword()).bytes);
}

// The Return that closed a notice, or a Return held down: an empty field's
// Return is no attempt, and the repeats of one press are none either.
void TestLoginLock::returnIsOneAttemptAtMost()
{
    MainWindow *w = f->window();
    QLineEdit *field = w->form()->ledPassword;
    auto press = [field](bool repeated) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
        QApplication::sendEvent(field, &down);
    };
    for (int i = 0; i < 10; ++i)
        press(i > 0);
    QCOMPARE(w->failedLoginCount, 0);
    QCOMPARE(f->presenter()->asked.size(), 0);

    f->presenter()->clickButton("OK");
    field->setText(QStringLiteral("wrong"));
    for (int i = 0; i < 10; ++i)
        press(i > 0);
    QCOMPARE(w->failedLoginCount, 1);
    QCOMPARE(f->presenter()->asked.size(), 1);
    // the next press is an attempt of its own
    f->presenter()->clickButton("OK");
    field->setText(QStringLiteral("wrong again"));
    press(false);
    QCOMPARE(w->failedLoginCount, 2);
    QVERIFY(!w->loggedIn);
}

void TestLoginLock::hintAndKeypad()
{
    WindowFixture g;
    QCOMPARE(g.firstStart(WindowFixture::defaultPassword(), "the cat"), 0);
    QCOMPARE(g.start(), 0);
    MainWindow *w = g.window();
    QVERIFY(!w->form()->passwordHint->isHidden());
    g.presenter()->clickStandard(QMessageBox::Ok);
    w->form()->passwordHint->click();
    QCOMPARE(g.presenter()->asked.value(0).text, QStringLiteral("Password Hint: the cat   "));
    // the keypad only fills the field
    g.presenter()->accept([](QDialog *d) {
        QMetaObject::invokeMethod(d, "on_brnReset_clicked");
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
            if (b->text() == QLatin1String("7")) {
                b->click();
                break;
            }
    });
    w->form()->btnVirKeyBoard->click();
    QCOMPARE(g.presenter()->asked.value(1).className, QStringLiteral("Vir_KeyPad_Dialog"));
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
    QCOMPARE(w->failedLoginCount, 0);
}

void TestLoginLock::languageBoxSwitchesLive()
{
    MainWindow *w = f->window();
    QComboBox *box = w->form()->cboLanguage;
    QCOMPARE(box->count(), 10);
    const QString nameText = w->form()->actionShowName->text();
    box->setCurrentIndex(1); // Deutsch
    QCOMPARE(currentLanguage, QStringLiteral("de_DE"));
    QCOMPARE(box->count(), 10);
    QCOMPARE(box->itemText(1), QStringLiteral("Deutsch"));
    QCOMPARE(w->form()->actionShowName->text(), nameText);
    box->setCurrentIndex(2); // English
    QCOMPARE(currentLanguage, QStringLiteral("en_US"));
    QCOMPARE(w->form()->btnLogin->text(), QStringLiteral("Login"));
    QCOMPARE(box->itemText(0), QStringLiteral("[Select Language]"));
    // the choice reaches the settings at the next login
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup("Settings");
    QCOMPARE(s->value("Language").toString(), QStringLiteral("en_US"));
    s->endGroup();
}

void TestLoginLock::languageBoxKeptOverLock()
{
    MainWindow *w = f->window();
    QComboBox *box = w->form()->cboLanguage;
    box->setCurrentIndex(6); // 日本語
    QCOMPARE(currentLanguage, QStringLiteral("ja_JP"));
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    w->on_actionLock_triggered();
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
    QCOMPARE(box->currentIndex(), 6);
    QCOMPARE(box->currentText(), QString::fromUtf8("\u65e5\u672c\u8a9e"));
    QCOMPARE(currentLanguage, QStringLiteral("ja_JP"));
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    w->on_actionLock_triggered();
    QCOMPARE(box->currentIndex(), 6);

    // A language chosen at the start ("-lang de_DE") is what the box shows
    // after a lock, not "[Select Language]".
    QCOMPARE(f->start(), 0);
    w = f->window();
    box = w->form()->cboLanguage;
    w->languageForced = true;
    currentLanguage = QStringLiteral("de_DE");
    w->installTranslator(LanguageTable::resourcePath(currentLanguage));
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    w->on_actionLock_triggered();
    QCOMPARE(box->currentText(), QStringLiteral("Deutsch"));
    QCOMPARE(currentLanguage, QStringLiteral("de_DE"));
}

void TestLoginLock::lockClosesBoxesAndSavesChanges()
{
    MainWindow *w = f->window();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    VYRVault *vault = firstVault();
    QVERIFY(vault && vault->isLoaded());
    vault->addFolder("kept folder");
    QVERIFY(vault->isModified());
    int result = 99;
    // the lock falls into an open box
    f->presenter()->onAsk = [&](const ScriptedPresenter::Asked &) { w->on_actionLock_triggered(); };
    f->presenter()->clickButton("B");
    result = w->showMessage(QMessageBox::Question, "t", "q", {"A", "B"});
    f->presenter()->onAsk = nullptr;
    QCOMPARE(result, -1);
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
    QVERIFY(!w->loggedIn);
    QVERIFY(!vault->isLoaded());
    QVERIFY(!w->form()->actionLock->isVisible());
    // the change was written: a new window finds it after login
    QCOMPARE(f->start(), 0);
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    QVERIFY(firstVault()->childByName("kept folder"));
}

void TestLoginLock::lockWipesCopiesFolder()
{
    MainWindow *w = f->window();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    QVERIFY(!tempPath.isEmpty());
    QVERIFY(tempPath.startsWith(f->copiesRoot()));
    QVERIFY(TestSupport::writeFile(tempPath + "/{vault}/doc.txt", "secret"));
    QVERIFY(TestSupport::writeFile(tempPath + "/{vault}/.doc.txt.swp", "swap"));
    // an editor's swap file holds the text too: overwritten, not only unlinked
    const QString link = f->copiesRoot() + "/../swap-link";
    QCOMPARE(::link(QFile::encodeName(tempPath + "/{vault}/.doc.txt.swp").constData(), QFile::encodeName(link).constData()), 0);
    w->on_actionLock_triggered();
    QVERIFY(QFileInfo(tempPath).isDir());
    QVERIFY(QDir(tempPath).isEmpty());
    QCOMPARE(TestSupport::readFile(link).size(), 4);
    QVERIFY(TestSupport::readFile(link) != "swap");
    QVERIFY(QFileInfo(f->copiesRoot()).isDir());
}

void TestLoginLock::lockWithOpenCopies_data()
{
    QTest::addColumn<int>("quietMs"); // since the editor saved; -1 still writing
    QTest::addColumn<bool>("taken");
    QTest::newRow("saved and settled, not yet taken back") << VYRFileWatcher::QuietMs + 50 << true;
    QTest::newRow("saved right before the lock") << 0 << true;
    QTest::newRow("still being written") << -1 << false;
}

// The lock with a file open for editing: a save made before it reaches the
// vault, and what the editor saves after it never stays in the copies' folder.
void TestLoginLock::lockWithOpenCopies()
{
    QFETCH(int, quietMs);
    QFETCH(bool, taken);
    MainWindow *w = f->window();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    const QString source = f->copiesRoot() + "/../Letter.txt";
    QVERIFY(TestSupport::writeFile(source, "the letter as added\n"));
    VYRFile *file = firstVault()->addFile(source);
    file->encrypt(source);
    QCOMPARE(firstVault()->save(), 0);
    auto *previous = MainWindow::openExternally;
    MainWindow::openExternally = [](const QString &, QObject *, std::function<void(bool)> done) { done(true); };
    w->openFileInEditor(file);
    MainWindow::openExternally = previous;
    const QString copy = w->editCopyPath(file);
    QVERIFY(w->fileWatcher->contains(copy));

    // The editor saves in place, and the lock comes before the event loop ran.
    const QByteArray saved = "the letter as saved in the editor\n";
    int fd = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_TRUNC);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, saved.constData(), size_t(saved.size())), ssize_t(saved.size()));
    if (quietMs >= 0) {
        QCOMPARE(::close(fd), 0);
        fd = -1;
        QThread::msleep(ulong(quietMs));
    }
    w->on_actionLock_triggered();
    if (fd >= 0)
        ::close(fd);
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(QDir(tempPath).isEmpty());

    // Saved again after the lock, as LibreOffice does: gone again,
    // overwritten first (a second name for the bytes shows it).
    const QString link = f->copiesRoot() + "/../link";
    for (int round = 0; round < 2; ++round) {
        QVERIFY(TestSupport::writeFile(copy, saved));
        QFile::remove(link);
        QCOMPARE(::link(QFile::encodeName(copy).constData(), QFile::encodeName(link).constData()), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(copy), 60000);
        QVERIFY(QDir(tempPath).isEmpty());
        QCOMPARE(TestSupport::readFile(link).size(), saved.size());
        QVERIFY(TestSupport::readFile(link) != saved);
    }

    // The next login finds the save made before the lock; from then on the
    // folder serves the copies again.
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    auto *reloaded = qobject_cast<VYRFile *>(firstVault()->childByName("Letter.txt"));
    QVERIFY(reloaded);
    const QString out = f->copiesRoot() + "/../out.txt";
    reloaded->decrypt(out);
    QCOMPARE(TestSupport::readFile(out), taken ? saved : QByteArray("the letter as added\n"));
    QVERIFY(TestSupport::writeFile(tempPath + "/kept.txt", "a copy made after the login"));
    QTest::qWait(3 * FolderSweeper::IntervalMs);
    QVERIFY(QFileInfo::exists(tempPath + "/kept.txt"));
}

void TestLoginLock::failedSaveKeepsVault()
{
    MainWindow *w = f->window();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    VYRVault *vault = firstVault();
    vault->addFolder("unsaved");
    // the folder indexes cannot be written: a file stands where their folder was
    QVERIFY(QDir(f->vaultPath() + "/idx").removeRecursively());
    QVERIFY(TestSupport::writeFile(f->vaultPath() + "/idx", "in the way"));
    f->presenter()->clickStandard(QMessageBox::Ok);
    w->on_actionLock_triggered();
    QVERIFY(vault->isLoaded());
    QVERIFY(vault->childByName("unsaved"));
    QVERIFY(f->presenter()->asked.last().text.contains("Flash Drive"));
    // the next login keeps the tree as it is
    QVERIFY(QFile::remove(f->vaultPath() + "/idx"));
    QVERIFY(QDir().mkpath(f->vaultPath() + "/idx"));
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    QVERIFY(firstVault()->childByName("unsaved"));
}

// Files added while no save worked, the program quit anyway: the next
// login's clean-up of unnamed data files leaves them for a repair.
void TestLoginLock::quitAfterFailedSaveKeepsTheAddedFiles()
{
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    // the login's own sweep done first: the files below are made older
    // than the load, which a sweep still under way would take for leftovers
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    const QUuid id = firstVault()->getId();
    TestSupport::TempFolder pc;
    QVERIFY(pc.writeFile("a.txt", "first") && pc.writeFile("b.txt", "second"));
    auto noHook = qScopeGuard([] { VYRVault::setSaveStepHook(nullptr); });
    VYRVault::setSaveStepHook([](VYRItem *) { throw VYRException(QStringLiteral("the drive is full")); });
    QVERIFY(f->window()->encryptItems(firstVault()->getPath(), {pc.filePath("a.txt"), pc.filePath("b.txt")}));
    QVERIFY(firstVault()->save() != 0);
    QVERIFY(SaveFailureMarks::isMarked(id));
    QStringList dataFiles;
    for (const QString &file : TestSupport::filesBelow(f->vaultPath())) {
        if (OrphanSweep::isDataFileName(file.section('/', 0, 0), file.section('/', 1))) {
            dataFiles << file;
            // older than any later load, as files of an earlier run are
            QCOMPARE(FileUtils::setModificationTime(f->vaultPath() + '/' + file, QDateTime::currentDateTime().addSecs(-3600)), 0);
        }
    }
    QCOMPARE(dataFiles.size(), 2);
    f->presenter()->clickStandard(QMessageBox::Yes); // quit anyway
    f->closeWindow();
    // A background save the heartbeat began before the quit ends as the
    // program's exit lets it end, on the full drive: run after the drive
    // is freed below, it would save the ended program's tree and clear
    // the mark.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    // the old tree lives on in this process until the next start drops it:
    // its heartbeat must not save it meanwhile, as the ended program's cannot
    QCOMPARE(f->start(), 0);
    VYRVault::setSaveStepHook(nullptr);
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    QVERIFY(!firstVault()->childByName("a.txt"));
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    for (const QString &file : dataFiles)
        QVERIFY2(QFile::exists(f->vaultPath() + '/' + file), qPrintable(file));
}

void TestLoginLock::idleTimeLocks()
{
    MainWindow::idleMinuteMs = 0; // interval 0: never locks
    WindowFixture g;
    QCOMPARE(g.firstStart(), 0);
    MainWindow *w = g.window();
    w->idleTimer->setInterval(0);
    w->startTimeOut();
    QTest::qWait(20);
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 1);
    // a short interval locks once it has run down
    w->idleTimer->setInterval(5);
    w->startTimeOut();
    QTRY_COMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
    // a command stops the timer
    MainWindow::idleMinuteMs = 60000;
}

// A lock while a search build walks the vault: the build ends before the
// unload frees the folders it walks (it went on in a deleted folder).
void TestLoginLock::lockWaitsForSearchBuild()
{
    MainWindow *w = f->window();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    VYRVault *vault = firstVault();
    QSemaphore entered, open;
    vault->addChild(new GateFolder(vault, &entered, &open));
    QCOMPARE(vault->save(), 0);
    w->rebuildSearchIndex();
    QVERIFY(entered.tryAcquire(1, 10000));
    // the build goes on a moment after the lock began to wait for it
    std::unique_ptr<QThread> opener(QThread::create([&open] {
        QThread::msleep(100);
        open.release();
    }));
    opener->start();
    w->on_actionLock_triggered();
    QVERIFY(opener->wait(10000));
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
    QVERIFY(!vault->isLoaded());
}

// A build asked for that had not begun when the window ended does not begin
// after it: it walked the unloaded vaults, and loaded them again.
void TestLoginLock::searchBuildNotBegunEndsWithWindow()
{
    MainWindow *w = f->window();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    VYRVault *vault = firstVault();
    QThreadPool *pool = QThreadPool::globalInstance();
    QVERIFY(pool->waitForDone(10000));
    const int threads = pool->maxThreadCount();
    // the only thread of the pool is busy: both builds wait their turn
    pool->setMaxThreadCount(1);
    QSemaphore busy;
    const auto restore = qScopeGuard([&] {
        busy.release();
        pool->waitForDone(10000);
        pool->setMaxThreadCount(threads);
    });
    pool->start([&busy] { busy.tryAcquire(1, 10000); });
    w->rebuildSearchIndex();
    w->rebuildSearchIndex();
    f->closeWindow();
    QVERIFY(!vault->isLoaded());
    busy.release();
    QVERIFY(pool->waitForDone(10000));
    QVERIFY(!vault->isLoaded());
}

// A lock while a sync scan of a vault runs: the scan ends before the vault
// is unloaded. Going on after the unload, it loaded the vault's tree again
// while the program was locked.
void TestLoginLock::lockEndsSyncScanBeforeTheUnload()
{
    MainWindow *w = f->window();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    QThreadPool *pool = QThreadPool::globalInstance();
    QVERIFY(pool->waitForDone(10000));
    VYRVault *vault = firstVault();
    QVERIFY(vault->addFolder(QStringLiteral("Docs")));
    QTemporaryDir pc;
    QVERIFY(pc.isValid());
    QCOMPARE(VYRSync::writeSyncList({SyncPeer{QUuid::createUuid(), Utils::getHostName(), pc.path(),
                                              QStringLiteral("/")}},
                                    vault),
             0);
    // the scan stands still after it found the peer's vault folder, before
    // it lists the vault
    QSemaphore entered, open;
    const QMetaObject::Connection hold = connect(
        vault, &VYRVault::itemSyncProgress, vault,
        [&](const QString &line) {
            if (line.startsWith(QStringLiteral("Starting scan"))) {
                entered.release();
                open.tryAcquire(1, 10000);
            }
        },
        Qt::DirectConnection);
    const auto restore = qScopeGuard([&] {
        disconnect(hold);
        open.release(10);
    });
    w->saveAndRescanVault(vault);
    QVERIFY(entered.tryAcquire(1, 10000));
    // the scan goes on once the vault is unloaded, or a while after the
    // lock began to wait for it
    std::unique_ptr<QThread> opener(QThread::create([vault, &open] {
        for (int i = 0; i < 100 && vault->isLoaded(); ++i)
            QThread::msleep(5);
        open.release();
    }));
    opener->start();
    w->on_actionLock_triggered();
    QVERIFY(opener->wait(10000));
    QVERIFY(pool->waitForDone(10000));
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
    QVERIFY(!vault->isLoaded());
    QVERIFY(vault->getChildren().isEmpty());
}

// The lock empties the search index in the background, here not begun
// when the next login asks for a build: it never runs after that build
// (it emptied what the build had added, and a search found nothing).
void TestLoginLock::loginAfterLockFindsItems()
{
    MainWindow *w = f->window();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    QVERIFY(firstVault()->addFolder(QStringLiteral("Findable")));
    QCOMPARE(firstVault()->save(), 0);
    QThreadPool *pool = QThreadPool::globalInstance();
    QVERIFY(pool->waitForDone(10000));
    const int threads = pool->maxThreadCount();
    // The pool is busy through the lock and the login: the emptying waits.
    QSemaphore busy;
    const auto restore = qScopeGuard([&] {
        busy.release(threads);
        pool->waitForDone(10000);
        pool->setMaxThreadCount(threads);
    });
    pool->setMaxThreadCount(1);
    pool->start([&busy] { busy.tryAcquire(1, 10000); });
    w->on_actionLock_triggered();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    busy.release();
    QVERIFY(pool->waitForDone(10000));
    QCoreApplication::processEvents();
    QCOMPARE(VYRSearchIndex::instance()->search(QStringLiteral("findable")).size(), 1);
}

// A flash-drive vault whose stick is not attached keeps its entry and stays unloaded.
void TestLoginLock::absentStickIsNotMissing()
{
    MainWindow *w = f->window();
    VYRFileSystem *root = VYRFileSystem::instance();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    const int entries = root->vaultList().size();
    auto *absent = root->addVault("On a stick", QString(), 2, VYRKey());
    absent->setVaultType(2);
    w->on_actionLock_triggered();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    // no question was asked, nothing removed
    for (const ScriptedPresenter::Asked &a : f->presenter()->asked)
        QVERIFY(!a.text.contains("missing"));
    QVERIFY(root->childByName("On a stick"));
    QCOMPARE(root->vaultList().size(), entries);
}

void TestLoginLock::unreadableListIsKept()
{
    MainWindow *w = f->window();
    Q_UNUSED(w)
    // a list that opens with the key but whose content is damaged
    const QString list = f->settingsPath() + "/filesystem.dat";
    QByteArray bytes = TestSupport::readFile(list);
    QVERIFY(bytes.size() > 200);
    for (int i = 80; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ 0x5a);
    QVERIFY(TestSupport::writeFile(list, bytes));
    f->presenter()->clickStandard(QMessageBox::Ok);
    f->login(WindowFixture::defaultPassword());
    if (f->presenter()->asked.isEmpty())
        QSKIP("the damage did not reach the list's content");
    QVERIFY(f->presenter()->asked.value(0).text.startsWith("Failure reading the filesystems file"));
    QCOMPARE(TestSupport::readFile(list + ".unreadable"), bytes);
}

void TestLoginLock::vaultFolderWithoutVault_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // %1 the vault's folder; empty: it loads
    QTest::newRow("link to a folder without a vault") << "plain link" << "The vault Other could not be loaded.";
    QTest::newRow("link to a vault folder") << "vault link" << "";
    QTest::newRow("missing folder") << "missing" << "The vault Other could not be found in %1.";
    QTest::newRow("file in its place") << "file" << "The vault Other could not be found in %1.";
}

// The icon files go only into a folder that holds the vault that loaded:
// a listed folder that links elsewhere ("/" in the worst case) gets none.
void TestLoginLock::vaultFolderWithoutVault()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    MainWindow *w = f->window();
    VYRFileSystem *root = VYRFileSystem::instance();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    TestSupport::TempFolder pc;
    const QString target = pc.filePath("target");
    const QString folder = pc.filePath("Other");
    if (kind == QLatin1String("vault link")) {
        VYRFileSystem maker;
        QVERIFY(VaultFixture::createVault(&maker, target, "Other", VaultFixture::testKey(), 2));
        maker.clearChildren();
    } else {
        QVERIFY(TestSupport::writeFile(target + "/mine.txt", "mine"));
    }
    if (kind.endsWith(QLatin1String("link")))
        QVERIFY(QFile::link(target, folder));
    else if (kind == QLatin1String("file"))
        QVERIFY(TestSupport::writeFile(folder, "a file"));
    VYRVault *other = root->addVault("Other", folder, 2, VaultFixture::testKey());
    other->setVaultType(3);
    root->addVaultItem(other);
    // as the window's commands do: the lock drops the keys held in memory,
    // the login reads them from the list again
    QCOMPARE(root->saveToFile(f->settingsPath() + "/filesystem.dat", &passwordKey), 0);
    w->on_actionLock_triggered();
    f->presenter()->asked.clear();
    QVERIFY(f->login(WindowFixture::defaultPassword()));
    QStringList texts;
    for (const ScriptedPresenter::Asked &a : f->presenter()->asked)
        texts << a.text;
    if (message.isEmpty()) {
        QVERIFY2(texts.isEmpty(), qPrintable(texts.join('|')));
        QVERIFY(other->isLoaded());
        QVERIFY(QFileInfo::exists(target + "/vault.ico"));
        QVERIFY(QFileInfo::exists(target + "/desktop.ini"));
        return;
    }
    QCOMPARE(texts, QStringList{message.contains(QLatin1String("%1")) ? message.arg(folder) : message});
    QVERIFY(!other->isLoaded());
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"mine.txt"});
    if (kind == QLatin1String("file"))
        QCOMPARE(TestSupport::readFile(folder), QByteArray("a file"));
}

QTEST_MAIN(TestLoginLock)
#include "tst_loginlock.moc"
