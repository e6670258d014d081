/*
 * Supplies icons for entries of the local disk. Drives and folders are reduced to an icon type,
 * which is resolved once through theme, bundled picture and style and then kept in typeCache.
 * Other entries go to IconProvider::fileIcon by path, with the generic file type as the fallback.
 */
#include "localfileiconprovider.h"

#include "iconprovider.h"
#include "modelresources.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStyle>

namespace {

struct TypeIcon
{
    // The three sources in the order in which icon() tries them; the resource may be null, as for
    // the trash can.
    const char *themeName;
    const char *resource;
    QStyle::StandardPixmap standard;
};

TypeIcon typeIcon(QFileIconProvider::IconType type)
{
    switch (type) {
    case QFileIconProvider::Computer:
        return {"computer", ":/res/harddrive_32.png", QStyle::SP_ComputerIcon};
    case QFileIconProvider::Desktop:
        return {"user-desktop", ":/res/closedfolder.png", QStyle::SP_DesktopIcon};
    case QFileIconProvider::Trashcan:
        return {"user-trash", nullptr, QStyle::SP_TrashIcon};
    case QFileIconProvider::Network:
        return {"network-workgroup", ":/res/network_32.png", QStyle::SP_DriveNetIcon};
    case QFileIconProvider::Drive:
        return {"drive-harddisk", ":/res/harddrive_32.png", QStyle::SP_DriveHDIcon};
    case QFileIconProvider::Folder:
        return {"folder", ":/res/closedfolder.png", QStyle::SP_DirClosedIcon};
    case QFileIconProvider::File:
    default:
        return {"text-x-generic", ":/res/icons/mime/unknown.png", QStyle::SP_FileIcon};
    }
}

} // namespace

LocalFileIconProvider::LocalFileIconProvider()
{
    initModelResources();
}

QIcon LocalFileIconProvider::icon(IconType type) const
{
    // Must use constFind and not operator[], which would insert an empty icon for a missing type.
    auto it = typeCache.constFind(type);
    if (it != typeCache.constEnd())
        return *it;
    const TypeIcon t = typeIcon(type);
    QIcon result = QIcon::fromTheme(QLatin1String(t.themeName));
    if (result.isNull() && t.resource && QFile::exists(QLatin1String(t.resource)))
        result = QIcon(QLatin1String(t.resource));
    if (result.isNull() && QApplication::style())
        result = QApplication::style()->standardIcon(t.standard);
    typeCache.insert(type, result);
    return result;
}

QIcon LocalFileIconProvider::icon(const QFileInfo &info) const
{
    // Has to come before the folder test, since a root is a directory too. A path ending in a
    // slash also has an empty file name and counts as a drive.
    if (info.fileName().isEmpty() || info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    // fileIcon may look at the file on disk, so it gets the absolute path.
    QIcon result = IconProvider::fileIcon(info.absoluteFilePath());
    if (result.isNull())
        result = icon(File);
    return result;
}
