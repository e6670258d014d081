#ifndef FOLDERCOMPRESSOR_H
#define FOLDERCOMPRESSOR_H

#include <QMap>
#include <QObject>
#include <QString>

class QIODevice;

// Update and set-up packages: a flat run of records, each a relative path
// (QDataStream text) and the file's content in qCompress form (QDataStream
// byte array). Unpacking checks every field: a link record, an unsafe path,
// a truncated package or content that does not uncompress to its stated
// size fails the whole unpacking.
class FolderCompressor : public QObject
{
    Q_OBJECT
public:
    enum Failure {
        NoFailure,
        Damaged,     // a truncated or corrupt record
        UnsafePath,  // a path outside the destination or a link
        CannotWrite  // the destination could not be written
    };

    explicit FolderCompressor(QObject *parent = nullptr);

    // Recreates the destination empty and unpacks the whole archive into it;
    // true when every record was written.
    bool decompressFolder(const QString &archivePath, const QString &destinationFolder);
    // The same from an open device into an existing, empty folder.
    bool decompressDevice(QIODevice *archive, const QString &destinationFolder);
    // Why the last unpacking failed.
    QString errorString() const { return m_error; }
    Failure failure() const { return m_failure; }

    // A record path that stays inside the destination: not empty, relative,
    // no drive, no empty, "." or ".." component, no "\" and no NUL.
    static bool isSafeRelativePath(const QString &path);

    // Writes every file below `folder` (sorted, links refused) and then the
    // extra entries (name -> content), which replace files of the same name.
    static bool compressFolder(const QString &folder, const QString &archivePath,
                               const QMap<QString, QByteArray> &extraFiles, QString *error);

private:
    bool fail(const QString &why, Failure kind = Damaged);
    bool readSize(QIODevice *in, quint32 *size);
    bool unpackContent(QIODevice *in, quint32 fieldSize, const QString &outputPath);

    QString m_error;
    Failure m_failure = NoFailure;
};

#endif // FOLDERCOMPRESSOR_H
