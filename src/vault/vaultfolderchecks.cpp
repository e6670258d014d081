/*
 * Decides whether a folder can take a new vault or serve as a sync peer, by comparing paths after
 * their links are resolved. resolved() gives the real path and below() compares whole path parts.
 * The checks run in a fixed order and the first that applies is the answer.
 */
#include "vaultfolderchecks.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The path with its links resolved; a part that does not exist yet is
// appended to the deepest existing folder as it stands.
QString resolved(const QString &path)
{
    if (path.isEmpty())
        return QString();
    QString probe = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (true) {
        // Empty for a path that does not exist, so the loop climbs one part at a time. For
        // "/v/new/a", where only "/v" exists and links to "/d", the rest grows to "a", then
        // "new/a", and the result is "/d/new/a".
        const QString canonical = QFileInfo(probe).canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical : QDir::cleanPath(canonical + QLatin1Char('/') + rest);
        const int cut = probe.lastIndexOf(QLatin1Char('/'));
        if (cut < 0)
            return probe;
        const QString name = probe.mid(cut + 1);
        rest = rest.isEmpty() ? name : name + QLatin1Char('/') + rest;
        // For "/x" the cut is 0, and left(0) would lose the root.
        probe = cut == 0 ? QStringLiteral("/") : probe.left(cut);
    }
}

bool below(const QString &resolvedPath, const QString &resolvedFolder)
{
    // An unset folder contains nothing, so an empty settings folder rules out no path.
    if (resolvedPath.isEmpty() || resolvedFolder.isEmpty())
        return false;
    if (resolvedPath == resolvedFolder)
        return true;
    // The slash keeps "/a/vault2" from counting as below "/a/vault"; the root already ends in one.
    const QString prefix = resolvedFolder.endsWith(QLatin1Char('/')) ? resolvedFolder
                                                                     : resolvedFolder + QLatin1Char('/');
    return resolvedPath.startsWith(prefix);
}

} // namespace

bool VaultFolderChecks::isSameOrBelow(const QString &path, const QString &folder)
{
    return below(resolved(path), resolved(folder));
}

bool VaultFolderChecks::holdsVaultFile(const QString &folder)
{
    for (const char *name : {"index.dat", "version.dat", "keychain.dat"}) {
        if (QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(name)))
            return true;
    }
    return false;
}

VaultFolderChecks::NewVaultResult VaultFolderChecks::checkNewVaultFolder(const QString &folder,
                                                                         const QString &settingsFolder,
                                                                         const QStringList &otherVaultFolders,
                                                                         int *otherIndex)
{
    const QString target = resolved(folder);
    if (below(target, resolved(settingsFolder)))
        return NewVaultInSettings;
    for (int i = 0; i < otherVaultFolders.size(); ++i) {
        if (below(target, resolved(otherVaultFolders.at(i)))) {
            // Written for this result only; null when the caller does not need it.
            if (otherIndex)
                *otherIndex = i;
            return NewVaultInOtherVault;
        }
    }
    // Asked before the emptiness test, which would report a vault merely as a folder that is not
    // empty.
    if (holdsVaultFile(target))
        return NewVaultHoldsVault;
    const QDir dir(target);
    // A folder that does not exist yet passes; hidden and system entries count as content.
    if (dir.exists() && !dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        return NewVaultNotEmpty;
    return NewVaultFine;
}

VaultFolderChecks::SyncPeerResult VaultFolderChecks::checkSyncPeer(const QString &pcFolder, const QString &vaultFolder,
                                                                   const QString &settingsFolder)
{
    const QString pc = resolved(pcFolder);
    const QString vault = resolved(vaultFolder);
    // Equal folders are below each other both ways, so they are reported as SyncPeerHoldsVault.
    if (below(vault, pc))
        return SyncPeerHoldsVault;
    if (below(pc, vault))
        return SyncPeerInsideVault;
    const QString settings = resolved(settingsFolder);
    if (below(settings, pc) || below(pc, settings))
        return SyncPeerSettings;
    return SyncPeerFine;
}
