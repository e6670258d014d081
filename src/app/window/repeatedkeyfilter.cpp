/*
 * Returning true ends an auto-repeated Return or Enter press here; first presses, releases and
 * other keys go on.
 */
#include "repeatedkeyfilter.h"

#include <QKeyEvent>

bool RepeatedKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
