/*
 * Runs the main window's long file jobs with a progress dialog: adding local files to a vault,
 * extracting vault items to a folder, and copying or moving files between local folders. The first
 * two expand the selection into a flat list of entries and queue small files ahead on one crypto
 * thread. They take the results back in list order, and a result other than 0 empties the queue
 * before the user is asked what to do. The local copy works through its list in the calling thread
 * with FileUtils. A lock ticket taken before the run starts is looked at again after waits and
 * message boxes, because the event loop runs there and the vaults may have been locked meanwhile.
 */
#include "mainwindow.h"

#include "mainwindowform.h"

#include "extractionjournal.h"
#include "fileutils.h"
#include "jobplan.h"
#include "progresspacer.h"
#include "threadwait.h"
#include "utils.h"
#include "vyrcryptothread.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrlogging.h"
#include "vyrmessagebox.h"
#include "vyrprogressdialog.h"
#include "vyrvault.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <memory>

// The main window: encrypt, extract and local copy jobs.

namespace {
QStringList okButton()
{
    // A free function has no tr(), so the translation context is named by hand.
    return {QCoreApplication::translate("MainWindowClass", "OK")};
}

// The answers of the replace questions, in button order.
enum ReplaceAnswer { ReplaceYes = 0, ReplaceAll = 1, ReplaceNo = 2 };

// The position of a button is the answer that comes back, so this order must match ReplaceAnswer:
// " No " stands third and is 2.
QStringList replaceButtons()
{
    return {QCoreApplication::translate("MainWindowClass", " Yes "), QCoreApplication::translate("MainWindowClass", "Yes to All"), QCoreApplication::translate("MainWindowClass", " No ")};
}

// The buttons of the missing-file boxes, in order. Ignore is the default and
// what closing gives: Return on Try Again would only repeat the failure.
enum MissingAnswer { MissingTryAgain = 0, MissingIgnore = 1, MissingCancel = 2, MissingDeleteReference = 3 };

// The order must match MissingAnswer. Only three buttons stand here; the extraction appends a
// fourth, which gets index 3 and so matches MissingDeleteReference.
QStringList missingButtons()
{
    return {QCoreApplication::translate("MainWindowClass", "Try Again"), QCoreApplication::translate("MainWindowClass", "Ignore"),
            QCoreApplication::translate("MainWindowClass", "Cancel")};
}

// A question closed without an answer takes the one that changes nothing.
int answerOr(int answer, int nothing)
{
    // A closed box gives a negative number: -1 with ReplaceNo as the second argument becomes 2,
    // while a real answer of 0 is kept.
    return answer < 0 ? nothing : answer;
}

// Queues the files of an add from entry from on, as many small ones as the
// job takes ahead, up to the next folder (made in the tree by the window
// once the files before it are answered).
void queueAdds(VYRCryptoThread *job, const QList<VYRFileSystemEntry> &entries, int from,
              const QString &targetFolderPath, bool overwrite)
{
    // If from is already past the end or at a folder, nothing is queued. The limit is asked again
    // for each entry, since every startFile changes the number in flight.
    for (int next = from; next < entries.size(); ++next) {
        const VYRFileSystemEntry &e = entries.at(next);
        if (e.isDir || !VYRCryptoThread::mayQueueAhead(job->filesInFlight(), e.size))
            break;
        // Function 0 adds a file to a vault, 1 extracts an entry. The fields are set anew for each
        // file in the loop, so they have to be complete before startFile is called.
        job->function = 0;
        job->entry = e;
        job->targetContainerPath = JobPlan::targetContainerPath(targetFolderPath, e.relativePath);
        // The answer as it stands at queueing time. A later Yes to All still reaches the files
        // behind, because the FileExists result that led to the question has dropped them and they
        // are queued again with the new value.
        job->overwrite = overwrite;
        job->startFile();
    }
}

// The same for an extraction from entry from on; current is the entry the
// window is at, whose question is answered. A later file whose target
// exists is asked first, so the queue stops before it.
void queueExtractions(VYRCryptoThread *job, const QList<VYRFileSystemEntry> &entries, int from, int current,
                     bool yesToAll)
{
    for (int next = from; next < entries.size(); ++next) {
        const VYRFileSystemEntry &e = entries.at(next);
        if (!VYRCryptoThread::mayQueueAhead(job->filesInFlight(), e.size))
            break;
        // The current entry is exempt because its question has been answered by now. After Yes to
        // All no question is left to ask, so existing targets no longer stop the queue.
        if (next > current && !e.isDir && !yesToAll && QFileInfo::exists(e.path))
            break;
        // Folders are queued here too, unlike in queueAdds: the job makes them on disk in its own
        // order, so files behind a folder can follow it at once.
        job->function = 1;
        job->entry = e;
        job->startFile();
    }
}

// The result of the oldest file queued. The files queued behind one that
// did not end with 0 wait for its answer: they go, and are queued again as
// the answer says.
int takeQueued(VYRCryptoThread *job)
{
    // Results come back in the order of queueing, so each call must match the entry the caller's
    // loop is at.
    const int r = job->waitForFile();
    if (r != 0)
        job->dropQueued();
    return r;
}
} // namespace

