/*
 * Moves one item's content between plain files and its encrypted data file in the vault, and keeps
 * the item's id, sizes and dates in step. Whole-file work goes to a temporary first and takes its
 * final name once complete. encrypt() writes either a first data file or a replacement; a
 * replacement gets its path from replacementDataPath() and is adopted by takeReplacement().
 * decrypt() and decryptBelow() go the other way, to a path or below a folder tree. open(), read()
 * and close() stream the data file itself and share m_stream and m_iv, so read() needs a
 * successful open() first.
 */
#include "vyrfile.h"

#include "atomicfile.h"
#include "filesteps.h"
#include "filecipher.h"
#include "platformfiles.h"
#include "targettree.h"
#include "windowsutils.h"
#include "fileutils.h"
#include "vyrciphers.h"
#include "vyrexception.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>
#include <limits>

VYRFile::VYRFile(VYRItemContainer *parent)
    : VYRItem(QStringLiteral("file"))
{
    // The two constructors with a name or a source file delegate here and then use parent with no
    // test of their own.
    if (!parent)
        throw VYRException(QStringLiteral("File without a container."));
    m_parent = parent;
}

VYRFile::VYRFile(VYRItemContainer *parent, NoInit)
    : VYRItem(QStringLiteral("file"), NoInit())
{
    if (!parent)
        throw VYRException(QStringLiteral("File without a container."));
    m_parent = parent;
}

// An invalid name throws, a name already taken is exchanged for the container's uniqueName(). The
// container is only asked about names; the item is not added to it here.
VYRFile::VYRFile(VYRItemContainer *parent, const QString &name, const QDateTime &created, const QDateTime &modified)
    : VYRFile(parent)
{
    if (!FileUtils::isValidFileName(name))
        throw VYRException(VYRException::InvalidFileName);
    m_name = name;
    if (parent->childByName(name)) {
        VYR_ERROR << "Name already exists" << name;
        m_name = parent->uniqueName(name);
    }
    m_modified = modified;
    m_created = created;
}

VYRFile::VYRFile(VYRItemContainer *parent, const QString &sourceFile)
    : VYRFile(parent)
{
    // Keeps what follows the last slash: in "a/b/c.txt" it is at 3, so mid(4) gives "c.txt". With
    // no slash, -1 + 1 = 0 keeps the whole string.
    QString name = QDir::fromNativeSeparators(sourceFile);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (!FileUtils::isValidFileName(name))
        throw VYRException(VYRException::InvalidFileName);
    if (parent->childByName(name)) {
        VYR_ERROR << "Name already exists" << name;
        name = parent->uniqueName(name);
    }
    m_name = name;
    // The path depends on m_id alone, not on the name. It is empty without a vault, and then no
    // folder is made.
    const QString data = getFullPhysicalFileName_imp();
    if (!data.isEmpty())
        PlatformFiles::makeOwnerOnlyPath(FileUtils::getDirPath(data));
    const QFileInfo source(sourceFile); // one stat for both dates
    if (source.exists()) {
        // Not every file system records a creation time; the modification date then stands for
        // both. A source that doesn't exist leaves both dates untouched.
        const QDateTime birth = source.birthTime();
        m_modified = source.lastModified();
        m_created = birth.isValid() ? birth : m_modified;
    }
}

VYRFile::~VYRFile() = default;

void VYRFile::loadRecord(QDataStream &, unsigned)
{
}

namespace {
QString tr_(const char *text)
{
    return QCoreApplication::translate("VYRFile", text);
}

// Cipher results as exception codes: the read and write failures keep theirs.
int failureCode(int r)
{
    // Zero would become CannotEncrypt too, so callers test for success before they ask for a code.
    // Decryption uses the same mapping.
    return r == FileCipher::WriteFailed || r == FileCipher::ReadFailed ? r : int(VYRException::CannotEncrypt);
}

// Never returns: code after a call can count on the failed case being gone.
void throwCode(int code, const QString &what)
{
    VYRException e(code);
    VYR_ERROR << what << e.what();
    throw e;
}

// Runs a FileCipher call that writes tmp; on any failure tmp goes and the
// failure is thrown with its code.
template <typename Cipher>
void cipherToTemporary(const QString &tmp, const QString &what, Cipher cipher)
{
    int r;
    try {
        r = cipher();
    } catch (...) {
        // On a decryption tmp holds plain text, so a partial one must not stay behind when the
        // call throws.
        QFile::remove(tmp);
        throw;
    }
    if (r != 0) {
        QFile::remove(tmp);
        throwCode(failureCode(r), what);
    }
}
} // namespace

