#ifndef RESTOTEITEMDIALOG_H
#define RESTOTEITEMDIALOG_H

#include <QDialog>
#include <QPointer>

class QTreeWidgetItem;
class VYRItem;
class VYRVault;

namespace Ui {
class RestoteItemDialog;
}

// Lists the earlier revisions of one file item and copies the chosen one
// over the item's data file (a plain byte copy: a revision is the data file
// as it was).
class RestoteItemDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RestoteItemDialog(QWidget *parent);
    ~RestoteItemDialog() override;

    void setItem(VYRVault *vault, VYRItem *item);

public slots:
    void on_btnCancel_clicked();
    void on_btnRestore_clicked();
    void restoreItemClicked(QTreeWidgetItem *item, int currentItem);
    // While a revision is being copied: stops the copy, then closes.
    void reject() override;

private:
    void addRevision(const QString &path, int number);
    // false, with the data file untouched, when the revision was not copied whole.
    bool copyRevision(const QString &revision, qint64 total);

    Ui::RestoteItemDialog *ui;
    QString m_dataFile;
    // A lock during the copy unloads the vault and frees its items.
    QPointer<VYRItem> m_item;
    QPointer<VYRVault> m_vault;
    bool m_busy = false;
    // Rejected (a lock, Escape) while the copy ran: the copy stops, nothing is replaced.
    bool m_rejected = false;
};

#endif // RESTOTEITEMDIALOG_H
