/*
 * Keeps a list in the settings of the vaults whose key file may still be wrapped for an earlier
 * password, and brings those files up to date. forChange() builds an entry and store() writes it;
 * finish() reads it back through pending(), and rewrap() compares the key file's content with the
 * noted fingerprints before it writes. This works only while encryptKey() gives the same bytes for
 * the same pair of keys, since wraps are compared byte by byte or by hash.
 */
#include "keyfilerewraps.h"

#include "fileutils.h"
#include "vyrciphers.h"
#include "vyrfilesystem.h"
#include "vyrkeychain.h"
#include "vyrlogging.h"
#include "vyrsettings.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace {
const char PendingRewrapsKey[] = "PendingKeyFileRewraps";

KeyFileRewraps::StepHook g_stepHook;

QByteArray wrapped(const VYRKey &vaultKey, const VYRKey &passwordKey)
{
    // encryptKey() works in place, so it gets a copy and the caller's vault key stays as it is. An
    // empty result means that wrapping failed.
    QByteArray bytes = vaultKey.bytes;
    if (VYRCrypto::encryptKey(&bytes, passwordKey) != 0)
        return QByteArray();
    return bytes;
}

QString fingerprintOf(const QByteArray &wrappedKey)
{
    // A failed wrap must not turn into the hash of empty data, which would look like a real
    // fingerprint.
    if (wrappedKey.isEmpty())
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(wrappedKey, QCryptographicHash::Sha256).toHex());
}

bool readHeld(const QString &keyFile, QByteArray *held)
{
    if (keyFile.isEmpty() || !QFileInfo(keyFile).isFile())
        return false;
    VYRKeyChain chain(keyFile);
    VYRKey stored;
    // The key file's own entry is stored under the empty id. One that is not exactly 128 bytes
    // long counts as unreadable, and held is then left untouched.
    if (chain.getKey(QString(), stored) != 0 || stored.bytes.size() != 128)
        return false;
    *held = stored.bytes;
    return true;
}
} // namespace

// Stored as "id:earlier,earlier:next" joined by ";"; an older program wrote
// "id:earlier" only.
QList<KeyFileRewraps::Entry> KeyFileRewraps::pending()
{
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    const QString text = s->value(QLatin1String(PendingRewrapsKey)).toString();
    s->endGroup();
    QList<Entry> entries;
    for (const QString &item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(':'));
        // "ab:f1,f2:f3" gives the id ab, the earlier prints f1 and f2 and the next one f3. In the
        // two-part form value(2) yields an empty next. Malformed items are dropped without
        // stopping the rest.
        if (parts.size() < 2 || parts.size() > 3 || parts.at(0).isEmpty())
            continue;
        entries << Entry{parts.at(0), parts.at(1).split(QLatin1Char(','), Qt::SkipEmptyParts), parts.value(2)};
    }
    return entries;
}

bool KeyFileRewraps::store(const QList<Entry> &entries)
{
    QStringList items;
    for (const Entry &e : entries) {
        QString item = e.id + QLatin1Char(':') + e.earlier.join(QLatin1Char(','));
        if (!e.next.isEmpty())
            item += QLatin1Char(':') + e.next;
        items << item;
    }
    VYRSettings *s = VYRSettings::instance();
    s->beginGroup(QStringLiteral("Settings"));
    s->setValue(QLatin1String(PendingRewrapsKey), items.join(QLatin1Char(';')));
    s->endGroup();
    // Settings that did not change need no write and count as stored.
    if (s->isDirty() && s->write() != 0) {
        VYR_ERROR << "the vaults whose key file waits for the new password could not be noted";
        return false;
    }
    return true;
}

int KeyFileRewraps::indexOf(const QList<Entry> &entries, const QString &id)
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).id == id)
            return i;
    return -1;
}

