#include "vyrsync.h"

#include "vaultfolderchecks.h"
#include "vyrlogging.h"
#include "vyrsyncshared.h"
#include "vyrvault.h"

#include <QDir>
#include <QFileInfo>

// Which PC folders may be paired with a vault, and which PC paths a run
// may write or remove.

using namespace VYRSyncShared;

// ---------------------------------------------------------------- peers

QString VYRSync::peerRefusal(VYRVault *vault, const QString &localFolder) const
{
    // Every run would otherwise encipher the vault (or the vault list) into
    // the vault, or write plain files among the vault's own.
    switch (VaultFolderChecks::checkSyncPeer(localFolder, vault->getPhysicalPath(), m_protectedFolder)) {
    case VaultFolderChecks::SyncPeerFine:
        break;
    case VaultFolderChecks::SyncPeerHoldsVault:
    case VaultFolderChecks::SyncPeerInsideVault:
        return tr("The selected folder holds the vault's own folder or lies inside it and cannot be "
                  "synchronised with the vault. Please choose another folder.");
    case VaultFolderChecks::SyncPeerSettings:
        return tr("The selected folder holds the program's settings folder and cannot be synchronised "
                  "with the vault. Please choose another folder.");
    }
    return QString();
}

bool VYRSync::refusedBeforeRun(VYRVault *vault, const SyncPeer &peer, bool report) const
{
    // A peer stored before the refusal existed, or by another program: kept
    // in the list, so that the user sees it and removes it.
    if (VaultFolderChecks::checkSyncPeer(peer.localFolder, vault->getPhysicalPath(), m_protectedFolder)
        == VaultFolderChecks::SyncPeerFine)
        return false;
    VYR_WARNING << "sync peer not synchronised:" << peer.localFolder;
    if (report)
        vault->reportSyncProgress(tr("The folder %1 is not synchronised: it holds the vault's own folder "
                                     "or the program's settings folder, or lies inside one of them.")
                                      .arg(peer.localFolder));
    return true;
}

// ---------------------------------------------------------------- PC paths

bool VYRSync::isSafeDiskPath(const QString &root, const QString &relative)
{
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')))
        return false;
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (const QString &p : parts) {
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..") || p.contains(QChar(0)))
            return false;
    }
    const QString base = QDir::cleanPath(root);
    const QString full = QDir::cleanPath(base + QLatin1Char('/') + relative);
    if (!full.startsWith(withSlash(base)))
        return false;
    // Every folder on the way must be a real folder, and the last part must
    // not be a link: nothing is written or removed through a link.
    QString walk = base;
    for (int i = 0; i < parts.size(); ++i) {
        walk += QLatin1Char('/') + parts.at(i);
        const QFileInfo fi(walk);
        if (fi.isSymLink())
            return false;
        if (!fi.exists())
            return true; // nothing below can be a link yet
        if (i < parts.size() - 1 && !fi.isDir())
            return false;
    }
    return true;
}
