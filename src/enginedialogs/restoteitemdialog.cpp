/*
 * Lists the older copies of one vault file and puts the chosen one back in place of the item's
 * data file. setItem gathers the candidates from the data folder and the backup archive, and
 * addRevision keeps path, size and date in the rows, from where on_btnRestore_clicked reads them
 * back. copyRevision writes to a temporary file while pumping events, so clicks, a close or a lock
 * can arrive in mid-copy. m_busy and m_rejected carry such a close request past the end of the
 * copy. Only after a complete copy are the item's sizes and date changed and the vault saved.
 */
#include "restoteitemdialog.h"
#include "ui_restoteitemdialog.h"

#include "backupresources.h"

#include "atomicfile.h"
#include "fileutils.h"
#include "platformfiles.h"
#include "programvalues.h"
#include "vyrlogging.h"
#include "vyrfile.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace {
// Bytes copied between two rounds of event processing, and so also how soon a running copy notices
// a rejection.
const int ChunkSize = 65536;
// Part of a data file's size on disk that does not count towards the item's own size.
const int HeaderSize = 512;
}

RestoteItemDialog::RestoteItemDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::RestoteItemDialog)
{
    // Comes before setupUi so that images the form may refer to can be found while its widgets are
    // built.
    initBackupResources();
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("%1 - Restore Previous Version").arg(QStringLiteral("VYR Quillbox\u2122 lite")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Closing destroys the dialog, so it has to be created on the heap and not touched by its
    // owner after it closed.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->treeItemList->setColumnWidth(0, 250);
    ui->treeItemList->setColumnWidth(1, 70);
    ui->treeItemList->setColumnWidth(2, 100);
    connect(ui->treeItemList, &QTreeWidget::itemClicked, this, &RestoteItemDialog::restoreItemClicked);
    ui->btnRestore->setEnabled(false);
    ui->progressBar->setValue(0);
}

RestoteItemDialog::~RestoteItemDialog()
{
    delete ui;
}

// The visible texts are formatted for reading; the exact path, byte count and date go into
// Qt::UserRole of columns 0, 1 and 2. The restore relies on those roles, so a change of columns
// has to be made in both places.
void RestoteItemDialog::addRevision(const QString &path, int number)
{
    const QFileInfo fi(path);
    auto *row = new QTreeWidgetItem(ui->treeItemList);
    row->setText(0, QStringLiteral("%1 (Revision %2) ").arg(m_item->getName()).arg(number));
    row->setData(0, Qt::UserRole, fi.absoluteFilePath());
    row->setText(1, FileUtils::sizeToText(fi.size()));
    row->setData(1, Qt::UserRole, fi.size());
    row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    const QDateTime modified = fi.lastModified().toLocalTime();
    row->setText(2, QLocale::system().toString(modified, QLocale::ShortFormat));
    row->setData(2, Qt::UserRole, modified);
}

// With a null vault or an item that is not a VYRFile the list stays empty and the restore button
// stays disabled, as the constructor left it.
void RestoteItemDialog::setItem(VYRVault *vault, VYRItem *item)
{
    m_vault = vault;
    m_item = item;
    auto *file = qobject_cast<VYRFile *>(item);
    if (!vault || !file)
        return;
    m_dataFile = QDir::fromNativeSeparators(file->getFullPhysicalFileName());
    const QFileInfo data(m_dataFile);
    const QString name = data.fileName();
    const QString folder = data.absolutePath();

    int timeStamped = 0;
    if (vault->getFormatVersion(false) >= 3) {
        // Reverse name order gives number 0 to the copy whose suffix sorts highest.
        const QFileInfoList found = QDir(folder).entryInfoList(QStringList{name + QLatin1Char('*')},
                                                               QDir::Files | QDir::NoDotAndDotDot,
                                                               QDir::Name | QDir::Reversed | QDir::IgnoreCase);
        for (const QFileInfo &fi : found) {
            // The name filter ignores case, while contains() does not. The length test drops names
            // of up to 32 characters, so a data file with a name of exactly 32 does not list
            // itself as a revision.
            if (fi.isSymLink() || !fi.fileName().contains(name) || fi.fileName().length() <= 32)
                continue;
            addRevision(fi.absoluteFilePath(), timeStamped++);
        }
    }
    // The archive is divided by the last two characters of the data folder: for a folder ending in
    // "/a7" the copies are looked for in "archive/a7".
    const QString archive = backupRoot + QLatin1Char('/') + vault->getId().toString() + QStringLiteral("/archive/")
        + folder.right(2);
    if (!backupRoot.isEmpty() && QFileInfo(archive).isDir()) {
        const QFileInfoList found = QDir(archive).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &fi : found) {
            if (fi.isSymLink() || !fi.absoluteFilePath().contains(name))
                continue;
            const QString fileName = fi.fileName();
            // Archive numbers continue after the copies found beside the data file. With two of
            // those, numbered 0 and 1, an archive file without a dot becomes 2 and one ending in
            // ".3" becomes 5; an ending that is not a number is left out.
            const int dot = fileName.lastIndexOf(QLatin1Char('.'));
            if (dot < 0) {
                addRevision(fi.absoluteFilePath(), timeStamped);
                continue;
            }
            bool ok = false;
            const int n = fileName.mid(dot + 1).toInt(&ok);
            if (ok)
                addRevision(fi.absoluteFilePath(), timeStamped + n);
        }
    }
    if (ui->treeItemList->topLevelItemCount() > 0) {
        ui->treeItemList->setCurrentItem(ui->treeItemList->topLevelItem(0));
        ui->btnRestore->setEnabled(true);
    }
}