// Shows a box with a plain OK and returns once it is closed. The box lives on the stack, which
// works because execDialog blocks until then.
void MainWindow::showPlainBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    VYRMessageBox box(icon, title, text, QMessageBox::Ok, this);
    execDialog(&box);
}

// Collects the folders that jobs must neither read from nor write into: the settings folder, the
// folder of each listed vault and the physical path of each vault in the tree. A vault may be
// found both ways, hence the removal of duplicates.
QStringList MainWindow::programFolders()
{
    QStringList folders{settingsPath};
    VYRFileSystem *fs = VYRFileSystem::instance();
    for (const VaultInfo *info : fs->vaultList())
        folders << VYRFileSystem::vaultFolder(*info);
    for (VYRItem *child : fs->getChildren())
        if (auto *v = qobject_cast<VYRVault *>(child))
            folders << v->getPhysicalPath_imp();
    // An unset path would come out as an empty string, which names no folder to compare with.
    folders.removeAll(QString());
    folders.removeDuplicates();
    return folders;
}

// Returns true when the job must not run; the user has been told by then, so the caller just
// returns. Sources are checked first. An empty destination skips the second check, and an empty
// source list leaves only the destination to check, as the extraction uses it.
bool MainWindow::refuseProgramFolders(const QStringList &sources, const QString &destination)
{
    const QStringList folders = programFolders();
    const QString source = JobPlan::refusedSource(sources, folders);
    if (!source.isEmpty()) {
        showRefusedSource(source);
        return true;
    }
    if (!destination.isEmpty() && !JobPlan::refusedDestination(destination, folders).isEmpty()) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Files cannot be put into %1: it lies inside a vault or the settings of the program.")
                        .arg(QDir::toNativeSeparators(destination)),
                    okButton());
        return true;
    }
    return false;
}

void MainWindow::showRefusedSource(const QString &source)
{
    showMessage(QMessageBox::Warning, windowTitle(),
                tr("%1 is or holds a vault or the settings of the program and cannot be copied or moved.")
                    .arg(QDir::toNativeSeparators(source)),
                okButton());
}

// Runs a single file and returns its result, 0 for success. The caller sets function, entry and
// the other fields first and catches VYRException. It is used for repeats, when takeQueued has
// already emptied the queue, so the result waited for is that of this file.
int MainWindow::runJob(VYRCryptoThread &job)
{
    // The job's own wait runs the event loop and wakes when the file is done.
    job.startFile();
    return job.waitForFile();
}

// Connects a job with its dialog before the first file starts. With a pacer the progress goes
// through it; without one each progress signal goes straight to the dialog.
void MainWindow::wireJob(VYRCryptoThread *job, VYRProgressDialog *dialog, ProgressPacer *pacer)
{
    if (pacer)
        pacer->follow(job);
    else
        connect(job, &VYRCryptoThread::progress, dialog, &VYRProgressDialog::crypto_progress);
    // Errors go to the window, which shows the text, and to the dialog, whose errorSeen and
    // accessDeniedSeen showJobFailure reads to avoid a second box for the same failure.
    connect(job, &VYRCryptoThread::VYRCryptToError, this, &MainWindow::crypto_Message);
    connect(job, &VYRCryptoThread::VYRCryptToError, dialog, &VYRProgressDialog::crypto_Message);
    connect(job, &VYRCryptoThread::VYRFileAccessDeny, this, &MainWindow::crypto_AccessDeny_Message);
    connect(job, &VYRCryptoThread::VYRFileAccessDeny, dialog, &VYRProgressDialog::crypto_AccessDeny_Message);
    connect(dialog, &VYRProgressDialog::canceled, job, &VYRCryptoThread::progress_canceled);
}

// Tells of a failure nobody has reported yet. It only shows the text; ending the run is left to
// the caller.
void MainWindow::showJobFailure(int result, const VYRProgressDialog *dialog)
{
    // The job's own text (open failures) has been shown already.
    if (result == VYRException::Cancelled || dialog->errorSeen || dialog->accessDeniedSeen)
        return;
    showMessage(QMessageBox::Warning, windowTitle(), VYRException::messageForCode(result), okButton());
}

