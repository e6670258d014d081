/*
 * Follows a synchronisation or, after setRepairMode(), a repair; m_syncMode (1 or 0) picks the
 * cancel signal and the completion text. Progress lines arrive through addSyncProgress(), and
 * progressComplete() counts finished vaults and closes the dialog after the last one.
 * syncRemoveItem() goes through the proposed deletions, vault first and then disk, gets each
 * answer through RememberedAnswer and reports the outcome to the vault.
 */
#include "vyrsyncprogressdialog.h"
#include "ui_vyrsyncprogressdialog.h"

#include "fileutils.h"
#include "vyrexception.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTextCursor>

namespace {
QString productTitle()
{
    return QString::fromUtf8("VYR Quillbox\u2122 lite");
}

// The answer about deleting each path of one list: asked path by path until
// the user asks to remember it, then the same for the rest of the list.
class RememberedAnswer
{
public:
    // Calls ask only while m_asking holds. If the user picks "Delete" with the box ticked at the
    // second of five paths, paths three to five return true without a question.
    template <class Ask>
    bool removes(const QString &path, Ask ask)
    {
        if (m_asking) {
            bool remember = false;
            m_remove = ask(path, &remember);
            if (remember)
                m_asking = false;
        }
        return m_remove;
    }

private:
    bool m_remove = false;
    bool m_asking = true;
};
} // namespace

VYRSyncProgressDialog::VYRSyncProgressDialog(QWidget *parent, int vaultCount)
    : QDialog(parent), ui(new Ui::VYRSyncProgressDialog), m_vaultCount(vaultCount)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(productTitle() + tr(" - Synchronization"));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    updateTitle();
}

// In synchronisation mode on_Cancel() is sent here as well as by the button, so a dialog destroyed
// without a click still signals. A receiver can get it more than once, and also after a normal
// completion.
VYRSyncProgressDialog::~VYRSyncProgressDialog()
{
    if (m_syncMode == 1)
        emit on_Cancel();
    delete ui;
}

// Call it after the constructor, which sets the dialog up for synchronisation. Mode 0 makes the
// button send cancelRepair() and keeps the destructor silent.
void VYRSyncProgressDialog::setRepairMode(QString title)
{
    setWindowTitle(title);
    ui->label->setText(QStringLiteral("%1:").arg(title));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    m_syncMode = 0;
    ui->progressBar->hide();
}

void VYRSyncProgressDialog::updateTitle()
{
    // With a single vault the title set before stays, a repair title included. The number shown is
    // the vault in progress: with three vaults and one completed it reads "2 of 3".
    if (m_vaultCount > 1) {
        const QString text = tr("Synchronizing vault %1 of %2").arg(m_completedCount + 1).arg(m_vaultCount);
        setWindowTitle(text);
        ui->label->setText(text);
    }
}

void VYRSyncProgressDialog::addSyncProgress(QString name)
{
    // An empty name stands for a run without items; the newline added below ends this text too.
    if (name.isEmpty())
        ui->plainTextEdit->textCursor().insertText(QStringLiteral("No items is synced"));
    // textCursor() returns a copy, so the moved cursor has to be set back for later text to go in
    // at the end.
    QTextCursor cursor = ui->plainTextEdit->textCursor();
    cursor.insertText(name + QLatin1Char('\n'));
    cursor.movePosition(QTextCursor::End);
    ui->plainTextEdit->setTextCursor(cursor);
}

void VYRSyncProgressDialog::updateProgress(int value)
{
    ui->progressBar->setValue(value);
}

void VYRSyncProgressDialog::on_btnCancel_clicked()
{
    if (m_syncMode == 1)
        emit on_Cancel();
    else
        emit cancelRepair();
    close();
}

// Expected once per finished vault: with three vaults the first two calls only move the title on,
// the third shows the message and closes the dialog once it is answered.
void VYRSyncProgressDialog::progressComplete()
{
    ++m_completedCount;
    if (m_completedCount < m_vaultCount) {
        updateTitle();
        return;
    }
    ui->btnCancel->setText(tr("Close"));
    QString text = m_syncMode == 1 ? tr("Synchronization completed successfully.") : tr("Repair completed successfully.");
    if (!m_completionNote.isEmpty())
        text += QLatin1Char('\n') + m_completionNote;
    QMessageBox::information(this, productTitle(), text, QMessageBox::Ok);
    close();
}

void VYRSyncProgressDialog::addKeptTwice(VYRVault *, QStringList paths)
{
    // The paths gather over all vaults of the run and the note is rebuilt from the whole list,
    // since setCompletionNote() replaces the earlier text.
    m_keptTwice += paths;
    setCompletionNote(tr("Changed on both sides, both versions kept: %1").arg(m_keptTwice.join(QStringLiteral(", "))));
}

