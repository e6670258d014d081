#include "vyrfile.h"

#include "fileutils.h"
#include "vyrexception.h"
#include "vyritemcontainer.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QDir>
#include <QFileInfo>

VYRFile::VYRFile(VYRItemContainer *parent)
    : VYRItem(QStringLiteral("file"))
{
    if (!parent)
        throw VYRException(QStringLiteral("File without a container."));
    m_parent = parent;
}

VYRFile::VYRFile(VYRItemContainer *parent, NoInit)
    : VYRItem(QStringLiteral("file"), NoInit())
{
    if (!parent)
        throw VYRException(QStringLiteral("File without a container."));
    m_parent = parent;
}

VYRFile::VYRFile(VYRItemContainer *parent, const QString &sourceFile)
    : VYRFile(parent)
{
    QString name = QDir::fromNativeSeparators(sourceFile);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (!FileUtils::isValidFileName(name))
        throw VYRException(VYRException::InvalidFileName);
    if (parent->childByName(name)) {
        VYR_ERROR << "Name already exists" << name;
        name = parent->uniqueName(name);
    }
    m_name = name;
    const QString data = getFullPhysicalFileName_imp();
    if (!data.isEmpty())
        FileUtils::mkpath(FileUtils::getDirPath(data));
    const QFileInfo source(sourceFile);
    if (source.exists()) {
        m_created = FileUtils::getCreationTime(sourceFile);
        m_modified = FileUtils::getModificationTime(sourceFile);
    }
}

VYRFile::~VYRFile() = default;

void VYRFile::loadRecord(QDataStream &, unsigned)
{
}

QString VYRFile::getFullPhysicalFileName()
{
    VYRItemTryLocker locker(this, false, 20000);
    return getFullPhysicalFileName_imp();
}

QString VYRFile::getFullPhysicalFileName_imp()
{
    VYRVault *v = nullptr;
    if (getVault(&v) != 0) {
        VYR_ERROR << "getFullPhysicalFileName_imp failed";
        return QString();
    }
    const QString hex = FileUtils::uuidToHex(m_id);
    return QDir::toNativeSeparators(v->getPhysicalPath_imp() + QLatin1Char('/') + hex.left(2)
                                    + QLatin1Char('/') + hex);
}
