#ifndef VYRFILE_H
#define VYRFILE_H

#include "vyritem.h"

#include <QFile>

#include <memory>

class TargetTree;
class VYRItemContainer;

// A file item: its content lives in one enciphered data file in the vault
// folder, named by the item id.
class VYRFile : public VYRItem
{
    Q_OBJECT
public:
    // Named "file"; throws "File without a container." for a null parent.
    explicit VYRFile(VYRItemContainer *parent);
    // Named after the source file (code 3 for a name that is not valid, the
    // container's free variant when the name is taken), dated like it; the
    // folder of the data file is created.
    VYRFile(VYRItemContainer *parent, const QString &sourceFile);
    // The same with the name and dates a caller has already read; no folder
    // is made (the caller makes it when it writes the data file).
    VYRFile(VYRItemContainer *parent, const QString &name, const QDateTime &created, const QDateTime &modified);
    ~VYRFile() override;

    int getType() const override { return VYRItemType::File; }
    bool canAddVault() override { return false; }
    bool canAddFolder() override { return false; }
    bool canAddFile() override { return false; }
    // Records are read by the index readers through VYRItem::loadRecord.
    void loadRecord(QDataStream &stream, unsigned version) override;

    // vault folder / first two hex digits of the id / all 32 digits.
    QString getFullPhysicalFileName();
    QString getFullPhysicalFileName_imp();

    // Replaced contents (format 3) go to a new data file under a fresh id,
    // so that the indexes on the disk keep listing the old, whole data until
    // an index that lists the new data is saved. replacementDataPath() gives
    // the file to write and its id (null below format 3: a temporary that
    // goes over the data file, as those formats always did). Once that file
    // is complete, takeReplacement() (with the item's write lock held) puts
    // it in, with the size and dates, under the parent's write lock; the
    // old data file goes after the next save, and the item's revisions go
    // with it to the new id. Throws on failure: the written file is then
    // the caller's to remove.
    QString replacementDataPath(QUuid *id);
    void takeReplacement(const QString &written, const QUuid &id, qint64 size, qint64 sizeOnDisk,
                         const QDateTime &created, const QDateTime &modified);

    // Takes a source file's dates: both are set on the item as they are (a
    // replaced item may get an older date), then passed up the parents.
    void takeSourceDates(const QDateTime &created, const QDateTime &modified);

    // Enciphers a whole file into the data file. Old content is replaced
    // as replacementDataPath() says, so a failure keeps the old content. Throws VYRException: code 1 for a
    // missing source or a file that cannot be opened, 14/15 for a failed
    // write/read, 5 for any other failure.
    virtual void encrypt(QString sourceFile);
    // Deciphers the whole item to destination (through a temporary file
    // beside it) and gives it the item's modification date. Throws like
    // encrypt; a destination that cannot be replaced is "locked".
    virtual void decrypt(QString destination);
    // The same to the file at relative below the tree's root, reached from
    // there without following a link (missing folders are made), with both
    // of the item's dates. A link or a file in the way of a folder throws
    // with refusalText() as the message.
    void decryptBelow(TargetTree &tree, const QString &relative);
    // Why the tree refused a folder: a link in the way, or a folder that
    // cannot be made.
    static QString refusalText(const TargetTree &tree);

    // Streamed reading of the content: open() leaves the position at the
    // first content byte (512) when opened read-only.
    bool open(QIODevice::OpenMode mode);
    qint64 read(char *data, qint64 maxSize);
    void close();
    bool isOpen() const { return m_stream && m_stream->isOpen(); }

protected:
    VYRFile(VYRItemContainer *parent, NoInit);
    friend class VYRItemContainer;

private:
    // The data file to decipher and its vault; throws when the data file is
    // missing, null when the item is in no vault.
    VYRVault *sourceForDecrypt(QString *data);
    QString dataPathOf(const QUuid &id);
    // Second names under id for the revisions beside the data file; the
    // old names are returned.
    QStringList carryRevisions(const QUuid &id);
    QString revisionUnder(const QString &revision, const QUuid &id);

    char m_iv[16] = {};
    // Made by the first open(): a QFile per item would double the memory of
    // a loaded tree.
    std::unique_ptr<QFile> m_stream;
};

#endif // VYRFILE_H
