// Screens of the vault page: the vault list, a folder in details, list and
// icon modes, search results, the context menus and the progress dialog
// over the window.

#include "screens.h"

#include "mainwindow.h"
#include "mainwindowform.h"
#include "vaultmodelfixture.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrprogressdialog.h"
#include "vyrsearchindex.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>

namespace {

using namespace VaultModelFixture;

// Builds browser windows over two vaults in the scratch folder and returns each one already put
// into the state its screen needs. Registered callbacks call vaultPage, which first makes sure the
// vaults exist, then points the shared list model at the root and opens a new MainWindow on the
// given container. Each callback then triggers a view action and adds a selection, search text,
// menu or dialog. The vaults and the models behind them are shared by the callbacks, so a change
// to them in one screen shows in those built later.
VYRVault *browseVault()
{
    static VYRVault *v = nullptr;
    // Later calls return here, so the files are added and the vaults registered just once. A
    // failed creation leaves v null, and the next call tries again.
    if (v)
        return v;
    const QString base = Screens::scratchFolder() + QStringLiteral("/browse");
    v = threeLevelVault(base + QStringLiteral("/family"), QStringLiteral("Family"));
    if (!v)
        return v;
    v->setVaultType(3);
    VYRFileSystem::instance()->addVaultItem(v);
    if (auto *alpha = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("Alpha")))) {
        // In each of these calls the second size is the first plus 512, for example 248213 and
        // 248725, and the last argument goes up by one per file.
        addFile(alpha, QStringLiteral("Annual tax return 2024.pdf"), 248213, 248725, 7);
        addFile(alpha, QStringLiteral("Amsterdam trip.jpg"), 3457600, 3458112, 8);
        addFile(alpha, QStringLiteral("address book.vcf"), 8432, 8944, 9);
        addFile(alpha, QStringLiteral("Holiday film.mkv"), qint64(1) << 30, (qint64(1) << 30) + 512, 10);
    }
    if (VYRVault *work = threeLevelVault(base + QStringLiteral("/work"), QStringLiteral("Work")))
        VYRFileSystem::instance()->addVaultItem(work);
    // Runs after both vaults and the extra files are in place, so the index is built from the full
    // set.
    VYRSearchIndex::instance()->rebuildSearchIndex();
    return v;
}

MainWindow *vaultPage(VYRItemContainer *shown)
{
    browseVault();
    // The list model outlives the screens before; what it showed may be gone.
    VYRFileSystemModel::instance(nullptr)->setRoot(VYRFileSystem::instance());
    auto *w = new MainWindow;
    w->wireViews();
    w->loggedIn = true;
    w->form()->centralStackedWidget->setCurrentIndex(1);
    w->resize(1000, 720);
    w->form()->treeView->header()->resizeSection(0, 260);
    // A null container means the root, which gives the list of vaults.
    w->updateView(shown ? shown : VYRFileSystem::instance());
    return w;
}

VYRItemContainer *alphaFolder()
{
    return qobject_cast<VYRItemContainer *>(browseVault()->findItem(QStringLiteral("Alpha")));
}

Screens::Registrar vaultList("browse-vaultlist", [] { return vaultPage(nullptr); });

Screens::Registrar details("browse-details", [] {
    MainWindow *w = vaultPage(alphaFolder());
    w->form()->actionDetails->trigger();
    // Row 2 is the third row in the order the view shows, so another file name or sort order
    // changes what is selected. Rows extends the selection over all columns.
    w->form()->treeView->selectionModel()->select(w->form()->treeView->model()->index(2, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return w;
});

Screens::Registrar list("browse-list", [] {
    MainWindow *w = vaultPage(alphaFolder());
    w->form()->actionList->trigger();
    return w;
});

Screens::Registrar icons("browse-icons", [] {
    MainWindow *w = vaultPage(alphaFolder());
    w->form()->actionThumbnail->trigger();
    return w;
});

Screens::Registrar emptyFolder("browse-emptyfolder", [] {
    // If the lookup or the cast yields null, vaultPage falls back to the root instead of a folder.
    MainWindow *w = vaultPage(qobject_cast<VYRItemContainer *>(browseVault()->findItem(QStringLiteral("beta"))));
    w->form()->actionDetails->trigger();
    return w;
});

Screens::Registrar search("browse-search", [] {
    MainWindow *w = vaultPage(browseVault());
    w->form()->actionDetails->trigger();
    w->form()->qSearchLed->setText(QStringLiteral("a"));
    return w;
});

// The vault views' context menu, as it opens over a selected file.
Screens::Registrar contextMenu("browse-contextmenu", [] {
    // The returned menu uses actions that come from this window, and QMenu does not take them over
    // in addAction. The window therefore stays alive after the callback returns and goes at the
    // next call; the first delete acts on null and does nothing.
    static MainWindow *w = nullptr;
    delete w;
    w = vaultPage(alphaFolder());
    w->form()->actionDetails->trigger();
    QList<QAction *> captured;
    // Takes the place of a real popup: the runner copies the action list so that it can be put
    // into a menu of its own. The loop below relies on this happening before showContextMenu
    // returns.
    w->menuRunner = [&captured](const QList<QAction *> &a, const QPoint &) { captured = a; };
    QTreeView *view = w->form()->treeView;
    view->selectionModel()->select(view->model()->index(3, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    w->on_treeView_clicked(view->model()->index(3, 0));
    w->showContextMenu(QPoint(10, 10));
    auto *menu = new QMenu;
    for (QAction *a : captured) {
        if (a->isSeparator())
            menu->addSeparator();
        else
            menu->addAction(a);
    }
    return menu;
});

Screens::Registrar progress("browse-progress", [] {
    MainWindow *w = vaultPage(alphaFolder());
    w->form()->actionDetails->trigger();
    auto *dialog = new VYRProgressDialog(w, nullptr);
    // Qt::Widget makes the dialog an embedded child of the window, so it appears in the window's
    // own picture. Changing the flags hides a widget, hence the show() at the end.
    dialog->setWindowFlags(Qt::Widget);
    dialog->reset();
    // The cast is needed because 3 << 30 does not fit in a 32-bit int. With 2 of 3 GiB remaining a
    // third is done, which agrees with the 33 set below.
    dialog->setTotalSize(qint64(3) << 30);
    dialog->setRemainingSize(qint64(2) << 30);
    dialog->setMultipleFiles(true);
    dialog->setLabels(QCoreApplication::translate("MainWindowClass", "Encrypting..."),
                      QStringLiteral("/home/user/Pictures/Amsterdam trip.jpg"));
    dialog->setFileProgress(40);
    dialog->setProgressValue(33);
    dialog->adjustSize();
    // Centring needs the final size, so adjustSize comes first. In the 1000 pixel wide window a
    // dialog of 400 would start at x = 300.
    dialog->move((w->width() - dialog->width()) / 2, (w->height() - dialog->height()) / 2);
    dialog->show();
    return w;
});

} // namespace
