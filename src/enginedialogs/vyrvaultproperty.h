#ifndef VYRVAULTPROPERTY_H
#define VYRVAULTPROPERTY_H

#include "vyrdialog.h"

#include <QMessageBox>

#include <QList>

class MainWindowServices;
class VYRItemContainer;
class VYRSync;
class VYRVault;

namespace Ui {
class VyrVaultProperty;
}

// One vault's properties: format version, cipher, file count, size and
// folder, with format upgrade, the vault's own password and repair; and its
// synchronisation peers.
class VyrVaultProperty : public VYRDialog
{
    Q_OBJECT
public:
    explicit VyrVaultProperty(QWidget *parent);
    ~VyrVaultProperty() override;

    // Call once, before the dialog is shown or repaired.
    void setVault(VYRVault *vault);
    // The synchroniser that adds peers (it knows the folders no peer may
    // hold); without one the "+" button adds nothing.
    void setSyncEngine(const VYRSync *sync) { m_sync = sync; }

signals:
    void syncNow(QList<VYRVault *> &vaultList);
    void repairProgress(QString name);
    void repairDone();

public slots:
    void on_btnClose_clicked();
    void on_btnadd_clicked();
    void on_btnRemove_clicked();
    void on_btnCopyKey_clicked();
    void on_btnSyncNow_clicked();
    void on_btnUpgrade_clicked();
    void cancel_repair();
    void on_btnRepair_clicked();

private:
    void appendValue(class QLabel *label, const QString &value);
    // true when the dialog was closed (by a lock) while a question of its own was open
    bool closedMeanwhile() const;
    int ask(QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton);

    Ui::VyrVaultProperty *ui;
    VYRVault *m_vault = nullptr;
    const VYRSync *m_sync = nullptr;
    QWidget *m_mainWindow;
    bool m_cancelRepair = false;
    bool m_finished = false;
};

#endif // VYRVAULTPROPERTY_H
