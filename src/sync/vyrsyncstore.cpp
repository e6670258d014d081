/*
 * Keeps the sync peers and each peer's last state on disk as QDataStream payloads, built in memory
 * and enciphered as a whole. Both kinds of file pass through writeEnciphered and readEnciphered,
 * so the payload functions know only the layout and the helpers only the cipher and the file
 * handling. Adding or deleting a peer reads the full list, changes it in memory and writes all of
 * it back. A peer's id ties its list entry to the name of its state file. A file that does not
 * exist reads as empty, with 0 returned.
 */
#include "vyrsync.h"

#include "atomicfile.h"
#include "fileutils.h"
#include "platformfiles.h"
#include "vyrcryptofile.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QVector>

// The peer list and the peers' state files, enciphered with the vault's key.

namespace {

// This order is the file layout and must match operator>> below. No version number precedes the
// fields, so adding or moving one makes stored lists unreadable.
QDataStream &operator<<(QDataStream &s, const SyncPeer &p)
{
    return s << p.id << p.host << p.localFolder << p.vaultFolder;
}

// Past the end of the data the stream sets its status and does not throw, so the caller has to
// test the status after each peer.
QDataStream &operator>>(QDataStream &s, SyncPeer &p)
{
    return s >> p.id >> p.host >> p.localFolder >> p.vaultFolder;
}

// Enciphers payload into a temporary sibling of target and moves it over
// the target once complete. Returns the open result (0 ok, 1 for any later
// failure: a short write, no sync, no rename).
int writeEnciphered(const QString &target, VYRVault *vault, const QByteArray &payload)
{
    const QString tmp = AtomicFile::temporaryPathFor(target);
    VYRKey key = vault->key();
    int r;
    {
        // The inner block destroys the file object before the rename below, so this function holds
        // no open handle on tmp by then; Windows can refuse to move a file that is open.
        VYRCryptoFile file(tmp);
        r = file.open(QIODevice::WriteOnly | QIODevice::Truncate, vault->getCipherId(), &key, 1u);
        if (r != VYRCryptoFile::Opened) {
            QFile::remove(tmp);
            return r;
        }
        // The sync has to come before the rename: otherwise a power cut could leave the target's
        // name on data that never reached the disk. A short write skips the sync.
        const bool ok = file.write(payload) == payload.size() && AtomicFile::sync(file);
        file.close();
        if (!ok) {
            VYR_ERROR << "cannot write" << tmp << file.errorString();
            QFile::remove(tmp);
            return VYRCryptoFile::CannotOpen;
        }
    }
    QString error;
    if (!AtomicFile::commit(tmp, target, &error)) {
        VYR_ERROR << "cannot replace" << target << error;
        return VYRCryptoFile::CannotOpen;
    }
    return 0;
}

// Reads the whole deciphered payload; the open result is returned.
int readEnciphered(const QString &path, VYRVault *vault, QByteArray *payload)
{
    VYRCryptoFile file(path);
    VYRKey key = vault->key();
    int cipherId = 0;
    quint32 tag = 0;
    // This overload fills in the cipher id and tag through pointers; both are dropped here. If it
    // fails, *payload keeps what the caller had in it.
    const int r = file.open(QIODevice::ReadOnly, &cipherId, &key, &tag);
    if (r != VYRCryptoFile::Opened)
        return r;
    *payload = file.readAll();
    file.close();
    return 0;
}

} // namespace

// ---------------------------------------------------------------- peers

int VYRSync::readSyncList(QList<SyncPeer> &list, VYRVault *vault)
{
    const QString name = vault->getSyncListFileName();
    VYR_DEBUG << "reading sync list from" << name;
    // Cleared before the existence test, so a missing file gives an empty list and not the
    // caller's old entries.
    list.clear();
    if (!QFileInfo::exists(name))
        return 0;
    QByteArray payload;
    const int r = readEnciphered(name, vault, &payload);
    if (r != 0) {
        VYR_ERROR << "could not read sync list" << r;
        return 1;
    }
    QDataStream in(payload);
    quint32 count = 0;
    in >> count;
    // The count only bounds the loop and reserves nothing. With a count of 1000 and data for two
    // peers, the third read fails and ends it, and the status test after the loop drops the two
    // already read: the list is complete or empty.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        SyncPeer p;
        in >> p;
        if (in.status() != QDataStream::Ok)
            break;
        list.append(p);
    }
    if (in.status() != QDataStream::Ok)
        list.clear();
    return 0;
}

// The reader depends on the count coming first. An empty list is just that count, four zero bytes.
void VYRSync::writeSyncListPayload(QDataStream &stream, const QList<SyncPeer> &list)
{
    stream << quint32(list.size());
    for (const SyncPeer &p : list)
        stream << p;
}

