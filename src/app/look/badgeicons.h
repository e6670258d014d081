#ifndef BADGEICONS_H
#define BADGEICONS_H

class QAction;

// The tool bar's archive and synchronisation buttons: the icon with the
// count in a badge and the tool tip that says it; without a badge at 0.
namespace BadgeIcons {

void setArchiveIcon(QAction *action, int count);
void setSyncIcon(QAction *action, int count);

} // namespace BadgeIcons

#endif // BADGEICONS_H
