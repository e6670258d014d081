/*
 * Registers the modelimages resource once per process, even when several threads ask together.
 */
#include "modelresources.h"

#include <QtGlobal>

#include <mutex>

static void registerModelResources()
{
    Q_INIT_RESOURCE(modelimages);
}

void initModelResources()
{
    static std::once_flag once;
    std::call_once(once, registerModelResources);
}