// Takes the item's lock around the lookup. The methods here call the _imp form, which takes none.
QString VYRFile::getFullPhysicalFileName()
{
    VYRItemTryLocker locker(this, false, 20000);
    return getFullPhysicalFileName_imp();
}

QString VYRFile::getFullPhysicalFileName_imp()
{
    return dataPathOf(m_id);
}

// The first two hex digits name the folder and all of them the file: an id that starts with 3fa9
// lies in 3f/ as 3fa9 and so on. Without a vault the result is empty, which callers must expect.
QString VYRFile::dataPathOf(const QUuid &id)
{
    VYRVault *v = nullptr;
    if (getVault(&v) != 0) {
        VYR_ERROR << "no vault for the data file of" << m_name;
        return QString();
    }
    const QString hex = FileUtils::uuidToHex(id);
    return QDir::toNativeSeparators(v->fileInVault(hex.left(2) + QLatin1Char('/') + hex));
}

// From format 3 on the new content gets an id of its own, so its path differs from the current
// file's. Below that the id comes back null and the path is a temporary for the current file;
// encrypt() and takeReplacement() tell the two cases apart by that null id.
QString VYRFile::replacementDataPath(QUuid *id)
{
    VYRVault *v = vault();
    if (v && v->getFormatVersion(false) >= 3) {
        *id = QUuid::createUuid();
        return dataPathOf(*id);
    }
    *id = QUuid();
    return AtomicFile::temporaryPathFor(getFullPhysicalFileName_imp());
}

// For a name of 32 digits followed by n0123456789abcdef, mid(32) keeps n0123456789abcdef and puts
// it after the new id's path.
QString VYRFile::revisionUnder(const QString &revision, const QUuid &id)
{
    // the data file's name of 32 digits, then the revision's own suffix
    return dataPathOf(id) + FileUtils::getFileName(revision).mid(32);
}

