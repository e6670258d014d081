#include "vyrfilesystem.h"

#include "vyrexception.h"

VYRFileSystem *VYRFileSystem::instance()
{
    static VYRFileSystem *root = new VYRFileSystem;
    return root;
}

VYRFileSystem::VYRFileSystem()
    : VYRItemContainer(QStringLiteral("Vaults"), nullptr)
{
    setLoaded(true);
    m_modified.store(false);
}

VYRFileSystem::~VYRFileSystem()
{
    clearChildren_imp();
}

VYRFolder *VYRFileSystem::addFolder(const QString &)
{
    throw VYRException(QStringLiteral("Not allow to add folder in FileSystem root."));
}

VYRFile *VYRFileSystem::addEmptyFile()
{
    throw VYRException(QStringLiteral("Not allow to add file in FileSystem root."));
}

VYRFile *VYRFileSystem::addFile(const QString &)
{
    throw VYRException(QStringLiteral("Not allow to add file in FileSystem root."));
}

QString VYRFileSystem::uniqueName(const QString &name)
{
    auto taken = [this](const QString &n) {
        for (VYRItem *c : qAsConst(m_children)) {
            if (c->getName() == n)
                return true;
        }
        return false;
    };
    if (!taken(name))
        return name;
    for (int n = 1;; ++n) {
        const QString candidate = name + QLatin1Char('_') + QString::number(n);
        if (!taken(candidate))
            return candidate;
    }
}
