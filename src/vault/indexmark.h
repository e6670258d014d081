#ifndef INDEXMARK_H
#define INDEXMARK_H

#include "fileidentity.h"

#include <QByteArray>
#include <QDateTime>

// What a container knows of the index file it last read or placed: the
// file's time, which file it is, and a digest of the records it holds.
// The file tells cheaply that nothing changed; the records decide when the
// file system reports the same file differently later on.
struct IndexMark
{
    QDateTime time;
    FileIdentity file;
    QByteArray digest;

    static QByteArray digestOf(const QByteArray &records);
};

#endif // INDEXMARK_H
