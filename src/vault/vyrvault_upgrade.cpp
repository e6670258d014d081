#include "vyrvault.h"

#include "fileutils.h"
#include "vyrlogging.h"

#include <QDebug>
#include <QMutexLocker>

// ---------------------------------------------------------------- format version

unsigned VYRVault::getFormatVersion(bool forWrite) const
{
    const unsigned v = m_formatVersion.load();
    return forWrite ? qMax(v, m_upgradeTarget.load()) : v;
}

void VYRVault::setFormatVersion(unsigned version)
{
    m_formatVersion.store(version);
    m_upgradeTarget.store(version);
}

// ---------------------------------------------------------------- upgrade

void VYRVault::upgradeToVersion3()
{
    qDebug() << "Upgrading the vault to version " << 3;
    QMutexLocker serial(&m_saveMutex);
    VYRItemTryLocker locker(this, true, 20000);
    m_saving.store(true); // keeps the heartbeat from starting a save meanwhile
    const unsigned previous = m_formatVersion.load();
    m_upgradeTarget.store(3);
    QStringList oldIndexes;
    bool failed = false;
    visitContainers(
        [&](VYRItemContainer *c) {
            if (c->getType() != VYRItemType::Folder)
                return;
            const QString old = c->getIndexFilePhysicalName(false);
            c->setModified_imp();
            if (c->save_imp() != 0)
                failed = true;
            if (old != c->getIndexFilePhysicalName(true))
                oldIndexes.append(old);
        },
        nullptr);
    if (!failed) {
        m_formatVersion.store(3);
        if (saveLocked() != 0 || saveVaultVersion())
            failed = true;
    }
    if (failed) {
        // "version.dat" still names the old format, whose files are all there.
        VYR_ERROR << "the upgrade of" << getName() << "failed; the vault stays in version" << m_formatVersion.load();
        m_formatVersion.store(previous);
        m_upgradeTarget.store(previous);
        m_saving.store(false);
        setModified_imp();
        return;
    }
    // From version 3 only the "idx" folder is watched: the file watches of
    // the old format go before the old indexes are removed, or each removal
    // would be taken for an index that vanished (damage, 5 s later).
    unwatchIndexFiles();
    for (const QString &old : qAsConst(oldIndexes)) {
        removeIndexWatcher_imp(old, true);
        FileUtils::removeDelayed(old, false);
    }
    const QString idx = idxFolder();
    watchPath(idx, true);
    m_saving.store(false);
}
