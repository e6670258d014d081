/*
 * Sets up a vault and a PC folder in temporary folders of their own and gives tests the means to
 * fill, pair and inspect both sides. A test makes a World, calls addPeer, puts files on either
 * side and runs VYRSync on the vault. It then compares trees, contents or state keys, which are
 * returned sorted where they are lists. Peers and state are read afresh through VYRSync on each
 * call, so they show what the last run left.
 */
#ifndef SYNCFIXTURE_H
#define SYNCFIXTURE_H

// A vault and a PC folder paired by one peer of this computer, for the
// synchronisation tests and benchmarks. Header only.

#include "testsupport.h"
#include "vaultfixture.h"
#include "utils.h"
#include "vyrsync.h"
#include "windowsutils.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

#include <memory>

namespace SyncFixture {

// A time with milliseconds, as PC files carry them.
inline QDateTime stamp(int secondsAfter, int ms = 250)
{
    // UTC keeps the instant the same in any time zone; stamp(5) is 10:00:05.250.
    return QDateTime(QDate(2021, 6, 1), QTime(10, 0), Qt::UTC).addSecs(secondsAfter).addMSecs(ms);
}

inline bool setTime(const QString &path, const QDateTime &t)
{
    return WindowsUtils::setFileTimes(path, t.toLocalTime(), t.toLocalTime());
}

struct World
{
    TestSupport::TempFolder vaultDir;
    TestSupport::TempFolder pcDir;
    // Declared after the temporary folders, so it is destroyed before them.
    std::unique_ptr<VYRFileSystem> root{new VYRFileSystem};
    VYRVault *vault = nullptr;
    QString pc;

    explicit World(int cipherId = 1)
    {
        vault = VaultFixture::createVault(root.get(), vaultDir.path() + QStringLiteral("/v"), QStringLiteral("V"),
                                          VaultFixture::testKey(), cipherId);
        pc = pcDir.path() + QStringLiteral("/pc");
        QDir().mkpath(pc);
    }

    int addPeer(const QString &vaultFolder = QStringLiteral("/"), const QString &host = Utils::getHostName())
    {
        // Returns the result of addSyncPeer, which the tests expect to be 0.
        return VYRSync().addSyncPeer(vault, host, pc, vaultFolder);
    }

    QString pcPath(const QString &rel) const { return pc + QLatin1Char('/') + rel; }

    // A PC file with content and a modification time.
    bool pcFile(const QString &rel, const QByteArray &content, const QDateTime &t = stamp(0))
    {
        // The time is set after the content, since writing moves the modification time to now.
        return TestSupport::writeFile(pcPath(rel), content) && setTime(pcPath(rel), t);
    }

    // A vault folder chain below the vault (created as needed).
    VYRItemContainer *vaultFolder(const QString &rel)
    {
        VYRItemContainer *c = vault;
        if (rel.isEmpty())
            return c;
        for (const QString &part : rel.split(QLatin1Char('/'))) {
            VYRItem *i = c->childByName(part);
            c = i ? qobject_cast<VYRItemContainer *>(i) : c->addFolder(part);
        }
        return c;
    }

    // A vault file item with real content, enciphered from a scratch copy
    // that carries the time.
    VYRFile *vaultFile(const QString &rel, const QByteArray &content, const QDateTime &t = stamp(0))
    {
        // For "Docs/a.txt" cut is 4: the parent is "Docs" and the scratch file is named "a.txt".
        // For "a.txt" cut is -1, so mid(0) keeps the whole name and the parent is the vault
        // itself.
        const int cut = rel.lastIndexOf(QLatin1Char('/'));
        VYRItemContainer *parent = vaultFolder(cut < 0 ? QString() : rel.left(cut));
        const QString scratch = vaultDir.path() + QStringLiteral("/scratch/") + rel.mid(cut + 1);
        TestSupport::writeFile(scratch, content);
        setTime(scratch, t);
        VYRFile *f = nullptr;
        // An item that exists is enciphered again instead of being added twice, so a second call
        // with the same path acts as an edit.
        if (VYRItem *existing = parent->childByName(rel.mid(cut + 1)))
            f = qobject_cast<VYRFile *>(existing);
        if (!f)
            f = parent->addFile(scratch);
        f->encrypt(scratch);
        QFile::remove(scratch);
        return f;
    }

    VYRItem *item(const QString &rel) { return VYRSync::getVaultItem(vault, QStringLiteral("/") + rel); }

    // Deciphered content of a vault file ("<none>" when there is none).
    QByteArray vaultContent(const QString &rel)
    {
        auto *f = qobject_cast<VYRFile *>(item(rel));
        if (!f)
            return QByteArrayLiteral("<none>");
        const QString out = vaultDir.path() + QStringLiteral("/out.bin");
        // A file left from an earlier call must not pass for the result if decrypt writes nothing.
        QFile::remove(out);
        f->decrypt(out);
        const QByteArray b = TestSupport::readFile(out);
        QFile::remove(out);
        return b;
    }

    // Every path of the PC folder (hidden ones too), folders with a trailing "/".
    QStringList pcTree() const
    {
        QStringList out;
        QDirIterator it(pc, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QFileInfo fi(p);
            // The extra 1 drops the slash after the root. isDir() follows links, so a link to a
            // folder is excluded here and listed without "/".
            out.append(p.mid(pc.size() + 1) + (fi.isDir() && !fi.isSymLink() ? QStringLiteral("/") : QString()));
        }
        out.sort();
        return out;
    }

    // Starts at the vault when c is null and passes each sub-folder down with its path as prefix,
    // such as "Docs/". The outermost sort orders the complete list.
    QStringList vaultTree(VYRItemContainer *c = nullptr, const QString &prefix = QString())
    {
        QStringList out;
        if (!c)
            c = vault;
        c->ensureLoaded();
        for (VYRItem *i : c->getChildren()) {
            auto *sub = qobject_cast<VYRItemContainer *>(i);
            out.append(prefix + i->getName() + (sub ? QStringLiteral("/") : QString()));
            if (sub)
                out += vaultTree(sub, prefix + i->getName() + QLatin1Char('/'));
        }
        out.sort();
        return out;
    }

    SyncPeer peer(int index = 0)
    {
        QList<SyncPeer> list;
        VYRSync::readSyncList(list, vault);
        // value() returns a default SyncPeer when there is no peer at that index.
        return list.value(index);
    }

    QString statePath(int index = 0)
    {
        return vault->getPhysicalPath() + QLatin1Char('/') + VYRSync::syncStateFileName(peer(index).id);
    }

    QStringList stateKeys(int index = 0)
    {
        SyncDBList s;
        VYRSync::readSyncDBList(statePath(index), vault, &s);
        QStringList k = s.keys();
        k.sort();
        return k;
    }
};

inline QStringList sortedKeys(const SyncEntryList &l)
{
    QStringList k = l.keys();
    k.sort();
    return k;
}

} // namespace SyncFixture

#endif // SYNCFIXTURE_H
