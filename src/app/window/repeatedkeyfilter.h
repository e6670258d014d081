#ifndef REPEATEDKEYFILTER_H
#define REPEATEDKEYFILTER_H

#include <QObject>

// Swallows the auto-repeated presses of Return and Enter: a key held down
// (or the press that closed a message box, repeated into the field below
// it) is one press, so one attempt at most.
class RepeatedKeyFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif // REPEATEDKEYFILTER_H
