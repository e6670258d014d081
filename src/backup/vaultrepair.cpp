#include "vaultrepair.h"

#include "fileutils.h"
#include "vyrciphers.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QSet>

#include <algorithm>

namespace {

VaultRepair::FolderLister g_lister;

bool defaultLister(const QString &folder, QFileInfoList *entries)
{
    const QFileInfo fi(folder);
    if (!fi.isDir() || !fi.isReadable() || !fi.isExecutable())
        return false;
    // Hidden entries are not visited.
    *entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    return true;
}

bool listFolder(const QString &folder, QFileInfoList *entries)
{
    return g_lister ? g_lister(folder, entries) : defaultLister(folder, entries);
}

bool isFolderItem(const VYRItem *item)
{
    return item && item->getType() == VYRItemType::Folder && qobject_cast<const VYRItemContainer *>(item);
}

bool hasSuffix(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && dot < name.length() - 1;
}

// A container that could not read its index is rebuilt here: it takes the
// items added back.
void makeUsable(VYRItemContainer *c)
{
    if (c->isLoaded())
        return;
    try {
        c->ensureLoaded();
    } catch (const VYRException &e) {
        VYR_ERROR << "folder index not readable, rebuilt from the data files:" << e.message();
    }
    if (!c->isLoaded()) {
        c->setLoaded(true);
        // written anew by the final save, even when nothing is added back
        c->setModified();
    }
}

// Every folder loaded: items of a folder not loaded would look like data
// files that no entry names. Each is written anew by the final save: an
// index damaged on disk while its folder was loaded would otherwise stay
// and be found damaged again at the next load.
void loadTree(VYRItemContainer *c)
{
    makeUsable(c);
    if (c->getType() == VYRItemType::Folder)
        c->setModified();
    for (VYRItem *child : c->getChildren()) {
        if (child->getType() == VYRItemType::Folder)
            loadTree(static_cast<VYRItemContainer *>(child));
    }
}

// The index files of the tree's folders, by their 32-digit names.
void collectIndexNames(VYRItemContainer *c, QSet<QString> *names)
{
    for (VYRItem *child : c->getChildren()) {
        if (child->getType() == VYRItemType::Folder) {
            names->insert(FileUtils::uuidToHex(child->getId()));
            collectIndexNames(static_cast<VYRItemContainer *>(child), names);
        }
    }
}

} // namespace

VaultRepair::VaultRepair(VYRVault *vault, const bool *cancel, QObject *parent)
    : QObject(parent)
    , m_vault(vault)
    , m_cancel(cancel)
{
}

void VaultRepair::setFolderLister(FolderLister lister)
{
    g_lister = std::move(lister);
}

void VaultRepair::report(const QString &text)
{
    emit progress(text);
    QCoreApplication::processEvents();
}

bool VaultRepair::collectDataFiles(const QString &vaultFolder, DiskList *out, QString *failedFolder)
{
    QList<QString> pending{vaultFolder};
    while (!pending.isEmpty()) {
        const QString folder = pending.takeLast();
        QFileInfoList entries;
        if (!listFolder(folder, &entries)) {
            VYR_ERROR << "cannot list" << folder << "; the vault is not repaired";
            if (failedFolder)
                *failedFolder = folder;
            return false;
        }
        const bool inIdx = QFileInfo(folder).fileName() == QLatin1String("idx");
        for (const QFileInfo &fi : qAsConst(entries)) {
            if (FileUtils::isRealDir(fi)) {
                pending.append(fi.absoluteFilePath());
                continue;
            }
            if (inIdx || fi.isSymLink() || !fi.isFile())
                continue;
            const QString name = fi.fileName();
            if (name.length() != 32 || hasSuffix(name) || FileUtils::hexToUuid(name).isNull())
                continue;
            out->insert(name, qMakePair(name, fi.absoluteFilePath()));
        }
    }
    return true;
}

int VaultRepair::getFolderInfo(IndexList *out, VYRItemContainer *container, QList<QUuid> *repeated)
{
    for (VYRItem *child : container->getChildren()) {
        if (child->getType() == VYRItemType::Folder) {
            getFolderInfo(out, static_cast<VYRItemContainer *>(child), repeated);
        } else if (child->getType() == VYRItemType::File) {
            const QString name = FileUtils::uuidToHex(child->getId());
            if (repeated && out->contains(name))
                repeated->append(child->getId());
            out->insert(name, qMakePair(name, child));
        }
    }
    return 0;
}

