/*
 * Registers three image collections once per process: a static local runs the registration on the
 * first call.
 */
#include "backupresources.h"

#include <QtGlobal>

static void initBackupImages()
{
    Q_INIT_RESOURCE(backupimages);
    Q_INIT_RESOURCE(passwordimages);
    Q_INIT_RESOURCE(dialogimages);
}

void initBackupResources()
{
    static const bool done = (initBackupImages(), true);
    Q_UNUSED(done);
}
