// Login to the vault page and lock, with 20 vaults of 5,000 items each.
// Prints the milliseconds of each; goal below 1000 ms for both.

#include "mainwindowform.h"
#include "vaultfixture.h"
#include "vyrfilesystem.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

// Builds the vaults and saves them before the window starts, so that neither timing includes the
// setup. It then times one login, changes every vault and times one lock on the same running
// window. Exit code 1 means that a step failed, not that a goal was missed.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int vaults = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 20;
    const int items = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 5000;
    QTextStream out(stdout);

    WindowFixture f;
    if (f.firstStart() != 0)
        return 1;
    VYRFileSystem *root = VYRFileSystem::instance();
    auto fill = [items](VYRVault *v) {
        // A folder and its 49 files make 50 items, so 5,000 gives 100 folders with 4,900 files. A
        // remainder is dropped: 5,020 builds the same, and below 50 nothing is added.
        for (int i = 0; i < items / 50; ++i) {
            VYRItemContainer *folder = v->addFolder(QStringLiteral("folder %1").arg(i));
            for (int j = 0; j < 49; ++j)
                folder->addEmptyFile()->setName(QStringLiteral("file %1.txt").arg(j));
        }
        v->save();
    };
    // The first start already left one vault, so the loop below counts from 1 and adds 19 for the
    // default 20.
    fill(qobject_cast<VYRVault *>(root->getChildren().value(0)));
    for (int n = 1; n < vaults; ++n) {
        VYRVault *v = VaultFixture::createVault(root, f.drive() + QStringLiteral("vault %1").arg(n),
                                                QStringLiteral("Vault %1").arg(n), VYRKey(), 2, 3, passwordKey);
        if (!v)
            return 1;
        root->addVaultItem(v);
        fill(v);
    }
    root->saveToFile(f.settingsPath() + QStringLiteral("/filesystem.dat"), &passwordKey);

    f.start();
    MainWindow *w = f.window();
    QElapsedTimer t;
    t.start();
    const bool in = f.login(WindowFixture::defaultPassword());
    const qint64 loginMs = t.elapsed();
    if (!in)
        return 1;
    // A new folder in each vault leaves the lock with unsaved changes to deal with.
    for (VYRItem *child : root->getChildren())
        qobject_cast<VYRVault *>(child)->addFolder(QStringLiteral("changed"));
    t.restart();
    w->on_actionLock_triggered();
    const qint64 lockMs = t.elapsed();
    out << "vaults " << vaults << " items " << items << " login_ms " << loginMs << " lock_ms " << lockMs
        << " (goal < 1000 ms each)\n";
    return 0;
}
