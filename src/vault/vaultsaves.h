#ifndef VAULTSAVES_H
#define VAULTSAVES_H

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class VYRItemContainer;
class VYRVault;

// Saves the loaded vaults of the tree that hold changes, with one failure
// rule for every caller (lock, unload after a long operation, quit,
// shutdown): a vault whose save fails, by its result or by a VYRException,
// stays as it is (loaded, its changes marked, so that its heartbeat tries
// again) and is named in the result; `then` runs for every other loaded
// vault, changed or not (to unload it, for example). GUI thread.
class VaultSaves
{
public:
    struct Failure
    {
        QString vault; // its name
        QString error; // the exception's text; empty when the write failed
    };

    static QList<Failure> saveChanged(VYRItemContainer *root, const std::function<void(VYRVault *)> &then = {});
    static QStringList names(const QList<Failure> &failures);

    VaultSaves() = delete;
};

#endif // VAULTSAVES_H