// Gives each revision a second name under the new id and leaves the old one standing. Returns the
// old paths of those that succeeded; a revision that could not be carried is not in the list, so
// the caller never queues its only copy for removal.
QStringList VYRFile::carryRevisions(const QUuid &id)
{
    const QFileInfo data(getFullPhysicalFileName_imp());
    const QString oldName = data.fileName();
    const QRegularExpression revision(QStringLiteral("^%1n[0-9a-f]{16}$").arg(oldName));
    QStringList carried;
    const QDir folder(data.absolutePath());
    for (const QString &name : folder.entryList({oldName + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        // The wildcard also lets through the data file itself and names with other endings; only n
        // and exactly 16 hex digits make a revision.
        if (!revision.match(name).hasMatch())
            continue;
        const QString from = folder.filePath(name);
        const QString to = revisionUnder(from, id);
        // a file system without hard links gets a copy
        if (PlatformFiles::hardLink(from, to) || QFile::copy(from, to))
            carried << from;
        else
            VYR_ERROR << "cannot keep the revision" << from << "as" << to << PlatformFiles::lastErrorText();
    }
    return carried;
}

// The steps that can be undone come first: the new content, the revisions' new names, the wait for
// the parent's lock. Only then does m_id change, so an exception while taking the lock leaves the
// item describing its old id.
void VYRFile::takeReplacement(const QString &written, const QUuid &id, qint64 size, qint64 sizeOnDisk,
                              const QDateTime &created, const QDateTime &modified)
{
    VYRVault *v = vault();
    if (!v)
        throw VYRException(VYRException::VaultNotFound);
    QStringList revisions;
    // A null id means that written is a temporary to be put over the current data file. The id
    // stays, and with it the names of the revisions.
    if (id.isNull()) {
        QString error;
        bool inPlace = false;
        if (!AtomicFile::commit(written, getFullPhysicalFileName_imp(), FileSteps::platform(), &error, &inPlace)) {
            if (!inPlace)
                throwCode(VYRException::WriteError, error);
            // the new content stands there: the item must describe it
            VYR_ERROR << error;
        }
    } else {
        // Flushed by the vault before any index that lists the new id, with
        // the folder that holds it and the revisions' new names.
        v->noteNewData(written);
        revisions = carryRevisions(id);
    }
    // A save writes the records of a folder's files under its read lock.
    std::unique_ptr<VYRItemTryLocker> parentLock;
    try {
        if (m_parent)
            parentLock = std::make_unique<VYRItemTryLocker>(m_parent, true, 20000);
    } catch (...) {
        // The list still holds only old paths here, so revisionUnder() yields the new names to
        // take back. With a null id it is empty. The file in written is left to the caller, which
        // removes it.
        for (const QString &old : qAsConst(revisions))
            QFile::remove(revisionUnder(old, id));
        throw;
    }
    if (!id.isNull()) {
        // Must come before m_id changes: the path is made from m_id, and afterwards it would name
        // the new file and queue that for removal.
        revisions << getFullPhysicalFileName_imp();
        v->noteReplacedId(m_id, id);
        m_id = id;
        // The old files wait for a save, because until then the stored index still lists the old
        // id and needs them.
        for (const QString &old : qAsConst(revisions))
            v->removeAfterSave(old);
    }
    setSize(size);
    setSizeOnDisk(sizeOnDisk);
    takeSourceDates(created, modified);
    if (m_parent) {
        m_parent->setModified_imp();
        m_parent->markSizeStale();
    }
}

// The parent gets the source's modification date, not the time of the import.
void VYRFile::takeSourceDates(const QDateTime &created, const QDateTime &modified)
{
    setDateCreated(created);
    m_modified = modified;
    if (m_parent)
        m_parent->setDateModified(modified);
}


// Throws when the source is missing or a step fails, but without a vault it only logs and returns,
// with nothing changed.
void VYRFile::encrypt(QString sourceFile)
{
    if (!QFileInfo::exists(sourceFile))
        throw VYRException(tr_(QT_TRANSLATE_NOOP("VYRFile", "File %1 does not exist")).arg(sourceFile));
    VYRVault *v = nullptr;
    if (getVault(&v) != 0) {
        VYR_ERROR << "getVault failed";
        return;
    }
    const QString current = getFullPhysicalFileName_imp();
    const QFileInfo old(current);
    // exists() follows links and is false for one whose target is gone; such a link still occupies
    // the name, so it counts as an existing file.
    const bool isNew = !old.exists() && !old.isSymLink();
    QUuid newId;
    const QString data = isNew ? current : replacementDataPath(&newId);
    // below format 3 a replacement is written to a temporary already
    const bool temporary = !isNew && newId.isNull();
    if (!temporary && !PlatformFiles::makeOwnerOnlyPath(FileUtils::getDirPath(data)))
        throwCode(VYRException::WriteError, QStringLiteral("cannot create the folder of %1:").arg(data));
    // A file for a new path is written beside it and then renamed by commitNew(). Below format 3
    // data is a temporary already, and takeReplacement() commits it, so a second one would be of
    // no use.
    const QString tmp = temporary ? data : AtomicFile::temporaryPathFor(data);
    VYRKey key = v->key();
    cipherToTemporary(tmp, QStringLiteral("encrypting %1 failed:").arg(sourceFile), [&] {
        return FileCipher::encryptFile(sourceFile, tmp, getVaultPath_imp(), v->getCipherId(), &key);
    });
    // A new data file is flushed by the vault before an index refers to it.
    QString error;
    if (!temporary && !AtomicFile::commitNew(tmp, data, &error))
        throwCode(VYRException::WriteError, error);

    const QFileInfo source(sourceFile); // one stat for the size and both dates
    const QDateTime birth = source.birthTime();
    const QDateTime created = birth.isValid() ? birth : source.lastModified();
    if (!isNew) {
        try {
            takeReplacement(data, newId, source.size(), QFileInfo(data).size(), created, source.lastModified());
        } catch (...) {
            // On this path data is the temporary or the new id's file, never the path the item had
            // when the call began.
            QFile::remove(data);
            throw;
        }
        return;
    }
    v->noteNewData(data);
    setSize(source.size());
    setSizeOnDisk(QFileInfo(data).size());
    takeSourceDates(created, source.lastModified());
    if (m_parent) {
        m_parent->setModified_imp();
        m_parent->markSizeStale();
    }
}

VYRVault *VYRFile::sourceForDecrypt(QString *data)
{
    *data = getFullPhysicalFileName_imp();
    // Without a vault dataPathOf() gives an empty path, so that case throws here as a missing file
    // does.
    if (data->isEmpty() || !QFileInfo::exists(*data))
        throw VYRException(QStringLiteral("Encrypted file doesn't exist."));
    VYRVault *v = nullptr;
    if (getVault(&v) != 0) {
        VYR_ERROR << "getVault failed d";
        return nullptr;
    }
    return v;
}

void VYRFile::decrypt(QString destination)
{
    QString data;
    VYRVault *v = sourceForDecrypt(&data);
    if (!v)
        return;
    // The old destination stays until the new content is complete; a link
    // there is replaced, never written through.
    const QString tmp = AtomicFile::temporaryPathFor(destination);
    cipherToTemporary(tmp, QStringLiteral("decrypting to %1 failed:").arg(destination),
                      [&] { return FileCipher::decryptFile(data, tmp, v->getCipherId(), v->key()); });
    // The replacement can fail while another program holds the destination; the finished plain
    // text in tmp is then removed as well.
    if (!FileUtils::replaceFile(tmp, destination)) {
        QFile::remove(tmp);
        throw VYRException(tr_(QT_TRANSLATE_NOOP("VYRFile", "File [%1] is locked.\nPlease close the application which is "
                                                    "locking that file and then try again."))
                               .arg(destination));
    }
    // Set by path after the exchange, and only the modification date. decryptBelow() sets both
    // dates through the open handle instead.
    FileUtils::setModificationTime(destination, m_modified);
}

QString VYRFile::refusalText(const TargetTree &tree)
{
    const QString where = QDir::toNativeSeparators(tree.failedPath());
    if (tree.failure() == TargetTree::Link)
        return QCoreApplication::translate("VYRFile", "%1 is a link. Nothing is extracted through a link.").arg(where);
    return QCoreApplication::translate("VYRFile", "Cannot create the folder %1\nError: %2").arg(where, tree.errorText());
}

void VYRFile::decryptBelow(TargetTree &tree, const QString &relative)
{
    QString data;
    VYRVault *v = sourceForDecrypt(&data);
    if (!v)
        return;
    // For "a/b/c.txt" slash is 3: the folder is "a/b", the name "c.txt". For "c.txt" it is -1: the
    // folder path is empty and mid(0) gives the whole name.
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    if (!tree.openFolder(slash < 0 ? QString() : relative.left(slash), true)) {
        VYR_ERROR << "extraction refused at" << tree.failedPath() << tree.errorText();
        throw VYRException(refusalText(tree));
    }
    const QString name = relative.mid(slash + 1);
    // Serves the temporary's name and the messages only. Creating, renaming and removing take bare
    // names within the folder the tree has opened, so no path is walked again.
    const QString destination = tree.pathOf(name);
    // The old file stays until the new content is complete; a link there is
    // replaced, never written through.
    const QString tmp = FileUtils::getFileName(AtomicFile::temporaryPathFor(destination));
    const int fd = tree.createFile(tmp);
    QFile out;
    if (fd < 0 || !out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            tree.removeEntry(tmp);
        throwCode(VYRException::WriteError, QStringLiteral("cannot create a file beside %1:").arg(destination));
    }
    int r;
    try {
        r = FileCipher::decryptTo(data, out, v->getCipherId(), v->key());
    } catch (...) {
        tree.removeEntry(tmp);
        throw;
    }
    if (r == 0) {
        // The dates go in while the handle is open and before the sync, so that they are part of
        // what gets flushed.
        WindowsUtils::setFileTimes(out.handle(), m_created, m_modified);
        if (!AtomicFile::sync(out))
            r = FileCipher::WriteFailed;
    }
    // The error is read after close(), as the system may report a failed write only then. Nothing
    // is renamed until this has passed.
    out.close();
    if (r == 0 && out.error() != QFileDevice::NoError)
        r = FileCipher::WriteFailed;
    if (r != 0) {
        tree.removeEntry(tmp);
        throwCode(failureCode(r), QStringLiteral("decrypting to %1 failed:").arg(destination));
    }
    if (!tree.renameEntry(tmp, name)) {
        tree.removeEntry(tmp);
        throw VYRException(tr_(QT_TRANSLATE_NOOP("VYRFile", "File [%1] is locked.\nPlease close the application which is "
                                                    "locking that file and then try again."))
                               .arg(destination));
    }
    // The rename is a change to the folder, not to the file, so the earlier sync of the content
    // does not cover it.
    tree.syncFolder();
}

// Returns false without a vault, for a bad header or when a new header can't be made, and throws
// when the file can't be opened. Callers must handle both.
bool VYRFile::open(QIODevice::OpenMode mode)
{
    const QString data = getFullPhysicalFileName_imp();
    if (!m_stream)
        m_stream = std::make_unique<QFile>();
    if (m_stream->isOpen())
        m_stream->close();
    m_stream->setFileName(data);
    // Clears what an earlier open() left, so a return before the header is read doesn't keep
    // another file's value.
    memset(m_iv, 0, sizeof m_iv);
    VYRVault *v = nullptr;
    if (getVault(&v) != 0) {
        VYR_ERROR << "getVault failed";
        return false;
    }
    VYRKey key = v->key();
    auto openOrThrow = [this, &data](QIODevice::OpenMode m) {
        if (!m_stream->open(m)) {
            VYR_ERROR << "cannot open file" << data;
            throw VYRException(QStringLiteral("cannot open file ") + data);
        }
    };
    // A missing file also reports size 0, so it takes the same path as an empty one: a fresh
    // header is written below.
    const qint64 size = QFileInfo(data).size();
    if (size != 0) {
        // A file of exactly 512 bytes passes: it is a header with no content after it.
        if (size < 512) {
            VYR_ERROR << "Something wrong here, no valid header found";
            return false;
        }
        // Read-only whatever mode asks for, since a write-only stream could not supply the header
        // that fills m_iv.
        openOrThrow(QIODevice::ReadOnly);
        QDateTime time;
        QString name;
        if (VYRCrypto::readFileHeader(m_stream.get(), m_iv, &time, &name, v->getCipherId(), &key) != 0) {
            VYR_ERROR << "Error during readFileHeader";
            m_stream->close();
            memset(m_iv, 0, sizeof m_iv);
            return false;
        }
        if (mode & QIODevice::WriteOnly) {
            m_stream->close();
            openOrThrow(mode);
        } else {
            // The first read() then begins at the content, wherever readFileHeader() left the
            // position.
            m_stream->seek(512);
        }
        return true;
    }
    openOrThrow(mode);
    PlatformFiles::makeOwnerOnly(*m_stream);
    // Only the first 8 bytes are random; whatever follows them in m_iv stays zero from the memset
    // above. The header is written with this value.
    if (!VYRCrypto::randomBytes(m_iv, 8)) {
        VYR_ERROR << "Could not create random bytes.";
        m_stream->close();
        return false;
    }
    if (VYRCrypto::writeFileHeader(m_stream.get(), m_iv, QDateTime::currentDateTime(), getVaultPath_imp(),
                                   v->getCipherId(), &key)
        != 0) {
        VYR_ERROR << "error during writeFileHeader";
        m_stream->close();
        return false;
    }
    return true;
}

qint64 VYRFile::read(char *data, qint64 maxSize)
{
    VYRVault *v = nullptr;
    if (getVault(&v) != 0) {
        VYR_ERROR << "getVault failed";
        return 0;
    }
    if (!m_stream || !m_stream->isOpen())
        return -1;
    // Taken before the read, which moves the position. It counts from the start of the data file,
    // header included: the first read after a read-only open() passes 512.
    const qint64 offset = m_stream->pos();
    // decryptStream() is given an int, so a larger request is cut: 3221225472 bytes become
    // 2147483647. The caller gets a short read and has to ask again for the rest.
    const qint64 n = m_stream->read(data, qMin<qint64>(maxSize, std::numeric_limits<int>::max()));
    if (n > 0) {
        VYRKey key = v->key();
        // Decrypts in place in the caller's buffer; after -1 its contents are not to be used.
        if (VYRCrypto::decryptStream(data, int(n), offset, m_iv, v->getCipherId(), &key) != 0)
            return -1;
    }
    return n;
}

void VYRFile::close()
{
    if (!m_stream)
        return;
    // Read before close(), which resets it to NotOpen. A second close() therefore finds no write
    // flag and leaves the date alone.
    const QIODevice::OpenMode mode = m_stream->openMode();
    m_stream->close();
    // ReadWrite contains the WriteOnly bit and counts as writing. The date changes even if nothing
    // was written, and the vault is told that a save is due.
    if (mode & (QIODevice::WriteOnly | QIODevice::Append | QIODevice::Truncate)) {
        setDateModified(QDateTime::currentDateTime());
        if (VYRVault *v = vault())
            v->setSaveNeeded();
    }
}
