/*
 * Turns the sizes given by the caller and the percentage of the current file into an overall bar
 * and a time estimate. A run begins with reset(), which clears the sizes and starts the clock; the
 * sizes follow, and crypto_progress() then drives setFileProgress(). Cancelling only raises a flag
 * and a signal, and the dialog stays up until its opener acts. show() and the destructor move the
 * other dialogs in the shared list to make room and to close it again.
 */
#include "vyrprogressdialog.h"
#include "textroom.h"
#include "ui_vyrprogressdialog.h"

#include <QCoreApplication>
#include <QEvent>

#include <climits>

VYRProgressDialog::VYRProgressDialog(QWidget *parent, QList<QWidget *> *openDialogs)
    : QDialog(parent)
    , ui(new Ui::VYRProgressDialog)
    , openDialogs(openDialogs)
{
    ui->setupUi(this);
    retranslateShared();
    // a path of any length, shortened to the room the row leaves it
    TextRoom::setElidedText(ui->lblFileName, QString());
    ui->lblFileName->setToolTip(QString());
    ui->horizontalLayout->setStretch(ui->horizontalLayout->indexOf(ui->lblFileName), 1);
    // a frame without title-bar buttons
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    TextRoom::growToLayout(this);
}

VYRProgressDialog::~VYRProgressDialog()
{
    // only a dialog that took a place in the stack gives it back
    if (openDialogs && openDialogs->removeAll(this) > 0) {
        // Undoes the move made by show(): a dialog 80 pixels high pushed the others up by 40, and
        // they come back down by 40.
        const int shift = height() / 2;
        for (QWidget *w : qAsConst(*openDialogs))
            w->setGeometry(w->geometry().translated(0, shift));
    }
    delete ui;
}

void VYRProgressDialog::setTotalSize(qint64 size)
{
    total = size;
}

void VYRProgressDialog::setRemainingSize(qint64 size)
{
    // Has to include the whole of the current file while it is being processed, since
    // setFileProgress() subtracts the finished part itself.
    remaining = size;
}

void VYRProgressDialog::setCurrentFileSize(qint64 size)
{
    currentFileSize = size;
}

void VYRProgressDialog::setMultipleFiles(bool multiple)
{
    multipleFiles = multiple;
}

qint64 VYRProgressDialog::remainingSize() const
{
    return remaining;
}

void VYRProgressDialog::setLabels(QString information, QString fileName)
{
    ui->lblInformation->setText(information);
    TextRoom::setElidedText(ui->lblFileName, fileName);
    ui->lblFileName->setToolTip(fileName);
}

void VYRProgressDialog::setProgressValue(int value)
{
    ui->progBarMain->setValue(value);
}

void VYRProgressDialog::setFileProgress(int percent)
{
    if (multipleFiles)
        ui->lblFilePercent->setText(QStringLiteral(" (%1%)").arg(percent));

    secondsLeft = 0;
    // Nothing to process counts as finished, which also keeps the division by total below from
    // failing.
    if (total == 0) {
        ui->progBarMain->setValue(100);
        showEstimate();
        return;
    }

    // With total 1000, remaining 600 and a current file of 200 at 50 percent, 100 are done in the
    // file and 1000 - 600 + 100 = 500 overall, so the bar shows 50.
    const qint64 doneInFile = currentFileSize * percent / 100;
    const qint64 processed = total - remaining + doneInFile;
    // sizes that changed under way must not push the bar out of its range,
    // where it would ignore the value
    const int value = int(qBound<qint64>(0, processed * 100 / total, 100));

    const qint64 elapsed = elapsedMs();
    // The rate of all done so far, from the first quarter second on: a fixed
    // guess for the first seconds made a fast add look hundreds of times slower.
    if (processed != 0 && elapsed >= nextMeasureMs)
        speed = processed * 1000 / elapsed;

    // The speed is in size units per second. It can round down to 0 when very little is done in a
    // long time; the fixed divisor then stands in for it.
    qint64 seconds = speed != 0 ? (remaining - doneInFile) / speed : remaining / 300;
    if (remaining > doneInFile)
        ++seconds;
    // Adding one second while work is left rounds up: 500 left at 2000 per second gives 0 + 1, so
    // the estimate does not read 0 too early. The bounds keep the cast to int in range.
    secondsLeft = int(qBound<qint64>(0, seconds, INT_MAX));

    ui->progBarMain->setValue(value);
    showEstimate();
}

