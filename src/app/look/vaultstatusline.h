#ifndef VAULTSTATUSLINE_H
#define VAULTSTATUSLINE_H

#include <QString>

// The two-line text of the status bar for the vault the user works in: its
// name and cipher, then the drive's free and total space and the share used.
class VaultStatusLine
{
public:
    // haveDisk false: the drive did not answer, the text keeps its first line.
    static QString text(const QString &vaultName, const QString &cipherName, qint64 sizeOnDisk,
                        bool haveDisk, qint64 freeBytes, qint64 totalBytes);
    // The used share as shown: "0.00" for an empty vault or a drive without
    // size, three decimals at or below 0.1 %, two above.
    static QString usedPercent(qint64 sizeOnDisk, qint64 freeBytes, qint64 totalBytes);
};

#endif // VAULTSTATUSLINE_H
