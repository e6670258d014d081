/*
 * Drives the window through scripted dialogs and checks, step by step, the page shown (1 once
 * started, 0 while a login is needed) and the vault held by the shared file system object. The
 * steps build on each other: a folder added before the lock must still be found after each
 * successful login.
 */
#include "mainwindowform.h"
#include "vaultkeys.h"
#include "vyrfilesystem.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QtTest>

// One user's way through a fresh drive: first start, lock, wrong then right
// password, password change, and a new start that logs in with the new one.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void freshDrive();
};

void TestEndToEnd::freshDrive()
{
    WindowFixture f;
    QCOMPARE(f.firstStart(WindowFixture::defaultPassword(), "a hint"), 0);
    MainWindow *w = f.window();
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 1);
    auto *vault = qobject_cast<VYRVault *>(VYRFileSystem::instance()->getChildren().value(0));
    QVERIFY(vault);
    QCOMPARE(vault->getName(), QStringLiteral("Flash Drive"));
    // The test calls no save itself, so the later lookups rely on the program storing this folder.
    vault->addFolder("Letters");

    w->form()->actionLock->trigger();
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
    QVERIFY(!vault->isLoaded());

    // Queued before the login, because a box opened during it needs its answer ready.
    f.presenter()->clickButton("OK");
    QVERIFY(!f.login("not the password"));
    QCOMPARE(w->failedLoginCount, 1);
    QVERIFY(f.login(WindowFixture::defaultPassword()));
    QVERIFY(vault->isLoaded());
    QVERIFY(vault->childByName("Letters"));

    const QString next = QStringLiteral("Another#Pass77");
    // Runs inside the trigger below, so capturing the local password by reference is sound.
    f.presenter()->answer([&](QDialog *d) {
        d->findChild<QLineEdit *>("lneCurPwd")->setText(WindowFixture::defaultPassword());
        d->findChild<QLineEdit *>("lnePassword")->setText(next);
        d->findChild<QLineEdit *>("lneRePassword")->setText(next);
        d->accept();
        return d->result();
    });
    w->form()->actionChange_Password->trigger();
    QCOMPARE(f.presenter()->unanswered, 0);

    QCOMPARE(f.start(), 0);
    // Window and vault are fetched again after the second start, not reused from the first.
    w = f.window();
    QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
    f.presenter()->clickButton("OK");
    QVERIFY(!f.login(WindowFixture::defaultPassword()));
    QVERIFY(f.login(next));
    vault = qobject_cast<VYRVault *>(VYRFileSystem::instance()->getChildren().value(0));
    QVERIFY(vault && vault->isLoaded());
    QVERIFY(vault->childByName("Letters"));
    // Tests the new password against the file on disk, independently of the window's login.
    QCOMPARE(checkVaultKey(f.settingsPath() + "/filesystem.dat", VYRKey(next)), 0);
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
