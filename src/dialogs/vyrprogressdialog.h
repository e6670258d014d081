#ifndef VYRPROGRESSDIALOG_H
#define VYRPROGRESSDIALOG_H

#include <QDialog>
#include <QElapsedTimer>
#include <QList>

namespace Ui {
class VYRProgressDialog;
}

// Progress of one item operation (adding, extracting, copying files), fed by
// the caller with sizes and by the encrypt/decrypt job with the percentage of
// the current file. Open progress dialogs stack on the screen through a list
// that their opener owns.
class VYRProgressDialog : public QDialog
{
    Q_OBJECT
public:
    VYRProgressDialog(QWidget *parent, QList<QWidget *> *openDialogs);
    ~VYRProgressDialog() override;

    void setTotalSize(qint64 size);
    void setRemainingSize(qint64 size);
    void setCurrentFileSize(qint64 size);
    void setMultipleFiles(bool multiple);
    qint64 remainingSize() const;
    void setLabels(QString information, QString fileName);
    void setProgressValue(int value);
    void setFileProgress(int percent);

    // What happened so far, read by the opener after each file; they only
    // ever turn true.
    bool errorSeen = false;
    bool accessDeniedSeen = false;
    bool canceledFlag = false;

signals:
    void canceled();

public slots:
    void show();
    void cancel();
    void reset();
    void crypto_progress(int value);
    void crypto_Message(QString msg);
    void crypto_AccessDeny_Message(QString msg);
    void on_btnCancel_released();
    // Escape and closing the window cancel the operation rather than hide
    // the dialog while the job goes on.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;
    // Milliseconds since reset(); 0 before it.
    virtual qint64 elapsedMs() const;

private:
    void showEstimate();
    void retranslateShared();

    Ui::VYRProgressDialog *ui;

    int secondsLeft = 0;
    qint64 total = 0;
    qint64 remaining = 0;
    qint64 currentFileSize = 0;
    qint64 speed = 1500000;
    QElapsedTimer speedTimer;
    static constexpr qint64 firstMeasureMs = 250;
    qint64 nextMeasureMs = firstMeasureMs;
    bool multipleFiles = false;
    QList<QWidget *> *openDialogs;
};

#endif
