// Made the committed vault-list fixtures and the fuzz seeds once; not part
// of the build. Run: make_filesystem_files <source folder>
#include "filesystemfixture.h"
#include "testsupport.h"
#include "vyrcryptofile.h"
#include "vyrfilesystem.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString src = QString::fromLocal8Bit(argv[1]);
    const QString data = src + QStringLiteral("/tests/data/filesystem/");
    const QString seeds = src + QStringLiteral("/fuzz/corpus/");
    QDir().mkpath(data);
    VYRKey password = VaultFixture::testPasswordKey();

    QList<VaultInfo> entries = FileSystemFixture::entries();
    QList<VaultInfo *> list;
    for (VaultInfo &e : entries)
        list.append(&e);
    if (VYRFileSystem::saveToFile(data + "filesystem-good.dat", list, &password) != 0
        || VYRFileSystem::saveToFile(data + "filesystem-empty.dat", QList<VaultInfo *>(), &password) != 0)
        return 1;
    const QByteArray good = TestSupport::readFile(data + "filesystem-good.dat");
    // cut inside the second entry: the device opens, the list does not read
    TestSupport::writeFile(data + "filesystem-truncated.dat", good.left(24 + 4 + 120));
    // cut inside the device's own header
    TestSupport::writeFile(data + "filesystem-short.dat", good.left(10));
    TestSupport::writeFile(data + "filesystem-foreign.dat", QByteArray("VYR config\n\0\0\0\x01", 15));

    // A list that claims more entries than it holds.
    {
        VYRCryptoFile f(data + "filesystem-overcount.dat");
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate, 2, &password, 1, QString()) != 0)
            return 1;
        QDataStream out(&f);
        out << quint32(0x7fffffff) << entries.first();
    }

    // Fuzz seeds: mode 0 is a whole file, mode 1 a payload the target enciphers.
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out << quint32(entries.size());
        for (const VaultInfo &e : qAsConst(entries))
            out << e;
    }
    QDir().mkpath(seeds + "fuzz_filesystem");
    TestSupport::writeFile(seeds + "fuzz_filesystem/payload-three", QByteArray(1, '\1') + payload);
    TestSupport::writeFile(seeds + "fuzz_filesystem/payload-empty", QByteArray("\1\0\0\0\0", 5));
    TestSupport::writeFile(seeds + "fuzz_filesystem/payload-cut", QByteArray(1, '\1') + payload.left(70));
    TestSupport::writeFile(seeds + "fuzz_filesystem/file-good", QByteArray(1, '\0') + good);
    TestSupport::writeFile(seeds + "fuzz_filesystem/file-short", QByteArray(1, '\0') + good.left(10));
    return 0;
}