// One file of an add, asked again as its answers say; false ends the run.
bool MainWindow::encryptFileEntry(VYRCryptoThread *job, VYRProgressDialog *dialog, ProgressPacer &pacer,
                                  const LockGeneration::Ticket &ticket, const VYRFileSystemEntry &entry,
                                  const QString &targetFolderPath, const QString &containerPath, bool last,
                                  const QString &title, const QString &encrypting, QElapsedTimer &statusShown,
                                  bool &yesToAll, bool &result)
{
    // Yes holds for this file's repeats only. Yes to All goes into yesToAll, a reference, and so
    // reaches the files after it.
    bool yes = false;
    // the first run was queued with the files after it
    bool queued = true;
    for (bool retry = true; retry;) {
        retry = false;
        // Stays in place when the dialog was cancelled before a repeat. The switch then ends in
        // its default branch, where showJobFailure keeps quiet for Cancelled and the run stops.
        int r = VYRException::Cancelled;
        if (queued || !dialog->canceledFlag) {
            pacer.setLabels(encrypting, entry.path);
            dialog->setCurrentFileSize(entry.size);
        }
        // The first pass must take the queued result even after a cancel, or the results would no
        // longer line up with the entries.
        if (queued) {
            queued = false;
            r = takeQueued(job);
        } else if (!dialog->canceledFlag) {
            job->function = 0;
            job->entry = entry;
            job->targetContainerPath = containerPath;
            job->overwrite = yes || yesToAll;
            try {
                r = runJob(*job);
            } catch (const VYRException &e) {
                showMessage(QMessageBox::Warning, title, QString::fromUtf8(e.what()), okButton());
                dialog->cancel();
                return false;
            }
        }
        // The wait ran the event loop, so the vault may be locked by now; this comes before
        // anything below looks into the tree.
        if (ticket.locked())
            return false;
        dialog->setRemainingSize(dialog->remainingSize() - entry.size);
        switch (r) {
        case 0: {
            // The status line walks the whole vault: refreshed a few
            // times a second and after the last file, not per file.
            if (statusShown.isValid() && statusShown.elapsed() < 250 && !last)
                break;
            // With files done at 0, 100 and 300 ms the line is refreshed at 0 and at 300; the one
            // at 100 is left out unless it is the last.
            statusShown.start();
            auto *c = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(containerPath));
            if (c) {
                VYRItemTryLocker lock(c, false);
                updateVaultStats(c);
            }
            repaint();
            break;
        }
        case VYRException::DiskFull:
            showMessage(QMessageBox::Information, title,
                        QCoreApplication::translate("MainWindowClass", "The application can not add more files because the vault's disk is full."),
                        okButton());
            dialog->cancel();
            return false;
        // A name that cannot be stored costs only this file: the run goes on, but encryptItems
        // will return false.
        case VYRException::InvalidFileName:
            showPlainBox(QMessageBox::Information, title,
                         tr("The filename %1 contains characters that are not allowed on all platforms.")
                             .arg(entry.relativePath));
            result = false;
            break;
        // Yes and Yes to All repeat the file with overwrite set. No, or closing the box, ends the
        // whole run and not just this file.
        case VYRException::FileExists: {
            const int a = answerOr(
                showMessage(QMessageBox::Question, title,
                            tr("%1 already contains a file name '").arg(productTitle()) + entry.relativePath
                                + tr("'. Would you like to replace the existing file?"),
                            replaceButtons()),
                ReplaceNo);
            // Checked before the answer is used, since a lock can come while the box is open.
            if (ticket.locked())
                return false;
            if (a == ReplaceNo) {
                dialog->cancel();
                return false;
            }
            (a == ReplaceAll ? yesToAll : yes) = true;
            retry = true;
            break;
        }
        case VYRException::CannotEncrypt:
            showPlainBox(QMessageBox::Information, title,
                         tr("It is not possible to encrypt the selected file. This may be due to a "
                            "restriction of the USB flash drive file system or the drive is full."));
            result = false;
            break;
        // Try Again repeats the file and Cancel ends the run. Ignore leaves result as it was, so a
        // run with an ignored file can still return true.
        case VYRException::FileNotFound: {
            const int a = showMessage(QMessageBox::Information, title,
                                      QCoreApplication::translate("VYRFile", "File %1 does not exist").arg(entry.path),
                                      missingButtons(), MissingIgnore);
            if (ticket.locked())
                return false;
            if (a == MissingTryAgain) {
                retry = true;
            } else if (a == MissingCancel) {
                dialog->cancel();
                return false;
            }
            break;
        }
        // The container may no longer be found once its drive is gone. Then the target folder path
        // is passed on in place of the vault's physical path.
        case VYRException::VolumeGone: {
            dialog->cancel();
            auto *c = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(containerPath));
            VYRVault *v = nullptr;
            jobVolumeGone(c && c->getVault(&v) == 0 ? v->getPhysicalPath() : targetFolderPath);
            return false;
        }
        // Cancelled arrives here as well and ends the run without a box.
        default:
            VYR_DEBUG << "Unhandled error while encrypting items " << r;
            showJobFailure(r, dialog);
            dialog->cancel();
            return false;
        }
        // The cancel flag is also set from outside, by the lock watch in encryptItems, so a file
        // that ended with 0 can still belong to a broken-off run.
        if (job->cancel)
            result = false;
    }
    return true;
}

