#ifndef VYRSYNCSHARED_H
#define VYRSYNCSHARED_H

// What the files of the sync share among themselves; nothing outside
// src/sync includes this.

#include "vyrsync.h"

#include <QCoreApplication>
#include <QString>

class QMutex;

namespace VYRSyncShared {

// Held by every scan and run, whichever object and vault.
QMutex &syncMutex();

enum class PeerListing { Listed, Skipped, PeerMissing };

// A peer's last state and both of its sides as they are now; the vault side
// is listed under the vault's write lock (lockMs as for VYRItemTryLocker).
PeerListing listPeer(VYRVault *vault, const SyncPeer &peer, int lockMs, SyncDBList *state, SyncDiskList *disk,
                     SyncEntryList *vaultList);

inline QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

inline QString parentOf(const QString &relative)
{
    const int cut = relative.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QString() : relative.left(cut);
}

inline QString translate(const char *text)
{
    return QCoreApplication::translate("VYRSync", text);
}

} // namespace VYRSyncShared

#endif // VYRSYNCSHARED_H
