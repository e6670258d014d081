#ifndef VYRCRYPTOFILE_H
#define VYRCRYPTOFILE_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

class VYRKey;
class VYRKeySchedule;

// A file that enciphers everything written through it and deciphers
// everything read (keystream B, addressed by file offset), after a short inner
// header whose enciphered magic checks the key. Opened unbuffered; a short or
// failed write is returned to the caller as QFile would.
class VYRCryptoFile : public QFile
{
    Q_OBJECT
public:
    enum OpenResult {
        Opened = 0,
        CannotOpen = 1,
        ShortHeader = 2,
        NotThisKind = 3,
        HeaderOrKeyFailed = 4,
        BadMode = 5,
        NoRandom = 6
    };

    static constexpr quint32 Magic = 0xA1B4C3D2u;

    explicit VYRCryptoFile(const QString &fileName);
    ~VYRCryptoFile() override;

    // Read mode: *cipherId and *tag receive the stored values. Write mode
    // (WriteOnly set, also ReadWrite): they are stored. A cipher id outside 1-4
    // or a key too short for it gives 4; when writing this is found before the
    // file is touched.
    int open(OpenMode mode, int *cipherId, VYRKey *key, quint32 *tag, QString name = QString());
    int open(OpenMode mode, int cipherId, VYRKey *key, quint32 tag, QString name = QString());
    void close() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 length) override;

private:
    // Opening without the inner header is not offered: it would read and
    // write in clear.
    using QFile::open;

    bool setUpCipher(int cipherId, VYRKey *key);
    int openForWriting(OpenMode mode, int cipherId, VYRKey *key, quint32 tag, const QString &name);
    int openForReading(OpenMode mode, int *cipherId, VYRKey *key, quint32 *tag, const QString &name);
    void clearCipher();

    bool m_enciphering = false;
    std::shared_ptr<const VYRKeySchedule> m_schedule;
    QByteArray m_keyBytes;
    char m_iv[8] = {};
    int m_passes = 0;
    // A file opened for reading is adopted from a checked descriptor, which
    // leaves QFile without a name; it is given back on close.
    QString m_path;
};

#endif // VYRCRYPTOFILE_H
