#include "filecopy.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace {
// Large enough that per-call costs vanish, small enough for smooth progress.
const size_t Chunk = 8 * 1024 * 1024;
const size_t BufferSize = 1024 * 1024;

bool writeAll(int out, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(out, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}
} // namespace

bool FileCopy::copyContents(int in, int out, const std::function<void(qint64)> &chunk, bool *failedWrite)
{
    if (failedWrite)
        *failedWrite = false;
    bool kernel = true;
    std::vector<char> buffer;
    for (;;) {
        if (kernel) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, Chunk, 0);
            if (n > 0) {
                if (chunk)
                    chunk(n);
                continue;
            }
            if (n == 0)
                return true;
            if (errno == EINTR)
                continue;
            // Not supported here (other file systems, old kernels): plain copy.
            if (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL) {
                kernel = false;
                continue;
            }
            // copy_file_range does not tell which side failed: a full disk or
            // a size limit are write errors, the rest count as write errors too
            // unless they are typical read errors.
            if (failedWrite)
                *failedWrite = errno != EIO && errno != EISDIR && errno != EBADF;
            return false;
        }
        if (buffer.empty())
            buffer.resize(BufferSize);
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        if (!writeAll(out, buffer.data(), size_t(got))) {
            if (failedWrite)
                *failedWrite = true;
            return false;
        }
        if (chunk)
            chunk(got);
    }
}

bool FileCopy::startWriteOut(int fd)
{
    return ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) == 0;
}

