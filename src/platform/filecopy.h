#ifndef FILECOPY_H
#define FILECOPY_H

#include <QString>

#include <functional>

// Bulk file copying helpers: the kernel copies the bytes where it can.
class FileCopy
{
public:
    // Copies from the current offsets of two open descriptors until the end
    // of the input: copy_file_range(2), or read/write through a large buffer
    // where the file systems do not support it. Every write is checked; a
    // short write is an error. `chunk` is called with each amount copied.
    // false with errno kept on failure (*failedWrite tells which side).
    static bool copyContents(int in, int out, const std::function<void(qint64)> &chunk,
                             bool *failedWrite = nullptr);
    // Starts writing the file's dirty pages out without waiting, so that a
    // later sync of many files has less left to wait for. false on failure
    // (only a hint: the later sync still decides).
    static bool startWriteOut(int fd);

    FileCopy() = delete;
};

#endif // FILECOPY_H
