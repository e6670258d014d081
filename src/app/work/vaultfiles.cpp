/*
 * Tells a vault's files from the user's by name alone, and removeVault() deletes by that test,
 * leaving unknown names in place. The idx folder is the exception and goes as a whole.
 */
#include "vaultfiles.h"

#include "fileutils.h"

#include <QDir>
#include <QRegularExpression>

#include <functional>

namespace {
bool isHex(const QString &s, int length)
{
    // Only lower-case digits match, so a name with capitals is not taken for a vault's.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]+$"));
    return s.size() == length && hex.match(s).hasMatch();
}

// The temporary file beside a target, as atomic writes leave it after a crash.
bool isTemporaryOf(const QString &name, const std::function<bool(const QString &)> &target)
{
    if (!name.startsWith(QLatin1Char('.')))
        return false;
    // In ".index.dat.tmp-x1" the mark is found at 10, and the 9 characters after the dot give
    // "index.dat" for the target test. A position of 1 or less would leave no target name.
    const int tmp = name.indexOf(QLatin1String(".tmp-"));
    return tmp > 1 && target(name.mid(1, tmp - 1));
}

bool isOwnName(const QString &name)
{
    static const QStringList fixed{QStringLiteral("version.dat"), QStringLiteral("index.dat"),
                                   QStringLiteral("keychain.dat"), QStringLiteral("synclist.dat"),
                                   QStringLiteral("vault.ico"), QStringLiteral("desktop.ini"),
                                   QStringLiteral(".pending-indexes")};
    if (fixed.contains(name))
        return true;
    // the per-peer synchronisation states
    return name.endsWith(QLatin1String(".sync")) && isHex(name.left(name.size() - 5), 32);
}
} // namespace

bool VaultFiles::isVaultFile(const QString &name)
{
    return isOwnName(name) || isTemporaryOf(name, isOwnName);
}

bool VaultFiles::isDataFile(const QString &folder, const QString &name)
{
    // A data file's name begins with the name of its folder: in "ab" only 32 digits starting with
    // ab count.
    auto data = [&folder](const QString &n) { return isHex(n, 32) && n.startsWith(folder); };
    return data(name) || isTemporaryOf(name, data);
}

bool VaultFiles::removeVault(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return true;
    bool ok = true;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &e : entries) {
        const QString name = e.fileName();
        // A link to a folder is not entered; it is judged by its name below, and only the link
        // itself is removed.
        if (e.isDir() && !e.isSymLink()) {
            if (name == QLatin1String("idx")) {
                // The removal stands before "&& ok" so that it still runs after an earlier
                // failure.
                ok = FileUtils::remove(e.absoluteFilePath(), false) && ok;
            } else if (isHex(name, 2)) {
                QDir data(e.absoluteFilePath());
                const QFileInfoList files =
                    data.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QFileInfo &f : files)
                    if (f.isFile() && isDataFile(name, f.fileName()))
                        ok = QFile::remove(f.absoluteFilePath()) && ok;
                dir.rmdir(name); // only when empty
            }
        } else if (isVaultFile(name)) {
            ok = QFile::remove(e.absoluteFilePath()) && ok;
        }
    }
    // Removed only when nothing of the user's is left in it.
    dir.rmdir(dir.absolutePath());
    // True means that no removal of a file or of idx failed; the folder may still be there with
    // the user's files.
    return ok;
}
