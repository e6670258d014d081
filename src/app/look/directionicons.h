#ifndef DIRECTIONICONS_H
#define DIRECTIONICONS_H

#include <QIcon>
#include <QList>
#include <QPointer>

class QAction;

// The icons of actions that point along the reading direction (back and
// forward): their left-to-right pictures, shown mirrored while the layout
// runs right to left.
class DirectionIcons
{
public:
    // Takes the action's current icon as its left-to-right picture.
    void add(QAction *action);
    void apply(Qt::LayoutDirection direction);

    static QIcon mirrored(const QIcon &icon);

private:
    struct Entry
    {
        QPointer<QAction> action;
        QIcon leftToRight;
        QIcon rightToLeft;
    };
    QList<Entry> m_entries;
};

#endif // DIRECTIONICONS_H