void RestoteItemDialog::restoreItemClicked(QTreeWidgetItem *item, int)
{
    ui->progressBar->setValue(0);
    if (item)
        ui->btnRestore->setEnabled(true);
}

void RestoteItemDialog::on_btnCancel_clicked()
{
    reject();
}

// Closing the window also ends up here. During a copy the request is only noted, because the
// dialog could otherwise be destroyed while copyRevision is still using its members;
// on_btnRestore_clicked carries it out afterwards.
void RestoteItemDialog::reject()
{
    if (m_busy)
        m_rejected = true;
    else
        QDialog::reject();
}

bool RestoteItemDialog::copyRevision(const QString &revision, qint64 total)
{
    QFile in(revision);
    if (!in.open(QIODevice::ReadOnly)) {
        VYR_ERROR << "failed open file" << revision << in.errorString();
        return false;
    }
    // The data file is replaced only by a complete copy.
    const QString tmp = AtomicFile::temporaryPathFor(m_dataFile);
    QFile out(tmp);
    // NewOnly makes the open fail if the temporary file already exists, so nothing is overwritten.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        VYR_ERROR << "failed open file" << m_dataFile << out.errorString();
        return false;
    }
    // Done before the first byte is written, so the content is never in the file under wider
    // permissions.
    PlatformFiles::makeOwnerOnly(out); // a data file of the vault
    ui->progressBar->setRange(0, 100);
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    quint64 done = 0;
    bool ok = true;
    while (done < quint64(total)) {
        // For 65536 of 200000 bytes this gives 32. The 64-bit product does not overflow for large
        // files, and a total of 0 never reaches the division.
        ui->progressBar->setValue(int(done * 100 / quint64(total)));
        // Lets the window repaint and a rejection arrive; the flag is tested straight afterwards,
        // before more is read.
        QCoreApplication::processEvents();
        if (m_rejected) {
            ok = false;
            break;
        }
        // The last read is cut to what remains: 200000 bytes take three full chunks and one of
        // 3392.
        const qint64 got = in.read(buffer.data(), qMin<qint64>(ChunkSize, total - qint64(done)));
        if (got <= 0) {
            // Shorter than its size said: the copy ends, nothing is replaced.
            VYR_ERROR << "revision ended early" << revision << done << "of" << total;
            ok = false;
            break;
        }
        if (out.write(buffer.constData(), got) != got) {
            VYR_ERROR << "error writing" << m_dataFile << out.errorString();
            ok = false;
            break;
        }
        done += quint64(got);
    }
    QString error;
    // The order is sync, close, commit: the data should be on disk before the file takes the old
    // one's place, and Windows may refuse to rename or remove a file that is still open.
    if (ok && !AtomicFile::sync(out)) {
        VYR_ERROR << "error writing" << m_dataFile << out.errorString();
        ok = false;
    }
    out.close();
    if (!ok) {
        QFile::remove(tmp);
        return false;
    }
    if (!AtomicFile::commit(tmp, m_dataFile, &error)) {
        VYR_ERROR << "error writing" << m_dataFile << error;
        return false;
    }
    return true;
}

void RestoteItemDialog::on_btnRestore_clicked()
{
    QTreeWidgetItem *row = ui->treeItemList->currentItem();
    if (!row)
        row = ui->treeItemList->topLevelItem(0);
    if (!row || !m_item || !m_vault)
        return;
    // Events run during the copy, so a second click could otherwise start another copy inside this
    // one.
    ui->btnRestore->setEnabled(false);
    const QString revision = row->data(0, Qt::UserRole).toString();
    // The size noted when the list was filled decides how much is copied; a file that has become
    // shorter since then makes the copy fail.
    const qint64 size = row->data(1, Qt::UserRole).toLongLong();
    const QDateTime modified = row->data(2, Qt::UserRole).toDateTime();

    m_busy = true;
    const bool ok = copyRevision(revision, size);
    m_busy = false;
    // Tested before the result, since a rejected copy also returns false but has to close the
    // dialog instead of offering another try.
    if (m_rejected) {
        QDialog::reject();
        return;
    }
    if (!ok) {
        ui->progressBar->setValue(0);
        ui->btnRestore->setEnabled(true);
        return;
    }
    // The events handled during the copy may have freed either object, so both pointers are tested
    // again before use.
    if (!m_item || !m_vault) {
        close();
        return;
    }
    // A revision of 1536 bytes gives an item size of 1024; one shorter than the header gives 0,
    // not a negative size.
    m_item->setSize(qMax<qint64>(0, size - HeaderSize));
    m_item->setSizeOnDisk(size);
    m_item->setDateModified(modified);
    m_vault->save();
    ui->progressBar->setValue(100);
    close();
}
