#ifndef BACKUPRESOURCES_H
#define BACKUPRESOURCES_H

// Registers the images of the backup dialogs; resources of a static library
// are not registered by themselves. Safe to call more than once.
void initBackupResources();

#endif // BACKUPRESOURCES_H
