/*
 * Turns SIGTERM, SIGHUP and SIGINT into endRequested emissions on the event loop, by way of a
 * pipe. The constructor makes the pipe and its notifier before it installs the handlers; each
 * delivered signal tries to write one byte, and readPipe() emits once for each byte it reads. The
 * descriptors live at file scope because a signal handler gets no object, and g_readFd also marks
 * that an instance is active. The destructor restores the default actions before it closes
 * anything.
 */
#include "endsignals.h"

#include "eintr.h"
#include "vyrlogging.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
const int EndSignalNumbers[] = {SIGTERM, SIGHUP, SIGINT};
// Read by the handler: set before the handlers go in, cleared after they left.
volatile sig_atomic_t g_writeFd = -1;
int g_readFd = -1;

extern "C" void onEndSignal(int number)
{
    // The handler may run between another call's failure and the reading of its errno, which
    // write() would overwrite.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // a full pipe already holds a request: this one adds nothing
    if (g_writeFd >= 0)
        (void)!::write(g_writeFd, &byte, 1);
    errno = saved;
}
} // namespace

EndSignals::EndSignals(QObject *parent)
    : QObject(parent)
{
    // Returning here leaves m_notifier null, so this instance's destructor does not touch the
    // active one's handlers or pipe.
    if (g_readFd >= 0) {
        VYR_ERROR << "the end signals are followed already";
        return;
    }
    int fds[2] = {-1, -1};
    // Non-blocking at both ends: a full pipe cannot hang the handler, and an empty one ends the
    // loop in readPipe().
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        VYR_ERROR << "no pipe for the end signals:" << std::strerror(errno);
        return;
    }
    g_readFd = fds[0];
    g_writeFd = fds[1];
    m_notifier = new QSocketNotifier(g_readFd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readPipe);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    // the other threads' system calls go on as if nothing happened
    action.sa_flags = SA_RESTART;
    for (const int number : EndSignalNumbers)
        if (::sigaction(number, &action, nullptr) != 0)
            VYR_ERROR << "signal" << number << "not followed:" << std::strerror(errno);
}

EndSignals::~EndSignals()
{
    if (!m_notifier)
        return;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // Must precede the closing: a handler still installed could write into a descriptor number
    // that is closed or in use again.
    for (const int number : EndSignalNumbers)
        ::sigaction(number, &action, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    const int writeFd = g_writeFd;
    g_writeFd = -1;
    ::close(writeFd);
    ::close(g_readFd);
    g_readFd = -1;
}

void EndSignals::readPipe()
{
    unsigned char bytes[16];
    for (;;) {
        const ssize_t n = retryOnEintr([&bytes] { return ::read(g_readFd, bytes, sizeof bytes); });
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n; ++i) {
            VYR_INFO << "signal" << int(bytes[i]) << "asks the program to end";
            emit endRequested(int(bytes[i]));
        }
    }
}
