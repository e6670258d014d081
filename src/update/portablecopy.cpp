/*
 * Lists which files go from an unpacked package to a drive, copies a single file, and creates the
 * vault that the drive starts with. These three jobs do not call one another: the lists that
 * collect fills are matched by position, copyFile takes one such source and target, and
 * createVault works through the file system object it is given. Nothing is remembered between
 * calls.
 */
#include "portablecopy.h"

#include "packagemanifest.h"
#include "vyrfilesystem.h"
#include "vyrkeychain.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString AppBundle = QLatin1String(PackageManifest::ProgramFolder);

// Walks the tree depth first and appends source and target together, so that one index fits both
// lists. With source /p/app and targetDir /d, the file /p/app/lib/x gets the target /d/app/lib/x.
void collectFolder(const QString &source, const QString &targetDir, QStringList *sources, QStringList *targets)
{
    const QFileInfo fi(source);
    // Links are left out, links to folders included, so the walk stays inside the tree and cannot
    // run in circles.
    if (fi.isSymLink() || !fi.exists())
        return;
    if (fi.isFile()) {
        sources->append(source);
        targets->append(targetDir + QLatin1Char('/') + fi.fileName());
        return;
    }
    const QString folder = targetDir + QLatin1Char('/') + fi.fileName();
    // Folders do not appear in the lists, so they are made here, empty ones too; copyFile does not
    // create the parent of its target.
    QDir().mkpath(folder);
    const QStringList entries = QDir(source).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                       QDir::Name);
    for (const QString &e : entries)
        collectFolder(source + QLatin1Char('/') + e, folder, sources, targets);
}

} // namespace

void PortableCopy::collect(const QString &sourceRoot, const QString &drivePath, QStringList *sources,
                           QStringList *targets)
{
    // Both "/d/" and "/d" become "/d", since each target below adds its own slash.
    const QString root = drivePath.endsWith(QLatin1Char('/')) ? drivePath.chopped(1) : drivePath;
    const QString exe = sourceRoot + QStringLiteral("/hollowkey.exe");
    if (QFileInfo(exe).isFile()) {
        sources->append(exe);
        targets->append(root + QStringLiteral("/hollowkey.exe"));
    }
    if (QFileInfo(sourceRoot + QLatin1Char('/') + AppBundle).isDir())
        collectFolder(sourceRoot + QLatin1Char('/') + AppBundle, root, sources, targets);
    // Listed without a look at whether it exists; if it is missing, copyFile returns
    // SourceNotOpened for this pair.
    sources->append(sourceRoot + QLatin1Char('/') + QLatin1String(PackageManifest::ProgramName));
    targets->append(root + QLatin1Char('/') + QLatin1String(PackageManifest::ProgramName));
}

int PortableCopy::copyFile(const QString &source, const QString &target, const std::function<bool(qint64)> &chunk)
{
    // A link is removed itself, because opening it for writing would truncate the file behind it.
    // isFile() follows links and misses broken ones, hence both tests.
    if (QFileInfo(target).isSymLink() || QFileInfo(target).isFile())
        QFile::remove(target);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        VYR_ERROR << "error opening" << source << in.errorString();
        return SourceNotOpened;
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        VYR_ERROR << "error opening" << target << out.errorString();
        return TargetNotOpened;
    }
    int result = CopyOk;
    qint64 copied = 0;
    QByteArray buf(65536, Qt::Uninitialized);
    for (;;) {
        // Also asked before the read that finds the end: a file of 100000 bytes gives 0, 65536 and
        // 100000. A stop at the full size therefore still counts as cancelled.
        if (chunk && !chunk(copied)) {
            result = CopyCancelled;
            break;
        }
        const qint64 n = in.read(buf.data(), buf.size());
        if (n < 0) {
            VYR_ERROR << "error reading" << source << in.errorString();
            result = ReadError;
            break;
        }
        if (n == 0)
            break;
        if (out.write(buf.constData(), n) != n) {
            VYR_ERROR << "error writing" << target << out.errorString();
            result = WriteError;
            break;
        }
        copied += n;
    }
    // Buffered bytes may be written only now, so a full drive can show up after the last write()
    // succeeded.
    if (result == CopyOk && !out.flush()) {
        VYR_ERROR << "error writing" << target << out.errorString();
        result = WriteError;
    }
    out.close();
    // close() returns nothing; its failure can be seen only in error().
    if (result == CopyOk && out.error() != QFileDevice::NoError) {
        VYR_ERROR << "error writing" << target << out.errorString();
        result = WriteError;
    }
    in.close();
    // Comes after both files are closed, as some platforms refuse to delete an open file.
    if (result != CopyOk)
        QFile::remove(target);
    return result;
}

VYRVault *PortableCopy::createVault(VYRFileSystem *root, const QString &folder, const QString &name,
                                    const VYRKey &key, const VYRKey &passwordKey, QString *error)
{
    auto failWith = [error](const QString &why) {
        VYR_ERROR << why;
        if (error)
            *error = why;
    };
    VYRVault *v = root->addVault(name, folder, 2, key);
    // encryptKey works in place, so it gets a copy: `key` stays as the vault received it, and only
    // `stored`, which goes to the key file, carries the wrapped bytes.
    QByteArray wrapped = key.bytes;
    VYRKey stored = key;
    bool ok = VYRCrypto::encryptKey(&wrapped, passwordKey) == 0;
    stored.bytes = wrapped;
    if (ok) {
        VYRKeyChain chain(v->getKeyChainFileName());
        ok = chain.setKey(QString(), stored) == 0;
    }
    // The first failure skips the later steps. The calls report in different ways: true from
    // saveVaultVersion, non-zero from save and a positive number from load are taken as failure.
    if (!ok) {
        failWith(QStringLiteral("unable to write key file"));
    } else if (v->saveVaultVersion()) {
        ok = false;
        failWith(QStringLiteral("unable to write the version file"));
    } else if (v->save() != 0) {
        ok = false;
        failWith(QStringLiteral("unable to write the vault index"));
    } else if (v->load() > 0) {
        ok = false;
        failWith(QStringLiteral("the new vault cannot be loaded"));
    }
    if (!ok) {
        root->removeChild(v);
        return nullptr;
    }
    return v;
}
