#ifndef VYRSYNCPROGRESSDIALOG_H
#define VYRSYNCPROGRESSDIALOG_H

#include <QDialog>
#include <QStringList>

class VYRVault;

namespace Ui {
class VYRSyncProgressDialog;
}

// Follows a synchronisation command (or a vault repair): progress lines, a
// bar, the confirmation of every proposed deletion, and completion.
class VYRSyncProgressDialog : public QDialog
{
    Q_OBJECT
public:
    VYRSyncProgressDialog(QWidget *parent, int vaultCount);
    ~VYRSyncProgressDialog() override;

    void setRepairMode(QString title);
    // A line under the completion text (what a repair could not bring back).
    void setCompletionNote(const QString &note) { m_completionNote = note; }
    void updateTitle();
    int syncMode() const { return m_syncMode; }
    int completedCount() const { return m_completedCount; }

signals:
    void cancelRepair();
    void on_Cancel();

public slots:
    void addSyncProgress(QString name);
    void progressComplete();
    void updateProgress(int value);
    void syncRemoveItem(VYRVault *v, qlonglong totalSize, QStringList fromVault, QStringList fromDisk);
    // Files a run kept twice, changed on both sides: named under the
    // completion line.
    void addKeptTwice(VYRVault *v, QStringList paths);
    void on_btnCancel_clicked();

private:
    // true for "Delete"; *remember gets the check box.
    bool askDelete(const QString &path, bool *remember);
    void advance(qint64 size, qlonglong totalSize);

    int m_syncMode = 1;
    QString m_completionNote;
    Ui::VYRSyncProgressDialog *ui;
    int m_vaultCount;
    int m_completedCount = 0;
    QStringList m_keptTwice;
};

#endif // VYRSYNCPROGRESSDIALOG_H