bool VYRSyncProgressDialog::askDelete(const QString &path, bool *remember)
{
    QMessageBox box(QMessageBox::Question, productTitle() + tr(" - File Deletion Verification"),
                    tr("The file listed below will be permanently deleted. Do you wish to continue?\n"
                       "You will not be able to recover this file if you continue.\n\n %1")
                        .arg(path),
                    QMessageBox::NoButton, this);
    QPushButton *del = box.addButton(tr("Delete"), QMessageBox::YesRole);
    QPushButton *keep = box.addButton(tr("Don't Delete"), QMessageBox::YesRole);
    box.setDefaultButton(keep);
    auto *check = new QCheckBox(tr("Remember my choice and don't ask again"), &box);
    // The check box sits in the box as one of its buttons. With its signals blocked the box does
    // not learn of a click on it, so ticking it does not count as an answer.
    check->blockSignals(true);
    box.addButton(check, QMessageBox::ResetRole);
    // Asks again while the box is still visible without one of the two answers. A box closed in
    // another way leaves the loop and counts as "Don't Delete", because only the delete button
    // returns true.
    do {
        box.exec();
    } while (box.clickedButton() != del && box.clickedButton() != keep && box.isVisible());
    *remember = check->isChecked();
    return box.clickedButton() == del;
}

void VYRSyncProgressDialog::advance(qint64 size, qlonglong totalSize)
{
    // A total of zero would divide by zero, so the bar then stays put. Each step is a whole
    // percentage rounded down: 50 of 200 adds 25, but 1 of 300 adds nothing, which is why
    // syncRemoveItem() sets 100 at its end.
    if (totalSize > 0)
        ui->progressBar->setValue(ui->progressBar->value()
                                  + int(quint64(size) * 100u / quint64(totalSize)));
}

// Every path moves the bar by its size, whether it was deleted, kept or skipped, so the share of a
// kept file is not left out.
void VYRSyncProgressDialog::syncRemoveItem(VYRVault *v, qlonglong totalSize, QStringList fromVault,
                                           QStringList fromDisk)
{
    const auto ask = [this](const QString &path, bool *remember) { return askDelete(path, remember); };
    RememberedAnswer answer;
    for (const QString &p : qAsConst(fromVault)) {
        qint64 size = 0;
        bool nonEmptyFolder = false;
        try {
            // Size and child count are read while the locker exists. It is deleted before the
            // question is asked, so it is not held while the user thinks, and removeItemByPath()
            // runs without it.
            VYRItemTryLocker *locker = nullptr;
            VYRItem *item = v->getItem(&locker, p, true, 20000, false);
            if (item) {
                size = item->getSizeOnDisk_imp();
                if (auto *c = qobject_cast<VYRItemContainer *>(item))
                    nonEmptyFolder = c->getChildCount_imp() > 0;
            }
            delete locker;
        } catch (const VYRException &e) {
            // Busy for longer than the wait: keep it this time.
            VYR_ERROR << "cannot read" << p << e.what();
            v->reportSyncProgress(QString::fromUtf8(e.what()));
            v->reportSyncProgress(QStringLiteral("Don't delete from vault %1").arg(p));
            advance(size, totalSize);
            continue;
        }
        if (nonEmptyFolder) {
            // Something new arrived in it: a folder goes only once empty.
            v->reportSyncProgress(QStringLiteral("Don't delete from vault %1").arg(p));
            advance(size, totalSize);
            continue;
        }
        if (answer.removes(p, ask)) {
            v->removeItemByPath(p);
            v->reportSyncProgress(QStringLiteral("Delete from vault %1").arg(p));
        } else {
            v->reportSyncProgress(QStringLiteral("Don't delete from vault %1").arg(p));
        }
        advance(size, totalSize);
    }

    // A choice remembered for the vault list does not carry over to files on disk: the second list
    // starts by asking again.
    answer = RememberedAnswer();
    for (const QString &p : qAsConst(fromDisk)) {
        const QFileInfo fi(p);
        // Folders count as size 0 and do not move the bar.
        const qint64 size = fi.isFile() ? fi.size() : 0;
        // What the run listed was a real file or folder; a link now is not it.
        const bool folder = fi.isDir() && !fi.isSymLink();
        // Hidden and system entries count too, so a folder holding just a hidden file is kept.
        const bool nonEmptyFolder =
            folder && !QDir(p).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
        if (fi.isSymLink() || nonEmptyFolder) {
            v->reportSyncProgress(QStringLiteral("Don't delete from disk %1").arg(p));
            advance(size, totalSize);
            continue;
        }
        if (answer.removes(p, ask)) {
            v->reportSyncProgress(QStringLiteral("Delete from disk %1").arg(p));
            // rmdir() removes only an empty folder, so one that gained a file while the question
            // was open stays.
            if (folder)
                QDir().rmdir(p);
            else
                FileUtils::remove(p, false);
        } else {
            v->reportSyncProgress(QStringLiteral("Don't delete from disk %1").arg(p));
        }
        advance(size, totalSize);
    }
    ui->progressBar->setValue(100);
    v->reportSyncProgress(tr("Done"));
    // Comes after the last report, and also when every deletion was declined.
    v->setSyncDone();
}