// Adds local files and folders to a vault folder and returns true when the run went through with
// no failure noted. The entries hold the local source in path and the place below the target
// folder in relativePath.
bool MainWindow::encryptItems(const QString &targetFolderPath, const QStringList &localPaths)
{
    // Taken before anything runs the event loop, so that a lock from here on is noticed.
    const LockGeneration::Ticket ticket = lockGeneration().ticket();
    // Gathered here, before the thread starts, so the check on the thread works on plain strings
    // and does not walk the vault tree.
    const QStringList folders = programFolders();
    // Declared before the dialog, the pacer and the watch, so it is destroyed after them; they are
    // tied to the job or to its cancel flag.
    auto job = std::make_unique<VYRCryptoThread>();
    auto dialog = std::make_unique<VYRProgressDialog>(this, &progressDialogs);
    ProgressPacer pacer(dialog.get());
    wireJob(job.get(), dialog.get(), &pacer);

    dialog->reset();
    dialog->show();
    // Checked and listed on a thread while the dialog shows and the window
    // answers, as during the encryption: for thousands of pasted files this
    // held the window for seconds before the dialog showed.
    QList<VYRFileSystemEntry> entries;
    bool result = true;
    QString refused;
    // The lambda writes to refused, result and entries by reference, and they are read right
    // below. This needs run to return only when the lambda has ended.
    ThreadWait::run([&] {
        refused = JobPlan::refusedSource(localPaths, folders);
        if (!refused.isEmpty())
            return;
        // A failed listing does not stop the run: what was listed is still added, and the false is
        // returned at the end.
        result = Utils::expandDirTree(localPaths, entries, QString(), QString());
        // The order matters to the loop below: a folder is made when its entry is reached, and the
        // queue ahead stops in front of it.
        JobPlan::sortForEncrypt(entries);
    });
    if (ticket.locked())
        return false;
    if (!refused.isEmpty()) {
        dialog->close();
        showRefusedSource(refused);
        return false;
    }
    // The sizes of the files the run will add, from the listing: a second
    // walk of the tree would cost as much as the listing.
    qint64 total = 0;
    // Folders count as nothing: a folder with files of 10 and 20 bytes gives a total of 30.
    for (const VYRFileSystemEntry &e : qAsConst(entries))
        total += e.isDir ? 0 : e.size;
    dialog->setTotalSize(total);
    dialog->setRemainingSize(total);
    // Only a single entry that was itself picked as a file counts as one. An empty folder also
    // gives one entry but is treated as a multiple selection.
    dialog->setMultipleFiles(!(entries.size() == 1 && !QFileInfo(localPaths.value(0)).isDir()));

    const QString title = windowTitle();
    const QString encrypting = QCoreApplication::translate("MainWindowClass", "Encrypting...");
    bool yesToAll = false;
    QElapsedTimer statusShown;
    // A lock or a drive that goes stops the files queued at once.
    const LockGeneration::Watch watch(m_lockGeneration, job->cancel);
    int next = 0; // entries before it are queued or done
    try {
        for (int i = 0; i < entries.size(); ++i) {
            const VYRFileSystemEntry &entry = entries.at(i);
            // Lets a cancel click or a lock come through before the checks below look for them.
            pacer.processEvents();
            if (ticket.locked())
                return false;
            // A text of a file queued further on is shown already; the run
            // ends once that file's result has been answered.
            if ((dialog->errorSeen || dialog->accessDeniedSeen) && job->filesInFlight() == 0)
                break;
            if (dialog->canceledFlag) {
                dialog->close();
                return false;
            }
            pacer.setLabels(encrypting, entry.relativePath);
            const QString containerPath = JobPlan::targetContainerPath(targetFolderPath, entry.relativePath);

            if (entry.isDir) {
                auto *c = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(containerPath));
                if (c) {
                    // For "a/b/c" the last slash is at 3, so mid(4) gives "c". Without a slash
                    // lastIndexOf gives -1 and mid(0) keeps the whole name.
                    const QString name = entry.relativePath.mid(entry.relativePath.lastIndexOf(QLatin1Char('/')) + 1);
                    // Passed true here and in deleteFileReference, where a child is added or
                    // removed; the status line and the listing for an extraction pass false.
                    VYRItemTryLocker lock(c, true);
                    // A folder of that name that is already there is kept, so the added files join
                    // its content.
                    if (!c->childByName(name))
                        c->addFolder(name);
                }
                continue;
            }

            // The current index wins when next lags behind, as after a folder: with a folder at 3,
            // next is still 3 when the loop is at 4.
            queueAdds(job.get(), entries, qMax(next, i), targetFolderPath, yesToAll);
            if (!encryptFileEntry(job.get(), dialog.get(), pacer, ticket, entry, targetFolderPath, containerPath,
                                  i == entries.size() - 1, title, encrypting, statusShown, yesToAll, result))
                return false;
            // Entry 0 done with two files still queued gives 0 + 1 + 2 = 3, so entries 1 and 2 are
            // not queued twice. After a failure the queue is empty and next is i + 1, so the
            // dropped files are queued again.
            next = i + 1 + job->filesInFlight();
        }
    } catch (const VYRException &e) {
        showPlainBox(QMessageBox::Warning, title, QString::fromUtf8(e.what()));
        result = false;
    }
    dialog->setProgressValue(100);
    dialog->close();
    return result;
}

