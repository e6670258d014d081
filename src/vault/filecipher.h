#ifndef FILECIPHER_H
#define FILECIPHER_H

#include <QString>

#include <atomic>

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
        CipherFailed = 18,
        Stopped = 19        // decrypt: the stop flag was set
    };

    // Throws VYRException (code 1) when a file cannot be opened.
    static int encryptFile(QString source, QString target, QString headerName, int cipherId, VYRKey *key);
    // A set stop flag ends it at the next chunk (Stopped).
    static int decryptFile(QString source, QString target, int cipherId, VYRKey key,
                           const std::atomic<bool> *stop = nullptr);
    // The same into out, a file open for unbuffered writing, left open.
    static int decryptTo(const QString &source, QFile &out, int cipherId, VYRKey key);

    FileCipher() = delete;
};

#endif // FILECIPHER_H
