/*
 * Holds named keys in a hash and mirrors them in one file: a 32-bit count, then a name and a key
 * per entry. The constructor loads the file, getKey answers from the hash alone, and setKey
 * changes the hash and rewrites the whole file. Writing fills a temporary file first and commits
 * it over the real one only once it is synced and closed.
 */
#include "vyrkeychain.h"

#include "atomicfile.h"
#include "platformfiles.h"
#include "vyrlogging.h"

#include <QDataStream>
#include <QFile>

VYRKeyChain::VYRKeyChain(QString path)
    : path(path)
{
    // The status is not kept here. A missing file and an unreadable one both leave the chain
    // empty; calling read() again tells them apart.
    read();
}

int VYRKeyChain::read()
{
    keys.clear();
    if (!QFile::exists(path))
        return 0;
    // Never a blocking open: a FIFO in its place would hang the caller; a
    // link in its place is refused.
    QFile file;
    QString why;
    if (!PlatformFiles::openRegularFile(file, path, &why, QIODevice::NotOpen, PlatformFiles::NoFollow)) {
        VYR_ERROR << "error reading keychain" << why;
        return 1;
    }
    QDataStream in(&file);
    quint32 count = 0;
    in >> count;
    // The status check ends the loop at the first bad entry, whatever the count says. With a count
    // of 5 and data for two entries, the third read fails, the two are dropped below and 1 is
    // returned.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString name;
        VYRKey key{VYRKey::NoRandom()};
        in >> name >> key;
        if (in.status() == QDataStream::Ok) {
            // A name stored twice keeps both entries.
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            keys.insertMulti(name, key);
            QT_WARNING_POP
        }
    }
    const int status = int(in.status());
    if (status != QDataStream::Ok) {
        VYR_ERROR << "VYRKeyChain::read failed. Status=" << status;
        keys.clear();
    }
    file.close();
    return status;
}

int VYRKeyChain::write()
{
    const QString temporary = AtomicFile::temporaryPathFor(path);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        VYR_ERROR << file.errorString();
        return 1;
    }
    // Access is narrowed while the file is still empty, before any key is written to it.
    PlatformFiles::makeOwnerOnly(file);
    QDataStream out(&file);
    // size() counts repeated names separately, so it matches the number of entries the loop
    // writes.
    out << quint32(keys.size());
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        out << it.key() << it.value();
    bool ok = out.status() == QDataStream::Ok && AtomicFile::sync(file);
    // Taken before close(), which can reset the error text.
    const QString why = file.errorString();
    file.close();
    // Closing flushes what is still buffered and can fail too, so its error counts before the
    // commit.
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok) {
        VYR_ERROR << "cannot write" << temporary << why;
        QFile::remove(temporary);
        return 1;
    }
    QString error;
    if (!AtomicFile::commit(temporary, path, &error)) {
        VYR_ERROR << error;
        return 1;
    }
    return 0;
}

int VYRKeyChain::getKey(QString name, VYRKey &key)
{
    // Where a name is stored twice, the entry inserted last is found.
    const auto it = keys.constFind(name);
    if (it == keys.cend())
        return 1;
    key = it.value();
    return 0;
}

int VYRKeyChain::setKey(QString name, VYRKey key)
{
    // An existing entry is replaced. A result of 1 speaks of the file only: the hash holds the new
    // key either way.
    keys.insert(name, key);
    return write();
}
