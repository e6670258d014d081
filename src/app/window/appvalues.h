#ifndef APPVALUES_H
#define APPVALUES_H

#include <QString>

// Values of the running program that the window's concerns share (GUI thread).

// Root of the program's drive, ending in "/": the stick the program was
// started from, or the user's data location for an installed copy.
extern QString mountPoint;
// The chosen language code; empty: the system language is taken.
extern QString currentLanguage;
// This instance's folder of decrypted copies.
extern QString tempPath;
// mountPoint is a USB drive's root (else the user's data location: the
// own-drive-removed check never applies there).
extern bool mountPointOnStick;
// Changed files reported by the archive scans since the last unlock.
extern int archiveCount;

#endif // APPVALUES_H