void VYRProgressDialog::showEstimate()
{
    // Whole units, rounded down: 59 stays in seconds, 119 becomes 1 minute and 7199 becomes 1
    // hour.
    const int s = secondsLeft;
    int value;
    QString unit;
    if (s < 60) {
        value = s;
        unit = tr("seconds");
    } else if (s < 3600) {
        value = s / 60;
        unit = tr("minutes");
    } else {
        value = s / 3600;
        unit = tr("hours");
    }
    ui->lblEstimate->setText(QStringLiteral("%1    %2 %3")
                             .arg(tr("Estimated Time to Complete:"), QString::number(value), unit));
}

// Hides QWidget::show(), which is not virtual: a call through a QWidget pointer shows the dialog
// without giving it a place in the stack.
void VYRProgressDialog::show()
{
    // A change of modality takes effect only while the window is hidden.
    if (!isVisible())
        setWindowModality(Qt::NonModal);
    QDialog::show();
    if (!openDialogs || openDialogs->contains(this))
        return;

    // The new dialog is not in the list yet, so this loop moves only the earlier ones.
    const int h = height();
    for (QWidget *w : qAsConst(*openDialogs)) {
        w->setGeometry(w->geometry().translated(0, -h / 2));
        w->repaint();
    }
    if (!openDialogs->isEmpty()) {
        const QRect last = openDialogs->last()->geometry();
        QRect g = geometry();
        // Uses this dialog's height for the last one's too, so the 2 pixel gap assumes equal
        // heights. With a height of 80 and the last dialog moved from 300 to 260, the new one goes
        // to 342.
        g.moveTo(last.x(), last.top() + h + 2);
        setGeometry(g);
    }
    openDialogs->append(this);
}

void VYRProgressDialog::cancel()
{
    // Set before the signal, so that connected slots already see it.
    canceledFlag = true;
    emit canceled();
}

void VYRProgressDialog::reset()
{
    // The error, access and cancel flags are not cleared here, and the last measured speed is kept
    // as the first guess for the next run.
    ui->lblInformation->clear();
    TextRoom::setElidedText(ui->lblFileName, QString());
    ui->lblFilePercent->clear();
    ui->lblEstimate->setText(QStringLiteral("%1    0 %2")
                             .arg(tr("Estimated Time to Complete:"), tr("minutes")));
    ui->progBarMain->setValue(0);
    currentFileSize = 0;
    remaining = 0;
    total = 0;
    secondsLeft = 0;
    nextMeasureMs = firstMeasureMs;
    multipleFiles = false;
    speedTimer.start();
}

void VYRProgressDialog::crypto_progress(int value)
{
    // Progress that arrives while the dialog is hidden is dropped.
    if (isVisible())
        setFileProgress(value);
}

void VYRProgressDialog::crypto_Message(QString)
{
    // Only the fact is kept for the opener; the message text is not shown here.
    errorSeen = true;
}

void VYRProgressDialog::crypto_AccessDeny_Message(QString)
{
    accessDeniedSeen = true;
}

void VYRProgressDialog::on_btnCancel_released()
{
    cancel();
}

void VYRProgressDialog::reject()
{
    cancel();
}

void VYRProgressDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Follows retranslateUi(), which could otherwise overwrite the shared caption.
        retranslateShared();
    }
    QDialog::changeEvent(event);
}

void VYRProgressDialog::retranslateShared()
{
    // the Cancel caption is shared with the main window's dialogs
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

qint64 VYRProgressDialog::elapsedMs() const
{
    // A timer that was never started would give a meaningless time; 0 stays below the first
    // measuring point, so the initial speed remains in use.
    return speedTimer.isValid() ? speedTimer.elapsed() : 0;
}
