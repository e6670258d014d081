#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TestSupport {

// A temporary folder that a test fills as a vault or a PC folder; removed
// with the object.
class TempFolder
{
public:
    TempFolder();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    // An absolute path below the folder; its parent folders are created.
    QString filePath(const QString &relative) const;
    // Writes a file below the folder (parents created); false on failure.
    bool writeFile(const QString &relative, const QByteArray &content) const;

private:
    QTemporaryDir m_dir;
};

// Bytes that are the same for the same seed: reproducible test content.
QByteArray pseudoRandomBytes(int size, quint32 seed);

QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &content);
// Every file below a folder (hidden ones too), relative names, sorted.
QStringList filesBelow(const QString &folder);
// The permission bits of a file or folder (stat, a link not followed);
// -1 when it cannot be looked at.
int modeOf(const QString &path);

// A device that accepts writes (kept in memory) up to a limit and fails
// every write after it, like a disk that fills up.
class FailingDevice : public QIODevice
{
    Q_OBJECT
public:
    explicit FailingDevice(qint64 failAfter, QObject *parent = nullptr);
    QByteArray written() const { return m_data; }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 length) override;

private:
    qint64 m_failAfter;
    QByteArray m_data;
};

// While it lives, writes beyond `bytes` in any file of this process fail
// with EFBIG, as on a full disk (SIGXFSZ is ignored meanwhile).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    qint64 m_old;
    void (*m_oldHandler)(int);
};

// The figures of the volume holding `path` as the system gives them: from
// the mount table where it lists the volume, else (a chroot's root is no
// mount point) straight from statvfs.
bool systemVolumeBytes(const QString &path, qint64 *available, qint64 *total);

// QCoreApplication::exit() leaves the thread marked as quitting when no loop
// ran it out (a window's exit called straight from a test): every later
// QEventLoop::exec() of the process then returns at once, so a job's wait
// returned before its file ended. Clears that mark; true if it was set.
bool clearQuitRequest();

// The path of a committed fixture below tests/data.
QString dataPath(const QString &relative);

} // namespace TestSupport

#endif
