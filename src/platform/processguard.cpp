/*
 * Applies two process-wide settings independently: a failure is logged and the other is still
 * tried.
 */
#include "processguard.h"

#include "vyrlogging.h"

#include <sys/prctl.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>

bool ProcessGuard::keepMemoryPrivate()
{
    bool ok = true;
    // Soft and hard limit are both 0, so an unprivileged process cannot raise it.
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_CORE, &none) != 0) {
        VYR_ERROR << "could not switch off core files:" << std::strerror(errno);
        ok = false;
    }
    if (::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0) {
        VYR_ERROR << "could not make the process undumpable:" << std::strerror(errno);
        ok = false;
    }
    return ok;
}
