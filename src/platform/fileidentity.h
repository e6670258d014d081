#ifndef FILEIDENTITY_H
#define FILEIDENTITY_H

#include <QString>
#include <QtGlobal>

// Which file stands at a path, as far as a later look can tell: its device
// and inode, its size and its modification time to the nanosecond. A file
// renamed into place keeps all of them; one that another program writes
// anew, or over in place, differs in at least one, whatever its time says.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;

    // Invalid when nothing can be read at the path.
    static FileIdentity of(const QString &path);
    bool isValid() const { return size >= 0; }
    bool operator==(const FileIdentity &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs;
    }
    bool operator!=(const FileIdentity &o) const { return !(*this == o); }
};

#endif // FILEIDENTITY_H
