#ifndef KEYFILEREWRAPS_H
#define KEYFILEREWRAPS_H

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class VYRKey;

// The note of the key files a password change still has to re-wrap
// ("PendingKeyFileRewraps" in the settings). A change writes it before the
// first file changes, so that a change cut off anywhere is finished at the
// next login (or load of the vault) from whichever password then opens the
// list. Per vault it holds SHA-256 fingerprints of wrapped keys only: what
// the key file may hold from an earlier password of a noted change and
// what the change makes of it. A fingerprint tells nothing the key file
// itself does not, and no password or password key is ever stored.
class KeyFileRewraps
{
public:
    struct Entry
    {
        QString id;          // the vault id in hex
        QStringList earlier; // what an earlier login password wrapped
        QString next;        // what the change under way wraps
    };
    enum class Result { Rewrapped, OwnPassword, Unreachable, NotWritten };

    static QList<Entry> pending();
    static bool store(const QList<Entry> &entries);
    static int indexOf(const QList<Entry> &entries, const QString &id);

    // The entry of a vault for a change from one password key to another,
    // taking over what an earlier note of the vault said.
    static Entry forChange(const QList<Entry> &before, const QString &id, const VYRKey &vaultKey,
                           const VYRKey &from, const VYRKey &to);
    // Wraps the key file's entry with `to` when it holds what `to` or a
    // fingerprint of `earlier` stands for; anything else is a vault password
    // of its own and left alone. The file is replaced whole or not at all.
    static Result rewrap(const QString &keyFile, const VYRKey &vaultKey, const QStringList &earlier,
                         const VYRKey &to);
    // Finishes a noted vault under the current password key: its entry goes
    // once its key file was reached (re-wrapped or left as its own).
    static void finish(const QString &id, const QString &keyFile, const VYRKey &vaultKey, const VYRKey &current);
    // finish for every vault of the list whose folder is there.
    static void finishListed(const VYRKey &current);

    static QString fingerprint(const VYRKey &vaultKey, const VYRKey &passwordKey);

    // Called after each step of a change: 0 the note written, 1 the list,
    // 2.. one per key file reached, and last with the note cleared. Tests
    // stop (or kill) the change there.
    using StepHook = std::function<void(int step)>;
    static void setStepHook(const StepHook &hook);
    static void step(int n);
};

#endif // KEYFILEREWRAPS_H
