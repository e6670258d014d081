/*
 * Defines the shared variables with the values they hold until something assigns them, and maps a
 * location index to a backup path without reading or changing them or creating the folder.
 */
#include "programvalues.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString backupRoot;
int backupLocation = 0;
bool retentionBackup = false;
int numberOfBackups = 5;
int mountType = 0;
int currentCipherId = 0;

QString backupFolderForLocation(int location)
{
    switch (location) {
    case 0:
        return QStandardPaths::writableLocation(QStandardPaths::DataLocation) + "/Backup";
    case 1:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/"
            + QCoreApplication::applicationName() + "/Backup";
    default:
        return QString();
    }
}
