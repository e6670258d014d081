#ifndef FILECIPHER_H
#define FILECIPHER_H

#include <QString>

class QFile;
class VYRKey;

// Whole-file enciphering into and out of the data file of a file item: the
// 512-byte header, then the content under keystream A at its file offsets,
// in 64 KiB chunks through one buffer.
class FileCipher
{
public:
    enum Result {
        Ok = 0,
        NoRandom = 2,       // encrypt: no random IV
        HeaderNotWritten = 3,
        HeaderNotValid = 2, // decrypt
        WriteFailed = 14,   // a write came back short or failed
        ReadFailed = 15,
        CipherFailed = 18
    };

    // Throws VYRException (code 1) when a file cannot be opened.
    static int encryptFile(QString source, QString target, QString headerName, int cipherId, VYRKey *key);
    static int decryptFile(QString source, QString target, int cipherId, VYRKey key);
    // The same into out, a file open for unbuffered writing, left open.
    static int decryptTo(const QString &source, QFile &out, int cipherId, VYRKey key);

    FileCipher() = delete;
};

#endif // FILECIPHER_H
