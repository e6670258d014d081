#ifndef ICONPROVIDER_H
#define ICONPROVIDER_H

#include <QIcon>
#include <QPixmap>
#include <QString>

class QFileIconProvider;

// File-type icons for vault files (which exist only inside the vault) and
// the program's composed images. Every composed image is kept in
// QPixmapCache, so each is drawn once. GUI thread only.
class IconProvider
{
public:
    static QIcon folderIcon();
    static QIcon fileIcon(const QString &path);
    static QPixmap pixmap(const QString &path);
    static QPixmap cachedPixmap(const QString &path, bool mirrored);
    static QIcon iconWithCount(const QString &path, int count);
    static QIcon iconWithLargeCount(const QString &basePath, const QString &overlayPath, int count);

    // The text of a count badge: "999+" from 1000 on (negative counts too).
    static QString badgeText(int count);

private:
    IconProvider();
    ~IconProvider();
    static IconProvider *instance();
    QIcon typeIcon(const QString &suffix) const;

    QFileIconProvider *m_provider;
};

#endif // ICONPROVIDER_H
