/*
 * Registers the update images together with the backup resources, once per process.
 */
#include "updateresources.h"

#include "backupresources.h"

#include <QtGlobal>

static void initUpdateImages()
{
    Q_INIT_RESOURCE(updateimages);
    initBackupResources();
}

void initUpdateResources()
{
    // The comma expression gives the void call a value, so initialising the static runs it on the
    // first call only.
    static const bool done = (initUpdateImages(), true);
    Q_UNUSED(done);
}