// One file of an extraction, asked again as its answers say; go turns false to end the run.
void MainWindow::decryptFileEntry(VYRCryptoThread *job, VYRProgressDialog *dialog, const LockGeneration::Ticket &ticket,
                                  const VYRFileSystemEntry &entry, const QString &dest, const QString &title,
                                  QElapsedTimer &localShown, bool &localStale, int &lastResult, bool &go)
{
    // the first run was queued with the files after it
    bool queued = true;
    // Only Try Again sets retry. Other answers and results leave the loop after one pass, with go
    // telling decryptItems whether to take the next entry.
    for (bool retry = true; retry;) {
        retry = false;
        int r = 0;
        if (queued) {
            queued = false;
            r = takeQueued(job);
        } else {
            job->function = 1;
            job->entry = entry;
            try {
                r = runJob(*job);
            } catch (const VYRException &e) {
                showMessage(QMessageBox::Warning, title, QString::fromUtf8(e.what()), okButton());
                // An exception without a code becomes 1, since 0 would be taken for a success
                // below.
                r = e.code() ? e.code() : 1;
            }
        }
        // Kept for decryptItems, which decides by the last file's result whether to show the
        // closing message.
        lastResult = r;
        if (ticket.locked()) {
            go = false;
            return;
        }
        if (r == VYRException::FileNotFound) {
            // The cursor goes back to normal before the question, so the user does not face a box
            // with a busy cursor.
            QApplication::restoreOverrideCursor();
            setCursor(Qt::ArrowCursor);
            const QString text =
                QCoreApplication::translate("VYRFile", "The file [%1] is invalid and cannot be opened or "
                                                       "decrypted.")
                    .arg(entry.relativePath)
                + QLatin1Char(' ')
                + QCoreApplication::translate("VYRFile", "The file may be corrupt or has been tampered with.")
                + QLatin1Char('\n')
                + QCoreApplication::translate("VYRFile", "You can either delete the file reference or check "
                                                         "if the drive is connected and try again.");
            const int a = showMessage(QMessageBox::Question, title, text,
                                      missingButtons()
                                          << QCoreApplication::translate("MainWindowClass", "Delete file reference"),
                                      MissingIgnore);
            if (ticket.locked()) {
                go = false;
                return;
            }
            if (a == MissingTryAgain) {
                retry = true;
            } else if (a == MissingCancel) {
                go = false;
            } else if (a == MissingDeleteReference) {
                // The entry leaves the vault's tree and the run goes on with the next one. Here
                // relativePath is the path inside the vault, not the one on disk.
                deleteFileReference(entry.relativePath);
            }
        } else if (r == VYRException::InvalidFileName) {
            showPlainBox(QMessageBox::Information, productTitle(),
                         tr("The filename %1 contains characters that are not allowed on all platforms and "
                            "cannot be copied.")
                             .arg(entry.relativePath));
            // Ends the run, unlike the same result during an add, which only skips the file.
            go = false;
        } else if (r == VYRException::VolumeGone) {
            jobVolumeGone(dest);
            go = false;
        } else if (r != 0) {
            showJobFailure(r, dialog);
            go = false;
        } else if (!localShown.isValid() || localShown.elapsed() >= 250) {
            refreshLocalView(dest);
            localShown.start();
            localStale = false;
        } else {
            // Remembers that a file was written after the last listing, so that decryptItems lists
            // the folder once more at the end.
            localStale = true;
        }
    }
}

