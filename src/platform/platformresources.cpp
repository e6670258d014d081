/*
 * Registers the resource set platformres once per process, even when several threads call.
 */
#include "platformresources.h"

#include <QtGlobal>

#include <mutex>

static void registerPlatformResources()
{
    Q_INIT_RESOURCE(platformres);
}

void initPlatformResources()
{
    static std::once_flag once;
    std::call_once(once, registerPlatformResources);
}
