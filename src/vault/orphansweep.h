#ifndef ORPHANSWEEP_H
#define ORPHANSWEEP_H

#include <QString>

#include <atomic>

class VYRVault;

// Removes the data files of a vault that none of its indexes names: what an
// add that failed or was killed, or a save that never wrote the index naming
// them, left on the drive. Runs on a pool thread while the vault is in use.
class OrphanSweep
{
public:
    // Removes only data files (32 hex digits in the folder of their first
    // two) that no item of the fully loaded tree names and that are older
    // than the vault's load, so that a file another instance is writing
    // stays; nothing at all while any index of the vault failed to load.
    // The count removed, or -1 when the sweep did not run (damage, the
    // vault not loaded, changed all the time, or the abort flag).
    // KeepUnnamed, for a vault whose last save failed, removes nothing:
    // the data files no index names are what that save would have listed
    // (a repair adds them back); they are counted and logged.
    enum Mode { RemoveUnnamed, KeepUnnamed };
    static int run(VYRVault *vault, const std::atomic<bool> *abort = nullptr, Mode mode = RemoveUnnamed);

    // A data file's name in its two-digit folder (not a revision, a
    // temporary, a staging or a sync file).
    static bool isDataFileName(const QString &folder, const QString &name);

    OrphanSweep() = delete;
};

#endif // ORPHANSWEEP_H