// Extracts vault items into a local folder. In these entries path is the target on disk and
// relativePath the path in the vault, the reverse of an add. Once the loop has begun, every way
// out of it leads through the closing steps below it.
bool MainWindow::decryptItems(const QList<VYRItem *> &items, const QString &destFolder)
{
    VYR_DEBUG << "decryptItems to " << destFolder;
    startTimeOut();
    QString dest = destFolder;
    // "/tmp/out/" becomes "/tmp/out", while a lone "/" is kept, since chopping it would leave an
    // empty path.
    if (dest.endsWith(QDir::separator()) && dest.size() > 1)
        dest.chop(1);
    if (refuseProgramFolders({}, dest))
        return false;
    const LockGeneration::Ticket ticket = lockGeneration().ticket();
    const QString title = windowTitle();
    auto job = std::make_unique<VYRCryptoThread>();
    auto dialog = std::make_unique<VYRProgressDialog>(this, &progressDialogs);
    ProgressPacer pacer(dialog.get());
    wireJob(job.get(), dialog.get(), &pacer);
    // Starts the rate's clock: without it the estimate kept its first guess
    // of 1.5 MB/s and a fast extraction showed half an hour to go.
    dialog->reset();
    dialog->show();
    dialog->setMultipleFiles(!(items.size() == 1 && items.first()->getType() != VYRItemType::Folder));

    QList<VYRFileSystemEntry> entries;
    qint64 total = 0;
    if (!items.isEmpty()) {
        bool ok = false;
        {
            // The lock ends with this block, before the box below can run the event loop.
            VYRItemTryLocker lock(items.first()->getParent(), false);
            ok = VYRItemContainer::expandItemTree(items, entries, dest, total);
        }
        // Only a warning: the entries that were listed are still extracted.
        if (!ok)
            showMessage(QMessageBox::Warning, title,
                        tr("The %1 can not extract some of the selected items.").arg(productTitle()), okButton());
    }
    dialog->setTotalSize(total);
    dialog->setRemainingSize(total);
    // What a killed run into these targets left goes before this run makes
    // its own; this run's targets are noted until it ends.
    QStringList targets;
    // Folders are left out, as only files are written by way of temporaries.
    for (const VYRFileSystemEntry &e : qAsConst(entries))
        if (!e.isDir)
            targets << e.path;
    ExtractionJournal::removeTemporaries(targets);
    ExtractionJournal journal(settingsPath, &passwordKey);
    journal.begin(targets);
    bool go = true;
    bool yesToAll = false;
    int lastResult = 0;
    const QString decrypting = QCoreApplication::translate("MainWindowClass", "Decrypting...");
    // The PC pane lists its folder again a few times a second and after the
    // last file, not per file: a listing costs more than a small file.
    QElapsedTimer localShown;
    bool localStale = false;
    const LockGeneration::Watch watch(m_lockGeneration, job->cancel);
    job->targetFolder = dest;
    int next = 0; // entries before it are queued or done

    try {
        for (int i = 0; i < entries.size(); ++i) {
            const VYRFileSystemEntry &entry = entries.at(i);
            // Leaves by break and not by return, so that endJob and the cleaning up after the loop
            // still run.
            if (dialog->canceledFlag || !go || job->cancel || ticket.locked())
                break;
            if (entry.isDir) {
                // Made by the job from the chosen folder down, never through a link.
                queueExtractions(job.get(), entries, qMax(next, i), i, yesToAll);
                // The folder is itself a queued entry, so its result has to be taken before the
                // loop moves on, or the next file would get it.
                const int made = takeQueued(job.get());
                next = i + 1 + job->filesInFlight();
                // Handled ahead of the general failure, as a missing drive gets its own handling
                // and not the message about the directory.
                if (made == VYRException::VolumeGone) {
                    jobVolumeGone(dest);
                    go = false;
                    break;
                }
                if (made != 0) {
                    if (!dialog->errorSeen)
                        showMessage(QMessageBox::Warning, title,
                                    tr("The %1 can not create a directory on your path.").arg(productTitle()),
                                    okButton());
                    go = false;
                    break;
                }
                continue;
            }
            // a file queued ahead was asked before it was queued
            if (i >= next && QFileInfo::exists(entry.path) && !yesToAll) {
                const int a = answerOr(
                    showMessage(QMessageBox::Question, productTitle(),
                                tr("The folder already contains a file '%1'. Would you like to replace the existing "
                                   "file?")
                                    .arg(entry.path),
                                replaceButtons()),
                    ReplaceNo);
                if (a == ReplaceNo || ticket.locked())
                    break;
                if (a == ReplaceAll)
                    yesToAll = true;
            }
            dialog->setCurrentFileSize(entry.size);
            pacer.setFileProgress(0);
            pacer.setLabels(decrypting, entry.relativePath);
            pacer.processEvents();
            // Taken off the remaining bytes once written: taken off before,
            // the bar stood at 100 % while the file was still being written.
            // A percent of this file shown later counts for nothing more.
            const auto fileDone = qScopeGuard([&] {
                // Runs when the iteration is left, also by an exception, so a file is taken off
                // once however many times it was tried.
                dialog->setRemainingSize(dialog->remainingSize() - entry.size);
                dialog->setCurrentFileSize(0);
            });

            queueExtractions(job.get(), entries, qMax(next, i), i, yesToAll);
            decryptFileEntry(job.get(), dialog.get(), ticket, entry, dest, title, localShown, localStale, lastResult, go);
            next = i + 1 + job->filesInFlight();
        }
    } catch (const VYRException &e) {
        showPlainBox(QMessageBox::Warning, title, QString::fromUtf8(e.what()));
        go = false;
    }
    // The last file may have ended less than 250 ms after the latest listing and would otherwise
    // be absent from the pane.
    if (localStale)
        refreshLocalView(dest);
    dialog->setProgressValue(100);
    // The replaced files are flushed once for the whole run.
    if (job->endJob() != 0 && go) {
        // endJob stands first in the condition, so it is called even when the run broke off. Its
        // failure is shown only if nothing else has ended the run, to spare the user a second
        // message.
        showMessage(QMessageBox::Warning, title, VYRException::messageForCode(VYRException::WriteError),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        go = false;
    }
    unloadVaultsIfLocked();
    // Read before close(), so that nothing closing does to the flag can pass for a cancel by the
    // user.
    const bool cancelled = dialog->canceledFlag;
    dialog->close();
    setCursor(Qt::ArrowCursor);
    if (cancelled || ticket.locked())
        return false;
    // FileNotFound counts as well: with go still true the user chose to ignore the missing file or
    // to delete its reference, and the run reached its end.
    if ((lastResult == 0 || lastResult == VYRException::FileNotFound) && go)
        showMessage(QMessageBox::Information, title, tr("Selected files are extracted to: [%1]").arg(destFolder),
                    okButton());
    return go;
}

// Removes the entry of a file whose data cannot be found, then saves the vault and brings view and
// search up to date. For "Docs/a.txt" the slash is at 4: left(4) gives the container "Docs" and
// mid(5) the name "a.txt".
void MainWindow::deleteFileReference(const QString &itemPath)
{
    const int slash = itemPath.lastIndexOf(QLatin1Char('/'));
    auto *container = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(itemPath.left(slash)));
    if (!container)
        return;
    {
        // Held only for the removal; the save, the view and the search below run after it has been
        // released.
        VYRItemTryLocker lock(container, true);
        container->removeItem(itemPath.mid(slash + 1));
    }
    saveAndRescanVault(container);
    updateView(container);
    rerunSearch();
}

