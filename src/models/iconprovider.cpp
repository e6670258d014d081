/*
 * Finds icons for file names and composes pictures with badges or overlays, using QPixmapCache as
 * the shared store. File icons are looked up by suffix through the MIME database, the icon theme
 * and the bundled images, with the platform's provider as the last resort. The other methods load
 * an image from a path, alter it if asked and store it under a key built from their arguments. The
 * cache may drop entries at any time, so a miss just means the work is done again. The public
 * methods that read images call instance() first, because its constructor sets up the model
 * resources.
 */
#include "iconprovider.h"

#include "modelresources.h"
#include "vyrlogging.h"

#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPixmapCache>

namespace {
// The size of a file-type icon as the views ask for it.
const int kTypeIconSize = 32;

// Gives an empty string when there is no such picture, which lets typeIcon go on to the next
// candidate.
QString bundledTypeIcon(const QString &name)
{
    const QString path = QStringLiteral(":/res/icons/mime/") + name + QStringLiteral(".png");
    return QFile::exists(path) ? path : QString();
}
} // namespace

IconProvider::IconProvider()
    : m_provider(new QFileIconProvider)
{
    initModelResources();
}

IconProvider::~IconProvider()
{
    delete m_provider;
}

IconProvider *IconProvider::instance()
{
    // Kept until the process ends, like the pixmap cache it fills.
    static IconProvider *provider = new IconProvider;
    return provider;
}

QIcon IconProvider::folderIcon()
{
    return instance()->m_provider->icon(QFileIconProvider::Folder);
}

QIcon IconProvider::typeIcon(const QString &suffix) const
{
    // The type by name alone: the vault file does not exist on the PC.
    const QMimeDatabase db;
    // The "foo." prefix makes a complete file name out of the suffix: "png" is looked up as
    // "foo.png" and gives image/png. The theme is then asked for "image-png" and after that for
    // the generic "image-x-generic".
    const QMimeType type = db.mimeTypeForFile(QStringLiteral("foo.") + suffix, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull()) {
        // No theme (or not this icon): the bundled ones.
        QString bundled = bundledTypeIcon(type.genericIconName());
        if (bundled.isEmpty())
            bundled = bundledTypeIcon(QStringLiteral("unknown"));
        if (!bundled.isEmpty())
            icon = QIcon(bundled);
    }
    return icon;
}

QIcon IconProvider::fileIcon(const QString &path)
{
    IconProvider *self = instance();
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // The part after the last dot counts, so "a.tar.gz" gives "gz" and "Makefile" gives nothing.
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1);

    // Such a suffix says little about the look of the file, so an existing one gets the icon the
    // platform has for that very file. It stays out of the cache, where the suffix is the key and
    // other files would pick it up.
    if ((suffix.isEmpty() || suffix == QLatin1String("exe")) && QFileInfo::exists(path))
        return self->m_provider->icon(QFileInfo(path));

    QPixmap cached;
    if (QPixmapCache::find(suffix, &cached))
        return QIcon(cached);

    const QIcon icon = self->typeIcon(suffix);
    // This fallback depends on the path and so is not stored under the suffix either.
    if (icon.isNull())
        return self->m_provider->icon(QFileInfo(path));
    const QPixmap pm = icon.pixmap(kTypeIconSize, kTypeIconSize);
    if (pm.isNull())
        return self->m_provider->icon(QFileInfo(path));
    QPixmapCache::insert(suffix, pm);
    return QIcon(pm);
}

QPixmap IconProvider::pixmap(const QString &path)
{
    instance();
    QPixmap pm;
    if (QPixmapCache::find(path, &pm))
        return pm;
    const QIcon icon(path);
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    // Failures are not cached, so a missing image is tried again on the next call.
    if (sizes.isEmpty())
        return QPixmap();
    pm = icon.pixmap(sizes.last());
    if (pm.isNull())
        return pm;
    // An icon file with several sizes is shown at its smallest logical size
    // with the largest image behind it.
    pm.setDevicePixelRatio(sizes.count());
    QPixmapCache::insert(path, pm);
    return pm;
}

QPixmap IconProvider::cachedPixmap(const QString &path, bool mirrored)
{
    instance();
    // The suffix "M0" or "M1" keeps both variants apart from each other and from the entry of
    // pixmap(), which may have another pixel ratio.
    const QString key = path + QLatin1Char('M') + QString::number(mirrored ? 1 : 0);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    QImage image(path);
    if (image.isNull())
        return QPixmap();
    if (mirrored)
        image = image.mirrored(true, false);
    pm = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pm);
    return pm;
}

QString IconProvider::badgeText(int count)
{
    // The cast lets one comparison catch both ends: -1 becomes 4294967295 and so counts as 1000 or
    // more.
    return uint(count) >= 1000u ? QStringLiteral("999+") : QString::number(count);
}

QIcon IconProvider::iconWithCount(const QString &path, int count)
{
    instance();
    const QString text = badgeText(count);
    // Keyed by the text and not the number, so counts from 1000 on share one entry.
    const QString key = path + QLatin1Char('#') + text;
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return QIcon(pm);

    const QIcon icon(path);
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (sizes.isEmpty())
        return QIcon();
    const QPixmap base = icon.pixmap(sizes.last());
    QImage image(base.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be cleared before the base is drawn over
    // it.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted.
        QPainter painter(&image);
        painter.drawPixmap(0, 0, base);
        QFont font(QStringLiteral("Arial"));
        font.setWeight(75);
        // The text grows with the number of sizes in the file: one size gives 6 points, two give
        // 12.
        font.setPointSize(int(6.2 * sizes.count()));
        painter.setFont(font);
        // Measures the text without drawing it; the badge is then built from this width and
        // height.
        const QRect textRect = painter.boundingRect(QRect(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
        const int w = textRect.width();
        const int h = textRect.height();
        const int width = image.width();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::red);
        painter.setBrush(Qt::red);
        // For an image 64 wide and text 20 wide the badge starts at 32 and is 28 wide, which
        // leaves 4 pixels to the right edge. The text starts at 36, with 4 pixels of red on either
        // side.
        painter.drawRoundedRect(QRect(width - w - 12, textRect.top(), w + 8, h), 7, 7);
        painter.setPen(Qt::white);
        painter.drawText(QRect(width - w - 8, textRect.top(), w, h), Qt::AlignCenter, text);
    }
    pm = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pm);
    return QIcon(pm);
}

QIcon IconProvider::iconWithLargeCount(const QString &basePath, const QString &overlayPath, int count)
{
    instance();
    const QString key = basePath + QLatin1Char('_') + overlayPath + QLatin1Char('_') + QString::number(count);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return QIcon(pm);
    const QPixmap base(basePath);
    if (base.isNull())
        return QIcon();
    const QPixmap overlay(overlayPath);
    QImage image(base.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.drawPixmap(0, 0, base);
        // A missing overlay leaves the plain base, otherwise it sits in the bottom right corner:
        // 24 pixels on a base of 64 start at 40.
        if (!overlay.isNull())
            painter.drawPixmap(image.width() - overlay.width(), image.height() - overlay.height(), overlay);
    }
    pm = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pm);
    return QIcon(pm);
}
