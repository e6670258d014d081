#ifndef EINTR_H
#define EINTR_H

// The platform layer's system calls, run again while a signal interrupts them.

#include <cerrno>

template <typename Call>
auto retryOnEintr(Call call) -> decltype(call())
{
    decltype(call()) rc;
    do {
        rc = call();
    } while (rc == -1 && errno == EINTR);
    return rc;
}

#endif // EINTR_H
