/*
 * Sets icon and tool tip of two tool bar actions from a count. The public functions only choose
 * the picture and the translated texts; setBadgeIcon() decides between the badge and the plain
 * picture.
 */
#include "badgeicons.h"

#include "appresources.h"
#include "iconprovider.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>

namespace {
void setBadgeIcon(QAction *action, int count, const QString &image, const QString &busyTip, const QString &idleTip)
{
    if (!action)
        return;
    // The pictures are looked up under ":/res/", so registration has to come first.
    initAppResources();
    // Only 0 counts as idle. With 3, "There are %1 file(s)" becomes "There are 3 file(s)".
    if (count != 0) {
        action->setIcon(IconProvider::iconWithCount(image, count));
        action->setToolTip(busyTip.arg(count));
    } else {
        action->setIcon(QIcon(IconProvider::pixmap(image)));
        action->setToolTip(idleTip);
    }
}
} // namespace

void BadgeIcons::setArchiveIcon(QAction *action, int count)
{
    setBadgeIcon(action, count, QStringLiteral(":/res/cabinet_32.png"),
                 QCoreApplication::translate("Utils", "Versioning need to update the info of %1 file(s)."),
                 QCoreApplication::translate("Utils", "Versioning info is up to date."));
}

void BadgeIcons::setSyncIcon(QAction *action, int count)
{
    setBadgeIcon(action, count, QStringLiteral(":/res/refresh_32.png"),
                 QCoreApplication::translate("Utils", "There are %1 file(s) to be synchronized."),
                 QCoreApplication::translate("Utils", "Start synchronizing files now."));
}
