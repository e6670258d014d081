#ifndef PACKAGEMANIFEST_H
#define PACKAGEMANIFEST_H

#include <QByteArray>
#include <QString>

// "manifest.ini" at the root of every package: what version, for which
// platform and of which kind. It lies inside the signed bytes, so it is
// what proves a package's version (the update service's reply is not
// signed).
class PackageManifest
{
public:
    enum Mode { UpdateMode, DriveMode };
    // Why a package does not fit.
    enum Refusal { Fits, NoManifest, BadManifest, OtherPlatform, OtherKind, Older, SameVersion, Incomplete,
                   UnknownRunningVersion };

    static const char FileName[];
    static const char KindUpdate[];
    static const char KindSetup[];
    // The entries that every package of a kind carries at its root.
    static const char UpdaterName[];
    static const char ProgramName[];
    // The program's folder beside it: the executable, the updater and all
    // they load (libraries, plugins, translations).
    static const char ProgramFolder[];
    // The executable in that folder.
    static const char ProgramBinary[];

    QString version;
    QString platform;
    QString kind;

    // "key=value" lines; blank lines and lines starting with "#" or ";" are
    // skipped. false with the reason when a key is missing or unknown.
    static bool parse(const QByteArray &text, PackageManifest *out, QString *error = nullptr);
    QByteArray toBytes() const;

    // "linux-" and the processor architecture, for example "linux-x86_64".
    static QString currentPlatform();

    // Whether an unpacked package may be used in this mode by the running
    // version on this platform: update mode takes only a newer "update"
    // package, drive mode a "set-up" package of at least the running
    // version. Empty when it fits, else the reason (for the log); *refusal
    // tells the kind of it.
    static QString checkFolder(const QString &folder, Mode mode, const QString &runningVersion,
                               const QString &platform = currentPlatform(), Refusal *refusal = nullptr);
};

#endif // PACKAGEMANIFEST_H
