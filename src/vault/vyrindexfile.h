#ifndef VYRINDEXFILE_H
#define VYRINDEXFILE_H

#include <QByteArray>
#include <QString>

class VYRKey;

// Reading and writing the enciphered index files ("index.dat" and the
// folder indexes) as a whole. From tag 3 the records are stored as one
// QByteArray holding qCompress of them; below as they are. The tag stored
// in a file decides which, so a vault caught half-way through an upgrade
// still loads.
class VYRIndexFile
{
public:
    enum Result {
        Ok = 0,
        // 1-6: the results of VYRCryptoFile::open
        Damaged = 20,   // the payload ends early or does not uncompress
        WriteFailed = 21
    };

    // headerName empty: no 512-byte header ("index.dat"). On Ok *records
    // holds the plain record bytes and *cipherId, *tag the stored values.
    static int read(const QString &path, const QString &headerName, const VYRKey &key,
                    int *cipherId, quint32 *tag, QByteArray *records, QString *error = nullptr);
    // What a load returns for a failed read: VYRException::WrongKey when the
    // key does not open the file, else VYRException::GeneralError.
    static int loadResult(int readResult);
    // Written to a temporary sibling, checked, flushed and renamed over the
    // old file: a failure at any point leaves the old file as it was.
    static int write(const QString &path, const QString &headerName, const VYRKey &key, int cipherId,
                     quint32 tag, const QByteArray &records, QString *error = nullptr);
    // The first half of write(): written to a temporary sibling (its name in
    // *temporary) and checked, not flushed. The caller flushes it and renames
    // it over path, or removes it.
    static int stage(const QString &path, const QString &headerName, const VYRKey &key, int cipherId,
                     quint32 tag, const QByteArray &records, QString *temporary, QString *error = nullptr);

    // qUncompress that refuses sizes no deflate stream can produce and a
    // stored size that does not match; false for damaged data.
    static bool uncompress(const QByteArray &compressed, QByteArray *out);

    VYRIndexFile() = delete;
};

#endif // VYRINDEXFILE_H