VYRItemContainer *VaultRepair::containerFor(const QStringList &parts)
{
    VYRItemContainer *current = m_vault;
    makeUsable(current);
    for (const QString &part : parts) {
        // The folder as listed, else one an earlier entry rebuilt under the
        // portable name.
        VYRItem *child = current->childByName(part);
        if (!isFolderItem(child))
            child = current->childByName(FileUtils::portableFileName(part));
        if (isFolderItem(child)) {
            current = static_cast<VYRItemContainer *>(child);
            makeUsable(current);
            continue;
        }
        // Missing, or a file of that name: a folder of its own, named apart.
        VYRFolder *made = current->addFolder(current->uniqueName(FileUtils::portableFileName(part)));
        ++m_lostTimes;
        if (made->getName() != part)
            ++m_lostNames;
        current = made;
    }
    return current;
}

void VaultRepair::addBack(const QString &dataName, const QString &path)
{
    QDateTime time;
    QString stored;
    int cipherId = 0;
    VYRKey key = m_vault->key();
    if (VYRCrypto::readFileHeader(path, &time, &stored, &cipherId, &key) != 0) {
        VYR_ERROR << "Error during readFileHeader" << path;
        return;
    }
    report(stored);
    const qint64 size = QFileInfo(path).size();
    QString name = stored;
    const bool isFolder = name.endsWith(QLatin1Char('/'));
    if (isFolder)
        name.chop(1);
    QStringList parts = name.split(QLatin1Char('/'));
    if (!parts.isEmpty() && parts.first().isEmpty())
        parts.removeFirst();
    // The name comes from a file: every level must be a name an item can have.
    bool valid = !parts.isEmpty();
    for (const QString &p : qAsConst(parts))
        valid = valid && VYRItem::isStorableName(p);
    if (!valid) {
        VYR_ERROR << "no usable path in the header of" << path << stored;
        return;
    }
    // The header holds Latin-1 with "?" for every other character: what it
    // names must still be extractable on every platform.
    const QString storedLeaf = parts.takeLast();
    const QString leaf = FileUtils::portableFileName(storedLeaf);
    VYRItemContainer *parent = containerFor(parts);

    VYRItem *item = nullptr;
    QString itemName = leaf;
    bool added = true;
    if (isFolder) {
        VYRItem *child = parent->childByName(leaf);
        if (child && child->getType() == VYRItemType::Folder) {
            item = child;
            itemName = child->getName();
            added = false;
            makeUsable(static_cast<VYRItemContainer *>(child));
        } else {
            itemName = parent->uniqueName(leaf);
            item = parent->addFolder(itemName);
        }
        static_cast<VYRItemContainer *>(item)->setModified();
    } else {
        // Sibling names are unique ignoring case.
        itemName = parent->uniqueName(leaf);
        item = parent->addEmptyFile();
    }
    item->setName_imp(itemName);
    if (added) {
        ++m_lostTimes;
        if (itemName != storedLeaf)
            ++m_lostNames;
    }
    item->setId(FileUtils::hexToUuid(dataName));
    // All bits set: the file had no creation time.
    if (time.isValid() && time.toSecsSinceEpoch() == qint64(0xFFFFFFFFu))
        time = QDateTime();
    item->setDateCreated(time);
    if (!isFolder) {
        item->setSizeOnDisk(size);
        item->setSize(qMax<qint64>(0, size - 512));
    }
    m_vault->setSaveNeeded();
}

QFileInfoList VaultRepair::unusedIndexFiles(QSet<QString> *used)
{
    {
        VYRItemTryLocker locker(m_vault, false, 20000);
        collectIndexNames(m_vault, used);
    }
    QFileInfoList entries;
    QFileInfoList unused;
    if (!listFolder(m_vault->getPhysicalPath() + QStringLiteral("/idx"), &entries))
        return unused;
    for (const QFileInfo &fi : qAsConst(entries)) {
        const QString name = fi.fileName();
        if (fi.isFile() && !fi.isSymLink() && name.length() == 32 && !FileUtils::hexToUuid(name).isNull()
            && !used->contains(name))
            unused.append(fi);
    }
    return unused;
}

