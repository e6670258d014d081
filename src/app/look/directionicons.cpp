/*
 * Keeps a plain and a mirrored icon for each added action and shows the one that fits the layout
 * direction. Both are made once in add(), so repeated calls of apply() never mirror an icon that
 * is already mirrored.
 */
#include "directionicons.h"

#include <QAction>
#include <QPixmap>
#include <QTransform>

void DirectionIcons::add(QAction *action)
{
    m_entries.append(Entry{action, action->icon(), mirrored(action->icon())});
}

void DirectionIcons::apply(Qt::LayoutDirection direction)
{
    for (const Entry &e : qAsConst(m_entries)) {
        // The QPointer turns null when its action is deleted; such an entry is skipped.
        if (e.action)
            e.action->setIcon(direction == Qt::RightToLeft ? e.rightToLeft : e.leftToRight);
    }
}

QIcon DirectionIcons::mirrored(const QIcon &icon)
{
    QList<QSize> sizes = icon.availableSizes();
    // a theme icon may not list its sizes: those the window shows
    if (sizes.isEmpty())
        sizes = {QSize(16, 16), QSize(22, 22), QSize(32, 32)};
    QIcon result;
    const QTransform flip = QTransform::fromScale(-1, 1);
    for (const QSize &size : qAsConst(sizes)) {
        const QPixmap picture = icon.pixmap(size);
        if (!picture.isNull())
            result.addPixmap(picture.transformed(flip));
    }
    return result;
}
