/*
 * Lists what the last scan of a vault left pending and can start a new scan. Refresh puts a
 * placeholder in the list and runs the scan as a vault task; the vault's itemSyncScan signal then
 * leads to refresh_done(), which fills the list from the stored result. The value the task returns
 * plays no part in the display.
 */
#include "vyrsyncstatusdialog.h"
#include "ui_vyrsyncstatusdialog.h"

#include "vaulttasks.h"
#include "vyrassert.h"
#include "vyrlogging.h"
#include "vyrsync.h"
#include "vyrvault.h"

#include <QListWidgetItem>
#include <QPushButton>

#include <cstdlib>

VYRSyncStatusDialog::VYRSyncStatusDialog(VYRVault *vault, VYRSync *sync, QWidget *parent)
    : VYRDialog(parent), ui(new Ui::VYRSyncStatusDialog), m_vault(vault), m_sync(sync)
{
    // Both pointers are kept for later scans, so a null one ends the program here, before the form
    // is built.
    if (!vault) {
        assertFailed("shared/vyrsyncstatusdialog", __LINE__, Q_FUNC_INFO, "pVault");
        std::exit(0);
    }
    if (!sync) {
        assertFailed("shared/vyrsyncstatusdialog", __LINE__, Q_FUNC_INFO, "pSync");
        std::exit(0);
    }
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QString::fromUtf8("VYR Quillbox\u2122 lite") + tr(" - Vault ") + vault->getName()
                   + tr(" synchronization status"));
    fillStatus();
    QPushButton *retry = ui->buttonBox->button(QDialogButtonBox::Retry);
    retry->setText(tr("Refresh"));
    m_retryConnection = connect(retry, &QPushButton::clicked, this, &VYRSyncStatusDialog::refresh_clicked);
    m_scanConnection = connect(vault, &VYRVault::itemSyncScan, this, &VYRSyncStatusDialog::refresh_done);
}

VYRSyncStatusDialog::~VYRSyncStatusDialog()
{
    // The connections go before the form does, because refresh_done() writes to its list widget.
    disconnect(m_retryConnection);
    disconnect(m_scanConnection);
    delete ui;
}

bool VYRSyncStatusDialog::event(QEvent *e)
{
    return VYRDialog::event(e);
}

// Dropping Accepted keeps the dialog open; other results close it through QDialog::done()
// directly.
void VYRSyncStatusDialog::done(int result)
{
    // The Refresh button counts as accepting for the button box.
    if (result == QDialog::Accepted)
        return;
    QDialog::done(result);
}

void VYRSyncStatusDialog::refresh_clicked()
{
    ui->listWidget->clear();
    ui->listWidget->addItem(tr("Refreshing..."));
    // The task captures these two pointers and not the dialog, which may be gone while the scan
    // still runs.
    VYRSync *sync = m_sync;
    VYRVault *vault = m_vault;
    // A vault task: a lock stops it before the tree goes, and a vault no
    // longer loaded is not scanned (the scan would load it again).
    m_refresh = VaultTasks::instance()->run(vault, [sync, vault] {
        try {
            return sync->scanVault(vault);
        } catch (const std::exception &e) {
            // The exception becomes the result 1, so it does not leave the task.
            VYR_ERROR << "refresh scan failed" << e.what();
            return 1;
        }
    });
    // A task cancelled at once runs no scan that could signal its end, so the placeholder is
    // replaced here.
    if (m_refresh.isCanceled())
        refresh_done();
}

void VYRSyncStatusDialog::refresh_done()
{
    ui->listWidget->clear();
    fillStatus();
}

void VYRSyncStatusDialog::fillStatus()
{
    const QList<QListWidgetItem *> items = VYRSync::getSyncStatusItems(m_vault);
    // The list widget takes ownership of each item, and its clear() deletes them on the next
    // refresh.
    for (QListWidgetItem *item : items)
        ui->listWidget->addItem(item);
}
