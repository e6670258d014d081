#ifndef STARTUPOPTIONS_H
#define STARTUPOPTIONS_H

#include <QString>
#include <QStringList>

// The command-line switches of the program (argument 0 is its own path).
struct StartupOptions
{
    bool debugLog = false;       // "-d" or "-dd", any letter case
    bool removeSettings = false; // "-r", any letter case
    bool languageForced = false; // "-lang CODE", small letters, from position 1
    QString language;

    static StartupOptions parse(const QStringList &arguments);
};

// Where the program keeps its files.
class ProgramDrive
{
public:
    struct Location
    {
        QString mountPoint; // ends in "/"; empty when no usable folder exists
        bool onStick = false;
    };

    // The file that was started: the AppImage when there is one, else the
    // executable.
    static QString programPath(const QString &executablePath, const QString &appImagePath);
    // driveRoot is the drive-map root of the USB drive holding the program
    // (empty when none does): that root; otherwise the user's data location.
    // Never "/" and never a path relative to the working folder.
    static Location resolve(const QString &driveRoot, const QString &dataLocation);
    // The root of the volume that a portable folder was copied to: the
    // program lies in the program's folder ("VYRQuillbox_vuzi.app") right
    // below the root of a mounted volume that the drive map does not list
    // (a memory card, a stick image). Empty otherwise.
    static QString portableRoot(const QString &programPath);
    // The same for the running program: the drive map (or else the
    // portable folder's volume), $APPIMAGE and
    // QStandardPaths::AppDataLocation.
    static Location locate();
    // Qt's settings of this user ("QtProject.conf": the file dialogs'
    // history) go into the folder from now on instead of the home's
    // configuration folder.
    static void keepQtSettingsIn(const QString &folder);
};

#endif // STARTUPOPTIONS_H