void VaultRepair::addBackFolderIndexes()
{
    if (m_vault->getFormatVersion(false) < 3)
        return; // older vaults keep folder indexes among the data files: added back with them
    QSet<QString> used;
    const QFileInfoList unused = unusedIndexFiles(&used);
    struct Found
    {
        QStringList parts;
        QString name;
        QDateTime time;
    };
    QList<Found> found;
    for (const QFileInfo &fi : unused) {
        const QString name = fi.fileName();
        QDateTime time;
        QString stored;
        int cipherId = 0;
        VYRKey key = m_vault->key();
        if (VYRCrypto::readFileHeader(fi.absoluteFilePath(), &time, &stored, &cipherId, &key) != 0
            || !stored.endsWith(QLatin1Char('/')) || stored.length() < 2)
            continue;
        stored.chop(1);
        QStringList parts = stored.split(QLatin1Char('/'));
        if (!parts.isEmpty() && parts.first().isEmpty())
            parts.removeFirst();
        bool valid = !parts.isEmpty();
        for (const QString &p : qAsConst(parts))
            valid = valid && VYRItem::isStorableName(p);
        if (valid)
            found.append({parts, name, time});
    }
    // parents first: a folder brought back holds its sub-folders' records
    std::sort(found.begin(), found.end(),
              [](const Found &a, const Found &b) { return a.parts.size() < b.parts.size(); });
    for (Found &f : found) {
        if (used.contains(f.name))
            continue;
        const QString leaf = FileUtils::portableFileName(f.parts.takeLast());
        VYRItemContainer *parent = containerFor(f.parts);
        if (parent->childByName(leaf))
            continue; // a folder of that name came back already; this index goes
        report(m_vault->getName() + QLatin1Char('/') + (f.parts + QStringList{leaf}).join(QLatin1Char('/')));
        VYRFolder *folder = parent->addFolder(leaf);
        folder->setId(FileUtils::hexToUuid(f.name));
        if (f.time.isValid() && f.time.toSecsSinceEpoch() == qint64(0xFFFFFFFFu))
            f.time = QDateTime();
        folder->setDateCreated(f.time);
        ++m_lostTimes;
        // read from its own index, then written anew by the final save
        folder->setLoaded(false);
        loadTree(folder);
        used.insert(f.name);
        collectIndexNames(folder, &used);
        m_vault->setSaveNeeded();
    }
}

void VaultRepair::dropUnusedIndexes()
{
    if (m_vault->getFormatVersion(false) < 3)
        return; // older vaults keep folder indexes among the data files, which phase 3 took
    QSet<QString> used;
    const QFileInfoList unused = unusedIndexFiles(&used);
    for (const QFileInfo &fi : unused) {
        // A folder it names that the data files did not bring back was empty.
        QDateTime time;
        QString stored;
        int cipherId = 0;
        VYRKey key = m_vault->key();
        if (VYRCrypto::readFileHeader(fi.absoluteFilePath(), &time, &stored, &cipherId, &key) == 0
            && stored.endsWith(QLatin1Char('/')) && stored.length() > 1) {
            stored.chop(1);
            // as the repair names what it rebuilds
            QStringList portable = stored.split(QLatin1Char('/'));
            for (QString &part : portable)
                part = part.isEmpty() ? part : FileUtils::portableFileName(part);
            if (!isFolderItem(m_vault->findItem(stored)) && !isFolderItem(m_vault->findItem(portable.join(QLatin1Char('/')))))
                ++m_lostEmptyFolders;
        }
        VYR_INFO << "removing the index no folder uses" << fi.absoluteFilePath();
        QFile::remove(fi.absoluteFilePath());
    }
}

int VaultRepair::run()
{
    if (!m_vault)
        return NoVault;
    m_lostNames = m_lostTimes = m_lostEmptyFolders = 0;
    report(QStringLiteral("Start repair index file"));
    // The damage met by the repair's own loads is not asked about while it
    // runs; what the repair did not settle is reported after it.
    struct Repairing {
        QPointer<VYRVault> vault;
        explicit Repairing(VYRVault *v) : vault(v) { vault->setRepairing(true); }
        ~Repairing()
        {
            if (vault)
                vault->setRepairing(false);
        }
    } repairing(m_vault);

    DiskList disk;
    QString failed;
    if (!collectDataFiles(m_vault->getPhysicalPath(), &disk, &failed))
        return FolderNotListed;

    loadTree(m_vault);
    // folders whose records were lost with their parent's index, empty
    // ones too, come back from their own index files
    addBackFolderIndexes();
    IndexList index;
    QList<QUuid> repeated;
    {
        VYRItemTryLocker locker(m_vault, true, 20000);
        if (getFolderInfo(&index, m_vault, &repeated) != 0)
            VYR_DEBUG << "getFolderInfo failed";
    }
    // Two entries on one data file: deleting one of them keeps the file.
    if (!repeated.isEmpty())
        m_vault->noteSharedIds(repeated);
    for (auto it = index.cbegin(); it != index.cend(); ++it) {
        VYRItem *item = it.value().second;
        report(item->getFullPath());
        if (disk.contains(it.key()))
            continue;
        // Its data file is gone: the entry goes from the tree in memory,
        // and so does every other entry that names it.
        VYRItemContainer *parent = item->getParent();
        if (parent) {
            VYRItemTryLocker locker(parent, true, 20000, true);
            parent->deleteChildItem(item);
        }
    }
    // What an entry names is no data file to add back.
    for (const QString &named : index.uniqueKeys())
        disk.remove(named);
    m_vault->readVaultVersion();

    for (auto it = disk.cbegin(); it != disk.cend(); ++it) {
        if (m_cancel && *m_cancel)
            continue;
        addBack(it.key(), it.value().second);
    }

    // The damage its own loads met again is settled where the save wrote
    // the rebuilt index.
    if (m_vault->save() == 0) {
        m_vault->clearRepairedDamage();
        dropUnusedIndexes();
    }
    report(QStringLiteral("Done"));
    return Done;
}
