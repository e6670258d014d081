/*
 * Walks the vault list once and turns each entry, with the state the probe reports for its vault,
 * into at most one step, in list order. A flash-drive entry is matched through its location key in
 * the drive map, a network entry by whether its folder exists. The small path helpers serve these
 * comparisons.
 */
#include "drivechangeplan.h"

#include <QDir>

namespace {
bool samePath(const QString &a, const QString &b)
{
    // Compared as text: "/mnt/a/" and "/mnt/a" are the same, but a symbolic link and its target
    // differ.
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}
} // namespace

QString DriveChangePlan::folderOnDrive(const QString &driveRoot, const QString &pathBelowRoot)
{
    // As the vault list stores it: the root ends with "/", the path does not
    // begin with one; either may be off in a list written elsewhere.
    QString root = driveRoot;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    QString rest = pathBelowRoot;
    // "/mnt/usb" and "//docs/v" give "/mnt/usb/docs/v"; an empty path gives the root with its
    // slash.
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return root + rest;
}

QStringList DriveChangePlan::networkFolders(const QList<VaultInfo> &entries)
{
    QStringList folders;
    for (const VaultInfo &e : entries) {
        // A relative path is left out here just as make() counts it as absent.
        if (e.type == VYRVaultType::NetworkDrive && QDir::isAbsolutePath(e.path))
            folders.append(e.path);
    }
    return folders;
}

DriveChangePlan DriveChangePlan::make(const QList<VaultInfo> &entries, const DriveMap &drives, const Probe &probe)
{
    DriveChangePlan plan;
    for (const VaultInfo &e : entries) {
        const VaultState v = probe.vault(e.name);
        if (!v.found) {
            plan.missingVault = e.name;
            break;
        }
        // Starts as a Load; a branch below changes the kind where needed, and a step not appended
        // is dropped.
        Step step{Load, e.name, QString(), e.type, false, false};
        if (VYRVaultType::isFlashDrive(e.type)) {
            auto drive = drives.constFind(e.locationKey);
            if (drive != drives.cend()) {
                step.folder = folderOnDrive(drive.value().path(), e.path);
                if (!v.loaded) {
                    plan.steps.append(step);
                } else if (!samePath(v.folder, step.folder)) {
                    step.kind = Relocate;
                    plan.steps.append(step);
                }
            } else if (v.loaded) {
                step.kind = Unload;
                step.folder = v.folder;
                // An empty folder is not probed, so such a vault is unloaded without a save.
                step.saveFirst = !v.folder.isEmpty() && probe.folderWritable(v.folder);
                plan.steps.append(step);
            }
        } else if (e.type == VYRVaultType::NetworkDrive) {
            step.network = true;
            step.folder = e.path;
            const bool present = QDir::isAbsolutePath(e.path) && probe.folderExists(e.path);
            if (!v.loaded && present) {
                plan.steps.append(step);
            } else if (v.loaded && !present) {
                // saveFirst stays false: the folder is gone, so there is nowhere to save to.
                step.kind = Unload;
                plan.steps.append(step);
            }
        } else if (e.type == VYRVaultType::Undefined) {
            step.kind = Undefined;
            plan.steps.append(step);
        }
        // Local-disk vaults stay as they are.
    }
    return plan;
}
