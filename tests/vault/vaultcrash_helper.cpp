// Child process of tst_vaultcrash: opens the vault at argv[1] and, until it
// is killed, adds one file item (with its data file written first) to one of
// the folders F0..F4 and saves the vault.

#include "atomicfile.h"
#include "fileutils.h"
#include "testsupport.h"
#include "vaultfixture.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    VYRFileSystem root;
    int r = -1;
    VYRVault *v = VaultFixture::openVault(&root, QString::fromLocal8Bit(argv[1]), VaultFixture::testKey(), &r);
    if (r != 0)
        return 3;
    int next = 0;
    for (int j = 0; j < 5; ++j) {
        auto *f = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/F%1").arg(j)));
        if (!f)
            return 4;
        f->getChildCount(); // loads it
        for (VYRItem *i : f->getChildren())
            next = qMax(next, i->getName().mid(1).toInt() + 1);
    }
    std::printf("ready %d\n", next);
    std::fflush(stdout);
    for (;; ++next) {
        auto *f = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/F%1").arg(next % 5)));
        VYRFile *file = f->addEmptyFile();
        file->setName_imp(QStringLiteral("f%1").arg(next));
        const QByteArray content = TestSupport::pseudoRandomBytes(600 + next % 900, quint32(next + 1));
        const QString data = file->getFullPhysicalFileName_imp();
        FileUtils::mkpath(FileUtils::getDirPath(data));
        if (!AtomicFile::write(data, content))
            return 5;
        file->setSize(content.size());
        file->setSizeOnDisk(content.size());
        if (v->save() != 0)
            return 6;
    }
}
