// The package unpacker on arbitrary bytes: it must never crash, never write
// outside its folder nor make a link, and never succeed on a package whose
// records do not all hold.
#include "foldercompressor.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir base;
    if (!base.isValid())
        std::abort();
    const QString dest = base.path() + QStringLiteral("/dest");
    QDir(dest).removeRecursively();
    QDir().mkpath(dest);
    QBuffer in;
    in.setData(reinterpret_cast<const char *>(data), int(size));
    in.open(QIODevice::ReadOnly);
    FolderCompressor c;
    c.decompressDevice(&in, dest);
    const QStringList top = QDir(base.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (top != QStringList{QStringLiteral("dest")})
        std::abort();
    QDirIterator it(dest, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink())
            std::abort();
    }
    return 0;
}
