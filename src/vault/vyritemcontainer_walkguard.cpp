#include "vyritemcontainer.h"

#include "vyrvault.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace {
// The walks running now and the items taken out of the tree while one ran.
struct Reclaimer
{
    QMutex mutex;
    int walks = 0;
    QList<VYRItem *> parked;
};

Reclaimer &reclaimer()
{
    // Never destroyed: a walk may end in the pool after the statics went.
    static Reclaimer *r = new Reclaimer;
    return *r;
}
} // namespace

VYRItemContainer::WalkGuard::WalkGuard()
{
    Reclaimer &r = reclaimer();
    QMutexLocker locker(&r.mutex);
    ++r.walks;
}

VYRItemContainer::WalkGuard::~WalkGuard()
{
    Reclaimer &r = reclaimer();
    QList<VYRItem *> batch;
    {
        QMutexLocker locker(&r.mutex);
        if (--r.walks == 0)
            batch.swap(r.parked);
    }
    if (batch.isEmpty())
        return;
    // A walk that begins later never saw these: they were out of the tree
    // before it read a list. Parked items still pending when the program
    // ends are left to the system.
    auto free = [batch] { qDeleteAll(batch); };
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, free, Qt::QueuedConnection);
    else
        free();
}

void VYRItemContainer::releaseDetached(VYRItem *item)
{
    if (!item)
        return;
    const int type = item->getType();
    if (type == VYRItemType::Folder || type == VYRItemType::Container) {
        if (VYRVault *v = item->vault())
            v->forgetIndex(static_cast<VYRItemContainer *>(item));
    }
    {
        // Lockers test the ancestors under this mutex.
        QMutexLocker global(&vyrGlobalItemMutex());
        item->setParentContainer(nullptr);
    }
    Reclaimer &r = reclaimer();
    {
        QMutexLocker locker(&r.mutex);
        if (r.walks > 0) {
            r.parked.append(item);
            return;
        }
    }
    delete item;
}
