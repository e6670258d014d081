#ifndef EXPORTFIXTURE_H
#define EXPORTFIXTURE_H

// A vault with a small tree for the export and drag tests:
//   V/a.txt, V/F/b.bin, V/F/G/c.txt, V/E (empty), V/Other/a.txt
// Plain copies go below the fixture's own temporary root.

#include "fileutils.h"
#include "testsupport.h"
#include "vaultfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

class ExportFixture
{
public:
    ExportFixture()
    {
        QDir().mkpath(tmp.filePath("temp"));
        FileUtils::setTempPath(tmp.filePath("temp"));
        vault = VaultFixture::createVault(VYRFileSystem::instance(), tmp.filePath("vault"), QStringLiteral("V"),
                                          VaultFixture::testKey());
        if (!vault)
            return;
        addFile(vault, "a.txt", TestSupport::pseudoRandomBytes(3000, 1));
        VYRFolder *f = vault->addFolder(QStringLiteral("F"));
        addFile(f, "b.bin", TestSupport::pseudoRandomBytes(70000, 2));
        VYRFolder *g = f->addFolder(QStringLiteral("G"));
        addFile(g, "c.txt", QByteArray("c"));
        vault->addFolder(QStringLiteral("E"));
        VYRFolder *other = vault->addFolder(QStringLiteral("Other"));
        addFile(other, "a.txt", QByteArray("the other a"));
        // Folder dates of their own, so that copies can be checked against them.
        f->setDateModified(QDateTime(QDate(2019, 3, 4), QTime(5, 6, 7)));
        g->setDateModified(QDateTime(QDate(2018, 1, 2), QTime(3, 4, 5)));
    }
    ~ExportFixture()
    {
        VYRFileSystem::instance()->clearChildren();
    }

    VYRFile *addFile(VYRItemContainer *c, const QString &name, const QByteArray &content)
    {
        const QString src = tmp.filePath("pc/" + QString::number(++count) + "/" + name);
        if (!tmp.writeFile("pc/" + QString::number(count) + "/" + name, content))
            return nullptr;
        // A date of its own, before today, for the copy's time.
        FileUtils::setModificationTime(src, QDateTime(QDate(2020, 5, count % 28 + 1), QTime(10, count % 60)));
        VYRFile *f = c->addFile(src);
        f->encrypt(src);
        plain.insert(f->getFullPath(), content);
        return f;
    }
    VYRItem *item(const QString &path) { return VYRFileSystem::instance()->getItemByPath(path); }
    QList<VYRItem *> items(const QStringList &paths)
    {
        QList<VYRItem *> out;
        for (const QString &p : paths)
            out.append(item(p));
        return out;
    }

    TestSupport::TempFolder tmp;
    VYRVault *vault = nullptr;
    QHash<QString, QByteArray> plain; // item path -> content
    int count = 0;
};

#endif // EXPORTFIXTURE_H
