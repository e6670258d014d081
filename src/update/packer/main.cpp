// vyrpack: writes a folder as an update or set-up package with its manifest
// and a detached signature made with the given private key. The folder is
// what scripts/make-portable.sh writes (the start script "hollowkey" and
// the program's folder); an update package also gets the updater at its
// root.
//
//   vyrpack --kind update|set-up --version 6.3.0 [--platform linux-x86_64]
//           --key private.pem <folder> <package>
//
// The signature goes to <package>.sig.

#include "filesignature.h"
#include "foldercompressor.h"
#include "packagemanifest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Writes a folder as a signed package."));
    p.addHelpOption();
    const QCommandLineOption kind(QStringLiteral("kind"), QStringLiteral("update or set-up"), QStringLiteral("kind"));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("package version"), QStringLiteral("version"));
    const QCommandLineOption platform(QStringLiteral("platform"), QStringLiteral("target platform"),
                                      QStringLiteral("platform"), PackageManifest::currentPlatform());
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("private key (PEM)"), QStringLiteral("file"));
    p.addOptions({kind, version, platform, key});
    p.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("folder to pack"));
    p.addPositionalArgument(QStringLiteral("package"), QStringLiteral("package file to write"));
    p.process(app);
    QTextStream err(stderr);
    const QStringList pos = p.positionalArguments();
    if (pos.size() != 2 || !p.isSet(kind) || !p.isSet(version) || !p.isSet(key)) {
        err << p.helpText();
        return 2;
    }
    PackageManifest m;
    m.kind = p.value(kind);
    m.version = p.value(version);
    m.platform = p.value(platform);
    QString why;
    PackageManifest check;
    if ((m.kind != QLatin1String(PackageManifest::KindUpdate) && m.kind != QLatin1String(PackageManifest::KindSetup))
        || !PackageManifest::parse(m.toBytes(), &check, &why)) {
        err << "bad manifest values " << why << Qt::endl;
        return 2;
    }
    QFile keyFile(p.value(key));
    if (!keyFile.open(QIODevice::ReadOnly)) {
        err << keyFile.fileName() << ": " << keyFile.errorString() << Qt::endl;
        return 1;
    }
    const QByteArray pem = keyFile.readAll();
    const QString package = pos.at(1);
    QMap<QString, QByteArray> extra{{QLatin1String(PackageManifest::FileName), m.toBytes()}};
    // The old program starts the updater from the package's root; the
    // portable folder (scripts/make-portable.sh) keeps it in the program's
    // folder, whose libraries it finds from either place.
    const QString updater = QLatin1String(PackageManifest::UpdaterName);
    const QString inFolder = pos.at(0) + QLatin1Char('/') + QLatin1String(PackageManifest::ProgramFolder)
                             + QLatin1Char('/') + updater;
    if (m.kind == QLatin1String(PackageManifest::KindUpdate) && !QFileInfo::exists(pos.at(0) + QLatin1Char('/') + updater)
        && QFileInfo(inFolder).isFile()) {
        QFile f(inFolder);
        if (!f.open(QIODevice::ReadOnly)) {
            err << inFolder << ": " << f.errorString() << Qt::endl;
            return 1;
        }
        extra.insert(updater, f.readAll());
    }
    if (!FolderCompressor::compressFolder(pos.at(0), package, extra, &why)) {
        err << "cannot write " << package << ": " << why << Qt::endl;
        return 1;
    }
    QByteArray signature;
    if (!FileSignature::sign(package, pem, &signature, &why)) {
        err << "cannot sign: " << why << Qt::endl;
        QFile::remove(package);
        return 1;
    }
    QFile sig(package + QStringLiteral(".sig"));
    if (!sig.open(QIODevice::WriteOnly | QIODevice::Truncate) || sig.write(signature) != signature.size() || !sig.flush()) {
        err << sig.fileName() << ": " << sig.errorString() << Qt::endl;
        QFile::remove(package);
        return 1;
    }
    return 0;
}
