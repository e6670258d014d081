#ifndef VYRCRYPTOTHREAD_H
#define VYRCRYPTOTHREAD_H

#include "vyrciphers.h"
#include "vyrfilesystementry.h"

#include <QDateTime>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

class QFileDevice;
class VYRItem;
class VYRVault;

// One encrypt (adding a file to a vault) or decrypt (extracting a file item)
// in a thread of its own. The caller fills the job fields, starts the thread,
// waits until it has stopped and reads the result, a VYRException code.
class VYRCryptoThread : public QThread
{
    Q_OBJECT
public:
    VYRCryptoThread();
    ~VYRCryptoThread() override;

    // Encrypt: the new content is written beside the data file and only
    // moved over it when complete. Returns a result code; the text signals
    // report the open failures.
    int encrypt(QString source, QString target, QString headerName);
    // Decrypt: written to a temporary file beside the target, renamed over
    // it when complete.
    int decrypt(QString source, QString target);

    std::atomic<bool> cancel{false}; // set by progress_canceled() from another thread
    int result = 0;
    int function = 0;                // 0 encrypt, 1 decrypt
    QString targetContainerPath;     // encrypt: tree path of the receiving container
    QDateTime date;                  // header time of a new data file
    bool overwrite = false;          // encrypt: replace an item of the same name
    bool replacing = false;
    VYRFileSystemEntry entry;        // encrypt: source; decrypt: destination and tree path
    VYRKey key;                      // the vault's key, copied in by the job
    int cipherId = 0;

    // The writes of content blocks and the volume queries go through these,
    // so that tests can make a disk fill up or a volume look like FAT32.
    std::function<qint64(QFileDevice &file, const char *data, qint64 size)> writeBlock;
    std::function<bool(const QString &path, qint64 &bytes)> freeDisk;
    std::function<int(VYRVault *vault)> largeFileFlag; // 0 for FAT32

signals:
    void progress(int percentDone);
    void VYRCryptToError(QString msg);
    void VYRFileAccessDeny(QString msg);

public slots:
    // Asks the job to stop and returns once run() has returned.
    void progress_canceled();

protected:
    void run() override;

private:
    int runEncrypt();
    int runDecrypt();
    int encryptTo(const QString &source, const QString &writePath, const QString &target,
                  const QString &headerName);
    int cipherLoop(QFileDevice &in, QFileDevice &out, const QString &outPath, qint64 total,
                   const char *iv8, bool encrypting);
    // 2 when the volume of path has no room left for what a write missed, else 14.
    int writeFailure(const QString &path, qint64 missing);
    VYRItem *itemAtPath(const QString &path);

    qint64 m_plainBytes = 0;
};

#endif // VYRCRYPTOTHREAD_H
