#ifndef VYRSYNCSTATUSDIALOG_H
#define VYRSYNCSTATUSDIALOG_H

#include "vyrdialog.h"

#include <QFuture>
#include <QMetaObject>

class VYRSync;
class VYRVault;

namespace Ui {
class VYRSyncStatusDialog;
}

// What the last scan of a vault found pending; Refresh scans again.
class VYRSyncStatusDialog : public VYRDialog
{
    Q_OBJECT
public:
    VYRSyncStatusDialog(VYRVault *vault, VYRSync *sync, QWidget *parent);
    ~VYRSyncStatusDialog() override;

    // The refresh scan that was started last (for callers that wait).
    QFuture<int> lastRefresh() const { return m_refresh; }

public slots:
    void done(int result) override;
    void refresh_clicked();
    void refresh_done();

protected:
    bool event(QEvent *e) override;

private:
    void fillStatus();

    Ui::VYRSyncStatusDialog *ui;
    VYRVault *m_vault;
    VYRSync *m_sync;
    QMetaObject::Connection m_retryConnection;
    QMetaObject::Connection m_scanConnection;
    QFuture<int> m_refresh;
};

#endif // VYRSYNCSTATUSDIALOG_H