// Copies or moves local files without a vault. Here path is the source and relativePath the full
// target path, as the listing is given the destination as its prefix. A cancel or a lock is looked
// at between entries, so a copy under way is finished first. Files copied before a stop stay where
// they are.
bool MainWindow::copyLocalItems(const QStringList &paths, const QString &destFolder, bool move)
{
    QString dest = QDir::cleanPath(destFolder);
    if (refuseProgramFolders(paths, dest))
        return false;
    const LockGeneration::Ticket ticket = lockGeneration().ticket();
    const QString title = productTitle();
    auto job = std::make_unique<VYRCryptoThread>();
    auto dialog = std::make_unique<VYRProgressDialog>(this, &progressDialogs);
    wireJob(job.get(), dialog.get());
    try {
        dialog->reset();
        dialog->show();
        QList<VYRFileSystemEntry> entries;
        // The root is passed as an empty prefix, because "/" followed by a separator and a name
        // would give "//name".
        const bool expanded = Utils::expandDirTree(paths, entries, dest == QLatin1String("/") ? QString() : dest, QString());
        // The sizes of what the listing holds, as for the encryption.
        qint64 total = 0;
        for (const VYRFileSystemEntry &e : qAsConst(entries))
            total += e.isDir ? 0 : e.size;
        dialog->setTotalSize(total);
        dialog->setRemainingSize(total);
        // Unlike an add, a failed listing stops here before anything is copied.
        if (!expanded) {
            // Ends up as the last of the given paths that does not exist, so the message names one
            // path even if several are gone.
            QString missing;
            for (const QString &p : paths)
                if (!QFileInfo::exists(p))
                    missing = p;
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("%1 is neither a file nor a folder and cannot be copied.")
                            .arg(QDir::toNativeSeparators(missing)),
                        okButton());
            return false;
        }
        dialog->setMultipleFiles(!(entries.size() == 1 && !QFileInfo(paths.value(0)).isDir()));
        // Turned off by Yes to All; a plain Yes leaves it on, and the next existing target is
        // asked about again.
        bool ask = true;
        for (const VYRFileSystemEntry &entry : qAsConst(entries)) {
            if (dialog->canceledFlag || ticket.locked()) {
                dialog->close();
                return false;
            }
            // The source may have gone since the listing; it is passed over without a message.
            if (!QFileInfo::exists(entry.path))
                continue;
            // Never a copy onto its own source, which a move would then delete.
            if (JobPlan::isOwnSource(entry))
                continue;
            if (QFileInfo::exists(entry.relativePath) && ask) {
                // Both parts go into one arg call, which fills them in a single pass, so a file
                // name that itself contains "%1" or "%2" is left alone.
                const QString text = QStringLiteral("%1%2' already exists. Would you like to replace it?")
                                         .arg(entry.isDir ? QStringLiteral("The folder '") : QStringLiteral("The file '"),
                                              entry.relativePath);
                const int a = answerOr(showMessage(QMessageBox::Question, title, text, replaceButtons()), ReplaceNo);
                if (a == ReplaceNo || ticket.locked()) {
                    dialog->close();
                    return false;
                }
                if (a == ReplaceAll)
                    ask = false;
            }
            // Nothing else lets the window answer between files when no box comes up, as the copy
            // runs in this thread.
            QCoreApplication::processEvents();
            if (entry.isDir) {
                if (!FileUtils::mkpath(entry.relativePath)) {
                    showMessage(QMessageBox::Warning, windowTitle(),
                                tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(entry.relativePath)),
                                okButton());
                    dialog->close();
                    return false;
                }
                // A folder needs no copy of its own; its files follow as separate entries.
                continue;
            }
            dialog->setCurrentFileSize(entry.size);
            dialog->setLabels(move ? QCoreApplication::translate("MainWindowClass", "Moving file...") : QCoreApplication::translate("MainWindowClass", "Copying file..."), entry.path);
            QCoreApplication::processEvents();
            const bool copied = FileUtils::copyFile(entry.path, entry.relativePath);
            dialog->setRemainingSize(dialog->remainingSize() - entry.size);
            // One failed file ends the whole run, and in a move its source is left in place
            // because the removal below is not reached.
            if (!copied) {
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("The file %1 could not be copied to %2.")
                                .arg(QDir::toNativeSeparators(entry.path), QDir::toNativeSeparators(entry.relativePath)),
                            okButton());
                dialog->close();
                return false;
            }
            // Reached only after a successful copy, so a source is not removed before its target
            // has been written.
            if (move)
                FileUtils::removeDelayed(entry.path, false);
        }
    } catch (const VYRException &e) {
        showPlainBox(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()));
        dialog->close();
        return false;
    }
    dialog->setProgressValue(100);
    dialog->close();
    return true;
}

// Receives the job's error text by way of wireJob. The dialog gets the same signal, which is why
// showJobFailure can stay silent afterwards.
void MainWindow::crypto_Message(QString msg)
{
    showMessage(QMessageBox::Warning, windowTitle(), msg, okButton());
}

// The counterpart for refused file access, wired in the same way and matched by the dialog's
// accessDeniedSeen.
void MainWindow::crypto_AccessDeny_Message(QString msg)
{
    showMessage(QMessageBox::Warning, windowTitle(), msg, okButton());
}
