#ifndef PROGRAMVALUES_H
#define PROGRAMVALUES_H

#include <QString>

// Values shared by the main window, the options dialog, backup and restore.
// The main window loads the first five from the settings at start-up; the
// options dialog updates them when it is accepted. GUI thread only.

// The folder that holds one folder per vault with its backups.
extern QString backupRoot;
// 0 the application data location, 1 the documents location.
extern int backupLocation;
extern bool retentionBackup;
// Backups kept per vault while retention is on.
extern int numberOfBackups;
// Index of the options dialog's mount-location choice.
extern int mountType;
// Cipher id of the vault that files were last added to; 0 at start.
extern int currentCipherId;

// The backup root of a location index: the application data location plus
// "/Backup" for 0, the documents location, the application name and "/Backup"
// for 1, an empty text for any other index.
QString backupFolderForLocation(int location);

#endif // PROGRAMVALUES_H