KeyFileRewraps::Entry KeyFileRewraps::forChange(const QList<Entry> &before, const QString &id,
                                                const VYRKey &vaultKey, const VYRKey &from, const VYRKey &to)
{
    Entry e{id, {}, fingerprint(vaultKey, to)};
    const int i = indexOf(before, id);
    if (i >= 0) {
        e.earlier = before.at(i).earlier;
        // a change cut off may have got as far as its new password
        if (!before.at(i).next.isEmpty())
            e.earlier << before.at(i).next;
    }
    // With a note of earlier A and next B, a change from B to C gives earlier A, B and next C. A
    // change from B back to A gives earlier B and next A, because the new print is taken out of
    // the earlier ones. Empty prints come from failed wraps.
    e.earlier << fingerprint(vaultKey, from);
    e.earlier.removeAll(e.next);
    e.earlier.removeAll(QString());
    e.earlier.removeDuplicates();
    return e;
}

KeyFileRewraps::Result KeyFileRewraps::rewrap(const QString &keyFile, const VYRKey &vaultKey,
                                              const QStringList &earlier, const VYRKey &to)
{
    QByteArray held;
    if (!readHeld(keyFile, &held))
        return Result::Unreachable;
    const QByteArray next = wrapped(vaultKey, to);
    if (next.isEmpty())
        return Result::Unreachable;
    // This test comes before the fingerprints: forChange() keeps the new print out of earlier, so
    // a file already done would otherwise be taken for one with its own password.
    if (held == next)
        return Result::Rewrapped;
    if (!earlier.contains(fingerprintOf(held)))
        return Result::OwnPassword;
    VYRKeyChain chain(keyFile);
    // The copy keeps the vault key's other fields; only the bytes are swapped for the wrapped
    // ones.
    VYRKey rewrapped = vaultKey;
    rewrapped.bytes = next;
    return chain.setKey(QString(), rewrapped) == 0 ? Result::Rewrapped : Result::NotWritten;
}

void KeyFileRewraps::finish(const QString &id, const QString &keyFile, const VYRKey &vaultKey,
                            const VYRKey &current)
{
    QList<Entry> entries = pending();
    const int i = indexOf(entries, id);
    if (i < 0)
        return;
    QStringList earlier = entries.at(i).earlier;
    // A change cut off after it reached this file left the next wrap in it, so that one counts as
    // earlier too. An empty next matches nothing, since the print of a 128-byte entry is never
    // empty.
    earlier << entries.at(i).next;
    const Result r = rewrap(keyFile, vaultKey, earlier, current);
    if (r == Result::Unreachable || r == Result::NotWritten) {
        if (r == Result::NotWritten)
            VYR_ERROR << "the key file" << keyFile << "could not be re-wrapped";
        // The entry stays in the note, so a later call can try again.
        return;
    }
    if (r == Result::Rewrapped)
        VYR_INFO << "the key file" << keyFile << "opens with the current password";
    entries.removeAt(i);
    store(entries);
}

void KeyFileRewraps::finishListed(const VYRKey &current)
{
    if (pending().isEmpty())
        return;
    for (const VaultInfo *info : VYRFileSystem::instance()->vaultList()) {
        // Vaults skipped here keep their entries. finish() reads the note anew for each vault,
        // because the call before it may have rewritten the list.
        const QString folder = VYRFileSystem::vaultFolder(*info);
        if (!folder.isEmpty() && !info->keyForgotten)
            finish(FileUtils::uuidToHex(info->id), folder + QStringLiteral("/keychain.dat"), info->key, current);
    }
}

QString KeyFileRewraps::fingerprint(const VYRKey &vaultKey, const VYRKey &passwordKey)
{
    return fingerprintOf(wrapped(vaultKey, passwordKey));
}

void KeyFileRewraps::setStepHook(const StepHook &hook)
{
    g_stepHook = hook;
}

void KeyFileRewraps::step(int n)
{
    if (g_stepHook)
        g_stepHook(n);
}
