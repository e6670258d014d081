#include "mainwindow.h"

#include "itemtransfer.h"
#include "vyrfilesystem.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressDialog>

#include <memory>

// The main window: copies and moves of vault items into a container, one
// routine for the paste of the program's own items and their drop on a
// vault view. The two roads ask and tell in their own words.

namespace {
QString classText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

// The question of a name that the target holds already: true to replace.
// The paste asks Yes or No, its Yes answering the later clashes too; the
// drop asks Yes, Yes to All or No. *askAgain false: no later clash is asked.
bool replaceOnClash(MainWindow *window, bool paste, bool *askAgain)
{
    if (paste) {
        const int answer = window->showStandardMessage(
            QMessageBox::Question, MainWindow::productTitle(),
            MainWindow::tr("There is already a file with the same name in this location. Do you want to replace it?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        *askAgain = answer != QMessageBox::Yes;
        return answer == QMessageBox::Yes;
    }
    const int answer = window->showMessage(
        QMessageBox::Question, MainWindow::productTitle(),
        MainWindow::tr("There is already an item with the same name in this location. Do you want to replace it?"),
        {classText(" Yes "), classText("Yes to All"), classText(" No ")});
    // Closed without an answer: the answer that changes nothing.
    *askAgain = answer != 1;
    return answer == 0 || answer == 1;
}
} // namespace

void MainWindow::transferItems(TransferRoad road, QWidget *parent, const QStringList &paths,
                               const QString &targetPath, bool move)
{
    const bool paste = road == TransferRoad::Paste;
    VYRFileSystem *fs = VYRFileSystem::instance();
    const LockGeneration::Ticket ticket = m_lockGeneration.ticket();
    std::unique_ptr<QProgressDialog> progress;
    if (paste)
        progress = std::make_unique<QProgressDialog>(move ? QStringLiteral("Moving Items...") : classText("Copying file..."),
                                                     move ? QStringLiteral("Cancel") : classText("Cancel"), 0,
                                                     paths.size(), parent);
    else
        progress = std::make_unique<QProgressDialog>(
            tr("Processing Items..."), tr("Cancel"), 0, paths.size(), parent,
            Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    progress->setWindowModality(Qt::WindowModal);
    progress->setFixedSize(400, 100);
    connect(this, &MainWindow::appLocked, progress.get(), &QProgressDialog::cancel);
    progress->show();
    bool askOnClash = true;
    for (int i = 0; i < paths.size(); ++i) {
        const QString &p = paths.at(i);
        progress->setValue(i);
        if (progress->wasCanceled())
            break;
        progress->setLabelText((move ? tr("Moving Item...") : tr("Copying Item...")) + p);
        QCoreApplication::processEvents();
        if (ticket.locked())
            break;
        if (!paste && ItemTransfer::isSameOrInside(targetPath, p)) {
            showMessage(QMessageBox::Warning, productTitle(),
                        QStringLiteral("%1 '%2' to '%3'!").arg(tr("can not move"), p, targetPath), {tr("OK")});
            if (ticket.locked())
                break;
            continue;
        }
        // Found again after every wait: a lock or a drive change can take it.
        auto *target = qobject_cast<VYRItemContainer *>(fs->getItemByPath(targetPath));
        VYRVault *targetVault = nullptr;
        if (!target || (paste && (target->getVault(&targetVault) != 0 || !targetVault))) {
            if (paste)
                VYR_ERROR << "getVault failed";
            break;
        }
        VYRItem *item = fs->getItemByPath(p);
        // Removed since it was copied or dragged, or of a vault with another key.
        if (!item || !sameKey(item, target))
            continue;
        QPointer<VYRItemContainer> source;
        QString sourceFolder;
        bool exists = false;
        if (paste) {
            source = item->getParent();
            exists = target->childByName(item->getName()) != nullptr;
        } else {
            VYRItemTryLocker locker(item, false, 20000);
            if (VYRItemContainer *folder = item->getParent())
                sourceFolder = folder->getFullPath_imp();
            exists = VYRFileSystem::itemExists(targetPath + QLatin1Char('/') + item->getName());
        }
        if (exists && askOnClash) {
            const bool replace = replaceOnClash(this, paste, &askOnClash);
            if (ticket.locked())
                break;
            if (!replace)
                continue;
        }
        const bool ok = move ? fs->moveItem(p, targetPath) : fs->copyItem(p, targetPath);
        if (paste) {
            // the paste goes on whatever the result: the rescan shows it
            if (move && source)
                saveAndRescanVault(source);
            continue;
        }
        if (!ok) {
            showMessage(QMessageBox::Warning, productTitle(),
                        QStringLiteral("%1 '%2' to '%3'!").arg(move ? tr("Failed to move") : tr("Failed to copy"), p, targetPath),
                        {tr("OK")});
            if (ticket.locked())
                break;
            continue;
        }
        updateFolder(sourceFolder);
    }
    if (paste) {
        if (auto *target = qobject_cast<VYRItemContainer *>(fs->getItemByPath(targetPath)))
            saveAndRescanVault(target);
    }
    progress->setValue(paths.size());
    QCoreApplication::processEvents();
    progress->close();
}
