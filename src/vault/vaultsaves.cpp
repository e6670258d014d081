/*
 * Walks the direct children of a container, saves the loaded vaults that have changes and hands
 * each one that did not fail to the caller's function. A failure is logged and collected, and the
 * walk goes on with the next vault.
 */
#include "vaultsaves.h"

#include "vyrexception.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrvault.h"

namespace {
// A failed save has cleared the changes' mark: set again, the heartbeat retries.
void remark(VYRVault *vault)
{
    // Marking can throw too; caught here, it does not keep the vaults after this one from being
    // saved.
    try {
        vault->setSaveNeeded();
    } catch (const VYRException &e) {
        VYR_ERROR << "changes of" << vault->getName() << "not marked again" << e.what();
    }
}
} // namespace

QList<VaultSaves::Failure> VaultSaves::saveChanged(VYRItemContainer *root, const std::function<void(VYRVault *)> &then)
{
    QList<Failure> failures;
    const QList<VYRItem *> children = root->getChildren();
    for (VYRItem *child : children) {
        auto *vault = qobject_cast<VYRVault *>(child);
        if (!vault || !vault->isLoaded())
            continue;
        bool unsaved = false;
        try {
            unsaved = vault->isModified();
            if (unsaved && vault->save() != 0) {
                VYR_ERROR << "vault not saved; it stays loaded" << vault->getName();
                remark(vault);
                failures.append({vault->getName(), QString()});
                continue;
            }
            // From here on an exception comes from `then`: the changes are written, so the catch
            // below names the vault as failed but does not mark it again.
            unsaved = false;
            if (then)
                then(vault);
        } catch (const VYRException &e) {
            VYR_ERROR << "vault not saved" << vault->getName() << e.what();
            if (unsaved)
                remark(vault);
            failures.append({vault->getName(), QString::fromUtf8(e.what())});
        }
    }
    return failures;
}

QStringList VaultSaves::names(const QList<Failure> &failures)
{
    QStringList out;
    for (const Failure &f : failures)
        out << f.vault;
    return out;
}
