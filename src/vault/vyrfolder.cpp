#include "vyrfolder.h"

VYRFolder::VYRFolder(VYRItemContainer *parent, const QString &name)
    : VYRItemContainer(name, parent)
{
}

VYRFolder::VYRFolder(VYRItemContainer *parent, NoInit)
    : VYRItemContainer(QStringLiteral("load"), parent, NoInit())
{
    // read from the parent's index: loads on first use
    m_modified.store(true, std::memory_order_relaxed);
}
