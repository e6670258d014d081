/*
 * Builds the status bar text from figures the caller supplies; it does not query the drive itself.
 * text() adds the lines and takes the percentage from usedPercent().
 */
#include "vaultstatusline.h"

#include "fileutils.h"

#include <QCoreApplication>

QString VaultStatusLine::usedPercent(qint64 sizeOnDisk, qint64 freeBytes, qint64 totalBytes)
{
    // Also keeps a total of 0 out of the division below.
    if (totalBytes == 0 || sizeOnDisk == 0)
        return QString::number(0.0, 'f', 2);
    const float used = float(totalBytes - freeBytes) / float(totalBytes);
    // The share is a fraction here: 250 used of 1000 gives 0.25 and "25.00", 50 of 100000 gives
    // 0.0005 and "0.050".
    const int decimals = used <= 0.001f ? 3 : 2;
    return QStringLiteral("%1").arg(double(used) * 100.0, 0, 'f', decimals, QLatin1Char(' '));
}

QString VaultStatusLine::text(const QString &vaultName, const QString &cipherName, qint64 sizeOnDisk,
                              bool haveDisk, qint64 freeBytes, qint64 totalBytes)
{
    // Only the translated part goes through arg(), so a "%1" in the vault's name stays as it is.
    QString s = vaultName + QCoreApplication::translate("MainWindow", ", Vault Protection: %1").arg(cipherName) + QLatin1Char('\n');
    if (!haveDisk)
        return s;
    const QString used = QCoreApplication::translate("MainWindow", " (%1% used)").arg(usedPercent(sizeOnDisk, freeBytes, totalBytes));
    if (totalBytes == 0)
        return s + used;
    return s + FileUtils::sizeToText(freeBytes) + QLatin1Char(' ') + QCoreApplication::translate("MainWindow", "free on disk out of")
        + QLatin1Char(' ') + FileUtils::sizeToText(totalBytes) + used;
}
