#ifndef VYRCRYPTOTHREAD_P_H
#define VYRCRYPTOTHREAD_P_H

// What the job's own files share: the data file's header size, the
// context of the job's texts, the job's descriptor. Nothing else includes it.

#include "vyrcryptothread.h"

#include "platformfiles.h"

#include <QCoreApplication>
#include <QString>

namespace {
const qint64 HeaderSize = 512;

QString tr_(const char *text)
{
    return QCoreApplication::translate("VYRCryptoThread", text);
}
} // namespace

// A descriptor of the job's own, closed when it goes; read and written
// directly, with no file object's calls on the way.
class VYRCryptoThread::Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd(fd)
    {
    }
    ~Descriptor() { close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    // false when the system reports a failed write-back
    bool close()
    {
        const int open = fd;
        fd = -1;
        return open < 0 || PlatformFiles::closeFile(open);
    }
    int fd;
};

#endif // VYRCRYPTOTHREAD_P_H