int VYRSync::writeSyncList(QList<SyncPeer> list, VYRVault *vault)
{
    const QString name = vault->getSyncListFileName();
    VYR_DEBUG << "saving sync list to" << name;
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        writeSyncListPayload(out, list);
    }
    const int r = writeEnciphered(name, vault, payload);
    if (r != 0) {
        VYR_ERROR << "could not write sync list" << r;
        return 1;
    }
    return 0;
}
// The refusal text is set only with PeerRefused. That check comes before the list is read, so a
// refused folder touches no file.
int VYRSync::addSyncPeer(VYRVault *vault, QString host, QString localFolder, QString vaultFolder,
                         QString *refusal) const
{
    const QString why = peerRefusal(vault, localFolder);
    if (!why.isEmpty()) {
        VYR_ERROR << "sync peer refused:" << localFolder;
        if (refusal)
            *refusal = why;
        return PeerRefused;
    }
    QList<SyncPeer> list;
    if (readSyncList(list, vault) != 0)
        VYR_ERROR << "readSyncList failed";
    for (const SyncPeer &p : qAsConst(list)) {
        // All three strings must match exactly, so a folder written with and without a final slash
        // differs here, and one host may appear with several folder pairs.
        if (p.host == host && p.localFolder == localFolder && p.vaultFolder == vaultFolder)
            return PeerExists;
    }
    SyncPeer peer;
    // A fresh id also means a fresh state file name, so a peer that is deleted and added again
    // does not pick up its former state.
    peer.id = QUuid::createUuid();
    peer.host = host;
    peer.localFolder = localFolder;
    peer.vaultFolder = vaultFolder;
    list.append(peer);
    if (writeSyncList(list, vault) != 0) {
        VYR_ERROR << "write synclist failed";
        return PeerListNotWritten;
    }
    return PeerAdded;
}

// Returns 1 if the list cannot be read, 2 if no entry matches all three strings, 3 if the
// shortened list cannot be written.
int VYRSync::delSyncPeer(VYRVault *vault, QString host, QString localFolder, QString vaultFolder)
{
    QList<SyncPeer> list;
    if (readSyncList(list, vault) != 0) {
        VYR_ERROR << "readSyncList failed";
        return 1;
    }
    int found = -1;
    for (int i = 0; i < list.size(); ++i) {
        const SyncPeer &p = list.at(i);
        if (p.host == host && p.localFolder == localFolder && p.vaultFolder == vaultFolder) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return 2;
    // Copied out first, because the entry is gone after removeAt and the state file's name is
    // built from its id.
    const QUuid id = list.at(found).id;
    list.removeAt(found);
    FileUtils::removeDelayed(vault->fileInVault(syncStateFileName(id)), false);
    VYR_DEBUG << "remove" << host << localFolder << vaultFolder;
    if (writeSyncList(list, vault) != 0) {
        VYR_ERROR << "write synclist failed";
        return 3;
    }
    return 0;
}

QString VYRSync::syncStateFileName(QUuid id)
{
    return FileUtils::uuidToHex(id) + QLatin1String(".sync");
}

void VYRSync::writeSyncDBPayload(QDataStream &stream, const SyncDBList &state)
{
    // Last element first, as QDataStream writes a hash.
    stream << quint32(state.size());
    // Iterators are gathered forwards and walked from the back; they stay valid because state does
    // not change meanwhile. Entries met as a, b, c are written as 3, c, b, a.
    QVector<SyncDBList::const_iterator> order;
    order.reserve(state.size());
    for (auto it = state.constBegin(); it != state.constEnd(); ++it)
        order.append(it);
    for (int i = order.size() - 1; i >= 0; --i)
        stream << order.at(i).key() << order.at(i).value();
}

// Stops at the first read that fails and then empties the state, so a caller gets the full state
// or none. An empty payload already fails at the count.
void VYRSync::readSyncDBPayload(QDataStream &stream, SyncDBList *state)
{
    state->clear();
    quint32 count = 0;
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString key;
        quint32 value = 0;
        stream >> key >> value;
        if (stream.status() != QDataStream::Ok)
            break;
        state->insert(key, value);
    }
    if (stream.status() != QDataStream::Ok)
        state->clear();
}

int VYRSync::readSyncDBList(QString path, VYRVault *vault, SyncDBList *state)
{
    state->clear();
    if (!QFileInfo::exists(path))
        return 0;
    QByteArray payload;
    const int r = readEnciphered(path, vault, &payload);
    if (r == 0) {
        QDataStream in(payload);
        readSyncDBPayload(in, state);
        return 0;
    }
    VYR_ERROR << "opening of" << path << "failed with error" << r;
    // A file that is not in the enciphered format is read as the same payload in plain form.
    // writeSyncDBList writes enciphered only, so such a file changes format at its next save.
    if (r == VYRCryptoFile::NotThisKind) {
        VYR_DEBUG << "trying old method";
        QFile plain;
        QString why;
        // On failure the NotThisKind code from the first attempt is returned and the state stays
        // empty.
        if (!PlatformFiles::openRegularFile(plain, path, &why))
            return r;
        QDataStream in(plain.readAll());
        readSyncDBPayload(in, state);
        return 0;
    }
    return r;
}

int VYRSync::writeSyncDBList(QString path, VYRVault *vault, SyncDBList state)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        writeSyncDBPayload(out, state);
    }
    // The code is handed on unchanged, whereas writeSyncList turns each failure into 1.
    const int r = writeEnciphered(path, vault, payload);
    if (r != 0)
        VYR_ERROR << "could not write syncfile" << path << "error=" << r;
    return r;
}
