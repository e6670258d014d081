/*
 * Reads the command line and settles the folder that holds the program's data. locate() takes the
 * started file, asks the drive map for its root, tries portableRoot when that gives nothing, and
 * lets resolve() choose between this root and the user's data location. Candidate folders pass
 * through asFolder, so a mount point is either empty or an absolute path ending in "/".
 */
#include "startupoptions.h"

#include "packagemanifest.h"
#include "platformfiles.h"
#include "vyrstickmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

StartupOptions StartupOptions::parse(const QStringList &arguments)
{
    StartupOptions o;
    for (const QString &a : arguments) {
        if (a.compare(QLatin1String("-d"), Qt::CaseInsensitive) == 0
            || a.compare(QLatin1String("-dd"), Qt::CaseInsensitive) == 0)
            o.debugLog = true;
        if (a.compare(QLatin1String("-r"), Qt::CaseInsensitive) == 0)
            o.removeSettings = true;
    }
    const int i = arguments.indexOf(QStringLiteral("-lang"));
    // Position 0 is the program's path, and a "-lang" with nothing after it forces no language.
    if (i >= 1 && i + 1 < arguments.size()) {
        o.languageForced = true;
        o.language = arguments.at(i + 1);
    }
    return o;
}

namespace {
QString asFolder(const QString &path)
{
    if (path.isEmpty())
        return QString();
    // cleanPath drops a trailing "/", so exactly one is added below: "/media/x//" becomes
    // "/media/x/".
    QString p = QDir::cleanPath(path);
    if (!QDir::isAbsolutePath(p) || p == QLatin1String("/"))
        return QString();
    return p + QLatin1Char('/');
}
} // namespace

QString ProgramDrive::programPath(const QString &executablePath, const QString &appImagePath)
{
    return appImagePath.isEmpty() ? executablePath : appImagePath;
}

ProgramDrive::Location ProgramDrive::resolve(const QString &driveRoot, const QString &dataLocation)
{
    Location l;
    const QString root = asFolder(driveRoot);
    if (!root.isEmpty()) {
        l.mountPoint = root;
        l.onStick = true;
        return l;
    }
    l.mountPoint = asFolder(dataLocation);
    return l;
}

QString ProgramDrive::portableRoot(const QString &programPath)
{
    // For "/media/x/F/prog" the folder is "/media/x/F" and the root "/media/x"; a program lying
    // deeper is not taken as portable.
    const QFileInfo folder(QFileInfo(programPath).absolutePath());
    if (folder.fileName() != QLatin1String(PackageManifest::ProgramFolder))
        return QString();
    const QString root = folder.absolutePath();
    return PlatformFiles::isMountPoint(root) ? asFolder(root) : QString();
}

ProgramDrive::Location ProgramDrive::locate()
{
    // An AppImage runs from a temporary mount, so the path of the executable would not tell where
    // the image file lies.
    const QString program = programPath(PlatformFiles::programFile(), qEnvironmentVariable("APPIMAGE"));
    QString root = VYRStickManager::getDriveRoot(program);
    if (root.isEmpty())
        root = portableRoot(program);
    return resolve(root, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void ProgramDrive::keepQtSettingsIn(const QString &folder)
{
    // Applies to QSettings objects created afterwards, so it has to run before the first one that
    // should use the folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
