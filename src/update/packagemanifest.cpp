/*
 * Reads and writes the small text that describes a package, and decides whether an unpacked
 * package may be used. checkFolder() reads the manifest, has parse() turn it into a
 * PackageManifest, and compares platform, kind and version with what the caller passes in before
 * it looks for the needed files. The first test that fails decides the refusal, so later ones may
 * rely on the earlier. No state is kept between calls.
 */
#include "packagemanifest.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <QVersionNumber>

const char PackageManifest::FileName[] = "manifest.ini";
// Kinds are compared exactly, case included, so "Update" would be refused as another kind.
const char PackageManifest::KindUpdate[] = "update";
const char PackageManifest::KindSetup[] = "set-up";
const char PackageManifest::UpdaterName[] = "vyrquillboxliteupgrade.exe";
const char PackageManifest::ProgramName[] = "hollowkey";
const char PackageManifest::ProgramFolder[] = "VYRQuillbox_vuzi.app";
const char PackageManifest::ProgramBinary[] = "vyrquillbox";

namespace {

bool failWith(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// A version of numbers only, such as "6.2.9".
bool strictVersion(const QString &text, QVersionNumber *out)
{
    // `suffix` is where the number ended. "6.2.9-beta" stops at 5 of 10 characters and is refused,
    // and text without a leading number gives a null version.
    int suffix = 0;
    *out = QVersionNumber::fromString(text, &suffix);
    return !out->isNull() && suffix == text.size();
}

} // namespace

// *out is written only when the whole text is good; after a failure it keeps its old value. Keys
// may come in any order, but each exactly once.
bool PackageManifest::parse(const QByteArray &text, PackageManifest *out, QString *error)
{
    PackageManifest m;
    bool seenVersion = false, seenPlatform = false, seenKind = false;
    const QList<QByteArray> lines = text.split('\n');
    for (QByteArray line : lines) {
        // Trimming also takes off the "\r" of Windows line ends.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
            continue;
        const int eq = line.indexOf('=');
        // Refuses a line without "=" (-1) and one with nothing before it (0). Only the first "="
        // separates, so a value may contain more.
        if (eq <= 0)
            return failWith(error, QStringLiteral("bad manifest line"));
        const QByteArray key = line.left(eq).trimmed();
        const QString value = QString::fromUtf8(line.mid(eq + 1).trimmed());
        bool *seen = nullptr;
        if (key == "version") {
            m.version = value;
            seen = &seenVersion;
        } else if (key == "platform") {
            m.platform = value;
            seen = &seenPlatform;
        } else if (key == "kind") {
            m.kind = value;
            seen = &seenKind;
        } else {
            return failWith(error, QStringLiteral("unknown manifest key %1").arg(QString::fromUtf8(key)));
        }
        // A repeated key is an error rather than a silent override, so a manifest cannot state two
        // versions.
        if (*seen)
            return failWith(error, QStringLiteral("manifest key %1 twice").arg(QString::fromUtf8(key)));
        *seen = true;
    }
    // Presence is tested, not content: "kind=" passes here and is refused by checkFolder(), where
    // it matches neither kind.
    if (!seenVersion || !seenPlatform || !seenKind)
        return failWith(error, QStringLiteral("manifest incomplete"));
    QVersionNumber v;
    if (!strictVersion(m.version, &v))
        return failWith(error, QStringLiteral("bad version %1").arg(m.version));
    *out = m;
    return true;
}

QByteArray PackageManifest::toBytes() const
{
    return "version=" + version.toUtf8() + "\nplatform=" + platform.toUtf8() + "\nkind=" + kind.toUtf8() + "\n";
}

QString PackageManifest::currentPlatform()
{
    // This is the processor found at run time, not the one the program was built for.
    // checkFolder() needs an exact match with the manifest's platform.
    return QStringLiteral("linux-") + QSysInfo::currentCpuArchitecture();
}

QString PackageManifest::checkFolder(const QString &folder, Mode mode, const QString &runningVersion,
                                     const QString &platform, Refusal *refusal)
{
    // Lets the code below set the kind without testing for a null `refusal` each time.
    Refusal ignored;
    Refusal &why = refusal ? *refusal : ignored;
    why = Fits;
    auto refuse = [&why](Refusal kind, const QString &text) {
        why = kind;
        return text;
    };
    QFile file(folder + QLatin1Char('/') + QLatin1String(FileName));
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return refuse(NoManifest, QStringLiteral("the package has no manifest"));
    // At most 65536 bytes are read, which bounds the memory a huge manifest could take.
    const QByteArray text = file.read(64 * 1024);
    PackageManifest m;
    QString parseError;
    if (!parse(text, &m, &parseError))
        return refuse(BadManifest, parseError);
    if (m.platform != platform)
        return refuse(OtherPlatform, QStringLiteral("the package is for %1, not %2").arg(m.platform, platform));
    const bool update = mode == UpdateMode;
    if (m.kind != QLatin1String(update ? KindUpdate : KindSetup))
        return refuse(OtherKind, QStringLiteral("a package of kind %1 does not fit").arg(m.kind));
    QVersionNumber running, offered;
    if (!strictVersion(runningVersion, &running))
        return refuse(UnknownRunningVersion, QStringLiteral("bad running version %1").arg(runningVersion));
    // The result needs no test, as parse() accepts only a version that passes the same function.
    strictVersion(m.version, &offered);
    // Segments compare as numbers, so 6.10.0 is newer than 6.9.2. A missing segment is not a zero:
    // 6.2 counts as older than 6.2.0.
    const int cmp = QVersionNumber::compare(offered, running);
    // With 6.2.9 running, a 6.2.9 package is SameVersion in update mode but fits in drive mode;
    // 6.2.8 is Older in both.
    if (cmp < 0 || (update && cmp == 0))
        return refuse(cmp < 0 ? Older : SameVersion,
                      QStringLiteral("the package's version %1 is older than or the same as %2").arg(m.version, runningVersion));
    QStringList needed{QLatin1String(ProgramName)};
    if (update)
        needed << QLatin1String(UpdaterName);
    for (const QString &name : qAsConst(needed)) {
        const QFileInfo fi(folder + QLatin1Char('/') + name);
        // isFile() follows links, so a link to a file needs its own test to be refused.
        if (!fi.isFile() || fi.isSymLink())
            return refuse(Incomplete, QStringLiteral("the package does not carry %1").arg(name));
    }
    return QString();
}
