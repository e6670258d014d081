/*
 * Registers two compiled-in resource sets once per process, whichever thread asks first.
 */
#include "appresources.h"

#include <QtGlobal>

#include <mutex>

static void registerAppResources()
{
    Q_INIT_RESOURCE(appimages);
    Q_INIT_RESOURCE(apptranslations);
}

void initAppResources()
{
    static std::once_flag once;
    std::call_once(once, registerAppResources);
}
